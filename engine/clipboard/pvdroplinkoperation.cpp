/*
 * Inserts dropped picture files as one undoable group. ExecuteCommand checks the drop record and
 * copies its position and paths, so nothing is read from the record later. Do then runs
 * InsertImages, which finds a place for each picture and dispatches the image command there. If no
 * image goes in or a failure is thrown, Do takes the steps back and refuses the command.
 */
#include "engine/clipboard/pvdroplinkoperation.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/dispatch/pvrulescheckingpause.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/clipboard/pvdroppedfiles.h"
#include "engine/operations/pvgroupscope.h"
#include "engine/operations/pvinsertimageoperation.h"
#include "engine/operations/pvnewnodes.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"

namespace {

bool isRoot(const PVNode* node) { return !node->GetParent(); }

// Just before (or after) the position's container, in its parent.
PVSpan besideContainer(const PVSpan& position, bool after) {
  PVNode* container = position.GetContainer();
  // The anchor serves as the container's offset in its parent: with anchor 3, the place before it
  // is 3 and the one after it is 4.
  const PVUInt32 at = container->GetAnchor() + (after ? 1 : 0);
  return PVSpan(container->GetParent(), at, at);
}

}  // namespace

PVDropLinkOperation::PVDropLinkOperation(PVDocEditor* editor)
    : PVGroupOperation(kCommandId, editor, nullptr), editor_(editor) {
  changesDocument = true;
  SetState(kNew);
}

void PVDropLinkOperation::ExecuteCommand(PVCommand& command) {
  const auto* record = static_cast<const PVDropFilesRecord*>(command.GetPointer());
  PVDocument* document = editor_->GetDocument();
  if (!record || !record->position || !document || !document->GetDocType()) pvThrowFailure(&gDefaultFailure);
  PVNode* container = record->position->GetContainer();
  if (!pvSpanLiesIn(record->position, document)) pvThrowFailure(&gDefaultFailure);
  position_.Set(record->position->GetStart(), record->position->GetEnd(), container);
  // Dropped on an object shown as a unit: the files go in before it.
  if (PVNode* object = editor_->OutermostFormattedAncestor(container); object && object->GetParent())
    position_.Set(object->GetAnchor(), object->GetAnchor(), object->GetParent());
  for (const PVDroppedFile& file : record->files) files_.push_back(file.path);
}

bool PVDropLinkOperation::FindImagePlace(PVSpan& place) {
  const auto fits = [this](const PVSpan& at) { return editor_->FindInsertableImageElement(at) >= 0; };
  if (fits(place)) return true;
  // Both walks start from the original place, the one out to the front first. Each climbs only
  // while the position touches that edge of its container, so no content is ever stepped over, and
  // ends at the root. The place is changed only on success.
  for (const bool after : {false, true}) {
    PVSpan at(place.GetContainer(), place.GetStart(), place.GetEnd());
    while (!isRoot(at.GetContainer()) &&
           (after ? at.GetEnd() == at.GetContainer()->GetLength() : at.GetStart() == 0)) {
      const PVSpan beside = besideContainer(at, after);
      at.Set(beside.GetStart(), beside.GetEnd(), beside.GetContainer());
      if (fits(at)) {
        place.Set(at.GetStart(), at.GetEnd(), at.GetContainer());
        return true;
      }
    }
  }
  return false;
}

int PVDropLinkOperation::InsertImages() {
  int inserted = 0;
  editor_->SetSelection(PVCaretPos(position_, editor_, false));
  for (const std::u16string& file : files_) {
    if (!pvIsImageFile(file)) continue;
    // After an image the next goes just behind it.
    const PVCaretPos* selection = editor_->GetSelection();
    PVSpan place(selection->GetContainer(), selection->GetEnd(), selection->GetEnd());
    // A picture without a place is skipped and leaves the selection alone, so the next file is
    // tried from the same spot.
    if (!FindImagePlace(place)) continue;
    editor_->SetSelection(PVCaretPos(place, editor_, false));
    PVCommand insert(PVInsertImageOperation::kCommandId, nullptr);
    insert.SetString(file.c_str());
    // A refused insertion is not counted, and the remaining files still get their turn.
    if (pvDispatchCommand(*editor_, insert)) ++inserted;
  }
  return inserted;
}

void PVDropLinkOperation::Do() {
  const PVCaretPos* selection = editor_->GetSelection();
  if (!selection) pvThrowFailure(&gDefaultFailure);
  // A copy, since InsertImages moves the editor's selection.
  const PVCaretPos before(*selection);
  int inserted = 0;
  bool failed = false;
  {
    const PVRulesCheckingPause pause;
    PVGroupScope group(*editor_, *this);
    editor_->BeginViewUpdate();
    try {
      inserted = InsertImages();
    } catch (Failure* failure) {
      // The failure is held back as a flag so that EndViewUpdate still runs and the group and the
      // pause are closed before anything is undone.
      pvDiscardFailure(failure);
      failed = true;
    }
    editor_->EndViewUpdate(true);
  }
  if (inserted == 0 || failed) {
    // Images inserted before a failure go too: the group is kept whole or not at all. The
    // selection is restored after the steps are taken back, when the document has its earlier
    // content again.
    pvTakeBackGroupSteps(*this);
    editor_->SetSelection(before);
    pvThrowFailure(&gDefaultFailure);
  }
  PVGroupOperation::Do();
}
