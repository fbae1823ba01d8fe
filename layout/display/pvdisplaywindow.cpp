/*
 * Turns input, scroll and caret requests into a new scroll origin, drag state or overlay, and asks
 * the host window to repaint what changed. Events enter through HandleInputEvent, which renews the
 * caret blink, tries key commands and then starts or ends drags. Scrolling runs through a clamp
 * that also sets the scroll bar, then a setter that moves the pixels. Caret changes alter
 * drawnStyle_ and hideCount_, from which DrawSelection derives the overlay and repaints just the
 * difference. Drag points and selection rectangles stay in document coordinates, so they survive
 * scrolling; the host may be null, and state is then kept without drawing.
 */
#include "layout/display/pvdisplaywindow.h"

#include "layout/display/pvdisplay.h"
#include "layout/input/pvinputevent.h"
#include "layout/display/pvlayoutdisplay.h"
#include "style/pvstyle.h"
#include "layout/display/pvscrollmath.h"
#include "layout/display/pvwindowhost.h"

#include <algorithm>

namespace {

// Shared by all displays and not owned. The destructor goes through Detach, which clears it, so it
// does not outlive the display it points to.
PVDisplayWindow* gActiveDisplay = nullptr;

// The right and bottom edges are outside: left 10 with width 5 holds x 10 to 14. An empty
// rectangle holds no point, so an empty no-track area blocks no drag.
bool pointIn(const PVDocRect& rect, PVInt32 x, PVInt32 y) {
  return rect.width > 0 && rect.height > 0 && x >= rect.left && x < rect.Right() && y >= rect.top &&
         y < rect.Bottom();
}

}  // namespace

PVDisplayWindow::PVDisplayWindow(PVInt32 type) : type_(type) {}

PVDisplayWindow::~PVDisplayWindow() { Detach(); }

// A newly attached window shows no overlay yet, so the record of shown pieces starts empty;
// otherwise DrawSelection would compare with pieces drawn in another window and could leave out a
// repaint.
void PVDisplayWindow::Attach(PVWindowHost* host) {
  host_ = host;
  shownOverlay_.clear();
}

void PVDisplayWindow::Detach() {
  if (gActiveDisplay == this) {
    if (blinking_ && host_) host_->StopTimer(kCaretTimerId);
    blinking_ = false;
    gActiveDisplay = nullptr;
  }
  if (tracking_ && host_) host_->ReleaseMouse();
  tracking_ = false;
  // Cleared last, because stopping the timer and releasing the mouse above still need the host.
  host_ = nullptr;
}

PVInt32 PVDisplayWindow::GetClientWidth() const { return host_ ? host_->GetClientWidth() : 0; }
PVInt32 PVDisplayWindow::GetClientHeight() const { return host_ ? host_->GetClientHeight() : 0; }

PVDisplayWindow* PVDisplayWindow::GetActiveDisplay() { return gActiveDisplay; }

void PVDisplayWindow::SetActive(bool active) {
  if (active)
    gActiveDisplay = this;
  else if (gActiveDisplay == this)
    gActiveDisplay = nullptr;
}

// ---- Input ----

void PVDisplayWindow::HandleInputEvent(const PVInputEvent& event) {
  // A timer tick is handled before NoteInput. Counted as input it would renew blinksLeft_ each
  // time, and the blink would never reach its timeout.
  if (event.kind == kInputCaretTimer) {
    CaretTimerTick();
    return;
  }
  NoteInput();
  // A key that runs a command goes no further, so it does not also arrive as a character.
  if (event.command > 0 && RunKeyCommand(event)) return;
  bool mouse = false;
  switch (event.kind) {
    case kInputLeftButton:
      mouse = true;
      if (IsRecordingMacro()) {
        if (event.IsPress()) WarnClickWhileRecording(kMessageRecordingClick);
      } else if (event.IsPress()) {
        if (UsesSimpleClicks())
          OnSimpleClick(event.x, event.y);
        else
          TrackMouse(event);
      } else if (tracking_) {
        OnDragRelease(event.x, event.y);
      }
      break;
    case kInputExtendClick:
    case kInputShiftPress:
      mouse = true;
      if (!IsRecordingMacro() && event.IsPress()) TrackMouse(event);
      break;
    case kInputKey: OnCharacter(event); break;
    case kInputFocus: SetActive(!event.IsInactive()); break;
    case kInputPostedCommand:
      if (event.extra) RunPostedCommand(static_cast<const PVPostedCommand&>(*event.extra));
      break;
    case kInputCloseRequest: OnCloseRequest(true); break;
    default: break;
  }
  // After a mouse event the two points agree, so the next motion is judged as moved or not against
  // this position.
  if (mouse) dragPrevious_ = dragCurrent_;
}

void PVDisplayWindow::WarnClickWhileRecording(PVUInt32 message) {
  if (recordingClickShown_)
    ShowInfoMessage(message);
  else
    Beep();
  recordingClickShown_ = !recordingClickShown_;
}

// Recording comes first, then the override, and the requested id counts only when the override is
// -1. The override is static and so applies to every display.
void PVDisplayWindow::SetCursorById(PVInt32 id) {
  if (!host_) return;
  // While a macro is recorded the cursor says so.
  host_->ShowCursor(IsRecordingMacro() ? 13 : (cursorOverride_ != -1 ? cursorOverride_ : id));
}

// ---- Mouse drags ----

void PVDisplayWindow::TrackMouse(const PVInputEvent& press) {
  // The press and the no-track areas are compared in client coordinates, before the scroll origin
  // is added.
  if (pointIn(GetNoTrackArea1(), press.x, press.y) || pointIn(GetNoTrackArea2(), press.x, press.y)) return;
  // A drag still running is ended and reported before its tracker is replaced.
  EndDrag();
  tracker_ = CreateMouseTracker(press, press.clickCount);
  if (!tracker_) return;
  dragEvent_ = std::make_unique<PVInputEvent>(press);
  dragStart_ = dragPrevious_ = dragCurrent_ = {press.x + scrollX_, press.y + scrollY_};
  // Set before the first pass so that a tracker that finishes within it still gets its
  // OnMouseActionEnd from EndDrag, which reports nothing when tracking_ is false.
  tracking_ = true;
  DragPass(kTrackBegin, false);
  if (!tracker_) {
    EndDrag();
    return;
  }
  if (host_) host_->CaptureMouse();
}

// Runs one step of the drag: Move with phase 0 on the present tracker, Step, then Move with phase
// 1 on whichever tracker is left. Without a tracker it does nothing.
void PVDisplayWindow::DragPass(PVInt32 state, bool moved) {
  if (!tracker_) return;
  tracker_->Move(*dragEvent_, dragStart_, dragPrevious_, dragCurrent_, 0, moved);
  PVMouseTracker* next = tracker_->Step(state, *dragEvent_, dragStart_, dragPrevious_, dragCurrent_, moved);
  // Step's result decides who carries on: the same pointer keeps the tracker, another one is taken
  // into ownership and the old tracker destroyed, and null leaves the drag without one. A tracker
  // must therefore not delete itself or its successor.
  if (next != tracker_.get()) tracker_.reset(next);
  if (tracker_) tracker_->Move(*dragEvent_, dragStart_, dragPrevious_, dragCurrent_, 1, moved);
  dragPrevious_ = dragCurrent_;
}

void PVDisplayWindow::OnDragMotion(PVInt32 x, PVInt32 y, bool buttonHeld) {
  if (captureTracker_) {
    captureTracker_->OnMotion(x, y);
    if (!captureTracker_->IsRunning()) RunCaptureTracker(nullptr, x, y);
    return;
  }
  if (!tracking_) return;
  // Taken with the origin before any auto-scroll below. With scrollY_ 100, client height 200 and y
  // 210 the point is 310, and the window then tries to scroll down by 10.
  dragCurrent_ = {x + scrollX_, y + scrollY_};
  const bool moved = !(dragCurrent_ == dragPrevious_);
  // Auto-scroll while the mouse is outside the client area.
  const PVInt32 height = GetClientHeight(), width = GetClientWidth();
  if (y > height) ScrollVerticallyBy(y - height);
  if (y < 0) ScrollVerticallyBy(y);
  if (x > width) ScrollHorizontallyBy(x - width);
  if (x < 0) ScrollHorizontallyBy(x);
  // A motion without the button means the release was missed, so the drag gets its release pass
  // and ends here.
  if (!buttonHeld) {
    DragPass(kTrackRelease, moved);
    EndDrag();
    return;
  }
  DragPass(kTrackMove, moved);
}

void PVDisplayWindow::OnDragRelease(PVInt32 x, PVInt32 y) {
  if (captureTracker_) {
    captureTracker_->OnRelease(x, y);
    RunCaptureTracker(nullptr, x, y);
    return;
  }
  OnDragMotion(x, y, false);
}

void PVDisplayWindow::OnCaptureLost() {
  if (captureTracker_) {
    // dragCurrent_ is a document point, so the scroll origin is taken off to get client
    // coordinates; OnDragMotion adds it again.
    captureTracker_->OnCaptureLost(dragCurrent_.x - scrollX_, dragCurrent_.y - scrollY_);
    captureTracker_.reset();
    return;
  }
  if (tracking_) OnDragMotion(dragCurrent_.x - scrollX_, dragCurrent_.y - scrollY_, false);
}

void PVDisplayWindow::EndDrag() {
  const bool was = tracking_;
  // Cleared before ReleaseMouse: should the host report a lost capture from within that call,
  // OnCaptureLost finds no drag and does not end it twice.
  tracking_ = false;
  tracker_.reset();
  if (!was) return;
  if (host_) host_->ReleaseMouse();
  OnMouseActionEnd(dragCurrent_.x, dragCurrent_.y, dragEvent_ ? dragEvent_->clickCount : 0);
}

// Replaces the running tracker; null only ends it. If Run returns false the new tracker is
// finished at once, and the nested call with null releases the mouse and destroys it.
void PVDisplayWindow::RunCaptureTracker(std::unique_ptr<PVCaptureTracker> tracker, PVInt32 x, PVInt32 y) {
  if (captureTracker_ && host_) host_->ReleaseMouse();
  captureTracker_ = std::move(tracker);
  if (!captureTracker_) return;
  if (host_) host_->CaptureMouse();
  if (!captureTracker_->Run(x, y)) RunCaptureTracker(nullptr, x, y);
}

// ---- Scrolling ----

PVInt32 PVDisplayWindow::DocToClientX(PVInt32 x) const { return pvDocToClient(x, scrollX_); }
PVInt32 PVDisplayWindow::DocToClientY(PVInt32 y) const { return pvDocToClient(y, scrollY_); }

PVDocRect PVDisplayWindow::GetVisibleDocRect() const {
  return {scrollX_, scrollY_, GetClientWidth(), GetClientHeight()};
}

void PVDisplayWindow::GetScrollPage(PVInt32* page, PVInt32* tail) const {
  *page = *tail = GetClientHeight();
}

bool PVDisplayWindow::YForScrollPosition(PVInt32 position, PVInt32* y) const {
  *y = position;
  return true;
}

PVInt32 PVDisplayWindow::ClampScrollY(PVInt32 y) {
  // Up to 40 pixels of content stay in view at the bottom. Content of 1000 in a window of 300
  // allows an origin up to 960; a window of 30 allows 970. Content shorter than that gives 0.
  const PVInt32 largest = std::max(0, GetContentHeight() - std::min(GetClientHeight(), 40));
  y = std::clamp(y, 0, largest);
  PVInt32 page = 0, tail = 0;
  GetScrollPage(&page, &tail);
  const PVVerticalScrollValues bar = pvVerticalScrollValues(page, tail, GetScrollTotalHeight(), ScrollPositionForY(y));
  if (host_) host_->SetScrollBar(true, bar.maximum, bar.page, bar.position);
  return y;
}

PVInt32 PVDisplayWindow::ClampScrollX(PVInt32 x) {
  const PVInt32 width = GetClientWidth();
  // Half a window may lie beyond the wider of content and window. Content 1000 and width 400 give
  // 800; content 100 gives 400 - 200 = 200, so narrow content can scroll too.
  const PVInt32 largest = std::max(GetContentWidth(), width) - width / 2;
  x = std::clamp(x, 0, std::max(0, largest));
  if (host_)
    host_->SetScrollBar(false, DocToThumb(largest, false), DocToThumb(width == 0 ? 1 : width, false),
                        DocToThumb(x, false));
  return x;
}

// Takes y as it is; ScrollToY clamps it first. Without a host only the origin changes, and
// OnContentScrolled is not called.
void PVDisplayWindow::SetScrollY(PVInt32 y) {
  const PVInt32 dy = y - scrollY_;
  scrollY_ = y;
  if (!host_) return;
  if (dy != 0) {
    // Pixels can be reused only while part of the old view is still visible; a jump of a full
    // client height or more repaints everything. The content moves against the origin, hence -dy.
    if (std::abs(dy) < GetClientHeight())
      host_->ScrollPixels(0, -dy);
    else
      host_->InvalidateAll();
    OnContentScrolled(0, -dy);
  }
  host_->UpdateNow();
}

void PVDisplayWindow::SetScrollX(PVInt32 x) {
  const PVInt32 dx = x - scrollX_;
  scrollX_ = x;
  if (!host_) return;
  if (dx != 0) {
    if (std::abs(dx) < GetClientWidth())
      host_->ScrollPixels(-dx, 0);
    else
      host_->InvalidateAll();
    OnContentScrolled(-dx, 0);
  }
  host_->UpdateNow();
}

// Moves the origin and the drag points by the same amount, so their client positions stay as they
// were. It neither clamps nor repaints.
void PVDisplayWindow::OffsetScroll(PVInt32 dx, PVInt32 dy) {
  scrollX_ += dx;
  scrollY_ += dy;
  for (PVDragPoint* p : {&dragStart_, &dragPrevious_, &dragCurrent_}) p->x += dx, p->y += dy;
}

PVInt32 PVDisplayWindow::GetVerticalPageStep() const { return pvPageStep(GetClientHeight(), lineStepY_); }
PVInt32 PVDisplayWindow::GetHorizontalPageStep() const { return pvPageStep(GetClientWidth(), lineStepX_); }
// Stops earlier than ClampScrollY's limit: content 1000 in a window of 300 ends at 850, which
// leaves the last line in mid-window.
PVInt32 PVDisplayWindow::GetVerticalEnd() const { return std::max(0, GetContentHeight() - GetClientHeight() / 2); }

PVInt32 PVDisplayWindow::GetHorizontalEnd() const {
  return std::max(GetContentWidth(), GetClientWidth()) - GetClientWidth() / 2;
}

PVInt32 PVDisplayWindow::GetVerticalExtent() const {
  PVInt32 page = 0, tail = 0;
  GetScrollPage(&page, &tail);
  // With the default GetScrollPage the page and tail are equal and cancel out, leaving the total
  // height.
  return GetScrollTotalHeight() + page - tail;
}

PVInt32 PVDisplayWindow::GetHorizontalExtent() const {
  return std::max(GetScrollTotalWidth(), GetClientWidth()) - GetClientWidth() / 2;
}

PVInt32 PVDisplayWindow::ThumbToDoc(PVInt32 position, bool vertical) const {
  return pvThumbToDoc(position, vertical ? GetVerticalExtent() : GetHorizontalExtent());
}

PVInt32 PVDisplayWindow::DocToThumb(PVInt32 coordinate, bool vertical) const {
  return pvDocToThumb(coordinate, vertical ? GetVerticalExtent() : GetHorizontalExtent());
}

void PVDisplayWindow::ScrollToStart(bool vertical) {
  if (vertical)
    ScrollToY(0);
  else
    ScrollToX(0);
}

void PVDisplayWindow::ScrollToEnd(bool vertical) {
  if (vertical)
    ScrollToY(GetVerticalEnd());
  else
    ScrollToX(GetHorizontalEnd());
}

void PVDisplayWindow::ScrollToThumb(PVInt32 position, bool vertical) {
  if (!vertical) {
    ScrollToX(ThumbToDoc(position, false));
    return;
  }
  PVInt32 y = 0;
  // A vertical scroll position need not be a document y, so a subclass may translate it; when it
  // answers false the view stays where it is.
  if (YForScrollPosition(ThumbToDoc(position, true), &y)) ScrollToY(y);
}

void PVDisplayWindow::Rescroll() {
  // Both clamps run even when the origin is already valid, because they also bring the scroll bars
  // up to date after a change of size.
  const PVInt32 x = ClampScrollX(scrollX_);
  const PVInt32 y = ClampScrollY(scrollY_);
  if (x != scrollX_) SetScrollX(x);
  if (y != scrollY_) SetScrollY(y);
}

void PVDisplayWindow::OnScroll(PVInt32 code, PVInt32 position, bool vertical) {
  const auto by = [&](PVInt32 delta) {
    if (vertical)
      ScrollVerticallyBy(delta);
    else
      ScrollHorizontallyBy(delta);
  };
  switch (code) {
    case kScrollLineUp: by(-lineStepY_); break;
    case kScrollLineDown: by(lineStepY_); break;
    case kScrollPageUp: by(-(vertical ? GetVerticalPageStep() : GetHorizontalPageStep())); break;
    case kScrollPageDown: by(vertical ? GetVerticalPageStep() : GetHorizontalPageStep()); break;
    case kScrollThumbPosition:
    case kScrollThumbTrack:
      if (vertical) {
        PVInt32 page = 0, tail = 0;
        GetScrollPage(&page, &tail);
        // Only the maximum is used here, so the position passed is 0. A thumb at or past it goes
        // to GetVerticalEnd instead of through the thumb conversion.
        const PVVerticalScrollValues bar = pvVerticalScrollValues(page, tail, GetScrollTotalHeight(), 0);
        if (position >= bar.maximum) {
          ScrollToEnd(true);
          break;
        }
      }
      ScrollToThumb(position, vertical);
      break;
    case kScrollTop: ScrollToStart(vertical); break;
    case kScrollBottom: ScrollToEnd(vertical); break;
    default: break;
  }
}

bool PVDisplayWindow::OnMouseWheel(PVInt32 delta) {
  // Without a host three lines a notch are assumed. A setting of -1 scrolls by a page, with the
  // direction taken from delta: zero or less goes down.
  const PVInt32 perNotch = host_ ? host_->GetWheelScrollLines() : 3;
  const PVInt32 lines = pvWheelLines(delta, perNotch);
  if (lines != -1 && perNotch != -1)
    ScrollVerticallyBy(lines * lineStepY_);
  else
    OnScroll(delta <= 0 ? kScrollPageDown : kScrollPageUp, 0, true);
  return true;
}

void PVDisplayWindow::InvalidateDocRect(const PVDocRect* rect) {
  if (!host_) return;
  if (!rect) {
    host_->InvalidateAll();
    return;
  }
  host_->InvalidateRect(
      PVRect16::FromXYWH(DocToClientX(rect->left), DocToClientY(rect->top), rect->width, rect->height));
}

// ---- Caret and selection ----

void PVDisplayWindow::SetCaretState(PVInt32 request) {
  PVInt32 target = request;
  switch (request) {
    case 0: target = 0; break;
    case 1: target = 1; break;
    // Toggle swaps the drawn and the remembered style. From style 1 it draws 0 and remembers 1;
    // the next toggle draws 1 again. If neither is set, nothing happens.
    case 2: target = rememberedStyle_; break;
    case 3:
      // Redraws a drawn caret in place; the state stays drawn.
      if (drawnStyle_ != 0 && hideCount_ == 0) DrawSelection();
      return;
    default: break;
  }
  const PVInt32 old = drawnStyle_;
  if (target == old) return;
  rememberedStyle_ = old;
  drawnStyle_ = target;
  // Under a hide level only the state changes; the release that brings the count to 0 draws it.
  if (hideCount_ == 0) DrawSelection();
  if (target != 0) rememberedStyle_ = 0;
}

std::vector<PVOverlayPiece> PVDisplayWindow::CurrentOverlay() const {
  const PVInt32 style = GetOverlayStyle();
  return pvOverlayPieces(selectionRects_, style, GetSelectionDrawKind(style));
}

// Does not draw itself: it works out the pieces wanted now, compares them with those shown and
// tells the host which client areas differ. The record is updated even without a host.
void PVDisplayWindow::DrawSelection() {
  std::vector<PVOverlayPiece> now = CurrentOverlay();
  const std::vector<PVDocRect> areas = pvOverlayRepaintAreas(shownOverlay_, now);
  shownOverlay_ = std::move(now);
  if (!host_ || areas.empty()) return;
  std::vector<PVRect16> client;
  for (const PVDocRect& area : areas)
    client.push_back(PVRect16::FromXYWH(DocToClientX(area.left), DocToClientY(area.top), area.width, area.height));
  host_->OverlayChanged(client);
}

void PVDisplayWindow::CaretOp(PVInt32 op) {
  switch (op) {
    case kCaretOff:
    case kCaretOn:
    case kCaretToggle: SetCaretState(op); break;
    case kCaretHideLevel:
      // The first level takes a drawn caret off the screen; the state stays drawn.
      if (++hideCount_ == 1 && drawnStyle_ != 0) DrawSelection();
      break;
    case kCaretRelease:
    case kCaretReleaseRedraw:
      if (hideCount_ > 0) --hideCount_;
      if (hideCount_ > 0) return;
      // The overlay is drawn from the state, so a drawn caret is back on the
      // screen after either release.
      RecomputeSelectionRects();
      if (drawnStyle_ != 0) DrawSelection();
      RunDeferredEnsureVisible();
      // What the change left to paint is painted now where the window can.
      if (host_) host_->UpdateNow();
      break;
    default: break;
  }
}

void PVDisplayWindow::RestartCaretBlink() {
  if (drawnStyle_ == 0) {
    // The hide level makes the toggle change the state only, so the caret is drawn once, at its
    // recomputed place.
    CaretOp(kCaretHideLevel);
    CaretOp(kCaretToggle);
    CaretOp(kCaretReleaseRedraw);
  }
  if (!host_) return;
  if (blinking_) host_->StopTimer(kCaretTimerId);
  host_->StartTimer(kCaretTimerId, host_->GetCaretBlinkTime());
  blinking_ = true;
  blinkTimedOut_ = false;
  blinksLeft_ = BlinksBeforeTimeout();
}

void PVDisplayWindow::StopCaretBlink() {
  if (host_) host_->StopTimer(kCaretTimerId);
  const bool was = blinking_ || blinkTimedOut_;
  blinking_ = false;
  blinkTimedOut_ = false;
  blinksLeft_ = -1;
  // The toggle takes the caret off but remembers its style, which lets RestartCaretBlink bring the
  // same one back.
  if (was && drawnStyle_ != 0) CaretOp(kCaretToggle);
}

PVInt32 PVDisplayWindow::BlinksBeforeTimeout() const {
  const PVInt32 period = host_ ? host_->GetCaretBlinkTime() : 0;
  const PVInt32 timeout = host_ ? host_->GetCaretBlinkTimeout() : 0;
  // A period of 500 and a timeout of 5000 give 10 blinks; a timeout shorter than the period still
  // gives 1. If either is zero or negative, the result is -1 and the blink has no end.
  return period > 0 && timeout > 0 ? std::max<PVInt32>(1, timeout / period) : -1;
}

void PVDisplayWindow::NoteInput() {
  if (blinking_)
    blinksLeft_ = BlinksBeforeTimeout();
  else if (blinkTimedOut_ && gActiveDisplay == this)
    RestartCaretBlink();
}

void PVDisplayWindow::CaretTimerTick() {
  if (blinkTimedOut_) return;  // a tick queued before the blink stopped for the quiet
  // With 10 blinks left, nine ticks go to OnCaretTimer and the tenth stops the timer. A negative
  // count is not decremented.
  if (blinksLeft_ < 0 || --blinksLeft_ > 0) {
    OnCaretTimer();
    return;
  }
  // The caret stays shown, and nothing wakes the window until the next input.
  if (host_) host_->StopTimer(kCaretTimerId);
  blinking_ = false;
  blinkTimedOut_ = true;
  // If the last tick finds the caret in its hidden phase, one more OnCaretTimer lets the subclass
  // show it.
  if (drawnStyle_ == 0) OnCaretTimer();
}

void PVDisplayWindow::ResetCaret() {
  // Off remembers a drawn style and the toggle restores it, so the caret comes back at its new
  // place with the style it had, even if the blink had just hidden it.
  for (PVInt32 op : {kCaretOff, kCaretHideLevel, kCaretToggle, kCaretReleaseRedraw}) CaretOp(op);
}

void PVDisplayWindow::ShowCaretNow() {
  for (PVInt32 op : {kCaretOn, kCaretHideLevel, kCaretReleaseRedraw}) CaretOp(op);
}

void PVDisplayWindow::EnsureVisibleDeferred(PVInt32 mode) {
  // During a hide level the selection rectangles may be out of date, so the request waits for the
  // final release. Only the latest mode is kept.
  if (hideCount_ > 0) {
    ensureVisiblePending_ = true;
    ensureVisibleMode_ = mode;
    return;
  }
  if (mode == 1)
    EnsureVisibleTop();
  else if (mode == 2)
    EnsureVisibleBottom();
  else
    EnsureVisible(0);
}

void PVDisplayWindow::RunDeferredEnsureVisible() {
  if (!ensureVisiblePending_) return;
  // Cleared before the call, so a request deferred again from within it is not lost.
  ensureVisiblePending_ = false;
  EnsureVisibleDeferred(ensureVisibleMode_);
}

void PVDisplayWindow::EnsureVisible(PVInt32 mode) {
  if (selectionRects_.empty()) return;
  const PVDocRect r = selectionRects_.front();
  const PVDocRect v = GetVisibleDocRect();
  if (v.height < r.height) return;  // a window lower than the line (still being laid out) shows none of it
  // Scrolls only when the first rectangle is wholly out of view. Centring a line of height 20 at
  // 1000 in a window of 300 gives 1000 - 140 = 860.
  if (v.top >= r.Bottom() || r.top >= v.Bottom()) {
    if (mode == 1)
      ScrollToY(r.top);
    else if (mode == 2)
      ScrollToY(r.Bottom() - v.height);
    else
      ScrollToY(r.top - (v.height - r.height) / 2);  // centred
  }
  // The 50 pixels keep some content visible to the left of the caret.
  if (ScrollsHorizontally() && (r.Right() <= v.left || r.left >= v.Right())) ScrollToX(r.left - 50);
}

// ---- Painting ----

void PVDisplayWindow::PaintRect(PVDisplay& surface, const PVRect16& rect) {
  // The surface is valid only during this call; PaintBackground does nothing while it is null.
  surface_ = &surface;
  PaintBackground(rect);
  // The content does not erase the background again.
  const PVUInt16 background = backgroundIndex_;
  backgroundIndex_ = 0xFFFF;
  PaintContent(rect);
  backgroundIndex_ = background;
  surface_ = nullptr;
  // The window draws the overlay over what was painted.
  pvMergeOverlayPieces(shownOverlay_, CurrentOverlay());
  // A window without height shows nothing yet: its first draw is the first
  // that has room for a line.
  if (!firstDrawPending_ || GetClientHeight() <= 0) return;
  // Cleared before the calls below, because making the selection visible may scroll, and a scroll
  // ends in UpdateNow, which may lead to another paint.
  firstDrawPending_ = false;
  EnsureVisibleDeferred(0);
  // The event is posted, not run, so that no macro starts in the middle of a paint.
  if (type_ == kDocumentDisplay && host_)
    host_->Post(std::make_shared<PVPostedCommand>(kCmdRunEventMacro, u"On_Document_First_Draw"));
}

void PVDisplayWindow::PaintContent(const PVRect16& rect) { PaintBackground(rect); }

void PVDisplayWindow::PaintBackground(const PVRect16& rect) {
  if (!surface_ || rect.IsEmpty()) return;
  // The surface draws in document coordinates, like the content.
  surface_->SetBackgroundColor(backgroundIndex_);
  surface_->FillBackground(rect.left + scrollX_, rect.top + scrollY_, rect.right - rect.left, rect.bottom - rect.top);
}
