/*
 * Translates a control window's mouse, key and focus events into message numbers and offers them
 * to the owning object's FilterChildMessage. Mouse and key events go on to the control only if the
 * object declines them or the filter is bypassed. The owner is held by reference and must outlive
 * the filter, while the window is held weakly and may go first.
 */
#include "forms/framework/wx/larkwxmessagefilter.h"

#include "forms/framework/larkview.h"
#include "forms/framework/objects/larkctrl.h"

namespace {

PVUInt32 keyState(const wxMouseState& state) {
  return (state.ShiftDown() ? kLarkMkShift : 0) | (state.ControlDown() ? kLarkMkControl : 0);
}

}  // namespace

LarkWxMessageFilter::LarkWxMessageFilter(wxWindow& window, CLarkCtrl& owner, bool designBypass)
    : m_window(&window), m_owner(owner), m_bDesignBypass(designBypass) {
  Connect(window, true);
}

LarkWxMessageFilter::~LarkWxMessageFilter() {
  if (m_window) Connect(*m_window, false);
}

// Binding and unbinding share one list, because Unbind removes a handler only when type, method
// and object all match. A type missed there would leave the window calling a destroyed filter.
void LarkWxMessageFilter::Connect(wxWindow& window, bool bind) {
  const auto connect = [&](const auto& type, auto handler) {
    if (bind)
      window.Bind(type, handler, this);
    else
      window.Unbind(type, handler, this);
  };
  for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_MOTION})
    connect(type, &LarkWxMessageFilter::OnMouse);
  for (const auto& type : {wxEVT_KEY_DOWN, wxEVT_KEY_UP, wxEVT_CHAR}) connect(type, &LarkWxMessageFilter::OnKey);
  for (const auto& type : {wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS}) connect(type, &LarkWxMessageFilter::OnFocus);
}

PVUInt32 LarkWxMessageFilter::MessageOf(wxEventType type) {
  if (type == wxEVT_LEFT_DOWN) return kLarkMsgLButtonDown;
  if (type == wxEVT_LEFT_UP) return kLarkMsgLButtonUp;
  if (type == wxEVT_LEFT_DCLICK) return kLarkMsgLButtonDblClk;
  if (type == wxEVT_RIGHT_DOWN) return kLarkMsgRButtonDown;
  if (type == wxEVT_RIGHT_UP) return kLarkMsgRButtonUp;
  if (type == wxEVT_KEY_DOWN) return kLarkMsgKeyFirst;
  if (type == wxEVT_KEY_UP) return kLarkMsgKeyFirst + 1;
  if (type == wxEVT_CHAR) return kLarkMsgKeyFirst + 2;
  if (type == wxEVT_SET_FOCUS) return kLarkMsgSetFocus;
  if (type == wxEVT_KILL_FOCUS) return kLarkMsgKillFocus;
  // Mouse motion has no test of its own: every type not listed above ends here.
  return kLarkMsgMouseMove;
}

// Asked at each event, so a switch of design mode takes effect at once. An owner without a view is
// not bypassed.
bool LarkWxMessageFilter::Bypassed() const {
  const ILarkView* view = m_owner.GetView();
  return m_bDesignBypass && view && view->IsDesignMode();
}

// The point in the view's coordinates: the control's place added.
void LarkWxMessageFilter::OnMouse(wxMouseEvent& event) {
  const wxPoint at = event.GetPosition() + (m_window ? m_window->GetPosition() : wxPoint());
  // Packs y into the high and x into the low 16 bits: a click at 30, 10 in a control placed at
  // 100, 50 becomes 130, 60 and is sent as 60 * 65536 + 130 = 3932290. The masks keep a negative x
  // from spilling into y.
  const PVInt32 point = PVInt32((at.y & 0xFFFF) << 16 | (at.x & 0xFFFF));
  if (Bypassed() || !m_owner.FilterChildMessage(MessageOf(event.GetEventType()), keyState(event), point)) event.Skip();
}

void LarkWxMessageFilter::OnKey(wxKeyEvent& event) {
  if (Bypassed() || !m_owner.FilterChildMessage(MessageOf(event.GetEventType()), PVUInt32(event.GetKeyCode()), 0))
    event.Skip();
}

// The control always keeps its focus: the object only hears of it.
void LarkWxMessageFilter::OnFocus(wxFocusEvent& event) {
  if (!Bypassed()) m_owner.FilterChildMessage(MessageOf(event.GetEventType()), 0, 0);
  event.Skip();
}
