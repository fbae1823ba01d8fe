/*
 * Builds the automation object of one open document and keeps the record that ties model nodes to
 * the objects scripts hold for them. A new node object is entered in two maps, one keyed by node
 * and one by interface pointer, and later rebinding, forgetting or deletion has to change both
 * together. The maps and the list of handed-out objects hold plain pointers, so an entry must
 * leave before the thing it points to dies. Closing runs in a fixed order: end the open edit step,
 * empty the record, orphan the objects, then delete the free-standing trees.
 */
#include "automation/dom/pvdocumentobj.h"

#include "automation/document/pvdocumentmembers.h"
#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdomcommands.h"
#include "automation/dom/pvdomnodeclasses.h"
#include "automation/dom/pvdomnodemembers.h"
#include "automation/dom/pvdomobserver.h"
#include "automation/pvautomationsupport.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/macrorun/pvmacroeditbracket.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvattrnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvtextmarker.h"

#include <algorithm>
#include <initializer_list>
#include <new>
#include <vector>

// The document's own answers come first, so that they take the place of
// the shared DOMNode ones of the same id.
std::span<const PVMember<PVDocumentObj>> PVDocumentObj::Members() {
  // Joined once, on the first call, and never altered afterwards, so the span handed out stays
  // valid for the life of the process.
  static const std::vector<PVMember<PVDocumentObj>> members = [] {
    std::vector<PVMember<PVDocumentObj>> all;
    for (auto part : {pvDocumentFileMembers(), pvDocumentNodeMembers(), pvDocumentEntityMembers(),
                      pvDocumentChangeStateMembers(), pvDOMNodeMembers<PVDocumentObj>()})
      all.insert(all.end(), part.begin(), part.end());
    return all;
  }();
  return members;
}

// The connection point is given this object as its owner. Registration with the observer comes
// last, when the link is already set, and the destructor takes it back.
PVDocumentObj::PVDocumentObj(PVDocLink* document) : link_(document), events_(*this, IID_DocumentEvents) {
  SetDocument(document);
  pvDOMObserver().Add(this);
}

PVDocumentObj::~PVDocumentObj() {
  Disconnect();
  pvDOMObserver().Remove(this);
  events_.UnadviseAll();
}

void PVDocumentObj::Disconnect() {
  // A component's open step ends with the document's objects.
  editBracket_.reset();
  // With the count back at zero, an EndEditGroup that arrives late gets E_UNEXPECTED instead of
  // closing a step that is already gone.
  editGroups_ = 0;
  // The loop below walks a copy because the list and maps are emptied first. Whatever orphaning or
  // deleting reports back to this object then finds no entries to act on.
  const std::vector<PVAutomationBase*> objects(handedOut_.begin(), handedOut_.end());
  handedOut_.clear();
  attrNodes_.clear();
  objectOfNode_.clear();
  nodeOfInterface_.clear();
  // The free-standing trees go with the document: nothing can reach them
  // once their objects are orphaned.
  std::unordered_set<PVDocument*> scratch;
  // The root has to be read before Orphan, which takes the node away from the object. The set
  // keeps each scratch document once: three objects in one free-standing tree give one entry and
  // so one delete.
  for (PVAutomationBase* object : objects) {
    PVNode* node = object->GetNode();
    PVNode* top = node ? node->GetRoot() : nullptr;
    if (pvIsScratchRoot(top)) scratch.insert(static_cast<PVDocRoot*>(top)->GetDocument());
    object->Orphan();
  }
  Orphan();
  link_ = nullptr;
  for (PVDocument* document : scratch) delete document;
}

void* PVDocumentObj::QueryOtherInterface(REFIID riid) {
  // Each cast picks the base whose function table belongs to the interface asked for. With several
  // bases these pointers differ, so a plain "this" returned as void* would be wrong for some of
  // them.
  if (riid == IID__DOMDocument || riid == IID_DOMNode) return static_cast<IDispatch*>(this);
  if (riid == IID_IConnectionPointContainer) return static_cast<IConnectionPointContainer*>(this);
  if (riid == IID_PVAutomationBase) return static_cast<PVAutomationBase*>(this);
  if (riid == kQFNamedChildInterface) return static_cast<IQFNamedChild*>(this);
  if (riid == IID_IPVEditGroup) return static_cast<IPVEditGroup*>(this);
  return nullptr;
}

// Groups nest by counting. Begin, Begin, End, End takes the count through 1, 2, 1, 0: the bracket
// is made at the first call and dropped at the last, so the inner pair opens no step of its own. A
// Begin without an editor fails and leaves the count as it was.
HRESULT PVDocumentObj::BeginEditGroup() {
  PVDocEditor* editor = link_ ? link_->GetDocEditor() : nullptr;
  if (!editor) return pvReportAutomationError(u"Error: Invalid document object");
  if (editGroups_++ == 0) editBracket_ = std::make_unique<PVMacroEditBracket>(editor);
  return S_OK;
}

HRESULT PVDocumentObj::EndEditGroup() {
  if (editGroups_ == 0) return E_UNEXPECTED;
  if (--editGroups_ == 0) editBracket_.reset();
  return S_OK;
}

HRESULT PVDocumentObj::MissingMember(ITypeInfo& type, DISPID id, WORD) { return pvUnbuiltMember(type, id); }

// Enumeration is not offered, so a client has to ask FindConnectionPoint for the events interface
// by its id.
HRESULT PVDocumentObj::EnumConnectionPoints(IEnumConnectionPoints** points) {
  if (points) *points = nullptr;
  return E_NOTIMPL;
}

HRESULT PVDocumentObj::FindConnectionPoint(REFIID riid, IConnectionPoint** point) {
  if (!point) return E_POINTER;
  *point = nullptr;
  if (riid != events_.GetEventInterface()) return CONNECT_E_NOCONNECTION;
  // The caller receives this reference and has to release it, as COM requires for an interface
  // returned through an out parameter.
  events_.AddRef();
  *point = &events_;
  return S_OK;
}

void PVDocumentObj::FireEvent(DISPID event) {
  AddRef();  // a sink may drop the last other reference
  events_.Fire(event);
  Release();
}

// The root is looked up through link, editor and model on every call and not cached. A missing
// step gives null, which is what happens after Disconnect has cleared the link.
PVNode* PVDocumentObj::GetNode() const {
  PVDocLink* document = GetDocument();
  PVDocEditor* editor = document ? document->GetDocEditor() : nullptr;
  PVDocument* model = editor ? editor->GetDocument() : nullptr;
  return model ? model->GetRoot() : nullptr;
}

// The link is held twice, here and in the base. Both must change together, since BeginEditGroup
// reads link_ while other methods go through GetDocument.
void PVDocumentObj::SetDocument(PVDocLink* document) {
  link_ = document;
  PVAutomationBase::SetDocument(document);
}

// Custom properties are emptied only on detaching; attaching again does not bring them back. The
// loop cannot come round to this object, because Join keeps it out of the list.
void PVDocumentObj::SetDetached(bool detached) {
  PVAutomationBase::SetDetached(detached);
  if (detached) customProperties_.Clear();
  for (PVAutomationBase* object : handedOut_) object->SetDetached(detached);
}

// Without an editor no level is counted, so the count holds only freezes that were really taken.
// The two calls are undone in reverse order on release.
void PVDocumentObj::TakeFormattingFreeze() {
  PVDocLink* document = GetDocument();
  PVDocEditor* editor = document ? document->GetDocEditor() : nullptr;
  if (!editor) return;
  editor->BeginViewUpdate();
  editor->LockDisplay();
  ++formattingFreezes_;
}

// With nothing taken this passes -1, which is clamped to 0 below, so a surplus release does
// nothing.
void PVDocumentObj::ReleaseFormattingFreeze() { ReleaseFormattingFreezesAbove(formattingFreezes_ - 1); }

// Gives back levels one at a time until the given count remains: with 3 taken and a count of 1,
// two rounds run. The count falls even when the editor is gone, otherwise the loop would not end.
void PVDocumentObj::ReleaseFormattingFreezesAbove(int levels) {
  PVDocLink* document = GetDocument();
  PVDocEditor* editor = document ? document->GetDocEditor() : nullptr;
  while (formattingFreezes_ > std::max(levels, 0)) {
    --formattingFreezes_;
    if (!editor) continue;
    editor->UnlockDisplay();
    editor->EndViewUpdate(true);
  }
}

// A document has neither parent nor siblings, so the answer is success with a null object, not an
// error. Both sibling getters share it.
HRESULT PVDocumentObj::GetParentNode(IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  return S_OK;
}

HRESULT PVDocumentObj::GetNextSibling(IDispatch** out) { return GetParentNode(out); }

HRESULT PVDocumentObj::CloneNode(bool, IDispatch** out) {
  if (out) *out = nullptr;
  return pvReportAutomationError(u"Error: unable to clone a document node.");
}
HRESULT PVDocumentObj::GetPreviousSibling(IDispatch** out) { return GetParentNode(out); }

namespace {

// Null can mean an unsupported kind or a failed allocation. CreateNodeObject tells them apart by
// asking hasKind first, so null after that counts as out of memory.
PVDOMNodeObj* newNodeObject(const PVNode& node) {
  if (node.IsElement()) return new (std::nothrow) PVDOMElementObj;
  switch (node.GetKind()) {
    case kKindEntityRef: return new (std::nothrow) PVDOMEntityReferenceObj;
    case kKindCharRef: return new (std::nothrow) PVDOMCharacterReferenceObj;
    case kKindContent: return new (std::nothrow) PVDOMTextObj;
    case kKindComment: return new (std::nothrow) PVDOMCommentObj;
    case kKindPI: return new (std::nothrow) PVDOMProcessingInstructionObj;
    case kKindMarkedSection: return new (std::nothrow) PVDOMCDATASectionObj;
    case kKindDocFragment: return new (std::nothrow) PVDOMDocumentFragmentObj;
    default: return nullptr;
  }
}

// Must name the same kinds as the switch in newNodeObject. A kind listed only here would be
// reported as out of memory; one listed only there would never get an object.
bool hasKind(const PVNode& node) {
  return node.IsElement() || node.InKinds(pvKindSet({kKindEntityRef, kKindCharRef, kKindContent, kKindComment,
                                                     kKindPI, kKindMarkedSection, kKindDocFragment}));
}

}  // namespace

bool PVDocumentObj::MakesObjectFor(const PVNode& node) { return hasKind(node); }

// A kind without an object class gives S_OK and a null result. The method does not look for an
// earlier object of the node, so ObjectOf has to be asked beforehand if one may exist.
HRESULT PVDocumentObj::CreateNodeObject(PVNode* node, IDispatch** out) {
  *out = nullptr;
  if (!GetDocument()) return pvReportAutomationError(u"Error: Invalid document object");
  if (!hasKind(*node)) return S_OK;
  PVDOMNodeObj* made = pvAutomationAllocationFails() ? nullptr : newNodeObject(*node);
  if (!made) return E_OUTOFMEMORY;
  // This reference keeps the object alive during QueryInterface. The Release at the end leaves the
  // caller's reference on success and lets the object go on failure.
  made->AddRef();
  HRESULT hr = made->QueryInterface(IID_DOMNode, reinterpret_cast<void**>(out));
  if (SUCCEEDED(hr)) {
    made->Bind(node);
    made->SetDocument(link_);
    objectOfNode_[node] = made;
    // The key is the very DOMNode pointer the client gets. Forget and OnNodeDeleted rebuild it
    // with a cast to IDispatch, so both ways must yield the same address.
    nodeOfInterface_[*out] = node;
  }
  made->Release();
  return hr;
}

PVDOMNodeObj* PVDocumentObj::ObjectOf(PVNode* node) const {
  const auto found = objectOfNode_.find(node);
  return found == objectOfNode_.end() ? nullptr : found->second;
}

// Compares addresses only: another interface pointer of the same object is not found, nor is an
// object of another document.
PVNode* PVDocumentObj::NodeOf(IDispatch* node) const {
  const auto found = nodeOfInterface_.find(node);
  return found == nodeOfInterface_.end() ? nullptr : found->second;
}

void PVDocumentObj::Join(PVAutomationBase* object) {
  if (object != this) handedOut_.insert(object);
}

// The map entry is found through the object's node, so the object must still have it here. If the
// entry belongs to a different object, it stays.
void PVDocumentObj::Forget(PVAutomationBase* object) {
  handedOut_.erase(object);
  PVNode* node = object->GetNode();
  const auto found = objectOfNode_.find(node);
  if (found == objectOfNode_.end() || static_cast<PVAutomationBase*>(found->second) != object) return;
  nodeOfInterface_.erase(static_cast<IDispatch*>(found->second));
  objectOfNode_.erase(found);
}

// The node map is keyed by node, so the old key is erased. The interface map keeps its key and
// only its value is overwritten. A node without an object is ignored.
void PVDocumentObj::Rebind(PVNode* from, PVNode* to) {
  const auto found = objectOfNode_.find(from);
  if (found == objectOfNode_.end()) return;
  PVDOMNodeObj* object = found->second;
  objectOfNode_.erase(found);
  object->Bind(to);
  objectOfNode_[to] = object;
  nodeOfInterface_[static_cast<IDispatch*>(object)] = to;
}

// Records the pair only; binding the object to the node is the caller's part, as WrapAttrNode
// does.
void PVDocumentObj::Enter(PVNode* node, PVDOMNodeObj* object) {
  objectOfNode_[node] = object;
  nodeOfInterface_[static_cast<IDispatch*>(object)] = node;
}

namespace {

bool gRefreshAttrNodes = true;

}  // namespace

// The earlier state is saved and put back, so pauses nest: the end of an inner one restores false,
// and only the outermost turns the refresh on again.
PVAttrRefreshPause::PVAttrRefreshPause() : was_(gRefreshAttrNodes) { gRefreshAttrNodes = false; }
PVAttrRefreshPause::~PVAttrRefreshPause() { gRefreshAttrNodes = was_; }

PVAttrNode* PVDocumentObj::FindAttrNode(const PVNode* owner, const PVQName& name) const {
  for (PVAttrNode* node : attrNodes_)
    if (node->GetOwnerElement() == owner && node->GetName().Equals(name)) return node;
  return nullptr;
}

// The node must already have its owner, since owner and name are what is compared. A displaced
// node loses its owner and from then on answers with its own text. The node itself is removed too,
// so listing it twice leaves one entry.
void PVDocumentObj::ListAttrNode(PVAttrNode* node) {
  // One node per owner and name: one listed before goes free.
  std::erase_if(attrNodes_, [node](PVAttrNode* listed) {
    if (listed == node) return true;
    if (listed->GetOwnerElement() != node->GetOwnerElement() || !listed->GetName().Equals(node->GetName())) return false;
    listed->SetOwnerElement(nullptr);
    return true;
  });
  attrNodes_.push_back(node);
}

void PVDocumentObj::UnlistAttrNode(PVAttrNode* node) { std::erase(attrNodes_, node); }

void PVDocumentObj::RefreshAttrNodesOf(PVNode* element) {
  if (!gRefreshAttrNodes) return;
  for (PVAttrNode* node : attrNodes_) {
    if (node->GetOwnerElement() != element) continue;
    // An attribute the element no longer has gives no value, and the node is then set to null, not
    // to an empty string.
    const std::optional<std::u16string> value = GetAttributeValue(element, node->GetName());
    node->SetValue(value ? value->c_str() : nullptr);
  }
}

void PVDocumentObj::OnNodeDeleted(PVNode* node) {
  NoteUnrecordedChange();
  // An element going takes its attributes' owner with it; a listed
  // attribute node going leaves the list.
  std::erase_if(attrNodes_, [node](PVAttrNode* listed) {
    if (listed == node) return true;
    if (listed->GetOwnerElement() != node) return false;
    listed->SetOwnerElement(nullptr);
    return true;
  });
  const auto found = objectOfNode_.find(node);
  if (found == objectOfNode_.end()) return;
  PVDOMNodeObj* object = found->second;
  // Both entries go before the object is told, so the record never offers an object whose node is
  // already cleared.
  nodeOfInterface_.erase(static_cast<IDispatch*>(object));
  objectOfNode_.erase(found);
  object->ClearNode();
}

namespace {

// Whether an automation object still stands for a node of the tree.
bool referredInto(PVNode* root) {
  for (PVNode* n = root; n; n = n->NextInSubtreeWithMarkers(root)) {
    if (n->IsTextMarker()) {
      if (static_cast<PVTextMarker*>(n)->GetObject()) return true;
    } else if (n != root && n->HasFlags(kNodeHasWrapper) && pvDOMObserver().HasObjectOf(n)) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Once the tree is deleted the node passed in is gone with it, so a caller must not use it
// afterwards. Nodes of the open document are left alone, because their root is no scratch root.
void PVDocumentObj::ReleaseScratchTreeOf(PVNode* node) {
  PVNode* top = node->GetRoot();
  if (!pvIsScratchRoot(top) || referredInto(top)) return;
  delete static_cast<PVDocRoot*>(top)->GetDocument();
}
