#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVCatalogFile;

// The SGML declaration a catalog names: the file, the entry that named it
// (as written, for messages) and the catalog file that holds the entry.
struct PVSgmlDeclEntry {
  std::u16string file;
  std::u16string entry;
  std::u16string catalog;
};

namespace OASISCat {
// The outcome of following one CATALOG or DELEGATE entry.
enum CatalogLinkType : int {
  kNoMoreEntries = 0,
  kNothingToFollow = 1,  // no file named, or the file does not exist
  kAlreadyLoaded = 2,    // linked to the registry's copy
  kReadNow = 3,
};
}  // namespace OASISCat

// A document's handle on the OASIS catalog that serves it. Catalog files live
// in a process-wide registry and are read at most once per run; a PVCatalog
// only points to one.
class PVCatalog {
public:
  PVCatalog() = default;
  virtual ~PVCatalog() = default;
  PVCatalog(const PVCatalog&) = default;
  PVCatalog& operator=(const PVCatalog&) = default;

  // Finds the catalog file for a document path and reads it: 0, or -1 when
  // no catalog file is found.
  int Load(const PVWChar* path, bool initialOverride);
  // Reads the given catalog files as one catalog (each followed like a
  // CATALOG entry, in order): 0, or -1 when none of them exists.
  int LoadFiles(const std::vector<std::u16string>& catalogFiles, bool initialOverride);
  void Clear();

  // The first existing candidate catalog file for a path, as a new string; null when none.
  static PVWChar* FindCatalogFile(const PVWChar* path);
  // Takes the catalog file from the registry or reads it: 0.
  int ReadFile(const PVWChar* catalogPath, const PVWChar* key);

  // Lookups: a new string naming a file, or null.
  PVWChar* LookupDoctype(const PVWChar* name, const PVWChar* publicId, const PVWChar* systemId) const;
  PVWChar* LookupEntity(const PVWChar* name, const PVWChar* publicId, const PVWChar* systemId) const;
  PVWChar* LookupNotation(const PVWChar* name, const PVWChar* publicId, const PVWChar* systemId) const;
  PVWChar* LookupSgmlDecl(const PVWChar* publicId) const;
  // The declaration for a DTD's public identifier: a DTDDECL entry for it,
  // else the first SGMLDECL entry, across the linked catalogs.
  std::optional<PVSgmlDeclEntry> FindSgmlDecl(const PVWChar* publicId) const;
  // kind 1 entity, 2 document type, 3 notation.
  PVWChar* Lookup(int kind, const PVWChar* name, const PVWChar* publicId, const PVWChar* systemId) const;

  const std::u16string& GetPath() const { return path_; }
  const PVCatalogFile* GetCatalogFile() const { return file_; }
  bool IsLoaded() const { return file_ != nullptr; }

  // Writes the dump of the catalog file to the loaded path followed by ".dmp".
  void WriteDump() const;

private:
  std::optional<std::u16string> LookupIds(int keyword, const PVWChar* name, const PVWChar* publicId,
                                          const PVWChar* systemId) const;

  std::u16string path_;
  const PVCatalogFile* file_ = nullptr;
  bool caseSensitive_ = false;
  bool initialOverride_ = true;
};

// The catalog of parses without a document.
PVCatalog& pvDefaultCatalog();
// Empties the registry of catalog files (tests only: catalog files are
// otherwise kept for the whole run).
void pvForgetCatalogFilesForTesting();
