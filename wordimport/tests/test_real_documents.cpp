// Walks of documents made at test time by pandoc and LibreOffice, checked
// against what pandoc and python-docx read from the same files.
#include "platform/os/pvspawn.h"
#include "platform/text/pvutf.h"
#include "wordimport/tests/wordtestsupport.h"
#include "wordimport/walker/pvwordcall.h"

#include <gtest/gtest.h>

#include <fstream>
#include <cctype>
#include <sstream>

using namespace wordtest;

namespace {

const char* const kDebianSample = "/usr/share/doc/docbook-xml/examples/test-4.5.xml";

// A DocBook article with what the sample lacks: lists, notes, links,
// emphasis and a table of two columns.
const char* const kGeneratedArticle = R"(<?xml version="1.0"?>
<article><title>Generated</title>
<section><title>First section</title>
<para>Plain text with <emphasis>italic words</emphasis> and <emphasis role="bold">bold words</emphasis> here.</para>
<para>A link to <ulink url="http://example.org/">the example site</ulink> and a note<footnote><para>The note text.</para></footnote> end.</para>
<itemizedlist><listitem><para>First item</para></listitem><listitem><para>Second item</para></listitem></itemizedlist>
<orderedlist><listitem><para>Numbered one</para></listitem></orderedlist>
<informaltable><tgroup cols="2"><tbody><row><entry>Cell one</entry><entry>Cell two</entry></row>
<row><entry>Cell three</entry><entry>Cell <emphasis role="bold">four</emphasis></entry></row></tbody></tgroup></informaltable>
<section><title>Nested</title><para>Closing words with a surrogate pair &#x1F600; in them.</para></section>
</section></article>
)";

// command is a shell builtin, so the lookup goes through sh. Its exit status is 0 only when the
// program is found, and the path it prints is thrown away.
bool have(const char* program) {
  return pvRunProgramAndWait({"sh", "-c", std::string("command -v ") + program + " >/dev/null"}) == 0;
}

// A file that cannot be opened gives an empty string and no error here, so a missing output shows
// up in the comparison that follows.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The words of a text, whitespace and the word processor's marks taken as spaces.
std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // The unsigned byte keeps UTF-8 bytes of 0x80 and above inside words, where a signed char
    // would be negative and count as a space. Control characters such as the carriage return and
    // 0x07 split words like blanks: an a and a b with 0x07 between them are two words.
    if (u <= ' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// A line without the marker pandoc puts before a list item ("-", "1.").
std::string withoutListMarker(const std::string& line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string::npos) return line;
  std::size_t end = start;
  if (line[end] == '-') ++end;
  else {
    while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
    if (end == start || end >= line.size() || line[end] != '.') return line;
    ++end;
  }
  // The marker needs its dot and a blank after it. "2024 was" and "1.5 metres" come back whole,
  // while "1.  Numbered one" loses "1." and keeps the blanks, which wordsOf drops later.
  if (end >= line.size() || line[end] != ' ') return line;
  return line.substr(end);
}

// A line without pandoc's note marks ("[1]").
std::string withoutNoteMarks(const std::string& line) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    std::size_t close = i + 1;
    while (line[i] == '[' && close < line.size() && std::isdigit(static_cast<unsigned char>(line[close]))) ++close;
    // At least one digit must stand between the brackets, so "[]" and "[a]" stay. In "note[1] end"
    // i is at the opening bracket and close stops on the closing one; moving i there lets the
    // loop's increment step past the whole mark.
    if (line[i] == '[' && close > i + 1 && close < line.size() && line[close] == ']') {
      i = close;
      continue;
    }
    out += line[i];
  }
  return out;
}

// pandoc's plain text without table rules, list markers and note marks:
// the words of the document's paragraphs, the notes' last.
std::vector<std::string> pandocWords(const std::filesystem::path& file, const char* format,
                                     const std::filesystem::path& folder) {
  const std::filesystem::path out = folder / "plain.txt";
  // Without wrapping, a paragraph stays on one line. A wrapped one could begin a line with a dash
  // or a number and lose it as a list marker.
  EXPECT_EQ(pvRunProgramAndWait({"pandoc", "-f", format, "-t", "plain", "--wrap=none", "-o", out.string(), file.string()}), 0);
  std::istringstream lines(readFile(out));
  std::string text;
  for (std::string line; std::getline(lines, line);) {
    if (line.find_first_not_of(" -=:+|") == std::string::npos) continue;  // a table's rule
    if (line.rfind("  : ", 0) == 0) continue;  // a table's caption, from the table's properties
    text += withoutNoteMarks(withoutListMarker(line)) + "\n";
  }
  return wordsOf(text);
}

struct Walked {
  std::vector<WalkItem> items;
  std::vector<std::u16string> paragraphStyles;  // of each paragraph item
  std::vector<std::u16string> notes;
};

// Kinds whose texts are joined to make up a paragraph. Paragraph and table items span the same
// characters again and would double the words; a footnote item is only the mark, and the note's
// text is read apart.
bool textBearing(LONG type) {
  return type == wotTextRange || type == wotBuiltInCharacterStyleRange || type == wotNamedCharacterStyleRange ||
         type == wotHyperlink || type == wotField;
}

// The words of the walk's text-bearing items, paragraph by paragraph, the
// notes last; pandoc's .docx reader keeps the title paragraphs as metadata.
std::vector<std::string> walkWords(IDispatch* document, bool withoutTitles) {
  // The items drive a small state machine: a paragraph item empties the buffer and decides whether
  // this is a title, text items fill the buffer, and the paragraph's end writes it out unless it
  // is a title.
  const std::vector<WalkItem> items = walk(document);
  std::string text;
  std::u16string paragraph;
  bool title = false;
  LONG tocEnd = -1;  // paragraphs inside a table of contents come with its item
  for (const WalkItem& item : items) {
    // With tocEnd at -1 nothing is passed over. After a contents item that ends at 9, items
    // starting at 0 to 8 are dropped, as their words came with it.
    if (item.start < tocEnd && item.type != wotTOC) continue;
    if (item.type == wotTOC) {
      // walk leaves the text of a contents item empty, because getRange fails for that kind, so
      // the text is fetched from the document by position.
      PVComPtr<IDispatch> range = pvWordObject(document, u"Range", {pvWordLongArg(item.start), pvWordLongArg(item.end)});
      text += utf8(pvWordText(range.Get(), u"Text")) + "\n";
      tocEnd = item.end;
    } else if (item.type == wotParagraph) {
      paragraph.clear();
      // Paragraph items come in document order, the table's first twice.
      PVComPtr<IDispatch> range = pvWordObject(document, u"Range", {pvWordLongArg(item.start), pvWordLongArg(item.start)});
      PVComPtr<IDispatch> style = pvWordObject(range.Get(), u"Style");
      // A paragraph without a style object gets an empty name and so counts as ordinary text.
      const std::u16string name = style ? pvWordText(style.Get(), u"NameLocal") : u"";
      title = withoutTitles && (name == u"Title" || name == u"Subtitle" || name == u"Author" || name == u"Date");
    } else if (textBearing(item.type)) {
      paragraph += item.text;
    } else if (item.type == wotParagraphEnd && !title) {
      text += utf8(paragraph) + "\n";
    }
  }
  PVComPtr<IDispatch> content = pvWordObject(document, u"Content");
  PVComPtr<IDispatch> notes = pvWordObject(content.Get(), u"Footnotes");
  // Footnotes are numbered from 1 to Count. They follow the body because pandoc's plain text also
  // has them at the end, and the two word lists are compared in order.
  for (LONG i = 1; i <= pvWordLong(notes.Get(), u"Count"); ++i) {
    PVComPtr<IDispatch> note = pvWordObject(notes.Get(), u"Item", {pvWordLongArg(i)});
    text += utf8(pvWordText(pvWordObject(note.Get(), u"Range").Get(), u"Text")) + "\n";
  }
  return wordsOf(text);
}

// The texts of the runs a search with those flags finds, one a line.
std::vector<std::string> runTexts(IDispatch* document, LONG flags) {
  std::vector<std::string> runs;
  for (const WalkItem& item : walk(document, {{flags}}))
    if (item.type == wotBuiltInCharacterStyleRange) {
      // Splitting and joining with one blank does what the Python script does to its runs, so a
      // paragraph mark or a double space makes no difference.
      const std::vector<std::string> words = wordsOf(utf8(item.text));
      std::string joined;
      for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
      runs.push_back(joined);
    }
  return runs;
}

// python-docx's view of the file: its paragraph count, then the runs with
// each of bold, italic and underline set (one a line, sections apart).
struct DocxOracle {
  long paragraphs = 0;
  std::vector<std::string> bold, italic, underline;
};

// The script writes the paragraph count, then three headed lists, which are parsed back below.
// Neighbouring runs that pass the test are joined into one text, to match a search that finds them
// as one stretch. Only formatting set on the run itself counts: python-docx gives None, not True,
// for what a style brings in.
DocxOracle pythonDocx(const std::filesystem::path& file, const std::filesystem::path& folder) {
  const std::filesystem::path out = folder / "oracle.txt";
  const char* script = R"(
import sys
from docx import Document
from docx.enum.text import WD_UNDERLINE
d = Document(sys.argv[1])
out = open(sys.argv[2], "w", encoding="utf-8")
def runs(test):
    found = []
    for table in d.tables:
        pass
    paragraphs = list(d.element.body.iter("{http://schemas.openxmlformats.org/wordprocessingml/2006/main}p"))
    from docx.text.paragraph import Paragraph
    for element in paragraphs:
        text = ""
        for run in Paragraph(element, d).runs:
            if test(run):
                text += run.text
            elif text:
                found.append(" ".join(text.split())); text = ""
        if text: found.append(" ".join(text.split()))
    return found
out.write(str(len(d.paragraphs)) + "\n")
for name, test in (("bold", lambda r: r.bold is True), ("italic", lambda r: r.italic is True),
                   ("underline", lambda r: r.underline is True or r.underline == WD_UNDERLINE.SINGLE)):
    out.write("== " + name + "\n")
    for text in runs(test): out.write(text + "\n")
)";
  EXPECT_EQ(pvRunProgramAndWait({"/usr/bin/python3", "-c", script, file.string(), out.string()}), 0);
  DocxOracle oracle;
  std::istringstream lines(readFile(out));
  std::string line;
  std::getline(lines, line);
  // An empty or missing output gives 0 paragraphs and three empty lists.
  oracle.paragraphs = std::strtol(line.c_str(), nullptr, 10);
  std::vector<std::string>* section = nullptr;
  while (std::getline(lines, line)) {
    if (line == "== bold") section = &oracle.bold;
    else if (line == "== italic") section = &oracle.italic;
    else if (line == "== underline") section = &oracle.underline;
    else if (section) section->push_back(line);
  }
  return oracle;
}

// Paragraph items outside tables and tables of contents: the body's own.
long bodyParagraphs(IDispatch* document) {
  const std::vector<WalkItem> items = walk(document);
  // python-docx's paragraph list holds only direct children of the body, so paragraphs in table
  // cells and in the contents block have to be left out to match it.
  std::vector<std::pair<LONG, LONG>> outside;
  for (const WalkItem& item : items)
    if (item.type == wotTable || item.type == wotTOC) outside.emplace_back(item.start, item.end);
  long count = 0;
  for (const WalkItem& item : items) {
    if (item.type != wotParagraph) continue;
    bool inside = false;
    // The end is exclusive: with a table at 0 to 16, a paragraph starting at 11 is inside and one
    // starting at 16 is counted.
    for (const auto& [start, end] : outside) inside = inside || (item.start >= start && item.start < end);
    count += inside ? 0 : 1;
  }
  return count;
}

class RealDocuments : public testing::Test {
protected:
  void SetUp() override {
    if (!have("pandoc")) GTEST_SKIP() << "pandoc is not installed";
  }
  // The --toc option gives the document a table of contents, the block that walkWords and
  // bodyParagraphs treat apart. A failed conversion is recorded, and the path is returned all the
  // same.
  std::filesystem::path docx(const std::string& name, const std::filesystem::path& docbook) {
    const std::filesystem::path out = folder_.path() / name;
    EXPECT_EQ(pvRunProgramAndWait({"pandoc", "-f", "docbook", "-t", "docx", "--toc", docbook.string(), "-o", out.string()}), 0);
    return out;
  }
  std::filesystem::path generated() {
    const std::filesystem::path source = folder_.path() / "generated.xml";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before pandoc reads it.
    std::ofstream(source) << kGeneratedArticle;
    return docx("generated.docx", source);
  }
  std::filesystem::path convert(const std::filesystem::path& file, const char* format) {
    const std::filesystem::path out = folder_.path() / "converted";
    // A profile inside the test's folder keeps this LibreOffice apart from the user's settings and
    // from an instance that is already running.
    EXPECT_EQ(pvRunProgramWithin({"soffice", "-env:UserInstallation=file://" + (folder_.path() / "profile").string(),
                                  "--headless", "--convert-to", format, "--outdir", out.string(), file.string()},
                                 std::chrono::seconds(120)),
              0);
    // LibreOffice names its output by the source's stem, so generated.docx becomes
    // converted/generated.odt. format doubles as the extension here and so must be a bare one.
    return out / (file.stem().string() + "." + format);
  }
  // The walked file and the one pandoc reads are given separately, since they may be two forms of
  // one document. A fatal assertion in here leaves only this helper, not the calling test.
  void expectSameWords(const std::filesystem::path& file, const char* pandocFormat,
                       const std::filesystem::path& oracleFile) {
    std::u16string failure;
    PVComPtr<IDispatch> document = openDocument(file, &failure);
    ASSERT_TRUE(document) << utf8(failure);
    // string_view compares the characters, where == on two plain pointers would compare addresses.
    EXPECT_EQ(walkWords(document.Get(), std::string_view(pandocFormat) == "docx"),
              pandocWords(oracleFile, pandocFormat, folder_.path()));
  }

  // gtest makes a new fixture object for each test, so the fixed file names used in this folder
  // cannot clash between tests.
  TempFolder folder_;
};

TEST_F(RealDocuments, DocxTextEqualsPandocs) {
  for (const std::filesystem::path& file : {docx("sample.docx", kDebianSample), generated()}) {
    SCOPED_TRACE(file.filename().string());
    expectSameWords(file, "docx", file);
  }
}

TEST_F(RealDocuments, DocxParagraphsAndRunsEqualPythonDocxs) {
  for (const std::filesystem::path& file : {docx("sample.docx", kDebianSample), generated()}) {
    SCOPED_TRACE(file.filename().string());
    PVComPtr<IDispatch> document = openDocument(file);
    ASSERT_TRUE(document);
    const DocxOracle oracle = pythonDocx(file, folder_.path());
    EXPECT_EQ(bodyParagraphs(document.Get()), oracle.paragraphs);
    EXPECT_EQ(runTexts(document.Get(), bicsBold), oracle.bold);
    EXPECT_EQ(runTexts(document.Get(), bicsItalic), oracle.italic);
    EXPECT_EQ(runTexts(document.Get(), bicsUnderline), oracle.underline);
    // Pins the oracle itself: if the walk and the script both found no runs, the comparisons above
    // would still pass. "four" is the bold word inside a table cell.
    if (file.filename() == "generated.docx") {
      EXPECT_EQ(oracle.bold, (std::vector<std::string>{"bold words", "four"}));
      EXPECT_EQ(oracle.italic, (std::vector<std::string>{"italic words"}));
    }
  }
}

TEST_F(RealDocuments, OdtAndDocFromLibreOfficeGiveTheSameText) {
  if (!have("soffice")) GTEST_SKIP() << "LibreOffice is not installed";
  const std::filesystem::path source = generated();
  const std::filesystem::path odt = convert(source, "odt");
  expectSameWords(odt, "odt", odt);
  const std::filesystem::path doc = convert(source, "doc");
  // pandoc cannot read .doc: the words are those of the .docx it came from.
  expectSameWords(doc, "docx", convert(doc, "docx"));
}

}  // namespace
