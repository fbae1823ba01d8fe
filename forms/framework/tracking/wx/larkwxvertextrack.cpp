/*
 * Runs a vertex drag modally on a wxWindow. Track captures the mouse, copies the painted content
 * into a back buffer, pushes an event handler over the window's own and spins a nested loop. The
 * handler turns wx events into tracker calls, and the tracker calls back through the view
 * interface to convert points, scroll and invert the band. Every change to the buffer is turned
 * into a bitmap that OnPaint draws, and once the tracker stops tracking the loop exits and Track
 * undoes its setup.
 */
#include "forms/framework/tracking/wx/larkwxvertextrack.h"

#include "forms/framework/larksettings.h"
#include "forms/framework/larkview.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace {

constexpr int kScrollTimerId = 1;

LarkPoint pointOf(const wxMouseEvent& event) {
  // The coordinates as signed 16-bit values, as the window system reports them.
  return {PVInt16(event.GetX()), PVInt16(event.GetY())};
}

}  // namespace

LarkWxVertexTrack::LarkWxVertexTrack(wxWindow& window, const ILarkView& view,
                                     std::function<void(wxDC&)> paintContent)
    : m_window(window), m_view(view), m_paintContent(std::move(paintContent)), m_timer(&m_handler, kScrollTimerId) {
  // The bindings sit on m_handler, not on the window, so mouse, key and paint events reach them
  // only while Track has it pushed. The timer is owned by m_handler as well, which is why its
  // events arrive here.
  m_handler.Bind(wxEVT_MOTION, &LarkWxVertexTrack::OnMouse, this);
  m_handler.Bind(wxEVT_LEFT_UP, &LarkWxVertexTrack::OnMouse, this);
  m_handler.Bind(wxEVT_RIGHT_DOWN, &LarkWxVertexTrack::OnMouse, this);
  m_handler.Bind(wxEVT_KEY_DOWN, &LarkWxVertexTrack::OnKey, this);
  m_handler.Bind(wxEVT_MOUSE_CAPTURE_LOST, &LarkWxVertexTrack::OnCaptureLost, this);
  m_handler.Bind(wxEVT_TIMER, &LarkWxVertexTrack::OnTimer, this, kScrollTimerId);
  m_handler.Bind(wxEVT_PAINT, &LarkWxVertexTrack::OnPaint, this);
}

LarkWxVertexTrack::~LarkWxVertexTrack() { m_timer.Stop(); }

LarkPoint LarkWxVertexTrack::Track(CLarkVertexTracker& tracker, LarkPoint mouse) {
  // This leaves before anything is changed, so there is no capture, handler or timer to undo.
  if (wxWindow::GetCapture()) return tracker.Current();
  m_window.CaptureMouse();
  m_window.SetFocus();
  m_window.Update();
  // The buffer has to be filled before the handler is pushed, because from then on OnPaint shows
  // it in place of the window's own painting.
  TakeContent();
  m_pTracker = &tracker;
  // Ahead of the window's own handlers: the window paints the back buffer meanwhile.
  m_window.PushEventHandler(&m_handler);
  const LarkDesignSettings& settings = m_view.GetDesignSettings();
  // The lower bound of 1 keeps the interval positive whatever the settings yield. The view's grid
  // serves only the timer here; the snapping steps belong to the tracker.
  m_timer.Start(std::max(1, LarkVertexTrackerTimerPeriod(LarkGetSettings()->m_nInterval40, settings.gridWidth,
                                                          settings.zoom)));

  tracker.Begin(*this, mouse);
  wxGUIEventLoop loop;
  // The loop is a local, so m_pLoop is set only around Run and StopWhenDone can never reach a loop
  // that is gone.
  m_pLoop = &loop;
  loop.Run();
  m_pLoop = nullptr;

  m_timer.Stop();
  // PopEventHandler does not delete the handler by default, which matters because it is a member.
  // It comes before the final Refresh so that the window's own paint handler redraws the content.
  m_window.PopEventHandler();
  // After a capture loss the window no longer holds the mouse, and wx asserts on a release without
  // a capture.
  if (m_window.HasCapture()) m_window.ReleaseMouse();
  m_pTracker = nullptr;
  m_window.Refresh(false);
  return tracker.End();
}

void LarkWxVertexTrack::StopWhenDone() {
  // Called after each mouse, key or capture event, since any of them may have ended the drag; a
  // timer tick does not check.
  if (m_pLoop && m_pTracker && !m_pTracker->IsTracking()) m_pLoop->Exit();
}

void LarkWxVertexTrack::OnMouse(wxMouseEvent& event) {
  if (!m_pTracker) return;
  if (event.GetEventType() == wxEVT_RIGHT_DOWN)
    m_pTracker->OnCancel();
  else if (event.GetEventType() == wxEVT_LEFT_UP)
    m_pTracker->OnButtonUp(pointOf(event));
  else
    m_pTracker->OnMouseMove(pointOf(event));
  StopWhenDone();
}

void LarkWxVertexTrack::OnKey(wxKeyEvent& event) {
  // Other keys are dropped while the drag runs.
  if (m_pTracker && event.GetKeyCode() == WXK_ESCAPE) m_pTracker->OnCancel();
  StopWhenDone();
}

void LarkWxVertexTrack::OnCaptureLost(wxMouseCaptureLostEvent&) {
  // wx expects a window that captures the mouse to handle this event and asserts when nobody does.
  if (m_pTracker) m_pTracker->OnCaptureLost();
  StopWhenDone();
}

void LarkWxVertexTrack::OnTimer(wxTimerEvent&) {
  if (m_pTracker) m_pTracker->OnTimer();
}

bool LarkWxVertexTrack::IsAltDown() const { return wxGetKeyState(WXK_ALT); }

LarkPoint LarkWxVertexTrack::DeviceToLogical(LarkPoint point) const {
  // The view converts rectangles, so the point travels as an empty one and comes back as its left
  // top corner.
  const LarkRect logical = m_view.DeviceToLogical({point.x, point.y, point.x, point.y});
  return {logical.left, logical.top};
}

LarkPoint LarkWxVertexTrack::LogicalToDevice(LarkPoint point) const {
  const LarkRect device = m_view.LogicalToDevice({point.x, point.y, point.x, point.y});
  return {device.left, device.top};
}

LarkPoint LarkWxVertexTrack::AutoScroll(LarkPoint mouse) {
  if (!m_scroller) return {};
  const LarkPoint shift = m_scroller(mouse);
  // The content moved under the band: take it afresh.
  if (shift != LarkPoint{}) TakeContent();
  return shift;
}

void LarkWxVertexTrack::TakeContent() {
  const wxSize size = m_window.GetClientSize();
  wxBitmap content(std::max(1, size.x), std::max(1, size.y), 24);
  {
    // The inner scope ends the DC first, because a bitmap should not be selected into one while it
    // is converted.
    wxMemoryDC dc(content);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (m_paintContent) m_paintContent(dc);
  }
  const wxImage image = content.ConvertToImage();
  m_buffer = CLarkBandBuffer(image.GetWidth(), image.GetHeight());
  const unsigned char* rgb = image.GetData();
  // wxImage stores three bytes a pixel, row by row from the top, so rgb stays in step only with y
  // as the outer loop. The colour (40, 120, 220) becomes 0x2878DC.
  for (PVInt32 y = 0; y < m_buffer.Height(); ++y)
    for (PVInt32 x = 0; x < m_buffer.Width(); ++x, rgb += 3)
      m_buffer.Set(x, y, std::uint32_t(rgb[0]) << 16 | std::uint32_t(rgb[1]) << 8 | rgb[2]);
  ShowBuffer();
}

void LarkWxVertexTrack::InvertBand(std::span<const LarkPoint> band) {
  m_buffer.InvertPolyline(band);
  ShowBuffer();
}

void LarkWxVertexTrack::ShowBuffer() {
  wxImage image(std::max(1, m_buffer.Width()), std::max(1, m_buffer.Height()), false);
  unsigned char* rgb = image.GetData();
  for (const std::uint32_t pixel : m_buffer.Pixels()) {
    *rgb++ = (pixel >> 16) & 0xFF;
    *rgb++ = (pixel >> 8) & 0xFF;
    *rgb++ = pixel & 0xFF;
  }
  m_shown = wxBitmap(image);
  m_window.Refresh(false);
}

void LarkWxVertexTrack::OnPaint(wxPaintEvent&) {
  // The paint DC is created even with nothing to draw, since a paint handler must have one to
  // validate the window.
  wxPaintDC dc(&m_window);
  if (m_shown.IsOk()) dc.DrawBitmap(m_shown, 0, 0);
}
