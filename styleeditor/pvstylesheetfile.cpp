/*
 * Decides which file an edit of a style sheet is written to and switches an editor's displays to
 * that file. The main display's style engine supplies the sheet's path, and the write path is
 * derived from it by folder and access checks. Both paths travel in one PVStyleSheetFile, whose
 * reformat callback redraws with the written file.
 */
#include "styleeditor/pvstylesheetfile.h"

#include "base/memory/pvheap.h"
#include "base/pvrc/pvrc.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/settings/pvcustomizationfiles.h"
#include "layout/display/pvdocdisplay.h"
#include "model/rules/pvcompiledrulespath.h"
#include "platform/text/pvutf.h"
#include "style/pvstyleengine.h"

#include <filesystem>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Links are resolved in the part of the path that exists, so a file not yet created can be
// compared too; on an error the path is only tidied textually.
fs::path fullPath(std::u16string_view path) {
  std::error_code error;
  const fs::path full = fs::weakly_canonical(fs::absolute(pvToUtf8(path), error), error);
  return error ? fs::path(pvToUtf8(path)).lexically_normal() : full;
}

fs::path programDataFolder() {
  PVWChar* joined = pvPrependPvdir(u".");
  if (!joined) return {};
  const std::u16string folder(joined);
  pvFree(joined);
  return fullPath(folder);
}

// Whole path components are compared, so /data/css is inside /data but /database is not. A folder
// counts as inside itself.
bool isInside(const fs::path& path, const fs::path& folder) {
  if (folder.empty()) return false;
  const auto [end, ignored] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return end == folder.end();
}

bool userMayWrite(const fs::path& path) {
  std::error_code error;
  // A file that does not exist yet is judged by the folder it would be created in.
  if (fs::exists(path, error)) return ::access(path.c_str(), W_OK) == 0;
  return ::access(path.parent_path().c_str(), W_OK) == 0;
}

// Gives null for a null display as well as for one of another kind, so callers need a single
// check.
PVDocDisplay* docDisplay(PVEditorDisplay* display) { return dynamic_cast<PVDocDisplay*>(display); }

}  // namespace

std::u16string pvStyleSheetWritePath(std::u16string_view sheetPath) {
  if (sheetPath.empty()) return {};
  const fs::path full = fullPath(sheetPath);
  const bool shared =
      isInside(full, programDataFolder()) || pvIsUnderSystemFolder(full.string()) || !userMayWrite(full);
  if (!shared) return std::u16string(sheetPath);
  const std::u16string copy = pvPerUserCopy(sheetPath);
  return copy.empty() ? std::u16string(sheetPath) : copy;
}

std::u16string pvEditorStyleSheet(PVDocEditor& editor) {
  PVDocDisplay* display = docDisplay(editor.GetMainDisplay());
  PVStyleEngine* engine = display ? display->GetStyleEngine() : nullptr;
  return engine ? engine->GetSheetName() : std::u16string();
}

void pvRedrawWithStyleSheet(PVDocEditor& editor, const std::u16string& drawn, const std::u16string& replacement) {
  if (drawn != replacement)
    for (PVEditorDisplay* display : {editor.GetMainDisplay(), editor.GetSecondDisplay()})
      if (PVDocDisplay* doc = docDisplay(display)) doc->ReplaceStyleSheet(drawn, replacement);
  editor.Reformat();
}

PVStyleSheetFile pvEditorStyleSheetFile(PVDocEditor& editor) {
  PVStyleSheetFile file;
  file.path = pvEditorStyleSheet(editor);
  file.writePath = pvStyleSheetWritePath(file.path);
  // The paths are copied but the editor is captured by reference, so the callback must not outlive
  // the editor.
  file.reformat = [&editor, read = file.path, written = file.writePath] {
    pvRedrawWithStyleSheet(editor, read, written);
  };
  return file;
}
