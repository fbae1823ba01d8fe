/*
 * Checks how marked section keywords become status words, and how the entity tables store, look
 * up, import and stream their declarations. The table tests share one path: a name is added to get
 * an id, the id is given a declaration, and the getters then read it back by id. RoundTrip sends a
 * table through a file, while twoSets supplies the linked sets behind the lookup, import and
 * listing tests. A table has to be linked to its sets before it can resolve names through them.
 */
#include "base/streams/pvfilestream.h"
#include "platform/text/pvutf.h"
#include "model/document/pventityreflist.h"
#include "model/document/pventitytable.h"
#include "model/nodes/pvmarkedsectionstatus.h"
#include "model/document/pvparamentitytable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Null turns into visible text, so a check against u"" also proves that the getter returned an
// empty string and not null.
std::u16string S(const PVWChar* text) { return text ? text : u"(null)"; }

// Writes the object to a file, checks its stream size and reads it back. The
// file is named after the running test, since tests run in parallel.
template <class T>
void RoundTrip(const T& source, T& back) {
  // The name leaves out the suite, so two tests that call this need different names even in
  // different suites, or they would share one file.
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  const std::u16string path = pvFromUtf8(::testing::TempDir() + "entity_table_" + test + ".bin");
  {
    // The inner block ends the writer's lifetime before the same path is opened for reading.
    PVFileStream out(path.c_str(), PVStream::kWriteBinary);
    source.WriteTo(out);
    EXPECT_EQ(out.Tell(), PVInt64(source.StreamSize(out)));
  }
  PVFileStream in(path.c_str(), PVStream::kReadBinary);
  back.ReadFrom(in);
  // Catches a reader that stops short: the values compared later could still be right while bytes
  // are left over.
  EXPECT_TRUE(in.AtEnd());
}

// The words are sums of bits: "temp rcdata" gives 1 + 8 + 2 = 11 and "ignore" gives 16 + 2 = 18.
// Keywords match in any case and inside longer words, yet the CDATA within RCDATA must not count,
// so "RCDATA" alone is 10. When both are given CDATA wins, giving 4 + 2 = 6.
TEST(MarkedSectionStatus, ParseKeywords) {
  struct Case {
    const PVWChar* text;
    PVUInt16 word;
  } cases[] = {
      {u"ignore", 18},  {u"XIGNOREY", 18},     {u"", 2},          {u"temp rcdata", 11},
      {u"RCDATA CDATA", 6}, {u"CDATA", 6},     {u"include", 2},   {u"RCDATA", 10},
  };
  for (const auto& c : cases) EXPECT_EQ(PVMarkedSectionStatus::Parse(c.text), c.word) << S(c.text).size();
  // Null differs from empty text, which gives 2.
  EXPECT_EQ(PVMarkedSectionStatus::Parse(nullptr), 0);
}

// Stricter than Parse: the text needs at least one keyword and nothing but whole keywords between
// white space. "XIGNOREY" parses to 18 but is no list, so a parsed word alone cannot tell whether
// the text was a status.
TEST(MarkedSectionStatus, OnlyAKeywordListIsAStatus) {
  const struct {
    const PVWChar* text;
    bool list;
  } cases[] = {
      {u"IGNORE", true},  {u" ignore\n", true}, {u"TEMP RCDATA", true}, {u"include\tTemp", true},
      {u"", false},       {u"  ", false},        {u"XIGNOREY", false},   {u"IGNORE x", false},
      {u"|para", false},  {u"(a|b)", false},     {nullptr, false},
  };
  for (const auto& c : cases) EXPECT_EQ(PVMarkedSectionStatus::IsKeywordList(c.text), c.list) << pvToUtf8(S(c.text));
}

// Bit 2 is spelled INCLUDE when it stands alone; with TEMP it is left out, so 3 gives "TEMP". TEMP
// comes last, as 19 = 16 + 2 + 1 gives "IGNORE TEMP".
TEST(MarkedSectionStatus, LiteralText) {
  EXPECT_EQ(PVMarkedSectionStatus::LiteralText(3), u"TEMP");
  EXPECT_EQ(PVMarkedSectionStatus::LiteralText(0), u"");
  EXPECT_EQ(PVMarkedSectionStatus::LiteralText(19), u"IGNORE TEMP");
  EXPECT_EQ(PVMarkedSectionStatus::LiteralText(10), u"RCDATA");
  EXPECT_EQ(PVMarkedSectionStatus::LiteralText(2), u"INCLUDE");
  EXPECT_EQ(PVMarkedSectionStatus::LiteralText(6 | 1), u"CDATA TEMP");
}

TEST(ParamEntityTable, StatusEntityDropsText) {
  PVParamEntityTable t;
  const PVUInt16 id = t.AddEntity(u"draft");
  t.SetTextEntity(id, nullptr, u"INCLUDE", 2);
  ASSERT_TRUE(t.HasText(id));
  // Flags of 0 leave the stored text alone, whereas 16 below discards it.
  t.SetEntity(id, nullptr, 0);
  EXPECT_TRUE(t.HasText(id));
  t.SetEntity(id, nullptr, 16);
  EXPECT_EQ(t.GetStatusFlags(id), 16);
  EXPECT_FALSE(t.HasText(id));
  EXPECT_EQ(S(t.GetText(id)), u"");
}

TEST(ParamEntityTable, RemoveMovesLaterStrings) {
  PVParamEntityTable t;
  const PVUInt16 a = t.AddEntity(u"a"), b = t.AddEntity(u"b"), c = t.AddEntity(u"c");
  t.SetTextEntity(a, u"comment a", u"IGNORE", 18);
  t.SetTextEntity(b, u"comment b", u"text b", 2);
  t.SetTextEntity(c, nullptr, u"text c", 2);
  // The ids b and c were taken before this removal and must stay valid after it. Entity a owns a
  // comment and a text, so both strings have to go without disturbing what the other ids read.
  EXPECT_TRUE(t.RemoveEntity(a));
  EXPECT_EQ(S(t.GetText(b)), u"text b");
  EXPECT_EQ(S(t.GetComment(b)), u"comment b");
  EXPECT_EQ(S(t.GetText(c)), u"text c");
  EXPECT_TRUE(t.RemoveEntity(c));  // no comment: only its text goes
  EXPECT_EQ(S(t.GetText(b)), u"text b");
  EXPECT_EQ(t.Lookup(u"a"), PVNameTable::kNoId);
}

TEST(ParamEntityTable, DeclaredThroughParentNamesAndImport) {
  // Declared before the table, so the names outlive the table that is handed their address.
  PVParamEntityNames names;
  names.Add(u"fromRules");
  PVParamEntityTable t;
  EXPECT_FALSE(t.IsDeclared(u"fromRules"));
  t.SetParentNames(&names);
  EXPECT_TRUE(t.IsDeclared(u"fromRules"));

  PVParamEntityTable other;
  const PVUInt16 src = other.AddEntity(u"x");
  other.SetTextEntity(src, u"c", u"CDATA", 6);
  PVUInt16 newId = 0;
  ASSERT_TRUE(t.ImportEntity(other, src, newId));
  EXPECT_EQ(S(t.GetText(newId)), u"CDATA");
  EXPECT_EQ(t.GetStatusFlags(newId), 6);
  PVUInt16 again = 0;
  // A repeated import reports false but still fills in the id of the entity already there, so
  // callers can use the id either way.
  EXPECT_FALSE(t.ImportEntity(other, src, again));
  EXPECT_EQ(again, newId);
}

TEST(ParamEntityTable, EmptyTextStoresNothingAndRoundTrips) {
  PVParamEntityTable t;
  const PVUInt16 id = t.AddEntity(u"e");
  t.SetTextEntity(id, nullptr, u"", 0);
  // Empty text counts as no text, and the same id can be given a real one afterwards.
  EXPECT_FALSE(t.HasText(id));
  t.SetTextEntity(id, u"note", u"TEMP", 3);
  t.AddUse(id);
  PVParamEntityTable back;
  RoundTrip(t, back);
  // The id is looked up again by name, so the test does not depend on ids surviving the stream.
  // The use count of 1 checked below shows that uses are written too.
  const PVUInt16 r = back.Lookup(u"e");
  ASSERT_NE(r, PVNameTable::kNoId);
  EXPECT_EQ(S(back.GetText(r)), u"TEMP");
  EXPECT_EQ(S(back.GetComment(r)), u"note");
  EXPECT_EQ(back.GetUseCount(r), 1u);
}

TEST(EntityTable, NewTableHasNoDefault) {
  PVEntityTable t;
  // No entity was ever added, so 42 is an unknown id: the getters answer with kind 8 and empty
  // text instead of failing.
  EXPECT_EQ(t.GetKind(42), 8);
  EXPECT_EQ(S(t.GetText(42)), u"");
  // Linking without any sets still creates the default entity, with placeholder text and a use
  // count of 1 although AddUse was not called.
  t.LinkDocTypeSets();
  const PVUInt16 d = t.Lookup(u"#DEFAULT");
  ASSERT_NE(d, PVNameTable::kNoId);
  EXPECT_TRUE(t.IsDefaultEntity(d));
  EXPECT_EQ(S(t.GetText(d)), u"NOT DEFINED");
  EXPECT_EQ(t.GetUseCount(d), 1u);
}

TEST(EntityTable, DeclarationsAndRemoval) {
  PVEntityTable t;
  const PVUInt16 a = t.AddEntity(u"a"), b = t.AddEntity(u"b"), c = t.AddEntity(u"c");
  // A duplicate name yields kNoId, not the existing id; Lookup is the way to find that one.
  EXPECT_EQ(t.AddEntity(u"a"), PVNameTable::kNoId);
  t.DeclareInternal(a, 7, nullptr, u"alpha");
  t.DeclareExternalText(b, 1, u"note", u"b.xml", u"-//B//EN");
  t.DeclareExternalData(c, 4, nullptr, u"c.png", nullptr, u"png");
  EXPECT_TRUE(t.IsInternalEntity(a));
  EXPECT_TRUE(t.IsExternalTextEntity(b));
  EXPECT_TRUE(t.IsExternalDataEntity(c));
  EXPECT_EQ(S(t.GetComment(a)), u"");
  EXPECT_EQ(S(t.GetNotationName(c)), u"png");
  EXPECT_TRUE(t.RemoveEntity(a));
  // As in the parameter entity table, removing a must leave the ids and strings of b and c intact.
  EXPECT_EQ(S(t.GetSystemId(b)), u"b.xml");
  EXPECT_EQ(S(t.GetPublicId(b)), u"-//B//EN");
  EXPECT_EQ(S(t.GetComment(b)), u"note");
  EXPECT_EQ(S(t.GetSystemId(c)), u"c.png");
  EXPECT_EQ(t.CountLocalEntities(), 2u);
}

TEST(EntityTable, ImportAndStreamForm) {
  PVEntityTable source;
  const PVUInt16 s = source.AddEntity(u"chap");
  source.DeclareExternalText(s, 1, nullptr, u"chap.xml", nullptr);
  PVEntityTable target;
  bool added = false;
  const PVUInt16 id = target.ImportEntity(source, s, &added);
  ASSERT_TRUE(added);
  EXPECT_EQ(S(target.GetSystemId(id)), u"chap.xml");
  // A second import returns the id from the first and clears the flag, so the flag alone tells a
  // new entity from a known one.
  EXPECT_EQ(target.ImportEntity(source, s, &added), id);
  EXPECT_FALSE(added);

  // Adds the default entity before writing. The table read back is never linked itself, so its
  // default entity must come from the stream.
  target.LinkDocTypeSets();
  PVEntityTable back;
  RoundTrip(target, back);
  EXPECT_EQ(S(back.GetSystemId(back.Lookup(u"chap"))), u"chap.xml");
  EXPECT_TRUE(back.IsDefaultEntity(back.Lookup(u"#DEFAULT")));
}

// Two sets as a DTD would give them: ISO Latin 1 read first, then a set of
// the DTD's own that declares one name again and a default entity.
PVSharedEntitySets twoSets() {
  auto sets = std::make_shared<PVEntitySetList>();
  PVEntityDefSet latin(u"ISO Latin 1");
  latin.Add({u"eacute", PVEntityTable::kInternalText, u"&#233;", u"", u""});
  latin.Add({u"eacute", PVEntityTable::kInternalText, u"later", u"", u""});  // the first holds
  PVEntityDefSet own(u"own");
  own.Add({u"eacute", PVEntityTable::kInternalText, u"second", u"", u""});
  own.Add({u"logo", PVEntityTable::kNData, u"logo.png", u"", u"png"});
  own.Add({u"#DEFAULT", PVEntityTable::kInternalCData, u"??", u"", u""});
  // The push order fixes the set indexes that the tests compare: latin is 0 and own is 1.
  sets->push_back(std::move(latin));
  sets->push_back(std::move(own));
  return sets;
}

TEST(EntityTableSets, ANameTheTableDoesNotDeclareIsFoundInTheFirstSetThatDoes) {
  PVEntityTable t;
  t.LinkDocTypeSets(twoSets());
  // The default entity takes the set's declaration.
  const PVUInt16 d = t.Lookup(u"#DEFAULT");
  EXPECT_EQ(S(t.GetText(d)), u"??");
  EXPECT_TRUE(t.IsFromLinkedSet(d));

  const PVEntityRefEntry eacute = t.GetEntityRef(u"eacute");
  EXPECT_EQ(eacute.kind, PVEntityTable::kSourceLinkedSet);
  EXPECT_EQ(eacute.set, 0);
  const PVEntityRefEntry logo = t.GetEntityRef(u"logo");
  EXPECT_EQ(logo.set, 1);
  EXPECT_TRUE(t.GetEntityRef(u"nosuch").IsNull());

  // A name referenced but undeclared here still finds the set's declaration.
  const PVUInt16 e = t.AddEntity(u"eacute");
  // Adding a name does not declare it, so the lookup still passes through to the sets until
  // SetEntityRef or a Declare call binds the id.
  EXPECT_EQ(t.GetEntityRef(u"eacute").kind, PVEntityTable::kSourceLinkedSet);
  t.SetEntityRef(e, eacute);
  EXPECT_EQ(S(t.GetText(e)), u"&#233;");
  EXPECT_TRUE(t.IsFromLinkedSet(e));
  // Neither the default entity nor eacute counts as local here, since both take their declarations
  // from a set.
  EXPECT_EQ(t.CountLocalEntities(), 0u);
  const PVUInt16 l = t.AddEntity(u"logo");
  t.SetEntityRef(l, logo);
  EXPECT_TRUE(t.IsExternalDataEntity(l));
  EXPECT_EQ(S(t.GetNotationName(l)), u"png");

  // The document's own declaration wins over the sets.
  const PVUInt16 own = t.AddEntity(u"mine");
  t.DeclareInternal(own, PVEntityTable::kInternalText, nullptr, u"x");
  EXPECT_EQ(t.GetEntityRef(u"mine").kind, PVEntityTable::kSourceTable);
}

TEST(EntityTableSets, AnImportedSetEntityStaysTheSetsOnlyWhereTheTypeDeclaresIt) {
  const PVSharedEntitySets sets = twoSets();
  PVEntityTable source;
  source.LinkDocTypeSets(sets);
  const PVUInt16 e = source.AddEntity(u"eacute");
  source.SetEntityRef(e, source.GetEntityRef(u"eacute"));

  PVEntityTable sameType;
  // Shares the very list that source is linked to, so the imported entity can stay a reference to
  // the set.
  sameType.LinkDocTypeSets(sets);
  bool added = false;
  const PVUInt16 there = sameType.ImportEntity(source, e, &added);
  EXPECT_TRUE(added);
  EXPECT_TRUE(sameType.IsFromLinkedSet(there));

  // Another type knows no such entity: the declaration becomes the
  // document's own and is written with it.
  PVEntityTable otherType;
  otherType.LinkDocTypeSets();
  const PVUInt16 own = otherType.ImportEntity(source, e, &added);
  EXPECT_TRUE(otherType.IsLocalEntity(own));
  EXPECT_EQ(S(otherType.GetText(own)), u"&#233;");
}

}  // namespace

// The entities a document can refer to: its own and the sets', by name,
// each name once with the declaration that holds for it.
TEST(EntityRefList, OwnAndLinkedEntitiesInNameOrderEachNameOnce) {
  PVEntityTable t;
  t.LinkDocTypeSets(twoSets());
  const PVUInt16 zeta = t.AddEntity(u"zeta");
  t.DeclareExternalData(zeta, PVEntityTable::kNData, nullptr, u"z.png", nullptr, u"png");
  const PVUInt16 logo = t.AddEntity(u"logo");
  t.DeclareInternal(logo, PVEntityTable::kInternalText, nullptr, u"text logo");
  t.AddEntity(u"alpha");  // referenced, never declared

  const PVEntityRefList list(t);
  std::u16string names;
  for (std::size_t i = 0; i < list.Count(); ++i) names += list.At(i).name + u" ";
  // Six names reduce to three: alpha has no declaration, #DEFAULT is not listed, and logo,
  // declared in both places, appears once.
  EXPECT_EQ(names, u"eacute logo zeta ");
  EXPECT_EQ(list.At(0).ref.kind, PVEntityTable::kSourceLinkedSet);
  EXPECT_EQ(list.At(0).ref.set, 0);  // the first set's declaration holds
  EXPECT_EQ(list.At(1).ref.kind, PVEntityTable::kSourceTable);  // the document's own hides the set's data entity
  EXPECT_EQ(list.At(1).kind, PVEntityTable::kInternalText);
  ASSERT_NE(list.FirstOfKind(PVEntityTable::kNData), nullptr);
  // The set's logo is also kNData and sorts before zeta, but the document's internal text logo
  // hides it.
  EXPECT_EQ(list.FirstOfKind(PVEntityTable::kNData)->name, u"zeta");

  // Without the document's own "logo" the set's data entity comes first by name.
  PVEntityTable bare;
  bare.LinkDocTypeSets(twoSets());
  ASSERT_NE(PVEntityRefList(bare).FirstOfKind(PVEntityTable::kNData), nullptr);
  // Each list is a temporary, so the name is read within the expression that builds it.
  EXPECT_EQ(PVEntityRefList(bare).FirstOfKind(PVEntityTable::kNData)->name, u"logo");
  // A table that was never linked has no sets and contributes no default entity, so its list is
  // empty.
  EXPECT_EQ(PVEntityRefList(PVEntityTable()).Count(), 0u);
}
