// The members of attribute objects: the name parts, the value read through
// the owner element (or the node's own text when free), the value written
// back to the owner, and the child edits of its text that do the same.
#include "automation/dom/pvdomnodeclasses.h"

#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "base/encoding/pvqname.h"
#include "engine/editor/pvdoceditor.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvattrnode.h"
#include "platform/com/pvbstr.h"

namespace {

using Member = PVMember<PVDOMNodeObj>;

// The cast is unchecked. It holds because this member table is handed out only by
// PVDOMAttrObj::OwnMembers.
PVDOMAttrObj& attr(PVDOMNodeObj& self) { return static_cast<PVDOMAttrObj&>(self); }

// The member pointer chooses which part of the name to read, so one function serves four
// properties. An empty part is given as a null string.
HRESULT giveNamePart(PVDOMNodeObj& self, PVInvokeArgs& args, const std::u16string& (PVQName::*part)() const) {
  PVAttrNode* node = attr(self).AttrNode();
  if (!node) return args.GiveString(pvReportAutomationError(u"Error: invalid attr node."), nullptr);
  const std::u16string& text = (node->GetName().*part)();
  return args.GiveString(S_OK, text.empty() ? nullptr : pvAllocBstr(text));
}

HRESULT giveValue(PVDOMNodeObj& self, PVInvokeArgs& args) {
  BSTR value = nullptr;
  const HRESULT hr = self.GetNodeValue(&value);
  return args.GiveString(hr, value);
}

// Rows are told apart by id and direction together: 0x12d occurs twice, once read through
// GetNodeValue and once written through PutNodeValue.
constexpr Member kMembers[] = {
    {0x12c, kGet, [](PVDOMNodeObj& self, PVInvokeArgs& args) { return giveNamePart(self, args, &PVQName::GetQualifiedName); }},
    {0x12d, kGet, giveValue},
    {0x12d, kPut, [](PVDOMNodeObj& self, PVInvokeArgs& args) { return self.PutNodeValue(args.String(0)); }},
    {0x12e, kGet,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) {
       VARIANT_BOOL specified = VARIANT_TRUE;
       const HRESULT hr = attr(self).GetSpecified(&specified);
       return args.GiveBool(hr, specified);
     }},
    {0x12f, kGet,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) {
       IDispatch* out = nullptr;
       const HRESULT hr = attr(self).GetOwnerElementObject(&out);
       return args.GiveDispatch(hr, out);
     }},
    {0x190, kGet, [](PVDOMNodeObj& self, PVInvokeArgs& args) { return giveNamePart(self, args, &PVQName::GetNamespace); }},
    {0x191, kGet, [](PVDOMNodeObj& self, PVInvokeArgs& args) { return giveNamePart(self, args, &PVQName::GetPrefix); }},
    {0x191, kPut, nullptr},
    {0x192, kGet, [](PVDOMNodeObj& self, PVInvokeArgs& args) { return giveNamePart(self, args, &PVQName::GetLocalName); }},
};

// The length is passed explicitly, so the copy does not rely on a terminating zero, and the text
// pointer is not touched when the length is 0.
std::u16string ownText(const PVAttrNode& node) {
  return node.GetLength() ? std::u16string(node.GetText(), node.GetLength()) : u"";
}

}  // namespace

std::span<const PVMember<PVDOMNodeObj>> PVDOMAttrObj::OwnMembers() const { return kMembers; }

PVDOMAttrObj::~PVDOMAttrObj() {
  // The node points back at its object. Left in place, that pointer would make WrapAttrNode call
  // into a destroyed object. It is cleared only if it still names this one.
  if (PVAttrNode* node = AttrNode(); node && node->GetObject() == this) node->SetObject(nullptr);
}

// Gives null for a foreign object and for a node that is not an attribute, which is DOM node type
// 2. The cast goes down in two steps, through the node class.
PVDOMAttrObj* PVDOMAttrObj::Of(IUnknown* object) {
  PVAutomationBase* own = OwnObject(object);
  return own && own->GetNodeType() == 2 ? static_cast<PVDOMAttrObj*>(static_cast<PVDOMNodeObj*>(own)) : nullptr;
}

// Null once the node has been cleared, so the other methods test this result before they use it.
PVAttrNode* PVDOMAttrObj::AttrNode() const {
  PVNode* node = GetNode();
  return node && node->GetKind() == kKindAttrNode ? static_cast<PVAttrNode*>(node) : nullptr;
}

// The node takes its owner before it is listed, since the list compares owner and name. Another
// node listed for the same pair is then set free. A null element takes the node off the list.
void PVDOMAttrObj::SetOwnerElement(PVNode* element) {
  PVAttrNode* node = AttrNode();
  if (!node) return;
  node->SetOwnerElement(element);
  PVDocumentObj* record = GetDocument() ? DocumentObject() : nullptr;
  if (!record) return;
  if (element) {
    element->SetFlags(kNodeHasWrapper);
    record->ListAttrNode(node);
  } else {
    record->UnlistAttrNode(node);
  }
}

// A free attribute returns early and keeps its own text, because there is no element to read from.
void PVDOMAttrObj::RefreshValue() {
  PVAttrNode* node = AttrNode();
  if (!node || !node->GetOwnerElement()) return;
  const std::optional<std::u16string> value = GetAttributeValue(node->GetOwnerElement(), node->GetName());
  node->SetValue(value ? value->c_str() : nullptr);
}

HRESULT PVDOMAttrObj::GetNodeName(BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  PVAttrNode* node = AttrNode();
  if (!node) return pvReportAutomationError(u"Error: invalid attr node.");
  const std::u16string& name = node->GetName().GetQualifiedName();
  *out = name.empty() ? nullptr : pvAllocBstr(name);
  return S_OK;
}

HRESULT PVDOMAttrObj::GetNodeValue(BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  PVAttrNode* node = AttrNode();
  if (!node) return pvReportAutomationError(u"Error: invalid attr node.");
  // An owned attribute is read from the element each time, so the node's own copy does not matter
  // here. If the element has no value, the result is S_OK with a null string; a free attribute
  // with empty text gives an allocated empty string.
  if (PVNode* owner = node->GetOwnerElement()) {
    const std::optional<std::u16string> value = GetAttributeValue(owner, node->GetName());
    if (value) *out = pvAllocBstr(*value);
    return S_OK;
  }
  *out = pvAllocBstr(ownText(*node));
  return S_OK;
}

// The node takes the new text first, because SyncAttrNode reads the value from it. If the node
// holds "a", "b" is put and the element refuses it, the node goes back to "a" and the error is
// returned.
HRESULT PVDOMAttrObj::PutNodeValue(BSTR value) {
  PVAttrNode* node = AttrNode();
  if (!node) return pvReportAutomationError(u"Error: invalid attr node.");
  if (node->IsInReadOnlyRegion()) return pvReportAutomationError(u"Error: this node is read-only.");
  const std::u16string before = ownText(*node);
  node->SetValue(std::u16string(pvBstrView(value)).c_str());
  const HRESULT hr = SyncAttrNode(node);
  // A refused change leaves the node with the value the element keeps.
  if (FAILED(hr)) node->SetValue(before.c_str());
  return hr;
}

// The answer is true unless the element can be asked and reports no value of its own for the name.
// A free attribute therefore counts as specified.
HRESULT PVDOMAttrObj::GetSpecified(VARIANT_BOOL* out) {
  *out = VARIANT_TRUE;
  PVAttrNode* node = AttrNode();
  auto* owner = node ? pvNodeCast<PVAttrElement>(node->GetOwnerElement()) : nullptr;
  PVDocLink* link = GetDocument();
  PVDocEditor* editor = link ? link->GetDocEditor() : nullptr;
  PVDocument* document = editor ? editor->GetDocument() : nullptr;
  if (!owner || !document || !document->GetDocType() || !editor->IsStructureEditable()) return S_OK;
  const PVWChar* value = nullptr;
  if (!owner->FindAttrValue(node->GetName(), document->GetDocType(), &value)) *out = VARIANT_FALSE;
  return S_OK;
}

HRESULT PVDOMAttrObj::GetOwnerElementObject(IDispatch** out) {
  *out = nullptr;
  PVAttrNode* node = AttrNode();
  PVNode* owner = node ? node->GetOwnerElement() : nullptr;
  if (!owner) return S_OK;
  PVComPtr<IDispatch> wrapped;
  // A null object with a success code is passed on as it is. Otherwise the temporary pointer
  // releases its reference, and the caller keeps only the one taken for the element interface.
  if (const HRESULT hr = WrapNode(owner, wrapped.Put()); FAILED(hr) || !wrapped) return hr;
  return wrapped->QueryInterface(IID_DOMElement, reinterpret_cast<void**>(out));
}

// The clone is made without an owner, so it is a free attribute even when the source belongs to an
// element. A shallow clone carries only the name; a deep one gets the value too.
HRESULT PVDOMAttrObj::CloneNode(bool deep, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  PVAttrNode* node = AttrNode();
  if (!node) return pvReportAutomationError(u"Error: invalid attr node.");
  PVComPtr<IDispatch> clone;
  if (const HRESULT hr = MakeAttrNode(node->GetName(), nullptr, clone.Put()); FAILED(hr)) return hr;
  if (deep) {
    BSTR value = nullptr;
    GetNodeValue(&value);
    PVAutomationBase* copy = OwnObject(clone.Get());
    // The clone has no owner, so this write ends in the node's own text and does not touch the
    // source's element.
    const HRESULT hr = copy ? copy->PutNodeValue(value) : E_FAIL;
    // Freed before the result is tested, so the failing path does not leak the string.
    SysFreeString(value);
    if (FAILED(hr)) return hr;
  }
  *out = clone.Detach();
  return S_OK;
}

// Text, type 3, is the one accepted child. An entity reference, type 5, gives E_NOTIMPL, and an
// object that is not one of ours counts as type 0 and is reported as invalid.
HRESULT PVDOMAttrObj::CheckChild(IDispatch* newChild) {
  PVAutomationBase* child = OwnObject(newChild);
  const LONG type = child ? child->GetNodeType() : 0;
  if (type == 3) return S_OK;
  if (type == 5) return E_NOTIMPL;
  return pvReportAutomationError(u"Error: invalid child node type.");
}

// The base class edits the text inside the attribute node, then the whole resulting text is
// written to the owner. The child is checked first, so a refused type changes neither.
HRESULT PVDOMAttrObj::InsertBefore(IDispatch* newChild, IDispatch* refChild, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (const HRESULT hr = CheckChild(newChild); hr != S_OK) return hr;
  const HRESULT hr = PVDOMNodeObj::InsertBefore(newChild, refChild, out);
  return FAILED(hr) ? hr : SyncAttrNode(AttrNode());
}

// Needs no check of the child's type, since nothing new enters the attribute. The text that
// remains is written back, and removing the last of it leaves an empty value on the element.
HRESULT PVDOMAttrObj::RemoveChild(IDispatch* child, IDispatch** out) {
  const HRESULT hr = PVDOMNodeObj::RemoveChild(child, out);
  return FAILED(hr) ? hr : SyncAttrNode(AttrNode());
}

// Only the new child is checked; the old one is left to the base class. As with insertion, the
// owner is written only after the edit of the node has succeeded.
HRESULT PVDOMAttrObj::ReplaceChild(IDispatch* newChild, IDispatch* oldChild, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (const HRESULT hr = CheckChild(newChild); hr != S_OK) return hr;
  const HRESULT hr = PVDOMNodeObj::ReplaceChild(newChild, oldChild, out);
  return FAILED(hr) ? hr : SyncAttrNode(AttrNode());
}
