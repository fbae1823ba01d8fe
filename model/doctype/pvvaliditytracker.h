#pragma once

#include "base/core/pvtypes.h"

#include <vector>

class PVDocType;
class PVNode;
class PVValidator;

// What the last check of a document's tree found, and where the tree
// changed since: the nearest container of every change, kept as the anchors
// that lead to it from the root. Those anchors stay right, since a change
// moves only the anchors inside its own container, which then is the place
// or lies under it. After changes to a tree found valid a check looks at that
// place alone; every other check is a whole one.
class PVValidityTracker {
public:
  // Before the node's content (its children, its text) or its own flags change.
  void NoteChange(const PVNode* node);
  // What the tree does not show changed (declarations, the status of
  // marked sections): the next check is a whole one.
  void Forget() { known_ = false; }
  // What ValidateDocument answers and reports for the tree, checking only
  // what changed since the tree was last found valid.
  PVNode* Check(PVValidator& validator, PVNode* root, PVInt32 mode);

private:
  // What besides the tree the verdict stands on.
  struct Basis {
    const PVNode* root = nullptr;
    const PVDocType* doctype = nullptr;
    PVInt32 elementCount = 0;
    PVInt16 rootElementId = -1;
    bool operator==(const Basis&) const = default;
  };
  static Basis BasisOf(const PVValidator& validator, const PVNode* root);
  // The node at the place, or null when the anchors lead nowhere.
  PVNode* PlaceIn(PVNode* root) const;

  bool known_ = false;    // the tree was found valid on basis_ and every change since lies under the place
  Basis basis_;
  bool changed_ = false;  // the place holds a change
  std::vector<PVUInt32> place_;  // anchors from the root down
};
