#pragma once

#include "engine/clipboard/pvdragdrop.h"

#include <wx/dataobj.h>
#include <wx/dnd.h>

#include <string_view>
#include <vector>

class PVApp;
class PVWxDisplayWindow;
struct PVDropData;

// The drop target of a document display window. It takes the formats the
// program's drop macros asked for, the program's own format "Quenta
// Document Format", "text/uri-list" (files and links) and text: the
// editor's drag observers may take a drag first; a format with an
// "On_Drag_Over_" or "On_Drop_" macro runs it; text goes in at the drop
// point as if typed, dropped files run "On_Drop_Files" or become the
// insert-files command there; a selection dragged from one of the
// program's displays is moved or copied there; an asset item this process
// dragged runs its drop commands or script there. Near the window's edges the
// display scrolls while the drag waits.
class PVWxDisplayDropTarget : public wxDropTarget {
public:
  // app may be null (no macros, no documents to open).
  PVWxDisplayDropTarget(PVApp* app, PVWxDisplayWindow& window);

  wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult def) override;
  wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override;
  // The drop caret goes with the drag.
  void OnLeave() override;
  wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override;

  // Carries out a drop at a client point; true when something was dropped.
  bool Drop(const PVDropData& data, wxCoord x, wxCoord y);

  // Whether the drag's best format is the one named (a MIME type or a
  // format a drop macro asked for).
  bool OffersFormat(std::u16string_view format);

private:
  void RefreshFormats();
  // The effect of the drag at the point, scrolling the display near its edges.
  wxDragResult Track(wxCoord x, wxCoord y, wxDragResult def);
  // The editor's drag observers; true when one took the drag.
  bool OfferToObservers(wxCoord x, wxCoord y, wxDragResult def, wxDragResult& effect);
  bool DropFiles(const std::vector<std::u16string>& files, wxCoord x, wxCoord y);
  // Text from another program, with the drop-text events.
  bool DropText(const std::u16string& text, wxCoord x, wxCoord y);
  // An asset item's drop text, from a drag of this process only.
  bool DropAsset(std::u16string_view data, wxCoord x, wxCoord y);
  // A selection dragged from one of the program's displays.
  bool DropDraggedSelection(wxCoord x, wxCoord y, bool move);

  PVApp* app_;
  PVWxDisplayWindow& window_;
  PVAutoScroll scroll_;
  std::vector<wxCustomDataObject*> registered_;  // owned by the composite, as the drop formats
  std::size_t registeredCount_ = 0;
  wxCustomDataObject* ownFormat_ = nullptr;
  wxCustomDataObject* assetDrag_ = nullptr;  // an asset item dragged out of the chooser
  wxCustomDataObject* uriList_ = nullptr;
  wxTextDataObject* text_ = nullptr;
};
