/*
 * Connects the editor core to a toolkit window: paint, size, scroll, wheel and focus events go to
 * the core, and the core's requests for repaints, scrolling and scroll bars come back through the
 * PVWindowHost methods. The view is either owned or borrowed; a borrowed one may go first and
 * leaves view_ null, so handlers test it before they call Core(). Handlers that can move the text
 * or the caret end with PlaceCaret, which brings the toolkit's caret in line with the core.
 */
#include "sourceview/wx/srceditwnd.h"

#include "layout/display/pvrect16.h"
#include "layout/wx/pvwxfontfaces.h"
#include "platform/wx/pvwxtext.h"
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/core/srceditcommandhost.h"
#include "sourceview/core/srceditview.h"
#include "sourceview/core/srceditrowpainter.h"
#include "sourceview/wx/srceditdroptarget.h"
#include "sourceview/wx/srceditwxclipboard.h"
#include "sourceview/wx/srceditwxsurface.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include <wx/caret.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>

namespace {

// The moves of a view's scroll bar that scroll the editor.
const std::array<wxEventTypeTag<wxScrollEvent>, 6>& barEvents() {
  // SCROLL_CHANGED stands here in place of the thumb release; OnBarScroll turns it into the final
  // thumb position.
  static const std::array<wxEventTypeTag<wxScrollEvent>, 6> events{
      wxEVT_SCROLL_LINEUP,   wxEVT_SCROLL_LINEDOWN,   wxEVT_SCROLL_PAGEUP,
      wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_CHANGED};
  return events;
}

SrcEditScrollCode scrollCodeOf(wxEventType type) {
  if (type == wxEVT_SCROLLWIN_LINEUP || type == wxEVT_SCROLL_LINEUP) return SrcEditScrollCode::kLineUp;
  if (type == wxEVT_SCROLLWIN_LINEDOWN || type == wxEVT_SCROLL_LINEDOWN) return SrcEditScrollCode::kLineDown;
  if (type == wxEVT_SCROLLWIN_PAGEUP || type == wxEVT_SCROLL_PAGEUP) return SrcEditScrollCode::kPageUp;
  if (type == wxEVT_SCROLLWIN_PAGEDOWN || type == wxEVT_SCROLL_PAGEDOWN) return SrcEditScrollCode::kPageDown;
  if (type == wxEVT_SCROLLWIN_THUMBTRACK || type == wxEVT_SCROLL_THUMBTRACK) return SrcEditScrollCode::kThumbTrack;
  if (type == wxEVT_SCROLLWIN_THUMBRELEASE || type == wxEVT_SCROLL_THUMBRELEASE)
    return SrcEditScrollCode::kThumbPosition;
  // Whatever is not matched above, such as a window bar's move to the top or bottom, counts as the
  // end of a scroll.
  return SrcEditScrollCode::kEndScroll;
}

}  // namespace

SrcEditWnd::SrcEditWnd(wxWindow* parent, SrcEditBuffer& buffer, wxScrollBar* horizontal, wxScrollBar* vertical)
    : SrcEditWnd(parent, std::make_unique<SrcEditView>(buffer), nullptr, horizontal, vertical) {}

SrcEditWnd::SrcEditWnd(wxWindow* parent, SrcEditView& view, wxScrollBar* horizontal, wxScrollBar* vertical)
    : SrcEditWnd(parent, nullptr, &view, horizontal, vertical) {}

// The public constructors pass either an owned view or a borrowed one, and view_ points to
// whichever was given. The window gets a bar of its own only in a direction for which no outside
// bar came.
SrcEditWnd::SrcEditWnd(wxWindow* parent, std::unique_ptr<SrcEditView> owned, SrcEditView* view,
                       wxScrollBar* horizontal, wxScrollBar* vertical)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
               wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE | (horizontal ? 0 : wxHSCROLL) |
                   (vertical ? 0 : wxVSCROLL) | wxALWAYS_SHOW_SB),
      ownedView_(std::move(owned)),
      view_(view ? view : ownedView_.get()),
      hBar_(horizontal),
      vBar_(vertical) {
  // The buffered paint device in OnPaint requires this background style.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetCursor(wxCursor(wxCURSOR_IBEAM));
  font_ = wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE));
  SetCaret(new wxCaret(this, 2, view_->LineHeight()));
  // The caret was made with the line height the view had before; measuring the font gives the view
  // its real metrics and resizes the caret.
  MeasureFont();
  Core().SetWindowHost(this);
  clipboard_ = std::make_unique<SrcEditWxClipboard>();
  Core().SetClipboard(clipboard_.get());
  dragTimer_.SetOwner(this);
  SetDropTarget(new SrcEditDropTarget(*this));
  BindInput();
  // An editor that goes before the window leaves it blank, its document
  // side gone with it.
  if (!ownedView_) view_->SetReleaseHandler([this] { view_ = nullptr, host_ = nullptr; });

  Bind(wxEVT_PAINT, &SrcEditWnd::OnPaint, this);
  Bind(wxEVT_SIZE, &SrcEditWnd::OnSize, this);
  Bind(wxEVT_MOUSEWHEEL, &SrcEditWnd::OnWheel, this);
  Bind(wxEVT_SET_FOCUS, &SrcEditWnd::OnFocus, this);
  Bind(wxEVT_KILL_FOCUS, &SrcEditWnd::OnFocus, this);
  for (const auto& type : {wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP,
                                 wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK,
                                 wxEVT_SCROLLWIN_THUMBRELEASE, wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM})
    Bind(type, &SrcEditWnd::OnScroll, this);
  // Outside bars send their events to themselves, so the handler is bound on the bar. The
  // destructor has to undo this, since a bar may outlive the window.
  for (wxScrollBar* bar : {horizontal, vertical})
    if (bar)
      for (const auto& type : barEvents()) bar->Bind(type, &SrcEditWnd::OnBarScroll, this);
}

SrcEditWnd::~SrcEditWnd() {
  dragTimer_.Stop();
  if (view_) {
    // A borrowed view lives on, so it must lose its handler and its pointers to this window. For
    // an owned view it matters as well: clipboard_ is declared later and so destroyed before the
    // view that was using it.
    view_->SetReleaseHandler(nullptr);
    Core().SetWindowHost(nullptr);
    Core().SetClipboard(nullptr);
  }
  // The weak references turn null when a bar is destroyed first, and such a bar is passed over.
  for (wxScrollBar* bar : {hBar_.get(), vBar_.get()})
    if (bar)
      for (const auto& type : barEvents()) bar->Unbind(type, &SrcEditWnd::OnBarScroll, this);
}

void SrcEditWnd::MeasureFont() {
  if (!view_) return;
  wxClientDC dc(this);
  dc.SetFont(font_);
  wxCoord width = 0, height = 0, descent = 0, leading = 0;
  dc.GetTextExtent("M", &width, &height, &descent, &leading);
  // The height is split at the baseline: height 16, descent 4 and leading 1 give 12 above and 5
  // below, together the height plus the leading.
  view_->SetFontMetrics(int(width), int(height - descent), int(descent + leading));
  if (wxCaret* caret = GetCaret()) caret->SetSize(2, view_->LineHeight());
}

void SrcEditWnd::SetEditorFont(const wxString& face, int pointSize) {
  // Sizes below one point are raised to 1.
  wxFontInfo info(std::max(1, pointSize));
  // A face that is not installed shows in the one that stands in for it.
  info.Family(wxFONTFAMILY_TELETYPE).FaceName(pvToWx(pvShownFace(pvFromWx(face), true)));
  font_ = wxFont(info);
  if (!font_.IsOk()) font_ = wxFont(wxFontInfo(std::max(1, pointSize)).Family(wxFONTFAMILY_TELETYPE));
  // New metrics must reach the view before SyncView refreshes it and places the caret by them.
  MeasureFont();
  SyncView();
}

void SrcEditWnd::SyncView() {
  if (!view_) return;
  Core().RefreshView(false, true);
  PlaceCaret();
}

void SrcEditWnd::PlaceCaret() {
  wxCaret* caret = GetCaret();
  if (!caret || !view_) return;
  // The caret shows only without an active selection, when it is not scrolled off to the left and
  // its top lies within the client height.
  const bool shown = !Core().Selection().IsActive() && Core().CaretX() >= Core().ScrollX() &&
                     Core().CaretClientY() >= 0 && Core().CaretClientY() < Core().ClientHeight();
  caret->Move(Core().CaretClientX(), Core().CaretClientY());
  // wxCaret counts its shows and hides, so a repeated call would need as many opposite ones to
  // undo; it is called only on a change.
  if (shown != caret->IsVisible()) caret->Show(shown);
}

PVInt32 SrcEditWnd::GetClientWidth() const { return GetClientSize().GetWidth(); }
PVInt32 SrcEditWnd::GetClientHeight() const { return GetClientSize().GetHeight(); }

void SrcEditWnd::InvalidateRect(const PVRect16& rect) {
  // The rectangle's right and bottom lie just outside it, so plain differences give the size.
  // Passing false leaves the background unerased.
  RefreshRect(wxRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), false);
}

void SrcEditWnd::ScrollPixels(PVInt32 dx, PVInt32 dy) {
  // The margin stays: only the text area moves sideways.
  if (dx != 0 && view_) {
    const int origin = Core().TextOrigin();
    const wxSize size = GetClientSize();
    ScrollWindow(dx, 0, new wxRect(origin, 0, size.GetWidth() - origin, size.GetHeight()));
  }
  if (dy != 0) ScrollWindow(0, dy);
}

void SrcEditWnd::SetScrollBar(bool vertical, PVInt32 maximum, PVInt32 page, PVInt32 position) {
  // The toolkit's range includes the page.
  if (wxScrollBar* bar = BarCtrl(vertical)) {
    // The toolkit lets a bar run up to range minus page: with maximum 90 and page 10 the range is
    // 100, and 90 is the last position.
    bar->SetScrollbar(position, page, maximum + page, page);
    return;
  }
  SetScrollbar(vertical ? wxVERTICAL : wxHORIZONTAL, position, page, maximum + page);
}

void SrcEditWnd::OverlayChanged(const std::vector<PVRect16>& areas) {
  for (const PVRect16& area : areas) InvalidateRect(area);
}

void SrcEditWnd::PaintTo(wxDC& dc, const wxRect& box) {
  // Without a view there is no text left to paint, only a white ground.
  if (!view_) {
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    return;
  }
  dc.SetFont(font_);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  SrcEditWxSurface surface(dc);
  SrcEditPaintColours colours;
  colours.margin = SrcEditWxSurface::FromWx(wxSystemSettings::GetColour(wxSYS_COLOUR_SCROLLBAR));
  colours.marginText = SrcEditWxSurface::FromWx(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
  colours.highlight = SrcEditWxSurface::FromWx(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
  colours.highlightText = SrcEditWxSurface::FromWx(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
  // The selection is highlighted only with the focus, which is why OnFocus repaints when one is
  // active.
  colours.showSelection = hasFocus_;
  // The box's right and bottom are its last pixels, so one is added for the edges the core gets.
  Core().Paint(surface, {box.GetLeft(), box.GetTop(), box.GetRight() + 1, box.GetBottom() + 1}, colours);
  // The drop caret is drawn after the core has painted, or the text would cover it.
  if (dropCaret_) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxGREY_BRUSH);
    dc.DrawRectangle(dropCaret_->x, dropCaret_->y, kDropCaretWidth, Core().LineHeight());
  }
}

void SrcEditWnd::OnPaint(wxPaintEvent&) {
  // The toolkit needs a paint device made in each paint event, so it comes before the early
  // return.
  wxAutoBufferedPaintDC dc(this);
  // A held editor is between two texts: the release repaints it.
  if (view_ && Core().IsHeld()) return;
  PaintTo(dc, GetUpdateRegion().GetBox());
}

void SrcEditWnd::OnSize(wxSizeEvent& event) {
  event.Skip();
  if (!view_) return;
  const wxSize size = GetClientSize();
  // The core must know the new size before PlaceCaret, which compares the caret with the client
  // height.
  Core().SetClientSize(size.GetWidth(), size.GetHeight());
  PlaceCaret();
  Refresh(false);
}

void SrcEditWnd::OnScroll(wxScrollWinEvent& event) {
  if (!view_) return;
  const bool vertical = event.GetOrientation() == wxVERTICAL;
  const SrcEditScrollCode code = scrollCodeOf(event.GetEventType());
  if (vertical)
    Core().OnVScroll(code, event.GetPosition());
  else
    Core().OnHScroll(code, event.GetPosition());
  PlaceCaret();
}

void SrcEditWnd::OnBarScroll(wxScrollEvent& event) {
  if (!view_) return;
  // One handler serves both bars, so the sender tells the direction; an event not from vBar_
  // counts as horizontal.
  const bool vertical = event.GetEventObject() == vBar_.get();
  // scrollCodeOf has no case for SCROLL_CHANGED and would report the end of a scroll, so it is
  // mapped here to the thumb position.
  const SrcEditScrollCode code = event.GetEventType() == wxEVT_SCROLL_CHANGED ? SrcEditScrollCode::kThumbPosition
                                                                             : scrollCodeOf(event.GetEventType());
  if (vertical)
    Core().OnVScroll(code, event.GetPosition());
  else
    Core().OnHScroll(code, event.GetPosition());
  PlaceCaret();
}

void SrcEditWnd::OnWheel(wxMouseEvent& event) {
  if (!view_) return;
  if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) {
    // The sign is turned round: a rotation of 120 with 3 lines per action scrolls by -36. The
    // minimum of 1 keeps the movement from becoming zero when no lines are set.
    Core().ScrollPixels(-event.GetWheelRotation() * std::max(1, event.GetLinesPerAction()) / 10);
  } else {
    // The rotation is scaled to 120 per notch, so a device with a delta of 30 also gives 120 for a
    // full step; a delta of 0 is replaced by 1 before the division. Page scrolling is passed as -1
    // lines.
    Core().OnWheel(event.GetWheelRotation() * 120 / std::max(1, event.GetWheelDelta()),
                   event.IsPageScroll() ? -1 : event.GetLinesPerAction());
  }
  PlaceCaret();
}

void SrcEditWnd::OnFocus(wxFocusEvent& event) {
  // The flag is set before the view is tested, so it stays right even after the editor has gone.
  hasFocus_ = event.GetEventType() == wxEVT_SET_FOCUS;
  event.Skip();
  if (!view_) return;
  if (hasFocus_) {
    if (host_) host_->ViewActivated();
  } else {
    // Leaving the window closes the run of typing and any mouse selection under way, with its
    // timer and capture, before the caret is placed again.
    EndTypingRun();
    EndMouseSelection();
  }
  PlaceCaret();
  // The selection is highlighted only while the window has the focus.
  if (Core().Selection().IsActive()) Refresh(false);
}
