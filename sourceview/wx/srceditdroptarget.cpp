/*
 * Takes text and files dragged over the editor and hands them to its window. While the drag moves,
 * OnDragOver shows the drop place and answers with the effect; OnData then fetches the data and
 * passes it on by the format received, and a drag that leaves or is refused clears the place.
 */
#include "sourceview/wx/srceditdroptarget.h"

#include "platform/wx/pvwxtext.h"
#include "sourceview/wx/srceditwnd.h"

#include <string>
#include <vector>

#include <wx/dataobj.h>
#include <wx/utils.h>

SrcEditDropTarget::SrcEditDropTarget(SrcEditWnd& window)
    : window_(window), data_(new wxDataObjectComposite), text_(new wxTextDataObject), files_(new wxFileDataObject) {
  // Text is marked as the preferred format of the two.
  data_->Add(text_, true);
  data_->Add(files_);
  SetDataObject(data_);
}

namespace {
// Copy while Ctrl is held, else move, whatever the desktop suggests.
wxDragResult dropEffect() { return wxGetKeyState(WXK_CONTROL) ? wxDragCopy : wxDragMove; }
}  // namespace

wxDragResult SrcEditDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult) {
  const bool files = GetMatchingPair() == wxDF_FILENAME;
  if (files && !window_.TakesDroppedFiles()) {
    window_.EndDropPlace();
    return wxDragNone;
  }
  window_.ShowDropPlace(x, y);
  return files ? wxDragCopy : dropEffect();
}

wxDragResult SrcEditDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult) {
  // The data must be fetched first: it fills the parts and sets the received format read below.
  if (!GetData()) {
    window_.EndDropPlace();
    return wxDragNone;
  }
  if (data_->GetReceivedFormat() == wxDF_FILENAME) {
    std::vector<std::u16string> paths;
    for (const wxString& name : files_->GetFilenames()) paths.push_back(pvFromWx(name));
    return window_.DropFiles(paths, x, y) ? wxDragCopy : wxDragNone;
  }
  // Ctrl is read once, so the window's copy flag and the returned effect agree.
  const wxDragResult effect = dropEffect();
  return window_.DropText(pvFromWx(text_->GetText()), x, y, effect == wxDragCopy) ? effect : wxDragNone;
}

void SrcEditDropTarget::OnLeave() { window_.EndDropPlace(); }
