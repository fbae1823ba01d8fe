#include "style/pvsheetruleoperations.h"

#include "base/streams/pvfilesys.h"
#include "style/pvsheetnodes.h"

PVRemoveCssRuleOperation::PVRemoveCssRuleOperation(PVInt32 commandId, PVCmdTarget* target, std::u16string sheetPath,
                                                   std::u16string_view selectorText, Reformat reformat)
    : PVOperation(commandId, target),
      sheetPath_(std::move(sheetPath)),
      selector_(makeCssRuleNode(selectorText)),
      reformat_(std::move(reformat)) {}

PVRemoveCssRuleOperation::~PVRemoveCssRuleOperation() = default;

void PVRemoveCssRuleOperation::RemoveRule(const PVCssNode& selector) {
  PVCssRowList rows = PVCssTreeBuilder::ParseFile(sheetPath_, &encoding_, &hasBOM_);
  const int index = rows.IndexOfSelector(selector);
  if (index < 0) return;
  PVCssNode* found = rows.GetSiblingAt(index);
  found->SplitGroup();
  removed_ = found->CopyRule();
  index_ = index;
  rows.RemoveAt(index);
  writeCssFile(rows.First(), sheetPath_, encoding_, hasBOM_);
  if (reformat_) reformat_();
}

void PVRemoveCssRuleOperation::Do() {
  RemoveRule(*selector_);
  PVOperation::Do();
}

void PVRemoveCssRuleOperation::Undo() {
  PVCssRowList rows = PVCssTreeBuilder::ParseFile(sheetPath_, &encoding_, &hasBOM_);
  if (removed_ && (!rows.Empty() || pvIsRegularFile(sheetPath_.c_str()))) {
    rows.InsertAt(index_, removed_->CopyRule());
    writeCssFile(rows.First(), sheetPath_, encoding_, hasBOM_);
    if (reformat_) reformat_();
  }
  PVOperation::Undo();
}

void PVRemoveCssRuleOperation::Redo() {
  if (removed_) {
    const PVCssNode selector(*removed_);
    RemoveRule(selector);
  }
  PVOperation::Redo();
}

PVReplaceCssRuleOperation::PVReplaceCssRuleOperation(PVInt32 commandId, PVCmdTarget* target,
                                                     std::u16string sheetPath, std::unique_ptr<PVCssNode> oldRule,
                                                     std::unique_ptr<PVCssNode> newRule)
    : PVOperation(commandId, target),
      sheetPath_(std::move(sheetPath)),
      oldRule_(std::move(oldRule)),
      newRule_(std::move(newRule)) {}

PVReplaceCssRuleOperation::~PVReplaceCssRuleOperation() = default;
