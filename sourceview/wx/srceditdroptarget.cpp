#include "sourceview/wx/srceditdroptarget.h"

#include "platform/wx/pvwxtext.h"
#include "sourceview/wx/srceditwnd.h"

#include <wx/dataobj.h>

SrcEditDropTarget::SrcEditDropTarget(SrcEditWnd& window) : window_(window), text_(new wxTextDataObject) {
  SetDataObject(text_);
}

wxDragResult SrcEditDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) {
  window_.ShowDropPlace(x, y);
  return suggested == wxDragCopy ? wxDragCopy : wxDragMove;
}

wxDragResult SrcEditDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult suggested) {
  if (!GetData()) return wxDragNone;
  const bool copy = suggested == wxDragCopy;
  return window_.DropText(pvFromWx(text_->GetText()), x, y, copy) ? suggested : wxDragNone;
}
