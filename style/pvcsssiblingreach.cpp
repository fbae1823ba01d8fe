#include "style/pvcsssiblingreach.h"

#include "model/nodes/pvnode.h"
#include "style/pvcssselector.h"

#include <algorithm>

// A compound's join flags tell how it meets the compound on its right: a
// run of '+' joins walks back over siblings; any other join leaves them for
// an ancestor, whose own siblings make a run of their own.
void PVCssSiblingReach::Include(const PVCssSelector& selector) {
  for (const PVCssCompound* right = selector.GetSubject(); right;) {
    Test test;
    test.subject = right;
    test.firstChild = right->firstChild;
    const PVCssCompound* leftmost = right;
    while (leftmost->left && leftmost->left->adjacent) {
      leftmost = leftmost->left.get();
      ++test.adjacent;
      test.firstChild = test.firstChild || leftmost->firstChild;
    }
    const PVCssCompound* outer = leftmost->left.get();
    if (outer && outer->child) test.parent = outer;
    if (test.adjacent > 0 || test.firstChild) tests_.push_back(test);
    right = outer;
  }
}

void PVCssSiblingReach::Include(const PVCssSiblingReach& other) {
  tests_.insert(tests_.end(), other.tests_.begin(), other.tests_.end());
}

// A child `distance` after the change looks back over distance - 1 children
// that stay and then into the change: a run of as many '+' joins reaches
// it. Where :first-child can change (no element before the change), the
// first element after it may become or stop being the first, and a run
// through that element reaches as far again after it. Only the element
// names are compared: the children's attributes do not change.
bool PVCssSiblingReach::Reaches(const Test& test, const PVNode* container, const PVNode* child, int distance,
                                int firstElement, const PVCssContext& context) {
  const bool near = distance <= test.adjacent ||
                    (test.firstChild && firstElement > 0 && distance <= firstElement + test.adjacent);
  return near && pvCssElementNameMatches(*test.subject, child, context) &&
         (!test.parent || pvCssElementNameMatches(*test.parent, container, context));
}

int PVCssSiblingReach::Farthest(int firstElement) const {
  int farthest = 0;
  for (const Test& test : tests_) {
    farthest = std::max(farthest, test.adjacent);
    if (test.firstChild && firstElement > 0) farthest = std::max(farthest, firstElement + test.adjacent);
  }
  return farthest;
}

PVUInt32 PVCssSiblingReach::ReachEnd(const PVNode* container, PVUInt32 start, PVUInt32 from,
                                     const PVCssContext& context) const {
  if (tests_.empty() || !container) return from;
  const PVNode* child = container->GetFirstChild();
  bool elementBefore = false;
  for (; child && child->GetAnchor() < from; child = child->GetNext())
    elementBefore = elementBefore || (child->GetAnchor() < start && child->IsElement());
  const bool testsFirstChild =
      !elementBefore && std::any_of(tests_.begin(), tests_.end(), [](const Test& t) { return t.firstChild; });
  int firstElement = 0;
  PVUInt32 end = from;
  for (int distance = 1; child; child = child->GetNext(), ++distance) {
    if (testsFirstChild && firstElement == 0 && child->IsElement()) firstElement = distance;
    // Until the first element comes, a :first-child test may still reach it.
    if (!(testsFirstChild && firstElement == 0) && distance > Farthest(firstElement)) break;
    for (const Test& test : tests_) {
      if (!Reaches(test, container, child, distance, firstElement, context)) continue;
      end = child->GetAnchor() + 1;
      break;
    }
  }
  return end;
}
