// The automaton accepts exactly what the particle tree allows: random trees
// checked against a small backtracking matcher on every label string up to
// length 6.

#include "schema/pvschemacontentmodel.h"
#include "schema/pvschemaelementparticle.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Group = PVSchemaGroupParticle;
// Four labels up to length 6 make 1 + 4 + 16 + ... + 4096 = 5461 strings for each tree. Each step
// in length multiplies the work by four, and the length must stay below the number of bits in
// Positions.
constexpr int kLabels = 4;
constexpr std::size_t kMaxLength = 6;
using Input = std::vector<int>;  // item indexes of grammar 0
using Positions = unsigned;      // bit k: the match may end after k labels

struct Occurs {
  PVInt32 min, max;
};
// No entry has a maximum of 0, so every random tree has content and its automaton has at least a
// start state.
constexpr Occurs kOccurs[] = {{0, 1}, {1, 1}, {0, PVSchemaParticle::kUnbounded}, {1, PVSchemaParticle::kUnbounded},
                              {2, 2}, {2, 4}};

// The positions where one occurrence of the particle's body can end, from
// each of the given ones.
Positions MatchOccurs(const PVSchemaParticle& particle, const Input& input, Positions from);

// Follows all possible matches at once as a set of end positions. With input "ab" and from = 1
// (nothing read yet), an element a gives 2, meaning one label read; an element b gives 0, no
// match.
Positions MatchBody(const PVSchemaParticle& particle, const Input& input, Positions from) {
  if (!particle.IsGroup()) {
    const int label = static_cast<const PVSchemaElementParticle&>(particle).element.Item();
    Positions to = 0;
    for (std::size_t k = 0; k < input.size(); ++k) {
      if ((from >> k & 1) && input[k] == label) to |= 1u << (k + 1);
    }
    return to;
  }
  const auto& group = static_cast<const Group&>(particle);
  if (group.compositor == Group::kChoice) {
    Positions to = 0;
    // Each alternative starts from the same positions, and the ends of all of them are joined.
    for (const auto& child : group.GetChildren()) to |= MatchOccurs(*child, input, from);
    return to;
  }
  // Each child starts where the one before it could end. Once a child cannot match, the set is 0
  // and stays 0 through the remaining children.
  for (const auto& child : group.GetChildren()) from = MatchOccurs(*child, input, from);
  return from;
}

Positions MatchOccurs(const PVSchemaParticle& particle, const Input& input, Positions from) {
  // Beyond the minimum, an occurrence that consumes nothing reaches nothing
  // new, so min + length + 1 occurrences stand for unbounded.
  const PVInt32 limit = particle.maxOccurs < 0 ? particle.minOccurs + PVInt32(input.size()) + 1 : particle.maxOccurs;
  // With a minimum of 0 the particle may be skipped, so every start is also an end.
  Positions ends = particle.minOccurs == 0 ? from : 0;
  Positions current = from;
  // For a{2,4} on "aaa" from position 0, current runs through 2, 4, 8 and 0. The first round is
  // below the minimum and is not counted, so ends is 4 | 8 = 12: the match may end after two or
  // three labels.
  for (PVInt32 k = 1; k <= limit && current; ++k) {
    current = MatchBody(particle, input, current);
    if (k >= particle.minOccurs) ends |= current;
  }
  return ends;
}

bool TreeAccepts(const Group& root, const Input& input) {
  // Bit 0 is the only start, and only a match that ends after the last label counts; one that
  // covers just a prefix of the input does not.
  return MatchOccurs(root, input, 1u) >> input.size() & 1;
}

bool AutomatonAccepts(const PVSchemaContentModel& model, const Input& input) {
  PVInt32 state = 0;
  for (const int label : input) {
    // The labels are items of grammar 0, the same refs that AddRandomParticles puts into the tree.
    state = model.GetState(std::size_t(state)).NextState(PVSchemaRef(0, PVUInt16(label)), nullptr);
    if (state < 0) return false;
  }
  return model.GetState(std::size_t(state)).accepting;
}

// Adds one to three particles to the group that is open. The root's content has depth 1 and groups
// are opened only below depth 3, so a tree has at most three levels of groups and 27 elements.
void AddRandomParticles(PVSchemaContentModel& model, std::mt19937& random, int depth) {
  const int children = std::uniform_int_distribution<int>(1, 3)(random);
  for (int k = 0; k < children; ++k) {
    const Occurs occurs = kOccurs[std::uniform_int_distribution<std::size_t>(0, std::size(kOccurs) - 1)(random)];
    if (depth < 3 && std::bernoulli_distribution(0.35)(random)) {
      model.BeginGroup(std::bernoulli_distribution(0.5)(random) ? Group::kSequence : Group::kChoice, occurs.min,
                       occurs.max);
      AddRandomParticles(model, random, depth + 1);
      model.EndGroup();
    } else {
      // Labels may repeat within a tree, so several particles can compete for the same label, and
      // the automaton has to follow all of them at once.
      model.AddElement(PVSchemaRef(0, PVUInt16(std::uniform_int_distribution<int>(0, kLabels - 1)(random))),
                       occurs.min, occurs.max);
    }
  }
}

std::string Show(const Input& input) {
  std::string text;
  for (const int label : input) text += char('a' + label);
  return text.empty() ? "(empty)" : text;
}

TEST(SchemaAutomatonProperty, AcceptsWhatTheParticleTreeAllows) {
  // The fixed seed repeats the same trees on every run with the same standard library, so the tree
  // number in a failure is enough to find it again.
  std::mt19937 random(20240601);
  for (int tree = 0; tree < 300; ++tree) {
    PVSchemaContentModel model;
    const Occurs rootOccurs = kOccurs[std::uniform_int_distribution<std::size_t>(0, std::size(kOccurs) - 1)(random)];
    model.BeginGroup(std::bernoulli_distribution(0.5)(random) ? Group::kSequence : Group::kChoice, rootOccurs.min,
                     rootOccurs.max);
    AddRandomParticles(model, random, 1);
    model.EndGroup();
    model.Build();
    ASSERT_GT(model.GetStateCount(), 0u) << "tree " << tree;
    // The matcher walks the model's own tree after Build, so both sides judge the same particles.
    const Group& root = *model.GetRoot();

    // Every string up to the maximum length, shortest first.
    std::vector<Input> level{{}};
    int mismatches = 0;
    // The limit on mismatches is tested between lengths only: the current length is finished, then
    // the tree is given up.
    for (std::size_t length = 0; length <= kMaxLength && mismatches < 3; ++length) {
      std::vector<Input> longer;
      for (const Input& input : level) {
        const bool expected = TreeAccepts(root, input);
        if (AutomatonAccepts(model, input) != expected) {
          ADD_FAILURE() << "tree " << tree << ": " << Show(input) << (expected ? " refused" : " accepted");
          ++mismatches;
        }
        // Refused strings are extended too, because a longer one may be accepted: for (a, b) the
        // string "a" is refused and "ab" is not. At the maximum length nothing more is made.
        for (int label = 0; label < kLabels && length < kMaxLength; ++label) {
          longer.push_back(input);
          longer.back().push_back(label);
        }
      }
      level = std::move(longer);
    }
  }
}

}  // namespace
