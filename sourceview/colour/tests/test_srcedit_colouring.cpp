/*
 * Tests the colour table, the runs and attributes of coloured lines, the states recorded at line
 * starts, the declared encoding and the text walk. Most colouring tests put a text into a buffer,
 * call Recolour and then read one line through a recording sink or as one attribute per character.
 * The script tests share a fixture that supplies a small keyword file. One randomised test
 * compares states updated after each edit with those of a buffer coloured from scratch.
 */
#include "base/tests/temp_folder.h"
#include "sourcesettings/srceditcolourtable.h"
#include "sourceview/colour/srceditmarkupbuffer.h"
#include "sourceview/colour/srceditmarkupsyntax.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A run as the test writes it: 'm' markup or 's' script, start, end, kind,
// tag flavour.
using ColourRun = std::tuple<char, PVInt32, PVInt32, PVInt32, PVInt32>;

class RecordingSink : public SrcEditColourSink {
public:
  // Script runs have no tag flavour, so 0 fills that place and both sorts of run compare as one
  // tuple type.
  void ScriptRun(PVInt32 start, PVInt32 end, PVInt32 kind) override { runs.emplace_back('s', start, end, kind, 0); }
  void MarkupRun(PVInt32 start, PVInt32 end, PVInt32 kind, PVInt32, PVInt32 flavour) override {
    // Empty markup runs are dropped, so the expected lists need not name them.
    if (end > start) runs.emplace_back('m', start, end, kind, flavour);
  }
  std::vector<ColourRun> runs;
};

void setText(SrcEditBuffer& buffer, std::u16string_view text) { buffer.SetText(text.data(), text.size()); }

std::vector<ColourRun> runsOf(SrcEditMarkupBuffer& buffer, PVInt32 lineNumber) {
  // Recolour comes first because ColourLine starts from the state recorded for the line, which a
  // fresh text does not have yet.
  buffer.Recolour();
  RecordingSink sink;
  buffer.ColourLine(*buffer.LineAt(lineNumber), sink);
  return sink.runs;
}

TEST(SrcEditColourTable, IsBuiltFromTheColourVariables) {
  SrcEditColourTexts texts;
  texts.comment = u"80";
  texts.scriptQuote = u"123456";
  texts.entityRef = u"";
  texts.foreground = u"0A0B0";
  pvBuildSourceColourTable(texts);
  const SrcEditColourTable& table = pvSourceColourTable();
  EXPECT_EQ(table[3], 0x80u);                     // red 0x80, green and blue 0
  EXPECT_EQ(table[14], 0x563412u);                // red in the low byte
  EXPECT_EQ(table[16], table[14]);                // both script quotes
  EXPECT_EQ(table[18], 0u);
  EXPECT_EQ(table[0], 0x000B0Au);                 // "0A0B0": the last pair's one digit
  EXPECT_EQ(table[2], table[0]);
  EXPECT_EQ(table[5], 0x0000FFu);                 // the start-tag default FF0000
  SrcEditMarkupBuffer buffer;
  EXPECT_EQ(buffer.GetColourTable(), table);
  EXPECT_EQ(buffer.GetColourProfile().defaultText, table[0]);
  EXPECT_EQ(buffer.GetColourProfile().background, 0xFFFFFFu);
  // Building the shared table again leaves the buffer with the colours it took at construction.
  // The two differ until RebuildColourTable fetches the new ones.
  pvBuildSourceColourTable({});
  EXPECT_NE(buffer.GetColourTable(), pvSourceColourTable());
  buffer.RebuildColourTable();
  EXPECT_EQ(buffer.GetColourTable(), pvSourceColourTable());
}

// Attributes combine bits, and the table shows which one wins. 0x01 alone gives entry 12, with
// 0x20 added 15 and with 0x08 added 13; 0x29 holds all three and still gives 13, so 0x08 outranks
// 0x20.
TEST(SrcEditColourTable, PaintsEachAttributeWithItsEntry) {
  struct Case {
    PVUInt8 attribute;
    int entry;
  } cases[] = {
      {0x00, 0},  {0x06, 5},  {0x02, 6},  {0x20, 17}, {0x08, 3},  {0x80, 12}, {0x01, 12}, {0x07, 12},
      {0x17, 4},  {0x16, 4},  {0x40, 18}, {0x21, 15}, {0x81, 16}, {0x11, 14}, {0x09, 13}, {0x29, 13},
  };
  for (const Case& c : cases) EXPECT_EQ(pvColourIndexOfAttribute(c.attribute), c.entry) << int(c.attribute);
}

// Runs arrive from the inside out: quoted values and entity references come before the tag that
// holds them, and a subset before its declaration. In the first case the values at 5 to 10 and 13
// to 16 precede the tag at 0 to 17. The expected lists depend on this order as well as on the
// positions, whose ends are exclusive.
TEST(SrcEditColouring, ReportsTheRunsOfMarkup) {
  struct Case {
    const char* what;
    std::u16string line;
    std::vector<ColourRun> runs;
  } cases[] = {
      {"a quoted \">\" stays inside the tag", u"<a b=\"x>y\" c='z'>t",
       {{'m', 5, 10, 12, 0}, {'m', 13, 16, 11, 0}, {'m', 0, 17, 2, 2}}},
      {"an end tag", u"x</p>", {{'m', 1, 5, 2, 3}}},
      {"an XML declaration is other markup", u"<?xml version=\"1.0\"?>",
       {{'m', 14, 19, 12, 0}, {'m', 0, 21, 10, 4}}},
      {"\"< \" is text", u"a < b <", {}},
      {"entity references in text", u"a &amp; &#38; &x", {{'m', 2, 7, 13, 0}, {'m', 8, 13, 13, 0}, {'m', 14, 16, 13, 0}}},
      {"an entity reference in a quoted value", u"<a b=\"&lt;\">", {{'m', 6, 10, 13, 0}, {'m', 5, 11, 12, 0}, {'m', 0, 12, 2, 2}}},
      {"an & that starts none", u"a &b* c", {}},
      {"a comment", u"<!-- x --> y", {{'m', 0, 10, 3, 0}}},
      {"a declaration with a subset", u"<!DOCTYPE a [<!ENTITY e 'v'>]>",
       {{'m', 12, 28, 6, 0}, {'m', 0, 30, 5, 0}}},
      {"a marked section", u"<![CDATA[ <a> ]]>", {{'m', 0, 17, 4, 0}}},
      {"a server block", u"<% x %>", {{'m', 0, 7, 7, 0}}},
  };
  for (const Case& c : cases) {
    SrcEditMarkupBuffer buffer;
    setText(buffer, c.line);
    EXPECT_EQ(runsOf(buffer, 1), c.runs) << c.what;
  }
}

TEST(SrcEditColouring, ColoursACommentOverFourLines) {
  SrcEditMarkupBuffer buffer;
  setText(buffer, u"<p>a <!-- one\r\ntwo\r\nthree\r\nfour --> <b>\r\n<i>");
  buffer.Recolour();
  const std::vector<PVInt32> expected = {1, 3, 3, 3, 1};
  for (PVInt32 n = 1; n <= 5; ++n) EXPECT_EQ(buffer.LineAt(n)->markupState, expected[n - 1]) << n;
  const auto attributes = [&](PVInt32 n) { return buffer.AttributesOf(*buffer.LineAt(n), {}); };
  EXPECT_EQ(attributes(1), (std::vector<PVUInt8>{6, 6, 6, 0, 0, 8, 8, 8, 8, 8, 8, 8, 8}));
  EXPECT_EQ(attributes(2), std::vector<PVUInt8>(3, 8));
  EXPECT_EQ(attributes(3), std::vector<PVUInt8>(5, 8));
  // The closing "-->" belongs to the comment, so eight characters have 8, the blank has 0 and
  // "<b>" has 6.
  EXPECT_EQ(attributes(4), (std::vector<PVUInt8>{8, 8, 8, 8, 8, 8, 8, 8, 0, 6, 6, 6}));
}

// The scan for the end state pays no heed to quotes: the ">" inside the open value closes the tag,
// and the line ends as text. The runs of a coloured line differ here, as the first case of
// ReportsTheRunsOfMarkup shows. A scriptStart of -1 means that no script body began.
TEST(SrcEditColouring, TheStateMachineEndsATagAtAQuotedGreaterThan) {
  SrcEditMarkupBuffer buffer;
  PVInt32 scriptStart = 0;
  const std::u16string_view line = u"<a b=\"x>";
  EXPECT_EQ(buffer.LineStates().ScanToEndState(line, 0, line.size(), kStateText, scriptStart), kStateText);
  EXPECT_EQ(scriptStart, -1);
}

TEST(SrcEditColouring, EntityReferencesColourOnlyWhenAsked) {
  SrcEditMarkupBuffer buffer;
  setText(buffer, u"a&lt;");
  buffer.Recolour();
  // The default options colour entity references; clearing the one flag leaves all five characters
  // as plain text.
  SrcEditColouring on, off;
  off.entityRefs = false;
  EXPECT_EQ(buffer.AttributesOf(*buffer.GetFirstLine(), on), (std::vector<PVUInt8>{0, 0x40, 0x40, 0x40, 0x40}));
  EXPECT_EQ(buffer.AttributesOf(*buffer.GetFirstLine(), off), std::vector<PVUInt8>(5, 0));
}

// Gives the script tests a keyword file with "if" and "var", so that keyword runs do not depend on
// any installed settings. The folder is a member and lasts as long as the test that reads from it.
class ScriptColouring : public ::testing::Test {
protected:
  void SetUp() override {
    folder_.Write("Keywords.ini", "[Keywords]\nif var\n");
    settings_.keywordsPath = folder_.Wide("Keywords.ini");
  }
  TempFolder folder_;
  SrcEditSettings settings_;
};

TEST_F(ScriptColouring, ColoursKeywordsCommentsAndStringsOfAScript) {
  SrcEditMarkupBuffer buffer(nullptr, settings_);
  setText(buffer, u"<SCRIPT>if (a) /* c */ x = \"s\" 42;</SCRIPT><b>");
  // The script body run goes from 8 to 43 and takes in "</SCRIPT>", which gets no tag run of its
  // own. The script runs lie inside it and follow it in the list, while the "<b>" after it is a
  // tag again.
  const std::vector<ColourRun> expected = {
      {'m', 0, 8, 9, 2},  {'m', 8, 43, 8, 0}, {'s', 8, 10, 2, 0},  {'s', 15, 22, 4, 0},
      {'s', 27, 30, 6, 0}, {'s', 31, 33, 3, 0}, {'m', 43, 46, 2, 2},
  };
  EXPECT_EQ(runsOf(buffer, 1), expected);
  const std::vector<PVUInt8> attributes = buffer.AttributesOf(*buffer.GetFirstLine(), {});
  EXPECT_EQ(attributes[0], 0x07);
  // Every character of the body has 0x01, and the kind adds a bit: 0x20 for the keyword here, 0x08
  // for the comment, 0x10 for the string and 0x80 for the number. The "a" at 12 is none of these
  // and keeps the bare 0x01.
  EXPECT_EQ(attributes[8], 0x21);
  EXPECT_EQ(attributes[16], 0x09);
  EXPECT_EQ(attributes[28], 0x11);
  EXPECT_EQ(attributes[31], 0x81);
  EXPECT_EQ(attributes[12], 0x01);
  SrcEditColouring noScript;
  noScript.script = false;
  EXPECT_EQ(buffer.AttributesOf(*buffer.GetFirstLine(), noScript)[8], 0);
}

TEST_F(ScriptColouring, CarriesScriptStatesOverLines) {
  SrcEditMarkupBuffer buffer(nullptr, settings_);
  setText(buffer, u"<script type='x'>var a; /* open\r\nstill if\r\n*/ if</script>\r\n<p>");
  buffer.Recolour();
  // Two states travel together: the markup state says that the line starts in a script body, the
  // script state that it starts in a comment there.
  EXPECT_EQ(buffer.LineAt(2)->markupState, kStateScriptBody);
  EXPECT_EQ(buffer.LineAt(2)->scriptState, kScriptComment1);
  EXPECT_EQ(buffer.LineAt(3)->scriptState, kScriptComment1);
  EXPECT_EQ(buffer.LineAt(4)->markupState, kStateText);
  // The start tag takes columns 0 to 16, so the body begins at 17.
  EXPECT_EQ(buffer.LineAt(1)->scriptStart, 17);
  const std::vector<ColourRun> third = {{'m', 0, 14, 8, 0}, {'s', 0, 2, 4, 0}, {'s', 3, 5, 2, 0}};
  EXPECT_EQ(runsOf(buffer, 3), third);
}

TEST_F(ScriptColouring, TheSecondCommentRunsToTheLineEnd) {
  SrcEditMarkupBuffer buffer(nullptr, settings_);
  setText(buffer, u"<script>x // if\r\nif</script>");
  buffer.Recolour();
  EXPECT_EQ(buffer.LineAt(2)->scriptState, kScriptPlain);
  // The "if" at 13 gets no keyword run, because the comment from 10 covers it.
  const std::vector<ColourRun> first = {{'m', 0, 8, 9, 2}, {'m', 8, 15, 8, 0}, {'s', 10, 15, 5, 0}};
  EXPECT_EQ(runsOf(buffer, 1), first);
  const std::vector<ColourRun> second = {{'m', 0, 11, 8, 0}, {'s', 0, 2, 2, 0}};
  EXPECT_EQ(runsOf(buffer, 2), second);
}

// The DocBook text the random edits work on.
std::u16string docbookText() {
  std::ifstream in("/usr/share/doc/docbook-xml/examples/test-4.5.xml", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Without the example file a short text takes over, with a subset, a comment over two lines and
  // a CDATA section, so the test runs on any machine.
  if (bytes.empty())
    bytes = "<?xml version=\"1.0\"?>\n<!DOCTYPE book [\n<!ENTITY e \"x\">\n]>\n<book><!-- a\nb -->\n"
            "<para a='1'>text &e;</para><![CDATA[ x\n]]></book>\n";
  // Each byte becomes one character, with no decoding.
  return std::u16string(bytes.begin(), bytes.end());
}

// Holds the incremental update to its rule: after an edit, propagating from near the edit must
// leave the states a full scan would give. The fragments open and close constructs at random, so
// one insertion can change the state of many later lines.
TEST(SrcEditColouring, PropagatedStatesEqualAScanFromTheFirstLine) {
  const std::u16string fragments[] = {u"<!--", u"-->", u"<", u">", u"<![CDATA[", u"]]>", u"<!DOCTYPE x [", u"]",
                                      u"<script>", u"</script>", u"/*", u"*/", u"\"", u"<%", u"%>", u"a\nb", u"&amp;"};
  SrcEditMarkupBuffer edited, fresh;
  const std::u16string text = docbookText();
  setText(edited, text);
  edited.Recolour();
  // The fixed seed repeats the same edits on each run, so a failing step can be reproduced.
  std::mt19937 random(1185);
  for (int step = 0; step < 400; ++step) {
    const PVInt32 count = edited.GetLineCount();
    const PVInt32 number = PVInt32(random() % count) + 1;
    SrcEditLine* line = edited.LineAt(number);
    // The offset may equal the text length, so edits also fall at the very end of a line.
    const PVInt32 offset = PVInt32(random() % (line->GetTextLength() + 1));
    SrcEditLine* first = line->previous ? line->previous : line;
    switch (random() % 4) {
      case 0: {
        const std::u16string& piece = fragments[random() % std::size(fragments)];
        edited.InsertText({line, offset}, piece.data(), piece.size());
        break;
      }
      case 1:
        if (line->next) edited.DeleteRange({line, offset}, {line->next, 0});
        break;
      case 2: edited.SplitLine({line, offset}); break;
      case 3: edited.JoinLines({line, line->GetTextLength()}); break;
    }
    // The walk re-reads every line of the edited range and goes on past the
    // line after it only while the states differ.
    const PVInt32 added = std::max(0, edited.GetLineCount() - count);
    SrcEditLine* lastEdited = edited.LineAt(number + added);
    edited.LineStates().PropagateStates(first, lastEdited->next);

    const std::u16string now = edited.WholeText();
    // The second buffer has no states from earlier steps, which makes it the measure for the
    // edited one.
    setText(fresh, now);
    fresh.Recolour();
    PVInt32 n = 1;
    for (const SrcEditLine *a = edited.GetFirstLine(), *b = fresh.GetFirstLine(); a && b; a = a->next, b = b->next, ++n) {
      ASSERT_EQ(a->markupState, b->markupState) << "step " << step << " line " << n;
      ASSERT_EQ(a->scriptState, b->scriptState) << "step " << step << " line " << n;
    }
  }
}

// The encoding counts when it stands in an XML declaration, is spelt in lower case and has its
// closing quote. The declaration may run over a line end.
TEST(SrcEditDeclarations, ReadTheDeclaredEncoding) {
  struct Case {
    const char* what;
    std::u16string text;
    std::optional<std::u16string> encoding;
  } cases[] = {
      {"spaces and single quotes", u"<?xml version='1.0' encoding = 'UTF-8'?>\r\n<a/>", u"UTF-8"},
      {"double quotes", u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>", u"ISO-8859-1"},
      {"over two lines", u"<?xml version=\"1.0\"\r\n encoding=\"UTF-16\"?>\r\n<a/>", u"UTF-16"},
      {"no closing quote", u"<?xml version='1.0' encoding='UTF-8?>\r\n<a/>", std::nullopt},
      {"no encoding", u"<?xml version='1.0'?><a/>", std::nullopt},
      {"no declaration", u"<a encoding='x'/>", std::nullopt},
      {"case matters", u"<?xml ENCODING='x'?>", std::nullopt},
  };
  for (const Case& c : cases) {
    SrcEditMarkupBuffer buffer;
    setText(buffer, c.text);
    EXPECT_EQ(buffer.GetDeclaredEncoding(), c.encoding) << c.what;
  }
}

std::u16string walked(SrcEditMarkupBuffer& buffer, bool wholeText) {
  buffer.StartWalk(wholeText);
  std::u16string out;
  std::size_t length = 0;
  // The walk ends with a null piece; length describes the piece just returned.
  for (const PVWChar* piece; (piece = buffer.NextPiece(length));) out.append(piece, length);
  return out;
}

TEST(SrcEditDeclarations, TheWalkLeavesOutTheDoctype) {
  struct Case {
    const char* what;
    std::u16string text;
    std::u16string withoutDoctype;
  } cases[] = {
      {"over three lines", u"<?xml version='1.0'?>\r\n<!DOCTYPE a [\r\n<!ENTITY e 'v'>\r\n]><a>&e;</a>\r\n",
       u"<?xml version='1.0'?>\r\n<a>&e;</a>\r\n"},
      {"on one line", u"x<!DOCTYPE a SYSTEM 'a.dtd'>y\r\nz", u"xy\r\nz"},
      {"none", u"<a/>\r\n<b/>", u"<a/>\r\n<b/>"},
      {"not the first declaration", u"<!ELEMENT a ANY>\r\n<!doctype a>\r\n<a/>", u"<!ELEMENT a ANY>\r\n\r\n<a/>"},
  };
  for (const Case& c : cases) {
    SrcEditMarkupBuffer buffer;
    setText(buffer, c.text);
    EXPECT_EQ(walked(buffer, false), c.withoutDoctype) << c.what;
    EXPECT_EQ(walked(buffer, true), c.text) << c.what;
  }
}

}  // namespace
