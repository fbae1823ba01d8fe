#pragma once

#include "forms/designer/view/larkdesignview.h"

#include <optional>
#include <vector>

// The design view that draws freehand: while the Freehand tool (60479) is
// chosen or the freehand switch (60568) is on, a left-button press in
// design mode captures the mouse and records a stroke; when the stroke
// ends its points are thinned out and a Freehand object made of them joins
// the form. The stroke is a capture-driven state: the window's events feed
// it until the button goes up, the right button goes down, a key is
// pressed or the capture is lost.
class CFreeHandView : public CLarkView {
public:
  static constexpr PVUInt32 kFreehandTool = 60479;
  static constexpr PVUInt32 kCmdFreehand = 60568;

  virtual PVUInt32 GetFreehandTool() const { return kFreehandTool; }
  virtual bool IsFreehandOn() const { return m_bFreehandOn; }
  virtual void SetFreehandOn(bool on) { m_bFreehandOn = on; }
  // The recorded stroke with the stroke pen, on a device surface.
  virtual void DrawStroke(ILarkDC& dc);
  // Starts recording a stroke: false when the mouse is captured already.
  virtual bool CaptureStroke();

  bool IsCapturingStroke() const { return m_bCapturing; }
  const std::vector<LarkPoint>& GetStrokePoints() const { return m_stroke; }
  // The answer of the last stroke: true unless it was cancelled; none before one ended.
  std::optional<bool> GetLastStrokeResult() const { return m_lastResult; }
  double GetClosingDistance() const { return m_dClosingDistance; }

  // The Freehand object of the stroke's points (device units), its points
  // relative to its rectangle's centre; null without a Freehand kind.
  CLarkOb* CreateStrokeObject(const std::vector<LarkPoint>& points);

  // The design view's input, fed to the stroke while one is recorded.
  bool OnLButtonDown(PVUInt32 keyState, LarkPoint device) override;
  bool OnLButtonUp(PVUInt32 keyState, LarkPoint device) override;
  bool OnRButtonDown(PVUInt32 keyState, LarkPoint device) override;
  bool OnMouseMove(PVUInt32 keyState, LarkPoint device) override;
  bool OnDesignKeyDown(PVUInt32 key, PVUInt32 flags) override;
  PVInt32 OnSetCursor(LarkPoint device, int hitCode) override;
  // Another window took the mouse: the stroke ends, kept.
  void OnCaptureLost();
  bool OnDesignCommand(PVUInt32 id) override;
  std::optional<LarkCommandState> QueryDesignCommand(PVUInt32 id) override;
  // The design overlay, then the stroke being recorded.
  void DrawDesignOverlay(ILarkDC& dc) override;

private:
  LarkPoint ClampToLimits(LarkPoint device) const;
  void AppendPoint(LarkPoint device);
  // The stroke ends: made into an object unless cancelled, and forgotten.
  void EndStroke(bool cancelled);

  std::vector<LarkPoint> m_stroke;  // device units, in the order recorded
  bool m_bFreehandOn = false;
  double m_dClosingDistance = 10.0;
  bool m_bCapturing = false;
  LarkRect m_rcLimits;  // device units: the page less its last row and column
  std::optional<bool> m_lastResult;
};
