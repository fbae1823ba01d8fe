#pragma once

#include "base/commands/pvoperation.h"

#include <memory>

class PVCommand;
class PVCaretPos;
class PVCommandArgs;
class PVDocEditor;
class PVFindPaneAccess;
class PVFindSpec;

// The options and texts of a find, as a statement records them.
struct PVFindSettings {
  bool caseSensitive = false;
  bool forward = true;
  bool patterns = false;
  bool wrap = false;
  bool wholeWords = false;
  std::u16string findText;
  std::u16string replaceText;
  std::u16string constraintText;
};

// The find specification of a command: from its argument list (20103), else
// from the pane's texts and options. 20102 and 20114 take the pane's current
// find command and go forward or backward. A setting that fails raises the
// silent failure.
std::unique_ptr<PVFindSpec> pvMakeFindSpec(PVCommand& command, PVDocEditor& editor, PVFindPaneAccess* pane);
PVFindSettings pvFindSettingsOf(const PVFindSpec& spec);
// Whether the selection is itself a match of the find, which is
// left over the selection.
bool pvIsSelectionAMatch(PVFindSpec& spec, const PVCaretPos& selection);

// The engine is busy while a find or replacement runs.
class PVFindBusyScope {
public:
  PVFindBusyScope();
  ~PVFindBusyScope();
  PVFindBusyScope(const PVFindBusyScope&) = delete;
  PVFindBusyScope& operator=(const PVFindBusyScope&) = delete;
};

// Appends the arguments of Selection.Find.Execute for a command; false (after
// the five booleans) for a command with no statement.
bool pvWriteFindArguments(PVInt32 commandId, const PVFindSettings& settings, PVCommandArgs& arguments);
// The statement of a find or replace command under its script name, with
// the comment naming its action; null for a command that records nothing.
PVWChar* pvFindStatement(const PVWChar* name, PVInt32 commandId, const PVFindSettings& settings);

// Find next, previous, from the pane's pages and with an argument list
// (20102, 20114, 475-477, 20103): the match becomes the selection and the
// editor's last find. Nothing found refuses the command, after message 3671
// while the pane wants failures reported.
class PVFindOperation : public PVOperation {
public:
  PVFindOperation(PVInt32 commandId, PVDocEditor* editor, PVFindPaneAccess* pane);
  ~PVFindOperation() override;

  static bool Handles(PVInt32 commandId);
  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override;
  void Do() override;

private:
  PVDocEditor* editor_;      // not owned
  PVFindPaneAccess* pane_;   // not owned; null without a pane
  PVInt32 recordedId_;       // the id as the command came, for the statement
  std::unique_ptr<PVFindSpec> spec_;
  PVFindSettings settings_;
};
