// The members of element objects: names, attribute values through the
// shared routine (command 463 on the open document), attribute objects,
// the element lists below the element and the normalising of its text
// nodes.
#include "automation/dom/pvdomnodeclasses.h"

#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/dom/pvdomcommands.h"
#include "automation/dom/pvdomnamednodemap.h"
#include "automation/dom/pvdomnodelists.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "base/encoding/pvqname.h"
#include "base/memory/pvheap.h"
#include "engine/editor/pvdoceditor.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvattrnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvtextmarker.h"
#include "platform/com/pvbstr.h"

#include <new>
#include <vector>

namespace {

using Member = PVMember<PVDOMNodeObj>;

// The cast is unchecked. It holds because the table of these handlers is handed out by
// PVDOMElementObj::OwnMembers, so self is an element object.
PVDOMElementObj& element(PVDOMNodeObj& self) { return static_cast<PVDOMElementObj&>(self); }

// The two ways scripts name an attribute or element: one qualified string for the members below
// 0x190, a namespace URI with a local name for those from 0x193 on.
PVQName qualified(BSTR name) { return PVQName::FromQualified(pvBstrView(name)); }
PVQName parts(BSTR uri, BSTR local) { return PVQName::FromParts(pvBstrView(uri), pvBstrView(local)); }

// The element's editor when it allows structure edits.
PVDocEditor* structureEditor(const PVAutomationBase& self) {
  PVDocLink* link = self.GetDocument();
  PVDocEditor* editor = link ? link->GetDocEditor() : nullptr;
  return editor && editor->GetDocument() && editor->IsStructureEditable() ? editor : nullptr;
}

// A missing attribute gives empty text, the same as an attribute with an empty value; hasAttribute
// is what tells the two apart.
HRESULT getAttribute(PVDOMElementObj& self, const PVQName& name, PVInvokeArgs& args) {
  // Must come first: it makes sure there is a node and an editable document before the value is
  // read.
  if (const HRESULT hr = self.CheckReadable(); FAILED(hr)) return hr;
  const std::optional<std::u16string> value = self.GetAttributeValue(self.GetNode(), name);
  return args.GiveString(S_OK, pvAllocBstr(value ? *value : u""));
}

HRESULT hasAttribute(PVDOMElementObj& self, const PVQName& name, PVInvokeArgs& args) {
  if (const HRESULT hr = self.CheckReadable(); FAILED(hr)) return hr;
  // Tests for presence, not content, so an attribute set to empty text gives true.
  const bool has = self.GetAttributeValue(self.GetNode(), name).has_value();
  return args.GiveBool(S_OK, has ? VARIANT_TRUE : VARIANT_FALSE);
}

// A null value stands for removal; the two removing members and UnbindAttrNode depend on it. Empty
// text sets the attribute to an empty value.
HRESULT setAttribute(PVDOMElementObj& self, const PVQName& name, BSTR value) {
  return self.SetAttributeValue(self.GetNode(), name, value);
}

HRESULT giveAttributeNode(PVDOMElementObj& self, const PVQName& name, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  // For an absent attribute this is success with a null object, so scripts get no error.
  const HRESULT hr = self.GetAttributeNode(name, &out);
  return args.GiveDispatch(hr, out);
}

HRESULT giveElements(PVDOMElementObj& self, const PVQName& pattern, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr = self.GetElementsByTagName(pattern, &out);
  return args.GiveDispatch(hr, out);
}

// A missing or empty part of a name is answered with a null string, while getAttribute allocates
// empty text.
HRESULT giveName(HRESULT hr, const std::u16string* text, PVInvokeArgs& args) {
  return args.GiveString(hr, text && !text->empty() ? pvAllocBstr(*text) : nullptr);
}

constexpr Member kMembers[] = {
    {0x12c, kGet,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) {
       BSTR name = nullptr;
       const HRESULT hr = self.GetNodeName(&name);
       return args.GiveString(hr, name);
     }},
    {0x12d, kMethod,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) { return getAttribute(element(self), qualified(args.String(0)), args); }},
    {0x12e, kMethod,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) {
       return setAttribute(element(self), qualified(args.String(0)), args.String(1));
     }},
    {0x12f, kMethod,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) {
       return setAttribute(element(self), qualified(args.String(0)), nullptr);
     }},
    {0x130, kMethod, [](PVDOMNodeObj& self, PVInvokeArgs&) { return element(self).Normalize(); }},
    {0x131, kMethod,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) {
       return giveAttributeNode(element(self), qualified(args.String(0)), args);
     }},
    {0x132, kMethod,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) {
       IDispatch* out = nullptr;
       // False selects the qualified name of the given attribute as the key; the member 0x197
       // passes true and uses its namespace and local name.
       const HRESULT hr = element(self).SetAttributeNode(args.Object(0), false, &out);
       return args.GiveDispatch(hr, out);
     }},
    {0x133, kMethod,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) {
       IDispatch* out = nullptr;
       const HRESULT hr = element(self).RemoveAttributeNode(args.Object(0), &out);
       return args.GiveDispatch(hr, out);
     }},
    {0x134, kMethod,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) { return giveElements(element(self), qualified(args.String(0)), args); }},
    {0x135, kMethod,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) { return hasAttribute(element(self), qualified(args.String(0)), args); }},
    {0x190, kGet,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) {
       PVQName name;
       const bool known = element(self).GetQName(name);
       // The pointer refers into the local name, which stays alive until giveName has copied the
       // text.
       return giveName(S_OK, known ? &name.GetNamespace() : nullptr, args);
     }},
    {0x191, kGet,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) {
       PVQName name;
       const bool known = element(self).GetQName(name);
       return giveName(S_OK, known ? &name.GetPrefix() : nullptr, args);
     }},
    {0x191, kPut, nullptr},
    {0x192, kGet,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) {
       PVQName name;
       const bool known = element(self).GetQName(name);
       return giveName(S_OK, known ? &name.GetLocalName() : nullptr, args);
     }},
    {0x193, kMethod,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) {
       return getAttribute(element(self), parts(args.String(0), args.String(1)), args);
     }},
    {0x194, kMethod,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) {
       return setAttribute(element(self), parts(args.String(0), args.String(1)), args.String(2));
     }},
    {0x195, kMethod,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) {
       return setAttribute(element(self), parts(args.String(0), args.String(1)), nullptr);
     }},
    {0x196, kMethod,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) {
       return giveAttributeNode(element(self), parts(args.String(0), args.String(1)), args);
     }},
    {0x197, kMethod,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) {
       IDispatch* out = nullptr;
       const HRESULT hr = element(self).SetAttributeNode(args.Object(0), true, &out);
       return args.GiveDispatch(hr, out);
     }},
    {0x198, kMethod,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) {
       return giveElements(element(self), parts(args.String(0), args.String(1)), args);
     }},
    {0x199, kMethod,
     [](PVDOMNodeObj& self, PVInvokeArgs& args) {
       return hasAttribute(element(self), parts(args.String(0), args.String(1)), args);
     }},
};

HRESULT giveAs(PVDOMAttrObj& attr, REFIID iid, IDispatch** out) {
  return attr.QueryInterface(iid, reinterpret_cast<void**>(out));
}

// The name a node-taking member uses: nodeName, or namespaceURI and
// localName.
PVQName attrNameOf(const PVAttrNode& node, bool byParts) {
  // For an attribute p:a, matching by parts uses its namespace with the local name a and drops the
  // prefix, while the other way starts again from the text "p:a".
  const PVQName& name = node.GetName();
  return byParts ? PVQName::FromParts(name.GetNamespace(), name.GetLocalName())
                 : PVQName::FromQualified(name.GetQualifiedName());
}

}  // namespace

std::span<const PVMember<PVDOMNodeObj>> PVDOMElementObj::OwnMembers() const { return kMembers; }

HRESULT PVDOMElementObj::InterfaceSupportsErrorInfo(REFIID riid) {
  return riid == IID_DOMElement || riid == IID_DOMNode ? S_OK : S_FALSE;
}

// Reading also needs a document that is open for structure edits. The two messages separate an
// object that lost its node or document from a document that cannot be worked on now.
HRESULT PVDOMElementObj::CheckReadable() const {
  if (!GetDocument() || !GetNode()) return pvReportAutomationError(u"Error: element node is invalid.");
  if (!structureEditor(*this)) return pvReportAutomationError(u"Error: document invalid.");
  return S_OK;
}

HRESULT PVDOMElementObj::GetNodeName(BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  PVDocument* document = ModelDocument();
  PVWChar* name = document && GetNode() ? document->GetElementName(GetNode()) : nullptr;
  if (!name) return pvReportAutomationError(u"Error: element node is invalid.");
  *out = pvAllocBstr(name);
  // The name is a heap copy that this method owns, so it is freed on both outcomes, before the
  // test of the allocation below.
  pvFree(name);
  return *out ? S_OK : E_OUTOFMEMORY;
}

// Returns false and leaves name untouched when there is no editable document, document type or
// node; the callers then answer null.
bool PVDOMElementObj::GetQName(PVQName& name) const {
  PVDocEditor* editor = structureEditor(*this);
  PVDocType* doctype = editor ? editor->GetDocument()->GetDocType() : nullptr;
  PVNode* node = GetNode();
  if (!doctype || !node) return false;
  // An id of 0 or more belongs to an element type, so the document type supplies the name. A
  // negative id has no entry there, and the name is parsed from the element's own text instead.
  if (node->GetElementId() >= 0) {
    doctype->ElementQNameAt(name, node->GetElementId(), node);
  } else {
    PVWChar* text = editor->GetDocument()->GetElementName(node);
    name = PVQName::FromQualified(text ? text : u"");
    pvFree(text);
  }
  return true;
}

HRESULT PVDOMElementObj::GetAttributeNode(const PVQName& name, IDispatch** out) {
  *out = nullptr;
  if (const HRESULT hr = CheckReadable(); FAILED(hr)) return hr;
  // An absent attribute is success with a null result, and no object is made for it.
  if (!GetAttributeValue(GetNode(), name)) return S_OK;
  IDispatch* node = nullptr;
  const HRESULT hr = MakeAttrNode(name, GetNode(), &node);
  if (FAILED(hr)) return hr;
  const HRESULT asked = node->QueryInterface(IID_DOMAttr, reinterpret_cast<void**>(out));
  // Drops the reference from MakeAttrNode; on success the one that QueryInterface took for the
  // caller remains.
  node->Release();
  return asked;
}

// Attaches an attribute object to this element and gives back the object it replaces, or null if
// the attribute was not there. If the element has a="1" and the given object holds "2", the
// element ends with a="2" and the caller receives the object for the old attribute, now without an
// owner.
HRESULT PVDOMElementObj::SetAttributeNode(IDispatch* attr, bool byParts, IDispatch** out) {
  *out = nullptr;
  PVNode* node = GetNode();
  if (!GetDocument() || !node) return pvReportAutomationError(u"Error: invalid element node.");
  if (node->IsInReadOnlyRegion()) return pvReportAutomationError(u"Error: this node is read-only.");
  PVDOMAttrObj* given = PVDOMAttrObj::Of(attr);
  PVAttrNode* attrNode = given ? given->AttrNode() : nullptr;
  if (!attrNode) return pvReportAutomationError(u"Error: invalid attr node.");
  // An attribute object has at most one owner element. It must be unowned or already belong to
  // this one; a script has to remove it from another element first.
  PVNode* owner = attrNode->GetOwnerElement();
  if (owner && owner != node) return pvReportAutomationError(u"Error: attr node belongs to another element.");
  if (given->GetDocument() != GetDocument())
    return pvReportAutomationError(u"Error: attr node belongs to another document.");
  // Already attached here: the object is handed back and neither the element nor the binding
  // changes.
  if (owner == node) return giveAs(*given, IID_DOMAttr, out);
  const PVQName name = attrNameOf(*attrNode, byParts);
  // Tested before BindAttrNode, so a name the element does not take is reported with nothing
  // changed.
  if (!AcceptsAttribute(node, name)) return pvReportAutomationError(pvUnknownAttributeText(name, u"set").c_str());
  PVComPtr<IDispatch> replaced;
  if (const HRESULT hr = BindAttrNode(*given, name, replaced); FAILED(hr)) return hr;
  *out = replaced.Detach();
  return S_OK;
}

HRESULT PVDOMElementObj::BindAttrNode(PVDOMAttrObj& given, const PVQName& name, PVComPtr<IDispatch>& replaced) {
  PVNode* node = GetNode();
  PVComPtr<IDispatch> current;
  // The present attribute is fetched as an object first, because it becomes the result and must be
  // detached once the new value is in. It is null when the element has no such attribute.
  if (FAILED(GetAttributeNode(name, current.Put()))) return pvReportAutomationError(u"Error: unable to get existing named item");
  PVDOMAttrObj* previous = PVDOMAttrObj::Of(current.Get());
  // The element changes first: a refused change leaves every binding as it
  // was, so that no object claims a value the element does not have.
  if (previous) previous->RefreshValue();
  PVAttrNode* attrNode = given.AttrNode();
  // The value is copied by its length, and the text pointer is not read at all when the length is
  // zero.
  const std::u16string value = attrNode->GetLength() ? std::u16string(attrNode->GetText(), attrNode->GetLength()) : u"";
  {
    // The pause covers just the change of the value; the block ends it before the owners are
    // switched.
    PVAttrRefreshPause pause;
    if (const HRESULT hr = SetAttributeValue(node, name, value.c_str()); FAILED(hr)) return hr;
  }
  // Reached only after the element has accepted the value. The old object lets go before the new
  // one is bound, so two objects do not claim the same attribute.
  if (previous) previous->SetOwnerElement(nullptr);
  given.SetOwnerElement(node);
  replaced = std::move(current);
  return S_OK;
}

HRESULT PVDOMElementObj::RemoveAttributeNode(IDispatch* attr, IDispatch** out) {
  *out = nullptr;
  PVNode* node = GetNode();
  if (!GetDocument() || !node) return pvReportAutomationError(u"Error: invalid element node.");
  if (node->IsInReadOnlyRegion()) return pvReportAutomationError(u"Error: this node is read-only.");
  PVDOMAttrObj* given = PVDOMAttrObj::Of(attr);
  PVAttrNode* attrNode = given ? given->AttrNode() : nullptr;
  if (!attrNode) return pvReportAutomationError(u"Error: invalid attr node.");
  // Stricter than SetAttributeNode: an unowned attribute object is refused as well, since there is
  // nothing on this element to remove.
  if (attrNode->GetOwnerElement() != node)
    return pvReportAutomationError(u"Error: attr node is not an attribute of this element.");
  const PVQName name = PVQName::FromQualified(attrNode->GetName().GetQualifiedName());
  if (!AcceptsAttribute(node, name)) return pvReportAutomationError(pvUnknownAttributeText(name, u"remove").c_str());
  if (const HRESULT hr = UnbindAttrNode(*given, name); FAILED(hr)) return hr;
  // The result is the same object that was passed in, now detached, with a new reference for the
  // caller.
  return giveAs(*given, IID_DOMAttr, out);
}

HRESULT PVDOMElementObj::UnbindAttrNode(PVDOMAttrObj& attr, const PVQName& name) {
  // A refused removal is reported and keeps the binding.
  attr.RefreshValue();
  {
    PVAttrRefreshPause pause;
    if (const HRESULT hr = SetAttributeValue(GetNode(), name, nullptr); FAILED(hr)) return hr;
  }
  // The owner is cleared last, once the element has really lost the attribute.
  attr.SetOwnerElement(nullptr);
  return S_OK;
}

HRESULT PVDOMElementObj::GetElementsByTagName(const PVQName& pattern, IDispatch** out) {
  *out = nullptr;
  // An element without a usable document gives a null list and success, unlike the attribute
  // readers, which report an error.
  if (!GetDocument() || !structureEditor(*this)) return S_OK;
  auto* list = new (std::nothrow) PVDOMNodeListObj4;
  // The filter is set before the list is handed out, so it is never seen unfiltered. A failed
  // allocation is passed on as null for pvGiveNodeList to deal with.
  if (list) list->SetFilter(pattern);
  return pvGiveNodeList(*this, list, out);
}

HRESULT PVDOMElementObj::GetAttributes(IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  return pvGiveAttributeMap(*this, out);
}

HRESULT PVDOMElementObj::Normalize() {
  PVNode* node = GetNode();
  PVDocument* document = ModelDocument();
  if (!GetDocument() || !node || !document) return pvReportAutomationError(u"Error: element node is invalid.");
  if (node->IsInReadOnlyRegion()) return pvReportAutomationError(u"Error: this node is read-only.");
  PVNode* top = node->GetRoot();
  // Only the document's own tree or a scratch tree may be normalized; an element under another
  // root is refused.
  if (top != document->GetRoot() && !pvIsScratchRoot(top))
    return pvReportAutomationError(u"Error: cannot normalize this element node.");
  // Markers no text object holds only divide runs: they go, and adjacent
  // text reads as one text node again.
  std::vector<PVTextMarker*> loose;
  // Markers are collected first and deleted afterwards, because deleting one during the walk would
  // take away the node from which the next step is found. Markers with a text object stay, since
  // that object still refers to them.
  for (PVNode* n = node->NextInSubtreeWithMarkers(node); n; n = n->NextInSubtreeWithMarkers(node))
    if (n->IsTextMarker() && !static_cast<PVTextMarker*>(n)->GetObject()) loose.push_back(static_cast<PVTextMarker*>(n));
  for (PVTextMarker* marker : loose) {
    // The marker leaves the chain before it is deleted, so its neighbours do not keep a pointer to
    // freed memory.
    marker->UnlinkFromChain();
    delete marker;
  }
  // The document is told of a change only if a marker went; a second call on an already normalized
  // element reports nothing.
  if (!loose.empty())
    if (PVDocumentObj* record = DocumentObject()) record->NoteUnrecordedChange();
  return S_OK;
}
