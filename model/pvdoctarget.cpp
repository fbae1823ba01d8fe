#include "model/pvdoctarget.h"

#include "base/pvmessages.h"
#include "model/pvcontentnode.h"
#include "model/pvdocroot.h"
#include "model/pvdocument.h"
#include "model/pvnode.h"
#include "platform/ui/pvmessageboxes.h"

namespace {

constexpr PVUInt16 kMsgSelectionHoldsMarkup = 4851;

bool hasElementChild(const PVNode* node) {
  for (const PVNode* c = node->GetFirstChild(); c; c = c->GetNext())
    if (c->IsElement()) return true;
  return false;
}

}  // namespace

bool pvHasLockedNode(const PVSpan& span) {
  const PVNode* container = span.GetContainer();
  if (!container) return false;
  for (PVNode* c = container->FirstChildAtOrAfter(span.GetStart()); c && c->GetAnchor() < span.GetEnd();
       c = c->GetNext())
    if (c->HasFlags(PVDocEditor::kLockedNode)) return true;
  return false;
}

// ---- Ownership ----

// The operations hold spans in the document's tree: they go first.
PVDocTarget::~PVDocTarget() { DropHistory(); }

void PVDocTarget::SetDocument(PVDocument* document) { document_.reset(document); }

PVRules* PVDocEditor::GetRules() const { return GetDocument() ? GetDocument()->GetRules() : nullptr; }

PVValidator& PVDocEditor::GetValidator() {
  PVDocType* doctype = GetDocument() ? GetDocument()->GetDocType() : nullptr;
  if (!validator_) validator_ = std::make_unique<PVValidator>(doctype);
  if (validator_->GetDocType() != doctype) validator_->SetDocType(doctype);
  return *validator_;
}

// ---- Edit primitives ----

void PVDocEditor::MarkNotValidated() {
  if (GetDocument()) GetDocument()->SetValidated(false);
}

void PVDocEditor::InsertNodeAt(PVSpan& at, PVNode* node) {
  PVUpdateBracket bracket(this);
  GetDocument()->InsertNodeAt(at, node);
}

void PVDocEditor::InsertChar(PVWChar c, PVNode* container, PVUInt32 offset) {
  PVUpdateBracket bracket(this);
  PVSpan at(container, offset, offset);
  const PVWChar text[2] = {c, 0};
  GetDocument()->InsertTextAt(at, text);
  MarkNotValidated();
}

PVWChar PVDocEditor::DeleteCharAt(PVNode* container, PVUInt32 offset) {
  PVUpdateBracket bracket(this);
  const PVWChar c = container->HasText() ? static_cast<PVContentNode*>(container)->GetText()[offset] : 0;
  PVSpan at(container, offset, offset + 1);
  at.DeleteContents();
  MarkNotValidated();
  return c;
}

void PVDocEditor::DeleteSpan(PVSpan& span) {
  PVUpdateBracket bracket(this);
  span.DeleteContents();
  MarkNotValidated();
}

void PVDocEditor::CopySpanTo(PVSpan& place, PVSpan&, PVDocument& other) {
  PVUpdateBracket bracket(this);
  PVDocRoot held;
  place.MoveTo(&held);
  place.InsertRoot(other.GetRoot());
  PVSpan back(other.GetRoot(), 0, 0);
  back.InsertRoot(&held);
  MarkNotValidated();
}

void PVDocEditor::ExchangeContainers(PVSpan& span, PVSpan& other, PVDocument&) {
  PVUpdateBracket bracket(this);
  PVNode* theirs = other.GetContainer();
  PVNode* mine = span.SwapContainer(theirs);
  // The swap trades the nodes but leaves each content where it stood: the
  // contents trade places too, so each node keeps its own.
  PVDocRoot held;
  PVSpan inTree(theirs, 0, theirs->GetLength());
  inTree.MoveTo(&held);
  PVSpan outside(mine, 0, mine->GetLength());
  outside.MoveTo(theirs);
  PVSpan back(mine, 0, 0);
  back.InsertRoot(&held);
  other.Set(0, 0, mine);
  MarkNotValidated();
}

PVInt32 PVDocEditor::ToggleChecking() {
  if (!GetRules()) return 0;
  return GetValidator().ToggleChecking();
}

// ---- Questions ----

template <class Question>
PVInt32 PVDocEditor::CheckWithValidator(const PVSpan& span, bool messages, Question question) {
  if (!GetRules()) return kAllowed;
  PVValidator& validator = GetValidator();
  const bool checkingBefore = validator.GetChecking() != PVValidator::kCheckingOff;
  // Without messages the level drops for the question and comes back also
  // when the question fails.
  struct LevelGuard {
    PVValidator& v;
    bool lowered;
    ~LevelGuard() {
      if (lowered) v.SetMessageLevel(v.GetMessageLevel() + 1);
    }
  } guard{validator, !messages};
  if (!messages) validator.SetMessageLevel(validator.GetMessageLevel() - 1);
  validator.SetPosition(span);
  if (!question(validator)) return kRefused;
  if (checkingBefore && validator.GetChecking() == PVValidator::kCheckingOff) {
    validator.SetChecking(PVValidator::kCheckingOn);
    ToggleChecking();  // switched off the regular way, so that views follow
    return kAllowedCheckingOff;
  }
  return kAllowed;
}

PVInt32 PVDocEditor::IsEditableHere(const PVSpan& span) {
  if (!GetRules()) return 0;
  const PVNode* container = span.GetContainer();
  if (container && container->GetKind() == kKindDocRoot && !GetDocument()->IsDoctypePresent() &&
      hasElementChild(container))
    return 0;
  return kAllowed;
}

PVInt32 PVDocEditor::MayInsertElement(const PVSpan& span, PVInt16 id, bool messages) {
  if (IsEditableHere(span) != kAllowed) return kRefused;
  return CheckWithValidator(span, messages, [&](PVValidator& v) { return v.CanInsertElement(id); });
}

PVInt32 PVDocEditor::MayTypeText(const PVSpan& span, bool messages) {
  if (IsEditableHere(span) != kAllowed) return kRefused;
  return CheckWithValidator(span, messages, [](PVValidator& v) { return v.CheckTextContext() != 0; });
}

PVInt32 PVDocEditor::MayInsertText(const PVSpan& span, bool messages) {
  if (!GetRules()) return kRefused;
  return CheckWithValidator(span, messages, [](PVValidator& v) { return v.TextAllowed(); });
}

PVInt32 PVDocEditor::MaySplitInto(const PVSpan& span, PVInt16 id, bool messages) {
  if (!GetRules()) return kRefused;
  return CheckWithValidator(span, messages, [&](PVValidator& v) { return v.CanSplitInto(id); });
}

PVInt32 PVDocEditor::MayInsertAround(const PVSpan& span, PVInt16 id, bool messages) {
  if (!GetRules()) return kRefused;
  return CheckWithValidator(span, messages, [&](PVValidator& v) { return v.CanInsertAround(id); });
}

PVInt32 PVDocEditor::MayReplaceWithText(const PVSpan& span, bool messages) {
  if (!GetRules()) return kRefused;
  return CheckWithValidator(span, messages, [&](PVValidator& v) {
    if (!v.TextAllowed()) return false;
    if (!span.FirstChildInRange()) return true;
    if (v.GetMessageLevel() >= 0) pvErrorBox(pvLoadMessage(kMsgSelectionHoldsMarkup));
    return false;
  });
}

PVInt32 PVDocEditor::MayInsertChar(const PVSpan& span, bool messages, PVWChar c) {
  if (!GetRules()) return kAllowed;
  return CheckWithValidator(span, messages, [&](PVValidator& v) { return v.CanInsertChar(c) != 0; });
}

PVInt32 PVDocEditor::MayDeleteSelection(const PVSpan& span, PVInt32 commandId, bool messages) {
  if (pvHasLockedNode(span)) return kRefused;
  return CheckWithValidator(span, messages, [&](PVValidator& v) { return v.CanDeleteSelection(commandId); });
}

PVInt32 PVDocEditor::MayPasteNode(const PVSpan& span, PVNode* node, bool messages) {
  if (pvHasLockedNode(span) || IsEditableHere(span) != kAllowed) return kRefused;
  PVSpan content(node, 0, node ? node->GetLength() : 0);
  return CheckWithValidator(span, messages, [&](PVValidator& v) { return v.CanPasteContent(&content); });
}

PVInt32 PVDocEditor::MayMove(const PVSpan& source, const PVSpan& target, bool messages) {
  if (pvHasLockedNode(source) || IsEditableHere(target) != kAllowed) return kRefused;
  return CheckWithValidator(target, messages, [&](PVValidator& v) { return v.CanMove(source, target); });
}

PVInt32 PVDocEditor::MayUnwrap(const PVSpan& span, bool messages) {
  if (span.GetContainer() && span.GetContainer()->HasFlags(kLockedNode)) return kRefused;
  return CheckWithValidator(span, messages, [](PVValidator& v) { return v.CanUnwrap(); });
}

PVInt32 PVDocEditor::MayJoinWithPrevious(const PVSpan& span, bool messages) {
  if ((span.GetContainer() && span.GetContainer()->HasFlags(kLockedNode)) || !GetRules()) return kRefused;
  return CheckWithValidator(span, messages, [](PVValidator& v) { return v.CanJoinWithPrevious(false); });
}

PVInt32 PVDocEditor::MayChangeElementTo(PVNode* node, PVInt16 id, bool messages) {
  if (!GetRules() || !node || node->HasFlags(kLockedNode)) return kRefused;
  PVSpan at(node, 0, 0);
  return CheckWithValidator(at, messages, [&](PVValidator& v) { return v.CanChangeElementTo(id); });
}

PVInt32 PVDocEditor::MayChangeContainerTo(const PVSpan& span, PVInt16 id, bool messages) {
  return MayChangeElementTo(span.GetContainer(), id, messages);
}

// ---- Insertion points ----

PVInt32 PVDocEditor::FindInsertionPoint(PVSpan& span, PVInt16 id, PVNode* node) {
  PVNode* container = span.GetContainer();
  PVUInt32 start = span.GetStart(), end = span.GetEnd();
  if (container && container->GetKind() == kKindPI && container->GetParent()) {
    start = end = container->GetAnchor() + 1;
    container = container->GetParent();
  }
  auto accepted = [&](PVNode* c, PVUInt32 a, PVUInt32 b) {
    PVSpan place(c, a, b);
    const PVInt32 answer = node ? MayPasteNode(place, node, false) : MayInsertElement(place, id, false);
    if (answer == kRefused) return false;
    span.Set(a, b, c);
    return true;
  };
  if (accepted(container, start, end)) return 1;
  if (start != end) return 0;
  while (container && container->GetParent()) {
    PVUInt32 at;
    if (start == 0) at = container->GetAnchor();
    else if (start == container->GetLength()) at = container->GetAnchor() + 1;
    else return 0;
    PVNode* parent = container->GetParent();
    if (parent->GetKind() == kKindDocRoot && !GetDocument()->IsDoctypePresent()) return 0;
    container = parent;
    start = at;
    if (accepted(container, start, start)) return 1;
  }
  return 0;
}
