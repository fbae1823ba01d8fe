// Revision marks inside content that an exchange takes out of the document.
// Before the first exchange each such mark trades its range with its saved
// content: a deletion's content comes back and an insertion's content goes,
// so that the deletion the exchange records holds the content as it stood
// before those earlier changes. After the exchange the trades are taken back
// and the marks switched off; undo and redo switch them on and off again.
#include "engine/editor/pvdoceditor.h"

#include "engine/operations/pvoperationmemento.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "model/revisions/pvrevisionmark.h"

namespace {

// The mark lies in a node below one of the place's children (marks of the
// place's own container are its mark adjuster's work).
bool liesInside(const PVRevisionMark* mark, const PVSpan& place) {
  const PVNode* node = mark->GetContainer();
  while (node && node->GetParent() != place.GetContainer()) node = node->GetParent();
  if (!node) return false;
  const PVUInt32 anchor = node->GetAnchor();
  return anchor >= place.GetStart() && anchor < place.GetEnd();
}

bool isIn(const PVNode* node, const PVDocument* document) {
  while (node && node->GetParent()) node = node->GetParent();
  return document && node == document->GetRoot();
}

}  // namespace

void PVDocEditor::SaveNestedMarks(const PVSpan& place, PVOperationMemento& memento) {
  if (memento.GetPhase() != PVMarkChangeSet::kDone || !TracksEdits() || place.IsCollapsed()) return;
  for (PVRevisionMark* mark : CollectMarks(place.GetContainer())) {
    if (!liesInside(mark, place)) continue;
    std::unique_ptr<PVMarkMemento> saved = PVMarkMemento::ForMark(mark, *GetDocument());
    SwapMarkContent(*saved);
    memento.NestedMarks().push_back(std::move(saved));
  }
}

void PVDocEditor::ReplayMarkMementos(PVOperationMemento& memento) {
  auto& marks = memento.NestedMarks();
  if (marks.empty()) return;
  ++changeNesting_;
  struct Release {
    PVDocEditor& editor;
    ~Release() { editor.ReleaseChange(false); }
  } release{*this};
  switch (memento.GetPhase()) {
    case PVMarkChangeSet::kDone:
      for (auto it = marks.rbegin(); it != marks.rend(); ++it) SwapMarkContent(**it);
      for (auto& saved : marks) ToggleMarkChange(*saved);
      break;
    case PVMarkChangeSet::kUndone:
    case PVMarkChangeSet::kUndoneAgain:
      for (auto it = marks.rbegin(); it != marks.rend(); ++it) ToggleMarkChange(**it);
      break;
    case PVMarkChangeSet::kRedone:
      for (auto& saved : marks) ToggleMarkChange(*saved);
      break;
  }
}

// The mark's range and the saved content trade places; the marks after it
// in its node's list move by the change of length, so that trading back
// puts every mark where it stood.
void PVDocEditor::SwapMarkContent(PVMarkMemento& saved) {
  PVSpan& place = saved.GetPlace();
  const bool announced = isIn(place.GetContainer(), GetDocument());
  BeginViewUpdate();
  struct Unlock {
    PVDocEditor& editor;
    ~Unlock() { editor.EndViewUpdate(true); }
  } unlock{*this};
  if (announced) NoticeChangeStart(place, nullptr);
  GetValidityTracker().NoteChange(place.GetContainer());
  PVDocRoot* contentRoot = saved.GetContent().GetRoot();
  const PVInt32 before = static_cast<PVInt32>(place.GetEnd() - place.GetStart());
  PVDocRoot held;
  PVDocRoot incoming;
  PVSpan(contentRoot, 0, contentRoot->GetLength()).MoveTo(&incoming);
  place.MoveTo(&held);
  place.InsertRoot(&incoming);
  PVSpan(contentRoot, 0, 0).InsertRoot(&held);
  const PVInt32 after = static_cast<PVInt32>(place.GetEnd() - place.GetStart());
  if (PVMarkList* list = PVMarkList::Of(place.GetContainer()); list && after != before)
    list->ShiftFrom(saved.GetMark(), after - before);
  if (GetDocument()) GetDocument()->SetValidated(false);
  if (announced) {
    NoticeContentChanged(place, nullptr, nullptr);
    NoticeChangeEnd(place, nullptr);
  }
}

void PVDocEditor::ToggleMarkChange(PVMarkMemento& saved) {
  PVRevisionMark* mark = saved.GetMark();
  if (selection_ && selection_->GetCurrentMark() == mark) selection_->Unbind();
  PVMarkList::ToggleState(mark);
  AnnounceMarkChange(mark);
}

void PVDocEditor::AnnounceMarkChange(const PVRevisionMark* mark) {
  if (!isIn(mark->GetContainer(), GetDocument())) return;
  const PVSpan place(mark->GetContainer(), mark->GetStart(), mark->GetEnd());
  BeginViewUpdate();
  NoticeChangeStart(place, nullptr);
  NoticeContentChanged(place, nullptr, nullptr);
  NoticeChangeEnd(place, nullptr);
  EndViewUpdate(true);
}
