/*
 * Paints the parts of a flat tool bar and passes bars with flat off to the toolkit's default art.
 * The drawing methods first ask FlatBar which case applies, then take state and sizes from the
 * bar. DrawBackground opens the custom-draw round, and DrawButton asks the owner before it paints.
 * What a button looks like is decided by LarkFlatButtonLook from four state flags; the code here
 * only carries that out.
 */
#include "forms/framework/wx/bars/toolbarexart.h"

#include "forms/framework/bars/toolbarlook.h"
#include "forms/framework/wx/bars/toolbarex.h"
#include "forms/framework/wx/controls/coolwxdraw.h"

#include <wx/dc.h>

namespace {

void fillLark(wxDC& dc, const LarkRect& rect, const wxColour& colour) { coolwx::FillRect(dc, coolwx::ToWx(rect), colour); }

// The light colour of checked buttons; the highlight where the system's light equals the face.
wxColour lightColour() { return coolwx::Light3D() == coolwx::Face() ? coolwx::Highlight() : coolwx::Light3D(); }

// The kSunkenInner case draws a second edge one pixel further in: on a button of 23 by 22 it is 21
// by 20.
void drawButtonFrame(wxDC& dc, const wxRect& rect, LarkButtonLook::Frame frame) {
  switch (frame) {
    case LarkButtonLook::kNoFrame: break;
    case LarkButtonLook::kFaceFrame: coolwx::DrawEdge(dc, rect, CoolComboLook::kFaceRect); break;
    case LarkButtonLook::kRaised: coolwx::DrawEdge(dc, rect, CoolComboLook::kThinRaised); break;
    case LarkButtonLook::kSunken: coolwx::DrawEdge(dc, rect, CoolComboLook::kThinSunken); break;
    case LarkButtonLook::kSunkenInner:
      coolwx::DrawEdge(dc, rect, CoolComboLook::kThinSunken);
      coolwx::DrawEdge(dc, wxRect(rect).Deflate(1), CoolComboLook::kFaceRect);
      break;
  }
}

}  // namespace

// Null means the default art must do the work: the window is no CToolBarEx, or its flat look is
// off.
CToolBarEx* CToolBarExArt::FlatBar(wxWindow* wnd) {
  auto* bar = dynamic_cast<CToolBarEx*>(wnd);
  return bar && bar->IsFlat() ? bar : nullptr;
}

void CToolBarExArt::DrawBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) {
  CToolBarEx* bar = FlatBar(wnd);
  if (!bar) return wxAuiDefaultToolBarArt::DrawBackground(dc, wnd, rect);
  coolwx::FillRect(dc, rect, coolwx::Face());
  // The owner is told after the fill, so what it draws at this stage lies on the background and
  // not under it.
  bar->NotifyPrePaint(dc, rect);
}

void CToolBarExArt::DrawButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect) {
  CToolBarEx* bar = FlatBar(wnd);
  if (!bar) return wxAuiDefaultToolBarArt::DrawButton(dc, wnd, item, rect);
  const int state = item.GetState();
  LarkButtonState button;
  button.checked = (state & wxAUI_BUTTON_STATE_CHECKED) != 0;
  button.pressed = (state & wxAUI_BUTTON_STATE_PRESSED) != 0;
  button.enabled = (state & wxAUI_BUTTON_STATE_DISABLED) == 0;
  // A pressed button counts as under the mouse even if the tracker has not made it hot.
  button.underMouse = bar->IsHotItem(item) || button.pressed;
  // When the owner takes the button over, nothing of it is drawn here, not even its background.
  if (!bar->NotifyItemPrePaint(dc, item, rect, LarkCustomDrawItemState(button.enabled, button.checked || button.pressed)))
    return;
  const LarkButtonLook look = LarkFlatButtonLook(button);
  coolwx::FillRect(dc, rect, look.background == LarkButtonLook::kLight ? lightColour() : coolwx::Face());
  drawButtonFrame(dc, rect, look.frame);

  const wxBitmap image = item.GetBitmapFor(wnd);
  // Background and frame are already drawn at this point, so a button without an image still shows
  // its state.
  if (!image.IsOk()) return;
  // The image sits in the button's middle.
  const LarkPoint offset = LarkImageOffset({rect.width, rect.height}, {image.GetWidth(), image.GetHeight()}, false, 0);
  // The look's shift moves the image right and down by the same amount.
  const wxPoint at(rect.x + offset.x + look.shift, rect.y + offset.y + look.shift);
  if (look.embossed)
    coolwx::DrawDisabledBitmap(dc, image, at);
  else
    dc.DrawBitmap(image, at, true);
}

void CToolBarExArt::DrawSeparator(wxDC& dc, wxWindow* wnd, const wxRect& rect) {
  CToolBarEx* bar = FlatBar(wnd);
  if (!bar) return wxAuiDefaultToolBarArt::DrawSeparator(dc, wnd, rect);
  const bool horizontal = (bar->GetWindowStyleFlag() & wxAUI_TB_VERTICAL) == 0;
  // The test takes the extent along the bar: the width in a horizontal bar, the height in a
  // vertical one. A separator too wide to be drawn leaves just the background.
  if (!LarkDrawsSeparator(horizontal ? rect.width : rect.height)) return;
  const LarkEtchedLine line = LarkSeparatorLine(coolwx::ToLark(rect), horizontal, bar->GetButtonSize().x);
  fillLark(dc, line.shadow, coolwx::Shadow());
  fillLark(dc, line.highlight, coolwx::Highlight());
}

void CToolBarExArt::DrawGripper(wxDC& dc, wxWindow* wnd, const wxRect& rect) {
  CToolBarEx* bar = FlatBar(wnd);
  if (!bar) return wxAuiDefaultToolBarArt::DrawGripper(dc, wnd, rect);
  // Only the drawing is left out while floating; GetElementSize goes on giving the gripper's room.
  if (bar->IsFloating()) return;
  const bool horizontal = (bar->GetWindowStyleFlag() & wxAUI_TB_VERTICAL) == 0;
  const wxSize client = wnd->GetClientSize();
  // The two bars are placed from the whole client area, not from the rectangle passed in.
  const LarkGripperBars bars = LarkGripper({0, 0, client.x, client.y}, horizontal);
  for (const LarkRect& part : {bars.first, bars.second})
    coolwx::DrawEdge(dc, coolwx::ToWx(part), CoolComboLook::kThinRaised);
}

// The item's kind, label and own bitmap play no part: with images of 16 by 15 the answer is 23 by
// 22.
wxSize CToolBarExArt::GetToolSize(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item) {
  CToolBarEx* bar = FlatBar(wnd);
  if (!bar) return wxAuiDefaultToolBarArt::GetToolSize(dc, wnd, item);
  return bar->GetButtonSize();
}

int CToolBarExArt::GetElementSize(int element) {
  // No window is passed here, so the art relies on its own flag, which CToolBarEx::SetFlat keeps
  // equal to the bar's.
  if (!m_bFlat) return wxAuiDefaultToolBarArt::GetElementSize(element);
  switch (element) {
    case wxAUI_TBART_SEPARATOR_SIZE: return m_separatorWidth;
    case wxAUI_TBART_GRIPPER_SIZE: return kLarkGripperRoom;
    default: return wxAuiDefaultToolBarArt::GetElementSize(element);
  }
}
