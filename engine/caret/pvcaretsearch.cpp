// Searches for the nearest position where a test holds, and the correction
// of a caret to the nearest place where text may be typed.
#include "engine/caret/pvcaretpos.h"

#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/operations/pvinserttextoperation.h"
#include "engine/tables/pveditortablequeries.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvnode.h"

namespace {

// Shared by all editors. Only NormalizeCaret obeys it; a direct call of AdjustCaretToEditable
// still corrects.
bool gCorrectionSuspended = false;
// Set while a correction tries the other direction, so that it tries once.
bool gRetryingOtherWay = false;

// Clears the flag on every way out, exceptions included. It sets false instead of restoring the
// old value, which works because a guard is made only while the flag is false.
class RetryGuard {
public:
  RetryGuard() { gRetryingOtherWay = true; }
  RetryGuard(const RetryGuard&) = delete;
  RetryGuard& operator=(const RetryGuard&) = delete;
  ~RetryGuard() { gRetryingOtherWay = false; }
};

// The walk of a position search: node boundaries in document order.
class BoundaryWalk {
public:
  // The walk moves the caller's caret itself, so after a hit that caret already stands at the
  // position found.
  BoundaryWalk(PVCaretPos& copy, PVCaretPos::PositionTest test, const void* data)
      : copy_(copy), test_(test), data_(data) {}

  bool At(PVNode* node, PVUInt32 offset) {
    copy_.Set(offset, offset, node);
    return test_(copy_, data_);
  }
  // The child's start, its children in order, then just after it.
  bool Forward(PVNode* child) {
    // For a child anchored at 2 this tests offset 0 in the child, then its children, then offset 3
    // in the parent. Offsets in the middle of a text are not tried.
    if (At(child, 0)) return true;
    for (PVNode* k = child->GetFirstChild(); k; k = k->GetNext())
      if (Forward(k)) return true;
    return At(child->GetParent(), child->GetAnchor() + 1);
  }
  // The child's end, its children from the last, then its own place.
  bool Backward(PVNode* child) {
    if (At(child, child->GetLength())) return true;
    for (PVNode* k = child->LastChild(); k; k = k->GetPrev())
      if (Backward(k)) return true;
    return At(child->GetParent(), child->GetAnchor());
  }

private:
  PVCaretPos& copy_;
  PVCaretPos::PositionTest test_;
  const void* data_;
};

struct ElementTest {
  PVDocEditor* editor;
  PVInt16 id;
};

bool mayInsertElement(PVCaretPos& position, const void* data) {
  const auto* test = static_cast<const ElementTest*>(data);
  // Text containers are refused at once; the place must lie directly in an element.
  return position.GetContainer()->IsElement() &&
         test->editor->MayInsertElement(position, test->id, false) == PVDocTarget::kAllowed;
}

// The paste is built once; each place is checked without messages.
bool mayPaste(PVCaretPos& position, const void* data) {
  auto* paste = static_cast<PVInsertTextOperation*>(const_cast<void*>(data));
  try {
    // FindPasteLocation passes a non-const paste through the const pointer of PositionTest, and
    // each test moves its place.
    paste->GetPlace().Set(position.GetStart(), position.GetEnd(), position.GetContainer());
    return paste->Check(false) == PVDocTarget::kAllowed;
  } catch (...) {
    return false;
  }
}

}  // namespace

void pvSetCaretCorrectionSuspended(bool on) { gCorrectionSuspended = on; }
bool pvIsCaretCorrectionSuspended() { return gCorrectionSuspended; }

// ---- Position searches ----

bool PVCaretPos::SearchPosition(PositionTest test, const void* data, bool forward) {
  if (!GetContainer() || !test) return false;
  PVCaretPos copy(*this);
  copy.Collapse(forward);
  // The caret's own place counts as the nearest one, so the search may end without a step.
  if (test(copy, data)) {
    Collapse(forward);
    return true;
  }
  BoundaryWalk walk(copy, test, data);
  PVNode* r = GetContainer();
  PVUInt32 n = forward ? GetEnd() : GetStart();
  for (bool found = false; !found;) {
    if (forward) {
      for (PVNode* c = r->FirstChildAtOrAfter(n); c && !found; c = c->GetNext()) found = walk.Forward(c);
    } else {
      for (PVNode* c = n > 0 ? r->LastChildBefore(n) : nullptr; c && !found; c = c->GetPrev())
        found = walk.Backward(c);
    }
    if (found) break;
    PVNode* parent = r->GetParent();
    // Only the copy has moved up to here, so giving up at the top leaves the caret as it was.
    if (!parent) return false;
    // Goes on beside the finished node: with r anchored at 4, forward continues from 5 and
    // backward from 4, so r is not walked twice.
    n = r->GetAnchor() + (forward ? 1 : 0);
    r = parent;
    found = walk.At(r, n);
  }
  CopyFrom(copy);
  return true;
}

bool PVCaretPos::FindInsertLocation(PVDocType* docType, const PVWChar* elementName, bool forward) {
  if (!docType || !editor_ || !elementName || !*elementName) return false;
  const ElementTest test{editor_, docType->ElementIdByName(elementName)};
  // A negative id is taken as no such element, and no search is made.
  if (test.id < 0) return false;
  return SearchPosition(mayInsertElement, &test, forward);
}

bool PVCaretPos::FindPasteLocation(const PVEditorClipboard* clipboard, bool forward) {
  if (!editor_ || !clipboard) return false;
  try {
    // This operation is only checked and its Do is not called, so the search inserts nothing. The
    // fragment must be built before the search, as mayPaste only changes the place.
    PVInsertTextOperation paste(pvcmd::kPaste, editor_);
    paste.TakeClipboardText(clipboard);
    paste.BuildFragment();
    return SearchPosition(mayPaste, &paste, forward);
  } catch (...) {
    return false;  // no paste can be built from what the clipboard holds
  }
}

// ---- Caret correction ----

bool PVDocEditor::AdjustCaretToEditable(PVCaretPos& position, bool backward) {
  if (!position.IsCollapsed() || !position.GetContainer() || !GetDocument()) return false;
  PVCaretPos copy(position);
  // Steps are made on a copy, so the caller's caret changes only when a place has been found.
  copy.Normalize();
  PVNode* root = GetDocument()->GetRoot();
  while (!CanTypeAt(copy, u'a')) {
    const bool atRootEdge =
        copy.GetContainer() == root && (backward ? copy.GetStart() == 0 : copy.GetEnd() == root->GetLength());
    if (atRootEdge) {
      // Already in the retry: turning round again would recurse without end.
      if (gRetryingOtherWay) break;
      const RetryGuard guard;
      // The other direction starts from the original position, not from the root edge the copy has
      // reached.
      PVCaretPos other(position);
      if (AdjustCaretToEditable(other, !backward)) {
        position.CopyFrom(other);
        return true;
      }
      break;
    }
    const PVSpanSnapshot before(copy);
    if (backward)
      copy.MoveBackward(false, true);
    else
      copy.MoveForward(false, true);
    // A step that leaves container and offsets unchanged would repeat forever, so the loop gives
    // up.
    if (before.container == copy.GetContainer() && before.start == copy.GetStart() && before.end == copy.GetEnd())
      break;
  }
  if (CanTypeAt(copy, u'a')) {
    position.CopyFrom(copy);
    return true;
  }
  // The last resort is only for a caret directly in the root, and the outer call alone uses it,
  // after both directions have failed.
  if (gRetryingOtherWay || position.GetContainer() != root) return false;
  // In the document root: into the content of the element next to the caret.
  PVNode* after = root->FirstChildAtOrAfter(position.GetEnd());
  PVNode* before = position.GetStart() > 0 ? root->LastChildBefore(position.GetStart()) : nullptr;
  // Prefers the neighbour in the direction of travel and falls back to the one on the other side.
  PVNode* target = backward ? (before ? before : after) : (after ? after : before);
  if (!target) return false;
  while (PVNode* inner = backward ? target->LastChild() : target->GetFirstChild()) target = inner;
  // Backward into a last text of length 7 gives offset 7; forward gives 0. The place is not tested
  // for typing, so true here does not promise that text can be typed.
  const PVUInt32 at = backward ? target->GetLength() : 0;
  position.Set(at, at, target);
  return true;
}

bool PVDocEditor::NormalizeCaret(PVCaretPos& position, bool backward) {
  if (gCorrectionSuspended || viewOptions_.tagsShown) return false;
  return AdjustCaretToEditable(position, backward);
}

bool PVDocEditor::IsCaretPlaceable(const PVCaretPos& position) {
  if (viewOptions_.tagsShown) return true;
  if (CanTypeAt(position, u'a')) return true;
  const PVNode* container = position.GetContainer();
  if (!container || !pvIsTableCell(*this, container)) return false;
  // A cell with no element child takes the caret even where typing is refused; one element child
  // is enough to rule it out.
  for (const PVNode* c = container->GetFirstChild(); c; c = c->GetNext())
    if (c->IsElement()) return false;
  return true;
}

bool PVDocEditor::PlaceCaret(PVCaretPos& position, bool backward) {
  if (!IsCaretPlaceable(position)) NormalizeCaret(position, backward);
  // Tests again instead of using NormalizeCaret's result, which can be true for a place that is
  // not typeable, or false because correction is off.
  return IsCaretPlaceable(position);
}

void PVDocEditor::DescendToTypeable(PVSpan& span, bool backward) {
  if (backward) return;
  for (;;) {
    PVNode* container = span.GetContainer();
    if (!container) return;
    PVNode* child = container->FirstChildAtOrAfter(span.GetEnd());
    // Enters only a child that begins exactly at the span's end; with text in between the span
    // stays put.
    if (!child || child->GetAnchor() != span.GetEnd()) return;
    if (!CanTypeAt(PVSpan(child, 0, 0), u'a')) return;
    // Each turn goes one level deeper, so the loop ends at the innermost child whose start accepts
    // typing.
    span.Set(0, 0, child);
  }
}
