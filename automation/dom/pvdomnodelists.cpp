/*
 * Answers item and length for the DOM node lists by walking the current tree, with a cursor to
 * shorten repeated walks. pvGiveNodeList ties a new list to the object it lists. The childNodes
 * list then steps through automation objects by their sibling links, while the subtree lists step
 * through model nodes and keep those that pass Counts. Both compare CurrentStamp with the stamp
 * stored beside the cursor, and start from the beginning when the two differ.
 */
#include "automation/dom/pvdomnodelists.h"

#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/dom/pvdomnodemembers.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "base/memory/pvheap.h"
#include "engine/editor/pvdoceditor.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"

#include <limits>

namespace {

using Member = PVMember<PVDOMNodeList>;

constexpr Member kMembers[] = {
    {0, kMethod,
     [](PVDOMNodeList& self, PVInvokeArgs& args) {
       IDispatch* out = nullptr;
       const HRESULT hr = self.Item(args.Long(0), &out);
       return args.GiveDispatch(hr, out);
     }},
    {1, kGet,
     [](PVDOMNodeList& self, PVInvokeArgs& args) {
       LONG length = 0;
       const HRESULT hr = self.GetLength(&length);
       return args.GiveLong(hr, length);
     }},
};

// The editor of the list's document when it allows structure edits.
PVDocEditor* structureEditor(PVDocLink* link) {
  PVDocEditor* editor = link ? link->GetDocEditor() : nullptr;
  return editor && editor->GetDocument() && editor->IsStructureEditable() ? editor : nullptr;
}

}  // namespace

std::span<const PVMember<PVDOMNodeList>> PVDOMNodeList::Members() { return kMembers; }

PVDOMNodeList::~PVDOMNodeList() {
  if (owner_) owner_->Release();
}

// Call this once, on a fresh list: the reference taken here is the one the destructor gives back.
void PVDOMNodeList::BindList(IDispatch* owner) {
  owner_ = owner;
  if (owner_) owner_->AddRef();
}

// Asked afresh each time, so the list follows its object when that is bound to another node, as
// happens when a node moves between trees.
PVNode* PVDOMNodeList::GetNode() const {
  PVAutomationBase* owner = Owner();
  return owner ? owner->GetNode() : nullptr;
}

void* PVDOMNodeList::QueryOtherInterface(REFIID riid) {
  return riid == IID_PVAutomationBase ? static_cast<PVAutomationBase*>(this) : nullptr;
}

HRESULT PVDOMNodeList::MissingMember(ITypeInfo& type, DISPID id, WORD) { return pvUnbuiltMember(type, id); }

std::optional<PVDOMTreeStamp> PVDOMNodeList::CurrentStamp() const {
  PVNode* root = GetNode();
  PVDocLink* link = GetDocument();
  PVDocEditor* editor = link ? link->GetDocEditor() : nullptr;
  PVDocument* document = editor ? editor->GetDocument() : nullptr;
  if (!root || !document || root->GetRoot() != document->GetRoot()) return std::nullopt;
  PVDocumentObj* owner = DocumentObject();
  return PVDOMTreeStamp{document, editor->GetEditSerial(), owner ? owner->GetUnrecordedChanges() : 0};
}

// Takes ownership of the list. Without an out pointer it is deleted directly; otherwise a
// temporary reference spans the query, so that after a failed query the closing Release destroys
// the list, and after a successful one the caller's reference remains.
HRESULT pvGiveNodeList(PVAutomationBase& over, PVDOMNodeList* made, IDispatch** out) {
  if (!out) {
    delete made;
    return E_POINTER;
  }
  *out = nullptr;
  if (!made) return E_OUTOFMEMORY;
  made->AddRef();
  const HRESULT hr = made->QueryInterface(IID_DOMNodeList, reinterpret_cast<void**>(out));
  if (SUCCEEDED(hr)) {
    over.ShareDocumentWith(*made);
    IDispatch* owner = nullptr;
    if (SUCCEEDED(over.QueryInterface(IID_DOMNode, reinterpret_cast<void**>(&owner)))) {
      made->BindList(owner);
      owner->Release();
    }
  }
  made->Release();
  return hr;
}

// ---- childNodes ----

HRESULT PVDOMNodeListObj3::ChildAt(LONG index, PVComPtr<IDispatch>& child) {
  child.Reset();
  PVAutomationBase* owner = Owner();
  if (!owner || index < 0) return S_OK;
  const std::optional<PVDOMTreeStamp> stamp = CurrentStamp();
  // The walk only goes forward, so the cursor serves an index at or after its own; a smaller one
  // restarts at the first child.
  const bool resume = stamp && stamp == stamp_ && cursorChild_ && cursorIndex_ <= index;
  LONG at = 0;
  PVComPtr<IDispatch> node;
  if (resume) {
    at = cursorIndex_;
    node = cursorChild_;
  } else {
    stamp_.reset();
    cursorIndex_ = -1;
    cursorChild_.Reset();
    VARIANT_BOOL has = VARIANT_FALSE;
    HRESULT hr = owner->HasChildNodes(&has);
    if (FAILED(hr) || has != VARIANT_TRUE) return hr;
    hr = owner->GetFirstChild(node.Put());
    if (FAILED(hr)) return hr;
  }
  // Ends at the index or at the last child, whichever comes first. With three children and index
  // 5, at stops at 2: that child becomes the cursor, but none is returned.
  while (node && at < index) {
    PVAutomationBase* own = OwnObject(node.Get());
    PVComPtr<IDispatch> next;
    const HRESULT hr = own ? own->GetNextSibling(next.Put()) : S_OK;
    if (FAILED(hr)) return hr;
    if (!next) break;
    node = std::move(next);
    ++at;
  }
  // This is the stamp from before the walk, so a change counted during the walk makes the next
  // call start over. Without a stamp the index is still stored, because GetLength reads it.
  stamp_ = stamp;
  cursorIndex_ = node ? at : -1;
  cursorChild_ = node;
  if (at == index) child = std::move(node);
  return S_OK;
}

HRESULT PVDOMNodeListObj3::Item(LONG index, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  PVComPtr<IDispatch> child;
  const HRESULT hr = ChildAt(index, child);
  *out = child.Detach();
  return hr;
}

HRESULT PVDOMNodeListObj3::GetLength(LONG* out) {
  if (!out) return E_POINTER;
  *out = 0;
  PVComPtr<IDispatch> child;
  // Asking for the largest index runs the walk to the last child and leaves its index in the
  // cursor: three children give 2 + 1 = 3, none give -1 + 1 = 0.
  const HRESULT hr = ChildAt(std::numeric_limits<LONG>::max(), child);
  if (FAILED(hr)) return hr;
  *out = cursorIndex_ + 1;
  return S_OK;
}

// ---- Walks over a subtree ----

bool PVDOMNodeWalkList::CursorHolds() {
  // cursorNode_ is a plain pointer, so a stale one must be cleared here before a caller follows
  // it. A list without a stamp is reset at each call and gets false, which tells the callers to
  // store nothing.
  const std::optional<PVDOMTreeStamp> stamp = KeepsCursor() ? CurrentStamp() : std::nullopt;
  if (!stamp || stamp != stamp_) {
    stamp_ = stamp;
    cursorIndex_ = -1;
    cursorNode_ = nullptr;
    length_.reset();
  }
  return stamp.has_value();
}

PVNode* PVDOMNodeWalkList::NextCounted(PVNode* root, PVNode* from) {
  for (PVNode* n = (from ? from : root)->NextInSubtree(root); n; n = n->NextInSubtree(root))
    if (Counts(n)) return n;
  return nullptr;
}

HRESULT PVDOMNodeWalkList::Item(LONG index, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // Must come first: Counts uses the document, and for names its document type, without checking
  // for null.
  if (const HRESULT hr = CheckReadable(); FAILED(hr)) return hr;
  PVNode* root = GetNode();
  if (index < 0) return S_OK;
  const bool holds = CursorHolds();
  if (length_ && index >= *length_) return S_OK;
  LONG at = -1;
  PVNode* node = nullptr;
  if (cursorNode_ && cursorIndex_ <= index) {
    at = cursorIndex_;
    node = cursorNode_;
  }
  while (at < index) {
    PVNode* next = NextCounted(root, node);
    if (!next) {
      // The last match found is also the last in the tree: if it has index 2, the length is 3, and
      // later calls past the end return without a walk.
      if (holds) length_ = at + 1;
      return S_OK;
    }
    node = next;
    ++at;
  }
  if (holds) {
    // Observed, so that the node's destruction by any road moves the stamp.
    node->SetFlags(kNodeHasWrapper);
    cursorIndex_ = at;
    cursorNode_ = node;
  }
  return WrapNode(node, out);
}

HRESULT PVDOMNodeWalkList::GetLength(LONG* out) {
  if (!out) return E_POINTER;
  *out = 0;
  if (const HRESULT hr = CheckReadable(); FAILED(hr)) return hr;
  const bool holds = CursorHolds();
  if (!length_) {
    PVNode* root = GetNode();
    // Counts on from the cursor without moving it: a cursor at index 1 with two matches after it
    // gives 2 + 2 = 4.
    LONG count = cursorNode_ ? cursorIndex_ + 1 : 0;
    for (PVNode* n = NextCounted(root, cursorNode_); n; n = NextCounted(root, n)) ++count;
    if (!holds) {
      *out = count;
      return S_OK;
    }
    length_ = count;
  }
  *out = *length_;
  return S_OK;
}

// ---- Elements by name ----

HRESULT PVDOMNodeListObj4::CheckReadable() const {
  PVDocEditor* editor = structureEditor(GetDocument());
  if (!editor || !editor->GetDocument()->GetDocType()) return pvReportAutomationError(u"Error: document invalid.");
  if (!GetNode()) return pvNodeInvalid();
  return S_OK;
}

bool PVDOMNodeListObj4::Counts(PVNode* node) {
  if (!node->IsElement()) return false;
  PVDocument* document = ModelDocument();
  PVDocType* doctype = document->GetDocType();
  const PVInt16 id = node->GetElementId();
  if (id < 0) {
    PVWChar* name = document->GetElementName(node);
    const bool matches = name && pattern_.Matches(PVQName::FromQualified(name));
    pvFree(name);
    return matches;
  }
  if (matchedDocType_ != doctype) {
    matchedDocType_ = doctype;
    matchesOfType_.clear();
  }
  // Entries are -1 for not yet asked, 0 for no match and 1 for a match. Id 5 on an empty table
  // grows it to six entries of -1. The reference below is taken after the resize, which may move
  // the storage.
  if (std::size_t(id) >= matchesOfType_.size()) matchesOfType_.resize(std::size_t(id) + 1, -1);
  std::int8_t& known = matchesOfType_[std::size_t(id)];
  if (known < 0) {
    PVQName name;
    doctype->ElementQNameAt(name, id, node);
    known = pattern_.Matches(name) ? 1 : 0;
  }
  return known == 1;
}

// ---- Changed nodes ----

HRESULT PVDOMNodeListObj1::CheckReadable() const {
  // Neither test in Counts reads the document type, so none is required here.
  if (!structureEditor(GetDocument())) return pvReportAutomationError(u"Error: document invalid.");
  if (!GetNode()) return pvNodeInvalid();
  return S_OK;
}

bool PVDOMNodeListObj1::Counts(PVNode* node) {
  if (key_) return node->FindProperty(key_->c_str()) != nullptr;
  return (node->GetFlags() & kNodeStateBits) != 0;
}
