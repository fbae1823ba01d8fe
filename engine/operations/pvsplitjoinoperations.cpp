#include "engine/operations/pvsplitjoinoperations.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/operations/pvnewnodes.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvcommentnode.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvpinode.h"
#include "model/nodes/pvdocroot.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvvalidator.h"
#include "model/writer/pvwellformedcheck.h"

namespace {

constexpr PVUInt16 kNoType = 0xFFFF;

PVWChar charAt(const PVNode* node, PVUInt32 offset) {
  const PVWChar* text = pvNodeText(node);
  return text && offset < node->GetLength() ? text[offset] : 0;
}

bool isBlank(PVWChar c) { return c == 0 || pvIsXmlSpace(c); }

// Text other than white space right in the parent: the siblings stand in
// running text and are inline.
bool inRunningText(const PVNode* parent) {
  const PVWChar* text = parent ? pvNodeText(parent) : nullptr;
  if (!text) return false;
  for (PVUInt32 k = 0; k < parent->GetLength(); ++k)
    if (!isBlank(text[k])) return true;
  return false;
}

}  // namespace

// ---- Split ----

PVSplitContainerOperation::PVSplitContainerOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVInsertOperation(commandId, editor), editor_(editor) {}

PVSplitContainerOperation::~PVSplitContainerOperation() = default;

void PVSplitContainerOperation::TakeArguments(PVCommand& command) {
  selection_ = std::make_unique<PVCaretPos>(pvRequireSelection(editor_));
  container_ = selection_->GetContainer();
  PVDocument& document = *GetDocument();
  if (command.GetValueKind() == PVCommand::kUShort || command.GetValueKind() == PVCommand::kInt) {
    const PVInt32 id = command.GetValueKind() == PVCommand::kUShort ? command.GetUShort() : command.GetInt();
    if (id != kNoType) typeId_ = static_cast<PVInt16>(id);
  } else if (const PVQName* name = command.GetQName()) {
    typeId_ = pvElementTypeAt(document, container_, *name);
  }
  PVNode* parent = container_->GetParent();
  if (typeId_ < 0 && (!parent || parent == document.GetRoot())) pvThrowFailure(&gDefaultFailure);
  if (!parent) pvThrowFailure(&gDefaultFailure);
  const PVUInt32 at = selection_->GetStart();
  selection_->Set(at, at);
  GetPlace().Set(at, at, container_);
  newHalf_ = NewHalf(document.GetDocType());
}

// The new half: an element of the type given, else a node of the
// container's own kind. An element of the container's type keeps the
// container's attributes, its identifiers aside.
std::unique_ptr<PVNode> PVSplitContainerOperation::NewHalf(PVDocType* doctype) const {
  if (typeId_ < 0) {
    switch (container_->GetKind()) {
      case kKindComment:
        return std::make_unique<PVCommentNode>();
      case kKindPI:
        return std::make_unique<PVPINode>();
      case kKindMarkedSection:
        return std::unique_ptr<PVNode>(static_cast<PVMarkedSectionNode*>(container_)->CopyEmpty());
      default:
        if (!container_->IsElement()) pvThrowFailure(&gDefaultFailure);
    }
  }
  const PVInt16 id = typeId_ >= 0 ? typeId_ : container_->GetElementId();
  std::unique_ptr<PVElement> half(pvNewElementLike(doctype, *static_cast<PVElement*>(container_), id));
  return half;
}

PVInt32 PVSplitContainerOperation::Perform() {
  // Two comments, instructions or sections where one stood: the parent
  // holds nothing of a new kind, and each half must be one the save can
  // write (an instruction's second half needs a target of its own).
  if (typeId_ < 0 && !container_->IsElement()) return HalvesAreWritable() ? PVDocTarget::kAllowed : kFailed;
  const PVInt16 id = typeId_ >= 0 ? typeId_ : container_->GetElementId();
  return editor_->MaySplitInto(GetPlace(), id, true);
}

bool PVSplitContainerOperation::HalvesAreWritable() {
  if (!container_->HasText()) return true;
  const std::u16string_view text(static_cast<const PVContentNode*>(container_)->GetText(), container_->GetLength());
  const PVUInt32 at = GetPlace().GetStart();
  const bool xml = GetDocument()->IsXml();
  const PVInt32 kind = container_->GetKind();
  return !pvConstructTextRefusal(kind, text.substr(0, at), xml) && !pvConstructTextRefusal(kind, text.substr(at), xml);
}

void PVSplitContainerOperation::BuildFragment() {
  PVInsertOperation::BuildFragment();
  newHalfNode_ = newHalf_.release();
  PVSpan(GetFragment()->GetRoot(), 0, 0).InsertNode(newHalfNode_);
}

PVInt32 PVSplitContainerOperation::InsertFragment() {
  PVDocument& scratch = *GetFragment();
  if (scratch.GetRoot()->GetFirstChild() == newHalfNode_) {
    PVSpan at(container_, GetPlace().GetStart(), GetPlace().GetStart());
    PVSpan node(newHalfNode_, 0, 0);
    editor_->SplitWithNode(at, node, scratch);
    Fill();
    SelectNewHalf();
    return kChanged;
  }
  if (fill_) {
    PVSpan content = pvWholeRoot(*fill_);
    editor_->CopySpanTo(*fillPlace_, content, *fill_);
  }
  PVSpan node(newHalfNode_, 0, 0);
  PVSpan back(scratch.GetRoot(), 0, 0);
  editor_->MoveNodeJoining(node, back, scratch);
  editor_->SetSelection(*selection_);
  return kChanged;
}

// An empty half gets the first element its type requires, level by level:
// the new half, or, when that has content and the first half has none, the
// first half. On later runs the children made the first time go back in.
void PVSplitContainerOperation::Fill() {
  if (fill_) {
    PVSpan content = pvWholeRoot(*fill_);
    editor_->CopySpanTo(*fillPlace_, content, *fill_);
    return;
  }
  if (!pvGetIniBool(u"include_required_elements", true) || !newHalfNode_->IsElement()) return;
  PVNode* half = newHalfNode_;
  if (half->HasRealContent()) {
    if (container_->HasRealContent()) return;
    half = container_;
  }
  PVValidator& validator = editor_->GetValidator();
  PVAllowedList required;
  validator.SetPosition(PVSpan(half, 0, 0));
  validator.ListRequiredElement(required, nullptr);
  if (required.empty() || required.front().id == half->GetElementId()) return;
  // The children are made in a scratch document and exchanged in, so that
  // every later run exchanges them again.
  auto made = PVDocument::PVDocumentCopy(*GetDocument());
  PVElement* first = pvNewElementOfType(GetDocument()->GetDocType(), required.front().id);
  PVSpan(made->GetRoot(), 0, 0).InsertNode(first);
  pvAddRequiredChildren(validator, GetDocument()->GetDocType(), first, half);
  fill_ = std::move(made);
  fillPlace_ = std::make_unique<PVSpan>(half, 0, 0);
  filledHalf_ = half;
  PVSpan content = pvWholeRoot(*fill_);
  editor_->CopySpanTo(*fillPlace_, content, *fill_);
}

// The caret goes to the start of the new half, down into the children a
// fill made there.
void PVSplitContainerOperation::SelectNewHalf() {
  PVNode* innermost = newHalfNode_;
  if (fill_ && filledHalf_ == newHalfNode_)
    while (PVNode* first = innermost->FirstElementChild()) innermost = first;
  editor_->SetSelection(PVCaretPos(PVSpan(innermost, 0, 0), editor_, false));
}

// ---- Join ----

PVJoinElementOperation::PVJoinElementOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVInsertOperation(commandId, editor), editor_(editor) {}

PVJoinElementOperation::~PVJoinElementOperation() = default;

void PVJoinElementOperation::TakeArguments(PVCommand&) {
  if (!GetDocument()->GetRules()) pvThrowFailure(&gDefaultFailure);
  selection_ = std::make_unique<PVCaretPos>(pvRequireSelection(editor_));
  const PVUInt32 at = selection_->GetStart();
  selection_->Set(at, at);
  element_ = selection_->GetContainer();
  while (element_ && !element_->IsElement()) element_ = element_->GetParent();
  previous_ = element_ ? element_->GetPrev() : nullptr;
  if (!previous_ || !previous_->IsElement() || previous_->HasText() != element_->HasText())
    pvThrowFailure(&gDefaultFailure);
  const PVUInt32 gapStart = previous_->GetAnchor() + 1;
  GetPlace().Set(gapStart, element_->GetAnchor(), element_->GetParent());
}

PVInt32 PVJoinElementOperation::Perform() {
  return editor_->MayJoinWithPrevious(PVSpan(element_, 0, 0), true);
}

void PVJoinElementOperation::RunExchange(Exchange& exchange) {
  PVSpan content = pvWholeRoot(*exchange.other);
  editor_->CopySpanTo(*exchange.place, content, *exchange.other);
}

namespace {

// Change tracking records nothing of the steps around a join.
class SuspendedTracking {
public:
  explicit SuspendedTracking(PVDocEditor& editor) : editor_(editor), was_(editor.IsTrackChangesSuspended()) {
    editor_.SetTrackChangesSuspended(true);
  }
  SuspendedTracking(const SuspendedTracking&) = delete;
  SuspendedTracking& operator=(const SuspendedTracking&) = delete;
  ~SuspendedTracking() { editor_.SetTrackChangesSuspended(was_); }

private:
  PVDocEditor& editor_;
  bool was_;
};

class EditBracket {
public:
  explicit EditBracket(PVDocEditor& editor) : editor_(editor) { editor_.BeginEdit(); }
  EditBracket(const EditBracket&) = delete;
  EditBracket& operator=(const EditBracket&) = delete;
  ~EditBracket() { editor_.EndEdit(); }

private:
  PVDocEditor& editor_;
};

}  // namespace

PVInt32 PVJoinElementOperation::InsertFragment() {
  const EditBracket bracket(*editor_);
  if (joined_) {
    Split();
    {
      const SuspendedTracking quiet(*editor_);
      for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) RunExchange(*it);
    }
    editor_->SetSelection(*selection_);
    return kChanged;
  }
  {
    const SuspendedTracking quiet(*editor_);
    if (planned_) {
      for (Exchange& step : steps_) RunExchange(step);
    } else {
      PlanSteps();
    }
  }
  Join();
  return kChanged;
}

// Run once, before the first join: each step runs as it is planned.
void PVJoinElementOperation::PlanSteps() {
  planned_ = true;
  auto step = [this](PVSpan place, PVDocument* other) {
    steps_.push_back({std::make_unique<PVSpan>(place), other});
    RunExchange(steps_.back());
  };
  auto scratch = [this] {
    scratches_.push_back(PVDocument::PVDocumentCopy(*GetDocument()));
    return scratches_.back().get();
  };
  const bool inlineSiblings = inRunningText(element_->GetParent());
  if (!GetPlace().IsCollapsed()) {
    // The gap goes out; between inline siblings its text comes back at the
    // end of the previous one.
    PVDocument* gap = scratch();
    step(GetPlace(), gap);
    if (inlineSiblings && previous_->CanTakeText()) {
      const PVUInt32 end = previous_->GetLength();
      step(PVSpan(previous_, end, end), gap);
    }
  }
  if (inlineSiblings) return;
  const PVUInt32 end = previous_->GetLength();
  if (end > 0 && previous_->CanTakeText() && element_->CanTakeText() && !isBlank(charAt(previous_, end - 1)) &&
      !isBlank(charAt(element_, 0))) {
    PVDocument* space = scratch();
    PVSpan(space->GetRoot(), 0, 0).InsertText(u" ");
    step(PVSpan(previous_, end, end), space);
  }
}

void PVJoinElementOperation::Join() {
  joinOffset_ = previous_->GetLength();
  const PVUInt32 distance = element_->GetLength() - selection_->GetStart();
  PVSpan node(element_, 0, 0);
  PVSpan out(GetFragment()->GetRoot(), 0, 0);
  editor_->MoveNodeJoining(node, out, *GetFragment());
  const PVUInt32 caret = previous_->GetLength() - distance;
  editor_->SetSelection(PVCaretPos(PVSpan(previous_, caret, caret), editor_, false));
  joined_ = true;
}

void PVJoinElementOperation::Split() {
  PVSpan at(previous_, joinOffset_, joinOffset_);
  PVSpan node(element_, 0, 0);
  editor_->SplitWithNode(at, node, *GetFragment());
  joined_ = false;
}
