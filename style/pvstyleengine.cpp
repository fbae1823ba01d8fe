/*
 * Computes an element's style by applying four rule sets in turn, later ones overriding earlier
 * ones property by property. The sheets are loaded first, and style look-ups then read the sets
 * through const access. Two paths must give the same result: the full cascade builds a style
 * outright, while the shorter one gathers the winning values in a key and lets the pool find or
 * make the record. The shorter path is taken only when neither the hooks nor an inline style can
 * contribute.
 */
#include "style/pvstyleengine.h"

#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodeproperty.h"
#include "platform/text/pvutf.h"
#include "style/pvstylepool.h"

#include <bitset>
#include <type_traits>

PVStyleEngine::PVStyleEngine(const PVCssContext& context, std::u16string sheetName)
    : sheetName_(std::move(sheetName)) {
  // All four sets exist from here on, loaded or not, so RuleSet can dereference its entry without
  // a null check.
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
  // Set 4 is emptied even when the engine's second-sheet hook loads nothing, so rules a caller put
  // there do not outlive a reload.
  RuleSet(4).Clear();
  LoadSheets(document, flag);
}

namespace {

// For each property the first entry of the list (the highest-ranked rule)
// whose block sets it gives the value; the target (a style or a key) takes
// it from the rule set.
template <class Target>
void applyMatches(Target& target, const PVCssMatchList& matches) {
  // Lives for one call, so it settles rank within one rule set only; the next set may override. If
  // the first entry sets color and the second sets color and display, color comes from the first
  // and display from the second. Property numbers must stay below kStylePropCount, since test and
  // set throw beyond it.
  std::bitset<kStylePropCount> done;
  for (const PVCssRuleEntry* entry : matches) {
    const PVStyle& declared = entry->block->GetStyle();
    for (int id : entry->block->PropertyIds()) {
      if (done.test(std::size_t(id))) continue;
      done.set(std::size_t(id));
      if constexpr (std::is_same_v<Target, PVStyle>)
        target.Set(declared.FindShared(id), false);
      else
        target.Set(declared.FindShared(id));
    }
  }
}

}  // namespace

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
  // The list is reused between sets, which counts on FindMatches starting it afresh: leftovers
  // from a lower set would be read first and win.
  auto applySet = [&](int n) {
    RuleSet(n).FindMatches(element, pseudo, docType, matches);
    applyMatches(*style, matches);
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

std::shared_ptr<const PVStyle> PVStyleEngine::ComputeSharedStyle(const PVNode* element, PVDocType* docType,
                                                                int pseudo, PVStylePool& pool) const {
  // A key can only refer to values the rule sets hold, so added values need the full cascade. The
  // test is for the property's presence, and comes first to spare the hooks a trial run.
  if (pseudo == 0 && (element->FindProperty(kStyleStringName) || HooksAddStyle(element, docType)))
    return pool.Share(ComputeStyle(element, docType, pseudo));
  // One list serves every look-up of the thread: no allocation per element.
  thread_local PVCssMatchList matches;
  PVStyleKey key;
  for (int n = 1; n <= 4; ++n) {
    RuleSet(n).FindMatches(element, pseudo, docType, matches);
    applyMatches(key, matches);
  }
  return pool.Share(key);
}

bool PVStyleEngine::HooksAddStyle(const PVNode* element, PVDocType* docType) const {
  // Scratch style that must be empty at each entry: it is reset when something was added, and is
  // still empty otherwise.
  thread_local PVStyle added;
  AddPresentationalStyle(added, element, docType);
  AddInlineStyle(added, element, docType);
  if (added.Empty()) return false;
  added = PVStyle();
  return true;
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

PVCssSiblingReach PVStyleEngine::SiblingReach() const {
  PVCssSiblingReach reach;
  // Set 1 counts here, unlike in the switches above, because its rules take part in matching too.
  for (const auto& set : ruleSets_) reach.Include(set->GetSiblingReach());
  return reach;
}

PVTwoSheetStyleEngine::PVTwoSheetStyleEngine(const PVCssContext& context, std::u16string sheetName,
                                             std::u16string secondSheetName)
    : PVStyleEngine(context, std::move(sheetName)), secondSheetName_(std::move(secondSheetName)) {}

void PVTwoSheetStyleEngine::LoadSecondSheet(PVDocument*, int) {
  // Done at each load rather than once in the constructor, so the switch is on whatever a
  // preceding Clear did to it.
  RuleSet(4).SetTagMakesLineNonEmpty(true);
  RuleSet(4).LoadFile(secondSheetName_);
}
