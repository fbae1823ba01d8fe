// Rotating the selection in the design view: the rotation commands, the
// angle typed into the rotation box, the drag of a round rotation handle
// and what rotation mode draws over the objects.
#include "forms/designer/tracker/larkrotationtrack.h"
#include "forms/designer/view/larkdesigncommandids.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/designer/view/larkdesignwindow.h"
#include "forms/framework/larkundostep.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns the kind allows and its connections do not forbid.
bool canTurn(const CLarkOb& object) { return object.CanRotate() && !object.IsRotationLocked(); }

double angleOf(const CLarkOb& object) { return object.GetGeometry() ? object.GetGeometry()->m_dAngle : 0.0; }

// Any number of turns brought into (-180, 180].
double wrapDegrees(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped > 180) wrapped -= 360;
  else if (wrapped <= -180) wrapped += 360;
  return wrapped;
}

void turnTo(CLarkOb& object, double degrees) {
  object.SetRotation(wrapDegrees(degrees));
  object.RecalcBounds();
}

// The outline of an object relative to the point, as it lies now.
std::vector<LarkPoint> outlineAbout(const CLarkOb& object, LarkPoint centre) {
  const CLarkObGeometry& geometry = *object.GetGeometry();
  const LarkPoint own = geometry.GetRotationCenter();
  std::vector<LarkPoint> points = object.GetPoints(true);
  if (points.size() < 2) {
    const LarkRect& r = geometry.m_rcFrame;
    points = {{r.left - own.x, r.top - own.y},     {r.right - own.x, r.top - own.y},
              {r.right - own.x, r.bottom - own.y}, {r.left - own.x, r.bottom - own.y},
              {r.left - own.x, r.top - own.y}};
  }
  for (LarkPoint& point : points) point = {point.x + own.x - centre.x, point.y + own.y - centre.y};
  return points;
}

// The view's window shows the read-out and paints the turned outline.
class LarkViewRotationHost : public ILarkRotationHost {
public:
  explicit LarkViewRotationHost(ILarkDesignWindow* window) : m_pWindow(window) {}
  void ShowAngleTip(LarkPoint centre, LarkSize frame, const std::u16string& text) override {
    if (m_pWindow) m_pWindow->ShowTrackingTip(centre, frame, text);
  }
  void AngleChanged(double /*previousAngle*/) override {
    if (m_pWindow) m_pWindow->RedrawNow();
  }

private:
  ILarkDesignWindow* m_pWindow;  // not owned
};

}  // namespace

void CLarkView::SetRotationMode(bool on) {
  m_bRotationMode = on;
  if (CLarkOb* single = GetSingleSelection()) single->Invalidate();
  for (CLarkOb* object : m_multiSelection) object->Invalidate();
}

std::optional<CLarkView::RotationTarget> CLarkView::FindRotationTarget() const {
  if (CLarkOb* single = GetSingleSelection()) {
    if (!canTurn(*single) || !single->GetGeometry()) return std::nullopt;
    const CLarkObGeometry& geometry = *single->GetGeometry();
    return RotationTarget{single, false, geometry.m_rect, geometry.m_rcFrame, geometry.m_dAngle};
  }
  if (!HasMultiSelection() || GetCommonGroupId(m_multiSelection) < 0) return std::nullopt;
  if (!std::all_of(m_multiSelection.begin(), m_multiSelection.end(),
                   [](const CLarkOb* member) { return canTurn(*member) && member->GetGeometry(); }))
    return std::nullopt;
  const auto leader = std::find_if(m_multiSelection.rbegin(), m_multiSelection.rend(),
                                   [](const CLarkOb* member) { return member->m_pGroupInfo != nullptr; });
  CLarkOb* holder = leader != m_multiSelection.rend() ? *leader : m_multiSelection.front();
  LarkRect frame = holder->m_pGroupInfo ? holder->m_pGroupInfo->m_rect : LarkRect{};
  if (frame.IsEmpty()) frame = PictureRect(m_multiSelection);
  return RotationTarget{holder, true, frame, frame, 0.0};
}

bool CLarkView::RotateWithMouse(LarkPoint device) {
  if (!m_bRotationMode) return false;
  const std::optional<RotationTarget> target = FindRotationTarget();
  const LarkRect handles = target ? LogicalToDevice(target->handles) : LarkRect{};
  const int hit = target ? target->holder->GetGeometry()->HitTest(device, &handles) : kLarkHitNothing;
  if (hit == kLarkHitNothing || hit == kLarkHitMiddle) {
    SetRotationMode(false);
    return true;
  }
  CLarkRotationTrack::Setup setup;
  setup.centre = LogicalToDevicePoint(target->frame.Center());
  setup.zoom = GetZoom();
  setup.frame = {target->frame.Width() * setup.zoom / 100, target->frame.Height() * setup.zoom / 100};
  setup.startAngle = target->angle;
  const LarkPoint centre = target->frame.Center();
  if (target->group)
    for (const CLarkOb* member : m_multiSelection) setup.outline.push_back(outlineAbout(*member, centre));
  else
    setup.outline.push_back(outlineAbout(*target->holder, centre));
  LarkViewRotationHost host(m_pDesignWindow);
  CLarkRotationTrack track(host, std::move(setup));
  if (!RunRotationDrag(track, device)) return true;
  if (target->group) RotateSelection(0, track.GetAngle());
  else RotateSelection(track.GetAngle(), 0);
  return true;
}

bool CLarkView::RunRotationDrag(CLarkRotationTrack& track, LarkPoint device) {
  if (m_pDesignWindow && m_pDesignWindow->IsMouseCaptured()) return false;
  track.Begin(device);
  m_pActiveRotation = &track;
  if (m_pDesignWindow) m_pDesignWindow->RunCaptureDrag(track);
  m_pActiveRotation = nullptr;
  const bool changed = track.End();
  if (m_pDesignWindow) {
    m_pDesignWindow->HideTrackingTip();
    m_pDesignWindow->RedrawNow();
  }
  return changed;
}

void CLarkView::RotateSelection(double angle, double delta) {
  CLarkOb* current = GetCurrentObject();
  if (!current) return;
  PushUndoStep(MakeUndoStep(kLarkUndoRotate), false);
  const std::optional<RotationTarget> target = FindRotationTarget();
  if (!target || !target->group) {
    std::vector<CLarkOb*> objects{current};
    for (std::size_t i = 1; i < m_multiSelection.size(); ++i)
      if (m_multiSelection[i] != current) objects.push_back(m_multiSelection[i]);
    for (CLarkOb* object : objects)
      if (canTurn(*object)) turnTo(*object, delta == 0 ? angle : angleOf(*object) + delta);
    current->Update(true, 0);
    UpdateConnectors(m_multiSelection, 1);
  } else {
    CLarkOb& leader = *target->holder;
    double turn = delta != 0 ? delta : angle - angleOf(leader);
    if (turn <= -180) turn += 360;
    const LarkPoint centre = target->frame.Center();
    // The record stays out of the members' moves: a leader's move would carry it along.
    LarkGroupInfoPtr record = std::move(leader.m_pGroupInfo);
    LarkRect frame;
    for (CLarkOb* member : m_multiSelection) {
      LarkRect rect = member->GetDrawRect(nullptr);
      const LarkPoint from = rect.Center();
      LarkPoint to = from;
      LarkRotatePoints(&to, &to, 1, turn, centre.x, centre.y);
      rect.Offset(to.x - from.x, to.y - from.y);
      member->SetRect(rect);
      turnTo(*member, angleOf(*member) + turn);
      frame = frame.Union(member->GetDrawRect(nullptr));
    }
    if (record) record->m_rect = frame;
    leader.m_pGroupInfo = std::move(record);
    leader.Update(true, 0);
    UpdateConnectors(m_multiSelection, 0);
  }
  UpdateGroupBounds();
}

void CLarkView::OnRotationAngleTyped(double degrees, bool relative) {
  // Not a number would leave no outline to turn; a relative 0 turns nothing.
  if (!std::isfinite(degrees) || (relative && degrees == 0)) return;
  if (!IsDesignMode()) return;
  if (relative) RotateSelection(0, degrees);
  else RotateSelection(degrees, 0);
}

std::optional<LarkCommandState> CLarkView::QueryRotationCommand(PVUInt32 id) const {
  CLarkOb* current = GetCurrentObject();
  const bool grouped = SelectionHasGroupedObject();
  if (id == LarkDesignCommand::kResetRotation) return LarkCommandState{IsDesignMode() && current && !grouped, 0};
  const bool allTurn = std::all_of(m_multiSelection.begin(), m_multiSelection.end(),
                                   [](const CLarkOb* object) { return canTurn(*object); });
  return LarkCommandState{IsDesignMode() && !grouped && current && canTurn(*current) && allTurn, 0};
}

void CLarkView::RunRotationCommand(PVUInt32 id) {
  if (id == LarkDesignCommand::kRotate90) RotateSelection(0, 90.0);
  else RotateSelection(0, 0);
}

void CLarkView::DrawRotationOverlay(ILarkDC& dc) const {
  if (m_pActiveRotation) m_pActiveRotation->DrawFeedback(dc);
  if (!m_bRotationMode || !IsDesignMode()) return;
  const std::optional<RotationTarget> target = FindRotationTarget();
  if (!target) return;
  const CLarkObGeometry& geometry = *target->holder->GetGeometry();
  LarkRect rect = LogicalToDevice(target->handles);
  rect.Normalize();
  const HandleColours colours = GetHandleColours();
  LarkDeviceUnits deviceUnits(dc);
  dc.SetPen({LarkPenStyle::Solid, 1, colours.primaryPen});
  dc.SetBrush({LarkBrush::Solid, colours.primaryFill});
  const PVUInt32 shown = geometry.HandleMask(rect);
  for (int hit = kLarkHitTopLeft; hit <= kLarkHitLeft; ++hit)
    if (shown & (1u << hit)) dc.Ellipse(geometry.HandleRect(hit, rect));
}
