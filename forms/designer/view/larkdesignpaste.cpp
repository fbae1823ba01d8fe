// Objects pasted or dropped into the design view: where the block lands
// (the drop point, the paste offset, or the middle of the window when the
// grid is locked or the block lies outside the page), one undo step, the
// pasted groups renumbered and the block made the selection.
#include "forms/designer/view/larkdesignview.h"
#include "forms/framework/larkconnection.h"
#include "forms/framework/larkgroupinfo.h"
#include "forms/framework/larkob.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/util/larkgeomath.h"

namespace {

// Out of the way of the form's own groups until the pasted ones get fresh ids.
constexpr PVInt32 kPastedGroupShift = 10000;

PVInt32 snapTo(PVInt32 value, PVInt32 step) { return step > 0 ? LarkSnapToGrid(value, step) : value; }

// A centre on a locked grid: on a half step, or on a line when the block's
// extent needs it to keep its edges on lines.
PVInt32 lockedCentre(PVInt32 drop, PVInt32 step, PVInt32 extent) {
  const PVInt32 base = snapTo(drop - step / 2, step);
  return step > 0 && step < (extent - 1) % (2 * step) ? base + 2 * (step / 2) : base + step / 2;
}

bool liesInside(const LarkRect& rect, const LarkRect& page) {
  return rect.left >= page.left && rect.top >= page.top && rect.right <= page.right && rect.bottom <= page.bottom;
}

}  // namespace

LarkRect CLarkView::PastedBounds(const std::vector<CLarkOb*>& objects) const {
  LarkRect bounds;
  for (const CLarkOb* object : objects) {
    LarkRect rect = object->GetDrawRect(nullptr);
    rect.Normalize();
    bounds = bounds.Union(rect);
    if (IsGridLocked() && object->m_pGroupInfo) bounds = bounds.Union(object->m_pGroupInfo->m_rect);
  }
  return bounds;
}

LarkPoint CLarkView::PasteMove(const LarkRect& bounds, std::optional<LarkPoint>& drop) const {
  const bool offsetChanged = !drop && GetPasteOffset() != LarkGetSettings()->m_ptPasteOffset;
  if (!drop && !offsetChanged && (IsGridLocked() || !liesInside(bounds, GetPageRect(true)))) {
    const LarkSize client = GetClientSize();
    drop = DeviceToLogicalPoint({client.cx / 2, client.cy / 2});
  }
  if (!drop) return GetPasteOffset();
  const PVInt32 sx = GetShownGridStepX(), sy = GetShownGridStepY();
  const LarkPoint centre = bounds.Center();
  if (IsGridLocked())
    return {lockedCentre(drop->x, sx, bounds.Width()) - centre.x, lockedCentre(drop->y, sy, bounds.Height()) - centre.y};
  const LarkPoint topLeft{snapTo(drop->x + bounds.left - centre.x, sx), snapTo(drop->y + bounds.top - centre.y, sy)};
  *drop = {snapTo(drop->x, sx), snapTo(drop->y, sy)};
  return {topLeft.x - bounds.left, topLeft.y - bounds.top};
}

bool CLarkView::PasteObjects(std::vector<CLarkOb*> objects, const LarkPoint* dropPoint) {
  if (objects.empty()) return false;
  std::optional<LarkPoint> drop;
  if (dropPoint) drop = *dropPoint;
  const LarkPoint offset = PasteMove(PastedBounds(objects), drop);
  return InsertPastedObjects(std::move(objects), offset, drop);
}

bool CLarkView::InsertPastedObjects(std::vector<CLarkOb*> objects, LarkPoint offset,
                                    const std::optional<LarkPoint>& drop) {
  if (objects.empty()) return false;
  for (CLarkOb* object : objects)
    if (object->IsGrouped()) object->m_nGroupID += kPastedGroupShift;
  PushUndoStep(MakeUndoStep(kLarkUndoPaste), false);
  ClearSelection(false);
  const bool oneDroppedConnector = objects.size() == 1 && drop && objects.front()->GetConnection();
  std::vector<CLarkOb*> added;
  for (CLarkOb* object : objects) {
    LarkRect rect = object->GetDrawRect(nullptr);
    if (oneDroppedConnector) {
      // Its top-left on the drop point first, then its start point there.
      rect.Offset(drop->x - rect.left, drop->y - rect.top);
      object->SetRect(rect);
      const LarkPoint start = object->GetConnection()->GetStartPoint();
      rect.Offset(drop->x - start.x, drop->y - start.y);
    } else {
      rect.Offset(offset.x, offset.y);
    }
    object->SetRect(rect);
    if (AddObject(object, false, true)) added.push_back(object);
  }
  if (added.empty()) return false;
  for (std::size_t i = 0; i < added.size(); ++i) AddToSelection(*added[i], i == 0);
  m_bInserting = true;
  UpdateConnectors(m_multiSelection, 0);
  RenumberGroups();
  if (!IsGridLocked()) KeepObjectsInPage(m_multiSelection);
  if (m_multiSelection.size() == 1) ClearSelection(true);
  m_bInserting = false;
  OnSelectionChanged(true);
  SetModified(true);
  return true;
}
