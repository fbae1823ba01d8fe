#include "layout/wx/pvwxdisplaywindow.h"

#include "engine/editor/pvdoceditor.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/input/pvinputevent.h"
#include "layout/root/pvlayoutroot.h"
#include "layout/display/pvrect16.h"
#include "layout/display/pvselectionoutline.h"
#include "layout/boxes/pvtaglabelshape.h"
#include "layout/wx/pvwxselectiondrag.h"
#include "layout/wx/pvwxtagtiphost.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvelement.h"
#include "platform/ime/pvimecomposition.h"
#include "platform/os/pvbenchtrace.h"
#include "platform/text/pvutf.h"
#include "platform/wx/pvwxkeys.h"
#include "platform/wx/pvwxtext.h"

#include <algorithm>
#include <vector>

#include <wx/dcbuffer.h>
#include <wx/graphics.h>

namespace {

constexpr int kCaretTimer = kCaretTimerId;
// The rest of a large document's layout runs in slices this long, each
// after a pause, once the main loop has served the input and paints at hand;
// a slice ends sooner when input comes meanwhile.
constexpr std::chrono::milliseconds kLayoutSlice{8};
constexpr int kLayoutPauseMs = 1;
// No paint but the caret's is this narrow.
constexpr int kCaretPaintWidth = 8;

// Every display window, for the order of their layouts' slices.
std::vector<PVWxDisplayWindow*>& allWindows() {
  static std::vector<PVWxDisplayWindow*> windows;
  return windows;
}

// The scroll-bar events as the display's scroll codes, in one table: the
// window's own bars send the first kind, scroll-bar controls the second.
struct ScrollCode {
  wxEventType windowType;
  wxEventTypeTag<wxScrollEvent> controlType;
  PVInt32 code;
};
const ScrollCode kScrollCodes[] = {
    {wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLL_LINEUP, kScrollLineUp},
    {wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLL_LINEDOWN, kScrollLineDown},
    {wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLL_PAGEUP, kScrollPageUp},
    {wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLL_PAGEDOWN, kScrollPageDown},
    {wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLL_THUMBTRACK, kScrollThumbTrack},
    {wxEVT_SCROLLWIN_THUMBRELEASE, wxEVT_SCROLL_THUMBRELEASE, kScrollThumbPosition},
    {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLL_TOP, kScrollTop},
    {wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLL_BOTTOM, kScrollBottom},
};

// The display cursors the toolkit has.
wxStockCursor cursorOf(PVInt32 id) {
  switch (id) {
    case 1: return wxCURSOR_CROSS;
    case 2: return wxCURSOR_IBEAM;
    case 3: case 10: return wxCURSOR_SIZENS;
    case 4: case 9: return wxCURSOR_SIZEWE;
    case 5: return wxCURSOR_SIZENESW;
    case 6: return wxCURSOR_SIZENWSE;
    case 8: return wxCURSOR_WAIT;
    case 11: case 12: return wxCURSOR_RIGHT_ARROW;
    case 13: return wxCURSOR_ARROWWAIT;
    case 14: case 15: return wxCURSOR_HAND;
    case 16: return wxCURSOR_NO_ENTRY;
    default: return wxCURSOR_ARROW;
  }
}

}  // namespace

wxBEGIN_EVENT_TABLE(PVWxDisplayWindow, wxWindow)
  EVT_PAINT(PVWxDisplayWindow::OnPaint)
  EVT_SIZE(PVWxDisplayWindow::OnSize)
  EVT_SCROLLWIN(PVWxDisplayWindow::OnScroll)
  EVT_KEY_DOWN(PVWxDisplayWindow::OnKeyDown)
  EVT_CHAR(PVWxDisplayWindow::OnChar)
  EVT_LEFT_DOWN(PVWxDisplayWindow::OnMouse)
  EVT_LEFT_DCLICK(PVWxDisplayWindow::OnMouse)
  EVT_LEFT_UP(PVWxDisplayWindow::OnMouse)
  EVT_RIGHT_DOWN(PVWxDisplayWindow::OnMouse)
  EVT_RIGHT_DCLICK(PVWxDisplayWindow::OnMouse)
  EVT_RIGHT_UP(PVWxDisplayWindow::OnMouse)
  EVT_MOTION(PVWxDisplayWindow::OnMouse)
  EVT_MOUSEWHEEL(PVWxDisplayWindow::OnWheel)
  EVT_SET_FOCUS(PVWxDisplayWindow::OnFocus)
  EVT_KILL_FOCUS(PVWxDisplayWindow::OnFocus)
  EVT_MOUSE_CAPTURE_LOST(PVWxDisplayWindow::OnCaptureLost)
  EVT_TIMER(kCaretTimer, PVWxDisplayWindow::OnTimer)
wxEND_EVENT_TABLE()

PVWxDisplayWindow::PVWxDisplayWindow(wxWindow* parent, wxWindowID id)
    : PVWxDisplayWindow(parent, id, wxVSCROLL | wxHSCROLL) {}

PVWxDisplayWindow::PVWxDisplayWindow(wxWindow* parent, wxScrollBar* horizontal, wxScrollBar* vertical)
    : PVWxDisplayWindow(parent, wxID_ANY, (horizontal ? 0 : wxHSCROLL) | (vertical ? 0 : wxVSCROLL)) {
  hBar_ = horizontal;
  vBar_ = vertical;
  for (wxScrollBar* bar : {horizontal, vertical}) {
    if (!bar) continue;
    for (const ScrollCode& code : kScrollCodes) bar->Bind(code.controlType, &PVWxDisplayWindow::OnBarScroll, this);
  }
}

PVWxDisplayWindow::PVWxDisplayWindow(wxWindow* parent, wxWindowID id, long scrollStyle)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize,
               scrollStyle | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE | wxCLIP_CHILDREN),
      caretTimer_(this, kCaretTimer),
      layoutTimer_([this] { OnLayoutTimer(); }),
      tagTips_(std::make_unique<PVWxTagTipHost>(*this)) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetCursor(wxCursor(wxCURSOR_IBEAM));
  allWindows().push_back(this);
}

PVWxDisplayWindow::~PVWxDisplayWindow() {
  std::erase(allWindows(), this);
  if (imeAssociated_) ImeDissociate(this);
  tagTips_.reset();
  SetDisplay(nullptr);
}

void PVWxDisplayWindow::SetDisplay(PVDocDisplay* display) {
  caretTimer_.Stop();
  layoutTimer_.Stop();
  if (tagTips_) tagTips_->Tips().OnDismiss(false);
  if (display_) display_->Detach();
  display_ = display;
  if (!display_) return;
  display_->Attach(this);
  display_->SetFirstScreenFirst(true);
  surface_.SetNodeNamer([display](const PVNode* node, bool start) -> std::u16string {
    const PVDocEditor* editor = display->GetEditor();
    if (!editor || !node) return {};
    std::u16string text = editor->GetTagLabel(node, start);
    // An element declared empty shows one start label ("name/") and no end label.
    const PVDocument* document = editor->GetDocument();
    if (!start && text.empty() && node->IsElement() && document && document->IsEmptyElement(node)) return {};
    return pvMakeLabelText(start ? kLabelStartTag : kLabelEndTag, text);
  });
  laidOutWidth_ = GetClientWidth();
  display_->Rescroll();
  Refresh(false);
}

PVInt32 PVWxDisplayWindow::GetClientWidth() const { return GetClientSize().GetWidth(); }
PVInt32 PVWxDisplayWindow::GetClientHeight() const { return GetClientSize().GetHeight(); }

void PVWxDisplayWindow::InvalidateRect(const PVRect16& rect) {
  const wxRect area(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  RefreshRect(area, false);
}

void PVWxDisplayWindow::OverlayChanged(const std::vector<PVRect16>& areas) {
  for (const PVRect16& area : areas) InvalidateRect(area);
  UpdateNow();
}

// Painted now where the toolkit paints on request, else at its next frame;
// never while the layout is being changed.
void PVWxDisplayWindow::UpdateNow() {
  if (display_ && !display_->IsLayoutBusy()) Update();
}

void PVWxDisplayWindow::ScrollPixels(PVInt32 dx, PVInt32 dy) { ScrollWindow(dx, dy); }

void PVWxDisplayWindow::SetScrollBar(bool vertical, PVInt32 maximum, PVInt32 page, PVInt32 position) {
  // The toolkit's range includes the page.
  if (wxScrollBar* bar = GetScrollBarCtrl(vertical)) {
    // Compared with what was set last, not with the bar: a drag moves the
    // bar's value before the display scrolls.
    const BarSetting setting{position, page, maximum + page};
    BarSetting& last = lastBarSetting_[vertical];
    const bool moved = setting != last;
    last = setting;
    // Each setting makes the toolkit size the window's children again: a
    // bar that shows the setting already is left as it is.
    if (!moved && bar->GetThumbPosition() == setting.position && bar->GetThumbSize() == setting.page &&
        bar->GetRange() == setting.range)
      return;
    bar->SetScrollbar(position, page, maximum + page, page);
    // Left alone, the toolkit kept the thumb drawn at the place before the
    // last move until something else repainted the bar (the display paints
    // at once, before the toolkit's layout has moved the thumb). A repaint
    // asked for once the toolkit is idle draws it where it now is; the bar
    // is set again at every refresh of the display, mostly unchanged.
    if (moved) bar->CallAfter([bar] { bar->Refresh(); });
    return;
  }
  SetScrollbar(vertical ? wxVERTICAL : wxHORIZONTAL, position, page, maximum + page);
}

void PVWxDisplayWindow::StartTimer(PVInt32 id, PVInt32 milliseconds) {
  if (id == kCaretTimer) caretTimer_.Start(milliseconds);
}

void PVWxDisplayWindow::StopTimer(PVInt32 id) {
  if (id == kCaretTimer) caretTimer_.Stop();
}

void PVWxDisplayWindow::Post(std::shared_ptr<PVPostedCommand> command) {
  CallAfter([this, command] {
    PVWindowMessage message;
    message.kind = PVWindowMessage::kPostedCommand;
    message.posted = command;
    Dispatch(message);
  });
}

void PVWxDisplayWindow::ShowCursor(PVInt32 id) { SetCursor(wxCursor(cursorOf(id))); }

void PVWxDisplayWindow::CaptureMouse() {
  if (!HasCapture()) wxWindow::CaptureMouse();
}

void PVWxDisplayWindow::DragSelection() { pvWxDragSelection(*this); }

void PVWxDisplayWindow::ReleaseMouse() {
  if (HasCapture()) wxWindow::ReleaseMouse();
}

void PVWxDisplayWindow::Dispatch(const PVWindowMessage& message) {
  if (!display_) return;
  const PVInputEvent event = pvMakeInputEvent(message, display_, PVKeyChain::kFull);
  if (event.kind != kInputNone) display_->HandleInputEvent(event);
}

// ---- Events ----

void PVWxDisplayWindow::OnPaint(wxPaintEvent&) {
  AssociateIme();
  wxAutoBufferedPaintDC dc(this);
  if (!display_ || display_->IsLayoutBusy()) {
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    return;
  }
  const wxRect box = GetUpdateRegion().GetBox();
  PaintTo(dc, box);
  // A blink of the caret alone is told apart from a paint that shows a change.
  pvBenchTrace(box.width <= kCaretPaintWidth ? "caret" : "paint", GetId());
  CompleteLayoutAfterPaint();
}

void PVWxDisplayWindow::CompleteLayoutAfterPaint() {
  if (layoutTimer_.IsRunning() || !display_ || !display_->IsFirstScreenOnly()) return;
  // After the paints already asked for (the other views' first screens
  // among them).
  static PVUInt64 turns = 0;
  layoutTurn_ = ++turns;
  layoutTimer_.StartOnce(kLayoutPauseMs);
}

bool PVWxDisplayWindow::LaysOutBefore(const PVWxDisplayWindow& other) const {
  if (!display_ || !display_->IsFirstScreenOnly() || !layoutTimer_.IsRunning()) return false;
  const bool first = display_->LaysOutBeforeOtherViews();
  if (!other.display_ || first != other.display_->LaysOutBeforeOtherViews()) return first;
  return layoutTurn_ < other.layoutTurn_;
}

bool PVWxDisplayWindow::WaitsForAnotherLayout() const {
  return std::any_of(allWindows().begin(), allWindows().end(),
                     [this](const PVWxDisplayWindow* other) { return other != this && other->LaysOutBefore(*this); });
}

void PVWxDisplayWindow::OnLayoutTimer() {
  if (!display_) return;
  if (WaitsForAnotherLayout()) {
    layoutTimer_.StartOnce(int(kLayoutSlice.count()));
    return;
  }
  if (const auto wait = std::chrono::ceil<std::chrono::milliseconds>(display_->WaitBeforeSlice()); wait.count() > 0) {
    layoutTimer_.StartOnce(int(wait.count()));
    return;
  }
  if (display_->ContinueLayout(kLayoutSlice, &PVWxBackgroundTimer::EventsWaiting))
    layoutTimer_.StartOnce(kLayoutPauseMs);
}

void PVWxDisplayWindow::PaintTo(wxDC& dc, const wxRect& box) {
  if (!display_) return;
  surface_.scrollX = display_->GetScrollX();
  surface_.scrollY = display_->GetScrollY();
  surface_.BeginPaint(&dc);
  display_->PaintRect(surface_, PVRect16::FromXYWH(box.x, box.y, box.width, box.height));
  DrawOverlay(dc);
  surface_.EndPaint();
}

void PVWxDisplayWindow::DrawOverlay(wxDC& dc) {
  // A table border drag shows where the border would go, dotted.
  if (const std::optional<PVDocRect>& focus = display_->GetFocusRect()) {
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(focus->left, focus->top, focus->width, focus->height);
  }
  // The drop caret of a drag over the window, wherever the selection is.
  if (const std::optional<PVDocRect> drop = display_->GetDropCaret()) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(drop->left, drop->top, drop->width, drop->height);
  }
  const PVInt32 style = display_->GetOverlayStyle();
  const std::vector<PVDocRect>& rects = display_->GetSelectionRects();
  const bool caret = rects.size() == 1 && rects[0].width <= 2;
  // A composition stays in sight while the caret blinks.
  if (caret && IsComposing()) return DrawComposition(dc, rects[0]);
  if (style == 0 || rects.empty()) return;
  if (caret) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(rects[0].left, rects[0].top, rects[0].width, rects[0].height);
    return;
  }
  // The selection: a translucent highlight, or a frame for framed selections.
  std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
  if (!gc) return;
  gc->Translate(-display_->GetScrollX(), -display_->GetScrollY());
  if (display_->GetSelectionDrawKind(style) == 1) {
    // One frame around the union of the rectangles.
    gc->SetPen(wxPen(wxColour(0, 0, 0), 2));
    for (const PVOutlineSegment& s : pvUnionOutline(rects)) gc->StrokeLine(s.x1, s.y1, s.x2, s.y2);
    return;
  }
  gc->SetPen(*wxTRANSPARENT_PEN);
  gc->SetBrush(wxBrush(wxColour(51, 102, 204, 90)));
  for (const PVDocRect& r : rects) gc->DrawRectangle(r.left, r.top, r.width, r.height);
}

// ---- Inline composition ----

void PVWxDisplayWindow::SetImeView(const PVDocEditor* editor, int viewType) {
  if (!editor || !pvImeGetContext()) return;
  imeEditor_ = editor;
  imeViewType_ = viewType;
  AssociateIme();
  if (HasFocus()) ImeRemember(imeEditor_, imeViewType_);
}

// The toolkit makes a window's input context when it first shows, so the
// association is tried again until it holds.
void PVWxDisplayWindow::AssociateIme() {
  if (imeEditor_ && !imeAssociated_) imeAssociated_ = ImeAssociate(this);
}

bool PVWxDisplayWindow::IsComposing() const {
  const PVImeContext* const context = imeAssociated_ ? pvImeGetContext() : nullptr;
  return context && !context->GetCompositionString(const_cast<PVWxDisplayWindow*>(this)).empty();
}

void PVWxDisplayWindow::UpdateImePosition() {
  if (!imeAssociated_ || !display_) return;
  const std::vector<PVDocRect>& rects = display_->GetSelectionRects();
  if (rects.empty()) return;
  const PVDocRect& caret = rects.back();
  ImePlaceComposition(imeEditor_, imeViewType_, caret.left - display_->GetScrollX(),
                      caret.top + caret.height - display_->GetScrollY(), nullptr);
}

void PVWxDisplayWindow::OnCompositionChanged() {
  UpdateImePosition();
  Refresh(false);
}

void PVWxDisplayWindow::FlushComposition() {
  if (!imeAssociated_) return;
  ImeCompleteComposition(this, [this](PVImeWindow, std::u16string_view text) { TypeText(text); });
}

void PVWxDisplayWindow::TypeText(std::u16string_view text) {
  for (const PVWChar unit : text) DispatchChar(unit, false);
}

// A character message for each UTF-16 unit of the character: one beyond the
// BMP arrives as its high and its low surrogate, typed one after the other.
void PVWxDisplayWindow::TypeChar(PVUInt32 codePoint, bool shift) {
  PVWChar units[2];
  const std::size_t count = pvPutUtf16(char32_t(codePoint), units);
  for (std::size_t i = 0; i < count; ++i) DispatchChar(units[i], shift);
}

void PVWxDisplayWindow::DispatchChar(PVWChar unit, bool shift) {
  PVWindowMessage message;
  message.kind = PVWindowMessage::kChar;
  message.key = unit;
  message.shift = shift;
  Dispatch(message);
}

// The text being composed, over the content at the caret, underlined as
// input methods show it; the caret follows it.
void PVWxDisplayWindow::DrawComposition(wxDC& dc, const PVDocRect& caret) {
  const std::u16string composed = pvImeGetContext()->GetCompositionString(this);
  wxFont font = GetFont();
  PVImeFont imeFont;
  if (pvImeGetContext()->GetCompositionFont(&imeFont) && imeFont.height != 0) {
    font.SetPixelSize(wxSize(0, std::abs(imeFont.height)));
    if (!imeFont.face.empty()) font.SetFaceName(pvToWx(imeFont.face));
  } else {
    font.SetPixelSize(wxSize(0, std::max(caret.height * 3 / 4, 8)));
  }
  dc.SetFont(font);
  const wxString text = pvToWx(composed);
  const wxSize extent = dc.GetTextExtent(text);
  const int top = caret.top + caret.height - extent.GetHeight();
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawRectangle(caret.left, top, extent.GetWidth() + 2, extent.GetHeight());
  dc.SetTextForeground(*wxBLACK);
  dc.DrawText(text, caret.left, top);
  dc.SetPen(wxPen(*wxBLACK, 1));
  dc.DrawLine(caret.left, top + extent.GetHeight() - 1, caret.left + extent.GetWidth(), top + extent.GetHeight() - 1);
  dc.SetBrush(*wxBLACK_BRUSH);
  dc.DrawRectangle(caret.left + extent.GetWidth(), caret.top, std::max<PVInt32>(caret.width, 1), caret.height);
}

void PVWxDisplayWindow::OnSize(wxSizeEvent& event) {
  FlushComposition();
  event.Skip();
  if (!display_) return;
  if (GetClientWidth() != laidOutWidth_ && display_->GetLayoutRoot()) {
    laidOutWidth_ = GetClientWidth();
    display_->GetLayoutRoot()->CheckWidth();
    display_->RecomputeSelectionRects();
  }
  display_->Rescroll();
  Refresh(false);
}

void PVWxDisplayWindow::OnScroll(wxScrollWinEvent& event) {
  RunScroll(event.GetEventType(), event.GetPosition(), event.GetOrientation() == wxVERTICAL);
}

void PVWxDisplayWindow::OnBarScroll(wxScrollEvent& event) {
  RunScroll(event.GetEventType(), event.GetPosition(), event.GetEventObject() == vBar_.get());
}

void PVWxDisplayWindow::RunScroll(wxEventType type, int position, bool vertical) {
  if (!display_) return;
  pvBenchTrace("input", GetId());
  FlushComposition();
  for (const ScrollCode& code : kScrollCodes) {
    if (code.windowType != type && code.controlType != type) continue;
    display_->OnScroll(code.code, position, vertical);
    return;
  }
}

void PVWxDisplayWindow::OnKeyDown(wxKeyEvent& event) {
  tagTips_->Tips().OnDismiss(true);
  if (IsComposing()) {
    event.Skip();  // the input method takes the keys while it composes
    return;
  }
  const PVKeyStroke stroke = pvKeyStrokeFromWx(event);
  PVWindowMessage message;
  message.kind = PVWindowMessage::kKeyDown;
  message.key = stroke.key;
  message.shift = stroke.shift, message.ctrl = stroke.ctrl, message.alt = stroke.alt;
  message.timeMs = PVUInt32(event.GetTimestamp());
  const PVInputEvent input = display_ ? pvMakeInputEvent(message, display_, PVKeyChain::kFull) : PVInputEvent{};
  if (input.kind == kInputNone) {
    event.Skip();  // the character event follows
    return;
  }
  display_->HandleInputEvent(input);
}

void PVWxDisplayWindow::OnChar(wxKeyEvent& event) {
  const wxChar c = event.GetUnicodeKey();
  // Ctrl and Alt with a key are commands and menu mnemonics, not text (AltGr
  // is a modifier of its own and still types).
  if (c == WXK_NONE || event.RawControlDown() || event.AltDown()) {
    event.Skip();
    return;
  }
  TypeChar(PVUInt32(c), event.ShiftDown());
}

PVWindowMessage PVWxDisplayWindow::MouseMessage(int kind, const wxMouseEvent& event) const {
  PVWindowMessage message;
  message.kind = PVWindowMessage::Kind(kind);
  message.x = event.GetX(), message.y = event.GetY();
  message.shift = event.ShiftDown(), message.ctrl = event.RawControlDown(), message.alt = event.AltDown();
  message.buttonHeld = event.LeftIsDown() || event.RightIsDown() || event.MiddleIsDown();
  message.timeMs = PVUInt32(event.GetTimestamp());
  return message;
}

void PVWxDisplayWindow::OnMouse(wxMouseEvent& event) {
  event.Skip();
  if (!display_) return;
  if (event.LeftDown() || event.LeftDClick()) SetFocus();
  if (event.ButtonDown() || event.ButtonDClick()) tagTips_->Tips().OnDismiss(false);
  else if (event.Moving()) tagTips_->Tips().OnMouseMove();
  const bool dragging = display_->IsTracking() || display_->GetCaptureTracker();
  if (dragging && event.Moving()) return display_->OnDragMotion(event.GetX(), event.GetY(), false);
  if (dragging && event.Dragging()) return display_->OnDragMotion(event.GetX(), event.GetY(), true);
  if (dragging && event.LeftUp()) return display_->OnDragRelease(event.GetX(), event.GetY());
  using M = PVWindowMessage;
  int kind = M::kOther;
  if (event.LeftDown()) kind = M::kLeftDown;
  else if (event.LeftDClick()) kind = M::kLeftDoubleClick;
  else if (event.LeftUp()) kind = M::kLeftUp;
  else if (event.RightDown()) kind = M::kRightDown;
  else if (event.RightDClick()) kind = M::kRightDoubleClick;
  else if (event.RightUp()) kind = M::kRightUp;
  else if (event.Moving() || event.Dragging()) kind = M::kMouseMove;
  Dispatch(MouseMessage(kind, event));
}

void PVWxDisplayWindow::OnWheel(wxMouseEvent& event) {
  if (!display_) return;
  pvBenchTrace("input", GetId());
  FlushComposition();
  display_->OnMouseWheel(event.GetWheelRotation());
}

void PVWxDisplayWindow::OnFocus(wxFocusEvent& event) {
  event.Skip();
  AssociateIme();
  if (event.GetEventType() == wxEVT_SET_FOCUS && imeEditor_) ImeRemember(imeEditor_, imeViewType_);
  const bool lost = event.GetEventType() == wxEVT_KILL_FOCUS;
  if (lost) FlushComposition();
  if (lost) tagTips_->Tips().OnDismiss(false);
  // The view may keep the selection in sight while the focus is elsewhere.
  if (lost && focusLossRule_ && !focusLossRule_(event.GetWindow())) return;
  PVWindowMessage message;
  message.kind = event.GetEventType() == wxEVT_SET_FOCUS ? PVWindowMessage::kSetFocus : PVWindowMessage::kKillFocus;
  Dispatch(message);
}

void PVWxDisplayWindow::OnCaptureLost(wxMouseCaptureLostEvent&) {
  if (display_) display_->OnCaptureLost();
}

void PVWxDisplayWindow::OnTimer(wxTimerEvent&) {
  PVWindowMessage message;
  message.kind = PVWindowMessage::kTimer;
  message.timerId = kCaretTimer;
  Dispatch(message);
}
