// Revision marks as the editor's change navigation sees them: collected in
// document order, selected one after the other, and stepped over at a
// deletion mark's stops.
#include "engine/editor/pvdoceditor.h"

#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "model/revisions/pvrevisionmark.h"
#include "model/revisions/pvrevisionmarks.h"

#include <algorithm>

namespace {

// The order looks at start points alone. Two marks that start at the same place are neither before
// the other, so CollectMarks keeps such marks in the order it meets them.
bool startsBefore(const PVRevisionMark* a, const PVRevisionMark* b) {
  return pvComparePoints(a->GetContainer(), a->GetStart(), b->GetContainer(), b->GetStart()) < 0;
}

// The range is half open, and endIncluded picks the open side. A mark from 3 to 7 holds 3 to 6
// without it and 4 to 7 with it. A mark whose start equals its end holds no offset either way.
bool holdsOffset(const PVRevisionMark* mark, const PVNode* container, PVUInt32 offset, bool endIncluded) {
  if (mark->GetContainer() != container) return false;
  return endIncluded ? offset > mark->GetStart() && offset <= mark->GetEnd()
                     : offset >= mark->GetStart() && offset < mark->GetEnd();
}

}  // namespace

// A null root stands for the document's root, and without a document the result is empty. The walk
// begins at the first child, so marks listed on the root node itself are not collected. The
// pointers are borrowed from the nodes' mark lists.
std::vector<PVRevisionMark*> PVDocEditor::CollectMarks(PVNode* root) const {
  std::vector<PVRevisionMark*> marks;
  if (!root) root = GetDocument() ? GetDocument()->GetRoot() : nullptr;
  if (!root) return marks;
  for (PVNode* node = root->GetFirstChild(); node; node = node->NextInSubtree(root)) {
    const PVMarkList* list = PVMarkList::Of(node);
    for (PVRevisionMark* m = list ? list->FirstActive() : nullptr; m; m = PVMarkList::NextActive(m)) {
      // Behind every entry that starts before it or at the same place.
      const auto at = std::upper_bound(marks.begin(), marks.end(), m,
                                       [](const PVRevisionMark* a, const PVRevisionMark* b) { return startsBefore(a, b); });
      marks.insert(at, m);
    }
  }
  return marks;
}

// Without a position this moves the editor's own selection. If there are no marks the position
// keeps its goal, but when marks exist and none follows, SelectChange unbinds it.
bool PVDocEditor::SelectNextChange(PVCaretPos* position) {
  PVCaretPos* pos = position ? position : selection_.get();
  if (!pos) return false;
  const std::vector<PVRevisionMark*> marks = CollectMarks();
  if (marks.empty()) return false;
  PVRevisionMark* target = nullptr;
  const PVCaretGoal* goal = pos->GetGoal();
  // A position just before a mark has not visited it yet, so that mark itself comes next.
  if (goal && goal->side == PVCaretGoal::kBefore) {
    target = goal->mark;
  } else if (goal && (goal->side == PVCaretGoal::kOn || goal->side == PVCaretGoal::kAfter)) {
    const auto it = std::find(marks.begin(), marks.end(), goal->mark);
    if (it != marks.end() && it + 1 != marks.end()) target = *(it + 1);
  } else {
    // With no goal the end offset decides. Given marks 2 to 5 and 8 to 9 in one container, an end
    // at 4 selects the first and an end at 5 the second.
    for (PVRevisionMark* m : marks) {
      if (holdsOffset(m, pos->GetContainer(), pos->GetEnd(), false) ||
          pvComparePoints(m->GetContainer(), m->GetStart(), pos->GetContainer(), pos->GetEnd()) > 0) {
        target = m;
        break;
      }
    }
  }
  return SelectChange(pos, target);
}

// Selects the change found (binding the position to its mark), or unbinds
// the position when there is none.
bool PVDocEditor::SelectChange(PVCaretPos* pos, PVRevisionMark* target) {
  if (!target) {
    pos->Unbind();
    return false;
  }
  pos->Set(target->GetStart(), target->GetEnd(), target->GetContainer());
  // The deletion the position was on must not outlive the move: binding an
  // insertion keeps the goal, which would then unbind the new change.
  pos->Unbind();
  pos->BindMark(target, PVCaretGoal::kOn);
  // A position passed in by the caller is moved first and then becomes the editor's selection too.
  SetSelection(*pos);
  return true;
}

bool PVDocEditor::SelectPreviousChange(PVCaretPos* position) {
  PVCaretPos* pos = position ? position : selection_.get();
  if (!pos) return false;
  const std::vector<PVRevisionMark*> marks = CollectMarks();
  if (marks.empty()) return false;
  PVRevisionMark* target = nullptr;
  const PVCaretGoal* goal = pos->GetGoal();
  // An unbound position first tries a deletion at its start, ahead of the search through the
  // collected marks.
  if (!goal) {
    target = PVRevisionMarks(pos->GetContainer()).LastDeletionAt(pos->GetStart());
  } else if (goal->side == PVCaretGoal::kAfter) {
    target = goal->mark;
  }
  if (!target && goal && (goal->side == PVCaretGoal::kBefore || goal->side == PVCaretGoal::kOn)) {
    const auto it = std::find(marks.begin(), marks.end(), goal->mark);
    if (it != marks.end() && it != marks.begin()) target = *(it - 1);
  }
  if (!target && !goal) {
    // The search runs from the last mark back. Given marks 2 to 5 and 8 to 9, a start at 9 selects
    // the second and a start at 8 the first.
    for (auto it = marks.rbegin(); it != marks.rend(); ++it) {
      if (holdsOffset(*it, pos->GetContainer(), pos->GetStart(), true) ||
          pvComparePoints((*it)->GetContainer(), (*it)->GetStart(), pos->GetContainer(), pos->GetStart()) < 0) {
        target = *it;
        break;
      }
    }
  }
  return SelectChange(pos, target);
}

bool PVDocEditor::StepOverChangeMark(bool towardEnd) {
  if (!selection_) return false;
  // The step is tried on a copy, so a step that fails leaves the selection and the view untouched.
  PVCaretPos moved(*selection_);
  if (!(towardEnd ? moved.StepToMarkEnd() : moved.StepToMarkStart())) return false;
  BeginViewUpdate();
  selection_->CopyFrom(moved);
  EndViewUpdate(false);
  return true;
}
