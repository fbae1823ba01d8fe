#pragma once

#include "base/commands/pvoperation.h"
#include "base/core/pvfailure.h"
#include "base/encoding/pvfileencoding.h"

#include <functional>
#include <memory>
#include <string>

class PVCommand;
class PVCssNode;
class PVCssRowList;

// The style sheet file a document is drawn with, as the rule operations
// reach it: where it is read, where it is written (the user's copy of a
// sheet the user may not change), and how the document takes it anew.
struct PVStyleSheetFile {
  std::u16string path;
  std::u16string writePath;
  std::function<void()> reformat;
};

// A style sheet that cannot be read or written: the step changed nothing.
class PVStyleSheetFileFailure : public Failure {
public:
  explicit PVStyleSheetFileFailure(std::u16string path) : Failure(kSpecific), path_(std::move(path)) {}
  Failure* Clone() const override { return new PVStyleSheetFileFailure(*this); }
  const PVWChar* GetDescription() override;
  const std::u16string& GetPath() const { return path_; }

private:
  std::u16string path_;
  std::u16string description_;
};

// The undoable edits of the style sheet file. Every step reads the file as
// it is now, changes it, writes it back in the encoding and byte-order-mark
// form it had and has the document drawn anew. A file that cannot be read
// or written fails the step with a message naming it: nothing changes and
// the step does not count.
class PVSheetFileOperation : public PVOperation {
public:
  PVSheetFileOperation(PVInt32 commandId, PVCmdTarget* target, PVStyleSheetFile sheet);
  // They record no macro statement.
  PVWChar* GetScriptText() override { return nullptr; }

protected:
  // Reads the sheet, lets the change work on its rows and, when it changed
  // them, writes the sheet and reformats; the change's answer.
  bool ChangeSheet(const std::function<bool(PVCssRowList&)>& change);

private:
  PVStyleSheetFile sheet_;
  PVFileEncoding encoding_ = PVFileEncoding::SingleByte;
  bool hasBOM_ = false;
};

// Deletes the rule of a selector; undo puts a copy back at its place.
class PVRemoveCssRuleOperation : public PVSheetFileOperation {
public:
  PVRemoveCssRuleOperation(PVInt32 commandId, PVCmdTarget* target, PVStyleSheetFile sheet,
                           std::u16string_view selectorText);
  ~PVRemoveCssRuleOperation() override;

  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  // Removes the rule of the selector, keeping a copy and its position.
  bool RemoveRule(PVCssRowList& rows, const PVCssNode& selector);

  std::unique_ptr<PVCssNode> selector_;
  std::unique_ptr<PVCssNode> removed_;
  int index_ = -1;
};

// The edited copy of a rule, and which of the sheet's rules of its selector
// it came from (0 the first): a sheet may hold a selector in several rules.
struct PVEditedStyleRule {
  std::unique_ptr<PVCssNode> rule;
  int occurrence = 0;
};

// Runs the "Style" property sheet for a command: the edited rule the author
// chose, none when the sheet was cancelled or could not run.
using PVStylePropSheetRunner = std::function<PVEditedStyleRule(PVCommand& command)>;

// Puts the rule the property sheet edited in place of the sheet's rule of
// that selector, or at the end when the sheet has none; undo puts the old
// rule back, or removes the one added.
class PVEditStyleOperation : public PVSheetFileOperation {
public:
  PVEditStyleOperation(PVInt32 commandId, PVCmdTarget* target, PVStyleSheetFile sheet,
                       PVStylePropSheetRunner runSheet);
  // For an edited rule already at hand (the Styles dialog).
  PVEditStyleOperation(PVInt32 commandId, PVCmdTarget* target, PVStyleSheetFile sheet,
                       PVEditedStyleRule editedRule);
  ~PVEditStyleOperation() override;

  // Runs the property sheet; a cancelled sheet fails with the default failure.
  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;
  void Redo() override;

  const PVCssNode* GetEditedRule() const { return edited_.get(); }
  const PVCssNode* GetOldRule() const { return old_.get(); }

private:
  PVStylePropSheetRunner runSheet_;
  std::unique_ptr<PVCssNode> edited_;
  int occurrence_ = 0;
  std::unique_ptr<PVCssNode> old_;
};
