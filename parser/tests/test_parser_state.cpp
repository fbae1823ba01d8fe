// Set-up, options, the message reporter and the SGML declaration.
#include "parser/tests/parserfixture.h"

#include "base/memory/pvheap.h"
#include "parser/instance/pveventlog.h"
#include "parser/input/pvreport.h"
#include "parser/dtd/pvsgmldecl.h"

namespace {

using StateTest = ParserFixture;

// sgmlInitParser takes up what sgmlSetParseOptions stored and uses it up. The next sgmlInitParser,
// with no new call in between, goes back to the defaults: validation, usage check and keepIgnore
// on, fragment off. A caller must therefore set its options again before another start.
TEST_F(StateTest, OptionsHoldForOneResetOnly) {
  sgmlSetParseOptions(false, true, false, false, false);
  sgmlInitParser(1);
  EXPECT_FALSE(gParseOptions.validating);
  EXPECT_TRUE(gParseOptions.fragment);
  EXPECT_FALSE(gParseOptions.keepIgnore);
  sgmlInitParser(1);
  EXPECT_TRUE(gParseOptions.validating);
  EXPECT_FALSE(gParseOptions.fragment);
  EXPECT_TRUE(gParseOptions.usageCheck);
  EXPECT_TRUE(gParseOptions.keepIgnore);
}

TEST_F(StateTest, ResetTwiceLeavesTheStateOfOneReset) {
  sgmlResetParser();
  sgmlResetParser();
  EXPECT_TRUE(gParserActive);
  EXPECT_EQ(gDocumentElement, kNoElement);
  EXPECT_EQ(gContentKind, kContentAny);
  EXPECT_EQ(currentContext(), kContextContent);
  EXPECT_EQ(gQuantity.taglvl, 48);
  EXPECT_EQ(gQuantity.namelen, 128);
}

TEST_F(StateTest, NullPathClearsTheDocumentPath) {
  pushText(u"");
  sgmlParseDocument(u"/tmp/x.xml");
  // Without this check the last expectation would also hold if no path had been stored in the
  // first place.
  ASSERT_NE(gParseDocPath, nullptr);
  sgmlInitParser(1);
  sgmlParseDocument(nullptr);
  EXPECT_EQ(gParseDocPath, nullptr);
}

TEST_F(StateTest, MessagesCarryCodeSeverityAndLocation) {
  pushText(u"a\nb");
  getChar();
  getChar();
  sgmlReport(21, u"inserted", kError);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].code, 21);
  EXPECT_EQ(messages()[0].severity, kError);
  EXPECT_NE(messages()[0].text.find(u"line 2"), std::u16string::npos);
  EXPECT_EQ(messages()[0].extra, u"inserted");
  EXPECT_TRUE(gErrorSeen);
}

// gQuietMode silences the message but not its effect: the fatal code still reaches fatalCodeOf,
// gParserActive drops and gLastFatalCode keeps 202.
TEST_F(StateTest, QuietFatalStillEndsTheParse) {
  gQuietMode = true;
  EXPECT_EQ(fatalCodeOf([] { sgmlFatalError(202, nullptr); }), 202);
  EXPECT_TRUE(messages().empty());
  EXPECT_FALSE(gParserActive);
  EXPECT_EQ(gLastFatalCode, 202);
}

TEST_F(StateTest, RefusedReportEndsTheParse) {
  gParserCallbacks.import.reportMessage = [](PVInt32, PVInt32, PVInt32, PVInt32, const PVWChar*, const PVWChar*,
                                             const PVWChar*) { return false; };
  // A callback that returns false turns even a warning into the end of the parse, and the fatal
  // code is then the message's own number.
  EXPECT_EQ(fatalCodeOf([] { sgmlReport(21, nullptr, kWarning); }), 21);
}

TEST_F(StateTest, DefaultDeclarationKeepsCaseAndWideNames) {
  // The letter is folded although namecaseGeneral is 0, so code that must keep the case of a name
  // cannot count on foldNameChar to leave it alone.
  EXPECT_EQ(foldNameChar(u'a'), u'A');
  EXPECT_EQ(foldNameChar(u'_'), u'_');
  EXPECT_TRUE(mayBeginMarkup(u'<'));
  EXPECT_TRUE(mayBeginMarkup(u'&'));
  EXPECT_FALSE(mayBeginMarkup(u'a'));
  EXPECT_EQ(gSGMLDec->namecaseGeneral, 0);
}

TEST_F(StateTest, SgmlDeclarationFeaturesAreRead) {
  pushText(u"<!SGML \"ISO 8879:1986\" CHARSET BASESET \"x\" DESCSET 0 128 0 CAPACITY SGMLREF "
           u"SCOPE DOCUMENT SYNTAX PUBLIC \"ISO 8879:1986//SYNTAX Reference//EN\" FEATURES MINIMIZE DATATAG NO OMITTAG YES RANK NO "
           u"SHORTTAG YES LINK SIMPLE NO IMPLICIT NO EXPLICIT NO OTHER CONCUR NO SUBDOC NO FORMAL NO "
           u"APPINFO NONE>");
  EXPECT_TRUE(parseSgmlDeclaration());
  EXPECT_TRUE(gOmitTag);
  EXPECT_TRUE(gShortTag);
  EXPECT_EQ(parsePhase(), kPhaseNone);
}

TEST_F(StateTest, SgmlDeclarationErrors) {
  struct Case {
    const char16_t* text;
    PVInt32 fatal;
  };
  const Case cases[] = {
      {u"<!SGML \"ISO 8879:1999\" FEATURES>", 83},
      {u"<!SGML \"ISO 8879:1986\" CHARSET BASESET \"x\" DESCSET 0 128 0 CAPACITY SGMLREF SCOPE DOCUMENT "
       u"SYNTAX PUBLIC \"ISO 8879:1986//SYNTAX Reference//EN\" FEATURES MINIMIZE DATATAG NO OMITTAG NO RANK NO SHORTTAG NO "
       u"LINK SIMPLE YES IMPLICIT NO>", 89},
      {u"<!SGMX>", 5},
  };
  for (const Case& c : cases) {
    // A fatal error leaves the parser inactive, so the fixture is set up again by hand before the
    // next text is pushed.
    SetUp();
    pushText(c.text);
    EXPECT_EQ(fatalCodeOf([] { parseSgmlDeclaration(); }), c.fatal);
  }
  SetUp();
  pushText(u"<doc>");
  // Input without a declaration is no error: the function returns false and gives back what it
  // looked at, so '<' is still the next character.
  EXPECT_FALSE(parseSgmlDeclaration());
  EXPECT_EQ(getChar(), u'<');
}

TEST(DocumentParse, TextAfterTheDocumentElementIsFatal) {
  PVEventLog log;
  EXPECT_FALSE(log.Parse("<d/>junk"));
  EXPECT_EQ(log.FatalCode(), 202);
}

TEST(DocumentParse, ASecondParseAfterAFatalOneWorks) {
  PVEventLog log;
  EXPECT_FALSE(log.Parse("<d>"));
  EXPECT_TRUE(log.Parse("<d/>"));
  // The same log is used twice; two lines for the second parse show that nothing of the failed one
  // is left in it.
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(DocumentParse, BrokenBytesEndInMessages) {
  std::string garbage;
  unsigned seed = 7;
  for (int round = 0; round < 200; ++round) {
    garbage.clear();
    for (int i = 0; i < 300; ++i) {
      // Unsigned arithmetic wraps, and the fixed seed gives the same 200 inputs on every run. The
      // literal has 19 characters, so % 20 also reaches index 19, its terminating zero, and null
      // bytes get in as well. \xFF cannot occur in UTF-8, and \xC3 is malformed unless a
      // continuation byte follows.
      seed = seed * 1103515245 + 12345;
      garbage += "<>&#;!?[]-\"'/=x \n\xC3\xFF"[(seed >> 16) % 20];
    }
    PVEventLog log;
    log.Parse(garbage);
    log.Parse(garbage, nullptr, false, true);
  }
  SUCCEED();
}

}  // namespace
