// Markup declarations of a DTD read on their own: element names with RANK
// and name groups, entity kinds, formal public identifiers and attribute
// definitions given twice.
#include <string>
#include <vector>

#include "parser/dtd/pvdtddecls.h"
#include "parser/dtd/pvdtdfile.h"
#include "parser/dtd/pventities.h"
#include "parser/dtd/pvruletables.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parserfixture.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"

namespace {

class DtdDeclarations : public ParserFixture {
protected:
  // Reads the text as an external DTD on a fresh parser; the code of the
  // fatal error it ends with, 0 when it is read to its end.
  PVInt32 readDtd(std::string text, bool rank = false) {
    closeAllInput();
    SetUp();
    if (rank) gSGMLDec->rank = 1;
    dtds_.push_back(std::move(text));
    pushExternalEntity(dtds_.back().data(), dtds_.back().size());
    return fatalCodeOf([] { parseDtdFile(); });
  }

  static PVInt16 element(const char16_t* name) { return ruleFindElement(nullptr, name, -1, false); }

  static int count(PVInt32 code) {
    int n = 0;
    for (const Message& m : messages()) n += m.code == code;
    return n;
  }

private:
  std::vector<std::string> dtds_;
};

TEST_F(DtdDeclarations, RankNumberIsAppendedToEachName) {
  ASSERT_EQ(readDtd("<!ELEMENT (sect|head) 2 - O (#PCDATA)>", true), 0);
  for (const char16_t* name : {u"sect2", u"head2"}) {
    PVInt16 id = element(name);
    ASSERT_GE(id, 0);
    EXPECT_EQ(gRuleTables.cList[id].omission, 2);
  }
  EXPECT_LT(element(u"sect"), 0);

  // Without RANK the number is no part of the declaration.
  EXPECT_NE(readDtd("<!ELEMENT sect 2 - O (#PCDATA)>"), 0);
}

TEST_F(DtdDeclarations, RankedNameLongerThanNamelenIsFatal) {
  closeAllInput();
  SetUp();
  gSGMLDec->rank = 1;
  gQuantity.namelen = 7;  // room for the keywords
  std::string dtd = "<!ELEMENT section 22 - - (#PCDATA)>";
  pushExternalEntity(dtd.data(), dtd.size());
  EXPECT_EQ(fatalCodeOf([] { parseDtdFile(); }), 1);
}

TEST_F(DtdDeclarations, NameGroups) {
  ASSERT_EQ(readDtd("<!ELEMENT (a|b) - O (#PCDATA)>"), 0);
  EXPECT_EQ(gRuleTables.cList[element(u"a")].omission, 2);
  EXPECT_EQ(gRuleTables.cList[element(u"b")].omission, 2);

  // Any connector separates the names; a repeated name is reported once
  // and declared once.
  ASSERT_EQ(readDtd("<!ELEMENT (a, b & a) - - (#PCDATA)>"), 0);
  EXPECT_EQ(count(75), 1);
  EXPECT_GE(element(u"b"), 0);

  struct Case {
    const char* dtd;
    PVInt32 fatal;
  } cases[] = {
      {"<!ELEMENT (a|) - - (#PCDATA)>", 30},   // a name is missing
      {"<!ELEMENT (a b) - - (#PCDATA)>", 30},  // no connector
      {"<!ELEMENT (a|b - - (#PCDATA)>", 30},   // the group is not closed
  };
  for (const Case& c : cases) EXPECT_EQ(readDtd(c.dtd), c.fatal) << c.dtd;
}

TEST_F(DtdDeclarations, EntityKinds) {
  // Only the external text entity is located and read: it names a real file.
  const std::string file = std::string(QN_TESTDATA) + "/sgml/records.sgm";
  ASSERT_EQ(readDtd("<!NOTATION gif SYSTEM \"viewer\">"
                    "<!ENTITY text \"t\">"
                    "<!ENTITY cdata CDATA \"c\">"
                    "<!ENTITY sdata SDATA \"[amp ]\">"
                    "<!ENTITY pi PI \"target\">"
                    "<!ENTITY file SYSTEM \"" + file + "\">"
                    "<!ENTITY pic SYSTEM \"/dev/null\" NDATA gif>"
                    "<!ENTITY xcdata SYSTEM \"/dev/null\" CDATA gif>"
                    "<!ENTITY xsdata SYSTEM \"/dev/null\" SDATA gif>"
                    "<!ENTITY sub SYSTEM \"/dev/null\" SUBDOC>"
                    "<!ENTITY tag STARTTAG \"b\">"
                    "<!ENTITY % param \"p\">"),
            0);
  struct Kind {
    const char16_t* name;
    PVInt32 kind;
  } kinds[] = {
      {u"text", kEntityInternalText},   {u"cdata", kEntityInternalCdata},   {u"sdata", kEntityInternalSdata},
      {u"pi", kEntityInternalPi},       {u"file", kEntityExternalText},     {u"pic", kEntityNdata},
      {u"xcdata", kEntityExternalCdata}, {u"xsdata", kEntityExternalSdata}, {u"sub", kEntitySubdoc},
      {u"tag", kEntityInternalText},
  };
  for (const Kind& k : kinds) EXPECT_EQ(entityKindOf(k.name), k.kind) << pvToUtf8(k.name);
  ASSERT_NE(findParameterDefinition(u"param"), nullptr);
  EXPECT_EQ(findParameterDefinition(u"param")->kind, static_cast<PVUInt32>(kEntityInternalText));

  // A bracketed-text entity stands for the markup around its literal.
  PVEntityDef* tag = lookupEntity(u"tag", false);
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(std::u16string(static_cast<const PVWChar*>(tag->text), static_cast<std::size_t>(tag->length)),
            u"<b>");
}

TEST_F(DtdDeclarations, EntityDeclarationFaults) {
  struct Case {
    const char* dtd;
    PVInt32 fatal;
  } cases[] = {
      {"<!ENTITY e SYSTEM \"f\" BOGUS n>", 68},    // unknown keyword after the identifier
      {"<!ENTITY % p SYSTEM \"f\" NDATA gif>", 68},  // a parameter entity cannot be data
      {"<!ENTITY % p CDATA \"x\">", 68},
      {"<!ENTITY e SYSTEM \"f\" NDATA>", 68},       // no notation name
      {"<!ENTITY #OTHER \"x\">", 23},
      {"<!ENTITY e QUUX \"x\">", 68},
  };
  // Omitted-tag flags first: the declarations are read as SGML.
  for (const Case& c : cases) EXPECT_EQ(readDtd(std::string("<!ELEMENT x - - EMPTY>") + c.dtd), c.fatal) << c.dtd;
}

TEST_F(DtdDeclarations, ParameterEntityNameOfNamelenIsFatal) {
  closeAllInput();
  SetUp();
  gQuantity.namelen = 7;
  std::string dtd = "<!ENTITY % abcdefg \"x\">";
  pushExternalEntity(dtd.data(), dtd.size());
  EXPECT_EQ(fatalCodeOf([] { parseDtdFile(); }), 19);
}

TEST_F(DtdDeclarations, FormalPublicIdentifiers) {
  struct Case {
    const char16_t* id;
    const char16_t* expectedClass;
    PVInt32 fatal;
  } cases[] = {
      {u"-//W3C//DTD HTML 4.01//EN", u"DTD", 0},
      {u"-//W3C//ENTITIES Latin1//EN//HTML", nullptr, 0},
      {u"+//ISBN 82-7640-000//DTD General Document//EN", u"DTD", 0},
      {u"ISO 8879:1986//ENTITIES Added Latin 1//EN", u"ENTITIES", 0},
      {u"ISO 646:1983//CHARSET International Reference Version (IRV)//ESC 2/5 4/0", u"CHARSET", 0},
      {u"-//OASIS//DTD\n  DocBook V4.5//EN", u"DTD", 0},  // a record end counts as a space
      {u"-//A//TEXT -//unavailable text//EN", nullptr, 0},
      {u"-//W3C//ELEMENTS HTML 4.01//EN", u"DTD", 90},    // another class than the one expected
      {u"-//W3C//BOOK HTML//EN", nullptr, 90},            // no public text class
      {u"-/W3C//DTD HTML//EN", nullptr, 90},              // "-" without "//"
      {u"W3C DTD HTML EN", nullptr, 90},                  // no "//" after the owner
      {u"-//W3C//DTD", u"DTD", 90},                       // no space after the class
      {u"-//W3C//DTD HTML 4.01", u"DTD", 90},             // no "//" after the description
      {u"-//W3C//DTD HTML 4.01//", u"DTD", 90},           // no language
      {u"-//W3C{x}//DTD HTML//EN", u"DTD", 90},           // not a minimum literal character
  };
  for (const Case& c : cases)
    EXPECT_EQ(fatalCodeOf([&] { parseFormalPublicId(c.id, c.expectedClass); }), c.fatal) << pvToUtf8(c.id);
}

TEST_F(DtdDeclarations, FormalYesChecksPublicIdentifiersOfDeclarations) {
  closeAllInput();
  SetUp();
  gFormal = true;
  std::string dtd = "<!NOTATION n PUBLIC \"-//A//NOTATION N//EN\"><!ENTITY e PUBLIC \"-//A//TEXT T//EN\" \"t.ent\">";
  pushExternalEntity(dtd.data(), dtd.size());
  EXPECT_EQ(fatalCodeOf([] { parseDtdFile(); }), 0);

  closeAllInput();
  SetUp();
  gFormal = true;
  std::string bad = "<!NOTATION n PUBLIC \"-//A//TEXT N//EN\">";
  pushExternalEntity(bad.data(), bad.size());
  EXPECT_EQ(fatalCodeOf([] { parseDtdFile(); }), 90);
}

TEST_F(DtdDeclarations, AttributeDefinedTwice) {
  // The first definition holds; fixing another value is message 44.
  ASSERT_EQ(readDtd("<!ELEMENT a - - EMPTY>"
                    "<!ATTLIST a x CDATA #FIXED \"1\" y (b|c) c>"
                    "<!ATTLIST a x CDATA #FIXED \"1\">"
                    "<!ATTLIST a x CDATA #FIXED \"2\" y (b|c) b>"),
            0);
  ASSERT_EQ(count(44), 1);
  for (const Message& m : messages())
    if (m.code == 44) {
      EXPECT_EQ(m.severity, kError);
      EXPECT_NE(m.extra.find(u"\"2\""), std::u16string::npos) << pvToUtf8(m.extra);
    }
  PVInt16 a = element(u"a");
  PVInt16 y = ruleFindAttribute(nullptr, u"y", a, nullptr);
  ASSERT_GE(y, 0);
  EXPECT_EQ(std::u16string(ruleAttributeDefault(y)), u"c");
  EXPECT_EQ(std::u16string(ruleAttributeDefault(ruleFindAttribute(nullptr, u"x", a, nullptr))), u"1");
}

TEST_F(DtdDeclarations, EnumeratedDefaultOutsideItsGroup) {
  ASSERT_EQ(readDtd("<!ELEMENT a - - EMPTY><!ATTLIST a y (b|c) d>"), 0);
  EXPECT_EQ(count(101), 1);
}

TEST_F(DtdDeclarations, ElementReferencedButUndefined) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  PVInt32 fatal = readDtd("<!ELEMENT a - - (b, c)><!ELEMENT b - - EMPTY>");
  pvSetUserInterface(nullptr);
  ASSERT_EQ(fatal, 0);
  int listed = 0;
  for (const auto& box : ui.shown())
    listed += box.text.find(u"The following elements are referenced but undefined:\n   c") != std::u16string::npos;
  EXPECT_EQ(listed, 1);
}

}  // namespace
