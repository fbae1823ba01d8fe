// The page-master sheet of a page set-up: written and compared byte for
// byte with the expected sheets, compiled by libxslt, read back into a
// fresh record; the reader's answers on sheets it cannot take whole.
#include "output/pagesetup/pvfopagereader.h"
#include "output/pagesetup/pvfopagewriter.h"
#include "output/pagesetup/pvfotextconverter.h"
#include "output/pagesetup/pvpagesetuperrors.h"
#include "output/tests/sheet_support.h"
#include "platform/buildpaths/pvbuildpaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture object for every test, so each test works in a temporary folder
// of its own and can reuse plain file names.
class PageMasterTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so the template has to be a writable string.
    // folder_ is assigned after the call has succeeded. TearDown still runs after a failed SetUp
    // and then finds an empty path.
    std::string pattern = (fs::temp_directory_path() / "pagemaster-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path File(const std::string& name) const { return folder_ / name; }
  fs::path Write(const std::string& name, const std::string& text) const {
    // The stream is a temporary that is destroyed at the end of this statement. The text is
    // therefore flushed and the file closed before the caller gets the path to read. Binary mode
    // keeps the bytes as given.
    std::ofstream(File(name), std::ios::binary) << text;
    return File(name);
  }

  fs::path folder_;
};

// The case name doubles as the file name of the expected sheet, so a new table entry needs a sheet
// of the same name in the test data.
std::string expectedSheet(const std::string& name) {
  return outputtest::readBytes(fs::path(qnbuild::TESTDATA) / "output" / "pagesetup" / (name + ".xsl"));
}

// The record as a sheet gives it back: lengths and sizes bare, the first
// page's flags only where a cover master carries them, texts unconverted.
PageSettings readBackForm(PageSettings s) {
  // Cuts the unit only where it ends the text: "8.5in" becomes "8.5", while "12" stays as it is.
  // The record is a copy, so the caller's one keeps its units.
  const auto bare = [](std::string& text, std::string_view unit) {
    if (text.size() >= unit.size() && text.compare(text.size() - unit.size(), unit.size(), unit) == 0)
      text.resize(text.size() - unit.size());
  };
  for (std::string* length : {&s.marginTop, &s.marginBottom, &s.marginLeft, &s.marginRight, &s.pageWidth, &s.pageHeight})
    bare(*length, "in");
  for (auto* fonts : {&s.headerFont, &s.footerFont})
    for (CellFont& font : *fonts) bare(font.size, "pt");
  // A rule that is off is not written: it comes back as a new record has it.
  for (RuleLeader* leader : {&s.headerLeader, &s.footerLeader}) {
    // Both rules are reset to the header's default, which relies on a new record having equal
    // header and footer rules.
    if (leader->enabled) bare(leader->thickness, "pt");
    else *leader = PageSettings().headerLeader;
  }
  const auto hasText = [](const auto& texts) { return !texts[0].empty() || !texts[1].empty() || !texts[2].empty(); };
  const bool headerContent = hasText(s.headerText) || s.headerLeader.enabled;
  const bool footerContent = hasText(s.footerText) || s.footerLeader.enabled;
  // A cover master is due when the first page has its own column count, or when a skip flag has
  // something to skip. "Title" with headerSkipFirst gives one; headerSkipFirst with empty texts
  // and no rule does not. This has to be worked out before the column flag is cleared below,
  // because firstPageOneColumn calls for a cover even with one column.
  const bool cover = s.firstPageOneColumn || (s.headerSkipFirst && headerContent) || (s.footerSkipFirst && footerContent);
  // Without a cover the sheet has no place for the two flags, so they come back off. With a cover
  // both keep their values, even one whose own part is empty.
  if (!cover) s.headerSkipFirst = s.footerSkipFirst = false;
  // With one column throughout, the cover and the other pages have the same count, so the reader
  // can't tell that the flag was set.
  if (s.columnCount == "1") s.firstPageOneColumn = false;
  // Export sets this flag on the record it writes; a record filled by the reader has it off.
  s.textConverted = false;
  return s;
}

// Uses EXPECT throughout, so one run reports every member that differs instead of stopping at the
// first.
void expectSameSettings(const PageSettings& a, const PageSettings& b) {
  // Fonts and rules are compared as a whole and yield a single bool. A failure names the part but
  // not the member, so a member added to either struct must be added here to be checked.
  const auto fontsEqual = [](const CellFont& x, const CellFont& y) {
    return x.family == y.family && x.weight == y.weight && x.style == y.style && x.size == y.size &&
           x.color == y.color && x.underline == y.underline;
  };
  const auto leadersEqual = [](const RuleLeader& x, const RuleLeader& y) {
    return x.style == y.style && x.thickness == y.thickness && x.color == y.color && x.enabled == y.enabled;
  };
  EXPECT_EQ(a.firstPageOneColumn, b.firstPageOneColumn);
  EXPECT_EQ(a.headerSkipFirst, b.headerSkipFirst);
  EXPECT_EQ(a.footerSkipFirst, b.footerSkipFirst);
  EXPECT_EQ(a.marginTop, b.marginTop);
  EXPECT_EQ(a.marginBottom, b.marginBottom);
  EXPECT_EQ(a.marginLeft, b.marginLeft);
  EXPECT_EQ(a.marginRight, b.marginRight);
  EXPECT_EQ(a.columnCount, b.columnCount);
  EXPECT_EQ(a.headerText, b.headerText);
  EXPECT_EQ(a.footerText, b.footerText);
  for (std::size_t i = 0; i < kPageParts; ++i) {
    EXPECT_TRUE(fontsEqual(a.headerFont[i], b.headerFont[i])) << "header part " << i;
    EXPECT_TRUE(fontsEqual(a.footerFont[i], b.footerFont[i])) << "footer part " << i;
  }
  EXPECT_TRUE(leadersEqual(a.headerLeader, b.headerLeader));
  EXPECT_TRUE(leadersEqual(a.footerLeader, b.footerLeader));
  EXPECT_EQ(a.paperName, b.paperName);
  EXPECT_EQ(a.pageWidth, b.pageWidth);
  EXPECT_EQ(a.pageHeight, b.pageHeight);
  EXPECT_EQ(a.textConverted, b.textConverted);
}

struct PageSheetCase {
  // Serves as the trace text, the name of the written file and the name of the expected sheet.
  const char* name;
  // Applied to a new record, so a case states just what differs from the defaults.
  std::function<void(PageSettings&)> set;
};

const PageSheetCase kPageSheetCases[] = {
    {"default", [](PageSettings&) {}},
    {"centre-header", [](PageSettings& s) { s.headerText[kCentrePart] = "Page [$Page#]"; }},
    {"left-right-header",
     [](PageSettings& s) {
       s.headerText[kLeftPart] = "Left";
       s.headerText[kRightPart] = "Right";
     }},
    {"footer-leader", [](PageSettings& s) { s.footerLeader.enabled = true; }},
    {"header-skip-first",
     [](PageSettings& s) {
       s.headerSkipFirst = true;
       // The flag needs this text beside it: without header content it would call for no cover
       // master.
       s.headerText[kCentrePart] = "Title";
     }},
    {"skip-flags-without-content",
     [](PageSettings& s) {
       s.headerSkipFirst = true;
       s.footerSkipFirst = true;
     }},
    {"first-page-one-column",
     [](PageSettings& s) {
       s.firstPageOneColumn = true;
       // Any count but "1" lets firstPageOneColumn survive the way back; readBackForm clears the
       // flag for a single column.
       s.columnCount = "3";
     }},
    {"characters-and-fields",
     [](PageSettings& s) {
       // Blanks at both ends, repeated blanks, markup characters and quotes must all survive the
       // way through XML. [$Author] is not a known field and has to stay plain text.
       s.headerText[kLeftPart] = "  A & B < C \"q\" [$Author] ";
       s.headerFont[kLeftPart].underline = true;
       s.headerFont[kLeftPart].color = "Navy";
       s.footerText[kRightPart] = "[$Date] [$Time] [$Name] [$Path] [$Modified] [$page#]";
       s.headerLeader.enabled = true;
       s.headerLeader.style = "DOTTED";
     }},
    {"inch-mark-margin", [](PageSettings& s) { s.marginRight = "0.5\""; }},
    {"footer-size-without-pt",
     [](PageSettings& s) {
       s.footerText[kCentrePart] = "[$Page#]";
       // The outer parts carry the unit and the centre does not. After reading, all three are
       // bare: 10, 12 and 10.
       s.footerFont[kLeftPart].size = "10pt";
       s.footerFont[kRightPart].size = "10pt";
       s.footerFont[kCentrePart].size = "12";
     }},
};

// Takes each record through the whole circle: export, byte comparison, second export, compilation,
// import. The ASSERT lines leave the test at once, so the cases after a failing one are not run.
TEST_F(PageMasterTest, SheetsAreWrittenAsExpectedAndReadBack) {
  for (const PageSheetCase& pageCase : kPageSheetCases) {
    SCOPED_TRACE(pageCase.name);
    PageSettings settings;
    pageCase.set(settings);
    const fs::path file = File(std::string(pageCase.name) + ".xsl");
    ASSERT_EQ(XslFoPageWriter(&settings).Export(file.string()), kPageSetupDone);
    const std::string written = outputtest::readBytes(file);
    EXPECT_EQ(written, expectedSheet(pageCase.name)) << "written to " << file;
    EXPECT_TRUE(settings.textConverted);

    // A second export of the same record writes the same sheet.
    ASSERT_EQ(XslFoPageWriter(&settings).Export(file.string()), kPageSetupDone);
    // The first export has already normalised the record and set textConverted, so the second
    // starts from a different state. Equal bytes show that neither step is applied twice.
    EXPECT_EQ(outputtest::readBytes(file), written);

    // The sheet compiles and makes a formatting-object document.
    const outputtest::CompiledSheet compiled(file);
    ASSERT_TRUE(compiled);
    // The input document hardly matters here; the check is that the template runs and yields a
    // formatting-object root.
    EXPECT_NE(compiled.Apply(Write("doc.xml", "<doc>text</doc>")).find("<fo:root"), std::string::npos);

    PageSettings back;
    ASSERT_EQ(XslFoPageReader(&back).Import(file.string()), kPageSetupDone);
    // settings is taken as the export left it, with its units filled in, and readBackForm then
    // strips them. Comparing with the record as first set up would mix two spellings of the same
    // length.
    expectSameSettings(back, readBackForm(settings));
  }
}

// Looks at the stored sheet, not at fresh output. It guards the expected file against a careless
// regeneration, while the byte comparison above ties the writer to that file.
TEST_F(PageMasterTest, DefaultSheetHasOneLetterMaster) {
  const std::string sheet = expectedSheet("default");
  EXPECT_NE(sheet.find("master-name=\"Letter\" page-height=\"11in\" page-width=\"8.5in\" margin-top=\"1in\" "
                       "margin-bottom=\"1in\" margin-left=\"1.25in\" margin-right=\"1.25in\""),
            std::string::npos);
  EXPECT_EQ(sheet.find("CoverPage"), std::string::npos);
  EXPECT_EQ(sheet.find("fo:static-content"), std::string::npos);
  // The master's own top margin is 1in, so this match must come from another element.
  EXPECT_NE(sheet.find("margin-top=\"0.0in\""), std::string::npos);
}

TEST_F(PageMasterTest, ExtentsAndWidthsComeInWholeSteps) {
  const std::string centre = expectedSheet("centre-header");
  // The header and footer extents depend on the content: text alone takes 0.5in, a rule alone
  // 0.3in, and text with a rule 0.7in, which is less than the sum of the two.
  EXPECT_NE(centre.find("extent=\"0.5in\" region-name=\"Header\""), std::string::npos);
  // The columns share the width between the margins: 8.5 - 1.25 - 1.25 = 6.00. With a centre text
  // alone the centre takes it all and the outer columns shrink to nothing.
  EXPECT_NE(centre.find("column-width=\"0in\"/>\n\t\t\t\t\t\t\t<fo:table-column column-width=\"6.00in\"/>\n"
                        "\t\t\t\t\t\t\t<fo:table-column column-width=\"0in\""),
            std::string::npos);
  // With both outer texts and no centre, the same 6.00 is split into two halves of 3.00.
  EXPECT_NE(expectedSheet("left-right-header").find("\"3.00in\"/>\n\t\t\t\t\t\t\t<fo:table-column column-width=\"0in\"/>"
                                                    "\n\t\t\t\t\t\t\t<fo:table-column column-width=\"3.00in\""),
            std::string::npos);
  EXPECT_NE(expectedSheet("footer-leader").find("extent=\"0.3in\" region-name=\"Footer\""), std::string::npos);
  EXPECT_NE(expectedSheet("characters-and-fields").find("extent=\"0.7in\" region-name=\"Header\""), std::string::npos);
  EXPECT_NE(expectedSheet("inch-mark-margin").find("margin-right=\"0.5in\""), std::string::npos);
}

TEST_F(PageMasterTest, FieldsAreParametersTheRunSets) {
  PageSettings settings;
  settings.headerText[kCentrePart] = "[$Name] changed [$Modified] [$Date]";
  const fs::path file = File("fields.xsl");
  ASSERT_EQ(XslFoPageWriter(&settings).Export(file.string()), kPageSetupDone);
  xmlDocPtr sheetDocument = xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET);
  // On success the stylesheet takes over sheetDocument, which is why the document is not freed by
  // itself below.
  xsltStylesheetPtr sheet = xsltParseStylesheetDoc(sheetDocument);
  ASSERT_TRUE(sheet);
  // The 6 is the length of "<doc/>" in bytes and must change along with the text.
  xmlDocPtr input = xmlReadMemory("<doc/>", 6, "doc.xml", nullptr, 0);
  // Names and values alternate up to the closing null pointer. libxslt evaluates each value as an
  // XPath expression, so the inner single quotes are needed: a bare Monday would select elements
  // of that name and give an empty text.
  const char* params[] = {"Name", "'report.xml'", "Modified", "'Monday'", "Date", "'1 May'", nullptr};
  xmlDocPtr result = xsltApplyStylesheet(sheet, input, params);
  ASSERT_TRUE(result);
  xmlChar* bytes = nullptr;
  int size = 0;
  // Serialises by the sheet's output settings, so the sheet must still be alive here. The buffer
  // belongs to the caller and goes back through xmlFree.
  xsltSaveResultToString(&bytes, &size, result, sheet);
  const std::string text(reinterpret_cast<char*>(bytes), static_cast<std::size_t>(size));
  // The match also covers the blank between the last two fields, which would be lost if it stood
  // in the sheet as a bare whitespace node.
  EXPECT_NE(text.find("report.xml changed Monday 1 May"), std::string::npos) << text;
  xmlFree(bytes);
  xmlFreeDoc(result);
  xmlFreeDoc(input);
  xsltFreeStylesheet(sheet);
}

TEST_F(PageMasterTest, ExportsThatWriteNothing) {
  PageSettings settings;
  EXPECT_EQ(XslFoPageWriter(nullptr).Export(File("none.xsl").string()), kPageSetupNoRecord);
  // An empty path gets the same answer as a missing record, although the record is there and gets
  // normalised.
  EXPECT_EQ(XslFoPageWriter(&settings).Export(""), kPageSetupNoRecord);
  EXPECT_EQ(settings.pageWidth, "8.5in");  // normalised all the same
  // The writer does not create missing folders.
  EXPECT_EQ(XslFoPageWriter(&settings).Export(File("missing/folder.xsl").string()), kPageSetupNotWritten);
  // An empty width, one that is not a number, and one smaller than the side margins: 2 - 1.25 -
  // 1.25 leaves -0.5 for the text.
  for (const char* width : {"", "wide", "2"}) {
    PageSettings narrow;
    narrow.pageWidth = width;
    narrow.headerText[kCentrePart] = "Title";
    EXPECT_EQ(XslFoPageWriter(&narrow).Export(File("narrow.xsl").string()), kPageSetupNotWritten) << width;
  }
  // A character XML does not allow.
  settings.headerText[kLeftPart] = "bell \x07";
  // XML 1.0 has no way to carry U+0007, not even as a character reference, so escaping can't help
  // and the export has to fail.
  EXPECT_EQ(XslFoPageWriter(&settings).Export(File("bell.xsl").string()), kPageSetupNotWritten);
  // A refused export must not leave an empty or partial file behind.
  EXPECT_FALSE(fs::exists(File("none.xsl")) || fs::exists(File("narrow.xsl")) || fs::exists(File("bell.xsl")));
}

TEST_F(PageMasterTest, TextsBeyondAsciiComeBack) {
  PageSettings settings;
  settings.headerText[kRightPart] = "Übersicht — © [$Page#]";
  settings.footerFont[kLeftPart].family = "DejaVu Sans";
  settings.footerText[kLeftPart] = "日本語";
  const fs::path file = File("utf8.xsl");
  ASSERT_EQ(XslFoPageWriter(&settings).Export(file.string()), kPageSetupDone);
  PageSettings back;
  ASSERT_EQ(XslFoPageReader(&back).Import(file.string()), kPageSetupDone);
  EXPECT_EQ(back.headerText[kRightPart], "Übersicht — © [$Page#]");
  EXPECT_EQ(back.footerText[kLeftPart], "日本語");
  EXPECT_EQ(back.footerFont[kLeftPart].family, "DejaVu Sans");
}

TEST(FoTextConverter, FieldsAndEscapesBothWays) {
  // Field names are matched exactly on the way out: [$Page#] becomes an element, while the unknown
  // [$Author] and the upper-case [$DATE] stay as text.
  EXPECT_EQ(FoTextConverter::ToFo("a & <b> \"[$Page#]\" [$Author] [$DATE]"),
            "a &amp; &lt;b&gt; &quot;<fo:page-number/>&quot; [$Author] [$DATE]");
  // One level of escaping is undone: &amp;lt; becomes &lt; and not <.
  EXPECT_EQ(FoTextConverter::FromFo("x &amp;lt; <fo:page-number/> <xsl:value-of select=\"$Path\"/>"),
            "x &lt; [$Page#] [$Path]");
  EXPECT_EQ(FoTextConverter::ToFo(""), "");
  // XSLT drops whitespace-only text nodes from a stylesheet. The blank between two fields is
  // wrapped in xsl:text, as date and time would otherwise run together.
  EXPECT_EQ(FoTextConverter::ToFo("[$Date] [$Time]"),
            "<xsl:value-of select=\"$Date\"/><xsl:text> </xsl:text><xsl:value-of select=\"$Time\"/>");
  EXPECT_EQ(FoTextConverter::FromFo("<fo:page-number/><xsl:text> </xsl:text>"), "[$Page#] ");
}

// A sheet around one page master and a header static content.
std::string sheetWith(const std::string& masters, const std::string& header = "") {
  // The page sequence refers to "A4" whatever masters are passed in, so a sheet given other
  // masters is still well-formed but has a reference without a target.
  return "<?xml version=\"1.0\"?>\n<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
         "xmlns:fo=\"http://www.w3.org/1999/XSL/Format\"><xsl:template match=\"/\"><fo:root><fo:layout-master-set>" +
         masters + "</fo:layout-master-set><fo:page-sequence master-reference=\"A4\">" + header +
         "</fo:page-sequence></fo:root></xsl:template></xsl:stylesheet>\n";
}

std::string headerWith(const std::string& cells) {
  return "<fo:static-content flow-name=\"Header\"><fo:block><fo:table><fo:table-body><fo:table-row>" + cells +
         "</fo:table-row></fo:table-body></fo:table></fo:block></fo:static-content>";
}

// Each length uses a different unit so that one sheet exercises them all: cm, mm, pt, pc and in.
// There is no right margin, which lets a test see what the reader does with a missing attribute.
constexpr char kA4Master[] =
    "<fo:simple-page-master master-name=\"A4\" page-height=\"29.7cm\" page-width=\"210mm\" margin-top=\"72pt\" "
    "margin-bottom=\"6pc\" margin-left=\"1in\"><fo:region-body column-count=\"2\"/></fo:simple-page-master>";

TEST_F(PageMasterTest, ReaderConvertsUnitsAndReadsWhatItFinds) {
  // The alignment decides which part a cell fills. START in capitals still counts as left, and
  // justify belongs to no part.
  const std::string cells =
      "<fo:table-cell><fo:block text-align=\"START\" font-size=\"0.25in\" font-weight=\"bold\">Printed "
      "<xsl:value-of select=\"$date\"/><fo:wrapper>lost</fo:wrapper></fo:block></fo:table-cell>"
      "<fo:table-cell><fo:block text-align=\"justify\" font-size=\"20pt\">ignored</fo:block></fo:table-cell>"
      "<fo:table-cell><fo:block text-align=\"end\"><fo:inline>under &amp;lt;</fo:inline></fo:block></fo:table-cell>";
  PageSettings settings;
  settings.marginRight = "9";  // replaced by a fresh record in the server; here it stays, the master lacks it
  ASSERT_EQ(XslFoPageReader(&settings).Import(Write("a4.xsl", sheetWith(kA4Master, headerWith(cells))).string()),
            kPageSetupDone);
  EXPECT_EQ(settings.paperName, "A4");
  // Lengths come back in inches with at most four decimals: 29.7 / 2.54 = 11.6929 and 210 / 25.4 =
  // 8.2677. Trailing zeros go, so 72pt and 6pc (6 x 12pt) both read as "1".
  EXPECT_EQ(settings.pageHeight, "11.6929");
  EXPECT_EQ(settings.pageWidth, "8.2677");
  EXPECT_EQ(settings.marginTop, "1");
  EXPECT_EQ(settings.marginBottom, "1");
  EXPECT_EQ(settings.marginLeft, "1");
  EXPECT_EQ(settings.marginRight, "9");
  EXPECT_EQ(settings.columnCount, "2");
  EXPECT_FALSE(settings.firstPageOneColumn);
  // On the way in the case of a field name is ignored, so $date becomes [$Date]. The text inside
  // the unknown wrapper element is dropped without failing the import.
  EXPECT_EQ(settings.headerText[kLeftPart], "Printed [$Date]");
  // Font sizes are turned into points: 0.25 x 72 = 18.
  EXPECT_EQ(settings.headerFont[kLeftPart].size, "18");
  EXPECT_EQ(settings.headerFont[kLeftPart].weight, "bold");
  EXPECT_EQ(settings.headerFont[kLeftPart].family, "");  // a missing attribute reads as empty
  EXPECT_EQ(settings.headerText[kCentrePart], "");        // the justified cell left no trace
  EXPECT_EQ(settings.headerFont[kCentrePart].size, "10");
  // Two levels are undone: the XML parser turns &amp;lt; into &lt;, and the text conversion makes
  // that <.
  EXPECT_EQ(settings.headerText[kRightPart], "under <");
  // The fo:inline around the text is what reads as underline; it needs no attribute for that.
  EXPECT_TRUE(settings.headerFont[kRightPart].underline);
  EXPECT_FALSE(settings.headerLeader.enabled);
  EXPECT_FALSE(settings.headerSkipFirst);
}

TEST_F(PageMasterTest, ReaderRefusals) {
  // The name is in lower case, yet the master must still count as a cover and not as the page's
  // own master.
  const std::string cover =
      "<fo:simple-page-master master-name=\"coverpage\"><fo:region-body column-count=\"1\"/></fo:simple-page-master>";
  const struct {
    const char* name;
    std::string text;
    int code;
  } cases[] = {
      {"only a cover master", sheetWith(cover), kPageSetupIncomplete},
      {"no column count", sheetWith("<fo:simple-page-master master-name=\"A4\"><fo:region-body/></fo:simple-page-master>"),
       kPageSetupIncomplete},
      {"a cell without a block", sheetWith(kA4Master, headerWith("<fo:table-cell/>")), kPageSetupIncomplete},
      {"a length in em",
       sheetWith("<fo:simple-page-master master-name=\"A4\" margin-top=\"2em\"><fo:region-body column-count=\"1\"/>"
                 "</fo:simple-page-master>"),
       kPageSetupIncomplete},
      {"a size in px",
       sheetWith(kA4Master, headerWith("<fo:table-cell><fo:block text-align=\"start\" font-size=\"12px\"/>"
                                       "</fo:table-cell>")),
       kPageSetupIncomplete},
      {"not XML", "<xsl:stylesheet", kPageSetupUnloadable},
  };
  // Incomplete means that the XML was parsed but something needed is missing or has a unit the
  // reader can't convert, such as em or px. Unloadable means there was no document to look at.
  for (const auto& refused : cases) {
    PageSettings settings;
    EXPECT_EQ(XslFoPageReader(&settings).Import(Write("refused.xsl", refused.text).string()), refused.code)
        << refused.name;
  }
  PageSettings settings;
  EXPECT_EQ(XslFoPageReader(&settings).Import(File("missing.xsl").string()), kPageSetupUnloadable);
  // The file is missing as well, so this also fixes the order of the checks: the record comes
  // first.
  EXPECT_EQ(XslFoPageReader(nullptr).Import(File("missing.xsl").string()), kPageSetupNoRecord);
}

TEST_F(PageMasterTest, CoverWithTheSameColumnsKeepsOneColumnOff) {
  // The cover has two columns like the A4 master, so it does not stand for a one-column first
  // page. It has a region for the footer but none for the header.
  const std::string masters =
      "<fo:simple-page-master master-name=\"CoverPage\"><fo:region-body column-count=\"2\"/>"
      "<fo:region-after region-name=\"CoverFooter\"/></fo:simple-page-master>" +
      std::string(kA4Master);
  PageSettings settings;
  ASSERT_EQ(XslFoPageReader(&settings).Import(Write("cover.xsl", sheetWith(masters)).string()), kPageSetupDone);
  EXPECT_FALSE(settings.firstPageOneColumn);
  // The sheet has no header content at all. The flag follows from the region missing on the cover,
  // not from any text.
  EXPECT_TRUE(settings.headerSkipFirst);
  EXPECT_FALSE(settings.footerSkipFirst);
}

}  // namespace
