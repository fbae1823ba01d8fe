/*
 * Sorts file paths by extension into images, controls, Java classes and others, and passes them on
 * as one record. pvHandleDroppedFiles builds the record, asks its handler for the "On_Drop_Files"
 * macro and has the handler either run it or insert the files. A clipboard paste brings its own
 * handler, which uses the installed macro runner or dispatches command 76 to the target editor.
 * The record only borrows the caret position, so the caller keeps that alive for the whole call.
 */
#include "engine/clipboard/pvdroppedfiles.h"

#include "base/commands/pvcommand.h"
#include "base/memory/pvheap.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/clipboard/pveditorclipboard.h"
#include "platform/text/pvcase.h"

#include <memory>

namespace {

constexpr char16_t kDefaultImageExtensions[] = u"BMP;GIF;EPS;PCX;TIF;WMF;KVG;SDW;CGM;TGA;JPG;PNG;PIC";

// The text after the last "." of the file name part; none without one.
std::u16string_view ExtensionOf(std::u16string_view path) {
  // The folders are cut off first so that a dot in a folder name does not count: "a.png/readme"
  // leaves "readme" and gives no extension. "x.tar.gz" gives "gz", and "x." gives empty text.
  const std::size_t slash = path.find_last_of(u"/\\");
  const std::u16string_view name = slash == std::u16string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind(u'.');
  return dot == std::u16string_view::npos ? std::u16string_view() : name.substr(dot + 1);
}

PVDropMacroRunner* gDropMacroRunner = nullptr;

std::u16string Setting(const char16_t* name, const char16_t* fallback) {
  // The returned string is owned here and freed after the copy; null becomes empty text.
  const std::unique_ptr<PVWChar, PVFreeDeleter> value(pvGetIniString(name, fallback));
  return value ? std::u16string(value.get()) : std::u16string();
}

}  // namespace

bool pvIsImageFile(std::u16string_view path) {
  const std::u16string_view extension = ExtensionOf(path);
  // An empty item in the list, as in "GIF;;PNG", would otherwise match a file that has no
  // extension.
  if (extension.empty()) return false;
  const std::u16string list = Setting(u"img_ext", kDefaultImageExtensions);
  std::u16string_view rest = list;
  while (!rest.empty()) {
    const std::size_t end = rest.find(u';');
    // For "GIF;PNG" and "png", end is 3 and "GIF" fails; four characters go, end is then npos, and
    // substr takes the whole rest, "PNG", which matches.
    if (pvEqualNoCase(rest.substr(0, end), extension)) return true;
    if (end == std::u16string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return false;
}

bool pvIsOcxFile(std::u16string_view path) { return pvEqualNoCase(ExtensionOf(path), u"OCX"); }

bool pvIsJavaClassFile(std::u16string_view path) {
  const std::u16string_view extension = ExtensionOf(path);
  return pvEqualNoCase(extension, u"CLASS") || pvEqualNoCase(extension, u"CLA");
}

PVDroppedFile pvClassifyDroppedFile(std::u16string_view path) {
  PVDroppedFile file;
  file.path = std::u16string(path);
  // With another drop_images_as value an image file falls through to the tests below and normally
  // stays kOther.
  if (pvEqualNoCase(Setting(u"drop_images_as", u"IMG"), u"IMG") && pvIsImageFile(path))
    file.kind = PVDroppedFileKind::kImage;
  else if (pvIsOcxFile(path))
    file.kind = PVDroppedFileKind::kActiveXControl;
  else if (pvIsJavaClassFile(path))
    file.kind = PVDroppedFileKind::kJavaClass;
  return file;
}

bool pvHandleDroppedFiles(PVDropFilesHandler& handler, const std::vector<std::u16string>& paths,
                          PVCaretPos* position) {
  if (!position || paths.empty()) return false;
  PVDropFilesRecord record;
  record.position = position;
  record.files.reserve(paths.size());
  for (const std::u16string& path : paths) record.files.push_back(pvClassifyDroppedFile(path));
  if (handler.HasMacro(kDropFilesMacro))
    handler.RunDropMacro(kDropFilesMacro, record);
  else
    handler.InsertFiles(record);
  // True says only that the files were handed on; neither handler call reports how it went.
  return true;
}

namespace {

// A paste goes to the application's macro or to the target as command 76.
class PasteFilesHandler : public PVDropFilesHandler {
public:
  explicit PasteFilesHandler(PVDocEditor& target) : target_(target) {}
  bool HasMacro(std::u16string_view name) override { return gDropMacroRunner && gDropMacroRunner->HasMacro(name); }
  void RunDropMacro(std::u16string_view name, const PVDropFilesRecord& record) override {
    std::vector<std::u16string> files;
    for (const PVDroppedFile& file : record.files) files.push_back(file.path);
    // The runner is not tested here: pvHandleDroppedFiles calls this only after HasMacro returned
    // true, which needs a runner.
    gDropMacroRunner->Run(name, std::move(files));
  }
  void InsertFiles(PVDropFilesRecord& record) override {
    // The record is a local of pvHandleDroppedFiles, so its address is good only during the
    // dispatch.
    PVCommand command(kInsertFilesCommand, &record, nullptr);
    pvDispatchCommand(target_, command);
  }

private:
  PVDocEditor& target_;
};

}  // namespace

PVDropMacroRunner* pvSetDropMacroRunner(PVDropMacroRunner* runner) {
  PVDropMacroRunner* previous = gDropMacroRunner;
  // Kept as a bare pointer: the runner must live until another call replaces it.
  gDropMacroRunner = runner;
  return previous;
}

bool pvPasteFilesFromClipboard(PVDocEditor& target, const PVEditorClipboard& clipboard) {
  if (!clipboard.HasFileList()) return false;
  const std::vector<std::u16string> files = clipboard.GetFileList();
  const PVCaretPos* selection = target.GetSelection();
  if (files.empty() || !selection) return false;
  // A copy, so the record does not point at the editor's own selection object.
  PVCaretPos position(*selection);
  PasteFilesHandler handler(target);
  return pvHandleDroppedFiles(handler, files, &position);
}
