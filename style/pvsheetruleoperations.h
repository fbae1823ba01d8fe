#pragma once

#include "base/encoding/pvfileencoding.h"
#include "base/commands/pvoperation.h"

#include <functional>
#include <memory>
#include <string>

class PVCssNode;

// Undoable edits of the style sheet file of a document's type. Every step
// reads the file as it is now, changes it, writes it back in the encoding it
// had, and has the document re-laid out. A sheet that cannot be read changes
// nothing, but the step still counts.
class PVRemoveCssRuleOperation : public PVOperation {
public:
  using Reformat = std::function<void()>;

  PVRemoveCssRuleOperation(PVInt32 commandId, PVCmdTarget* target, std::u16string sheetPath,
                           std::u16string_view selectorText, Reformat reformat);
  ~PVRemoveCssRuleOperation() override;

  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  // Removes the rule of the selector, keeping a copy and its position.
  void RemoveRule(const PVCssNode& selector);

  std::u16string sheetPath_;
  std::unique_ptr<PVCssNode> selector_;
  std::unique_ptr<PVCssNode> removed_;
  int index_ = -1;
  PVFileEncoding encoding_ = PVFileEncoding::SingleByte;
  bool hasBOM_ = false;
  Reformat reformat_;
};

// Holds the rule that replaced another and the one it replaced; the editors
// give it its steps.
class PVReplaceCssRuleOperation : public PVOperation {
public:
  PVReplaceCssRuleOperation(PVInt32 commandId, PVCmdTarget* target, std::u16string sheetPath,
                            std::unique_ptr<PVCssNode> oldRule, std::unique_ptr<PVCssNode> newRule);
  ~PVReplaceCssRuleOperation() override;

  const std::u16string& GetSheetPath() const { return sheetPath_; }
  PVCssNode* GetOldRule() const { return oldRule_.get(); }
  PVCssNode* GetNewRule() const { return newRule_.get(); }

private:
  std::u16string sheetPath_;
  std::unique_ptr<PVCssNode> oldRule_;
  std::unique_ptr<PVCssNode> newRule_;
};
