#pragma once

#include "base/commands/pvoperation.h"
#include "engine/operations/pvfindoperation.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class PVCaretPos;
class PVDocEditor;
class PVDocument;
class PVFindPaneAccess;
class PVFindSpec;
class PVSpan;

// The frame of a run over every match: the engine busy, a view-update
// bracket with the display held, the counts found and replaced shown. With
// nothing replaced the selection from before comes back and the command
// fails; otherwise the result is selected before the displays come back.
void pvRunOverEveryMatch(PVDocEditor& editor, PVFindPaneAccess* pane, const PVCaretPos& before,
                         const std::function<PVInt32(PVInt32& found)>& replaceMatches,
                         const std::function<void()>& selectResult);
// Where such a run begins: with wrap the whole document forward from its
// start, wrap off for the run (the answer is the option to restore);
// without it at the selection, collapsed to the side the search leaves
// from so that the selection is included, unless the run starts after it.
bool pvStartRunOverEveryMatch(PVFindSpec& spec, PVDocument& document, const PVCaretPos& selection,
                              bool afterSelection);

// Replace all (327, 481, 487): every match from the selection on (the whole
// document with wrap) is replaced by the pane's replacement, expanded for
// each match. Empty matches are stepped over, matches the rules do not let
// go are counted as found only. Message 3676 gives both counts; with
// nothing replaced the command fails. Each replacement keeps its range and
// the content it removed, so one undo takes all of them back.
class PVReplaceAllOperation : public PVOperation {
public:
  PVReplaceAllOperation(PVInt32 commandId, PVDocEditor* editor, PVFindPaneAccess* pane);
  ~PVReplaceAllOperation() override;

  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override;
  void Do() override;
  void Undo() override;
  void Redo() override;

protected:
  // Whether the rules let the match go for the replacement.
  virtual bool MayReplace(const PVSpan& match);
  // Puts the match's replacement into the scratch document; false skips the match.
  virtual bool FillReplacement(PVDocument& scratch);
  // Without wrap the run starts after a selection (markup), or at its start
  // so that the selection is included (text).
  virtual bool StartsAfterSelection() const { return false; }
  PVFindSpec& Spec() const { return *spec_; }
  const std::u16string& Replacement() const { return replacement_; }

private:
  // A replaced range and the content it held (which goes back at undo).
  struct Replaced {
    std::unique_ptr<PVSpan> range;
    std::unique_ptr<PVDocument> content;
  };

  // The loop over the matches; the number replaced.
  PVInt32 ReplaceMatches(PVInt32& found);
  bool Replace(const PVSpan& match);
  bool StepPastEmptyMatch();
  // Exchanges each replaced range with the content kept for it.
  void ExchangeAll(bool backward);
  void SelectAfterLast();

protected:
  PVDocEditor* editor_;     // not owned
  PVFindPaneAccess* pane_;  // not owned; null without a pane

private:
  std::unique_ptr<PVFindSpec> spec_;  // until the editor takes it as its last find
  std::u16string replacement_;
  bool blankReplacement_ = false;
  bool forward_ = true;
  std::unique_ptr<PVCaretPos> before_;  // the selection before the command
  std::vector<Replaced> replaced_;      // in the order they were made
  PVFindSettings settings_;  // for the statement
};
