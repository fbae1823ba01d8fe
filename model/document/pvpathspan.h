#pragma once

#include "model/nodes/pvnodepath.h"
#include "model/document/pvspan.h"

// A span that does not trust its container pointer: it also keeps the
// container's place in the tree as a node path from the document root and
// finds the container again from it whenever the container is asked for. A
// stored range thus still names the right node after undo and redo have
// replaced the nodes. Without a document root the pointer is all it has.
class PVPathSpan : public PVSpan {
public:
  explicit PVPathSpan(PVNode* container = nullptr, PVUInt32 start = 0, PVUInt32 end = 0);
  // Copies any span: its container (through GetContainer), offsets, active
  // end, flags and root; the path is made from the container.
  explicit PVPathSpan(const PVSpan& span);
  PVPathSpan(const PVPathSpan& other);

  PVPathSpan* Clone() const override;
  // The node at the path's place, null when the tree no longer has one.
  PVNode* GetContainer() const override;
  void SetContainer(PVNode* node) override;

  void RefreshPath();
  void ResolvePath();
  const PVNodePath& GetPath() const { return path_; }

private:
  PVNodePath path_;
  // The container the path was made from: when the base span moves to
  // another container on its own, the path follows it.
  PVNode* pathNode_ = nullptr;
  bool anchored_ = false;  // the path was made from a node
};
