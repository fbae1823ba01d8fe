#include "style/pvstyleengine.h"

#include "model/pvnode.h"
#include "model/pvnodeproperty.h"
#include "platform/text/pvutf.h"

#include <bitset>

PVStyleEngine::PVStyleEngine(const PVCssContext& context, std::u16string sheetName)
    : sheetName_(std::move(sheetName)) {
  for (std::unique_ptr<PVCssRuleSet>& set : ruleSets_) set = std::make_unique<PVCssRuleSet>(context);
}

PVStyleEngine::~PVStyleEngine() = default;

void PVStyleEngine::LoadSheets(PVDocument* document, int flag) {
  RuleSet(2).LoadFile(sheetName_);
  AfterLoad(document, flag);
  LoadSecondSheet(document, flag);
}

void PVStyleEngine::ReloadSheets(PVDocument* document, int flag) {
  RuleSet(2).Clear();
  RuleSet(4).Clear();
  LoadSheets(document, flag);
}

// For each property the first entry of the list (the highest-ranked rule)
// whose block sets it gives the value; the style shares it with the rule set.
void PVStyleEngine::Apply(PVStyle& style, const PVCssMatchList& matches) {
  std::bitset<kStylePropCount> done;
  for (const PVCssRuleEntry* entry : matches) {
    const PVStyle& declared = entry->block->GetStyle();
    for (int id : entry->block->PropertyIds()) {
      if (done.test(std::size_t(id))) continue;
      done.set(std::size_t(id));
      style.Set(declared.FindShared(id), false);
    }
  }
}

void PVStyleEngine::ApplyInlineStyle(PVStyle& style, const PVNode* element) {
  const PVNodeProperty* property = element->FindProperty(kStyleStringName);
  if (!property) return;
  const auto* text = static_cast<const PVWChar*>(property->GetData());
  if (!text) return;
  PVCssDeclarationBlock block;
  block.ParseDeclarations(pvU16View(text));
  style.TakeEntries(block.GetStyle());
}

std::unique_ptr<PVStyle> PVStyleEngine::ComputeStyle(const PVNode* element, PVDocType* docType, int pseudo) const {
  auto style = std::make_unique<PVStyle>();
  PVCssMatchList matches;
  auto applySet = [&](int n) {
    RuleSet(n).FindMatches(element, pseudo, docType, matches);
    Apply(*style, matches);
  };
  applySet(1);
  applySet(2);
  if (pseudo == 0) AddPresentationalStyle(*style, element, docType);
  applySet(3);
  if (pseudo == 0) {
    AddInlineStyle(*style, element, docType);
    ApplyInlineStyle(*style, element);
  }
  applySet(4);
  return style;
}

template <class Test>
bool PVStyleEngine::AnyLoadedSet(Test test) const {
  return test(RuleSet(2)) || test(RuleSet(3)) || test(RuleSet(4));
}

bool PVStyleEngine::TagMakesLineNonEmpty() const {
  return AnyLoadedSet([](const PVCssRuleSet& s) { return s.TagMakesLineNonEmpty(); });
}
bool PVStyleEngine::HasStartOnlyTags() const {
  return AnyLoadedSet([](const PVCssRuleSet& s) { return s.HasStartOnlyTags(); });
}
bool PVStyleEngine::HasPlusMinus() const {
  return AnyLoadedSet([](const PVCssRuleSet& s) { return s.HasPlusMinus(); });
}
bool PVStyleEngine::HasStructureViewIcons() const {
  return AnyLoadedSet([](const PVCssRuleSet& s) { return s.HasStructureViewIcons(); });
}

PVTwoSheetStyleEngine::PVTwoSheetStyleEngine(const PVCssContext& context, std::u16string sheetName,
                                             std::u16string secondSheetName)
    : PVStyleEngine(context, std::move(sheetName)), secondSheetName_(std::move(secondSheetName)) {}

void PVTwoSheetStyleEngine::LoadSecondSheet(PVDocument*, int) {
  RuleSet(4).SetTagMakesLineNonEmpty(true);
  RuleSet(4).LoadFile(secondSheetName_);
}
