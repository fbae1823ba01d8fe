#pragma once

#include "panes/elementlist/pvelementlist.h"

class wxWindow;

// Dialog 7003: the new element type's name, description and content kind.
// OK closes it only when `accept` takes the values.
bool pvRunNewElementDialog(wxWindow* parent, PVElementListHost::NewElement& element,
                           bool (*accept)(const PVElementListHost::NewElement&));
