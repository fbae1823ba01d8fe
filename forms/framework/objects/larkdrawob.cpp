/*
 * Holds the pen, hatch and shadow values of a drawn object and offers them to the property list,
 * to scripts and to the designer's defaults. The getters act as switches: an item is created, and
 * the shadow margin added, only when the matching getter answers true, so a derived kind chooses
 * its properties by overriding them. Property items are given the addresses of the members, while
 * a script's put goes through the dispatch table and then updates the object.
 */
#include "forms/framework/objects/larkdrawob.h"

#include "forms/framework/larkdispmember.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larkview.h"
#include "forms/framework/props/larklineprops.h"
#include "forms/framework/objects/larkdispatchtable.h"

namespace {

// A free function, because the dispatch templates take the address of what they call after a put.
void redraw(CLarkDrawOb& ob) { ob.Update(true, 0); }
void runClick(CLarkDrawOb& ob) { ob.RunClick(); }

std::unique_ptr<CPropCombo> comboOf(PVUInt32 id, PVInt32* member,
                                    std::initializer_list<std::pair<PVUInt32, PVInt32>> choices) {
  auto item = std::make_unique<CPropCombo>(id, member);
  for (const auto& [textId, value] : choices) item->AddChoice(textId, value);
  return item;
}

}  // namespace

const LarkFormClass CLarkDrawOb::kClass = {"CLarkDrawOb", 0, &QFDataBoundOb::kClass, &CLarkDrawOb::CreateObject};

CLarkVBPSOb* CLarkDrawOb::CreateObject() { return new CLarkDrawOb; }

std::span<const SLDispatchMember> CLarkDrawOb::DispatchMap() const {
  using Ob = CLarkDrawOb;
  // Built on the first call and shared by all objects. Being static, it outlives the call, so the
  // returned span stays valid. A property takes two entries under one id, one to get and one to
  // put.
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      QFDataBoundOb::DispatchMap(),
      {{u"PenStyle", -504, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nPenStyle>},
       {u"PenStyle", -504, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nPenStyle, &redraw>},
       {u"HatchStyle", 1313, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nHatchStyle>},
       {u"HatchStyle", 1313, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nHatchStyle, &redraw>},
       {u"ShadowStyle", 1314, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nShadowStyle>},
       {u"ShadowStyle", 1314, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nShadowStyle, &redraw>},
       {u"RunClick", 1315, kLarkMethod, &LarkCallMethod<Ob, &runClick>},
       {u"PenWidth", -505, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nPenWidth>},
       {u"PenWidth", -505, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nPenWidth, &redraw>}});
  return table;
}

std::unique_ptr<CPropOb> CLarkDrawOb::CreatePropItem(PVUInt32 id, bool fillChoices) {
  // The getters are called only for their answer; the value they write here is not read.
  PVInt32 unused = 0;
  switch (id) {
    case kPropPenWidth:
      if (GetPenWidth(unused)) return std::make_unique<CLinePropWidth>(id, &m_nPenWidth);
      return nullptr;
    case kPropPenStyle: {
      if (!GetPenStyle(unused)) return nullptr;
      // Made here and not by comboOf, since BuildPropList needs the CLinePropStyle type to link it
      // with the width.
      auto item = std::make_unique<CLinePropStyle>(id, &m_nPenStyle);
      for (const auto& [textId, value] : {std::pair<PVUInt32, PVInt32>{27169, 0}, {27170, 1}, {27171, 2}, {27172, 3},
                                          {27173, 4}})
        item->AddChoice(textId, value);
      return item;
    }
    case kPropHatchStyle:
      if (!GetHatchStyle(unused)) return nullptr;
      // 0 is a hatch of its own here, so the "none" entry carries kLarkHatchNone, while for the
      // shadow the same text stands for 0.
      return comboOf(id, &m_nHatchStyle,
                     {{27313, kLarkHatchNone}, {27043, 0}, {27044, 1}, {27045, 2}, {27046, 3}, {27047, 4}, {27048, 5}});
    case kPropShadowStyle:
      if (!GetShadowStyle(unused)) return nullptr;
      return comboOf(id, &m_nShadowStyle, {{27313, 0}, {27301, 1}, {27302, 2}, {27326, 3}, {27327, 4}});
    default:
      return QFDataBoundOb::CreatePropItem(id, fillChoices);
  }
}

void CLarkDrawOb::BuildPropList(CPropList& list, bool fill) {
  QFDataBoundOb::BuildPropList(list, fill);
  std::unique_ptr<CPropOb> width = CreatePropItem(kPropPenWidth, fill);
  std::unique_ptr<CPropOb> style = CreatePropItem(kPropPenStyle, fill);
  auto* widthItem = dynamic_cast<CLinePropWidth*>(width.get());
  auto* styleItem = dynamic_cast<CLinePropStyle*>(style.get());
  // Both items are made before either is appended, so that they can be linked. If one is missing,
  // or a derived kind made it of another type, the cast gives null and the link is left out.
  if (widthItem && styleItem) LarkLinkLineItems(*widthItem, *styleItem);
  LarkListAppendIfAny(list, std::move(width));
  LarkListAppendIfAny(list, std::move(style));
  LarkListAppendIfAny(list, CreatePropItem(kPropHatchStyle, fill));
  LarkListAppendIfAny(list, CreatePropItem(kPropShadowStyle, fill));
}

void CLarkDrawOb::CopyFrom(const CLarkBaseOb& base) {
  QFDataBoundOb::CopyFrom(base);
  // A source of another kind passes on only what the base copies; the four drawing values then
  // stay as they were.
  if (const auto* other = dynamic_cast<const CLarkDrawOb*>(&base)) {
    m_nPenWidth = other->m_nPenWidth;
    m_nPenStyle = other->m_nPenStyle;
    m_nHatchStyle = other->m_nHatchStyle;
    m_nShadowStyle = other->m_nShadowStyle;
  }
}

void CLarkDrawOb::ApplyDefaults() {
  if (m_pView && m_pView->GetDesignSettings().useDrawDefaults) {
    const LarkDesignSettings& settings = m_pView->GetDesignSettings();
    SetPenWidth(settings.defaultPenWidth);
    SetPenStyle(settings.defaultPenStyle);
    SetHatchStyle(settings.defaultHatchStyle);
    SetShadowStyle(settings.defaultShadowStyle);
  }
  // Runs last, so whatever the base sets prevails over the view's defaults. It also runs without a
  // view.
  QFDataBoundOb::ApplyDefaults();
}

LarkRect CLarkDrawOb::GetInvalidRect(const ILarkDC* dc) const {
  LarkRect rect = QFDataBoundOb::GetInvalidRect(dc);
  PVInt32 shadow = 0;
  // Asks the getter and not the member, so a kind that does not answer is not grown whatever
  // m_nShadowStyle holds. With a shadow, a rectangle from 20 to 120 becomes 10 to 130.
  if (GetShadowStyle(shadow) && shadow != 0) rect.Inflate(kShadowReach, kShadowReach);
  return rect;
}

void CLarkDrawOb::RunClick() {
  // Without a view the call does nothing, also when it comes from a script.
  if (m_pView) m_pView->RunBinding(m_bindClick, nullptr);
}
