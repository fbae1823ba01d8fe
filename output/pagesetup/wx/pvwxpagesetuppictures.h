#pragma once

#include <wx/bitmap.h>

// The pictures of the font and leader dialogs' lists, drawn at run time.

// The swatch of a colour of the colour table: 15 by 17 pixels.
wxBitmap colorSwatch(int index);
// The rule picture of a thickness entry of the leader dialog: 140 by 17
// pixels, the rule as thick as its points on the screen.
wxBitmap rulePicture(int entry);
