// Accepting and rejecting revision marks. Each call is its own inverse
// through the memento its operation keeps, so that Do, Undo and Redo all
// make the same call.
#include "engine/editor/pvdoceditor.h"

#include "engine/caret/pvcaretpos.h"
#include "engine/operations/pvoperationmemento.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "model/revisions/pvmarkadjuster.h"
#include "model/revisions/pvmarkchangeset.h"
#include "model/revisions/pvrevisionmark.h"

namespace {

class ViewUpdate {
public:
  explicit ViewUpdate(PVDocEditor& editor) : editor_(editor) { editor_.BeginViewUpdate(); }
  ~ViewUpdate() { editor_.EndViewUpdate(true); }
  ViewUpdate(const ViewUpdate&) = delete;
  ViewUpdate& operator=(const ViewUpdate&) = delete;

private:
  PVDocEditor& editor_;
};

// The caret lets go of a mark that is about to change state.
void unbind(PVCaretPos* selection, const PVRevisionMark* mark) {
  if (!selection) return;
  const PVCaretGoal* goal = selection->GetGoal();
  if (selection->PeekBoundMark() == mark || (goal && goal->mark == mark)) selection->Unbind();
}

// The active marks after an insertion in its node's list that lie inside its
// range: they go with its content. A deletion at the range's end stands
// beside the insertion and stays.
std::vector<PVRevisionMark*> marksInside(PVRevisionMark* mark) {
  std::vector<PVRevisionMark*> inside;
  if (!pvIsInsertionMark(mark)) return inside;
  for (PVRevisionMark* m = PVMarkList::NextActive(mark); m && m->GetStart() < mark->GetEnd();
       m = PVMarkList::NextActive(m)) {
    if (m->GetEnd() <= mark->GetEnd()) inside.push_back(m);
  }
  return inside;
}

}  // namespace

bool PVDocEditor::HoldsMark(const PVRevisionMark* mark) const {
  if (!mark || !mark->IsActive() || !GetDocument()) return false;
  const PVNode* node = mark->GetContainer();
  const PVMarkList* list = node ? PVMarkList::Of(node) : nullptr;
  if (!list || !list->Contains(mark)) return false;
  while (node->GetParent()) node = node->GetParent();
  return node == GetDocument()->GetRoot();
}

void PVDocEditor::AcceptChange(PVRevisionMark* mark, std::unique_ptr<PVMarkChangeSet>& memento,
                               const PVCaretPos* select) {
  const ViewUpdate update(*this);
  unbind(selection_.get(), mark);
  if (memento) memento->NextPhase();
  else memento = std::make_unique<PVMarkChangeSet>();
  PVMarkAdjuster(mark->GetContainer(), memento.get(), TracksEdits()).DropMark(mark);
  AnnounceMarkChange(mark);
  if (select) SetSelection(*select);
}

void PVDocEditor::RejectChange(PVRevisionMark* mark, std::unique_ptr<PVRejectMemento>& memento,
                               const PVCaretPos* select) {
  const ViewUpdate update(*this);
  unbind(selection_.get(), mark);
  if (!memento) memento = std::make_unique<PVRejectMemento>(PVMarkMemento::ForMark(mark, *GetDocument()), marksInside(mark));
  PVMarkMemento& change = memento->GetChange();
  const std::vector<PVRevisionMark*>& inner = memento->GetInner();
  // The inner marks are off while the content moves, so that only the marks
  // after the range shift.
  if (!memento->IsApplied()) {
    for (PVRevisionMark* m : inner) {
      unbind(selection_.get(), m);
      PVMarkList::ToggleState(m);
    }
    SwapMarkContent(change);
    ToggleMarkChange(change);
  } else {
    ToggleMarkChange(change);
    SwapMarkContent(change);
    for (auto it = inner.rbegin(); it != inner.rend(); ++it) PVMarkList::ToggleState(*it);
  }
  memento->Flip();
  if (select) {
    SetSelection(*select);
    return;
  }
  const PVSpan& place = change.GetPlace();
  SelectSpan(PVSpan(place.GetContainer(), place.GetStart(), place.GetStart()));
}
