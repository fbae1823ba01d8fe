// Content-model automata: the states, accepting flags, required-next marks
// and transitions compiled from particle trees, and NextState with and
// without the declaration table (wildcards, substitution groups).

#include "schema/pvschemacontentmodel.h"
#include "schema/pvschemadecltable.h"

#include "schema_test_util.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Group = PVSchemaGroupParticle;

// Grammar 0 "urn:t": a, b, {any} of "##other", head with member; grammar 1
// "urn:o": x; grammar 2, no namespace: y.
class SchemaAutomaton : public ::testing::Test {
protected:
  // The refs hold plain grammar numbers, so the order of the three GetOrAddGrammar calls matters:
  // Add is given 0, 1 and 2 as literals, and a grammar inserted before the others would shift
  // every declaration below to the wrong namespace.
  void SetUp() override {
    table.GetOrAddGrammar(u"urn:t");
    table.GetOrAddGrammar(u"urn:o");
    table.GetOrAddGrammar(u"");
    a = Add(u"a", 0);
    b = Add(u"b", 0);
    any = Add(u"{any}", 0);
    head = Add(u"head", 0);
    member = Add(u"member", 0);
    x = Add(u"x", 1);
    y = Add(u"y", 2);
    auto other = std::make_unique<PVSchemaWildcard>();
    other->SetAny(false);
    // Negated with "urn:t" in its list, the wildcard takes elements of other namespaces; x in
    // "urn:o" matches it, while a and b do not.
    other->SetNegated(true);
    other->AddNamespace(u"urn:t");
    table.GetElementDecl(any)->SetWildcard(std::move(other));
    // The link from head to member exists only in the declaration table. No automaton gets a
    // transition for member, so NextState can find it only when the table is passed.
    table.GetElementDecl(head)->substitutionMembers.Add(member);
  }
  PVSchemaRef Add(std::u16string_view name, PVUInt16 grammar) {
    const PVSchemaRef ref =
        table.AddElementDecl(std::make_unique<PVSchemaElementDecl>(name, PVSchemaRef::None(), grammar), grammar);
    // Remembers the name under its ref, so that expected states can be written with names instead
    // of index pairs.
    names[ref] = std::string(name.begin(), name.end());
    return ref;
  }

  // "state:mark label>target ..." for each state; the mark is + for an
  // accepting state, the required element, or - for none.
  std::string Describe(const PVSchemaContentModel& model) {
    // Transitions are printed in the order the state stores them, so the expected strings fix the
    // order of transitions and the numbering of states as well as the language accepted.
    std::string text;
    for (std::size_t i = 0; i < model.GetStateCount(); ++i) {
      const PVSchemaDfaState& state = model.GetState(i);
      if (i) text += "; ";
      text += std::to_string(i) + ":";
      // Accepting is tested first: a state that accepts prints + whatever its requiredNext holds.
      text += state.accepting ? "+" : state.requiredNext.IsNone() ? "-" : names[state.requiredNext];
      for (const auto& transition : state.GetTransitions())
        text += " " + names[transition.label] + ">" + std::to_string(transition.target);
    }
    return text;
  }

  // Whether the automaton accepts the elements, matching exactly.
  static bool Accepts(const PVSchemaContentModel& model, const std::vector<PVSchemaRef>& elements) {
    // State 0 is the start, so the model must be built and have at least one state, even for an
    // empty element list.
    PVInt32 state = 0;
    for (const PVSchemaRef element : elements) {
      state = model.GetState(std::size_t(state)).NextState(element, nullptr);
      // A negative result means that no transition takes the element.
      if (state < 0) return false;
    }
    // Running out of elements is not enough. For (a, b) the list {a} stops in state 1, which has a
    // transition for b but does not accept, so the list is refused.
    return model.GetState(std::size_t(state)).accepting;
  }

  PVSchemaDeclTable table;
  // Filled by Add; looking up a ref that Add never made yields an empty name.
  std::map<PVSchemaRef, std::string> names;
  PVSchemaRef a, b, any, head, member, x, y;
};

TEST_F(SchemaAutomaton, CompiledStates) {
  using Build = std::function<void(PVSchemaContentModel&)>;
  auto element = [](PVSchemaContentModel& m, PVSchemaRef e, PVInt32 min = 1, PVInt32 max = 1) {
    m.AddElement(e, min, max);
  };
  // Each model is checked twice: its exact states as text, then the lists it must accept and
  // refuse. The second check still tells whether the language is right when only the numbering of
  // states has changed.
  struct Case {
    const char* content;
    Build build;
    const char* states;
    std::vector<std::vector<PVSchemaRef>> accepted, refused;
  } cases[] = {
      {"(a, b)",
       [&](PVSchemaContentModel& m) {
         // The builders leave their groups open; Build is called without a matching EndGroup.
         m.BeginGroup(Group::kSequence, 1, 1);
         element(m, a);
         element(m, b);
       },
       "0:a a>1; 1:b b>2; 2:+",
       {{a, b}},
       {{}, {a}, {b, a}, {a, b, b}}},
      {"(a?, b): b required from the start by inference",
       [&](PVSchemaContentModel& m) {
         m.BeginGroup(Group::kSequence, 1, 1);
         // State 0 has transitions for both a and b, yet b is its required element, since a can be
         // skipped and b cannot. After a, state 2 offers only b, which is why {a, a, b} fails at
         // the second a.
         element(m, a, 0, 1);
         element(m, b);
       },
       "0:b b>1 a>2; 1:+; 2:b b>1",
       {{b}, {a, b}},
       {{}, {a}, {a, a, b}}},
      {"(a*, b)",
       [&](PVSchemaContentModel& m) {
         m.BeginGroup(Group::kSequence, 1, 1);
         // Reading an a leaves the same choices as before it, so the transition leads back to
         // state 0 instead of to a new state.
         element(m, a, 0, kUnbounded);
         element(m, b);
       },
       "0:b b>1 a>0; 1:+",
       {{b}, {a, b}, {a, a, a, b}},
       {{a}, {b, b}}},
      {"(a | b)",
       [&](PVSchemaContentModel& m) {
         // Either element will do, so state 0 has no single required element and is marked with -.
         // Both transitions share state 1, because nothing can follow either of them.
         m.BeginGroup(Group::kChoice, 1, 1);
         element(m, a);
         element(m, b);
       },
       "0:- b>1 a>1; 1:+",
       {{a}, {b}},
       {{}, {a, b}}},
      {"a{2,4}",
       [&](PVSchemaContentModel& m) {
         m.BeginGroup(Group::kSequence, 1, 1);
         // The state number counts the a's read: 0 and 1 still require one, 2 to 4 accept, and
         // state 4 has no transition, so a fifth a is refused.
         element(m, a, 2, 4);
       },
       "0:a a>1; 1:a a>2; 2:+ a>3; 3:+ a>4; 4:+",
       {{a, a}, {a, a, a}, {a, a, a, a}},
       {{a}, {a, a, a, a, a}}},
      {"(a, b+){2,2}: the copy's loop never leads back into the first copy",
       [&](PVSchemaContentModel& m) {
         // The two rounds have states of their own. In state 2 a further b stays and a starts the
         // second round; in state 4 only b goes on, so a third round, as in {a, b, a, b, b, a, b},
         // fails at its a.
         m.BeginGroup(Group::kSequence, 2, 2);
         element(m, a);
         element(m, b, 1, kUnbounded);
       },
       "0:a a>1; 1:b b>2; 2:a b>2 a>3; 3:b b>4; 4:+ b>4",
       {{a, b, a, b}, {a, b, a, b, b}, {a, b, b, a, b}},
       {{a, b}, {a, b, a, b, b, a, b}, {a, b, a}}},
      {"(a, any)",
       [&](PVSchemaContentModel& m) {
         m.BeginGroup(Group::kSequence, 1, 1);
         element(m, a);
         // To the automaton the wildcard is a label like any other: the ref of {any} itself
         // matches, and x does not.
         element(m, any);
       },
       "0:a a>1; 1:{any} {any}>2; 2:+",
       {{a, any}},
       {{a, x}}},  // without the table only the exact label matches
      {"(head)",
       [&](PVSchemaContentModel& m) {
         m.BeginGroup(Group::kSequence, 1, 1);
         element(m, head);
       },
       "0:head head>1; 1:+",
       {{head}},
       {{member}}},
  };
  for (const Case& each : cases) {
    // A new model for each case, since a model holds a single top-level group.
    PVSchemaContentModel model;
    each.build(model);
    model.Build();
    EXPECT_EQ(Describe(model), each.states) << each.content;
    for (const auto& elements : each.accepted) EXPECT_TRUE(Accepts(model, elements)) << each.content;
    for (const auto& elements : each.refused) EXPECT_FALSE(Accepts(model, elements)) << each.content;
  }
}

TEST_F(SchemaAutomaton, NextStateWithTheTable) {
  PVSchemaContentModel model;
  model.BeginGroup(Group::kChoice, 1, 1);
  model.AddElement(any, 1, 1);
  model.AddElement(head, 1, 1);
  model.AddElement(a, 1, 1);
  model.Build();
  // Fixes the layout first, so that a 1 in the cases below means the one accepting state.
  ASSERT_EQ(Describe(model), "0:- head>1 {any}>1 a>1; 1:+");
  const PVSchemaDfaState& start = model.GetState(0);
  struct Case {
    PVSchemaRef element;
    // The state reached from the start, or -1 where no transition applies.
    PVInt32 withTable, withoutTable;
  } cases[] = {
      {a, 1, 1},          // named exactly
      {x, 1, -1},         // another namespace: the wildcard
      {y, -1, -1},        // no namespace is not "##other"
      {b, -1, -1},        // the target namespace is not "##other"
      {member, 1, -1},    // stands for its head
      {PVSchemaRef(9, 9), -1, -1}, // an unknown grammar counts as no namespace
  };
  for (const Case& each : cases) {
    EXPECT_EQ(start.NextState(each.element, &table), each.withTable) << names[each.element];
    EXPECT_EQ(start.NextState(each.element, nullptr), each.withoutTable) << names[each.element];
  }
}

TEST_F(SchemaAutomaton, SubstitutionNeedsARecentDeclaration) {
  PVSchemaContentModel model;
  model.BeginGroup(Group::kSequence, 1, 1);
  model.AddElement(head, 1, 1);
  model.Build();
  EXPECT_EQ(model.GetState(0).NextState(member, &table), 1);
  // NextState looks at head's declaration at the time of the call. The built automaton stays as it
  // is, yet with recordVersion 2 the member no longer stands for its head.
  table.GetElementDecl(head)->recordVersion = 2;
  EXPECT_EQ(model.GetState(0).NextState(member, &table), -1);
}

}  // namespace
