#pragma once

class PVCssSelector;

// How far among a container's children the selectors of a sheet look back
// from the element they test: an insertion or removal of children can
// change the match of the children after it, and of no others. A sheet
// without :first-child and '+' reaches no sibling.
struct PVCssSiblingReach {
  // A :first-child test: the first element after a change may become or
  // stop being its container's first element.
  bool firstElement = false;
  // The longest run of '+' joins: how many children after such a place
  // (or after that first element) look back into it.
  int adjacent = 0;

  bool ReachesSiblings() const { return firstElement || adjacent > 0; }
  // Takes in the reach of another selector or rule set.
  void Include(const PVCssSiblingReach& other);
};

// The reach of one selector.
PVCssSiblingReach pvCssSiblingReach(const PVCssSelector& selector);
