#pragma once

class PVNode;

// The automation layer's observer of nodes that carry a live automation
// wrapper (flag 0x1000). The answers are not used.
class PVNodeObserver {
public:
  virtual ~PVNodeObserver() = default;
  virtual void OnAttributesChanged(PVNode* node) = 0;
  // Called from the node's last destructor, when the parts of its own
  // class are already gone and it answers as a plain node.
  virtual void OnNodeDestroyed(PVNode* node) = 0;
};

// The automation text object that a text marker stands for. The marker keeps
// a pointer to it (not owned) and calls SetNode(nullptr) when it is destroyed.
class PVTextObject {
public:
  virtual ~PVTextObject() = default;
  virtual void SetNode(PVNode* node) = 0;
};

// The automation attribute object kept on an attribute node (not owned).
class PVAttrObject {
public:
  virtual ~PVAttrObject() = default;
};
