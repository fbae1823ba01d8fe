#include "model/doctype/pvcompileddoctype.h"
#include "model/rules/pvrulestables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::u16string S(const PVWChar* text) { return text ? text : u"(null)"; }

class CompiledDocType : public ::testing::Test {
protected:
  void SetUp() override {
    book = dt.AddElement(u"book", kPVContentElement, 0, u"A book", false, nullptr);
    para = dt.AddElement(u"para", kPVContentMixed, 0, u"A paragraph", false, nullptr);
    img = dt.AddElement(u"img", kPVContentEmpty, 0, nullptr, false, nullptr);
  }
  PVCompiledDocType dt;
  PVInt16 book = -1, para = -1, img = -1;
};

TEST_F(CompiledDocType, ElementsAndPseudoNames) {
  EXPECT_EQ(dt.GetKind(), 0);
  EXPECT_EQ(dt.GetElementCount(), 3);
  EXPECT_EQ(dt.ElementIdByName(u"para"), para);
  EXPECT_EQ(dt.AddElement(u"para", 0, 0, nullptr, false, nullptr), -1);
  EXPECT_EQ(S(dt.ElementName(-1)), u".NONSGML");
  EXPECT_EQ(dt.ElementIdByName(u".NONSGML"), -1);
  EXPECT_EQ(dt.ElementIdByName(u".COMMENT"), -2);
  EXPECT_EQ(dt.ElementIdByName(u".comment"), -1);
  dt.SetCaseSensitive(false);
  EXPECT_EQ(dt.ElementIdByName(u".comment"), -2);
  EXPECT_EQ(dt.ElementIdByName(u"PARA"), para);
  EXPECT_EQ(S(dt.GetElementDescription(para)), u"A paragraph");
  EXPECT_EQ(dt.GetContentKind(img), kPVContentEmpty);
  EXPECT_TRUE(dt.IsAddedElement(img));
  dt.MarkLoaded();
  EXPECT_FALSE(dt.IsAddedElement(img));
}

// Names are looked up as they stand, with case ignored where the type says
// so: letters beyond ASCII fold too, and of two names equal without case the
// first declared answers.
TEST_F(CompiledDocType, NamesFoundWithCaseIgnoredBeyondAscii) {
  const PVInt16 cafe = dt.AddElement(u"caf\u00E9", kPVContentMixed, 0, nullptr, false, nullptr);
  const PVInt16 upper = dt.AddElement(u"Book", kPVContentMixed, 0, nullptr, false, nullptr);
  EXPECT_GE(upper, 0);  // another name while case counts
  EXPECT_EQ(dt.ElementIdByName(u"CAF\u00C9"), -1);
  dt.SetCaseSensitive(false);
  EXPECT_EQ(dt.ElementIdByName(u"CAF\u00C9"), cafe);
  EXPECT_EQ(dt.ElementIdByName(u"Caf\u00E9"), cafe);
  EXPECT_EQ(dt.ElementIdByName(u"BOOK"), book);
  EXPECT_EQ(dt.ElementIdByName(u"BOOKS"), -1);
  EXPECT_EQ(dt.ElementIdByName(u"BOO"), -1);
  EXPECT_EQ(dt.ElementIdByName(u"IMG"), img);
  const std::u16string_view within = u"<para>";
  const PVRulesTables& tables = dt.Tables();
  EXPECT_EQ(tables.Find(within.substr(1, 4)), para);
}

// A tag's name as the parser hands it (folded or not) finds what the name
// finds, under either case rule: the first of names equal without case,
// letters beyond ASCII and pseudo elements included.
TEST_F(CompiledDocType, TagNamesFindWhatNamesFind) {
  dt.AddElement(u"Book", kPVContentMixed, 0, nullptr, false, nullptr);
  dt.AddElement(u"caf\u00E9", kPVContentMixed, 0, nullptr, false, nullptr);
  dt.AddElement(u"\u00FF", kPVContentMixed, 0, nullptr, false, nullptr);
  const std::u16string names[] = {u"book", u"BOOK", u"Book", u"PARA", u"CAF\u00C9", u"caf\u00E9",
                                  u"\u00FF", u"\u0178", u".COMMENT", u".comment", u"BOO", u""};
  for (bool caseSensitive : {true, false}) {
    dt.SetCaseSensitive(caseSensitive);
    for (std::size_t i = 0; i < std::size(names); ++i)
      EXPECT_EQ(dt.ElementIdByTagName(names[i]), dt.ElementIdByName(names[i].c_str()))
          << "name " << i << ", case sensitive " << caseSensitive;
  }
  EXPECT_EQ(dt.ElementIdByTagName(u"BOOK"), book);
}

// Names are found as they are and, without case, the first of names equal
// without case; across the index's growth, and for names longer than tags
// commonly are.
TEST_F(CompiledDocType, NamesAreFoundByTheirCaseRuleAsTheTableGrows) {
  std::vector<std::u16string> names;
  for (int i = 0; i < 600; ++i) {
    std::u16string name = u"e" + std::u16string(std::size_t(i % 7), u'x');
    name += PVWChar(u'a' + i % 26);
    name += PVWChar(u'0' + i / 26 % 10);
    name += PVWChar(u'0' + i / 260);
    names.push_back(name);
  }
  const std::u16string longName = u"l" + std::u16string(100, u'o') + u"ng";
  names.push_back(longName);
  std::vector<PVInt16> ids;
  for (const std::u16string& name : names)
    ids.push_back(dt.AddElement(name.c_str(), kPVContentMixed, 0, nullptr, false, nullptr));
  const PVInt16 upper = dt.AddElement(u"PARA", kPVContentMixed, 0, nullptr, false, nullptr);
  ASSERT_GE(upper, 0);
  for (std::size_t i = 0; i < names.size(); ++i) {
    ASSERT_GE(ids[i], 0) << i;
    EXPECT_EQ(dt.ElementIdByName(names[i].c_str()), ids[i]) << i;
  }
  EXPECT_EQ(dt.ElementIdByName(u"PARA"), upper);
  EXPECT_EQ(dt.ElementIdByName(u"par"), -1);
  EXPECT_EQ(dt.ElementIdByName(u"paras"), -1);
  dt.SetCaseSensitive(false);
  EXPECT_EQ(dt.ElementIdByName(u"PARA"), para);  // the first of the two
  EXPECT_EQ(dt.ElementIdByName(u"Para"), para);
  std::u16string shouted = longName;
  for (auto& c : shouted) c = PVWChar(c - 32);
  EXPECT_EQ(dt.ElementIdByName(shouted.c_str()), ids.back());
  EXPECT_EQ(dt.ElementIdByName(u"EA00"), ids[0]);
  EXPECT_EQ(dt.ElementIdByName(u"PAR"), -1);
}

// Names are compared a word of four units at a time, the last word read
// overlapping the one before: names of each length around the word's, equal
// but for one unit at any place, are each found as themselves, and a name
// that differs from all of them in one unit is not found.
TEST_F(CompiledDocType, NamesDifferingInOneUnitAnywhereAreTold) {
  for (std::size_t length = 1; length <= 9; ++length) {
    const std::u16string same(length, u'q');
    const PVInt16 base = dt.AddElement(same.c_str(), kPVContentMixed, 0, nullptr, false, nullptr);
    ASSERT_GE(base, 0) << length;
    for (std::size_t at = 0; at < length; ++at) {
      std::u16string other = same;
      other[at] = u'r';
      const PVInt16 id = dt.AddElement(other.c_str(), kPVContentMixed, 0, nullptr, false, nullptr);
      ASSERT_GE(id, 0) << length << " " << at;
      EXPECT_EQ(dt.ElementIdByTagName(other), id) << length << " " << at;
      other[at] = u's';
      EXPECT_EQ(dt.ElementIdByTagName(other), -1) << length << " " << at;
    }
    EXPECT_EQ(dt.ElementIdByTagName(same), base) << length;
  }
}

// Names longer than the index keeps a length for beside each name are told
// apart by their units: equal lengths and unequal ones alike.
TEST_F(CompiledDocType, NamesLongerThanTheLengthKeptAreTold) {
  const std::u16string longer(70000, u'n');
  const std::u16string longest = longer + u'n';
  std::u16string otherEnd = longer;
  otherEnd.back() = u'm';
  const PVInt16 a = dt.AddElement(longer.c_str(), kPVContentMixed, 0, nullptr, false, nullptr);
  const PVInt16 b = dt.AddElement(longest.c_str(), kPVContentMixed, 0, nullptr, false, nullptr);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  EXPECT_EQ(dt.ElementIdByTagName(longer), a);
  EXPECT_EQ(dt.ElementIdByTagName(longest), b);
  EXPECT_EQ(dt.ElementIdByTagName(otherEnd), -1);
}

// A DTD with two AND groups (HTML 4.01 Frameset) has two nameless generated
// elements: each takes an id, so the elements after them keep the parser's ids.
TEST_F(CompiledDocType, NamelessAndGroupElementsEachTakeAnId) {
  const PVInt16 first = dt.AddElement(u"", kPVContentElement, 0, nullptr, false, nullptr);
  const PVInt16 second = dt.AddElement(u"", kPVContentElement, 0, nullptr, false, nullptr);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 4);
  EXPECT_EQ(dt.AddElement(u"frame", kPVContentEmpty, 0, nullptr, false, nullptr), 5);
  EXPECT_EQ(dt.ElementIdByName(u""), -1);
}

TEST_F(CompiledDocType, AttributeInsertedAfterRunMovesLaterElements) {
  EXPECT_EQ(dt.AddAttribute(book, u"id", 3, nullptr, 0, kPVDefaultImplied, nullptr, false, nullptr), 0);
  EXPECT_EQ(dt.AddAttribute(para, u"role", 0, nullptr, 0, kPVDefaultValue, u"normal", false, nullptr), 1);
  EXPECT_EQ(dt.AddAttribute(book, u"lang", 0, nullptr, 0, kPVDefaultImplied, nullptr, true, nullptr), 1);
  const PVInt16 third = dt.AddAttribute(book, u"rev", 0, nullptr, 0, kPVDefaultFixed, u"1", false, nullptr);
  EXPECT_EQ(third, 2);  // first + 2
  EXPECT_EQ(dt.FirstAttributeId(para), 3);
  EXPECT_EQ(dt.GetAttributeCount(book), 3);
  EXPECT_EQ(dt.AttributeIdByName(u"role", para, true), 3);
  EXPECT_EQ(S(dt.GetDefaultValue(3)), u"normal");
  EXPECT_EQ(S(dt.GetDefaultValue(2)), u"1");
  EXPECT_EQ(dt.GetDefaultValue(0), nullptr);
  EXPECT_TRUE(dt.HasElementMarker(book));
  EXPECT_TRUE(dt.IsAddedAttribute(3));
  EXPECT_EQ(dt.FirstAttributeIdChecked(PVInt16(-3)), -1);
  EXPECT_EQ(S(dt.GetAttributeHelp(0)), u"id");
}

TEST_F(CompiledDocType, ValueAddedBecomesFirstAndKeepsOthers) {
  const PVWChar* sizes[] = {u"small", u"large"};
  const PVWChar* aligns[] = {u"left", u"right"};
  const PVInt16 size = dt.AddAttribute(img, u"size", 15, sizes, 2, kPVDefaultImplied, nullptr, false, nullptr);
  const PVInt16 align = dt.AddAttribute(para, u"align", 15, aligns, 2, kPVDefaultImplied, nullptr, false, nullptr);
  dt.AddAttributeValue(size, u"medium");
  EXPECT_EQ(dt.GetValueCount(size), 3);
  EXPECT_EQ(S(dt.GetValue(size, 0)), u"medium");
  EXPECT_EQ(S(dt.GetValue(size, 2)), u"large");
  EXPECT_EQ(S(dt.GetValue(align, 0)), u"left");
  EXPECT_EQ(S(dt.GetValue(align, 1)), u"right");
  EXPECT_EQ(dt.FindValue(align, u"right"), 1);
  EXPECT_TRUE(dt.HasAddedValues(size));
}

// Parents come in the order of their ids, each once however often its list
// names the child; ids outside the table are nobody's children.
TEST_F(CompiledDocType, ParentsInIdOrderEachOnce) {
  PVRulesTables& t = dt.Tables();
  t.childrenTable = {img, para, para, 999, -1, para, img, -1, book, -1};
  t.Record(img).childrenList = 0;
  t.Record(para).childrenList = 5;
  t.Record(book).childrenList = 8;
  auto parentsOf = [&](PVInt16 id) {
    std::vector<PVInt16> list;
    for (const PVInt16* p = dt.GetParents(id); p && *p != -1; ++p) list.push_back(*p);
    return list;
  };
  EXPECT_EQ(parentsOf(book), (std::vector<PVInt16>{book}));
  EXPECT_EQ(parentsOf(para), (std::vector<PVInt16>{para, img}));
  EXPECT_EQ(parentsOf(img), (std::vector<PVInt16>{para, img}));
}

TEST_F(CompiledDocType, InclusionsChildrenAndTextOnly) {
  dt.AddInclusion(img, book);
  dt.AddInclusion(para, book);
  const PVInt16* inc = dt.GetInclusions(book);
  EXPECT_EQ(inc[0], para);
  EXPECT_EQ(inc[1], img);
  EXPECT_EQ(inc[2], -1);
  EXPECT_EQ(dt.GetInclusions(para)[0], -1);

  PVRulesTables& t = dt.Tables();
  t.childrenTable = {para, img, -1};
  t.Record(book).childrenList = 0;
  const PVInt16* parents = dt.GetParents(img);
  ASSERT_NE(parents, nullptr);
  EXPECT_EQ(parents[0], book);
  EXPECT_EQ(parents[1], -1);

  // State 0: (#PCDATA) alone.
  t.dList = {0, 0, 0};
  t.dTran = {-2, 0, -1, 0};
  t.Record(para).contentModel = 0;
  EXPECT_TRUE(dt.IsTextOnly(para));
  EXPECT_FALSE(dt.IsTextOnly(book));
}

TEST_F(CompiledDocType, PreserveSpaceAndParentNames) {
  const PVWChar* parents[] = {u"book", nullptr};
  const PVInt16 pre = dt.AddElement(u"pre", kPVContentMixed, 2, nullptr, true, parents);
  EXPECT_TRUE(dt.IsPreserveSpace(pre));
  EXPECT_EQ(dt.GetInclusions(book)[0], pre);
}

}  // namespace
