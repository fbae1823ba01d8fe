/*
 * Joins the script edit control to its flag margin, completion pop-up and tip. The control reports
 * changes through the ISRCompletionScreen methods, and this window answers its questions about
 * sizes and positions in pixels. While the pop-up or the tip is shown, a timer compares screen
 * positions and moves them along with the control.
 */
#include "script/wx/srscripteditwnd.h"

#include "platform/wx/pvwxtext.h"
#include "script/wx/srcompletionpopup.h"
#include "script/wx/srlinemarginwnd.h"
#include "script/wx/srwxeditctrl.h"
#include "script/wx/srwxfontmeasurer.h"

#include <wx/dcclient.h>
#include <wx/pen.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <algorithm>

CSRScriptEditWnd::CSRScriptEditWnd(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : CSRScriptEditWnd(
          parent, id,
          [this, id](ISRTextBlockView& view) { return std::make_unique<CSRWxEditCtrl<CSRScriptEditCtrl>>(view, *this, id); },
          pos, size) {}

CSRScriptEditWnd::CSRScriptEditWnd(wxWindow* parent, wxWindowID id, const LogicFactory& makeLogic,
                                   const wxPoint& pos, const wxSize& size)
    : CSRSyntaxEditWnd(parent, id, makeLogic, pos, size), m_follow(this) {
  m_margin = new CSRLineMarginWnd(parent, Script());
  m_popup = new CSRCompletionPopup(this, Script());
  m_tip = new CSRTipWnd(this, Script());
  // Connected after the pop-up and the tip are made, because the methods the control may call from
  // now on use both.
  Script().SetCompletionScreen(this);
  Script().m_onMarginChanged = [this] {
    if (m_margin) m_margin->Refresh(false);
  };
  Bind(wxEVT_SIZE, &CSRScriptEditWnd::OnSize, this);
  Bind(wxEVT_TIMER, &CSRScriptEditWnd::OnFollowTimer, this);
  // Bound after the base's handler, so heard before it: where the focus goes.
  Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    m_focusTarget = event.GetWindow();
    event.Skip();
  });
  PlaceWithMargin(wxRect(GetPosition(), GetSize()));
}

CSRScriptEditWnd::~CSRScriptEditWnd() {
  // The control is detached first, so it cannot call back into a window that is being destroyed.
  // The weak reference is null if the parent has already destroyed the margin.
  Script().SetCompletionScreen(nullptr);
  Script().m_onMarginChanged = nullptr;
  if (m_margin) m_margin->Destroy();
}

void CSRScriptEditWnd::OnDrawExtra(wxDC& dc) {
  const std::vector<int> tops = Script().SeparatorTops(GetClientSize().y);
  if (!tops.empty()) {
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT)));
    for (int top : tops) dc.DrawLine(0, top, GetClientSize().x, top);
  }
  Script().NoteFirstVisibleLine();
}

void CSRScriptEditWnd::PlaceWithMargin(const wxRect& rect) {
  // Keeps the whole area, margin included, so that ShowMargin() can divide it again.
  m_place = rect;
  const int width = CSRScriptEditCtrl::kMarginWidth;
  m_margin->SetSize(rect.x, rect.y, width, rect.height);
  const int left = m_bMarginShown ? rect.x + width + 1 : rect.x;
  // GetRight() is the last pixel inside, hence the + 1. For x = 10 and width 200 with the margin
  // hidden, 209 + 1 - 10 gives back 200. The width is kept at 1 or more when the area is narrower
  // than the margin.
  SetSize(left, rect.y, std::max(rect.GetRight() + 1 - left, 1), rect.height);
}

void CSRScriptEditWnd::ShowMargin(bool show) {
  m_bMarginShown = show;
  m_margin->Show(show);
  PlaceWithMargin(m_place);
}

void CSRScriptEditWnd::OnSize(wxSizeEvent& event) {
  event.Skip();
  if (m_margin) m_margin->SetSize(-1, -1, CSRScriptEditCtrl::kMarginWidth, GetSize().y, wxSIZE_USE_EXISTING);
}

SRPoint CSRScriptEditWnd::ClientToScreen(SRPoint client) const {
  const wxPoint p = wxWindow::ClientToScreen(wxPoint(client.x, client.y));
  return {p.x, p.y};
}

int CSRScriptEditWnd::ScreenHeight() const {
  const int display = wxDisplay::GetFromWindow(this);
  // This is the screen coordinate just below the display, not its height: a display of 1080 rows
  // starting at y = 1080 gives 2160. A window on no display falls back to the first one.
  return wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetGeometry().GetBottom() + 1;
}

SRRect CSRScriptEditWnd::OwnerScreenRect() const {
  const wxRect rect = GetScreenRect();
  return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
}

int CSRScriptEditWnd::ItemTextWidth(std::u16string_view name) const {
  wxClientDC dc(const_cast<CSRScriptEditWnd*>(this));
  // The same font that CompletionChanged() gives the list, so the measured width suits the drawn
  // names.
  dc.SetFont(CSRWxFontMeasurer::MakeFont(const_cast<CSRScriptEditWnd*>(this)->Script().m_font));
  return dc.GetTextExtent(pvToWx(name)).x;
}

int CSRScriptEditWnd::ItemHeight() const { return m_popup->List().RowHeight(); }

int CSRScriptEditWnd::ScrollBarWidth() const { return wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this); }

// Wraps in the tip's own font and returns the widest line, which may be less than maxWidth, and
// the total height: 3 lines of 15 pixels give 45.
SRPoint CSRScriptEditWnd::TipTextSize(std::u16string_view text, int maxWidth) const {
  wxClientDC dc(m_tip);
  dc.SetFont(m_tip->GetFont());
  int width = 0;
  const std::vector<wxString> lines = CSRTipWnd::WrapLines(dc, pvToWx(text), maxWidth);
  for (const wxString& line : lines) width = std::max(width, dc.GetTextExtent(line).x);
  return {width, static_cast<int>(lines.size()) * dc.GetCharHeight()};
}

bool CSRScriptEditWnd::FocusGoesToCompletion() const {
  // The target noted by the kill-focus handler can be null, in which case the present focus is
  // asked for.
  const wxWindow* focus = m_focusTarget ? m_focusTarget : wxWindow::FindFocus();
  if (focus && (focus == m_popup || focus == &m_popup->List() || focus == m_tip)) return true;
  // Where the focus follows the pointer, entering the pop-up takes it away.
  return m_popup->IsShown() && m_popup->GetScreenRect().Contains(wxGetMousePosition());
}

void CSRScriptEditWnd::CompletionChanged() {
  // The font goes in before Follow() places and refills the pop-up, so a changed control font
  // takes effect at once.
  m_popup->List().SetFontOfControl(CSRWxFontMeasurer::MakeFont(Script().m_font));
  m_popup->Follow();
  UpdateFollowing();
}

void CSRScriptEditWnd::TipChanged() {
  m_tip->Follow();
  UpdateFollowing();
}

void CSRScriptEditWnd::UpdateFollowing() {
  const bool shown = m_popup->IsShown() || m_tip->IsShown();
  if (shown && !m_follow.IsRunning()) {
    // Noted at the start, or the first tick would add a move made while nothing was shown.
    m_lastScreenPos = GetScreenPosition();
    m_follow.Start(kFollowMillis);
  } else if (!shown && m_follow.IsRunning()) {
    m_follow.Stop();
  }
}

// A child window gets no move event when its frame is moved, so the position is polled. A control
// going from (100, 100) to (130, 90) gives (30, -10), and a pop-up at (150, 300) moves to (180,
// 290). Hidden windows are left where they are.
void CSRScriptEditWnd::OnFollowTimer(wxTimerEvent&) {
  const wxPoint now = GetScreenPosition();
  const wxPoint delta = now - m_lastScreenPos;
  m_lastScreenPos = now;
  if (delta == wxPoint(0, 0)) return;
  for (wxWindow* follower : {static_cast<wxWindow*>(m_popup), static_cast<wxWindow*>(m_tip)})
    if (follower->IsShown()) follower->Move(follower->GetPosition() + delta);
}
