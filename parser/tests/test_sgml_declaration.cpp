// The <!SGML declaration reader: sections, the Annex K forms used by the
// declarations of HTML 4 and XML, and the declaration files installed here.
#include <filesystem>
#include <string>

#include "parser/input/pvnames.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/dtd/pvstringspace.h"
#include "parserfixture.h"
#include "platform/text/pvutf.h"

namespace {

// A declaration in the reference concrete syntax; the parts that the cases
// change are given apart.
std::u16string declaration(std::u16string_view literal, std::u16string_view capacity, std::u16string_view syntax,
                           std::u16string_view features = u"") {
  // The parts are joined in the order the reader takes them: literal, character set, capacity,
  // scope, syntax, features and APPINFO. A caller gives only the text after CAPACITY or SYNTAX,
  // never the keyword itself.
  std::u16string text = u"<!SGML \"";
  text += literal;
  // Each DESCSET triple is a first character, a count and a base character or UNUSED. The triples
  // meet without a gap: 0 to 8, 9 and 10, 11 and 12, 13, 14 to 31, 32 to 126, and 127.
  text += u"\" CHARSET BASESET \"ISO 646IRV:1991//CHARSET International Reference Version (IRV)//ESC 2/8 4/2\""
          u" DESCSET 0 9 UNUSED 9 2 9 11 2 UNUSED 13 1 13 14 18 UNUSED 32 95 32 127 1 UNUSED\n CAPACITY ";
  text += capacity;
  text += u"\n SCOPE DOCUMENT\n SYNTAX ";
  text += syntax;
  text += u"\n FEATURES MINIMIZE DATATAG NO OMITTAG YES RANK NO SHORTTAG YES LINK SIMPLE NO IMPLICIT NO "
          u"EXPLICIT NO OTHER CONCUR NO SUBDOC NO FORMAL YES ";
  // This text runs straight into APPINFO, so a caller that passes some must end it with a space.
  text += features;
  text += u"APPINFO NONE>";
  return text;
}

// The cases find their fragments in this text by exact spelling and spacing, so a change here can
// break their substitutions. Several values differ from those the record holds when a syntax gives
// none, such as TAGLVL 100 against 48, which lets a case tell a value that was read from one that
// was kept.
constexpr std::u16string_view kReferenceSyntax =
    u"SHUNCHAR CONTROLS 0 1 2 3 127 BASESET \"ISO 646IRV:1991//CHARSET International Reference Version "
    u"(IRV)//ESC 2/8 4/2\" DESCSET 0 128 0 FUNCTION RE 13 RS 10 SPACE 32 TAB SEPCHAR 9 "
    u"NAMING LCNMSTRT \"\" UCNMSTRT \"\" LCNMCHAR \"-.\" UCNMCHAR \"-.\" NAMECASE GENERAL YES ENTITY NO "
    u"DELIM GENERAL SGMLREF SHORTREF SGMLREF NAMES SGMLREF QUANTITY SGMLREF NAMELEN 64 TAGLVL 100";

// Replaces the first occurrence of a fragment in a copy of the base. Passing an earlier result as
// the base chains several changes.
std::u16string syntaxWith(std::u16string_view from, std::u16string_view to,
                          std::u16string_view base = kReferenceSyntax) {
  std::u16string syntax(base);
  std::size_t at = syntax.find(from);
  // The expectation only records a missing fragment; replace then throws std::out_of_range at
  // npos, so no case goes on with an unchanged syntax.
  EXPECT_NE(at, std::u16string::npos);
  return syntax.replace(at, from.size(), to);
}

class SgmlDeclaration : public ParserFixture {
protected:
  // Each parse starts from a fresh parser: a fatal error cleans it up.
  PVInt32 parse(const std::u16string& text) {
    // The old input is closed before SetUp builds the parser again, and the text is pushed last so
    // that it belongs to the new parser. This lets one case parse many times.
    closeAllInput();
    SetUp();
    pushText(text);
    return fatalCodeOf([] { EXPECT_TRUE(parseSgmlDeclaration()); });
  }
  // Literals are held in a shared string table and the record keeps only their offsets.
  std::u16string naming(PVUInt32 offset) { return gSGMLDecStrings->At(offset); }
};

TEST_F(SgmlDeclaration, ReferenceSyntaxFillsTheRecord) {
  ASSERT_EQ(parse(declaration(u"ISO 8879:1986", u"SGMLREF TOTALCAP 150000 GRPCAP150000", kReferenceSyntax)), 0);
  EXPECT_EQ(gSGMLDec->capacity[0], 150000u);
  EXPECT_EQ(gSGMLDec->capacity[4], 150000u);  // a capacity's number may follow its name directly
  // Capacities that are not named keep the reference value.
  EXPECT_EQ(gSGMLDec->capacity[1], 35000u);
  EXPECT_EQ(gSGMLDec->shunchar, 2);
  EXPECT_EQ(gSGMLDec->namecaseGeneral, 1);
  EXPECT_EQ(gSGMLDec->namecaseEntity, 0);
  EXPECT_EQ(naming(gSGMLDec->lcnmchar), u"-.");
  // An empty literal is recorded as offset 0, in place of the ":_" that stays when no naming
  // section is read.
  EXPECT_EQ(gSGMLDec->lcnmstrt, 0u);
  EXPECT_EQ(gSGMLDec->delimGeneralCount, 0u);
  EXPECT_EQ(gSGMLDec->quantity[kNamelen], 64u);
  EXPECT_EQ(gSGMLDec->quantity[kTaglvl], 100u);
  EXPECT_EQ(gSGMLDec->quantity[kLitlen], 10000u);
  // The quantity reaches the parser's working limits as well as the record.
  EXPECT_EQ(gQuantity.taglvl, 100);
  EXPECT_TRUE(gOmitTag);
  EXPECT_TRUE(gShortTag);
  EXPECT_TRUE(gFormal);
  EXPECT_TRUE(sgmlDeclarationRead());
}

TEST_F(SgmlDeclaration, PublicCapacityAndSyntaxKeepTheRecord) {
  std::u16string syntax = u"PUBLIC \"ISO 8879:1986//SYNTAX Reference//EN\"";
  ASSERT_EQ(parse(declaration(u"ISO 8879:1986", u"PUBLIC \"ISO 8879:1986//CAPACITY Reference//EN\"", syntax)), 0);
  // With public identifiers there is no value to read, so these are the record's initial values:
  // 35000, no case folding, ":_" and 48.
  EXPECT_EQ(gSGMLDec->capacity[0], 35000u);
  EXPECT_EQ(gSGMLDec->namecaseGeneral, 0);
  EXPECT_EQ(naming(gSGMLDec->lcnmstrt), u":_");
  EXPECT_EQ(gSGMLDec->quantity[kTaglvl], 48u);
}

TEST_F(SgmlDeclaration, DelimiterEntriesAreRecordedWithTheirRoleLetter) {
  std::u16string syntax = syntaxWith(u"GENERAL SGMLREF SHORTREF", u"GENERAL SGMLREF ETAGO \"<//\" SHORTREF");
  ASSERT_EQ(parse(declaration(u"ISO 8879:1986", u"SGMLREF", syntax)), 0);
  EXPECT_EQ(gSGMLDec->delimGeneralCount, 1u);
  EXPECT_EQ(naming(gSGMLDec->delimGeneral), u"I<//");
  // The current delimiters stay the reference ones.
  EXPECT_EQ(gDelims.etago, u"</");
}

TEST_F(SgmlDeclaration, WebSgmlAndExtendedNamingLiteralsAreAccepted) {
  std::u16string syntax = syntaxWith(u"UCNMCHAR \"-.\"", u"UCNMCHAR \"-.\" NAMECHAR 183 768-769");
  syntax = syntaxWith(u"SHORTREF SGMLREF", u"HCRO \"&#38;#x\" NESTC \"/\" SHORTREF NONE", syntax);
  syntax = syntaxWith(u"QUANTITY SGMLREF NAMELEN 64 TAGLVL 100", u"QUANTITY NONE ENTITIES \"amp\" 38 \"lt\" 60",
                      syntax);
  for (std::u16string_view literal : {u"ISO 8879:1986 (WWW)", u"ISO 8879:1986 (ENR)"}) {
    SCOPED_TRACE(pvToUtf8(std::u16string(literal)));
    ASSERT_EQ(parse(declaration(literal, u"NONE", syntax)), 0);
    EXPECT_EQ(gSGMLDec->shortref, 1);
    // HCRO and NESTC are the two entries.
    EXPECT_EQ(gSGMLDec->delimGeneralCount, 2u);
    // QUANTITY NONE took the place of TAGLVL 100, so the initial 48 stands.
    EXPECT_EQ(gSGMLDec->quantity[kTaglvl], 48u);
  }
  // Without the annex, its parameters are refused.
  EXPECT_EQ(parse(declaration(u"ISO 8879:1986", u"NONE", syntax)), 88);
}

TEST_F(SgmlDeclaration, MalformedDeclarationsAreFatal) {
  // Each case spoils one thing, so that the code can come from nothing else. For "-a" the
  // upper-case list stays "-.", also two characters, so the letter is at fault and not the length;
  // "-" against "-." differs in length alone.
  struct Case {
    const char* what;
    std::u16string text;
    PVInt32 code;
  } cases[] = {
      {"unknown literal", declaration(u"ISO 9999:1986", u"SGMLREF", kReferenceSyntax), 83},
      {"unknown capacity", declaration(u"ISO 8879:1986", u"SGMLREF BIGCAP 1", kReferenceSyntax), 88},
      {"capacity without number", declaration(u"ISO 8879:1986", u"SGMLREF TOTALCAP", kReferenceSyntax), 88},
      {"SHUNCHAR NONE with numbers",
       declaration(u"ISO 8879:1986", u"SGMLREF", syntaxWith(u"CONTROLS 0 1 2 3 127", u"NONE 0 1")), 87},
      {"letter in naming literal",
       declaration(u"ISO 8879:1986", u"SGMLREF", syntaxWith(u"LCNMCHAR \"-.\"", u"LCNMCHAR \"-a\"")), 96},
      {"naming lists of different length",
       declaration(u"ISO 8879:1986", u"SGMLREF", syntaxWith(u"UCNMCHAR \"-.\"", u"UCNMCHAR \"-\"")), 96},
      {"name start also a name character",
       declaration(u"ISO 8879:1986", u"SGMLREF",
                   syntaxWith(u"LCNMSTRT \"\" UCNMSTRT \"\"", u"LCNMSTRT \"-\" UCNMSTRT \"-\"")), 96},
      {"unknown delimiter role",
       declaration(u"ISO 8879:1986", u"SGMLREF", syntaxWith(u"SGMLREF SHORTREF", u"SGMLREF FOO \"x\" SHORTREF")), 85},
      {"unknown quantity", declaration(u"ISO 8879:1986", u"SGMLREF", syntaxWith(u"NAMELEN 64", u"BIGLEN")), 86},
      {"quantity without number",
       declaration(u"ISO 8879:1986", u"SGMLREF", syntaxWith(u"NAMELEN 64", u"NAMELEN")), 86},
      {"odd SWITCHES",
       declaration(u"ISO 8879:1986", u"SGMLREF", u"PUBLIC \"ISO 8879:1986//SYNTAX Reference//EN\" SWITCHES 1 2 3"), 85},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(parse(c.text), c.code);
  }
  std::u16string simple = declaration(u"ISO 8879:1986", u"SGMLREF", kReferenceSyntax);
  // The 9 is the length of "SIMPLE NO". SIMPLE YES must be followed by a number, but here IMPLICIT
  // comes next.
  simple.replace(simple.find(u"SIMPLE NO"), 9, u"SIMPLE YES");
  EXPECT_EQ(parse(simple), 89);
}

// The declarations installed with the SGML and XML packages load as files.
TEST_F(SgmlDeclaration, InstalledDeclarationFilesLoad) {
  struct File {
    const char* path;
    PVUInt8 namecase;
    PVUInt8 omittag;
  } files[] = {
      {"/usr/share/sgml/html/dtd/4.01/HTML4.decl", 1, 1},
      {"/usr/share/sgml/declaration/xml.dcl", 0, 0},
      {"/usr/share/xml/w3c-sgml-lib/schema/dtd/xml.dcl", 0, 0},
      {"/usr/share/sgml/declaration/sgml.dcl", 1, 1},
      {"/usr/share/sgml/docbook/dtd/4.5/docbook.dcl", 1, 0},
      {"/usr/share/sgml/html/dtd/iso-15445/15445.dcl", 1, 1},
  };
  int loaded = 0;
  for (const File& f : files) {
    // Which packages are installed depends on the machine, so an absent file is passed over.
    if (!std::filesystem::exists(f.path)) continue;
    SCOPED_TRACE(f.path);
    closeAllInput();
    SetUp();
    std::u16string path = pvFromUtf8(f.path);
    EXPECT_EQ(fatalCodeOf([&] { sgmlReadDeclarationFile(path.c_str()); }), 0);
    // Without a record the checks below would dereference null.
    if (!gSGMLDec) continue;
    EXPECT_EQ(gSGMLDec->namecaseGeneral, f.namecase);
    EXPECT_EQ(gSGMLDec->omittag, f.omittag);
    EXPECT_FALSE(sgmlDeclarationText().empty());
    EXPECT_EQ(sgmlDeclarationFilePath(), path);
    ++loaded;
  }
  // A run that checked no file is shown as skipped, not as passed.
  if (loaded == 0) GTEST_SKIP() << "no SGML declaration files installed";
}

TEST_F(SgmlDeclaration, DeclarationFileErrors) {
  EXPECT_EQ(fatalCodeOf([] { sgmlReadDeclarationFile(u"/nonexistent/quenta.dec"); }), 202);
  std::filesystem::path file = std::filesystem::temp_directory_path() / "quenta-not-a-declaration.dec";
  {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    // A well-formed declaration of another kind gets 83, the same code as an unknown literal.
    std::fputs("<!ELEMENT a - - ANY>", out);
    std::fclose(out);
  }
  std::u16string path = pvFromUtf8(file.string());
  // The fatal error above cleaned up the parser, so it is built again before the second read.
  SetUp();
  EXPECT_EQ(fatalCodeOf([&] { sgmlReadDeclarationFile(path.c_str()); }), 83);
  std::filesystem::remove(file);
}

}  // namespace
