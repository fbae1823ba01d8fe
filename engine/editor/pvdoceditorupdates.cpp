// The view-update lock, the node-change brackets and the change notices of
// the document editor.
#include "engine/editor/pvdoceditor.h"

#include <algorithm>
#include <new>

#include "base/core/pvfailure.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/operations/pvoperationmemento.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pventityrefnode.h"
#include "model/revisions/pvmarkadjuster.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvnodeproperty.h"
#include "model/revisions/pvrevisionmark.h"
#include "model/revisions/pvrevisionmarks.h"

namespace {

// One parser serves all editors in the process. While it is null, entity references are left as
// they are.
PVDocEditor::EntityTextParser gEntityTextParser = nullptr;

// A node takes up one position in its parent, so a node at anchor 4 gives the span 4 to 5. The
// node and its parent must not be null; the two notice methods that use this check both first.
PVSpan spanOverNode(PVNode* node) {
  const PVUInt32 anchor = node->GetAnchor();
  return PVSpan(node->GetParent(), anchor, anchor + 1);
}

// The copy grows to cover the mark, or takes the mark's span when it lies inside it.
void widenTo(PVSpan& copy, const PVRevisionMark& mark) {
  const PVSpan& place = *mark.GetPlace();
  // In the same container the result is the hull of both spans, even when they do not touch: 5 to
  // 8 with a mark at 3 to 6 gives 3 to 8. A mark elsewhere that does not enclose the copy changes
  // nothing.
  if (place.GetContainer() == copy.GetContainer()) {
    copy.Set(std::min(copy.GetStart(), place.GetStart()), std::max(copy.GetEnd(), place.GetEnd()), copy.GetContainer());
    return;
  }
  if (copy.IsInside(place, true)) copy.Set(place.GetStart(), place.GetEnd(), place.GetContainer());
}

}  // namespace

// ---- View-update lock ----

void PVDocEditor::BeginViewUpdate() {
  // A count that has slipped below zero is reset, so that this lock still counts as the first.
  if (viewUpdateLock_ < 0) viewUpdateLock_ = 0;
  // The count rises even when the displays are held, which keeps the matching end balanced. Only
  // the step from 0 to 1 hides the caret; a second lock goes from 1 to 2 and returns here.
  if (viewUpdateLock_++ > 0 || IsDisplayHeld()) return;
  caretHidden_ = true;
  ForEachDisplay([](PVEditorDisplay& display) { display.CaretOp(PVEditorDisplay::kCaretHide); });
}

// A hide level is given back only when the first lock took one: a lock that
// began while the displays were held hid nothing.
void PVDocEditor::EndViewUpdate(bool repaint) { EndViewUpdateWith(repaint, &PVEditorDisplay::RefreshAfterEdit); }

// An outer update still open refreshes as its own end asks.
void PVDocEditor::EndViewUpdateAfterMove() { EndViewUpdateWith(false, &PVEditorDisplay::RefreshAfterMove); }

void PVDocEditor::EndViewUpdateWith(bool repaint, void (PVEditorDisplay::*refresh)()) {
  // An end without a begin is treated as the last one: the count is set to 1, falls to 0 and the
  // refresh still runs.
  if (viewUpdateLock_ <= 0) viewUpdateLock_ = 1;
  if (--viewUpdateLock_ > 0 || IsDisplayHeld()) return;
  // The flag is copied and cleared before the displays are called, so the caret is given back once
  // for the one time it was hidden. The repaint choice affects how the caret is shown again, not
  // which refresh runs.
  const bool release = caretHidden_;
  caretHidden_ = false;
  ForEachDisplay([&](PVEditorDisplay& display) {
    (display.*refresh)();
    if (release) display.CaretOp(repaint ? PVEditorDisplay::kCaretShowErased : PVEditorDisplay::kCaretShow);
  });
}

// The view lock is taken outside the update and EndEdit undoes them in reverse, so EndUpdate runs
// while the displays are still locked and their refresh comes last.
void PVDocEditor::BeginEdit() {
  BeginViewUpdate();
  BeginUpdate();
}

void PVDocEditor::EndEdit() {
  EndUpdate();
  EndViewUpdate(true);
}

void PVDocEditor::BeginNodeChange(PVNode* node) {
  // What changes inside the bracket (the table operations' rows and cells)
  // does not pass the edit primitives.
  GetValidityTracker().NoteChange(node);
  BeginViewUpdate();
  BeginUpdate();
  // The start notice has to go out before the nesting count rises, because NoticeChangeStart does
  // nothing while the count is nonzero. From the increment on, notices from inside the bracket no
  // longer reach the displays.
  NoticeNodeChangeStart(node);
  ++changeNesting_;
}

void PVDocEditor::EndNodeChange(PVNode* node) {
  // The nesting is released first so that the notice on the next line can pass. With two brackets
  // open the count goes from 2 to 1 and the displays hear nothing until the outer one ends.
  ReleaseChange(false);
  NoticeNodeChanged(node);
  EndUpdate();
  EndViewUpdate(true);
}

// This lighter bracket leaves the nesting count alone, so notices sent inside it still reach the
// displays. The result is the one NoticeChangeStart gives, 0 when there was nothing to notify.
PVInt32 PVDocEditor::BeginNodeEdit(PVNode* node) {
  BeginEdit();
  return NoticeNodeChangeStart(node);
}

void PVDocEditor::EndNodeEdit(PVNode* node) {
  NoticeNodeChanged(node);
  EndEdit();
}

void PVDocEditor::ReleaseChange(bool redraw) {
  // The count stops at 0, so a surplus release cannot make later notices look nested.
  if (changeNesting_ > 0) --changeNesting_;
  if (redraw && !IsDisplayHeld()) ForEachDisplay([](PVEditorDisplay& display) { display.Refresh(); });
}

// ---- Change notices ----

PVSpan PVDocEditor::Widened(const PVSpan& span, PVOperationMemento* memento, bool startForm) const {
  PVSpan copy(span.GetContainer(), span.GetStart(), span.GetEnd());
  // The typing batch takes precedence over a memento. From the batch, removed marks serve the
  // start form and are taken whatever their state; other marks must be inactive for the start form
  // and active for the end form.
  if (memento || typingMarkBatch_) {
    const std::vector<PVRevisionMark*>& marks =
        typingMarkBatch_ ? (startForm ? typingMarkBatch_->RemovedSince() : typingMarkBatch_->AddedSince())
                         : memento->GetMarks();
    const PVRevisionMark::State wanted = startForm ? PVRevisionMark::kInactive : PVRevisionMark::kActive;
    for (PVRevisionMark* mark : marks)
      if ((startForm && typingMarkBatch_) || mark->GetState() == wanted) widenTo(copy, *mark);
    return copy;
  }
  // With neither source, the container's active marks are used. Each is tested against the copy as
  // grown so far: 5 to 8 meets a mark at 7 to 12 and becomes 5 to 12, which then also meets one at
  // 11 to 15.
  const PVMarkList* list = PVMarkList::Of(copy.GetContainer());
  for (PVRevisionMark* mark = list ? list->FirstActive() : nullptr; mark; mark = PVMarkList::NextActive(mark))
    if (mark->GetPlace()->OverlapsInContainer(copy)) widenTo(copy, *mark);
  return copy;
}

PVInt32 PVDocEditor::NoticeChangeStart(const PVSpan& span, PVOperationMemento* memento) {
  if (!InOwnDocument(span) || !mainDisplay_ || changeNesting_ != 0) return 0;
  const PVSpan widened = Widened(span, memento, true);
  PVInt32 answer = 0;
  // Displays receive both the widened span and the original. With several displays, the answer of
  // the last one visited is returned.
  ForEachDisplay([&](PVEditorDisplay& display) { answer = display.InvalidateSpan(widened, span); });
  return answer;
}

void PVDocEditor::NoticeContentChanged(const PVSpan& span, PVOperationMemento* memento, PVNode*) {
  if (!InOwnDocument(span)) return;
  // The steps drop out one by one: references are expanded even with no display, format
  // information is rebuilt even inside a bracket, and the relayout waits until no bracket is open.
  ExpandEntityReferences(span);
  if (!mainDisplay_) return;
  RebuildFormatInfo(span);
  if (changeNesting_ != 0) return;
  const PVSpan widened = Widened(span, memento, false);
  ForEachDisplay([&](PVEditorDisplay& display) { display.RelayoutSpan(widened, span); });
}

void PVDocEditor::NoticeChangeEnd(const PVSpan& span, PVOperationMemento* memento) {
  if (GetDocument() && mainDisplay_ && changeNesting_ == 0 && displayLock_ == 0 && span.GetContainer()) {
    const PVSpan widened = Widened(span, memento, false);
    ForEachDisplay([&](PVEditorDisplay& display) {
      display.ApplySpanUpdate(widened);
      DisplayRelaidOut(display);
    });
  }
  // This runs even when the update above was skipped, so a drawing freeze does not outlast the
  // change.
  ClearDrawFrozen();
}

PVInt32 PVDocEditor::NoticeNodeChangeStart(PVNode* node) {
  if (!node || !node->GetParent()) return 0;
  return NoticeChangeStart(spanOverNode(node), nullptr);
}

void PVDocEditor::NoticeNodeChanged(PVNode* node) {
  // A node without a parent, such as a root or a detached node, has no span to report and is
  // passed over.
  if (!node || !node->GetParent()) return;
  const PVSpan span = spanOverNode(node);
  NoticeContentChanged(span, nullptr, nullptr);
  NoticeChangeEnd(span, nullptr);
}

// ---- Entity references ----

void PVDocEditor::SetEntityTextParser(EntityTextParser parser) { gEntityTextParser = parser; }

void PVDocEditor::ExpandEntityReferences(const PVSpan& span) {
  const PVNode* container = span.GetContainer();
  if (!container) return;
  // The end is exclusive: a child anchored at the span's end is not visited. Ordinary children are
  // searched over their full length, while a reference is expanded and not descended into.
  for (PVNode* child = container->FirstChildAtOrAfter(span.GetStart()); child && child->GetAnchor() < span.GetEnd();
       child = child->GetNext()) {
    if (child->GetKind() == kKindEntityRef) ExpandEntityReference(static_cast<PVEntityRefNode*>(child));
    else ExpandEntityReferences(PVSpan(child, 0, child->GetLength()));
  }
}

// A reference that cannot be parsed stays empty.
void PVDocEditor::ExpandEntityReference(PVEntityRefNode* node) {
  PVDocument* document = GetDocument();
  // A reference that already has content is left alone, so repeated notices over the same span do
  // not parse it again.
  if (!node || node->GetLength() != 0 || !document || !gEntityTextParser) return;
  const PVEntityTable& entities = document->GetEntityTable();
  const PVUInt16 id = node->GetEntityId();
  if (!entities.IsInternalEntity(id) && !entities.IsExternalTextKind1(id)) return;
  std::unique_ptr<PVDocument> scratch;
  try {
    // The parser may throw a Failure by pointer; it is handed to pvDiscardFailure and the node
    // remains empty, as it does when the parser returns null.
    scratch = gEntityTextParser(*document, *node, GetFileName() ? GetFileName() : u"");
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return;
  }
  if (!scratch) return;
  PVNode* root = scratch->GetRoot();
  // The content is taken from inside the first child of the parsed root, or from the root itself
  // when it has no child. It then travels through a local root into the reference at position 0,
  // before the scratch document is destroyed on return.
  PVNode* source = root->GetFirstChild() ? root->GetFirstChild() : root;
  PVSpan content(source, 0, source->GetLength());
  PVDocRoot carried;
  content.MoveTo(&carried);
  PVSpan(node, 0, 0).InsertRoot(&carried);
}

// ---- Rendered content ----

void PVDocEditor::SetRenderedContent(PVNode* node, const PVWChar* text) {
  if (!node) return;
  BeginNodeChange(node);
  // The destructor closes the bracket on each way out, including the early returns below; without
  // it the view lock and the nesting count would stay raised.
  struct Close {
    PVDocEditor* editor;
    PVNode* node;
    ~Close() { editor->EndNodeChange(node); }
  } close{this, node};
  if (!text) {
    node->DeleteProperty(kRenderedContentName);
    return;
  }
  auto* property = new (std::nothrow) PVStringProperty(kRenderedContentName, text);
  if (!property) return;
  // What AddProperty hands back is owned here and deleted; deleting null is harmless. If the
  // allocation above fails, the earlier property stays in place.
  delete node->AddProperty(property);
}

// ---- The caret's mark around an edit ----

void PVDocEditor::SaveCaretMark(PVMarkAdjuster& adjuster) {
  PVCaretGoal* goal = selection_ ? selection_->GetGoal() : nullptr;
  // Only a caret bound on the before side of a mark is remembered. In other cases null is stored,
  // and RestoreCaretMark then unbinds the caret.
  adjuster.SetSelected(goal && goal->side == PVCaretGoal::kBefore ? goal->mark : nullptr);
}

void PVDocEditor::RestoreCaretMark(PVMarkAdjuster& adjuster) {
  if (!selection_) return;
  PVRevisionMark* mark = adjuster.GetSelected();
  // The edit may have taken the mark out of its container, so membership is checked before binding
  // again. The mark object itself must still exist, since its container is read first.
  if (mark && PVRevisionMarks(mark->GetContainer()).HasMark(mark)) selection_->BindMark(mark, PVCaretGoal::kBefore);
  else selection_->Unbind();
}

const PVWChar* pvGetRenderedContent(const PVNode* node) {
  if (!node) return nullptr;
  // The cast is unchecked, so nothing but a PVStringProperty may be stored under this name, as
  // SetRenderedContent does. Null means the node has no rendered content.
  auto* property = static_cast<const PVStringProperty*>(node->FindProperty(kRenderedContentName));
  return property ? property->GetText() : nullptr;
}
