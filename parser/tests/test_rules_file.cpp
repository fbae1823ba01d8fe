/*
 * Builds rules files from small and installed DTDs, reads them back, and checks both the tables
 * that result and the bytes on disk. A fixture writes a sample DTD to a temporary folder, compiles
 * it, and reads good or damaged bytes into a parser started anew. The rule tables, the SGML
 * declaration and the parser-active flag are globals, so a test that compares tables must close
 * the parser between writing and reading, or it would look at what the compile left in memory.
 * Byte-level tests patch copies of a good file at offsets taken from its own header and expect a
 * particular fatal code, with 0 meaning the read succeeded.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/tests/temp_folder.h"
#include "parser/catalogs/pvcatalog.h"
#include "parser/dtd/pvdtdfile.h"
#include "parser/instance/pveventlog.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparserstate.h"
#include "parser/rulesfile/pvrulesdump.h"
#include "parser/rulesfile/pvrulesfile.h"
#include "parser/dtd/pvruletables.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/tests/parserfixture.h"
#include "platform/text/pvutf.h"

namespace {

// Content models of every kind, attributes with every default, notations,
// general and parameter entities, and two names that differ only in case.
constexpr const char* kDtd = R"(<!-- a small DTD -->
<!NOTATION gif SYSTEM "viewer">
<!NOTATION png PUBLIC "-//X//NOTATION PNG//EN">
<!ENTITY % inline "em | code">
<!ENTITY company "Example &amp; Co">
<!ENTITY logo SYSTEM "logo.gif" NDATA gif>
<!ENTITY chapter1 SYSTEM "ch1.xml">
<!ELEMENT book (title, (chapter | appendix)+, index?)>
<!ELEMENT title (#PCDATA | %inline;)*>
<!ELEMENT Title (#PCDATA)>
<!ELEMENT chapter (title, para*)>
<!ELEMENT appendix (title, para+)>
<!ELEMENT para (#PCDATA | em | code | image)*>
<!ELEMENT em (#PCDATA)>
<!ELEMENT code (#PCDATA)>
<!ELEMENT image EMPTY>
<!ELEMENT index ANY>
<!ATTLIST book id ID #REQUIRED
               lang CDATA "en"
               status (draft | final) "draft"
               version CDATA #FIXED "1.0">
<!ATTLIST image src ENTITY #REQUIRED
                width NMTOKEN #IMPLIED>
<!ATTLIST para role CDATA #IMPLIED refs IDREFS #IMPLIED
               kind NOTATION (gif | png) #IMPLIED>
)";

// Nine signature bytes, then release, format digit and machine: 9 + 13 = 22 characters. A 0 byte
// follows in the file, so the header's section offsets begin at 23 and the format digit sits at
// index 14.
constexpr const char* kPrefix = "<!PV DTD>3.0//4//80386";

// Copies the bytes because a word may start at an odd offset, as the header's first does at 23,
// where a cast pointer would be misaligned. There is no bounds check: at + 4 must not exceed the
// size.
PVUInt32 u32At(const std::string& bytes, std::size_t at) {
  PVUInt32 value = 0;
  std::memcpy(&value, bytes.data() + at, 4);
  return value;
}

// Overwrites in place and never grows the string, so the four bytes must already exist. Later
// offsets in the file stay where they were.
void putU32(std::string& bytes, std::size_t at, PVUInt32 value) { std::memcpy(bytes.data() + at, &value, 4); }

// Googletest makes a new fixture object for each test, so the temporary folder and the paths in it
// are not shared. The sample DTD is on disk before a test body runs; the rules file exists only
// once a test compiles it.
class RulesFile : public ParserFixture {
protected:
  void SetUp() override {
    ParserFixture::SetUp();
    folder_.Write("book.dtd", kDtd);
    dtd_ = folder_.Wide("book.dtd");
    rules_ = folder_.Wide("book.rlx");
  }

  void TearDown() override {
    ParserFixture::TearDown();
    sgmlFreeAndClear(gParseDocPath);  // left by loadDtdFile for the parse that follows it
  }

  // The DTD's tables, dumped before they are written to the rules file.
  std::vector<std::string> CompileAndDump() {
    // A failure here is an EXPECT because the method returns a value, and the fatal ASSERT forms
    // work only in functions returning void. The recorded messages are added to explain why the
    // load failed.
    EXPECT_TRUE(loadDtdFile(dtd_.c_str(), nullptr)) << MessagesText();
    // The DTD is the file's source, as a compile records it.
    ruleFileListAdd(fileModificationTime(dtd_.c_str()), dtd_.c_str());
    EXPECT_EQ(fatalCodeOf([&] { writeRulesFile(rules_.c_str(), nullptr); }), 0);
    return pvDumpRuleTables();
  }

  // A fresh parser whose messages are recorded.
  void Reinit() {
    // A fatal error can already have closed the parser, so cleanup runs only while one is active.
    // The base class SetUp is called by name: the virtual one would also write book.dtd again,
    // undoing a test's own changes to it.
    if (gParserActive) sgmlCleanupParser();
    ParserFixture::SetUp();
  }

  std::string MessagesText() const {
    std::string out;
    for (const Message& m : messages()) out += std::to_string(m.code) + " " + pvToUtf8(m.text) + " " + pvToUtf8(m.extra) + "\n";
    return out;
  }

  // The fatal code of reading the bytes as a rules file (0: read).
  PVInt32 ReadCode(const std::string& bytes) {
    folder_.Write("damaged.rlx", bytes);
    Reinit();
    const std::u16string path = folder_.Wide("damaged.rlx");
    return fatalCodeOf([&] { readRulesFile(path.c_str()); });
  }

  // Leaves the parser active with the compiled tables still in memory; ReadCode replaces it before
  // reading anything.
  std::string Compiled() {
    CompileAndDump();
    return folder_.Read("book.rlx");
  }

  TempFolder folder_;
  std::u16string dtd_, rules_;
};

TEST_F(RulesFile, ReadingBackGivesTheCompiledTables) {
  const std::vector<std::string> compiled = CompileAndDump();
  // Without closing the parser here, the second dump could show the tables loadDtdFile built, and
  // the comparison would pass without the file having been read properly.
  sgmlCleanupParser();
  sgmlInitParser(1);
  ASSERT_EQ(fatalCodeOf([&] { readRulesFile(rules_.c_str()); }), 0);
  EXPECT_EQ(pvDumpRuleTables(), compiled);
  // Two empty dumps would also be equal, so the comparison counts only if the dump has real
  // content.
  ASSERT_GT(compiled.size(), 20u);

  // The table read is in name order; look-ups still tell names apart by case.
  EXPECT_TRUE(gRuleTables.sortedNames);
  // The sample DTD declares both title and Title. They must come back as two different indexes,
  // while TITLE, which matches neither spelling, is refused.
  const PVInt16 title = ruleFindElement(nullptr, u"title", -1, false);
  const PVInt16 upper = ruleFindElement(nullptr, u"Title", -1, false);
  ASSERT_GE(title, 0);
  ASSERT_GE(upper, 0);
  EXPECT_NE(title, upper);
  EXPECT_EQ(std::u16string(ruleElementName(title)), u"title");
  EXPECT_EQ(ruleFindElement(nullptr, u"TITLE", -1, true), kRefusedElement);
  const PVInt16 book = ruleFindElement(nullptr, u"book", -1, false);
  const PVInt16 status = ruleFindAttribute(nullptr, u"status", book, nullptr);
  EXPECT_TRUE(ruleTokenInGroup(u"final", status));
  EXPECT_EQ(std::u16string(ruleAttributeDefault(status)), u"draft");
  EXPECT_TRUE(ruleHasRequiredAttribute(book));
  EXPECT_TRUE(ruleIsNotationDeclared(u"png"));
}

TEST_F(RulesFile, DumpShowsModelsAttributesAndEntities) {
  const std::vector<std::string> dump = CompileAndDump();
  // Matches a whole dump line exactly, so a change to the dump's wording or spacing fails here
  // even if the tables are right.
  auto has = [&](const std::string& line) { return std::find(dump.begin(), dump.end(), line) != dump.end(); };
  EXPECT_TRUE(has("element image EMPTY omit=-- model=-5")) << testing::PrintToString(dump);
  EXPECT_TRUE(has("element em mixed omit=-- model=s0*: #PCDATA>s0;"));
  EXPECT_TRUE(has("attribute book status group (draft|final) default \"draft\""));
  EXPECT_TRUE(has("attribute book version CDATA #FIXED \"1.0\""));
  EXPECT_TRUE(has("attribute para kind NOTATION (gif|png) #IMPLIED"));
  EXPECT_TRUE(has("notation png public=\"-//X//NOTATION PNG//EN\" system=\"\""));
  // The DTD declares ten elements, title and Title counted separately. The sort check covers the
  // first ten lines of the dump, so it relies on the element lines coming before the other kinds.
  const auto elements = std::count_if(dump.begin(), dump.end(), [](const std::string& l) { return l.rfind("element ", 0) == 0; });
  EXPECT_EQ(elements, 10);
  EXPECT_TRUE(std::is_sorted(dump.begin(), dump.begin() + elements));
}

TEST_F(RulesFile, LayoutIdentityAndSourceList) {
  // The presets outlive the call that sets them, which is why they are cleared right after the
  // compile; otherwise a later test could pick up this name.
  setRulesIdPresets(u"XXXX", nullptr, nullptr);
  ASSERT_EQ(fatalCodeOf([&] { compileDtdFile(dtd_.c_str(), nullptr, rules_.c_str(), nullptr); }), 0);
  setRulesIdPresets(nullptr, nullptr, nullptr);
  const std::string bytes = folder_.Read("book.rlx");
  ASSERT_GT(bytes.size(), 87u);
  EXPECT_EQ(bytes.substr(0, 23), std::string(kPrefix, 22) + '\0');
  // The header is 16 slots of 4 bytes: 23 + 64 = 87, the first byte after it.
  EXPECT_EQ(u32At(bytes, 23), 87u);  // the Rules Identifier follows the header
  // No SGML declaration was given to this compile, and an offset of 0 marks a section the file
  // does not have.
  EXPECT_EQ(u32At(bytes, 23 + 4 * kRulesSlotDeclarationText), 0u);
  EXPECT_TRUE(isValidRulesHeader(reinterpret_cast<const PVUInt8*>(bytes.data() + 23)));

  PVRulesFileInfo info;
  ASSERT_TRUE(readRulesFileInfo(rules_, &info));
  EXPECT_EQ(info.format, 4);
  EXPECT_EQ(info.docTypeName, u"");  // "XXXX" stands for none
  // With no system identifier preset, the DTD's file name without its folder is recorded. The
  // source list below keeps the full path instead.
  EXPECT_EQ(info.systemId, u"book.dtd");
  EXPECT_EQ(info.rulesFileName, u"book.rlx");
  ASSERT_EQ(info.sources.size(), 1u);
  EXPECT_EQ(info.sources[0].path, dtd_);
  EXPECT_NE(info.sources[0].stamp.seconds, 0u);
  // Nothing of the private temporary folder is left beside the file.
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
    EXPECT_EQ(entry.path().filename().string().rfind(".quenta-rules-", 0), std::string::npos);
}

TEST_F(RulesFile, PresetsAndAttributeHelpGoIntoTheFile) {
  // The help file is found by its name beside the DTD; nothing passes its path to the compile. The
  // text covers double and single quotes, an empty line, and an element the DTD lacks, none of
  // which may stop the compile.
  folder_.Write("book.att", "book lang \"The language of the book\"\nimage src  'The picture'\n\nnone such \"x\"\n");
  setRulesIdPresets(u"book", u"-//X//DTD Book//EN", u"http://example.org/book.dtd");
  ASSERT_EQ(fatalCodeOf([&] { compileDtdFile(dtd_.c_str(), nullptr, rules_.c_str(), nullptr); }), 0);
  PVRulesFileInfo info;
  ASSERT_TRUE(readRulesFileInfo(rules_, &info));
  EXPECT_EQ(info.docTypeName, u"book");
  EXPECT_EQ(info.publicId, u"-//X//DTD Book//EN");
  EXPECT_EQ(info.systemId, u"http://example.org/book.dtd");
  // The help file counts as a source too and is listed after the DTD.
  ASSERT_EQ(info.sources.size(), 2u);
  EXPECT_EQ(info.sources[1].path, folder_.Wide("book.att"));

  // PublicID and SystemID were for that one compile.
  ASSERT_EQ(fatalCodeOf([&] { compileDtdFile(dtd_.c_str(), nullptr, rules_.c_str(), nullptr); }), 0);
  ASSERT_TRUE(readRulesFileInfo(rules_, &info));
  EXPECT_EQ(info.publicId, u"");
  // With the preset used up, the identifier falls back to the DTD's file name.
  EXPECT_EQ(info.systemId, u"book.dtd");
  setRulesIdPresets(nullptr, nullptr, nullptr);

  sgmlInitParser(1);
  ASSERT_EQ(fatalCodeOf([&] { readRulesFile(rules_.c_str()); }), 0);
  const PVInt16 book = ruleFindElement(nullptr, u"book", -1, false);
  const PVInt16 image = ruleFindElement(nullptr, u"image", -1, false);
  EXPECT_EQ(std::u16string(attributeHelp(ruleFindAttribute(nullptr, u"lang", book, nullptr))), u"The language of the book");
  EXPECT_EQ(std::u16string(attributeHelp(ruleFindAttribute(nullptr, u"src", image, nullptr))), u"The picture");
  // The help file has no entry for id. The result must then be an empty string and not null, since
  // a std::u16string cannot be built from a null pointer.
  EXPECT_EQ(std::u16string(attributeHelp(ruleFindAttribute(nullptr, u"id", book, nullptr))), u"");
}

TEST_F(RulesFile, CompileRefusesMissingDtdAndUnwritableRules) {
  const std::u16string missing = folder_.Wide("missing.dtd");
  // The DTD is missing, so the compile stops with 195 and must not leave a rules file behind.
  EXPECT_EQ(fatalCodeOf([&] { compileDtdFile(missing.c_str(), nullptr, rules_.c_str(), nullptr); }), 195);
  EXPECT_FALSE(std::filesystem::exists(folder_.Native("book.rlx")));
  // A folder that cannot be made (a file stands in its place).
  folder_.Write("plain", "x");
  const std::u16string blocked = folder_.Wide("plain/sub/book.rlx");
  // "plain" is an ordinary file, so no folder can be made under it and the output fails with 200.
  // The parser must be closed after the failure, or the next initialisation would start on top of
  // an active one.
  EXPECT_EQ(fatalCodeOf([&] { compileDtdFile(dtd_.c_str(), nullptr, blocked.c_str(), nullptr); }), 200);
  EXPECT_FALSE(gParserActive);
}

// Each variant changes one part of the prefix and leaves the rest valid, so the code tells which
// check refused it: 195 for the format digit, 196 for the machine, 193 for the signature. The
// unchanged file reading as 0 shows that the edits alone cause the refusals.
TEST_F(RulesFile, SignatureAndHeaderChecks) {
  const std::string good = Compiled();
  std::string old = good;
  old[14] = '3';  // "3.0//3//80386"
  ASSERT_EQ(old.substr(9, 13), "3.0//3//80386");
  std::string machine = good;
  machine.replace(17, 5, "80387");
  std::string signature = good;
  signature[4] = 'Q';
  EXPECT_EQ(ReadCode(old), 195);
  EXPECT_EQ(ReadCode(machine), 196);
  EXPECT_EQ(ReadCode(signature), 193);
  EXPECT_EQ(ReadCode(good), 0);

  // The lenient check looks only at the nine signature bytes.
  for (const auto& [bytes, usable] : {std::pair{old, true}, {machine, true}, {signature, false}}) {
    // The third argument, false, selects the lenient check, which accepts a file of another format
    // or machine. The caller opens the stream and closes it afterwards.
    folder_.Write("check.rlx", bytes);
    std::FILE* file = std::fopen(folder_.Native("check.rlx").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(checkRulesSignature(file, u"check.rlx", false), usable);
    std::fclose(file);
  }
  PVRulesFileInfo info;
  folder_.Write("old.rlx", old);
  EXPECT_TRUE(readRulesFileInfo(folder_.Wide("old.rlx"), &info));  // the registry reads format 3 too
  EXPECT_EQ(info.format, 3);

  PVUInt8 header[kRulesHeaderSize] = {};
  // A header of zeros is valid because a zero offset only says that a section is absent.
  EXPECT_TRUE(isValidRulesHeader(header));
  // Slot 9 has to be 0, so even the value 1 makes the header invalid.
  header[4 * 9] = 1;
  EXPECT_FALSE(isValidRulesHeader(header));
  header[4 * 9] = 0;
  // An offset of 0x10000000 is refused from the header alone, without a file size to compare it
  // with.
  PVUInt32 big = 0x10000000;
  std::memcpy(header + 4 * 7, &big, 4);
  EXPECT_FALSE(isValidRulesHeader(header));
}

// Every way a file can be cut short is refused, never read past its end:
// the tables by the parser's reader, the source list by the info reader.
TEST_F(RulesFile, TruncatedFilesAreRefused) {
  const std::string good = Compiled();
  // The source list begins where the parser's tables end, which splits the test in two: cuts
  // before this point go to the table reader, cuts from here on to the info reader.
  const std::size_t tablesEnd = u32At(good, 23 + 4 * kRulesSlotFileList);
  ASSERT_GT(tablesEnd, 87u);
  // Tries each length up to 200, where the prefix and header lie, then every seventh to keep the
  // run short. Which code comes back depends on how much of the start survived the cut.
  for (std::size_t length = 0; length < tablesEnd; length += (length < 200 ? 1 : 7)) {
    const PVInt32 code = ReadCode(good.substr(0, length));
    EXPECT_TRUE(code == 11 || code == 193 || code == 194) << "length " << length << " code " << code;
  }
  PVRulesFileInfo info;
  for (std::size_t length = tablesEnd; length < good.size(); ++length) {
    folder_.Write("short.rlx", good.substr(0, length));
    EXPECT_FALSE(readRulesFileInfo(folder_.Wide("short.rlx"), &info)) << "length " << length;
  }
}

// Damage to any 32-bit word is either harmless or refused; nothing reads out of bounds.
TEST_F(RulesFile, OverwrittenWordsNeverReadOutOfBounds) {
  const std::string good = Compiled();
  int refused = 0;
  // Starts after the prefix, so the signature checks still pass and codes 193 to 196 are not
  // expected. Stepping by 2 makes the written words overlap, which also hits 16-bit fields.
  for (std::size_t at = 23; at + 4 <= good.size(); at += 2) {
    std::string bad = good;
    // In little-endian order the halves are 0x7FFF and 0xFFFF, which as signed 16-bit values are
    // 32767 and -1: one far too large, one negative.
    putU32(bad, at, 0xFFFF7FFFu);
    const PVInt32 code = ReadCode(bad);
    EXPECT_TRUE(code == 0 || code == 11) << "offset " << at << " code " << code;
    refused += code == 11;
  }
  // Harmless damage passes too, so a reader that checked nothing and returned 0 would satisfy the
  // loop. This count shows that the checks do act.
  EXPECT_GT(refused, 20);
}

TEST_F(RulesFile, TargetedDamageIsRefusedWithMessage11) {
  const std::string good = Compiled();
  const std::size_t header = 23;
  const PVUInt32 elements = u32At(good, header + 4 * kRulesSlotElements);
  // The elements section starts with a table of 4-byte offsets, one for each block. A block is a
  // 4-byte length followed by its data, hence the "+ 4" wherever an entry below reaches into the
  // data. Offsets are read from the good bytes, since the copy is being changed.
  auto block = [&](int slot) { return u32At(good, elements + 4 * slot); };  // its length field
  struct Damage {
    const char* what;
    std::function<void(std::string&)> apply;
  };
  // The patched values are little-endian: 0x70 then 0x00 makes 112 as the first attribute, while
  // the DTD declares nine; 0xF0 then 0x7F makes 32752 as a transition target. The string space
  // case overwrites the low byte of the last 16-bit unit, so the text no longer ends in a 0.
  const std::vector<Damage> table = {
      {"section offset past the end", [&](std::string& b) { putU32(b, header + 4 * kRulesSlotElements, 0x0FFFFFFF); }},
      {"CList length not whole records", [&](std::string& b) { putU32(b, block(0), u32At(good, block(0)) - 2); }},
      {"element name offset outside its space", [&](std::string& b) { putU32(b, block(0) + 4, 0x00FFFFFF); }},
      {"start state past DList", [&](std::string& b) { b[block(0) + 4 + 4] = 0x7F; b[block(0) + 4 + 5] = 0x7F; }},
      {"first attribute past ADList", [&](std::string& b) { b[block(0) + 4 + 12] = 0x70; b[block(0) + 4 + 13] = 0x00; }},
      {"string space without terminator", [&](std::string& b) {
         const PVUInt32 at = block(1), length = u32At(good, at);
         b[at + 4 + length - 2] = 'x';
       }},
      {"DTran target past DList", [&](std::string& b) { b[block(8) + 4 + 2] = char(0xF0); b[block(8) + 4 + 3] = 0x7F; }},
      {"help ids fewer than attributes", [&](std::string& b) { putU32(b, block(13), u32At(good, block(13)) - 4); }},
      {"GEntities set count too large",
       [&](std::string& b) { b[u32At(good, header + 4 * kRulesSlotGEntities)] = char(0xFF); }},
      {"header slot reserved", [&](std::string& b) { putU32(b, header + 4 * 12, 1); }},
  };
  for (const Damage& d : table) {
    std::string bad = good;
    d.apply(bad);
    EXPECT_EQ(ReadCode(bad), 11) << d.what;
  }
  // The message names the damage.
  Reinit();
  std::string bad = good;
  // Uses the last entry of the table, the reserved slot, so an entry added after it changes which
  // damage this part checks.
  table.back().apply(bad);
  folder_.Write("damaged.rlx", bad);
  const std::u16string path = folder_.Wide("damaged.rlx");
  EXPECT_EQ(fatalCodeOf([&] { readRulesFile(path.c_str()); }), 11);
  ASSERT_FALSE(messages().empty());
  EXPECT_NE(messages().back().extra.find(u"damaged"), std::u16string::npos);
}

TEST_F(RulesFile, GroupCountInByteFiveIsRestored) {
  std::string bytes = Compiled();
  const PVUInt32 elements = u32At(bytes, 23 + 4 * kRulesSlotElements);
  const PVUInt32 adList = u32At(bytes, elements + 4 * 3);
  // ADList records are 16 bytes long and the block's length is in bytes: a length of 144 would
  // mean 9 records.
  const PVUInt32 count = u32At(bytes, adList) / 16;
  for (PVUInt32 i = 0; i < count; ++i) {
    char* record = bytes.data() + adList + 4 + 16 * i;
    // Clears the 16-bit count in bytes 6 and 7 and leaves byte 5 alone. The reader has to take the
    // count from there, or the look-up of "final" below finds an empty group.
    record[6] = record[7] = 0;  // only the older byte holds the count
  }
  ASSERT_EQ(ReadCode(bytes), 0);
  const PVInt16 book = ruleFindElement(nullptr, u"book", -1, false);
  EXPECT_TRUE(ruleTokenInGroup(u"final", ruleFindAttribute(nullptr, u"status", book, nullptr)));
}

}  // namespace

namespace {

struct InstalledDtd {
  const char* dtd;
  const char* catalog;  // that resolves its entity sets
};

// Installed DTDs: reading their rules back gives the tables compiled.
class InstalledDtdRules : public RulesFile, public testing::WithParamInterface<InstalledDtd> {
protected:
  void TearDown() override {
    // The default catalog is shared by the whole process, so entries loaded for one DTD would
    // otherwise resolve identifiers in later tests.
    pvDefaultCatalog().Clear();
    RulesFile::TearDown();
  }
};

TEST_P(InstalledDtdRules, ReadBackEqualsCompiled) {
  const std::string path = GetParam().dtd;
  if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " is not installed";
  pvDefaultCatalog().LoadFiles({pvFromUtf8(GetParam().catalog)}, false);
  const std::u16string dtd = pvFromUtf8(path);
  ASSERT_TRUE(loadDtdFile(dtd.c_str(), nullptr)) << MessagesText();
  ASSERT_EQ(fatalCodeOf([&] { writeRulesFile(rules_.c_str(), nullptr); }), 0);
  // The dump has to be taken before Reinit, which closes the parser holding these tables.
  const std::vector<std::string> compiled = pvDumpRuleTables();
  Reinit();
  ASSERT_EQ(fatalCodeOf([&] { readRulesFile(rules_.c_str()); }), 0) << MessagesText();
  EXPECT_EQ(pvDumpRuleTables(), compiled);
  EXPECT_GT(compiled.size(), 100u);
}

// Each entry pairs a DTD with the catalog loaded for it. An entry whose DTD is not on the machine
// is skipped, not failed.
INSTANTIATE_TEST_SUITE_P(Debian, InstalledDtdRules,
                         testing::Values(InstalledDtd{"/usr/share/xml/docbook/schema/dtd/4.5/docbookx.dtd", "/etc/sgml/catalog"},
                                         InstalledDtd{"/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-xhtml1-20020801/xhtml1-strict.dtd",
                                                      "/usr/share/xml/w3c-sgml-lib/schema/dtd/xml.soc"}));

}  // namespace

namespace {

TEST_F(RulesFile, SgmlDeclarationTextAndFileAreKept) {
  const char* declaration = "/usr/share/sgml/html/dtd/4.01/HTML4.decl";
  if (!std::filesystem::exists(declaration)) GTEST_SKIP() << declaration << " is not installed";
  // The "- O" marks are SGML tag omission, which XML does not have, so this DTD needs the
  // declaration passed to the compile.
  folder_.Write("s.dtd", "<!ELEMENT a - O (#PCDATA)>\n<!ATTLIST a b CDATA #IMPLIED>\n");
  const std::u16string dtd = folder_.Wide("s.dtd"), rules = folder_.Wide("s.rls"), decl = pvFromUtf8(declaration);
  ASSERT_EQ(fatalCodeOf([&] { compileDtdFile(dtd.c_str(), nullptr, rules.c_str(), nullptr, decl.c_str()); }), 0);
  PVRulesFileInfo info;
  ASSERT_TRUE(readRulesFileInfo(rules, &info));
  EXPECT_EQ(info.declarationText.rfind(u"<!SGML", 0), 0u);
  ASSERT_EQ(info.sources.size(), 2u);
  // The declaration comes before the DTD in the source list.
  EXPECT_EQ(info.sources[0].path, decl);
  EXPECT_EQ(info.sources[1].path, dtd);

  Reinit();
  ASSERT_EQ(fatalCodeOf([&] { readRulesFile(rules.c_str()); }), 0);
  ASSERT_NE(gSGMLDec, nullptr);
  EXPECT_TRUE(gSGMLDec->namecaseGeneral);  // the declaration's, in force again
  // The DTD declares a in lower case. Finding it as A works because the restored declaration folds
  // the case of general names, unlike the XML look-ups above.
  EXPECT_GE(ruleFindElement(nullptr, u"A", -1, false), 0);
}

}  // namespace

namespace {

TEST_F(RulesFile, TrailerKeepsTheFirstNineteenVersionNotes) {
  std::string dtd;
  // Writes notes 0 to 19, one more than the file keeps, so note 19 is the one to be dropped.
  for (int i = 0; i < 20; ++i) dtd += "<?VERSION note " + std::to_string(i) + "?>\n";
  dtd += "<?other?>\n<!ELEMENT a (#PCDATA)>\n";
  folder_.Write("v.dtd", dtd);
  const std::u16string path = folder_.Wide("v.dtd"), rules = folder_.Wide("v.rlx");
  ASSERT_EQ(fatalCodeOf([&] { compileDtdFile(path.c_str(), nullptr, rules.c_str(), nullptr); }), 0);
  const std::string bytes = folder_.Read("v.rlx");
  const std::u16string note = u"VERSION note ";
  // The file holds the notes as 16-bit characters, so the search is for their raw bytes: 13
  // characters give 26 bytes.
  const std::string pattern(reinterpret_cast<const char*>(note.data()), 2 * note.size());
  int notes = 0;
  for (std::size_t at = bytes.find(pattern); at != std::string::npos; at = bytes.find(pattern, at + 1)) ++notes;
  EXPECT_EQ(notes, 19);
  const std::u16string last = u"VERSION note 18\n";
  // Note 18 must be the very last bytes of the file, with no terminator after it. That also shows
  // that neither note 19 nor the other processing instruction was written behind it.
  EXPECT_EQ(bytes.substr(bytes.size() - 2 * last.size()), std::string(reinterpret_cast<const char*>(last.data()), 2 * last.size()));
}

}  // namespace

namespace {

// The parser's own readCompiledRules: the DOCTYPE's DTD resolved, its
// compiled rules read into the tables, and the document read against them.
TEST_F(RulesFile, DefaultReadCompiledRulesReadsTheResolvedRulesFile) {
  CompileAndDump();
  // The event log's parse runs a parser of its own, and the tables from the compile must be gone
  // so that they can come only from the rules file.
  sgmlCleanupParser();
  // Only the compiled file: a parse that read the DTD itself would fail.
  const std::string dtdText = folder_.Read("book.dtd");
  folder_.Write("book.dtd", "<!ELEMENT broken");
  PVEventLog log;
  // Says yes for any entity record it is given, which sends the parser to the compiled rules
  // instead of the DTD text.
  log.SetCustomiser([] { gParserCallbacks.import.isCompiledRules = [](PVEntityDef* record) { return record != nullptr; }; });
  // The document is placed in the DTD's folder, so the relative system identifier "book.dtd" leads
  // to the files there, with book.rlx beside them.
  const std::u16string document = folder_.Wide("doc.xml");
  const bool parsed = log.Parse(
      "<?xml version=\"1.0\"?><!DOCTYPE book SYSTEM \"book.dtd\">"
      "<book id=\"b\" version=\"1.0\"><title>T</title><chapter><title>C</title></chapter></book>",
      document.c_str(), true, false);
  EXPECT_TRUE(parsed) << log.FatalCode();
  // The document satisfies the compiled rules: the required id is present, version has its fixed
  // value, and a chapter follows the title. An error here would mean that the tables were not read
  // correctly.
  EXPECT_FALSE(log.ErrorsSeen());
  folder_.Write("book.dtd", dtdText);
}

}  // namespace
