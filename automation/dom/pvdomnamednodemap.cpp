#include "automation/dom/pvdomnamednodemap.h"

#include "automation/dom/pvattrnamescope.h"
#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdomnodeclasses.h"
#include "automation/dom/pvdomnodemembers.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "base/encoding/pvqname.h"
#include "engine/editor/pvdoceditor.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvattrnode.h"
#include "model/nodes/pvextraattrs.h"
#include "platform/com/pvbstr.h"

#include <new>

namespace {

using Member = PVMember<PVDOMNamedNodeMap>;

PVQName qualified(BSTR name) { return PVQName::FromQualified(pvBstrView(name)); }
PVQName parts(BSTR uri, BSTR local) { return PVQName::FromParts(pvBstrView(uri), pvBstrView(local)); }

template <class Call>
HRESULT giveNode(PVInvokeArgs& args, Call call) {
  IDispatch* out = nullptr;
  const HRESULT hr = call(&out);
  return args.GiveDispatch(hr, out);
}

constexpr Member kMembers[] = {
    {0, kMethod,
     [](PVDOMNamedNodeMap& self, PVInvokeArgs& args) {
       return giveNode(args, [&](IDispatch** out) { return self.Item(args.Long(0), out); });
     }},
    {1, kGet,
     [](PVDOMNamedNodeMap& self, PVInvokeArgs& args) {
       LONG length = 0;
       const HRESULT hr = self.GetLength(&length);
       return args.GiveLong(hr, length);
     }},
    {2, kMethod,
     [](PVDOMNamedNodeMap& self, PVInvokeArgs& args) {
       return giveNode(args, [&](IDispatch** out) { return self.GetNamedItem(qualified(args.String(0)), out); });
     }},
    {3, kMethod,
     [](PVDOMNamedNodeMap& self, PVInvokeArgs& args) {
       return giveNode(args, [&](IDispatch** out) { return self.SetNamedItem(args.Object(0), false, out); });
     }},
    {4, kMethod,
     [](PVDOMNamedNodeMap& self, PVInvokeArgs& args) {
       return giveNode(args, [&](IDispatch** out) { return self.RemoveNamedItem(qualified(args.String(0)), out); });
     }},
    {5, kMethod,
     [](PVDOMNamedNodeMap& self, PVInvokeArgs& args) {
       if (!self.TakesNamespaces()) return args.GiveDispatch(S_OK, nullptr);
       return giveNode(args, [&](IDispatch** out) {
         return self.GetNamedItem(parts(args.String(0), args.String(1)), out);
       });
     }},
    {6, kMethod,
     [](PVDOMNamedNodeMap& self, PVInvokeArgs& args) {
       if (!self.TakesNamespaces()) return E_NOTIMPL;
       return giveNode(args, [&](IDispatch** out) { return self.SetNamedItem(args.Object(0), true, out); });
     }},
    {7, kMethod,
     [](PVDOMNamedNodeMap& self, PVInvokeArgs& args) {
       if (!self.TakesNamespaces()) return E_NOTIMPL;
       return giveNode(args, [&](IDispatch** out) {
         return self.RemoveNamedItem(parts(args.String(0), args.String(1)), out);
       });
     }},
};

// The document type of the map's element when its document allows
// structure edits, else null.
PVDocType* docTypeOf(const PVAutomationBase& self) {
  PVDocLink* link = self.GetDocument();
  PVDocEditor* editor = link ? link->GetDocEditor() : nullptr;
  PVDocument* document = editor ? editor->GetDocument() : nullptr;
  return document && editor->IsStructureEditable() ? document->GetDocType() : nullptr;
}

HRESULT giveAsNode(IDispatch* object, IDispatch** out) {
  return object->QueryInterface(IID_DOMNode, reinterpret_cast<void**>(out));
}

}  // namespace

std::span<const PVMember<PVDOMNamedNodeMap>> PVDOMNamedNodeMap::Members() { return kMembers; }

PVDOMNamedNodeMap::~PVDOMNamedNodeMap() {
  if (owner_) owner_->Release();
}

void PVDOMNamedNodeMap::BindMap(IDispatch* owner) {
  owner_ = owner;
  if (owner_) owner_->AddRef();
}

PVNode* PVDOMNamedNodeMap::GetNode() const {
  PVAutomationBase* owner = Owner();
  return owner ? owner->GetNode() : nullptr;
}

void* PVDOMNamedNodeMap::QueryOtherInterface(REFIID riid) {
  return riid == IID_PVAutomationBase ? static_cast<PVAutomationBase*>(this) : nullptr;
}

HRESULT pvGiveNamedNodeMap(PVAutomationBase& over, PVDOMNamedNodeMap* map, IDispatch** out) {
  *out = nullptr;
  if (!map) return E_OUTOFMEMORY;
  map->AddRef();
  const HRESULT hr = map->QueryInterface(IID_DOMNamedNodeMap, reinterpret_cast<void**>(out));
  if (SUCCEEDED(hr)) {
    over.ShareDocumentWith(*map);
    IDispatch* owner = nullptr;
    if (SUCCEEDED(over.QueryInterface(IID_DOMNode, reinterpret_cast<void**>(&owner)))) {
      map->BindMap(owner);
      owner->Release();
    }
  }
  map->Release();
  return hr;
}

HRESULT pvGiveAttributeMap(PVAutomationBase& element, IDispatch** out) {
  return pvGiveNamedNodeMap(element, pvAutomationAllocationFails() ? nullptr : new (std::nothrow) PVDOMNamedNodeMapObj3, out);
}

// ---- The attributes of an element ----

std::vector<PVQName> PVDOMNamedNodeMapObj3::Names() const {
  std::vector<PVQName> names;
  PVNode* node = GetNode();
  PVDocType* doctype = docTypeOf(*this);
  if (!node || !node->IsElement() || !doctype) return names;
  auto* element = static_cast<PVElement*>(node);
  for (const PVElement::NamespaceDecl& decl : element->GetNamespaceScope())
    names.emplace_back(kXmlnsNamespace, decl.name);
  auto* attributed = pvNodeCast<PVAttrElement>(node);
  const PVInt16 type = node->GetElementId();
  if (!attributed || type < 0) return names;
  const PVInt16 first = doctype->FirstAttributeId(type);
  const PVInt32 count = first < 0 ? 0 : doctype->GetAttributeCount(type);
  for (PVInt32 i = 0; i < count; ++i) {
    const PVInt16 id = PVInt16(first + i);
    const PVWChar* value = nullptr;
    if (!attributed->GetValueOrDefault(id, doctype, &value)) continue;
    PVQName name;
    doctype->AttributeQNameAt(name, node, id);
    names.push_back(pvAttributeNameInScope(*node, name, doctype));
  }
  return names;
}

HRESULT PVDOMNamedNodeMapObj3::GetLength(LONG* out) {
  if (!out) return E_POINTER;
  *out = LONG(Names().size());
  return S_OK;
}

HRESULT PVDOMNamedNodeMapObj3::Item(LONG index, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  const std::vector<PVQName> names = Names();
  if (index < 0 || std::size_t(index) >= names.size() || names[std::size_t(index)].GetQualifiedName().empty()) return S_OK;
  return MakeAttrNode(names[std::size_t(index)], GetNode(), out);
}

HRESULT PVDOMNamedNodeMapObj3::GetNamedItem(const PVQName& name, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  PVNode* node = GetNode();
  if (!node || !node->IsElement() || !docTypeOf(*this) || !GetAttributeValue(node, name)) return S_OK;
  return MakeAttrNode(name, node, out);
}

HRESULT PVDOMNamedNodeMapObj3::RemoveNamedItem(const PVQName& name, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  PVNode* node = GetNode();
  if (node && node->IsInReadOnlyRegion()) return pvReportAutomationError(u"Error: this node is read-only.");
  PVComPtr<IDispatch> item;
  if (FAILED(GetNamedItem(name, item.Put()))) return pvReportAutomationError(u"Error: unable to get existing named item.");
  PVDOMAttrObj* attr = PVDOMAttrObj::Of(item.Get());
  if (!attr) return S_OK;
  // A refused removal is reported and keeps the binding.
  auto* element = static_cast<PVDOMElementObj*>(static_cast<PVDOMNodeObj*>(Owner()));
  if (const HRESULT hr = element->UnbindAttrNode(*attr, name); FAILED(hr)) return hr;
  *out = item.Detach();
  return S_OK;
}

HRESULT PVDOMNamedNodeMapObj3::SetNamedItem(IDispatch* given, bool byParts, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!given) return E_INVALIDARG;
  PVNode* node = GetNode();
  if (node && node->IsInReadOnlyRegion()) return pvReportAutomationError(u"Error: this node is read-only.");
  PVAutomationBase* own = OwnObject(given);
  if (!own || own->GetNodeType() != 2) return pvReportAutomationError(u"Node is not an attribute.");
  PVDOMAttrObj* attr = PVDOMAttrObj::Of(given);
  PVAttrNode* attrNode = attr->AttrNode();
  if (!node || !attrNode) return pvReportAutomationError(u"Error: invalid attr node.");
  if (attrNode->GetOwnerElement() && attrNode->GetOwnerElement() != node)
    return pvReportAutomationError(u"Attribute node in use on a different element node.");
  if (attrNode->GetOwnerElement() == node) return giveAsNode(given, out);
  const PVQName& ownName = attrNode->GetName();
  const PVQName name = byParts ? PVQName::FromParts(ownName.GetNamespace(), ownName.GetLocalName())
                               : PVQName::FromQualified(ownName.GetQualifiedName());
  if (!AcceptsAttribute(node, name)) return pvReportAutomationError(pvUnknownAttributeText(name, u"set").c_str());
  auto* element = static_cast<PVDOMElementObj*>(static_cast<PVDOMNodeObj*>(Owner()));
  PVComPtr<IDispatch> replaced;
  if (const HRESULT hr = element->BindAttrNode(*attr, name, replaced); FAILED(hr)) return hr;
  if (replaced) return giveAsNode(replaced.Get(), out);
  return S_OK;
}
