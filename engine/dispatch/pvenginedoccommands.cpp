// The engine's own document commands (opening, new documents, closing,
// switching, help and a few view toggles), its active document target and
// closing every document.
#include "engine/host/pvengineservices.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/commands/pvoperation.h"
#include "engine/dispatch/pvdoccommandprovider.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/formats/pvdocformhosts.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pvhelprequests.h"
#include "engine/host/pvwritingtoolshost.h"
#include "engine/settings/pvstartupsettings.h"
#include "model/document/pvdocument.h"

#include <algorithm>

namespace {

constexpr int kPaneNew = 1;
constexpr int kPaneOpen = 5;
constexpr int kPaneSeven = 7;
constexpr int kPaneDocument = 8;
constexpr int kPaneSixtyEight = 68;
constexpr int kDmsDeclined = 6;

}  // namespace

PVOperation* PVEngineServices::CreateOperation(PVCommand& command) {
  if (PVOperation* operation = CreateDocumentOperation(command)) return operation;
  if (PVOperation* operation = PVDocListEngine::CreateOperation(command)) return operation;
  return CreateMacroOperation(command);
}

PVOperation* PVEngineServices::ShowPaneHandled(int pane) {
  if (docCommands_) docCommands_->ShowPane(pane, true);
  return pvHandledOperation();
}

PVOperation* PVEngineServices::CreateDocumentOperation(PVCommand& command) {
  PVStartupSettings& settings = pvSettings();
  PVInt32 id = command.GetCommandId();
  if (id == 30 && settings.access_dms_files && !settings.own_menu_items_for_dms && !command.GetFlag())
    command.SetCommandId(id = 56);
  const bool withValue = command.HasValue();
  PVDocCommandProvider* shell = docCommands_;
  switch (id) {
    case 11: return shell ? shell->MakeRefreshOperation(command) : pvHandledOperation();
    case 32: return shell ? shell->MakeOpenOperation(command, false) : nullptr;
    case 54:
      // Without a document-management system the open pane is shown.
      if (!withValue) return OpenFromDocumentManagement() == kDmsDeclined ? ShowPaneHandled(kPaneOpen) : pvHandledOperation();
      [[fallthrough]];
    case 57601:
      if (!withValue) return ShowPaneHandled(kPaneOpen);
      return shell ? shell->MakeOpenOperation(command, settings.view_for_open != 0) : nullptr;
    case 57600:
      if (!withValue) return ShowPaneHandled(kPaneNew);
      return shell ? shell->MakeNewDocumentOperation(command, settings.view_for_open) : nullptr;
    case 20010: {
      if (!withValue) {
        std::optional<std::u16string> rules = shell ? shell->ChooseRulesFile() : std::nullopt;
        if (!rules) return pvHandledOperation();
        // The command refers to the text: it is kept until the next choice.
        chosenRulesFile_ = std::move(*rules);
        command.SetString(chosenRulesFile_.c_str());
      }
      return shell ? shell->MakeNewDocumentOperation(command, settings.view_for_open) : nullptr;
    }
    case 20201: return withValue ? pvHandledOperation() : ShowPaneHandled(kPaneSeven);
    case 57602: return shell ? shell->MakeCloseOperation(command) : nullptr;
    case 295: return shell ? shell->MakeActivateOperation(command) : nullptr;
    case 51:
    case 56:
    case 453: return pvHandledOperation();
    // Help and pane 68 are shown at once: nothing to record, and nothing
    // left for another target.
    case 454: pvShowHelpContents(); return pvHandledOperation();
    case 455:
      pvShowHelpIndexOrCall(settings.use_htmlhelp ? kHelpIndex : kHelpKeyword, 0);
      return pvHandledOperation();
    case 456: pvShowHelpOnHelp(); return pvHandledOperation();
    case 461: return ShowPaneHandled(kPaneSixtyEight);
    case 20724:
      settings.draw_grid_on_borderless_tables = !settings.draw_grid_on_borderless_tables;
      for (int i = 0; i < GetDocumentTargetCount(); ++i)
        if (auto* editor = dynamic_cast<PVDocEditor*>(GetDocumentTarget(i))) editor->RepaintAll();
      return pvHandledOperation();
    default: return nullptr;
  }
}

// No document-management connection exists on this platform: the answer is
// always "declined".
int PVEngineServices::OpenFromDocumentManagement() { return kDmsDeclined; }

PVDocEditor* PVEngineServices::SetActiveTarget(PVDocEditor* target) {
  PVDocEditor* previous = gActiveEditor;
  if (target != previous) SetStateChanged(true);
  macros_.RebuildMacroShortcuts(target);
  gActiveEditor = target;
  pvProofingUpdate(target);
  if (!target && docCommands_) docCommands_->ShowPane(kPaneDocument, false);
  PVDocument* document = target ? target->GetDocument() : nullptr;
  NotifyDocMgmtObservers([&](DocMgmtObserver& observer) { return observer.OnDocTypeChanged(document); });
  if (!target) {
    if (GetHost()) GetHost()->IdleUpdate();
    macros_.RebuildMacroShortcuts(nullptr);
  }
  return previous;
}

PVDocEditor* PVEngineServices::CloseDocumentTarget(PVDocEditor* target) {
  // Forms kept for the next idle may still point into the document.
  if (target) pvForgetDocFormHosts(*target);
  if (target != gActiveEditor) {
    PVEngineBase::OnDocumentClosing(target);
    return gActiveEditor;
  }
  const int index = FindDocumentTarget(target);
  PVDocEditor* next = nullptr;
  for (int step = 1; index >= 0 && step < GetDocumentTargetCount() && !next; ++step)
    next = dynamic_cast<PVDocEditor*>(GetDocumentTarget((index + step) % GetDocumentTargetCount()));
  PVEngineBase::OnDocumentClosing(target);
  SetActiveTarget(next);
  return target;
}

void PVEngineServices::OnDocumentClosing(PVDocCmdTarget* target) {
  if (auto* editor = dynamic_cast<PVDocEditor*>(target)) {
    CloseDocumentTarget(editor);
    return;
  }
  PVEngineBase::OnDocumentClosing(target);
}

// Every document, the active one first, is closed by force; then whatever
// the host still lists.
void PVEngineServices::CloseAllDocuments() {
  auto closeForced = [&](PVDocEditor* editor) {
    if (docCommands_) docCommands_->RequestClose(*editor, true);
    CloseDocumentTarget(editor);
  };
  if (gActiveEditor) closeForced(gActiveEditor);
  while (GetDocumentTargetCount() > 0) {
    auto* editor = dynamic_cast<PVDocEditor*>(GetDocumentTarget(0));
    if (!editor) {
      RemoveDocumentTarget(GetDocumentTarget(0));
      continue;
    }
    closeForced(editor);
  }
}

// Application exit: the macro files first, then each open document's own
// question, once each; a refusal keeps the program running.
PVOperation* PVEngineServices::QueryCloseAll() {
  if (!macros_.QuerySaveMacroFiles()) return nullptr;
  PVDocEditor* asked = nullptr;
  while (PVDocEditor* editor = GetHost() ? GetHost()->GetFirstDocTarget() : nullptr) {
    // A host that still lists a document it has closed is not asked again.
    if (editor == asked) break;
    if (!docCommands_ || !docCommands_->RequestClose(*editor, false)) return nullptr;
    asked = editor;
    CloseDocumentTarget(editor);
  }
  return pvHandledOperation();
}
