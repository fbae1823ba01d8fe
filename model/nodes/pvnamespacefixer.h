#pragma once

#include "model/nodes/pvnodefilter.h"

class PVDocType;

// Walked over a subtree with PVNode::AcceptSubtree: makes every namespace an
// element uses (its type's, the ones its extra attributes imply and, as
// attributes, those of its specified attributes) have a prefix declared in
// scope, declaring one where needed.
class PVNamespaceFixer : public PVNodeFilter {
public:
  explicit PVNamespaceFixer(PVDocType* doctype) : doctype_(doctype) {}
  int VisitElement(PVElement* element) override;

private:
  PVDocType* doctype_;  // not owned
};
