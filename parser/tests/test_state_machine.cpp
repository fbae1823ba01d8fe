#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <vector>

#include "parser/instance/pveventlog.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparserstate.h"
#include "parser/dtd/pvsgmldecl.h"
#include "platform/ui/pvheadlessui.h"

namespace {

// The default declaration has OMITTAG NO; these documents switch it on the
// way a declaration of their own would.
bool switchOnOmittag() {
  gSGMLDec->omittag = 1;
  sgmlApplyDeclaration();
  return false;
}

std::vector<std::string> omittagEvents(const std::string& document, PVEventLog& log) {
  log.SetCustomiser([] { gParserCallbacks.import.sgmlDeclaration = switchOnOmittag; });
  EXPECT_TRUE(log.Parse(document)) << (log.Messages().empty() ? "" : log.Messages().back());
  return log.Lines();
}

TEST(StateMachine, OmittedStartAndEndTagsAreInferred) {
  PVEventLog log;
  std::vector<std::string> events = omittagEvents(
      "<!DOCTYPE d [<!ELEMENT d O O (head, body)><!ELEMENT head O O (#PCDATA)>"
      "<!ELEMENT body - O (#PCDATA|p)*><!ELEMENT p - O (#PCDATA)>]>"
      "<d>Title text<body>para<p>one<p>two</d>",
      log);
  std::vector<std::string> expected = {
      "doctype d",       "start d",     "start head implied", "data \"Title text\"",
      "end head omitted", "start body", "data \"para\"",      "start p",
      "data \"one\"",     "end p omitted", "start p",         "data \"two\"",
      "end p omitted",    "end body omitted", "end d",
  };
  EXPECT_EQ(events, expected);
  // Notices 106 and 107 name the implied tags.
  ASSERT_FALSE(log.Messages().empty());
  EXPECT_EQ(log.Messages().front().rfind("106 0 ", 0), 0u) << log.Messages().front();
}

// HTML 4.01's TABLE: TBODY is required after a group whose alternatives may
// all be empty, so its omissible start tag is implied before a row.
TEST(StateMachine, RequiredStartAfterOptionalAlternativesIsImplied) {
  PVEventLog log;
  ASSERT_TRUE(log.Parse("<!DOCTYPE t [<!ELEMENT t - - (c?, (l*|g*), h?, b+)><!ELEMENT (c|l|g|h) - - (#PCDATA)>"
                        "<!ELEMENT b O O (r)+><!ELEMENT r - O (#PCDATA)>]><t><r>x</t>"))
      << log.Messages().front();
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"doctype t", "start t", "start b implied", "start r",
                                                   "data \"x\"", "end r omitted", "end b omitted", "end t"}));
  // Two alternatives that are both required leave nothing to imply.
  EXPECT_FALSE(log.Parse("<!DOCTYPE t [<!ELEMENT t - - ((l|g), b)><!ELEMENT (l|g|b) O O (r)><!ELEMENT r - - ANY>]>"
                         "<t><r></r></t>"));
}

TEST(StateMachine, ElementNotAllowedIsContentError3) {
  PVEventLog log;
  EXPECT_FALSE(log.Parse("<!DOCTYPE a [<!ELEMENT a - - (b, c)><!ELEMENT b - - EMPTY><!ELEMENT c - - EMPTY>]>"
                         "<a><c></c><b></b></a>"));
  ASSERT_FALSE(log.Messages().empty());
  EXPECT_EQ(log.Messages().front().rfind("3 2 ", 0), 0u) << log.Messages().front();
}

TEST(StateMachine, IncompleteContentIsContentError12) {
  PVEventLog log;
  EXPECT_FALSE(log.Parse("<!DOCTYPE a [<!ELEMENT a - - (b, c)><!ELEMENT b - - EMPTY><!ELEMENT c - - EMPTY>]>"
                         "<a><b></a>"));
  ASSERT_FALSE(log.Messages().empty());
  EXPECT_EQ(log.Messages().front().rfind("12 2 ", 0), 0u) << log.Messages().front();
}

// Pasted markup (no well-formedness checks): an end tag closes the elements
// open inside its own. XML requires it to match, validating or not.
TEST(StateMachine, OutsideValidatingModeAnEndTagClosesInnerElements) {
  PVEventLog log;
  log.SetCustomiser([] { gParseOptions.wellFormed = false; });
  ASSERT_TRUE(log.Parse("<a><b><c>x</a>", nullptr, false));
  std::vector<std::string> expected = {"start a", "start b", "start c", "data \"x\"",
                                       "end c omitted", "end b omitted", "end a"};
  EXPECT_EQ(log.Lines(), expected);
  PVEventLog checked;
  EXPECT_FALSE(checked.Parse("<a><b><c>x</a>", nullptr, false));
  EXPECT_EQ(checked.FatalCode(), 3);
}

TEST(StateMachine, EmptyElementEndsAtOnce) {
  PVEventLog log;
  // SGML: an element declared EMPTY has no end tag; one given anyway closes
  // no open element, is an error (3) and is dropped, as onsgmls does.
  const char* sgml = "<!DOCTYPE a [<!ELEMENT a - - (#PCDATA|e)*><!ELEMENT e - O EMPTY>]>";
  ASSERT_TRUE(log.Parse(std::string(sgml) + "<a><e>t<e></a>"));
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"doctype a", "start a", "start e", "end e omitted", "data \"t\"",
                                                   "start e", "end e omitted", "end a"}));
  EXPECT_FALSE(log.Parse(std::string(sgml) + "<a><e></e>t</a>"));
  ASSERT_FALSE(log.Messages().empty());
  EXPECT_EQ(log.Messages().front().rfind("3 2 ", 0), 0u) << log.Messages().front();
  EXPECT_EQ(log.Lines().back(), "end a");
  // XML: the end tag follows at once, or the tag is an empty-element tag.
  const char* xml = "<!DOCTYPE a [<!ELEMENT a (#PCDATA|e)*><!ELEMENT e EMPTY>]>";
  ASSERT_TRUE(log.Parse(std::string(xml) + "<a><e></e><e/>t</a>"));
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"doctype a", "start a", "start e", "end e", "start e",
                                                   "end e omitted", "data \"t\"", "end a"}));
  EXPECT_FALSE(log.Parse(std::string(xml) + "<a><e>text</e></a>"));
  ASSERT_FALSE(log.Messages().empty());
  EXPECT_EQ(log.Messages().front().rfind("67 ", 0), 0u) << log.Messages().front();
}

TEST(StateMachine, DeepNestingAsksOnceAndGoesOn) {
  std::string document;
  for (int i = 0; i < 60; ++i) document += "<x>";
  for (int i = 0; i < 60; ++i) document += "</x>";
  PVEventLog log;
  ASSERT_TRUE(log.Parse(document));
  EXPECT_EQ(log.Lines().size(), 120u);
}

}  // namespace

namespace {

// The codes of the messages of severity 2 and up, in order.
std::vector<int> errorCodes(const PVEventLog& log) {
  std::vector<int> codes;
  for (const std::string& m : log.Messages()) {
    int code = 0, severity = 0;
    if (std::sscanf(m.c_str(), "%d %d", &code, &severity) == 2 && severity == 2) codes.push_back(code);
  }
  return codes;
}

const char* const kMemoDtd =
    "<!DOCTYPE memo [<!ELEMENT memo - - ((to & from & date?), body)>"
    "<!ELEMENT (to, from, date, body) - - (#PCDATA)>]>";

TEST(StateMachine, AndGroupMembersComeInAnyOrderEachOnce) {
  struct Case {
    const char* content;
    std::vector<int> errors;
  } cases[] = {
      {"<from>f</from><to>t</to><body>b</body>", {}},
      {"<date>d</date><to>t</to><from>f</from><body>b</body>", {}},
      {"<to>t</to><from>f</from><to>again</to><body>b</body>", {3}},
      // "to" missing: body is refused, then the group and memo are incomplete.
      {"<from>f</from><date>d</date><body>b</body>", {3, 12, 12}},
  };
  for (const Case& c : cases) {
    PVEventLog log;
    log.Parse(std::string(kMemoDtd) + "<memo>" + c.content + "</memo>");
    EXPECT_EQ(errorCodes(log), c.errors) << c.content;
  }
  // A group ended before its required members is reported for the element
  // that holds it.
  PVEventLog log;
  log.Parse("<!DOCTYPE memo [<!ELEMENT memo - - (to & from & date?)><!ELEMENT (to, from, date) - - (#PCDATA)>]>"
            "<memo><from>f</from><date>d</date></memo>");
  EXPECT_EQ(errorCodes(log), (std::vector<int>{12}));
  ASSERT_FALSE(log.Messages().empty());
  EXPECT_NE(log.Messages().front().find("memo"), std::string::npos) << log.Messages().front();
}

TEST(StateMachine, OmittedTagsOfAnHtmlLikeDocumentAreInferred) {
  PVEventLog log;
  std::vector<std::string> events = omittagEvents(
      "<!DOCTYPE html [<!ELEMENT html O O (head, body)><!ELEMENT head O O (title & meta?)>"
      "<!ELEMENT title - - (#PCDATA)><!ELEMENT meta - O EMPTY><!ELEMENT body O O (p | ul)+>"
      "<!ELEMENT p - O (#PCDATA)*><!ELEMENT ul - - (li)+><!ELEMENT li - O (#PCDATA | p)*>]>"
      "<title>T</title><p>one<p>two<ul><li>a<li>b<p>c</ul>",
      log);
  std::vector<std::string> expected = {
      "doctype html",     "start html implied", "start head implied", "start title", "data \"T\"",
      "end title",        "end head omitted",   "start body implied", "start p",     "data \"one\"",
      "end p omitted",    "start p",            "data \"two\"",       "end p omitted", "start ul",
      "start li",         "data \"a\"",         "end li omitted",     "start li",    "data \"b\"",
      "start p",          "data \"c\"",         "end p omitted",      "end li omitted", "end ul",
      "end body omitted", "end html omitted",
  };
  EXPECT_EQ(events, expected);
  EXPECT_TRUE(errorCodes(log).empty());
}

TEST(StateMachine, DeclaredCdataAndRcdataContentIsData) {
  PVEventLog log;
  ASSERT_TRUE(log.Parse(
      "<!DOCTYPE d [<!ELEMENT d - - (script, title)><!ELEMENT script - - CDATA><!ELEMENT title - - RCDATA>"
      "<!ENTITY co \"Co.\">]><d><script>if (a < b && c) x = \"<p>\";</script><title>Smith &co; <b></title></d>"));
  std::vector<std::string> expected = {
      "doctype d",   "start d", "start script", "data \"if (a < b && c) x = \\\"<p>\\\";\"", "end script",
      "start title", "data \"Smith Co. <b>\"", "end title", "end d",
  };
  EXPECT_EQ(log.Lines(), expected);
}

TEST(StateMachine, InclusionsAreAllowedBelowAndExclusionsRefused) {
  const std::string dtd =
      "<!DOCTYPE book [<!ELEMENT book - - (para+) +(note)><!ELEMENT para - - (#PCDATA | fn)*>"
      "<!ELEMENT fn - - (#PCDATA | para)* -(fn)><!ELEMENT note - - (#PCDATA)>]>";
  PVEventLog good;
  good.Parse(dtd + "<book><para>a<note>n</note><fn>f<para>p<note>m</note></para></fn></para></book>");
  EXPECT_TRUE(errorCodes(good).empty());
  PVEventLog bad;
  bad.Parse(dtd + "<book><para>a<fn>f<para>p<fn>x</fn></para></fn></para></book>");
  EXPECT_EQ(errorCodes(bad), (std::vector<int>{3}));
}

// What the inclusion lists name is remembered for the tables it was found in:
// documents of types that differ only in them, read one after another, each
// take and refuse as their own lists say.
TEST(StateMachine, InclusionsAreThoseOfEachDocumentsType) {
  const std::string body = "<book><para>a<note>n</note></para></book>";
  const std::string including = "<!DOCTYPE book [<!ELEMENT book - - (para+) +(note)>";
  const std::string plain = "<!DOCTYPE book [<!ELEMENT book - - (para+)>";
  const std::string rest = "<!ELEMENT para - - (#PCDATA)><!ELEMENT note - - (#PCDATA)>]>";
  struct Case {
    const std::string& start;
    std::vector<int> errors;
  };
  const Case cases[] = {{including, {}}, {plain, {3}}, {including, {}}, {plain, {3}}};
  for (const Case& c : cases) {
    PVEventLog log;
    log.Parse(c.start + rest + body);
    EXPECT_EQ(errorCodes(log), c.errors) << c.start;
  }
}

// The automaton's answers are remembered in a row per state, up to a budget
// of cells: a type of thousands of elements whose model passes through
// thousands of states runs past it, and the states beyond are answered by
// walking their transitions. Both roads take the same sequence and refuse
// the same misplaced element.
TEST(StateMachine, ModelsPastTheRememberedRowsAnswerAsBefore) {
  constexpr int kElements = 2200;
  std::string names, declarations, inOrder;
  for (int i = 0; i < kElements; ++i) {
    const std::string name = "e" + std::to_string(i);
    names += (i ? "," : "") + name;
    declarations += "<!ELEMENT " + name + " - - EMPTY>";
    inOrder += "<" + name + ">";
  }
  const std::string dtd = "<!DOCTYPE d [<!ELEMENT d - - (" + names + ")>" + declarations + "]>";
  PVEventLog good;
  ASSERT_TRUE(good.Parse(dtd + "<d>" + inOrder + "</d>")) << good.Messages().front();
  EXPECT_TRUE(errorCodes(good).empty());
  // The last two swapped: the element is refused where a row no longer serves.
  const std::string last = "<e" + std::to_string(kElements - 1) + ">";
  const std::string beforeLast = "<e" + std::to_string(kElements - 2) + ">";
  std::string swapped = inOrder.substr(0, inOrder.size() - last.size() - beforeLast.size()) + last + beforeLast;
  PVEventLog bad;
  bad.Parse(dtd + "<d>" + swapped + "</d>");
  EXPECT_EQ(errorCodes(bad).front(), 3);
}

TEST(StateMachine, FragmentModeAndRelaxedRoot) {
  PVEventLog fragment;
  ASSERT_TRUE(fragment.Parse("<a>x</a><b>y</b>", nullptr, true, true));
  EXPECT_TRUE(fragment.Messages().empty());

  // A first element other than the DOCTYPE name asks once, then the depth
  // bound is one higher.
  std::string document = "<!DOCTYPE d [<!ELEMENT d - - ANY><!ELEMENT x - - ANY>]>";
  for (int i = 0; i < 49; ++i) document += "<x>";
  for (int i = 0; i < 49; ++i) document += "</x>";
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  PVEventLog relaxed;
  bool parsed = relaxed.Parse(document);
  pvSetUserInterface(nullptr);
  ASSERT_TRUE(parsed);
  int asked8030 = 0, asked8032 = 0;
  for (const auto& shown : ui.shown()) {
    asked8030 += shown.text.find(u"not the document element") != std::u16string::npos;
    asked8032 += shown.text.find(u"nested deeper") != std::u16string::npos;
  }
  EXPECT_EQ(asked8030, 1);
  EXPECT_EQ(asked8032, 0);
}

}  // namespace
