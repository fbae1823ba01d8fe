/*
 * Carries out the HTML editor's commands that reach outside the document: browsers, image and
 * style editors, thumbnails, the asset viewer, macro recording and switching windows.
 * pvCreateHtmlOperation picks the helper by command number; the helpers act at once and return the
 * handled operation, so nothing is left to run later. Null goes back for numbers it does not know,
 * and for an Open command that it has renumbered. Programs come from the settings and are started
 * through runProgram, which reports a failed start.
 */
#include "engine/html/pvhtmlcommands.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/urls/pvurlpaths.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/formats/pvimageloader.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pvengineservices.h"
#include "engine/host/pvoutsideprograms.h"
#include "engine/html/pvbrowserlaunch.h"
#include "engine/html/pvhtmlqueries.h"
#include "engine/html/pvprogramsettings.h"
#include "engine/settings/pvstartupsettings.h"
#include "model/document/pvcmdtarget.h"
#include "platform/ui/pvmessageboxes.h"
#include "base/urls/pvpath.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kCmdOpen = 30;
constexpr int kCmdOpenPath = 32;
constexpr int kCmdImageEditor = 203;
constexpr int kCmdThumbnailBrowser = 204;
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
// Sent to the application by the start and stop commands; the switch below has no case for it.
constexpr int kCmdRecordMacro = 20817;
constexpr int kOpenChooserPane = 0;
constexpr unsigned short kMsgProgramNotStarted = 4160;
constexpr unsigned short kMsgAssetViewerNotStarted = 4161;
constexpr unsigned short kMsgImageEditorNotStarted = 4162;
constexpr unsigned short kMsgChooseThumbnailBrowser = 4169;
constexpr unsigned short kMsgChooseImageEditor = 4170;
constexpr unsigned short kMsgChooseAnimatedImageEditor = 4171;
constexpr unsigned short kMsgChooseStyleEditor = 4172;
constexpr unsigned short kMsgStyleEditorNotStarted = 4173;
constexpr char16_t kDefaultHomePage[] = u"https://www.w3.org/TR/html401/";

std::u16string fileUrlOf(const PVWChar* path) {
  const std::unique_ptr<PVWChar, PVFreeDeleter> url(pvPathToFileUrl(path));
  return url ? std::u16string(url.get()) : std::u16string();
}

// A static inside the function exists from the first call on, so the sender can be set or read at
// any point of the program's start.
std::function<void(int)>& applicationSender() {
  static std::function<void(int)> send;
  return send;
}

void sendToApplication(int command) {
  // Without a sender the command is dropped silently.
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
  // With fewer than two windows there is nothing to switch to, and the command still counts as
  // handled.
  if (count < 2 || !host) return pvHandledOperation();
  // A negative answer, for an active editor that is not among the targets, is raised to 0, so the
  // step is taken from the first window.
  const int active = std::max(0, engine.FindDocumentTarget(gActiveEditor));
  // Adding count before the second remainder keeps the index from going negative. With 3 windows,
  // step -1 from 0 gives (-1 + 3) % 3 = 2, and step 1 from 2 gives 0.
  auto* next = dynamic_cast<PVDocEditor*>(engine.GetDocumentTarget(((active + step) % count + count) % count));
  // A target that is not a document editor is not activated, and the search does not go on past
  // it.
  if (next) host->ActivateEditorView(next);
  return pvHandledOperation();
}

void runProgram(const std::u16string& file, const std::u16string& program, unsigned short failure) {
  // A file name that begins with "-" must not reach the program as an option.
  const std::u16string argument = pvSafeProgramArgument(file);
  if (pvRunProgram(argument.c_str(), program.c_str()) != kProgramStarted) reportNotStarted(failure, program);
}

bool isFile(const std::u16string& path) {
  std::error_code error;
  // The error_code form answers false for a path that cannot be examined, where the other form
  // would throw.
  return std::filesystem::is_regular_file(pvNativePath(path), error);
}

// The file of the picture under the caret: its source as written, else
// resolved against the document's folder; empty when there is none.
std::u16string imageFileUnderCaret() {
  PVNode* image = gActiveEditor ? pvSelectedNodeOrContainer(*gActiveEditor) : nullptr;
  if (!image || !gActiveEditor->IsImageElement(image)) return {};
  const std::u16string source = gActiveEditor->GetImageSource(image).value_or(u"");
  // An empty source comes back empty, and one that already names a file is used unchanged. Only
  // the rest is resolved, and the result must be an existing file too.
  if (source.empty() || isFile(source)) return source;
  const std::optional<std::u16string> resolved = gActiveEditor->ResolveToLocalFile(source);
  return resolved && isFile(*resolved) ? *resolved : std::u16string();
}

bool isAnimatedGif(const std::u16string& file) {
  const std::filesystem::path path(pvNativePath(file));
  std::string extension = path.extension().string();
  // Lets ".GIF" count as ".gif".
  std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
  if (extension != ".gif") return false;
  // Only GIF files get this far, so other pictures are not loaded just to choose an editor. A GIF
  // that cannot be loaded counts as not animated.
  const std::unique_ptr<PVImage> picture = pvImageLoader().Load(file);
  return picture && picture->IsMultiPage();
}

// The image editor on the picture under the caret, animated pictures in
// their own editor.
PVOperation* editImage() {
  const std::u16string file = imageFileUnderCaret();
  PVStartupSettings& settings = pvSettings();
  // The empty test comes first, so without a picture the ordinary image editor is used.
  const bool animated = !file.empty() && isAnimatedGif(file);
  const std::u16string program =
      animated ? pvProgramFromSetting(settings.default_animated_image_editor, u"default_animated_image_editor",
                                      kMsgChooseAnimatedImageEditor)
               : pvProgramFromSetting(settings.default_image_editor, u"default_image_editor", kMsgChooseImageEditor);
  // An empty program name ends the command without a message. An empty file does not: the editor
  // is run all the same.
  if (!program.empty()) runProgram(file, program, kMsgImageEditorNotStarted);
  return pvHandledOperation();
}

PVOperation* browseThumbnails() {
  const std::u16string program =
      pvProgramFromSetting(pvSettings().thumbnail_browser, u"thumbnail_browser", kMsgChooseThumbnailBrowser);
  // The thumbnail browser is started without a file.
  if (!program.empty()) runProgram(u"", program, kMsgProgramNotStarted);
  return pvHandledOperation();
}

// The style-sheet editor on the first style sheet the active page links to.
PVOperation* editStyleSheet() {
  const std::u16string program =
      pvProgramFromSetting(pvSettings().css_styles_editor, u"css_styles_editor", kMsgChooseStyleEditor);
  // The program is settled first, so without one the document is not searched for a style sheet.
  if (program.empty()) return pvHandledOperation();
  std::u16string sheet;
  if (gActiveEditor && gActiveEditor->GetDocument()) {
    const PVWChar* file = gActiveEditor->GetFileName();
    // A document without a file name gives an empty base for its links.
    const std::u16string base = file ? fileUrlOf(file) : std::u16string();
    sheet = pvNextStyleSheetLink(*gActiveEditor->GetDocument(), base, 0).value_or(u"");
  }
  // With no editor, document or link the sheet is empty, and the program is still run.
  runProgram(sheet, program, kMsgStyleEditorNotStarted);
  return pvHandledOperation();
}

// The asset viewer on the asset root page, else the page in a browser.
PVOperation* showAssets() {
  const PVStartupSettings& settings = pvSettings();
  const std::u16string page = settings.fx_chooser_root_page.value_or(u"");
  const PVSettingText& viewer = settings.fx_chooser_viewer;
  // An unset viewer and an empty one are treated alike.
  if (!viewer || viewer->empty()) {
    // No variable is named, so the page from the settings is used, and it is passed on without
    // being turned into a file URL.
    pvShowInBrowser(nullptr, page, false, true);
    return pvHandledOperation();
  }
  runProgram(page, *viewer, kMsgAssetViewerNotStarted);
  return pvHandledOperation();
}

}  // namespace

// An empty function removes the sender, since sendToApplication tests it before the call.
void pvSetApplicationCommandSender(std::function<void(int)> send) { applicationSender() = std::move(send); }

PVOperation* pvCreateHtmlOperation(PVEngineServices& engine, PVCommand& command) {
  // Read once before the switch; the start and stop commands both depend on it.
  const bool recording = engine.GetMacroRecording().IsRecordingMacro();
  switch (command.GetCommandId()) {
    case kCmdOpen:
      // The Open chooser: the file it gives comes back as a command of its own.
      if (!command.HasValue()) return engine.ShowPaneHandled(kOpenChooserPane);
      // The command is the caller's own object, so it leaves here with number 32 in place of 30
      // and its value intact. The null says that no operation was made for it yet.
      command.SetCommandId(kCmdOpenPath);
      return nullptr;
    case kCmdImageEditor: return editImage();
    case kCmdThumbnailBrowser: return browseThumbnails();
    // Accepted without any effect, where an unknown number would return null.
    case kCmdNothing433:
    case kCmdNothing459: return pvHandledOperation();
    case kCmdHomePage:
      pvShowInBrowser(u"pv_home_page", kDefaultHomePage, false, false);
      return pvHandledOperation();
    case kCmdBugForm:
      // The default is a path, so it is turned into a file URL; the home page above is a web
      // address and is passed as it is.
      pvShowInBrowser(u"bug_form", u"${PVDIR}/bugform.htm", true, false);
      return pvHandledOperation();
    case kCmdStyleSheetEditor: return editStyleSheet();
    case kCmdAssetViewer: return showAssets();
    case kCmdStopRecording:
      // Starting and stopping send the same command, so the recording state has to be checked
      // first: a stop request while nothing is recorded sends nothing, and neither does a start
      // request during a recording.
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
