// A compiled rules file of a schema read by the rules registry into a schema
// document type that answers like the table it was written from; damaged
// files and newer records are refused with a message.

#include "base/core/pvfailure.h"
#include "base/streams/pvfilestream.h"
#include "base/core/pvmessages.h"
#include "base/tests/temp_folder.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvelement.h"
#include "model/rules/pvrules.h"
#include "model/rules/pvrulesheader.h"
#include "model/rules/pvrulesid.h"
#include "model/rules/pvrulesregistry.h"
#include "model/doctype/pvvalidator.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "schema/pvschemadecltable.h"

#include "model/doctype/pvmodelmatcher.h"
#include "schema/tests/schema_record_util.h"

#include "schema_content_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// The file a schema's compile path writes: signature, header, identity,
// the table's record, the source list.
void WriteCompiledSchema(const std::u16string& path, const PVSchemaDeclTable& table, const std::u16string& source) {
  // Offsets are only known once the parts are written, so the header goes out empty first to hold
  // its place. Each part's position is noted as it is written, and the finished header then
  // overwrites the blank one at headerAt. Writing anything between Tell and the first WriteArray
  // would put the header in the wrong place.
  PVFileStream out(path.c_str(), PVStream::kCreateUpdateBinary);
  out.SetVersion(4);
  out.WriteSignature(PVSchemaDeclTable::GetFormatTag(), "3.1", 4, "80386");
  const PVInt64 headerAt = out.Tell();
  PVRulesHeader header{};
  out.WriteArray(header.data(), header.size());
  // The id and element slots take the offset before their part is written. The source list slot
  // takes what pvWriteSourceList returns.
  header[kPVRulesIdSlot] = PVUInt32(out.Tell());
  PVRulesId id;
  id.SetRulesFileName(u"content.rld");
  id.SetSystemId(u"content.xsd");
  id.SetDocTypeName(table.GetDefaultRootName().c_str());
  id.WriteTo(out);
  header[kPVElementsSlot] = PVUInt32(out.Tell());
  table.Write(out);
  header[kPVSourceListSlot] = pvWriteSourceList(source.c_str(), out);
  out.SeekTo(headerAt);
  out.WriteArray(header.data(), header.size());
}

// Holds one reference document type and a compiled file written from the same table, so a test can
// compare what the registry reads with what went in.
class SchemaRulesFile : public ::testing::Test {
protected:
  // The table is built and renumbered before it is written, because the tests compare file and
  // reference id by id. The text of content.xsd is only a stub: the table comes from
  // BuildContentSchema, not from parsing it.
  void SetUp() override {
    pvSetUserInterface(&ui);
    BuildContentSchema(reference.Table());
    reference.Renumber();
    folder.Write("content.xsd", "<schema/>");
    WriteCompiledSchema(folder.Wide("content.rld"), reference.GetTable(), folder.Wide("content.xsd"));
  }
  // The interface is a member of the fixture, so the global pointer to it must be cleared before
  // the fixture is destroyed.
  void TearDown() override { pvSetUserInterface(nullptr); }

  // The rules read from the file, or null with the failure's text.
  std::unique_ptr<PVRules> Read(const std::string& name, std::u16string& refusal) {
    // Null comes back in two ways: no stream was opened, which leaves refusal as it was, or a
    // Failure was thrown, which fills it. A caller that reads twice with the same string has to
    // clear it in between.
    try {
      std::unique_ptr<PVFileStream> stream(registry.OpenCompiled(folder.Wide(name).c_str(), true, true));
      if (!stream) return nullptr;
      return std::unique_ptr<PVRules>(registry.ReadRules(*stream, 1, true, nullptr, nullptr, false));
    } catch (Failure* failure) {
      // The text is copied into the caller's string before the failure it belongs to is discarded.
      refusal = failure->GetDescription();
      pvDiscardFailure(failure);
      return nullptr;
    }
  }

  // The error the validator reports for a tree of the document type.
  std::u16string ValidationMessage(PVDocType& doctype, const std::vector<const char16_t*>& names) {
    PVValidator validator(&doctype);
    PVDocRoot root;
    auto* top = new PVElement(doctype.ElementIdByName(names[0]));
    // The first name is the top element and the others become its children in order, hence k - 1:
    // for doc, title, para, end, title goes to 0, para to 1 and end to 2.
    for (std::size_t k = 1; k < names.size(); ++k)
      top->InsertChild(new PVElement(doctype.ElementIdByName(names[k])), PVUInt32(k - 1));
    root.InsertChild(top, 0);
    // Messages of an earlier run are dropped, so the last one shown belongs to this tree. An empty
    // result means that validation returned false or showed nothing.
    ui.clear();
    return validator.ValidateDocument(&root, 1) && !ui.shown().empty() ? ui.shown().back().text : u"";
  }

  PVHeadlessUserInterface ui{false};
  TempFolder folder;
  PVRulesRegistry registry;
  PVSchemaDocType reference;
};

TEST_F(SchemaRulesFile, ReadRulesGivesADocTypeThatAnswersLikeItsTable) {
  std::u16string refusal;
  const std::unique_ptr<PVRules> rules = Read("content.rld", refusal);
  ASSERT_NE(rules, nullptr) << std::string(refusal.begin(), refusal.end());
  ASSERT_EQ(rules->GetDocType()->GetKind(), PVDocType::kSchema);
  PVDocType& read = *rules->GetDocType();
  EXPECT_EQ(std::u16string(rules->GetId().GetDocTypeName()), u"doc");
  // The counts must agree before the loop, since each id is used to ask both document types.
  ASSERT_EQ(read.GetElementCount(), reference.GetElementCount());
  for (PVInt16 id = 0; id < read.GetElementCount(); ++id) {
    EXPECT_EQ(std::u16string(read.ElementName(id)), reference.ElementName(id));
    EXPECT_EQ(read.GetContentKind(id), reference.GetContentKind(id));
    EXPECT_EQ(read.GetAttributeCount(id), reference.GetAttributeCount(id));
    // A null namespace is turned into an empty string, because a u16string can't be built from
    // null; null and empty therefore count as equal here.
    EXPECT_EQ(std::u16string(read.GetElementNamespace(id) ? read.GetElementNamespace(id) : u""),
              reference.GetElementNamespace(id) ? reference.GetElementNamespace(id) : u"");
  }
  const std::vector<std::vector<const char16_t*>> documents = {
      {u"doc", u"title", u"para", u"end"}, {u"doc", u"end", u"title"}, {u"doc", u"title"},
      {u"box", u"a", u"a"},                {u"doc", u"title", u"x", u"end"},
  };
  for (const auto& document : documents) {
    SCOPED_TRACE(document.size());
    EXPECT_EQ(ValidationMessage(read, document), ValidationMessage(reference, document));
  }
  // Two document types that both report nothing would also pass the loop. This tree, with end
  // before title, must give a message, which shows that validation really ran.
  EXPECT_NE(ValidationMessage(read, documents[1]), u"");
}

TEST_F(SchemaRulesFile, DamagedOrNewerRecordsAreRefusedWithAMessage) {
  const std::string whole = folder.Read("content.rld");
  PVUInt32 elementsAt = 0;
  // The signature ends at the first zero byte and the header follows it. The record's offset is
  // built from the four bytes at header offset 8, low byte first: 34 12 00 00 gives 0x1234.
  const std::size_t headerAt = whole.find('\0') + 1;
  for (int b = 0; b < 4; ++b) elementsAt |= PVUInt32(PVUInt8(whole[headerAt + 8 + std::size_t(b)])) << (8 * b);
  // Everything before the record is kept along with at most 100 bytes of it, so the header still
  // points to a record that begins normally.
  folder.Write("cut.rld", whole.substr(0, elementsAt + 100));
  std::u16string refusal;
  EXPECT_EQ(Read("cut.rld", refusal), nullptr);
  EXPECT_FALSE(refusal.empty());

  // The table's version field raised past this program's.
  std::string newer = whole;
  newer[elementsAt] = char(PVSchemaDeclTable::kRecordVersion + 1);
  folder.Write("newer.rld", newer);
  refusal.clear();
  EXPECT_EQ(Read("newer.rld", refusal), nullptr);
  EXPECT_EQ(refusal, pvLoadMessage(8604));

  // The partly read table goes; the document type keeps what it had.
  PVFileStream stream(folder.Wide("newer.rld").c_str(), PVStream::kReadBinary);
  // The registry is bypassed here, so the steps before the record are done by hand: set the
  // version, read the signature, then seek to the record.
  stream.SetVersion(4);
  const char* const tags[] = {"ZZXMLSchemaZ"};
  std::string format, machine;
  PVUInt16 version = 0;
  const char* found = nullptr;
  ASSERT_TRUE(stream.ReadSignature(tags, 1, &format, &version, &machine, &found));
  stream.SeekTo(elementsAt);
  // Read must replace the content only when it succeeds: after the throw, the count and the name
  // of element 0 are still those from before.
  const PVInt32 before = reference.GetElementCount();
  try {
    reference.Read(stream);
    ADD_FAILURE() << "a newer record reads";
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
  }
  EXPECT_EQ(reference.GetElementCount(), before);
  EXPECT_EQ(std::u16string(reference.ElementName(0)), u"doc");
}

// Every question a document type of a damaged record may be asked.
void AskEverything(PVSchemaDocType& dt) {
  PVValidator validator(&dt);
  const PVInt16 count = PVInt16(dt.GetElementCount());
  std::vector<PVInt16> all;
  for (PVInt16 id = 0; id < count; ++id) all.push_back(id);
  for (PVInt16 id = 0; id < count; ++id) {
    (void)dt.ElementName(id);
    (void)dt.GetContentKind(id);
    (void)dt.GetElementNamespace(id);
    // The child list may be null and otherwise ends with -1. Its ids go straight into ElementName,
    // so a damaged record that reads must still give ids that can be asked for.
    for (const PVInt16* child = dt.GetChildren(id); child && *child != -1; ++child) (void)dt.ElementName(*child);
    (void)dt.GetParents(id);
    for (PVInt32 n = 0; n < dt.GetLocalElementCount(id); ++n) (void)dt.GetLocalElementId(id, n);
    const PVInt16 first = dt.FirstAttributeId(id);
    // Attribute ids of an element are consecutive: first 5 with a count of 3 visits 5, 6 and 7. A
    // negative first id skips the loop.
    for (PVInt16 attr = first; attr >= 0 && attr < first + dt.GetAttributeCount(id); ++attr) {
      (void)dt.AttributeName(attr);
      (void)dt.GetAttributeType(attr);
      for (PVInt32 v = 0; v < dt.GetValueCount(attr); ++v) (void)dt.GetValue(attr, v);
      PVWChar message[32];
      dt.ValidateAttributeValue(attr, u"x", message, 32);
    }
    PVWChar message[32];
    dt.ValidateElementText(id, u"x", message, 32);
    const std::unique_ptr<PVModelMatcher> matcher(dt.CreateContentMatcher(id, &validator));
    if (!matcher) continue;
    matcher->Enumerate([](PVInt16, bool, bool) { return true; }, nullptr, true);
    matcher->TestList(all);
    for (const PVInt16 child : all) matcher->TryAdvance(child);
  }
}

// Overwrites four bytes of a good record per round. Read must then either throw with a text or
// leave a document type that can answer AskEverything; the answers themselves aren't checked.
TEST(SchemaRulesFuzz, DocTypesOfAlteredRecordsRefuseOrAnswer) {
  PVSchemaDeclTable table;
  BuildContentSchema(table);
  const std::string whole = WriteRecordBytes(table);
  const std::size_t signature = whole.find('\0') + 1;
  // The fixed seed makes every run alter the same places with the same values, so a failing round
  // can be repeated.
  std::mt19937 random(186);
  const PVUInt32 interesting[] = {0, 1, 2, 3, 9, 0xFFFF, 0x7FFF, 0x8000, 0xFFFFFFFF, 0x10000};
  for (int round = 0; round < 2000; ++round) {
    std::string altered = whole;
    // The subtraction of 3 keeps all four bytes inside: with a signature end of 10 and a size of
    // 100, the remainder is at most 86, at is at most 96 and the last byte written is 99.
    const std::size_t at = signature + random() % (whole.size() - signature - 3);
    const PVUInt32 word = random() % 2 ? interesting[random() % std::size(interesting)] : PVUInt32(random());
    for (int b = 0; b < 4; ++b) altered[at + std::size_t(b)] = char(word >> (8 * b));
    PVRecordBuffer buffer(altered);
    std::string format, machine;
    PVUInt16 version = 0;
    const char* found = nullptr;
    ASSERT_TRUE(buffer.ReadSignature(kSchemaRecordTags, 3, &format, &version, &machine, &found));
    PVSchemaDocType dt;
    try {
      dt.Read(buffer);
    } catch (Failure* failure) {
      EXPECT_NE(std::u16string(failure->GetDescription()), u"");
      pvDiscardFailure(failure);
      continue;
    }
    AskEverything(dt);
  }
}

}  // namespace
