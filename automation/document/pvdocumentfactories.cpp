// The Document object's node factories and queries and its own DOMNode
// answers. Every factory makes a free-standing tree: a scratch document of
// the open document's rules holding just the new node, which lives while a
// script holds an object for it and goes into the open document only by a
// tree operation.
#include "automation/document/pvdocumentmembers.h"

#include "automation/document/pvuniqueattributevalue.h"
#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/dom/pvdomcommands.h"
#include "automation/dom/pvdomdocumenttypeobj.h"
#include "automation/dom/pvdomimplementationobj.h"
#include "automation/dom/pvdomnodelists.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "base/encoding/pvqname.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/settings/pvstartupsettings.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvcharrefnode.h"
#include "model/nodes/pvcommentnode.h"
#include "model/nodes/pvdocfragmentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pventityrefnode.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/nodes/pvpinode.h"
#include "model/nodes/pvtableelement.h"
#include "model/nodes/pvtableroles.h"
#include "platform/com/pvbstr.h"

#include <memory>
#include <new>
#include <string>

namespace {

using Member = PVMember<PVDocumentObj>;

// The marked-section status createCDATASection sets on its node before the node is placed in a
// tree.
constexpr PVUInt16 kCDataStatus = 4;

// The editor of the document when it allows structure edits, else null.
PVDocEditor* structureEditor(const PVDocumentObj& self) {
  // Null stands for several cases alike: no link, no editor, no document, or structure edits not
  // allowed. The callers choose the answer: makeNode reports an error, while createElementOf,
  // createTextNode and giveList answer Nothing.
  PVDocLink* link = self.GetDocument();
  PVDocEditor* editor = link ? link->GetDocEditor() : nullptr;
  return editor && editor->GetDocument() && editor->IsStructureEditable() ? editor : nullptr;
}

// The copy does not depend on the argument's BSTR, so a lambda can capture it and c_str() can be
// taken from it.
std::u16string textOf(BSTR text) { return std::u16string(pvBstrView(text)); }

// Puts the node (owned) into a new scratch document, wraps it and asks the
// object for the interface. The scratch document goes with the node's last
// object.
HRESULT placeInScratch(PVDocumentObj& self, PVDocEditor& editor, PVNode* node, REFIID iid, IDispatch** out) {
  *out = nullptr;
  // The factories allocate with nothrow new, so a failed allocation arrives here as null and
  // becomes a script error.
  if (!node) return pvReportAutomationError(u"Error: unable to create node.");
  // Holds the node in case making the scratch document throws. After InsertNode takes it over, the
  // raw pointer is still the one to wrap.
  std::unique_ptr<PVNode> owned(node);
  std::unique_ptr<PVDocument> scratch = pvNewScratchDocument(*editor.GetDocument());
  PVSpan(scratch->GetRoot(), 0, 0).InsertNode(owned.release());
  IDispatch* wrapped = nullptr;
  const HRESULT hr = self.WrapNode(node, &wrapped);
  // The unique_ptr still owns the scratch document here, so returning destroys it. A success code
  // without an object is turned into an error, so a script does not get Nothing in place of the
  // node it asked for.
  if (FAILED(hr) || !wrapped) return FAILED(hr) ? hr : pvReportAutomationError(u"Error: unable to create node.");
  // This has to wait until the wrapper exists. Released earlier, a failed wrap would leak the
  // document; not released at all, the document would be destroyed on return while the script's
  // object still refers to it.
  scratch.release();  // the node objects' from here on
  // QueryInterface adds a reference of its own, so the one from WrapNode is dropped right after
  // it. When the interface is refused, that drop gives up the last reference held here.
  const HRESULT asked = wrapped->QueryInterface(iid, reinterpret_cast<void**>(out));
  wrapped->Release();
  return asked;
}

// The common steps of the factories of prepared nodes.
template <class Make>
HRESULT makeNode(PVDocumentObj& self, PVInvokeArgs& args, REFIID iid, Make make) {
  // The editor is checked before make() runs, so a document that cannot be edited gets no node
  // built. The node make() returns is handed straight to placeInScratch, which owns it from then
  // on.
  PVDocEditor* editor = structureEditor(self);
  if (!editor) return pvReportAutomationError(u"Error: invalid document.");
  IDispatch* out = nullptr;
  const HRESULT hr = placeInScratch(self, *editor, make(), iid, &out);
  return args.GiveDispatch(hr, out);
}

// Makes a node whose whole content is one text. Null from a failed allocation is passed on
// unchanged, for placeInScratch to report.
template <class Node>
Node* contentNode(std::u16string_view text) {
  auto* node = new (std::nothrow) Node;
  if (node) node->SetText(text.data(), static_cast<PVUInt32>(text.size()));
  return node;
}

// The element class the document type asks for: a table element with its
// role (a model of both taken as CALS when the type has CALS tables), a
// plain element without attributes, else an element with attributes.
PVNode* newElement(const PVDocType& docType, PVInt16 id) {
  // The table test comes first, so an element with a table role becomes a table element whether or
  // not it has attributes declared.
  PVTableRoleMap roles(&docType);
  PVInt32 role = 0;
  PVInt32 model = 0;
  if (roles.GetRole(id, &role, &model)) {
    if (model == kPVModelBoth) {
      bool cals = false;
      // HTML is the fallback: the result is CALS only when the type has table elements and they
      // set cals. With no table elements at all, cals stays false and the model becomes
      // kPVModelHtml.
      model = pvHasTableElements(docType, &cals) && cals ? kPVModelCals : kPVModelHtml;
    }
    return new (std::nothrow) PVTableElement(id, role, model);
  }
  if (docType.GetAttributeCount(id) == 0) return new (std::nothrow) PVElement(id);
  return new (std::nothrow) PVAttrElement(id);
}

// Shared by createElement and createElementNS, which differ in how they build the name. Without an
// editable document or a document type the answer is Nothing; a name the document type does not
// know is an error instead.
HRESULT createElementOf(PVDocumentObj& self, PVInvokeArgs& args, const PVQName& name) {
  PVDocEditor* editor = structureEditor(self);
  PVDocType* docType = editor ? editor->GetDocType() : nullptr;
  if (!docType) return args.GiveDispatch(S_OK, nullptr);
  const PVInt16 id = docType->ElementIdByQName(name);
  // ElementIdByQName marks an unknown name by a negative id, so id 0 passes as a real element.
  if (id < 0) return pvReportAutomationError(u"Unknown element, unable to create.");
  IDispatch* out = nullptr;
  const HRESULT hr = placeInScratch(self, *editor, newElement(*docType, id), IID_DOMElement, &out);
  return args.GiveDispatch(hr, out);
}

// Takes one qualified name as a single string and leaves splitting it to PVQName.
HRESULT createElement(PVDocumentObj& self, PVInvokeArgs& args) {
  return createElementOf(self, args, PVQName::FromQualified(pvBstrView(args.String(0))));
}

// Takes the name as two arguments, handed to PVQName in the order the script gave them.
HRESULT createElementNS(PVDocumentObj& self, PVInvokeArgs& args) {
  return createElementOf(self, args, PVQName(pvBstrView(args.String(0)), pvBstrView(args.String(1))));
}

// Does not go through placeInScratch, because there is no ready node to insert: the characters are
// inserted at the start of the scratch root, and the text found there is wrapped afterwards. The
// ownership steps are the same as in placeInScratch.
HRESULT createTextNode(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = structureEditor(self);
  if (!editor) return args.GiveDispatch(S_OK, nullptr);
  std::unique_ptr<PVDocument> scratch = pvNewScratchDocument(*editor->GetDocument());
  PVNode* root = scratch->GetRoot();
  PVSpan at(root, 0, 0);
  scratch->InsertTextAt(at, pvBstrView(args.String(0)));
  IDispatch* text = nullptr;
  // The wrapper is made from the root rather than from a text node. If it yields no object, the
  // scratch document is destroyed on return and the script gets an error.
  const HRESULT hr = self.WrapLeadingText(root, true, &text);
  if (FAILED(hr) || !text) return FAILED(hr) ? hr : pvReportAutomationError(u"Error: unable to create node.");
  scratch.release();  // the text object's from here on
  IDispatch* out = nullptr;
  // The caller receives the DOMText reference; the wrapper's first reference is released below, so
  // one reference is left over for the script.
  const HRESULT asked = text->QueryInterface(IID_DOMText, reinterpret_cast<void**>(&out));
  text->Release();
  return args.GiveDispatch(asked, out);
}

// The text is copied before the lambda captures it by reference. That is sound because makeNode
// runs the lambda before it returns.
HRESULT createComment(PVDocumentObj& self, PVInvokeArgs& args) {
  const std::u16string data = textOf(args.String(0));
  return makeNode(self, args, IID_DOMComment, [&] { return contentNode<PVCommentNode>(data); });
}

HRESULT createProcessingInstruction(PVDocumentObj& self, PVInvokeArgs& args) {
  // Target and data become one text with a single space between them: "a" and "b" give "a b". An
  // empty second argument still leaves the space, giving "a ".
  const std::u16string text = textOf(args.String(0)) + u" " + textOf(args.String(1));
  return makeNode(self, args, IID_DOMProcessingInstruction, [&] { return contentNode<PVPINode>(text); });
}

HRESULT createCDATASection(PVDocumentObj& self, PVInvokeArgs& args) {
  const std::u16string data = textOf(args.String(0));
  return makeNode(self, args, IID_DOMCDATASection, [&]() -> PVNode* {
    auto* section = contentNode<PVMarkedSectionNode>(data);
    // The status is set while the node is still loose, so it already holds when placeInScratch
    // inserts and wraps the section.
    if (section) section->SetStatus(kCDataStatus);
    return section;
  });
}

// The fragment starts out empty; the script fills it by tree operations on the object it gets.
HRESULT createDocumentFragment(PVDocumentObj& self, PVInvokeArgs& args) {
  return makeNode(self, args, IID_DOMDocumentFragment, [] { return new (std::nothrow) PVDocFragmentNode; });
}

HRESULT createCharacterReference(PVDocumentObj& self, PVInvokeArgs& args) {
  // The cast keeps the bits of the script's number, so a negative one turns into a large code: -1
  // becomes 4294967295.
  const auto code = static_cast<PVUInt32>(args.Long(0));
  return makeNode(self, args, IID_DOMCharacterReference, [&] { return new (std::nothrow) PVCharRefNode(code); });
}

// The id of the entity in the scratch document's table: its own, or a copy
// of the open document's declaration; 0xFFFF when neither declares it.
PVUInt16 entityInScratch(const PVDocument& open, PVDocument& scratch, const std::u16string& name) {
  // The same value createEntityReference compares against, so the two must change together.
  constexpr PVUInt16 kNone = 0xFFFF;
  PVEntityTable& mine = scratch.GetEntityTable();
  const PVEntityRefEntry own = mine.GetEntityRef(name.c_str());
  // The scratch document's own declaration wins over the open document's. An entry that exists but
  // is undeclared does not count, and the search goes on in the open document.
  if (own.kind == 1 && !mine.IsUndeclared(own.id)) return own.id;
  const PVEntityTable& theirs = open.GetEntityTable();
  const PVEntityRefEntry found = theirs.GetEntityRef(name.c_str());
  if (found.IsNull()) return kNone;
  if (found.kind == 1) {
    if (theirs.IsUndeclared(found.id)) return kNone;
    bool added = false;
    // Entity ids belong to one table, so found.id cannot be used for the reference; the id
    // returned is the one in the scratch table. Whether the entity was newly added makes no
    // difference here, so added is not read.
    return mine.ImportEntity(theirs, found.id, &added);
  }
  // For other kinds of entry there is no id in the open table to import. A name is added to the
  // scratch table and pointed at the entry found.
  const PVUInt16 id = mine.AddEntity(name.c_str());
  if (id == kNone) return kNone;
  mine.SetEntityRef(id, found);
  // Checked once more after the entry is set, so that a name still undeclared is reported as
  // invalid and not referred to.
  return mine.IsUndeclared(id) ? kNone : id;
}

// Repeats the steps of placeInScratch because the node needs an entity id from the scratch table,
// so the scratch document has to exist before the node does.
HRESULT createEntityReference(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = structureEditor(self);
  if (!editor) return args.GiveDispatch(S_OK, nullptr);
  std::unique_ptr<PVDocument> scratch = pvNewScratchDocument(*editor->GetDocument());
  const PVUInt16 id = entityInScratch(*editor->GetDocument(), *scratch, textOf(args.String(0)));
  // Returning here destroys the scratch document along with anything entityInScratch added to it;
  // the open document's table is only read.
  if (id == 0xFFFF) return pvReportAutomationError(u"Error: invalid entity name.");
  auto* reference = new (std::nothrow) PVEntityRefNode(id);
  if (!reference) return pvReportAutomationError(u"Error: unable to create node.");
  PVSpan(scratch->GetRoot(), 0, 0).InsertNode(reference);
  // Registers the use of the entity in the scratch document, whose table the id belongs to, once
  // the reference is in its tree.
  scratch->UseEntity(id);
  IDispatch* wrapped = nullptr;
  const HRESULT hr = self.WrapNode(reference, &wrapped);
  if (FAILED(hr) || !wrapped) return FAILED(hr) ? hr : pvReportAutomationError(u"Error: unable to create node.");
  scratch.release();
  IDispatch* out = nullptr;
  const HRESULT asked = wrapped->QueryInterface(IID_DOMEntityReference, reinterpret_cast<void**>(&out));
  wrapped->Release();
  return args.GiveDispatch(asked, out);
}

// The element's object as a DOMElement; Nothing without an element.
HRESULT giveElement(PVDocumentObj& self, PVNode* element, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  // Without an element, out stays null and the result is S_OK, so a search that finds nothing is
  // not an error to the script.
  HRESULT hr = element ? self.WrapNode(element, &out) : S_OK;
  if (out) {
    IDispatch* asked = nullptr;
    hr = out->QueryInterface(IID_DOMElement, reinterpret_cast<void**>(&asked));
    out->Release();
    // Replaces the wrapper by the DOMElement reference. If the interface was refused, asked is
    // null and hr carries the failure.
    out = asked;
  }
  return args.GiveDispatch(hr, out);
}

HRESULT documentElement(PVDocumentObj& self, PVInvokeArgs& args) {
  // Starts from this object's own node and does not ask for an editable structure, unlike
  // getElementById.
  PVNode* root = self.GetNode();
  PVNode* element = root ? root->FirstElementChild() : nullptr;
  return giveElement(self, element, args);
}

HRESULT getElementById(PVDocumentObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = structureEditor(self);
  const std::u16string value = textOf(args.String(0));
  // A document that cannot be edited by structure and an id that is not found both give Nothing.
  PVNode* element = editor ? editor->GetElementById(value.c_str()) : nullptr;
  return giveElement(self, element, args);
}

HRESULT createAttributeOf(PVDocumentObj& self, PVInvokeArgs& args, const PVQName& name) {
  if (!structureEditor(self)) return args.GiveDispatch(S_OK, nullptr);
  // The smart pointer drops its reference on every way out; the script keeps the separate one that
  // QueryInterface adds.
  PVComPtr<IDispatch> node;
  if (const HRESULT hr = self.MakeAttrNode(name, nullptr, node.Put()); FAILED(hr)) return hr;
  IDispatch* out = nullptr;
  const HRESULT hr = node->QueryInterface(IID_DOMAttr, reinterpret_cast<void**>(&out));
  return args.GiveDispatch(hr, out);
}

HRESULT createAttribute(PVDocumentObj& self, PVInvokeArgs& args) {
  return createAttributeOf(self, args, PVQName::FromQualified(pvBstrView(args.String(0))));
}

HRESULT createAttributeNS(PVDocumentObj& self, PVInvokeArgs& args) {
  return createAttributeOf(self, args, PVQName(pvBstrView(args.String(0)), pvBstrView(args.String(1))));
}

// A node list over the document root (null when the document cannot be
// read by structure).
HRESULT giveList(PVDocumentObj& self, PVInvokeArgs& args, PVDOMNodeList* list) {
  // Takes over the list, so it must delete it when it is not handed on. Deleting null is harmless,
  // which covers a failed allocation in the callers.
  if (!structureEditor(self)) {
    delete list;
    return args.GiveDispatch(S_OK, nullptr);
  }
  IDispatch* out = nullptr;
  const HRESULT hr = pvGiveNodeList(self, list, &out);
  return args.GiveDispatch(hr, out);
}

// The filter is set before the list is handed on, because giveList may delete the list or pass it
// to the script's object.
HRESULT elementsByName(PVDocumentObj& self, PVInvokeArgs& args, const PVQName& pattern) {
  auto* list = new (std::nothrow) PVDOMNodeListObj4;
  if (list) list->SetFilter(pattern);
  return giveList(self, args, list);
}

HRESULT getElementsByTagName(PVDocumentObj& self, PVInvokeArgs& args) {
  return elementsByName(self, args, PVQName::FromQualified(pvBstrView(args.String(0))));
}

HRESULT getElementsByTagNameNS(PVDocumentObj& self, PVInvokeArgs& args) {
  // The pattern is built by FromParts, whereas createElementNS uses the two-argument constructor;
  // keep that difference in mind when changing either.
  return elementsByName(self, args, PVQName::FromParts(pvBstrView(args.String(0)), pvBstrView(args.String(1))));
}

HRESULT changedNodes(PVDocumentObj& self, PVInvokeArgs& args) {
  return giveList(self, args, new (std::nothrow) PVDOMNodeListObj1);
}

HRESULT changedNodesByKey(PVDocumentObj& self, PVInvokeArgs& args) {
  auto* list = new (std::nothrow) PVDOMNodeListObj2;
  // The key is the argument behind a fixed prefix: "abc" becomes "CN_abc".
  if (list) list->SetKey(u"CN_" + std::u16string(pvBstrView(args.String(0))));
  return giveList(self, args, list);
}

HRESULT doctype(PVDocumentObj& self, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr = pvGiveDocumentType(self, &out);
  return args.GiveDispatch(hr, out);
}

// Does not use the document, so it answers even when the object has none.
HRESULT implementation(PVDocumentObj&, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr = pvCreateAutomationObject<PVDOMImplementationObj>(IID_DOMImplementation,
                                                                     reinterpret_cast<void**>(&out));
  if (FAILED(hr)) return pvReportAutomationError(u"Error: unable to get implemenation.");
  return args.GiveDispatch(hr, out);
}

HRESULT uniqueAttributeValue(PVDocumentObj& self, PVInvokeArgs& args) {
  LONG start = 0;
  // A missing start and one that cannot be read as a number both count as 0, so a bad argument
  // does not raise an error.
  if (IsOptionalArgPresent(args[2]) && FAILED(pvVariantToLong(args[2], start))) start = 0;
  PVDocEditor* editor = structureEditor(self);
  if (!editor) return args.GiveString(S_OK, nullptr);
  // The number of tries is bounded by a setting, so the search can end without a value. The script
  // then gets a null string, as it does without an editable document.
  const std::optional<std::u16string> value = pvUniqueAttributeValue(
      *editor, textOf(args.String(0)), textOf(args.String(1)), start, pvSettings().unique_attribute_value_max_tries);
  return args.GiveString(S_OK, value ? pvAllocBstr(*value) : nullptr);
}

// ---- The Document object as a DOMNode ----

HRESULT nodeName(PVDocumentObj&, PVInvokeArgs& args) { return args.GiveString(S_OK, pvAllocBstr(u"#document")); }

// Answers a Null variant, which a script can tell from an empty string and from Empty.
HRESULT nodeValue(PVDocumentObj&, PVInvokeArgs& args) {
  VARIANT none;
  VariantInit(&none);
  none.vt = VT_NULL;
  return args.GiveVariant(S_OK, none);
}

// Accepts the put and ignores it, so a script that sets the value gets no error.
HRESULT putNodeValue(PVDocumentObj&, PVInvokeArgs&) { return S_OK; }

HRESULT noNode(PVDocumentObj&, PVInvokeArgs& args) { return args.GiveDispatch(S_OK, nullptr); }

// Each row ties a member id and a kind of access to its handler. An id may appear once per kind,
// as 205 does for get and put, and the rows are not in id order.
constexpr Member kMembers[] = {
    {101, kMethod, createElement},
    {102, kMethod, createProcessingInstruction},
    {103, kMethod, createTextNode},
    {104, kMethod, createComment},
    {105, kMethod, createDocumentFragment},
    {106, kGet, documentElement},
    {107, kMethod, createAttribute},
    {108, kMethod, createEntityReference},
    {109, kMethod, createCDATASection},
    {110, kMethod, getElementsByTagName},
    {111, kGet, doctype},
    {112, kGet, implementation},
    {16, kMethod, uniqueAttributeValue},
    {49, kMethod, createCharacterReference},
    {50, kMethod, getElementById},
    {90, kMethod, createElementNS},
    {91, kMethod, createAttributeNS},
    {92, kMethod, getElementsByTagNameNS},
    {36, kGet, changedNodes},
    {61, kGet, changedNodesByKey},
    {204, kGet, nodeName},
    {205, kGet, nodeValue},
    {205, kPut, putNodeValue},
    {215, kGet, noNode},
    {217, kGet, noNode},
};

}  // namespace

// The span points into a static array, so it stays valid for the life of the program.
std::span<const PVMember<PVDocumentObj>> pvDocumentNodeMembers() { return kMembers; }
