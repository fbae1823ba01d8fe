// The application's commands, their routing, key translation and idle work.
#include "assets/pvfxfolders.h"
#include "cmdbars/pvcmdbarcommandui.h"
#include "cmdbars/pvcmdbarmgr.h"
#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/host/pvenginebase.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvuserinterface.h"
#include "shell/app/pvapp.h"
#include "shell/workspace/pvworkspacemgr.h"
#include "shell/app/pvappengine.h"
#include "shell/app/pvappfrontend.h"
#include "shell/app/pvappmessagebox.h"
#include "shell/bars/pvcommandids.h"
#include "shell/workspace/pvdockingmodule.h"
#include "shell/docroad/pvfiledialogs.h"
#include "shell/startup/pvshortcutfiles.h"
#include "engine/formats/pvdocformhosts.h"
#include "shell/app/pvmodulerequests.h"
#include "panes/pvpanetable.h"
#include "shell/panes/pvftpneighborhoodslot.h"
#include "shell/docroad/pvrecentfilelist.h"
#include "shell/docroad/pvrecentlabels.h"
#include "shell/app/pvshelldialogs.h"
#include "shell/views/pvviewmodes.h"
#include "shell/startup/pvsplash.h"
#include "script/host/pvscripthost.h"
#include "script/module/slmodule.h"

#include <array>
#include <fstream>

namespace {

using namespace pvcmd;

constexpr std::size_t kMaxPath = 260;
constexpr std::array<const char16_t*, 6> kFramesPages = {u"HeaderContents.htm", u"Contents.htm", u"Footer.htm",
                                                         u"Header.htm", u"HeaderFooterContents.htm",
                                                         u"HeaderFooter.htm"};

// Application commands that are engine commands under another number.
int engineCommandOf(int id) {
  switch (id) {
    case kHelpContents: return 454;
    case 30039: return 456;
    case 30041: return 455;
    case 30042: return 458;
    case 30043: return 460;
    case 30044: return 457;
    case 30047: return 203;
    case 30048: return 204;
    case kPreferences: return 461;
    default: return 0;
  }
}

bool isRecorderCommand(int id) {
  return id == kMacros || id == kRecordMacro || id == kWhileRecording || id == kWhileNotRecording;
}

std::u16string iniString(const char16_t* name) {
  const std::unique_ptr<PVWChar, PVFreeDeleter> value(pvGetIniString(name, u""));
  return value ? std::u16string(value.get()) : std::u16string();
}

// The command bars' view of a command's update.
class CommandStateUI : public PVCmdBarCommandUI {
public:
  explicit CommandStateUI(PVCommandState& state) : state_(state) {}
  void Enable(bool on) override { state_.enabled = on; }
  void SetCheck(bool on) override { state_.checked = on; }

private:
  PVCommandState& state_;
};

}  // namespace

bool PVApp::RouteCommand(int id) {
  if (cmdBars_->OnCmdMsg(id, nullptr)) return true;
  if (isRecorderCommand(id)) return DispatchEngineCommand(id);
  for (const std::unique_ptr<PVModule>& module : modules_)
    if (module->OnCommand(id)) return true;
  // The track-changes dialogs are the application's, not a document command.
  if ((id == kTrackChangesReview || id == kTrackChangesOptions) && HandleAppCommand(id)) return true;
  if (documents_->RouteCommand(id)) return true;
  if (workspace_ && workspace_->RunCommand(id)) return true;
  if (HandleAppCommand(id)) return true;
  return scriptHost_ && scriptHost_->RouteCommand(id);
}

bool PVApp::RouteUpdate(int id, PVCommandState& state) {
  CommandStateUI update(state);
  if (cmdBars_->OnCmdMsg(id, &update)) return true;
  for (const std::unique_ptr<PVModule>& module : modules_)
    if (module->OnUpdateCommand(id, state)) return true;
  if (workspace_ && workspace_->UpdateCommandState(id, front_.IsFullScreen(), state)) return true;
  if (UpdateAppCommand(id, state) || documents_->RouteUpdate(id, state)) return true;
  SLCommandState module;
  if (!scriptHost_ || !scriptHost_->RouteUpdate(id, module)) return false;
  state.enabled = module.enabled;
  state.checked = module.checked;
  return true;
}

bool PVApp::DispatchEngineCommand(int command, const std::u16string* text) {
  return engine_->Exists() && engine_->Dispatch(command, text);
}

bool PVApp::RunFileCommand(std::u16string_view macro, const std::function<void()>& builtIn) {
  if (RunNamedMacro(macro)) return true;
  builtIn();
  return true;
}

bool PVApp::HandleAppCommand(int id) {
  if (const int engineCommand = engineCommandOf(id)) {
    DispatchEngineCommand(engineCommand);
    return true;
  }
  if (id >= kFirstRecentFile && id <= kLastRecentFile) {
    const std::size_t index = static_cast<std::size_t>(id - kFirstRecentFile);
    if (recentFiles_ && index < recentFiles_->Entries().size()) documents_->Open(recentFiles_->Entries()[index]);
    return true;
  }
  if (id >= kFirstFramesPage && id <= kLastFramesPage) {
    OpenFramesPage(kFramesPages[static_cast<std::size_t>(id - kFirstFramesPage)]);
    return true;
  }
  switch (id) {
    // The file commands' low-resources check always passes: this platform
    // has no resource meter.
    case kFileNew:
      return RunFileCommand(u"File_New", [this] { NewDocument(GetOpenRequest()); });
    case kFileOpen:
      return RunFileCommand(u"File_Open", [this] { RunOpenDialog(); });
    case kOpenTemplate:
    case kNewPage: {
      const bool fromTemplate = id == kOpenTemplate;
      return RunFileCommand(fromTemplate ? u"File_Open_Template" : u"File_New_Page", [&] {
        PVOpenRequest request;
        (fromTemplate ? request.fromTemplate : request.newPage) = true;
        NewDocument(&request);
      });
    }
    case kSaveAll:
      return RunFileCommand(u"File_SaveAll", [this] { SaveAllDocuments(); });
    case kCloseAll:
      return RunFileCommand(u"File_CloseAll", [this] { CloseAllDocuments(); });
    case kRunChosenMacro: {
      const std::u16string macro = cmdBars_->GetChosenMacro();
      if (!macro.empty()) RunMacroCommand(macro);
      return true;
    }
    case kAppExit:
      front_.RequestClose();
      return true;
    case kTips:
      ShowTips(false);
      return true;
    case kCompanionCheck: case kCompanionReport:
      SendToCompanion(id);
      return true;
    case kTrackChangesOptions:
      pvShellDialogs().RunTrackChangesOptions(profile_.get());
      return true;
    case kTrackChangesReview:
      if (gActiveEditor) pvShellDialogs().RunTrackReview(*gActiveEditor);
      return true;
    case kSiteManager:
      pvShellDialogs().RunSiteManager(false);
      return true;
    case kFtpNeighborhood:
      pvToggleFtpNeighborhoodPane();
      return true;
    case kHelp: case 20834: case 20837:
      return true;  // help comes later
    default: return false;
  }
}

void PVApp::RunOpenDialog() {
  PVFileDialogContext context;
  context.plainTextAvailable = IsPlainTextViewAllowed();
  context.templates = docTemplates_;
  context.profile = profile_.get();
  context.haveDocument = documents_->GetCount() > 0;
  const int active = documents_->GetActiveIndex();
  if (active >= 0) context.activeDocumentPath = documents_->GetPath(active);
  PVFileDialog dialog(true, 0, u"", std::move(context));
  pvPromptFileName(dialog, [this](const std::u16string& chosen) {
    const std::optional<std::u16string> path = pvResolveOpenName(chosen);
    return path && documents_->Open(*path) >= 0;
  });
}

void PVApp::OpenFramesPage(std::u16string_view fileName) {
  std::u16string path = iniString(u"templates_path");
  path += u"/Frames Pages/";
  path += fileName;
  if (path.size() > kMaxPath) {
    pvErrorBox(pvLoadMessage(7099));
    return;
  }
  if (!std::ifstream(pvToUtf8(path))) {
    std::u16string text;
    pvErrorBox(pvFormatMessageString(text, 7098, path.c_str()).c_str());
    return;
  }
  PVOpenRequest request;
  request.templatePath = path;
  NewDocument(&request);
  if (IsBrowserAvailable()) DispatchEngineCommand(kEngineBrowserRefresh);
}

bool PVApp::UpdateAppCommand(int id, PVCommandState& state) {
  const bool activeEditor = gActiveEditor != nullptr;
  switch (id) {
    case kPreferences: case kSiteManager: case kFtpNeighborhood: case 30047: case 30048: case kOpenTemplate: case kNewPage:
    case kFileNew: case kFileOpen: case kAppExit: case kMacros:
      state.enabled = true;
      return true;
    case kFileClose: case kFileSaveAs: case kCloseAll: case kCompanionCheck: case kCompanionReport:
      state.enabled = activeEditor;
      return true;
    case kFileSave:
    case kSaveAll:
      state.enabled = activeEditor;
      return true;
    case kFirstRecentFile:
      state.enabled = recentFiles_ && !recentFiles_->Entries().empty();
      return true;
    case kRecordMacro: {
      const bool recording = engine_->Exists() && engine_->IsRecordingMacro();
      state.enabled = true;
      state.text = pvLoadMessage(recording ? 3692 : 3693);
      return true;
    }
    case kWhileRecording:
    case kWhileNotRecording: {
      const bool recording = engine_->Exists() && engine_->IsRecordingMacro();
      state.enabled = id == kWhileRecording ? recording : !recording;
      return true;
    }
    case kHelpContents: case kTips: case kAppAbout: case kTrackChangesOptions:
      state.enabled = true;
      return true;
    case kTrackChangesReview:
      state.enabled = gActiveEditor != nullptr;
      return true;
    default: return false;
  }
}

bool PVApp::PreTranslateKey(const PVKeyStroke& stroke, bool focusInEditingView) {
  if (currentModule_ && currentModule_->PreTranslateMessage(stroke)) return true;
  if (!focusInEditingView) return false;
  for (const PVAccelTable* table : {&mainAccelerators_, &secondAccelerators_}) {
    if (const std::optional<std::uint16_t> command = table->Find(stroke)) {
      const FXCommandSourceScope fromAccelerator(kAcceleratorNotifyCode);
      RouteCommand(*command);
      return true;
    }
  }
  return false;
}

bool PVApp::OnIdle(long count) {
  if (!firstIdleDone_) {
    firstIdleDone_ = true;
    gPaneTable.IdleUpdatePanes();
    front_.FocusEditingView();
    PVSplashNotify(kSplashNotWanted);
    SaveRegistration();
    if (saveFreshBars_) cmdBars_->SaveApplicationBars(GetProductCode());
    saveFreshBars_ = false;
    ShowTips(true);
  }
  cmdBars_->DeleteRemovedControls();
  pvDeletePendingItems();
  // The macro maps that buttons and macro keys consult, and On_Update_UI.
  IdleUpdate();
  bool more = false;
  for (const std::unique_ptr<PVModule>& module : modules_) more = module->OnIdle(count) || more;
  return more;
}

void PVApp::SetStatusText(std::u16string_view text) {
  statusText_.Set(text);
  front_.SetStatusText(statusText_.Get());
}

int PVApp::DoMessageBox(std::u16string_view text, unsigned style) {
  const PVMessageBoxPlan plan = pvPlanMessageBox(style, pvMessageBoxMode().interfaceOn, startupComplete_,
                                                 GetProductText(kCaption), appName_);
  if (!plan.show) return plan.answer;
  return pvUserInterface().ShowMessageBox(text, plan.caption, plan.style);
}

void PVApp::HandleModuleRequest(PVModuleRequest& request) {
  pvHandleModuleRequest(request, *documents_, [this](int command) { return DispatchEngineCommand(command); });
}

bool PVApp::CreateModulePanes(PVDockingHost& frame) {
  for (const std::unique_ptr<PVModule>& module : modules_)
    if (!module->CreatePanes(frame)) return false;
  return true;
}

bool PVApp::GetMessageString(int id, std::u16string& text) {
  if (cmdBars_->GetPrompt(id, text)) return true;
  if (id >= kFirstRecentFile && id <= kLastRecentFile && recentFiles_) {
    const std::size_t index = static_cast<std::size_t>(id - kFirstRecentFile);
    if (index < recentFiles_->Entries().size()) {
      pvFormatMessageString(text, 7043, recentFiles_->Entries()[index].c_str());
      return true;
    }
  }
  for (const std::unique_ptr<PVModule>& module : modules_)
    if (module->GetMessageString(id, text)) return true;
  return false;
}

void* PVApp::GetMainWnd() const { return startupComplete_ ? front_.GetMainWindow() : recordedFrame_; }

void PVApp::AddToRecentFileList(std::u16string_view path) {
  if (recentFiles_) recentFiles_->Add(path);
}
