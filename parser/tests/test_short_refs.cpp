#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/instance/pveventlog.h"
#include "parser/tests/catalogtestsupport.h"
#include "platform/buildpaths/pvbuildpaths.h"

namespace {

// An SGML DTD (omitted-tag flags) with a map used in p.
const std::string kDtd =
    "<!DOCTYPE d [<!ELEMENT d - - (p|q)+><!ELEMENT p - O (#PCDATA|q)*><!ELEMENT q - - (#PCDATA)>"
    "<!ENTITY nbsp \"_\"><!ENTITY lsqb \"(\"><!ENTITY psplit \"</p><p>\"><!ENTITY null \"\">"
    "<!SHORTREF pmap \"~\" nbsp \"[\" lsqb \"&#RS;&#RE;\" psplit \"&#RS;B\" null>"
    "<!USEMAP pmap p>]>";

// HTML 4.01's SGML declaration, which keeps the case of entity names, and
// the same declaration folding them.
struct EntityCaseDeclarations {
  std::string keeping;
  std::string folding;
};
EntityCaseDeclarations htmlDeclarations() {
  const std::string html = readWholeFile(std::string(QN_TESTDATA) + "/sgml-real/html401.sgm");
  EntityCaseDeclarations declarations{html.substr(0, html.find("><!DOCTYPE") + 1) + "\n", {}};
  declarations.folding = declarations.keeping;
  declarations.folding.replace(declarations.folding.find("ENTITY  NO"), 10, "ENTITY  YES");
  return declarations;
}

std::string dataOf(const PVEventLog& log) {
  std::string text;
  for (const std::string& line : log.Lines()) {
    if (line.rfind("data \"", 0) == 0) text += line.substr(6, line.size() - 7);
    else if (line.rfind("start ", 0) == 0 || line.rfind("end ", 0) == 0) text += "|" + line + "|";
  }
  return text;
}

TEST(ShortRefs, DelimitersOfTheMapInForceBecomeTheirEntities) {
  struct Case {
    const char* instance;
    const char* expected;
  } cases[] = {
      {"<d><p>a~b[c</d>", "|start d||start p|a_b(c|end p omitted||end d|"},
      // q has no map of its own: p's stays in force inside it.
      {"<d><p>x<q>~</q></d>", "|start d||start p|x|start q|_|end q||end p omitted||end d|"},
      // Outside p no map is in force.
      {"<d><q>a~b</q></d>", "|start d||start q|a~b|end q||end d|"},
      // USEMAP in the instance switches the current element's map.
      {"<d><p>a~<!USEMAP #EMPTY>b~</d>", "|start d||start p|a_b~|end p omitted||end d|"},
  };
  for (const Case& c : cases) {
    PVEventLog log;
    EXPECT_TRUE(log.Parse(kDtd + c.instance)) << c.instance;
    EXPECT_EQ(dataOf(log), c.expected) << c.instance;
  }
}

// The delimiters recognised are those of the map in force as it changes:
// an element's own map, its parent's again after it ends, a map or #EMPTY
// chosen by USEMAP in the instance, and a delimiter beyond ASCII.
TEST(ShortRefs, TheMapInForceFollowsElementsAndUsemap) {
  const std::string document =
      "<!DOCTYPE d [<!ELEMENT d - - (p|q)+><!ELEMENT p - O (#PCDATA|q)*><!ELEMENT q - - (#PCDATA)>"
      "<!ENTITY nbsp \"_\"><!ENTITY lsqb \"(\"><!SHORTREF pmap \"~\" nbsp \"&#233;\" lsqb>"
      "<!SHORTREF qmap \"[\" lsqb><!USEMAP pmap p><!USEMAP qmap q>]>\n"
      "<d><p>a~b\xE9" "c<q>~[\xE9<!USEMAP #EMPTY>[</q>~\xE9[<!USEMAP qmap>~[</d>";
  PVEventLog log;
  EXPECT_TRUE(log.Parse(document));
  EXPECT_EQ(dataOf(log), "|start d||start p|a_b(c|start q|~(\xC3\xA9[|end q|_([~(|end p omitted||end d|");
}

// Delimiters that share their first character, begin with a run of blanks
// in the middle of a line or with the record start: the longest match wins
// and places where no delimiter can begin stay data.
TEST(ShortRefs, DelimitersBeginningAlikeBlanksAndRecordStarts) {
  const std::string dtd =
      "<!DOCTYPE d [<!ELEMENT d - - (#PCDATA)><!ENTITY one \"1\"><!ENTITY two \"2\"><!ENTITY sp \"_\">"
      "<!ENTITY dash \"+\"><!SHORTREF m \"~\" one \"~~\" two \"BB\" sp \"&#RS;-\" dash><!USEMAP m d>]>";
  struct Case {
    const char* instance;
    const char* expected;
  } cases[] = {
      {"<d>a~~b~c</d>", "|start d|a2b1c|end d|"},
      {"<d>x y  z</d>", "|start d|x y_z|end d|"},
      // A run of blanks longer than the look-ahead kept for the delimiters tried.
      {"<d>x            z \t \t \t \t y</d>", "|start d|x_z_y|end d|"},
      {"<d>a-b\n-c</d>", "|start d|a-b\\n+c|end d|"},
      // A record start is a delimiter's only where the character it covers
      // next follows: within a long run of data, and after an empty record.
      {"<d>a longer line of data\nplain - text\n-x</d>", "|start d|a longer line of data\\nplain - text\\n+x|end d|"},
      {"<d>a\n\n-b\n~</d>", "|start d|a\\n\\n+b\\n1|end d|"},
  };
  for (const Case& c : cases) {
    PVEventLog log;
    EXPECT_TRUE(log.Parse(dtd + c.instance)) << c.instance;
    EXPECT_EQ(dataOf(log), c.expected) << c.instance;
  }
}

TEST(ShortRefs, BlankLineEndsTheParagraphAndLeadingBlanksGo) {
  PVEventLog log;
  ASSERT_TRUE(log.Parse(kDtd + "<d><p>one\n  two\n\nthree</d>"));
  EXPECT_EQ(dataOf(log), "|start d||start p|one\\ntwo|end p||start p|three|end p omitted||end d|");
}

// A delimiter that ends a record leaves the next one at its start: "&#RS;"
// matches there although a reference was read in the delimiter's place.
TEST(ShortRefs, DelimiterAfterOneThatEndsARecordStartsTheNext) {
  const std::string dtd = kDtd.substr(0, kDtd.size() - 2) + "<!SHORTREF qmap \"&#RE;\" null \"&#RS;B\" null>"
                          "<!USEMAP qmap q>]>";
  struct Case {
    const char* instance;
    const char* expected;
  } cases[] = {
      // Two blank lines: two paragraph splits, the second paragraph empty.
      {"<d><p>one\n\n\ntwo</d>", "|start d||start p|one|end p||start p||end p||start p|two|end p omitted||end d|"},
      // The record end goes, then the leading blanks of the next record.
      {"<d><q>a\n  b</q></d>", "|start d||start q|ab|end q||end d|"},
  };
  for (const Case& c : cases) {
    PVEventLog log;
    EXPECT_TRUE(log.Parse(dtd + c.instance)) << c.instance;
    EXPECT_EQ(dataOf(log), c.expected) << c.instance;
  }
}

TEST(ShortRefs, UnknownFunctionInADelimiterIsFatal) {
  PVEventLog log;
  EXPECT_FALSE(log.Parse("<!DOCTYPE d [<!ELEMENT d - - (#PCDATA)><!SHORTREF m \"&#FOO;\" x>]><d></d>"));
  ASSERT_FALSE(log.Messages().empty());
  EXPECT_EQ(std::stoi(log.Messages().front()), 202) << log.Messages().front();
}

// An entity whose text holds a delimiter that stands for the entity itself
// would open it again: the delimiter is reported and read as data, and the
// parse goes on.
TEST(ShortRefs, DelimiterInsideItsOwnEntityIsReportedAndReadAsData) {
  PVEventLog log;
  log.Parse("<!DOCTYPE d [<!ELEMENT d - - (#PCDATA)><!ENTITY tilde \"a~b\">"
            "<!SHORTREF m \"~\" tilde><!USEMAP m d>]><d>x~y</d>");
  EXPECT_NE(log.FatalCode(), 99);
  ASSERT_FALSE(log.Messages().empty());
  EXPECT_EQ(log.Messages().front().rfind("99 2 ", 0), 0u) << log.Messages().front();
  EXPECT_EQ(dataOf(log), "|start d|xa~by|end d|");
}

// USEMAP naming a map that no SHORTREF declares: in the DTD once it is read,
// in the instance where it stands; the parse goes on without a map.
TEST(ShortRefs, UsemapOfAnUndeclaredMapIsReported) {
  const char* documents[] = {
      "<!DOCTYPE d [<!ELEMENT d - - (#PCDATA)><!USEMAP nomap d>]><d>a~b</d>",
      "<!DOCTYPE d [<!ELEMENT d - - (#PCDATA)>]><d><!USEMAP nomap>a~b</d>",
  };
  for (const char* document : documents) {
    PVEventLog log;
    log.Parse(document);
    ASSERT_FALSE(log.Messages().empty()) << document;
    EXPECT_EQ(log.Messages().front().rfind("23 2 ", 0), 0u) << log.Messages().front();
    EXPECT_NE(log.Messages().front().find("nomap"), std::string::npos) << log.Messages().front();
    EXPECT_EQ(dataOf(log), "|start d|a~b|end d|") << document;
  }
}

// A delimiter refers to its entity as the reference written in its place
// would: the name folded where the SGML declaration folds entity names, an
// entity that is not declared reported (after the delimiter, at the start of
// its line) and left out.
TEST(ShortRefs, DelimiterRefersToItsEntityAsAWrittenReferenceWould) {
  const auto [keeping, folding] = htmlDeclarations();
  const std::string document =
      "<!DOCTYPE d [<!ELEMENT d - - (#PCDATA)><!ENTITY Tilde \"_\">"
      "<!SHORTREF m \"~\" Tilde \"^\" nothing><!USEMAP m d>]>\n<d>a~b\n^c</d>";
  for (const std::string* declaration : {&keeping, &folding}) {
    PVEventLog log;
    log.Parse(*declaration + document);
    EXPECT_EQ(dataOf(log), "|start D|a_b\\nc|end D|");
    ASSERT_FALSE(log.Messages().empty());
    EXPECT_EQ(log.Messages().front().rfind("21 2 ", 0), 0u) << log.Messages().front();
    EXPECT_NE(log.Messages().front().find(declaration == &folding ? "NOTHING" : "nothing"), std::string::npos)
        << log.Messages().front();
    EXPECT_NE(log.Messages().front().find(", character 1:"), std::string::npos) << log.Messages().front();
  }
}

// A delimiter finds its entity as the reference written in its place finds
// it, whatever name characters the entity's name is made of.
TEST(ShortRefs, DelimiterFindsItsEntityAsTheWrittenReferenceWhateverItsName) {
  for (const std::string name : {"e", "a.b-c_9", "X-1.y", "nameofmanycharacters"}) {
    SCOPED_TRACE(name);
    const std::string dtd = "<!DOCTYPE d [<!ELEMENT d - - (#PCDATA)><!ENTITY " + name +
                            " \"[x]\"><!SHORTREF m \"~\" " + name + "><!USEMAP m d>]>\n";
    PVEventLog delimited, written;
    delimited.Parse(dtd + "<d>a~b</d>");
    written.Parse(dtd + "<d>a&" + name + ";b</d>");
    EXPECT_EQ(dataOf(delimited), dataOf(written));
    // The messages' numbers and severities: their places differ by the reference's length.
    const auto numbers = [](const PVEventLog& log) {
      std::vector<std::string> kept;
      for (const std::string& message : log.Messages())
        kept.push_back(message.substr(0, message.find(' ', message.find(' ') + 1)));
      return kept;
    };
    EXPECT_EQ(numbers(delimited), numbers(written));
  }
}

// A record end held before a delimiter is data, or not, as before the
// reference written in its place: the entity the delimiter stands for is
// looked up under its own name, folded where the SGML declaration folds
// entity names. The entities give data (SDATA, CDATA), text, a tag, nothing,
// or are declared nowhere.
TEST(ShortRefs, RecordEndBeforeADelimiterIsHeldAsBeforeItsWrittenReference) {
  const auto [keeping, folding] = htmlDeclarations();
  const std::string dtd =
      "<!DOCTYPE d [<!ELEMENT d - - (#PCDATA|q)*><!ELEMENT q - - (#PCDATA)>"
      "<!ENTITY Sdata SDATA \"[s]\"><!ENTITY Cdata CDATA \"c\"><!ENTITY Text \"t\">"
      "<!ENTITY Tag \"<q>in</q>\"><!ENTITY Empty \"\">"
      "<!SHORTREF m \"~\" Sdata \"{\" Cdata \"^\" Text \"[\" Tag \"|\" Empty \"`\" Undeclared>"
      "<!USEMAP m d>]>\n";
  const struct {
    char delimiter;
    const char* entity;
  } entities[] = {{'~', "Sdata"}, {'{', "Cdata"}, {'^', "Text"}, {'[', "Tag"}, {'|', "Empty"}, {'`', "Undeclared"}};
  for (const std::string* declaration : {&keeping, &folding}) {
    for (const auto& e : entities) {
      SCOPED_TRACE(std::string(e.entity) + (declaration == &folding ? " folded" : " kept"));
      // After a record end within the data, and again after a reference.
      const std::string instance = "<d>a\n@b\n@\n@c</d>";
      std::string delimited = instance, written = instance;
      for (std::size_t at; (at = delimited.find('@')) != std::string::npos;) delimited[at] = e.delimiter;
      for (std::size_t at; (at = written.find('@')) != std::string::npos;)
        written.replace(at, 1, "&" + std::string(e.entity) + ";");
      PVEventLog byDelimiter, byReference;
      byDelimiter.Parse(*declaration + dtd + delimited);
      byReference.Parse(*declaration + dtd + written);
      EXPECT_EQ(byDelimiter.Lines(), byReference.Lines());
    }
  }
}

}  // namespace

// A reference put in a delimiter's place takes no columns of the line: a
// message after a delimiter gives the column of its character in the input
// line, as after a plain character there. The element that is not declared
// ends with the 7th character of its line.
TEST(ShortRefs, MessagesAfterADelimiterGiveTheColumnInTheInputLine) {
  const std::string dtd = kDtd.substr(0, kDtd.size() - 2) + "<!ENTITY longername \"x\">"
                          "<!SHORTREF lmap \"_\" longername \"~\" nbsp><!USEMAP lmap q>]>";
  const struct {
    const char* instance;
    const char* location;
  } cases[] = {
      {"<d><q>\nxa <zz>", "line 2, character 7:"},
      // A delimiter at the line's start, with a longer and a shorter entity name.
      {"<d><q>\n_a <zz>", "line 2, character 7:"},
      {"<d><q>\n~a <zz>", "line 2, character 7:"},
      // Within the line, and three on one line.
      {"<d><q>\n a_<zz>", "line 2, character 7:"},
      {"<d><q>\n_~_<zz>", "line 2, character 7:"},
      // A delimiter that ends the record above (an empty line in p): the
      // next line starts at its first character.
      {"<d><p>a\n\nxa <zz>", "line 3, character 7:"},
  };
  for (const auto& c : cases) {
    PVEventLog log;
    log.Parse(dtd + c.instance);
    const std::vector<std::string>& messages = log.Messages();
    ASSERT_FALSE(messages.empty()) << c.instance;
    EXPECT_NE(messages.front().find(c.location), std::string::npos) << c.instance << "\n" << messages.front();
  }
}

namespace {

// Everything the parse reported, in order: the events, the unit counts of
// the data as handed on (unmerged) and the messages with their positions.
struct Reported {
  std::string events, runs, messages;
};

// Maps to data entities, entities that open, and one that is declared
// nowhere, in mixed content, element content and RCDATA.
const std::string kDataReadDtd =
    "<!DOCTYPE d [<!ELEMENT d - - (p|x|r)+><!ELEMENT p - O (#PCDATA|q)*><!ELEMENT q - - (#PCDATA)>"
    "<!ELEMENT x - - (q+)><!ELEMENT r - - RCDATA>"
    "<!ENTITY lowbar SDATA \"[lowbar]\"><!ENTITY num SDATA \"[num]\"><!ENTITY lcub CDATA \"{\">"
    "<!ENTITY tilde \"~\"><!ENTITY ends \"ab_\"><!ENTITY psplit \"</p><p>\"><!ENTITY null \"\">"
    "<!ENTITY amp \"&#38;\">"
    "<!SHORTREF pmap \"_\" lowbar \"#\" num \"{\" lcub \"~\" tilde \"|\" undefd \"^\" ends"
    " \"&#RS;&#RE;\" psplit \"&#RS;B\" null><!SHORTREF qmap \"_\" num><!USEMAP pmap (p,x,r)>"
    "<!USEMAP qmap q>]>\n";

Reported reportedBy(const PVEventLog& log) {
  Reported reported;
  for (const std::string& line : log.Lines()) reported.events += line + "|";
  for (int run : log.DataRuns()) reported.runs += std::to_string(run) + " ";
  for (const std::string& message : log.Messages()) reported.messages += message + "\n";
  return reported;
}

// Parses `document` and compares what it reported with `expected`.
void expectReported(const std::string& document, const Reported& expected, bool validating = true) {
  PVEventLog log;
  log.Parse(document, nullptr, validating);
  const Reported reported = reportedBy(log);
  EXPECT_EQ(reported.events, expected.events) << document;
  EXPECT_EQ(reported.runs, expected.runs) << document;
  EXPECT_EQ(reported.messages, expected.messages) << document;
}

}  // namespace

// A reference that ends a run of data, from a delimiter or written, is
// handed on by the data read itself, which then goes on reading: the events,
// the runs of data, the messages and their positions are those of the
// content loop's taking it. The cases put references next to each other, to
// markup, to record ends and entity ends, where no text may stand, and
// where they open an entity or name none.
TEST(ShortRefs, ReferencesEndingDataKeepTheirEventsRunsAndMessages) {
  const struct {
    const char* instance;
    Reported expected;
  } cases[] = {
      {"<d><p>a_b#c__d_#e</d>",
       {"doctype d|start d|start p|data \"a\"|data-entity lowbar|data \"b\"|data-entity num|"
         "data \"c\"|data-entity lowbar|data-entity lowbar|data \"d\"|data-entity lowbar|"
         "data-entity num|data \"e\"|end p omitted|end d|",
        "1 1 1 1 1 ",
        "107 0 518: In the document, line 2, character 21: End tag implied. [</p>]\n"}},
      {"<d><p>a_<q>b_c</q>_&amp;_&#65;_<!-- c -->_\nd_</d>",
       {"doctype d|start d|start p|data \"a\"|data-entity lowbar|start q|data \"b\"|"
         "data-entity num|data \"c\"|end q|data-entity lowbar|data \"&\"|data-entity lowbar|"
         "data \"A\"|data-entity lowbar|comment \" c \"|data-entity lowbar|data \"\\nd\"|"
         "data-entity lowbar|end p omitted|end d|",
        "1 1 1 1 1 2 ",
        "107 0 546: In the document, line 3, character 6: End tag implied. [</p>]\n"}},
      {"<d><p>a\n_b_\nc\n\n_\n  _d\n</d>",
       {"doctype d|start d|start p|data \"a\\n\"|data-entity lowbar|data \"b\"|"
         "data-entity lowbar|data \"\\nc\"|end p|start p|data-entity lowbar|data \"\\n\"|"
         "data-entity lowbar|data \"d\"|end p omitted|end d|",
        "1 1 1 2 1 1 ",
        "107 0 523: In the document, line 8, character 4: End tag implied. [</p>]\n"}},
      {"<d><p>a^b&ends;_c{d{{\n{</d>",
       {"doctype d|start d|start p|data \"aab\"|data-entity lowbar|data \"bab\"|"
         "data-entity lowbar|data-entity lowbar|data \"c\"|data-entity lcub|data \"d\"|"
         "data-entity lcub|data-entity lcub|data \"\\n\"|data-entity lcub|end p omitted|end d|",
        "1 2 1 2 1 1 1 ",
        "107 0 524: In the document, line 3, character 5: End tag implied. [</p>]\n"}},
      {"<d><p>a|b|\n|c~d_</d>",
       {"doctype d|start d|start p|data \"ab\\nc~d\"|data-entity lowbar|end p omitted|end d|",
        "1 1 2 1 1 ",
        "21 2 505: In the document, line 2, character 8: A general entity is not declared. [Entity \"undefd\".]\n"
         "21 2 507: In the document, line 2, character 10: A general entity is not declared. [Entity \"undefd\".]\n"
         "21 2 509: In the document, line 3, character 1: A general entity is not declared. [Entity \"undefd\".]\n"
         "99 2 511: In the document, line 3, character 3: An entity refers to itself. [The short reference "
         "stands for the entity tilde, which is open already: it is read as data.]\n"
         "107 0 517: In the document, line 3, character 9: End tag implied. [</p>]\n"
         "105 3 517: In the document, line 3, character 9: The document has errors.\n"}},
      {"<d><p>a_b<!USEMAP #EMPTY>c_d<!USEMAP pmap>e_f</d>",
       {"doctype d|start d|start p|data \"a\"|data-entity lowbar|data \"bc_de\"|"
         "data-entity lowbar|data \"f\"|end p omitted|end d|",
        "1 1 3 1 1 ",
        "107 0 546: In the document, line 2, character 49: End tag implied. [</p>]\n"}},
      {"<d><x>_<q>a</q>b_#</x><r>a_b&lowbar;</r><p>a_",
       {"doctype d|start d|start x|data-entity lowbar|start q|data \"a\"|end q|data \"b\"|"
         "data-entity lowbar|data-entity num|end x|start r|data \"a_b\"|data-entity lowbar|end r|"
         "start p|data \"a\"|data-entity lowbar|end p omitted|end d omitted|",
        "1 1 3 1 ",
        "67 2 504: In the document, line 2, character 7: Character data is not allowed here.\n"
         "67 2 512: In the document, line 2, character 15: Character data is not allowed here.\n"
         "67 2 514: In the document, line 2, character 17: Character data is not allowed here.\n"
         "67 2 515: In the document, line 2, character 18: Character data is not allowed here.\n"
         "107 0 542: In the document, line 2, character 45: End tag implied. [</p>]\n"
         "107 0 542: In the document, line 2, character 45: End tag implied. [</d>]\n"
         "105 3 542: In the document, line 2, character 45: The document has errors.\n"}},
  };
  for (const auto& c : cases) expectReported(kDataReadDtd + c.instance, c.expected);
}

// The same without validation (no record end is held back), and in XML,
// whose written references end data as well.
TEST(ShortRefs, ReferencesEndingDataUnvalidatedAndInXml) {
  const std::string xml =
      "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e \"x\"><!ENTITY t \"<b>in</b>\">]>\n";
  const struct {
    std::string document;
    bool validating;
    Reported expected;
  } cases[] = {
      {kDataReadDtd + "<d><p>a_b\n_c|d\n\ne#_</d>", false,
       {"doctype d|start d|start p|data \"a\"|data-entity lowbar|data \"b\\n\"|"
         "data-entity lowbar|data \"cd\\n\"|end p|start p|data \"e\"|data-entity num|"
         "data-entity lowbar|end p omitted|end d|",
        "1 2 1 2 1 ",
        "107 0 520: In the document, line 5, character 7: End tag implied. [</p>]\n"}},
      {xml + "<a>a&amp;b&e;&e;c&t;d&#65;&lt;\ne&e;</a>", false,
       {"encoding bom=0 code=4|pi \"xml version=\\\"1.0\\\"\"|doctype a|start a|data \"a\"|"
         "char-ref 38 \"38;\"|data \"bxxc\"|start b|data \"in\"|end b|data \"d\"|"
         "char-ref 65 \"65;\"|char-ref 60 \"60;\"|data \"\\nex\"|end a|",
        "1 1 1 1 1 2 1 2 1 ",
        ""}},
      {xml + "<a>a&e;b&undeclared;c</a>", true,
       {"encoding bom=0 code=4|pi \"xml version=\\\"1.0\\\"\"|doctype a|start a|data \"axb\"|",
        "1 1 1 ",
        "21 3 95: In the document, line 2, character 20: A general entity is not declared. "
        "[Entity \"undeclared\".]\n"}},
  };
  for (const auto& c : cases) expectReported(c.document, c.expected, c.validating);
}

// Under a map the first data of an element is read in runs before the text
// transition is made, as later data is: whatever the transition does to the
// model's state (an AND group's member entered, a sequence stepped, text
// refused), the events, runs and messages stay those of reading it a
// character at a time, and text after a reference is asked for again.
TEST(ShortRefs, DataBeforeTheTextTransitionKeepsItsEventsRunsAndMessages) {
  const std::string dtd =
      "<!DOCTYPE d [<!ELEMENT d - - (a|s|e)+><!ELEMENT a - - (#PCDATA & q)><!ELEMENT s - - (q, #PCDATA, q?)>"
      "<!ELEMENT e - - (q+)><!ELEMENT q - - (#PCDATA)><!ENTITY lowbar SDATA \"[lowbar]\"><!ENTITY null \"\">"
      "<!SHORTREF m \"_\" lowbar \"|\" undefd \"&#RS;B\" null><!USEMAP m (a,s,e,q)>]>\n";
  const struct {
    const char* instance;
    Reported expected;
  } cases[] = {
      {"<d><a>xy_z<q>w</q>v_</a><a><q>w</q>tu_v</a></d>",
       {"doctype d|start d|start a|data \"xy\"|data-entity lowbar|data \"z\"|start q|data \"w\"|"
         "end q|data \"v\"|data-entity lowbar|end a|start a|start q|data \"w\"|end q|data \"tu\"|"
         "data-entity lowbar|data \"v\"|end a|end d|",
        "2 1 1 1 1 2 1 ",
        "67 2 289: In the document, line 2, character 18: Character data is not allowed here.\n"
         "67 2 291: In the document, line 2, character 20: Character data is not allowed here.\n"
         "105 3 318: In the document, line 2, character 47: The document has errors.\n"}},
      {"<d><s><q>r</q>st_u<q>x</q></s><s>ab_c<q>y</q></s></d>",
       {"doctype d|start d|start s|start q|data \"r\"|end q|data \"st\"|data-entity lowbar|"
         "data \"u\"|start q|data \"x\"|end q|end s|start s|data \"ab\"|data-entity lowbar|"
         "data \"c\"|start q|data \"y\"|end q|end s|end d|",
        "1 2 1 1 2 1 1 ",
        "67 2 304: In the document, line 2, character 33: Character data is not allowed here.\n"
         "67 2 307: In the document, line 2, character 36: Character data is not allowed here.\n"
         "67 2 307: In the document, line 2, character 36: Character data is not allowed here.\n"
         "105 3 324: In the document, line 2, character 53: The document has errors.\n"}},
      // Text refused after a reference to an entity declared nowhere.
      {"<d><a>x<q>w</q>v|w|x_y</a></d>",
       {"doctype d|start d|start a|data \"x\"|start q|data \"w\"|end q|data \"vwx\"|"
         "data-entity lowbar|data \"y\"|end a|end d|",
        "1 1 1 1 1 1 ",
        "67 2 286: In the document, line 2, character 15: Character data is not allowed here.\n"
         "21 2 288: In the document, line 2, character 17: A general entity is not declared. [Entity \"undefd\".]\n"
         "67 2 288: In the document, line 2, character 17: Character data is not allowed here.\n"
         "21 2 290: In the document, line 2, character 19: A general entity is not declared. [Entity \"undefd\".]\n"
         "67 2 290: In the document, line 2, character 19: Character data is not allowed here.\n"
         "67 2 292: In the document, line 2, character 21: Character data is not allowed here.\n"
         "67 2 292: In the document, line 2, character 21: Character data is not allowed here.\n"
         "105 3 301: In the document, line 2, character 30: The document has errors.\n"}},
      {"<d><e>ab_c<q>z</q>\n de_</e></d>",
       {"doctype d|start d|start e|data \"ab\"|data-entity lowbar|data \"c\"|start q|data \"z\"|"
         "end q|data \"de\"|data-entity lowbar|end e|end d|",
        "2 1 1 2 ",
        "67 2 277: In the document, line 2, character 6: Character data is not allowed here.\n"
         "67 2 280: In the document, line 2, character 9: Character data is not allowed here.\n"
         "67 2 280: In the document, line 2, character 9: Character data is not allowed here.\n"
         "67 2 291: In the document, line 3, character 1: Character data is not allowed here.\n"
         "67 2 294: In the document, line 3, character 4: Character data is not allowed here.\n"
         "105 3 302: In the document, line 3, character 12: The document has errors.\n"}},
  };
  for (const auto& c : cases) expectReported(dtd + c.instance, c.expected);
}
