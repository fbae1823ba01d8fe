// The tree operations of the DOM node objects: insertBefore, appendChild,
// removeChild, replaceChild and cloneNode. A change to the open document is
// a command of its editor (465 moves a span, 464 replaces a span by a
// document's content), so that it is validated, undoable and recorded as
// the same change made by hand; a change inside a free-standing tree is
// made on the model directly. The object a script holds goes on standing
// for its node, also when the node moved into or out of the document.
#include "automation/dom/pvautomationbase.h"

#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdomcommands.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/dom/pvdomnodeclasses.h"
#include "automation/dom/pvtextchains.h"
#include "automation/pvautomationsupport.h"
#include "base/core/pvfailure.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/operations/pvophistory.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvdocroot.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace {

constexpr PVInt32 kDeleteCommand = 40;

HRESULT fail(const std::u16string& text) { return pvReportAutomationError(text.c_str()); }

PVUInt32 runEnd(const PVTextMarker& marker) { return marker.GetAnchor() + marker.GetTextLength(); }

// What an operation works on: the object's document, editor and model.
struct Site {
  PVDocLink* link = nullptr;
  PVDocEditor* editor = nullptr;
  PVDocument* document = nullptr;
  PVDocumentObj* owner = nullptr;

  explicit Site(PVDocLink* given) : link(given) {
    editor = link ? link->GetDocEditor() : nullptr;
    document = editor ? editor->GetDocument() : nullptr;
    owner = link ? link->GetDocumentObject() : nullptr;
  }
  bool Usable() const { return document && owner; }
  PVNode* Root() const { return document->GetRoot(); }
  bool Modifiable(const PVNode* top) const { return top == Root() || pvIsScratchRoot(top); }
};

// An empty document of the open document's rules (or none).
std::unique_ptr<PVDocument> newDocumentLike(const PVDocument& document) {
  return document.GetRules() ? std::make_unique<PVDocument>(document.GetRules()) : std::make_unique<PVDocument>();
}

// A free-standing copy of a span's content; null when the copy failed.
std::unique_ptr<PVDocument> copyToScratch(const PVDocEditor& editor, PVNode* container, PVUInt32 a, PVUInt32 b) {
  try {
    std::unique_ptr<PVDocument> copy = editor.CopySpanToNewDocument(PVSpan(container, a, b));
    if (copy) copy->GetRoot()->SetScratchFlag(true);
    return copy;
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return nullptr;
  }
}

// Moves [a, b) of one node's content (children, text and markers) into
// another at k; false when the model refused.
bool moveRange(PVNode* source, PVUInt32 a, PVUInt32 b, PVNode* target, PVUInt32 k) {
  PVNode* holder = new (std::nothrow) PVDocRoot;
  if (!holder) return false;
  bool moved = false;
  try {
    holder->MoveRangeFrom(source, a, b);
    if (target == source && k >= b) k -= b - a;
    target->AbsorbContent(holder, k);
    moved = true;
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    if (holder->GetLength() > 0) source->AbsorbContent(holder, a);
  }
  delete holder;
  return moved;
}

void moveTextObject(PVTextMarker* from, PVTextMarker* to) {
  auto* object = static_cast<PVDOMTextObj*>(from->GetObject());
  if (!object) return;
  from->SetObject(nullptr);
  object->BindMarker(to);
}

// A new marker that starts a run at k of the node's content.
PVTextMarker* placeMarker(PVNode* node, PVUInt32 k) {
  auto* marker = new PVTextMarker(k);
  if (PVNode* before = node->LastChildBefore(k))
    marker->AppendChainAfter(before);
  else
    marker->AppendChainAtStart(node);
  return marker;
}

// A copy of a marker chain on the copy of its holder (leading: the chain of
// its own content; else the one that follows it), the text node objects
// going with it when moving.
void copyMarkerChain(PVTextMarker* chain, const PVNode* old, PVNode* copy, bool leading, bool moving) {
  const PVInt64 shift = leading ? 0 : PVInt64(copy->GetAnchor()) - PVInt64(old->GetAnchor());
  for (PVTextMarker* m = chain; m; m = m->NextMarker()) {
    const PVUInt32 anchor = m != chain ? PVUInt32(m->GetAnchor() + shift) : leading ? 0 : copy->GetAnchor() + 1;
    auto* made = new PVTextMarker(anchor);
    if (leading)
      made->AppendChainAtStart(copy);
    else
      made->AppendChainAfter(copy);
    if (moving) moveTextObject(m, made);
  }
}

// Walks a node and its copy in parallel: the copy gets the same division of
// its text into text nodes, and, moving, the objects of the old nodes.
void transferIdentities(PVDocumentObj& owner, PVNode* old, PVNode* copy, bool trailing, bool moving) {
  if (moving) owner.Rebind(old, copy);
  copyMarkerChain(pvLeadingChainOf(old), old, copy, true, moving);
  if (trailing) copyMarkerChain(pvTrailingChainOf(old), old, copy, false, moving);
  for (PVNode *a = old->GetFirstChild(), *b = copy->GetFirstChild(); a && b; a = a->GetNext(), b = b->GetNext())
    transferIdentities(owner, a, b, true, moving);
}

// After command 464 put a copy of a free-standing tree's content into a
// node at k, the objects of that content go to their copies.
void transferInserted(PVDocumentObj& owner, PVNode* source, PVNode* target, PVUInt32 k) {
  for (PVTextMarker* m = pvLeadingChainOf(source); m; m = m->NextMarker())
    moveTextObject(m, placeMarker(target, k + m->GetAnchor()));
  PVNode* copy = target->FirstChildAtOrAfter(k);
  for (PVNode* old = source->GetFirstChild(); old && copy; old = old->GetNext(), copy = copy->GetNext())
    transferIdentities(owner, old, copy, true, true);
}

bool isStrictAncestor(const PVNode* candidate, const PVNode* node) { return node->HasAncestor(candidate); }

// A free-standing tree left with nothing in it: no content and no text node.
bool isEmptyScratch(const PVNode* top) {
  return pvIsScratchRoot(top) && top->GetLength() == 0 && !top->GetFirstChild() && !pvLeadingChainOf(top);
}

// An empty text node changes no content: its object goes to a new marker at
// the place (`place` makes it) and the old marker leaves its chain.
template <class Place>
void relinkEmptyText(PVTextMarker* marker, Place place) {
  PVNode* oldTop = marker->GetRoot();
  PVTextMarker* made = place();
  moveTextObject(marker, made);
  marker->UnlinkFromChain();
  delete marker;
  if (oldTop != made->GetRoot() && isEmptyScratch(oldTop)) delete static_cast<PVDocRoot*>(oldTop)->GetDocument();
}

}  // namespace

HRESULT PVAutomationBase::InsertBeforeVariant(IDispatch* newChild, VARIANT refChild, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  const VARIANT* ref = &refChild;
  if (ref->vt == (VT_BYREF | VT_VARIANT) && ref->pvarVal) ref = ref->pvarVal;
  PVComPtr<IDispatch> refNode;
  if (ref->vt == VT_DISPATCH) {
    if (ref->pdispVal && FAILED(ref->pdispVal->QueryInterface(IID_DOMNode, refNode.PutVoid())))
      return fail(u"Error: invalid node.");
  } else if (ref->vt != VT_EMPTY && ref->vt != VT_NULL) {
    return E_INVALIDARG;
  }
  return InsertBefore(newChild, refNode.Get(), out);
}

HRESULT PVAutomationBase::AppendChild(IDispatch* newChild, IDispatch** out) { return InsertBefore(newChild, nullptr, out); }

HRESULT PVAutomationBase::InsertBefore(IDispatch* newChild, IDispatch* refChild, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!CanHaveChildren()) return fail(u"Error: operation invalid, this node can't have children.");
  PVNode* node = GetNode();
  const Site site(GetDocument());
  if (!node || !site.Usable()) return fail(u"Error: this node is invalid.");
  if (node->IsInReadOnlyRegion()) return fail(u"Error: this node is read-only.");
  if (!site.editor->IsStructureEditable()) return fail(u"Error: document invalid.");
  PVNode* ref = nullptr;
  if (refChild) {
    ref = NodeOfInterface(site.link, refChild, nullptr);
    if (!ref) return fail(u"Error: refChild node is invalid or doesn't belong to this document.");
    if (ref->GetParent() != node) return fail(u"Error: refNode not a child of this node.");
  }
  PVComPtr<IDispatch> held;
  PVNode* moving = NodeOfInterface(site.link, newChild, held.Put());
  if (!moving || !moving->GetParent())
    return fail(u"Error: newChild node is invalid or doesn't belong to this document.");
  // Inserting a node into itself would give the move a target inside its source.
  if (moving == node || isStrictAncestor(moving, node)) return fail(u"Error: cannot insert an ancestor of this node.");
  PVNode* sourceTop = moving->GetRoot();
  PVNode* targetTop = node->GetRoot();
  if (!site.Modifiable(sourceTop)) return fail(u"Error: cannot insert this node.");
  if (!site.Modifiable(targetTop)) return fail(u"Error: can't insert into this node.");
  PVAutomationBase* movingObject = OwnObject(held.Get());
  const LONG movingType = movingObject->GetNodeType();
  PVTextMarker* marker = pvAsTextMarker(moving);
  if (movingType == 3 && !marker) return fail(u"Error: cannot do insertBefore for this text node.");
  if (movingType == 11 && sourceTop == site.Root()) return fail(u"Error: invalid tree structure.");

  const PVUInt32 e = ref ? ref->GetAnchor() : node->GetLength();
  PVNode* container = movingType == 11 ? moving : moving->GetParent();
  const PVUInt32 f = movingType == 11 ? 0 : moving->GetAnchor();
  const PVUInt32 l = movingType == 11 ? moving->GetLength() : marker ? runEnd(*marker) : f + 1;
  // An empty text node is relinked (before a text node it stays where it is:
  // a chain takes new markers only at its end).
  if (f == l && marker && (!ref || !ref->IsTextMarker()) && !(container == node && f == e)) {
    relinkEmptyText(marker, [&] { return placeMarker(node, e); });
    *out = held.Detach();
    return S_OK;
  }
  if ((container == node && (f == e || l == e)) || f == l) {
    *out = held.Detach();
    return S_OK;
  }
  // The text run before the insertion point keeps a marker of its own, so
  // that an inserted text node stays a node of its own.
  PVComPtr<IDispatch> before;
  if (marker) {
    if (!ref)
      GetLastChild(before.Put());
    else if (OwnObject(refChild)->GetNodeType() != 3)
      OwnObject(refChild)->GetPreviousSibling(before.Put());
  }

  if (sourceTop == site.Root() && targetTop == site.Root()) {
    PVSpan source(container, f, l);
    PVSpan target(node, e, e);
    if (!pvSendDOMCommand(*site.editor, kDOMMoveSpanCommand, {&source, &target})) return fail(u"Error: insert failed.");
    *out = held.Detach();
    return S_OK;
  }

  if (targetTop == site.Root()) {
    // The free-standing content goes in as a copy through command 464; the
    // objects then move to the copies and the free-standing tree goes.
    auto* scratchRoot = static_cast<PVDocRoot*>(sourceTop);
    const bool reused = movingType != 11 && container == sourceTop;
    std::unique_ptr<PVDocument> made;
    PVDocRoot* sourceRoot = scratchRoot;
    if (reused) {
      scratchRoot->SetScratchFlag(false);
    } else {
      made = newDocumentLike(*site.document);
      if (!moveRange(container, f, l, made->GetRoot(), 0)) return fail(u"Error: insert failed.");
      sourceRoot = made->GetRoot();
    }
    PVSpan target(node, e, e);
    const bool allowed = !site.owner->GetEnforceValid() ||
                         site.editor->MayPasteNode(target, sourceRoot, false) == PVDocTarget::kAllowed;
    if (!allowed || !pvSendDOMCommand(*site.editor, kDOMReplaceSpanCommand, {&target, sourceRoot->GetDocument()})) {
      if (reused)
        scratchRoot->SetScratchFlag(true);
      else
        moveRange(sourceRoot, 0, sourceRoot->GetLength(), container, f);
      return fail(u"Error: insert failed.");
    }
    transferInserted(*site.owner, sourceRoot, node, e);
    if (reused) delete scratchRoot->GetDocument();
    *out = held.Detach();
    return S_OK;
  }

  // This node stands in a free-standing tree: the change is direct.
  if (sourceTop == site.Root()) {
    PVComPtr<IDispatch> parent;
    if (FAILED(WrapNode(container, parent.Put())) || !parent) return fail(u"Error: insert failed.");
    PVComPtr<IDispatch> removed;
    if (FAILED(OwnObject(parent.Get())->RemoveChild(held.Get(), removed.Put()))) return fail(u"Error: insert failed.");
    moving = movingObject->GetNode();
    container = moving->GetParent();
    sourceTop = container;
  }
  const PVUInt32 from = moving->GetAnchor();
  const PVUInt32 to = movingType == 11 ? moving->GetLength() : marker ? runEnd(*marker) : from + 1;
  if (!moveRange(container, movingType == 11 ? 0 : from, to, node, e)) return fail(u"Error: insert failed.");
  if (movingType != 11 && container == sourceTop && container != targetTop)
    delete static_cast<PVDocRoot*>(sourceTop)->GetDocument();
  *out = held.Detach();
  return S_OK;
}

HRESULT PVAutomationBase::RemoveChild(IDispatch* child, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!CanHaveChildren()) return fail(u"Error: operation invalid, this node can't have children.");
  PVNode* node = GetNode();
  const Site site(GetDocument());
  if (!node || !site.Usable()) return fail(u"Parent node is invalid.");
  if (node->IsInReadOnlyRegion()) return fail(u"Error: this node is read-only.");
  PVComPtr<IDispatch> held;
  PVNode* removed = NodeOfInterface(site.link, child, held.Put());
  if (!removed) return fail(u"Child node is invalid.");
  if (removed->GetParent() != node) return fail(u"Unable to remove node, not a child.");
  if (!site.editor->IsStructureEditable()) return fail(u"Error: functionality not implemented.");
  PVNode* top = node->GetRoot();
  if (!site.Modifiable(top)) return fail(u"Error: unable to modify this node.");

  PVAutomationBase* childObject = OwnObject(held.Get());
  PVTextMarker* marker = pvAsTextMarker(removed);
  const PVUInt32 a = removed->GetAnchor();
  const PVUInt32 b = marker ? runEnd(*marker) : a + 1;
  if (marker && a == b) {
    // An empty text node only goes to a free-standing tree of its own.
    relinkEmptyText(marker, [&] {
      std::unique_ptr<PVDocument> scratch = newDocumentLike(*site.document);
      scratch->GetRoot()->SetScratchFlag(true);
      auto* start = new PVTextMarker(0);
      start->AttachChainAtStart(scratch.release()->GetRoot());
      return start;
    });
    *out = held.Detach();
    return S_OK;
  }
  const bool inDocument = top == site.Root();
  if (inDocument && site.owner->GetEnforceValid() &&
      site.editor->MayDeleteSelection(PVSpan(node, a, b), kDeleteCommand, false) == PVDocTarget::kRefused)
    return fail(u"Error: removeChild not permitted.");
  // The neighbours' text runs keep markers of their own.
  PVComPtr<IDispatch> next, previous;
  if (!marker) {
    childObject->GetNextSibling(next.Put());
    childObject->GetPreviousSibling(previous.Put());
  }

  if (inDocument) {
    PVComPtr<IDispatch> copy;
    if (const HRESULT hr = childObject->CopyForRemoval(u"remove child", true, true, copy.Put()); FAILED(hr)) return hr;
    const std::unique_ptr<PVDocument> empty = newDocumentLike(*site.document);
    PVSpan target(node, a, b);
    if (!pvSendDOMCommand(*site.editor, kDOMReplaceSpanCommand, {&target, empty.get()})) {
      // The object goes back to the node that stayed.
      PVNode* copied = childObject->GetNode();
      if (marker)
        moveTextObject(static_cast<PVTextMarker*>(copied), marker);
      else
        transferIdentities(*site.owner, copied, removed, false, true);
      PVDocumentObj::ReleaseScratchTreeOf(copied);
      return fail(u"Error: command failed.");
    }
    *out = held.Detach();
    return S_OK;
  }

  std::unique_ptr<PVDocument> scratch = newDocumentLike(*site.document);
  scratch->GetRoot()->SetScratchFlag(true);
  if (!moveRange(node, a, b, scratch->GetRoot(), 0)) return fail(u"Error: command failed.");
  scratch.release();  // the automation layer's from here on
  *out = held.Detach();
  return S_OK;
}

HRESULT PVAutomationBase::ReplaceChild(IDispatch* newChild, IDispatch* oldChild, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!CanHaveChildren()) return fail(u"Error: operation invalid, this node can't have children.");
  PVNode* node = GetNode();
  const Site site(GetDocument());
  if (!node || !site.Usable()) return fail(u"Parent node is invalid.");
  if (node->IsInReadOnlyRegion()) return fail(u"Error: this node is read-only.");
  PVNode* old = NodeOfInterface(site.link, oldChild, nullptr);
  if (!old) return fail(u"Child node is invalid.");
  if (old->GetParent() != node) return fail(u"Unable to remove node, not a child.");
  // Both steps are one undoable step: a removal that fails takes the
  // insertion back with it, so that the content is never doubled.
  PVOpHistory* history = node->GetRoot() == site.Root() ? &pvHistoryOf(*site.editor) : nullptr;
  if (history) history->BeginGroup(1000);
  PVComPtr<IDispatch> inserted;
  HRESULT hr = InsertBefore(newChild, oldChild, inserted.Put());
  if (SUCCEEDED(hr)) hr = RemoveChild(oldChild, out);
  if (history) {
    history->EndGroup();
    if (FAILED(hr) && inserted && history->DoneCount() > 0) {
      history->Undo(1);
      history->DropNewest(1);
    }
  }
  return hr;
}

HRESULT PVAutomationBase::CloneNode(bool deep, IDispatch** out) {
  return CopyForRemoval(u"clone node", deep, false, out);
}

HRESULT PVAutomationBase::CopyForRemoval(const char16_t* name, bool deep, bool moving, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  const std::u16string operation(name);
  PVNode* node = GetNode();
  const Site site(GetDocument());
  if (!node || !site.Usable()) return fail(u"Error: Node is invalid.");
  PVNode* parent = node->GetParent();
  if (!parent) return fail(u"Unable to " + operation + u", node has no parent.");
  if (!site.editor->IsStructureEditable()) return fail(u"Error: document invalid.");

  if (GetNodeType() == 3) {
    PVTextMarker* marker = pvAsTextMarker(node);
    if (!marker) return fail(u"Error: cannot " + operation + u" for this text node.");
    std::unique_ptr<PVDocument> copy = copyToScratch(*site.editor, parent, marker->GetAnchor(), runEnd(*marker));
    if (!copy) return fail(u"Error: " + operation + u" failed.");
    PVDocRoot* root = copy.release()->GetRoot();
    if (!moving) return WrapLeadingText(root, true, out);
    auto* start = new PVTextMarker(0);
    start->AttachChainAtStart(root);
    moveTextObject(marker, start);
    return QueryInterface(IID_DOMNode, reinterpret_cast<void**>(out));
  }

  const std::u16string failed = deep ? u"Error: " + operation + u" failed." : u"Error: clone failed.";
  std::unique_ptr<PVDocument> copy = copyToScratch(*site.editor, parent, node->GetAnchor(), node->GetAnchor() + 1);
  PVNode* top = copy ? copy->GetRoot()->GetFirstChild() : nullptr;
  if (!top) return fail(failed);
  if (deep) {
    transferIdentities(*site.owner, node, top, false, moving);
  } else if (top->GetLength() > 0 && (top->IsElement() || top->GetKind() == kKindDocFragment)) {
    try {
      top->DeleteRange(0, top->GetLength());
    } catch (Failure* failure) {
      pvDiscardFailure(failure);
      return fail(failed);
    }
  }
  copy.release();  // freed when no object refers into it any more
  const HRESULT hr = WrapNode(top, out);
  if (!*out) PVDocumentObj::ReleaseScratchTreeOf(top);
  return hr;
}
