// Element and attribute declarations: attribute references filled from
// their global declaration, and substitution-group closures.

#include "schema/pvschemadecltable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// CopyFrom brings in what the reference cannot know, its name, type and form. What the use states
// itself stays: scope, ref, use, the fixed and default flags and the value, so "de" is not
// replaced by "en".
TEST(SchemaAttributeDecl, CopyFromKeepsUseDefaultAndFixedValue) {
  PVSchemaAttributeDecl global(u"lang", PVSchemaRef::None(), 2);
  global.type = PVSchemaRef(0, 23);
  global.form = PVSchemaDecl::kQualified;
  global.use = PVSchemaAttributeDecl::kOptional;
  global.hasDefault = true;
  global.value = u"en";

  // Built from a reference alone, the use takes its grammar index from that reference and has no
  // name until CopyFrom runs.
  PVSchemaAttributeDecl use(PVSchemaRef(2, 0));
  EXPECT_TRUE(use.name.empty());
  EXPECT_EQ(use.grammarIndex, 2);
  EXPECT_EQ(use.ref, PVSchemaRef(2, 0));
  use.scope = PVSchemaRef(1, 4);
  use.use = PVSchemaAttributeDecl::kRequired;
  use.fixed = use.hasDefault = true;
  use.value = u"de";
  use.CopyFrom(global);

  EXPECT_EQ(use.name, u"lang");
  EXPECT_EQ(use.grammarIndex, 2);
  EXPECT_EQ(use.type, PVSchemaRef(0, 23));
  EXPECT_EQ(use.form, PVSchemaDecl::kQualified);
  EXPECT_EQ(use.scope, PVSchemaRef(1, 4));
  EXPECT_EQ(use.ref, PVSchemaRef(2, 0));
  EXPECT_EQ(use.use, PVSchemaAttributeDecl::kRequired);
  EXPECT_TRUE(use.fixed);
  EXPECT_TRUE(use.hasDefault);
  EXPECT_EQ(use.value, u"de");
}

// A declaration made without arguments belongs to no grammar and has no scope or type. An
// attribute is optional unless told otherwise.
TEST(SchemaElementDecl, ConstructionDefaults) {
  const PVSchemaElementDecl decl;
  EXPECT_EQ(decl.grammarIndex, 0xFFFF);
  EXPECT_TRUE(decl.scope.IsNone());
  EXPECT_TRUE(decl.type.IsNone());
  EXPECT_EQ(decl.form, PVSchemaDecl::kUnqualified);
  EXPECT_EQ(decl.recordVersion, 3);
  EXPECT_EQ(decl.elementTypeId, 0);
  EXPECT_EQ(decl.GetWildcard(), nullptr);
  const PVSchemaAttributeDecl attribute;
  EXPECT_EQ(attribute.use, PVSchemaAttributeDecl::kOptional);
  EXPECT_TRUE(attribute.ref.IsNone());
}

// Grammars 0 and 1; declarations named by the order they are added.
class SubstitutionGroups : public ::testing::Test {
protected:
  void SetUp() override {
    table.GetOrAddGrammar(u"urn:a");
    table.GetOrAddGrammar(u"urn:b");
  }
  // All elements are global and share the name "e", so only the returned reference tells them
  // apart. Items count from 0 in each grammar.
  PVSchemaRef Add(PVUInt16 grammar) {
    return table.AddElementDecl(std::make_unique<PVSchemaElementDecl>(u"e", PVSchemaRef::None(), grammar), grammar);
  }
  // Links one way only, from the head to a direct member. Each test adds its members before it
  // asks for a closure.
  void Member(PVSchemaRef head, PVSchemaRef member) { Decl(head).substitutionMembers.Add(member); }
  PVSchemaElementDecl& Decl(PVSchemaRef ref) { return *table.GetElementDecl(ref); }
  // Copies the closure into a vector, which can be compared with an expected list and does not
  // depend on the array the declaration holds.
  std::vector<PVSchemaRef> Closure(PVSchemaRef ref) {
    const PVSchemaRefArray& closure = Decl(ref).GetSubstitutionClosure(table);
    return {closure.begin(), closure.end()};
  }
  PVSchemaDeclTable table;
};

TEST_F(SubstitutionGroups, NoMembersGiveAnEmptyClosure) {
  const PVSchemaRef head = Add(0);
  EXPECT_TRUE(Closure(head).empty());
  EXPECT_FALSE(Decl(head).CanBeSubstitutedBy(head, table));
  EXPECT_FALSE(Decl(head).CanBeSubstitutedBy(PVSchemaRef::None(), table));
}

TEST_F(SubstitutionGroups, MembersWithoutMembersAreTheClosureSortedInPlace) {
  const PVSchemaRef head = Add(0);
  const PVSchemaRef m1 = Add(1);
  const PVSchemaRef m2 = Add(0);
  const PVSchemaRef m3 = Add(0);
  Member(head, m1);
  Member(head, m3);
  Member(head, m2);
  const PVSchemaRefArray& closure = Decl(head).GetSubstitutionClosure(table);
  // When no member has members of its own, no second array is made: the closure is the member list
  // itself, now sorted. The order is by grammar and then item, so m2 (0,1) and m3 (0,2) come
  // before m1 (1,0), whatever the order of adding.
  EXPECT_EQ(&closure, &Decl(head).substitutionMembers);
  EXPECT_EQ(Closure(head), (std::vector<PVSchemaRef>{m2, m3, m1}));
  EXPECT_TRUE(Decl(head).CanBeSubstitutedBy(m1, table));
  EXPECT_TRUE(Decl(head).CanBeSubstitutedBy(m3, table));
  EXPECT_FALSE(Decl(head).CanBeSubstitutedBy(head, table));
}

TEST_F(SubstitutionGroups, TransitiveMembersAreMergedAndSorted) {
  const PVSchemaRef head = Add(1);
  const PVSchemaRef m1 = Add(1);
  const PVSchemaRef m2 = Add(0);
  const PVSchemaRef m3 = Add(0);
  Member(head, m1);
  Member(head, m2);
  Member(m2, m3);
  // m3 is reached through m2. The sorted references are m2 (0,0), m3 (0,1) and m1 (1,1). Here the
  // closure needs an array of its own, so the head's direct members are left alone.
  EXPECT_EQ(Closure(head), (std::vector<PVSchemaRef>{m2, m3, m1}));
  EXPECT_NE(&Decl(head).GetSubstitutionClosure(table), &Decl(head).substitutionMembers);
  EXPECT_EQ(Decl(head).substitutionMembers.GetSize(), 2u);  // the members stay as they were
  EXPECT_TRUE(Closure(m3).empty());
  EXPECT_EQ(Closure(m2), (std::vector<PVSchemaRef>{m3}));
  EXPECT_TRUE(Decl(head).CanBeSubstitutedBy(m3, table));
  EXPECT_FALSE(Decl(m2).CanBeSubstitutedBy(m1, table));
}

TEST_F(SubstitutionGroups, ACycleOfGroupsEnds) {
  const PVSchemaRef a = Add(0);
  const PVSchemaRef b = Add(0);
  const PVSchemaRef c = Add(0);
  Member(a, b);
  Member(b, c);
  Member(c, a);
  // a's walk meets a again under way: it adds nothing there.
  EXPECT_EQ(Closure(a), (std::vector<PVSchemaRef>{a, b, c}));
  // The order of these checks matters. The closures of c and b were settled during a's walk, when
  // a was still open and added nothing: c has only its member a, and b has c plus what c had.
  // Asking for c first would give other lists.
  EXPECT_EQ(Closure(c), (std::vector<PVSchemaRef>{a}));
  EXPECT_EQ(Closure(b), (std::vector<PVSchemaRef>{a, c}));
}

TEST_F(SubstitutionGroups, ALongChainReachesItsEnd) {
  std::vector<PVSchemaRef> chain;
  for (int k = 0; k < 3000; ++k) chain.push_back(Add(0));
  for (std::size_t k = 0; k + 1 < chain.size(); ++k) Member(chain[k], chain[k + 1]);
  // Each element has the next one as its only member, so the first reaches 2,999 others. It is not
  // in its own closure, as nothing links back to it.
  EXPECT_EQ(Closure(chain.front()).size(), chain.size() - 1);
  EXPECT_TRUE(Decl(chain.front()).CanBeSubstitutedBy(chain.back(), table));
}

}  // namespace
