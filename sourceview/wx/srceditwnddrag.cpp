// The source editor window as a drag source and a drop target: the
// selection dragged out as text, and text dropped in. A drag within the
// window moves the text (command 450) or copies it with Ctrl; a drag into
// another editor window moves it there (451 here, 452 there). Files from
// the desktop go in where the document side takes them.
#include "base/core/pvmessages.h"
#include "base/memory/pvheap.h"
#include "engine/assetdrop/pvfxdroptext.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/wx/pvwxtext.h"
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/buffer/srceditlineends.h"
#include "sourceview/core/srceditcommandhost.h"
#include "sourceview/wx/srceditdroptarget.h"
#include "sourceview/wx/srceditwnd.h"

#include <algorithm>

#include <wx/caret.h>
#include <wx/dataobj.h>
#include <wx/dnd.h>

namespace {

constexpr PVUInt16 kEmptyDrop = 4911;
constexpr PVUInt16 kRefusedDrop = 4912;

// The window a drag started in, while the drag runs.
SrcEditWnd* gDragSource = nullptr;

}  // namespace

void SrcEditWnd::ShowDropPlace(PVInt32 x, PVInt32 y) {
  if (!view_) return;
  SrcEditCore& core = Core();
  // Near an edge the view scrolls towards it: a row up or down, a
  // character sideways.
  const wxSize size = GetClientSize();
  const PVInt32 width = std::max(1, EditorCharWidth());
  bool scrolled = false;
  if (y >= size.GetHeight() - core.LineHeight())
    scrolled = core.ScrollLineDown() == 0;
  else if (y < core.LineHeight())
    scrolled = core.ScrollLineUp() == 0;
  if (x >= size.GetWidth() - width / 2)
    scrolled = core.ScrollPixels(width) != 0 || scrolled;
  else if (x >= core.TextOrigin() && x < core.TextOrigin() + width / 2)
    scrolled = core.ScrollPixels(-width) != 0 || scrolled;
  // The place a drop would go to, the caret and the selection kept.
  const SrcEditRange kept = core.GetSelection();
  const bool active = core.Selection().IsActive();
  core.SetRedraw(false);
  core.MoveToPoint(x, y);
  const wxPoint place(core.CaretClientX(), core.CaretClientY());
  core.SetSelection(kept);
  if (!active) core.SetSelection({kept.endLine, kept.endOffset, kept.endLine, kept.endOffset});
  core.SetRedraw(true);
  if (scrolled) Changed();
  if (wxCaret* caret = GetCaret(); caret && caret->IsVisible()) caret->Hide();
  MoveDropCaret(place);
}

void SrcEditWnd::EndDropPlace() {
  if (!dropCaret_) return;
  MoveDropCaret(std::nullopt);
  PlaceCaret();
}

void SrcEditWnd::MoveDropCaret(std::optional<wxPoint> place) {
  if (dropCaret_ == place) return;
  for (const std::optional<wxPoint>& at : {dropCaret_, place})
    if (at) RefreshRect(wxRect(at->x, at->y, kDropCaretWidth, Core().LineHeight()), false);
  dropCaret_ = place;
}

bool SrcEditWnd::TakesDroppedFiles() const { return view_ && host_ && host_->TakesDroppedFiles(); }

bool SrcEditWnd::DropFiles(const std::vector<std::u16string>& paths, PVInt32 x, PVInt32 y) {
  EndDropPlace();
  if (!TakesDroppedFiles() || paths.empty()) return false;
  SrcEditCore& core = Core();
  core.MoveToPoint(x, y);
  const SrcEditRange place = core.GetSelection();
  core.SetSelection({place.endLine, place.endOffset, place.endLine, place.endOffset});
  const bool dropped = host_->InsertDroppedFiles(paths);
  PlaceCaret();
  if (dropped) core.RefreshView(true, false);
  Changed();
  return dropped;
}

bool SrcEditWnd::StartDrag() {
  if (!view_ || !Core().Selection().IsActive()) return false;
  const SrcEditSelection ordered = Core().Selection().Current().Ordered();
  PVWChar* text = Buffer().GetText(ordered.anchor, ordered.end, kLineEndLf);
  if (!text) return false;
  wxTextDataObject data(pvToWx(text));
  pvFree(text);
  wxDropSource source(data, this);
  gDragSource = this;
  const wxDragResult result = source.DoDragDrop(wxDrag_AllowMove);
  gDragSource = nullptr;
  return result == wxDragMove || result == wxDragCopy;
}

bool SrcEditWnd::DropText(const std::u16string& text, PVInt32 x, PVInt32 y, bool copy) {
  EndDropPlace();
  if (!view_ || !host_) return false;
  SrcEditCore& core = Core();
  const bool fromHere = gDragSource == this;
  const SrcEditRange selection = core.GetSelection();
  core.SetRedraw(false);
  core.MoveToPoint(x, y);
  const SrcEditRange place = core.GetSelection();
  core.SetSelection(selection);
  core.SetRedraw(true);
  // Onto itself nothing changes.
  if (core.Selection().IsActive() && core.IsPointInSelection(x, y)) {
    if (fromHere) {
      Changed();
      return false;
    }
  }
  bool dropped = false;
  if (fromHere && !copy) {
    dropped = host_->MoveSelectionTo(place.endLine, place.endOffset);
  } else {
    if (text.empty()) {
      pvInfoBox(pvLoadMessage(kEmptyDrop));
    } else if (pvFxIsDropText(text)) {  // an asset drag's text is never put in
      pvInfoBox(pvLoadMessage(kRefusedDrop));
    } else {
      if (!fromHere && !copy && gDragSource && gDragSource->GetCommandHost()) {
        gDragSource->GetCommandHost()->DeleteDraggedText();
        gDragSource->Changed();
      }
      core.SetSelection({place.endLine, place.endOffset, place.endLine, place.endOffset});
      dropped = host_->InsertDroppedText(text);
    }
  }
  PlaceCaret();
  if (dropped) core.RefreshView(true, false);
  Changed();
  return dropped;
}
