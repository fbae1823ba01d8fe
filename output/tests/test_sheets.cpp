// The bytes of the HTML and XSL-FO sheets written for CSS snippets: rule
// bodies, generated content, list items, images, tables, what is left out,
// and that every sheet compiles.
#include "output/tests/sheet_support.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace outputtest;

enum class Format { kHtml, kFo };

// One CSS text and what its sheet must and must not hold. The text takes the whole path from the
// editor's style sheet to the written file, so a row tests the reading of the rules and the
// writing together.
struct SheetCase {
  const char* name;
  Format format;
  // An empty text still adds a style sheet, one without rules; what such a row checks comes from
  // the fixed part of the sheet.
  const char* css;
  // Matched byte for byte, with the tabs, double blanks and line ends the writers put out, so a
  // change of layout alone fails the row.
  std::vector<std::string> present;  // fragments the sheet holds
  std::vector<std::string> absent;   // fragments it must not hold
};

// The display value picks the element: in HTML a block gives DIV, or OL with a decimal list style,
// list-item gives LI, and run-in or no display gives SPAN. In FO properties are renamed:
// margin-top becomes space-before, margin-left text-indent, and left alignment start. XML allows
// an attribute name once in a tag, so the first of two properties is kept: margin-top 1pt and
// space-before 2pt leave space-before="1pt". Braces in a value are doubled, since XSLT would
// evaluate a single pair as an expression.
const SheetCase kSheetCases[] = {
    {"DIV with its STYLE", Format::kHtml, "PARA { display: block; color: red; font-weight: bold }",
     {"\n\t<xsl:template match= \"PARA\">\n\n\t\t<DIV STYLE = \"color:red ; font-weight:bold ;  \"> \n\t\t\t"
      "<xsl:apply-templates/>\n\n\t\t</DIV>\n\t</xsl:template>\n\n\n"},
     {}},
    {"no STYLE without other properties", Format::kHtml, "PARA { display: block }", {"\n\t\t<DIV> \n"}, {"STYLE"}},
    {"SPAN, OL and LI", Format::kHtml,
     "ITEM { list-style-type: disc; display: list-item } LIST { list-style-type: decimal; display: block } "
     "X { display: run-in } Y { color: red }",
     {"\n\t\t<LI STYLE = \"list-style-type:disc ;  \">", "\n\t\t<OL STYLE = \"list-style-type:decimal ;  \">",
      "\n\t\t<SPAN> \n", "\n\t\t<SPAN STYLE = \"color:red ;  \">"},
     {}},
    {"double quotes become single", Format::kHtml, "P { font-family: \"Times New Roman\" }",
     {"STYLE = \"font-family:'Times New Roman' ;  \""}, {}},
    {"fo:block attribute spacing", Format::kFo,
     "PARA { display: block; margin-top: 6pt; margin-left: 1em; text-align: left }",
     {"\n\t\t<fo:block   space-before=\"6pt\"  text-indent=\"1em\"  text-align=\"start\" > "}, {}},
    {"fo:inline with properties", Format::kFo, "P { color: red }", {"\n\t\t<fo:inline color=\"red\" > "}, {}},
    {"fo:inline without properties", Format::kFo, "P { }", {"\n\t\t<fo:inline  > "}, {}},
    {"quoted text-align and justify", Format::kFo, "P { text-align: \"left\" } Q { text-align: justify }",
     {"text-align=\"start\"", "text-align=\"justify\""}, {}},
    {"list item wrapped in a list block", Format::kFo, "ITEM { display: list-item }",
     {"<fo:list-block start-indent=\"2em\"> \n\n\t\t<fo:list-item  > \n\t\t\t<fo:list-item-label start-indent=\"1em\">\n"
      "\t\t\t\t<fo:block>\n\t\t\t\t\t&#x2022;\n\t\t\t\t</fo:block>\n\t\t\t</fo:list-item-label>\n\t\t\t"
      "<fo:list-item-body>\n\t\t\t\t<fo:block>\n \n\t\t\t\t<xsl:apply-templates/>\n\t\t\t\t</fo:block>\n\t\t\t"
      "</fo:list-item-body>\n\n\t\t</fo:list-item></fo:list-block> \n"},
     {}},
    {"numbered list item not wrapped", Format::kFo, "ITEM { display: list-item; list-style-type: decimal }",
     {"&#x2022;"}, {"fo:list-block"}},
    {"bullet content of a :before rule alone", Format::kHtml, "LI:before { content: \"\\2022 \" }",
     {"\n\t<xsl:template match= \"LI\">\n\n\t\t<SPAN> \n\t\t\t\xE2\x80\xA2 \n\n\t\t</SPAN> \n\t\t\t"
      "<xsl:apply-templates/>\n\n\t</xsl:template>\n\n\n"},
     {}},
    {"both contents from the :before template", Format::kHtml, "X:before { content: \"[\" } X:after { content: \"]\" }",
     {"<SPAN> \n\t\t\t[\n\n\t\t</SPAN> \n\t\t\t<xsl:apply-templates/>\n\n\t\t<SPAN> \n\t\t\t]\n\n\t\t</SPAN>"}, {}},
    {"generated content inside the element's own template", Format::kFo,
     "X { display: block } X:before { content: \"See \" attr(href) }",
     {"<fo:block  > \n\t\t<fo:inline  >  \n\t\t\tSee  <xsl:value-of select = \"@href\"/>\n\n\t\t</fo:inline>"}, {}},
    {"blank content", Format::kHtml, "X:before { content: \" \" }", {"<xsl:text> </xsl:text>\n"}, {}},
    {"escapes in match patterns", Format::kHtml, "\\41 { color: red } B\\2022 { color: blue }",
     {"match= \"A\""}, {"B\\2022"}},
    {"conditions become predicates", Format::kHtml, "A > B[x=\"1\"] { color: red } A[y] C { color: blue }",
     {"match= \"A/B[@x=&quot;1&quot;]\"", "match= \"A[@y]//C\""}, {}},
    {"hidden elements empty; tables and dollars left out", Format::kHtml,
     "NOTE { display: none } TD { color: red } A$B { color: blue } P { color: red } td { color: red }",
     {"match= \"P\"", "match= \"td\"", "\n\t<xsl:template match= \"NOTE\">\n\n\t</xsl:template>\n"},
     {"match= \"TD\"", "A$B"}},
    {"a table of the CSS table model holds its rows", Format::kFo,
     "table { display: table } row { display: table-row } entry { display: table-cell; color: red }",
     {"\n\t\t<xsl:apply-templates select=\"node()[not(descendant-or-self::row)]\"/>\n\t\t<xsl:if test=\".//row\">"
      "\n\t\t<fo:table  > \n\t\t<fo:table-body>\n\t\t\t<xsl:apply-templates select=\".//row\"/>\n\t\t"
      "</fo:table-body>\n\t\t</fo:table>\n\t\t</xsl:if>",
      "<fo:table-cell   color=\"red\" > <fo:block> \n\t\t\t\t<xsl:apply-templates/>\n</fo:block>\n\t\t</fo:table-cell>"},
     {}},
    {"a table without row rules is a block", Format::kFo, "table { display: table }", {"<fo:block  > "}, {"<fo:table  >"}},
    {"no root template in the FO sheet", Format::kFo, "P { color: red }", {}, {"match=\"/\"", "match= \"/\""}},
    {"head cells counted for the columns", Format::kFo, "",
     {"count(./TBODY/TR[1]/TD|./TBODY/TR[1]/TH|./TR[1]/TD|./TR[1]/TH)"}, {}},
    {"markup in values escaped", Format::kFo, "P { font-family: a&b<c; color: {document('x')} }",
     {"font-family=\"a&amp;b&lt;c\"", "color=\"{{document('x')}}\""}, {}},
    {"markup in HTML values escaped", Format::kHtml, "P { font-family: a&b<c }", {"font-family:a&amp;b&lt;c ;"}, {}},
    {"property names that are no XML names left out", Format::kFo, "P { *zoom: 1; color: red }",
     {"<fo:inline   color=\"red\" > "}, {"zoom"}},
    {"two properties of one attribute", Format::kFo, "P { margin-top: 1pt; space-before: 2pt }",
     {"space-before=\"1pt\" > "}, {"2pt"}},
};

class SheetsTest : public OutputTest {};

// Rules for upper-case TD give no template, as the sheet has its own for HTML tables; lower-case
// td is a different XML name and gets one. The escape \41 is read as A and stays, while B\2022
// would end in a bullet, which no XML name may hold, and is left out.
TEST_F(SheetsTest, CssSnippetsGiveTheirSheets) {
  for (const SheetCase& c : kSheetCases) {
    // A new editor for each row keeps the style sheets of earlier rows out.
    FakeEditor editor(folder_);
    editor.AddSheet(c.css);
    const std::filesystem::path file = folder_ / "out.xsl";
    const std::string sheet =
        c.format == Format::kHtml ? sheetFor<HtmlSheetWriter>(editor, file) : sheetFor<FoSheetWriter>(editor, file);
    // An empty sheet would pass the absent checks unnoticed, so the test stops here.
    ASSERT_FALSE(sheet.empty()) << c.name;
    for (const std::string& fragment : c.present) EXPECT_NE(sheet.find(fragment), std::string::npos) << c.name << "\n" << sheet;
    for (const std::string& fragment : c.absent) EXPECT_EQ(sheet.find(fragment), std::string::npos) << c.name << ": " << fragment;
    // The fragments can be right in a sheet that still isn't valid XSLT; compiling the written
    // file catches broken nesting or a bad pattern elsewhere in it.
    EXPECT_TRUE(CompiledSheet(file)) << c.name;
  }
}

TEST_F(SheetsTest, OneRuleTemplateBetweenHeaderAndTables) {
  FakeEditor editor(folder_);
  editor.AddSheet("P { color: red }");
  const std::string sheet = sheetFor<HtmlSheetWriter>(editor, folder_ / "out.xsl");
  // The first place where this text is found ends the root template, so what follows is the first
  // rule template.
  const std::string root = "\t</xsl:template>\n\n";
  const std::size_t body = sheet.find(root) + root.size();
  // The fixed table templates open with this comment. In a sheet without images, what stands
  // between the root template and here comes from the CSS.
  const std::size_t tables = sheet.find("\n<!-- HTML table -->\n");
  EXPECT_EQ(sheet.substr(body, tables - body),
            "\n\t<xsl:template match= \"P\">\n\n\t\t<SPAN STYLE = \"color:red ;  \"> \n\t\t\t<xsl:apply-templates/>\n"
            "\n\t\t</SPAN>\n\t</xsl:template>\n\n\n");
}

// With no rules and no images the sheet still needs its opening, its fixed templates and its
// closing tag, and has to compile in both formats.
TEST_F(SheetsTest, WithoutCssAndImagesAWholeSheet) {
  FakeEditor editor(folder_);
  const std::string html = sheetFor<HtmlSheetWriter>(editor, folder_ / "html.xsl");
  // rfind from position 0 can match at the start alone, so a result of 0 means that the sheet
  // begins with this text.
  EXPECT_EQ(html.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xsl:stylesheet xmlns:xsl=\""
                       "http://www.w3.org/1999/XSL/Transform\" \n                 xmlns:xhtml=\""
                       "http://www.w3.org/1999/xhtml\" \n                 version=\"1.0\">\n\t<xsl:template match=\"/\">\n",
                       0),
            0u);
  EXPECT_NE(html.find("\n<!-- HTML table -->\n\n<xsl:template match = \"TABLE\">"), std::string::npos);
  EXPECT_NE(html.find("\n\t<xsl:template match = \"xhtml:td\">\n\n\t\t<xsl:copy>"), std::string::npos);
  EXPECT_TRUE(html.ends_with("</xsl:copy>\n\t</xsl:template></xsl:stylesheet>"));
  EXPECT_TRUE(CompiledSheet(folder_ / "html.xsl"));

  const std::string fo = sheetFor<FoSheetWriter>(editor, folder_ / "fo.xsl");
  // The FO sheet goes from its opening straight to the table templates: unlike the HTML sheet it
  // has no root template.
  EXPECT_EQ(fo.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xsl:stylesheet xmlns:xsl=\""
                     "http://www.w3.org/1999/XSL/Transform\" version=\"1.0\"\t\n                 xmlns:fo=\""
                     "http://www.w3.org/1999/XSL/Format\" \n                 xmlns:xhtml=\"http://www.w3.org/1999/xhtml\"> "
                     "\n<!-- HTML table -->\n",
                     0),
            0u);
  EXPECT_NE(fo.find("<xsl:template match=\"xhtml:th\">\n\t<fo:table-cell font-weight=\"bold\""), std::string::npos);
  EXPECT_TRUE(fo.ends_with("\t</fo:table-cell>\n</xsl:template>\n</xsl:stylesheet>"));
  EXPECT_TRUE(CompiledSheet(folder_ / "fo.xsl"));
}

TEST_F(SheetsTest, ImageTemplatesOfEachFormat) {
  FakeEditor editor(folder_);
  editor.AddSheet("graphic { display: block; color: red }");
  // The fields are the element name, then the attributes for the source, height, width and
  // alternative text; here just the source is named.
  editor.AddImage({u"graphic", u"file", u"", u"", u""});
  editor.AddImage({u"figure", u"src", u"h", u"w", u"alt"});
  const std::string html = sheetFor<HtmlSheetWriter>(editor, folder_ / "html.xsl");
  // An attribute without a name in the description is written empty, as HEIGHT="" here, while a
  // named one is read from the element when the sheet runs, as with {@file}.
  EXPECT_NE(html.find("\n<xsl:template match = \"graphic\">\n<IMG SRC=\"{@file}\" HEIGHT=\"\" WIDTH=\"\" ALT=\"\"/>\n"
                      "</xsl:template>\n"),
            std::string::npos);
  EXPECT_NE(html.find("<IMG SRC=\"{@src}\" HEIGHT=\"{@h}\" WIDTH=\"{@w}\" ALT=\"{@alt}\"/>"), std::string::npos);
  // Rule templates are written with "match=" and image templates with "match =", so this search
  // can find the rule's template alone. Two templates for graphic would compete for the same
  // element.
  EXPECT_EQ(html.find("match= \"graphic\""), std::string::npos) << "the image template replaces the rule's";
  EXPECT_TRUE(CompiledSheet(folder_ / "html.xsl"));

  const std::string fo = sheetFor<FoSheetWriter>(editor, folder_ / "fo.xsl");
  // The file: prefix is decided when the sheet runs: a path that starts with a slash, such as
  // /a/b.gif, gets it, and a relative one is passed on as it is.
  EXPECT_NE(fo.find("\n<xsl:template match = \"graphic\">\n<fo:external-graphic>\n<xsl:attribute name=\"src\">\n"
                    "<xsl:if test=\"starts-with(@file, '/')\">file:</xsl:if><xsl:value-of select=\"@file\"/>"
                    "</xsl:attribute></fo:external-graphic>\n</xsl:template>\n"),
            std::string::npos);
  EXPECT_TRUE(CompiledSheet(folder_ / "fo.xsl"));
}

TEST_F(SheetsTest, PatternsXsltRefusesAreLeftOutAndNamed) {
  FakeEditor editor(folder_);
  // #x is no name in XSLT, and in A:hover and LI:first-child the part before the colon would be
  // read as a namespace prefix that isn't declared. One such pattern would keep the whole sheet
  // from compiling, so the rule is dropped and the rest written.
  editor.AddSheet("P.note { color: red } #x { color: red } A:hover { color: red } * { color: red } "
                  "LI:first-child { color: red } B { color: blue }");
  GenerateResult result;
  const std::string sheet = sheetFor<HtmlSheetWriter>(editor, folder_ / "out.xsl", &result);
  EXPECT_NE(sheet.find("match= \"B\""), std::string::npos);
  EXPECT_NE(sheet.find("match= \"*\""), std::string::npos) << "a star is a sound pattern";
  EXPECT_NE(sheet.find("match= \"P.note\""), std::string::npos) << "a name may hold a full stop";
  // The refused patterns come in the order of their rules in the CSS.
  EXPECT_EQ(result.refusedPatterns, (std::vector<std::u16string>{u"#x", u"A:hover", u"LI:first-child"}));
  EXPECT_TRUE(CompiledSheet(folder_ / "out.xsl"));
}

// Reading or compiling a sheet doesn't show which template an element really gets; this test runs
// it, so wrong matching or nesting shows in the result.
TEST_F(SheetsTest, TheHtmlSheetTurnsADocumentIntoHtml) {
  FakeEditor editor(folder_);
  editor.AddSheet("doc { display: block } title { display: block; font-weight: bold } hidden { display: none } "
                  "emph { font-style: italic } emph:before { content: \"*\" }");
  sheetFor<HtmlSheetWriter>(editor, folder_ / "out.xsl");
  // The stream is a temporary, closed at the end of this statement, so the document is complete on
  // disk before Apply reads it. p has no rule: XSLT's built-in template passes its text on without
  // a tag.
  std::ofstream(folder_ / "doc.xml") << "<doc><title>Hello</title><hidden/><p>one <emph>two</emph></p></doc>";
  const CompiledSheet sheet(folder_ / "out.xsl");
  ASSERT_TRUE(sheet);
  const std::string html = sheet.Apply(folder_ / "doc.xml");
  EXPECT_NE(html.find("<BODY style="), std::string::npos) << html;
  EXPECT_NE(html.find("<DIV STYLE=\"font-weight:bold ;  \">Hello</DIV>"), std::string::npos) << html;
  // The star of emph:before gets a SPAN of its own inside the SPAN of emph, ahead of the element's
  // text.
  EXPECT_NE(html.find("one <SPAN STYLE=\"font-style:italic ;  \"><SPAN> \n\t\t\t*"), std::string::npos) << html;
  EXPECT_NE(html.find("</SPAN>two</SPAN>"), std::string::npos) << html;
  EXPECT_EQ(html.find("hidden"), std::string::npos);
}

TEST_F(SheetsTest, AFileThatCannotBeWrittenLeavesWhatWasThere) {
  FakeEditor editor(folder_);
  editor.AddSheet("P { color: red }");
  EXPECT_THROW(sheetFor<HtmlSheetWriter>(editor, folder_ / "missing" / "out.xsl"), OutputFileError);
  // A folder where the sheet should go: the file is written, then cannot take its place.
  std::filesystem::create_directories(folder_ / "taken.xsl");
  // A file inside the folder shows afterwards whether the failed write touched its contents.
  std::ofstream(folder_ / "taken.xsl" / "kept") << "kept";
  EXPECT_THROW(sheetFor<HtmlSheetWriter>(editor, folder_ / "taken.xsl"), OutputFileError);
  EXPECT_EQ(readBytes(folder_ / "taken.xsl" / "kept"), "kept");
  std::vector<std::string> left;
  // The iterator gives the names in no fixed order, hence the sort below. It doesn't go down into
  // taken.xsl, so the file in there isn't listed.
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"registry.dat", "sheet0.css", "taken.xsl"})) << "no temporary file stays";
}

}  // namespace
