// Catalog files: the process-wide registry, reading with CATALOG and DELEGATE
// links, and the lookups.
#include "parser/catalogs/pvcatalog.h"

#include "base/core/pvfailure.h"
#include "base/streams/pvfilesys.h"
#include "base/memory/pvheap.h"
#include "base/urls/pvnameresolve.h"
#include "base/core/pvformat.h"
#include "base/urls/pvpath.h"
#include "base/streams/pvtextfile.h"
#include "base/urls/pvurlkinds.h"
#include "base/memory/pvwcs.h"
#include "parser/catalogs/pvcatalogfile.h"
#include "parser/input/pvlookuplog.h"
#include "parser/catalogs/pvresolversettings.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"

#include <algorithm>
#include <memory>
#include <set>

namespace {

constexpr int kMsgCatalogDumpNotOpened = 8950;
// Bound on the DELEGATE entries ranked per file in one lookup. Candidates are taken in file order,
// so those after the first 1000 are not considered.
constexpr std::size_t kMaxDelegates = 1000;

// Owns one loaded file. The file object keeps its heap address when the vector of slots grows, so
// entry links and PVCatalog handles can hold raw pointers to it. A reference to the slot itself
// does not survive growth.
struct RegistrySlot {
  std::unique_ptr<PVCatalogFile> file;
  std::u16string name;  // the URL it came from, else its path
  std::u16string key;   // the path it was loaded for
};

// Built on first use; 20 is only the initial capacity. Slots are appended and, apart from the
// clearing meant for tests, not removed, so a slot number stays valid once handed out.
std::vector<RegistrySlot>& registry() {
  static std::vector<RegistrySlot> slots = [] {
    std::vector<RegistrySlot> v;
    v.reserve(20);
    return v;
  }();
  return slots;
}

// Keys are compared exactly, whereas findSlotByPath ignores case. -1 means not registered.
int findSlotByKey(std::u16string_view key) {
  auto& r = registry();
  for (std::size_t i = 0; i < r.size(); ++i)
    if (r[i].key == key) return static_cast<int>(i);
  return -1;
}

// Finds a file that was registered under another key, such as one first reached through a CATALOG
// link and later opened for a document.
int findSlotByPath(std::u16string_view path) {
  auto& r = registry();
  for (std::size_t i = 0; i < r.size(); ++i)
    if (pvEqualNoCase(r[i].file->GetPath(), path)) return static_cast<int>(i);
  return -1;
}

void logText(std::u16string_view text) { pvLookupLog().Write(text); }


void logOpening(std::u16string_view path) {
  const std::u16string line = u"Opening file " + pvLogQuoted(path) + u"...";
  logText(u"\n\n" + line + u"\n" + std::u16string(line.size(), u'-') + u"\n\n");
}

// The suffix is appended, not swapped in: "x/catalog.soc" gives "x/catalog.soc.dmp", and an empty
// path gives "catalog.dmp".
std::u16string dumpNameFor(std::u16string_view loadedPath) {
  return (loadedPath.empty() ? std::u16string(u"catalog") : std::u16string(loadedPath)) + u".dmp";
}

void writeDump(const PVCatalogFile& file, std::u16string_view loadedPath) {
  const std::u16string name = dumpNameFor(loadedPath);
  std::FILE* stream = std::fopen(pvNativePath(name).c_str(), "w");
  if (!stream) {
    // A dump that cannot be opened is reported and then skipped; loading goes on. Names longer
    // than 480 characters get no message box.
    if (name.size() <= 480)
      pvMessageBox(std::unique_ptr<PVWChar, PVFreeDeleter>(pvFormatMessageAlloc(pvLoadMessage(kMsgCatalogDumpNotOpened), name.c_str())).get(), 0, u"Catalog");
    return;
  }
  file.Dump(stream, loadedPath);
  std::fclose(stream);
}

// Declared ahead because followLink and readCatalog call each other for nested catalogs.
int readCatalog(const std::u16string& path, const std::u16string& url, const std::u16string& key);

// Follows one CATALOG or DELEGATE entry of the file in the given slot.
OASISCat::CatalogLinkType followLink(const std::u16string& folder, PVCatalogEntry& entry) {
  if (!entry.fsi || entry.fsi->empty()) return OASISCat::kNothingToFollow;
  const std::u16string target = pvResolveAgainstFolder(folder, *entry.fsi);
  const std::optional<std::u16string> local = pvLocalFileOf(target);
  if (!local) return OASISCat::kNothingToFollow;  // remote catalogs are not fetched
  // Checked before reading, so a file linked from several catalogs is read once, and a link back
  // to a catalog still being read ends here instead of recursing forever.
  const int known = findSlotByPath(*local);
  if (known >= 0) {
    entry.link = registry()[known].file.get();
    entry.linkSlot = known;
    return OASISCat::kAlreadyLoaded;
  }
  // The entry keeps its null link when the file does not exist; lookups then pass over it and the
  // dump reports the link as not found.
  if (!pvIsRegularFile(local->c_str())) return OASISCat::kNothingToFollow;
  // The URL is passed on only when the target is absolute and differs from the local path, as with
  // a file URL. Otherwise it stays empty and the path serves as the name.
  const int slot = readCatalog(*local, pvIsAbsoluteName(target) && target != *local ? target : u"", *local);
  // The registry is indexed afresh because the nested read may have moved its slots. The entry
  // itself lives in its file's own list, so the reference to it is still good.
  entry.link = registry()[slot].file.get();
  entry.linkSlot = slot;
  return OASISCat::kReadNow;
}

// Reads a catalog file, registers it and reads what it links to; its slot.
int readCatalog(const std::u16string& path, const std::u16string& url, const std::u16string& key) {
  if (url.empty())
    logText(u"Reading OASIS Catalog file " + pvLogQuoted(path) + u"\n");
  else
    logText(u"Reading OASIS Catalog file " + pvLogQuoted(url) + u"; local file: " + pvLogQuoted(path) + u"\n");
  auto file = std::make_unique<PVCatalogFile>(path, url);
  std::unique_ptr<PVWChar, PVFreeDeleter> text(pvReadTextFile(path.c_str()));
  // An unreadable file is registered all the same, with no entries, so later requests for it find
  // the slot and do not read it again.
  if (text) file->Parse(text.get());
  PVCatalogFile* raw = file.get();
  // Registered before its links are followed: this is what lets a cycle A to B to A find A in the
  // registry. The raw pointer taken above is needed because the owner is moved away here.
  registry().push_back({std::move(file), url.empty() ? path : url, key});
  const int slot = static_cast<int>(registry().size() - 1);
  const std::u16string folder = pvFolderOf(path);
  // Reading a linked file may grow the registry, never this file's entries.
  for (PVCatalogEntry& entry : raw->Entries())
    if (entry.keyword == kCatalogCatalog || entry.keyword == kCatalogDelegate) followLink(folder, entry);
  // Written after the links are followed, since the dump prints each link's target and slot
  // number.
  if (pvResolverSettings().makeCatalogDumpFile) writeDump(*raw, path);
  return slot;
}

bool idEquals(std::u16string_view a, std::u16string_view b, bool caseSensitive) {
  return caseSensitive ? a == b : pvEqualNoCase(a, b);
}

// The file name as the entry gives it, with the last BASE that precedes the entry, also as
// written. absoluteAnswer combines the two; no base means none came before the match.
struct Match {
  std::u16string fsi;
  std::optional<std::u16string> base;
};

// Walks one file's entries for a keyword (the SGML declaration when sought
// is SGMLDECL): the first counting entry that matches.
std::optional<Match> lookupInFile(const PVCatalogFile& file, PVCatalogKeyword keyword, const PVWChar* id,
                                  bool caseSensitive, bool initialOverride) {
  // Starts from the caller's setting for each file, so an OVERRIDE entry affects only the entries
  // after it in the same file and does not carry over into linked catalogs.
  bool override = initialOverride;
  std::optional<std::u16string> base;
  const auto& entries = file.Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const PVCatalogEntry& e = entries[i];
    if (e.type == kCatalogEntryNoId) override = e.override;
    // Taken before the keyword filter, as a BASE entry is seldom what is sought. A later BASE
    // replaces the earlier one; it is not resolved against it.
    if (e.keyword == kCatalogBase && e.fsi) base = e.fsi;
    if (e.keyword != keyword || e.type != kCatalogEntryExternalId) continue;
    // SYSTEM and SGMLDECL entries count whatever the override mode. The others, such as PUBLIC,
    // DOCTYPE or DTDDECL, count only while override is on: after OVERRIDE NO, a PUBLIC entry with
    // the right identifier is passed over.
    if (!(keyword == kCatalogSystem || keyword == kCatalogSgmldecl || override)) continue;
    // An entry without an identifier matches whatever is sought. AddEntry leaves the identifier
    // unset for an empty literal, so PUBLIC "" x.dtd answers for each public identifier that
    // reaches it.
    const bool matches = keyword == kCatalogSgmldecl || !e.identifier ||
                         (id && idEquals(*e.identifier, id, caseSensitive));
    if (!matches || !e.fsi) continue;
    // The logged number starts at 1 and also counts comments and unknown keywords, since these are
    // kept in the same list.
    std::u16string line = u"Found Match: Catalog " + pvLogQuoted(file.GetPath()) + u", entry #" +
                          pvFromUtf8(std::to_string(i + 1)) + u":\n";
    if (e.type == kCatalogEntryOtherInfo) line += u"\tKeyword: " + pvLogQuoted(e.keywordText) + u", ";
    if (e.identifier) line += u"\tIdentifier: " + pvLogQuoted(*e.identifier) + u", ";
    line += u"\tFSI Specification: " + pvLogQuoted(*e.fsi) + u"\n";
    logText(line);
    return Match{*e.fsi, base};
  }
  return std::nullopt;
}

// An answer of a file made absolute: against the base in force, else the
// catalog file's folder.
std::u16string absoluteAnswer(const PVCatalogFile& file, const Match& m) {
  if (pvIsAbsoluteName(m.fsi)) return m.fsi;
  const std::u16string folder = pvFolderOf(file.GetPath());
  // A relative BASE is first resolved against the folder of the catalog file, then the file name
  // against the result.
  if (m.base) return pvResolveAgainstFolder(pvResolveAgainstFolder(folder, *m.base), m.fsi);
  return pvResolveAgainstFolder(folder, m.fsi);
}

// Case is ignored here even for a case-sensitive query. "-//OASIS" and "-//W3C" share 3
// characters.
std::size_t commonPrefix(std::u16string_view a, std::u16string_view b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && pvToLower(a[n]) == pvToLower(b[n])) ++n;
  return n;
}

// The arguments of one lookup, handed unchanged through the linked catalogs. The strings are
// borrowed and must outlive the search; each may be null or empty, which skips the steps that need
// it.
struct Query {
  PVCatalogKeyword keyword;
  const PVWChar* name;
  const PVWChar* publicId;
  const PVWChar* systemId;
  bool caseSensitive;
  bool initialOverride;
};

// Steps 1-6 in one file and what it links to; visited keeps catalog cycles
// from looping.
std::optional<std::u16string> lookupIds(const PVCatalogFile& file, const Query& q,
                                        std::set<const PVCatalogFile*>& visited) {
  // One set serves the whole search, so a file reachable by two routes is also searched only once,
  // at the first of them.
  if (!visited.insert(&file).second) return std::nullopt;
  logText(u"Searching catalog file " + pvLogQuoted(file.GetPath()) + u" for a match...\n");
  std::optional<Match> m;
  // A system identifier wins over a public one within a file, wherever the two entries stand. Both
  // are tried here before any linked catalog is opened.
  if (pvHasText(q.systemId)) m = lookupInFile(file, kCatalogSystem, q.systemId, q.caseSensitive, q.initialOverride);
  if (!m && pvHasText(q.publicId)) m = lookupInFile(file, kCatalogPublic, q.publicId, q.caseSensitive, q.initialOverride);
  if (m) return absoluteAnswer(file, *m);
  if (pvHasText(q.publicId)) {
    struct Ranked {
      std::size_t length;
      const PVCatalogEntry* entry;
    };
    std::vector<Ranked> ranked;
    for (const PVCatalogEntry& e : file.Entries()) {
      if (ranked.size() >= kMaxDelegates) break;
      if (e.keyword != kCatalogDelegate || !e.identifier) continue;
      const std::size_t n = commonPrefix(*e.identifier, q.publicId);
      if (n > 0) ranked.push_back({n, &e});
    }
    // The longest shared beginning is tried first. The stable sort keeps file order among equals:
    // lengths 5, 9, 5 are tried as second, first, third.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.length > b.length; });
    for (const Ranked& r : ranked)
      if (r.entry->link)
        if (auto answer = lookupIds(*r.entry->link, q, visited)) return answer;
  }
  // Names come after the delegates, so a public identifier resolved by a delegated catalog beats a
  // DOCTYPE or ENTITY entry in this file.
  if (pvHasText(q.name) && q.keyword != kCatalogNone) {
    m = lookupInFile(file, q.keyword, q.name, q.caseSensitive, q.initialOverride);
    if (m) return absoluteAnswer(file, *m);
  }
  // CATALOG links are followed last and depth first, in the order written: everything below the
  // first linked file is searched before the second.
  for (const PVCatalogEntry& e : file.Entries())
    if (e.keyword == kCatalogCatalog && e.link)
      if (auto answer = lookupIds(*e.link, q, visited)) return answer;
  return std::nullopt;
}

// The first entry of one keyword (DTDDECL for a public identifier, or any
// SGMLDECL) in a file or the catalogs it links to, in order.
std::optional<PVSgmlDeclEntry> lookupSgmlDecl(const PVCatalogFile& file, PVCatalogKeyword keyword,
                                              const PVWChar* publicId, bool caseSensitive, bool initialOverride,
                                              std::set<const PVCatalogFile*>& visited) {
  if (!visited.insert(&file).second) return std::nullopt;
  logText(u"Searching catalog file " + pvLogQuoted(file.GetPath()) + u" for a match...\n");
  // The answer is made absolute for opening, while the entry text keeps the file name as written
  // for use in messages.
  if (auto m = lookupInFile(file, keyword, publicId, caseSensitive, initialOverride)) {
    std::u16string entry = keyword == kCatalogDtddecl ? u"DTDDECL " + pvLogQuoted(publicId, u'"') : u"SGMLDECL";
    return PVSgmlDeclEntry{absoluteAnswer(file, *m), entry + u" " + pvLogQuoted(m->fsi, u'"'), file.GetPath()};
  }
  // Only CATALOG links are followed for declarations; DELEGATE entries play no part.
  for (const PVCatalogEntry& e : file.Entries())
    if (e.keyword == kCatalogCatalog && e.link)
      if (auto answer = lookupSgmlDecl(*e.link, keyword, publicId, caseSensitive, initialOverride, visited))
        return answer;
  return std::nullopt;
}

// The caller owns the returned copy; no answer becomes null.
PVWChar* heapAnswer(const std::optional<std::u16string>& answer) {
  return answer ? pvCheckAlloc(pvWcsDup(answer->c_str())) : nullptr;
}

// The path with the extension of its last component replaced by the suffix.
std::u16string withExtension(std::u16string_view path, std::u16string_view suffix) {
  const std::size_t last = path.find_last_of(u"/\\");
  const std::size_t nameStart = last == std::u16string_view::npos ? 0 : last + 1;
  // The cut is at the first dot of the last component: "a.b/doc.en.xml" becomes "a.b/doc.soc", the
  // dot in the folder name being left alone. Without a dot the suffix is simply added.
  const std::size_t dot = path.find(u'.', nameStart);
  return std::u16string(path.substr(0, dot == std::u16string_view::npos ? path.size() : dot)) + std::u16string(suffix);
}

}  // namespace

// One object shared by its callers: what one of them loads stays in force for the next until Clear
// or another load.
PVCatalog& pvDefaultCatalog() {
  static PVCatalog catalog;
  return catalog;
}

// Destroys the files that loaded PVCatalog objects point to, so each of those must be cleared or
// loaded again before its next lookup.
void pvForgetCatalogFilesForTesting() { registry().clear(); }

// Resets only this handle. The file stays in the registry, and the case and override settings keep
// their values.
void PVCatalog::Clear() {
  path_.clear();
  file_ = nullptr;
}

PVWChar* PVCatalog::FindCatalogFile(const PVWChar* path) {
  if (!pvHasText(path)) return nullptr;
  const std::u16string p = pvNormalizeSeparators(path);
  const std::u16string folder = pvFolderOf(p);
  // Order is precedence. For "docs/a.xml" the file's own "docs/a.soc" comes first, then the two
  // fixed names in its folder, then the same two in the rules folder when one is set.
  std::vector<std::u16string> candidates = {withExtension(p, u".soc"), folder + u"/catalog", folder + u"/catalog.soc"};
  const std::u16string& rules = pvResolverSettings().rulesPath;
  if (!rules.empty()) {
    candidates.push_back(rules + u"/catalog");
    candidates.push_back(rules + u"/catalog.soc");
  }
  for (const std::u16string& c : candidates)
    if (pvIsRegularFile(c.c_str())) return pvCheckAlloc(pvWcsDup(c.c_str()));
  return nullptr;
}

int PVCatalog::ReadFile(const PVWChar* catalogPath, const PVWChar* key) {
  const std::u16string path = pvNormalizeSeparators(catalogPath);
  const std::u16string k = key ? std::u16string(key) : path;
  // The key is normally the document path, so reopening a document hits at once. Another document
  // in the same folder has a new key but leads to the same catalog, which the path search finds.
  int slot = findSlotByKey(k);
  if (slot < 0) slot = findSlotByPath(path);
  logOpening(path);
  if (slot >= 0)
    logText(u"OASIS Catalog " + pvLogQuoted(path) + u" is already loaded\n");
  else
    slot = readCatalog(path, u"", k);
  // Borrowed from the registry, which keeps ownership.
  file_ = registry()[slot].file.get();
  return 0;
}

int PVCatalog::Load(const PVWChar* path, bool initialOverride) {
  Clear();
  path_ = path ? path : u"";
  caseSensitive_ = false;
  initialOverride_ = initialOverride;
  std::unique_ptr<PVWChar, PVFreeDeleter> found(FindCatalogFile(path));
  // On failure the handle has no catalog file, so lookups return nothing, but the requested path
  // remains available from GetPath.
  if (!found) return -1;
  return ReadFile(found.get(), path_.c_str());
}

int PVCatalog::LoadFiles(const std::vector<std::u16string>& catalogFiles, bool initialOverride) {
  Clear();
  caseSensitive_ = false;
  initialOverride_ = initialOverride;
  // The list itself is the key: files "a" and "b" give "catalogs:a;b;". The same files in another
  // order make a different key, as order decides which file answers first.
  std::u16string key = u"catalogs:";
  for (const std::u16string& f : catalogFiles) key += f + u";";
  path_ = key;
  int slot = findSlotByKey(key);
  if (slot < 0) {
    // A catalog of CATALOG entries, one per file, read from nowhere.
    auto root = std::make_unique<PVCatalogFile>(pvNormalizeSeparators(pvGetCurrentDir()) + u"/", u"");
    bool any = false;
    for (const std::u16string& f : catalogFiles) {
      PVCatalogEntry entry;
      entry.type = kCatalogEntryExternalId;
      entry.keyword = kCatalogCatalog;
      entry.fsi = f;
      // The call stands to the left of the "or" on purpose: with the operands swapped, the first
      // success would keep the remaining files from being followed and linked.
      any = followLink(pvNormalizeSeparators(pvGetCurrentDir()), entry) != OASISCat::kNothingToFollow || any;
      root->Entries().push_back(std::move(entry));
    }
    // Nothing is registered when no file could be followed, so a later call with the same list
    // tries again.
    if (!any) return -1;
    registry().push_back({std::move(root), key, key});
    slot = static_cast<int>(registry().size() - 1);
  }
  file_ = registry()[slot].file.get();
  return 0;
}

PVWChar* PVCatalog::Lookup(int kind, const PVWChar* name, const PVWChar* publicId, const PVWChar* systemId) const {
  // Kinds do not equal keyword codes, so a cast would not do: kind 3 means NOTATION, whose code is
  // 4. The first element only fills index 0, which the range check rejects.
  constexpr PVCatalogKeyword kByKind[] = {kCatalogNone, kCatalogEntity, kCatalogDoctype, kCatalogNotation};
  if (kind < 1 || kind > 3) return nullptr;
  return heapAnswer(LookupIds(kByKind[kind], name, publicId, systemId));
}

PVWChar* PVCatalog::LookupDoctype(const PVWChar* name, const PVWChar* publicId, const PVWChar* systemId) const {
  return heapAnswer(LookupIds(kCatalogDoctype, name, publicId, systemId));
}

PVWChar* PVCatalog::LookupEntity(const PVWChar* name, const PVWChar* publicId, const PVWChar* systemId) const {
  return heapAnswer(LookupIds(kCatalogEntity, name, publicId, systemId));
}

PVWChar* PVCatalog::LookupNotation(const PVWChar* name, const PVWChar* publicId, const PVWChar* systemId) const {
  return heapAnswer(LookupIds(kCatalogNotation, name, publicId, systemId));
}

std::optional<PVSgmlDeclEntry> PVCatalog::FindSgmlDecl(const PVWChar* publicId) const {
  if (pvHasText(publicId))
    logText(u"\nLooking for SGML Declaration: public identifier " + pvLogQuoted(publicId) + u"\n");
  else
    logText(u"\nLooking for SGML Declaration: public identifier is NULL\n");
  if (!file_) return std::nullopt;
  // A DTDDECL for the public identifier anywhere in the catalogs wins over
  // every SGMLDECL.
  if (pvHasText(publicId)) {
    std::set<const PVCatalogFile*> visited;
    if (auto found = lookupSgmlDecl(*file_, kCatalogDtddecl, publicId, caseSensitive_, initialOverride_, visited))
      return found;
  }
  // A fresh set is needed: the first pass has marked its files as visited, and reusing it would
  // end this pass at the root.
  std::set<const PVCatalogFile*> visited;
  return lookupSgmlDecl(*file_, kCatalogSgmldecl, nullptr, caseSensitive_, initialOverride_, visited);
}

PVWChar* PVCatalog::LookupSgmlDecl(const PVWChar* publicId) const {
  const auto found = FindSgmlDecl(publicId);
  return heapAnswer(found ? std::optional<std::u16string>(found->file) : std::nullopt);
}

// The keyword travels as an int because the class header does not include the enum; it is cast
// back here.
std::optional<std::u16string> PVCatalog::LookupIds(int keyword, const PVWChar* name, const PVWChar* publicId,
                                                   const PVWChar* systemId) const {
  if (!file_) return std::nullopt;
  std::set<const PVCatalogFile*> visited;
  const Query q{static_cast<PVCatalogKeyword>(keyword), name, publicId, systemId, caseSensitive_, initialOverride_};
  return lookupIds(*file_, q, visited);
}

void PVCatalog::WriteDump() const {
  if (file_) writeDump(*file_, path_);
}
