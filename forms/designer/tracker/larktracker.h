#pragma once

#include "forms/designer/tracker/larktrackmath.h"

#include <vector>

class C1DOb;
class CLarkOb;
class ILarkDC;
class ILarkTrackerHost;

// The direction of a line-shaped object whose ends the tracker drags
// (kLarkLineDown ... kLarkLineVertical); kLarkNoLine for any other object.
int LarkTrackedLineDirection(const CLarkOb& object);

// The design view's tracker: moves and resizes a form object's rectangle
// by its handles, or draws out a rubber band, while the mouse button is
// held. A drag is a state machine that the view's window feeds with the
// mouse, Escape and the right button, the scroll timer's ticks and the
// loss of the mouse capture, all in device units; the feedback is drawn
// from its state at every paint. Outside a drag the rectangle of a tracker
// with an object is in logical units, that of a bare one in device units.
class CLarkTracker {
public:
  // object: the object whose rectangle is tracked (not owned), null for a rubber band.
  CLarkTracker(ILarkTrackerHost& host, CLarkOb* object);
  CLarkTracker(const CLarkTracker&) = delete;
  CLarkTracker& operator=(const CLarkTracker&) = delete;

  // Hit codes of a logical point: nothing outside the rectangle with its
  // handles, a shown handle, else the middle.
  int HitTest(LarkPoint logical) const;
  int HitTestHandles(LarkPoint logical) const;
  PVUInt32 GetHandleMask() const;
  // The handles drawn at the view's zoom.
  PVUInt32 GetVisibleHandleMask() const;
  // The square of a handle (0..7) in device units, outside the rectangle.
  LarkRect GetHandleRectZoomed(int handle) const;

  // A press at the device point drags the handle it hits; false, and
  // nothing changes, when it hits none.
  bool BeginTrack(LarkPoint device);
  // A press draws out a new rectangle from the point by its bottom-right corner.
  void BeginRubberBand(LarkPoint device);
  void OnMouseMove(LarkPoint device) { OnMouse(device, false); }
  void OnButtonUp(LarkPoint device) { OnMouse(device, true); }
  // A tick of the scroll timer with the cursor where it is now.
  void OnTimer(LarkPoint cursor);
  // Escape or the right button: the rectangle goes back to where it started.
  void OnCancel();
  // Another window took the mouse: the drag ends where it is.
  void OnCaptureLost();
  bool IsTracking() const { return m_state == State::Tracking; }
  // Ends the drag: true when the rectangle changed. A click without a drag
  // answers false; a rubber band then centres the saved rectangle on the click.
  bool End();
  // The scroll timer's period while the drag runs (milliseconds).
  PVInt32 GetTimerPeriod() const;

  // What the paint pass draws while the drag has moved: the band, the
  // object's scaled outline or the object's own feedback.
  bool HasFeedback() const { return IsTracking() && m_bMoved; }
  void DrawFeedback(ILarkDC& dc) const;

  CLarkOb* GetObject() const { return m_pObject; }
  int GetTrackedHit() const { return m_nTrackedHit; }
  // The drag changed the rectangle since the last button up (a cancelled drag that had moved).
  bool IsDragging() const { return m_bDragging; }
  bool WasCancelled() const { return m_state == State::Cancelled; }

  LarkRect m_rect;            // the tracked rectangle
  LarkSize m_sizeMin;         // a resize keeps at least this size
  PVInt32 m_nHandleSize = CLarkObGeometry::kHandleSize;
  PVUInt32 m_nStyle = 0;      // the geometry record's style bits

private:
  enum class State { Idle, Tracking, Finished, Cancelled };
  struct MovedEdges {
    PVInt32 LarkRect::*x = nullptr;
    PVInt32 LarkRect::*y = nullptr;
  };

  void StartHandle(int hit, LarkPoint device);
  void OnMouse(LarkPoint device, bool release);
  void AdjustRect(int hit, LarkRect& rect);
  void KeepMinimumSize(int hit, LarkRect& rect) const;
  void KeepProportions(int hit, LarkRect& rect) const;
  void Changed(bool release);
  int LineDirection() const { return m_pObject ? LarkTrackedLineDirection(*m_pObject) : kLarkNoLine; }
  bool IsLineShaped() const { return LarkIsLineDirection(LineDirection()); }
  C1DOb* LinkingLine() const;
  std::vector<LarkPoint> OutlinePoints() const;
  LarkPoint ToDevicePoint(LarkPoint logical) const;
  LarkPoint ToLogicalPoint(LarkPoint device) const;

  ILarkTrackerHost& m_host;
  CLarkOb* m_pObject;  // not owned
  State m_state = State::Idle;
  int m_nTrackedHit = kLarkHitNothing;
  int m_nHit = kLarkHitNothing;       // the handle of the drag
  bool m_bRubberBand = false;
  bool m_bDragging = false;
  bool m_bMoved = false;
  bool m_bFinalErase = false;
  LarkRect m_rcSaved;       // m_rect before the drag, in its units outside a drag
  LarkRect m_rcStart;       // m_rect when the drag began (device), moved by the scrolling
  LarkRect m_rcStartLogical;  // the proportions a resize keeps
  LarkRect m_rcLast;        // the outline's start rectangle (device)
  LarkSize m_sizeMoved;     // a move keeps the size
  LarkPoint m_ptOffset;     // the press point less the edges it drags
  MovedEdges m_edges;
  LarkPoint m_ptPress;      // where the drag began
  unsigned m_nTicks = 0;
};
