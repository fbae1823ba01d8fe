// The first screen of a large document before the rest: a box tree and
// lines of the document's first part only, made way for by the whole
// layout as soon as anything asks beyond that part.
#include "layout/root/pvlayoutroot.h"

#include "layout/boxes/pvlayoutboxes.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"

#include <algorithm>

namespace {

// A first build of this much work lays out some thousand lines, which
// covers a screen of any common document; the budget grows fourfold until
// the lines reach twice the height asked for.
constexpr PVUInt32 kFirstScreenWork = 4000;
constexpr PVInt32 kLeastFirstScreen = 1500;

// The work of building the whole document, taking each element's text as
// one run.
double documentWorkOf(PVNode* root) {
  double work = 0;
  for (PVNode* node = root; node; node = node->NextInSubtree(root))
    if (node->IsElement())
      work += pvElementBuildWork() + (node->GetLength() > 0 ? pvTextBuildWork(node->GetLength()) : 0);
  return work;
}

}  // namespace

void PVLayoutRoot::EnsureFirstScreen(PVInt32 bottom) {
  if (!root_) LayOutFirstScreen(bottom);
  else if (!lines_) BreakLines();
}

void PVLayoutRoot::LayOutFirstScreen(PVInt32 bottom) {
  const PVInt32 asked = std::max(bottom, kLeastFirstScreen);
  struct BudgetOff {
    PVUInt32& budget;
    ~BudgetOff() { budget = 0; }
  } off{buildBudget_};
  for (PVUInt32 budget = kFirstScreenWork;; budget *= 4) {
    Discard();
    buildBudget_ = budget;
    buildSpent_ = 0;
    firstScreenEnd_ = nullptr;
    BuildBoxTree();
    const bool cut = firstScreenEnd_ != nullptr;
    buildBudget_ = 0;
    BreakLines();
    if (!cut || !root_ || !lines_) return;
    if (lines_->GetTotalHeight() >= 2 * asked) break;
  }
  firstScreenOnly_ = true;
  firstScreenCovered_ = lines_->GetTotalHeight() - asked;
  documentWork_ = document_ ? documentWorkOf(document_->GetRoot()) : 0;
}

void PVLayoutRoot::CompleteUnlessShown(PVInt32 y) {
  if (firstScreenOnly_ && y >= firstScreenCovered_) EnsureLaidOut();
}

void PVLayoutRoot::CompleteUnlessShown(const PVNode* node, PVUInt32 offset) {
  if (!firstScreenOnly_) return;
  PVLayoutCursor at;
  PVInt32 x = 0, y = 0, height = 0;
  // Past the boxes built the box tree would only find the end of a list.
  if (node && pvComparePoints(node, offset, firstScreenEnd_, firstScreenEndOffset_) < 0 &&
      root_->Locate(node, offset, &at) && lines_->PositionToPoint(at, false, nullptr, &x, &y, &height) &&
      y + height <= firstScreenCovered_)
    return;
  EnsureLaidOut();
}

bool PVLayoutRoot::DropFirstScreen() {
  if (!firstScreenOnly_) return false;
  Discard();
  return true;
}
