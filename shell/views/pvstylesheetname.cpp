/*
 * Finds a free name for a new style sheet by trying to open candidates in the document's folder
 * until one cannot be opened.
 */
#include "shell/views/pvstylesheetname.h"

#include "platform/text/pvutf.h"

#include <fstream>
#include <string>

namespace {
bool isReadable(std::u16string_view folder, std::u16string_view name) {
  std::u16string path(folder);
  if (!path.empty() && path.back() != u'/') path += u'/';
  path += name;
  return std::ifstream(pvToUtf8(path)).good();
}
}  // namespace

std::u16string pvNewStyleSheetName(std::u16string_view documentFolder) {
  std::u16string name = u"Untitled.css";
  if (documentFolder.empty()) return name;
  // The plain name is tested before the first numbered one.
  for (int n = 1; isReadable(documentFolder, name); ++n) name = u"Untitled" + pvFromUtf8(std::to_string(n)) + u".css";
  return name;
}
