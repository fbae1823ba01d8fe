#include "forms/framework/variables/larkproprtdb.h"

#include "forms/framework/larkbaseob.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larkview.h"
#include "forms/framework/variables/larkserver.h"

void LarkFillVariableChoices(CPropCombo& item, const ILarkView* view, int typeMask, bool writes) {
  item.AddChoice(kLarkStrNone, 0);
  const CLarkServer* server = view ? view->GetServer() : nullptr;
  if (!server) return;
  for (const auto& [id, variable] : server->GetVariables()) {
    if (id & 0x8000) continue;  // locals are offered by their declarations below
    if (!(variable->GetType() & typeMask)) continue;
    if (writes && (!variable->CanSet() || variable->IsGUIBarred())) continue;
    std::string name;
    if (server->GetVariableName(name, id, view)) item.AddNamedChoice(name, id);
  }
  const CLarkBaseOb* frame = view->GetFrameOb();
  const CLocalFmt* locals = frame ? frame->GetLocals() : nullptr;
  if (!locals) return;
  const std::string brackets = LarkString(26638);
  for (std::size_t index = 0; index < locals->m_items.size() && index < CLocalFmt::kMaxItems; ++index) {
    const CLocalItem& declaration = locals->m_items[index];
    if (!(declaration.m_nType & typeMask)) continue;
    const std::string name = brackets.size() == 2 ? brackets[0] + declaration.m_strName + brackets[1] : declaration.m_strName;
    item.AddNamedChoice(name, PVInt32(kLarkRelativeId + index));
  }
}
