#include "model/document/pvpathspan.h"

#include "base/core/pvfailure.h"
#include "model/nodes/pvdocroot.h"

#include <new>

PVPathSpan::PVPathSpan(PVNode* container, PVUInt32 start, PVUInt32 end)
    : PVSpan(container, start, end) {
  RefreshPath();
}

PVPathSpan::PVPathSpan(const PVSpan& span) : PVSpan(span) { RefreshPath(); }

PVPathSpan::PVPathSpan(const PVPathSpan& other) : PVSpan(other) { RefreshPath(); }

PVPathSpan* PVPathSpan::Clone() const {
  return pvCheckAlloc(new (std::nothrow) PVPathSpan(*this));
}

PVNode* PVPathSpan::GetContainer() const {
  // Asking for the container re-anchors the span, as its users expect of a
  // live position; the object itself is never a constant.
  const_cast<PVPathSpan*>(this)->ResolvePath();
  return GetContainerNode();
}

void PVPathSpan::SetContainer(PVNode* node) {
  PVSpan::SetContainer(node);
  RefreshPath();
}

void PVPathSpan::RefreshPath() {
  pathNode_ = GetContainerNode();
  anchored_ = pathNode_ != nullptr;
  path_.SetFromNode(pathNode_);
}

void PVPathSpan::ResolvePath() {
  if (GetContainerNode() != pathNode_) {
    RefreshPath();  // the span itself moved on: its pointer is current
    return;
  }
  PVDocRoot* root = GetRootNode();
  if (!root || !anchored_) return;
  // A place the tree has lost gives null but keeps the path, so that the
  // span finds its node again when the place comes back.
  PVNode* node = path_.Resolve(root);
  PVSpan::SetContainer(node);
  pathNode_ = node;
}
