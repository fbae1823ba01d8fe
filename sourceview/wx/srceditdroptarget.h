#pragma once

#include <wx/dnd.h>

class SrcEditWnd;
class wxDataObjectComposite;
class wxFileDataObject;
class wxTextDataObject;

// Drops onto the source editor: text offered as Unicode or plain text goes
// to the window, which inserts or moves it (copy with Ctrl, else move);
// files from the desktop are taken only where the window takes them, and
// are refused at once elsewhere.
class SrcEditDropTarget : public wxDropTarget {
public:
  explicit SrcEditDropTarget(SrcEditWnd& window);

  wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) override;
  wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult suggested) override;
  void OnLeave() override;

private:
  SrcEditWnd& window_;
  // Owned by the target's data object.
  wxDataObjectComposite* data_;
  wxTextDataObject* text_;
  wxFileDataObject* files_;
};
