/*
 * Receives drags over the main frame and hands what is dropped to the application as a PVDropData.
 * RefreshFormats builds the composite of accepted formats when a drag enters, OnDragOver answers
 * whether a drop is possible, and OnData fetches the data before DropReceivedData sorts it by
 * format. The order of registered_ must match the application's format list, since a position in
 * one names the format in the other.
 */
#include "shell/wx/frame/pvframedroptarget.h"

#include "automation/wx/pvwxdropdataobject.h"
#include "engine/clipboard/pvdroptracking.h"
#include "platform/text/pvutf.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvframedrop.h"
#include "platform/wx/pvwxtext.h"

#include <string>

#include <wx/aui/tabmdi.h>

namespace {

const wxDataFormat& uriListFormat() {
  static const wxDataFormat format("text/uri-list");
  return format;
}

}  // namespace

PVFrameDropTarget::PVFrameDropTarget(PVApp& app, wxAuiMDIParentFrame& frame) : app_(app), frame_(frame) {
  RefreshFormats();
}

void PVFrameDropTarget::RefreshFormats() {
  const std::vector<std::u16string>& formats = app_.GetDropState().formats;
  // The first call always builds, as there is no data object yet. Later the number of formats
  // tells whether any were added.
  if (GetDataObject() && offeredFormats_ == formats.size()) return;
  auto* composite = new wxDataObjectComposite;
  registered_.clear();
  for (const std::u16string& name : formats) {
    registered_.push_back(new wxCustomDataObject(wxDataFormat(pvToWx(name))));
    composite->Add(registered_.back());
  }
  uriList_ = new wxCustomDataObject(uriListFormat());
  composite->Add(uriList_);
  text_ = new wxTextDataObject;
  composite->Add(text_);
  // The target owns the composite and the composite its parts, so this call destroys the previous
  // set. The member pointers have all been replaced by then.
  SetDataObject(composite);
  offeredFormats_ = formats.size();
}

wxDragResult PVFrameDropTarget::OnEnter(wxCoord x, wxCoord y, wxDragResult def) {
  RefreshFormats();
  return OnDragOver(x, y, def);
}

// Text is offered for what it may hold: whether it is a remote URL can only
// be read once it is dropped.
wxDragResult PVFrameDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult) {
  if (ActivateTabAt(x, y)) return wxDragNone;
  return GetMatchingPair() == wxDF_INVALID ? wxDragNone : wxDragCopy;
}

wxDragResult PVFrameDropTarget::OnData(wxCoord, wxCoord, wxDragResult def) {
  // A selection dragged from a display and dropped on the frame is not
  // moved: its text stays where it was.
  pvDropTracking().droppedInside = true;
  if (!GetData()) return wxDragNone;
  DropReceivedData();
  return def;
}

void PVFrameDropTarget::DropReceivedData() {
  const wxDataFormat format = static_cast<wxDataObjectComposite*>(GetDataObject())->GetReceivedFormat();
  PVDropData data;
  if (format == uriListFormat()) {
    data.kind = PVDropData::kUriList;
    // The bytes may carry a terminating zero; the text ends at the first one, or at the end of the
    // data when there is none.
    const std::string bytes(static_cast<const char*>(uriList_->GetData()), uriList_->GetSize());
    data.text = pvFromUtf8(bytes.substr(0, bytes.find('\0')));
  } else if (format == text_->GetFormat()) {
    data.kind = PVDropData::kText;
    data.text = pvFromWx(text_->GetText());
  } else {
    const std::vector<std::u16string>& formats = app_.GetDropState().formats;
    std::size_t index = 0;
    while (index < registered_.size() && registered_[index]->GetFormat() != format) ++index;
    // The format list may have changed since the composite was built, so the position is checked
    // against both lists.
    if (index == registered_.size() || index >= formats.size()) return;
    data.kind = PVDropData::kRegisteredFormat;
    data.formatName = formats[index];
  }
  // The macro of a registered format reads what was dropped.
  PVComPtr<IDataObject> dropped;
  // The smart pointer keeps the object alive until the drop has been carried out; the data holds
  // only a plain pointer to it.
  if (data.kind == PVDropData::kRegisteredFormat && SUCCEEDED(pvCreateWxDropDataObject(*GetDataObject(), dropped.Put())))
    data.dataObject = dropped.Get();
  pvDropOnMainFrame(app_, data);
}

bool PVFrameDropTarget::ActivateTabAt(wxCoord x, wxCoord y) {
  wxAuiMDIClientWindow* workbook = frame_.GetClientWindow();
  if (!workbook || workbook->GetPageCount() == 0) return false;
  long flags = 0;
  // The point is relative to the frame and goes through screen coordinates to become relative to
  // the workbook.
  const int page = workbook->HitTest(workbook->ScreenToClient(frame_.ClientToScreen(wxPoint(x, y))), &flags);
  if (page == wxNOT_FOUND || !(flags & wxBK_HITTEST_ONITEM)) return false;
  // Drag-over events repeat while the pointer rests on a tab, so the page is selected only when it
  // is not already in front.
  if (page != workbook->GetSelection()) workbook->SetSelection(static_cast<std::size_t>(page));
  return true;
}
