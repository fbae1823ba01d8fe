#include "forms/framework/larkundostep.h"

#include "forms/framework/larkob.h"
#include "forms/framework/larkview.h"

#include <algorithm>

CLarkBaseOb* LarkCloneBaseOb(const CLarkBaseOb& other) {
  if (!other.GetFormClass().create) return nullptr;
  auto* copy = dynamic_cast<CLarkBaseOb*>(other.GetFormClass().create());
  if (copy) copy->CopyFrom(other);
  return copy;
}

CLarkUndoStep::CLarkUndoStep(const CLarkBaseOb* viewOb, const CLarkBaseOb* frameOb, const CLarkObArray& objects,
                             const std::vector<CLarkOb*>& selection, PVInt32 layer, PVInt32 commandId,
                             bool snapshots) {
  Take(viewOb, frameOb, objects, selection, layer, commandId, snapshots);
}

CLarkUndoStep::CLarkUndoStep(ILarkView& view, const CLarkObArray& objects, PVInt32 commandId) {
  const LarkDesignSettings& settings = view.GetDesignSettings();
  Take(view.GetViewOb(), view.GetFrameOb(), objects, view.GetSelection(), settings.currentLayer, commandId,
       settings.undoSnapshots);
}

CLarkUndoStep::~CLarkUndoStep() { Clear(); }

void CLarkUndoStep::Clear() {
  for (CLarkBaseOb* copy : {m_pViewOb, m_pFrameOb})
    if (copy) copy->Discard();
  m_pViewOb = m_pFrameOb = nullptr;
  for (CLarkOb* copy : m_objects) copy->Discard();
  m_objects.clear();
  m_selected.clear();
  m_bHoldsObjects = false;
}

void CLarkUndoStep::Take(const CLarkBaseOb* viewOb, const CLarkBaseOb* frameOb, const CLarkObArray& objects,
                         const std::vector<CLarkOb*>& selection, PVInt32 layer, PVInt32 commandId, bool snapshots) {
  Clear();
  m_nLayer = m_nCommandId = -1;
  if (viewOb) m_pViewOb = LarkCloneBaseOb(*viewOb);
  if (frameOb) m_pFrameOb = LarkCloneBaseOb(*frameOb);
  if (!snapshots) return;
  m_selected.assign(selection.size(), nullptr);
  for (std::size_t i = 0; i < objects.GetCount(); ++i) {
    const CLarkOb* object = objects[i];
    if (!m_pView) m_pView = object->GetView();
    CLarkOb* copy = object->Clone();
    if (!copy) continue;
    m_objects.push_back(copy);
    if (!object->IsMarkedSelected() || selection.empty()) continue;
    const auto found = std::find(selection.begin(), selection.end(), object);
    if (found == selection.end()) copy->GetGeometry()->m_nStyle = 0;  // a stale mark stays behind
    else m_selected[found - selection.begin()] = copy;
  }
  std::erase(m_selected, nullptr);
  m_nLayer = layer;
  m_nCommandId = commandId;
  m_bHoldsObjects = true;
}

void CLarkUndoStep::Restore(CLarkBaseOb** viewOb, CLarkBaseOb** frameOb, CLarkObArray& objects,
                            std::vector<CLarkOb*>& selection, PVInt32* layer) const {
  // The replaced view and frame objects go only at the end: the view holds
  // them until its caller takes the new ones, and restored objects ask the
  // view (its scaling, its settings) as they join it.
  std::vector<CLarkBaseOb*> replaced;
  const auto replace = [&replaced](CLarkBaseOb** target, const CLarkBaseOb* copy) {
    if (!copy || !target) return;
    if (*target) replaced.push_back(*target);
    *target = LarkCloneBaseOb(*copy);
  };
  const auto discardReplaced = [&replaced] {
    for (CLarkBaseOb* old : replaced) old->Discard();
  };
  replace(viewOb, m_pViewOb);
  replace(frameOb, m_pFrameOb);
  // Taken while snapshots were off, the step holds no objects: the form keeps its own.
  if (!m_bHoldsObjects) {
    discardReplaced();
    return;
  }
  selection.clear();
  objects.RemoveAll();
  for (const CLarkOb* copy : m_objects) {
    CLarkOb* restored = copy->Clone();
    if (!restored) continue;
    if (m_pView) restored->SetView(m_pView);
    objects.Add(restored);
  }
  for (const CLarkOb* copy : m_selected) {
    const auto index = std::size_t(std::find(m_objects.begin(), m_objects.end(), copy) - m_objects.begin());
    if (index < objects.GetCount()) selection.push_back(objects[index]);
  }
  if (layer) *layer = m_nLayer;
  discardReplaced();
}

bool CLarkUndoStep::IsSameAs(const CLarkUndoStep& other) const {
  return m_nLayer == other.m_nLayer && m_selected.size() == other.m_selected.size();
}
