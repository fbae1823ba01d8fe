/*
 * Resolves the external names a parse meets while a document is opened, and finds or creates the
 * DTD that a document edited as well-formed relies on. A name goes to the base builder first; if
 * that yields no readable file for a document type, one road asks the author and the other
 * supplies a DTD silently. An answer that ends the parse leaves through sgmlFatalError, so the
 * choice that goes with it is stored in the builder beforehand and read by the opener once the
 * parse is over. The DTD path chosen for well-formed editing is then recorded in the document's
 * prolog, where a later open looks first.
 */
#include "shell/docroad/pvopendocbuilder.h"

#include "base/streams/pvfilesys.h"
#include "base/core/pvformat.h"
#include "base/urls/pvpath.h"
#include "model/document/pvdocument.h"
#include "parser/input/pvreport.h"
#include "base/urls/pvnameresolve.h"
#include "shell/docroad/pvdocpaths.h"
#include "shell/docroad/pvopenquestions.h"
#include "shell/docroad/pvruleschoice.h"
#include "shell/docroad/pvrulesfiledlg.h"
#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/memory/pvwcs.h"
#include "parser/dtd/pventities.h"
#include "platform/text/pvcase.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>

namespace {

constexpr char16_t kInstruction[] = u"qn-well_formed";
constexpr char16_t kMarkerLine[] = u"<?qn-generated_dtd_file?>";
constexpr PVUInt16 kMsgUndeclaredElement = 3030;

bool isRooted(std::u16string_view path) { return !path.empty() && pvIsPathSeparator(path[0]); }

// Creates the file with the marker line; an existing file is left as it is.
void createMarkedDtd(const std::u16string& path) {
  // A directory of that name also stops the creation, so the path returned to the caller need not
  // be a regular file.
  if (pvIsRegularFile(path.c_str()) || pvIsDirectory(path.c_str())) return;
  std::ofstream out(pvNativePath(path), std::ios::binary);
  std::u16string_view marker(kMarkerLine);
  // The marker is plain ASCII, so narrowing each unit to one byte loses nothing.
  for (char16_t c : marker) out.put(static_cast<char>(c));
  out.put('\n');
}

}  // namespace

std::u16string pvSiblingDtdPath(std::u16string_view documentPath) {
  const std::size_t slash = documentPath.find_last_of(u"/\\");
  const std::size_t dot = documentPath.rfind(u'.');
  // A dot counts only after the last separator: "/a/doc.xml" gives "/a/doc.dtd", while "/a.b/doc"
  // has no extension and gives "/a.b/doc.dtd".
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
    // With no folder to join, the path stays relative rather than gaining a leading "/" that would
    // make it rooted.
    path = folder.empty() ? path : folder + u"/" + path;
  }
  return pvIsRegularFile(path.c_str()) && pvFileIsReadable(path.c_str()) ? path : std::u16string();
}

PVOpenDocBuilder::PVOpenDocBuilder(PVOpenQuestions& questions, std::u16string documentName)
    : PVOpenBuilder(questions, std::move(documentName), true) {}

PVOpenHtmlBuilder::PVOpenHtmlBuilder(PVOpenQuestions& questions, std::u16string documentName)
    : PVOpenBuilder(questions, std::move(documentName), false) {}

std::u16string pvEnsureWellFormedDtd(std::u16string_view documentPath, std::u16string_view preferredDtd) {
  if (!preferredDtd.empty()) return std::u16string(preferredDtd);
  std::u16string dtd = pvSiblingDtdPath(documentPath);
  createMarkedDtd(dtd);
  return dtd;
}

std::u16string pvSetUpWellFormedDtd(PVDocument& document, std::u16string_view documentPath,
                                    std::u16string_view preferredDtd) {
  // A usable file named by the instruction wins over the preferred DTD, which counts only when
  // this lookup comes back empty.
  std::u16string dtd = pvWellFormedDtdOf(document, documentPath);
  if (dtd.empty()) dtd = pvEnsureWellFormedDtd(documentPath, preferredDtd);
  PVPrologItems& prolog = document.GetPrologItems();
  PVInt32 pi = prolog.FindNextPI(kInstruction, -1);
  if (pi < 0) {
    document.AddPrologPI(kInstruction, u"");
    // The index is looked up again because the attribute calls below need the position of the
    // instruction just added.
    pi = prolog.FindNextPI(kInstruction, -1);
  }
  const PVWChar* value = pi >= 0 ? prolog.GetPseudoAttributeValue(pi, u"path") : nullptr;
  // A path already recorded is never overwritten, even when its file was unusable and another DTD
  // is returned.
  if (pi < 0 || (value && *value)) return dtd;
  // A file beside the document is named without its folder, so that the two travel together.
  const std::u16string folder = pvFolderOf(documentPath);
  const bool beside = !folder.empty() && pvFolderOf(dtd) == folder;
  prolog.SetPseudoAttribute(pi, u"path", beside ? pvGetFileNamePart(dtd.c_str()) : dtd.c_str());
  return dtd;
}

ElementId PVOpenDocBuilder::UnknownElement(const PVWChar* name) {
  PVDocument& document = *GetDocument();
  // A new document's placeholder type name is no element of the author's.
  if (!document.IsWellFormedMode() && !noticeShown_ && !PVDocument::IsPlaceholderDocTypeName(name)) {
    // Set before the question is put, so one builder asks at most once; later undeclared names go
    // straight to the base class.
    noticeShown_ = true;
    std::u16string text;
    pvFormatMessageString(text, kMsgUndeclaredElement, name);
    switch (questions_.GenerationNotice(text)) {
      // Code 0 means cancelled: the opener then fails without offering plain text. Control does
      // not come back from sgmlFatalError, so these cases need no break.
      case 0: sgmlFatalError(0, nullptr);
      case 2: sgmlFatalError(kRetryWellFormed, nullptr);
      default: break;
    }
  }
  return PVDocTypeBuilder::UnknownElement(name);
}

namespace {

bool isDocTypeRecord(const PVEntityDef* record) {
  return record && (record->kind == kEntityDoctype || record->kind == kEntitySchema);
}

bool namesReadableFile(const PVWChar* name) { return name && pvIsRegularFile(name) && pvFileIsReadable(name); }

std::u16string textOf(const PVWChar* text) { return text ? std::u16string(text) : std::u16string(); }

// The base resolution; a failure inside it ends the parse with code 204.
PVWChar* resolveOrStop(const std::function<PVWChar*()>& resolve) {
  // Only a Failure pointer is turned into a parse code; any other exception passes through
  // untouched.
  try {
    return resolve();
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    sgmlFatalError(PVOpenDocBuilder::kResolveFailed, nullptr);
  }
}

}  // namespace

template <class Base>
PVWChar* PVOpenBuilder<Base>::ResolveExternalEntity(PVEntityDef* record, bool* found) {
  PVWChar* name = resolveOrStop([&] { return Base::ResolveExternalEntity(record, found); });
  // Other kinds of entity keep whatever the base found, even null; the author is asked only about
  // a DTD or schema.
  if (!isDocTypeRecord(record) || namesReadableFile(name)) return name;
  pvFree(name);
  if (found) *found = false;
  return AskForMissingDocType(*record);
}

template <class Base>
PVWChar* PVOpenBuilder<Base>::AskForMissingDocType(PVEntityDef& record) {
  using namespace pvrules;
  const PVDocTypeDecl decl{textOf(record.name), textOf(record.publicId), textOf(record.systemId)};
  // One identifier is enough: a schema record with just a system identifier gives kSchema |
  // kDeclKnown.
  const bool known = !decl.name.empty() || !decl.publicId.empty() || !decl.systemId.empty();
  const int flags = (record.kind == kEntitySchema ? kSchema : kDtd) | (known ? kDeclKnown : 0);
  const int answer = questions_.AskRules(flags, documentName_);
  switch (answer) {
    case kBrowse: {
      const std::optional<std::u16string> file = questions_.BrowseForAnswer(documentName_, decl, answer, flags);
      if (!file) sgmlFatalError(0, nullptr);
      // The caller gets its own heap copy, as the string in "file" ends with this block.
      return pvWcsDup(file->c_str());
    }
    case kStop:
    case kStopChecked:
      // Stored first, because the next call leaves the function and the opener reads the flag
      // afterwards.
      requestFlag_ = answer == kStopChecked;
      sgmlFatalError(kStopped, nullptr);
    case kWellFormedChecked: {
      const std::optional<std::u16string> file = questions_.BrowseForAnswer(documentName_, decl, answer, flags);
      if (!file) sgmlFatalError(0, nullptr);
      // Kept before falling through to the plain well-formed answer, so the retry uses this file
      // in place of the sibling DTD.
      chosenDtd_ = *file;
      [[fallthrough]];
    }
    case kWellFormed:
      choseWellFormed_ = true;
      sgmlFatalError(kRetryWellFormed, nullptr);
    default:
      sgmlFatalError(0, nullptr);
  }
}

// The member templates are defined in this source file, so each base class in use has to be
// instantiated here; a new one needs its own line or fails to link.
template class PVOpenBuilder<PVDocTypeBuilder>;
template class PVOpenBuilder<PVHtmlDocBuilder>;

bool pvNamesHtmlPage(std::u16string_view path) {
  const std::size_t dot = path.rfind(u'.');
  // A separator after the last dot puts the dot in a folder name: "/a.html/doc" is no page, and
  // neither is "page.html.xml".
  if (dot == std::u16string_view::npos || path.find_first_of(u"/\\", dot) != std::u16string_view::npos) return false;
  const std::u16string_view extension = path.substr(dot + 1);
  return pvEqualNoCase(extension, u"htm") || pvEqualNoCase(extension, u"html");
}

bool pvReadsAsHtmlPage(std::u16string_view path, std::u16string_view startOfText) {
  if (!pvNamesHtmlPage(path)) return false;
  const std::size_t first = startOfText.find_first_not_of(u"\xFEFF \t\r\n");
  // Text that is empty or all blanks still counts as a page, since nothing marks it as XML.
  return first == std::u16string_view::npos || !startOfText.substr(first).starts_with(u"<?xml");
}

PVWellFormedOpenBuilder::PVWellFormedOpenBuilder(std::u16string documentPath, std::u16string preferredDtd)
    : documentPath_(std::move(documentPath)), preferredDtd_(std::move(preferredDtd)) {}

PVWChar* PVWellFormedOpenBuilder::ResolveExternalEntity(PVEntityDef* record, bool* found) {
  PVWChar* name = resolveOrStop([&] { return PVWellFormedDocBuilder::ResolveExternalEntity(record, found); });
  // Only a DOCTYPE record gets the substitute; an unresolved schema keeps the base result.
  if (!record || record->kind != kEntityDoctype || namesReadableFile(name)) return name;
  pvFree(name);
  return pvWcsDup(pvEnsureWellFormedDtd(documentPath_, preferredDtd_).c_str());
}
