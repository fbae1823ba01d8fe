/*
 * Picks the printer for a command-line print and, for a printer that writes files, a free PDF
 * name. A requested name must match exactly and has no fallback; without one, the search goes from
 * the default entry to the first that writes files. A failed choice returns only the error text,
 * with printer and file empty.
 */
#include "shell/startup/pvprintdestination.h"

#include "base/core/pvformat.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

constexpr PVUInt16 kMsgNoSuchPrinter = 63660;
constexpr PVUInt16 kMsgNoPrinter = 63661;

std::u16string message(PVUInt16 number, std::u16string_view insert) {
  std::u16string text;
  // The view need not end in a null, so it is copied before c_str() is passed on.
  const std::u16string value(insert);
  return pvFormatMessageString(text, number, value.c_str());
}

// The link itself is looked at, so a dangling link also counts as taken.
bool isTaken(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

PVPrintDestination printOn(const PVPrinterEntry& printer, std::u16string_view documentPath) {
  return {printer.name, printer.writesFiles ? pvPdfPathBeside(documentPath) : std::u16string(), {}};
}

}  // namespace

PVPrintDestination pvChoosePrintDestination(const std::vector<PVPrinterEntry>& printers,
                                            std::u16string_view requested, std::u16string_view documentPath) {
  const auto find = [&](auto&& test) { return std::find_if(printers.begin(), printers.end(), test); };
  if (!requested.empty()) {
    const auto named = find([&](const PVPrinterEntry& p) { return p.name == requested; });
    if (named == printers.end()) return {{}, {}, message(kMsgNoSuchPrinter, requested)};
    return printOn(*named, documentPath);
  }
  auto chosen = find([](const PVPrinterEntry& p) { return p.isDefault; });
  if (chosen == printers.end()) chosen = find([](const PVPrinterEntry& p) { return p.writesFiles; });
  if (chosen == printers.end()) return {{}, {}, message(kMsgNoPrinter, documentPath)};
  return printOn(*chosen, documentPath);
}

// Appending to the stem keeps earlier dots: "/a/x.tar.gz" becomes "/a/x.tar.pdf". An existing
// "/a/x.pdf" given as the document yields "/a/x (2).pdf", because its own name is taken.
std::u16string pvPdfPathBeside(std::u16string_view documentPath) {
  const std::filesystem::path document(pvToUtf8(documentPath));
  const std::filesystem::path stem = document.parent_path() / document.stem();
  std::filesystem::path pdf = stem;
  pdf += ".pdf";
  for (int copy = 2; isTaken(pdf); ++copy) {
    pdf = stem;
    pdf += " (" + std::to_string(copy) + ").pdf";
  }
  return pvFromUtf8(pdf.string());
}
