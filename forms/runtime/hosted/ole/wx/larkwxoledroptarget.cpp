/*
 * Turns the toolkit's drag callbacks into calls on the form view, and the view's effects back into
 * drag results. Until the drop, Offered describes the drag by its matching format; at the drop,
 * OnData fetches the data and Deliver passes it on. A leave is posted for later, and a following
 * enter or drop cancels it through the shared pending flag.
 */
#include "forms/runtime/hosted/ole/wx/larkwxoledroptarget.h"

#include "forms/runtime/hosted/ole/larkoleview.h"
#include "forms/runtime/hosted/ole/wx/larkwxoleformats.h"

#include <wx/dataobj.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace {

// The drag under way in this program (the user interface's one thread).
const LarkTransferData* gDragging = nullptr;

// The target's data object: the view's formats in the order it prefers them.
wxDataObjectComposite* makeTargetObject() {
  // The composite owns the objects added to it, and the drop target in turn owns the composite.
  auto* composite = new wxDataObjectComposite;
  composite->Add(new wxCustomDataObject(LarkWxPrivateFormat()));
  composite->Add(new wxBitmapDataObject);
  composite->Add(new wxCustomDataObject(LarkWxBmpFormat()));
  composite->Add(new wxTextDataObject);
  return composite;
}

PVUInt32 keyStateNow() { return wxGetKeyState(WXK_CONTROL) ? CLarkOleView::kDragKeyControl : 0; }

}  // namespace

// Only the address is kept, so the data must outlive the scope. The earlier pointer is put back at
// the end, which lets scopes nest.
LarkWxOleDragScope::LarkWxOleDragScope(const LarkTransferData& data) : m_pBefore(gDragging) { gDragging = &data; }
LarkWxOleDragScope::~LarkWxOleDragScope() { gDragging = m_pBefore; }
const LarkTransferData* LarkWxOleDragScope::Current() { return gDragging; }

LarkWxOleDropTarget::LarkWxOleDropTarget(CLarkOleView& view, wxWindow& window)
    : wxDropTarget(makeTargetObject()), m_view(view), m_window(window), m_leave(std::make_shared<Leave>(Leave{view})) {}

wxDataObjectComposite& LarkWxOleDropTarget::Data() { return *static_cast<wxDataObjectComposite*>(GetDataObject()); }

LarkTransferData LarkWxOleDropTarget::Offered() {
  LarkTransferData offered;
  const wxDataFormat format = GetMatchingPair();
  const wxDataObjectSimple* object = Data().GetObject(format);
  if (format == LarkWxPrivateFormat()) {
    const LarkTransferData* own = LarkWxOleDragScope::Current();
    // For a drag from elsewhere the block is present but empty: the view sees the format as
    // offered, yet counts 0 objects and marks no anchor.
    offered.objects = own && own->objects ? *own->objects : std::vector<PVUInt8>{};
  } else if (format == LarkWxBmpFormat() || dynamic_cast<const wxBitmapDataObject*>(object)) {
    offered.dib.emplace();
  } else if (dynamic_cast<const wxTextDataObject*>(object)) {
    offered.text.emplace();
  }
  return offered;
}

// A move where the source allows only copies is a copy.
wxDragResult LarkWxOleDropTarget::ResultOf(int effect, wxDragResult suggested) const {
  if (effect == CLarkOleView::kDropCopy) return wxDragCopy;
  if (effect == CLarkOleView::kDropMove) return suggested == wxDragCopy ? wxDragCopy : wxDragMove;
  return wxDragNone;
}

wxDragResult LarkWxOleDropTarget::OnEnter(wxCoord x, wxCoord y, wxDragResult suggested) {
  // A leave still waiting from before would otherwise run after this enter and clear the anchor
  // feedback it sets up.
  m_leave->pending = false;
  return ResultOf(m_view.OnDragEnter(Offered(), keyStateNow(), {x, y}), suggested);
}

wxDragResult LarkWxOleDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) {
  return ResultOf(m_view.OnDragOver(Offered(), keyStateNow(), {x, y}), suggested);
}

void LarkWxOleDropTarget::OnLeave() {
  m_leave->pending = true;
  // The posted call may run after the target is gone, so it holds a weak pointer to the shared
  // state and not the target itself.
  m_window.CallAfter([weak = std::weak_ptr<Leave>(m_leave)] {
    const std::shared_ptr<Leave> leave = weak.lock();
    if (!leave || !leave->pending) return;
    leave->pending = false;
    leave->view.OnDragLeave();
  });
}

bool LarkWxOleDropTarget::OnDrop(wxCoord x, wxCoord y) {
  m_leave->pending = false;
  return wxDropTarget::OnDrop(x, y);
}

wxDragResult LarkWxOleDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult suggested) {
  // GetData fills the data object, so it must succeed before Deliver reads from it.
  if (!GetData()) return wxDragNone;
  return Deliver(x, y, suggested);
}

wxDragResult LarkWxOleDropTarget::Deliver(wxCoord x, wxCoord y, wxDragResult suggested) {
  const LarkTransferData data = LarkWxReadDataObject(Data(), Data().GetReceivedFormat());
  // Worked out before the drop, from the state the view was in when the data arrived. Dropped text
  // or pictures do not move the focus.
  const bool objects = data.objects && m_view.IsDropAccepted();
  const int effect = suggested == wxDragCopy ? CLarkOleView::kDropCopy : CLarkOleView::kDropMove;
  if (!m_view.OnDrop(data, effect, {x, y})) return wxDragNone;
  if (objects) m_window.SetFocus();
  return suggested == wxDragMove ? wxDragMove : wxDragCopy;
}
