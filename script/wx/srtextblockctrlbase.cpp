/*
 * Joins a toolkit window to the text block logic in both directions. Paint, size, key, mouse,
 * focus and scroll events are translated into the logic's own types and passed on, while the logic
 * calls back through the view interface for the caret, scroll bars, mouse capture and system
 * timings. The logic is made after the font measurer is installed, and its OnCreate runs last,
 * when the events are bound. Painting reads the logic's text block and scroll position and changes
 * neither.
 */
#include "script/wx/srtextblockctrlbase.h"

#include "platform/wx/pvwxkeys.h"
#include "platform/wx/pvwxtext.h"
#include "script/textblock/srformatcache.h"
#include "script/wx/srwxcolour.h"
#include "script/wx/srwxfontmeasurer.h"
#include "script/wx/srwxtextblockpainter.h"

#include <wx/caret.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/time.h>

#include <string>

#include <gdk/gdk.h>

namespace {

SRPoint ToPoint(const wxPoint& p) { return {p.x, p.y}; }

int Orientation(SROrient orient) { return orient == SROrient::Horizontal ? wxHORIZONTAL : wxVERTICAL; }

SROrient FromWx(int orientation) { return orientation == wxHORIZONTAL ? SROrient::Horizontal : SROrient::Vertical; }

}  // namespace

CSRTextBlockCtrlBase::CSRTextBlockCtrlBase(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                           const wxSize& size, long style)
    : CSRTextBlockCtrlBase(parent, id,
                           [](ISRTextBlockView& view) { return std::make_unique<CSRTextBlockCtrlLogic>(view); }, pos,
                           size, style) {}

// wxWANTS_CHARS brings Tab and Enter here instead of leaving them to dialog navigation.
CSRTextBlockCtrlBase::CSRTextBlockCtrlBase(wxWindow* parent, wxWindowID id, const LogicFactory& makeLogic,
                                           const wxPoint& pos, const wxSize& size, long style)
    : wxWindow(parent, id, pos, size, style | wxWANTS_CHARS) {
  // Comes before makeLogic so that measuring done by the logic from its first moment on uses the
  // toolkit's fonts.
  CSRWxFontMeasurer::Install();
  m_logic = makeLogic(*this);
  // wxAutoBufferedPaintDC requires this style; it also stops the toolkit from erasing the
  // background before each paint.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetCursor(wxCursor(wxCURSOR_IBEAM));
  Bind(wxEVT_PAINT, &CSRTextBlockCtrlBase::OnPaint, this);
  Bind(wxEVT_SIZE, &CSRTextBlockCtrlBase::OnSize, this);
  Bind(wxEVT_KEY_DOWN, &CSRTextBlockCtrlBase::OnKeyDown, this);
  Bind(wxEVT_CHAR, &CSRTextBlockCtrlBase::OnChar, this);
  for (const auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MOTION})
    Bind(type, &CSRTextBlockCtrlBase::OnMouse, this);
  // The toolkit demands a handler for a lost capture from any window that captures the mouse, so
  // this one has to stay although it does nothing.
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    m_logic->OnSetFocus();
    // Skipping lets the toolkit do its own focus handling as well.
    event.Skip();
  });
  Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    m_logic->OnKillFocus();
    event.Skip();
  });
  for (const auto type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                          wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                          wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
    Bind(type, &CSRTextBlockCtrlBase::OnScroll, this);
  // Calls the logic makes back into the view from here reach this class's versions, as a derived
  // window is not constructed yet; what a derived constructor sets up, such as the clipboard, is
  // not there either.
  m_logic->OnCreate();
}

CSRTextBlockCtrlBase::~CSRTextBlockCtrlBase() {
  // A window must not be destroyed while it still holds the mouse.
  if (wxWindow::HasCapture()) wxWindow::ReleaseMouse();
}

SRPoint CSRTextBlockCtrlBase::ClientSize() const {
  const wxSize size = GetClientSize();
  return {size.x, size.y};
}

bool CSRTextBlockCtrlBase::HasFocus() const { return FindFocus() == this; }

void CSRTextBlockCtrlBase::ShowCaret(int height) {
  // A negative height takes the caret away; MoveCaret then does nothing until a new one is shown.
  if (height < 0) {
    SetCaret(nullptr);
    return;
  }
  // SetCaret deletes the caret set before and takes ownership of this one, so nothing is freed
  // here.
  auto* caret = new wxCaret(this, 1, height);
  SetCaret(caret);
  caret->Show();
}

void CSRTextBlockCtrlBase::MoveCaret(SRPoint client) {
  if (wxCaret* caret = GetCaret()) caret->Move(client.x, client.y);
}

void CSRTextBlockCtrlBase::SetScrollBar(SROrient orient, const SRScrollBar& bar) {
  // The toolkit wants a count, while min and max are both included: 0 to 99 gives a range of 100.
  SetScrollbar(Orientation(orient), bar.pos, bar.page, bar.max - bar.min + 1, true);
}

int CSRTextBlockCtrlBase::ScrollBarThickness(SROrient orient) const {
  return wxSystemSettings::GetMetric(orient == SROrient::Horizontal ? wxSYS_HSCROLL_Y : wxSYS_VSCROLL_X, this);
}

long long CSRTextBlockCtrlBase::NowMillis() const { return wxGetLocalTimeMillis().GetValue(); }

int CSRTextBlockCtrlBase::DoubleClickMillis() const {
  const int ms = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC, this);
  // GetMetric returns -1 for a metric the platform does not know; half a second is used then.
  return ms > 0 ? ms : 500;
}

SRPoint CSRTextBlockCtrlBase::DoubleClickSize() const {
  const int x = wxSystemSettings::GetMetric(wxSYS_DCLICK_X, this);
  const int y = wxSystemSettings::GetMetric(wxSYS_DCLICK_Y, this);
  // Each axis falls back to 4 pixels on its own when its metric is unknown.
  return {x > 0 ? x : 4, y > 0 ? y : 4};
}

void CSRTextBlockCtrlBase::DrawText(wxDC& dc, const SRRect& clip, const wxColour* only) {
  SRDrawTextBlock(dc, m_logic->TextBlock(), clip, only);
}

void CSRTextBlockCtrlBase::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxSize size = GetClientSize();
  const SRPoint scroll = m_logic->GetScrollPos();
  // The visible part in document coordinates: scrolled to 0, 300 with a client area of 400 by 200,
  // it runs from 0, 300 to 400, 500. Drawing subtracts its corner, so document row 300 lands on
  // window row 0.
  const SRRect clip{scroll.x, scroll.y, scroll.x + size.x, scroll.y + size.y};
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
  dc.Clear();
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  DrawText(dc, clip, nullptr);

  // The selection: highlight behind, its text drawn again in the highlight's text colour.
  const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
  const wxColour highlightText = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
  // These rectangles are drawn without subtracting the scroll position, so they have to come
  // relative to clip's corner.
  for (const SRRect& r : m_logic->TextBlock().SelectionRects(clip)) {
    const wxRect rect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    dc.SetBrush(wxBrush(highlight));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
    // The whole visible text is drawn again, and this limits it to the rectangle, so a character
    // half inside the selection changes colour only there. The clipping ends with each pass of the
    // loop, before the next rectangle.
    wxDCClipper clipper(dc, rect);
    DrawText(dc, clip, &highlightText);
  }
  OnDrawExtra(dc);
}

void CSRTextBlockCtrlBase::OnSize(wxSizeEvent& event) {
  event.Skip();
  m_logic->OnSize();
}

// Peeking leaves the event in the queue and returns a copy that must be freed. Only the next event
// counts: a key press behind a mouse move is not reported.
bool CSRTextBlockCtrlBase::KeyPending() const {
  GdkEvent* next = gdk_event_peek();
  if (!next) return false;
  const bool key = next->type == GDK_KEY_PRESS;
  gdk_event_free(next);
  return key;
}

void CSRTextBlockCtrlBase::OnKeyDown(wxKeyEvent& event) {
  // A key taken here is not skipped, so no character event follows and the logic sees nothing of
  // it.
  if (PreTranslateKey(event)) return;
  const PVKeyStroke stroke = pvKeyStrokeFromWx(event);
  m_logic->OnKeyDown(stroke.key, stroke.shift, stroke.ctrl);
  event.Skip();  // the character follows as its own event
}

void CSRTextBlockCtrlBase::OnChar(wxKeyEvent& event) {
  // Backspace and other control characters were keys; the logic ignores them.
  const wxChar ch = event.GetUnicodeKey();
  // The logic takes one 16-bit unit per call, so a character above 0xFFFF, such as 0x1F600, is not
  // passed on.
  if (ch == WXK_NONE || ch > 0xFFFF) return;
  m_logic->OnChar(static_cast<char16_t>(ch), event.ShiftDown(), event.ControlDown());
}

void CSRTextBlockCtrlBase::OnMouse(wxMouseEvent& event) {
  const SRPoint at = ToPoint(event.GetPosition());
  if (event.LeftDClick()) {
    m_logic->OnLButtonDblClk(at, event.ShiftDown());
  } else if (event.LeftDown()) {
    m_logic->OnLButtonDown(at, event.ShiftDown());
  } else if (event.LeftUp()) {
    m_logic->OnLButtonUp();
  } else if (event.Dragging() || event.Moving()) {
    // Moves without a button held are passed on too.
    m_logic->OnMouseMove(at);
  }
}

void CSRTextBlockCtrlBase::OnScroll(wxScrollWinEvent& event) {
  const wxEventType type = event.GetEventType();
  SRScrollCode code = SRScrollCode::EndScroll;
  if (type == wxEVT_SCROLLWIN_TOP) code = SRScrollCode::Top;
  else if (type == wxEVT_SCROLLWIN_BOTTOM) code = SRScrollCode::Bottom;
  else if (type == wxEVT_SCROLLWIN_LINEUP) code = SRScrollCode::LineUp;
  else if (type == wxEVT_SCROLLWIN_LINEDOWN) code = SRScrollCode::LineDown;
  else if (type == wxEVT_SCROLLWIN_PAGEUP) code = SRScrollCode::PageUp;
  else if (type == wxEVT_SCROLLWIN_PAGEDOWN) code = SRScrollCode::PageDown;
  else if (type == wxEVT_SCROLLWIN_THUMBTRACK) code = SRScrollCode::ThumbTrack;
  else if (type == wxEVT_SCROLLWIN_THUMBRELEASE) code = SRScrollCode::ThumbPosition;
  // The position has a meaning only for the two thumb codes: ThumbTrack while dragging,
  // ThumbPosition on release.
  m_logic->OnScroll(FromWx(event.GetOrientation()), code, event.GetPosition());
}
