// The validity of a tree between checks, and the check that looks only at
// what changed since the tree was found valid.
#include "model/doctype/pvvaliditytracker.h"

#include "model/doctype/pvdoctype.h"
#include "model/doctype/pvvalidator.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"

#include <algorithm>

void PVValidityTracker::NoteChange(const PVNode* node) {
  if (!known_ || !node) return;
  // The anchors are gathered from the node upwards, hence the reversal below; the top adds none,
  // so an empty path stands for the root.
  std::vector<PVUInt32> path;
  const PVNode* top = node;
  for (; top->GetParent(); top = top->GetParent()) path.push_back(top->GetAnchor());
  if (top != basis_.root) {
    Forget();
    return;
  }
  std::reverse(path.begin(), path.end());
  if (!changed_) {
    place_ = std::move(path);
    changed_ = true;
    return;
  }
  // Just the shared beginning of both paths stays, the nearest container of both changes: {2, 5,
  // 1} met by {2, 5, 7, 0} leaves {2, 5}. Until the next check the place can thus only move up.
  const auto differ = std::mismatch(place_.begin(), place_.end(), path.begin(), path.end());
  place_.erase(differ.first, place_.end());
}

PVNode* PVValidityTracker::Check(PVValidator& validator, PVNode* root, PVInt32 mode) {
  const Basis basis = BasisOf(validator, root);
  const bool known = known_ && basis == basis_;
  if (known && !changed_) return nullptr;
  PVNode* place = known ? PlaceIn(root) : nullptr;
  PVNode* error = place ? validator.ValidateAfterChange(root, place, mode) : validator.ValidateDocument(root, mode);
  // A tree with an error, a null root or a validator without a doctype does not count as known, so
  // the next call checks it whole.
  known_ = !error && root && validator.GetDocType();
  basis_ = basis;
  changed_ = false;
  place_.clear();
  return error;
}

PVValidityTracker::Basis PVValidityTracker::BasisOf(const PVValidator& validator, const PVNode* root) {
  Basis basis;
  basis.root = root;
  basis.doctype = validator.GetDocType();
  if (basis.doctype) basis.elementCount = basis.doctype->GetElementCount();
  if (root && root->GetKind() == kKindDocRoot)
    if (const PVDocument* document = static_cast<const PVDocRoot*>(root)->GetDocument())
      basis.rootElementId = document->GetRootElementId();
  return basis;
}

PVNode* PVValidityTracker::PlaceIn(PVNode* root) const {
  PVNode* node = root;
  for (const PVUInt32 anchor : place_) {
    PVNode* child = node->FirstChildAtOrAfter(anchor);
    // The lookup may give a later child; without an exact match the answer is null and Check looks
    // at the whole tree.
    if (!child || child->GetAnchor() != anchor) return nullptr;
    node = child;
  }
  return node;
}
