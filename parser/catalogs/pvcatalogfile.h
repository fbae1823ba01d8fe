#pragma once

#include "parser/catalogs/pvcatalogentry.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// The entries of one catalog file, in the order written.
class PVCatalogFile {
public:
  PVCatalogFile(std::u16string path, std::u16string url) : path_(std::move(path)), url_(std::move(url)) {}

  // Parses catalog text; the first entry that does not parse ends it, the
  // entries read until then stay.
  void Parse(std::u16string_view text);

  const std::u16string& GetPath() const { return path_; }  // local path
  const std::u16string& GetUrl() const { return url_; }    // empty unless read from a URL
  std::vector<PVCatalogEntry>& Entries() { return entries_; }
  const std::vector<PVCatalogEntry>& Entries() const { return entries_; }

  // Writes the dump: a header line and every entry.
  void Dump(std::FILE* stream, std::u16string_view loadedPath) const;

private:
  std::u16string path_;
  std::u16string url_;
  std::vector<PVCatalogEntry> entries_;
};
