#pragma once

#include "schema/pvschemanfanode.h"

#include <cstddef>
#include <functional>
#include <vector>

// A set of graph nodes: a state of the subset construction. Closed sets
// hold symbol nodes and the final node only, in ascending address order, so
// that equal sets have equal member lists.
class PVSchemaNfaNodeSet {
public:
  // The set of the node.
  explicit PVSchemaNfaNodeSet(PVSchemaNfaNode* node) : members_{node} {}
  // The nodes reached from this set's members along edges with the label,
  // each advanced over plain epsilon chains; empty when none is.
  PVSchemaNfaNodeSet Move(PVSchemaRef label) const;
  // Adds every symbol and final node reached over epsilon edges, recording
  // in each whether it was reached along required edges only; then keeps
  // only those and sorts them.
  void Close();

  bool IsEmpty() const { return members_.empty(); }
  const std::vector<PVSchemaNfaNode*>& GetMembers() const { return members_; }
  // Whether the final node is a member.
  bool IsAccepting() const;
  // The element of the one member reached along required edges whose own
  // element edge is required; none when there is no such member or several.
  PVSchemaRef GetRequiredNext() const;

  friend bool operator==(const PVSchemaNfaNodeSet&, const PVSchemaNfaNodeSet&) = default;
  struct Hash {
    std::size_t operator()(const PVSchemaNfaNodeSet& set) const;
  };

private:
  PVSchemaNfaNodeSet() = default;
  std::vector<PVSchemaNfaNode*> members_;
};
