// The pretty printer over small markup texts: line breaks and indentation by
// the options, implied HTML end tags, preserved regions, line-length
// breaking, the line break of the input and the caller's marks.

#include "model/writer/pretty/pvprettyprinter.h"
#include "platform/buildpaths/pvbuildpaths.h"

#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <string>

namespace {

using Names = std::vector<std::u16string>;

// A document whose style lays out the named elements as blocks.
class BlockElements : public PVPrettyElementInfo {
public:
  // Takes the set by value and moves it in, so the object owns its names and does not depend on
  // the caller's set.
  explicit BlockElements(std::set<std::u16string> blocks) : blocks_(std::move(blocks)) {}
  // A name outside the set counts as inline, and the match is exact: with u"para" in the set,
  // u"Para" is inline. The view is copied into a string because this set looks up only its own key
  // type.
  bool IsInline(std::u16string_view name) const override { return !blocks_.count(std::u16string(name)); }

private:
  std::set<std::u16string> blocks_;
};

// Stands at namespace scope because environments keep its address: every PVPrettyPrintEnvironment
// from Editor() points here, and the object must outlive the printers that use it. The names a and
// b are included so that the short rows with those tags have block elements too.
const BlockElements kDocBookBlocks({u"book", u"chapter", u"para", u"b", u"a"});

// One row of the table. The members with defaults come last, so a row may stop after the expected
// text; a row that needs a base indent has to write an environment first, if only an empty one.
struct Case {
  const char* what;
  std::u16string input;
  PVPrettyPrintOptions options;
  std::u16string expected;
  PVPrettyPrintEnvironment environment = {};
  int baseIndent = 0;
};

// Makes control characters visible, so that a failed comparison shows line breaks, tabs and marks
// on one line. Characters from 0x80 up all turn into a question mark and can no longer be told
// apart, so texts compared through this function should stay ASCII, as the rows here do.
std::string Shown(const std::u16string& text) {
  std::string shown;
  for (char16_t c : text) {
    if (c == u'\n') shown += "\\n";
    else if (c == u'\r') shown += "\\r";
    else if (c == u'\t') shown += "\\t";
    else if (c < 0x20) shown += "\\x" + std::to_string(int(c));
    else shown += c < 0x80 ? char(c) : '?';
  }
  return shown;
}

// Builds words of known width for the line-breaking rows. With a prefix of one character each word
// has 9 characters, so seven words and their blanks take 69 and the eighth begins at offset 70.
// After the opening p tag the seventh word ends at column 72; the eighth would reach 82, past the
// limit of 80, which is why the expected text breaks there.
std::u16string Words(int count, std::u16string_view prefix) {
  std::u16string text;
  for (int i = 1; i <= count; ++i) {
    if (i > 1) text += u' ';
    text += prefix;
    // Two digits are written for each number, so count must not exceed 99; at 100 the tens
    // character would no longer be a digit.
    text += char16_t(u'0' + i / 10);
    text += char16_t(u'0' + i % 10);
    text += u"xxxxxx";
  }
  return text;
}

// Leaves the elements unset, so a row with this environment is formatted as if no document were
// active.
PVPrettyPrintEnvironment Tabs(int tabSize) {
  PVPrettyPrintEnvironment environment;
  environment.useTabs = true;
  environment.tabSize = tabSize;
  return environment;
}

// The environment of an active document: with elements set, names compare exactly. The line break
// given here counts only for an input that has none of its own; an input with CR LF keeps it.
PVPrettyPrintEnvironment Editor(std::u16string lineBreak = u"\n") {
  PVPrettyPrintEnvironment environment;
  environment.elements = &kDocBookBlocks;
  environment.lineBreak = std::move(lineBreak);
  return environment;
}

// Each row sets only the options it needs, in the order of their declaration as designated
// initializers require; the others keep their defaults. The default indentation is two columns a
// level, so a base indent of 3 puts a first-level line at column 5. With an amount of 3, the
// second level stands at 6 columns, which at tab size 4 is one tab and two spaces. A line has to
// stay below the maximum length: at 11, the p tag with "abcd efg" is exactly 11 characters long
// and so breaks after abcd.
std::vector<Case> Cases() {
  return {
      {"the second LI closes the first; the UL end tag closes the last",
       u"<UL>\n<LI>one\n<LI>two\n</UL>",
       {.newLineBeforeStartTag = {u"UL", u"LI"}, .indentContent = {u"UL", u"LI"}},
       u"<UL>\n  <LI>one\n  <LI>two </UL>"},
      {"a P closes a BR", u"<BR>\n<P>x", {.newLineBeforeStartTag = {u"P", u"X"}, .indentContent = {u"BR"}},
       u"<BR>\n<P>x"},
      {"an element of neither table leaves a BR open", u"<BR>\n<X>x",
       {.newLineBeforeStartTag = {u"P", u"X"}, .indentContent = {u"BR"}}, u"<BR>\n  <X>x"},
      {"xml:space=\"preserve\" keeps its content",
       u"<div>\n<p xml:space=\"preserve\">  a\n   b  <b> c </b>\n</p>\n<p>x   y</p></div>",
       {.newLineBeforeStartTag = {u"p"}, .indentContent = {u"div"}},
       u"<div>\n  <p xml:space=\"preserve\">  a\n   b  <b> c </b>\n</p>\n  <p>x y</p></div>"},
      {"a region of xml:space holding an element of its own name",
       u"<p xml:space='preserve'> a <p> b </p>  c </p>\n<q>x   y</q>", {.newLineBeforeStartTag = {u"q"}},
       u"<p xml:space='preserve'> a <p> b </p>  c </p>\n<q>x y</q>"},
      {"a comment keeps its inner lines", u"<a>\n<!--  x\n    y  -->\n<b>t</b></a>",
       {.newLineBeforeStartTag = {u"b"}, .indentContent = {u"a"}}, u"<a>\n<!--  x\n    y  -->\n  <b>t</b></a>"},
      {"CDATA, processing instructions and marked sections are copied",
       u"<a>\n<![CDATA[  x  <b>  ]]>\n<?pi   a   b ?>\n<![ INCLUDE [ <!ENTITY  x  'y'> ]]></a>",
       {.indentContent = {u"a"}},
       u"<a> <![CDATA[  x  <b>  ]]>\n<?pi   a   b ?>\n<![ INCLUDE [ <!ENTITY  x  'y'> ]]></a>"},
      {"a long paragraph breaks at the last space before column 80", u"<p>" + Words(12, u"w") + u"</p>", {},
       u"<p>" + Words(7, u"w") + u"\n" + Words(12, u"w").substr(70) + u"</p>"},
      {"a 100-character word is not broken", u"<p>" + std::u16string(100, u'x') + u" tail</p>", {},
       u"<p>" + std::u16string(100, u'x') + u"\ntail</p>"},
      {"an apostrophe in text does not stop the breaking", u"<p>it's one two three four five six</p>",
       {.maxLineLength = 20}, u"<p>it's one two\nthree four five\nsix</p>"},
      {"a line that reaches the maximum length breaks at its last blank", u"<p>abcd efg hij</p>",
       {.maxLineLength = 11}, u"<p>abcd\nefg\nhij</p>"},
      {"a tag longer than a line breaks between its attributes",
       u"<p a=\"1\" bb=\"22\" ccc=\"333\" dddd=\"4444\">x</p>", {.maxLineLength = 16},
       u"<p a=\"1\"\n bb=\"22\"\n ccc=\"333\"\n dddd=\"4444\">x</p>"},
      {"quoted values keep their blanks and marks, a mark beside a tag's blank moves after it",
       u"<a x = \"1  2\"\x01 y = '3 \x01 4'  >t  u</a>", {}, u"<a x=\"1  2\" \x01y='3 \x01 4'>t u</a>"},
      {"six columns are one tab and two spaces at tab size 4", u"<a>\n<b>\n<c>x</c></b></a>",
       {.newLineBeforeStartTag = {u"b", u"c"}, .indentContent = {u"a", u"b"}, .indentAmount = 3},
       u"<a>\n   <b>\n\t  <c>x</c></b></a>", Tabs(4)},
      {"CR LF input keeps CR LF", u"<a>\r\n<b>x</b>\r\n</a>",
       {.newLineBeforeStartTag = {u"b"}, .newLineBeforeEndTag = {u"a"}, .indentContent = {u"a"}},
       u"<a>\r\n  <b>x</b>\r\n</a>"},
      {"an input without line breaks gets the document's", u"<a><b>x</b></a>",
       {.newLineBeforeStartTag = {u"b"}, .indentContent = {u"a"}}, u"<a>\r\n  <b>x</b></a>", Editor(u"\r\n")},
      {"LF when the document names none", u"<a><b>x</b></a>",
       {.newLineBeforeStartTag = {u"b"}, .indentContent = {u"a"}}, u"<a>\n  <b>x</b></a>", Editor()},
      {"two marks survive in order", u"<p>one\n\x01  two\x01\n four</p>", {}, u"<p>one \x01two\x01 four</p>"},
      {"a mark inside a word does not split it", u"<p>wo\x01rd  x</p>", {}, u"<p>wo\x01rd x</p>"},
      {"a preserved element holding one of its own name is copied whole",
       u"<div>\n<pre>a  <pre> b  </pre>  c\n  d</pre>\n<p>x  y</p></div>",
       {.newLineBeforeStartTag = {u"p"}, .indentContent = {u"div"}, .preserveSpace = {u"pre"}},
       u"<div> <pre>a  <pre> b  </pre>  c\n  d</pre>\n  <p>x y</p></div>"},
      {"an end tag whose name begins with the preserved one's does not end it",
       u"<pre>a  <prefix>b  </prefix>  c</pre>\n<p>x  y</p>",
       {.newLineBeforeStartTag = {u"p"}, .preserveSpace = {u"pre"}},
       u"<pre>a  <prefix>b  </prefix>  c</pre>\n<p>x y</p>"},
      {"no line of a preserved element is broken", u"<pre>one two three four five six seven</pre> eight nine",
       {.preserveSpace = {u"pre"}, .maxLineLength = 10}, u"<pre>one two three four five six seven</pre>\neight\nnine"},
      {"no line of an xml:space region is broken, nested ones included",
       u"<p xml:space='preserve'>a a a <p>b b b</p> c c c c c</p> d e f g h i",
       {.maxLineLength = 12}, u"<p xml:space='preserve'>a a a <p>b b b</p> c c c c c</p>\nd e f g h i"},
      {"the internal subset has one declaration a line, literals kept",
       u"<!DOCTYPE a [ <!ENTITY x \"a  b\"> <!ELEMENT a (#PCDATA)> ]>\n<a>&x;</a>", {},
       u"<!DOCTYPE a [\n  <!ENTITY x \"a  b\">\n  <!ELEMENT a (#PCDATA)>\n]>\n<a>&x;</a>"},
      {"text before the first markup is kept", u"  hello\n  there <a>x   y</a>", {},
       u"  hello\n  there <a>x y</a>"},
      {"tags lose white space around = and keep it in values", u"<a  href = \"x  y\"   >t</a   >", {},
       u"<a href=\"x  y\">t</a>"},
      {"empty elements raise no indentation", u"<a><b/>\n<c>x</c></a>",
       {.newLineBeforeStartTag = {u"b", u"c"}, .indentContent = {u"b", u"a"}}, u"<a>\n  <b/>\n  <c>x</c></a>",
       Editor()},
      {"block elements of the document break before their tags", u"<book><chapter><para>a</para></chapter></book>",
       {.newLineBeforeStartTag = {u"chapter", u"para"},
        .newLineBeforeEndTag = {u"chapter"},
        .indentContent = {u"book", u"chapter"}},
       u"<book>\n  <chapter>\n    <para>a</para>\n  </chapter></book>", Editor()},
      {"names compare exactly while a document is active", u"<Para>a</Para><para>b</para>",
       {.newLineBeforeStartTag = {u"para"}}, u"<Para>a</Para>\n<para>b</para>", Editor()},
      {"names compare without regard to case without a document", u"<A>\n<B>x</B></A>",
       {.newLineBeforeStartTag = {u"b", u"B"}, .indentContent = {u"a"}}, u"<A>\n     <B>x</B></A>", {}, 3},
      {"base indent goes before every line after the first", u"<a>\n<b>x</b></a>",
       {.newLineBeforeStartTag = {u"b"}, .indentContent = {u"a"}}, u"<a>\n     <b>x</b></a>", {}, 3},
      {"blank lines before and after", u"<a><b>x</b><c>y</c></a>",
       {.blankLineBeforeStartTag = {u"b"}, .blankLineAfterEndTag = {u"b"}},
       u"<a>\n\n<b>x</b>\n\n<c>y</c></a>", Editor()},
  };
}

TEST(PrettyPrinter, FormatsTheEdgeCases) {
  for (const Case& c : Cases()) {
    // The options are passed by address. That holds because the loop keeps the vector returned by
    // Cases() alive until its end. A new printer for each row keeps one row's state out of the
    // next.
    PVPrettyPrinter printer(&c.options, c.environment);
    const std::optional<std::u16string> out = printer.Format(c.input, 1, c.baseIndent);
    // Has to be an assertion that stops the test, since the next line dereferences the result. A
    // wrong text, by contrast, is only recorded and the remaining rows still run.
    ASSERT_TRUE(out.has_value()) << c.what;
    EXPECT_EQ(Shown(*out), Shown(c.expected)) << c.what;
  }
}

// Null options and noPrettyPrinting behave alike: an empty input gives no value, any other text
// comes back unchanged. With printing on, an empty input gives an empty string, so a caller can
// tell the two outcomes apart.
TEST(PrettyPrinter, EmptyInputAndNoPrettyPrinting) {
  PVPrettyPrintOptions off{.noPrettyPrinting = true};
  PVPrettyPrintOptions on;
  EXPECT_FALSE(PVPrettyPrinter(nullptr).Format(u"").has_value());
  EXPECT_FALSE(PVPrettyPrinter(&off).Format(u"").has_value());
  // Comparing the optional with a string succeeds only if it holds a value, so this line also
  // proves that a result is present.
  EXPECT_EQ(PVPrettyPrinter(&on).Format(u""), std::u16string());
  const std::u16string text = u"<a>\n   x  </a>";
  EXPECT_EQ(PVPrettyPrinter(nullptr).Format(text), text);
  EXPECT_EQ(PVPrettyPrinter(&off).Format(text), text);
}

// Input that ends inside a tag or comment is still formatted: the two blanks in the b tag shrink
// to one, but no closing bracket or comment end is added.
TEST(PrettyPrinter, UnclosedMarkupAtTheEndIsWrittenWithoutItsClose) {
  PVPrettyPrintOptions options;
  EXPECT_EQ(PVPrettyPrinter(&options).Format(u"<a>x</a><b  c='d'"), u"<a>x</a><b c='d'");
  EXPECT_EQ(PVPrettyPrinter(&options).Format(u"<a>x<!-- open"), u"<a>x<!-- open");
}

// The 20 words take 199 characters, so the first pass has to break the paragraph. The second pass
// then meets those breaks and the indentation as white space of its input and must arrive at the
// same places, while the screen element keeps its inner blanks and line break both times.
TEST(PrettyPrinter, AFormattedTextFormatsToItself) {
  PVPrettyPrintOptions options{.newLineBeforeStartTag = {u"chapter", u"para"},
                               .newLineBeforeEndTag = {u"chapter"},
                               .indentContent = {u"book", u"chapter"},
                               .preserveSpace = {u"screen"}};
  const std::u16string text =
      u"<book><chapter><para>" + Words(20, u"v") + u"</para><screen>  a\n b</screen></chapter></book>";
  // One printer serves both calls, so state left over from the first Format would show up in the
  // second.
  PVPrettyPrinter printer(&options, Editor());
  const std::u16string once = *printer.Format(text);
  EXPECT_EQ(Shown(*printer.Format(once)), Shown(once));
}


// The passes hand their text on block by block: whatever the block, a
// document formats to what the passes give it whole (the outputs kept in
// testdata/prettyprint/*.formatted), and the sink takes it in pieces.
const Names kBlocks = {u"book",  u"chapter", u"section",  u"sect1",    u"sect2",   u"para", u"title", u"itemizedlist",
                       u"listitem", u"table", u"tgroup", u"tbody", u"row",   u"entry",  u"note",   u"html",
                       u"body",  u"head",    u"div",      u"p",        u"ul",      u"li",   u"pre",   u"h1",
                       u"h2",    u"table",   u"tr",       u"td",       u"article", u"refentry", u"refsect1"};

// Built from kBlocks, which has to be defined above it: objects in one source file are initialized
// in the order of their definitions. The set drops the repeated table entry.
const BlockElements kBlockElements(std::set<std::u16string>(kBlocks.begin(), kBlocks.end()));

// Reads in binary mode so that CR LF arrives unchanged on every platform. A file that cannot be
// opened gives an empty string, not an error, so callers need to check for that.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(QN_TESTDATA) + "/prettyprint/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The element pre is in kBlocks and in preserveSpace, so the settings also cover an element that
// starts a new line and yet keeps its content as it stands.
PVPrettyPrintOptions CommonOptions() {
  PVPrettyPrintOptions options;
  options.newLineBeforeStartTag = kBlocks;
  options.indentContent = kBlocks;
  options.preserveSpace = {u"programlisting", u"screen", u"literallayout", u"pre", u"PRE"};
  return options;
}

// One formatting run over a fixture; input and formatted are file names that Fixture() resolves.
struct Setting {
  const char* what;
  const char* input;
  const char* formatted;
  PVPrettyPrintOptions options;
  PVPrettyPrintEnvironment environment;
  int baseIndent = 0;
};

// The order matters: MarksAndPiecesOfTheOutput takes the first setting as its DocBook case and the
// last as its HTML case, so a new setting belongs between them.
std::vector<Setting> Settings() {
  std::vector<Setting> settings;
  {
    Setting s{"DocBook, the style's blocks", "streaming-docbook.xml", "streaming-docbook.formatted", CommonOptions(), {}};
    s.environment.elements = &kBlockElements;
    settings.push_back(std::move(s));
  }
  {
    // Uses the same input as the first setting but has its own expected output, since width, tabs,
    // base indent and the extra line rules all change the result.
    Setting s{"DocBook at 40 columns, tabs, a base indent", "streaming-docbook.xml",
              "streaming-docbook-narrow.formatted", CommonOptions(), {}, 3};
    s.environment.elements = &kBlockElements;
    s.environment.useTabs = true;
    s.environment.tabSize = 4;
    s.environment.lineBreak = u"\r\n";
    s.options.maxLineLength = 40;
    s.options.indentAmount = 3;
    s.options.newLineAfterStartTag = {u"para", u"p", u"listitem"};
    s.options.blankLineAfterEndTag = {u"sect1", u"div"};
    s.options.newLineBeforeEndTag = {u"itemizedlist", u"ul"};
    settings.push_back(std::move(s));
  }
  {
    // The environment names no elements, so this run covers the comparison of names without regard
    // to case.
    Setting s{"HTML, implied end tags, no style", "streaming-html.html", "streaming-html.formatted", CommonOptions(),
              {}};
    s.options.newLineAfterEndTag = kBlocks;
    s.options.blankLineBeforeStartTag = {u"chapter", u"sect1", u"h1"};
    settings.push_back(std::move(s));
  }
  return settings;
}

// Larger than the length of any text, so a block of this size never fills and the passes hand on
// their text in one go.
constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

// Changes only the block size, in a copy of the environment, so that two calls with one setting
// differ in nothing else. A missing result becomes a visible placeholder, which makes the
// comparison with a fixture fail with a readable message.
std::u16string Formatted(const Setting& setting, const std::u16string& input, std::size_t block) {
  PVPrettyPrintEnvironment environment = setting.environment;
  environment.blockChars = block;
  PVPrettyPrinter printer(&setting.options, environment);
  return printer.Format(input, 1, setting.baseIndent).value_or(u"<none>");
}

TEST(PrettyPrinterBlocks, EveryBlockSizeGivesTheWholeTextsOutput) {
  for (const Setting& setting : Settings()) {
    SCOPED_TRACE(setting.what);
    const std::u16string input = pvFromUtf8(Fixture(setting.input));
    const std::u16string expected = pvFromUtf8(Fixture(setting.formatted));
    // Without these two checks, a run that finds neither fixture would pass, because an empty
    // input formats to an empty text.
    ASSERT_FALSE(input.empty());
    ASSERT_FALSE(expected.empty());
    // The small sizes put a block boundary inside tags, names, CR LF pairs and comment ends; at
    // size 1 every pair of characters is split.
    for (const std::size_t block : {std::size_t(1), std::size_t(2), std::size_t(3), std::size_t(5), std::size_t(16),
                                    std::size_t(64), std::size_t(64 * 1024), kWhole}) {
      SCOPED_TRACE("block " + std::to_string(block));
      // Compares in UTF-8 and not through Shown(), so that differences in characters beyond ASCII
      // count as well.
      EXPECT_EQ(pvToUtf8(Formatted(setting, input, block)), pvToUtf8(expected));
    }
  }
}

// The caller's two marks, wherever they fall, come out where the whole
// text's formatting puts them; and the sink takes the text in pieces.
TEST(PrettyPrinterBlocks, MarksAndPiecesOfTheOutput) {
  const Setting setting = Settings().front();
  const std::u16string input = pvFromUtf8(Fixture(setting.input));
  for (const std::size_t first : {std::size_t(0), std::size_t(300), std::size_t(900), input.size() / 2}) {
    std::u16string marked = input;
    // The later mark goes in first, because an insertion shifts everything after it. For first =
    // 300 the marks end up at offsets 300 and 341, with 40 characters of the input between them.
    // The input must have at least 940 characters for the start at 900, or insert throws.
    marked.insert(first + 40, 1, u'\x01');
    marked.insert(first, 1, u'\x01');
    SCOPED_TRACE("marks from " + std::to_string(first));
    // There is no fixture for marked text; the output of the whole text in one block is the
    // reference.
    EXPECT_EQ(pvToUtf8(Formatted(setting, marked, 1)), pvToUtf8(Formatted(setting, marked, kWhole)));
  }

  const Setting html = Settings().back();
  PVPrettyPrintEnvironment environment = html.environment;
  environment.blockChars = 16;
  PVPrettyPrinter printer(&html.options, environment);
  std::u16string joined;
  int pieces = 0;
  // Each piece is a view, so the sink copies its characters at once. No base indent is passed,
  // which agrees with the fixture because this setting's is 0.
  ASSERT_TRUE(printer.FormatInto(pvFromUtf8(Fixture(html.input)), [&](std::u16string_view piece) {
    joined += piece;
    ++pieces;
  }));
  // A loose lower bound: it proves that the output does not come as a single piece, without fixing
  // how the passes divide it.
  EXPECT_GT(pieces, 5);
  EXPECT_EQ(pvToUtf8(joined), Fixture(html.formatted));
}

}  // namespace
