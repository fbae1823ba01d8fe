/*
 * Writes the document being edited to a temporary file and returns its file URL for a browser, or
 * an empty string when there is no document or the file cannot be written. The editor remembers
 * the path, so each editor keeps at most one preview, and the folder shared by the process clears
 * up the rest.
 */
#include "shell/pvbrowsepreview.h"

#include "base/pvnameresolve.h"
#include "engine/pvdoceditor.h"
#include "model/pvdocument.h"
#include "platform/text/pvutf.h"
#include "shell/pvdocmarkup.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// The process's own preview folder, made on first use; it goes at exit with
// whatever previews are left in it.
class PreviewFolder {
public:
  PreviewFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quenta-preview-XXXXXX").string();
    // mkdtemp fills in the X's in place. On failure path_ stays empty and newPreviewFile gives up.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~PreviewFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

private:
  std::string path_;
};

const std::string& previewFolder() {
  static const PreviewFolder folder;
  return folder.Path();
}

std::string newPreviewFile(const char* extension) {
  if (previewFolder().empty()) return {};
  std::string pattern = previewFolder() + "/preview-XXXXXX" + extension;
  // The length tells mkstemps how much follows the X's: 4 characters for ".xml", 5 for ".html".
  const int fd = mkstemps(pattern.data(), int(std::char_traits<char>::length(extension)));
  if (fd < 0) return {};
  close(fd);
  return pattern;
}

// The markup with a style-sheet instruction after the XML declaration.
std::u16string withStyleSheet(std::u16string markup, const std::u16string& styleSheetPath) {
  if (styleSheetPath.empty()) return markup;
  std::size_t at = 0;
  if (markup.starts_with(u"<?xml ")) {
    const std::size_t end = markup.find(u"?>");
    // An XML declaration must stay at the very start, so the insertion point is just past its
    // "?>".
    at = end == std::u16string::npos ? 0 : end + 2;
  }
  std::u16string href = pvFileUrlOf(styleSheetPath);
  markup.insert(at, u"\n<?xml-stylesheet type=\"text/css\" href=\"" + href + u"\"?>\n");
  return markup;
}

}  // namespace

std::u16string pvWriteBrowsePreview(PVDocEditor& editor, const std::u16string& styleSheetPath) {
  PVDocument* document = editor.GetDocument();
  if (!document) return {};
  // An earlier preview goes before the next is written.
  if (!editor.GetPreviewPath().empty()) {
    std::error_code ignored;
    std::filesystem::remove(pvToUtf8(editor.GetPreviewPath()), ignored);
    editor.SetPreviewPath({});
  }
  std::u16string markup = pvDocumentMarkup(*document);
  const bool xml = document->IsXml();
  if (xml) markup = withStyleSheet(std::move(markup), styleSheetPath);
  const std::string path = newPreviewFile(xml ? ".xml" : ".html");
  if (path.empty()) return {};
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << pvToUtf8(markup);
  out.close();
  // Tested after closing, because buffered output may fail only when it is flushed.
  if (!out) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return {};
  }
  editor.SetPreviewPath(pvFromUtf8(path));
  return pvFileUrlOf(pvFromUtf8(path));
}
