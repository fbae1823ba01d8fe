/*
 * Checks which printer a print run goes to, and where the PDF lands when that printer writes a
 * file. The choice takes the printer list, the requested name and the document's path, and gives
 * either a destination or an error text. The PDF's name is then tested against a real directory.
 */
#include "shell/startup/pvprintdestination.h"

#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Name, whether it is the default, and whether it prints to a file.
const PVPrinterEntry kOffice{u"Office", true, false};
const PVPrinterEntry kLab{u"Lab", false, false};
const PVPrinterEntry kFile{u"Print to File", false, true};

TEST(PrintDestination, TheNamedPrinterOrTheDefaultOrAPdfBesideTheDocument) {
  // The name must match in case, so "office" finds nothing. Lab alone is not taken unasked: with
  // no request, only a default or a file printer serves.
  const struct {
    std::vector<PVPrinterEntry> printers;
    std::u16string requested;
    std::u16string printer, file;
    std::string error;  // a word of the message; empty when it prints
  } cases[] = {
      {{kLab, kOffice, kFile}, u"", u"Office", u"", ""},
      {{kLab, kOffice, kFile}, u"Lab", u"Lab", u"", ""},
      {{kLab, kFile}, u"", u"Print to File", u"/docs/book.pdf", ""},
      {{kLab, kOffice, kFile}, u"Print to File", u"Print to File", u"/docs/book.pdf", ""},
      {{kLab, kOffice}, u"office", u"", u"", "\"office\" does not exist"},
      {{kLab}, u"", u"", u"", "/docs/book.xml was not printed"},
      {{}, u"", u"", u"", "No printer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(pvToUtf8(c.requested) + " among " + std::to_string(c.printers.size()));
    const PVPrintDestination to = pvChoosePrintDestination(c.printers, c.requested, u"/docs/book.xml");
    EXPECT_EQ(to.printer, c.printer);
    EXPECT_EQ(to.file, c.file);
    if (c.error.empty()) EXPECT_TRUE(to.error.empty()) << pvToUtf8(to.error);
    else EXPECT_NE(pvToUtf8(to.error).find(c.error), std::string::npos) << pvToUtf8(to.error);
  }
}

TEST(PrintDestination, APdfBesideTheDocumentTakesNoExistingFilesName) {
  // Emptied first, as an aborted run may have left files that would shift the numbering.
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "pdf-beside";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::u16string document = pvFromUtf8((dir / "book.xml").string());
  EXPECT_EQ(pvPdfPathBeside(document), pvFromUtf8((dir / "book.pdf").string()));
  std::ofstream(dir / "book.pdf") << "mine";
  // The link's target does not exist, so a test that follows links would call the name free. With
  // book.pdf taken as well, the next free number is 3.
  std::filesystem::create_symlink(dir / "elsewhere", dir / "book (2).pdf");
  EXPECT_EQ(pvPdfPathBeside(document), pvFromUtf8((dir / "book (3).pdf").string()))
      << "neither a file nor a link is overwritten";
  std::filesystem::remove_all(dir);
}

}  // namespace
