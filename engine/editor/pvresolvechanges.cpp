// Accepting and rejecting revision marks. Each call is its own inverse
// through the memento its operation keeps, so that Do, Undo and Redo all
// make the same call.
#include "engine/editor/pvdoceditor.h"

#include "engine/caret/pvcaretpos.h"
#include "engine/operations/pvoperationmemento.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "model/revisions/pvmarkadjuster.h"
#include "model/revisions/pvmarkchangeset.h"
#include "model/revisions/pvrevisionmark.h"

namespace {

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

// The marks before a deletion in its node's list whose range holds its
// place grow or shrink with the content that comes back or goes again.
void resizeCovering(PVRevisionMark* deletion, PVInt32 change) {
  if (!pvIsDeletionMark(deletion)) return;
  const PVUInt32 at = deletion->GetStart();
  const PVMarkList* list = PVMarkList::Of(deletion->GetContainer());
  for (PVRevisionMark* m = list ? list->FirstActive() : nullptr; m && m != deletion; m = PVMarkList::NextActive(m)) {
    if (m->GetStart() < at && m->GetEnd() > at) m->SetRange(m->GetStart(), PVUInt32(PVInt32(m->GetEnd()) + change));
  }
}

// The element types of the content a rejection takes up count as used once
// more, as the parser counts what it builds.
void registerElementUse(PVDocument& document, const PVSpan& place) {
  PVDocType* doctype = document.GetDocType();
  PVNode* container = place.GetContainer();
  if (!doctype || !container) return;
  for (PVNode* child = container->FirstChildAtOrAfter(place.GetStart()); child && child->GetAnchor() < place.GetEnd();
       child = child->GetNext())
    for (PVNode* n = child; n; n = n->NextInSubtree(child))
      if (n->IsElement() && n->GetElementId() >= 0) doctype->AddToElementCounter(n->GetElementId(), 1);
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
  const PVViewUpdateScope update(*this);
  unbind(selection_.get(), mark);
  if (memento) memento->NextPhase();
  else memento = std::make_unique<PVMarkChangeSet>();
  PVMarkAdjuster(mark->GetContainer(), memento.get(), TracksEdits()).DropMark(mark);
  AnnounceMarkChange(mark);
  if (select) SetSelection(*select);
}

void PVDocEditor::RejectChange(PVRevisionMark* mark, std::unique_ptr<PVRejectMemento>& memento,
                               const PVCaretPos* select) {
  const PVViewUpdateScope update(*this);
  unbind(selection_.get(), mark);
  if (!memento) {
    memento = std::make_unique<PVRejectMemento>(PVMarkMemento::ForMark(mark, *GetDocument()), marksInside(mark));
    registerElementUse(*GetDocument(), memento->GetChange().GetPlace());
  }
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
    resizeCovering(mark, PVInt32(change.GetPlace().GetEnd() - change.GetPlace().GetStart()));
    ToggleMarkChange(change);
  } else {
    ToggleMarkChange(change);
    resizeCovering(mark, -PVInt32(change.GetPlace().GetEnd() - change.GetPlace().GetStart()));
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
