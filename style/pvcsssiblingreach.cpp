#include "style/pvcsssiblingreach.h"

#include "style/pvcssselector.h"

#include <algorithm>

void PVCssSiblingReach::Include(const PVCssSiblingReach& other) {
  firstElement = firstElement || other.firstElement;
  adjacent = std::max(adjacent, other.adjacent);
}

// A compound's join flags tell how it meets the compound on its right: a
// run of '+' joins walks back over siblings, any other join leaves them for
// an ancestor (whose own siblings then count from a fresh run).
PVCssSiblingReach pvCssSiblingReach(const PVCssSelector& selector) {
  PVCssSiblingReach reach;
  int run = 0;
  for (const PVCssCompound* c = selector.GetSubject(); c; c = c->left.get()) {
    run = c->adjacent ? run + 1 : 0;
    reach.adjacent = std::max(reach.adjacent, run);
    reach.firstElement = reach.firstElement || c->firstChild;
  }
  return reach;
}
