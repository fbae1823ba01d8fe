#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "parser/instance/pveventlog.h"
#include "parser/tests/catalogtestsupport.h"
#include "platform/buildpaths/pvbuildpaths.h"

namespace {

TEST(Instance, DataRunsAreDeliveredIn512Units) {
  PVEventLog log;
  ASSERT_TRUE(log.Parse("<a>" + std::string(600, 'x') + "</a>"));
  EXPECT_EQ(log.DataRuns(), (std::vector<int>{512, 88}));
  ASSERT_TRUE(log.Parse("<a>" + std::string(511, 'x') + "\n" + std::string(88, 'y') + "</a>"));
  EXPECT_EQ(log.DataRuns(), (std::vector<int>{511, 89}));
}

TEST(Instance, CharacterAboveFfffGoesToTheSpecialCallback) {
  PVEventLog log;
  ASSERT_TRUE(log.Parse("<?xml version=\"1.0\"?><a>x\xF0\x9F\x98\x80y</a>"));
  std::vector<std::string> body(log.Lines().begin() + 2, log.Lines().end());
  EXPECT_EQ(body, (std::vector<std::string>{"start a", "data \"x\"", "special U+1F600", "data \"y\"",
                                                   "end a"}));
}

TEST(Instance, EntityReferencesInContent) {
  PVEventLog log;
  ASSERT_TRUE(log.Parse("<!DOCTYPE a [<!ENTITY t \"<b>in</b>\"><!NOTATION n SYSTEM \"v\">"
                        "<!ENTITY pic SYSTEM \"p.gif\" NDATA n><!ATTLIST a p ENTITY #IMPLIED>]><a p=\"pic\">&t;</a>"));
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"doctype a", "start a p=\"pic\"", "start b", "data \"in\"",
                                                   "end b", "end a"}));
}

// Every element's content is a context of its own: content nested deeply
// reads marked sections and references as content near the top does.
TEST(Instance, DeepContentReadsAsContentNearTheTop) {
  const auto bodyAt = [](int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) open += "<a>", close += "</a>";
    PVEventLog log;
    EXPECT_TRUE(log.Parse("<!DOCTYPE a [<!ENTITY l \"&#38;#60;\">]>" + open + "<b/><![CDATA[x]]>&#60;&l;" + close))
        << depth;
    std::vector<std::string> body;
    std::copy_if(log.Lines().begin(), log.Lines().end(), std::back_inserter(body),
                 [](const std::string& line) { return line != "start a" && line != "end a"; });
    return body;
  };
  const std::vector<std::string> expected = {"doctype a",  "start b",          "end b omitted",
                                             "marked-section status=8 literal=8 references=0",
                                             "data \"x\"", "marked-section-end", "data \"<<\""};
  for (int depth : {1, 30}) EXPECT_EQ(bodyAt(depth), expected) << depth;
}

TEST(Instance, AttributeChecks) {
  struct Case {
    const char* document;
    int firstMessage;
  } cases[] = {
      {"<!DOCTYPE a [<!ATTLIST e x CDATA #IMPLIED>]><a><e x=\"1\" x=\"2\"/></a>", 64},
      {"<a x=\"1\" x=\"2\"/>", 118},  // the first start tag is scanned before its list is read
      {"<!DOCTYPE a [<!ATTLIST a x CDATA #REQUIRED>]><a/>", 44},
      {"<!DOCTYPE a [<!ATTLIST a x (p|q) #IMPLIED>]><a x=\"r\"/>", 101},
      {"<!DOCTYPE a [<!ELEMENT a - - ANY><!ATTLIST a x NUMBER #IMPLIED>]><a x=\"1a\"></a>", 61},  // SGML
      {"<!DOCTYPE a [<!ATTLIST a i ID #IMPLIED r IDREF #IMPLIED>]><a i=\"k\" r=\"nowhere\"/>", 93},
      {"<!DOCTYPE a [<!ATTLIST a x CDATA #FIXED \"f\">]><a x=\"g\"/>", 44},
  };
  for (const Case& c : cases) {
    PVEventLog log;
    EXPECT_FALSE(log.Parse(c.document)) << c.document;
    ASSERT_FALSE(log.Messages().empty()) << c.document;
    EXPECT_EQ(std::stoi(log.Messages().front()), c.firstMessage) << c.document << ": " << log.Messages().front();
  }
}

// Tags that give no value take their element's defaults as the first such
// tag found them; each of them still hears of a required value missing and
// of a default naming no entity, and a tag that gives the value does not.
TEST(Instance, TagsWithoutValuesAreCheckedEachTime) {
  PVEventLog log;
  EXPECT_FALSE(log.Parse("<!DOCTYPE d [<!ELEMENT d (a|c)*><!ELEMENT a EMPTY>"
                         "<!ATTLIST a r CDATA #REQUIRED k CDATA \"1\"><!ELEMENT c EMPTY>"
                         "<!ATTLIST c en ENTITY \"nope\" k CDATA \"2\">]>"
                         "<d><a/><a/><a r=\"x\"/><c/><c/><a/></d>"));
  std::vector<int> codes;
  for (const std::string& message : log.Messages()) codes.push_back(std::stoi(message));
  EXPECT_EQ(codes, (std::vector<int>{44, 44, 94, 94, 44, 105}));
}

// Tags that give values are checked each time too: a value naming no entity,
// on an element whose attributes all default to nothing and on one with
// defaults, and a required value missing beside one given.
TEST(Instance, TagsGivingValuesAreCheckedEachTime) {
  PVEventLog log;
  EXPECT_FALSE(log.Parse("<!DOCTYPE d [<!ELEMENT d (a|b|c)*><!ELEMENT a EMPTY><!ELEMENT b EMPTY><!ELEMENT c EMPTY>"
                         "<!ATTLIST a en ENTITY #IMPLIED k CDATA #IMPLIED>"
                         "<!ATTLIST b r CDATA #REQUIRED k CDATA #IMPLIED>"
                         "<!ATTLIST c en ENTITY #IMPLIED k CDATA \"2\">]>"
                         "<d><a k=\"1\"/><a en=\"nope\"/><a k=\"1\"/><b k=\"1\"/><b r=\"x\"/>"
                         "<c k=\"3\"/><c en=\"nope\" k=\"3\"/><c/><a en=\"nope\"/></d>"));
  std::vector<int> codes;
  for (const std::string& message : log.Messages()) codes.push_back(std::stoi(message));
  EXPECT_EQ(codes, (std::vector<int>{94, 44, 94, 94, 105}));
}

// A token that breaks its declared value's rule names its first offending
// character; a valid token in the same list is passed over.
TEST(Instance, BadTokenNamesItsOffendingCharacter) {
  struct Case {
    const char* document;
    const char* shown;
  } cases[] = {
      {"<!DOCTYPE a [<!ELEMENT a - - ANY><!ATTLIST a x NUMBER #IMPLIED>]><a x=\"1a\"></a>", "\"a\""},
      {"<!DOCTYPE a [<!ELEMENT a - - ANY><!ATTLIST a x NUTOKENS #IMPLIED>]><a x=\"1 b\"></a>", "\"b\""},
      {"<!DOCTYPE a [<!ATTLIST a x NMTOKENS #IMPLIED>]><a x=\"ok b?c\"/>", "\"?\""},
      {"<!DOCTYPE a [<!ATTLIST a x IDREF #IMPLIED>]><a x=\"b\"/>", nullptr},
      {"<!DOCTYPE a [<!ATTLIST a x ID #IMPLIED>]><a x=\"9b\"/>", "\"9\""},
  };
  for (const Case& c : cases) {
    PVEventLog log;
    log.Parse(c.document);
    const auto found = std::find_if(log.Messages().begin(), log.Messages().end(),
                                    [](const std::string& m) { return m.rfind("61 ", 0) == 0; });
    if (!c.shown) {
      EXPECT_EQ(found, log.Messages().end()) << c.document << ": " << *found;
      continue;
    }
    ASSERT_NE(found, log.Messages().end()) << c.document;
    EXPECT_NE(found->find(c.shown), std::string::npos) << c.document << ": " << *found;
  }
}

TEST(Instance, IdrefBeforeItsIdAndNormalisedNames) {
  PVEventLog log;
  // NAMES is SGML's: the omitted-tag flags make the document SGML.
  ASSERT_TRUE(log.Parse("<!DOCTYPE a [<!ELEMENT a - - ANY><!ELEMENT e - O EMPTY>"
                        "<!ATTLIST e i ID #IMPLIED r IDREF #IMPLIED n NAMES #IMPLIED>]>"
                        "<a><e r=\"k\"><e i=\"k\" n=\" one  two \"></a>"))
      << log.Messages().front();
  EXPECT_EQ(log.Lines()[4], "start e i=\"k\" n=\"one two\"");
}

// Many ids, references before and after their ids, one id given twice and
// two references to no id: the duplicate is reported where it stands, the
// undefined references at the end in the order of their values, then the
// document's summary.
TEST(Instance, ManyIdsWithOneDuplicateAndUndefinedReferencesInValueOrder) {
  std::string document =
      "<!DOCTYPE a [<!ELEMENT a - - (e*)><!ELEMENT e - O EMPTY>"
      "<!ATTLIST e i ID #IMPLIED r IDREF #IMPLIED rs IDREFS #IMPLIED>]><a>";
  constexpr int kIds = 3000;
  for (int n = kIds - 1; n >= 0; --n) document += "<e r=\"k" + std::to_string(n) + "\">";
  for (int n = 0; n < kIds; ++n) document += "<e i=\"k" + std::to_string(n) + "\">";
  document += "<e i=\"k17\"><e rs=\"k5 zz k6\"><e r=\"aa\"></a>";
  PVEventLog log;
  EXPECT_FALSE(log.Parse(document));
  std::vector<std::string> codes;
  for (const std::string& message : log.Messages()) codes.push_back(message.substr(0, message.find(' ')));
  EXPECT_EQ(codes, (std::vector<std::string>{"92", "93", "93", "105"}));
  ASSERT_GE(log.Messages().size(), 3u);
  EXPECT_NE(log.Messages()[0].find("k17"), std::string::npos) << log.Messages()[0];
  EXPECT_NE(log.Messages()[1].find("aa"), std::string::npos) << log.Messages()[1];
  EXPECT_NE(log.Messages()[2].find("zz"), std::string::npos) << log.Messages()[2];
}

TEST(Instance, SecondParseAfterAFinishedAndAFailedOne) {
  PVEventLog log;
  ASSERT_TRUE(log.Parse("<a>one</a>"));
  EXPECT_FALSE(log.Parse("<a>one</b>"));
  EXPECT_EQ(log.FatalCode(), 3);
  ASSERT_TRUE(log.Parse("<c>two</c>"));
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"start c", "data \"two\"", "end c"}));
}

TEST(Instance, TextAfterTheDocumentElementIsFatal202) {
  PVEventLog log;
  EXPECT_FALSE(log.Parse("<a/>trailing"));
  EXPECT_EQ(log.FatalCode(), 202);
  ASSERT_TRUE(log.Parse("<a/><b/>", nullptr, true, true));  // fragment mode takes more elements
}

// A document that fails with a first message beginning `message` and given
// at `place` ("line L, character C:"), parsed with validation or without.
void expectFirstMessageAt(const std::string& document, const std::string& message, const std::string& place,
                          bool validating = true) {
  PVEventLog log;
  EXPECT_FALSE(log.Parse(document, nullptr, validating)) << document;
  ASSERT_FALSE(log.Messages().empty()) << document;
  const std::string& first = log.Messages().front();
  EXPECT_EQ(first.rfind(message, 0), 0u) << document << ": " << first;
  EXPECT_NE(first.find(place), std::string::npos) << document << ": " << first;
}

std::string placeText(int line, int character) {
  return "line " + std::to_string(line) + ", character " + std::to_string(character) + ":";
}

// A document and where its first message is given.
struct FirstMessageCase {
  std::string document;
  const char* message;  // the first message begins with it
  int line, character;
};

// A body and where the stray "&" after the markup it tries stands, the
// first message's place.
struct StrayReferenceCase {
  std::string body;
  int line, character;
};

// End tags are taken in one step where they name the open element and close
// at once, and the general way otherwise: either way the input's place, and so
// the place of a later message, is the same.
TEST(Instance, EndTagsKeepTheirPlaceForLaterMessages) {
  const std::string longName(70, 'x');
  const FirstMessageCase cases[] = {
      {"<a><b></b>\n</a>\n<c/>", "202 ", 3, 1},
      {"<a><b></b ></a>&", "202 ", 1, 16},
      {"<a><b></b\n></a>&", "202 ", 2, 6},
      {"<a><ab></a></ab>", "3 ", 1, 11},  // the open element's name begins the tag's
      {"<a><b></bb></a>", "3 ", 1, 11},   // the tag's name begins with the open one's
      {"<a><" + longName + "></" + longName + ">&</a>", "126 ", 1, 148},
      {"<a>\xC3\xA9<b></b>\xC3\xA9&</a>", "126 ", 1, 12},
  };
  for (const FirstMessageCase& c : cases) expectFirstMessageAt(c.document, c.message, placeText(c.line, c.character));
}

// Where names are folded, an end tag naming the open element is compared as
// its name is folded: the place of a later message is the same as where the
// tag is read the general way.
TEST(Instance, FoldedEndTagsKeepTheirPlaceForLaterMessages) {
  const std::string html = readWholeFile(std::string(QN_TESTDATA) + "/sgml-real/html401.sgm");
  const std::string prolog = html.substr(0, html.find("><!DOCTYPE") + 1) + "\n" +
                             "<!DOCTYPE d [<!ELEMENT d - - (p|h1|pp)*><!ELEMENT (p|h1|pp) - - (#PCDATA)>]>\n";
  const int line = static_cast<int>(std::count(prolog.begin(), prolog.end(), '\n')) + 1;
  struct Case {
    const char* body;
    const char* message;  // the first message begins with it
    int lineAfter;        // its line, after the prolog's
    int character;
  } cases[] = {
      {"<d><p>x</p>&u;</d>", "21 ", 0, 14},     {"<d><p>x</P>&u;</d>", "21 ", 0, 14},
      {"<d><p>x</p >&u;</d>", "21 ", 0, 15},    {"<d><h1>x</h1>&u;</d>", "21 ", 0, 16},
      {"<d><p>x</pp>&u;</d>", "3 ", 0, 12},     {"<d><p>x</p\n>&u;</d>", "21 ", 1, 4},
      {"<d><p>\xE9</p>&u;</d>", "21 ", 0, 14},
  };
  for (const Case& c : cases)
    expectFirstMessageAt(prolog + c.body + "\n", c.message, placeText(line + c.lineAfter, c.character));
}

// A reference standing plain in the input is taken in one step, any other
// the general way: the place of a later message is the same either way.
TEST(Instance, ReferencesKeepTheirPlaceForLaterMessages) {
  const std::string subset = "<!DOCTYPE a [<!ENTITY e \"x\"><!ENTITY e2 \"&e;\">]>\n";
  const std::string longName(70, 'n');
  const FirstMessageCase cases[] = {
      {"<a>&e;&</a>", "126 ", 2, 6},
      {"<a>&e2;&e;\n&</a>", "126 ", 3, 0},
      {"<a>&e;<b>&</b></a>", "126 ", 2, 9},  // markup read after the reference's end
      {"<a>&e2;<b>x</b>&</a>", "126 ", 2, 15},
      {"<a>&e\xC3\xA9;</a>", "21 ", 2, 7},  // a name going on past ASCII
      {"<a>&u;</a>", "21 ", 2, 6},
      {"<a>&" + longName + ";</a>", "21 ", 2, 75},
  };
  for (const FirstMessageCase& c : cases)
    expectFirstMessageAt(subset + c.document, c.message, placeText(c.line, c.character));
}

TEST(Instance, AttributeValuesKeepTheirPlaceForLaterMessages) {
  const std::string subset = "<!DOCTYPE a [<!ATTLIST a x CDATA #IMPLIED y CDATA #IMPLIED>]>\n";
  const std::string longValue(300, 'v');
  const StrayReferenceCase cases[] = {
      {"<a x=\"v\" y='w w'>&</a>", 2, 17},
      {"<a x=\"\">&</a>", 2, 8},
      {"<a x=\"\xC3\xA9\">&</a>", 2, 9},  // a value going on past ASCII
      {"<a x=\"a\nb\">&</a>", 3, 3},
      {"<a x=\"" + longValue + "\">&</a>", 2, 308},
  };
  for (const StrayReferenceCase& c : cases)
    expectFirstMessageAt(subset + c.body, "126 ", placeText(c.line, c.character));
}

// A start tag that is only its name is taken in one step, any other the
// general way: the place of a later message is the same either way, with
// and without validation, and so is the place of the message about a value
// the tag leaves missing, told before its close.
TEST(Instance, StartTagsKeepTheirPlaceForLaterMessages) {
  const std::string longName(70, 'n');
  const FirstMessageCase cases[] = {
      {"<a><b>&</b></a>", "126 ", 1, 6},
      {"<a><b >&</b></a>", "126 ", 1, 7},
      {"<a><b\n>&</b></a>", "126 ", 2, 1},
      {"<a><b/>&</a>", "126 ", 1, 7},
      {"<a><b\xC3\xA9>&</b\xC3\xA9></a>", "126 ", 1, 7},  // a name going on past ASCII
      {"<a><" + longName + ">&</" + longName + "></a>", "126 ", 1, 75},
  };
  for (const FirstMessageCase& c : cases)
    for (const bool validating : {false, true})
      expectFirstMessageAt(c.document, c.message, placeText(c.line, c.character), validating);
  const std::string required = "<!DOCTYPE a [<!ELEMENT a ANY><!ATTLIST a x CDATA #REQUIRED>]>\n<a x='1'><a></a>&</a>";
  expectFirstMessageAt(required, "44 ", placeText(2, 11));
}

// A specification that begins with one space, a name and "=" has that start
// taken in one step, any other the general way: the place of a later
// message is the same either way.
TEST(Instance, SpecificationNamesKeepTheirPlaceForLaterMessages) {
  const std::string subset = "<!DOCTYPE a [<!ATTLIST a x CDATA #IMPLIED>]>\n";
  const StrayReferenceCase cases[] = {
      {"<a z=\"v\">&</a>", 2, 9},      {"<a  z=\"v\">&</a>", 2, 10}, {"<a z =\"v\">&</a>", 2, 10},
      {"<a\nz=\"v\">&</a>", 3, 6},    {"<a z= \"v\">&</a>", 2, 10}, {"<a x=\"v\" z='w'>&</a>", 2, 15},
      {"<a x\xC3\xA9=\"v\">&</a>", 2, 10},  // a name going on past ASCII
  };
  for (const StrayReferenceCase& c : cases)
    for (const bool validating : {false, true})
      expectFirstMessageAt(subset + c.body, "126 ", placeText(c.line, c.character), validating);
}

// Comments, processing instructions and CDATA sections of plain text are
// taken with their close in one step, any other the general way: the place
// of a later message is the same either way.
TEST(Instance, CommentsAndSectionsKeepTheirPlaceForLaterMessages) {
  const std::string longText(300, 't');
  const StrayReferenceCase cases[] = {
      {"<a><!-- c -->&</a>", 1, 13},
      {"<a><!---->&</a>", 1, 10},
      {"<a><!-- a\nb -->&</a>", 2, 5},
      {"<a><!-- a - b -->&</a>", 1, 17},
      {"<a><!-- \xC3\xA9 -->&</a>", 1, 13},
      {"<a><!--" + longText + "-->&</a>", 1, 310},
      {"<a><?p x?>&</a>", 1, 10},
      {"<a><![CDATA[x < y]]>&</a>", 1, 20},
      {"<a><![CDATA[]]>&</a>", 1, 15},
      {"<a><![CDATA[a]b\n]]>&</a>", 2, 0},
      {"<a><![CDATA[" + longText + "]]>&</a>", 1, 315},
  };
  for (const StrayReferenceCase& c : cases) expectFirstMessageAt(c.body, "126 ", placeText(c.line, c.character));
}

TEST(Instance, AnyByteSequenceEndsCleanly) {
  const std::string pieces[] = {"<", ">", "</", "<!", "<![CDATA[", "]]>", "<?", "?>", "&", "&#", ";", "=",
                                "\"", "'", "a", "b", " ", "\n", "<!--", "--", "<!DOCTYPE a [", "]", "/",
                                "<!ELEMENT a (b|c)*>", "<!ATTLIST a x ID #IMPLIED>", "<!ENTITY e \"&e;\">",
                                "&e;", "%", "\xC3", "\xFF", "\0"};
  std::mt19937 random(8);
  for (int round = 0; round < 400; ++round) {
    std::string document;
    int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) document += pieces[random() % std::size(pieces)];
    PVEventLog log;
    log.Parse(document);  // must return, whatever the verdict
  }
}

}  // namespace
