#pragma once

#include "model/editing/pvdocoperation.h"

#include <memory>
#include <vector>

class PVDocTarget;
class PVNode;
class PVSpan;

// An operation whose do and undo are one exchange: each recorded node in the
// tree trades places with its kept copy, so running the exchange twice
// brings the tree back. Concrete commands record the nodes, supply the
// execute step and the final step after each exchange.
class PVPreparedOperation : public PVDocOperation {
public:
  PVPreparedOperation(PVInt32 commandId, PVDocTarget* editor);
  ~PVPreparedOperation() override;

  PVInt32 Perform() override { return kUnchanged; }
  // Raises the silent failure when nothing was prepared.
  void Do() override;
  void Undo() override;
  void Redo() override;

  // Takes the copy over; the node stays the tree's.
  void RecordNode(PVNode* node, PVNode* copy);
  bool IsPrepared() const { return !pairs_.empty(); }
  PVSpan& GetPlace() { return *place_; }

  // The exchange of every recorded pair inside a group of changes.
  virtual void SwapRecordedNodes();
  // Runs after the exchange.
  virtual void AfterSwap() = 0;
  // Runs after a node and its copy traded places: the copy now in the
  // tree, the node now kept.
  virtual void AfterExchange(PVNode* /*inTree*/, PVNode* /*kept*/) {}

  // The pairs: the node now in the tree and the kept one.
  struct Pair {
    PVNode* node;
    PVNode* copy;  // owned
  };
  const std::vector<Pair>& GetPairs() const { return pairs_; }

private:
  PVDocTarget* editor_;  // not owned
  std::unique_ptr<PVSpan> place_;
  std::vector<Pair> pairs_;
};
