#pragma once

#include "forms/framework/tracking/larkbandbuffer.h"
#include "forms/framework/tracking/larkvertextracker.h"

#include <functional>

#include <wx/bitmap.h>
#include <wx/event.h>
#include <wx/timer.h>

class ILarkView;
class wxDC;
class wxGUIEventLoop;
class wxKeyEvent;
class wxMouseCaptureLostEvent;
class wxMouseEvent;
class wxPaintEvent;
class wxTimerEvent;
class wxWindow;

// Drives a vertex drag on a window of a form's view: the window takes the
// mouse, a nested event loop feeds the tracker its mouse, key, capture-loss
// and scroll-timer events until the drag ends, and the band is inverted on a
// back buffer of the window's content, which the window shows meanwhile.
class LarkWxVertexTrack : public ILarkVertexTrackerView {
public:
  // paintContent paints what the window shows (as its paint handler does).
  LarkWxVertexTrack(wxWindow& window, const ILarkView& view, std::function<void(wxDC&)> paintContent);
  ~LarkWxVertexTrack() override;

  // The view scrolls by a line for the mouse at the point and answers how
  // far its content moved; without one the view does not scroll.
  void SetScroller(std::function<LarkPoint(LarkPoint)> scroller) { m_scroller = std::move(scroller); }

  // Runs the drag from the mouse position and answers the point's final
  // place; while another window holds the mouse, the point's start.
  LarkPoint Track(CLarkVertexTracker& tracker, LarkPoint mouse);

  bool IsAltDown() const override;
  LarkPoint DeviceToLogical(LarkPoint point) const override;
  LarkPoint LogicalToDevice(LarkPoint point) const override;
  void InvertBand(std::span<const LarkPoint> band) override;
  LarkPoint AutoScroll(LarkPoint mouse) override;

  // The back buffer while a drag runs.
  const CLarkBandBuffer& BackBuffer() const { return m_buffer; }

private:
  void TakeContent();
  void ShowBuffer();
  void OnMouse(wxMouseEvent& event);
  void OnKey(wxKeyEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnTimer(wxTimerEvent& event);
  void OnPaint(wxPaintEvent& event);
  void StopWhenDone();

  wxWindow& m_window;
  const ILarkView& m_view;
  std::function<void(wxDC&)> m_paintContent;
  std::function<LarkPoint(LarkPoint)> m_scroller;
  CLarkVertexTracker* m_pTracker = nullptr;  // during Track
  wxGUIEventLoop* m_pLoop = nullptr;         // during Track
  wxEvtHandler m_handler;  // pushed on the window during Track
  wxTimer m_timer;
  CLarkBandBuffer m_buffer;
  wxBitmap m_shown;  // the buffer as the window shows it
};
