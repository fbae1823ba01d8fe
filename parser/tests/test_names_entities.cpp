// Names, literals, references and the entity manager.
#include "parser/tests/parserfixture.h"

#include "base/memory/pvheap.h"
#include "parser/instance/pveventlog.h"
#include "parser/dtd/pventities.h"
#include "parser/input/pvnames.h"
#include "parser/instance/pvxmlsyntax.h"
#include "parser/dtd/pvsgmldecl.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using NamesTest = ParserFixture;

TEST_F(NamesTest, MinimumLiteralNormalisesBlanks) {
  pushText(u"\"  a \n b  \"");
  readMinimumLiteral(gTheLiteralStr);
  EXPECT_EQ(std::u16string(gTheLiteralStr), u"a b");
}

TEST_F(NamesTest, CharacterReferences) {
  struct Case {
    std::u16string text;
    PVInt32 value;
    PVInt32 fatal;
  };
  const Case cases[] = {
      {u"&#65;", 65, 0},         {u"&#x41;", 0x41, 0},  {u"&#1114112;", 0, 202},
      {u"&#xg;", 0, 129},        {u"&#65 ", 0, 126},    {u"&x", kNothingChar, 0},
      {u"&#x7F;", 0x7F, 0},      {u"&#127;", 127, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    SetUp();
    pushContext(kContextLiteral);
    pushText(c.text);
    PVInt32 value = 0;
    EXPECT_EQ(fatalCodeOf([&] { value = readCharacterReference(nullptr); }), c.fatal);
    if (!c.fatal) {
      EXPECT_EQ(value, c.value);
    }
  }
}

TEST_F(NamesTest, NamesFollowTheDefaultDeclaration) {
  pushText(u"a:b-c.d_e Title");
  EXPECT_EQ(readName(gName, false), 9);
  EXPECT_EQ(std::u16string(gName), u"a:b-c.d_e");
  skipWhitespace();
  readName(gName, true);
  EXPECT_EQ(std::u16string(gName), u"TITLE");
}

// A name read in runs goes on past the characters a run leaves to getChar
// (letters above ASCII, pushed-back text) and ends at the first character
// that cannot continue it, which is read next.
TEST_F(NamesTest, NamesGoOnPastWhatARunCannotTake) {
  struct Case {
    std::u16string text;
    std::u16string pushedBack;
    std::u16string name;
    char16_t next;
  };
  const Case cases[] = {
      {u"ab\u00E9-x y", u"", u"ab\u00E9-x", u' '},
      {u"\u00E9t\u00E9>", u"", u"\u00E9t\u00E9", u'>'},
      {u"cd;", u"ab", u"abcd", u';'},
      {u"\r\nx", u"ab", u"ab", u'\n'},
      {u"1a", u"", u"", u'1'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
    closeAllInput();
    pushText(c.text);
    unnextText(c.pushedBack);
    EXPECT_EQ(readName(gName, false), static_cast<PVInt32>(c.name.size()));
    EXPECT_EQ(std::u16string(gName), c.name);
    EXPECT_EQ(getChar(), c.next);
  }
}

TEST_F(NamesTest, NameLongerThanNamelenIsFatal) {
  pushText(std::u16string(200, u'n'));
  EXPECT_EQ(fatalCodeOf([] { readName(gName, false); }), 1);
  EXPECT_FALSE(gParserActive);  // a fatal message cleans up
}

TEST_F(NamesTest, ParameterLiteralErrors) {
  pushText(u"\"abc");
  EXPECT_EQ(fatalCodeOf([] { pvFree(getParameterLiteral(0, true)); }), 199);
}

// XML replaces every character reference of an entity value; SGML keeps those
// beyond the single-byte range as references.
TEST_F(NamesTest, ParameterLiteralExpandsEntitiesAndReferences) {
  for (bool sgml : {false, true}) {
    SetUp();
    gOmitTag = sgml;
    declareTextEntity(u"p", true, u"(x|y)", nullptr);
    pushText(u"'%p;&#65;&#300;' rest");
    PVWChar* expanded = getParameterLiteral(0, true);
    EXPECT_EQ(std::u16string(expanded), sgml ? u"(x|y)A&#300;" : u"(x|y)A\u012C");
    pvFree(expanded);
  }
}

// The replacement text is used as declared, quotes and references alike: its
// references are read when the text itself is parsed, once.
TEST_F(NamesTest, ReplacementTextIsUsedAsDeclared) {
  declareTextEntity(u"e", false, u"say \"hi\" it's &#65;", nullptr);
  pushText(u"&e; tail");
  PVEntityDef* entity = referenceGeneralEntity();
  ASSERT_NE(entity, nullptr);
  EXPECT_EQ(std::u16string(static_cast<const char16_t*>(entity->text), entity->length), u"say \"hi\" it's &#65;");
  EXPECT_EQ(readAll(), u" tail");
}

TEST_F(NamesTest, UndeclaredEntityInValidatingModeIsReported) {
  noteExternalMarkup();  // declarations may lie outside: a validity error only
  pushText(u"&nope;");
  EXPECT_EQ(referenceGeneralEntity(), nullptr);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].code, 21);
  EXPECT_EQ(messages()[0].severity, kError);
}

using EntityTest = ParserFixture;

TEST_F(EntityTest, FirstDefinitionWinsAndLowerSetsComeFirst) {
  declareTextEntity(u"a", false, u"one", nullptr);
  declareTextEntity(u"a", false, u"two", nullptr);
  addEntitySet(nullptr, u"module");
  PVEntityDef* e = lookupEntity(u"a", false);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(std::u16string(static_cast<const char16_t*>(e->text), e->length), u"one");
  EXPECT_EQ(lookupEntity(u"a", true), nullptr);  // parameter entities are apart
}

TEST_F(EntityTest, UndeclaredNameFindsTheDefaultEntity) {
  EXPECT_EQ(lookupEntity(u"zz", false), nullptr);
  declareTextEntity(u"#DEFAULT", false, u"dflt", nullptr);
  PVEntityDef* e = lookupEntity(u"zz", false);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(std::u16string(e->name), u"zz");
}

// A predefined entity is found while no set defines its name, also when asked
// again; a definition of the name made after it was asked for wins from then on.
TEST_F(EntityTest, ADefinitionOfAPredefinedNameWinsOnceMade) {
  declareTextEntity(u"org", false, u"Quenta Project", nullptr);
  const auto textOf = [](const char16_t* name) {
    PVEntityDef* e = lookupEntity(name, false);
    return e ? std::u16string(static_cast<const char16_t*>(e->text), e->length) : u"(none)";
  };
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(textOf(u"lt"), u"&#60;") << pass;
    EXPECT_EQ(textOf(u"amp"), u"&#38;") << pass;
  }
  declareTextEntity(u"lt", false, u"less", nullptr);
  EXPECT_EQ(textOf(u"lt"), u"less");
  EXPECT_EQ(textOf(u"amp"), u"&#38;");
  EXPECT_EQ(textOf(u"lt"), u"less");
}

// References in turn to the predefined, declared and parameter entities
// each give their own entity, and a record a caller changed meanwhile is
// made again, not handed on as it was left.
TEST_F(EntityTest, LookupsInTurnGiveEachEntityAsDeclared) {
  declareTextEntity(u"org", false, u"Quenta Project", nullptr);
  declareTextEntity(u"org", true, u"Quenta Project", nullptr);
  declareTextEntity(u"#DEFAULT", false, u"dflt", nullptr);
  struct Case {
    std::u16string_view name;
    bool parameter;
    std::u16string_view text;
  } cases[] = {{u"org", false, u"Quenta Project"}, {u"lt", false, u"&#60;"}, {u"amp", false, u"&#38;"},
               {u"org", true, u"Quenta Project"},  {u"org", false, u"Quenta Project"}, {u"zz", false, u"dflt"},
               {u"lt", false, u"&#60;"},           {u"org", false, u"Quenta Project"}};
  const auto check = [](PVEntityDef* e, const Case& c) {
    ASSERT_NE(e, nullptr) << std::string(c.name.begin(), c.name.end());
    EXPECT_EQ(std::u16string_view(e->name), c.name);
    EXPECT_EQ(e->parameter != 0, c.parameter);
    EXPECT_EQ(e->kind, kEntityInternalText);
    EXPECT_EQ(std::u16string_view(static_cast<const char16_t*>(e->text), e->length), c.text);
    EXPECT_EQ(e->base, nullptr);
  };
  for (const Case& c : cases) {
    const std::u16string name(c.name);
    check(lookupEntity(name.c_str(), c.parameter), c);
    // A caller fills in the record it was given, as the builder does.
    PVEntityDef* e = lookupEntity(name.c_str(), c.parameter);
    check(e, c);
    e->base = static_cast<PVWChar*>(sgmlAlloc(6, "base"));
    std::memcpy(e->base, u"b/", 6);
    e->length = 1;
    check(lookupEntity(name.c_str(), c.parameter), c);
  }
}

// Names that begin alike (each the one before and one unit more), more of
// them than the look-up keeps records for, so that several share a record:
// looked up in turn, each gives its own entity, never a name it begins with.
TEST_F(EntityTest, NamesThatBeginAlikeEachGiveTheirOwnEntity) {
  std::vector<std::u16string> names;
  for (std::size_t n = 0; n < 80; ++n) names.push_back(u"e" + std::u16string(n, u'x'));
  for (const std::u16string& name : names) declareTextEntity(name.c_str(), false, (u"text of " + name).c_str(), nullptr);
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t k = 0; k < names.size(); ++k) {
      const std::u16string& name = names[pass == 0 ? k : names.size() - 1 - k];
      PVEntityDef* e = lookupEntity(name.c_str(), false);
      ASSERT_NE(e, nullptr) << name.size();
      EXPECT_EQ(std::u16string_view(e->name), name);
      EXPECT_EQ(std::u16string_view(static_cast<const char16_t*>(e->text), e->length), u"text of " + name);
    }
}

TEST_F(EntityTest, SystemIdentifierIsReadWhenTheResolvedNameIsNot) {
  std::string path = testing::TempDir() + "h7-entity.txt";
  std::ofstream(path) << "file text";
  std::u16string system(path.begin(), path.end());
  gParserCallbacks.entity.resolveExternalEntity = [](PVEntityDef*, bool*) -> PVWChar* {
    return sgmlStrDup(u"/nonexistent/elsewhere.txt", "test");
  };
  declareExternalEntity(u"ext", nullptr, system.c_str(), nullptr, nullptr, kEntityExternalText, false);
  PVEntityDef* e = lookupEntity(u"ext", false);  // validating: located at once
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(std::string(static_cast<const char*>(e->text), static_cast<std::size_t>(e->length)), "file text");
  std::remove(path.c_str());
}

TEST_F(EntityTest, MissingExternalFileIsFatal) {
  declareExternalEntity(u"ext", nullptr, u"/nonexistent/x.ent", nullptr, nullptr, kEntityExternalText, false);
  EXPECT_EQ(fatalCodeOf([] { lookupEntity(u"ext", false); }), 202);
}

TEST(EntityDocument, SelfReferenceIsFatal) {
  PVEventLog log;
  EXPECT_FALSE(log.Parse("<!DOCTYPE d [<!ELEMENT d (#PCDATA)><!ENTITY a \"x&b;\"><!ENTITY b \"&a;\">]><d>&a;</d>"));
  EXPECT_EQ(log.FatalCode(), 99);
}

TEST(EntityDocument, ExponentialExpansionEndsWithAMessage) {
  std::string dtd = "<!DOCTYPE d [<!ELEMENT d (#PCDATA)><!ENTITY e0 \"0123456789\">";
  for (int i = 1; i < 10; ++i) {
    dtd += "<!ENTITY e" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) dtd += "&e" + std::to_string(i - 1) + ";";
    dtd += "\">";
  }
  PVEventLog log;
  EXPECT_FALSE(log.Parse(dtd + "]><d>&e9;</d>"));
  EXPECT_NE(log.FatalCode(), 0);
}

TEST(EntityDocument, OpenEntitiesAreListedWhenAnErrorOccursInside) {
  PVEventLog log;
  EXPECT_FALSE(log.Parse("<!DOCTYPE d [<!ELEMENT d (#PCDATA)><!ENTITY a \"&nope;\">]><d>&a;</d>"));
  ASSERT_FALSE(log.Messages().empty());
  EXPECT_EQ(log.FatalCode(), 21);
}

}  // namespace
