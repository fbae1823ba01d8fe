#include "engine/html/pvhtmlcommands.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/urls/pvurlpaths.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pvengineservices.h"
#include "engine/host/pvoutsideprograms.h"
#include "engine/html/pvbrowserlaunch.h"
#include "engine/html/pvhtmlqueries.h"
#include "engine/settings/pvstartupsettings.h"
#include "model/document/pvcmdtarget.h"
#include "platform/ui/pvmessageboxes.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int kCmdOpen = 30;
constexpr int kCmdOpenPath = 32;
constexpr int kCmdNothing433 = 433;
constexpr int kCmdNothing459 = 459;
constexpr int kCmdHomePage = 458;
constexpr int kCmdBugForm = 460;
constexpr int kCmdStyleSheetEditor = 20803;
constexpr int kCmdAssetViewer = 20807;
constexpr int kCmdStopRecording = 20819;
constexpr int kCmdStartRecording = 20825;
constexpr int kCmdNextWindow = 20826;
constexpr int kCmdPreviousWindow = 20827;
constexpr int kCmdRecordMacro = 20817;
constexpr int kOpenChooserPane = 0;
constexpr unsigned short kMsgAssetViewerNotStarted = 4161;
constexpr unsigned short kMsgStyleEditorNotStarted = 4173;
constexpr char16_t kDefaultHomePage[] = u"https://www.w3.org/TR/html401/";

std::u16string fileUrlOf(const PVWChar* path) {
  const std::unique_ptr<PVWChar, PVFreeDeleter> url(pvPathToFileUrl(path));
  return url ? std::u16string(url.get()) : std::u16string();
}

std::function<void(int)>& applicationSender() {
  static std::function<void(int)> send;
  return send;
}

void sendToApplication(int command) {
  if (applicationSender()) applicationSender()(command);
}

void reportNotStarted(unsigned short message, const std::u16string& program) {
  std::u16string text;
  pvErrorBox(pvFormatMessageString(text, message, program.c_str()).c_str());
}

// The next (step 1) or previous (-1) document window after the active one.
PVOperation* cycleWindows(PVEngineServices& engine, int step) {
  const int count = engine.GetDocumentTargetCount();
  PVEngineHost* host = engine.GetHost();
  if (count < 2 || !host) return pvHandledOperation();
  const int active = std::max(0, engine.FindDocumentTarget(gActiveEditor));
  auto* next = dynamic_cast<PVDocEditor*>(engine.GetDocumentTarget(((active + step) % count + count) % count));
  if (next) host->ActivateEditorView(next);
  return pvHandledOperation();
}

// The style-sheet editor on the first style sheet the active page links to.
PVOperation* editStyleSheet() {
  const PVSettingText& program = pvSettings().css_styles_editor;
  if (!program || program->empty()) return pvHandledOperation();
  std::u16string sheet;
  if (gActiveEditor && gActiveEditor->GetDocument()) {
    const PVWChar* file = gActiveEditor->GetFileName();
    const std::u16string base = file ? fileUrlOf(file) : std::u16string();
    sheet = pvNextStyleSheetLink(*gActiveEditor->GetDocument(), base, 0).value_or(u"");
  }
  const std::u16string argument = pvSafeProgramArgument(sheet);
  if (pvRunProgram(argument.c_str(), program->c_str()) != kProgramStarted) {
    reportNotStarted(kMsgStyleEditorNotStarted, *program);
  }
  return pvHandledOperation();
}

// The asset viewer on the asset root page, else the page in a browser.
PVOperation* showAssets() {
  const PVStartupSettings& settings = pvSettings();
  const std::u16string page = settings.fx_chooser_root_page.value_or(u"");
  const PVSettingText& viewer = settings.fx_chooser_viewer;
  if (!viewer || viewer->empty()) {
    pvShowInBrowser(nullptr, page, false, true);
    return pvHandledOperation();
  }
  const std::u16string argument = pvSafeProgramArgument(page);
  if (pvRunProgram(argument.c_str(), viewer->c_str()) != kProgramStarted) {
    reportNotStarted(kMsgAssetViewerNotStarted, *viewer);
  }
  return pvHandledOperation();
}

}  // namespace

void pvSetApplicationCommandSender(std::function<void(int)> send) { applicationSender() = std::move(send); }

PVOperation* pvCreateHtmlOperation(PVEngineServices& engine, PVCommand& command) {
  const bool recording = engine.GetMacroRecording().IsRecordingMacro();
  switch (command.GetCommandId()) {
    case kCmdOpen:
      // The Open chooser: the file it gives comes back as a command of its own.
      if (!command.HasValue()) return engine.ShowPaneHandled(kOpenChooserPane);
      command.SetCommandId(kCmdOpenPath);
      return nullptr;
    case kCmdNothing433:
    case kCmdNothing459: return pvHandledOperation();
    case kCmdHomePage:
      pvShowInBrowser(u"pv_home_page", kDefaultHomePage, false, false);
      return pvHandledOperation();
    case kCmdBugForm:
      pvShowInBrowser(u"bug_form", u"${PVDIR}/bugform.htm", true, false);
      return pvHandledOperation();
    case kCmdStyleSheetEditor: return editStyleSheet();
    case kCmdAssetViewer: return showAssets();
    case kCmdStopRecording:
      if (recording) sendToApplication(kCmdRecordMacro);
      return pvHandledOperation();
    case kCmdStartRecording:
      if (!recording) sendToApplication(kCmdRecordMacro);
      return pvHandledOperation();
    case kCmdNextWindow: return cycleWindows(engine, 1);
    case kCmdPreviousWindow: return cycleWindows(engine, -1);
    default: return nullptr;
  }
}
