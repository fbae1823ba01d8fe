/*
 * Turns requests for entities, document types and notations into file names, testing what it finds
 * by search against the local disk. The free wrappers lead to PVEntityResolver::Resolve, which
 * answers from the record when that is already settled, then asks the listeners, and only then
 * runs FindFile. FindFile tries its lookups in a fixed order, and an answer that fails its file
 * test falls through to the next lookup. The outcome, found or not, is stored in the record.
 * Strings returned as PVWChar* are new heap copies that the caller must release with pvFree.
 */
#include "parser/catalogs/pventityresolver.h"

#include "base/core/pvfailure.h"
#include "base/streams/pvfilesys.h"
#include "base/memory/pvheap.h"
#include "base/urls/pvnameresolve.h"
#include "base/urls/pvpath.h"
#include "base/pvrc/pvrc.h"
#include "base/streams/pvtextfile.h"
#include "base/urls/pvurlkinds.h"
#include "base/memory/pvwcs.h"
#include "model/rules/pvcompiledrulespath.h"
#include "parser/catalogs/pvcatalog.h"
#include "parser/catalogs/pvextidmap.h"
#include "parser/input/pvlookuplog.h"
#include "parser/catalogs/pvxmlcatalogs.h"
#include "parser/catalogs/pvresolversettings.h"
#include "platform/text/pvcase.h"

#include <cstring>
#include <memory>

namespace {

// Empty identifiers are passed as null, so the map can tell a missing identifier from one with
// text. The result is copied at once and does not depend on the map's own storage.
std::optional<std::u16string> engineMapLookup(const std::u16string& publicId, const std::u16string& systemId) {
  const auto text = [](const std::u16string& s) { return s.empty() ? nullptr : s.c_str(); };
  const PVWChar* mapped = pvEngineExtIdMap().Lookup(text(publicId), text(systemId));
  if (!mapped) return std::nullopt;
  return std::u16string(mapped);
}

// LookupExtIdMap tests this pointer before each call, because pvSetExtIdLookup may set it to null.
PVExtIdLookup gExtIdLookup = engineMapLookup;

using Extensions = const std::vector<std::u16string>*;

// Notations are logged as "entity" too; only the document type has its own wording.
std::u16string kindText(PVInt32 kind) { return kind == kResolveDocType ? u"DTD/Rules" : u"entity"; }


PVWChar* heapCopy(const std::u16string& text) { return pvCheckAlloc(pvWcsDup(text.c_str())); }

// Takes ownership and frees the text. Null and an empty string both come back empty, so callers
// test for empty instead of null.
std::u16string takeString(PVWChar* text) {
  std::unique_ptr<PVWChar, PVFreeDeleter> owner(text);
  return text ? std::u16string(text) : std::u16string();
}

// Extension of the last component, from its last ".": its position, or npos.
std::size_t extensionPos(std::u16string_view name) {
  const std::size_t slash = name.find_last_of(u"/\\");
  const std::size_t dot = name.find_last_of(u'.');
  // A dot in a folder name is no extension: in "a.b/c" the dot is at 1 and the slash at 3, so the
  // result is npos.
  if (dot == std::u16string_view::npos || (slash != std::u16string_view::npos && dot < slash)) return std::u16string_view::npos;
  return dot;
}

// ext must bring its own dot. "x/doc.dtd" with ".rlx" gives "x/doc.rlx"; a name without an
// extension, such as "x/doc", gets it appended.
std::u16string replaceExtension(std::u16string_view name, std::u16string_view ext) {
  const std::size_t dot = extensionPos(name);
  return std::u16string(name.substr(0, dot == std::u16string_view::npos ? name.size() : dot)) + std::u16string(ext);
}

bool existsLocally(const std::u16string& name) {
  const auto local = pvLocalFileOf(name);
  return local && pvIsRegularFile(local->c_str());
}

// Any kind other than entity and notation falls to the rules path.
const std::u16string& searchPathOf(PVInt32 kind) {
  const PVResolverSettings& s = pvResolverSettings();
  return kind == kResolveEntity ? s.entityPath : kind == kResolveNotation ? s.notationPath : s.rulesPath;
}

// Reads items by index until pvListItem returns null, so an empty result means that no folder is
// searched.
std::vector<std::u16string> folderList(const std::u16string& list) {
  std::vector<std::u16string> folders;
  for (int i = 0;; ++i) {
    PVWChar* item = pvListItem(list.c_str(), i);
    if (!item) break;
    std::u16string folder = takeString(item);
    // A relative folder in the list is taken from the program's own directory, not from the
    // current one.
    if (!pvIsAbsoluteName(folder)) folder = takeString(pvPrependPvdir(folder.c_str()));
    folders.push_back(std::move(folder));
  }
  return folders;
}

// Opening proves the access rights, but on some platforms fopen also succeeds on a directory,
// hence the second test for a regular file.
bool readable(const std::u16string& path) {
  std::FILE* f = std::fopen(pvNativePath(path).c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return pvIsRegularFile(path.c_str());
}

// An absolute name bypasses the list and must map to a local file. A relative name is joined to
// each folder in turn; without mustBeReadable the first folder already settles the answer, and an
// empty list gives none.
std::optional<std::u16string> searchFolders(const std::u16string& name, const std::u16string& list, bool mustBeReadable) {
  if (pvIsAbsoluteName(name)) {
    const auto local = pvLocalFileOf(name);
    if (local && (!mustBeReadable || readable(*local))) return *local;
    return std::nullopt;
  }
  for (const std::u16string& folder : folderList(list)) {
    const std::u16string candidate = pvResolveAgainstFolder(folder, name);
    if (!mustBeReadable || readable(candidate)) return candidate;
  }
  return std::nullopt;
}

// The name returned is the one checkFile accepted, so it carries the substituted extension when
// extensions were given.
std::optional<std::u16string> checked(PVInt32 kind, const PVNameLocation& where, Extensions extensions, bool xml) {
  std::u16string name;
  if (!checkFile(kind, where.path, where.url, &name, nullptr, extensions, xml)) return std::nullopt;
  return name;
}

}  // namespace

std::vector<PVResolutionListener*>& pvResolutionListeners() {
  // Built on first use, so listeners can be registered during static initialisation. The list
  // holds plain pointers and deletes none: a listener must stay alive while it is listed.
  static std::vector<PVResolutionListener*> listeners;
  return listeners;
}

std::u16string pvNotifyResolutionListeners(PVResolveRecord& record, PVInt32 kind) {
  PVResolutionRequest request{&record, record.name, record.publicId, record.systemId,
                              record.fileName.value_or(u""), record.base, u"", kind};
  // All listeners share one request, so a later one sees and may overwrite an earlier answer; the
  // last value written counts. A listener must not add or remove listeners here, as that would
  // invalidate the running loop.
  for (PVResolutionListener* listener : pvResolutionListeners()) listener->OnResolutionRequest(request);
  return request.answer;
}

void pvSetExtIdLookup(PVExtIdLookup lookup) { gExtIdLookup = lookup; }

std::u16string pvCompiledRulesNameOf(const std::u16string& name, bool xml) { return pvCompiledRulesPath(name, xml); }

bool checkFile(PVInt32 kind, const std::u16string& localPath, const std::u16string& url, std::u16string* name,
               std::u16string* urlOut, Extensions extensions, bool xml) {
  if (localPath.empty() && url.empty()) return false;
  // Given extensions replace the original one: for "/d/a.dtd" with ".rlx" and ".rls", a.rlx and
  // then a.rls are tried, but not a.dtd itself. The recursive call passes null extensions, so it
  // goes one level deep.
  if (extensions && !extensions->empty()) {
    for (const std::u16string& ext : *extensions) {
      const std::u16string path = localPath.empty() ? u"" : replaceExtension(localPath, ext);
      const std::u16string other = url.empty() ? u"" : replaceExtension(url, ext);
      if (checkFile(kind, path, other, name, urlOut, nullptr, xml)) return true;
    }
    return false;
  }
  // The URL is tested only when there is no local path.
  const std::u16string& subject = localPath.empty() ? url : localPath;
  bool found = false;
  // A document type counts as found when just its compiled rules exist. The name handed back is
  // still the uncompiled one, so the caller must derive the compiled name again.
  if (kind == kResolveDocType)
    if (const auto local = pvLocalFileOf(subject)) found = pvIsRegularFile(pvCompiledRulesNameOf(*local, xml).c_str());
  if (!found) found = existsLocally(subject);
  if (!found) return false;
  // The outputs are written on success only; after a failure they keep their former values.
  if (name) *name = subject;
  if (urlOut) *urlOut = url;
  return true;
}

PVWChar* searchFile(const PVWChar* name, PVInt32 kind, bool useSearchPaths, bool mustBeReadable) {
  if (!pvHasText(name)) return nullptr;
  // Without search paths the list is empty, so only an absolute name can be found.
  const std::u16string list = useSearchPaths ? searchPathOf(kind) : u"";
  const auto found = searchFolders(name, list, mustBeReadable);
  return found ? heapCopy(*found) : nullptr;
}

PVInt32 readExternalFileResolved(PVInt32 kind, PVUInt8** buffer, const PVWChar* name, bool useSearchPaths) {
  *buffer = nullptr;
  const std::u16string path = takeString(searchFile(name, kind, useSearchPaths, true));
  std::vector<PVUInt8> bytes;
  if (path.empty() || !pvReadFileBytes(path.c_str(), bytes)) return 0;
  // One extra byte holds a terminating zero that the returned count leaves out. An empty file
  // therefore yields 0 with a non-null block, which tells it from a failure and must still be
  // freed.
  auto* block = static_cast<PVUInt8*>(pvCheckAlloc(pvMalloc(bytes.size() + 1)));
  if (!bytes.empty()) std::memcpy(block, bytes.data(), bytes.size());
  block[bytes.size()] = 0;
  *buffer = block;
  return static_cast<PVInt32>(bytes.size());
}

PVEntityResolver& pvEntityResolver() {
  static PVEntityResolver resolver;
  return resolver;
}

PVWChar* PVEntityResolver::Resolve(const PVCatalog* catalog, PVInt32 kind, PVResolveRecord* record, bool xml,
                                   int* how, Extensions extensions) {
  // Must be set before any lookup, since the lookups read xml_ to choose the compiled-rules name.
  // The resolver is shared, so a direct call to FindFile uses the value of the last Resolve.
  xml_ = xml;
  // Stays kNotFound for a cached, caller-named or listener-given file as well; only a search in
  // this call reports a step. Test the returned pointer for success, not this value.
  if (how) *how = kNotFound;
  if (!record) return nullptr;
  if (!record->resolved) {
    // A file name set by the caller is accepted without a disk test, and no listener is asked. If
    // it cannot be located, it is still returned, with localPath and url unchanged.
    if (record->fileName && !record->fileName->empty()) {
      if (auto where = pvLocateName(*record->fileName, record->base)) {
        record->localPath = where->path;
        record->url = where->url;
      }
      record->resolved = true;
    } else if (std::u16string answer = pvNotifyResolutionListeners(*record, kind); !answer.empty()) {
      // A relative answer is made absolute against the referring document. If that fails, the
      // listener's text is kept as it stands.
      if (auto absolute = pvAbsoluteName(answer, record->base)) {
        answer = *absolute;
        const PVNameLocation where = pvLocateAbsoluteName(answer);
        record->localPath = where.path;
        record->url = where.url;
      }
      record->fileName = answer;
      record->resolved = true;
    }
  }
  if (record->resolved) return record->fileName ? heapCopy(*record->fileName) : nullptr;
  TraceRequest(kind, *record);
  int found = kNotFound;
  std::optional<std::u16string> file = FindFile(catalog, kind, *record, &found, extensions);
  if (how) *how = found;
  record->fileName = file;
  // Failures are cached too: with no file name stored, the next call returns null without
  // searching. The search itself does not fill localPath or url.
  record->resolved = true;
  TraceResult(kind, *record, file, found);
  return file ? heapCopy(*file) : nullptr;
}

std::optional<std::u16string> PVEntityResolver::FindFile(const PVCatalog* catalog, PVInt32 kind,
                                                         const PVResolveRecord& record, int* how,
                                                         Extensions extensions) {
  struct Step {
    int how;
    std::optional<std::u16string> (PVEntityResolver::*run)(PVInt32, const PVResolveRecord&, Extensions);
  };
  *how = kNotFound;
  // A missing or unloaded catalog is skipped, and the XML catalogs are still consulted.
  if (catalog && catalog->IsLoaded())
    if (auto answer = LookupCatalog(*catalog, kind, record, extensions)) {
      *how = kFoundInCatalog;
      return answer;
    }
  if (auto answer = LookupXmlCatalogs(kind, record, extensions)) {
    *how = kFoundInCatalog;
    return answer;
  }
  // The table order is the search order, and each row ties a lookup to the code reported for it.
  static constexpr Step kSteps[] = {{kFoundInExtIdMap, &PVEntityResolver::LookupExtIdMap},
                                    {kFoundAsUrl, &PVEntityResolver::LookupAsUrl},
                                    {kFoundOnSearchPath, &PVEntityResolver::SearchPath}};
  for (const Step& step : kSteps)
    if (auto answer = (this->*step.run)(kind, record, extensions)) {
      *how = step.how;
      return answer;
    }
  return std::nullopt;
}

std::optional<std::u16string> PVEntityResolver::LookupCatalog(const PVCatalog& catalog, PVInt32 kind,
                                                              const PVResolveRecord& record, Extensions extensions) {
  const auto text = [](const std::u16string& s) { return s.empty() ? nullptr : s.c_str(); };
  const std::u16string answer = takeString(catalog.Lookup(kind == kResolveDocType ? 2 : kind, text(record.name),
                                                          text(record.publicId), text(record.systemId)));
  if (answer.empty()) return std::nullopt;
  // The catalog's answer is located without the record's base, so it has to be absolute already.
  return checked(kind, pvLocateAbsoluteName(answer), extensions, xml_);
}

std::optional<std::u16string> PVEntityResolver::LookupXmlCatalogs(PVInt32 kind, const PVResolveRecord& record,
                                                                  Extensions extensions) {
  const auto answer = pvXmlCatalogs().Resolve(record.publicId, record.systemId);
  if (!answer) return std::nullopt;
  return checked(kind, pvLocateAbsoluteName(*answer), extensions, xml_);
}

std::optional<std::u16string> PVEntityResolver::LookupExtIdMap(PVInt32 kind, const PVResolveRecord& record,
                                                               Extensions extensions) {
  if (!pvResolverSettings().useExtIdMapping || !gExtIdLookup) return std::nullopt;
  const auto mapped = gExtIdLookup(record.publicId, record.systemId);
  if (!mapped || mapped->empty()) return std::nullopt;
  // The mapped name may be relative and is then placed in the kind's search path. It is not tested
  // there, because the check below does that, with the extensions applied.
  const auto candidate = searchFolders(*mapped, searchPathOf(kind), false);
  if (!candidate) return std::nullopt;
  return checked(kind, pvLocateAbsoluteName(*candidate), extensions, xml_);
}

std::optional<std::u16string> PVEntityResolver::LookupAsUrl(PVInt32 kind, const PVResolveRecord& record,
                                                            Extensions extensions) {
  if (record.systemId.empty()) return std::nullopt;
  // A relative system identifier is read against the referring document, so "ch1.xml" is looked
  // for beside it.
  const auto where = pvLocateName(record.systemId, record.base);
  if (!where) return std::nullopt;
  return checked(kind, *where, extensions, xml_);
}

std::optional<std::u16string> PVEntityResolver::SearchPath(PVInt32 kind, const PVResolveRecord& record,
                                                           Extensions extensions) {
  if (record.systemId.empty() || pvIsRemoteUrl(record.systemId.c_str())) return std::nullopt;
  if (const auto candidate = searchFolders(record.systemId, searchPathOf(kind), false))
    if (auto found = checked(kind, pvLocateAbsoluteName(*candidate), extensions, xml_)) return found;
  if (kind != kResolveDocType || (extensions && !extensions->empty())) return std::nullopt;
  // Last resort for a document type: "book.dtd" in XML is sought as "book.rlx" along the rules
  // path. Here the compiled file's own name is the answer. Explicit extensions rule this step out.
  return searchFolders(pvCompiledRulesNameOf(record.systemId, xml_), pvResolverSettings().rulesPath, true);
}

void PVEntityResolver::TraceRequest(PVInt32 kind, const PVResolveRecord& record) const {
  const auto orUnknown = [](const std::u16string& s) { return s.empty() ? std::u16string(u"?") : s; };
  pvLookupLog().Write(u"\nLooking for " + kindText(kind) + u" " + pvLogQuoted(record.name) + u": Public Identifier " +
                      pvLogQuoted(orUnknown(record.publicId)) + u", System Identifier " +
                      pvLogQuoted(orUnknown(record.systemId)) + u"\n");
}

void PVEntityResolver::TraceResult(PVInt32 kind, const PVResolveRecord& record,
                                   const std::optional<std::u16string>& file, int how) const {
  if (!file) {
    pvLookupLog().Write(u"Error: Could not find " + kindText(kind) + u" " + pvLogQuoted(record.name) + u".\n");
    return;
  }
  // Indexed by PVHowFound, so the order must follow the enum. kFoundOnSearchPath is 4 and has no
  // text; the range test below keeps it from reading past the end.
  static constexpr std::u16string_view kHowTexts[] = {u"", u"matched through OASIS Catalog lookup",
                                                      u"matched through lookup in 'extid.map'",
                                                      u"found through using the system idenfier as URL"};
  std::u16string line = u"Found " + kindText(kind) + u" " + pvLogQuoted(record.name) + u": File name " + pvLogQuoted(*file);
  if (how >= kFoundInCatalog && how <= kFoundAsUrl) line += u", " + std::u16string(kHowTexts[how]);
  pvLookupLog().Write(line + u"\n");
}

PVWChar* resolveExternalIdentifier(const PVCatalog* catalog, PVInt32 kind, PVResolveRecord* record, bool xml,
                                   int* how, Extensions extensions) {
  return pvEntityResolver().Resolve(catalog, kind, record, xml, how, extensions);
}

PVWChar* resolveWithDefaultCatalog(PVInt32 kind, PVResolveRecord* record, bool xml, int* how, Extensions extensions) {
  return pvEntityResolver().Resolve(&pvDefaultCatalog(), kind, record, xml, how, extensions);
}

PVWChar* pvResolveExternalEntityFile(PVInt32 kind, const PVWChar* name, const PVWChar* publicId,
                                     const PVWChar* systemId, const PVWChar* base, const PVWChar* fileName,
                                     bool xml, int* how) {
  const auto text = [](const PVWChar* s) { return s ? std::u16string(s) : std::u16string(); };
  // The record is temporary, so nothing is cached between calls, unlike with a record the caller
  // keeps.
  PVResolveRecord record{text(name), text(publicId), text(systemId), text(base), std::nullopt, u"", u"", false};
  if (pvHasText(fileName)) record.fileName = text(fileName);
  int found = kNotFound;
  PVWChar* file = resolveWithDefaultCatalog(kind, &record, xml, &found);
  if (how) *how = found;
  // For a file the caller named, Resolve returns the name unchanged; the located path replaces it,
  // and the first copy is freed. A URL without a local path is returned as given.
  if (file && pvHasText(fileName) && !record.localPath.empty()) {
    pvFree(file);
    return heapCopy(record.localPath);
  }
  return file;
}

PVWChar* pvLocalNameAgainstBase(const PVWChar* systemId, const PVWChar* base) {
  if (!pvHasText(systemId)) return nullptr;
  const std::u16string name = systemId;
  // With no base and no colon there is nothing to resolve: the name only gets its separators
  // normalised and may stay relative. A colon can mark a URL, so such names go through
  // pvLocateName.
  if (!pvHasText(base) && name.find(u':') == std::u16string::npos) return heapCopy(pvNormalizeSeparators(name));
  const auto where = pvLocateName(name, base ? base : u"");
  if (!where || where->path.empty()) return nullptr;
  return heapCopy(where->path);
}
