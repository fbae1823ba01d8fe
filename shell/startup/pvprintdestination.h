#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where a print asked for on the command line goes: the printer named, or
// the default one; without a default, the printer that writes files makes
// a PDF beside the document.
struct PVPrinterEntry {
  std::u16string name;
  bool isDefault = false;
  bool writesFiles = false;  // prints into a file of the print's own choosing
};

struct PVPrintDestination {
  std::u16string printer;  // empty when nothing can print
  std::u16string file;     // the PDF a printer that writes files makes; else empty
  std::u16string error;    // why nothing prints; empty when it does
};

PVPrintDestination pvChoosePrintDestination(const std::vector<PVPrinterEntry>& printers,
                                            std::u16string_view requested, std::u16string_view documentPath);

// The document's path with ".pdf" for its extension; when that file exists,
// the first of "name (2).pdf", "name (3).pdf" ... that does not.
std::u16string pvPdfPathBeside(std::u16string_view documentPath);
