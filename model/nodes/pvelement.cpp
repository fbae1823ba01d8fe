/*
 * Keeps an element's type id and an optional record of the attributes that namespace processing
 * recognises, held as a property of the node. SpecialAttrKind classes a name, and
 * SetUndeclaredAttr stores it only when the class is not 0, which needs a schema document type.
 * The public attribute operations go to PVAttrElement's forms when IsAttrElement holds, and
 * otherwise to the plain forms here, which work on the record alone. Extra() gives null for an
 * element without a record, so its callers test the result or use EnsureExtra.
 */
#include "model/nodes/pvelement.h"

#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/encoding/pvqname.h"
#include "base/streams/pvstream.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvdocroot.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvextraattrs.h"
#include "model/nodes/pvnodefilter.h"
#include "model/nodes/pvnodeproperty.h"

#include <memory>
#include <new>
#include <string>
#include <string_view>

namespace {

// Null becomes an empty view, so a missing namespace and an empty one compare equal.
std::u16string_view view(const PVWChar* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

bool processesNamespaces(const PVDocType* doctype) { return doctype && doctype->GetKind() == PVDocType::kSchema; }

// The class of a name in a given namespace (rule 2 of the special classes).
PVUInt32 classInNamespace(std::u16string_view uri, std::u16string_view local) {
  // A name without a namespace is special only when it is the bare xmlns; a plain name such as id
  // gives 0.
  if (uri.empty()) return local == u"xmlns" ? PVUInt32(PVExtraAttrs::kDefaultNamespace) : 0;
  if (uri == kXmlnsNamespace) return PVExtraAttrs::kPrefixedNamespace;
  if (uri == kXsiNamespace) {
    if (local == u"nil") return PVExtraAttrs::kXsiNil;
    if (local == u"type") return PVExtraAttrs::kXsiType;
    if (local == u"schemaLocation") return PVExtraAttrs::kXsiSchemaLocation;
    if (local == u"noNamespaceSchemaLocation") return PVExtraAttrs::kXsiNoNamespaceSchemaLocation;
    return 0;
  }
  return uri == kVendorNamespace ? PVUInt32(PVExtraAttrs::kVendor) : 0;
}

}  // namespace

PVElement::PVElement(PVInt16 elementId) : elementId_(elementId) { SetKind(kKindElement); }

// The base constructor sets its own kind, so the element kind is set again afterwards. The record
// is duplicated, which lets the copy and the source change theirs independently.
PVElement::PVElement(const PVElement& other) : PVContentNode(other), elementId_(other.elementId_) {
  SetKind(kKindElement);
  if (const PVExtraAttrs* extra = other.Extra()) SetExtraAttrs(pvCheckAlloc(new (std::nothrow) PVExtraAttrs(*extra)));
}

PVElement::~PVElement() = default;

// ---- The extra-attribute record ----
// Few elements carry one (namespace declarations, schema locations, vendor
// attributes), so it hangs among the node's properties instead of taking a
// field in every element.

namespace {

// Owns the record and deletes it when the property goes. data_ must therefore hold a PVExtraAttrs
// or null, also after an ExchangeData from outside.
class PVExtraAttrsProperty : public PVNodeProperty {
public:
  explicit PVExtraAttrsProperty(PVExtraAttrs* extra) : PVNodeProperty(extra) {}
  ~PVExtraAttrsProperty() override { delete GetExtra(); }
  const PVWChar* GetName() const override { return kExtraAttrsName; }
  PVExtraAttrs* GetExtra() const { return static_cast<PVExtraAttrs*>(data_); }
};

}  // namespace

PVExtraAttrs* PVElement::Extra() const { return static_cast<PVExtraAttrs*>(GetPropertyData(kExtraAttrsName)); }

// Takes ownership at once, so the record is freed if making the property fails. With a property
// present, a new record replaces and deletes the old one, and null removes the property together
// with its record. Pointers to the old record are invalid afterwards, and the record already held
// must not be passed in again.
void PVElement::SetExtraAttrs(PVExtraAttrs* extra) {
  std::unique_ptr<PVExtraAttrs> owned(extra);
  if (PVNodeProperty* property = FindProperty(kExtraAttrsName)) {
    if (owned) {
      delete static_cast<PVExtraAttrs*>(property->ExchangeData(owned.release()));
      return;
    }
    DeleteProperty(kExtraAttrsName);
    return;
  }
  if (!owned) return;
  PushProperty(pvCheckAlloc(new (std::nothrow) PVExtraAttrsProperty(owned.get())));
  // Ownership is given up only after the property exists and has taken the pointer; releasing
  // earlier would leak the record when the allocation fails.
  owned.release();
}

void PVElement::ExchangeExtra(PVElement& other) {
  PVExtraAttrs* mine = Extra();
  PVExtraAttrs* theirs = other.Extra();
  if (!mine && !theirs) return;
  // Both properties are detached before either is pushed. Otherwise an element would briefly hold
  // two under the same name, and the second lookup could find the wrong one. The records
  // themselves are not copied.
  PVNodeProperty* myProperty = DetachProperty(kExtraAttrsName);
  PVNodeProperty* theirProperty = other.DetachProperty(kExtraAttrsName);
  if (myProperty) other.PushProperty(myProperty);
  if (theirProperty) PushProperty(theirProperty);
}

PVElement* PVElement::DoClone() const { return new (std::nothrow) PVElement(*this); }

void PVElement::DoWrite(PVStream& stream) {
  PVContentNode::DoWrite(stream);
  // The id follows the content, DoRead takes them in the same order, and DoWrittenSize adds the 2
  // bytes of the 16-bit id. All three must change together.
  stream.WriteValue(elementId_);
}

void PVElement::DoRead(PVStream& stream) {
  PVContentNode::DoRead(stream);
  elementId_ = stream.ReadInt16();
}

PVUInt32 PVElement::DoWrittenSize() const { return PVContentNode::DoWrittenSize() + 2; }

int PVElement::DoAccept(PVNodeFilter& filter) { return filter.VisitElement(this); }

bool PVElement::DoAcceptsAttr(const PVQName& name, PVDocType* doctype) {
  return SpecialAttrKind(name, doctype) != 0;
}

// A namespace-aware name is classed by its parts, any other by its text. A prefixed name such as
// p:nil counts as special only when p resolves at this element to a known namespace, so the answer
// can differ between elements. An unprefixed name other than xmlns gives 0, because a default
// namespace does not apply to attributes.
PVUInt32 PVElement::SpecialAttrKind(const PVQName& name, PVDocType* doctype) const {
  if (!processesNamespaces(doctype)) return 0;
  if (name.IsNamespaceAware()) return classInNamespace(name.GetNamespace(), name.GetLocalName());
  const std::u16string& text = name.GetQualifiedName();
  if (text == u"xmlns") return PVExtraAttrs::kDefaultNamespace;
  if (text.starts_with(u"xmlns:")) return PVExtraAttrs::kPrefixedNamespace;
  if (name.GetPrefix().empty()) return 0;
  const PVWChar* uri = NamespaceOfPrefixedName(text.c_str(), false, doctype);
  return uri ? classInNamespace(uri, name.GetLocalName()) : 0;
}

PVExtraAttrs& PVElement::EnsureExtra() {
  if (PVExtraAttrs* extra = Extra()) return *extra;
  auto* extra = pvCheckAlloc(new (std::nothrow) PVExtraAttrs);
  SetExtraAttrs(extra);
  // The reference stays good after SetExtraAttrs because the property holds this very record, not
  // a copy.
  return *extra;
}

// May replace the record through the merge, so a pointer obtained earlier from PeekExtraAttrs can
// be dangling after this call. Callers that must not change the element use PeekExtraAttrs.
PVExtraAttrs* PVElement::GetExtraAttrs() {
  MergeHolderDeclarations();
  return Extra();
}

// The root element takes the namespace declarations and schema locations of
// the document's schema-location holder when it has none of its own: the
// holder's entries first, then its own (placed after them).
void PVElement::MergeHolderDeclarations() {
  constexpr PVUInt32 kHolderClasses = PVExtraAttrs::kDefaultNamespace | PVExtraAttrs::kPrefixedNamespace |
                                      PVExtraAttrs::kXsiSchemaLocation | PVExtraAttrs::kXsiNoNamespaceSchemaLocation;
  const PVNode* parent = GetParent();
  if (!parent || parent->GetKind() != kKindDocRoot) return;
  const PVDocument* document = static_cast<const PVDocRoot*>(parent)->GetDocument();
  const PVElement* holder = document ? document->PeekNamespaceHolder() : nullptr;
  const PVExtraAttrs* from = holder && holder != this ? holder->PeekExtraAttrs() : nullptr;
  const PVExtraAttrs* own = Extra();
  // One own entry of any of these classes stops the whole merge. This also makes the merge happen
  // once: afterwards the element carries such entries itself, and later calls return here.
  if (!from || !from->HasClass(kHolderClasses) || (own && own->HasClass(kHolderClasses))) return;
  auto merged = std::make_unique<PVExtraAttrs>();
  for (int i = 0; i < from->GetCount(); ++i)
    if (from->GetClass(i) & kHolderClasses) merged->AddFrom(*from, i, PVUInt32(merged->GetCount()));
  const auto taken = PVUInt32(merged->GetCount());
  // Own entries move up by the number taken: with two entries from the holder at positions 0 and
  // 1, an own entry at position 1 lands at 3.
  for (int i = 0; own && i < own->GetCount(); ++i) merged->AddFrom(*own, i, own->GetPosition(i) + taken);
  // This deletes the record that own points to, so own must not be read after it.
  SetExtraAttrs(merged.release());
}

namespace {

// The entry of a special attribute named by a qualified name, or -1.
int findSpecial(const PVExtraAttrs* extra, const PVQName& name) {
  if (!extra) return -1;
  // A namespace-aware name without a prefix has no written form to compare, so namespace and local
  // name must both match. Without a namespace it may still be found by its local name. Names in
  // any other form are compared by their qualified text, prefix included.
  if (name.IsNamespaceAware() && name.GetPrefix().empty()) {
    for (int i = 0; i < extra->GetCount(); ++i) {
      const PVWChar* ns = extra->GetClassNamespace(i);
      if (view(ns) == std::u16string_view(name.GetNamespace()) &&
          view(extra->GetLocalName(i)) == std::u16string_view(name.GetLocalName()))
        return i;
    }
    if (name.GetNamespace().empty()) return extra->FindByName(name.GetLocalName().c_str());
    return -1;
  }
  return extra->FindByName(name.GetQualifiedName().c_str());
}

}  // namespace

// The attribute operations, handed to the attribute element's forms when
// this is one.

PVUInt16 PVElement::GetAttrCount() const {
  // The choice rests on IsAttrElement and a static cast, not on a virtual call. A new attribute
  // operation needs the same test here, since calling a Do form directly through a PVElement
  // pointer would reach the plain form.
  if (IsAttrElement()) return static_cast<const PVAttrElement*>(this)->DoGetAttrCount();
  return DoGetAttrCount();
}

PVInt16 PVElement::GetAttrIdAt(PVUInt16 i, PVDocType* doctype) const {
  if (IsAttrElement()) return static_cast<const PVAttrElement*>(this)->DoGetAttrIdAt(i, doctype);
  return DoGetAttrIdAt(i, doctype);
}

const PVWChar* PVElement::GetAttrValueAt(PVUInt16 i) const {
  if (IsAttrElement()) return static_cast<const PVAttrElement*>(this)->DoGetAttrValueAt(i);
  return DoGetAttrValueAt(i);
}

bool PVElement::GetAttr(const PVQName& name, PVDocType* doctype, const PVWChar** value) {
  if (IsAttrElement()) return static_cast<PVAttrElement*>(this)->DoGetAttr(name, doctype, value);
  return DoGetAttr(name, doctype, value);
}

bool PVElement::GetAttrOrDefault(const PVQName& name, PVDocType* doctype, const PVWChar** value) {
  if (IsAttrElement()) return static_cast<PVAttrElement*>(this)->DoGetAttrOrDefault(name, doctype, value);
  return DoGetAttrOrDefault(name, doctype, value);
}

bool PVElement::SetAttr(const PVQName& name, PVDocType* doctype, const PVWChar* value, PVNode* otherNode) {
  if (IsAttrElement()) return static_cast<PVAttrElement*>(this)->DoSetAttr(name, doctype, value, otherNode);
  return DoSetAttr(name, doctype, value, otherNode);
}

bool PVElement::RemoveAttr(const PVQName& name, PVDocType* doctype, PVNode* otherNode) {
  if (IsAttrElement()) return static_cast<PVAttrElement*>(this)->DoRemoveAttr(name, doctype, otherNode);
  return DoRemoveAttr(name, doctype, otherNode);
}

void PVElement::CopyAttrsFrom(PVElement* source, PVDocType* doctype, PVDocType* sourceDoctype) {
  if (IsAttrElement()) return static_cast<PVAttrElement*>(this)->DoCopyAttrsFrom(source, doctype, sourceDoctype);
  return DoCopyAttrsFrom(source, doctype, sourceDoctype);
}

void PVElement::TakeAttrsFrom(PVElement* source) {
  if (IsAttrElement()) return static_cast<PVAttrElement*>(this)->DoTakeAttrsFrom(source);
  return DoTakeAttrsFrom(source);
}

// Only adds: it returns false for a name that is not special and for one already in the record,
// whose value stays as it was. DoSetAttr handles the overwriting.
bool PVElement::SetUndeclaredAttr(const PVQName& name, PVDocType* doctype, const PVWChar* value) {
  const PVUInt32 kind = SpecialAttrKind(name, doctype);
  if (!kind || findSpecial(Extra(), name) >= 0) return false;
  std::u16string stored = name.GetQualifiedName();
  if (name.IsNamespaceAware() && name.GetPrefix().empty() && !name.GetNamespace().empty()) {
    // The record stores names as written, so a name given only by namespace and local part first
    // gets a qualified form. The heap string is copied into stored before it is freed.
    PVWChar* qualified = QualifyName(name.GetNamespace().c_str(), name.GetLocalName().c_str(), true, doctype);
    stored = qualified;
    pvFree(qualified);
  }
  PVExtraAttrs& extra = EnsureExtra();
  // The new entry is placed behind everything present: with one record entry and two declared
  // values its position is 3. A null value is stored as empty text.
  extra.Add(kind, stored.c_str(), value ? value : u"", PVUInt32(extra.GetCount() + GetAttrCount()));
  return true;
}

bool PVElement::DoGetAttr(const PVQName& name, PVDocType*, const PVWChar** value) {
  PVExtraAttrs* extra = Extra();
  const int i = findSpecial(extra, name);
  // On false, *value is left untouched, so callers must look at the result first.
  if (i < 0) return false;
  *value = extra->GetValue(i);
  return true;
}

bool PVElement::DoGetAttrOrDefault(const PVQName& name, PVDocType* doctype, const PVWChar** value) {
  return PVElement::DoGetAttr(name, doctype, value);
}

bool PVElement::DoSetAttr(const PVQName& name, PVDocType* doctype, const PVWChar* value, PVNode* otherNode) {
  // The name is judged at otherNode when that is an element, because the meaning of a prefix
  // depends on the place in the tree. The value still goes into this element's record. A new entry
  // is judged once more at this element by SetUndeclaredAttr, while an existing one is overwritten
  // directly.
  PVElement* at = otherNode && otherNode->IsElement() ? static_cast<PVElement*>(otherNode) : this;
  if (!at->SpecialAttrKind(name, doctype)) return false;
  PVExtraAttrs* extra = Extra();
  const int i = findSpecial(extra, name);
  if (i >= 0) {
    extra->SetValue(i, value ? value : u"");
    return true;
  }
  return SetUndeclaredAttr(name, doctype, value);
}

bool PVElement::DoRemoveAttr(const PVQName& name, PVDocType*, PVNode*) {
  PVExtraAttrs* extra = Extra();
  const int i = findSpecial(extra, name);
  if (i < 0) return false;
  // The record stays in place even when its last entry goes, so a non-null Extra() does not mean
  // that there are entries.
  extra->RemoveAt(i);
  return true;
}

// Replaces the whole record and does not merge entries. A null source, or one without a record,
// leaves this element's record as it is.
void PVElement::DoCopyAttrsFrom(PVElement* source, PVDocType*, PVDocType*) {
  if (const PVExtraAttrs* extra = source ? source->Extra() : nullptr)
    SetExtraAttrs(pvCheckAlloc(new (std::nothrow) PVExtraAttrs(*extra)));
}

// This is an exchange: the source ends up with the record this element had.
void PVElement::DoTakeAttrsFrom(PVElement* source) {
  if (source) ExchangeExtra(*source);
}

const PVWChar* PVElement::GetDeclaredNamespace(PVDocType* doctype) const {
  return processesNamespaces(doctype) ? doctype->GetElementNamespace(elementId_) : nullptr;
}

bool PVElement::UsesNamespace(const PVWChar* uri, PVDocType* doctype) const {
  // The test of uri keeps an element without a declared namespace from matching a null uri, since
  // both give empty views.
  if (view(GetDeclaredNamespace(doctype)) == view(uri) && uri) return true;
  if (const PVExtraAttrs* extra = Extra())
    for (int i = 0; i < extra->GetCount(); ++i)
      if (view(extra->GetClassNamespace(i)) == view(uri)) return true;
  if (doctype)
    for (PVUInt16 i = 0; i < GetAttrCount(); ++i)
      if (view(doctype->GetAttributeNamespace(GetAttrIdAt(i, doctype))) == view(uri)) return true;
  return false;
}

const PVWChar* PVElement::DeclarePrefix(const PVWChar* uri, PVDocType* doctype, const PVWChar* proposed) {
  // An attempt fails when the prefix is empty, when this element already declares it, or when the
  // document type does not process namespaces.
  auto tryPrefix = [&](std::u16string_view candidate) -> const PVWChar* {
    if (candidate.empty()) return nullptr;
    if (!SetUndeclaredAttr(PVQName::FromParts(kXmlnsNamespace, candidate), doctype, uri)) return nullptr;
    return Extra()->PrefixOfNamespace(uri, true);
  };
  // The proposed prefix is tried first, then the one the document type knows for the URI, and only
  // then generated names.
  if (const PVWChar* p = proposed ? tryPrefix(proposed) : nullptr) return p;
  if (const PVWChar* p = doctype ? tryPrefix(view(doctype->FindPrefixForUri(uri))) : nullptr) return p;
  PVUInt32 declarations = 0;
  if (const PVExtraAttrs* extra = Extra())
    for (int i = 0; i < extra->GetCount(); ++i)
      if (extra->GetClass(i) & (PVExtraAttrs::kDefaultNamespace | PVExtraAttrs::kPrefixedNamespace))
        ++declarations;
  // Starting after the number of declarations usually finds a free name at once: with two
  // declarations the first try is ns3. At most 999 names are tried before null is returned.
  for (PVUInt32 n = declarations + 1; n < declarations + 1000; ++n) {
    std::u16string candidate = u"ns";
    for (char c : std::to_string(n)) candidate += PVWChar(c);
    if (const PVWChar* p = tryPrefix(candidate)) return p;
  }
  return nullptr;
}

void PVElement::RemoveNamespaceDecls() {
  PVExtraAttrs* extra = Extra();
  if (!extra) return;
  // Runs from the end so that a removal does not shift entries still to be visited; counting up
  // would skip the one after each removed entry.
  for (int i = extra->GetCount() - 1; i >= 0; --i)
    if (extra->GetClass(i) & (PVExtraAttrs::kDefaultNamespace | PVExtraAttrs::kPrefixedNamespace))
      extra->RemoveAt(i);
}
