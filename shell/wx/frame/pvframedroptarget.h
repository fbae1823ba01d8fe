#pragma once

#include <cstddef>
#include <vector>

#include <wx/dataobj.h>
#include <wx/dnd.h>

class PVApp;
class wxAuiMDIParentFrame;

// The main frame's drop target. It offers, in this order of preference, the
// drop formats that macros registered, "text/uri-list" (dropped files and
// links) and text; the application decides what a drop does.
class PVFrameDropTarget : public wxDropTarget {
public:
  PVFrameDropTarget(PVApp& app, wxAuiMDIParentFrame& frame);

  wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult def) override;
  wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override;
  wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override;

  // Offers the drop formats registered since the last drag.
  void RefreshFormats();
  // Carries out the drop of the data now held (after GetData).
  void DropReceivedData();

private:
  // Over a workbook tab: its document comes to the front and nothing drops there.
  bool ActivateTabAt(wxCoord x, wxCoord y);

  PVApp& app_;
  wxAuiMDIParentFrame& frame_;
  std::vector<wxCustomDataObject*> registered_;  // owned by the composite, in format order
  wxCustomDataObject* uriList_ = nullptr;
  wxTextDataObject* text_ = nullptr;
  std::size_t offeredFormats_ = 0;
};
