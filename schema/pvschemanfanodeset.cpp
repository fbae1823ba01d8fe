#include "schema/pvschemanfanodeset.h"

#include "schema/pvschemalimits.h"
#include "schema/pvschemanfafragment.h"

#include <algorithm>

namespace {

// Follows edge 1 while it is epsilon and the node has no edge 2. Such chains
// never loop (loops are made through edge 2); the count only guards that.
PVSchemaNfaNode* Advance(PVSchemaNfaNode* node) {
  std::size_t steps = kPVSchemaMaxNodes;
  while (!node->edge2.target && node->edge1.IsEpsilon() && steps-- > 0) node = node->edge1.target;
  return node;
}

}  // namespace

PVSchemaNfaNodeSet PVSchemaNfaNodeSet::Move(PVSchemaRef label) const {
  PVSchemaNfaNodeSet result;
  const unsigned long long stamp = PVSchemaNfaFragment::NewStamp();
  for (const PVSchemaNfaNode* member : members_) {
    for (const PVSchemaNfaEdge* edge : {&member->edge1, &member->edge2}) {
      if (!edge->target || edge->label != label) continue;
      PVSchemaNfaNode* target = Advance(edge->target);
      if (target->setStamp == stamp) continue;
      target->setStamp = stamp;
      result.members_.push_back(target);
    }
  }
  return result;
}

void PVSchemaNfaNodeSet::Close() {
  const unsigned long long stamp = PVSchemaNfaFragment::NewStamp();
  for (PVSchemaNfaNode* member : members_) {
    member->inSetRequired = true;
    member->setStamp = stamp;
  }
  // The walks follow epsilon edges only (element edges are not crossed) and
  // start only at the given members: the nodes they add are symbol nodes and
  // the final node, from which no epsilon edge leads on. They share their
  // marks: a node an earlier walk entered leads only to nodes that walk took
  // already, so entering it again would add nothing.
  struct Step {
    PVSchemaNfaNode* node;
    bool required;
  };
  const unsigned long long walkStamp = PVSchemaNfaFragment::NewStamp();
  std::vector<Step> pending;
  const std::size_t given = members_.size();
  for (std::size_t k = 0; k < given; ++k) {
    pending.push_back({members_[k], true});
    bool first = true;  // the member itself is entered with the start mark
    while (!pending.empty()) {
      const auto [node, required] = pending.back();
      pending.pop_back();
      if (node->visitStamp == walkStamp) continue;
      node->visitStamp = walkStamp;
      if (!first && !node->edge1.IsEpsilon() && node->setStamp != stamp) {
        node->inSetRequired = required;
        node->setStamp = stamp;
        members_.push_back(node);
      }
      first = false;
      // Edge 2 waits until everything reached through edge 1 is done.
      if (node->edge2.IsEpsilon()) pending.push_back({node->edge2.target, required && node->edge2.required});
      if (node->edge1.IsEpsilon()) pending.push_back({node->edge1.target, required && node->edge1.required});
    }
  }
  std::erase_if(members_, [](const PVSchemaNfaNode* node) { return node->edge1.IsEpsilon(); });
  std::sort(members_.begin(), members_.end(), std::less<PVSchemaNfaNode*>());
}

bool PVSchemaNfaNodeSet::IsAccepting() const {
  return std::any_of(members_.begin(), members_.end(), [](const PVSchemaNfaNode* node) { return !node->edge1.target; });
}

PVSchemaRef PVSchemaNfaNodeSet::GetRequiredNext() const {
  PVSchemaRef found;
  std::size_t count = 0;
  for (const PVSchemaNfaNode* node : members_) {
    if (!node->inSetRequired || !node->edge1.IsElement() || !node->edge1.required) continue;
    found = node->edge1.label;
    ++count;
  }
  return count == 1 ? found : PVSchemaRef::None();
}

std::size_t PVSchemaNfaNodeSet::Hash::operator()(const PVSchemaNfaNodeSet& set) const {
  std::size_t hash = set.members_.size();
  for (const PVSchemaNfaNode* node : set.members_) hash = hash * 1000003u ^ std::hash<const PVSchemaNfaNode*>()(node);
  return hash;
}
