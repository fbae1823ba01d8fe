#pragma once

#include "engine/pvdragdrop.h"

#include <wx/dataobj.h>
#include <wx/dnd.h>

class PVApp;
class PVWxDisplayWindow;
struct PVDropData;

// The drop target of a document display window. It takes the program's own
// format "Quenta Document Format", "text/uri-list" (files and links) and
// text: text goes in at the drop point as if typed, dropped files run
// "On_Drop_Files" or become the insert-files command there. Near the
// window's edges the display scrolls while the drag waits.
class PVWxDisplayDropTarget : public wxDropTarget {
public:
  // app may be null (no macros, no documents to open).
  PVWxDisplayDropTarget(PVApp* app, PVWxDisplayWindow& window);

  wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult def) override;
  wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override;
  wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override;

  // Carries out a drop at a client point; true when something was dropped.
  bool Drop(const PVDropData& data, wxCoord x, wxCoord y);

private:
  // The effect of the drag at the point, scrolling the display near its edges.
  wxDragResult Track(wxCoord x, wxCoord y);
  bool DropFiles(const std::vector<std::u16string>& files, wxCoord x, wxCoord y);

  PVApp* app_;
  PVWxDisplayWindow& window_;
  PVAutoScroll scroll_;
  wxCustomDataObject* ownFormat_ = nullptr;  // owned by the composite
  wxCustomDataObject* uriList_ = nullptr;
  wxTextDataObject* text_ = nullptr;
};
