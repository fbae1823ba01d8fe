#pragma once

#include "schema/pvschemanfanode.h"

#include <cstddef>
#include <memory>
#include <vector>

class PVSchemaContentModel;
class PVSchemaGroupParticle;

// A piece of the nondeterministic graph of a content model, from its head
// to its tail; it owns its nodes. Fragments are composed by sequence and
// choice and copied to expand occurrence ranges, then turned into
// deterministic states by a subset construction. Every walk over the graph
// keeps its own stack, and a graph that would pass kPVSchemaMaxNodes nodes
// raises a schema error.
class PVSchemaNfaFragment {
public:
  PVSchemaNfaFragment() = default;
  PVSchemaNfaFragment(PVSchemaNfaFragment&& other) noexcept;
  PVSchemaNfaFragment& operator=(PVSchemaNfaFragment&& other) noexcept;
  ~PVSchemaNfaFragment();

  // Two nodes joined by a required edge on the element.
  static PVSchemaNfaFragment ForElement(PVSchemaRef label);
  // Consumes the other fragment: sequence (0), choice (1) or group reference
  // (3, which keeps only the first content).
  void Append(PVSchemaNfaFragment other, PVInt32 compositor);
  // Expands minOccurs and maxOccurs (-1 unbounded) by copying.
  void ApplyOccurs(PVInt32 minOccurs, PVInt32 maxOccurs);
  // A separate graph of the same shape, labels and flags.
  PVSchemaNfaFragment Clone() const;
  // Fills this empty fragment from the particle tree.
  void BuildFromParticle(const PVSchemaGroupParticle& group);
  // The subset construction: appends the automaton's states to the model.
  void BuildDfa(PVSchemaContentModel& model) const;

  bool IsEmpty() const { return head_ == nullptr; }
  PVSchemaNfaNode* GetHead() const { return head_; }
  PVSchemaNfaNode* GetTail() const { return tail_; }
  std::size_t GetNodeCount() const { return nodes_.size(); }

  // Walks depth first from the node, edge 1 before edge 2, entering each
  // node once: visit (node, incoming label, required along the way) answers
  // whether to follow the node's edges. The walk starts with the start mark.
  template <class Visit>
  static void Walk(PVSchemaNfaNode* start, Visit&& visit);
  // A value no node carries yet: a fresh stamp stands for clearing every mark.
  static unsigned long long NewStamp();

private:
  PVSchemaNfaNode* NewNode();
  void TakeNodes(PVSchemaNfaFragment& other);
  // Each step's copies count against the bound before they are made.
  void CheckRoomForCopies(std::size_t copies) const;
  void MakeOptional();
  void MakeRepeatable(bool optional);
  PVSchemaNfaFragment NestedOptionalCopies(std::size_t count) const;
  // This fragment followed by count copies of the source.
  void AppendCopies(const PVSchemaNfaFragment& source, std::size_t count);

  std::vector<std::unique_ptr<PVSchemaNfaNode>> nodes_;
  PVSchemaNfaNode* head_ = nullptr;
  PVSchemaNfaNode* tail_ = nullptr;  // has no edges while it is the tail
};

template <class Visit>
void PVSchemaNfaFragment::Walk(PVSchemaNfaNode* start, Visit&& visit) {
  struct Step {
    PVSchemaNfaNode* node;
    PVSchemaRef label;
    bool required;
  };
  const unsigned long long stamp = NewStamp();
  std::vector<Step> pending{{start, kPVSchemaStartMark, true}};
  while (!pending.empty()) {
    const Step step = pending.back();
    pending.pop_back();
    PVSchemaNfaNode& node = *step.node;
    if (node.visitStamp == stamp) continue;
    node.visitStamp = stamp;
    if (!visit(step.node, step.label, step.required)) continue;
    // Edge 2 waits until everything reached through edge 1 is done.
    for (const PVSchemaNfaEdge* edge : {&node.edge2, &node.edge1}) {
      if (edge->target) pending.push_back({edge->target, edge->label, step.required && edge->required});
    }
  }
}
