#include "sourceview/wx/srceditdroptarget.h"

#include "platform/wx/pvwxtext.h"
#include "sourceview/wx/srceditwnd.h"

#include <wx/dataobj.h>
#include <wx/utils.h>

SrcEditDropTarget::SrcEditDropTarget(SrcEditWnd& window) : window_(window), text_(new wxTextDataObject) {
  SetDataObject(text_);
}

namespace {
// Copy while Ctrl is held, else move, whatever the desktop suggests.
wxDragResult dropEffect() { return wxGetKeyState(WXK_CONTROL) ? wxDragCopy : wxDragMove; }
}  // namespace

wxDragResult SrcEditDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult) {
  window_.ShowDropPlace(x, y);
  return dropEffect();
}

wxDragResult SrcEditDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult) {
  if (!GetData()) return wxDragNone;
  const wxDragResult effect = dropEffect();
  return window_.DropText(pvFromWx(text_->GetText()), x, y, effect == wxDragCopy) ? effect : wxDragNone;
}
