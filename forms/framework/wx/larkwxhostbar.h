#pragma once

#include "forms/framework/wx/bars/sizingcontrolbar2.h"

// The docked bar that hosts one window filling its client area beside the
// caption (the designer docks its property dialog in it as a pane of its
// frame's manager). The child is the bar's: it goes with the bar.
class CLarkHostBar : public CSizingControlBar2 {
public:
  explicit CLarkHostBar(wxWindow* parent, const wxString& title = wxString());
};
