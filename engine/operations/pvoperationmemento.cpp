/*
 * Keeps what an operation must remember about revision marks to reverse itself. The operation's
 * memento is a property on a document's root: Of finds or makes it, and Take removes it and hands
 * it to the caller. Marks are reference counted, and the mementos hold references so that a mark
 * outlives its removal from the document.
 */
#include "engine/operations/pvoperationmemento.h"

#include "base/core/pvfailure.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/revisions/pvrevisionmark.h"
#include "model/document/pvspan.h"

PVMarkMemento::PVMarkMemento(PVRevisionMark* mark, const PVSpan& place, std::unique_ptr<PVDocument> content)
    : mark_(mark),
      place_(std::make_unique<PVSpan>(place.GetContainer(), place.GetStart(), place.GetEnd())),
      content_(std::move(content)) {
  mark_->AddRef();
}

PVMarkMemento::~PVMarkMemento() { mark_->Release(); }

std::unique_ptr<PVMarkMemento> PVMarkMemento::ForMark(PVRevisionMark* mark, const PVDocument& like) {
  std::unique_ptr<PVDocument> content;
  if (pvIsDeletionMark(mark)) {
    if (const PVDocument* held = static_cast<PVDeletionMark*>(mark)->GetHeld()) content = pvCopyHeldDocument(*held);
  }
  // Reached for an insertion and also for a deletion that holds nothing.
  if (!content) content = PVDocument::PVDocumentCopy(like);
  return std::make_unique<PVMarkMemento>(mark, *mark->GetPlace(), std::move(content));
}

PVRejectMemento::PVRejectMemento(std::unique_ptr<PVMarkMemento> change, std::vector<PVRevisionMark*> inner)
    : change_(std::move(change)), inner_(std::move(inner)) {
  // Walks the member, since the parameter has been moved from. Each entry gets one reference,
  // which the destructor gives back.
  for (PVRevisionMark* mark : inner_) mark->AddRef();
}

PVRejectMemento::~PVRejectMemento() {
  for (PVRevisionMark* mark : inner_) mark->Release();
}

// Looks at the phase left by earlier runs, so it must be called before Advance. Two phases admit
// an undo: the one after the first application and the one after a redo.
void PVOperationMemento::Expect(PVMementoStep step) const {
  const Phase phase = GetPhase();
  const bool fits = step == PVMementoStep::kFirst  ? phase == kDone
                    : step == PVMementoStep::kUndo ? phase == kUndone || phase == kUndoneAgain
                                                   : phase == kRedone;
  if (!fits) pvThrowFailure(&gDefaultFailure);
}

PVOperationMemento& PVOperationMemento::Of(PVDocument& document) {
  PVDocRoot* root = document.GetRoot();
  // The cast relies on nothing but a PVOperationMemento being stored under this name.
  if (auto* found = static_cast<PVOperationMemento*>(root->FindProperty(kOperationMementoName))) return *found;
  auto* made = new PVOperationMemento;
  root->PushProperty(made);
  return *made;
}

std::unique_ptr<PVOperationMemento> PVOperationMemento::Take(PVDocument& document) {
  // After this the root has no memento, so a later Of starts with a fresh one.
  return std::unique_ptr<PVOperationMemento>(
      static_cast<PVOperationMemento*>(document.GetRoot()->DetachProperty(kOperationMementoName)));
}

PVMementoPair::PVMementoPair()
    : first_(std::make_unique<PVOperationMemento>()), second_(std::make_unique<PVOperationMemento>()) {}
