// The general entity sets of a compiled rules file: named and ordered as
// the compile met them, read back all or nothing, and consulted by a
// document's entity table in that order.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/tests/temp_folder.h"
#include "model/document/pventitytable.h"
#include "parser/builders/pventitysetsfromparser.h"
#include "parser/catalogs/pvcatalog.h"
#include "parser/dtd/pvdtdfile.h"
#include "parser/rulesfile/pvrulesfile.h"
#include "parser/tests/parserfixture.h"
#include "platform/text/pvutf.h"

namespace {

// Where the header's section offsets begin: after "<!PV DTD>", the
// version line and its 0 byte.
constexpr std::size_t kHeader = 23;

PVUInt32 u32At(const std::string& bytes, std::size_t at) {
  PVUInt32 value = 0;
  std::memcpy(&value, bytes.data() + at, 4);
  return value;
}
PVUInt16 u16At(const std::string& bytes, std::size_t at) {
  PVUInt16 value = 0;
  std::memcpy(&value, bytes.data() + at, 2);
  return value;
}
void putU32(std::string& bytes, std::size_t at, PVUInt32 value) { std::memcpy(bytes.data() + at, &value, 4); }

template <typename T>
void append(std::string& bytes, T value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// One record of the general entity sets section: the set's name and the
// offset of its definition block.
struct SetRecord {
  std::u16string name;
  PVUInt32 definitions = 0;
};

std::size_t setsSection(const std::string& bytes) { return u32At(bytes, kHeader + 4 * kRulesSlotGEntities); }

std::vector<SetRecord> readSetRecords(const std::string& bytes) {
  std::size_t at = setsSection(bytes);
  std::vector<SetRecord> records(u16At(bytes, at));
  at += 2;
  for (SetRecord& record : records) {
    const PVUInt16 length = u16At(bytes, at);
    record.name.resize(length / 2 - 1);
    std::memcpy(record.name.data(), bytes.data() + at + 2, length - 2);
    at += 2 + length;
    record.definitions = u32At(bytes, at);
    at += 4;
  }
  return records;
}

// The file with its sets section replaced by one holding the records,
// appended at the end and named by the header.
std::string withSetRecords(std::string bytes, const std::vector<SetRecord>& records) {
  const std::size_t section = bytes.size();
  append(bytes, PVUInt16(records.size()));
  for (const SetRecord& record : records) {
    append(bytes, PVUInt16(2 * record.name.size() + 2));
    bytes.append(reinterpret_cast<const char*>(record.name.c_str()), 2 * record.name.size() + 2);
    append(bytes, record.definitions);
  }
  putU32(bytes, kHeader + 4 * kRulesSlotGEntities, PVUInt32(section));
  return bytes;
}

std::vector<std::u16string> namesOf(const PVEntitySetList& sets) {
  std::vector<std::u16string> names;
  for (const PVEntityDefSet& set : sets) names.push_back(set.GetName());
  return names;
}

struct InstalledDocType {
  const char* name;
  const char* dtd;
  const char* declaration;  // null for XML
  const char* catalog;
};

const InstalledDocType kDocBookXml{"DocBookXml45", "/usr/share/xml/docbook/schema/dtd/4.5/docbookx.dtd", nullptr,
                                   "/etc/sgml/catalog"};
const InstalledDocType kDocBookSgml{"DocBookSgml45", "/usr/share/sgml/docbook/dtd/4.5/docbook.dtd",
                                    "/usr/share/sgml/docbook/dtd/4.5/docbook.dcl", "/etc/sgml/catalog"};

class RulesEntitySets : public ParserFixture, public testing::WithParamInterface<InstalledDocType> {
protected:
  void SetUp() override {
    ParserFixture::SetUp();
    rules_ = folder_.Wide("doc.rls");
  }
  void TearDown() override {
    pvDefaultCatalog().Clear();
    ParserFixture::TearDown();
  }

  // Compiles the installed DTD into the rules file, then starts a fresh
  // parser.
  void Compile(const InstalledDocType& type) {
    pvDefaultCatalog().LoadFiles({pvFromUtf8(type.catalog)}, false);
    const std::u16string dtd = pvFromUtf8(type.dtd);
    const std::u16string declaration = type.declaration ? pvFromUtf8(type.declaration) : std::u16string();
    EXPECT_EQ(fatalCodeOf([&] {
                compileDtdFile(dtd.c_str(), nullptr, rules_.c_str(), nullptr,
                               type.declaration ? declaration.c_str() : nullptr);
              }),
              0);
    Reinit();
  }

  // The sets a fresh parser has, then those the records name: what reading
  // a rules file with these records installs.
  static std::vector<std::u16string> freshAnd(const std::vector<SetRecord>& records) {
    std::vector<std::u16string> names = namesOf(*pvEntitySetsFromParserTables());
    for (const SetRecord& record : records) names.push_back(record.name);
    return names;
  }

  void Reinit() {
    if (gParserActive) sgmlCleanupParser();
    ParserFixture::SetUp();
  }

  // The fatal code of reading the bytes as a rules file (0: read).
  PVInt32 Read(const std::string& bytes) {
    folder_.Write("changed.rls", bytes);
    const std::u16string path = folder_.Wide("changed.rls");
    return fatalCodeOf([&] { readRulesFile(path.c_str()); });
  }

  static void SkipUnlessInstalled(const InstalledDocType& type) {
    if (!std::filesystem::exists(type.dtd)) GTEST_SKIP() << type.dtd << " is not installed";
  }

  TempFolder folder_;
  std::u16string rules_;
};

TEST_P(RulesEntitySets, ReadBackInFileOrderAndLookedUpThroughTheFirstSetDeclaringAName) {
  SkipUnlessInstalled(GetParam());
  Compile(GetParam());
  const std::string bytes = folder_.Read("doc.rls");
  const std::vector<SetRecord> records = readSetRecords(bytes);
  // The DTD's own declarations first, then a set per entity set file named
  // by its public identifier.
  ASSERT_GE(records.size(), 3u);
  EXPECT_EQ(records[0].name, u"Document entities");
  EXPECT_EQ(records[1].name.rfind(u"-//OASIS//", 0), 0u) << pvToUtf8(records[1].name);

  const std::vector<std::u16string> expected = freshAnd(records);
  ASSERT_EQ(Read(bytes), 0);
  const PVSharedEntitySets read = pvEntitySetsFromParserTables();
  EXPECT_EQ(namesOf(*read), expected);

  // "eacute" comes from an ISO set, the first in file order that has it.
  std::size_t first = read->size();
  for (std::size_t i = 0; i < read->size() && first == read->size(); ++i)
    if ((*read)[i].Find(u"eacute") >= 0) first = i;
  ASSERT_LT(first, read->size());
  EXPECT_NE((*read)[first].GetName().find(u"Latin 1"), std::u16string::npos) << pvToUtf8((*read)[first].GetName());

  PVEntityTable table;
  table.LinkDocTypeSets(read);
  const PVEntityRefEntry eacute = table.GetEntityRef(u"eacute");
  EXPECT_EQ(eacute.kind, PVEntityTable::kSourceLinkedSet);
  EXPECT_EQ(eacute.set, first);
  EXPECT_EQ((*read)[first].At(eacute.id).name, u"eacute");
}

INSTANTIATE_TEST_SUITE_P(Installed, RulesEntitySets, testing::Values(kDocBookXml, kDocBookSgml),
                         [](const auto& info) { return std::string(info.param.name); });

// Changes to the sets section of a compiled DocBook XML rules file and
// what reading the file then installs.
TEST_F(RulesEntitySets, TheSetsSectionIsReadAllOrNothing) {
  SkipUnlessInstalled(kDocBookXml);
  Compile(kDocBookXml);
  const std::string good = folder_.Read("doc.rls");
  const std::vector<SetRecord> records = readSetRecords(good);
  ASSERT_GE(records.size(), 3u);
  const std::vector<std::u16string> fresh = freshAnd({});

  std::string noSection = good;
  putU32(noSection, kHeader + 4 * kRulesSlotGEntities, 0);
  std::string noSets = good;
  noSets[setsSection(good)] = noSets[setsSection(good) + 1] = 0;
  std::vector<SetRecord> unnamed = records;
  unnamed[1].name.clear();
  // Five sets, the third's definitions past the end of the file.
  std::vector<SetRecord> five;
  for (std::size_t i = 0; i < 5; ++i) five.push_back(records[i % records.size()]);
  five[2].definitions = PVUInt32(good.size() + 1000);


  const struct {
    const char* what;
    std::string bytes;
    PVInt32 code;
    std::vector<std::u16string> sets;
  } cases[] = {
      {"section offset 0: no sets", noSection, 0, fresh},
      {"a section of zero sets", noSets, 0, fresh},
      {"a name of only its terminator is the empty name", withSetRecords(good, unnamed), 0, freshAnd(unnamed)},
      // Refused whole: the parser is cleaned up, none of the file's sets stays.
      {"a failure in the third of five sets installs none", withSetRecords(good, five), 11, {}},
  };
  for (const auto& c : cases) {
    Reinit();
    EXPECT_EQ(Read(c.bytes), c.code) << c.what;
    EXPECT_EQ(namesOf(*pvEntitySetsFromParserTables()), c.sets) << c.what;
  }
}

}  // namespace
