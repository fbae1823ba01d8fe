// Reference arrays, enumerations and wildcards: the small values that
// schema components embed.

#include "schema/pvschemaenumeration.h"
#include "schema/pvschemarefarray.h"
#include "schema/pvschemawildcard.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<PVUInt16, PVUInt16>>;  // (item, grammar)

// The pair order and the constructor order differ: a pair is (item, grammar), while PVSchemaRef
// takes (grammar, item). The pair {1, 0} therefore becomes PVSchemaRef(0, 1), item 1 of grammar 0.
PVSchemaRefArray ArrayOf(const Pairs& pairs) {
  PVSchemaRefArray array;
  for (const auto& [item, grammar] : pairs) array.Add(PVSchemaRef(grammar, item));
  return array;
}

// The inverse of ArrayOf, so a test can compare whole arrays as plain pairs, order and duplicates
// included.
Pairs PairsOf(const PVSchemaRefArray& array) {
  Pairs pairs;
  for (const PVSchemaRef ref : array) pairs.emplace_back(ref.Item(), ref.Grammar());
  return pairs;
}

TEST(SchemaRef, NoneIsBothHalvesFull) {
  EXPECT_TRUE(PVSchemaRef().IsNone());
  EXPECT_EQ(PVSchemaRef().Value(), 0xFFFFFFFFu);
  // Only the full 32-bit pattern means none. A grammar half of 0xFFFF with any other item, such as
  // 0xFFFE, is still a real reference.
  EXPECT_FALSE(PVSchemaRef(0xFFFF, 0xFFFE).IsNone());
  EXPECT_EQ(PVSchemaRef(2, 7).Grammar(), 2);
  EXPECT_EQ(PVSchemaRef(2, 7).Item(), 7);
  EXPECT_LT(PVSchemaRef(1, 9), PVSchemaRef(2, 0));  // grammar first, then item
  EXPECT_LT(PVSchemaRef(0x8000, 0), PVSchemaRef(0x8001, 0));  // unsigned halves
}

TEST(SchemaRefArray, SetAtGrowFillsTheGapWithNone) {
  PVSchemaRefArray array;
  const PVSchemaRef r(3, 4);
  // Growing to index 5 from an empty array gives 6 slots: five fillers at 0 to 4 and the value
  // itself at 5.
  array.SetAtGrow(5, r);
  ASSERT_EQ(array.GetSize(), 6u);
  for (std::size_t k = 0; k < 5; ++k) EXPECT_TRUE(array[k].IsNone()) << k;
  EXPECT_EQ(array[5], r);
  EXPECT_EQ(array.Find(PVSchemaRef::None()), 0);  // the first grown slot
  EXPECT_EQ(array.Find(r), 5);
  EXPECT_EQ(array.Find(PVSchemaRef(4, 3)), -1);  // both halves must match
  // Index 2 lies inside the array, so this replaces a filler and the size stays 6. The value now
  // stands at 2 and at 5, and Find has to report the lower index.
  array.SetAtGrow(2, r);
  EXPECT_EQ(array.GetSize(), 6u);
  EXPECT_EQ(array.Find(r), 2);
}

TEST(SchemaRefArray, AppendReturnsTheCountBefore) {
  PVSchemaRefArray array = ArrayOf({{1, 0}});
  // The count before the append is also the index of the first appended entry, here 1 for the pair
  // {2, 0}.
  EXPECT_EQ(array.Append(ArrayOf({{2, 0}, {3, 1}})), 1u);
  EXPECT_EQ(PairsOf(array), (Pairs{{1, 0}, {2, 0}, {3, 1}}));
}

// In the expected rows an entry passes an earlier one when its item is larger and its grammar is
// not lower: (4, 3) passes (1, 2), but (5, 2) does not pass (1, 3), nor (1, 3) pass (5, 2). Such
// pairs are unordered, and being unordered is not transitive: (4, 2) is unordered with both (1, 3)
// and (2, 3), yet those two are ordered. The relation is thus no valid comparator for std::sort,
// and the sequence of exchanges is part of the result.
TEST(SchemaRefArray, SortIsTheLabelExchangeOrder) {
  struct Case {
    Pairs given, sorted;
  } cases[] = {
      {{{1, 2}, {3, 2}, {2, 2}}, {{3, 2}, {2, 2}, {1, 2}}},  // one grammar: descending items
      {{{1, 3}, {5, 2}}, {{1, 3}, {5, 2}}},                  // a lower grammar later stays
      {{{5, 2}, {1, 3}}, {{5, 2}, {1, 3}}},                  // a smaller item in a higher grammar stays
      {{{1, 2}, {4, 3}, {2, 2}}, {{4, 3}, {2, 2}, {1, 2}}},
      {{{4, 2}, {1, 3}, {2, 3}}, {{4, 2}, {2, 3}, {1, 3}}},  // mixed grammars: the procedure decides
      {{}, {}},
  };
  for (const Case& c : cases) {
    PVSchemaRefArray array = ArrayOf(c.given);
    array.Sort();
    EXPECT_EQ(PairsOf(array), c.sorted);
  }
}

// An enumeration is a list and not a set: the second "b" is kept, so the count is 3, and the
// values stay in the order they were added, unsorted. Lookup is by exact case.
TEST(SchemaEnumeration, KeepsValuesInOrder) {
  PVSchemaEnumeration values;
  EXPECT_EQ(values.GetCount(), 0u);
  EXPECT_FALSE(values.Contains(u""));
  values.AddValue(u"b");
  values.AddValue(u"a");
  values.AddValue(u"b");
  ASSERT_EQ(values.GetCount(), 3u);
  EXPECT_EQ(values.GetAt(0), u"b");
  EXPECT_EQ(values.GetAt(1), u"a");
  EXPECT_TRUE(values.Contains(u"a"));
  EXPECT_FALSE(values.Contains(u"A"));
}

// The flags and the list form three kinds in these tests: (true, false, {}) allows everything,
// (false, true, {t}) excludes t, and (false, false, list) allows just the listed namespaces.
PVSchemaWildcard makeWildcard(bool any, bool negated, std::initializer_list<std::u16string_view> uris) {
  PVSchemaWildcard wildcard;
  wildcard.SetAny(any);
  wildcard.SetNegated(negated);
  for (const auto uri : uris) wildcard.AddNamespace(uri);
  return wildcard;
}

TEST(SchemaWildcard, AllowsByNamespace) {
  const auto make = makeWildcard;
  const PVSchemaWildcard any = make(true, false, {});
  const PVSchemaWildcard other = make(false, true, {u"urn:t"});            // "##other" in urn:t
  const PVSchemaWildcard otherOfNone = make(false, true, {u""});           // "##other" in no namespace
  const PVSchemaWildcard localAndTarget = make(false, false, {u"", u"urn:t"});
  const PVSchemaWildcard listed = make(false, false, {u"urn:a", u"urn:b"});
  struct Case {
    const PVSchemaWildcard* wildcard;
    std::u16string_view uri;
    bool allowed;
  } cases[] = {
      {&any, u"urn:x", true},           {&any, u"", true},
      {&other, u"urn:x", true},         {&other, u"urn:t", false},
      {&other, u"", false},  // absent namespaces are not "other"
      {&otherOfNone, u"urn:x", true},   {&otherOfNone, u"", false},
      {&localAndTarget, u"", true},     {&localAndTarget, u"urn:t", true},
      {&localAndTarget, u"urn:x", false},
      {&listed, u"urn:b", true},        {&listed, u"", false},
      {&listed, u"URN:A", false},
  };
  for (const Case& c : cases) {
    // The conversion to char only serves the failure message; it keeps the text readable because
    // the URIs in the table are ASCII.
    EXPECT_EQ(c.wildcard->Allows(c.uri), c.allowed) << std::string(c.uri.begin(), c.uri.end());
  }
}

// The intersection of two wildcards allows what both allow, whichever
// order they come in; two exclusions of different namespaces allow nothing.
TEST(SchemaWildcard, IntersectionAllowsWhatBothAllow) {
  const PVSchemaWildcard any = makeWildcard(true, false, {});
  const PVSchemaWildcard otherT = makeWildcard(false, true, {u"urn:t"});
  const PVSchemaWildcard otherU = makeWildcard(false, true, {u"urn:u"});
  const PVSchemaWildcard ab = makeWildcard(false, false, {u"urn:a", u"urn:b"});
  const PVSchemaWildcard bcLocal = makeWildcard(false, false, {u"urn:b", u"urn:c", u""});
  const PVSchemaWildcard tLocal = makeWildcard(false, false, {u"urn:t", u""});
  // The probes hold each namespace that a wildcard below names, plus urn:x, which none of them
  // names. That last one tells an exclusion, which lets unnamed namespaces through, from a list,
  // which does not.
  const std::vector<std::u16string_view> probes = {u"", u"urn:a", u"urn:b", u"urn:c", u"urn:t", u"urn:u", u"urn:x"};
  struct Case {
    const PVSchemaWildcard *first, *second;
    bool expressible;  // else nothing is allowed
  } cases[] = {
      {&any, &ab, true},       {&ab, &bcLocal, true},   {&otherT, &bcLocal, true}, {&otherT, &tLocal, true},
      {&otherT, &otherT, true}, {&otherT, &otherU, false}, {&any, &otherU, true},
  };
  for (const Case& c : cases) {
    for (const bool swapped : {false, true}) {
      // IntersectNamespaces changes the object it is called on, so each run works on a copy and
      // the shared operands stay as they were for the later rows.
      PVSchemaWildcard result = swapped ? *c.second : *c.first;
      result.IntersectNamespaces(swapped ? *c.first : *c.second);
      for (const std::u16string_view uri : probes) {
        // For otherT with otherU, urn:x is allowed by both operands, yet the expected answer is
        // false because that row is marked as not expressible. For otherT with ab the plain rule
        // would hold: the result allows urn:a and urn:b.
        const bool both = c.expressible && c.first->Allows(uri) && c.second->Allows(uri);
        EXPECT_EQ(result.Allows(uri), both) << std::string(uri.begin(), uri.end()) << (swapped ? " swapped" : "");
      }
    }
  }
}

// The union allows what either allows, whichever order they come in; where
// it cannot be stated (an exclusion and a list holding no namespace), no
// namespace stays refused.
TEST(SchemaWildcard, UnionAllowsWhatEitherAllows) {
  const PVSchemaWildcard any = makeWildcard(true, false, {});
  const PVSchemaWildcard otherT = makeWildcard(false, true, {u"urn:t"});
  const PVSchemaWildcard otherU = makeWildcard(false, true, {u"urn:u"});
  const PVSchemaWildcard ab = makeWildcard(false, false, {u"urn:a", u"urn:b"});
  const PVSchemaWildcard bcLocal = makeWildcard(false, false, {u"urn:b", u"urn:c", u""});
  const PVSchemaWildcard tLocal = makeWildcard(false, false, {u"urn:t", u""});
  const PVSchemaWildcard t = makeWildcard(false, false, {u"urn:t"});
  const std::vector<std::u16string_view> probes = {u"", u"urn:a", u"urn:b", u"urn:c", u"urn:t", u"urn:u", u"urn:x"};
  struct Case {
    const PVSchemaWildcard *first, *second;
    bool noneAsEither;  // else no namespace stays refused
  } cases[] = {
      {&any, &ab, true},        {&ab, &bcLocal, true},   {&otherT, &tLocal, true}, {&otherT, &t, true},
      {&otherT, &ab, true},     {&otherT, &otherU, true}, {&otherT, &otherT, true}, {&otherT, &bcLocal, false},
  };
  // Each row runs in both directions, since the operand that is modified in place differs and its
  // kind may select another path.
  for (const Case& c : cases) {
    for (const bool swapped : {false, true}) {
      PVSchemaWildcard result = swapped ? *c.second : *c.first;
      result.UniteNamespaces(swapped ? *c.first : *c.second);
      for (const std::u16string_view uri : probes) {
        // For otherT with otherU, urn:t comes from the second operand and urn:u from the first, so
        // each named probe is allowed. For otherT with bcLocal, urn:t is in neither operand and
        // stays refused, while urn:b is allowed by both.
        const bool either = (c.first->Allows(uri) || c.second->Allows(uri)) && (c.noneAsEither || !uri.empty());
        EXPECT_EQ(result.Allows(uri), either) << std::string(uri.begin(), uri.end()) << (swapped ? " swapped" : "");
      }
    }
  }
}

}  // namespace
