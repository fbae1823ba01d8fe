// One caret step back or forward through the document tree, by position or
// following the screen.
#include "engine/caret/pvcaretpos.h"

#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/tables/pveditortablequeries.h"
#include "model/editing/pvcharacterbounds.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvformatinfo.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodeproperty.h"
#include "model/revisions/pvrevisionmarks.h"

namespace {

constexpr PVInt32 kRenderedContentRecord = 9;
constexpr PVInt32 kTagLabelRecord = 1;
constexpr PVInt32 kDisplayNone = 7;

// A table part that the display lays out as part of a grid.
bool isGridNode(const PVDocEditor& editor, const PVNode* node) { return node && pvIsTableLayoutNode(editor, node); }

// The node's record replaces its content, renders it, or shows the node
// collapsed to its tag label: the caret passes it as one position.
bool isFormattedUnit(const PVDocEditor& editor, const PVNode* node) {
  if (editor.HasActiveFormatInfo(node)) return true;
  auto* record = static_cast<PVFormatInfo*>(node->GetPropertyData(kFormatInfoName));
  return record && (record->GetRecordKind() == kRenderedContentRecord || record->GetRecordKind() == kTagLabelRecord);
}

// A child the caret enters: one with tags of its own, or an entity
// reference that shows its content.
bool isEntered(const PVDocEditor& editor, const PVNode* child) {
  return child->HasTags() || (child->GetKind() == kKindEntityRef && !isFormattedUnit(editor, child));
}

PVWChar charAt(const PVNode* node, PVUInt32 offset) {
  if (!node->HasText() || offset >= node->GetLength()) return 0;
  return static_cast<const PVContentNode*>(node)->GetText()[offset];
}

// Where a step ends, and the stop at a deletion mark it found there.
struct StepResult {
  PVNode* node = nullptr;
  PVUInt32 offset = 0;
  PVCaretGoal goal;
};

// A step's walk: the caret's point when it follows the screen, and the
// candidate test of each position the walk reaches.
class StepWalk {
public:
  StepWalk(PVDocEditor& editor, PVEditorDisplay* display, bool forward, bool affinity)
      : editor_(editor), display_(display), forward_(forward), affinity_(affinity) {}

  bool StartVisual(PVNode* node, PVUInt32 offset, const PVCaretGoal* goal) {
    visual_ = display_ && display_->GetCaretPoint(node, offset, affinity_, goal, &caret_);
    return visual_;
  }
  bool IsVisual() const { return visual_; }
  // A child the display does not show: folded, or, when the step follows
  // the screen, laid out as display none.
  bool Hides(const PVNode* child) const {
    return !child->IsShown() || (visual_ && child->IsElement() && display_->GetDisplayValue(child) == kDisplayNone);
  }

  // True when the walk ends at (node, offset), with the goal found there.
  bool Accepts(PVNode* node, PVUInt32& offset, PVCaretGoal& goal) const {
    if (!pvIsCaretStop(node, editor_, offset)) return false;
    if (!visual_) return true;
    const bool lineStart = editor_.IsPreformattedText(node) ? charAt(node, offset) != 10 : affinity_;
    PVCaretPoint candidate;
    // A position the display does not show cannot be where the caret goes.
    if (!display_->GetCaretPoint(node, offset, lineStart, nullptr, &candidate)) return false;
    if (SamePlace(candidate)) return false;
    // The point is hit in the middle of the candidate's caret bar.
    PVNode* hitNode = nullptr;
    PVUInt32 hitOffset = 0;
    const PVInt32 hx = forward_ ? candidate.x : candidate.x - 1;
    if (display_->HitPosition(hx, candidate.y + candidate.height / 2, &hitNode, &hitOffset) && hitNode == node) {
      offset = pvCharacterStart(hitNode, hitOffset);
      const PVRevisionMarks marks(hitNode);
      if (PVRevisionMark* mark = forward_ ? marks.FirstDeletionAt(hitOffset) : marks.LastDeletionAt(hitOffset))
        goal.Set(mark, forward_ ? PVCaretGoal::kBefore : PVCaretGoal::kAfter);
    }
    return true;
  }

private:
  bool SamePlace(const PVCaretPoint& candidate) const {
    if (candidate.x != caret_.x) return false;
    return forward_ ? candidate.y < caret_.y + caret_.height : candidate.y + candidate.height > caret_.y;
  }

  PVDocEditor& editor_;
  PVEditorDisplay* display_;
  bool forward_;
  bool affinity_;
  bool visual_ = false;
  PVCaretPoint caret_;
};

StepResult walkForward(PVDocEditor& editor, const StepWalk& walk, PVNode* r, PVUInt32 n) {
  StepResult result;
  for (;;) {
    if (isFormattedUnit(editor, r) && r->GetParent()) return {r->GetParent(), r->GetAnchor() + 1, {}};
    if (n < r->GetLength()) {
      PVNode* c = r->FirstChildAtOrAfter(n);
      const bool atChild = c && c->GetAnchor() == n && c->GetKind() != kKindCharRef;
      ++n;
      if (atChild && walk.Hides(c)) {
        if (walk.IsVisual()) continue;
      } else if (atChild && isEntered(editor, c)) {
        n = 0;
        if (isFormattedUnit(editor, c)) return {c, 0, {}};
        r = c;
      }
    } else {
      if (!r->GetParent()) return {r, n, {}};
      n = r->GetAnchor() + 1;
      r = r->GetParent();
    }
    if (walk.Accepts(r, n, result.goal)) return {r, n, result.goal};
  }
}

StepResult walkBackward(PVDocEditor& editor, const StepWalk& walk, PVNode* r, PVUInt32 n) {
  StepResult result;
  for (;;) {
    if (isFormattedUnit(editor, r) && r->GetParent()) return {r->GetParent(), r->GetAnchor(), {}};
    if (n > 0) {
      --n;
      PVNode* c = r->LastChildBefore(n + 1);
      const bool atChild = c && c->GetAnchor() == n && c->GetKind() != kKindCharRef;
      if (atChild && walk.Hides(c)) {
        if (walk.IsVisual()) continue;
      } else if (atChild && isEntered(editor, c)) {
        n = c->GetLength();
        if (isFormattedUnit(editor, c)) return {c, n, {}};
        r = c;
      }
    } else {
      if (!r->GetParent()) return {r, 0, {}};
      n = r->GetAnchor();
      r = r->GetParent();
    }
    if (walk.Accepts(r, n, result.goal)) return {r, n, result.goal};
  }
}

}  // namespace

bool pvIsCaretStop(const PVNode* node, const PVDocEditor& editor, PVUInt32 offset) {
  if (!node || pvSplitsCharacter(node, offset)) return false;
  if (pvIsTableCell(editor, node) || !pvIsTableLayoutNode(editor, node)) return true;
  if (isGridNode(editor, node->GetParent())) return false;
  const PVNode* before = offset > 0 ? node->LastChildBefore(offset) : nullptr;
  const PVNode* after = node->FirstChildAtOrAfter(offset);
  return !(isGridNode(editor, before) && isGridNode(editor, after));
}

void PVCaretPos::MoveForward(bool visual, bool fromEnd) {
  PVEditorDisplay* display = editor_ ? editor_->GetMainDisplay() : nullptr;
  if (!display || !GetContainer()) return;
  if (goal_.CanStepForward()) {
    goal_.StepForward();
    if (goal_.side == PVCaretGoal::kAfter) BindNextDeletionMark();
    return;
  }
  const PVUInt32 n = fromEnd ? GetEnd() : GetStart();
  const bool affinity = fromEnd ? EndIsAtLineStart() : StartIsAtLineStart();
  StepWalk walk(*editor_, display, true, affinity);
  if (visual) walk.StartVisual(GetContainer(), n, GetGoal());
  const StepResult result = walkForward(*editor_, walk, GetContainer(), n);
  Set(result.offset, result.offset, result.node);
  lineStartAffinity_ = true;
  SetGoal(result.goal.IsSet() ? &result.goal : nullptr);
}

void PVCaretPos::MoveBackward(bool visual, bool fromStart) {
  PVEditorDisplay* display = editor_ ? editor_->GetMainDisplay() : nullptr;
  if (!display || !GetContainer()) return;
  if (goal_.CanStepBack()) {
    goal_.StepBack();
    return;
  }
  if (PVRevisionMark* previous = PrevDeletionMarkAtStart()) {
    BindMark(previous, PVCaretGoal::kOn);
    return;
  }
  const PVUInt32 n = fromStart ? GetStart() : GetEnd();
  const bool affinity = fromStart ? StartIsAtLineStart() : EndIsAtLineStart();
  StepWalk walk(*editor_, display, false, affinity);
  if (visual) walk.StartVisual(GetContainer(), n, goal_.side == PVCaretGoal::kBefore ? GetGoal() : nullptr);
  const StepResult result = walkBackward(*editor_, walk, GetContainer(), n);
  Set(result.offset, result.offset, result.node);
  SetGoal(result.goal.IsSet() ? &result.goal : nullptr);
}
