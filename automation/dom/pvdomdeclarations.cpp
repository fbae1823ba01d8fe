/*
 * Shows the entity and notation declarations of the open document as read-only DOM nodes, gathered
 * in named maps. A map copies the declarations from the document's tables into snapshots and keeps
 * that list until the document or its edit serial changes. Each item handed out is a new object
 * with its own snapshot, so it does not follow later changes to the tables. Calls that would
 * change a node or a map end in an error.
 */
#include "automation/dom/pvdomdeclarations.h"

#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdomnodemembers.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "base/encoding/pvqname.h"
#include "engine/editor/pvdoceditor.h"
#include "model/doctype/pventitysets.h"
#include "model/document/pvdocument.h"
#include "model/document/pventityreflist.h"
#include "model/document/pvnotationtable.h"
#include "platform/com/pvbstr.h"

#include <algorithm>
#include <new>

namespace {

using Member = PVMember<PVDOMDeclarationObj>;

HRESULT giveText(PVInvokeArgs& args, const std::u16string& text) { return args.GiveString(S_OK, pvAllocBstr(text)); }

const Member kOwnMembers[] = {
    {0x12d, kGet, [](PVDOMDeclarationObj& self, PVInvokeArgs& args) { return giveText(args, self.Declared().publicId); }},
    {0x12e, kGet, [](PVDOMDeclarationObj& self, PVInvokeArgs& args) { return giveText(args, self.Declared().systemId); }},
    {0x12f, kGet,
     [](PVDOMDeclarationObj& self, PVInvokeArgs& args) { return giveText(args, self.Declared().notationName); }},
};

HRESULT noModifications(IDispatch** out) {
  // The out pointer is cleared before the error, so a caller that releases it regardless finds
  // null and no stale object.
  if (out) *out = nullptr;
  return pvReportAutomationError(u"Error: No modifications allowed.");
}

// For relations a declaration does not have: a null result with success, since having no parent or
// sibling is no error.
HRESULT none(IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  return S_OK;
}

// The tables may give null for an absent identifier, and a string must not be built from a null
// pointer.
std::u16string textOf(const PVWChar* text) { return text ? std::u16string(text) : std::u16string(); }

// The identifiers of a declaration the document's own table holds.
PVDOMDeclarationObj::Snapshot ownDeclaration(const PVEntityTable& table, const std::u16string& name, PVUInt16 id) {
  PVDOMDeclarationObj::Snapshot snapshot;
  snapshot.name = name;
  // Identifiers are read for external entities alone; for others they stay empty, which a caller
  // sees as empty strings.
  if (table.IsExternalTextEntity(id) || table.IsExternalDataEntity(id)) {
    snapshot.publicId = textOf(table.GetPublicId(id));
    snapshot.systemId = textOf(table.GetSystemId(id));
  }
  if (table.IsExternalDataEntity(id)) snapshot.notationName = textOf(table.GetNotationName(id));
  return snapshot;
}

// The identifiers of a declaration of an entity set.
PVDOMDeclarationObj::Snapshot setDeclaration(const PVEntitySetEntry& entry) {
  PVDOMDeclarationObj::Snapshot snapshot;
  snapshot.name = entry.name;
  // Both kind tests here are ranges, so they depend on the order of the kind constants in
  // PVEntityTable. A kind added between the bounds would be taken in without notice.
  const bool external = entry.kind >= PVEntityTable::kExternalText && entry.kind <= PVEntityTable::kExternalSData;
  if (external) {
    snapshot.publicId = entry.publicId;
    // For an external entry the text field holds the system identifier, not replacement text.
    snapshot.systemId = entry.text;
  }
  if (entry.kind >= PVEntityTable::kNData && entry.kind <= PVEntityTable::kExternalSData) snapshot.notationName = entry.notation;
  return snapshot;
}

}  // namespace

// ---- Declarations ----

std::span<const PVMember<PVDOMDeclarationObj>> PVDOMDeclarationObj::Members() {
  // Built once, at the first call, and kept for the life of the program, because the returned span
  // points into this vector. The declaration's own members come before the shared node members.
  static const std::vector<Member> members = [] {
    std::vector<Member> all(std::begin(kOwnMembers), std::end(kOwnMembers));
    const auto node = pvDOMNodeMembers<PVDOMDeclarationObj>();
    all.insert(all.end(), node.begin(), node.end());
    return all;
  }();
  return members;
}

HRESULT PVDOMDeclarationObj::InterfaceSupportsErrorInfo(REFIID riid) {
  return riid == DualInterface() || riid == IID_DOMNode ? S_OK : S_FALSE;
}

void* PVDOMDeclarationObj::QueryOtherInterface(REFIID riid) {
  // The result is an untyped pointer, so each cast must name the base that the asker will use; a
  // plain this could point to the wrong part of the object.
  if (riid == IID_DOMNode) return static_cast<IDispatch*>(this);
  if (riid == IID_PVAutomationBase) return static_cast<PVAutomationBase*>(this);
  return nullptr;
}

HRESULT PVDOMDeclarationObj::GetNodeName(BSTR* out) {
  if (!out) return E_POINTER;
  *out = pvAllocBstr(snapshot_.name);
  return S_OK;
}

HRESULT PVDOMDeclarationObj::GetParentNode(IDispatch** out) { return none(out); }
HRESULT PVDOMDeclarationObj::GetNextSibling(IDispatch** out) { return none(out); }
HRESULT PVDOMDeclarationObj::GetPreviousSibling(IDispatch** out) { return none(out); }
HRESULT PVDOMDeclarationObj::GetChildNodes(IDispatch** out) {
  if (!out) return E_POINTER;
  // Unlike the parent and the siblings, the children are given as an empty list and not as null.
  return GiveEmptyChildNodes(out);
}
HRESULT PVDOMDeclarationObj::InsertBefore(IDispatch*, IDispatch*, IDispatch** out) { return noModifications(out); }
HRESULT PVDOMDeclarationObj::RemoveChild(IDispatch*, IDispatch** out) { return noModifications(out); }
HRESULT PVDOMDeclarationObj::ReplaceChild(IDispatch*, IDispatch*, IDispatch** out) { return noModifications(out); }

HRESULT PVDOMDeclarationObj::CloneNode(bool, IDispatch** out) {
  if (out) *out = nullptr;
  return pvReportAutomationError(entity_ ? u"Error: unable to clone an entity node."
                                         : u"Error: unable to clone a notation node.");
}

// ---- The maps ----

const std::vector<PVDOMDeclarationObj::Snapshot>& PVDOMDeclarationMap::Declarations() const {
  PVDocLink* link = GetDocument();
  PVDocEditor* editor = link ? link->GetDocEditor() : nullptr;
  // A document that does not allow structure edits counts as no document, and the map is then
  // empty.
  PVDocument* document = editor && editor->IsStructureEditable() ? editor->GetDocument() : nullptr;
  if (!document) {
    // The stamp is dropped with the list, so the declarations are read anew once a document is
    // there again.
    declared_.clear();
    readAt_.reset();
    return declared_;
  }
  // Declarations change only by commands, which count as edits.
  const PVDOMTreeStamp now{document, editor->GetEditSerial(), 0};
  // The returned reference stays good only until a later call finds another document or edit
  // serial and replaces the list.
  if (readAt_ != now) {
    declared_ = ReadDeclarations(*document);
    readAt_ = now;
  }
  return declared_;
}

std::vector<PVDOMDeclarationObj::Snapshot> PVDOMDeclarationMap::ReadDeclarations(PVDocument& document) const {
  std::vector<PVDOMDeclarationObj::Snapshot> declared;
  if (!entities_) {
    // The document's table holds its document type's notations and those
    // of its internal subset.
    const PVNotationTable& table = document.GetNotationTable();
    for (PVUInt16 id = table.FirstId(); id != PVNameTable::kNoId; id = table.NextId(id)) {
      PVDOMDeclarationObj::Snapshot& snapshot = declared.emplace_back();
      snapshot.name = textOf(table.NameOf(id));
      snapshot.publicId = textOf(table.GetPublicId(id));
      snapshot.systemId = textOf(table.GetSystemId(id));
    }
    // Notations are sorted by name, so an index does not depend on the order of ids in the table.
    // Entities below keep the order of the reference list.
    std::sort(declared.begin(), declared.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return declared;
  }
  const PVEntityTable& table = document.GetEntityTable();
  const PVEntityRefList list(table);
  const PVEntitySetList* sets = table.GetLinkedSets();
  for (std::size_t i = 0; i < list.Count(); ++i) {
    const PVEntityRefList::Slot& slot = list.At(i);
    // A slot names either an entity of the document's own table or an entry of a linked entity
    // set. One whose set is not among the linked sets is left out, so the map can be shorter than
    // the list.
    if (slot.ref.kind == PVEntityTable::kSourceTable)
      declared.push_back(ownDeclaration(table, slot.name, slot.ref.id));
    else if (sets && slot.ref.set < sets->size())
      declared.push_back(setDeclaration((*sets)[slot.ref.set].At(PVInt32(slot.ref.id))));
  }
  return declared;
}

HRESULT PVDOMDeclarationMap::Give(PVDOMDeclarationObj::Snapshot snapshot, IDispatch** out) {
  auto* made = pvAutomationAllocationFails() ? nullptr : new (std::nothrow) PVDOMDeclarationObj(entities_, std::move(snapshot));
  if (!made) return E_OUTOFMEMORY;
  // This reference holds the object through QueryInterface and the sharing of the document. After
  // the release the caller's reference remains, or none if the interface was refused.
  made->AddRef();
  const HRESULT hr = made->QueryInterface(IID_DOMNode, reinterpret_cast<void**>(out));
  if (SUCCEEDED(hr)) ShareDocumentWith(*made);
  made->Release();
  return hr;
}

HRESULT PVDOMDeclarationMap::GetLength(LONG* out) {
  if (!out) return E_POINTER;
  *out = LONG(Declarations().size());
  return S_OK;
}

HRESULT PVDOMDeclarationMap::Item(LONG index, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  const std::vector<PVDOMDeclarationObj::Snapshot>& declared = Declarations();
  // An index out of range gives null with success: with 3 declarations, 0 to 2 give nodes, while 3
  // and -1 give null. The sign is tested before the cast to an unsigned size.
  if (index < 0 || std::size_t(index) >= declared.size()) return S_OK;
  return Give(declared[std::size_t(index)], out);
}

HRESULT PVDOMDeclarationMap::GetNamedItem(const PVQName& name, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // Names are compared whole and exactly, prefix and case included, and the first match is given.
  // A name not found leaves null with success.
  for (const PVDOMDeclarationObj::Snapshot& declaration : Declarations())
    if (declaration.name == name.GetQualifiedName()) return Give(declaration, out);
  return S_OK;
}

HRESULT PVDOMDeclarationMap::SetNamedItem(IDispatch*, bool, IDispatch** out) { return noModifications(out); }
HRESULT PVDOMDeclarationMap::RemoveNamedItem(const PVQName&, IDispatch** out) { return noModifications(out); }

HRESULT pvGiveDeclarationMap(PVAutomationBase& over, bool entities, IDispatch** out) {
  // The flag decides which table the map reads and which kind of node its items become. A failed
  // allocation is passed on as a null map.
  return pvGiveNamedNodeMap(over, pvAutomationAllocationFails() ? nullptr : new (std::nothrow) PVDOMDeclarationMap(entities), out);
}
