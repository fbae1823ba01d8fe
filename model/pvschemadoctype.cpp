/*
 * Gives the declarations of a schema grammar flat element and attribute ids and answers document
 * type queries by those ids. Renumber builds the two id tables from the grammar and has to run
 * again after the grammar's records change, since the tables hold packed indexes into them.
 * Queries go from an id to its declaration, from there to the type, and read the answer from the
 * grammar. Child and parent lists are built on first request and kept in the element's entry until
 * the next renumbering.
 */
#include "model/pvschemadoctype.h"

#include "base/pvformat.h"
#include "base/pvqname.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace {

constexpr PVUInt16 kFixedValueDiffers = 8199;
constexpr std::u16string_view kXsdNamespace = u"http://www.w3.org/2001/XMLSchema";
constexpr std::u16string_view kXmlNamespace = u"http://www.w3.org/XML/1998/namespace";
// An empty list that still has its terminator, so a caller of GetParents can walk the result
// without a null test.
constexpr PVInt16 kNoIds[] = {-1};

// Null and empty become the same view, so a missing namespace compares equal whichever way it is
// given.
std::u16string_view View(const PVWChar* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

// Cuts at the first colon only: "a:b:c" gives "b:c".
std::u16string_view LocalPart(std::u16string_view name) {
  const std::size_t colon = name.find(u':');
  return colon == std::u16string_view::npos ? name : name.substr(colon + 1);
}

// Folds only A to Z; other letters must match exactly.
bool SameIgnoringCase(std::u16string_view a, std::u16string_view b) {
  auto fold = [](PVWChar c) { return c >= u'A' && c <= u'Z' ? PVWChar(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](PVWChar x, PVWChar y) {
           return fold(x) == fold(y);
         });
}

}  // namespace

// The empty table lets the queries use grammar_ without a null test before a schema is loaded.
PVSchemaDocType::PVSchemaDocType() : grammar_(std::make_unique<PVSchemaDeclTable>()) {}
PVSchemaDocType::~PVSchemaDocType() = default;

// Ids follow record order, then declaration order within the record. Clearing the entries also
// drops the cached child and parent lists, whose ids would be stale.
void PVSchemaDocType::Renumber() {
  entries_.clear();
  attributes_.clear();
  auto& records = grammar_->Records();
  for (std::size_t k = 0; k < records.size(); ++k) {
    for (std::size_t l = 0; l < records[k].elements.size(); ++l) {
      PVSchemaElementDecl& decl = records[k].elements[l];
      // These get no id of their own. Their elementId is left alone, which is why lookups through
      // a declaration test it for a negative value.
      if (decl.abstract || decl.reference) continue;
      // The first attribute id is taken before the element's uses are added, so each element owns
      // one unbroken run. With three uses, one of them prohibited, the first element gets ids 0
      // and 1 and the next element starts at 2.
      Entry entry{pvSchemaPack(PVUInt32(k), PVUInt32(l)), PVInt16(attributes_.size()), 0, {}, {}};
      if (const PVSchemaTypeDef* type = grammar_->TypeAt(decl.type); type && type->kind == PVSchemaTypeDef::kComplex) {
        for (const PVUInt32 use : type->attributeUses) {
          const PVSchemaAttributeDecl* attr = grammar_->AttributeDeclAt(use);
          if (!attr || attr->use == PVSchemaAttributeDecl::kProhibited) continue;
          // An id stands for a use, not a declaration: an attribute used by two elements gets two
          // ids. Uses that do not resolve were dropped above, so later scans of a run can read the
          // declaration directly.
          attributes_.push_back(use);
          ++entry.attrCount;
        }
      }
      // The link back from declaration to id, which local element lookups and the child lists
      // depend on.
      decl.elementId = PVInt16(entries_.size());
      entries_.push_back(std::move(entry));
    }
  }
  // Stays true only if every record besides the target is the XML Schema or the XML namespace. A
  // further record without a URI clears it, and with a target of -1 no record is exempt.
  onlyOwnNamespace_ = true;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (PVInt32(i) == grammar_->GetTargetNamespace()) continue;
    const std::u16string& uri = records[i].uri;
    if (uri.empty() || (uri != kXsdNamespace && uri != kXmlNamespace)) onlyOwnNamespace_ = false;
  }
}

// --- Declarations -------------------------------------------------------------------

const PVSchemaElementDecl* PVSchemaDocType::Decl(PVInt16 id) const {
  return IsValid(id) ? grammar_->ElementDeclAt(entries_[std::size_t(id)].decl) : nullptr;
}

const PVSchemaTypeDef* PVSchemaDocType::TypeOf(PVInt16 id) const {
  const PVSchemaElementDecl* decl = Decl(id);
  return decl ? grammar_->TypeAt(decl->type) : nullptr;
}

const PVSchemaAttributeDecl* PVSchemaDocType::Attr(PVInt16 attr) const {
  if (attr < 0 || std::size_t(attr) >= attributes_.size()) return nullptr;
  return grammar_->AttributeDeclAt(attributes_[std::size_t(attr)]);
}

// Null stands for no namespace: a local declaration with the unqualified form has none, even when
// its schema has a URI. An empty URI is reported as null too.
const PVWChar* PVSchemaDocType::NamespaceOf(PVUInt16 schemaIndex, bool local, PVInt32 form) const {
  if (local && form == 1) return nullptr;
  const PVSchemaRecord* record = grammar_->SchemaAt(schemaIndex);
  return record && !record->uri.empty() ? record->uri.c_str() : nullptr;
}

// An unqualified local element of "urn:a" matches a null or empty URI but not "urn:a"; "*" matches
// every declaration.
bool PVSchemaDocType::NamespaceMatches(const PVSchemaElementDecl& decl, const PVWChar* uri) const {
  const std::u16string_view wanted = View(uri);
  if (wanted == u"*") return true;
  const std::u16string_view own = View(NamespaceOf(decl.schemaIndex, decl.enclosingScope != kPVSchemaNone, decl.form));
  return wanted == own;
}

// --- Elements -----------------------------------------------------------------------

bool PVSchemaDocType::IsGlobalElement(PVInt16 id) const {
  const PVSchemaElementDecl* decl = Decl(id);
  // An id without a declaration counts as global.
  return !decl || decl->enclosingScope == kPVSchemaNone;
}

// Counts the type's own local declarations; those of its complex bases are not included.
PVInt32 PVSchemaDocType::GetLocalElementCount(PVInt16 id) const {
  const PVSchemaTypeDef* type = TypeOf(id);
  return type && type->kind == PVSchemaTypeDef::kComplex ? PVInt32(type->localElements.size()) : 0;
}

PVInt16 PVSchemaDocType::GetLocalElementId(PVInt16 id, PVInt32 n) const {
  const PVSchemaTypeDef* type = TypeOf(id);
  if (!type || type->kind != PVSchemaTypeDef::kComplex || n < 0 || std::size_t(n) >= type->localElements.size())
    return kPVNoElement;
  const PVSchemaElementDecl* decl = grammar_->ElementDeclAt(type->localElements[std::size_t(n)]);
  return decl ? decl->elementId : kPVNoElement;
}

PVInt16 PVSchemaDocType::ElementIdByName(const PVWChar* name) const {
  if (!name) return kPVNoElement;
  // Zero means that the name is no pseudo element, so the search goes on; 0 is itself an ordinary
  // element id.
  if (const PVInt16 pseudo = PseudoElementId(name)) return pseudo;
  // The prefix is dropped without being resolved. When several declarations share the local name,
  // global or local, the lowest id wins.
  const std::u16string_view local = LocalPart(name);
  for (std::size_t id = 0; id < entries_.size(); ++id) {
    if (Decl(PVInt16(id))->name == local) return PVInt16(id);
  }
  return kPVNoElement;
}

// Considers local declarations as well as global ones, without regard to a parent; the lowest
// matching id wins.
PVInt16 PVSchemaDocType::ElementIdByQName(const PVQName& qname) const {
  if (qname.GetLocalName().empty()) return kPVNoElement;
  for (std::size_t id = 0; id < entries_.size(); ++id) {
    const PVSchemaElementDecl& decl = *Decl(PVInt16(id));
    if (decl.name == qname.GetLocalName() && NamespaceMatches(decl, qname.GetNamespace().c_str())) return PVInt16(id);
  }
  return kPVNoElement;
}

PVInt16 PVSchemaDocType::ElementIdByQNameUnder(PVInt16 parentId, const PVQName& qname) const {
  return ElementIdByNamespaceAndName(qname.GetNamespace().c_str(), qname.GetLocalName().c_str(), parentId);
}

// Looks in the context of a parent first, so a local declaration hides a global one of the same
// name. A parent without a type leads straight to the global elements.
PVInt16 PVSchemaDocType::ElementIdByNamespaceAndName(const PVWChar* uri, const PVWChar* localName,
                                                     PVInt16 parentId) const {
  if (!localName) return kPVNoElement;
  auto matches = [&](const PVSchemaElementDecl* decl) {
    return decl && decl->name == View(localName) && NamespaceMatches(*decl, uri);
  };
  const PVSchemaTypeDef* type = TypeOf(parentId);
  // The local declarations of the parent's type, then of its complex bases.
  for (int guard = 0; type && type->kind == PVSchemaTypeDef::kComplex && guard < 64; ++guard) {
    for (const PVUInt32 local : type->localElements) {
      const PVSchemaElementDecl* decl = grammar_->ElementDeclAt(local);
      // A declaration that was given no id is passed over, and the search continues.
      if (matches(decl) && decl->elementId >= 0) return decl->elementId;
    }
    // The chain ends when the base is the reserved index, for which TypeAt gives null. The guard
    // stops after 64 types, so a chain that leads back to itself ends too.
    type = grammar_->TypeAt(type->complexBase);
  }
  for (std::size_t id = 0; id < entries_.size(); ++id) {
    const PVSchemaElementDecl* decl = Decl(PVInt16(id));
    // Local declarations are left out here: they count only below the type that holds them, which
    // was searched above.
    if (decl->enclosingScope == kPVSchemaNone && matches(decl)) return PVInt16(id);
  }
  return kPVNoElement;
}

const PVWChar* PVSchemaDocType::ElementName(PVInt16 id) const {
  if (const PVWChar* pseudo = PseudoElementName(id)) return pseudo;
  const PVSchemaElementDecl* decl = Decl(id);
  return decl ? decl->name.c_str() : nullptr;
}

void PVSchemaDocType::ElementQName(PVQName& out, PVInt16 id) const {
  const PVWChar* name = ElementName(id);
  out = PVQName::FromParts(View(GetElementNamespace(id)), View(name));
}

// The order of the tests decides. A missing type allows anything, a simple type counts as mixed
// because it holds text, and the empty flag wins over the mixed flag.
PVUInt8 PVSchemaDocType::GetContentKind(PVInt16 id) const {
  const PVSchemaTypeDef* type = TypeOf(id);
  if (!type || type->kind == PVSchemaTypeDef::kNone) return kPVContentAny;
  if (type->kind == PVSchemaTypeDef::kSimple) return kPVContentMixed;
  if (type->emptyContent) return kPVContentEmpty;
  if (type->mixed || type->simpleContentBase != kPVSchemaNone) return kPVContentMixed;
  return kPVContentElement;
}

// A mixed complex type without a simple-content base is not text only, since it may also hold
// elements.
bool PVSchemaDocType::IsTextOnly(PVInt16 id) const { return SimpleTypeOfText(id) != nullptr; }

// The simple type that governs the element's text: its own, or the
// simple-content base of its complex type.
const PVSchemaTypeDef* PVSchemaDocType::SimpleTypeOfText(PVInt16 id) const {
  const PVSchemaTypeDef* type = TypeOf(id);
  if (!type) return nullptr;
  if (type->kind == PVSchemaTypeDef::kSimple) return type;
  if (type->kind == PVSchemaTypeDef::kComplex && type->simpleContentBase != kPVSchemaNone)
    return grammar_->TypeAt(type->simpleContentBase);
  return nullptr;
}

// Walks the groups depth first and keeps the order of first appearance. Each id is added once, so
// particles a, (b, a) give a, b.
void PVSchemaDocType::CollectChildren(const PVSchemaParticle& particle, std::vector<PVInt16>& out) const {
  if (particle.kind == PVSchemaParticle::kElement) {
    const PVSchemaElementDecl* decl = grammar_->ElementDeclAt(particle.element);
    if (decl && decl->elementId >= 0 && std::find(out.begin(), out.end(), decl->elementId) == out.end())
      out.push_back(decl->elementId);
    return;
  }
  for (const PVSchemaParticle& member : particle.members) CollectChildren(member, out);
}

// The list ends with -1; an element without children gives null, not an empty list. The pointer
// belongs to the entry and is valid until the next Renumber.
const PVInt16* PVSchemaDocType::GetChildren(PVInt16 id) const {
  if (!IsValid(id)) return nullptr;
  const Entry& entry = entries_[std::size_t(id)];
  if (!entry.childrenBuilt) {
    // Set even if the list stays empty, so that an element without children is not worked out
    // again.
    entry.childrenBuilt = true;
    const PVSchemaTypeDef* type = TypeOf(id);
    if (type && type->kind == PVSchemaTypeDef::kSimple) {
      entry.children = {kPVCommentElement};
    } else if (type && type->kind == PVSchemaTypeDef::kComplex) {
      // The text symbol comes before the element ids: a mixed type with children 3 and 5 gives the
      // symbol, 3, 5, -1.
      if (type->mixed) entry.children.push_back(kPVCommentElement);
      if (type->hasContent) CollectChildren(type->content, entry.children);
    }
    if (!entry.children.empty()) entry.children.push_back(-1);
  }
  return entry.children.empty() ? nullptr : entry.children.data();
}

// Found by searching the child lists of all elements, so the first call also builds those lists.
// The result is never null and ends with -1.
const PVInt16* PVSchemaDocType::GetParents(PVInt16 id) const {
  if (!IsValid(id)) return kNoIds;
  const Entry& entry = entries_[std::size_t(id)];
  if (!entry.parentsBuilt) {
    entry.parentsBuilt = true;
    // A mixed parent's list starts with the #PCDATA symbol (-2): only the
    // terminator ends the search, so that mixed parents are found too.
    for (std::size_t parent = 0; parent < entries_.size(); ++parent) {
      // GetChildren fills other entries but does not resize the entry vector, so the reference to
      // this entry stays good.
      for (const PVInt16* child = GetChildren(PVInt16(parent)); child && *child != -1; ++child) {
        if (*child != id) continue;
        entry.parents.push_back(PVInt16(parent));
        // One hit is enough; each parent is listed once.
        break;
      }
    }
    entry.parents.push_back(-1);
  }
  return entry.parents.data();
}

// --- Attributes ---------------------------------------------------------------------

const PVWChar* PVSchemaDocType::AttributeName(PVInt16 attr) const {
  const PVSchemaAttributeDecl* decl = Attr(attr);
  return decl ? decl->name.c_str() : nullptr;
}

void PVSchemaDocType::AttributeQName(PVQName& out, PVInt16 attr) const {
  out = PVQName::FromParts(View(GetAttributeNamespace(attr)), View(AttributeName(attr)));
}

// An element without attributes still returns a number, the one where the next element's run
// begins. Read it together with GetAttributeCount.
PVInt16 PVSchemaDocType::FirstAttributeId(PVInt16 id) const {
  return IsValid(id) ? entries_[std::size_t(id)].firstAttr : kPVNoAttribute;
}

PVInt32 PVSchemaDocType::GetAttributeCount(PVInt16 id) const {
  return IsValid(id) ? entries_[std::size_t(id)].attrCount : 0;
}

// Searches only the element's own run: first id 4 and count 2 try 4 and 5. Unlike ElementIdByName
// it keeps a prefix, so the name must match the declared one as a whole.
PVInt16 PVSchemaDocType::AttributeIdByName(const PVWChar* name, PVInt16 id, bool matchCase) const {
  if (!name || !IsValid(id)) return kPVNoAttribute;
  const Entry& entry = entries_[std::size_t(id)];
  for (PVInt16 attr = entry.firstAttr; attr < entry.firstAttr + entry.attrCount; ++attr) {
    const std::u16string& own = Attr(attr)->name;
    if (matchCase ? own == name : SameIgnoringCase(own, name)) return attr;
  }
  return kPVNoAttribute;
}

PVInt16 PVSchemaDocType::AttributeIdByNamespaceAndName(const PVWChar* uri, const PVWChar* name, PVInt16 id,
                                                       bool) const {
  if (!name || !IsValid(id)) return kPVNoAttribute;
  const Entry& entry = entries_[std::size_t(id)];
  for (PVInt16 attr = entry.firstAttr; attr < entry.firstAttr + entry.attrCount; ++attr) {
    // Case always counts here, as the flag is ignored. A null URI finds attributes without a
    // namespace, and "*" is no wildcard.
    if (Attr(attr)->name == name && View(GetAttributeNamespace(attr)) == View(uri)) return attr;
  }
  return kPVNoAttribute;
}

// 0 stands for an unknown attribute and for one without a simple type.
PVUInt8 PVSchemaDocType::GetAttributeType(PVInt16 attr) const {
  const PVSchemaAttributeDecl* decl = Attr(attr);
  const PVSchemaTypeDef* type = decl ? grammar_->TypeAt(decl->type) : nullptr;
  return type && type->kind == PVSchemaTypeDef::kSimple ? type->typeCode : 0;
}

PVUInt8 PVSchemaDocType::GetDefaultKind(PVInt16 attr) const {
  const PVSchemaAttributeDecl* decl = Attr(attr);
  if (!decl) return kPVDefaultImplied;
  // A fixed value outranks a default, and both outrank required: a required attribute with a fixed
  // value reports fixed.
  if (decl->fixed) return kPVDefaultFixed;
  if (decl->hasDefault) return kPVDefaultValue;
  return decl->use == PVSchemaAttributeDecl::kRequired ? kPVDefaultRequired : kPVDefaultImplied;
}

const PVWChar* PVSchemaDocType::GetDefaultValue(PVInt16 attr) const {
  const PVSchemaAttributeDecl* decl = Attr(attr);
  // An empty default gives a pointer to an empty string; null means that there is no default.
  return decl && (decl->fixed || decl->hasDefault) ? decl->value.c_str() : nullptr;
}

PVInt32 PVSchemaDocType::ValidateAttributeValue(PVInt16 attr, const PVWChar* value, PVWChar* messageBuffer,
                                                std::size_t size) const {
  const PVSchemaAttributeDecl* decl = Attr(attr);
  const PVSchemaTypeDef* type = decl ? grammar_->TypeAt(decl->type) : nullptr;
  // With no simple type there is nothing to check, and the value passes.
  return type && type->kind == PVSchemaTypeDef::kSimple ? type->Validate(value, messageBuffer, size) : 0;
}

PVInt32 PVSchemaDocType::ValidateElementText(PVInt16 id, const PVWChar* text, PVWChar* messageBuffer,
                                             std::size_t size) const {
  const PVSchemaElementDecl* decl = Decl(id);
  if (!decl) return 0;
  // The fixed text is compared first, exactly, with null taken as empty. A text that equals it
  // must still pass the simple type below.
  if (decl->fixed && decl->fixedValue != View(text)) {
    if (messageBuffer && size > 0) {
      const std::u16string given(View(text));
      pvFormatMessageText(std::span<PVWChar>(messageBuffer, size), size, kFixedValueDiffers, given.c_str(),
                          decl->fixedValue.c_str());
    }
    return -1;
  }
  const PVSchemaTypeDef* simple = SimpleTypeOfText(id);
  return simple ? simple->Validate(text, messageBuffer, size) : 0;
}

PVInt32 PVSchemaDocType::GetValueCount(PVInt16 attr) const {
  // Code 10 is NOTATION, whose values are the notations of all schemas rather than the type's
  // enumeration. GetValue makes the same choice, so its n runs from 0 to this count less one.
  if (GetAttributeType(attr) == 10) return grammar_->NotationCount(0xFFFF);
  const PVSchemaAttributeDecl* decl = Attr(attr);
  const PVSchemaTypeDef* type = decl ? grammar_->TypeAt(decl->type) : nullptr;
  return type ? PVInt32(type->enumeration.size()) : 0;
}

const PVWChar* PVSchemaDocType::GetValue(PVInt16 attr, PVInt32 n) const {
  if (GetAttributeType(attr) == 10) {
    const PVSchemaNotation* notation = grammar_->NotationAt(n, 0xFFFF);
    return notation ? notation->name.c_str() : nullptr;
  }
  const PVSchemaAttributeDecl* decl = Attr(attr);
  const PVSchemaTypeDef* type = decl ? grammar_->TypeAt(decl->type) : nullptr;
  if (!type || n < 0 || std::size_t(n) >= type->enumeration.size()) return nullptr;
  return type->enumeration[std::size_t(n)].c_str();
}

// --- Namespaces ---------------------------------------------------------------------

const PVWChar* PVSchemaDocType::GetElementNamespace(PVInt16 id) const {
  const PVSchemaElementDecl* decl = Decl(id);
  return decl ? NamespaceOf(decl->schemaIndex, decl->enclosingScope != kPVSchemaNone, decl->form) : nullptr;
}

const PVWChar* PVSchemaDocType::GetAttributeNamespace(PVInt16 attr) const {
  if (attr < 0 || std::size_t(attr) >= attributes_.size()) return nullptr;
  const PVSchemaAttributeDecl* decl = Attr(attr);
  // The attribute declaration holds no schema index, so the upper half of the packed index
  // supplies it: 0x00010004 belongs to schema 1.
  return NamespaceOf(PVUInt16(attributes_[std::size_t(attr)] >> 16), decl->scope != kPVSchemaNone, decl->form);
}

// The unset target, -1, is outside the table and gives null.
const PVWChar* PVSchemaDocType::GetTargetNamespace() const { return GetNamespaceUri(grammar_->GetTargetNamespace()); }

const PVWChar* PVSchemaDocType::GetNamespaceUri(PVInt32 i) const {
  const PVSchemaRecord* record = grammar_->SchemaAt(i);
  return record && !record->uri.empty() ? record->uri.c_str() : nullptr;
}

const PVWChar* PVSchemaDocType::GetNamespacePrefix(PVInt32 i) const {
  const PVSchemaRecord* record = grammar_->SchemaAt(i);
  // An empty prefix comes back as an empty string, whereas GetNamespaceUri turns an empty URI into
  // null. Null here means that there is no such schema.
  return record ? record->prefix.c_str() : nullptr;
}
