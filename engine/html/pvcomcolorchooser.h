#pragma once

#include "engine/html/pvcolorchooser.h"

// The colour chooser component as the class registry makes it from its
// ProgID, called through its dispatch interface (ChooseColor2, Color2).
// Throws PVColorChooserError when the ProgID names no class that can be made.
std::unique_ptr<PVColorChooserObject> pvCreateComColorChooser(std::u16string_view progId);
