/*
 * Turns the editor's document into markup, writes it as UTF-8 to a new preview file and records
 * the path in the editor. The path is recorded only after a complete write, and each failure
 * returns an empty URL.
 */
#include "shell/docroad/pvbrowsepreview.h"

#include "base/urls/pvnameresolve.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditorsave.h"
#include "model/document/pvdocument.h"
#include "platform/text/pvutf.h"
#include "shell/docroad/pvdocmarkup.h"

#include <fstream>

namespace {

// The markup with a style-sheet instruction after the XML declaration.
std::u16string withStyleSheet(std::u16string markup, const std::u16string& styleSheetPath) {
  if (styleSheetPath.empty()) return markup;
  std::size_t at = 0;
  // XML allows nothing before its declaration, so the instruction goes behind it: in <?xml
  // version="1.0"?> the closing mark is found at 19 and the insertion is at 21. Without a complete
  // declaration it goes to the start.
  if (markup.starts_with(u"<?xml ")) {
    const std::size_t end = markup.find(u"?>");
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
  pvDeletePreviewFile(editor.GetPreviewPath());
  // Cleared at once, so a failure further down leaves no path to the deleted file.
  editor.SetPreviewPath({});
  std::u16string markup = pvDocumentMarkup(*document);
  const bool xml = document->IsXml();
  if (xml) markup = withStyleSheet(std::move(markup), styleSheetPath);
  int error = 0;
  const std::string path = pvNewPreviewFile(xml ? "xml" : "html", &error);
  if (path.empty()) return {};
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << pvToUtf8(markup);
  // Closing flushes the buffer, so the test that follows also catches errors of the last write.
  out.close();
  if (!out) {
    pvDeletePreviewFile(pvFromUtf8(path));
    return {};
  }
  editor.SetPreviewPath(pvFromUtf8(path));
  return pvFileUrlOf(pvFromUtf8(path));
}
