// The form objects' property items for the designer.
#include "forms/framework/larkob.h"
#include "forms/framework/larkview.h"

namespace {

// The events that an OLE object with a window leaves to its control.
constexpr PVUInt32 kPointerEvents[] = {27432, 27434, 27436, 27438, 27466, 27468, 60817, 60816};

// Each pair is the string id of the text to show and the value that goes with it.
constexpr std::pair<PVUInt32, PVInt32> kOnOffChoices[] = {{27146, 0}, {27147, 1}};
constexpr std::pair<PVUInt32, PVInt32> kResizeChoices[] = {{27313, 0}, {27387, 1}, {27388, 2}, {27389, 3}};

bool isEdge(PVUInt32 id) { return id >= 27136 && id <= 27139; }

// The id must have passed isEdge, as it is used as an index: 27138 reaches edges[2], the top. The
// pointer leads into the geometry itself and is good only as long as that lives.
PVInt32* edgeOf(CLarkObGeometry& geometry, PVUInt32 id) {
  LarkRect& rect = geometry.m_rect;
  PVInt32* edges[] = {&rect.left, &rect.right, &rect.top, &rect.bottom};
  return edges[id - 27136];
}

bool isPointerEvent(PVUInt32 id) {
  for (PVUInt32 event : kPointerEvents)
    if (event == id) return true;
  // These two stand apart from the table because BuildPropList offers only one of them, by whether
  // the object has a child window, while it adds the table whole.
  return id == 27257 || id == 27258;
}

}  // namespace

// Collects the ids in the order the list will have and then builds the items. A grouped object
// goes without its four edges and without 27381.
void CLarkOb::BuildPropList(CPropList& list, bool) {
  const bool grouped = m_nGroupID != -1;
  std::vector<PVUInt32> ids = {27142};
  if (!grouped) ids.insert(ids.end(), {27136, 27137, 27138, 27139});
  ids.push_back(27262);
  if (!HasOleWindow()) ids.push_back(HasChildWindow() ? 27258 : 27257);
  ids.insert(ids.end(), {27382, 27149, 27150});
  if (!grouped) ids.push_back(27381);
  ids.insert(ids.end(), {27154, 27155, 27158, 27455, 27049, 27385, 27386, 27433});
  if (!HasOleWindow()) ids.insert(ids.end(), std::begin(kPointerEvents), std::end(kPointerEvents));
  ids.insert(ids.end(), {60802, 60804, 60806, 60800, 60809});
  // An id may be listed that this object does not support, such as 27049 for a kind that cannot
  // turn; CreatePropItem answers null and it drops out.
  for (PVUInt32 id : ids)
    if (std::unique_ptr<CPropOb> item = CreatePropItem(id, true)) list.push_back(std::move(item));
}

// Edges are tried first, then the bindings, then the fixed ids, so a binding wins over a case of
// the switch with the same id. The items get pointers to the object's own members, so the object
// has to outlive them.
std::unique_ptr<CPropOb> CLarkOb::CreatePropItem(PVUInt32 id, bool fillChoices) {
  if (isEdge(id)) {
    // Has to come before the address of an edge is taken, since the object may not have geometry
    // yet.
    EnsureGeometry();
    return std::make_unique<CPropLong>(id, edgeOf(*m_pGeometry, id));
  }
  CLarkBindingList bindings;
  GetBindings(bindings);
  bindings.push_back({&m_bindPumpData, 27256, kLarkBindingEvent});
  for (const LarkBindingEntry& entry : bindings) {
    if (entry.id != id) continue;
    // With an OLE window the pointer events get no item even when they are asked for directly, not
    // just in BuildPropList.
    if (HasOleWindow() && isPointerEvent(id)) return nullptr;
    if (entry.kind == kLarkBindingValue) {
      auto item = std::make_unique<CPropBasic>(id, entry.binding, kLarkDropList, kLarkPropBinding, this);
      item->m_nScriptKind = entry.kind;
      // A caller that passes false gets the item without its choices.
      if (fillChoices)
        for (const auto& [textId, value] : kOnOffChoices) item->AddChoice(textId, value);
      return item;
    }
    auto item = std::make_unique<CPropBasic>(id, entry.binding, kLarkEditButton, kLarkPropEvent, this);
    item->m_nScriptKind = entry.kind;
    return item;
  }
  switch (id) {
    case 27049:
      if (!CanRotate()) return nullptr;
      EnsureGeometry();
      return std::make_unique<CPropAngleDbl>(id, &m_pGeometry->m_dAngle, m_pView);
    case 27142: return std::make_unique<CPropCodeStr>(id, &m_strName, this);
    case 27154:
    case 27155: {
      PVInt32 color = 0;
      // The call only finds out whether the kind has this colour; the value read is dropped and
      // the item works on the member.
      if (!(id == 27154 ? GetBackColor(color) : GetForeColor(color))) return nullptr;
      auto item = std::make_unique<CPropCustColor>(id, id == 27154 ? &m_clrBack : &m_clrFore);
      return item;
    }
    case 27158: {
      LarkLogFont font;
      // As with the colours, the font read here only tells whether the kind has one.
      if (!GetFont(font)) return nullptr;
      return std::make_unique<CPropFont>(id, &m_font);
    }
    case 27381: return std::make_unique<CPropStr>(id, &m_strToolTipText);
    case 27382: {
      auto item = std::make_unique<CPropCombo>(id, &m_nCursorPointer);
      if (fillChoices) AddCursorChoices(*item);
      return item;
    }
    case 27385:
    case 27386: {
      auto item = std::make_unique<CPropCombo>(id, id == 27385 ? &m_nHorzResize : &m_nVertResize);
      if (fillChoices)
        for (const auto& [textId, value] : kResizeChoices) item->AddChoice(textId, value);
      return item;
    }
    case 27433: return std::make_unique<CPropStr>(id, &m_strTag);
    case 27455: {
      auto item = std::make_unique<CPropCombo>(id, &m_nLayerID);
      // The form may have no layers; the item is still made, with no choices.
      if (const CLayerFmt* layers = FormLayers(); layers && fillChoices)
        for (const CLarkLayerItem& layer : layers->m_items) item->AddChoice(layer.m_strName, layer.m_nID);
      return item;
    }
    case 60800: return std::make_unique<CPropStr>(id, &m_strXPath);
    case 60808: return std::make_unique<CPropStr>(id, &m_strXmlValue);
    case 60809: return std::make_unique<CPropLong>(id, &m_nXmlNodeRules);
    default: return nullptr;
  }
}
