/*
 * Keeps the element, attribute and notation definitions of a document type in gRuleTables, answers
 * look-ups on them and builds them up. Records refer to their names and values by offsets into
 * text pools, and an element owns one unbroken run of adList, given by firstAttribute and
 * attributeCount. An attribute list is built in order: beginAttributeList, declareAttribute,
 * setDeclaredValue, setValueGroup, setAttributeDefault, then markRequiredAttributes; later steps
 * check against what earlier ones stored. The read functions take invalid numbers and give a
 * neutral answer, so a failed look-up can be passed on. installDefaultElementManager offers them
 * to the parser as a function table.
 */
#include "parser/dtd/pvruletables.h"

#include <algorithm>
#include <memory>

#include "base/memory/pvheap.h"
#include "base/streams/pvtextfile.h"

#include "parser/instance/pvattrspec.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparserstate.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/input/pvreport.h"
#include "parser/rulesfile/pvrulesfile.h"
#include "parser/instance/pvxmlsyntax.h"

PVRuleTables gRuleTables;

namespace {

// Only the 26 ASCII letters fold, u'a' (97) to u'A' (65). Other units stay as they are, so
// accented letters that differ in case remain different names.
PVWChar foldedUnit(PVWChar c) { return (c >= u'a' && c <= u'z') ? PVWChar(c - 32) : c; }

bool foldedEqual(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (foldedUnit(a[i]) != foldedUnit(b[i])) return false;
  return true;
}

// Without an SGML declaration names are compared exactly.
bool namesFold() { return gSGMLDec && gSGMLDec->namecaseGeneral; }

// Whether a name ended by 0 is `wanted` under the names' case rule, read
// unit by unit: the attribute search takes no length of the names it passes.
bool endedNameIs(const PVWChar* stored, std::u16string_view wanted, bool fold) {
  for (const PVWChar c : wanted) {
    // The test for 0 comes first, so a stored name shorter than the wanted one is never read past
    // its end: stored "ID" against "IDREF" fails at the third unit.
    if (*stored == 0 || (fold ? foldedUnit(*stored) != foldedUnit(c) : *stored != c)) return false;
    ++stored;
  }
  // Refuses a stored name that merely starts with the wanted one: "IDREF" against "ID" leaves the
  // loop with stored at u'R'.
  return *stored == 0;
}

bool validElement(PVInt16 element) {
  return element >= 0 && static_cast<std::size_t>(element) < gRuleTables.cList.size();
}

bool validAttribute(PVInt16 attribute) {
  return attribute >= 0 && static_cast<std::size_t>(attribute) < gRuleTables.adList.size();
}

std::u16string_view nameOf(const CListRecord& record) {
  return gRuleTables.elementNames.ViewAt(record.nameOffset);
}

// A name as the duplicate checks compare it: folded under NAMECASE GENERAL.
std::u16string comparedName(std::u16string_view name) {
  std::u16string compared(name);
  if (namesFold())
    for (PVWChar& c : compared) c = foldedUnit(c);
  return compared;
}

// The names of an element's attribute definitions as compared, made from
// its definitions when first asked.
std::unordered_set<std::u16string>& attributeNamesOf(PVInt16 element) {
  // The set is filled from the table once; after that declareAttribute keeps it current by
  // inserting each name it accepts. Code that calls addAttributeAt directly does not update a set
  // already made.
  auto [entry, made] = gRuleTables.attributeNameSets.try_emplace(element);
  if (made) {
    const CListRecord& record = gRuleTables.cList[static_cast<std::size_t>(element)];
    for (int i = 0; i < record.attributeCount; ++i)
      entry->second.insert(comparedName(gRuleTables.attributeNames.ViewAt(
          gRuleTables.adList[static_cast<std::size_t>(record.firstAttribute + i)].nameOffset)));
  }
  return entry->second;
}

// The values of an attribute's group, one after another in the value space.
template <class Visitor>
bool anyGroupValue(const ADListRecord& record, Visitor visit) {
  PVUInt32 offset = record.groupOffset;
  for (int i = 0; i < record.groupCount; ++i) {
    std::u16string_view value = gRuleTables.groupValues.ViewAt(offset);
    if (visit(value)) return true;
    // Steps over the value and its closing 0: with "a" and "bc" stored from offset 10, the views
    // start at 10 and 12, and the next free place is 15.
    offset += static_cast<PVUInt32>(value.size()) + 1;
  }
  return false;
}

std::u16string_view viewOrEmpty(const PVWChar* text) {
  return text ? std::u16string_view(text) : std::u16string_view();
}

// The first of the two places an attribute look-up may have among the
// recent ones: the newer one there, the older one after it.
std::size_t lookupPlace(std::u16string_view name, PVInt16 element) {
  constexpr std::size_t kPlaces = std::tuple_size_v<decltype(PVRuleTables::attributeLookups)>;
  std::uint32_t hash = 2166136261u ^ static_cast<std::uint16_t>(element);
  for (const PVWChar unit : name) hash = (hash ^ unit) * 16777619u;
  // The result is even and leaves room for the place after it: with 8 places, % 4 * 2 gives 0, 2,
  // 4 or 6, so index + 1 stays inside the array.
  return static_cast<std::size_t>((hash * 0x9E3779B1u) >> 16) % (kPlaces / 2) * 2;
}

bool looksUp(const PVAttributeLookup& recent, PVInt16 element, PVInt16 first, int count, bool fold,
             std::u16string_view name) {
  // The run's start and length are part of the match. When declareAttribute lengthens an element's
  // run or moves it, entries remembered under the old numbers stop matching and need no clearing.
  return recent.element == element && recent.first == first && recent.count == count && recent.fold == fold &&
         recent.name == name;
}

}  // namespace

// Folds whatever the NAMECASE setting is, because it gives the order of the sorted part of cList.
// A name that is the start of another sorts before it: "ab" against "ABC" gives -1.
int ruleFoldedCompare(std::u16string_view a, std::u16string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    PVWChar x = foldedUnit(a[i]), y = foldedUnit(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool ruleNamesEqual(std::u16string_view a, std::u16string_view b) {
  return namesFold() ? foldedEqual(a, b) : a == b;
}

// Finds a name by binary search in the sorted part of cList, then through elementIndex in the
// rest. The sorted part takes only an exact match, so a caller that wants case folding must fold
// the name beforehand, as setHelpLine does.
PVInt16 ruleFindElement(const PVWChar*, const PVWChar* name, PVInt16, bool create) {
  std::u16string_view wanted = viewOrEmpty(name);
  auto& list = gRuleTables.cList;
  // Names added after a rules file was read follow its sorted ones.
  std::size_t searched = 0;
  if (gRuleTables.sortedNames) {
    searched = std::min(gRuleTables.sortedCount, list.size());
    const auto sortedEnd = list.begin() + static_cast<std::ptrdiff_t>(searched);
    // The sorted part is ordered by folded name, so the search lands on the first of the names
    // that differ only in case. With "P" and "p" side by side, the loop after it steps through
    // both until one matches exactly.
    auto it = std::lower_bound(list.begin(), sortedEnd, wanted,
                               [](const CListRecord& r, std::u16string_view n) {
                                 return ruleFoldedCompare(nameOf(r), n) < 0;
                               });
    for (; it != sortedEnd && foldedEqual(nameOf(*it), wanted); ++it)
      if (nameOf(*it) == wanted) return static_cast<PVInt16>(it - list.begin());
  }
  const std::size_t found = gRuleTables.elementIndex.Find(wanted, searched, list.size(),
                                                          [&](std::size_t i) { return nameOf(list[i]); });
  if (found != PVTableNameIndex::kNotFound) return static_cast<PVInt16>(found);
  // Nothing is added even with create set; that flag only changes which number reports the
  // failure. Adding is the work of findOrAddElement.
  return create ? kRefusedElement : kNoElement;
}

const PVWChar* ruleElementName(PVInt16 element) {
  if (!validElement(element)) return u"";
  return gRuleTables.elementNames.At(gRuleTables.cList[element].nameOffset);
}

PVInt32 ruleContentType(PVInt16 element) {
  // An element that is not in the table counts as having ANY content.
  return validElement(element) ? PVInt32{gRuleTables.cList[element].contentKind} : PVInt32{kContentAny};
}

void ruleSetContentEmpty(PVInt16 element) {
  if (validElement(element)) gRuleTables.cList[element].contentKind = kContentEmpty;
}

PVInt32 ruleElementCount() { return static_cast<int>(gRuleTables.cList.size()); }

bool ruleIsRefusedElement(PVInt16 element) { return element == kRefusedElement; }

PVInt16 ruleFirstAttribute(PVInt16 element) {
  return validElement(element) ? gRuleTables.cList[element].firstAttribute : -1;
}

PVInt32 ruleAttributeCount(PVInt16 element) {
  // A negative firstAttribute means that no attribute list was begun, so the stored count is not
  // consulted.
  if (!validElement(element) || gRuleTables.cList[element].firstAttribute < 0) return 0;
  return gRuleTables.cList[element].attributeCount;
}

// Finds the attribute meant by a value given without a name. The definitions are tried in table
// order, so the first whose group holds the token wins.
PVInt16 ruleAttributeForToken(const PVWChar* token, PVInt16 element) {
  PVInt16 first = ruleFirstAttribute(element);
  int count = ruleAttributeCount(element);
  for (int i = 0; i < count; ++i) {
    const ADListRecord& record = gRuleTables.adList[first + i];
    // Other declared values have no group of tokens to search.
    if (record.declaredValue != kValueNotation && record.declaredValue != kValueNameGroup) continue;
    if (ruleTokenInGroup(token, static_cast<PVInt16>(first + i)))
      return static_cast<PVInt16>(first + i);
  }
  return -1;
}

// Tries the two remembered answers, then the element's own definitions, then the parser's callback
// for undeclared attributes. Only answers from the definitions are remembered; a failed name is
// searched for again each time.
PVInt16 ruleFindAttribute(const PVWChar*, const PVWChar* name, PVInt16 element,
                               AttrSpecList* list) {
  PVInt16 first = ruleFirstAttribute(element);
  int count = ruleAttributeCount(element);
  const std::u16string_view wanted = viewOrEmpty(name);
  const bool fold = namesFold();
  PVAttributeLookup* recent = &gRuleTables.attributeLookups[lookupPlace(wanted, element)];
  for (int way = 0; way < 2; ++way)
    if (looksUp(recent[way], element, first, count, fold, wanted)) return recent[way].found;
  // Most definitions differ from the name in their first unit, told before
  // the whole name is compared.
  const PVWChar lead = wanted.empty() ? 0 : fold ? foldedUnit(wanted[0]) : wanted[0];
  for (int i = 0; i < count; ++i) {
    const PVWChar* stored = ruleAttributeName(static_cast<PVInt16>(first + i));
    if ((fold ? foldedUnit(*stored) : *stored) == lead && endedNameIs(stored, wanted, fold)) {
      // The newer answer moves to the second place and pushes out the older one, so two names that
      // fall on the same pair of places do not keep displacing each other.
      recent[1] = std::move(recent[0]);
      recent[0] = {element, first, count, fold, std::u16string(wanted), static_cast<PVInt16>(first + i)};
      return recent[0].found;
    }
  }
  auto findUndeclared = gParserCallbacks.element.findUndeclaredAttribute;
  if (!findUndeclared) return -1;
  PVInt16 index = findUndeclared(name, element);
  // first and count still hold the values from before the callback. With definitions 10 to 14, a
  // returned 15 lies beyond the run the caller's list was made for, so the list has to grow; a
  // caller without a list passes null.
  if (index >= 0 && list && index >= first + count) growForUndeclared(list, element);
  return index;
}

// True also for a list that was begun but has no attributes yet: beginAttributeList sets
// firstAttribute and leaves the count at 0.
bool ruleHasAttributeList(PVInt16 element) { return ruleFirstAttribute(element) != -1; }

bool ruleHasRequiredAttribute(PVInt16 element) {
  PVInt16 first = ruleFirstAttribute(element);
  // Bit 1 on the first attribute speaks for the whole element, not for that attribute:
  // markRequiredAttributes sets it there so that this test needs no search through the run.
  return validAttribute(first) && ruleAttributeCount(element) > 0 &&
         (gRuleTables.adList[first].flags & 1) != 0;
}

const PVWChar* ruleAttributeName(PVInt16 attribute) {
  if (!validAttribute(attribute)) return u"";
  return gRuleTables.attributeNames.At(gRuleTables.adList[attribute].nameOffset);
}

PVInt32 ruleAttributeDefaultKind(PVInt16 attribute) {
  return validAttribute(attribute) ? PVInt32{gRuleTables.adList[attribute].defaultKind} : PVInt32{kDefaultImplied};
}

PVInt32 ruleAttributeType(PVInt16 attribute) {
  return validAttribute(attribute) ? PVInt32{gRuleTables.adList[attribute].declaredValue} : PVInt32{kValueCdata};
}

const PVWChar* ruleAttributeDefault(PVInt16 attribute) {
  if (!validAttribute(attribute)) return u"";
  std::size_t offset = gRuleTables.adList[attribute].defaultOffset;
  if (offset >= gRuleTables.avsList.size()) return u"";
  // The pointer leads into avsList itself, and storing a further default may move that storage.
  // Use or copy the text before more defaults are set.
  return gRuleTables.avsList.data() + offset;
}

bool ruleTokenInGroup(const PVWChar* token, PVInt16 attribute) {
  if (!validAttribute(attribute)) return false;
  std::u16string_view wanted = viewOrEmpty(token);
  return anyGroupValue(gRuleTables.adList[attribute],
                       [&](std::u16string_view value) { return ruleNamesEqual(value, wanted); });
}

// ---- Notation list ----

PVInt16 findNotation(std::u16string_view name) {
  const auto& notations = gRuleTables.notations;
  const std::size_t found = gRuleTables.notationIndex.Find(
      name, 0, notations.size(), [&](std::size_t i) { return gRuleTables.notationNames.ViewAt(notations[i].name); });
  return found == PVTableNameIndex::kNotFound ? kNoNotation : static_cast<PVInt16>(found);
}

const PVWChar* notationName(PVInt16 notation) {
  if (notation < 0 || static_cast<std::size_t>(notation) >= gRuleTables.notations.size()) return u"";
  return gRuleTables.notationNames.At(gRuleTables.notations[notation].name);
}

bool isNotationInternal(PVInt16 notation) {
  if (notation < 0 || static_cast<std::size_t>(notation) >= gRuleTables.notations.size()) return false;
  return gRuleTables.notationIds.ViewAt(gRuleTables.notations[notation].internal) == u"internal";
}

// Serves both a mere mention of a notation, without identifiers, and its declaration. A mention
// makes a record with just the name, which a later declaration fills in, so the number given out
// at the mention stays good.
PVInt32 ruleDeclareNotation(const PVWChar* name, const PVWChar* publicId,
                                 const PVWChar* systemId, bool internal) {
  std::u16string_view publicText = viewOrEmpty(publicId), systemText = viewOrEmpty(systemId);
  bool hasIds = !publicText.empty() || !systemText.empty();
  // The internal mark is kept only together with identifiers.
  if (!hasIds) internal = false;
  auto setIds = [&](NotationRecord& record) {
    record.publicId = gRuleTables.notationIds.Add(publicText);
    record.systemId = gRuleTables.notationIds.Add(systemText);
    record.internal = internal ? gRuleTables.notationIds.Add(u"internal") : 0;
  };
  PVInt16 index = findNotation(viewOrEmpty(name));
  if (index == kNoNotation) {
    if (gRuleTables.notations.size() >= kNotationLimit) sgmlTableLimit(u"notation", kNotationLimit);
    NotationRecord record;
    record.name = gRuleTables.notationNames.Add(viewOrEmpty(name));
    if (hasIds) setIds(record);
    gRuleTables.notations.push_back(record);
    return static_cast<PVInt16>(gRuleTables.notations.size() - 1);
  }
  if (!hasIds) return index;
  NotationRecord& record = gRuleTables.notations[index];
  // Differing identifier offsets are the sign that a notation has been declared;
  // ruleIsNotationDeclared and ruleNotationCount use the same test. A second declaration with
  // identifiers is therefore an error, while a second mention has already returned above.
  if (record.publicId != record.systemId) sgmlFatalError(79, sgmlFormatAux(6, name).c_str());
  setIds(record);
  return index;
}

bool ruleIsNotationDeclared(const PVWChar* name) {
  PVInt16 index = findNotation(viewOrEmpty(name));
  if (index == kNoNotation) return false;
  const NotationRecord& record = gRuleTables.notations[index];
  return record.publicId != record.systemId;
}

// Counts declared notations only, so the result can be smaller than the list; do not use it as the
// bound for notation numbers.
PVInt32 ruleNotationCount() {
  return static_cast<int>(std::count_if(gRuleTables.notations.begin(), gRuleTables.notations.end(),
                                        [](const NotationRecord& r) { return r.publicId != r.systemId; }));
}

// ---- Table building ----

PVInt16 addElement(std::u16string_view name) {
  if (gRuleTables.cList.size() >= kElementLimit) sgmlTableLimit(u"element", kElementLimit);
  CListRecord record;
  record.nameOffset = gRuleTables.elementNames.Add(name);
  gRuleTables.cList.push_back(record);
  gRuleTables.longestName = std::max(gRuleTables.longestName, name.size());
  // The first element added names the document type unless a name is already set.
  if (gRuleTables.documentTypeName.empty()) gRuleTables.documentTypeName = name;
  return static_cast<PVInt16>(gRuleTables.cList.size() - 1);
}

PVInt16 findOrAddElement(std::u16string_view name) {
  // The look-up takes a name ended by 0, which a view does not promise, hence the copy.
  std::u16string text(name);
  PVInt16 id = ruleFindElement(nullptr, text.c_str(), -1, false);
  return id >= 0 ? id : addElement(name);
}

PVInt16 declareElementModel(std::u16string_view name) {
  PVInt16 id = findOrAddElement(name);
  // The reference is taken after findOrAddElement, since adding an element may move the records of
  // cList.
  CListRecord& record = gRuleTables.cList[id];
  if (record.startState != kUndeclaredState)
    reportValidityConflict(32, sgmlFormatAux(90, std::u16string(name).c_str()).c_str());
  // This is the index nfaToDfa will give the next automaton, as it starts at the current end of
  // dList. The element's model must therefore be compiled before anything else is appended there.
  record.startState = static_cast<PVInt16>(gRuleTables.dList.size());
  return id;
}

void beginAttributeList(const std::vector<std::u16string>& names) {
  gRuleTables.attlistElements.clear();
  gRuleTables.attlistHasRequired = false;
  for (const auto& name : names) {
    PVInt16 id = findOrAddElement(name);
    CListRecord& record = gRuleTables.cList[id];
    // An element that already has a list keeps it, and new definitions join its end. New lists
    // begin empty at the end of adList, so several elements named together start at the same index
    // until declareAttribute moves them apart.
    if (record.firstAttribute < 0) {
      record.firstAttribute = static_cast<PVInt16>(gRuleTables.adList.size());
      record.attributeCount = 0;
    }
    gRuleTables.attlistElements.push_back(id);
  }
}

PVInt16 declareAttribute(std::u16string_view name, PVInt16 element) {
  if (!validElement(element)) return -1;
  CListRecord& owner = gRuleTables.cList[element];
  if (owner.firstAttribute < 0) {
    owner.firstAttribute = static_cast<PVInt16>(gRuleTables.adList.size());
    owner.attributeCount = 0;
  }
  // A repeated name leaves the first definition standing. The -1 can go straight to the setters,
  // which ignore an invalid attribute number.
  if (!attributeNamesOf(element).insert(comparedName(name)).second) return -1;
  const std::size_t place = static_cast<std::size_t>(owner.firstAttribute) + static_cast<std::size_t>(owner.attributeCount);
  const PVInt16 added = addAttributeAt(place, name);
  // Every other run starting at or after the new place moves up by one. If A and B both begin
  // empty at 20, adding to A takes 20 and sends B to 21; a second one for A takes 21 and sends B
  // to 22. Attribute numbers at or above the place that were obtained earlier now mean the
  // definition before.
  for (std::size_t i = 0; i < gRuleTables.cList.size(); ++i) {
    CListRecord& other = gRuleTables.cList[i];
    if (static_cast<PVInt16>(i) != element && other.firstAttribute >= added) ++other.firstAttribute;
  }
  ++gRuleTables.cList[element].attributeCount;
  return added;
}

// Only inserts the record and its help entry. The elements' firstAttribute and attributeCount are
// left to the caller, as in declareAttribute.
PVInt16 addAttributeAt(std::size_t place, std::u16string_view name) {
  auto& list = gRuleTables.adList;
  if (list.size() >= kAttributeLimit) sgmlTableLimit(u"attribute", kAttributeLimit);
  place = std::min(place, list.size());
  ADListRecord record;
  record.nameOffset = gRuleTables.attributeNames.Add(name);
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), record);
  auto& help = gRuleTables.attributeHelpIds;
  // attributeHelpIds runs parallel to adList, so it gets an entry at the same place; otherwise the
  // help of the following attributes would belong to their neighbours.
  help.insert(help.begin() + static_cast<std::ptrdiff_t>(std::min(place, help.size())), 0);
  return static_cast<PVInt16>(place);
}

void setDeclaredValue(int declaredValue, PVInt16 attribute, PVInt16 element) {
  if (!validAttribute(attribute)) return;
  if (declaredValue == kValueNotation || declaredValue == kValueId) {
    PVInt16 first = ruleFirstAttribute(element);
    int count = ruleAttributeCount(element);
    for (int i = 0; i < count; ++i) {
      // An element may have one NOTATION and one ID attribute. The attribute being set is skipped,
      // so setting its type again does not conflict with itself.
      if (first + i == attribute || gRuleTables.adList[first + i].declaredValue != declaredValue) continue;
      reportValidityConflict(declaredValue == kValueNotation ? 55 : 56);
      break;
    }
    if (declaredValue == kValueNotation && ruleContentType(element) == kContentEmpty)
      reportValidityConflict(57, sgmlAuxText(2));
  }
  gRuleTables.adList[attribute].declaredValue = static_cast<PVUInt8>(declaredValue);
}

void setValueGroup(const std::vector<std::u16string>& group, PVInt16 attribute) {
  if (!validAttribute(attribute)) return;
  ADListRecord& record = gRuleTables.adList[attribute];
  PVUInt16 count = static_cast<PVUInt16>(std::min<std::size_t>(group.size(), 0xFFFF));
  record.groupCount = count;
  // The byte holds counts up to 127; 128 and more are stored as 0, and groupCount has the full
  // number.
  record.groupCountByte = count < 128 ? static_cast<PVUInt8>(count) : 0;
  // The values must lie one after another, so even empty ones get their own slot.
  record.groupOffset = gRuleTables.groupValues.Size();
  for (PVUInt16 i = 0; i < count; ++i) gRuleTables.groupValues.Append(group[i]);
}

// Needs the declared value and the group to be set already, since the default is checked against
// both.
void setAttributeDefault(std::u16string_view value, int defaultKind, PVInt16 attribute,
                         PVInt16 element) {
  if (!validAttribute(attribute)) return;
  ADListRecord& record = gRuleTables.adList[attribute];
  if (defaultKind == kDefaultConref && ruleContentType(element) == kContentEmpty)
    sgmlFatalError(58, sgmlAuxText(2));
  // An ID must be unique to its element, so a default text makes no sense for it: only #REQUIRED
  // and #IMPLIED pass.
  if (record.declaredValue == kValueId && defaultKind != kDefaultRequired &&
      defaultKind != kDefaultImplied)
    reportValidityConflict(59);
  if (defaultKind == kDefaultValue || defaultKind == kDefaultFixed) {
    if (record.declaredValue == kValueNotation || record.declaredValue == kValueNameGroup) {
      std::u16string text(value);
      if (!ruleTokenInGroup(text.c_str(), attribute)) reportValidityConflict(43, sgmlAuxText(3));
    }
    auto& pool = gRuleTables.avsList;
    // Offsets are 16-bit in the stored record: a pool past that range is
    // refused rather than pointing at the wrong text.
    std::size_t offset = pool.size();
    // The 1 is for the closing 0. At offset 65530 a value of 4 units ends at 65535 and fits, while
    // one of 5 is refused.
    if (offset + value.size() + 1 > 0xFFFF) sgmlTableLimit(u"AVSList", 0xFFFF);
    pool.insert(pool.end(), value.begin(), value.end());
    pool.push_back(0);
    record.defaultOffset = static_cast<PVUInt16>(offset);
  }
  // Only noted here; the bit goes on the first attribute of each element of the list, which
  // markRequiredAttributes finds at the end.
  if (defaultKind == kDefaultRequired) gRuleTables.attlistHasRequired = true;
  record.defaultKind = static_cast<PVUInt8>(defaultKind);
}

// Call it after the last attribute of the list: an element that has no attributes yet gets no
// mark. One required attribute marks all elements named in the list that have attributes.
void markRequiredAttributes() {
  if (!gRuleTables.attlistHasRequired) return;
  for (PVInt16 element : gRuleTables.attlistElements) {
    PVInt16 first = ruleFirstAttribute(element);
    if (validAttribute(first) && ruleAttributeCount(element) > 0) gRuleTables.adList[first].flags |= 1;
  }
}

// ---- Attribute help ----

namespace {

bool isBlank(PVWChar c) { return c == u' ' || c == u'\t'; }
bool isSpace(PVWChar c) { return isBlank(c) || c == u'\n' || c == u'\r'; }

std::u16string_view takeWord(std::u16string_view& text) {
  std::size_t end = 0;
  while (end < text.size() && !isSpace(text[end])) ++end;
  std::u16string_view word = text.substr(0, end);
  text.remove_prefix(end);
  return word;
}

// Stops at a line end, so a line with too few words yields empty ones instead of taking words from
// the next line.
void skipBlanks(std::u16string_view& text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
}

// The help text: the first character is skipped; a quote runs to the next
// equal quote, anything else to the end of the line.
std::u16string_view takeHelp(std::u16string_view& text) {
  if (text.empty() || text.front() == u'\r' || text.front() == u'\n') return {};
  const PVWChar first = text.front();
  text.remove_prefix(1);
  const bool quoted = first == u'"' || first == u'\'';
  // A quoted text may run over several lines, and without a closing quote it takes all the rest.
  // From "Go" in double quotes the opening quote is dropped, the closing one is found at 2, and 3
  // units are removed.
  const std::size_t end = quoted ? text.find(first) : text.find_first_of(u"\r\n");
  std::u16string_view help = text.substr(0, end);
  text.remove_prefix(end == std::u16string_view::npos ? text.size() : end + (quoted ? 1 : 0));
  return help;
}

void setHelpLine(std::u16string_view& text) {
  std::u16string element(takeWord(text));
  // The element name is folded here because ruleFindElement compares exactly; ruleFindAttribute
  // applies the case rule itself, so the attribute name stays as written.
  if (gSGMLDec && gSGMLDec->namecaseGeneral)
    for (PVWChar& c : element) c = static_cast<PVWChar>(foldNameChar(c));
  skipBlanks(text);
  const std::u16string attribute(takeWord(text));
  skipBlanks(text);
  const std::u16string_view help = takeHelp(text);
  const std::size_t lineEnd = text.find_first_of(u"\r\n");
  // Drops whatever follows the help text, but leaves the line end for the loop in
  // loadAttributeHelp to skip.
  text.remove_prefix(lineEnd == std::u16string_view::npos ? text.size() : lineEnd);
  const PVInt16 id = ruleFindElement(nullptr, element.c_str(), -1, true);
  const PVInt16 index = id >= 0 ? ruleFindAttribute(nullptr, attribute.c_str(), id, nullptr) : -1;
  // Lines that name no known element or attribute have no effect, and of several lines for one
  // attribute the last counts.
  if (validAttribute(index)) gRuleTables.attributeHelpIds[static_cast<std::size_t>(index)] = gRuleTables.attributeHelp.Add(help);
}

}  // namespace

// Load the definitions first: a help line is matched against the tables as they are now. Earlier
// help is dropped in any case, so a null path or an unreadable file leaves none.
void loadAttributeHelp(const PVWChar* path) {
  gRuleTables.attributeHelp.Clear();
  gRuleTables.attributeHelpIds.assign(gRuleTables.adList.size(), 0);
  gRuleTables.attributeHelpFile.clear();
  if (!path) return;
  std::unique_ptr<PVWChar, PVFreeDeleter> text(pvReadTextFile(path));
  if (!text) return;
  gRuleTables.attributeHelpFile = path;
  ruleFileListAdd(fileModificationTime(path), path);
  std::u16string_view rest(text.get());
  for (;;) {
    while (!rest.empty() && isSpace(rest.front())) rest.remove_prefix(1);
    if (rest.empty()) return;
    // rest begins with a character that is not a space, so setHelpLine takes at least one unit and
    // the loop comes to an end.
    setHelpLine(rest);
  }
}

const PVWChar* attributeHelp(PVInt16 attribute) {
  // The help entries are a separate list from adList, so the number is checked against both sizes.
  if (!validAttribute(attribute) || static_cast<std::size_t>(attribute) >= gRuleTables.attributeHelpIds.size()) return u"";
  return gRuleTables.attributeHelp.At(gRuleTables.attributeHelpIds[static_cast<std::size_t>(attribute)]);
}

// Pointers and views obtained from the old tables must not be used afterwards. The DFA compiler's
// list of shared tag groups lies outside gRuleTables and is cleared by resetDfaCompiler.
void clearRuleTables() { gRuleTables = PVRuleTables(); }

void installDefaultElementManager(ElementManagerFunctions* table) {
  *table = ElementManagerFunctions{};
  table->findElement = ruleFindElement;
  table->elementName = ruleElementName;
  table->contentType = ruleContentType;
  table->setContentEmpty = ruleSetContentEmpty;
  table->elementCount = ruleElementCount;
  table->isRefusedElement = ruleIsRefusedElement;
  table->firstAttribute = ruleFirstAttribute;
  table->attributeForToken = ruleAttributeForToken;
  table->findAttribute = ruleFindAttribute;
  table->hasAttributeList = ruleHasAttributeList;
  table->hasRequiredAttribute = ruleHasRequiredAttribute;
  table->attributeCount = ruleAttributeCount;
  table->attributeName = ruleAttributeName;
  table->attributeDefaultKind = ruleAttributeDefaultKind;
  table->attributeType = ruleAttributeType;
  table->attributeDefault = ruleAttributeDefault;
  table->tokenInGroup = ruleTokenInGroup;
  table->declareNotation = ruleDeclareNotation;
  table->isNotationDeclared = ruleIsNotationDeclared;
  table->notationCount = ruleNotationCount;
}
