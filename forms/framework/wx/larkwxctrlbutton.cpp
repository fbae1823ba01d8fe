/*
 * Acts as a push button whose whole face is painted by its owner object. Mouse and space key set
 * and clear m_bPressed, each change repaints, and OnPaint passes the state to the owner just
 * before its Draw. A completed press ends in SendClick, which sends an ordinary wxEVT_BUTTON.
 */
#include "forms/framework/wx/larkwxctrlbutton.h"

#include "forms/framework/objects/larkctrl.h"
#include "forms/framework/larkview.h"
#include "forms/framework/wx/larkwxdc.h"

#include <wx/dcclient.h>

CLarkCtrlButton::CLarkCtrlButton(wxWindow* parent, wxWindowID id, CLarkCtrl& owner, const wxRect& rect,
                                 bool designBypass)
    : wxControl(parent, id, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE), m_owner(owner) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);  // no background is erased: the object paints all
  Bind(wxEVT_PAINT, &CLarkCtrlButton::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CLarkCtrlButton::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &CLarkCtrlButton::OnLeftUp, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CLarkCtrlButton::OnCaptureLost, this);
  Bind(wxEVT_KEY_DOWN, &CLarkCtrlButton::OnKeyDown, this);
  Bind(wxEVT_KEY_UP, &CLarkCtrlButton::OnKeyUp, this);
  // The focus rectangle is drawn from the window's focus: it comes and goes with it.
  for (const auto& type : {wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS})
    Bind(type, [this](wxFocusEvent& event) {
      Refresh();
      event.Skip();
    });
  // Bound last, so the object sees the messages before the button.
  m_filter.emplace(*this, owner, designBypass);
}

unsigned CLarkCtrlButton::GetItemState() const {
  unsigned state = 0;
  if (m_bPressed) state |= kLarkItemSelected;
  if (!IsEnabled()) state |= kLarkItemDisabled;
  if (HasFocus()) state |= kLarkItemFocus;
  return state;
}

void CLarkCtrlButton::OnPaint(wxPaintEvent&) {
  // Created before the early return, because the toolkit requires a wxPaintDC in every paint
  // handler, even one that draws nothing.
  wxPaintDC paint(this);
  const ILarkView* view = m_owner.GetView();
  // While the designer changes many objects at once nothing paints.
  if (view && view->IsUpdateLocked()) return;
  // The object draws in the form window's coordinates.
  const wxPoint at = GetPosition();
  // For a button at (40, 25) the origin becomes (-40, -25), so what the object draws at (40, 25)
  // lands in the button's top left corner.
  paint.SetDeviceOrigin(-at.x, -at.y);
  LarkWxDC surface(paint);
  // The owner learns from these fields which control it is drawing; the id is valid during Draw
  // only and goes back to -1 afterwards.
  m_owner.m_nCurrentControlId = GetId();
  m_owner.m_nCurrentItemState = GetItemState();
  m_owner.Draw(surface);
  m_owner.m_nCurrentControlId = -1;
}

void CLarkCtrlButton::OnLeftDown(wxMouseEvent&) {
  SetFocus();
  // With the capture the release arrives here even outside the button, where it ends the press
  // without a click.
  CaptureMouse();
  m_bPressed = true;
  Refresh();
}

void CLarkCtrlButton::OnLeftUp(wxMouseEvent& event) {
  if (!m_bPressed) return;
  if (HasCapture()) ReleaseMouse();
  m_bPressed = false;
  Refresh();
  // Sent last: a click handler that opens a dialog finds the mouse released and the button up.
  if (GetClientRect().Contains(event.GetPosition())) SendClick();
}

void CLarkCtrlButton::SendClick() {
  wxCommandEvent click(wxEVT_BUTTON, GetId());
  click.SetEventObject(this);
  ProcessWindowEvent(click);
}

void CLarkCtrlButton::OnKeyDown(wxKeyEvent& event) {
  if (event.GetKeyCode() != WXK_SPACE) return event.Skip();
  // Key repeat sends more key-down events while space is held; they change nothing.
  if (!m_bPressed) {
    m_bPressed = true;
    Refresh();
  }
}

void CLarkCtrlButton::OnKeyUp(wxKeyEvent& event) {
  // While the mouse holds the button, releasing space does not click; the mouse release decides.
  if (event.GetKeyCode() != WXK_SPACE || !m_bPressed || HasCapture()) return event.Skip();
  m_bPressed = false;
  Refresh();
  SendClick();
}

// The capture is already gone, so nothing is released. With m_bPressed cleared, a later button
// release gives no click.
void CLarkCtrlButton::OnCaptureLost(wxMouseCaptureLostEvent&) {
  m_bPressed = false;
  Refresh();
}
