/*
 * Hosts a CCoolCombo in a toolkit control. Window events are passed to the logic, and the logic
 * calls back here for capture, geometry, popups, notifications and repainting. Painting asks the
 * logic for its look and part rectangles, then calls DrawBody, which derived classes can replace.
 * The logic knows images by count and size only; the bitmaps stay in m_items and m_face. The logic
 * is attached at the end of construction, and its popup is closed before it is detached.
 */
#include "forms/framework/wx/controls/coolwxcombo.h"

#include "forms/framework/controls/cooltoolbarimage.h"
#include "forms/framework/wx/controls/coolwxcommandhost.h"
#include "forms/framework/wx/controls/coolwxdraw.h"
#include "forms/framework/wx/controls/coolwxnotify.h"
#include "forms/framework/wx/controls/coolwximagestrip.h"
#include "forms/framework/wx/controls/coolwxpopup.h"
#include "resources/pvformspictures.h"
#include "resources/pvtoolbarbitmaps.h"

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>

// wxWANTS_CHARS brings keys such as Tab and Enter to OnKeyDown instead of to dialog navigation, so
// an open popup can have them.
CoolWxCombo::CoolWxCombo(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         std::unique_ptr<CCoolCombo> logic)
    : wxControl(parent, id, pos, size, wxBORDER_NONE | wxWANTS_CHARS), m_logic(std::move(logic)), m_items(16, 16) {
  CoolWxInstallCommandHost();
  // wxAutoBufferedPaintDC in OnPaint requires this background style.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CoolWxCombo::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CoolWxCombo::OnMouse, this);
  Bind(wxEVT_LEFT_UP, &CoolWxCombo::OnMouse, this);
  Bind(wxEVT_MOTION, &CoolWxCombo::OnMouse, this);
  Bind(wxEVT_KEY_DOWN, &CoolWxCombo::OnKeyDown, this);
  Bind(wxEVT_SIZE, &CoolWxCombo::OnSize, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CoolWxCombo::OnCaptureLost, this);
  Bind(wxEVT_KILL_FOCUS, &CoolWxCombo::OnKillFocus, this);
  // Attached last, when the window and its handlers exist for the logic to call on.
  m_logic->Attach(*this);
}

CoolWxCombo::~CoolWxCombo() {
  // A popup still open, torn off too, goes with its owner.
  m_logic->ClosePopup();
  // Closing the popup can still need this host's DestroyPopup, so detaching comes after it.
  m_logic->Detach();
}

void CoolWxCombo::SetItemImages(const wxImageList& images) {
  // A list that was never created reports a size of 0 by 0 and counts as no images of 16 by 16.
  // The images are copied into m_items, so the caller's list need not live on.
  const wxSize size = images.GetSize() == wxSize(0, 0) ? wxSize(16, 16) : images.GetSize();
  const int count = images.GetSize() == wxSize(0, 0) ? 0 : images.GetImageCount();
  m_items.Create(size.x, size.y, true, count);
  for (int i = 0; i < count; ++i) m_items.Add(images.GetBitmap(i));
  m_logic->SetItemImages(count, {size.x, size.y});
}

void CoolWxCombo::SetFaceImage(const wxBitmap& bitmap) {
  m_face = bitmap;
  m_logic->SetFaceImage({bitmap.GetWidth(), bitmap.GetHeight()});
  Refresh();
}

bool CoolWxCombo::SetItemImages(unsigned bitmapId, int imageWidth, PVUInt32 mask) {
  std::vector<wxBitmap> strip;
  if (imageWidth > 0) strip = CoolWxLoadImageStrip(pvFormsPicturePath(bitmapId), imageWidth, mask);
  wxImageList images;
  if (!strip.empty()) {
    images.Create(strip.front().GetWidth(), strip.front().GetHeight(), true, int(strip.size()));
    for (const wxBitmap& image : strip) images.Add(image);
  }
  // A strip that fails to load leaves the list empty, so the former images go and the result is
  // false.
  SetItemImages(images);
  return !strip.empty();
}

// Unlike SetItemImages, a failure here keeps the former face image.
bool CoolWxCombo::SetButtonImage(unsigned bitmapId, int imageWidth, int index, PVUInt32 mask) {
  return imageWidth > 0 && SetFaceFromStrip(pvFormsPicturePath(bitmapId), imageWidth, index, mask);
}

bool CoolWxCombo::SetButtonImageFromToolBar(int toolBarId, PVUInt32 mask) {
  // The control's own id is the command looked up in the tool bar, so a control with an automatic,
  // negative id gets false.
  const PVToolbarBitmap* bar = GetId() > 0 ? pvFindToolbarBitmap(toolBarId) : nullptr;
  if (!bar) return false;
  const int index = CoolToolBarImageIndex(bar->commands, GetId());
  return index >= 0 && SetFaceFromStrip(bar->path, kCoolSquareImages, index, mask);
}

bool CoolWxCombo::SetFaceFromStrip(const std::string& path, int imageWidth, int index, PVUInt32 mask) {
  const std::vector<wxBitmap> strip = CoolWxLoadImageStrip(path, imageWidth, mask);
  // Checked before anything is set; an index outside the strip, or an empty strip, changes
  // nothing.
  if (index < 0 || std::size_t(index) >= strip.size()) return false;
  SetFaceImage(strip[std::size_t(index)]);
  return true;
}

void CoolWxCombo::Invalidate() { Refresh(); }

void CoolWxCombo::CaptureMouse() {
  // The toolkit stacks captures, so taking it twice would need two releases. ReleaseMouse loops
  // for the same reason, until this window no longer holds it.
  if (!HasCapture()) wxControl::CaptureMouse();
}

void CoolWxCombo::ReleaseMouse() {
  while (HasCapture()) wxControl::ReleaseMouse();
}

LarkSize CoolWxCombo::ClientSize() const {
  const wxSize size = GetClientSize();
  return {size.x, size.y};
}

LarkRect CoolWxCombo::ScreenRect() const {
  const wxRect rect = GetScreenRect();
  // The toolkit's right and bottom are the last pixels inside, LarkRect's lie one beyond. A window
  // at 10 with width 100 has GetRight 109 and gives 110.
  return {rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetBottom() + 1};
}

CCoolComboPopup* CoolWxCombo::CreatePopup(std::unique_ptr<CCoolComboPopup> popup, const CoolPopupParams& params) {
  return OpenPopupWindow(std::move(popup), params);
}

// The step a derived class replaces to open the popup with another painter; this one passes the
// item images by pointer, so they stay owned here.
CCoolComboPopup* CoolWxCombo::OpenPopupWindow(std::unique_ptr<CCoolComboPopup> popup, const CoolPopupParams& params) {
  return CoolWxPopup::Open(this, std::move(popup), params, &m_items);
}

void CoolWxCombo::DestroyPopup(CCoolComboPopup& popup) {
  if (CoolWxPopup* window = CoolWxPopup::Of(popup)) window->Destroy();
}

void CoolWxCombo::GivePopupCapture(CCoolComboPopup& popup) {
  // A torn-off popup is left without the capture, so the mouse keeps working in other windows.
  if (CoolWxPopup* window = CoolWxPopup::Of(popup); window && !popup.IsTornOff()) window->CaptureMouse();
}

std::intptr_t CoolWxCombo::NotifyOwner(const NMCOOLCOMBO& record) {
  // The record is const, so a copy gets this window's id before it goes to the parent, whose
  // answer is returned.
  NMCOOLCOMBO own = record;
  own.idFrom = PVUInt32(GetId());
  return CoolWxSendNotify(GetParent(), own);
}

void CoolWxCombo::PostCommand(PVUInt32 command) {
  if (!GetParent()) return;
  auto* event = new wxCommandEvent(wxEVT_MENU, int(command));
  event->SetEventObject(this);
  // Queued and not processed at once, so the command runs after the current mouse or key handling
  // has returned. The queue takes ownership of the event.
  GetParent()->GetEventHandler()->QueueEvent(event);
}

bool CoolWxCombo::HasFocusWithin() const {
  // Climbs from the focused window through its parents, so focus in a child of the combo counts
  // too.
  for (const wxWindow* focus = FindFocus(); focus; focus = focus->GetParent())
    if (focus == this) return true;
  return false;
}

// Only finds out whether some handler takes the update event. What the handler puts into it is not
// applied here; RunStandardUpdate has the toolkit do that.
bool CoolWxCombo::HandlesOwnUpdate() {
  wxUpdateUIEvent event(GetId());
  event.SetEventObject(this);
  return GetEventHandler()->ProcessEvent(event);
}

void CoolWxCombo::RunStandardUpdate(ICoolNotifyTarget& /*target*/) { UpdateWindowUI(); }

void CoolWxCombo::OnSize(wxSizeEvent& event) {
  // The parts are worked out before the repaint, because OnPaint reads the arrow and body
  // rectangles from the logic.
  m_logic->RecalcParts();
  Refresh();
  event.Skip();
}

void CoolWxCombo::OnMouse(wxMouseEvent& event) {
  const LarkPoint at = coolwx::ToLark(event.GetPosition());
  if (event.LeftDown()) {
    // The focus is taken before the logic may drop its popup, since the popup's keys arrive
    // through this control.
    SetFocus();
    m_logic->OnLButtonDown(at);
  } else if (event.LeftUp()) {
    m_logic->OnLButtonUp(at);
  } else {
    m_logic->OnMouseMove(at);
  }
}

void CoolWxCombo::OnKeyDown(wxKeyEvent& event) {
  CCoolComboPopup* popup = m_logic->Popup();
  CoolWxPopup* window = popup ? CoolWxPopup::Of(*popup) : nullptr;
  // With no popup, or one torn off, the key stays with the normal handling.
  if (!window || popup->IsTornOff()) {
    event.Skip();
    return;
  }
  // The dropped popup takes no focus of its own: its keys come from here.
  wxKeyEvent forwarded(event);
  forwarded.SetEventObject(window->Canvas());
  // A key the popup does not take goes on to the normal handling.
  if (!window->Canvas()->GetEventHandler()->ProcessEvent(forwarded)) event.Skip();
}

// The toolkit expects a window that captures the mouse to handle this event, so the handler exists
// although it does nothing.
void CoolWxCombo::OnCaptureLost(wxMouseCaptureLostEvent&) {}

void CoolWxCombo::OnKillFocus(wxFocusEvent& event) {
  event.Skip();
  CCoolComboPopup* popup = m_logic->Popup();
  CoolWxPopup* window = popup ? CoolWxPopup::Of(*popup) : nullptr;
  // The focus moving to another window of the program closes the popup; into
  // the popup, or out to none (the toolkit's grab for the mouse capture), it stays.
  if (window && event.GetWindow() && !window->Contains(event.GetWindow())) popup->OnKillFocus();
}

void CoolWxCombo::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxSize size = GetClientSize();
  coolwx::FillRect(dc, wxRect(size), coolwx::Face());
  const int edgeX = std::max(wxSystemSettings::GetMetric(wxSYS_EDGE_X, this), 1);
  const int edgeY = std::max(wxSystemSettings::GetMetric(wxSYS_EDGE_Y, this), 1);
  const CoolComboLook look = m_logic->Look({edgeX, edgeY});
  const wxRect arrow = coolwx::ToWx(m_logic->ArrowRect());
  const wxRect body = coolwx::ToWx(m_logic->BodyRect());
  int flags = 0;
  if (look.arrowPushed) flags |= wxCONTROL_PRESSED;
  if (look.arrowInactive) flags |= wxCONTROL_DISABLED;
  // Drawn one pixel smaller than the arrow part, so the edge drawn next has room around it.
  wxRendererNative::Get().DrawComboBoxDropButton(this, dc, wxRect(arrow).Deflate(1), flags);
  coolwx::DrawEdge(dc, arrow, look.arrowFrame);
  // When joined, one frame goes round both parts: a body from 0 to 84 and an arrow from 84 to 100
  // are framed from 0 to 100.
  coolwx::DrawEdge(dc, m_logic->m_bJoined ? body.Union(arrow) : body, look.bodyFrame);
  const wxRect inner = coolwx::ToWx(look.inner);
  coolwx::FillRect(dc, inner, look.innerLight ? coolwx::Light3D() : coolwx::Face());
  DrawBody(dc, inner);
  // Dithering comes last because it has to cover the body's content as well.
  if (look.dither) coolwx::Dither(dc, inner);
}

void CoolWxCombo::DrawCentredImage(wxDC& dc, const wxRect& inner, const wxBitmap& bitmap, bool embossed) {
  if (!bitmap.IsOk()) return;
  // An image of 16 by 15 in 20 by 20 lands at offset 2, 2, as the odd pixel goes below. A larger
  // image gets a negative offset and sticks out on both sides, which is why DrawBody clips.
  const wxPoint at(inner.GetLeft() + (inner.GetWidth() - bitmap.GetWidth()) / 2,
                   inner.GetTop() + (inner.GetHeight() - bitmap.GetHeight()) / 2);
  if (embossed)
    coolwx::DrawDisabledBitmap(dc, bitmap, at);
  else
    dc.DrawBitmap(bitmap, at, true);
}

void CoolWxCombo::DrawBody(wxDC& dc, const wxRect& inner) {
  wxDCClipper clip(dc, inner);
  const CCoolCombo& logic = *m_logic;
  const int current = logic.GetCurSel();
  const bool embossed = !logic.IsCommandEnabled();
  // The selected item's image is used only while the window is enabled and the index lies in the
  // list; a selection of -1 falls back to the face image. Embossing goes by the command's state,
  // not by the window's.
  if (logic.m_bShowCurrentImage && IsEnabled() && current >= 0 && current < m_items.GetImageCount())
    DrawCentredImage(dc, inner, m_items.GetBitmap(current), embossed);
  else
    DrawCentredImage(dc, inner, m_face, embossed);
}
