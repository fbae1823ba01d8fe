// The content-model builder: groups and element particles in document
// order, the all-group rules, extension, copies, and models too large to
// compile.

#include "schema/pvschemacontentmodel.h"
#include "schema/pvschemaelementparticle.h"
#include "schema/pvschemamessages.h"

#include "schema_test_util.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Group = PVSchemaGroupParticle;
// Items 0, 1 and 2 of grammar 0. They need no declarations, since the builder is tested here
// without a table.
const PVSchemaRef a(0, 0), b(0, 1), c(0, 2);

// The tree as text: groups as S(..), C(..), A(..), G(..) with their bounds
// when not 1..1, elements as their item index.
std::string Describe(const PVSchemaParticle& particle) {
  std::string bounds;
  // An unbounded maximum prints as its stored value, so an optional repeating choice ends in
  // {0,-1}.
  if (particle.minOccurs != 1 || particle.maxOccurs != 1)
    bounds = "{" + std::to_string(particle.minOccurs) + "," + std::to_string(particle.maxOccurs) + "}";
  if (!particle.IsGroup())
    return std::to_string(static_cast<const PVSchemaElementParticle&>(particle).element.Item()) + bounds;
  const auto& group = static_cast<const Group&>(particle);
  // The letter is picked by the compositor's numeric value, so the string has to keep the order
  // sequence, choice, all, group reference.
  std::string text(1, "SCAG"[group.compositor]);
  text += "(";
  // A space is put before every child but the first. The last character is "(" only while the
  // group is still without children, because a child's text ends in a digit, ")" or "}".
  for (const auto& child : group.GetChildren()) text += (text.back() == '(' ? "" : " ") + Describe(*child);
  return text + ")" + bounds;
}

std::string Describe(const PVSchemaContentModel& model) {
  return model.GetRoot() ? Describe(*model.GetRoot()) : "none";
}

TEST(SchemaContentModel, BuildsTheTreeInDocumentOrder) {
  PVSchemaContentModel model;
  model.BeginGroup(Group::kSequence, 1, 1);
  model.AddElement(a, 0, 1);
  // Opening a group while another is open makes it a child of that group. EndGroup then returns to
  // the sequence, so the c added next follows the choice instead of joining it.
  model.BeginGroup(Group::kChoice, 0, kUnbounded);
  model.AddElement(b, 1, 1);
  model.AddElement(c, 1, 1);
  model.EndGroup();
  model.AddElement(c, 2, 4);
  model.EndGroup();
  model.EndGroup();  // nothing is open any more
  EXPECT_FALSE(model.IsEmpty());
  EXPECT_EQ(Describe(model), "S(0{0,1} C(1 2){0,-1} 2{2,4})");
  EXPECT_EQ(model.GetRoot()->parent, nullptr);
  const auto& choice = static_cast<const Group&>(*model.GetRoot()->GetChildren()[1]);
  // The builder links each nested group to the group around it; the root has no parent.
  EXPECT_EQ(choice.parent, model.GetRoot());
}

TEST(SchemaContentModel, EmptyModelsMakeNoStates) {
  struct Case {
    const char* name;
    std::function<void(PVSchemaContentModel&)> build;
  } cases[] = {
      {"no particles", [](PVSchemaContentModel&) {}},
      {"an empty group", [](PVSchemaContentModel& m) { m.BeginGroup(Group::kSequence, 1, 1); }},
      {"elements that may not occur",
       [](PVSchemaContentModel& m) {
         // The choice has particles, but with a maximum of 0 none of them can occur, so the model
         // counts as empty just like one without a group.
         m.BeginGroup(Group::kChoice, 1, 1);
         m.AddElement(a, 0, 0);
         m.AddElement(b, 0, 0);
       }},
  };
  for (const Case& each : cases) {
    PVSchemaContentModel model;
    each.build(model);
    model.Build();
    EXPECT_TRUE(model.IsEmpty()) << each.name;
    // Without states there is no state 0 to start from, so code that runs an automaton has to
    // check for an empty model first.
    EXPECT_EQ(model.GetStateCount(), 0u) << each.name;
  }
}

TEST(SchemaContentModel, AllGroupRules) {
  struct Case {
    const char* name;
    std::function<void(PVSchemaContentModel&)> build;
    PVUInt16 message;  // 0: accepted
    // Compared only when the model is accepted.
    const char* tree;
  } cases[] = {
      {"a reference to an all group, once",
       [](PVSchemaContentModel& m) {
         // The reference leaves no node of its own in the tree: the all group becomes the root,
         // and the text has no G around it.
         m.BeginGroup(Group::kGroupReference, 1, 1);
         m.BeginGroup(Group::kAll, 1, 1);
         m.AddElement(a, 0, 1);
       },
       0, "A(0{0,1})"},
      {"a reference to an all group, twice",
       [](PVSchemaContentModel& m) {
         m.BeginGroup(Group::kGroupReference, 1, 2);
         m.BeginGroup(Group::kAll, 1, 1);
       },
       kPVSchemaAllGroupReferenceOccurs, ""},
      {"a sequence inside an all group",
       [](PVSchemaContentModel& m) {
         // Nesting is refused in both directions: no group inside an all group, and no all group
         // inside a sequence, as the next case shows.
         m.BeginGroup(Group::kAll, 1, 1);
         m.BeginGroup(Group::kSequence, 1, 1);
       },
       kPVSchemaAllGroupNested, ""},
      {"an all group inside a sequence",
       [](PVSchemaContentModel& m) {
         m.BeginGroup(Group::kSequence, 1, 1);
         m.BeginGroup(Group::kAll, 1, 1);
       },
       kPVSchemaAllGroupNested, ""},
      {"an unbounded element in an all group",
       [](PVSchemaContentModel& m) {
         m.BeginGroup(Group::kAll, 1, 1);
         m.AddElement(a, 0, kUnbounded);
       },
       kPVSchemaAllGroupElementOccurs, ""},
      {"an element twice in an all group",
       [](PVSchemaContentModel& m) {
         m.BeginGroup(Group::kAll, 1, 1);
         // An element of an all group may occur at most once. A range of exactly two is refused
         // just like an unbounded one, while {0,1} and {1,1} are accepted.
         m.AddElement(a, 2, 2);
       },
       kPVSchemaAllGroupElementOccurs, ""},
      {"an optional element in an all group",
       [](PVSchemaContentModel& m) {
         m.BeginGroup(Group::kAll, 1, 1);
         m.AddElement(a, 0, 1);
         m.AddElement(b, 1, 1);
       },
       0, "A(0{0,1} 1)"},
      {"a particle before any group",
       [](PVSchemaContentModel& m) { m.AddElement(a, 1, 1); }, kPVSchemaParticleOutsideGroup, ""},
      {"a second top-level group",
       [](PVSchemaContentModel& m) {
         // A model has one top-level group. Once it is closed, another one has no place to go and
         // is refused with the same message as an element before any group.
         m.BeginGroup(Group::kSequence, 1, 1);
         m.EndGroup();
         m.BeginGroup(Group::kChoice, 1, 1);
       },
       kPVSchemaParticleOutsideGroup, ""},
  };
  for (const Case& each : cases) {
    PVSchemaContentModel model;
    // Only the builder calls run here, so a broken rule has to be reported while the tree is being
    // made and not left for Build.
    const std::u16string error = SchemaErrorOf([&] { each.build(model); });
    EXPECT_EQ(error, each.message ? MessageText(each.message) : u"") << each.name;
    if (!each.message) {
      EXPECT_EQ(Describe(model), each.tree) << each.name;
      model.Build();
      EXPECT_EQ(model.GetStateCount(), 0u) << each.name;  // an all group gets no automaton
    }
  }
  // SchemaErrorOf returns an empty text when nothing is raised. If this message were missing from
  // the catalog, the comparison above would pass without any error, so its text must not be empty.
  EXPECT_FALSE(MessageText(kPVSchemaAllGroupNested).empty());
}

// Adds a closed sequence of elements that occur exactly once; an empty list leaves a group without
// children.
void Sequence(PVSchemaContentModel& model, std::initializer_list<PVSchemaRef> elements) {
  model.BeginGroup(Group::kSequence, 1, 1);
  for (const PVSchemaRef element : elements) model.AddElement(element, 1, 1);
  model.EndGroup();
}

TEST(SchemaContentModel, ExtensionPutsTheBaseContentFirst) {
  PVSchemaContentModel base, own, emptyBase, emptyOwn, all;
  Sequence(base, {a, b});
  Sequence(own, {c});
  Sequence(emptyOwn, {});
  // With content on both sides a new outer sequence holds the base's group first and the model's
  // own group second. The base itself must stay as it was.
  own.ExtendFrom(base);
  EXPECT_EQ(Describe(own), "S(S(0 1) S(2))");
  EXPECT_EQ(Describe(base), "S(0 1)");

  // A model without content of its own takes over the base's tree with no extra sequence around
  // it, but as a copy: its root is a different object from the base's.
  emptyOwn.ExtendFrom(base);
  EXPECT_FALSE(emptyOwn.IsEmpty());
  EXPECT_EQ(Describe(emptyOwn), "S(0 1)");
  EXPECT_NE(emptyOwn.GetRoot(), base.GetRoot());

  PVSchemaContentModel target;
  Sequence(target, {c});
  // An empty base adds nothing, and the model's tree is not wrapped.
  target.ExtendFrom(emptyBase);
  EXPECT_EQ(Describe(target), "S(2)");

  all.BeginGroup(Group::kAll, 1, 1);
  all.AddElement(a, 1, 1);
  // An all group cannot take part in an extension on either side, as the base here or as the
  // extended model in the next line.
  EXPECT_EQ(SchemaErrorOf([&] { target.ExtendFrom(all); }), MessageText(kPVSchemaAllGroupExtension));
  EXPECT_EQ(SchemaErrorOf([&] { all.ExtendFrom(base); }), MessageText(kPVSchemaAllGroupExtension));
}

TEST(SchemaContentModel, ClonesAreIndependentOfTheirSource) {
  PVSchemaContentModel model;
  model.BeginGroup(Group::kSequence, 1, 1);
  model.AddElement(a, 1, 1);
  model.BeginGroup(Group::kChoice, 0, 3);
  model.AddElement(b, 1, 1);
  model.EndGroup();
  model.EndGroup();
  std::unique_ptr<Group> copy = model.GetRoot()->CloneGroup();
  EXPECT_EQ(Describe(*copy), Describe(model));
  EXPECT_EQ(copy->parent, nullptr);
  // A clone does not carry parent links, even between its own groups, so code that walks up
  // through parent cannot be used on a cloned tree as it can on a built one.
  EXPECT_EQ(static_cast<const Group&>(*copy->GetChildren()[1]).parent, nullptr);
  EXPECT_NE(copy->GetChildren()[1].get(), model.GetRoot()->GetChildren()[1].get());
  // Changing the copy and then freeing it must leave the source's tree untouched, which shows that
  // the two share no nodes.
  copy->AddElementParticle(c, 1, 1);
  copy.reset();
  EXPECT_EQ(Describe(model), "S(0 C(1){0,3})");
}

TEST(SchemaContentModel, LargeOccurrencesAndDeepNestingBuild) {
  PVSchemaContentModel wide;
  wide.BeginGroup(Group::kSequence, 1, 1);
  wide.AddElement(a, 1, 5000);
  // Each of the up to 5000 rounds needs two states, one after b and one after the optional c. With
  // 5000 states for the a's and the start state that makes 15001.
  wide.BeginGroup(Group::kSequence, 0, 5000);
  wide.AddElement(b, 1, 1);
  wide.AddElement(c, 0, 1);
  wide.Build();
  ASSERT_EQ(wide.GetStateCount(), 5000u + 2 * 5000u + 1);  // after each a, each b, each c
  // The first a is the only thing that must occur. State 0 therefore requires it, and state 1
  // already accepts.
  EXPECT_EQ(wide.GetState(0).requiredNext, a);
  EXPECT_FALSE(wide.GetState(0).accepting);
  EXPECT_TRUE(wide.GetState(1).accepting);

  PVSchemaContentModel deep;
  for (int k = 0; k < 50; ++k) {
    // Nothing is closed, so each group lies inside the one before it. Every third level, starting
    // with the outermost, may repeat without limit, which gives 17 loops inside one another.
    deep.BeginGroup(k % 2 ? Group::kChoice : Group::kSequence, k % 3 ? 1 : 0, k % 3 ? 1 : kUnbounded);
    deep.AddElement(k % 2 ? a : b, 1, 1);
  }
  deep.AddElement(c, 1, 1);
  deep.Build();
  EXPECT_GT(deep.GetStateCount(), 0u);

  // A tree far deeper than any schema is copied and freed with their own stacks.
  PVSchemaContentModel deeper;
  for (int k = 0; k < 100000; ++k) deeper.BeginGroup(Group::kSequence, 1, 1);
  deeper.AddElement(a, 1, 1);
  // The clone is a temporary, so this one line both copies and frees a tree of 100000 levels.
  // Describe calls itself for each level and is not suited to a tree this deep.
  EXPECT_EQ(deeper.GetRoot()->CloneGroup()->GetChildren().size(), 1u);
}

TEST(SchemaContentModel, ModelsPastTheBoundsAreSchemaErrors) {
  struct Case {
    const char* name;
    std::function<void(PVSchemaContentModel&)> build;
    PVUInt16 message;
  } cases[] = {
      {"an occurrence range of a billion",
       [](PVSchemaContentModel& m) {
         m.BeginGroup(Group::kSequence, 1, 1);
         // The range is a single particle in the tree; its size shows only when Build works out
         // the occurrences.
         m.AddElement(a, 0, 1000000000);
       },
       kPVSchemaTooManyNodes},
      {"nested ranges that multiply",
       [](PVSchemaContentModel& m) {
         // Neither range is large alone, but together they ask for 1000 * 1000 = 1000000 copies of
         // a, so the bound has to apply to the product.
         m.BeginGroup(Group::kSequence, 1, 1000);
         m.BeginGroup(Group::kSequence, 1000, 1000);
         m.AddElement(a, 1, 1);
       },
       kPVSchemaTooManyNodes},
      {"a subset construction that blows up",
       [](PVSchemaContentModel& m) {
         // (a|b)*, a, (a|b){17}: the automaton must remember the last 18 labels.
         m.BeginGroup(Group::kSequence, 1, 1);
         // Each of the last 18 labels may or may not be an a that began the final part, and a
         // state must tell these cases apart: 2^18 = 262144 of them from a small tree.
         m.BeginGroup(Group::kChoice, 0, kUnbounded);
         m.AddElement(a, 1, 1);
         m.AddElement(b, 1, 1);
         m.EndGroup();
         m.AddElement(a, 1, 1);
         m.BeginGroup(Group::kChoice, 17, 17);
         m.AddElement(a, 1, 1);
         m.AddElement(b, 1, 1);
       },
       kPVSchemaTooManyStates},
      {"states that each hold thousands of nodes",
       [](PVSchemaContentModel& m) {
         // As above, with each a one of 500 alternatives.
         auto manyA = [&m] {
           // All 500 alternatives have the same label, so a single a matches every one of them,
           // and a state has to hold them all.
           m.BeginGroup(Group::kChoice, 1, 1);
           for (int k = 0; k < 500; ++k) m.AddElement(a, 1, 1);
           m.EndGroup();
         };
         m.BeginGroup(Group::kSequence, 1, 1);
         m.BeginGroup(Group::kChoice, 0, kUnbounded);
         manyA();
         m.AddElement(b, 1, 1);
         m.EndGroup();
         manyA();
         // The last 17 labels matter here, half as many cases as above, but an a may match 500
         // particles in each of up to 18 places: the loop, the middle and the 16 copies.
         m.BeginGroup(Group::kChoice, 16, 16);
         manyA();
         m.AddElement(b, 1, 1);
       },
       kPVSchemaTooManyStates},
  };
  for (const Case& each : cases) {
    PVSchemaContentModel model;
    each.build(model);
    // The tree is made outside SchemaErrorOf, so these models must pass the builder and be refused
    // by Build.
    EXPECT_EQ(SchemaErrorOf([&] { model.Build(); }), MessageText(each.message)) << each.name;
  }
}

}  // namespace
