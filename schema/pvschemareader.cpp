/*
 * Turns a schema document into entries of the set's shared declaration table, in two passes.
 * ReadDocument loads the DOM, works out which prefix stands for XML Schema, settles the target
 * grammar and registers the global names, descending into includes and imports as it meets them.
 * ReadGlobalDeclarations then works from the kept root and fills in the bodies, so a body can
 * refer to a name declared further down or in another document. The name resolvers share one
 * prefix list per reader, and they answer "none" for most failures, which leaves the decision to
 * the caller.
 */
#include "schema/pvschemareader.h"

#include "base/memory/pvheap.h"
#include "base/urls/pvurlkinds.h"
#include "base/urls/pvurlpaths.h"
#include "base/urls/pvurlresolve.h"
#include "schema/pvschemacomplextype.h"
#include "schema/pvschemadecltable.h"
#include "schema/pvschemaerror.h"
#include "schema/pvschemaresolver.h"
#include "schema/pvschemaset.h"

namespace {

// Message numbers of the document and its global names.
constexpr PVUInt16 kNotSchemaRoot = 8607;
constexpr PVUInt16 kGlobalWithoutName = 8608;
constexpr PVUInt16 kElementTwice = 8609;
constexpr PVUInt16 kUndeclaredDefinitionPrefix = 8610;
constexpr PVUInt16 kComplexTypeTwice = 8615;
constexpr PVUInt16 kAttributeTwice = 8635;
constexpr PVUInt16 kNotationWithoutPublic = 8641;
constexpr PVUInt16 kImportWithoutNamespace = 8642;
constexpr PVUInt16 kImportWithoutLocation = 8643;
constexpr PVUInt16 kRedefine = 8644;
constexpr PVUInt16 kNoSchemaNamespace = 8645;
constexpr PVUInt16 kDraftOutsideVendor = 8646;
constexpr PVUInt16 kIncludeNamespace = 8647;
constexpr PVUInt16 kImportNamespace = 8648;
constexpr PVUInt16 kAttributeFormDefault = 8649;
constexpr PVUInt16 kElementFormDefault = 8650;
constexpr PVUInt16 kDocumentError = 8676;

// A heap string of the URL functions, freed with pvFree.
struct HeapText {
  // Takes ownership of the text, which may be null. Copying is deleted so that the block is freed
  // once.
  explicit HeapText(PVWChar* text) : text_(text) {}
  ~HeapText() { pvFree(text_); }
  HeapText(const HeapText&) = delete;
  HeapText& operator=(const HeapText&) = delete;
  // Returns a copy, so the result of HeapText(...).Get() outlives the temporary that frees the
  // buffer. Null reads as the empty string.
  std::u16string Get() const { return text_ ? std::u16string(text_) : std::u16string(); }

private:
  PVWChar* text_;
};

// A string view need not end in a null character, but the URL functions take plain character
// pointers, hence the copy.
std::u16string Terminated(std::u16string_view text) { return std::u16string(text); }

// The draft's names of built-in types that the Recommendation renamed.
std::u16string_view RecommendationTypeName(std::u16string_view draftName) {
  // Names without a mapping pass through unchanged. The returned view may refer to the argument's
  // own text, so it must not outlive it.
  if (draftName == u"timeInstant" || draftName == u"timePeriod") return u"dateTime";
  if (draftName == u"CDATA") return u"normalizedString";
  if (draftName == u"uriReference") return u"anyURI";
  return draftName;
}

}  // namespace

// One mutable setting for the whole process. Changes made through the reference apply to each
// document whose target namespace is checked afterwards.
PVSchemaDraftVendor& pvSchemaDraftVendor() {
  static PVSchemaDraftVendor vendor;
  return vendor;
}

// Either part being empty is enough to refuse. With prefix "urn:a:" and word "schema",
// "urn:a:x-schema" is accepted and "urn:b:x-schema" is not.
bool pvIsDraftVendorNamespace(std::u16string_view uri) {
  const PVSchemaDraftVendor& vendor = pvSchemaDraftVendor();
  if (vendor.uriPrefix.empty() || vendor.endWord.empty() || uri.size() < 6) return false;
  return uri.starts_with(vendor.uriPrefix) && uri.ends_with(vendor.endWord);
}

// The table belongs to the set, so the set must outlive the reader. The grammar passed in matters
// for included and imported documents, whose target namespace must match it; a main document
// replaces it in ApplyTargetNamespace.
PVSchemaReader::PVSchemaReader(PVSchemaSet& set, Kind kind, PVUInt16 grammar)
    : set_(set), table_(set.GetTable()), kind_(kind), grammar_(grammar) {}

PVSchemaReader::~PVSchemaReader() = default;

// The location is the base against which this document's relative references are resolved; the
// path is what gets loaded. The two differ when a resolver has mapped the location to another
// file.
void PVSchemaReader::ReadDocument(std::u16string_view location, std::u16string_view path) {
  location_ = location;
  const std::u16string pathText = Terminated(path);
  // Stays empty when the path is itself URL-like.
  if (!pvIsUrlLike(pathText.c_str())) fileUrl_ = HeapText(pvPathToFileUrl(pathText.c_str())).Get();
  // Needed before DetectSchemaNamespace, which ties the schema prefix to this grammar.
  schemaGrammar_ = table_.GetSchemaNamespaceIndex();
  // The enter and leave calls bracket the documents this one includes or imports as well, because
  // ReadGlobalNames reads those recursively.
  set_.EnterDocument(path);
  LoadDom(path);
  root_ = document_->documentElement();
  DetectSchemaNamespace(root_);
  // The root is compared by its written name: with the prefix "xs" it must be "xs:schema", and
  // with XML Schema as the default namespace plain "schema".
  const std::u16string expected = schemaPrefix_.empty() ? u"schema" : schemaPrefix_ + u":schema";
  if (root_.nodeName() != expected) pvThrowSchemaError(kNotSchemaRoot);
  // Settles grammar_, under which ReadGlobalNames files each name, so the two calls cannot change
  // places.
  ReadSchemaAttributes(root_);
  ReadGlobalNames(root_);
  set_.LeaveDocument();
}

void PVSchemaReader::LoadDom(std::u16string_view path) {
  document_ = pvCreateXmlDomDocument();
  if (document_->load(path)) return;
  const PVXmlDomParseError& error = document_->parseError();
  // A parse error with a position is reported with its line and column; without one, for instance
  // when the line is 0, the reason stands alone.
  if (error.line > 0) pvThrowSchemaErrorWith(kDocumentError, error.reason, error.line, error.column);
  pvThrowSchemaText(error.reason);
}

// Tries the Recommendation's namespace over all root attributes before the draft's, so a root that
// binds both counts as a Recommendation schema.
void PVSchemaReader::DetectSchemaNamespace(const PVXmlDomNode& root) {
  bool bound = false;
  for (const std::u16string_view uri : {kPVXmlSchemaNamespace, kPVXmlSchemaDraftNamespace}) {
    for (const PVXmlDomAttribute& attribute : root.attributes()) {
      // A matching value is not enough: the attribute must also be a namespace declaration,
      // otherwise the search goes on.
      if (attribute.value != uri) continue;
      if (attribute.name == u"xmlns") bound = true;
      else if (attribute.name.starts_with(u"xmlns:")) {
        // Drops the six characters of "xmlns:", so "xmlns:xs" gives "xs". A default declaration
        // leaves the prefix empty.
        schemaPrefix_ = attribute.name.substr(6);
        bound = true;
      }
      if (bound) break;
    }
    if (bound) break;
    // Reached after the first namespace found no binding, so the next round looks for the draft.
    // If that fails too, the error below ends the read.
    draft_ = true;
  }
  if (!bound) pvThrowSchemaErrorWith(kNoSchemaNamespace, kPVXmlSchemaNamespace);
  AddPrefix(schemaGrammar_, schemaPrefix_);
}

// The list is searched from the front, so an earlier entry wins over a later one with the same
// prefix. The grammar's default prefix is the first non-empty one offered to it.
void PVSchemaReader::AddPrefix(PVUInt16 grammar, std::u16string_view prefix) {
  prefixes_.push_back({grammar, std::u16string(prefix)});
  PVSchemaGrammar* owner = table_.GetGrammar(grammar);
  if (owner && owner->defaultPrefix.empty()) owner->defaultPrefix = prefix;
}

// Empty means either that the namespace is not declared on the root or that it is the default
// namespace; callers cannot tell the two apart.
std::u16string PVSchemaReader::PrefixBoundTo(std::u16string_view uri) const {
  for (const PVXmlDomAttribute& attribute : root_.attributes())
    if (attribute.value == uri && attribute.name.starts_with(u"xmlns:")) return attribute.name.substr(6);
  return {};
}

void PVSchemaReader::ReadSchemaAttributes(const PVXmlDomNode& root) {
  targetNamespace_ = GetNodeAttribute(root, u"targetNamespace");
  // Must come before the lines below, which store the prefix and the form defaults under the
  // grammar it settles.
  ApplyTargetNamespace();
  // Without a prefix of its own the target namespace is entered under the empty prefix, so
  // unprefixed names resolve to it. If XML Schema is the default namespace, its earlier entry for
  // the empty prefix wins instead.
  AddPrefix(grammar_, PrefixBoundTo(targetNamespace_));
  bool found = false;
  const std::u16string attributeForm = GetNodeAttribute(root, u"attributeFormDefault", &found);
  // An absent or empty form default leaves the table's setting alone; a value other than the two
  // keywords is an error.
  if (attributeForm == u"qualified") table_.SetAttributeFormDefault(PVSchemaDecl::kQualified, grammar_);
  else if (attributeForm == u"unqualified") table_.SetAttributeFormDefault(PVSchemaDecl::kUnqualified, grammar_);
  else if (!attributeForm.empty()) pvThrowSchemaError(kAttributeFormDefault);
  const std::u16string elementForm = GetNodeAttribute(root, u"elementFormDefault", &found);
  if (elementForm == u"qualified") table_.SetElementFormDefault(PVSchemaDecl::kQualified, grammar_);
  else if (elementForm == u"unqualified") table_.SetElementFormDefault(PVSchemaDecl::kUnqualified, grammar_);
  else if (!elementForm.empty()) pvThrowSchemaError(kElementFormDefault);
}

void PVSchemaReader::ApplyTargetNamespace() {
  // Checked for each kind of document, so a draft schema cannot come in through an include or
  // import either.
  if (draft_ && !pvIsDraftVendorNamespace(targetNamespace_))
    pvThrowSchemaErrorWith(kDraftOutsideVendor, kPVXmlSchemaDraftNamespace);
  if (kind_ == kMain) {
    // A main document creates its grammar if needed, while the other kinds must find the one their
    // referrer chose.
    grammar_ = table_.GetOrAddGrammar(targetNamespace_);
    table_.SetMainGrammarIndex(grammar_);
    return;
  }
  const PVUInt16 found = table_.FindGrammar(targetNamespace_);
  // The separate test for no grammar matters when grammar_ is unset too, since the two values
  // would then compare equal.
  if (found == kPVSchemaNoGrammar || found != grammar_)
    pvThrowSchemaError(kind_ == kIncluded ? kIncludeNamespace : kImportNamespace);
}

// The first pass. Includes and imports are read where they stand, so their names are in the table
// before the declarations that follow them here.
void PVSchemaReader::ReadGlobalNames(const PVXmlDomNode& root) {
  const PVXmlDomNodeList children = root.childNodes();
  std::size_t index = 0;
  for (PVXmlDomNode child = NextSchemaChild(children, index); child; child = NextSchemaChild(children, index)) {
    const std::u16string kind = child.baseName();
    if (kind == u"import") {
      ReadImport(child);
      continue;
    }
    if (kind == u"include") {
      ReadInclude(child);
      continue;
    }
    // Other children are passed over in silence. A redefine is among them and is rejected in the
    // second pass.
    if (kind != u"simpleType" && kind != u"complexType" && kind != u"element" && kind != u"group" &&
        kind != u"attribute" && kind != u"attributeGroup" && kind != u"notation")
      continue;
    const std::u16string name = GetNodeAttribute(child, u"name");
    // Each kind that gets this far needs a name, and the error tells which kind lacked it.
    if (name.empty()) pvThrowSchemaErrorWith(kGlobalWithoutName, kind);
    // A simple type is handed its node already in this pass; complex types, elements and
    // attributes are registered by name and get their bodies later. Of two groups with the same
    // name in one document, the later replaces the earlier.
    if (kind == u"simpleType") DeclareGlobalSimpleType(name, child);
    else if (kind == u"complexType") DeclareGlobalComplexType(name);
    else if (kind == u"element") DeclareGlobalElement(name);
    else if (kind == u"group") groups_.insert_or_assign(name, child);
    else if (kind == u"attribute") DeclareGlobalAttribute(name);
    else if (kind == u"attributeGroup") attributeGroups_.insert_or_assign(name, child);
    else ReadNotation(child, name);
  }
}

void PVSchemaReader::DeclareGlobalComplexType(std::u16string_view name) {
  // The schema grammar's own anyType is left as it is instead of counting as a duplicate.
  if (name == u"anyType" && grammar_ == schemaGrammar_) return;
  if (!table_.FindTypeRef(name, grammar_).IsNone()) pvThrowSchemaError(kComplexTypeTwice);
  table_.AddTypeDef(std::make_unique<PVSchemaComplexType>(name), grammar_);
}

void PVSchemaReader::DeclareGlobalElement(std::u16string_view name) {
  // The none scope stands for global, so a local element of the same name is not what this looks
  // up.
  if (table_.FindElementDecl(name, grammar_, PVSchemaRef::None())) pvThrowSchemaErrorWith(kElementTwice, name);
  table_.AddElementDecl(std::make_unique<PVSchemaElementDecl>(name, PVSchemaRef::None(), grammar_), grammar_);
}

void PVSchemaReader::DeclareGlobalAttribute(std::u16string_view name) {
  if (table_.FindAttributeDecl(name, grammar_, PVSchemaRef::None())) pvThrowSchemaError(kAttributeTwice);
  table_.AddAttributeDecl(std::make_unique<PVSchemaAttributeDecl>(name, PVSchemaRef::None(), grammar_), grammar_);
}

void PVSchemaReader::ReadNotation(const PVXmlDomNode& node, std::u16string_view name) {
  auto notation = std::make_unique<PVSchemaNotationDecl>();
  notation->name = name;
  notation->publicId = GetNodeAttribute(node, u"public");
  // The public identifier is mandatory, whereas a missing system identifier is stored as empty.
  if (notation->publicId.empty()) pvThrowSchemaError(kNotationWithoutPublic);
  notation->systemId = GetNodeAttribute(node, u"system");
  table_.AddNotation(std::move(notation), grammar_);
}

void PVSchemaReader::ReadInclude(const PVXmlDomNode& node) {
  const std::u16string location = GetNodeAttribute(node, u"schemaLocation");
  // An include without a location is skipped, while an import without one is an error except for
  // the XML namespace.
  if (location.empty()) return;
  // The set takes ownership of the reader. It gets this reader's grammar, which forces the
  // included document to have the same target namespace.
  PVSchemaReader& reader = set_.AddReader(std::make_unique<PVSchemaReader>(set_, kIncluded, grammar_));
  ReadReferencedDocument(reader, targetNamespace_, location);
}

void PVSchemaReader::ReadImport(const PVXmlDomNode& node) {
  const std::u16string namespaceUri = GetNodeAttribute(node, u"namespace");
  if (namespaceUri.empty()) pvThrowSchemaError(kImportWithoutNamespace);
  const std::u16string location = GetNodeAttribute(node, u"schemaLocation");
  if (location.empty()) {
    if (namespaceUri != PVSchemaDeclTable::kXmlNamespace) pvThrowSchemaError(kImportWithoutLocation);
    table_.AddXmlNamespace(namespaceUri);
    return;
  }
  // Looked up before it is added, because whether the grammar existed decides if the document is
  // read at all.
  PVUInt16 grammar = table_.FindGrammar(namespaceUri);
  const bool isNew = grammar == kPVSchemaNoGrammar;
  if (isNew) grammar = table_.GetOrAddGrammar(namespaceUri);
  const std::u16string prefix = PrefixBoundTo(namespaceUri);
  // Done for known namespaces too, since each importing document can bind its own prefix.
  if (!prefix.empty()) AddPrefix(grammar, prefix);
  // A namespace that already has a grammar is not read again. This also ends import cycles: if A
  // imports B and B imports A, A's grammar exists by the time B asks for it.
  if (!isNew) return;
  PVSchemaReader& reader = set_.AddReader(std::make_unique<PVSchemaReader>(set_, kImported, grammar));
  ReadReferencedDocument(reader, namespaceUri, location);
}

// Only local files are read: a resolver (the catalogs) may map any location
// to one; what it does not map must itself be a local path or file URL.
void PVSchemaReader::ReadReferencedDocument(PVSchemaReader& reader, std::u16string_view namespaceUri,
                                            std::u16string_view location) {
  const std::u16string resolved = ResolveLocation(location);
  std::u16string path;
  if (PVSchemaResolver* resolver = set_.GetResolver()) {
    // The resolver is asked with the file URL as base first, then with the document's location,
    // and its answer takes precedence over ordinary resolution.
    path = resolver->Resolve(fileUrl_, namespaceUri, location);
    if (path.empty()) path = resolver->Resolve(location_, namespaceUri, location);
  }
  if (path.empty()) path = resolved;
  if (pvIsUrlLike(path.c_str())) {
    // A URL that is not a file URL gives an empty path and so ends in the error below.
    const std::u16string local = pvIsFileUrl(path.c_str()) ? HeapText(pvUrlToFilePath(path.c_str())).Get() : u"";
    if (local.empty()) pvThrowSchemaErrorWith(kPVSchemaNotLocal, location);
    path = local;
  }
  if (path.empty()) pvThrowSchemaErrorWith(kPVSchemaNotLocal, location);
  // Passes on the resolved location, not the mapped path, so that references inside that document
  // are relative to where it was said to be.
  reader.ReadDocument(resolved.empty() ? path : resolved, path);
}

std::u16string PVSchemaReader::ResolveLocation(std::u16string_view location) const {
  const std::u16string text = Terminated(location);
  // Absolute locations are returned untouched.
  if (!pvIsRelativeUrl(text.c_str())) return text;
  int form = 0;
  return HeapText(pvResolveReference(text.c_str(), location_.c_str(), &form)).Get();
}

// The second pass. ReadDocument must have run, as it sets the root and registers the names that
// the bodies refer to. Groups and attribute groups are not read here but where something refers to
// them.
void PVSchemaReader::ReadGlobalDeclarations() {
  const PVXmlDomNodeList children = root_.childNodes();
  std::size_t index = 0;
  for (PVXmlDomNode child = NextSchemaChild(children, index); child; child = NextSchemaChild(children, index)) {
    const std::u16string kind = child.baseName();
    if (kind == u"redefine") pvThrowSchemaError(kRedefine);
    if (kind == u"element") ReadElementDecl(child, PVSchemaRef::None());
    else if (kind == u"attribute") ReadAttributeDecl(child, PVSchemaRef::None());
    else if (kind == u"simpleType" || kind == u"complexType") ReadGlobalTypeBody(child);
  }
}

// Moves index past the child it returns, so repeated calls with the same index walk the list; an
// empty node marks the end. Text, comments, annotations and elements under another prefix are
// skipped.
PVXmlDomNode PVSchemaReader::NextSchemaChild(const PVXmlDomNodeList& children, std::size_t& index) const {
  while (index < children.length()) {
    const PVXmlDomNode child = children.item(index++);
    if (child.nodeType() == kPVXmlDomElement && child.prefix() == schemaPrefix_ && child.baseName() != u"annotation")
      return child;
  }
  return PVXmlDomNode();
}

PVXmlDomNode PVSchemaReader::FirstSchemaChild(const PVXmlDomNode& node) const {
  std::size_t index = 0;
  return NextSchemaChild(node.childNodes(), index);
}

// The attribute written with the schema prefix is preferred over the plain one. Absent and empty
// both return an empty string, and found tells them apart.
std::u16string PVSchemaReader::GetNodeAttribute(const PVXmlDomNode& node, std::u16string_view name,
                                                bool* found) const {
  std::optional<std::u16string> value;
  if (!schemaPrefix_.empty()) value = node.getAttribute(schemaPrefix_ + u":" + std::u16string(name));
  if (!value) value = node.getAttribute(name);
  if (found) *found = value.has_value();
  return value.value_or(std::u16string());
}

PVSchemaQName PVSchemaReader::GetQNameAttribute(const PVXmlDomNode& node, std::u16string_view name,
                                                bool* found) const {
  return PVSchemaQName::Parse(GetNodeAttribute(node, name, found));
}

// An absent or empty attribute takes the default.
bool PVSchemaReader::GetBooleanAttribute(const PVXmlDomNode& node, std::u16string_view name, bool byDefault) const {
  const std::u16string value = GetNodeAttribute(node, name);
  return value.empty() ? byDefault : value == u"true";
}

// Looks through the known entries, then the root's namespace declarations. Declarations on inner
// elements are not consulted.
PVUInt16 PVSchemaReader::ResolvePrefix(std::u16string_view prefix) {
  for (const PrefixEntry& entry : prefixes_)
    if (entry.prefix == prefix) return entry.grammar;
  const std::u16string declaration = prefix.empty() ? u"xmlns" : u"xmlns:" + std::u16string(prefix);
  const std::optional<std::u16string> uri = root_.getAttribute(declaration);
  if (!uri) return kPVSchemaNoGrammar;
  const PVUInt16 grammar = table_.FindGrammar(*uri);
  // This failure is not remembered, so the same prefix can still resolve once an import has added
  // the grammar.
  if (grammar == kPVSchemaNoGrammar) return grammar;
  prefixes_.push_back({grammar, std::u16string(prefix)});
  PVSchemaGrammar* owner = table_.GetGrammar(grammar);
  if (!prefix.empty() && owner->defaultPrefix.empty()) owner->defaultPrefix = prefix;
  return grammar;
}

// None covers an empty name, an unknown prefix and an undeclared element alike.
PVSchemaRef PVSchemaReader::ResolveElementRef(const PVSchemaQName& name) {
  if (name.local.empty()) return PVSchemaRef::None();
  const PVUInt16 grammar = ResolvePrefix(name.prefix);
  if (grammar == kPVSchemaNoGrammar) return PVSchemaRef::None();
  return table_.FindElementRef(name.local, grammar, PVSchemaRef::None());
}

PVSchemaRef PVSchemaReader::ResolveAttributeRef(const PVSchemaQName& name) {
  // The "xml" prefix is bound by the XML namespaces standard itself and needs no declaration on
  // the root.
  const PVUInt16 grammar = name.prefix == u"xml" ? table_.GetXmlNamespaceIndex() : ResolvePrefix(name.prefix);
  if (grammar == kPVSchemaNoGrammar || name.local.empty()) return PVSchemaRef::None();
  return table_.FindAttributeRef(name.local, grammar, PVSchemaRef::None());
}

PVSchemaRef PVSchemaReader::ResolveTypeRef(const PVSchemaQName& name) {
  if (name.local.empty()) return PVSchemaRef::None();
  const PVUInt16 grammar = ResolvePrefix(name.prefix);
  if (grammar == kPVSchemaNoGrammar) return PVSchemaRef::None();
  // The renaming is limited to built-in names in draft documents: there "timeInstant" in the
  // schema namespace becomes "dateTime", while a document's own type called "CDATA" keeps its
  // name.
  const bool mapped = draft_ && grammar == schemaGrammar_;
  return table_.FindTypeRef(mapped ? RecommendationTypeName(name.local) : std::u16string_view(name.local), grammar);
}

// The pointer refers into the map, whose entries do not move when others are added, so it holds as
// long as the reader does.
const PVXmlDomNode* PVSchemaReader::FindKeptDefinition(std::u16string_view name, int kind) const {
  const auto& kept = kind == kModelGroup ? groups_ : attributeGroups_;
  const auto found = kept.find(name);
  return found == kept.end() ? nullptr : &found->second;
}

const PVXmlDomNode* PVSchemaReader::ResolveDefinitionRef(const PVSchemaQName& name, int kind,
                                                         PVSchemaReader** owner) {
  const PVUInt16 grammar = ResolvePrefix(name.prefix);
  // Raises an error here, unlike the element, attribute and type lookups, which return none.
  if (grammar == kPVSchemaNoGrammar) pvThrowSchemaError(kUndeclaredDefinitionPrefix);
  // Several readers can share a grammar, because included documents use that of their includer.
  // The first one holding the name wins, in the set's order.
  for (std::size_t n = 0; n < set_.GetReaderCount(); ++n) {
    PVSchemaReader& reader = set_.GetReader(n);
    if (reader.grammar_ != grammar) continue;
    if (const PVXmlDomNode* node = reader.FindKeptDefinition(name.local, kind)) {
      *owner = &reader;
      // The owner is reported with the node because prefixes inside the definition are bound by
      // that document's root, not by this one's. When nothing is found, owner is left unchanged.
      return node;
    }
  }
  return nullptr;
}

// The reference must denote a complex type that is in the table, since the result is dereferenced
// directly.
PVSchemaComplexType& PVSchemaReader::ComplexTypeOf(PVSchemaRef ref) const {
  return *table_.GetTypeDef(ref)->AsComplexType();
}
