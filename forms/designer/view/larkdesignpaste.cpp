// Objects pasted or dropped into the design view.
#include "forms/designer/view/larkdesignview.h"
#include "forms/framework/larkob.h"
#include "forms/framework/larkundostep.h"

bool CLarkView::PasteObjects(std::vector<CLarkOb*> objects, const LarkPoint* drop) {
  if (objects.empty()) return false;
  // Out of the way of the form's own groups until the pasted ones get fresh ids.
  constexpr PVInt32 kPastedGroupShift = 10000;
  for (CLarkOb* object : objects)
    if (object->IsGrouped()) object->m_nGroupID += kPastedGroupShift;
  LarkRect bounds = objects.front()->GetDrawRect(nullptr);
  for (CLarkOb* object : objects) bounds = bounds.Union(object->GetDrawRect(nullptr));
  const LarkPoint offset = drop ? LarkPoint{drop->x - bounds.left, drop->y - bounds.top} : GetPasteOffset();
  PushUndoStep(MakeUndoStep(kLarkUndoPaste), false);
  ClearSelection(false);
  std::vector<CLarkOb*> added;
  for (CLarkOb* object : objects) {
    LarkRect rect = object->GetDrawRect(nullptr);
    rect.Offset(offset.x, offset.y);
    object->SetRect(rect);
    if (AddObject(object, false, drop != nullptr)) added.push_back(object);
  }
  for (std::size_t i = 0; i < added.size(); ++i) AddToSelection(*added[i], i == 0);
  RenumberGroups();
  SetModified(true);
  return !added.empty();
}
