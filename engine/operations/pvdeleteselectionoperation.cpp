/*
 * Deletes the selection, a word or the unit after the caret, in one of two ways. TakeArguments
 * fixes the place and decides between them: singleChar_ marks a single code unit, which the editor
 * removes and reinserts directly, while other places go through the inherited fragment exchange.
 * Perform then refuses what must not be deleted. Do, Undo and Redo all branch on singleChar_, so
 * it must not change once Do has run.
 */
#include "engine/operations/pvdeleteselectionoperation.h"

#include "base/core/pvfailure.h"
#include "base/core/pvmessages.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/operations/pvdeleteextent.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginealerts.h"
#include "engine/formats/pvformatrecords.h"
#include "model/editing/pvcharacterbounds.h"
#include "model/editing/pvconstructtext.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvnode.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/writer/pvwellformedcheck.h"
#include "platform/ui/pvmessageboxes.h"

#include <string>

PVDeleteSelectionOperation::PVDeleteSelectionOperation(PVDocEditor* editor, PVInt32 commandId)
    : PVInsertOperation(commandId, editor), editor_(editor) {}

// The selection is saved apart from the place because TakeArguments may widen or replace the place
// afterwards. Undo can then select what the user had, even a bare caret.
const PVCaretPos& PVDeleteSelectionOperation::TakeSelection() {
  const PVCaretPos* selection = editor_->GetSelection();
  if (!selection) pvThrowFailure(&gDefaultFailure);
  GetPlace().Set(selection->GetStart(), selection->GetEnd(), selection->GetContainer());
  savedContainer_ = selection->GetContainer();
  savedStart_ = selection->GetStart();
  savedEnd_ = selection->GetEnd();
  return *selection;
}

void PVDeleteSelectionOperation::TakeArguments(PVCommand&) {
  const PVCaretPos* selection = &TakeSelection();
  // Word commands leave before the object and white space steps, so singleChar_ stays false and
  // even a word of one letter goes through the fragment exchange.
  if (GetCommandId() == kDeleteWordForward || GetCommandId() == kDeleteWordBackward) {
    TakeWord(GetCommandId() == kDeleteWordForward);
    return;
  }
  // An object shown as a unit (an image, a replaced element) goes whole;
  // in a control the text is the control's own.
  PVNode* object = editor_->OutermostFormattedAncestor(selection->GetContainer());
  // Clearing the object lets a control fall through to AdjustForDelete, which works on the text at
  // the caret.
  if (object && editor_->GetFormatRecordKind(object) == PVFormatRecord::kControl) object = nullptr;
  if (object) {
    PVSpan whole(object, 0, 0);
    whole.SelectNode();
    GetPlace().Set(whole.GetStart(), whole.GetEnd(), whole.GetContainer());
    return;
  }
  if (!AdjustForDelete()) pvThrowFailure(&gDefaultFailure);
}

void PVDeleteSelectionOperation::TakeWord(bool forward) {
  // The word is measured on a collapsed copy, so the length of an existing selection does not
  // matter and the editor's own selection stays as it is.
  PVCaretPos word(*editor_->GetSelection());
  word.Collapse(false);
  const bool found = forward ? word.ExtendWordForward() : word.ExtendWordBackward();
  if (!found || word.IsCollapsed()) pvThrowFailure(&gDefaultFailure);
  GetPlace().Set(word.GetStart(), word.GetEnd(), word.GetContainer());
}

bool PVDeleteSelectionOperation::AdjustForDelete() {
  PVSpan& place = GetPlace();
  if (!place.IsCollapsed()) return true;
  PVNode* container = place.GetContainer();
  const PVUInt32 at = place.GetStart();
  if (!container || at >= container->GetLength()) return false;
  // A child takes up one offset: anchored at 4, it becomes the place 4 to 5. A child that is
  // neither a reference nor shown as a unit gives false, and TakeArguments then fails.
  if (PVNode* child = pvChildAnchoredAt(container, at)) {
    if (!child->IsReference() && !editor_->HasActiveFormatInfo(child)) return false;
    place.Set(at, at + 1);
    return true;
  }
  // In text that does not keep white space, the wider extent replaces the character's end. In "x a
  // b" at offset 2 it runs to 4 and leaves "x b", deleted as a range; in "abc" at offset 1 it ends
  // at 2, so singleChar_ is set.
  PVUInt32 end = pvCharacterEnd(container, at);
  if (!editor_->IsPreformattedText(container)) end = pvWhiteSpaceExtentEnd(container, at);
  // One code unit goes as a character; a pair, or white space beside it, as a range.
  singleChar_ = end == at + 1;
  place.Set(at, end);
  return true;
}

// What stays of a comment, instruction or CDATA section is one the save
// writes: no dashes joined, no instruction left without its target.
bool PVDeleteSelectionOperation::LeavesWritableConstruct() {
  const PVSpan& place = GetPlace();
  const PVNode* node = place.GetContainer();
  if (!pvIsConstructNode(node)) return true;
  const std::u16string_view text(static_cast<const PVContentNode*>(node)->GetText(), node->GetLength());
  // Tested before the cuts: substr throws for a start past the text, and a start beyond the end
  // would repeat the characters between them in the rest.
  if (place.GetStart() > place.GetEnd() || place.GetEnd() > text.size()) return false;
  // The text is judged as it would stand afterwards. In a comment, taking b out of "a-b-c" (2 to
  // 3) would leave "a--c".
  const std::u16string rest = std::u16string(text.substr(0, place.GetStart())) + std::u16string(text.substr(place.GetEnd()));
  return !pvConstructTextRefusal(node->GetKind(), rest, GetDocument()->IsXml()) &&
         pvMayReplaceConstructText(node, place.GetStart(), place.GetEnd(), u"");
}

PVInt32 PVDeleteSelectionOperation::Perform() {
  // This test comes first and explains itself in a message box; a refusal by the editor only
  // beeps.
  if (!LeavesWritableConstruct()) {
    pvErrorBox(pvLoadMessage(kMsgIllFormedConstructText));
    pvThrowFailure(&gDefaultFailure);
  }
  if (editor_->MayDeleteSelection(GetPlace(), GetCommandId(), true) != PVDocTarget::kRefused) return kChanged;
  pvBeep();
  pvThrowFailure(&gDefaultFailure);
  return kFailed;
}

void PVDeleteSelectionOperation::CaretAt(PVNode* container, PVUInt32 offset) {
  editor_->SetSelection(PVCaretPos(PVSpan(container, offset, offset), editor_, false));
}

// Works from charContainer_ and charOffset_, which Do sets, so Redo can repeat it without
// consulting the place. The character is stored again on each run for Undo to reinsert.
void PVDeleteSelectionOperation::DeleteCharAtPlace() {
  editor_->BeginViewUpdate();
  deletedChar_ = editor_->DeleteCharAt(charContainer_, charOffset_);
  editor_->EndViewUpdate(true);
  CaretAt(charContainer_, charOffset_);
}

void PVDeleteSelectionOperation::Do() {
  if (!singleChar_) {
    PVInsertOperation::Do();
    CaretAt(GetPlace().GetContainer(), GetPlace().GetStart());
    return;
  }
  charContainer_ = GetPlace().GetContainer();
  charOffset_ = GetPlace().GetStart();
  DeleteCharAtPlace();
  // The call skips PVInsertOperation on purpose: its exchange would act on the place again,
  // although the character has already gone.
  PVOperation::Do();
}

void PVDeleteSelectionOperation::Undo() {
  if (!singleChar_) {
    PVInsertOperation::Undo();
  } else {
    editor_->BeginViewUpdate();
    editor_->InsertChar(deletedChar_, charContainer_, charOffset_);
    editor_->EndViewUpdate(true);
    PVOperation::Undo();
  }
  // Selecting comes last because the saved offsets count the deleted content, which must be back
  // in the tree first.
  editor_->SelectSpan(PVSpan(savedContainer_, savedStart_, savedEnd_));
}

void PVDeleteSelectionOperation::Redo() {
  if (!singleChar_) {
    PVInsertOperation::Redo();
    CaretAt(GetPlace().GetContainer(), GetPlace().GetStart());
    return;
  }
  DeleteCharAtPlace();
  PVOperation::Redo();
}
