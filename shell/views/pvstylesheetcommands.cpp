/*
 * Lists the style sheets a document links to, builds menu entries for them, and runs the commands
 * that open, create or link one. The menu and the command runner each walk the document's link
 * elements anew, and a sheet's position in that walk is what ties its menu entry to its command
 * id. The link and edit commands settle on a file first, by proposal or choice, and may take it
 * through the style editor and a question. Only then does its resolved address go to the site,
 * which is asked to do the linking.
 */
#include "shell/views/pvstylesheetcommands.h"

#include "base/memory/pvheap.h"
#include "base/urls/pvpath.h"
#include "base/urls/pvurlkinds.h"
#include "base/urls/pvurlpaths.h"
#include "base/urls/pvurlresolve.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/operations/pvlinkstylesheetoperation.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "shell/views/pvstylesheetname.h"
#include "styleeditor/pvstyleeditorhost.h"
#include "styleeditor/pvstylenamessource.h"

#include <algorithm>
#include <filesystem>

namespace {

constexpr std::size_t kMenuNameLength = 40;

char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; }

bool equalsIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

bool endsWithIgnoringCase(std::u16string_view text, std::u16string_view end) {
  return text.size() >= end.size() && equalsIgnoringCase(text.substr(text.size() - end.size()), end);
}

// An attribute that is not found and one with a null value both come back as an empty string, so
// callers cannot tell them from an empty value.
std::u16string attribute(const PVAttrElement& element, PVDocType* doctype, const char16_t* name) {
  const PVWChar* value = nullptr;
  if (!element.FindAttrValueByString(name, doctype, &value) || !value) return {};
  return value;
}

std::u16string folderOf(const std::u16string& path) {
  const std::size_t slash = path.find_last_of(u"/\\");
  return slash == std::u16string::npos ? std::u16string() : path.substr(0, slash);
}

std::u16string fileNameOf(std::u16string_view path) {
  const std::size_t slash = path.find_last_of(u"/\\");
  return std::u16string(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

// A reference against the document's path; the reference itself without one.
std::u16string resolved(const std::u16string& reference, const std::u16string& documentPath) {
  if (documentPath.empty()) return reference;
  int form = 0;
  // The returned buffer has to be released with pvFree, so its text is copied first. A null result
  // falls back to the reference as written.
  PVWChar* result = pvResolveReference(reference.c_str(), documentPath.c_str(), &form);
  if (!result) return reference;
  std::u16string text(result);
  pvFree(result);
  return text;
}

bool fileExists(const std::u16string& path) {
  std::error_code ignored;
  // The overload with an error code reports a failed lookup as false instead of throwing, so it
  // counts as no file. A folder does not count either.
  return std::filesystem::is_regular_file(pvNativePath(path), ignored);
}

// The editor on the sheet, offering the active document's names.
void openEditor(PVStyleEditorHost& styleEditor, const std::u16string& file) {
  PVStyleNamesSource names;
  names.AttachActiveDocument();
  styleEditor.OpenCssEditor(file, &names, false, false);
}

// The editor on the sheet; the sheet's name afterwards, none when cancelled.
std::optional<std::u16string> edit(PVStyleEditorHost& styleEditor, const std::u16string& file) {
  openEditor(styleEditor, file);
  if (styleEditor.WasCancelled()) return std::nullopt;
  // A name the editor reports replaces the one passed in; an empty one leaves the passed file
  // standing.
  return styleEditor.GetSheetName().empty() ? file : styleEditor.GetSheetName();
}

}  // namespace

// Tests only whether pvDocumentHead finds something. True does not promise a link element, so
// pvLinkedStyleSheets may still return an empty list.
bool pvHasLinkedStyleSheets(PVDocument& document) { return pvDocumentHead(document) != nullptr; }

std::vector<std::u16string> pvLinkedStyleSheets(PVDocument& document, const std::u16string& documentPath) {
  std::vector<std::u16string> sheets;
  PVDocType* doctype = document.GetDocType();
  // Goes through the whole tree from the root, so link elements outside the head are taken as
  // well.
  for (PVNode* node = document.GetRoot(); node; node = node->NextInDocOrder()) {
    const auto* element = pvNodeCast<PVAttrElement>(node);
    if (!element) continue;
    const PVWChar* name = element->GetQualifiedElementName(doctype);
    if (!name || !equalsIgnoringCase(name, u"link")) continue;
    // The whole value has to match: rel="alternate stylesheet" is passed over.
    if (!equalsIgnoringCase(attribute(*element, doctype, u"rel"), u"stylesheet")) continue;
    const std::u16string href = attribute(*element, doctype, u"href");
    // A link without an href takes no place in the list, and so uses up no menu command id.
    if (!href.empty()) sheets.push_back(resolved(href, documentPath));
  }
  return sheets;
}

std::vector<std::u16string> pvReadableLinkedStyleSheets(PVDocument& document, const std::u16string& documentPath) {
  std::vector<std::u16string> readable;
  if (!pvHasLinkedStyleSheets(document)) return readable;
  for (std::u16string sheet : pvLinkedStyleSheets(document, documentPath)) {
    // Brings the sheet to a path before the file test. What is neither a local path nor a file URL
    // that converts to one is skipped.
    if (!pvIsLocalPath(sheet.c_str())) {
      PVWChar* path = pvIsFileUrl(sheet.c_str()) ? pvUrlToFilePath(sheet.c_str()) : nullptr;
      if (!path) continue;
      sheet = path;
      pvFree(path);
    }
    if (fileExists(sheet)) readable.push_back(sheet);
  }
  return readable;
}

// Looks for a dot in the file name alone: "/a.b/main" becomes "/a.b/main.css", while "main.txt"
// stays as it is.
std::u16string pvWithCssExtension(std::u16string path) {
  const std::u16string name = fileNameOf(path);
  if (name.find(u'.') == std::u16string::npos) path += u".css";
  return path;
}

std::u16string pvAbbreviatePath(std::u16string_view path, std::size_t maxLength) {
  if (path.size() <= maxLength) return std::u16string(path);
  const std::u16string name = fileNameOf(path);
  // The first folder stays, the middle gives way to "...".
  const std::size_t firstEnd = path.find(u'/', path.starts_with(u'/') ? 1 : 0);
  if (firstEnd == std::u16string_view::npos) return name;
  const std::u16string head = std::u16string(path.substr(0, firstEnd)) + u"/...";
  std::u16string tail;
  // Takes components from the end while they still fit. "/site/styles/themes/dark/main.css" at 25
  // characters has the head "/site/..." (9); "/main.css" makes 18 and "/dark" 23, but "/themes"
  // would make 30, so the result is "/site/.../dark/main.css".
  std::size_t end = path.size();
  while (end > firstEnd) {
    const std::size_t slash = path.rfind(u'/', end - 1);
    if (slash == std::u16string_view::npos || slash < firstEnd) break;
    const std::u16string longer = std::u16string(path.substr(slash, end - slash)) + tail;
    if (head.size() + longer.size() > maxLength) break;
    tail = longer;
    end = slash;
  }
  return tail.empty() ? name : head + tail;
}

std::vector<PVSheetMenuEntry> pvStyleSheetMenuEntries(PVDocument& document, const std::u16string& documentPath) {
  std::vector<PVSheetMenuEntry> entries;
  if (!pvHasLinkedStyleSheets(document)) return entries;
  const std::vector<std::u16string> sheets = pvLinkedStyleSheets(document, documentPath);
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    // The id counts the sheet's place in the full list, before the ".css" test, because
    // pvRunStyleSheetCommand indexes that same list. With "a.css", "b.php" and "c.css" the entries
    // get 20427 and 20429.
    const int command = kCmdFirstLinkedStyleSheet + static_cast<int>(i);
    // The id range holds 21 sheets, 20427 to 20447; sheets after that get no entry.
    if (command > kCmdLastLinkedStyleSheet) break;
    if (endsWithIgnoringCase(sheets[i], u".css"))
      entries.push_back({command, pvAbbreviatePath(sheets[i], kMenuNameLength)});
  }
  return entries;
}

bool pvRunStyleSheetCommand(int id, PVDocEditor& editor, PVStyleSheetSite& site, PVStyleEditorHost& styleEditor) {
  PVDocument* document = editor.GetDocument();
  if (!document || !pvHasLinkedStyleSheets(*document)) return false;
  const std::u16string documentPath = editor.GetDocumentPath();
  if (id >= kCmdFirstLinkedStyleSheet && id <= kCmdLastLinkedStyleSheet) {
    const std::vector<std::u16string> sheets = pvLinkedStyleSheets(*document, documentPath);
    const std::size_t index = static_cast<std::size_t>(id - kCmdFirstLinkedStyleSheet);
    // The list is read again here, so the document may have changed since the menu was built. An
    // index past the end opens nothing, yet the command counts as handled.
    if (index < sheets.size()) openEditor(styleEditor, sheets[index]);
    return true;
  }
  if (id != kCmdLinkStyleSheet && id != kCmdEditNewStyleSheet && id != kCmdEditChosenStyleSheet) return false;

  const std::u16string folder = folderOf(documentPath);
  const std::u16string name = pvNewStyleSheetName(folder);
  std::u16string file = folder.empty() ? name : folder + u"/" + name;
  // An untitled document has no folder to make a new sheet in: the author
  // names the file.
  if (id != kCmdEditNewStyleSheet || folder.empty()) {
    const std::optional<std::u16string> chosen = site.ChooseSheetFile(folder, name);
    // Cancelling is still a handled command, so this returns true, as do the cancelled editor and
    // the declined question below; false would say that the id was not one of these commands.
    if (!chosen || chosen->empty()) return true;
    file = pvWithCssExtension(*chosen);
  }
  // Both edit commands open the editor before the question, and go on with the name that the
  // editor leaves.
  if (id != kCmdLinkStyleSheet) {
    const std::optional<std::u16string> edited = edit(styleEditor, file);
    if (!edited) return true;
    file = *edited;
    if (!site.ConfirmLink(u"Link " + fileNameOf(file) + u" to the document?")) return true;
  }
  // The link command may name a file that does not exist yet. The editor opens on it first, and
  // cancelling there ends the command without a link.
  if (!fileExists(file) && !edit(styleEditor, file)) return true;
  return site.DispatchLink(resolved(file, documentPath));
}
