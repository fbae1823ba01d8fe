// The table sections of the compiled rules file: writers over the tables in
// force, readers that decode and check before anything is put in force.
#include "parser/rulesfile/pvrulesections.h"

#include <algorithm>
#include <numeric>

#include "parser/input/pvparserstate.h"
#include "parser/rulesfile/pvrulesbytes.h"

namespace {

// Slots 0 and 1 are filled, with the declaration record and its strings; the rest stay 0.
constexpr int kSgmlDecSlots = 8;
// Slots 0 to 14 are filled on writing; the rest stay 0.
constexpr int kElementSlots = 22;
constexpr PVUInt32 kQuantityLimit = 99999999;  // the largest quantity a declaration may give
constexpr PVUInt32 kLastEntityKind = 15;

// A table of 32-bit block offsets at the start of a section, filled in as
// the blocks are written after it.
class OffsetTable {
public:
  // Reserves the slots at the current position before any block is written. A slot that is not set
  // keeps 0, which readElementsSection takes as "absent" for the optional slots 12 and 14.
  OffsetTable(PVRulesWriter& out, int slots) : out_(out), at_(out.Position()) {
    for (int i = 0; i < slots; ++i) out.PutU32(0);
  }
  // Offsets count from the start of the writer's bytes, not from the section. With the table at
  // 100, slot 3 is patched at 112.
  void Set(int slot, std::size_t offset) { out_.PatchU32(at_ + 4 * slot, static_cast<PVUInt32>(offset)); }
  std::size_t Start() const { return at_; }

private:
  PVRulesWriter& out_;
  std::size_t at_;
};

// Only loads the offsets; each one is checked later, when the reader seeks to it.
template <int N>
void readOffsets(PVRulesReader& in, PVUInt32 offset, PVUInt32 (&slots)[N]) {
  in.Seek(offset);
  for (PVUInt32& slot : slots) slot = in.U32();
}

// ---- Element ids in name order ----------------------------------------------------------------

struct Renumbering {
  std::vector<PVInt16> order;  // old id of each new id
  std::vector<PVInt16> newId;  // new id of each old id

  // Negative values pass through unchanged, because list terminators, the text symbol and tag
  // group references share the field with element ids.
  PVInt16 operator()(PVInt16 id) const {
    return id >= 0 && static_cast<std::size_t>(id) < newId.size() ? newId[static_cast<std::size_t>(id)] : id;
  }
};

// Builds both directions of the mapping. With old ids 0 HEAD, 1 P and 2 BODY, order becomes 2, 0,
// 1 and newId becomes 1, 2, 0. Names that compare equal keep their old order.
Renumbering nameOrder(const PVRuleTables& t) {
  Renumbering r;
  r.order.resize(t.cList.size());
  std::iota(r.order.begin(), r.order.end(), PVInt16{0});
  std::stable_sort(r.order.begin(), r.order.end(), [&](PVInt16 a, PVInt16 b) {
    return ruleFoldedCompare(t.elementNames.ViewAt(t.cList[a].nameOffset),
                             t.elementNames.ViewAt(t.cList[b].nameOffset)) < 0;
  });
  r.newId.resize(r.order.size());
  for (std::size_t i = 0; i < r.order.size(); ++i) r.newId[r.order[i]] = static_cast<PVInt16>(i);
  return r;
}

// Works on a copy, so the tables in force keep their ids. Positions in the list do not move, so
// offsets pointing into it, including group references in dTran, stay valid.
std::vector<PVInt16> renumbered(std::vector<PVInt16> ids, const Renumbering& r) {
  for (PVInt16& id : ids) id = r(id);
  return ids;
}

// ---- Checks of decoded element tables -----------------------------------------------------------

// A list array whose lists all end inside it: empty, or ending with a negative value.
bool listsClosed(const std::vector<PVInt16>& list) { return list.empty() || list.back() < 0; }

// Tests the start alone. Together with listsClosed it guarantees that a walk from start meets a
// negative value before the array ends.
bool startsList(const std::vector<PVInt16>& list, PVInt32 start) {
  return start >= 0 && static_cast<std::size_t>(start) < list.size();
}

// Checks the references held in element records, so it needs the other element tables decoded
// first. The first bad record throws through Require.
void checkElements(const PVRulesReader& in, const PVRuleTables& t) {
  const std::size_t attributes = t.adList.size(), states = t.dList.size();
  for (const CListRecord& r : t.cList) {
    in.Require(r.nameOffset < t.elementNames.Size() && r.omission <= 3 && r.contentKind <= kContentAndGroup);
    // A negative start state is accepted, since it stands for an element without an automaton.
    in.Require(r.startState < 0 || static_cast<std::size_t>(r.startState) < states);
    in.Require(r.inclusions == -1 || startsList(t.inclusions, r.inclusions));
    in.Require(r.exclusions == -1 || startsList(t.exclusions, r.exclusions));
    in.Require(r.childList == -1 || startsList(t.childLists, r.childList));
    if (r.firstAttribute == -1) continue;
    // The sum is formed in size_t, so two large 16-bit values cannot wrap: first attribute 3 with
    // count 2 needs at least five attribute records.
    in.Require(r.firstAttribute >= 0 && r.attributeCount >= 0 &&
               static_cast<std::size_t>(r.firstAttribute) + static_cast<std::size_t>(r.attributeCount) <= attributes);
  }
}

void checkAttributes(const PVRulesReader& in, const PVRuleTables& t) {
  // With a zero as the last unit, a default value starting at any valid offset ends inside the
  // list.
  in.Require(!t.avsList.empty() && t.avsList.back() == 0);
  for (const ADListRecord& r : t.adList) {
    in.Require(r.nameOffset < t.attributeNames.Size() && r.declaredValue <= kValueNameGroup &&
               r.defaultKind <= kDefaultFixed && r.defaultOffset < t.avsList.size());
    in.Require(stringsFit(t.groupValues, r.groupOffset, r.groupCount));
  }
  // Help offsets are matched to attributes by index, so the two tables must have the same length.
  in.Require(t.attributeHelpIds.size() == t.adList.size());
  for (PVUInt32 offset : t.attributeHelpIds) in.Require(offset < t.attributeHelp.Size());
}

// Each automaton's states end with a terminator state. The states of an AND
// group's container name the start states of its members instead of
// transitions.
constexpr PVUInt16 kStatesEnd = 0xFFFF;

// Flags the states that belong to AND containers, whose firstTransition must be checked against
// dList instead of dTran. checkAutomata uses the flags to choose the right limit.
std::vector<bool> andContainerStates(const PVRulesReader& in, const PVRuleTables& t) {
  std::vector<bool> container(t.dList.size());
  for (const CListRecord& r : t.cList) {
    if (r.contentKind != kContentAndGroup || r.startState < 0) continue;
    std::size_t s = static_cast<std::size_t>(r.startState);
    for (; s < t.dList.size() && t.dList[s].firstTransition != kStatesEnd; ++s) {
      in.Require(t.dList[s].firstTransition < t.dList.size());
      container[s] = true;
    }
    // A container that runs to the end of dList without a terminator state is damage, because a
    // later walk would leave the table.
    in.Require(s < t.dList.size());
  }
  return container;
}

void checkAutomata(const PVRulesReader& in, const PVRuleTables& t) {
  const std::size_t elements = t.cList.size(), states = t.dList.size();
  auto idOrMarker = [&](PVInt16 id) { return id < 0 || static_cast<std::size_t>(id) < elements; };
  // The closing -1 makes a walk over transitions stop inside dTran, wherever in the table it
  // began.
  in.Require(t.dTran.empty() || t.dTran.back().symbol == -1);
  const std::vector<bool> container = andContainerStates(in, t);
  for (std::size_t i = 0; i < states; ++i) {
    const DListState& s = t.dList[i];
    in.Require(s.reqTrans == -1 || idOrMarker(s.reqTrans));
    // Container states were checked against dList already. Other states need a transition index
    // inside dTran, unless they are terminators.
    in.Require(container[i] || s.firstTransition == kStatesEnd || s.firstTransition < t.dTran.size());
  }
  for (const DTranRecord& d : t.dTran) {
    // The symbol is widened to int before the negation, so even -32768 is handled: -12 gives
    // offset 2 and -32768 gives 32758.
    const bool group = d.symbol < -9 && startsList(t.tagGroups, -d.symbol - 10);
    const bool symbol = d.symbol == -1 || d.symbol == kPcdataSymbol || (d.symbol >= 0 && idOrMarker(d.symbol));
    // A record with symbol -1 only ends a state's transitions, so its target is not checked.
    in.Require((group || symbol) && (d.symbol == -1 || d.target < states));
  }
  // Closes the check begun by startsList: starts were tested per record, while here the arrays
  // must end with a negative value and hold no id beyond the element table.
  for (const auto* list : {&t.tagGroups, &t.inclusions, &t.exclusions, &t.childLists}) {
    in.Require(listsClosed(*list));
    in.Require(std::all_of(list->begin(), list->end(), idOrMarker));
  }
}

}  // namespace

// ---- SGMLDec ------------------------------------------------------------------------------------

std::size_t writeSgmlDecSection(PVRulesWriter& out) {
  OffsetTable table(out, kSgmlDecSlots);
  table.Set(0, out.PutBlock(gSGMLDec, sizeof(SGMLDec)));
  PVStringSpace empty;
  // Without a string space in force an empty one is written, so the reader still finds a block in
  // slot 1.
  table.Set(1, out.PutStringSpace(gSGMLDecStrings ? *gSGMLDecStrings : empty));
  return table.Start();
}

// Decodes into the sections object only; the declaration in force stays as it is until
// installRulesSections runs.
void readSgmlDecSection(PVRulesReader& in, PVUInt32 offset, PVRulesSections* s) {
  in.SetSection("SGMLDec");
  PVUInt32 slots[kSgmlDecSlots];
  readOffsets(in, offset, slots);
  in.Seek(slots[0]);
  std::span<const PVUInt8> record = in.Block();
  // The record is copied byte for byte over the struct, so a block of another length cannot be
  // accepted.
  in.Require(record.size() == sizeof(SGMLDec));
  std::memcpy(&s->declaration, record.data(), sizeof(SGMLDec));
  in.Seek(slots[1]);
  in.StringSpace(&s->declarationStrings);
  const SGMLDec& d = s->declaration;
  const PVUInt32 units = s->declarationStrings.Size();
  for (PVUInt32 o : {d.lcnmstrt, d.ucnmstrt, d.lcnmchar, d.ucnmchar}) in.Require(o < units);
  in.Require(stringsFit(s->declarationStrings, d.delimGeneral, d.delimGeneralCount));
  // Quantities are kept within 1 to 99999999; a zero counts as damage.
  for (PVUInt32 q : d.quantity) in.Require(q >= 1 && q <= kQuantityLimit);
}

// ---- Elements -----------------------------------------------------------------------------------

std::size_t writeElementsSection(PVRulesWriter& out) {
  // Elements are stored in name order, so the places that hold element ids must be renumbered with
  // them: reqTrans, transition symbols, tag groups, inclusions, exclusions and child lists.
  // Omitting one would make it name other elements after reading. The work is done on copies,
  // leaving the tables in force untouched.
  const PVRuleTables& t = gRuleTables;
  const Renumbering r = nameOrder(t);
  std::vector<CListRecord> cList;
  cList.reserve(r.order.size());
  for (PVInt16 old : r.order) cList.push_back(t.cList[old]);
  std::vector<DListState> dList = t.dList;
  for (DListState& s : dList) s.reqTrans = r(s.reqTrans);
  std::vector<DTranRecord> dTran = t.dTran;
  // Only the symbol is an element id; the target is a state number, and states keep their places.
  for (DTranRecord& d : dTran) d.symbol = r(d.symbol);
  std::vector<PVUInt32> helpIds = t.attributeHelpIds;
  // Padded with zeros to one entry per attribute, the length that checkAttributes demands on
  // reading.
  helpIds.resize(t.adList.size(), 0);
  // A single zero unit fills slot 2, which readElementsSection does not read.
  const std::vector<PVUInt16> descriptions{0};

  OffsetTable table(out, kElementSlots);
  table.Set(0, out.PutVector(cList));
  table.Set(1, out.PutStringSpace(t.elementNames));
  table.Set(2, out.PutVector(descriptions));
  table.Set(3, out.PutVector(t.adList));
  table.Set(4, out.PutStringSpace(t.attributeNames));
  table.Set(5, out.PutStringSpace(t.groupValues));
  table.Set(6, out.PutVector(t.avsList));
  table.Set(7, out.PutVector(dList));
  table.Set(8, out.PutVector(dTran));
  table.Set(9, out.PutVector(renumbered(t.tagGroups, r)));
  table.Set(10, out.PutVector(renumbered(t.inclusions, r)));
  table.Set(11, out.PutVector(renumbered(t.exclusions, r)));
  table.Set(12, out.PutStringSpace(t.attributeHelp));
  table.Set(13, out.PutVector(helpIds));
  table.Set(14, out.PutVector(renumbered(t.childLists, r)));
  return table.Start();
}

void readElementsSection(PVRulesReader& in, PVUInt32 offset, PVRulesSections* s) {
  in.SetSection("Elements");
  PVUInt32 slots[kElementSlots];
  readOffsets(in, offset, slots);
  PVRuleTables& t = s->tables;
  // Seeks before each block, so the blocks may lie in the file in any order.
  auto at = [&](int slot) -> PVRulesReader& {
    in.Seek(slots[slot]);
    return in;
  };
  t.cList = at(0).Records<CListRecord>();
  at(1).StringSpace(&t.elementNames);
  t.adList = at(3).Records<ADListRecord>();
  at(4).StringSpace(&t.attributeNames);
  at(5).StringSpace(&t.groupValues);
  t.avsList = at(6).Records<PVWChar>();
  t.dList = at(7).Records<DListState>();
  t.dTran = at(8).Records<DTranRecord>();
  t.tagGroups = at(9).Records<PVInt16>();
  t.inclusions = at(10).Records<PVInt16>();
  t.exclusions = at(11).Records<PVInt16>();
  // Offset 0 means the file has no attribute help; zero entries are then made up so that there is
  // still one per attribute.
  if (slots[12] != 0) {
    at(12).StringSpace(&t.attributeHelp);
    t.attributeHelpIds = at(13).Records<PVUInt32>();
  } else {
    t.attributeHelpIds.assign(t.adList.size(), 0);
  }
  if (slots[14] != 0) t.childLists = at(14).Records<PVInt16>();

  // Element ids and attribute indexes are signed 16-bit; DTran targets 16-bit.
  in.Require(t.cList.size() <= 0x7FFF && t.adList.size() <= 0x7FFF && t.dList.size() <= 0x10000);
  // Records of older files carry the group count in byte 5 only.
  for (ADListRecord& a : t.adList)
    if (a.groupCountByte != 0) a.groupCount = a.groupCountByte;
  // The checks must follow the group count adjustment above, because checkAttributes uses
  // groupCount to measure each value group.
  checkElements(in, t);
  checkAttributes(in, t);
  checkAutomata(in, t);
  // The writer stored the elements in name order, so the sorted part covers the whole list.
  t.sortedNames = true;
  t.sortedCount = t.cList.size();
  // The longest name is not stored in the file and is worked out again here. The name offsets were
  // checked above, so the look-ups stay inside the space.
  for (const CListRecord& r : t.cList) t.longestName = std::max(t.longestName, t.elementNames.ViewAt(r.nameOffset).size());
}

// ---- Notations ----------------------------------------------------------------------------------

std::size_t writeNotationsSection(PVRulesWriter& out) {
  // Three blocks follow one another without an offset table, so readNotationsSection must read
  // them in this same order; the returned position is that of the first.
  const std::size_t at = out.PutVector(gRuleTables.notations);
  out.PutStringSpace(gRuleTables.notationNames);
  out.PutStringSpace(gRuleTables.notationIds);
  return at;
}

void readNotationsSection(PVRulesReader& in, PVUInt32 offset, PVRulesSections* s) {
  in.SetSection("Notations");
  in.Seek(offset);
  PVRuleTables& t = s->tables;
  t.notations = in.Records<NotationRecord>();
  in.StringSpace(&t.notationNames);
  in.StringSpace(&t.notationIds);
  const PVUInt32 names = t.notationNames.Size(), ids = t.notationIds.Size();
  for (const NotationRecord& n : t.notations)
    in.Require(n.name < names && n.internal < ids && n.systemId < ids && n.publicId < ids);
}

// ---- Entity sets ------------------------------------------------------------------------------

namespace {

// Sorts the caller's set in place, so writing a rules file also reorders the entity set in force.
std::size_t writeEntitySet(PVRulesWriter& out, EntityDefinitions& set) {
  sortEntitySet(&set);
  const std::size_t at = out.PutVector(set.definitions);
  out.PutStringSpace(set.names);
  out.PutStringSpace(set.texts);
  return at;
}

void readEntitySet(PVRulesReader& in, EntityDefinitions* set) {
  set->definitions = in.Records<EntityDefinitionData>();
  in.StringSpace(&set->names);
  in.StringSpace(&set->texts);
  const PVUInt32 names = set->names.Size(), texts = set->texts.Size();
  // The reserved field is checked like the other text offsets because installRulesSections passes
  // the text it points to on to declareEntity.
  for (const EntityDefinitionData& d : set->definitions)
    in.Require(d.name < names && d.kind <= kLastEntityKind && d.reserved < texts && d.text < texts &&
               d.publicId < texts && d.notation < texts);
}

}  // namespace

// The sets are written first and the table naming them after, since their offsets are known only
// then. The result is the position of the table, not of the first set. The count is capped to fit
// its 16-bit field.
std::size_t writeGeneralEntitiesSection(PVRulesWriter& out) {
  const std::size_t count = std::min<std::size_t>(generalEntitySetCount(), 0xFFFF);
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < count; ++i) offsets.push_back(writeEntitySet(out, *generalEntitySet(i)));
  const std::size_t table = out.Position();
  out.PutU16(static_cast<PVUInt16>(count));
  for (std::size_t i = 0; i < count; ++i) {
    std::u16string name = generalEntitySetName(i);
    // The byte length must fit 16 bits with the terminator included: 0x7FFE units give 65534
    // bytes, while one more would give 65536 and wrap to 0.
    name.resize(std::min<std::size_t>(name.size(), 0x7FFE));
    out.PutU16(static_cast<PVUInt16>(2 * (name.size() + 1)));
    out.PutBytes(name.c_str(), 2 * (name.size() + 1));
    out.PutU32(static_cast<PVUInt32>(offsets[i]));
  }
  return table;
}

void readGeneralEntitiesSection(PVRulesReader& in, PVUInt32 offset, PVRulesSections* s) {
  if (offset == 0) return;  // a rules file without general entity sets
  in.SetSection("GEntities");
  in.Seek(offset);
  const PVUInt16 count = in.U16();
  for (PVUInt16 i = 0; i < count; ++i) {
    const PVUInt16 bytes = in.U16();
    // The length counts the terminator, so 2 is an empty name and 8 is a name of three units, of
    // which 6 bytes are copied below.
    in.Require(bytes >= 2 && bytes % 2 == 0);
    std::span<const PVUInt8> raw = in.Take(bytes);
    std::u16string name(bytes / 2 - 1, u'\0');
    std::memcpy(name.data(), raw.data(), bytes - 2);
    // A zero inside the name is refused, because the name is later passed on as a terminated
    // string and would be cut short there.
    in.Require(raw[bytes - 2] == 0 && raw[bytes - 1] == 0 && name.find(u'\0') == std::u16string::npos);
    const PVUInt32 setOffset = in.U32();
    // The sets lie elsewhere in the file, so the place in the table is kept and restored after
    // each one.
    const std::size_t next = in.Tell();
    auto set = std::make_unique<EntityDefinitions>();
    in.Seek(setOffset);
    readEntitySet(in, set.get());
    in.Seek(next);
    s->generalSets.push_back({std::move(name), std::move(set)});
  }
}

// With no parameter entity set an empty one is written, so the section is present in either case.
std::size_t writeParameterEntitiesSection(PVRulesWriter& out) {
  EntityDefinitions* set = parameterEntitySet();
  EntityDefinitions empty;
  return writeEntitySet(out, set ? *set : empty);
}

void readParameterEntitiesSection(PVRulesReader& in, PVUInt32 offset, PVRulesSections* s) {
  in.SetSection("PEntities");
  in.Seek(offset);
  readEntitySet(in, &s->parameters);
}

// ---- Putting the sections in force ----------------------------------------------------------------

void installRulesSections(PVRulesSections& s) {
  // Read before the old declaration is freed. If either option was on, it is turned on again in
  // the new declaration; if it was off, the value from the file stands.
  const bool shorttag = gSGMLDec && gSGMLDec->shorttag, omittag = gSGMLDec && gSGMLDec->omittag;
  sgmlFreeDeclaration();
  gSGMLDec = sgmlNewDeclaration(&gSGMLDecStrings);
  *gSGMLDec = s.declaration;
  *gSGMLDecStrings = s.declarationStrings;
  if (shorttag) gSGMLDec->shorttag = 1;
  if (omittag) gSGMLDec->omittag = 1;
  // Runs after the strings and both options are final, so that what is applied is the finished
  // declaration.
  sgmlApplyDeclaration();
  sgmlResizeGlobals();

  // Notations are taken out before the tables are moved and then declared again one by one,
  // starting from emptied tables. The two string spaces are copies, because the originals are
  // cleared before the loop reads the names.
  const std::vector<NotationRecord> notations = std::move(s.tables.notations);
  const PVStringSpace names = s.tables.notationNames, ids = s.tables.notationIds;
  gRuleTables = std::move(s.tables);
  gRuleTables.notations.clear();
  gRuleTables.notationNames.Clear();
  gRuleTables.notationIds.Clear();
  gSortedElementNames = true;
  for (const NotationRecord& n : notations)
    ruleDeclareNotation(names.At(n.name), ids.At(n.publicId), ids.At(n.systemId),
                        ids.ViewAt(n.internal) == u"internal");

  // Ownership passes to addEntitySet through release; the emptied entries are then dropped.
  for (PVNamedEntitySet& named : s.generalSets) addEntitySet(named.set.release(), named.name.c_str());
  s.generalSets.clear();
  // Into an empty set the definitions go as they were written: one per name,
  // as declaring them again would give, without a look-up per definition.
  EntityDefinitions* current = parameterEntitySet();
  // Moving the whole set is possible only when nothing has been declared yet. Otherwise the
  // definitions are declared one at a time, so that those already present are not overwritten
  // wholesale.
  if (current && current->definitions.empty()) {
    *current = std::move(s.parameters);
    return;
  }
  const EntityDefinitions& p = s.parameters;
  for (const EntityDefinitionData& d : p.definitions)
    declareEntity(p.names.At(d.name), true, p.texts.At(d.reserved), p.texts.At(d.text), p.texts.At(d.publicId),
                  p.texts.At(d.notation), static_cast<PVInt32>(d.kind));
}
