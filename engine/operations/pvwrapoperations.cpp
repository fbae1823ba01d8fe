/*
 * Edit operations that put a new node around the selection, take away an element's tags, or
 * replace a comment by its text. TakeArguments turns the selection into the place to change and
 * throws when it does not fit, Perform answers whether the change is allowed, and the fragment
 * methods carry it out through the scratch document. For wrapping and tag removal, what the
 * scratch document holds at that moment decides the direction, so one InsertFragment serves both
 * ways.
 */
#include "engine/operations/pvwrapoperations.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/clipboard/pvclipboarddocument.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/dispatch/pvdoccommandprovider.h"
#include "engine/editor/pveditcommands.h"
#include "engine/host/pvengineservices.h"
#include "engine/operations/pvnewnodes.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/nodes/pvnodekinds.h"
#include "model/doctype/pvvalidator.h"

namespace {

constexpr PVUInt16 kCDataStatus = 4;

}  // namespace

// ---- Surround ----

PVSurroundOperation::PVSurroundOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVInsertOperation(commandId, editor), editor_(editor) {}

PVSurroundOperation::~PVSurroundOperation() = default;

void PVSurroundOperation::TakeSelection() {
  const PVCaretPos& selection = pvRequireSelection(editor_);
  GetPlace().Set(selection.GetStart(), selection.GetEnd(), selection.GetContainer());
}

// The base call comes first because the wrapper goes into the root of the fragment. Ownership
// passes from wrapper_ to that tree, and wrapperNode_ stays as a plain pointer that finds the node
// after it moves between the documents. SetWrapper must have run before.
void PVSurroundOperation::BuildFragment() {
  PVInsertOperation::BuildFragment();
  wrapperNode_ = wrapper_.release();
  PVSpan(GetFragment()->GetRoot(), 0, 0).InsertNode(wrapperNode_);
}

PVInt32 PVSurroundOperation::InsertFragment() {
  PVDocument& scratch = *GetFragment();
  // A child in the scratch root means the wrapper is still out of the document; an empty root
  // means it is in use there.
  if (scratch.GetRoot()->GetFirstChild()) {
    PVSpan wrapper(wrapperNode_, 0, 0);
    editor_->RewrapNode(GetPlace(), wrapper, scratch);
  } else {
    PVSpan node(wrapperNode_, 0, 0);
    PVSpan out(scratch.GetRoot(), 0, 0);
    const PVSpan place = editor_->UnwrapNodeTo(node, out, scratch);
    // The place must follow the content that came out of the wrapper, since the next wrap takes
    // its range from here.
    GetPlace().Set(place.GetStart(), place.GetEnd(), place.GetContainer());
  }
  return kChanged;
}

PVSurroundElementOperation::PVSurroundElementOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVSurroundOperation(commandId, editor) {}

void PVSurroundElementOperation::TakeArguments(PVCommand& command) {
  const PVQName* name = command.GetQName();
  if (!name) pvThrowFailure(&gDefaultFailure);
  name_ = *name;
  // Must precede the type lookup, which resolves the name at the container of the place.
  TakeSelection();
  elementId_ = pvElementTypeAt(*GetDocument(), GetPlace().GetContainer(), name_);
  std::unique_ptr<PVNode> wrapper(pvNewElementOfType(GetDocument()->GetDocType(), elementId_));
  // Asked now, because SetWrapper moves the node away below.
  holdsAttributes_ = wrapper->IsAttrElement();
  // The busy state is the one at the time the arguments are taken, not the one when Do runs.
  engineBusy_ = PVEngineServices::IsBusy();
  SetWrapper(std::move(wrapper));
}

void PVSurroundElementOperation::Do() {
  PVSurroundOperation::Do();
  if (holdsAttributes_) pvPromptForAttributes(engineBusy_);
}

PVInt32 PVSurroundElementOperation::Perform() { return Editor()->MayInsertAround(GetPlace(), elementId_, true); }

PVWChar* PVSurroundElementOperation::GetScriptText() { return pvElementStatement(GetCommandId(), name_); }

void PVSurroundCDATAOperation::TakeArguments(PVCommand&) {
  TakeSelection();
  auto section = std::make_unique<PVMarkedSectionNode>();
  section->SetStatus(kCDataStatus);
  section->GetEffectiveStatus(&GetDocument()->GetParamEntityTable());
  SetWrapper(std::move(section));
}

// A CDATA section holds text only: the selection must be text where text may stand.
PVInt32 PVSurroundCDATAOperation::Perform() {
  const PVSpan& place = GetPlace();
  // Children anchored at or past the end are not looked at: with a place from 2 to 5, a child at 5
  // ends the loop. A range without children passes on to the editor's own check.
  for (PVNode* n = place.FirstChildInRange(); n && n->GetAnchor() < place.GetEnd(); n = n->GetNext())
    if (!n->IsTextMarker()) return kFailed;
  return Editor()->MayInsertText(place, true);
}

// ---- Remove tags ----

PVRemoveTagsOperation::PVRemoveTagsOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVInsertOperation(commandId, editor), editor_(editor) {}

void PVRemoveTagsOperation::TakeArguments(PVCommand&) {
  const PVCaretPos& selection = pvRequireSelection(editor_);
  GetPlace().Set(selection.GetStart(), selection.GetEnd(), selection.GetContainer());
  // Kept apart from the place so that the selection can be set again when the tags come back.
  start_ = selection.GetStart();
  end_ = selection.GetEnd();
  container_ = selection.GetContainer();
  // The content moves up into the parent, so an element without one is refused.
  if (!container_->IsElement() || !container_->GetParent()) pvThrowFailure(&gDefaultFailure);
}

PVInt32 PVRemoveTagsOperation::Perform() { return editor_->MayUnwrap(GetPlace(), true); }

PVInt32 PVRemoveTagsOperation::InsertFragment() {
  PVDocument& scratch = *GetFragment();
  // The first run finds the scratch root without the element and unwraps it, noting in content_
  // where the content went. The next run finds it there and wraps content_ again.
  if (scratch.GetRoot()->GetFirstChild() == container_) {
    PVSpan wrapper(container_, 0, 0);
    editor_->RewrapNode(content_, wrapper, scratch);
    // The saved offsets count inside the element, so they fit only after its content is back in
    // it.
    editor_->SelectSpan(PVSpan(container_, start_, end_));
  } else {
    PVSpan node(container_, 0, 0);
    PVSpan out(scratch.GetRoot(), 0, 0);
    const PVSpan place = editor_->UnwrapNodeTo(node, out, scratch);
    content_.Set(place.GetStart(), place.GetEnd(), place.GetContainer());
  }
  return kChanged;
}

// ---- Uncomment ----

PVUncommentOperation::PVUncommentOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVInsertOperation(commandId, editor), editor_(editor) {}

PVUncommentOperation::~PVUncommentOperation() = default;

void PVUncommentOperation::TakeArguments(PVCommand&) {
  const PVCaretPos& selection = pvRequireSelection(editor_);
  // An own copy, since Undo needs the selection after the editor's has moved on.
  selection_ = std::make_unique<PVSpan>(selection);
  PVNode* comment = selection.GetContainer();
  if (comment->GetKind() != kKindComment || !comment->GetParent()) pvThrowFailure(&gDefaultFailure);
  const PVWChar* text = pvNodeText(comment);
  // A comment without text gives an empty string, not a failure.
  text_ = text ? std::u16string(text, comment->GetLength()) : std::u16string();
  const PVUInt32 anchor = comment->GetAnchor();
  // The place is the comment as a whole, seen from its parent: a comment anchored at 5 gives 5 to
  // 6.
  GetPlace().Set(anchor, anchor + 1, comment->GetParent());
}

// The comment's text becomes the fragment that takes the comment's place.
void PVUncommentOperation::BuildFragment() {
  if (GetDocument()->GetRules() && PVDocEditor::GetFragmentParser()) {
    std::unique_ptr<PVDocument> parsed = editor_->ParseFragment(text_, false, &GetPlace());
    if (!parsed) pvThrowFailure(&gDefaultFailure);
    SetFragment(pvFragmentForTarget(*parsed, *GetDocument()));
    return;
  }
  // Without rules or a parser, the base makes the fragment and the text goes in unparsed.
  PVInsertOperation::BuildFragment();
  PVSpan(GetFragment()->GetRoot(), 0, 0).InsertText(text_.c_str());
}

// With checking off, any content is accepted. Otherwise the validator is first set to the
// comment's place, then asked whether the whole fragment may stand there.
PVInt32 PVUncommentOperation::Perform() {
  PVValidator& validator = editor_->GetValidator();
  if (validator.GetChecking() == PVValidator::kCheckingOff) return kUnchanged;
  validator.SetPosition(GetPlace());
  const PVSpan content = pvWholeRoot(*GetFragment());
  return validator.CanPasteContent(&content) ? kUnchanged : kFailed;
}

void PVUncommentOperation::Undo() {
  PVInsertOperation::Undo();
  // The selection lies inside the comment, so it can be set only after the base has put the
  // comment back.
  if (selection_) editor_->SelectSpan(*selection_);
}

PVWChar* PVUncommentOperation::GetScriptText() { return PVOperation::GetScriptText(); }
