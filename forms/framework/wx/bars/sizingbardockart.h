#pragma once

#include "forms/framework/bars/sizingbarcaption.h"

#include <wx/aui/dockart.h>

class CSizingControlBar2;

// The frame's dock art: the captions of the forms toolkit's docking bars
// in the active caption colours while the focus is in the bar, with the
// toolkit's caption font; other panes as the toolkit draws them.
class CSizingBarDockArt : public wxAuiDefaultDockArt {
public:
  CSizingBarDockArt();
  void DrawCaption(wxDC& dc, wxWindow* window, const wxString& text, const wxRect& rect,
                   wxAuiPaneInfo& pane) override;
};

// Fills the caption and writes the title in it, upright or along the top.
void LarkDrawCaption(wxDC& dc, const LarkCaptionLayout& caption, const wxString& title, bool active);
