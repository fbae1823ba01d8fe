#pragma once

#include "base/core/pvtypes.h"

#include <vector>

class PVCssSelector;
class PVNode;
struct PVCssCompound;
struct PVCssContext;

// Where among a container's children the selectors of a sheet look back
// from the element they test (:first-child and '+' joins): children that
// come, go or are renamed can change the match of some children after
// them, and of no others. A sheet without such selectors reaches none.
class PVCssSiblingReach {
public:
  // Takes in the sibling tests of a selector, or those of another reach.
  void Include(const PVCssSelector& selector);
  void Include(const PVCssSiblingReach& other);
  bool ReachesSiblings() const { return !tests_.empty(); }

  // The end of the children of a container, from position `from` on, whose
  // match can change when the children between `start` and `from` came,
  // went or were renamed: the end of the farthest child a test reaches, or
  // `from` when it reaches none.
  PVUInt32 ReachEnd(const PVNode* container, PVUInt32 start, PVUInt32 from, const PVCssContext& context) const;

private:
  // A run of compounds joined by '+', or a compound alone that tests
  // :first-child. Compounds belong to the selectors of a loaded rule set.
  struct Test {
    const PVCssCompound* subject = nullptr;  // the run's rightmost compound
    // The compound the run's leftmost is a child of ('>'); null when the
    // container may be any element.
    const PVCssCompound* parent = nullptr;
    int adjacent = 0;         // the run's '+' joins: how many children back it looks
    bool firstChild = false;  // a compound of the run tests :first-child
  };
  // The test reaches a child `distance` children after `from` (1 for the
  // first); `firstElement` is the distance of the first element after it
  // when no element stands before `start`, else 0.
  static bool Reaches(const Test& test, const PVNode* container, const PVNode* child, int distance,
                      int firstElement, const PVCssContext& context);
  // How far after `from` any test may reach.
  int Farthest(int firstElement) const;

  std::vector<Test> tests_;
};
