#include "shell/app/pvappdocservices.h"

#include "base/commands/pvcommand.h"
#include "base/memory/pvheap.h"
#include "base/urls/pvpath.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/host/pvenginebase.h"
#include "engine/macros/pvenginemacros.h"
#include "shell/app/pvapp.h"
#include "shell/docroad/pvdocpaths.h"
#include "shell/docroad/pvdocument.h"
#include "shell/docroad/pvfiledialogs.h"
#include "shell/docroad/pvnewfromrulesop.h"
#include "shell/docroad/pvopenfileop.h"
#include "shell/docroad/pvopenquestions.h"
#include "shell/docroad/pvopentextop.h"
#include "shell/docroad/pvreparsesourceop.h"
#include "shell/scripting/pvmacrosets.h"
#include "shell/docroad/pvtemplatechooser.h"
#include "shell/views/pvviewmodes.h"

#include <filesystem>

namespace {

// An existing file without a byte: a template that names no document type.
bool isEmptyFile(std::u16string_view path) {
  std::error_code error;
  const std::filesystem::path native(pvNativePath(path));
  return std::filesystem::is_regular_file(native, error) && std::filesystem::file_size(native, error) == 0 && !error;
}

}  // namespace

PVDocOpenTarget::PVDocOpenTarget(PVDocServices& services, PVOpenQuestions& questions)
    : services_(services), questions_(questions) {}

PVOperation* PVDocOpenTarget::CreateOperation(PVCommand& command) {
  // The engine may have come after this target was made: it is always the next one.
  SetParent(gEngine);
  const PVInt32 id = command.GetCommandId();
  const bool carriesPath = command.GetString() || command.HasArgs();
  if ((id == PVOpenFileOp::kCmdOpen || id == PVOpenFileOp::kCmdOpenSecond) && carriesPath)
    return new PVOpenFileOp(id, this, services_, questions_);
  if (id == PVReparseSourceOp::kCmdReparse && command.HasArgs())
    return new PVReparseSourceOp(this, services_, questions_);
  if (id == PVOpenTextOp::kCmdOpenText && carriesPath) return new PVOpenTextOp(id, this, services_, questions_);
  if (id == PVOpenFileOp::kCmdOpenString && command.HasArgs()) return new PVOpenFileOp(id, this, services_, questions_);
  if (id == PVOpenFileOp::kCmdOpenTemplate && carriesPath)
    return new PVOpenFileOp(id, this, services_, questions_);
  if ((id == PVDoc::kCmdNew || id == PVOpenFileOp::kCmdOpenTemplate) && !carriesPath) return NewFromChosenTemplate(command);
  if ((id == PVNewFromRulesOp::kCmdNew || id == PVNewFromRulesOp::kCmdNewFromRules) && carriesPath)
    return new PVNewFromRulesOp(id, this, services_, questions_);
  // Without a rules file, 20010 goes on to the engine, which asks for one.
  return nullptr;
}

PVOperation* PVDocOpenTarget::NewFromChosenTemplate(PVCommand& command) {
  std::optional<std::u16string> chosen = services_.ChooseNewDocTemplate();
  // Cancelled: nothing happened, and nothing is to be recorded.
  if (!chosen) return pvHandledOperation();
  if (isEmptyFile(*chosen)) {
    // An empty template names no document type: the new document is made
    // from the rules file the author is asked for next.
    command.SetCommandId(PVNewFromRulesOp::kCmdNewFromRules);
    return nullptr;
  }
  // The command refers to the text: it is kept until the next choice.
  chosenTemplate_ = std::move(*chosen);
  command.SetCommandId(PVOpenFileOp::kCmdOpenTemplate);
  command.AddStringArg(chosenTemplate_.c_str());
  command.AddObjectArg(services_.GetOpenRequest());
  return new PVOpenFileOp(PVOpenFileOp::kCmdOpenTemplate, this, services_, questions_);
}

PVAppDocServices::PVAppDocServices(PVApp& app) : app_(app), openTarget_(*this, pvDefaultOpenQuestions()) {}

bool PVAppDocServices::RunNamedMacro(std::u16string_view name) { return app_.RunNamedMacro(name); }

bool PVAppDocServices::FireEventMacro(std::u16string_view name) { return app_.FireEventMacro(name, true); }

bool PVAppDocServices::HasMacro(std::u16string_view name) {
  return app_.GetMacroSets() && app_.GetMacroSets()->HasMacro(name, true);
}

PVOpenRequest* PVAppDocServices::GetOpenRequest() { return app_.GetOpenRequest(); }

void PVAppDocServices::AddToRecentFiles(std::u16string_view path) { app_.AddToRecentFileList(path); }

void PVAppDocServices::SetSavePath(std::u16string_view folder) { app_.lastSaveFolder = folder; }

std::optional<std::u16string> PVAppDocServices::PromptFileName(int titleMessage, std::u16string_view proposed) {
  PVFileDialogContext context;
  context.plainTextAvailable = IsPlainTextViewAllowed();
  context.templates = app_.GetDocTemplates();
  context.profile = app_.GetProfile();
  context.haveDocument = true;
  // Another window's document may not be replaced; the document's own file may.
  const std::u16string own(proposed);
  PVAppDocuments& documents = app_.GetDocuments();
  context.isOpenInEditor = [&documents, own](std::u16string_view path) {
    return !pvSameDocumentPath(path, own) && documents.FindByPath(path) >= 0;
  };
  PVFileDialog dialog(false, titleMessage, proposed, std::move(context));
  if (!pvPromptFileName(dialog, nullptr) || dialog.GetResult().empty()) return std::nullopt;
  return dialog.GetResult().front();
}

std::optional<std::u16string> PVAppDocServices::ChooseNewDocTemplate() {
  const std::unique_ptr<PVWChar, PVFreeDeleter> folder(pvGetIniString(u"templates_path", u"${PVDIR}\\Template"));
  if (!templateGroups_) {
    const PVCustomization* application = gEngine ? gEngine->GetCustomization() : nullptr;
    templateGroups_ = application ? pvBuildTemplateGroups(*application) : std::vector<PVTemplateGroup>();
  }
  return pvChooseNewDocTemplate(folder ? pvNormalizeSeparators(folder.get()) : std::u16string(), *templateGroups_,
                                app_.GetProfile());
}

// The keys of the macros follow the active document's macro set.
void PVAppDocServices::OnActiveDocumentChanged(PVDocument* document) {
  app_.OnDocTypeChanged(document);
  pvRebuildMacroShortcuts();
}

void PVAppDocServices::OnDtdOpened(PVDocument& document) { app_.OnDtdOpenComplete(&document); }

bool PVAppDocServices::DispatchDocumentCommand(PVCommand& command) {
  return pvDispatchCommand(openTarget_, command);
}
