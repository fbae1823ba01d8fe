/*
 * Turns mouse input into a freehand object on the form. A press starts the capture, moves append
 * clamped device points to m_stroke, and a button, a key or the loss of the capture leads to
 * EndStroke, which builds the object and resets the state. m_bCapturing decides whether an event
 * belongs to the stroke or goes on to the base view. While points are held, the overlay draws them
 * over the form.
 */
#include "forms/designer/freehand/larkfreehandview.h"

#include "forms/designer/freehand/larkstroke.h"
#include "forms/designer/view/larkdesignframe.h"
#include "forms/designer/view/larkdesignwindow.h"

#include <algorithm>

namespace {

constexpr PVUInt32 kVkEscape = 0x1B;

}  // namespace

// The limits are worked out once here, in device units, and hold for the whole stroke. The press
// itself adds no point: recording begins with the next mouse event, so a click without a move
// leaves a single point and makes no object.
bool CFreeHandView::CaptureStroke() {
  ILarkDesignWindow* window = GetDesignWindow();
  if (m_bCapturing || (window && window->IsMouseCaptured())) return false;
  if (window) {
    window->CaptureMouse();
    window->RedrawNow();
    window->ShowCursor(kLarkCursorPencil);
  }
  LarkRect page = GetPageRect(true);
  page.right -= 1;
  page.bottom -= 1;
  m_rcLimits = LogicalToDevice(page);
  m_stroke.clear();
  m_bCapturing = true;
  return true;
}

// std::clamp needs a lower bound that is not above the upper one; the inner std::max keeps that
// true for a page that is empty once its last row and column are taken off.
LarkPoint CFreeHandView::ClampToLimits(LarkPoint device) const {
  return {std::clamp(device.x, m_rcLimits.left, std::max(m_rcLimits.left, m_rcLimits.right)),
          std::clamp(device.y, m_rcLimits.top, std::max(m_rcLimits.top, m_rcLimits.bottom))};
}

void CFreeHandView::AppendPoint(LarkPoint device) { m_stroke.push_back(ClampToLimits(device)); }

void CFreeHandView::EndStroke(bool cancelled) {
  // Cleared before the mouse is released below, so that a capture-lost notice arriving then finds
  // no stroke and does not end it a second time.
  m_bCapturing = false;
  if (!cancelled && m_stroke.size() > 1) {
    // Ends that nearly meet are joined by repeating the first point. From (100, 100) to (106, 108)
    // the distance is exactly 10, which still closes the stroke at the default setting.
    if (LarkPointDistance(m_stroke.front(), m_stroke.back()) <= m_dClosingDistance) m_stroke.push_back(m_stroke.front());
    std::vector<LarkPoint> simplified;
    SimplifyStroke(simplified, m_stroke);
    if (CLarkOb* object = CreateStrokeObject(simplified); object && AddObject(object, true, false))
      OnSelectionChanged(true);
  }
  m_stroke.clear();
  ILarkDesignWindow* window = GetDesignWindow();
  if (window) {
    window->RedrawNow();
    window->ReleaseMouse();
    window->ShowCursor(kLarkCursorArrow);
  }
  // The switch holds for one stroke only, cancelled or not; the posted command then asks the frame
  // for the selection tool.
  m_bFreehandOn = false;
  m_lastResult = !cancelled;
  if (ILarkDesignFrame* frame = GetDesignFrame()) frame->PostCommand(ILarkDesignFrame::kCmdSelectTool);
}

// The bounds are taken in device units and converted as a whole, while the points are converted
// one by one and stored relative to the middle. The halves are integers: a left of 10 and a right
// of 25 put the middle at 17.
CLarkOb* CFreeHandView::CreateStrokeObject(const std::vector<LarkPoint>& points) {
  const LarkRect bounds = DeviceToLogical(LarkPointsBounds(points));
  const LarkPoint middle{bounds.left + (bounds.right - bounds.left) / 2, bounds.top + (bounds.bottom - bounds.top) / 2};
  CLarkOb* object = CreateFreehandObject({});
  if (!object) return nullptr;
  object->Create(this, &bounds, true);
  std::vector<LarkPoint> relative;
  relative.reserve(points.size());
  for (const LarkPoint& point : points) {
    const LarkPoint logical = DeviceToLogicalPoint(point);
    relative.push_back({logical.x - middle.x, logical.y - middle.y});
  }
  object->m_points = std::move(relative);
  object->m_lastFrameSize = {bounds.Width(), bounds.Height()};
  return object;
}

void CFreeHandView::DrawStroke(ILarkDC& dc) {
  if (m_stroke.empty()) return;
  const StrokePen pen = GetStrokePen();
  const LarkPen previous = dc.GetPen();
  // The points are already in device units, so the pen width has to be scaled by the zoom here. A
  // colour of -1 stands for the system's button text colour.
  dc.SetPen({LarkPenStyle(pen.style), LarkStrokePenWidth(GetZoom(), pen.width),
             pen.colour == -1 ? dc.GetSysColor(LarkSysColor::ButtonText) : pen.colour});
  dc.Polyline(m_stroke);
  dc.SetPen(previous);
}

void CFreeHandView::DrawDesignOverlay(ILarkDC& dc) {
  CLarkView::DrawDesignOverlay(dc);
  if (m_stroke.empty()) return;
  // The stroke is kept in device units: drawn unscaled over the zoomed form.
  const PVInt32 zoom = dc.GetZoom();
  dc.SetZoom(100);
  DrawStroke(dc);
  dc.SetZoom(zoom);
}

bool CFreeHandView::OnLButtonDown(PVUInt32 keyState, LarkPoint device) {
  if (!IsDesignMode() || !(m_bFreehandOn || CurrentTool() == GetFreehandTool()))
    return CLarkView::OnLButtonDown(keyState, device);
  // When the capture is refused, the frame is asked to go back to the selection tool. The press is
  // consumed either way.
  if (!CaptureStroke() && GetDesignFrame()) GetDesignFrame()->PostCommand(ILarkDesignFrame::kCmdSelectTool);
  return true;
}

bool CFreeHandView::OnLButtonUp(PVUInt32 keyState, LarkPoint device) {
  if (!m_bCapturing) return CLarkView::OnLButtonUp(keyState, device);
  AppendPoint(device);
  EndStroke(false);
  return true;
}

bool CFreeHandView::OnRButtonDown(PVUInt32 keyState, LarkPoint device) {
  if (!m_bCapturing) return CLarkView::OnRButtonDown(keyState, device);
  AppendPoint(device);
  EndStroke(false);
  return true;
}

bool CFreeHandView::OnMouseMove(PVUInt32 keyState, LarkPoint device) {
  if (!m_bCapturing) return CLarkView::OnMouseMove(keyState, device);
  AppendPoint(device);
  InvalidateWindow(false);
  return true;
}

bool CFreeHandView::OnDesignKeyDown(PVUInt32 key, PVUInt32 flags) {
  if (!m_bCapturing) return CLarkView::OnDesignKeyDown(key, flags);
  // Any key ends the stroke and is consumed; Escape alone discards it.
  EndStroke(key == kVkEscape);
  return true;
}

void CFreeHandView::OnCaptureLost() {
  if (m_bCapturing) EndStroke(false);
}

PVInt32 CFreeHandView::OnSetCursor(LarkPoint device, int hitCode) {
  if (m_bFreehandOn) return kLarkCursorPencil;
  return CLarkView::OnSetCursor(device, hitCode);
}

bool CFreeHandView::OnDesignCommand(PVUInt32 id) {
  if (id != kCmdFreehand) return CLarkView::OnDesignCommand(id);
  // Outside design mode the command is consumed without changing the switch.
  if (IsDesignMode()) m_bFreehandOn = !m_bFreehandOn;
  return true;
}

std::optional<LarkCommandState> CFreeHandView::QueryDesignCommand(PVUInt32 id) {
  if (id != kCmdFreehand) return CLarkView::QueryDesignCommand(id);
  // The switch may still be on when design mode is left, so the checked state tests the mode as
  // well.
  return LarkCommandState{IsDesignMode(), IsDesignMode() && m_bFreehandOn ? 1 : 0};
}
