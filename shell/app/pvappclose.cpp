// The close of the main frame and the exit of the application, in their order.
#include "base/memory/pvheap.h"
#include "base/core/pvmessages.h"
#include "base/pvrc/pvinigetters.h"
#include "base/pvrc/pvrc.h"
#include "base/pvrc/pvuserdirs.h"
#include "platform/ui/pvmessageboxes.h"
#include "engine/formats/pvdocformhosts.h"
#include "platform/ui/pvuserinterface.h"
#include "automation/pvapplicationobj.h"
#include "engine/host/pvdocsite.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvappengine.h"
#include "shell/app/pvappfrontend.h"
#include "cmdbars/pvcmdbarmgr.h"
#include "shell/app/pvmodule.h"
#include "panes/pvpanetable.h"
#include "shell/docroad/pvrecentfilelist.h"
#include "script/host/pvscripthost.h"
#include "shell/startup/pvuserfolder.h"
#include "shell/views/pvviewstates.h"
#include "shell/workspace/pvworkspacemgr.h"

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t kFirstRunLimit = 0xFFFFFFF;
constexpr unsigned kExclamationOk = 0x30;

// The message of the first program that keeps the editor open; none when nothing does.
std::optional<std::u16string> exitBlockedBy() {
  PVApplicationObj* application = pvStartupApplicationObj();
  return application ? application->ExitBlockers().FirstMessage() : std::nullopt;
}

LONG quitOption() {
  PVApplicationObj* application = pvStartupApplicationObj();
  return application ? application->GetQuitOption() : PVApplicationObj::kPromptToSaveChanges;
}

// Every changed document that has a path is saved, without a question.
void saveModifiedWithoutAsking(PVAppDocuments& documents) {
  for (int i = 0; i < documents.GetCount(); ++i)
    if (documents.GetChangeCount(i) != 0)
      if (PVDocSite* site = documents.GetSite(i)) site->Save();
}

}  // namespace

void PVApp::QuitByAutomation() {
  skipExitMacro_ = true;
  front_.RequestClose();
}

bool PVApp::CloseMainFrame() {
  const bool quitting = skipExitMacro_;
  skipExitMacro_ = false;
  if (const std::optional<std::u16string> message = exitBlockedBy()) {
    pvMessageBox(message->c_str(), kExclamationOk, GetProductText(kCaption).c_str());
    return false;
  }
  if (!quitting && RunNamedMacro(u"File_Exit")) return false;  // the macro decides
  const LONG option = quitting ? quitOption() : PVApplicationObj::kPromptToSaveChanges;
  if (option == PVApplicationObj::kSaveChanges)
    saveModifiedWithoutAsking(*documents_);
  else if (option == PVApplicationObj::kPromptToSaveChanges && prompting_ && !documents_->SaveAllModified())
    return false;
  if (scriptHost_ && !scriptHost_->IsIdle()) {
    pvMessageBox(pvLoadMessage(7040), 0x30, GetProductText(kCaption).c_str());
    return false;
  }
  if (engine_->Exists() && !engine_->CanClose()) return false;

  // Untitled documents are closed (the workspace cannot reopen them) and
  // the views of the others kept for it.
  std::vector<int> viewTypes;
  for (int i = documents_->GetCount() - 1; i >= 0; --i)
    if (!documents_->HasPath(i)) documents_->Close(i);
  for (int i = 0; i < documents_->GetCount(); ++i) viewTypes.push_back(documents_->GetViewType(i));
  profile_->WriteString(kViewStatesSection, kViewStatesEntry, pvViewStateString(viewTypes));
  engine_->NotifyClosing();

  const bool fullScreen = front_.IsFullScreen();
  const bool normalWorkbook = front_.IsWorkbookMode();
  if (fullScreen) front_.LeaveFullScreen();
  profile_->WriteString(u"FullScreen", u"WasFullScreenAtExit", fullScreen ? u"TRUE" : u"FALSE");
  profile_->WriteString(u"FullScreen", u"WasWorkbookMode", front_.IsFullScreenWorkbookMode() ? u"TRUE" : u"FALSE");
  profile_->WriteString(u"NormalScreen", u"WasWorkbookMode", normalWorkbook ? u"TRUE" : u"FALSE");

  for (const std::unique_ptr<PVModule>& module : modules_) module->OnFrameClosing();
  if (!pvGetIniBool(u"restore_last_open_docs", true))
    for (int i = documents_->GetCount() - 1; i >= 0; --i) documents_->Close(i);
  if (workspace_) workspace_->SaveAtExit();
  cmdBars_->Shutdown(GetProductCode());
  StopContentServer();
  for (int i = documents_->GetCount() - 1; i >= 0; --i) documents_->Close(i);
  ApplicationClose();
  front_.DestroyMainFrame();
  return true;
}

void PVApp::ApplicationClose() {
  FireEventMacro(u"On_Application_Close", true);
  DeleteScriptHost();
}

void PVApp::EndSession() {
  prompting_ = false;
  CloseMainFrame();
  prompting_ = true;
  ExitInstance();
}

void PVApp::ExitInstance() {
  if (exited_) return;
  exited_ = true;
  engine_->RemoveHelpHandler(this);
  pvRemoveUIListener(&front_.GetUserInterface());
  engine_->DeleteInPlaceFrame();
  for (const std::unique_ptr<PVModule>& module : modules_) module->Exit(profile_.get());
  if (recentFiles_ && profile_) recentFiles_->WriteList(*profile_);
  if (!lastDocumentFolder.empty()) setrc(u"document_path", lastDocumentFolder.c_str());
  if (!lastSaveFolder.empty()) setrc(u"save_path", lastSaveFolder.c_str());
  engine_->CloseAllHelp();
  pvShutdownFormsHost();
  // The script modules hold the automation objects as their named items.
  DeleteScriptHost();
  ReleaseAutomationObjects();
  std::erase(pvResolutionListeners(), static_cast<PVResolutionListener*>(this));
  if (engine_->Exists()) {
    engine_->RemoveObservers(this, this);
    engine_->Destroy();
  }
  if (profile_) {
    std::int64_t firstRun = profile_->GetInt(u"application", u"FirstRun", 0) + 1;
    if (firstRun > kFirstRunLimit) firstRun = 0;
    profile_->WriteInt(u"application", u"FirstRun", firstRun);
    profile_->Save();
  }
  // The configuration set during the session is written before it is freed.
  if (rcIsInitialised()) {
    pvUserAppDataFolder(*this);
    saverc();
    closerc();
  }
  gPaneTable.Clear(false);
  gPaneTable.SetFactory(nullptr);
}
