#pragma once

#include <cstdio>
#include <optional>
#include <string>

class PVCatalogFile;

enum PVCatalogEntryType : int {
  kCatalogEntryUnknown = 0,
  kCatalogEntryExternalId = 1,  // a keyword with identifier and file
  kCatalogEntryNoId = 2,        // OVERRIDE
  kCatalogEntryOtherInfo = 3,   // a keyword the catalog does not know
  kCatalogEntryComment = 4,
};

enum PVCatalogKeyword : int {
  kCatalogNone = 0,
  kCatalogEntity = 1,
  kCatalogDoctype = 2,
  kCatalogLinktype = 3,
  kCatalogNotation = 4,
  kCatalogSgmldecl = 5,
  kCatalogDocument = 6,
  kCatalogBase = 7,
  kCatalogCatalog = 8,
  kCatalogPublic = 9,
  kCatalogDtddecl = 10,
  kCatalogSystem = 11,
  kCatalogDelegate = 12,
  kCatalogOverride = 13,
  kCatalogOther = 14,
};

// One entry of a catalog file, with the fields its dump names.
struct PVCatalogEntry {
  PVCatalogEntryType type = kCatalogEntryUnknown;
  PVCatalogKeyword keyword = kCatalogNone;
  std::u16string keywordText;               // other info: the keyword as written
  std::optional<std::u16string> identifier; // id, name or prefix; other info: the rest
  std::optional<std::u16string> fsi;        // the storage object the entry names
  bool override = false;                    // OVERRIDE YES
  std::u16string comment;
  const PVCatalogFile* link = nullptr;      // CATALOG, DELEGATE: the file followed
  int linkSlot = -1;                        // its registry slot

  // Writes the entry's lines of the catalog dump.
  static void Dump(std::FILE* stream, const PVCatalogEntry& entry);
};

// The text of a keyword code ("" for none and other).
std::u16string_view pvCatalogKeywordText(PVCatalogKeyword keyword);
