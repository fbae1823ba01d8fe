#include "forms/framework/wx/bars/sizingcontrolbar2.h"

#include "forms/framework/wx/bars/barpane.h"
#include "forms/framework/wx/bars/sizingbardockart.h"
#include "forms/framework/wx/controls/coolwxdraw.h"

#include <wx/aui/framemanager.h>
#include <wx/dcbuffer.h>

// A floating bar lives in the manager's floating frame, whose title bar is
// the window system's: its caption follows the frame's activation there,
// and the frame style bits 0x80 and 0x100 that a floating bar once juggled
// mean nothing to wxAUI.

namespace {

// The close button's size and its place at the top of the strip.
constexpr int kCloseButtonSize = 11;
constexpr int kCloseButtonTop = 2;

bool dockedTopOrBottom(const wxAuiPaneInfo& pane) {
  return pane.IsDocked() && (pane.dock_direction == wxAUI_DOCK_TOP || pane.dock_direction == wxAUI_DOCK_BOTTOM);
}

// Where the manager draws the pane's caption (and its buttons) in the managed
// window: the row above the pane's window, with the pane border around it.
wxRect managerCaptionRect(wxAuiManager& manager, const wxAuiPaneInfo& pane) {
  wxAuiDockArt* art = manager.GetArtProvider();
  const int caption = art->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
  const int border = pane.HasBorder() ? art->GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE) : 0;
  return wxRect(pane.rect.x - border, pane.rect.y - caption - border, pane.rect.width + 2 * border, caption + border);
}

}  // namespace

CSizingControlBar2::CSizingControlBar2(wxWindow* parent, wxWindowID id, const wxString& title)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE) {
  SetLabel(title);
  SetName(title);
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_IDLE, &CSizingControlBar2::OnIdle, this);
  Bind(wxEVT_PAINT, &CSizingControlBar2::OnPaint, this);
  Bind(wxEVT_SIZE, &CSizingControlBar2::OnSize, this);
  Bind(wxEVT_LEFT_DOWN, &CSizingControlBar2::OnLeftDown, this);
}

void CSizingControlBar2::SetChild(wxWindow* child) {
  if (m_pChild && m_pChild != child) m_pChild->Destroy();
  if (child && child->GetParent() != this) child->Reparent(this);
  m_pChild = child;
  SizeChild();
  Refresh();
}

const wxAuiPaneInfo* CSizingControlBar2::Pane() const { return LarkManagedPane(*this); }

bool CSizingControlBar2::IsHorzDocked() const {
  const wxAuiPaneInfo* pane = Pane();
  return pane && dockedTopOrBottom(*pane);
}

wxRect CSizingControlBar2::CloseButtonRect() const {
  return wxRect((kLarkCaptionStrip - kCloseButtonSize) / 2, kCloseButtonTop, kCloseButtonSize, kCloseButtonSize);
}

LarkCaptionLayout CSizingControlBar2::CaptionLayout() const {
  const wxSize size = GetClientSize();
  const wxRect close = CloseButtonRect();
  // The bar's area starts after the strip; the gripper size places the strip at the bar's left edge.
  constexpr int gripper = kLarkCaptionStrip - 3;
  return LarkCaption({kLarkCaptionStrip, 0, size.x, size.y}, true, gripper,
                     coolwx::ToLark(close));
}

void CSizingControlBar2::SyncCaptionPlace() {
  wxAuiManager* manager = nullptr;
  wxAuiPaneInfo* pane = LarkManagedPane(*this, &manager);
  if (!pane) return;
  const bool strip = dockedTopOrBottom(*pane);
  // Docked at the top or bottom, the manager's caption gives way to the strip.
  if (strip != m_bStrip || pane->HasCaption() == strip) {
    m_bStrip = strip;
    pane->CaptionVisible(!strip);
    manager->Update();
    SizeChild();
    Refresh();
  }
}

void CSizingControlBar2::UpdateActivity() {
  wxWindow* focus = wxWindow::FindFocus();
  const bool inside = focus && (focus == this || IsDescendant(focus));
  if (!m_activity.Update(focus != nullptr, inside)) return;
  if (m_bStrip) {
    Refresh();
    return;
  }
  // The manager draws the caption: its area of the managed window is repainted.
  wxAuiManager* manager = nullptr;
  const wxAuiPaneInfo* pane = LarkManagedPane(*this, &manager);
  if (pane && pane->HasCaption() && manager->GetManagedWindow())
    manager->GetManagedWindow()->RefreshRect(managerCaptionRect(*manager, *pane));
}

void CSizingControlBar2::OnIdle(wxIdleEvent& event) {
  SyncCaptionPlace();
  UpdateActivity();
  event.Skip();
}

void CSizingControlBar2::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(GetBackgroundColour()));
  dc.Clear();
  if (!m_bStrip) return;
  // The pane's caption, which the manager would show, else the bar's title.
  const wxAuiPaneInfo* pane = Pane();
  LarkDrawCaption(dc, CaptionLayout(), pane && !pane->caption.empty() ? pane->caption : GetLabel(), IsActive());
  // The close button: a cross in a raised square.
  const wxRect close = CloseButtonRect();
  coolwx::FillRect(dc, close, coolwx::Face());
  coolwx::DrawEdge(dc, close, CoolComboLook::kThinRaised);
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT)));
  const wxRect cross = wxRect(close).Deflate(3);
  dc.DrawLine(cross.GetTopLeft(), cross.GetBottomRight() + wxPoint(1, 1));
  dc.DrawLine(cross.GetBottomLeft(), cross.GetTopRight() + wxPoint(1, -1));
}

void CSizingControlBar2::OnSize(wxSizeEvent& event) {
  // The window repaints whole at every size (wxFULL_REPAINT_ON_RESIZE).
  SizeChild();
  event.Skip();
}

void CSizingControlBar2::OnLeftDown(wxMouseEvent& event) {
  if (m_bStrip && CloseButtonRect().Contains(event.GetPosition())) {
    wxAuiManager* manager = nullptr;
    if (wxAuiPaneInfo* pane = LarkManagedPane(*this, &manager)) {
      manager->ClosePane(*pane);
      manager->Update();
    }
    return;
  }
  event.Skip();
}

void CSizingControlBar2::SizeChild() {
  if (!m_pChild) return;
  const wxSize size = GetClientSize();
  const int left = m_bStrip ? kLarkCaptionStrip + 2 : 0;
  m_pChild->SetSize(left, 0, std::max(size.x - left, 0), size.y);
}
