// The view object's property items for the designer.
#include "forms/framework/larkview.h"
#include "forms/framework/viewobs/larkviewob.h"

#include <iterator>

namespace {

constexpr LarkChoice kOnOff[] = {{27146, 0}, {27147, 1}};
constexpr LarkChoice kAutoRecord[] = {{27146, 0}, {27147, 1}, {27292, 2}};

// The items the list shows, in order; 27293 and 27294 only with a data server.
constexpr PVUInt32 kListed[] = {26685, 27293, 27294, 27295, 27282, 27283, 27284, 27152, 27262, 27263,
                                27257, 27286, 27382, 27158, 27381, 27454, 27433, 27432, 27434, 27436,
                                27438, 27466, 27468, 27470, 60812, 60810, 60815};

template <std::size_t N>
std::unique_ptr<CPropOb> choiceItem(PVUInt32 id, PVInt32* member, const LarkChoice (&choices)[N], bool fill) {
  auto item = std::make_unique<CPropCombo>(id, member);
  if (fill)
    for (const auto& [textId, value] : choices) item->AddChoice(textId, value);
  return item;
}

}  // namespace

void CLarkViewOb::BuildPropList(CPropList& list, bool) {
  const bool hasServer = m_pView && m_pView->GetServer();
  for (PVUInt32 id : kListed) {
    if ((id == 27293 || id == 27294) && !hasServer) continue;
    if (std::unique_ptr<CPropOb> item = CreatePropItem(id, true)) list.push_back(std::move(item));
  }
}

std::unique_ptr<CPropOb> CLarkViewOb::CreatePropItem(PVUInt32 id, bool fillChoices) {
  for (int i = 0; i < kBindingCount; ++i) {
    if (BindingNameId(i) != id) continue;
    auto item = std::make_unique<CPropBasic>(id, &m_bindings[i], kLarkEditButton, kLarkPropEvent, this);
    if (i == kDeclarations) item->m_nKind = 0;  // code, not an event
    else item->m_nScriptKind = kLarkBindingEvent;
    return item;
  }
  switch (id) {
    case 26685: return std::make_unique<CPropStr>(id, &m_strFormName);
    case 27293: return choiceItem(id, &m_nAutoRecord, kAutoRecord, fillChoices);
    case 27294: return choiceItem(id, &m_nReportLock, kOnOff, fillChoices);
    case 27295: return std::make_unique<CPropDbl>(id, &m_dPrintScale);
    case 27282: return choiceItem(id, &m_nScrollBars, kOnOff, fillChoices);
    case 27283: return std::make_unique<CPropLong>(id, &m_nScrollWidth);
    case 27284: return std::make_unique<CPropLong>(id, &m_nScrollHeight);
    case 27152: {
      auto item = std::make_unique<CPropCustColor>(id, &m_clrBack);
      return item;
    }
    case 27382: {
      auto item = std::make_unique<CPropCombo>(id, &m_nCursorPointer);
      if (fillChoices) AddCursorChoices(*item);
      return item;
    }
    case 27158: {
      auto item = std::make_unique<CPropFont>(id, &m_font);
      return item;
    }
    case 27381: return std::make_unique<CPropStr>(id, &m_strToolTipText);
    case 27454: {
      if (!m_pLayers) CreateLayerList()->AddDefaultLayer();
      auto item = std::make_unique<CPropLayer>(id, m_pLayers.get());
      return item;
    }
    case 27433: return std::make_unique<CPropStr>(id, &m_strTag);
    case 60814: return std::make_unique<CPropLong>(id, &m_nMappingEnabled);
    default: return nullptr;
  }
}
