/*
 * Implements the part of a document type that does not depend on where its rules come from. A
 * derived class supplies elements, attributes and namespaces through the virtual functions, and
 * the shared methods here read them back through those same calls, so the grammar must be loaded
 * before they are used. Optional operations get neutral answers that a derived class overrides as
 * needed. The namespace list, the element property records and the table ids are made on first
 * demand, while the pretty-printing lists and the preserve-space set change when a caller sets,
 * derives or resets them.
 */
#include "model/doctype/pvdoctype.h"

#include "model/customization/pvcustomizationstores.h"
#include "model/customization/pvelementproperties.h"
#include "model/writer/pvprettyprintsettings.h"
#include "model/nodes/pvtableroles.h"
#include "model/nodes/pvxmlnames.h"

#include <algorithm>
#include <string_view>

namespace {

struct PseudoName {
  PVInt16 id;
  const PVWChar* name;
};

// Name lookups stop before the last row: ".NONSGML" is only ever an answer.
constexpr PseudoName kPseudoNames[] = {
    {kPVCommentElement, u".COMMENT"}, {kPVProcInsElement, u".PROCINS"},
    {kPVMarkSecElement, u".MARKSEC"}, {kPVEntRefElement, u".ENTREF"},
    {kPVCharRefElement, u".CHARREF"}, {kPVDocumentElement, u".DOCUMENT"},
    {kPVNoElement, u".NONSGML"},
};

// Holds just the terminator, so a caller can walk it like a real id list without a null test.
constexpr PVInt16 kNoIds[] = {-1};

// Turns null into an empty view, so callers cover null and empty text with one empty() test.
std::u16string_view View(const PVWChar* text) {
  return text ? std::u16string_view(text) : std::u16string_view();
}

// XML itself binds these two namespaces to xml and xmlns, so they never take part in the prefix
// list.
bool IsReservedNamespace(std::u16string_view uri) {
  return uri == kPVXmlNamespace || uri == kPVXmlnsNamespace;
}

// The last segment of a namespace URI when it can serve as a prefix.
std::u16string PrefixFromUri(std::u16string_view uri) {
  // Without a slash the whole URI is the candidate: "a/b/book" gives "book", "book" gives "book",
  // and "a/b/" gives nothing.
  const auto slash = uri.rfind(u'/');
  const std::u16string_view tail = slash == std::u16string_view::npos ? uri : uri.substr(slash + 1);
  if (tail.empty()) return {};
  for (PVWChar c : tail) {
    // A colon would be read as the separator between prefix and local name, so one colon rejects
    // the whole segment.
    if (c == u':' || !pvIsXmlNameChar(c)) return {};
  }
  return std::u16string(tail);
}

}  // namespace

// The stores exist from the start, which lets ResetCustomization use custom_ without a null test.
PVDocType::PVDocType() : custom_(std::make_unique<PVCustomizationStores>()) {}
// Defined here because the header only forward-declares the types held by unique_ptr; deleting
// them needs the full definitions included above.
PVDocType::~PVDocType() = default;

// --- Neutral answers of the virtual operations --------------------------------

PVModelMatcher* PVDocType::CreateContentMatcher(PVInt16, PVValidator*) { return nullptr; }
// This answer and the next two belong together: all elements are global and none has local ones. A
// kind with local elements has to override the three consistently.
bool PVDocType::IsGlobalElement(PVInt16) const { return true; }
PVInt32 PVDocType::GetLocalElementCount(PVInt16) const { return 0; }
PVInt16 PVDocType::GetLocalElementId(PVInt16, PVInt32) const { return kPVNoElement; }
void PVDocType::SetCaseSensitive(bool) {}
void PVDocType::SetTablesFlag(bool) {}
bool PVDocType::GetTablesFlag() const { return false; }
bool PVDocType::IsAddedElement(PVInt16) const { return false; }
bool PVDocType::IsAddedAttribute(PVInt16) const { return false; }
bool PVDocType::HasAddedValues(PVInt16) const { return false; }
PVInt16 PVDocType::AddElement(const PVWChar*, PVUInt8, PVInt32, const PVWChar*, bool,
                              const PVWChar* const*) {
  return kPVNoElement;
}
void PVDocType::AddInclusion(PVInt16, PVInt16) {}
PVInt16 PVDocType::AddAttribute(PVInt16, const PVWChar*, PVUInt8, const PVWChar* const*, PVInt32,
                                PVUInt8, const PVWChar*, bool, const PVWChar*) {
  return kPVNoAttribute;
}
void PVDocType::AddAttributeValue(PVInt16, const PVWChar*) {}
void PVDocType::ActivateForParser() {}

PVInt16 PVDocType::FirstElementId() const { return 0; }
// Assumes that ids are consecutive. An override may skip ids or return a negative one to end the
// walk, since the loops below also stop on a negative id.
PVInt16 PVDocType::NextElementId(PVInt16 id) const { return PVInt16(id + 1); }
bool PVDocType::IsValidElementId(PVInt16 id) const { return id >= 0 && id < GetElementCount(); }
bool PVDocType::IsUndeclaredElement(PVInt16) const { return false; }
PVInt16 PVDocType::AddUndeclaredElement(const PVWChar*) { return kPVNoElement; }

PVInt16 PVDocType::ElementIdByQNameAt(const PVNode*, const PVQName& qname) const {
  return ElementIdByQName(qname);
}
PVInt16 PVDocType::ElementIdByQNameUnder(PVInt16, const PVQName& qname) const {
  return ElementIdByQName(qname);
}
PVInt16 PVDocType::ElementIdByNamespaceAndName(const PVWChar*, const PVWChar* localName,
                                               PVInt16) const {
  return localName ? ElementIdByName(localName) : kPVNoElement;
}
void PVDocType::SetContentKind(PVInt16, PVUInt8) {}
const PVInt16* PVDocType::GetInclusions(PVInt16) const { return kNoIds; }
const PVWChar* PVDocType::GetElementDescription(PVInt16) const { return nullptr; }
bool PVDocType::HasElementMarker(PVInt16) const { return false; }

const PVWChar* PVDocType::GetAttributeHelp(PVInt16) const { return nullptr; }
PVInt16 PVDocType::AttributeIdByNamespaceAndName(const PVWChar*, const PVWChar* name, PVInt16 id,
                                                 bool matchCase) const {
  return AttributeIdByName(name, id, matchCase);
}
PVInt16 PVDocType::FirstAttributeIdChecked(PVInt16 id) const {
  // Turns away pseudo ids and -1 before the derived class sees them, so FirstAttributeId need not
  // expect a negative id.
  return id < 0 ? kPVNoAttribute : FirstAttributeId(id);
}

const PVWChar* PVDocType::GetElementNamespace(PVInt16) const { return nullptr; }
const PVWChar* PVDocType::GetAttributeNamespace(PVInt16) const { return nullptr; }
const PVWChar* PVDocType::GetTargetNamespace() const { return nullptr; }
PVInt32 PVDocType::GetNamespaceCount() const { return 0; }
const PVWChar* PVDocType::GetNamespaceUri(PVInt32) const { return nullptr; }
const PVWChar* PVDocType::GetNamespacePrefix(PVInt32) const { return nullptr; }
bool PVDocType::NamespaceHasUnqualifiedElements(PVInt32) const { return false; }
bool PVDocType::NamespaceHasQualifiedAttributes(PVInt32) const { return false; }
void PVDocType::CompleteQName(PVQName&, const PVNode*) const {}
bool PVDocType::UsesOnlyOwnNamespace() const { return false; }

bool PVDocType::IsTextOnly(PVInt16) const { return false; }
PVInt32 PVDocType::ValidateAttributeValue(PVInt16, const PVWChar*, PVWChar*, std::size_t) const {
  return 0;
}
PVInt32 PVDocType::ValidateElementText(PVInt16, const PVWChar*, PVWChar*, std::size_t) const {
  return 0;
}
// Compares exactly, including case, and returns the position of the first match. A null from
// GetValue counts as empty text.
PVInt32 PVDocType::FindValue(PVInt16 attr, const PVWChar* text) const {
  if (!text) return -1;
  const PVInt32 count = GetValueCount(attr);
  for (PVInt32 n = 0; n < count; ++n) {
    if (View(GetValue(attr, n)) == text) return n;
  }
  return -1;
}
void PVDocType::ExportNotations(PVStringList&) const {}
PVUInt16 PVDocType::GetElementCounter(PVInt16) const { return 0; }
void PVDocType::SetElementCounter(PVInt16, PVUInt16) {}
void PVDocType::AddToElementCounter(PVInt16, PVInt16) {}

// --- Pseudo names -----------------------------------------------------------------

PVInt16 PVDocType::PseudoElementId(const PVWChar* name) {
  const std::u16string_view text = View(name);
  for (const PseudoName& row : kPseudoNames) {
    // Ends the search at the ".NONSGML" row, which therefore has to stay last in the table.
    if (row.id == kPVNoElement) break;
    if (text == row.name) return row.id;
  }
  // 0 means "not a pseudo name" here, although 0 is also an ordinary element id; real pseudo ids
  // are negative.
  return 0;
}

const PVWChar* PVDocType::PseudoElementName(PVInt16 id) {
  for (const PseudoName& row : kPseudoNames) {
    if (row.id == id) return row.name;
  }
  return nullptr;
}

const PVInt16* PVDocType::EmptyIdList() { return kNoIds; }

// --- Namespaces ---------------------------------------------------------------------

bool PVDocType::HasPrefix(const std::u16string& prefix) const {
  return std::any_of(namespaces_.begin(), namespaces_.end(),
                     [&](const NamespacePair& pair) { return pair.prefix == prefix; });
}

// Derives one unique-looking prefix per usable schema namespace, in three attempts: the declared
// prefix, one taken from the URI, then a numbered one. For example, the first URI declares "a" and
// keeps it; the second also declares "a" but ends in "/book" and gets "book"; the third has no
// prefix and ends in "/", so it gets "ns2".
void PVDocType::BuildNamespaceList() {
  namespaces_.clear();
  if (GetKind() != kSchema) {
    namespacesPending_ = false;
    return;
  }
  int n = 0;
  const PVInt32 count = GetNamespaceCount();
  for (PVInt32 i = 0; i < count; ++i) {
    const PVWChar* uri = GetNamespaceUri(i);
    if (!uri || IsReservedNamespace(uri)) continue;
    std::u16string prefix(View(GetNamespacePrefix(i)));
    // Earlier namespaces have first claim: a declared prefix that is already in the list is
    // replaced, not shared.
    if (prefix.empty() || HasPrefix(prefix)) {
      prefix = View(uri) == kPVXsdNamespace ? std::u16string(u"xsd") : PrefixFromUri(uri);
    }
    // The derived prefix can be empty or taken as well, so the same test is repeated before
    // falling back to a number.
    if (prefix.empty() || HasPrefix(prefix)) {
      prefix = u"ns";
      for (char c : std::to_string(n)) prefix.push_back(PVWChar(c));
    }
    namespaces_.push_back({std::move(prefix), uri});
    // Counts the namespaces accepted so far, not the numbered prefixes handed out, so the number
    // equals the entry's position in the list.
    ++n;
  }
  // Clearing the flag stops each later lookup from trying again on a grammar without usable
  // namespaces. After a filled build it stays set, so a list emptied by ClearNamespaces is built
  // anew at the next lookup.
  if (namespaces_.empty()) namespacesPending_ = false;
}

void PVDocType::EnsureNamespaceList() {
  // Both conditions matter: entries already present, including those from AddNamespace, are used
  // as they are, and an empty list is built only while the flag is set.
  if (namespacesPending_ && namespaces_.empty()) BuildNamespaceList();
}

// The text returned points into namespaces_, so it must be used or copied before the list is
// changed. An empty text is possible and differs from null: it means the URI is listed with an
// empty prefix.
const PVWChar* PVDocType::FindPrefixForUri(const PVWChar* uri) {
  if (View(uri).empty() || GetKind() != kSchema) return nullptr;
  EnsureNamespaceList();
  for (const NamespacePair& pair : namespaces_) {
    if (pair.uri == uri) return pair.prefix.c_str();
  }
  return nullptr;
}

// Unlike FindPrefixForUri this has no test of the kind, so pairs given to AddNamespace are found
// for compiled rules too. The search runs from the front, so the earliest pair with the prefix
// answers.
const PVWChar* PVDocType::FindUriForPrefix(const PVWChar* prefix) {
  if (View(prefix).empty()) return nullptr;
  EnsureNamespaceList();
  for (const NamespacePair& pair : namespaces_) {
    if (pair.prefix == prefix) return pair.uri.c_str();
  }
  return nullptr;
}

void PVDocType::AddNamespace(const PVWChar* prefix, const PVWChar* uri) {
  const std::u16string_view u = View(uri);
  if (u.empty() || IsReservedNamespace(u)) return;
  std::u16string p(View(prefix));
  // At most one pair with an empty prefix is accepted here; a later one is ignored.
  if (p.empty() && HasPrefix(p)) return;
  namespaces_.push_back({std::move(p), std::u16string(u)});
  namespacesPending_ = true;
}

void PVDocType::ClearNamespaces() { namespaces_.clear(); }

// --- Pretty printing and white space -------------------------------------------------

void PVDocType::GetPrettyPrintOptions(PVPrettyPrintSettings& out) const {
  // Each list is assigned by name, not in a loop, so a new entry in PVPrettyPrintList also needs a
  // line here.
  out.newLineBeforeStartTag = prettyPrintLists_[kPVNewLineBeforeStartTag];
  out.newLineBeforeEndTag = prettyPrintLists_[kPVNewLineBeforeEndTag];
  out.newLineAfterStartTag = prettyPrintLists_[kPVNewLineAfterStartTag];
  out.newLineAfterEndTag = prettyPrintLists_[kPVNewLineAfterEndTag];
  out.blankLineBeforeStartTag = prettyPrintLists_[kPVBlankLineBeforeStartTag];
  out.blankLineBeforeEndTag = prettyPrintLists_[kPVBlankLineBeforeEndTag];
  out.blankLineAfterStartTag = prettyPrintLists_[kPVBlankLineAfterStartTag];
  out.blankLineAfterEndTag = prettyPrintLists_[kPVBlankLineAfterEndTag];
  out.indentContent = prettyPrintLists_[kPVIndentContent];
  out.preserveSpace = preserveSpaceNames_;
  out.indentAmount = indentAmount_;
  out.maxLineLength = maxLineLength_;
  out.noPrettyPrinting = noPrettyPrinting_;
}

void PVDocType::SetGlobalPrettyPrint(PVInt32 indentAmount, PVInt32 maxLineLength,
                                     bool noPrettyPrinting) {
  indentAmount_ = indentAmount;
  maxLineLength_ = maxLineLength;
  noPrettyPrinting_ = noPrettyPrinting;
}

void PVDocType::SetPrettyPrintFlags(const PVWChar* selectorName,
                                    const std::array<bool, kPVPrettyPrintListCount>& flags) {
  if (View(selectorName).empty()) return;
  for (int i = 0; i < kPVPrettyPrintListCount; ++i) {
    // Flags only add: a false flag removes nothing, and repeating a call appends the name again.
    // With flags 2 and 8 set, the name goes to the lists for a new line before the start tag and
    // for indented content.
    if (flags[i]) prettyPrintLists_[i].emplace_back(selectorName);
  }
}

const std::vector<std::u16string>& PVDocType::PrettyPrintList(PVPrettyPrintList list) const {
  return prettyPrintLists_[list];
}

bool PVDocType::AddPreserveSpace(const PVWChar* name) {
  const PVInt16 id = FindElementByPrefixedName(name);
  if (id == kPVNoElement) return false;
  // Membership goes by id, so a second spelling of the same element succeeds without being stored;
  // the first spelling stays.
  if (IsPreserveSpace(id)) return true;
  // Both vectors grow together, because position n in one describes position n in the other.
  preserveSpaceIds_.push_back(id);
  preserveSpaceNames_.emplace_back(name);
  return true;
}

bool PVDocType::IsPreserveSpace(PVInt16 id) const {
  return std::find(preserveSpaceIds_.begin(), preserveSpaceIds_.end(), id) !=
         preserveSpaceIds_.end();
}

// Replaces the set with what the grammar declares; names added by other means are lost.
void PVDocType::ResetPreserveSpaceElements() {
  preserveSpaceIds_.clear();
  preserveSpaceNames_.clear();
  const PVInt32 count = GetElementCount();
  for (PVInt16 id = FirstElementId(); id >= 0 && id < count; id = NextElementId(id)) {
    const PVWChar* name = ElementName(id);
    if (View(name).empty()) continue;
    const PVInt16 attr = AttributeIdByName(u"xml:space", id, true);
    // GetDefaultValue gives null for attributes without a default text, which View turns into a
    // mismatch. A fixed value of "preserve" counts like a plain default.
    if (attr != kPVNoAttribute && View(GetDefaultValue(attr)) == u"preserve") {
      AddPreserveSpace(name);
    }
  }
}

// Decides whether line breaks around the element's tags are harmless. An element with element
// content qualifies by itself; other kinds except EMPTY qualify through at least one parent with
// element content. A mixed paragraph inside such a section passes, while a mixed phrase whose
// parents are all mixed does not.
bool PVDocType::OccursInElementContext(PVInt16 id) const {
  const PVUInt8 kind = GetContentKind(id);
  if (kind == kPVContentEmpty) return false;
  if (kind == kPVContentElement) return true;
  for (const PVInt16* parent = GetParents(id); parent && *parent != -1; ++parent) {
    // The validity test comes first so that GetContentKind is not asked about an id that is no
    // element type.
    if (IsValidElementId(*parent) && GetContentKind(*parent) == kPVContentElement) return true;
  }
  return false;
}

void PVDocType::ClearPrettyPrintLists() {
  for (auto& list : prettyPrintLists_) list.clear();
}

// Rebuilds the lists from the grammar, discarding earlier settings, but leaves the indent amount
// and line length alone. A section with element content gets a new line before both tags and
// indentation; a mixed paragraph inside it gets no new line before its end tag.
void PVDocType::ApplyDefaultPrettyPrint(bool noPrettyPrinting) {
  ClearPrettyPrintLists();
  ResetPreserveSpaceElements();
  const PVInt32 count = GetElementCount();
  for (PVInt16 id = FirstElementId(); id >= 0 && id < count; id = NextElementId(id)) {
    const PVWChar* name = ElementName(id);
    if (View(name).empty() || !OccursInElementContext(id)) continue;
    prettyPrintLists_[kPVNewLineBeforeStartTag].emplace_back(name);
    prettyPrintLists_[kPVIndentContent].emplace_back(name);
    // White space before the end tag of mixed content would become part of its text.
    if (GetContentKind(id) != kPVContentMixed) {
      prettyPrintLists_[kPVNewLineBeforeEndTag].emplace_back(name);
    }
  }
  noPrettyPrinting_ = noPrettyPrinting;
}

// Empties the preserve-space set without deriving it again from xml:space;
// ResetPreserveSpaceElements does that. Element properties, namespaces and table ids are
// untouched.
void PVDocType::ResetCustomization() {
  ClearPrettyPrintLists();
  preserveSpaceNames_.clear();
  preserveSpaceIds_.clear();
  // These three values repeat the member initializers in the class and have to change along with
  // them.
  indentAmount_ = 2;
  maxLineLength_ = 80;
  noPrettyPrinting_ = false;
  custom_->Reset();
}

// --- Element properties ---------------------------------------------------------------

const PVElementProperties* PVDocType::GetElementProperties(PVInt16 id) const {
  // The vector can be shorter than the element count, since only MakeElementProperties extends it,
  // so a position past its end means no record. The negative test must precede the cast, which
  // would turn -1 into a huge index.
  if (id < 0 || std::size_t(id) >= elementProperties_.size()) return nullptr;
  return elementProperties_[std::size_t(id)].get();
}

PVElementProperties* PVDocType::MakeElementProperties(PVInt16 id) {
  if (!IsValidElementId(id)) return nullptr;
  const std::size_t index = std::size_t(id);
  // Grows to the current element count in one go, and again if elements have been added since.
  // With 120 elements, the first call for id 5 makes 120 empty slots and one record. Records are
  // held by pointer, so those handed out earlier stay valid when the vector moves.
  if (elementProperties_.size() < std::size_t(GetElementCount())) {
    elementProperties_.resize(std::size_t(GetElementCount()));
  }
  auto& slot = elementProperties_[index];
  if (!slot) slot = std::make_unique<PVElementProperties>();
  return slot.get();
}

// A missing record and an empty description both give null, so the caller has one case to handle.
const PVWChar* PVDocType::GetShortDescription(PVInt16 id) const {
  const PVElementProperties* properties = GetElementProperties(id);
  if (!properties || properties->shortDescription.empty()) return nullptr;
  return properties->shortDescription.c_str();
}

// --- Table caches -----------------------------------------------------------------------

const PVTableElementIds& PVDocType::GetTableElementIds() {
  if (!tableElementIds_) {
    // Filled in a local object and stored only when complete, so an exception during the build
    // leaves the cache empty and the next call starts over.
    auto ids = std::make_unique<PVTableElementIds>();
    pvBuildTableElementIds(*this, *ids);
    tableElementIds_ = std::move(ids);
  }
  return *tableElementIds_;
}

const PVTableAttrIds& PVDocType::GetTableAttrIds() {
  if (!tableAttrIds_) {
    // The attribute ids are looked up on the table elements, so the element ids are fetched first,
    // which builds them if needed.
    const PVTableElementIds& elements = GetTableElementIds();
    auto ids = std::make_unique<PVTableAttrIds>();
    pvBuildTableAttrIds(*this, elements, *ids);
    tableAttrIds_ = std::move(ids);
  }
  return *tableAttrIds_;
}
