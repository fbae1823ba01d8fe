#pragma once

#include "forms/designer/tracker/larkcapturedrag.h"

#include <string>
#include <vector>

class ILarkDC;

// What a rotation drag asks of the view it turns an object in: the read-out
// tip shown below the rotation centre (device units, the frame's zoomed
// size) and a notice that the angle changed, for the feedback to be painted.
class ILarkRotationHost {
public:
  virtual ~ILarkRotationHost() = default;
  virtual void ShowAngleTip(LarkPoint centre, LarkSize frame, const std::u16string& text) = 0;
  virtual void AngleChanged(double previousAngle) = 0;
};

// The turn of an object or a group by a round rotation handle while the
// mouse button is held: the angle follows the mouse about the rotation
// centre, always in (-180, 180], the read-out shows it, and the outline is
// drawn at the angle from the state at every paint. Escape or the right
// button bring the start angle back. Device units throughout.
class CLarkRotationTrack : public ILarkCaptureDrag {
public:
  struct Setup {
    LarkPoint centre;    // the rotation centre (device)
    LarkSize frame;      // the rotation frame's size at the view's zoom
    double startAngle;   // the angle the drag starts from (degrees)
    PVInt32 zoom = 100;  // per cent: the outline's scale
    // The outline's runs, relative to the centre in logical units, as they lie at the start angle.
    std::vector<std::vector<LarkPoint>> outline;
  };
  CLarkRotationTrack(ILarkRotationHost& host, Setup setup);

  // The angle of the point about the rotation centre, in degrees.
  double GetAngleAt(LarkPoint device) const;
  // The press on the handle starts the drag.
  void Begin(LarkPoint device);
  void OnMouseMove(LarkPoint device) override { OnMouse(device, false); }
  void OnButtonUp(LarkPoint device) override { OnMouse(device, true); }
  void OnCancel() override;
  void OnCaptureLost() override;
  bool IsTracking() const override { return m_state == State::Tracking; }
  // Ends the drag: true when the angle differs from the start angle. A
  // drag that never moved keeps the start angle.
  bool End();

  double GetAngle() const { return m_dAngle; }
  double GetStartAngle() const { return m_setup.startAngle; }
  // The outline turned on from the start angle to the angle, in device units; drawn while the drag has moved.
  std::vector<std::vector<LarkPoint>> RotatedOutline() const;
  bool HasFeedback() const { return IsTracking() && m_bMoved; }
  void DrawFeedback(ILarkDC& dc) const;

private:
  enum class State { Idle, Tracking, Finished, Cancelled };
  void OnMouse(LarkPoint device, bool release);

  ILarkRotationHost& m_host;
  Setup m_setup;
  State m_state = State::Idle;
  double m_dAngle;
  double m_dPressAngle = 0;
  bool m_bMoved = false;
};

// The runs of points (relative to the centre, logical units) turned by the
// angle in degrees, scaled by zoom / 100 and placed about the centre
// (device units), rounded to whole pixels.
std::vector<std::vector<LarkPoint>> LarkRotateOutline(const std::vector<std::vector<LarkPoint>>& runs, double angle,
                                                      PVInt32 zoom, LarkPoint centre);
