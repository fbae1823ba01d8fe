// The hosted control's property items: the object's own, its events, and,
// while it runs, the control's published properties on their own page.
#include "forms/framework/controlkinds/larkgenericocx.h"

#include "base/core/pvfailure.h"
#include "forms/framework/declarations/larkdeclarations.h"
#include "forms/framework/ocx/larkaxpropitems.h"

std::unique_ptr<CPropOb> CGenericOcx::CreatePropItem(PVUInt32 propId, bool fillChoices) {
  if (propId == kPropBackground && m_nColorMember == 0) return nullptr;
  return CLarkOcx::CreatePropItem(propId, fillChoices);
}

void CGenericOcx::BuildPropList(CPropList& list, bool fill) {
  CLarkOcx::BuildPropList(list, fill);
  // The control's own colour item stands for the object's background colour.
  if (m_nColorMember != 0)
    for (auto it = list.end(); it != list.begin();)
      if ((*--it)->m_nPropId == kPropBackground) {
        list.erase(it);
        break;
      }
  for (std::size_t i = 0; i < m_events.size(); ++i)
    LarkListAppendIfAny(list, CreatePropItem(kFirstEventId + PVUInt32(i), fill));
  if (fill && GetChildWindow()) AppendControlItems(list);
}

void CGenericOcx::AppendControlItems(CPropList& list) {
  IDispatch* control = GetControlDispatch();
  if (!control) return;
  CPropOcx* state = nullptr;
  for (const auto& item : list)
    if (item->m_nPropId == CPropOcx::kLabelId) state = dynamic_cast<CPropOcx*>(item.get());
  if (state) state->m_nPage = kPropPage;
  std::vector<LarkPropertyRecord> properties;
  LarkCollectTypeInfoProperties(*control, properties, true);
  for (const LarkPropertyRecord& property : properties) {
    if (property.name.empty() || property.name.starts_with('_') || property.type == VT_VOID || !property.shown) continue;
    std::unique_ptr<CPropOb> item = LarkCreateAxPropItem(*this, property);
    if (!item) continue;
    auto& ax = dynamic_cast<ILarkAxItem&>(*item);
    ax.m_pReference = state;
    item->m_nPage = kPropPage;
    try {
      ax.ReadFromControl();
    } catch (Failure* failure) {
      pvDiscardFailure(failure);
      continue;
    }
    list.push_back(std::move(item));
  }
}
