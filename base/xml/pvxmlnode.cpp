/*
 * Takes nodes out of sibling chains and links them in, leaving removal to the parent element,
 * whose first and last child must follow.
 */
#include "base/xml/pvxmlnode.h"

#include "base/xml/pvxmlelement.h"

PVXmlNode::~PVXmlNode() { Unlink(); }

void PVXmlNode::Unlink() {
  if (parent_) {
    parent_->RemoveChild(this);
    return;
  }
  if (previous_) previous_->next_ = next_;
  if (next_) next_->previous_ = previous_;
  previous_ = next_ = nullptr;
}

void PVXmlNode::InsertAfter(PVXmlNode* node) {
  if (!node || node == this) return;
  // Done first, since next_ may be this very node.
  node->Unlink();
  node->parent_ = parent_;
  node->previous_ = this;
  node->next_ = next_;
  if (next_) next_->previous_ = node;
  next_ = node;
  if (parent_ && parent_->lastChild_ == this) parent_->lastChild_ = node;
}
