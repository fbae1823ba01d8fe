/*
 * Answers a document type's questions from a compiled schema table by way of small integer ids.
 * Renumber walks the table and fills the shared state: one entry for each numbered element, a flat
 * list of attribute uses, and the name indexes. The look-up methods turn a name into an id, and
 * the other queries go from an id through its entry to the declaration and its type. Entries and
 * indexes hold pointers and views into the table, so Renumber has to run whenever the table is
 * replaced or refilled. Undeclared elements are appended behind the declared ones, and the lists
 * of children and parents are built when first asked for.
 */
#include "model/doctype/pvschemadoctype.h"

#include "base/core/pvformat.h"
#include "base/encoding/pvqname.h"
#include "model/doctype/pvschemaallgroupmatcher.h"
#include "model/doctype/pvschemacontentmatcher.h"
#include "schema/pvschemacomplextype.h"
#include "schema/pvschemaelementparticle.h"
#include "schema/pvschemaenumeration.h"
#include "schema/pvschemasimpletype.h"
#include "schema/pvschemawildcard.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string_view>
#include <unordered_set>

namespace {

constexpr PVUInt16 kFixedValueDiffers = 8199;
constexpr std::u16string_view kXsdNamespace = u"http://www.w3.org/2001/XMLSchema";
// What GetParents gives for an invalid id: a list with only its terminator, so a caller can walk
// it without a null test. GetChildren answers null instead.
constexpr PVInt16 kNoIds[] = {-1};
// At most 32767 ids are given, 0 to 32766. The number one past the last, used as the start or end
// of an attribute run, then still fits a signed 16-bit integer, so loops over a run end without
// overflow.
constexpr std::size_t kMaxIds = 0x7FFF;

// A null pointer must not reach the string_view constructor, which would read through it. Null and
// the empty string become equal here, which is how a missing namespace is compared throughout.
std::u16string_view View(const PVWChar* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

// Cuts at the first colon: "a:b" gives "b", "b" stays whole, and "a:" gives an empty name.
std::u16string_view LocalPart(std::u16string_view name) {
  const std::size_t colon = name.find(u':');
  return colon == std::u16string_view::npos ? name : name.substr(colon + 1);
}

// Folds only A to Z, so letters outside ASCII must be equal as they stand. The sizes are compared
// first because std::equal takes the second range to be as long as the first.
bool SameIgnoringCase(std::u16string_view a, std::u16string_view b) {
  auto fold = [](PVWChar c) { return c >= u'A' && c <= u'Z' ? PVWChar(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](PVWChar x, PVWChar y) {
           return fold(x) == fold(y);
         });
}

}  // namespace

// The table exists from the start and Read only swaps in another one, so the methods use table_
// without a null test.
PVSchemaDocType::PVSchemaDocType() : table_(std::make_unique<PVSchemaDeclTable>()) {}
PVSchemaDocType::~PVSchemaDocType() = default;

void PVSchemaDocType::Read(PVStream& stream) {
  auto read = std::make_unique<PVSchemaDeclTable>();
  read->Read(stream);
  table_ = std::move(read);
  // The swap has freed the old table, and the entries still point into it until this call rebuilds
  // them. Nothing may be asked of the object in between.
  Renumber();
}

// Works in two passes. The first gives out the element and attribute ids, the second fills in each
// entry's types; only then can the names be indexed, since the index reads both. Undeclared
// elements go too, as their entries are cleared together with the strings they view.
void PVSchemaDocType::Renumber() {
  entries_.clear();
  undeclaredNames_.clear();
  elementIds_.Clear();
  attributes_.clear();
  attributeIds_.clear();
  hasSkippingWildcards_ = false;
  // Elements of one type share its attribute declarations; a declaration
  // keeps the id of its first use.
  std::unordered_set<const PVSchemaAttributeDecl*> numbered;
  for (std::size_t k = 0; k < table_->GetGrammarCount(); ++k) {
    const PVSchemaGrammar& grammar = *table_->GetGrammar(PVUInt16(k));
    for (std::size_t l = 0; l < grammar.GetElementCount(); ++l) {
      PVSchemaElementDecl& decl = *grammar.GetElementDecl(PVUInt16(l));
      // A wildcard is held as an element declaration as well. It is looked at before the skip
      // below, which would otherwise pass over it.
      if (const PVSchemaWildcard* wildcard = decl.GetWildcard())
        hasSkippingWildcards_ |= wildcard->GetProcessContents() == PVSchemaWildcard::kSkip;
      // Ids are 16-bit: declarations past the last one get none.
      if (decl.abstract || decl.GetWildcard() || entries_.size() >= kMaxIds) {
        // Overwrites an id left by an earlier numbering. Other methods take a negative id to mean
        // that the declaration has no entry.
        decl.elementTypeId = kPVNoElement;
        continue;
      }
      // The attribute run starts at the next free attribute id and grows as uses are added. With 5
      // ids given out and 3 usable attributes, firstAttr is 5, attrCount ends at 3, and the run is
      // 5, 6 and 7.
      Entry entry{PVSchemaRef(PVUInt16(k), PVUInt16(l)), {}, {}, PVInt16(attributes_.size()), 0, {}, {}};
      const PVSchemaTypeDef* type = table_->GetTypeDef(decl.type);
      if (const PVSchemaComplexType* complex = type ? type->AsComplexType() : nullptr) {
        for (const PVSchemaRef use : complex->attributeUses) {
          PVSchemaAttributeDecl* attr = table_->GetAttributeDecl(use);
          if (!attr) continue;
          if (attr->use == PVSchemaAttributeDecl::kProhibited) {
            // A prohibited attribute takes no id and is not counted, so the run stays without
            // gaps.
            attr->attributeId = kPVNoAttribute;
            continue;
          }
          // The element keeps the attributes numbered so far; its count covers just those.
          if (attributes_.size() >= kMaxIds) break;
          // Two elements of one type with attributes a and b get the runs 0, 1 and 2, 3, while the
          // declaration of a keeps id 0. The way from an attribute id to its declaration is
          // therefore attributes_, and the id stored in the declaration does not tell which
          // element is meant.
          if (numbered.insert(attr).second) attr->attributeId = PVInt16(attributes_.size());
          // emplace leaves an existing key alone, so the map keeps the lowest id where a name
          // occurs twice in one run. Both sizes are read before the push_back calls, when they
          // equal the ids about to be taken. The key views the name inside the declaration.
          attributeIds_.emplace(AttributeKey{PVInt16(entries_.size()), attr->name}, PVInt16(attributes_.size()));
          attributes_.push_back({use, attr->name});
          ++entry.attrCount;
        }
      }
      // The id is the entry's index, so it must be taken before the push.
      decl.elementTypeId = PVInt16(entries_.size());
      entries_.push_back(std::move(entry));
    }
  }
  for (Entry& entry : entries_) {
    const PVSchemaElementDecl* decl = table_->GetElementDecl(entry.decl);
    entry.type = decl ? table_->GetTypeDef(decl->type) : nullptr;
    entry.complexType = entry.type ? entry.type->AsComplexType() : nullptr;
    entry.textType = FindSimpleTypeOfText(entry);
  }
  // Has to follow both passes: a type's local declarations may stand anywhere in the table, and
  // one without its new id yet would be left out or indexed under an old one.
  IndexElementNames();
  // Stays true if each grammar besides the main one is that of XML Schema itself or of the xml
  // namespace. One with an empty namespace URI turns it false as well.
  onlyOwnNamespace_ = true;
  for (std::size_t i = 0; i < table_->GetGrammarCount(); ++i) {
    if (i == table_->GetMainGrammarIndex()) continue;
    const std::u16string& uri = table_->GetGrammar(PVUInt16(i))->namespaceUri;
    if (uri.empty() || (uri != kXsdNamespace && uri != PVSchemaDeclTable::kXmlNamespace)) onlyOwnNamespace_ = false;
  }
}

// Each complex type is indexed once, however many elements share it, because local names are kept
// by type and not by element. Decl is used without a test since Renumber calls this while there
// are only declared entries.
void PVSchemaDocType::IndexElementNames() {
  std::unordered_set<const PVSchemaComplexType*> indexed;
  for (std::size_t id = 0; id < entries_.size(); ++id) {
    const PVSchemaElementDecl& decl = *Decl(PVInt16(id));
    if (decl.IsGlobal()) elementIds_.AddGlobal(View(table_->GetNamespaceURI(decl)), decl.name, PVInt16(id));
    const PVSchemaComplexType* type = ComplexTypeOf(PVInt16(id));
    if (type && indexed.insert(type).second) IndexLocalDeclarations(*type);
  }
}

// The numbered local declarations of the type, then of its complex bases,
// until the visitor answers true.
template <typename Visitor>
void PVSchemaDocType::ForEachLocalDeclaration(const PVSchemaComplexType& scope, Visitor visit) const {
  const PVSchemaComplexType* type = &scope;
  // The limit of 64 types ends the walk even if the chain of bases runs in a circle. The derived
  // type comes before its bases, so a visitor that stops at its first hit finds the nearest
  // declaration.
  for (int guard = 0; type && guard < 64; ++guard) {
    for (const PVSchemaRef local : type->localElements) {
      const PVSchemaElementDecl* decl = table_->GetElementDecl(local);
      if (decl && decl->elementTypeId >= 0 && visit(*decl)) return;
    }
    const PVSchemaTypeDef* base = table_->GetTypeDef(type->baseType);
    type = base ? base->AsComplexType() : nullptr;
  }
}

void PVSchemaDocType::IndexLocalDeclarations(const PVSchemaComplexType& scope) {
  ForEachLocalDeclaration(scope, [&](const PVSchemaElementDecl& decl) {
    elementIds_.AddLocal(scope, View(table_->GetNamespaceURI(decl)), decl.name, decl.elementTypeId);
    // False keeps the walk going, so the declarations of the bases are entered under the derived
    // type's scope too.
    return false;
  });
}

// --- Declarations -------------------------------------------------------------------

const PVSchemaElementDecl* PVSchemaDocType::Decl(PVInt16 id) const {
  // Null for an undeclared element as well as for an id out of range; callers that must tell them
  // apart ask IsValid.
  return IsValid(id) ? table_->GetElementDecl(entries_[std::size_t(id)].decl) : nullptr;
}

const PVSchemaTypeDef* PVSchemaDocType::TypeOf(PVInt16 id) const {
  return IsValid(id) ? entries_[std::size_t(id)].type : nullptr;
}

const PVSchemaComplexType* PVSchemaDocType::ComplexTypeOf(PVInt16 id) const {
  return IsValid(id) ? entries_[std::size_t(id)].complexType : nullptr;
}

const PVSchemaAttributeDecl* PVSchemaDocType::Attr(PVInt16 attr) const {
  // The index is an attribute id from an element's run, and several ids can lead to the same
  // declaration.
  if (attr < 0 || std::size_t(attr) >= attributes_.size()) return nullptr;
  return table_->GetAttributeDecl(attributes_[std::size_t(attr)].use);
}

const PVSchemaSimpleType* PVSchemaDocType::SimpleTypeOf(const PVSchemaAttributeDecl* decl) const {
  const PVSchemaTypeDef* type = decl ? table_->GetTypeDef(decl->type) : nullptr;
  return type ? type->AsSimpleType() : nullptr;
}

bool PVSchemaDocType::NamespaceMatches(const PVSchemaElementDecl& decl, const PVWChar* uri) const {
  const std::u16string_view wanted = View(uri);
  return wanted == u"*" || wanted == View(table_->GetNamespaceURI(decl));
}

bool PVSchemaDocType::UndeclaredNamespaceMatches(PVInt16 id, const PVWChar* uri) const {
  const std::u16string_view wanted = View(uri);
  // Reads the entry without a range test, so the id must be valid.
  return wanted == u"*" || wanted == entries_[std::size_t(id)].undeclaredUri;
}

PVSchemaRef PVSchemaDocType::ElementDeclRef(PVInt16 id) const {
  return IsValid(id) ? entries_[std::size_t(id)].decl : PVSchemaRef::None();
}

PVInt16 PVSchemaDocType::ElementIdOfDecl(PVSchemaRef decl) const {
  const PVSchemaElementDecl* found = table_->GetElementDecl(decl);
  return found ? found->elementTypeId : kPVNoElement;
}

PVInt16 PVSchemaDocType::AddUndeclaredElement(std::u16string_view uri, std::u16string_view localName) {
  // There is no search for an entry of the same name: each successful call adds another one.
  if (localName.empty() || entries_.size() >= kMaxIds) return kPVNoElement;
  // No content model names it: it has no children and is no one's child.
  const std::u16string_view keptUri = undeclaredNames_.emplace_back(uri);
  // Views the string in the deque and not the caller's text, which may be gone later. ElementName
  // and GetElementNamespace also rely on the view covering a whole string with its terminator.
  const std::u16string_view keptName = undeclaredNames_.emplace_back(localName);
  // The entry gets an empty attribute run, no type, and a list of parents that holds only the
  // terminator.
  Entry entry{PVSchemaRef::None(), keptUri, keptName, PVInt16(attributes_.size()), 0, {}, {-1}};
  // Marking the lists as built keeps a later GetParents for this id from starting the pass over
  // all elements again.
  entry.childrenBuilt = entry.parentsBuilt = true;
  // This can move the entries in memory, so no reference to one may be held across a call.
  entries_.push_back(std::move(entry));
  const PVInt16 id = PVInt16(entries_.size() - 1);
  elementIds_.AddUndeclared(keptUri, keptName, id);
  return id;
}

PVInt16 PVSchemaDocType::AddUndeclaredElement(const PVWChar* name) {
  // The prefix is dropped without being resolved, so "p:note" is kept as "note" in no namespace.
  return AddUndeclaredElement(u"", LocalPart(View(name)));
}

bool PVSchemaDocType::IsUndeclaredElement(PVInt16 id) const {
  return IsValid(id) && entries_[std::size_t(id)].decl.IsNone();
}

bool PVSchemaDocType::LabelTakes(PVSchemaRef label, PVInt16 id) const {
  // Declared elements are matched by declaration. An undeclared one has none to compare, so only a
  // label that is a wildcard can take it, judged by its namespace alone.
  if (!IsUndeclaredElement(id)) return pvSchemaLabelTakes(*table_, label, ElementDeclRef(id));
  const PVSchemaElementDecl* decl = table_->GetElementDecl(label);
  const PVSchemaWildcard* wildcard = decl ? decl->GetWildcard() : nullptr;
  return wildcard && wildcard->TakesUndeclared(entries_[std::size_t(id)].undeclaredUri);
}

bool PVSchemaDocType::IsSkippingWildcard(PVSchemaRef label) const {
  const PVSchemaElementDecl* decl = table_->GetElementDecl(label);
  const PVSchemaWildcard* wildcard = decl ? decl->GetWildcard() : nullptr;
  return wildcard && wildcard->GetProcessContents() == PVSchemaWildcard::kSkip;
}

const PVSchemaWildcard* PVSchemaDocType::AttributeWildcardFor(PVInt16 id, std::u16string_view uri) const {
  // Null stands for three cases alike: no complex type, no attribute wildcard, or a namespace it
  // does not allow. The pointer leads into the type, so it lasts only as long as the table.
  const PVSchemaComplexType* type = ComplexTypeOf(id);
  const PVSchemaWildcard* wildcard = type && type->attributeWildcard ? &*type->attributeWildcard : nullptr;
  return wildcard && wildcard->Allows(uri) ? wildcard : nullptr;
}

const PVSchemaAttributeDecl* PVSchemaDocType::GlobalAttributeDecl(std::u16string_view uri,
                                                                  std::u16string_view name) const {
  // 0xFFFF is the answer for a namespace without a grammar. The scope none in the look-up asks for
  // a global declaration.
  const PVUInt16 grammar = table_->FindGrammar(uri);
  return grammar != 0xFFFF ? table_->FindAttributeDecl(name, grammar, PVSchemaRef::None()) : nullptr;
}

bool PVSchemaDocType::WildcardTakesAttribute(PVInt16 id, std::u16string_view uri, std::u16string_view name) const {
  const PVSchemaWildcard* wildcard = AttributeWildcardFor(id, uri);
  if (!wildcard) return false;
  return wildcard->GetProcessContents() != PVSchemaWildcard::kStrict || GlobalAttributeDecl(uri, name);
}

PVInt32 PVSchemaDocType::ValidateWildcardAttributeValue(PVInt16 id, std::u16string_view uri, std::u16string_view name,
                                                        const PVWChar* value, PVWChar* messageBuffer,
                                                        std::size_t size) const {
  const PVSchemaWildcard* wildcard = AttributeWildcardFor(id, uri);
  // Zero is the passing result here and in the other value checks.
  if (!wildcard || wildcard->GetProcessContents() == PVSchemaWildcard::kSkip) return 0;
  const PVSchemaSimpleType* type = SimpleTypeOf(GlobalAttributeDecl(uri, name));
  return type ? type->Validate(table_.get(), View(value), messageBuffer, size) : 0;
}

// An element type's local name and namespace as the markup names it.
std::u16string_view PVSchemaDocType::LocalNameOf(PVInt16 id) const {
  const PVSchemaElementDecl* decl = Decl(id);
  if (decl) return decl->name;
  return IsValid(id) ? entries_[std::size_t(id)].undeclaredName : std::u16string_view();
}

// --- Content matchers ---------------------------------------------------------------

PVModelMatcher* PVSchemaDocType::CreateContentMatcher(PVInt16 id, PVValidator*) {
  // Tries the in-place matcher first and copies it to the heap, so both ways of opening an element
  // share the same rules. The caller owns the result.
  std::optional<PVSchemaContentMatcher> automaton;
  if (MakeContentMatcher(id, automaton)) return new PVSchemaContentMatcher(*automaton);
  const PVSchemaComplexType* complex = ComplexTypeOf(id);
  // MakeContentMatcher refuses just two cases, an invalid id and a non-empty all group. With the
  // first answered by null here, the root below is known to exist.
  if (!complex) return nullptr;
  return new PVSchemaAllGroupMatcher(*this, *complex->contentModel.GetRoot(), complex->mixed);
}

bool PVSchemaDocType::MakeContentMatcher(PVInt16 id, std::optional<PVSchemaContentMatcher>& out) const {
  using Text = PVSchemaContentMatcher::Text;
  out.reset();
  if (!IsValid(id)) return false;
  const PVSchemaTypeDef* type = TypeOf(id);
  // Undeclared elements come this way too, since their entries have no type.
  if (!type || type->GetKind() == PVSchemaTypeDef::kAnyType) {
    out.emplace(*this, nullptr, Text::kTaken);
    // A new matcher stands in state 0, where a null model would take no element. Setting the
    // special state is what opens it to any content.
    out->SetState(kPVMatchAnything);
    return true;
  }
  const PVSchemaComplexType* complex = ComplexTypeOf(id);
  // Simple types and simple content: text is taken and, without a model, no element is.
  if (!complex || !complex->simpleContentType.IsNone()) {
    out.emplace(*this, nullptr, Text::kTaken);
    return true;
  }
  const PVSchemaContentModel& model = complex->contentModel;
  const PVSchemaGroupParticle* root = model.GetRoot();
  // Emptiness is tested first, so an all group without content still gets the ordinary matcher,
  // with a null model.
  if (!model.IsEmpty() && root && root->compositor == PVSchemaGroupParticle::kAll) return false;
  out.emplace(*this, model.IsEmpty() ? nullptr : &model, complex->mixed ? Text::kTaken : Text::kRefused);
  return true;
}

// --- Elements -----------------------------------------------------------------------

bool PVSchemaDocType::IsGlobalElement(PVInt16 id) const {
  const PVSchemaElementDecl* decl = Decl(id);
  // An id without a declaration counts as global, be it undeclared or out of range.
  return !decl || decl->IsGlobal();
}

PVInt32 PVSchemaDocType::GetLocalElementCount(PVInt16 id) const {
  // Counts the type's own local declarations, without those of its bases. Some may have no id, so
  // GetLocalElementId can give none for an index within the count.
  const PVSchemaComplexType* type = ComplexTypeOf(id);
  return type ? PVInt32(type->localElements.GetSize()) : 0;
}

PVInt16 PVSchemaDocType::GetLocalElementId(PVInt16 id, PVInt32 n) const {
  const PVSchemaComplexType* type = ComplexTypeOf(id);
  if (!type || n < 0 || std::size_t(n) >= type->localElements.GetSize()) return kPVNoElement;
  const PVSchemaElementDecl* decl = table_->GetElementDecl(type->localElements[std::size_t(n)]);
  return decl ? decl->elementTypeId : kPVNoElement;
}

PVInt16 PVSchemaDocType::ElementIdByName(const PVWChar* name) const {
  if (!name) return kPVNoElement;
  // Zero means that the name is no pseudo element; since 0 is also the id of the first real
  // element, the search below must still run.
  if (const PVInt16 pseudo = PseudoElementId(name)) return pseudo;
  const std::u16string_view local = LocalPart(name);
  // Namespace and scope play no part: the lowest id with the local name wins.
  for (std::size_t id = 0; id < entries_.size(); ++id) {
    if (LocalNameOf(PVInt16(id)) == local) return PVInt16(id);
  }
  return kPVNoElement;
}

PVInt16 PVSchemaDocType::ElementIdByQName(const PVQName& qname) const {
  if (qname.GetLocalName().empty()) return kPVNoElement;
  for (std::size_t id = 0; id < entries_.size(); ++id) {
    if (LocalNameOf(PVInt16(id)) != qname.GetLocalName()) continue;
    const PVSchemaElementDecl* decl = Decl(PVInt16(id));
    // An undeclared element has no declaration to ask, so its own stored namespace is compared.
    // Scope is not considered here, unlike in ElementIdByNamespaceAndName.
    if (decl ? NamespaceMatches(*decl, qname.GetNamespace().c_str())
             : UndeclaredNamespaceMatches(PVInt16(id), qname.GetNamespace().c_str()))
      return PVInt16(id);
  }
  return kPVNoElement;
}

PVInt16 PVSchemaDocType::ElementIdByQNameUnder(PVInt16 parentId, const PVQName& qname) const {
  return ElementIdByNamespaceAndName(qname.GetNamespace().c_str(), qname.GetLocalName().c_str(), parentId);
}

PVInt16 PVSchemaDocType::ElementIdByNamespaceAndName(const PVWChar* uri, const PVWChar* localName,
                                                     PVInt16 parentId) const {
  if (!localName) return kPVNoElement;
  const std::u16string_view wanted = View(uri), name = View(localName);
  if (wanted == u"*") return ElementIdInAnyNamespace(name, parentId);
  // A parent that is invalid or has no complex type gives a null scope.
  return elementIds_.Find(ComplexTypeOf(parentId), wanted, name);
}

PVInt16 PVSchemaDocType::ElementIdInAnyNamespace(std::u16string_view localName, PVInt16 parentId) const {
  // Searches the local declarations in the parent's scope first, then the globals, then the
  // undeclared elements. A local declaration therefore hides a global one of the same name.
  PVInt16 found = kPVNoElement;
  if (const PVSchemaComplexType* type = ComplexTypeOf(parentId)) {
    ForEachLocalDeclaration(*type, [&](const PVSchemaElementDecl& decl) {
      if (decl.name == localName) found = decl.elementTypeId;
      return found >= 0;
    });
    if (found >= 0) return found;
  }
  for (std::size_t id = 0; id < entries_.size(); ++id) {
    const PVSchemaElementDecl* decl = Decl(PVInt16(id));
    if (decl && decl->IsGlobal() && decl->name == localName) return PVInt16(id);
  }
  for (std::size_t id = 0; id < entries_.size(); ++id) {
    if (IsUndeclaredElement(PVInt16(id)) && LocalNameOf(PVInt16(id)) == localName) return PVInt16(id);
  }
  return kPVNoElement;
}

const PVWChar* PVSchemaDocType::ElementName(PVInt16 id) const {
  if (const PVWChar* pseudo = PseudoElementName(id)) return pseudo;
  const PVSchemaElementDecl* decl = Decl(id);
  if (decl) return decl->name.c_str();
  // An undeclared element's name views a whole kept string: it ends in a 0.
  return IsValid(id) ? entries_[std::size_t(id)].undeclaredName.data() : nullptr;
}

void PVSchemaDocType::ElementQName(PVQName& out, PVInt16 id) const {
  const PVWChar* name = ElementName(id);
  out = PVQName::FromParts(View(GetElementNamespace(id)), View(name));
}

PVUInt8 PVSchemaDocType::GetContentKind(PVInt16 id) const {
  const PVSchemaTypeDef* type = TypeOf(id);
  // The same test as in MakeContentMatcher, so that the reported kind and the matcher agree.
  if (!type || type->GetKind() == PVSchemaTypeDef::kAnyType) return kPVContentAny;
  const PVSchemaComplexType* complex = type->AsComplexType();
  if (!complex) return kPVContentMixed;  // text only
  // Text-only content is reported as mixed; IsTextOnly tells the two apart. The mixed flag is
  // tested before emptiness, so a mixed type without elements is not reported as empty.
  if (!complex->simpleContentType.IsNone() || complex->mixed) return kPVContentMixed;
  return complex->contentModel.IsEmpty() ? kPVContentEmpty : kPVContentElement;
}

bool PVSchemaDocType::IsTextOnly(PVInt16 id) const { return SimpleTypeOfText(id) != nullptr; }

// The simple type that governs the element's text: its own, or the simple
// content type of its complex type.
const PVSchemaSimpleType* PVSchemaDocType::SimpleTypeOfText(PVInt16 id) const {
  return IsValid(id) ? entries_[std::size_t(id)].textType : nullptr;
}

const PVSchemaSimpleType* PVSchemaDocType::FindSimpleTypeOfText(const Entry& entry) const {
  // A complex type is judged by its simple content type alone, so one with element content gives
  // null. Renumber must have set the entry's types before this runs.
  const PVSchemaTypeDef* type = entry.complexType ? table_->GetTypeDef(entry.complexType->simpleContentType) : entry.type;
  return type ? type->AsSimpleType() : nullptr;
}

// The element types of the content in document order, each once.
void PVSchemaDocType::CollectChildren(const PVSchemaGroupParticle& root, std::vector<PVInt16>& out) const {
  // A stack of its own takes the place of recursion through nested groups.
  std::vector<const PVSchemaParticle*> pending{&root};
  while (!pending.empty()) {
    const PVSchemaParticle* particle = pending.back();
    pending.pop_back();
    if (particle->IsGroup()) {
      const auto& children = static_cast<const PVSchemaGroupParticle*>(particle)->GetChildren();
      // Pushed in reverse so that the first child is popped first. For (a, (b, c), d) the stack
      // yields a, then the group, which yields b and c, then d.
      for (auto child = children.rbegin(); child != children.rend(); ++child) pending.push_back(child->get());
      continue;
    }
    const PVSchemaElementDecl* decl =
        table_->GetElementDecl(static_cast<const PVSchemaElementParticle*>(particle)->element);
    // Abstract elements and wildcards have no id and so add nothing to the list.
    if (decl && decl->elementTypeId >= 0 && std::find(out.begin(), out.end(), decl->elementTypeId) == out.end())
      out.push_back(decl->elementTypeId);
  }
}

const PVInt16* PVSchemaDocType::GetChildren(PVInt16 id) const {
  if (!IsValid(id)) return nullptr;
  const Entry& entry = entries_[std::size_t(id)];
  // The flag is needed because an empty list is a valid result too; without it, childless elements
  // would be walked at each call.
  if (!entry.childrenBuilt) {
    entry.childrenBuilt = true;
    const PVSchemaTypeDef* type = TypeOf(id);
    if (type && type->AsSimpleType()) {
      entry.children = {kPVCommentElement};
    } else if (const PVSchemaComplexType* complex = type ? type->AsComplexType() : nullptr) {
      if (complex->mixed) entry.children.push_back(kPVCommentElement);
      if (const PVSchemaGroupParticle* root = complex->contentModel.GetRoot()) CollectChildren(*root, entry.children);
    }
    // Only a list with members gets the terminator; one left empty is answered with null below.
    if (!entry.children.empty()) entry.children.push_back(-1);
  }
  return entry.children.empty() ? nullptr : entry.children.data();
}

// Every element's parents in one pass over the children lists, the first
// time any is asked for: asked element by element (as the pretty printing
// defaults do for every element), each list alone would walk them all.
const PVInt16* PVSchemaDocType::GetParents(PVInt16 id) const {
  if (!IsValid(id)) return kNoIds;
  if (!entries_[std::size_t(id)].parentsBuilt) {
    // Undeclared entries already hold a terminator. It is taken out here so that the loop at the
    // end leaves exactly one in each list.
    for (const Entry& entry : entries_) entry.parents.clear();
    // A mixed parent's list starts with the #PCDATA symbol (-2): only the
    // terminator ends the walk, so that mixed parents are found too. Each
    // child stands once in a list.
    for (std::size_t parent = 0; parent < entries_.size(); ++parent) {
      for (const PVInt16* child = GetChildren(PVInt16(parent)); child && *child != -1; ++child)
        if (IsValid(*child)) entries_[std::size_t(*child)].parents.push_back(PVInt16(parent));
    }
    // If element 0 holds 1 and 2, and 1 holds 2, the list of 2 ends up as 0, 1, -1. All lists are
    // finished together, so the pass need not run again for another id.
    for (const Entry& entry : entries_) {
      entry.parents.push_back(-1);
      entry.parentsBuilt = true;
    }
  }
  return entries_[std::size_t(id)].parents.data();
}

// --- Attributes ---------------------------------------------------------------------

const PVWChar* PVSchemaDocType::AttributeName(PVInt16 attr) const {
  const PVSchemaAttributeDecl* decl = Attr(attr);
  return decl ? decl->name.c_str() : nullptr;
}

void PVSchemaDocType::AttributeQName(PVQName& out, PVInt16 attr) const {
  out = PVQName::FromParts(View(GetAttributeNamespace(attr)), View(AttributeName(attr)));
}

PVInt16 PVSchemaDocType::FirstAttributeId(PVInt16 id) const {
  // For an element without attributes this is where the next run would start, so it means
  // something only together with GetAttributeCount.
  return IsValid(id) ? entries_[std::size_t(id)].firstAttr : kPVNoAttribute;
}

PVInt32 PVSchemaDocType::GetAttributeCount(PVInt16 id) const {
  return IsValid(id) ? entries_[std::size_t(id)].attrCount : 0;
}

PVInt16 PVSchemaDocType::AttributeIdByName(const PVWChar* name, PVInt16 id, bool matchCase) const {
  if (!name || !IsValid(id)) return kPVNoAttribute;
  const Entry& entry = entries_[std::size_t(id)];
  for (PVInt16 attr = entry.firstAttr; attr < entry.firstAttr + entry.attrCount; ++attr) {
    // Attr cannot be null here: Renumber numbers only uses whose declaration it found. The
    // namespace is ignored, so the first attribute with the local name is taken.
    const std::u16string& own = Attr(attr)->name;
    if (matchCase ? own == name : SameIgnoringCase(own, name)) return attr;
  }
  return kPVNoAttribute;
}

PVInt16 PVSchemaDocType::AttributeIdByNamespaceAndName(const PVWChar* uri, const PVWChar* name, PVInt16 id,
                                                       bool) const {
  if (!name || !IsValid(id)) return kPVNoAttribute;
  const std::u16string_view wanted = name, wantedUri = View(uri);
  const auto first = attributeIds_.find(AttributeKey{id, wanted});
  if (first == attributeIds_.end()) return kPVNoAttribute;
  if (View(GetAttributeNamespace(first->second)) == wantedUri) return first->second;
  // An attribute of the same local name in another namespace may follow.
  const Entry& entry = entries_[std::size_t(id)];
  // No lower id of the run bears the name, so the scan starts behind the first hit. If the name
  // stands at 10 and 12 in different namespaces, the map gives 10 and the scan tries 11 and 12.
  for (PVInt16 attr = PVInt16(first->second + 1); attr < entry.firstAttr + entry.attrCount; ++attr) {
    if (attributes_[std::size_t(attr)].name == wanted && View(GetAttributeNamespace(attr)) == wantedUri) return attr;
  }
  return kPVNoAttribute;
}

std::size_t PVSchemaDocType::AttributeKeyHash::operator()(const AttributeKey& key) const {
  // Uses both members, as the equality does, so equal keys have equal hashes and one name under
  // different elements is told apart.
  return std::hash<std::u16string_view>()(key.name) * 31 + std::size_t(key.element);
}

PVUInt8 PVSchemaDocType::GetAttributeType(PVInt16 attr) const {
  const PVSchemaSimpleType* type = SimpleTypeOf(Attr(attr));
  return type ? type->GetAttributeTypeCode(table_.get()) : PVSchemaSimpleType::kCodeText;
}

PVUInt8 PVSchemaDocType::GetDefaultKind(PVInt16 attr) const {
  const PVSchemaAttributeDecl* decl = Attr(attr);
  if (!decl) return kPVDefaultImplied;
  // The order decides what is reported: a required attribute with a fixed value counts as fixed,
  // not as required.
  if (decl->fixed) return kPVDefaultFixed;
  if (decl->hasDefault) return kPVDefaultValue;
  return decl->use == PVSchemaAttributeDecl::kRequired ? kPVDefaultRequired : kPVDefaultImplied;
}

const PVWChar* PVSchemaDocType::GetDefaultValue(PVInt16 attr) const {
  const PVSchemaAttributeDecl* decl = Attr(attr);
  // Null means that there is no default, which differs from a default that is the empty string.
  return decl && (decl->fixed || decl->hasDefault) ? decl->value.c_str() : nullptr;
}

PVInt32 PVSchemaDocType::ValidateAttributeValue(PVInt16 attr, const PVWChar* value, PVWChar* messageBuffer,
                                                std::size_t size) const {
  const PVSchemaSimpleType* type = SimpleTypeOf(Attr(attr));
  return type ? type->Validate(table_.get(), View(value), messageBuffer, size) : 0;
}

PVInt32 PVSchemaDocType::ValidateElementText(PVInt16 id, const PVWChar* text, PVWChar* messageBuffer,
                                             std::size_t size) const {
  const PVSchemaElementDecl* decl = Decl(id);
  if (!decl) return 0;
  // A mismatch ends the check before the type is asked. An undeclared element has passed already,
  // having neither a fixed value nor a type.
  if (decl->fixed && decl->value != View(text)) {
    if (messageBuffer && size > 0) {
      // The formatter is given a terminated string, and text may be null; the copy turns null into
      // an empty one.
      const std::u16string given(View(text));
      pvFormatMessageText(std::span<PVWChar>(messageBuffer, size), size, kFixedValueDiffers, given.c_str(),
                          decl->value.c_str());
    }
    // The failure is reported even if the caller gave no buffer for the message.
    return -1;
  }
  const PVSchemaSimpleType* simple = SimpleTypeOfText(id);
  return simple ? simple->Validate(table_.get(), View(text), messageBuffer, size) : 0;
}

PVInt32 PVSchemaDocType::GetValueCount(PVInt16 attr) const {
  // A notation attribute offers the schema's notations and not an enumeration. GetValue makes the
  // same choice, so that an index below this count refers to the same list.
  if (GetAttributeType(attr) == PVSchemaSimpleType::kCodeNotation)
    return PVInt32(table_->GetNotationCount(kPVSchemaNoGrammar));
  const PVSchemaSimpleType* type = SimpleTypeOf(Attr(attr));
  const PVSchemaEnumeration* values = type ? type->GetEnumeration(table_.get()) : nullptr;
  return values ? PVInt32(values->GetCount()) : 0;
}

const PVWChar* PVSchemaDocType::GetValue(PVInt16 attr, PVInt32 n) const {
  if (GetAttributeType(attr) == PVSchemaSimpleType::kCodeNotation) {
    const PVSchemaNotationDecl* notation = table_->GetNotation(n, kPVSchemaNoGrammar);
    return notation ? notation->name.c_str() : nullptr;
  }
  const PVSchemaSimpleType* type = SimpleTypeOf(Attr(attr));
  const PVSchemaEnumeration* values = type ? type->GetEnumeration(table_.get()) : nullptr;
  if (!values || n < 0 || std::size_t(n) >= values->GetCount()) return nullptr;
  return values->GetAt(std::size_t(n)).c_str();
}

// --- Namespaces ---------------------------------------------------------------------

const PVWChar* PVSchemaDocType::GetElementNamespace(PVInt16 id) const {
  const PVSchemaElementDecl* decl = Decl(id);
  if (decl) return table_->GetNamespaceURI(*decl);
  const std::u16string_view uri = IsValid(id) ? entries_[std::size_t(id)].undeclaredUri : std::u16string_view();
  // An empty namespace is given as null, as GetNamespaceUri does.
  return uri.empty() ? nullptr : uri.data();
}

const PVWChar* PVSchemaDocType::GetAttributeNamespace(PVInt16 attr) const {
  const PVSchemaAttributeDecl* decl = Attr(attr);
  return decl ? table_->GetNamespaceURI(*decl) : nullptr;
}

const PVWChar* PVSchemaDocType::GetTargetNamespace() const { return GetNamespaceUri(table_->GetMainGrammarIndex()); }

const PVWChar* PVSchemaDocType::GetNamespaceUri(PVInt32 i) const {
  // The sign is tested before the cast, which would turn -1 into 65535.
  const PVSchemaGrammar* grammar = i >= 0 ? table_->GetGrammar(PVUInt16(i)) : nullptr;
  return grammar && !grammar->namespaceUri.empty() ? grammar->namespaceUri.c_str() : nullptr;
}

const PVWChar* PVSchemaDocType::GetNamespacePrefix(PVInt32 i) const {
  const PVSchemaGrammar* grammar = i >= 0 ? table_->GetGrammar(PVUInt16(i)) : nullptr;
  // An empty prefix comes back as an empty string, unlike an empty URI; null means only that there
  // is no such grammar.
  return grammar ? grammar->defaultPrefix.c_str() : nullptr;
}
