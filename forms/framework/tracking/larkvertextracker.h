#pragma once

#include "forms/framework/larkgeometry.h"
#include "forms/framework/larkview.h"

#include <span>
#include <vector>

// What the vertex tracker asks of the view it drags over; points are in
// device units of the view's window.
class ILarkVertexTrackerView {
public:
  virtual ~ILarkVertexTrackerView() = default;
  // Alt is held: the point does not snap to the grid.
  virtual bool IsAltDown() const = 0;
  virtual LarkPoint DeviceToLogical(LarkPoint point) const = 0;
  virtual LarkPoint LogicalToDevice(LarkPoint point) const = 0;
  // Inverts the band (XOR), so that inverting it again restores what was there.
  virtual void InvertBand(std::span<const LarkPoint> band) = 0;
  // The auto-scroll step for the mouse at the point: when the view scrolls
  // by a line, how far its content moved (device units); (0, 0) when it did not.
  virtual LarkPoint AutoScroll(LarkPoint mouse) = 0;
};

// Drags one vertex of a polyline: the two segments meeting at the point
// follow the mouse as an inverted rubber band, the point kept inside the
// clip rectangle and snapped to the grid or to its neighbours' coordinates.
// A driver captures the mouse and feeds the events between Begin and End.
class CLarkVertexTracker {
public:
  CLarkVertexTracker(PVInt32 x, PVInt32 y, PVInt32 previousX, PVInt32 previousY, PVInt32 nextX, PVInt32 nextY,
                     PVInt32 gridX, PVInt32 gridY, PVInt32 clipLeft, PVInt32 clipTop, PVInt32 clipRight,
                     PVInt32 clipBottom);
  // The drag a view was asked for, kept inside the clip rectangle (device units).
  CLarkVertexTracker(const LarkVertexDrag& drag, const LarkRect& clip);
  virtual ~CLarkVertexTracker() = default;
  CLarkVertexTracker(const CLarkVertexTracker&) = delete;
  CLarkVertexTracker& operator=(const CLarkVertexTracker&) = delete;

  // The move notification: after every change of the current point.
  virtual void OnPointMoved(LarkPoint /*old*/) {}

  // Where the point goes for the mouse at (x, y).
  LarkPoint ConstrainPoint(const ILarkVertexTrackerView& view, PVInt32 x, PVInt32 y) const;
  // Draws the band at the current point, or with erase set (or released) takes the drawn one away.
  void DrawBand(ILarkVertexTrackerView& view);

  // The drag. Begin remembers where the point started.
  void Begin(ILarkVertexTrackerView& view, LarkPoint mouse);
  void OnMouseMove(LarkPoint mouse) { OnMouse(mouse, false); }
  void OnButtonUp(LarkPoint mouse) { OnMouse(mouse, true); }
  // The scroll timer.
  void OnTimer();
  // Esc or the right button: the point goes back.
  void OnCancel();
  // Another window took the mouse: the drag ends where the point is.
  void OnCaptureLost();
  bool IsTracking() const { return m_pView != nullptr; }
  // Ends the drag and answers the point; without a band ever drawn, where it started.
  LarkPoint End();

  const LarkPoint& Current() const { return m_ptCurrent; }
  const LarkPoint& Start() const { return m_ptStart; }
  bool HasBandOnScreen() const { return !m_band.empty(); }

  bool m_bNoPrevious = false;  // the dragged point has no previous neighbour to draw
  bool m_bNoNext = false;      // nor a next one

private:
  void OnMouse(LarkPoint mouse, bool release);
  void EraseBand();
  void MoveTo(LarkPoint point);

  LarkPoint m_ptCurrent;
  LarkPoint m_ptPrevious;
  LarkPoint m_ptNext;
  PVInt32 m_nGridX;
  PVInt32 m_nGridY;
  LarkRect m_rcClip;
  bool m_bReleased = false;
  bool m_bErase = false;
  std::vector<LarkPoint> m_band;  // the band on screen, kept for erasing

  ILarkVertexTrackerView* m_pView = nullptr;  // while tracking
  LarkPoint m_ptStart;
  LarkPoint m_ptMouse;
  bool m_bEverDrawn = false;
};

// The scroll timer's period in milliseconds: the settings' period times
// max(1, (grid step x zoom / 100) / 20).
PVInt32 LarkVertexTrackerTimerPeriod(PVInt32 period, PVInt32 gridStepX, PVInt32 zoomPercent);
