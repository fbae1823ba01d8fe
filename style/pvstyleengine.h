#pragma once

#include "style/pvcssruleset.h"
#include "style/pvstyle.h"

#include <memory>
#include <string>

class PVDocType;
class PVDocument;
class PVNode;
class PVStylePool;

// The style engine of a document view: four rule sets over one document
// context and the cascade that gives each element its computed style.
// Rule set 2 holds the document type's sheet; rule sets 1 and 3 are filled
// only by callers that load them; the two-sheet engine loads its second
// sheet into rule set 4.
class PVStyleEngine {
public:
  PVStyleEngine(const PVCssContext& context, std::u16string sheetName);
  PVStyleEngine(const PVStyleEngine&) = delete;
  PVStyleEngine& operator=(const PVStyleEngine&) = delete;
  virtual ~PVStyleEngine();

  // Loads the sheet into rule set 2, then runs the after-load and the
  // second-sheet hooks.
  void LoadSheets(PVDocument* document, int flag);
  // Forgets the rule sets the engine loads (2 and 4) and loads them again.
  void ReloadSheets(PVDocument* document, int flag);

  // The element's computed style for pseudo-element 0 (none), 1 (:before)
  // or 2 (:after), in cascade order: rule set 1, 2, the presentational
  // hook, rule set 3, the inline hook and the element's "StyleString"
  // property, rule set 4; each later step wins property by property. The
  // hooks and the inline style apply to pseudo-element 0 only.
  std::unique_ptr<PVStyle> ComputeStyle(const PVNode* element, PVDocType* docType, int pseudo) const;
  // The same style, shared from the pool: the cascade picks its values by
  // reference, and a record is made only for values the pool does not hold
  // yet. An element whose hooks or inline style add values of their own
  // takes the full cascade (and its style is not pooled when it owns them).
  std::shared_ptr<const PVStyle> ComputeSharedStyle(const PVNode* element, PVDocType* docType, int pseudo,
                                                    PVStylePool& pool) const;

  // True when the switch is set in rule set 2, 3 or 4.
  bool TagMakesLineNonEmpty() const;
  bool HasStartOnlyTags() const;
  bool HasPlusMinus() const;
  bool HasStructureViewIcons() const;
  // How far the rules of all four sets look among siblings.
  PVCssSiblingReach SiblingReach() const;

  // Rule set 1 to 4.
  PVCssRuleSet& RuleSet(int n) { return *ruleSets_[std::size_t(n - 1)]; }
  const PVCssRuleSet& RuleSet(int n) const { return *ruleSets_[std::size_t(n - 1)]; }
  const std::u16string& GetSheetName() const { return sheetName_; }

protected:
  virtual void AfterLoad(PVDocument*, int) {}
  virtual void LoadSecondSheet(PVDocument*, int) {}
  // Where a subclass adds style that does not come from sheets: values
  // the hooks add from the element alone, whatever the sheets gave.
  virtual void AddPresentationalStyle(PVStyle&, const PVNode*, PVDocType*) const {}
  virtual void AddInlineStyle(PVStyle&, const PVNode*, PVDocType*) const {}

private:
  template <class Test>
  bool AnyLoadedSet(Test test) const;
  // The hooks add a value for the element.
  bool HooksAddStyle(const PVNode* element, PVDocType* docType) const;
  static void ApplyInlineStyle(PVStyle& style, const PVNode* element);

  std::u16string sheetName_;
  std::unique_ptr<PVCssRuleSet> ruleSets_[4];
};

// The engine with a second sheet, loaded into rule set 4 (with its
// @pv-tag-makes-line-non-empty switch set first).
class PVTwoSheetStyleEngine : public PVStyleEngine {
public:
  PVTwoSheetStyleEngine(const PVCssContext& context, std::u16string sheetName, std::u16string secondSheetName);
  const std::u16string& GetSecondSheetName() const { return secondSheetName_; }

protected:
  void LoadSecondSheet(PVDocument* document, int flag) override;

private:
  std::u16string secondSheetName_;
};
