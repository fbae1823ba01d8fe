#pragma once

#include <cstddef>
#include <string_view>

#include "parser/catalogs/pvcatalogentry.h"

class PVCatalogFile;

// Where the catalog-file parser reports each entry, with the positions of its
// parts in the catalog's text; it adds the entries to the catalog file.
class PVCatalogEntrySink {
public:
  explicit PVCatalogEntrySink(PVCatalogFile& file) : file_(file) {}
  virtual ~PVCatalogEntrySink() = default;

  // kind 1: keyword entry (identifier span, file span); 2: OVERRIDE (the
  // character at fileStart says YES unless it is "n"); 3: other info (keyword
  // span, rest span); 4: comment (its span in the file span). Offsets that
  // decrease are refused with a line on standard output.
  virtual void AddEntry(PVCatalogEntryType kind, PVCatalogKeyword keyword, std::u16string_view text,
                        std::size_t idStart, std::size_t idEnd, std::size_t fileStart,
                        std::size_t fileEnd);
  // The same with an empty identifier span.
  void AddEntry(PVCatalogEntryType kind, PVCatalogKeyword keyword, std::u16string_view text,
                std::size_t start, std::size_t end) {
    AddEntry(kind, keyword, text, start, start, start, end);
  }

private:
  PVCatalogFile& file_;
};
