#pragma once

#include "layout/boxes/pvlayoutboxes.h"

class PVLayoutObject;

// Kind 12: an element floated to one side, by its object or by its style
// (then without an object).
class PVFloatBox : public PVElementBox {
public:
  PVFloatBox(std::shared_ptr<const PVStyle> style, PVNode* node, PVLayoutObject* object, bool left)
      : PVElementBox(kBoxFloat, std::move(style), node), object_(object), left_(left) {}
  PVLayoutObject* GetObject() const { return object_; }
  bool IsLeft() const { return left_; }

private:
  PVLayoutObject* object_;  // the node's, not owned
  bool left_;
};
