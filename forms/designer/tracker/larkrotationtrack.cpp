/*
 * Turns mouse positions into a rotation angle and draws the object's outline at that angle. Begin
 * notes the angle of the press, and each mouse event adds the swing since then to the start angle
 * and notifies the host. The outline is computed afresh from the points at the start angle, so
 * rounding does not build up. Release, cancel and capture loss only change the state; End then
 * settles the angle and tells whether it changed.
 */
#include "forms/designer/tracker/larkrotationtrack.h"

#include "forms/framework/draw/larkdc.h"
#include "forms/framework/tip/larktrackertip.h"
#include "forms/framework/util/larkgeomath.h"

#include <cmath>
#include <numbers>
#include <utility>

CLarkRotationTrack::CLarkRotationTrack(ILarkRotationHost& host, Setup setup)
    : m_host(host), m_setup(std::move(setup)), m_dAngle(m_setup.startAngle) {}

// With y growing downwards the angle grows clockwise on the screen: a point straight below the
// centre is at 90 degrees.
double CLarkRotationTrack::GetAngleAt(LarkPoint device) const {
  return std::atan2(double(device.y - m_setup.centre.y), double(device.x - m_setup.centre.x)) * 180 /
         std::numbers::pi;
}

void CLarkRotationTrack::Begin(LarkPoint device) {
  m_dAngle = m_setup.startAngle;
  m_dPressAngle = GetAngleAt(device);
  m_bMoved = false;
  m_state = State::Tracking;
}

void CLarkRotationTrack::OnMouse(LarkPoint device, bool release) {
  if (!IsTracking()) return;
  const double previous = m_dAngle;
  // Normalizing handles the jump of atan2 at 180 degrees: from a press at 170 to -170, with start
  // angle 0, the difference of -340 becomes 20.
  m_dAngle = LarkNormalizeDegrees(GetAngleAt(device) - m_dPressAngle + m_setup.startAngle);
  if (m_dAngle != previous || release) {
    m_host.ShowAngleTip(m_setup.centre, m_setup.frame, LarkTrackerTipAngleText(m_dAngle));
    // Set before the notice, so that a paint made during it already finds feedback to draw.
    if (!release) m_bMoved = true;
    m_host.AngleChanged(previous);
  }
  if (release) m_state = State::Finished;
}

void CLarkRotationTrack::OnCancel() {
  if (!IsTracking()) return;
  const double previous = m_dAngle;
  m_dAngle = m_setup.startAngle;
  m_state = State::Cancelled;
  if (previous != m_dAngle) m_host.AngleChanged(previous);
}

void CLarkRotationTrack::OnCaptureLost() {
  if (IsTracking()) m_state = State::Finished;
}

bool CLarkRotationTrack::End() {
  OnCaptureLost();
  if (!m_bMoved) m_dAngle = m_setup.startAngle;
  return m_dAngle != m_setup.startAngle;
}

std::vector<std::vector<LarkPoint>> CLarkRotationTrack::RotatedOutline() const {
  return LarkRotateOutline(m_setup.outline, m_dAngle - m_setup.startAngle, m_setup.zoom, m_setup.centre);
}

void CLarkRotationTrack::DrawFeedback(ILarkDC& dc) const {
  if (!HasFeedback()) return;
  LarkDeviceUnits deviceUnits(dc);
  dc.SetPen({LarkPenStyle::Solid, 2, dc.GetSysColor(LarkSysColor::ButtonText)});
  dc.SetBrush({LarkBrush::Null});
  for (const std::vector<LarkPoint>& run : RotatedOutline())
    if (run.size() > 1) dc.Polyline(run);
}

std::vector<std::vector<LarkPoint>> LarkRotateOutline(const std::vector<std::vector<LarkPoint>>& runs, double angle,
                                                      PVInt32 zoom, LarkPoint centre) {
  // The negated angle makes a positive turn clockwise, matching GetAngleAt: (10, 0) turned by 90
  // at zoom 200 about (100, 100) lands on (100, 120).
  const double t = -angle * std::numbers::pi / 180;
  const double c = std::cos(t), s = std::sin(t), z = zoom / 100.0;
  std::vector<std::vector<LarkPoint>> turned;
  turned.reserve(runs.size());
  for (const std::vector<LarkPoint>& run : runs) {
    std::vector<LarkPoint>& out = turned.emplace_back();
    out.reserve(run.size());
    for (const LarkPoint& p : run)
      out.push_back({PVInt32(std::floor((p.x * c + p.y * s) * z + centre.x + 0.5)),
                     PVInt32(std::floor((-s * p.x + c * p.y) * z + centre.y + 0.5))});
  }
  return turned;
}
