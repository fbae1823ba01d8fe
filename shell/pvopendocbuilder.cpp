/*
 * Finds the DTD that belongs to a well-formed document, or creates one beside it, and notes its
 * path in a processing instruction of the prolog. Reading and writing that path go together: a
 * bare file name is stored for a DTD in the document's folder and joined to that folder again when
 * read. The builder also reports the first undeclared element and lets the answer decide whether
 * parsing goes on.
 */
#include "shell/pvopendocbuilder.h"

#include "base/pvfilesys.h"
#include "base/pvformat.h"
#include "base/pvpath.h"
#include "model/pvdocument.h"
#include "parser/pvreport.h"
#include "base/pvnameresolve.h"
#include "shell/pvdocpaths.h"
#include "shell/pvopenquestions.h"

#include <algorithm>
#include <fstream>

namespace {

constexpr char16_t kInstruction[] = u"qn-well_formed";
constexpr char16_t kMarkerLine[] = u"<?qn-generated_dtd_file?>";
constexpr PVUInt16 kMsgUndeclaredElement = 3030;

bool isRooted(std::u16string_view path) { return !path.empty() && pvIsPathSeparator(path[0]); }

// Creates the file with the marker line; an existing file is left as it is.
void createMarkedDtd(const std::u16string& path) {
  if (pvIsRegularFile(path.c_str()) || pvIsDirectory(path.c_str())) return;
  std::ofstream out(pvNativePath(path), std::ios::binary);
  std::u16string_view marker(kMarkerLine);
  // Narrowing each unit to one byte keeps the text intact because the marker is plain ASCII.
  for (char16_t c : marker) out.put(static_cast<char>(c));
  out.put('\n');
}

}  // namespace

std::u16string pvSiblingDtdPath(std::u16string_view documentPath) {
  const std::size_t slash = documentPath.find_last_of(u"/\\");
  const std::size_t dot = documentPath.rfind(u'.');
  // A dot counts only after the last separator: "/a/doc.xml" gives "/a/doc.dtd", but "/a.b/doc"
  // gives "/a.b/doc.dtd".
  const bool hasExtension = dot != std::u16string_view::npos && (slash == std::u16string_view::npos || dot > slash);
  return std::u16string(documentPath.substr(0, hasExtension ? dot : documentPath.size())) + u".dtd";
}

std::u16string pvWellFormedDtdOf(const PVDocument& document, std::u16string_view documentPath) {
  const PVPrologItems& prolog = document.GetPrologItems();
  const PVInt32 pi = prolog.FindNextPI(kInstruction, -1);
  const PVWChar* value = pi >= 0 ? prolog.GetPseudoAttributeValue(pi, u"path") : nullptr;
  if (!value || !*value) return {};
  std::u16string path = pvNormalizeSeparators(value);
  if (!isRooted(path)) {
    const std::u16string folder = pvFolderOf(documentPath);
    path = folder.empty() ? path : folder + u"/" + path;
  }
  // A path whose file is missing or unreadable gives the same empty result as no path at all.
  return pvIsRegularFile(path.c_str()) && pvFileIsReadable(path.c_str()) ? path : std::u16string();
}

PVOpenDocBuilder::PVOpenDocBuilder(PVOpenQuestions& questions) : PVDocTypeBuilder(true), questions_(questions) {}

std::u16string pvSetUpWellFormedDtd(PVDocument& document, std::u16string_view documentPath) {
  std::u16string dtd = pvWellFormedDtdOf(document, documentPath);
  if (dtd.empty()) {
    dtd = pvSiblingDtdPath(documentPath);
    createMarkedDtd(dtd);
  }
  PVPrologItems& prolog = document.GetPrologItems();
  PVInt32 pi = prolog.FindNextPI(kInstruction, -1);
  if (pi < 0) {
    document.AddPrologPI(kInstruction, u"");
    // The index is looked up again because the instruction has only now been added.
    pi = prolog.FindNextPI(kInstruction, -1);
  }
  const PVWChar* value = pi >= 0 ? prolog.GetPseudoAttributeValue(pi, u"path") : nullptr;
  // A path already in the instruction is never overwritten, even when its file was unusable and
  // the sibling path is returned.
  if (pi < 0 || (value && *value)) return dtd;
  // A file beside the document is named without its folder, so that the two travel together.
  const std::u16string folder = pvFolderOf(documentPath);
  const bool beside = !folder.empty() && pvFolderOf(dtd) == folder;
  prolog.SetPseudoAttribute(pi, u"path", beside ? pvGetFileNamePart(dtd.c_str()) : dtd.c_str());
  return dtd;
}

ElementId PVOpenDocBuilder::UnknownElement(const PVWChar* name) {
  PVDocument& document = *GetDocument();
  if (!document.IsWellFormedMode() && !noticeShown_) {
    // The flag is set before the question, so one builder asks at most once.
    noticeShown_ = true;
    std::u16string text;
    pvFormatMessageString(text, kMsgUndeclaredElement, name);
    switch (questions_.GenerationNotice(text)) {
      // Answer 0 ends parsing with code 0 and answer 2 with kRetryWellFormed. Neither case has a
      // break, so control would run on if sgmlFatalError returned. Any other answer goes on to the
      // base class, as do later undeclared elements.
      case 0: sgmlFatalError(0, nullptr);
      case 2: sgmlFatalError(kRetryWellFormed, nullptr);
      default: break;
    }
  }
  return PVDocTypeBuilder::UnknownElement(name);
}
