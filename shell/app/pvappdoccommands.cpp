#include "shell/app/pvappdoccommands.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/commands/pvoperation.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvappdocuments.h"
#include "shell/docroad/pvnewfromrulesop.h"
#include "shell/docroad/pvopenquestions.h"
#include "panes/pvpanetable.h"
#include "shell/docroad/pvrulesfiledlg.h"

#include <functional>

namespace {

// A DTD or a schema: the "either" texts and filters of the rules-file dialog.
constexpr int kEitherKind = 24;

// An operation that runs one step of the application; the step raises a
// failure when it could not be carried out. A step that records its
// command's statement name does so once it is done.
class PVAppStepOperation : public PVOperation {
public:
  PVAppStepOperation(PVInt32 commandId, std::function<void()> step, bool recordsName)
      : PVOperation(commandId, nullptr), step_(std::move(step)), recordsName_(recordsName) {}
  void Do() override {
    step_();
    PVOperation::Do();
  }
  PVWChar* GetScriptText() override { return recordsName_ ? PVOperation::GetScriptText() : nullptr; }

private:
  std::function<void()> step_;
  bool recordsName_;
};

PVOperation* makeStep(const PVCommand& command, std::function<void()> step, bool recordsName = false) {
  return new PVAppStepOperation(command.GetCommandId(), std::move(step), recordsName);
}

std::u16string pathOf(const PVCommand& command) { return command.GetString() ? command.GetString() : u""; }

int indexOfEditor(const PVAppDocuments& documents, const PVDocEditor* editor) {
  for (int i = 0; editor && i < documents.GetCount(); ++i)
    if (documents.GetEditor(i) == editor) return i;
  return -1;
}

}  // namespace

int PVAppDocCommands::DocumentOf(const PVCommand& command) const {
  const PVAppDocuments& documents = app_.GetDocuments();
  // The engine names the document by its editor (ActivateDocTarget).
  if (auto* editor = static_cast<PVDocEditor*>(command.GetPointer())) return indexOfEditor(documents, editor);
  const std::u16string path = pathOf(command);
  return path.empty() ? indexOfEditor(documents, gActiveEditor) : documents.FindByPath(path);
}

PVOperation* PVAppDocCommands::MakeOpenOperation(PVCommand& command, bool) {
  const std::u16string path = pathOf(command);
  if (path.empty()) return nullptr;
  return makeStep(command, [this, path] {
    if (!app_.OpenRequestedFile(path)) pvThrowFailure(&gDefaultFailure);
  });
}

PVOperation* PVAppDocCommands::MakeCloseOperation(PVCommand& command) {
  const int index = DocumentOf(command);
  if (index < 0) return nullptr;
  // A cancelled save question keeps the document open and ends the
  // command silently.
  return makeStep(
      command,
      [this, index] {
        PVAppDocuments& documents = app_.GetDocuments();
        if (!documents.SaveIfModified(index)) pvThrowFailure(&gDefaultFailure);
        if (PVDocEditor* editor = documents.GetEditor(index)) editor->EndTypingRun();
        documents.Close(index);
      },
      true);
}

// The document named by the command, else the one after the active one
// (wrapping to the first); none, or the active one itself, ends the command
// silently.
PVOperation* PVAppDocCommands::MakeActivateOperation(PVCommand& command) {
  const PVAppDocuments& documents = app_.GetDocuments();
  const int active = indexOfEditor(documents, gActiveEditor);
  int index = DocumentOf(command);
  if (pathOf(command).empty() && active >= 0) index = (active + 1) % documents.GetCount();
  if (index < 0 || index == active) pvThrowFailure(&gDefaultFailure);
  return makeStep(command, [this, index] { app_.GetDocuments().Activate(index); }, true);
}

PVOperation* PVAppDocCommands::MakeRefreshOperation(PVCommand& command) {
  return makeStep(command, [] {
    if (gActiveEditor) gActiveEditor->UpdateCommandStates();
  });
}

PVOperation* PVAppDocCommands::MakeNewDocumentOperation(PVCommand& command, int) {
  if (!command.GetString() && !command.HasArgs()) return nullptr;
  return new PVNewFromRulesOp(command.GetCommandId(), nullptr, services_, pvDefaultOpenQuestions());
}

PVAppDocCommands::PVAppDocCommands(PVApp& app) : app_(app), services_(app), panes_(gPaneTable) {}

void PVAppDocCommands::ShowPane(int pane, bool show) { panes_.ShowPane(pane, show); }

void PVAppDocCommands::ShowFindPane(std::u16string_view selectionText) { panes_.ShowFindPane(selectionText); }

PVFindPaneAccess* PVAppDocCommands::GetFindPane() { return panes_.GetFindPane(); }

std::optional<std::u16string> PVAppDocCommands::ChooseRulesFile() { return pvBrowseDocTypeFile(kEitherKind); }

bool PVAppDocCommands::RequestClose(PVDocEditor& editor, bool force) {
  PVAppDocuments& documents = app_.GetDocuments();
  const int index = indexOfEditor(documents, &editor);
  if (index < 0) return true;
  if (!documents.SaveIfModified(index) && !force) return false;
  documents.Close(index);
  return true;
}
