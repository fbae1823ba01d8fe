#pragma once

#include "base/core/pvobject.h"
#include "layout/root/pvlinetable.h"
#include "layout/input/pvmousetracker.h"
#include "layout/display/pvoverlayareas.h"
#include "layout/display/pvrect16.h"

#include <memory>
#include <vector>

class PVCaptureTracker;
class PVDisplay;
class PVWindowHost;
struct PVPostedCommand;
struct PVInputEvent;

// Scroll-bar commands.
enum PVScrollCode : PVInt32 {
  kScrollLineUp = 0,
  kScrollLineDown = 1,
  kScrollPageUp = 2,
  kScrollPageDown = 3,
  kScrollThumbPosition = 4,
  kScrollThumbTrack = 5,
  kScrollTop = 6,
  kScrollBottom = 7,
};

// Caret operations (CaretOp).
enum PVCaretOp : PVInt32 {
  kCaretOff = 0,
  kCaretOn = 1,
  kCaretToggle = 2,
  kCaretRelease = 3,
  kCaretHideLevel = 4,
  kCaretReleaseRedraw = 5,
};

// Commands a display posts to itself.
inline constexpr PVInt32 kCmdRunEventMacro = 341;
inline constexpr PVUInt32 kMessageRecordingClick = 5100;
inline constexpr PVUInt32 kMessageRecordingContextMenu = 5052;

// The scrolling surface on which a document is drawn: the scroll origin and
// the scroll model, the selection rectangles with the caret state, the
// blink timer, the hide levels that keep the caret off during changes, the
// dispatch of input events, mouse drags and the one-time first-draw event.
// It knows nothing of the document: the content's size, its painting and
// the drags are the subclasses'. Coordinates are document pixels; client
// coordinates are document coordinates minus the scroll origin.
class PVDisplayWindow : public PVObject {
public:
  explicit PVDisplayWindow(PVInt32 type = 10);
  ~PVDisplayWindow() override;
  PVDisplayWindow(const PVDisplayWindow&) = delete;
  PVDisplayWindow& operator=(const PVDisplayWindow&) = delete;

  // The window it draws in; null detaches it (the blink stops).
  void Attach(PVWindowHost* host);
  void Detach();
  PVWindowHost* GetHost() const { return host_; }
  PVInt32 GetType() const { return type_; }

  virtual PVInt32 GetClientWidth() const;
  virtual PVInt32 GetClientHeight() const;

  // ---- Input ----
  virtual void HandleInputEvent(const PVInputEvent& event);
  virtual void OnCharacter(const PVInputEvent& /*event*/) {}
  virtual void OnSimpleClick(PVInt32 /*x*/, PVInt32 /*y*/) {}
  // The mouse moved over the window with no button held.
  virtual void OnHover(PVInt32 /*x*/, PVInt32 /*y*/) {}
  virtual bool UsesSimpleClicks() const { return true; }
  virtual std::unique_ptr<PVMouseTracker> CreateMouseTracker(const PVInputEvent& /*event*/, PVInt32 /*clicks*/) {
    return nullptr;
  }
  virtual void SetActive(bool active);
  virtual void OnCaretTimer() {}
  virtual void OnCloseRequest(bool /*flag*/) {}
  // Runs the command bound to a key; false when nothing runs it.
  virtual bool RunKeyCommand(const PVInputEvent& /*event*/) { return false; }
  virtual bool IsRecordingMacro() const { return false; }
  // While a macro is recorded a click only warns: the first beeps, the next
  // shows the message, and so on; a new recording starts with the beep.
  void WarnClickWhileRecording(PVUInt32 message);
  void ResetRecordingNotice() { recordingClickShown_ = false; }
  virtual void Beep() {}
  virtual void ShowInfoMessage(PVUInt32 /*number*/) {}
  virtual void RunPostedCommand(const PVPostedCommand& /*command*/) {}
  // Told at the end of every drag (kind 1, the point, the click count).
  virtual void OnMouseActionEnd(PVInt32 /*x*/, PVInt32 /*y*/, PVInt32 /*clicks*/) {}
  static PVDisplayWindow* GetActiveDisplay();

  // ---- Mouse drags, fed by the capture's events ----
  void TrackMouse(const PVInputEvent& press);
  // A move (buttonHeld false ends the drag as a release), a release and a
  // lost capture, in client coordinates.
  void OnDragMotion(PVInt32 x, PVInt32 y, bool buttonHeld);
  void OnDragRelease(PVInt32 x, PVInt32 y);
  void OnCaptureLost();
  bool IsTracking() const { return tracking_; }
  // A modal tracker of its own (resizing) that holds the mouse until it ends.
  void RunCaptureTracker(std::unique_ptr<PVCaptureTracker> tracker, PVInt32 x, PVInt32 y);
  PVCaptureTracker* GetCaptureTracker() const { return captureTracker_.get(); }
  virtual PVDocRect GetNoTrackArea1() const { return {}; }
  virtual PVDocRect GetNoTrackArea2() const { return {}; }
  void SetCursorById(PVInt32 id);
  static void SetCursorOverride(PVInt32 id) { cursorOverride_ = id; }
  static PVInt32 GetCursorOverride() { return cursorOverride_; }

  // ---- Scrolling ----
  PVInt32 GetScrollX() const { return scrollX_; }
  PVInt32 GetScrollY() const { return scrollY_; }
  PVInt32 DocToClientX(PVInt32 x) const;
  PVInt32 DocToClientY(PVInt32 y) const;
  PVDocRect GetVisibleDocRect() const;
  virtual PVInt32 GetContentHeight() const = 0;
  virtual PVInt32 GetContentWidth() const = 0;
  virtual void GetScrollPage(PVInt32* page, PVInt32* tail) const;
  virtual PVInt32 GetScrollTotalHeight() const { return GetContentHeight(); }
  virtual PVInt32 GetScrollTotalWidth() const { return GetContentWidth(); }
  virtual PVInt32 ScrollPositionForY(PVInt32 y) const { return y; }
  virtual bool YForScrollPosition(PVInt32 position, PVInt32* y) const;
  virtual bool ScrollsHorizontally() const { return true; }
  virtual void ScrollToStart(bool vertical);
  virtual void ScrollToEnd(bool vertical);
  virtual void ScrollToThumb(PVInt32 position, bool vertical);
  virtual void Rescroll();
  virtual void ScrollVerticallyBy(PVInt32 dy) { ScrollToY(scrollY_ + dy); }
  virtual void ScrollHorizontallyBy(PVInt32 dx) { ScrollToX(scrollX_ + dx); }
  virtual void OnScroll(PVInt32 code, PVInt32 position, bool vertical);
  bool OnMouseWheel(PVInt32 delta);
  // The limits of the scroll model; both also set the scroll bar.
  PVInt32 ClampScrollY(PVInt32 y);
  PVInt32 ClampScrollX(PVInt32 x);
  // The content moved by dx, dy client pixels (the scroll origin by minus that).
  virtual void OnContentScrolled(PVInt32 /*dx*/, PVInt32 /*dy*/) {}
  void ScrollToY(PVInt32 y) { SetScrollY(ClampScrollY(y)); }
  void ScrollToX(PVInt32 x) { SetScrollX(ClampScrollX(x)); }
  void SetScrollY(PVInt32 y);
  void SetScrollX(PVInt32 x);
  // Content above the window was dropped: moves the origin and the drag points.
  void OffsetScroll(PVInt32 dx, PVInt32 dy);
  PVInt32 GetVerticalPageStep() const;
  PVInt32 GetHorizontalPageStep() const;
  PVInt32 GetVerticalEnd() const;
  PVInt32 GetHorizontalEnd() const;
  PVInt32 GetVerticalExtent() const;
  PVInt32 GetHorizontalExtent() const;
  PVInt32 ThumbToDoc(PVInt32 position, bool vertical) const;
  PVInt32 DocToThumb(PVInt32 coordinate, bool vertical) const;
  // Null: the whole window.
  void InvalidateDocRect(const PVDocRect* rect);

  // ---- Caret and selection ----
  void CaretOp(PVInt32 op);
  void SetCaretState(PVInt32 request);
  void RestartCaretBlink();
  void StopCaretBlink();
  bool IsCaretBlinking() const { return blinking_; }
  void ResetCaret();
  void ShowCaretNow();
  PVInt32 GetDrawnStyle() const { return drawnStyle_; }
  PVInt32 GetHideCount() const { return hideCount_; }
  // The style the overlay shows over the content (0: nothing): the drawn
  // style, except while a hide level holds the caret off the screen.
  PVInt32 GetOverlayStyle() const { return hideCount_ == 0 ? drawnStyle_ : 0; }
  virtual PVInt32 GetSelectionDrawKind(PVInt32 /*style*/) const { return 0; }
  const std::vector<PVDocRect>& GetSelectionRects() const { return selectionRects_; }
  void SetSelectionRects(std::vector<PVDocRect> rects) { selectionRects_ = std::move(rects); }
  virtual void RecomputeSelectionRects() {}
  void EnsureVisibleDeferred(PVInt32 mode);
  virtual void EnsureVisible(PVInt32 mode);
  virtual void EnsureVisibleTop() { EnsureVisible(1); }
  virtual void EnsureVisibleBottom() { EnsureVisible(2); }

  // ---- Painting ----
  // Paints a client rectangle onto a surface: background, content, and the
  // first-draw event after the first paint.
  void PaintRect(PVDisplay& surface, const PVRect16& rect);
  virtual void PaintContent(const PVRect16& rect);
  void PaintBackground(const PVRect16& rect);
  PVDisplay* GetCurrentSurface() const { return surface_; }
  void SetBackgroundColorIndex(PVUInt16 index) { backgroundIndex_ = index; }
  PVUInt16 GetBackgroundColorIndex() const { return backgroundIndex_; }
  bool IsFirstDrawPending() const { return firstDrawPending_; }
  void SetLayoutBusy(bool busy) { layoutBusy_ = busy; }
  bool IsLayoutBusy() const { return layoutBusy_; }
  bool IsPrinting() const { return printing_; }
  PVInt32 GetLineStepY() const { return lineStepY_; }

protected:
  // The overlay is drawn again from the state: the window paints again
  // where it differs from what the window may show.
  void DrawSelection();
  // The blink timer's tick: the caret toggles, or stays shown once the
  // blinks after the last input are spent.
  void CaretTimerTick();
  // Input counts the blinks from the start again, or starts the blink
  // again where it stopped for the quiet.
  void NoteInput();
  PVInt32 BlinksBeforeTimeout() const;
  void RunDeferredEnsureVisible();
  void DragPass(PVInt32 state, bool moved);
  void EndDrag();
  std::vector<PVOverlayPiece> CurrentOverlay() const;

  PVWindowHost* host_ = nullptr;  // not owned
  PVInt32 type_;
  PVInt32 lineStepY_ = 10, lineStepX_ = 10;
  PVInt32 scrollX_ = 0, scrollY_ = 0;
  std::vector<PVDocRect> selectionRects_;
  PVInt32 drawnStyle_ = 0;
  PVInt32 rememberedStyle_ = 0;
  PVInt32 hideCount_ = 0;
  bool ensureVisiblePending_ = false;
  PVInt32 ensureVisibleMode_ = 0;
  PVUInt16 backgroundIndex_ = 0xFFFF;
  bool printing_ = false;
  bool layoutBusy_ = false;
  bool firstDrawPending_ = true;
  bool blinking_ = false;
  // The blinks left before the caret stays shown (-1: no end), and whether
  // it stopped so: the next input starts it blinking again.
  PVInt32 blinksLeft_ = -1;
  bool blinkTimedOut_ = false;
  PVDisplay* surface_ = nullptr;  // the current drawing surface, during a paint
  // The overlay pieces the window may show: those it was last asked to
  // draw, and those a paint drew since.
  std::vector<PVOverlayPiece> shownOverlay_;

  // The drag that runs.
  std::unique_ptr<PVMouseTracker> tracker_;
  std::unique_ptr<PVCaptureTracker> captureTracker_;
  std::unique_ptr<PVInputEvent> dragEvent_;
  bool tracking_ = false;
  PVDragPoint dragStart_, dragPrevious_, dragCurrent_;
  bool recordingClickShown_ = false;

  static inline PVInt32 cursorOverride_ = -1;
};
