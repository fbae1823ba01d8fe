// The compiled schema record: write, read and write again give the same
// bytes; older formats read; newer versions and damaged records are refused
// with a message.

#include "base/core/pvmessages.h"
#include "schema/pvschemaatomictype.h"
#include "schema/pvschemacomplextype.h"
#include "schema/pvschemaelementparticle.h"
#include "schema/pvschemalisttype.h"
#include "schema/pvschemamessages.h"
#include "schema/pvschemauniontype.h"

#include "schema_record_util.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The literal has to stay zero-terminated, because OlderFormatsRead hands kXsdUri.data() to
// std::u16string as a bare pointer.
constexpr std::u16string_view kXsdUri = u"http://www.w3.org/2001/XMLSchema";

// A table with every kind of record: built-in, list and union types, a
// derived complex type with an automaton, an all group, a wildcard, a
// substitution group, an attribute use by ref, notations, a default prefix.
void BuildRichTable(PVSchemaDeclTable& table) {
  // The order of these calls fixes the grammar indexes: the schema namespace takes 0, the XML
  // namespace 1 and urn:rich 2. The lookups of built-in types below pass 0, and
  // WriteReadWriteGivesTheSameBytes expects 1 and 2 after reading.
  table.AddSchemaNamespace(kXsdUri);
  table.AddXmlNamespace(PVSchemaDeclTable::kXmlNamespace);
  const PVUInt16 g = table.GetOrAddGrammar(u"urn:rich");
  table.SetMainGrammarIndex(g);
  PVSchemaGrammar& grammar = *table.GetGrammar(g);
  grammar.defaultPrefix = u"r";
  grammar.elementFormDefault = PVSchemaDecl::kQualified;
  const PVSchemaRef string = table.FindTypeRef(u"string", 0);

  auto size = std::make_unique<PVSchemaAtomicType>(u"size", PVSchemaSimpleType::kDefinedBySchema);
  size->baseType = table.FindTypeRef(u"token", 0);
  // Enumeration values accumulate: the second call adds to the first, and the round trip expects
  // two of them. Both are exactly 5 characters long, so they fit the maxLength set next.
  size->SetFacet(kPVSchemaFacetEnumeration, u"small");
  size->SetFacet(kPVSchemaFacetEnumeration, u"large");
  size->SetFacet(kPVSchemaFacetMaxLength, u"5");
  size->SetFacetFixed(kPVSchemaFacetMaxLength, true);
  // The move gives the type to the table, so from here on it is reached only through the returned
  // reference.
  const PVSchemaRef sizeType = table.AddTypeDef(std::move(size), g);
  auto sizes = std::make_unique<PVSchemaListType>(u"sizes", PVSchemaSimpleType::kDefinedBySchema);
  sizes->itemType = sizeType;
  table.AddTypeDef(std::move(sizes), g);
  auto either = std::make_unique<PVSchemaUnionType>(u"either");
  either->memberTypes.Add(sizeType);
  either->memberTypes.Add(table.FindTypeRef(u"int", 0));
  table.AddTypeDef(std::move(either), g);

  const PVSchemaRef base = table.AddTypeDef(std::make_unique<PVSchemaComplexType>(u"base"), g);
  auto doc = std::make_unique<PVSchemaComplexType>(u"docType");
  doc->baseType = base;
  doc->derivation = PVSchemaComplexType::kExtension;
  doc->mixed = true;
  const PVSchemaRef docType = table.AddTypeDef(std::move(doc), g);
  const PVSchemaRef allType = table.AddTypeDef(std::make_unique<PVSchemaComplexType>(u""), g);

  // Adds an element to the urn:rich grammar and returns its reference. Leaving out scope makes the
  // element global; passing a type's reference makes it local to that type, as with title.
  auto element = [&](std::u16string_view name, PVSchemaRef type, PVSchemaRef scope = PVSchemaRef::None()) {
    auto decl = std::make_unique<PVSchemaElementDecl>(name, scope, g);
    decl->type = type;
    return table.AddElementDecl(std::move(decl), g);
  };
  const PVSchemaRef docElement = element(u"doc", docType);
  const PVSchemaRef head = element(u"head", string);
  const PVSchemaRef member = element(u"member", string);
  const PVSchemaRef title = element(u"title", string, docType);
  // The wildcard is carried by an element declaration with an empty name and no type. After
  // reading, the test finds it again by that empty name in the scope of docType.
  const PVSchemaRef any = element(u"", PVSchemaRef::None(), docType);
  const PVSchemaRef box = element(u"box", allType);
  table.GetElementDecl(head)->abstract = true;
  // This one member is what gives head a different record version from member after reading: 3
  // against 2.
  table.GetElementDecl(head)->substitutionMembers.Add(member);
  table.GetElementDecl(title)->hasDefault = true;
  table.GetElementDecl(title)->value = u"Untitled";
  table.GetElementDecl(title)->nillable = true;
  auto wildcard = std::make_unique<PVSchemaWildcard>();
  wildcard->SetAny(false);
  wildcard->SetNegated(true);
  wildcard->AddNamespace(u"urn:rich");
  wildcard->AddNamespace(u"");
  table.GetElementDecl(any)->SetWildcard(std::move(wildcard));

  PVSchemaComplexType& baseDef = *table.GetTypeDef(base)->AsComplexType();
  auto id = std::make_unique<PVSchemaAttributeDecl>(u"id", base, g);
  id->type = table.FindTypeRef(u"ID", 0);
  id->use = PVSchemaAttributeDecl::kRequired;
  baseDef.attributeUses.Add(table.AddAttributeDecl(std::move(id), g));
  baseDef.contentModel.BeginGroup(PVSchemaGroupParticle::kSequence, 1, 1);
  baseDef.contentModel.AddElement(title, 1, 1);
  baseDef.contentModel.EndGroup();

  PVSchemaComplexType& docDef = *table.GetTypeDef(docType)->AsComplexType();
  docDef.localElements.Add(title);
  auto global = std::make_unique<PVSchemaAttributeDecl>(u"size", PVSchemaRef::None(), g);
  global->type = sizeType;
  const PVSchemaRef globalSize = table.AddAttributeDecl(std::move(global), g);
  // A use by ref starts from the reference to the global attribute and takes over its contents
  // through CopyFrom. The fixed value is set after the copy, so nothing copied can replace it.
  auto byRef = std::make_unique<PVSchemaAttributeDecl>(globalSize);
  byRef->scope = docType;
  byRef->CopyFrom(*table.GetAttributeDecl(globalSize));
  byRef->fixed = byRef->hasDefault = true;
  byRef->value = u"small";
  docDef.attributeUses.Add(table.AddAttributeDecl(std::move(byRef), g));
  // Each BeginGroup needs its own EndGroup, and groups opened in between become children. The
  // result is a choice, repeated zero or more times, between one or two head elements and a
  // sequence of an optional wildcard followed by box.
  docDef.contentModel.BeginGroup(PVSchemaGroupParticle::kChoice, 0, PVSchemaParticle::kUnbounded);
  docDef.contentModel.AddElement(head, 1, 2);
  docDef.contentModel.BeginGroup(PVSchemaGroupParticle::kSequence, 1, 1);
  docDef.contentModel.AddElement(any, 0, 1);
  docDef.contentModel.AddElement(box, 1, 1);
  docDef.contentModel.EndGroup();
  docDef.contentModel.EndGroup();

  PVSchemaComplexType& allDef = *table.GetTypeDef(allType)->AsComplexType();
  allDef.contentModel.BeginGroup(PVSchemaGroupParticle::kAll, 1, 1);
  allDef.contentModel.AddElement(title, 0, 1);
  allDef.contentModel.AddElement(docElement, 1, 1);
  allDef.contentModel.EndGroup();

  table.AddNotation(std::make_unique<PVSchemaNotationDecl>(PVSchemaNotationDecl{u"gif", u"-//GIF//", u"gif.exe"}), g);
  // Derivation runs last, when the types, attributes and content models it draws on are all in
  // place. For docType it adds the id inherited from base to its own size, which makes the two
  // attribute uses checked after reading.
  for (std::size_t k = 0; k < table.GetGrammarCount(); ++k) {
    const PVSchemaGrammar& each = *table.GetGrammar(PVUInt16(k));
    for (std::size_t n = 0; n < each.GetTypeCount(); ++n) {
      if (PVSchemaComplexType* complex = each.GetTypeDef(PVUInt16(n))->AsComplexType()) complex->Derive(table);
    }
  }
}

class SchemaRecord : public ::testing::Test {
protected:
  // GoogleTest builds a new fixture for each test, so tests do not share a folder. Within one
  // test, a file name such as old.rld can be written again.
  TempFolder folder;
};

TEST_F(SchemaRecord, WriteReadWriteGivesTheSameBytes) {
  PVSchemaDeclTable table;
  BuildRichTable(table);
  // WriteRecord returns the bytes of the file it wrote, so the second record can be compared with
  // the first directly.
  const std::string first = WriteRecord(folder, "first.rld", table);
  PVSchemaDeclTable read;
  // An empty message means the read succeeded. The test stops here otherwise, since everything
  // below looks into the table.
  ASSERT_EQ(ReadRecord(folder, "first.rld", read), u"");
  EXPECT_EQ(WriteRecord(folder, "second.rld", read), first);

  // Equal bytes alone would not reveal a value that is dropped on the first write, so the checks
  // from here on ask the read table for what BuildRichTable put in.
  const PVUInt16 g = read.GetMainGrammarIndex();
  ASSERT_EQ(g, 2);
  EXPECT_EQ(read.GetXmlNamespaceIndex(), 1);
  EXPECT_EQ(read.GetGrammar(g)->defaultPrefix, u"r");
  EXPECT_EQ(read.GetDefaultRootName(), u"doc");
  const PVSchemaElementDecl& head = *read.FindElementDecl(u"head", g, PVSchemaRef::None());
  EXPECT_EQ(head.recordVersion, 3);  // it has members
  EXPECT_TRUE(head.CanBeSubstitutedBy(read.FindElementRef(u"member", g, PVSchemaRef::None()), read));
  EXPECT_EQ(read.FindElementDecl(u"member", g, PVSchemaRef::None())->recordVersion, 2);
  const PVSchemaRef docType = read.FindTypeRef(u"docType", g);
  const PVSchemaWildcard* wildcard = read.FindElementDecl(u"", g, docType)->GetWildcard();
  ASSERT_NE(wildcard, nullptr);
  EXPECT_TRUE(wildcard->IsNegated());
  EXPECT_EQ(wildcard->GetNamespaces().size(), 2u);
  const PVSchemaComplexType& doc = *read.GetTypeDef(docType)->AsComplexType();
  EXPECT_TRUE(doc.derived);
  EXPECT_EQ(doc.attributeUses.GetSize(), 2u);  // own size, then the inherited id
  EXPECT_GT(doc.contentModel.GetStateCount(), 2u);
  ASSERT_NE(doc.contentModel.GetRoot(), nullptr);
  // A model that has been read carries no parent links, neither at the root nor in the groups
  // directly below it. Code working on such a model has to go down from the root.
  EXPECT_EQ(doc.contentModel.GetRoot()->parent, nullptr);
  for (const auto& child : doc.contentModel.GetRoot()->GetChildren()) {
    // The check must come before the cast, because children can also be plain element particles,
    // which are not PVSchemaGroupParticle objects.
    if (child->IsGroup()) {
      EXPECT_EQ(static_cast<const PVSchemaGroupParticle&>(*child).parent, nullptr);
    }
  }
  const auto& size = static_cast<const PVSchemaAtomicType&>(*read.GetTypeDef(read.FindTypeRef(u"size", g)));
  EXPECT_EQ(size.GetFacet(kPVSchemaFacetMaxLength), u"5");
  EXPECT_TRUE(size.IsFacetFixed(kPVSchemaFacetMaxLength));
  EXPECT_EQ(size.GetOwnEnumeration()->GetCount(), 2u);
  // The notation was added to grammar 2 but is found with 0xFFFF as the grammar, so that value
  // does not confine the search to one grammar.
  EXPECT_EQ(read.FindNotation(u"gif", 0xFFFF), 0);
}

// Values of an old record, written field by field.
class OldRecord {
public:
  OldRecord(const TempFolder& folder, const char* tag) : stream_(NewRecordFile(folder, "old.rld", tag)) {}
  // The comma operator writes first and then yields the object, which lets calls chain in file
  // order. The parameter type decides how many bytes are written, so choosing the wrong writer
  // shifts every field after it.
  OldRecord& Int32(PVInt32 v) { return stream_->WriteValue(v), *this; }
  OldRecord& Int16(PVInt16 v) { return stream_->WriteValue(v), *this; }
  OldRecord& Byte(PVUInt8 v) { return stream_->WriteValue(v), *this; }
  // The item goes out before the grammar, the reverse of the parameter order: Ref(1, 0) writes 0
  // and then 1.
  OldRecord& Ref(PVUInt16 grammar, PVUInt16 item) { return Int16(PVInt16(item)).Int16(PVInt16(grammar)); }
  OldRecord& None() { return Ref(0xFFFF, 0xFFFF); }
  // The length is a 32-bit count of UTF-16 units, not bytes, and no terminator follows: u"top" is
  // written as 3 and then three units.
  OldRecord& String(std::u16string_view text) {
    Int32(PVInt32(text.size()));
    stream_->WriteArray(text.data(), text.size());
    return *this;
  }
  // A grammar of one global element of the given type and nothing else.
  OldRecord& Grammar(std::u16string_view uri, PVInt16 index, std::u16string_view element, PVUInt16 typeGrammar) {
    String(uri).Int16(index);
    Int32(1);  // one element declaration: base record, nillable, abstract, no members, id
    // The type reference names item 0 of typeGrammar, which is the anyType that this same function
    // writes as the single type of each grammar.
    String(element).Int16(index).None().Ref(typeGrammar, 0).Byte(0).Byte(0).String(u"").Int32(1);
    Byte(0).Byte(0).Int32(0).Int16(0);
    Int32(0);  // no attributes
    Int32(1).Int32(0).String(u"anyType");  // one type: the any type
    Int32(0);  // no notations
    return Int32(1).Int32(1);
  }
  // Destroys the stream so that the file is complete before it is read. No writer may be called
  // afterwards, as each one uses stream_ without a check.
  void Close() { stream_.reset(); }

private:
  std::unique_ptr<PVFileStream> stream_;
};

TEST_F(SchemaRecord, OlderFormatsRead) {
  {
    OldRecord record(folder, "XMLSchema_1b");
    // The fourth value, 1, is the main grammar index, which the shorter XMLSchema_1a header below
    // does not have. The last value is the number of grammars that follow.
    record.Int16(2).Int16(0).Int16(-1).Int16(1).Int32(2);
    record.Grammar(kXsdUri, 0, u"schema", 0).Grammar(u"urn:b", 1, u"top", 0);
    record.Close();
    PVSchemaDeclTable table;
    ASSERT_EQ(ReadRecord(folder, "old.rld", table), u"");
    EXPECT_EQ(table.GetMainGrammarIndex(), 1);
    EXPECT_EQ(table.GetDefaultRootName(), u"top");
    EXPECT_EQ(table.GetGrammar(1)->defaultPrefix, u"");
    EXPECT_EQ(table.GetElementDecl(PVSchemaRef(1, 0))->recordVersion, 1);  // substitution off
    EXPECT_EQ(table.GetElementDecl(PVSchemaRef(1, 0))->GetWildcard(), nullptr);
  }
  // Without the main grammar index it is rebuilt from the grammars' namespaces.
  const struct {
    std::vector<std::u16string> uris;
    // The expected index is that of the grammar whose namespace is neither the schema's nor XML's,
    // or 0 if there is none. For schema, urn:b, XML it is therefore 1, not the last index 2.
    PVUInt16 main;
  } cases[] = {
      {{kXsdUri.data()}, 0},
      {{kXsdUri.data(), u"urn:b"}, 1},
      {{kXsdUri.data(), PVSchemaDeclTable::kXmlNamespace.data()}, 0},
      {{kXsdUri.data(), PVSchemaDeclTable::kXmlNamespace.data(), u"urn:c"}, 2},
      {{kXsdUri.data(), u"urn:b", PVSchemaDeclTable::kXmlNamespace.data()}, 1},
  };
  for (const auto& c : cases) {
    // Names the number of namespaces when a case fails; 2 and 3 each occur twice, so the expected
    // index is needed to tell those cases apart.
    SCOPED_TRACE(c.uris.size());
    OldRecord record(folder, "XMLSchema_1a");
    record.Int16(PVInt16(c.uris.size())).Int16(0).Int16(-1).Int32(PVInt32(c.uris.size()));
    for (std::size_t k = 0; k < c.uris.size(); ++k) record.Grammar(c.uris[k], PVInt16(k), u"e", 0);
    record.Close();
    PVSchemaDeclTable table;
    ASSERT_EQ(ReadRecord(folder, "old.rld", table), u"");
    EXPECT_EQ(table.GetMainGrammarIndex(), c.main);
  }
}

TEST_F(SchemaRecord, ANewerTableVersionIsRefused) {
  {
    // The tag is the current one, so the version number alone makes this record unacceptable. The
    // block ends the stream's life before the file is read.
    const std::unique_ptr<PVFileStream> stream = NewRecordFile(folder, "new.rld", PVXSchemaBinaryRule::kFormatTag);
    stream->WriteValue(PVInt32(PVSchemaDeclTable::kRecordVersion + 1));
    stream->WriteValue(PVInt16(0));
  }
  PVSchemaDeclTable table;
  EXPECT_EQ(ReadRecord(folder, "new.rld", table), pvLoadMessage(kPVSchemaUnexpectedVersion));

  PVXSchemaBinaryRule::UnexpectedVersionException failure;
  // Eight units hold seven characters and the terminator. A message cut to fit still counts as
  // success, hence the comparison with the first seven characters.
  PVWChar small[8];
  EXPECT_TRUE(failure.GetErrorMessage(small, 8));
  EXPECT_EQ(std::u16string(small), std::u16string(pvLoadMessage(kPVSchemaUnexpectedVersion)).substr(0, 7));
}

// Whatever a damaged record holds, reading it fails with a message or gives
// a table whose questions can be asked.
void AskEverything(const PVSchemaDeclTable& table) {
  (void)table.GetDefaultRootName();
  for (std::size_t k = 0; k < table.GetGrammarCount(); ++k) {
    const PVSchemaGrammar& grammar = *table.GetGrammar(PVUInt16(k));
    for (std::size_t n = 0; n < grammar.GetElementCount(); ++n) {
      const PVSchemaElementDecl& decl = *grammar.GetElementDecl(PVUInt16(n));
      // Results are dropped here and below, because an altered record may rightly give any answer;
      // what matters is that the call returns. Element 0 exists whenever this loop body runs.
      decl.CanBeSubstitutedBy(PVSchemaRef(PVUInt16(k), 0), table);
      (void)table.GetNamespaceURI(decl);
    }
    for (std::size_t n = 0; n < grammar.GetTypeCount(); ++n) {
      const PVSchemaTypeDef& type = *grammar.GetTypeDef(PVUInt16(n));
      if (const PVSchemaSimpleType* simple = type.AsSimpleType()) {
        // An altered reference can make a type lead back to itself. Asking with the type's own
        // reference exercises such a circle, and a walk that did not end would hang the test.
        simple->DependsOn(table, PVSchemaRef(PVUInt16(k), PVUInt16(n)));
        simple->GetAttributeTypeCode(&table);
        PVWChar message[32];
        simple->Validate(&table, u"x", message, 32);
      } else if (const PVSchemaComplexType* complex = type.AsComplexType()) {
        const PVSchemaContentModel& model = complex->contentModel;
        // The target of each transition is used directly as a state index, so this loop relies on
        // the reader having refused targets outside the state count.
        for (std::size_t s = 0; s < model.GetStateCount(); ++s) {
          for (const auto& transition : model.GetState(s).GetTransitions())
            model.GetState(std::size_t(transition.target)).NextState(transition.label, &table);
        }
      }
    }
  }
}

TEST_F(SchemaRecord, CutRecordsAreRefused) {
  PVSchemaDeclTable table;
  BuildRichTable(table);
  const std::string whole = WriteRecordBytes(table);
  EXPECT_EQ(whole, WriteRecord(folder, "whole.rld", table));  // the buffer holds what a file holds
  // The format tag ends at the first zero byte, and damage starts just after it. With that zero at
  // offset 12, the shortest cut keeps 13 bytes: the tag and nothing else.
  const std::size_t signature = whole.find('\0') + 1;
  for (std::size_t length = signature; length < whole.size(); ++length) {
    // A new table for each cut keeps whatever a refused read left behind out of the next attempt.
    PVSchemaDeclTable read;
    ASSERT_FALSE(ReadRecordBytes(whole.substr(0, length), read).empty()) << "cut at " << length;
  }
  PVSchemaDeclTable read;
  // The uncut bytes pass through the same function, which shows that the refusals above come from
  // the cuts.
  EXPECT_EQ(ReadRecordBytes(whole, read), u"");
}

TEST_F(SchemaRecord, AlteredRecordsFailWithAMessageOrHoldTogether) {
  PVSchemaDeclTable table;
  BuildRichTable(table);
  const std::string whole = WriteRecordBytes(table);
  const std::size_t signature = whole.find('\0') + 1;
  // A fixed seed makes each run alter the same places. The generator's raw output is used with %,
  // since the standard distributions may give different numbers in different libraries.
  std::mt19937 random(86);
  // Values at the edges of 16-bit and 32-bit fields, where counts, indexes and signs are most
  // likely to go wrong; 0xFFFF is also each half of a None reference.
  const PVUInt32 interesting[] = {0, 1, 2, 3, 0xFFFF, 0x7FFF, 0x8000, 0xFFFFFFFF, 0x7FFFFFFF, 0x10000};
  std::size_t refused = 0;
  constexpr int kRounds = 4000;
  for (int round = 0; round < kRounds; ++round) {
    std::string altered = whole;
    // Subtracting 3 leaves room for a four-byte word. With 100 bytes and signature 13, the offset
    // runs from 13 to 96, so the last byte touched is 99. It need not line up with a field, so one
    // word can change parts of two.
    const std::size_t at = signature + random() % (whole.size() - signature - 3);
    const PVUInt32 word = random() % 2 ? interesting[random() % std::size(interesting)] : PVUInt32(random());
    // Stores the word with its low byte first: 0x10000 becomes the bytes 0, 0, 1, 0.
    for (int b = 0; b < 4; ++b) altered[at + std::size_t(b)] = char(word >> (8 * b));
    PVSchemaDeclTable read;
    const std::u16string message = ReadRecordBytes(altered, read);
    if (!message.empty()) {
      ++refused;
      continue;
    }
    // Only tables from accepted records are questioned; a refused one may be half filled.
    AskEverything(read);
  }
  // More than 1000 of the 4000 rounds must be refused, so a reader that accepted nearly everything
  // would fail here even if no question went wrong.
  EXPECT_GT(refused, std::size_t(kRounds / 4));
}

}  // namespace
