// The compiled schema record: how every component writes itself to a
// stream and reads itself back, field by field, in the order the format
// gives. Versioned records carry a version field under the current format
// tag only.

#include "base/core/pvfailure.h"
#include "base/streams/pvstream.h"
#include "schema/pvschemaatomictype.h"
#include "schema/pvschemabuiltintypes.h"
#include "schema/pvschemacomplextype.h"
#include "schema/pvschemadecltable.h"
#include "schema/pvschemaelementparticle.h"
#include "schema/pvschemalisttype.h"
#include "schema/pvschemauniontype.h"
#include "schema/pvxschemabinaryrule.h"

#include <memory>
#include <vector>

namespace {

using Rule = PVXSchemaBinaryRule;

// Smallest stored sizes, which bound the counts a record may claim.
constexpr std::size_t kMinRecordBytes = 4;
// A label reference and a target, four bytes each.
constexpr std::size_t kMinTransitionBytes = 8;
// A one-byte flag, a four-byte reference and a four-byte transition count: 1 + 4 + 4.
constexpr std::size_t kMinStateBytes = 9;
// An element child: two bytes of kind, then minOccurs, maxOccurs and the reference, 2 + 4 + 4 + 4.
// A group child takes more, so this bounds both.
constexpr std::size_t kMinChildBytes = 14;
constexpr std::size_t kMaxListLength = PVSchemaGrammar::kNoIndex;  // 0xFFFF is no index

constexpr PVInt16 kChildElement = 0;
constexpr PVInt16 kChildGroup = 1;

// Reads a count, then that many items in stored order. An item is passed to add only after its
// Read returns, so one that throws never enters the list.
template <class T, class Add>
void ReadList(PVStream& stream, std::size_t minBytes, Add add) {
  const std::size_t count = Rule::ReadCount(stream, minBytes, kMaxListLength);
  for (std::size_t n = 0; n < count; ++n) {
    auto item = std::make_unique<T>();
    item->Read(stream);
    add(std::move(item));
  }
}

}  // namespace

// --- Table and grammars ----------------------------------------------------------------

const char* PVSchemaDeclTable::GetFormatTag() { return PVXSchemaBinaryRule::kFormatTag; }

void PVSchemaDeclTable::Write(PVStream& stream) const {
  Rule::WriteVersion(stream, kRecordVersion);
  // The grammar count goes out twice, in 16 bits here and in 32 bits before the grammars, and Read
  // refuses a record whose two counts differ. Counts above 32767 turn negative in PVInt16 and come
  // back through PVUInt16: 40000 is stored as -25536 and read as 40000.
  Rule::WriteInt16(stream, PVInt16(grammars_.size()));
  Rule::WriteInt16(stream, PVInt16(schemaNamespaceIndex_));
  Rule::WriteInt16(stream, PVInt16(xmlNamespaceIndex_));
  if (Rule::HasMainGrammarIndex(stream)) Rule::WriteInt16(stream, PVInt16(mainGrammarIndex_));
  Rule::WriteInt32(stream, PVInt32(grammars_.size()));
  for (const auto& grammar : grammars_) grammar->Write(stream);
}

// Tells from the version field alone whether a record is current; a failure while reading it
// counts as no. The stream is not set back here, so a caller that goes on to Read must see to the
// position itself.
bool PVSchemaDeclTable::IsCurrentRecord(PVStream& stream) {
  try {
    return Rule::ReadVersion(stream, kRecordVersion) == kRecordVersion;
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return false;
  }
}

// Fills a table that must start out empty, since grammars are appended and each one's index is
// compared with its place in the stream. References are checked last because they may point
// forward, into a grammar not yet loaded.
void PVSchemaDeclTable::Read(PVStream& stream) {
  const PVInt32 version = Rule::ReadVersion(stream, kRecordVersion);
  const auto count = PVUInt16(Rule::ReadInt16(stream));
  schemaNamespaceIndex_ = PVUInt16(Rule::ReadInt16(stream));
  xmlNamespaceIndex_ = PVUInt16(Rule::ReadInt16(stream));
  // A version 0 record has no such field; reading it anyway would swallow the first half of the
  // grammar count that follows.
  if (version > 0) mainGrammarIndex_ = PVUInt16(Rule::ReadInt16(stream));
  const std::size_t grammars = Rule::ReadCount(stream, kMinRecordBytes, kMaxListLength);
  if (grammars != count) stream.ThrowDamaged();
  for (std::size_t k = 0; k < grammars; ++k) {
    auto grammar = std::make_unique<PVSchemaGrammar>(u"", PVInt16(-1));
    grammar->Read(stream);
    // References name a grammar by its position, so the index a grammar stores must agree with it:
    // the second one must hold 1.
    if (PVUInt16(grammar->index) != k) stream.ThrowDamaged();
    grammars_.push_back(std::move(grammar));
  }
  if (version == 0) mainGrammarIndex_ = InferMainGrammarIndex();
  CheckReferences(stream);
}

// Infers the main grammar by position: 0 when there are fewer than two, otherwise 1, unless the
// XML namespace sits there. Then it is 2, or 0 if no third grammar exists. So [a, xml] gives 0,
// [a, xml, b] gives 2 and [a, b] gives 1.
PVUInt16 PVSchemaDeclTable::InferMainGrammarIndex() const {
  if (grammars_.size() < 2) return 0;
  const bool secondIsXml = grammars_[1]->namespaceUri == kXmlNamespace;
  if (secondIsXml) return grammars_.size() == 2 ? 0 : 2;
  return 1;
}

void PVSchemaGrammar::Write(PVStream& stream) const {
  const PVInt32 version = Rule::WriteVersion(stream, 3);
  Rule::WriteString(stream, namespaceUri);
  Rule::WriteInt16(stream, index);
  Rule::WriteInt32(stream, PVInt32(elements_.size()));
  for (const auto& decl : elements_) decl->Write(stream);
  Rule::WriteInt32(stream, PVInt32(attributes_.size()));
  for (const auto& decl : attributes_) decl->Write(stream);
  Rule::WriteInt32(stream, PVInt32(types_.size()));
  for (const auto& type : types_) {
    // Kind, and for a simple type its variety, come before the body, because NewTypeOfEntry must
    // pick the class before anything can read the body.
    Rule::WriteInt32(stream, type->GetKind());
    if (const PVSchemaSimpleType* simple = type->AsSimpleType()) Rule::WriteInt32(stream, simple->GetVariety());
    type->Write(stream);
  }
  Rule::WriteInt32(stream, PVInt32(notations_.size()));
  for (const auto& notation : notations_) notation->Write(stream);
  Rule::WriteInt32(stream, elementFormDefault);
  Rule::WriteInt32(stream, attributeFormDefault);
  // WriteVersion returns the version in force, which need not be the 3 asked for; the prefix is
  // stored only at 3, matching Read.
  if (version == 3) Rule::WriteString(stream, defaultPrefix);
}

namespace {

// Creates the empty object whose Read the caller then runs. Only simple types have a second
// number, so reading one for the others would shift everything after it. An unknown kind or
// variety ends in ThrowDamaged, which must not return.
std::unique_ptr<PVSchemaTypeDef> NewTypeOfEntry(PVStream& stream) {
  const PVInt32 kind = Rule::ReadInt32(stream);
  if (kind == PVSchemaTypeDef::kAnyType) return std::make_unique<PVSchemaTypeDef>();
  if (kind == PVSchemaTypeDef::kComplex) return std::make_unique<PVSchemaComplexType>();
  if (kind != PVSchemaTypeDef::kSimple) stream.ThrowDamaged();
  switch (Rule::ReadInt32(stream)) {
    case PVSchemaSimpleType::kAtomic: return std::make_unique<PVSchemaAtomicType>();
    case PVSchemaSimpleType::kList: return std::make_unique<PVSchemaListType>();
    case PVSchemaSimpleType::kUnion: return std::make_unique<PVSchemaUnionType>();
    default: stream.ThrowDamaged();
  }
}

}  // namespace

void PVSchemaGrammar::Read(PVStream& stream) {
  const PVInt32 version = Rule::ReadVersion(stream, 3);
  Rule::ReadString(stream, namespaceUri);
  index = Rule::ReadInt16(stream);
  // Lists are appended in stored order, because an item's position is the low half of the
  // references to it.
  ReadList<PVSchemaElementDecl>(stream, kMinRecordBytes, [&](auto decl) { elements_.push_back(std::move(decl)); });
  ReadList<PVSchemaAttributeDecl>(stream, kMinRecordBytes,
                                  [&](auto decl) { attributes_.push_back(std::move(decl)); });
  const std::size_t types = Rule::ReadCount(stream, kMinRecordBytes, kMaxListLength);
  for (std::size_t n = 0; n < types; ++n) {
    std::unique_ptr<PVSchemaTypeDef> type = NewTypeOfEntry(stream);
    type->Read(stream);
    types_.push_back(std::move(type));
  }
  ReadList<PVSchemaNotationDecl>(stream, 3 * kMinRecordBytes,
                                 [&](auto notation) { notations_.push_back(std::move(notation)); });
  elementFormDefault = Rule::ReadInt32(stream);
  attributeFormDefault = Rule::ReadInt32(stream);
  if (version > 2) Rule::ReadString(stream, defaultPrefix);
}

// --- Declarations ----------------------------------------------------------------------

void PVSchemaDecl::Write(PVStream& stream) const {
  // The version doubles as the mark for a wildcard: 3 means one follows, 2 means none, with no
  // separate flag. Where the stream's format yields another version, the wildcard is left out.
  const PVInt32 version = Rule::WriteVersion(stream, wildcard_ ? 3 : 2);
  Rule::WriteString(stream, name);
  Rule::WriteInt16(stream, PVInt16(grammarIndex));
  Rule::WriteRef(stream, scope);
  Rule::WriteRef(stream, type);
  Rule::WriteFlag(stream, hasDefault);
  Rule::WriteFlag(stream, fixed);
  Rule::WriteString(stream, value);
  Rule::WriteInt32(stream, form);
  if (version == 3 && wildcard_) wildcard_->Write(stream);
}

void PVSchemaDecl::Read(PVStream& stream) {
  const PVInt32 version = Rule::ReadVersion(stream, 3);
  Rule::ReadString(stream, name);
  grammarIndex = PVUInt16(Rule::ReadInt16(stream));
  scope = Rule::ReadRef(stream);
  type = Rule::ReadRef(stream);
  hasDefault = Rule::ReadFlag(stream);
  fixed = Rule::ReadFlag(stream);
  Rule::ReadString(stream, value);
  form = Rule::ReadInt32(stream);
  // Dropped before the early return, so a record without a wildcard does not keep an older one.
  wildcard_.reset();
  if (version != 3) return;
  wildcard_ = std::make_unique<PVSchemaWildcard>();
  wildcard_->Read(stream);
}

void PVSchemaWildcard::Write(PVStream& stream) const {
  const PVInt32 version = Rule::WriteVersion(stream, 3);
  Rule::WriteFlag(stream, any_);
  Rule::WriteFlag(stream, negated_);
  Rule::WriteInt32(stream, PVInt32(namespaces_.size()));
  for (const std::u16string& uri : namespaces_) Rule::WriteString(stream, uri);
  if (version == 3) Rule::WriteInt32(stream, processContents_);
}

void PVSchemaWildcard::Read(PVStream& stream) {
  const PVInt32 version = Rule::ReadVersion(stream, 3);
  any_ = Rule::ReadFlag(stream);
  negated_ = Rule::ReadFlag(stream);
  const std::size_t count = Rule::ReadCount(stream, kMinRecordBytes);
  namespaces_.assign(count, std::u16string());
  for (std::u16string& uri : namespaces_) Rule::ReadString(stream, uri);
  // Older records took every undeclared element a wildcard's namespaces allow.
  processContents_ = kLax;
  if (version < 3) return;
  const PVInt32 stored = Rule::ReadInt32(stream);
  // The range is tested before the cast, so a record cannot give processContents_ a value outside
  // kStrict to kSkip.
  if (stored < kStrict || stored > kSkip) stream.ThrowDamaged();
  processContents_ = ProcessContents(stored);
}

void PVSchemaElementDecl::Write(PVStream& stream) const {
  // Version 3 marks an element with substitution members, yet the array is written either way,
  // empty or not, so the layout is the same for both. The base record follows with a version of
  // its own.
  Rule::WriteVersion(stream, substitutionMembers.IsEmpty() ? 2 : 3);
  PVSchemaDecl::Write(stream);
  Rule::WriteFlag(stream, nillable);
  Rule::WriteFlag(stream, abstract);
  Rule::WriteRefArray(stream, substitutionMembers);
  Rule::WriteInt16(stream, elementTypeId);
}

void PVSchemaElementDecl::Read(PVStream& stream) {
  recordVersion = Rule::ReadVersion(stream, 3);
  PVSchemaDecl::Read(stream);
  nillable = Rule::ReadFlag(stream);
  abstract = Rule::ReadFlag(stream);
  Rule::ReadRefArray(stream, substitutionMembers);
  elementTypeId = Rule::ReadInt16(stream);
}

void PVSchemaAttributeDecl::Write(PVStream& stream) const {
  Rule::WriteVersion(stream, 2);
  PVSchemaDecl::Write(stream);
  Rule::WriteRef(stream, ref);
  Rule::WriteInt32(stream, use);
  Rule::WriteInt16(stream, attributeId);
}

void PVSchemaAttributeDecl::Read(PVStream& stream) {
  Rule::ReadVersion(stream, 2);
  PVSchemaDecl::Read(stream);
  ref = Rule::ReadRef(stream);
  use = Rule::ReadInt32(stream);
  attributeId = Rule::ReadInt16(stream);
}

void PVSchemaNotationDecl::Write(PVStream& stream) const {
  Rule::WriteString(stream, name);
  Rule::WriteString(stream, publicId);
  Rule::WriteString(stream, systemId);
}

void PVSchemaNotationDecl::Read(PVStream& stream) {
  Rule::ReadString(stream, name);
  Rule::ReadString(stream, publicId);
  Rule::ReadString(stream, systemId);
}

// --- Types -----------------------------------------------------------------------------

void PVSchemaTypeDef::Write(PVStream& stream) const { Rule::WriteString(stream, name); }
void PVSchemaTypeDef::Read(PVStream& stream) { Rule::ReadString(stream, name); }

void PVSchemaEnumeration::Write(PVStream& stream) const {
  Rule::WriteInt32(stream, PVInt32(values_.size()));
  for (const std::u16string& value : values_) Rule::WriteString(stream, value);
}

void PVSchemaEnumeration::Read(PVStream& stream) {
  // Values are added to what is there; PVSchemaAtomicType::Read passes a newly made object, so the
  // result holds the record's values alone.
  const std::size_t count = Rule::ReadCount(stream, kMinRecordBytes);
  for (std::size_t n = 0; n < count; ++n) {
    std::u16string value;
    Rule::ReadString(stream, value);
    values_.push_back(std::move(value));
  }
}

void PVSchemaAtomicType::Write(PVStream& stream) const {
  Rule::WriteVersion(stream, 3);
  Rule::WriteString(stream, name);
  Rule::WriteInt32(stream, builtInIndex);
  Rule::WriteRef(stream, baseType);
  // These three arrays are stored without a count, so Read relies on its own array sizes. Adding a
  // facet would shift every later field of existing records.
  for (const std::u16string& facet : facets_) Rule::WriteString(stream, facet);
  for (const bool fixed : fixedFacets_) Rule::WriteFlag(stream, fixed);
  for (const bool given : givenFacets_) Rule::WriteFlag(stream, given);
  Rule::WriteInt32(stream, enumeration_ ? 1 : 0);
  if (enumeration_) enumeration_->Write(stream);
}

void PVSchemaAtomicType::Read(PVStream& stream) {
  const PVInt32 version = Rule::ReadVersion(stream, 3);
  Rule::ReadString(stream, name);
  builtInIndex = Rule::ReadInt32In(stream, 0, kDefinedBySchema);
  baseType = Rule::ReadRef(stream);
  for (std::u16string& facet : facets_) Rule::ReadString(stream, facet);
  for (bool& fixed : fixedFacets_) fixed = Rule::ReadFlag(stream);
  // Records written before facets were told given knew only non-empty ones.
  for (std::size_t n = 0; n < givenFacets_.size(); ++n)
    givenFacets_[n] = version >= 3 ? Rule::ReadFlag(stream) : !facets_[n].empty();
  enumeration_.reset();
  // Stored as a full integer rather than a flag, and limited to 0 or 1; with 0 the record ends
  // here.
  if (Rule::ReadInt32In(stream, 0, 1) == 0) return;
  enumeration_ = std::make_unique<PVSchemaEnumeration>();
  enumeration_->Read(stream);
}

void PVSchemaListType::Write(PVStream& stream) const {
  Rule::WriteVersion(stream, 2);
  Rule::WriteString(stream, name);
  Rule::WriteInt32(stream, builtInIndex);
  Rule::WriteRef(stream, itemType);
}

void PVSchemaListType::Read(PVStream& stream) {
  Rule::ReadVersion(stream, 2);
  Rule::ReadString(stream, name);
  builtInIndex = Rule::ReadInt32In(stream, 0, kDefinedBySchema);
  itemType = Rule::ReadRef(stream);
}

void PVSchemaUnionType::Write(PVStream& stream) const {
  Rule::WriteVersion(stream, 2);
  Rule::WriteString(stream, name);
  Rule::WriteRefArray(stream, memberTypes);
}

void PVSchemaUnionType::Read(PVStream& stream) {
  Rule::ReadVersion(stream, 2);
  Rule::ReadString(stream, name);
  Rule::ReadRefArray(stream, memberTypes);
}

void PVSchemaComplexType::Write(PVStream& stream) const {
  const PVInt32 version = Rule::WriteVersion(stream, 3);
  Rule::WriteString(stream, name);
  Rule::WriteInt32(stream, derivation);
  Rule::WriteRef(stream, baseType);
  Rule::WriteRef(stream, simpleContentType);
  Rule::WriteFlag(stream, mixed);
  Rule::WriteFlag(stream, derived);
  Rule::WriteRefArray(stream, localElements);
  Rule::WriteRefArray(stream, attributeUses);
  contentModel.Write(stream);
  if (version < 3) return;
  Rule::WriteFlag(stream, attributeWildcard.has_value());
  if (attributeWildcard) attributeWildcard->Write(stream);
}

void PVSchemaComplexType::Read(PVStream& stream) {
  const PVInt32 version = Rule::ReadVersion(stream, 3);
  Rule::ReadString(stream, name);
  derivation = Rule::ReadInt32(stream);
  baseType = Rule::ReadRef(stream);
  simpleContentType = Rule::ReadRef(stream);
  mixed = Rule::ReadFlag(stream);
  derived = Rule::ReadFlag(stream);
  Rule::ReadRefArray(stream, localElements);
  Rule::ReadRefArray(stream, attributeUses);
  contentModel.Read(stream);
  attributeWildcard.reset();
  // The order of the two tests matters: an older record has no flag, and reading one would take a
  // byte of whatever comes next.
  if (version < 3 || !Rule::ReadFlag(stream)) return;
  attributeWildcard.emplace();
  attributeWildcard->Read(stream);
}

// --- Content models --------------------------------------------------------------------

void PVSchemaDfaState::Write(PVStream& stream) const {
  Rule::WriteFlag(stream, accepting);
  Rule::WriteRef(stream, requiredNext);
  Rule::WriteInt32(stream, PVInt32(transitions_.size()));
  for (const Transition& transition : transitions_) {
    Rule::WriteRef(stream, transition.label);
    Rule::WriteInt32(stream, transition.target);
  }
}

void PVSchemaDfaState::Read(PVStream& stream) {
  accepting = Rule::ReadFlag(stream);
  requiredNext = Rule::ReadRef(stream);
  const std::size_t count = Rule::ReadCount(stream, kMinTransitionBytes);
  transitions_.clear();
  byLabel_.clear();
  for (std::size_t n = 0; n < count; ++n) {
    // Read into a local first: C++ leaves the order in which arguments are evaluated open, so two
    // reads inside the call could swap label and target. The target is not tested here, as it may
    // name a later state; CheckModel does that once all are loaded.
    const PVSchemaRef label = Rule::ReadRef(stream);
    AddTransition(label, Rule::ReadInt32(stream));
  }
}

namespace {

void WriteGroupHead(PVStream& stream, const PVSchemaGroupParticle& group) {
  Rule::WriteVersion(stream, 2);
  // Limits travel as unsigned bits and are cast back on reading, so -1 goes out as 0xFFFFFFFF and
  // returns as -1.
  stream.WriteValue(PVUInt32(group.minOccurs));
  stream.WriteValue(PVUInt32(group.maxOccurs));
  Rule::WriteInt32(stream, group.compositor);
  Rule::WriteInt32(stream, PVInt32(group.GetChildren().size()));
}

// Pre-order, with a stack of the groups whose children are being written.
void WriteParticleTree(PVStream& stream, const PVSchemaGroupParticle& root) {
  struct Frame {
    const PVSchemaGroupParticle* group;
    std::size_t next;
  };
  // For a root holding a, a group of b, and c, the stream gets: root head with 3, kind 0 and a,
  // kind 1 and a head with 1, kind 0 and b, kind 0 and c.
  WriteGroupHead(stream, root);
  std::vector<Frame> frames{{&root, 0}};
  while (!frames.empty()) {
    Frame& frame = frames.back();
    const auto& children = frame.group->GetChildren();
    if (frame.next == children.size()) {
      frames.pop_back();
      continue;
    }
    // The position moves on before a child group is pushed, so the parent resumes behind that
    // group. Pushing may also move the frames in memory, after which the frame reference must not
    // be used; hence the continue.
    const PVSchemaParticle& child = *children[frame.next++];
    if (child.IsGroup()) {
      stream.WriteValue(PVWChar(kChildGroup));
      const auto& group = static_cast<const PVSchemaGroupParticle&>(child);
      WriteGroupHead(stream, group);
      frames.push_back({&group, 0});
      continue;
    }
    stream.WriteValue(PVWChar(kChildElement));
    stream.WriteValue(PVUInt32(child.minOccurs));
    stream.WriteValue(PVUInt32(child.maxOccurs));
    Rule::WriteRef(stream, static_cast<const PVSchemaElementParticle&>(child).element);
  }
}

// A group's head; returns the number of children that follow.
std::size_t ReadGroupHead(PVStream& stream, PVSchemaGroupParticle& group) {
  Rule::ReadVersion(stream, 2);
  group.minOccurs = PVInt32(stream.ReadUInt32());
  group.maxOccurs = PVInt32(stream.ReadUInt32());
  group.compositor = Rule::ReadInt32In(stream, PVSchemaGroupParticle::kSequence, PVSchemaGroupParticle::kGroupReference);
  return Rule::ReadCount(stream, kMinChildBytes);
}

// Rebuilds the tree in the order WriteParticleTree stored it. Each frame counts the children still
// to come, and a group is finished when its count reaches 0, at once for an empty group. Nothing
// in the stream marks a group's end.
std::unique_ptr<PVSchemaGroupParticle> ReadParticleTree(PVStream& stream) {
  struct Frame {
    PVSchemaGroupParticle* group;
    std::size_t left;
  };
  auto root = std::make_unique<PVSchemaGroupParticle>(PVSchemaGroupParticle::kSequence, nullptr, 1, 1);
  std::vector<Frame> frames{{root.get(), ReadGroupHead(stream, *root)}};
  while (!frames.empty()) {
    Frame& frame = frames.back();
    if (frame.left == 0) {
      frames.pop_back();
      continue;
    }
    --frame.left;
    PVSchemaGroupParticle* parent = frame.group;
    const PVInt16 kind = PVInt16(stream.ReadInt16());
    if (kind == kChildGroup) {
      auto group = std::make_unique<PVSchemaGroupParticle>(PVSchemaGroupParticle::kSequence, nullptr, 1, 1);
      // The raw pointer is taken before ownership moves to the parent; the group itself stays
      // where it is, so the pointer remains good while the tree lives.
      PVSchemaGroupParticle* opened = group.get();
      parent->AddChild(std::move(group));
      frames.push_back({opened, ReadGroupHead(stream, *opened)});
      continue;
    }
    if (kind != kChildElement) stream.ThrowDamaged();
    // Both limits come before the reference in the stream, so they are read ahead of the call that
    // takes the reference first.
    const auto minOccurs = PVInt32(stream.ReadUInt32());
    const auto maxOccurs = PVInt32(stream.ReadUInt32());
    parent->AddElementParticle(Rule::ReadRef(stream), minOccurs, maxOccurs);
  }
  return root;
}

}  // namespace

void PVSchemaContentModel::Write(PVStream& stream) const {
  Rule::WriteVersion(stream, 2);
  Rule::WriteInt32(stream, PVInt32(states_.size()));
  for (const PVSchemaDfaState& state : states_) state.Write(stream);
  Rule::WriteFlag(stream, empty_);
  Rule::WriteInt32(stream, root_ ? 1 : 0);
  if (root_) WriteParticleTree(stream, *root_);
}

void PVSchemaContentModel::Read(PVStream& stream) {
  Rule::ReadVersion(stream, 2);
  const std::size_t count = Rule::ReadCount(stream, kMinStateBytes);
  states_.assign(count, PVSchemaDfaState());
  for (PVSchemaDfaState& state : states_) state.Read(stream);
  empty_ = Rule::ReadFlag(stream);
  // The states were replaced by assign above, so a pointer kept from before must not carry over.
  current_ = nullptr;
  root_.reset();
  if (Rule::ReadInt32In(stream, 0, 1) == 1) root_ = ReadParticleTree(stream);
}
