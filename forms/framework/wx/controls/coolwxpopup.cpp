/*
 * Shows a popup's logic in a real window and lets it be torn off into a floating frame. Open
 * creates the CoolWxPopup, a borderless window and a canvas in it; the canvas passes mouse and
 * keys to the logic, which was given the CoolWxPopup as its window to work on. Tearing off swaps
 * in a new frame and canvas while the CoolWxPopup and the logic stay. The CoolWxPopup deletes
 * itself when its current canvas is destroyed, so m_pCanvas must be cleared or replaced before an
 * old canvas goes.
 */
#include "forms/framework/wx/controls/coolwxpopup.h"

#include "forms/framework/wx/controls/coolwxdraw.h"
#include "platform/wx/pvwxtext.h"
#include "platform/wx/pvwxwindowmove.h"

#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/popupwin.h>
#include <wx/settings.h>
#include <wx/weakref.h>

#include <map>

namespace {

// Leads from a logic object back to its window. The constructor adds the entry and
// OnCanvasDestroyed removes it just before the deletion.
std::map<const CCoolComboPopup*, CoolWxPopup*>& Registry() {
  static std::map<const CCoolComboPopup*, CoolWxPopup*> registry;
  return registry;
}

// GetMetric gives -1 for a metric the platform does not have; such a value, or a zero, is replaced
// by the fallback.
PVInt32 MetricOr(wxSystemMetric metric, PVInt32 fallback) {
  const int value = wxSystemSettings::GetMetric(metric);
  return value > 0 ? value : fallback;
}

// The canvas measures with this font and Paint draws with it; the two must agree, or texts would
// not fit the sizes reported by Metrics.
wxFont PopupFont() { return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT); }

// The key codes the popup's logic knows.
PVUInt32 VirtualKeyOf(int code) {
  switch (code) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: return CCoolComboPopup::kKeyReturn;
    case WXK_ESCAPE: return CCoolComboPopup::kKeyEscape;
    case WXK_LEFT: return CCoolComboPopup::kKeyLeft;
    case WXK_UP: return CCoolComboPopup::kKeyUp;
    case WXK_RIGHT: return CCoolComboPopup::kKeyRight;
    case WXK_DOWN: return CCoolComboPopup::kKeyDown;
    // Zero marks a key the popup does not use; OnKeyDown then skips the event so that other
    // handlers get it.
    default: return 0;
  }
}

}  // namespace

// The client area of either window: paints and forwards. Torn off where the
// window system cannot move its frame, it moves the frame with the mouse
// until the button that tore it off is released.
class CoolWxPopupCanvas : public wxWindow {
public:
  CoolWxPopupCanvas(wxWindow* parent, CoolWxPopup& popup)
      : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxWANTS_CHARS),
        m_popup(popup) {
    // wxAutoBufferedPaintDC requires this style. The background is then not erased before
    // painting, so Paint has to fill the whole area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFont(PopupFont());
    Bind(wxEVT_PAINT, &CoolWxPopupCanvas::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CoolWxPopupCanvas::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CoolWxPopupCanvas::OnLeftUp, this);
    Bind(wxEVT_MOTION, &CoolWxPopupCanvas::OnMotion, this);
    Bind(wxEVT_KEY_DOWN, &CoolWxPopupCanvas::OnKeyDown, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CoolWxPopupCanvas::OnCaptureLost, this);
    Bind(wxEVT_KILL_FOCUS, &CoolWxPopupCanvas::OnKillFocus, this);
  }
  ~CoolWxPopupCanvas() override {
    while (HasCapture()) ReleaseMouse();
    // For the current canvas this deletes the popup, so m_popup must not be used afterwards.
    m_popup.OnCanvasDestroyed(this);
  }
  // Keeps the start positions of mouse and frame, from which each motion works out the whole
  // distance: a frame at (100, 50), grabbed at (120, 60) and dragged to (150, 65), goes to (130,
  // 55).
  void StartFollowing() {
    m_bFollowing = true;
    m_grabScreen = wxGetMousePosition();
    m_frameStart = GetParent()->GetPosition();
    if (!HasCapture()) CaptureMouse();
  }

private:
  void OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    m_popup.Paint(dc);
  }
  void OnLeftDown(wxMouseEvent& event) {
    m_popup.Logic().OnLButtonDown(coolwx::ToLark(event.GetPosition()));
  }
  void OnLeftUp(wxMouseEvent& event) {
    // The release that ends the drag stops here, so the logic does not see it as a button release
    // over an item.
    if (m_bFollowing) {
      m_bFollowing = false;
      while (HasCapture()) ReleaseMouse();
      return;
    }
    m_popup.Logic().OnLButtonUp(coolwx::ToLark(event.GetPosition()));
  }
  void OnMotion(wxMouseEvent& event) {
    if (m_bFollowing) {
      // Screen positions are used because a position relative to the canvas would shift as the
      // frame moves under the mouse.
      GetParent()->Move(m_frameStart + (wxGetMousePosition() - m_grabScreen));
      return;
    }
    const wxString tip = m_popup.TipAt(event.GetPosition());
    // The tip is set only when its text changes, not again on every motion over the same item.
    if (tip != m_tip) {
      m_tip = tip;
      SetToolTip(tip);
    }
    m_popup.Logic().OnMouseMove(coolwx::ToLark(event.GetPosition()));
  }
  void OnKeyDown(wxKeyEvent& event) {
    const PVUInt32 key = VirtualKeyOf(event.GetKeyCode());
    if (!key || !m_popup.Logic().OnKeyDown(key)) event.Skip();
  }
  void OnKillFocus(wxFocusEvent& event) {
    // Skipped so that wxWidgets can do its own focus handling. GetWindow may be null when the
    // focus leaves for no known window; the logic is not told then.
    event.Skip();
    // Back to the owner is no loss: it forwards the keys of a dropped popup.
    if (event.GetWindow() && event.GetWindow() != m_popup.Owner()) m_popup.Logic().OnKillFocus();
  }
  // wxWidgets asserts when a window that captured the mouse does not handle this loss. A dropped
  // popup treats it as lost focus; a torn-off one just stops following the mouse.
  void OnCaptureLost(wxMouseCaptureLostEvent&) {
    m_bFollowing = false;
    if (!m_popup.Logic().IsTornOff()) m_popup.Logic().OnKillFocus();
  }

  CoolWxPopup& m_popup;
  // While this is false, the two start positions below have no meaning.
  bool m_bFollowing = false;
  wxPoint m_grabScreen;
  wxPoint m_frameStart;
  wxString m_tip;
};

CoolWxPopup::CoolWxPopup(wxWindow* owner, std::unique_ptr<CCoolComboPopup> logic, const wxImageList* images,
                         CellPainter painter)
    : m_pOwner(owner), m_logic(std::move(logic)), m_images(16, 16), m_painter(std::move(painter)) {
  // The images are copied, so the popup does not depend on the life of the caller's list. Without
  // any, the list stays empty and Open leaves the image fields of the parameters as they came.
  if (images && images->GetSize() != wxSize(0, 0) && images->GetImageCount() > 0) {
    m_images.Create(images->GetSize().x, images->GetSize().y, true, images->GetImageCount());
    for (int i = 0; i < images->GetImageCount(); ++i) m_images.Add(images->GetBitmap(i));
  }
  Registry()[m_logic.get()] = this;
}

// The returned logic stays owned by the CoolWxPopup, so the pointer is good only until the canvas
// is destroyed.
CCoolComboPopup* CoolWxPopup::Open(wxWindow* owner, std::unique_ptr<CCoolComboPopup> logic,
                                   const CoolPopupParams& params, const wxImageList* images, CellPainter painter) {
  auto* popup = new CoolWxPopup(owner, std::move(logic), images, std::move(painter));
  auto* window = new wxPopupWindow(owner, wxBORDER_NONE);
  popup->m_pTop = window;
  popup->m_pCanvas = new CoolWxPopupCanvas(window, *popup);
  window->SetPosition(wxPoint(params.x, params.y));
  CoolPopupParams own = params;
  if (popup->m_images.GetImageCount() > 0) {
    own.imageCount = popup->m_images.GetImageCount();
    int width = 0, height = 0;
    popup->m_images.GetSize(0, width, height);
    own.imageSize = {width, height};
  }
  CCoolComboPopup& result = *popup->m_logic;
  // Window and canvas must exist by now: Metrics measures with the canvas, and the logic receives
  // the popup to work on. The window is shown only after this set-up.
  result.Create(own, *popup, popup->Metrics());
  window->Show();
  return &result;
}

CoolWxPopup* CoolWxPopup::Of(const CCoolComboPopup& logic) {
  const auto found = Registry().find(&logic);
  return found == Registry().end() ? nullptr : found->second;
}

wxWindow* CoolWxPopup::Canvas() const { return m_pCanvas; }

// Walks up the parents, so a child of the canvas counts as well; a null window gives false.
bool CoolWxPopup::Contains(const wxWindow* window) const {
  for (; window; window = window->GetParent())
    if (window == m_pTop || window == m_pCanvas) return true;
  return false;
}
wxWindow* CoolWxPopup::TopWindow() const { return m_pTop; }

CoolPopupMetrics CoolWxPopup::Metrics() const {
  CoolPopupMetrics metrics;
  metrics.edgeX = MetricOr(wxSYS_EDGE_X, 2);
  metrics.edgeY = MetricOr(wxSYS_EDGE_Y, 2);
  metrics.smallCaptionY = MetricOr(wxSYS_CAPTION_Y, 18);
  wxWindow* measurer = m_pCanvas;
  metrics.textHeight = measurer->GetTextExtent("M").GetHeight();
  // The logic's sizes leave out any frame: the dropped window has no border, and the floating one
  // is sized by its client area.
  metrics.frameX = metrics.frameY = 0;
  // When the owner lies on no display, the first display is used.
  const wxRect area = wxDisplay(wxDisplay::GetFromWindow(m_pOwner) == wxNOT_FOUND
                                    ? 0u
                                    : unsigned(wxDisplay::GetFromWindow(m_pOwner)))
                          .GetClientArea();
  // These are the far edges in screen coordinates rather than sizes: an area that starts at 1920
  // and is 1280 wide gives 3200. GetRight is the last pixel, hence the 1.
  metrics.screenWidth = area.GetRight() + 1;
  metrics.screenHeight = area.GetBottom() + 1;
  metrics.textWidth = [measurer](const std::u16string& text) {
    wxString shown = pvToWx(text);
    // A tab counts as eight spaces, which leaves room between a name and its key; DrawCell draws
    // the two at opposite ends.
    shown.Replace("\t", "        ");
    return PVInt32(measurer->GetTextExtent(shown).GetWidth());
  };
  return metrics;
}

void CoolWxPopup::RedrawItem(int index) {
  if (!m_pCanvas) return;
  if (const std::optional<LarkRect> rect = m_logic->GetItemRect(index)) m_pCanvas->RefreshRect(coolwx::ToWx(*rect));
}

void CoolWxPopup::RedrawAll() {
  if (m_pCanvas) m_pCanvas->Refresh();
}

void CoolWxPopup::MoveWindow(const LarkRect& screen) {
  if (!m_pTop) return;
  const wxSize size(screen.Width(), screen.Height());
  // For a floating frame the size is that of the client area, with caption and borders added
  // outside; for a dropped popup it is the whole window.
  if (m_bFloating) {
    m_pTop->SetClientSize(size);
    m_pTop->Move(screen.left, screen.top);
  } else {
    m_pTop->SetSize(screen.left, screen.top, size.x, size.y);
  }
  m_pCanvas->SetSize(0, 0, size.x, size.y);
}

void CoolWxPopup::CaptureMouse() {
  // wxWidgets asserts when the same window captures the mouse twice.
  if (m_pCanvas && !m_pCanvas->HasCapture()) m_pCanvas->CaptureMouse();
}

void CoolWxPopup::ReleaseMouse() {
  while (m_pCanvas && m_pCanvas->HasCapture()) m_pCanvas->ReleaseMouse();
}

void CoolWxPopup::DestroyWindow() {
  if (m_bDestroying) return;
  // Stops a second call, also one made from within OnDestroy, and tells OnCanvasDestroyed that the
  // logic already knows.
  m_bDestroying = true;
  ReleaseMouse();
  if (m_pTop) m_pTop->Hide();
  m_logic->OnDestroy();
  // The window may be in one of its own handlers: it goes when they are done.
  wxWeakRef<wxNonOwnedWindow> top(m_pTop);
  wxTheApp->CallAfter([top] {
    if (top) top->Destroy();
  });
}

void CoolWxPopup::OnCanvasDestroyed(CoolWxPopupCanvas* canvas) {
  // A canvas that BecomeFloating has replaced no longer matches and must not end the popup.
  if (canvas != m_pCanvas) return;
  m_pCanvas = nullptr;
  m_pTop = nullptr;
  // The window went without DestroyWindow, for instance because the user closed the floating
  // frame, so the logic is told here.
  if (!m_bDestroying) {
    m_bDestroying = true;
    m_logic->OnDestroy();
  }
  // The key comes from m_logic, so the entry has to go before the deletion frees the logic.
  Registry().erase(m_logic.get());
  delete this;
}

void CoolWxPopup::BecomeFloating() {
  const LarkRect rect = m_logic->WindowRect();
  // Must come before m_pCanvas is cleared: without a canvas ReleaseMouse does nothing, and the old
  // one would keep the capture.
  ReleaseMouse();
  wxNonOwnedWindow* old = m_pTop;
  // From here on the old canvas is no longer the current one, so its destruction leaves this
  // object alive.
  m_pCanvas = nullptr;
  old->Hide();
  wxWeakRef<wxNonOwnedWindow> oldRef(old);
  // The old window is only hidden for now, since one of its mouse handlers may still be running.
  wxTheApp->CallAfter([oldRef] {
    if (oldRef) oldRef->Destroy();
  });
  // wxFRAME_FLOAT_ON_PARENT needs a parent. As its child, the frame is also destroyed together
  // with the owner's top-level window.
  wxWindow* parent = wxGetTopLevelParent(m_pOwner);
  auto* frame = new wxFrame(parent, wxID_ANY, pvToWx(m_logic->GetTitle()), wxPoint(rect.left, rect.top),
                            wxDefaultSize,
                            wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxFRAME_TOOL_WINDOW | wxFRAME_FLOAT_ON_PARENT);
  m_pTop = frame;
  // Set before OnFloatingCreated, so that a MoveWindow made from there sizes the frame by its
  // client area.
  m_bFloating = true;
  auto* canvas = new CoolWxPopupCanvas(frame, *this);
  m_pCanvas = canvas;
  m_logic->OnFloatingCreated(rect);
  frame->Show();
  // The button that tore the popup off is still down: the window system
  // moves the floating window with it, as a drag of its caption.
  if (!pvWxBeginWindowMove(*frame, 1, wxGetMousePosition())) canvas->StartFollowing();
}

void CoolWxPopup::SetupToolTips() {
  // One tip, taken from the item under the mouse as it moves (TipAt).
}

wxString CoolWxPopup::TipAt(const wxPoint& point) const {
  const CCoolComboPopup& logic = *m_logic;
  if (logic.IsTearOffAllowed() && logic.TearBar().Contains(coolwx::ToLark(point))) return pvToWx(logic.GetTearOffTip());
  // Cells count from 0 and extra items from CCI_EXTRA, so CCI_EXTRA + 2 is the third extra item. A
  // cell beyond the list of tips gets an empty text.
  const int item = logic.ItemAt(coolwx::ToLark(point));
  if (item == CCI_DEFAULT) return pvToWx(logic.GetDefaultText());
  if (item >= CCI_EXTRA) return pvToWx(logic.GetExtraItems()[std::size_t(item - CCI_EXTRA)]);
  if (item >= 0 && item < int(logic.GetToolTips().size())) return pvToWx(logic.GetToolTips()[std::size_t(item)]);
  return {};
}

void CoolWxPopup::Paint(wxDC& dc) {
  const CCoolComboPopup& logic = *m_logic;
  const wxSize size = m_pCanvas->GetClientSize();
  coolwx::FillRect(dc, wxRect(size), coolwx::Face());
  dc.SetFont(PopupFont());
  if (logic.IsTearOffAllowed())
    coolwx::FillRect(dc, coolwx::ToWx(logic.TearBar()), wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
  if (logic.HasDefault()) DrawItem(dc, CCI_DEFAULT);
  for (int i = 0; i < logic.GetCount(); ++i) DrawItem(dc, i);
  if (logic.GetExtraCount() > 0) {
    const wxRect separator = coolwx::ToWx(logic.Separator());
    dc.SetPen(wxPen(coolwx::Shadow()));
    // The end point is not drawn, so the 1 added on the right makes the line reach the last pixel.
    dc.DrawLine(separator.GetLeft(), separator.GetTop(), separator.GetRight() + 1, separator.GetTop());
    dc.SetPen(wxPen(coolwx::Highlight()));
    dc.DrawLine(separator.GetLeft(), separator.GetTop() + 1, separator.GetRight() + 1, separator.GetTop() + 1);
    for (int j = 0; j < logic.GetExtraCount(); ++j) DrawItem(dc, CCI_EXTRA + j);
  }
  // Drawn last, so that no item's fill covers the edge.
  coolwx::DrawEdge(dc, wxRect(size), CoolComboLook::kRaised);
}

void CoolWxPopup::DrawItem(wxDC& dc, int index) {
  const CCoolComboPopup& logic = *m_logic;
  const std::optional<LarkRect> area = logic.GetItemRect(index);
  if (!area) return;
  const wxRect rect = coolwx::ToWx(*area);
  const bool selected = index == logic.GetSelection();
  const bool hot = index == logic.GetHot();
  const bool isCell = index >= 0 && index < logic.GetCount();
  // Only cells can be disabled; the default and extra items count as enabled.
  const bool enabled = !isCell || logic.IsCellEnabled(index);
  // A selected item loses its lighter fill while the mouse is over it but keeps the sunken edge,
  // because selection is tested before hot below.
  coolwx::FillRect(dc, rect, selected && !hot && enabled ? coolwx::Light3D() : coolwx::Face());
  if (selected && enabled)
    coolwx::DrawEdge(dc, rect, CoolComboLook::kThinSunken);
  else if (hot && enabled)
    coolwx::DrawEdge(dc, rect, CoolComboLook::kThinRaised);
  if (isCell) {
    // One pixel less on each side keeps the cell's content inside the edge just drawn.
    DrawCell(dc, index, wxRect(rect).Deflate(1), enabled);
    return;
  }
  const std::u16string& text =
      index == CCI_DEFAULT ? logic.GetDefaultText() : logic.GetExtraItems()[std::size_t(index - CCI_EXTRA)];
  dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
  dc.DrawLabel(pvToWx(text), rect, wxALIGN_CENTER);
  if (index == CCI_DEFAULT) {
    const int ex = MetricOr(wxSYS_EDGE_X, 2), ey = MetricOr(wxSYS_EDGE_Y, 2);
    coolwx::FrameRect(dc, wxRect(rect).Deflate(ex + 1, ey + 1), coolwx::Shadow());
  }
}

void CoolWxPopup::DrawCell(wxDC& dc, int cell, const wxRect& rect, bool enabled) {
  const CCoolComboPopup& logic = *m_logic;
  // A painter replaces the whole built-in content, separators included; the fill and the edge are
  // already there.
  if (m_painter) {
    m_painter(dc, logic, cell, rect, enabled);
    return;
  }
  if (logic.IsSeparator(cell)) {
    const int middle = rect.GetTop() + rect.GetHeight() / 2;
    dc.SetPen(wxPen(coolwx::Shadow()));
    dc.DrawLine(rect.GetLeft(), middle, rect.GetRight() + 1, middle);
    dc.SetPen(wxPen(coolwx::Highlight()));
    dc.DrawLine(rect.GetLeft(), middle + 1, rect.GetRight() + 1, middle + 1);
    return;
  }
  int imageWidth = 0, imageHeight = 0;
  bool drewImage = false;
  // A cell past the last image keeps imageWidth 0, so its text moves left into the free space.
  if (cell < m_images.GetImageCount()) {
    m_images.GetSize(cell, imageWidth, imageHeight);
    // Centred vertically: in a rectangle 20 high an image 16 high starts 2 pixels down.
    const wxPoint at(rect.GetLeft() + 1, rect.GetTop() + (rect.GetHeight() - imageHeight) / 2);
    if (enabled)
      m_images.Draw(cell, dc, at.x, at.y, wxIMAGELIST_DRAW_TRANSPARENT);
    else
      coolwx::DrawDisabledBitmap(dc, m_images.GetBitmap(cell), at);
    drewImage = true;
  }
  const PVInt32 command = logic.CommandOf(cell);
  if (!logic.IsTextMode() || command == 0 || command == -1) return;
  // The 1 repeats the image's own offset. With left 10, an image 16 wide and a gap of 4 the text
  // starts at 31, without an image at 14.
  const int left = rect.GetLeft() + (drewImage ? 1 : 0) + imageWidth + logic.TextGap();
  const wxRect textRect(left, rect.GetTop(), rect.GetRight() + 1 - left, rect.GetHeight());
  const wxString text = pvToWx(logic.ItemText(cell));
  // Without a tab, name is the whole text and keys is empty.
  const wxString name = text.BeforeFirst('\t'), keys = text.AfterFirst('\t');
  const auto draw = [&](const wxRect& r, const wxColour& colour) {
    dc.SetTextForeground(colour);
    dc.DrawLabel(name, r, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    dc.DrawLabel(keys, r, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
  };
  if (enabled) {
    draw(textRect, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
  } else {
    // Embossed like a disabled image: the highlight goes first, one pixel down and right, and the
    // shadow text covers it.
    draw(wxRect(textRect.GetPosition() + wxPoint(1, 1), textRect.GetSize()), coolwx::Highlight());
    draw(textRect, coolwx::Shadow());
  }
}
