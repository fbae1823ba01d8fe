#include "shell/wx/frame/pvwxapp.h"

#include "assets/wx/folders/pvwxfolderdialogs.h"
#include "assets/wx/pvwxassetdialogs.h"
#include "assets/wx/pvwxclipboardport.h"
#include "automation/wx/pvwxclipboardaccess.h"
#include "engine/wx/pvwxclipboard.h"
#include "layout/wx/pvwxfontcache.h"
#include "platform/ime/pvimecomposition.h"
#include "platform/text/pvutf.h"
#include "remote/webdav/localcopies/pvremoteeditmanager.h"
#include "remote/wx/pvwxftpsessions.h"
#include "script/host/wx/pvwxformdlg.h"
#include "script/wx/slwxengineerrordlg.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvappengine.h"
#include "shell/app/pvfxnetworkport.h"
#include "shell/download/pvdownload.h"
#include "shell/download/pvurldownload.h"
#include "shell/download/wx/pvwxdownloaddialog.h"
#include "shell/startup/pvsingleinstance.h"
#include "shell/wx/frame/pvmainframe.h"
#include "shell/wx/frame/pvwxautomationcalls.h"
#include "shell/wx/dialogs/pvwxbrowserlistdialog.h"
#include "shell/wx/frame/pvwxdocuments.h"
#include "shell/wx/frame/pvwxmodaldialogs.h"
#include "shell/wx/frame/pvwxsiteapplication.h"
#include "cmdbars/wx/pvwxmacrosdialog.h"
#include "shell/wx/dialogs/pvwxshelldialogs.h"
#include "shell/wx/dialogs/pvwxspellingwindow.h"

#include <csignal>

#include <glib-unix.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/weakref.h>
#include <wx/uilocale.h>

wxIMPLEMENT_APP_NO_MAIN(PVWxApp);

namespace {

constexpr int kTerminateCheckMs = 200;

gboolean onTerminateSignal(gpointer app) {
  static_cast<PVWxApp*>(app)->RequestTermination();
  return G_SOURCE_CONTINUE;
}

}  // namespace

PVWxApp::PVWxApp() = default;

wxLayoutDirection PVWxApp::GetLayoutDirection() const {
  // The toolkit looks the locale up among all the languages it knows, the
  // first time some 12 million instructions of the main frame's creation;
  // "C" reads from left to right.
  if (wxUILocale::GetCurrent().GetName() == "C") return wxLayout_LeftToRight;
  return wxApp::GetLayoutDirection();
}

PVWxApp::~PVWxApp() = default;

int PVWxApp::FilterEvent(wxEvent& event) {
  if (event.GetEventType() != wxEVT_SHOW || !static_cast<wxShowEvent&>(event).IsShown()) return Event_Skip;
  auto* dialog = dynamic_cast<wxDialog*>(event.GetEventObject());
  if (dialog && dialog->IsTopLevel())
    dialog->CallAfter([shown = wxWeakRef<wxDialog>(dialog)] {
      if (shown && shown->IsShown()) shown->Raise();
    });
  return Event_Skip;
}

bool PVWxApp::OnInit() {
  wxInitAllImageHandlers();
  pvUseInstalledFontFamilies();
  pvInstallWxDownloadDialog();
  // FTP documents are read through the download with its progress dialog.
  pvSetRemoteFtpFetch([](const std::u16string& url) -> std::optional<std::vector<std::uint8_t>> {
    int status = 0;
    std::vector<std::uint8_t> bytes = pvDownloadUrl(pvToUtf8(url), &status);
    if (status != kDownloadOk) return std::nullopt;
    return bytes;
  });
  pvInstallWxFtpSessions();
  pvInstallWxShellDialogs();
  pvInstallWxMacroDialogs([this](bool alt, bool ctrl, bool shift, std::u16string_view key) {
    return app_ ? app_->CheckShortcutConflict(alt, ctrl, shift, key) : 0;
  });
  pvInstallWxBrowserList();
  pvUseWxProductFormDialogs();
  // Paste reads the desktop's clipboard.
  static PVWxClipboard clipboard;
  pvSetEditorClipboard(&clipboard);
  // So do the scripts' Clipboard objects.
  static PVWxClipboardAccess clipboardAccess;
  pvSetClipboardAccess(&clipboardAccess);
  // The asset manager's formats and its item dialogs.
  static PVWxClipboardPort assetClipboard;
  FXSetClipboardPort(&assetClipboard);
  static PVWxAssetDialogs assetDialogs;
  pvSetAssetDialogs(&assetDialogs);
  static PVWxFolderDialogs folderDialogs;
  FXSetFolderDialogs(&folderDialogs);
  static PVFxNetworkPort assetNetwork;
  pvSetFxNetwork(&assetNetwork);
  // A script's error asks the author in a dialog over the main window.
  slInstallWxEngineErrorDialog();
  static PVWxSiteApplication siteApplication(frontEnd_);
  slSetSiteApplication(&siteApplication);
  std::vector<std::string> words;
  for (int i = 0; i < argc; ++i) words.push_back(argv[i].ToStdString(wxConvUTF8));
  singleInstance_ = std::make_unique<PVSingleInstance>(pvDeliverOnUiThread([this] { return app_.get(); }));
  automationCalls_ = std::make_unique<PVWxAutomationCalls>();
  PVApp::Options options;
  options.singleInstance = singleInstance_.get();
  options.automationCalls = automationCalls_.get();
  app_ = std::make_unique<PVApp>(frontEnd_, pvMakeEngineAdapter(), options);
  documents_ = std::make_unique<PVWxDocuments>(*app_, frontEnd_);
  if (!app_->InitApplication(std::move(words))) {
    if (app_->IsHandedOver()) startupExitCode_ = 0;
    return false;
  }
  if (!app_->InitInstance()) return false;
  if (app_->IsRegistrationRun()) {
    startupExitCode_ = 0;
    return false;
  }
  // The writing tools' host, with its spelling window over the main window.
  pvSetProofingFrameMaker(
      [owner = frontEnd_.GetFrame()](PVProofingHost& host) { return pvMakeWxSpellingFrame(host, owner); });
  pvCreateProofingHost(frontEnd_.GetMainWindow());
  Bind(wxEVT_IDLE, &PVWxApp::OnIdle, this);
  // The signal reaches the main loop through the toolkit's main context,
  // which wakes for it: nothing polls for it meanwhile.
  terminateSource_ = g_unix_signal_add(SIGTERM, onTerminateSignal, this);
  terminateCheck_.Bind(wxEVT_TIMER, &PVWxApp::OnTerminateCheck, this);
  return true;
}

int PVWxApp::OnExit() {
  pvDeleteProofingHost();
  pvSetProofingFrameMaker(nullptr);
  if (terminateSource_) g_source_remove(terminateSource_);
  terminateSource_ = 0;
  terminateCheck_.Stop();
  if (singleInstance_) singleInstance_->Stop();
  if (app_) app_->ExitInstance();
  documents_.reset();
  app_.reset();
  pvImeRemoveContext();
  pvSetEditorClipboard(nullptr);
  pvSetClipboardAccess(nullptr);
  FXSetClipboardPort(nullptr);
  pvSetAssetDialogs(nullptr);
  FXSetFolderDialogs(nullptr);
  pvSetFxNetwork(nullptr);
  slSetSiteApplication(nullptr);
  pvSetMacroDialogs(nullptr);
  return wxApp::OnExit();
}

PVSingleInstance::Deliver pvDeliverOnUiThread(std::function<PVApp*()> receiver) {
  return [receiver = std::move(receiver)](const PVCommandLineInfo& commandLine) {
    wxTheApp->CallAfter([receiver, commandLine] {
      if (PVApp* app = receiver()) app->TakeHandedOverCommandLine(commandLine);
    });
  };
}

void PVWxApp::OnIdle(wxIdleEvent& event) {
  event.Skip();
  if (app_ && app_->OnIdle(idleCount_++)) event.RequestMore();
}

void PVWxApp::RequestTermination() {
  terminateRequested_ = true;
  CheckTermination();
}

void PVWxApp::OnTerminateCheck(wxTimerEvent&) { CheckTermination(); }

void PVWxApp::CheckTermination() {
  if (!terminateRequested_ || !app_) return;
  // A dialog that runs (the start-up tips, a message) ends first: closing the
  // frame under it would destroy it on the stack of the code that shows it.
  // The frame closes at a later check, once that code has gone on.
  if (pvEndModalDialogs()) {
    if (!terminateCheck_.IsRunning()) terminateCheck_.Start(kTerminateCheckMs);
    return;
  }
  terminateCheck_.Stop();
  terminateRequested_ = false;
  // The session ends: nothing is asked, everything closes in order.
  app_->SetPrompting(false);
  if (PVMainFrame* frame = frontEnd_.GetFrame()) frame->Close(true);
}
