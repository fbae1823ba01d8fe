#pragma once

#include <wx/dnd.h>

class SrcEditWnd;

// Drops onto the source editor: text offered as Unicode or plain text goes
// to the window, which inserts or moves it; copy with Ctrl, else move.
class SrcEditDropTarget : public wxDropTarget {
public:
  explicit SrcEditDropTarget(SrcEditWnd& window);

  wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) override;
  wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult suggested) override;

private:
  SrcEditWnd& window_;
  wxTextDataObject* text_;  // owned by the target's data object
};
