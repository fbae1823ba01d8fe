// The first screen of a large document before the rest: a box tree and
// lines of the document's first part only, made way for by the whole
// layout as soon as anything asks beyond that part.
#include "layout/root/pvlayoutroot.h"

#include "commands/pvtableattributeids.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/root/pvslicedwork.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"

#include <algorithm>
#include <utility>

namespace {

// A first build of this much work lays out some thousand lines, which
// covers a screen of any common document; the budget grows fourfold until
// the lines reach twice the height asked for.
constexpr PVUInt32 kFirstScreenWork = 4000;
constexpr PVInt32 kLeastFirstScreen = 1500;
// Edits come closer together than this while the author types.
constexpr std::chrono::milliseconds kQuietAfterStop{400};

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

void PVLayoutRoot::LayOutFirstScreen(PVInt32 bottom, const PVNode* node, PVUInt32 offset) {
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
    const PVInt32 height = lines_->GetTotalHeight();
    if (height >= 2 * asked && (!node || ShowsOnFirstScreen(node, offset, height - asked))) break;
  }
  firstScreenOnly_ = true;
  firstScreenMargin_ = asked;
  documentWork_ = document_ ? documentWorkOf(document_->GetRoot()) : 0;
}

void PVLayoutRoot::CompleteUnlessShown(PVInt32 y) {
  if (firstScreenOnly_ && y >= FirstScreenCovered()) EnsureLaidOut();
}

bool PVLayoutRoot::ShowsOnFirstScreen(const PVNode* node, PVUInt32 offset, PVInt32 covered) const {
  PVLayoutCursor at;
  PVInt32 x = 0, y = 0, height = 0;
  // Past the boxes built the box tree would only find the end of a list.
  return pvComparePoints(node, offset, firstScreenEnd_, firstScreenEndOffset_) < 0 &&
         root_->Locate(node, offset, &at) && lines_->PositionToPoint(at, false, nullptr, &x, &y, &height) &&
         y + height <= covered;
}

void PVLayoutRoot::CompleteUnlessShown(const PVNode* node, PVUInt32 offset) {
  if (!firstScreenOnly_) return;
  if (!node || !lines_) {
    EnsureLaidOut();
    return;
  }
  if (ShowsOnFirstScreen(node, offset, FirstScreenCovered())) return;
  // A first screen that reaches the position answers for it (the other
  // view's caret, a selection's end not far down): the whole document is
  // laid out only where the position lies too far down for that.
  LayOutFirstScreen(firstScreenMargin_, node, offset);
}

// The lines let go of the boxes before the boxes go.
PVLayoutRoot::Built::~Built() {
  lines.reset();
  root.reset();
}

void PVLayoutRoot::SwapBuilt(Built& other) {
  std::swap(lines_, other.lines);
  std::swap(root_, other.root);
  std::swap(rootStyle_, other.rootStyle);
  std::swap(styles_, other.styles);
  std::swap(tableAttributeIds_, other.tableAttributeIds);
  std::swap(lastWidth_, other.lastWidth);
  std::swap(counters_, other.counters);
  std::swap(countersStale_, other.countersStale);
}

// The whole layout is built into a set of records of its own, swapped in
// for each slice and out again after it, so that between slices the first
// screen stands as it was. The builders pause only between boxes and the
// flow formatter only as a block begins: no font selected for measuring
// is relied on across a pause, where paints and other layouts select theirs.
bool PVLayoutRoot::ContinueLayout(std::chrono::nanoseconds slice, std::function<bool()> othersWait) {
  if (!firstScreenOnly_) return true;
  // A change begun holds places among the first screen's records.
  if (inSlice_ || rangeChange_) return false;
  if (!slicedLayout_) {
    slicedBuilt_ = std::make_unique<Built>();
    slicedLayout_ = std::make_unique<PVSlicedWork>([this] {
      BuildBoxTree(true);
      BreakLines(true);
    });
  }
  bool ended = false;
  SwapBuilt(*slicedBuilt_);
  inSlice_ = true;
  try {
    ended = slicedLayout_->Resume(slice, std::move(othersWait));
  } catch (...) {
    // As the layout at once would: neither the first screen nor a half tree stays.
    inSlice_ = false;
    slicedLayout_.reset();
    SwapBuilt(*slicedBuilt_);
    slicedBuilt_.reset();
    Discard();
    throw;
  }
  inSlice_ = false;
  SwapBuilt(*slicedBuilt_);
  if (!ended) return false;
  slicedLayout_.reset();
  SwapBuilt(*slicedBuilt_);
  slicedBuilt_.reset();
  firstScreenOnly_ = false;
  // The other view's layout may follow: it takes the records' memory.
  LetFarContentGo();
  return true;
}

std::chrono::nanoseconds PVLayoutRoot::WaitBeforeSlice(std::chrono::steady_clock::time_point now) const {
  if (slicedLayout_ || !slicesStopped_) return {};
  return std::max(std::chrono::nanoseconds::zero(), *slicesStopped_ + kQuietAfterStop - now);
}

void PVLayoutRoot::StopSlicedLayout() {
  if (inSlice_) return;
  // The pause after a stop runs from the last edit: an edit while the
  // slices wait for it to end puts their start off again.
  if (!slicedLayout_) {
    if (slicesStopped_) slicesStopped_ = std::chrono::steady_clock::now();
    return;
  }
  slicesStopped_ = std::chrono::steady_clock::now();
  // Its records stand in while it unwinds.
  SwapBuilt(*slicedBuilt_);
  inSlice_ = true;
  slicedLayout_.reset();
  inSlice_ = false;
  SwapBuilt(*slicedBuilt_);
  slicedBuilt_.reset();
}

bool PVLayoutRoot::FirstScreenHolds(const PVNode* container, PVUInt32 offset) const {
  return container != firstScreenEnd_ && lines_ && ShowsOnFirstScreen(container, offset, FirstScreenCovered());
}

bool PVLayoutRoot::KeepFirstScreenAt(const PVNode* node, PVUInt32 offset) {
  if (!firstScreenOnly_) return true;
  if (FirstScreenHolds(node, offset)) {
    PutSlicesOff();
    return true;
  }
  DropFirstScreen();
  return false;
}

void PVLayoutRoot::FollowInFirstScreen(const RangeChange& change) {
  // The siblings after the range that are styled again lie in it too.
  const PVUInt32 end = change.siblings ? change.siblings->end : change.end;
  if (change.followed && FirstScreenHolds(change.container, end)) PutSlicesOff();
  else DropFirstScreen();
}

void PVLayoutRoot::PutSlicesOff() {
  StopSlicedLayout();
  slicesStopped_ = std::chrono::steady_clock::now();
}

bool PVLayoutRoot::DropFirstScreen() {
  if (!firstScreenOnly_) return false;
  Discard();
  firstScreenDropped_ = true;
  return true;
}

void PVLayoutRoot::DiscardForEdit() {
  if (!DropFirstScreen()) Discard();
}
