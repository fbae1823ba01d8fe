#include "parser/instance/pvshortrefs.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "parser/input/pvaheadwindow.h"
#include "parser/dtd/pventities.h"
#include "parser/input/pvinput.h"
#include "parser/input/pvnames.h"
#include "parser/input/pvparserstate.h"
#include "parser/input/pvreport.h"
#include "parser/dtd/pvsgmldecl.h"

namespace {

bool isBlank(PVInt32 c) { return c == u' ' || c == u'\t'; }

// The reference put back in place of a delimiter of `entity`.
std::u16string referenceText(std::u16string_view entity) {
  std::u16string text(gDelims.ero);
  return text.append(entity).append(gDelims.refc);
}

// Whether `text` is the reference to `entity` under the delimiters in force.
bool isReferenceText(std::u16string_view text, std::u16string_view entity) {
  return text.size() == gDelims.ero.size() + entity.size() + gDelims.refc.size() && text.starts_with(gDelims.ero) &&
         text.ends_with(gDelims.refc);
}

// The first character of the input a delimiter covers: a character, or
// kShortRefBlanks for a blank; 0 for a delimiter that covers nothing (it
// never matches). A record start covers no character.
PVWChar firstCovered(std::u16string_view delimiter) {
  const std::size_t at = delimiter.find_first_not_of(kShortRefRs);
  return at == std::u16string_view::npos ? 0 : delimiter[at];
}

// A declared map with what its delimiters can begin with, so that a place
// where none can match is passed over without looking at each one.
struct DeclaredMap {
  std::vector<PVShortRef> entries;
  std::vector<PVWChar> firstOfEntry;   // firstCovered of each entry
  // The reference put back for each entry, made once rather than for each
  // delimiter replaced (made again where the delimiters changed since).
  std::vector<std::u16string> referenceOfEntry;
  std::vector<bool> entityIsName;  // isNameText of each entry's entity
  PVShortRefStarts firstAnywhere;       // of the delimiters that begin without a record start
  PVShortRefStarts firstAtRecordStart;  // of the delimiters that begin with the record start
  PVShortRefStarts starts;              // of all its delimiters
  PVDataStops stops;                    // what a run of data stops before
  // The entries whose delimiter may cover each ASCII character first, in
  // the order of entries.
  std::array<std::vector<std::size_t>, 128> entriesByFirst;
  // For an ASCII character that only a delimiter of that one character
  // begins with, that entry: it matches wherever the character stands (most
  // delimiters are such). -1 for the others.
  std::array<int, 128> loneCharacterEntry;

  explicit DeclaredMap(std::vector<PVShortRef> list = {}) : entries(std::move(list)) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const PVShortRef& ref = entries[i];
      const PVWChar first = firstCovered(ref.delimiter);
      firstOfEntry.push_back(first);
      referenceOfEntry.push_back(referenceText(ref.entity));
      entityIsName.push_back(isNameText(ref.entity));
      if (first == 0) continue;
      (ref.delimiter[0] == kShortRefRs ? firstAtRecordStart : firstAnywhere).Add(first);
      starts.Add(first);
      PVShortRefStarts covered;
      covered.Add(first);
      for (PVInt32 c = 0; c < 128; ++c)
        if (covered.ascii.Has(c)) entriesByFirst[static_cast<std::size_t>(c)].push_back(i);
    }
    loneCharacterEntry.fill(-1);
    for (std::size_t c = 0; c < 128; ++c) {
      const std::vector<std::size_t>& candidates = entriesByFirst[c];
      if (candidates.size() == 1 && entries[candidates[0]].delimiter == std::u16string(1, static_cast<PVWChar>(c)))
        loneCharacterEntry[c] = static_cast<int>(candidates[0]);
    }
    stops.ascii = firstAnywhere.ascii;
    stops.nonAscii = firstAnywhere.nonAscii;
    stops.afterLineFeed = firstAtRecordStart.ascii;
    stops.afterLineFeedNonAscii = firstAtRecordStart.nonAscii;
  }
  // False only where no delimiter of the map can begin; `recordStart` is
  // asked only where a delimiter beginning with the record start may match.
  template <class RecordStart>
  bool MayBeginAt(PVInt32 next, RecordStart recordStart) const {
    if (next < 0) return false;
    if (firstAnywhere.Has(next)) return true;
    return firstAtRecordStart.Has(next) && recordStart();
  }
};

// The map in force for an open element; none for #EMPTY.
struct OpenElementMap {
  const DeclaredMap* map = nullptr;
};

std::map<std::u16string, DeclaredMap, std::less<>> gMaps;
// Element type name -> map name ("" for #EMPTY).
std::map<std::u16string, std::u16string, std::less<>> gAssociations;
std::vector<OpenElementMap> gOpenMaps;
bool gReferenceInProgress = false;
// A place in the input: the depth of open entities and the position there.
struct InputPoint {
  PVInt32 depth = -1, position = -1;
};
// Where a short reference to an entity already open was last refused, so
// that looking at the same delimiter again reports it once.
InputPoint gRefusedAt;
// Where the last delimiter replaced ended a record: the entity its reference
// opens is read there, at the next record's column 0, but starts no record.
InputPoint gRecordEndDelimiter;
// The column after the delimiter replaced last: the reference stands in the
// delimiter's place and takes no columns of the line.
PVInt32 gColumnAfterDelimiter = 0;
// The entity of the delimiter replaced last, and the reference put back for
// it: the map entry's own, or the one made in gMadeReference.
const std::u16string* gReferenceEntity = nullptr;
bool gReferenceEntityIsName = false;
bool gReferenceTakenWithDelimiter = false;
std::u16string_view gReferenceText;
std::u16string gMadeReference;

constexpr PVInt32 kEntityRefersToItself = 99;
constexpr PVInt32 kMalformedParameter = 23;
constexpr PVInt32 kTextShortRefToOpenEntity = 220;
constexpr PVInt32 kTextUndeclaredMap = 221;

// The function characters a delimiter literal may name, with what they match.
struct FunctionName {
  std::u16string_view name;
  PVWChar matched;
};
constexpr FunctionName kFunctions[] = {
    {u"RS", kShortRefRs}, {u"RE", u'\n'}, {u"TAB", u'\t'}, {u"SPACE", u' '}};

const DeclaredMap* findMap(std::u16string_view name) {
  if (name.empty()) return nullptr;
  auto it = gMaps.find(name);
  return it == gMaps.end() || it->second.entries.empty() ? nullptr : &it->second;
}

// What an element type's name is associated with, remembered by the type's
// id: an id names one element type until the rule tables are replaced, and
// replacing them resets the short references. Forgotten whenever a map or an
// association is declared.
struct Association {
  bool associated = false;           // the name has an association (else the parent's map holds)
  const DeclaredMap* map = nullptr;  // the associated map; none for #EMPTY or an undeclared map
};
std::vector<std::optional<Association>> gKnownAssociations;

Association associationOf(ElementId element, std::u16string_view (*nameOf)(ElementId)) {
  // Most document types associate no map with any element.
  if (gAssociations.empty()) return {};
  const bool remembered = element >= 0 && static_cast<std::size_t>(element) < 0x8000;
  if (remembered && static_cast<std::size_t>(element) < gKnownAssociations.size()) {
    if (const auto& known = gKnownAssociations[static_cast<std::size_t>(element)]) return *known;
  }
  Association association;
  if (auto it = gAssociations.find(nameOf(element)); it != gAssociations.end()) {
    association.associated = true;
    association.map = findMap(it->second);
  }
  if (remembered) {
    if (static_cast<std::size_t>(element) >= gKnownAssociations.size())
      gKnownAssociations.resize(static_cast<std::size_t>(element) + 1);
    gKnownAssociations[static_cast<std::size_t>(element)] = association;
  }
  return association;
}

bool atRecordStart() {
  if (sgmlCurrentColumn() != 0) return false;
  return gRecordEndDelimiter.depth < 0 || gRecordEndDelimiter.position != sgmlCurrentPosition() ||
         openEntityDepth() <= gRecordEndDelimiter.depth;
}

// Characters of the input the delimiter covers from here, 0 when it does not
// match (a delimiter that would cover nothing never matches). `ahead` is
// shared by the delimiters tried at one place.
std::size_t matchLength(std::u16string_view delimiter, PVAheadWindow& ahead) {
  std::size_t covered = 0;
  for (std::size_t i = 0; i < delimiter.size(); ++i) {
    PVWChar unit = delimiter[i];
    if (unit == kShortRefRs) {
      if (covered != 0 || !atRecordStart()) return 0;
    } else if (unit == kShortRefBlanks) {
      // "B" is one blank or more; "BB" two or more.
      if (!isBlank(ahead.At(covered))) return 0;
      ++covered;
      bool last = i + 1 == delimiter.size() || delimiter[i + 1] != kShortRefBlanks;
      while (last && isBlank(ahead.At(covered))) ++covered;
    } else {
      if (ahead.At(covered) != unit) return 0;
      ++covered;
    }
  }
  return covered;
}

bool generalEntityIsOpen(std::u16string_view name) {
  for (PVInt32 i = 0; i < openEntityDepth(); ++i)
    if (const PVEntityDef* open = openEntityAt(i); open && !open->parameter && open->name && name == open->name)
      return true;
  return false;
}

// A delimiter inside the text of the entity it stands for would open that
// entity again: it is reported and read as data.
bool refuseRecursion(const PVShortRef& ref) {
  if (!generalEntityIsOpen(ref.entity)) return false;
  const InputPoint here{openEntityDepth(), sgmlCurrentPosition()};
  if (here.depth != gRefusedAt.depth || here.position != gRefusedAt.position)
    sgmlReportRecovered(kEntityRefersToItself, sgmlFormatAux(kTextShortRefToOpenEntity, ref.entity.c_str()).c_str());
  gRefusedAt = here;
  return true;
}

void reportUndeclaredMap(std::u16string_view map) {
  sgmlReport(kMalformedParameter, sgmlFormatAux(kTextUndeclaredMap, std::u16string(map).c_str()).c_str(), kError);
}

}  // namespace

bool gShortRefMapsDeclared = false;

namespace {

const PVShortRefStarts kNoShortRefStarts;

// The map in force changed (or its declaration did): what its delimiters begin with follows.
void noteMapInForce() {
  const DeclaredMap* map = gOpenMaps.empty() ? nullptr : gOpenMaps.back().map;
  gShortRefStartsInForce = map ? &map->starts : &kNoShortRefStarts;
}

}  // namespace

const PVShortRefStarts* gShortRefStartsInForce = &kNoShortRefStarts;

bool parseShortRefDelimiter(std::u16string_view literal, std::u16string& delimiter) {
  delimiter.clear();
  for (std::size_t i = 0; i < literal.size();) {
    if (literal.substr(i, 2) == u"&#") {
      std::size_t end = literal.find(u';', i + 2);
      std::u16string_view name = literal.substr(i + 2, end == std::u16string_view::npos ? end : end - i - 2);
      auto function = std::find_if(std::begin(kFunctions), std::end(kFunctions),
                                   [&](const FunctionName& f) { return f.name == name; });
      if (function != std::end(kFunctions)) {
        delimiter += function->matched;
      } else if (!name.empty() && std::all_of(name.begin(), name.end(), [](PVWChar c) { return c >= u'0' && c <= u'9'; })) {
        unsigned value = 0;
        for (PVWChar c : name) value = std::min(value * 10 + (c - u'0'), 0xFFFFu);
        delimiter += static_cast<PVWChar>(value);
      } else {
        return false;
      }
      i = end == std::u16string_view::npos ? literal.size() : end + 1;
      continue;
    }
    delimiter += literal[i] == u'B' ? kShortRefBlanks : literal[i];
    ++i;
  }
  return !delimiter.empty();
}

void declareShortRefMap(const std::u16string& name, std::vector<PVShortRef> entries) {
  // Longest delimiters first: the most specific one wins where several match.
  std::stable_sort(entries.begin(), entries.end(), [](const PVShortRef& a, const PVShortRef& b) {
    return a.delimiter.size() > b.delimiter.size();
  });
  gMaps[name] = DeclaredMap(std::move(entries));
  gShortRefMapsDeclared = true;
  gKnownAssociations.clear();
  noteMapInForce();
}

bool shortRefMapDeclared(std::u16string_view name) { return gMaps.find(name) != gMaps.end(); }

void associateShortRefMap(std::u16string_view map, const std::u16string& elementName) {
  gAssociations[elementName] = std::u16string(map);
  gKnownAssociations.clear();
}

void useShortRefMapHere(std::u16string_view map) {
  if (!map.empty() && !shortRefMapDeclared(map)) reportUndeclaredMap(map);
  if (!gOpenMaps.empty()) gOpenMaps.back().map = findMap(map);
  noteMapInForce();
}

void shortRefElementStarted(ElementId element, std::u16string_view (*nameOf)(ElementId)) {
  const Association association = associationOf(element, nameOf);
  OpenElementMap open;
  if (association.associated) open.map = association.map;
  else if (!gOpenMaps.empty()) open.map = gOpenMaps.back().map;
  gOpenMaps.push_back(open);
  noteMapInForce();
}

void shortRefElementEnded() {
  if (!gOpenMaps.empty()) gOpenMaps.pop_back();
  noteMapInForce();
}

bool shortRefMapInForce() { return !gOpenMaps.empty() && gOpenMaps.back().map; }

bool shortRefMayBeginWithItsStartAt(PVInt32 next) {
  if (!shortRefMapInForce() || currentContext() != kContextContent) return false;
  return gOpenMaps.back().map->MayBeginAt(next, atRecordStart);
}

const PVDataStops* shortRefDataStops() { return shortRefMapInForce() ? &gOpenMaps.back().map->stops : nullptr; }

bool shortRefDataStopsSuffice() { return sgmlCurrentColumn() != 0; }  // the record start is at column 0 only

namespace {

// Whether the reference for the map's entry `i` can be taken with its
// delimiter by a caller that hands it on at once: reading it back would
// find the entity's name alone between an open and a close of one
// character each, neither a line feed, and nothing else would read it first
// (mixed content, no entity pending) or see it read (a rollback or a
// capture).
bool takenWithDelimiter(const DeclaredMap& map, std::size_t i) {
  return referenceReadsAsBareName(map.entries[i].entity, map.entityIsName[i]) && gDelims.ero[0] != u'\n' &&
         gDelims.refc[0] != u'\n' && gContentKind != kContentElement && !pendingEntity() && !inputRecorded();
}

// The delimiter of the map that matches here, the longest where several do.
struct Match {
  std::size_t entry = 0;
  std::size_t length = 0;  // characters it covers; 0: none matches
};

// The match of expandShortRefAt where `next`, the next character, may begin
// a delimiter of the map (the record start not asked yet).
Match longestMatchAt(const DeclaredMap& map, PVInt32 next) {
  int recordStart = -1;
  const auto atStart = [&recordStart] {
    if (recordStart < 0) recordStart = atRecordStart() ? 1 : 0;
    return recordStart == 1;
  };
  if (!map.MayBeginAt(next, atStart)) return {};
  Match best;
  PVAheadWindow ahead;
  const auto consider = [&](std::size_t i) {
    const PVShortRef& ref = map.entries[i];
    const PVWChar first = map.firstOfEntry[i];
    if (first == 0 || (first == kShortRefBlanks ? !isBlank(next) : PVInt32(first) != next)) return;
    if (ref.delimiter[0] == kShortRefRs && !atStart()) return;
    // A delimiter of one character, which `next` is, covers it alone.
    const std::size_t length =
        ref.delimiter.size() == 1 && first != kShortRefBlanks ? 1 : matchLength(ref.delimiter, ahead);
    if (length > best.length) best = {i, length};
  };
  if (next < 128)
    for (std::size_t i : map.entriesByFirst[static_cast<std::size_t>(next)]) consider(i);
  else
    for (std::size_t i = 0; i < map.entries.size(); ++i) consider(i);
  return best;
}

// The rest of expandShortRefAheadWithItsStart, where a delimiter of the map
// may begin at `next` (the record start not asked yet).
[[gnu::noinline]] bool expandShortRefAt(const DeclaredMap& map, PVInt32 next, bool takenAtOnce) {
  if (currentContext() != kContextContent) return false;
  const int lone = next >= 0 && next < 128 ? map.loneCharacterEntry[static_cast<std::size_t>(next)] : -1;
  const Match match = lone >= 0 ? Match{static_cast<std::size_t>(lone), 1} : longestMatchAt(map, next);
  if (match.length == 0) return false;
  const PVShortRef& best = map.entries[match.entry];
  if (refuseRecursion(best)) return false;
  gReferenceInProgress = true;
  for (std::size_t i = 0; i < match.length; ++i) (void)getChar();
  gColumnAfterDelimiter = sgmlCurrentColumn();
  gRecordEndDelimiter =
      gColumnAfterDelimiter == 0 ? InputPoint{openEntityDepth(), sgmlCurrentPosition()} : InputPoint{};
  gReferenceEntity = &best.entity;
  gReferenceEntityIsName = map.entityIsName[match.entry];
  gReferenceTakenWithDelimiter = takenAtOnce && takenWithDelimiter(map, match.entry);
  if (gReferenceTakenWithDelimiter) return true;
  gReferenceText = map.referenceOfEntry[match.entry];
  if (!isReferenceText(gReferenceText, best.entity)) gReferenceText = gMadeReference = referenceText(best.entity);
  // Held back: the reference is most often taken at once.
  holdBackText(gReferenceText);
  return true;
}

}  // namespace

bool expandShortRefAheadWithItsStart(PVInt32 next, bool takenAtOnce) {
  if (!shortRefMapInForce()) return false;
  const DeclaredMap& map = *gOpenMaps.back().map;
  // Most places match no delimiter: the next character is compared with what
  // the delimiters begin with (and, for those that begin with the record
  // start, the column, which is 0 at every record start) before anything
  // else is asked.
  if (!map.MayBeginAt(next, [] { return sgmlCurrentColumn() == 0; })) return false;
  return expandShortRefAt(map, next, takenAtOnce);
}

bool shortRefReferenceInProgress() { return gReferenceInProgress; }
const std::u16string* shortRefReferenceEntity() { return gReferenceInProgress ? gReferenceEntity : nullptr; }
bool shortRefReferenceEntityIsName() { return gReferenceEntityIsName; }
std::u16string_view shortRefReferenceText() { return gReferenceText; }
const std::u16string* shortRefTakenWithDelimiter() {
  return gReferenceInProgress && gReferenceTakenWithDelimiter ? gReferenceEntity : nullptr;
}
void shortRefReferenceRead() {
  if (gReferenceInProgress) restoreColumn(gColumnAfterDelimiter);
}
void endShortRefReference() { gReferenceInProgress = false; }

void reportUndeclaredShortRefMaps() {
  std::map<std::u16string_view, bool> reported;
  for (const auto& [element, map] : gAssociations)
    if (!map.empty() && !shortRefMapDeclared(map) && !reported[map]) {
      reported[map] = true;
      reportUndeclaredMap(map);
    }
}

PVShortRefTables currentShortRefs() {
  PVShortRefTables tables;
  for (const auto& [name, map] : gMaps) tables.maps.push_back({name, map.entries});
  for (const auto& [element, map] : gAssociations) tables.associations.emplace_back(element, map);
  return tables;
}

void installShortRefs(const PVShortRefTables& tables) {
  resetShortRefs();
  for (const PVShortRefMap& map : tables.maps) gMaps[map.name] = DeclaredMap(map.entries);
  gShortRefMapsDeclared = !gMaps.empty();
  for (const auto& [element, map] : tables.associations) gAssociations[element] = map;
  noteMapInForce();
}

void resetShortRefs() {
  gMaps.clear();
  gShortRefMapsDeclared = false;
  gAssociations.clear();
  gKnownAssociations.clear();
  gOpenMaps.clear();
  gReferenceInProgress = false;
  gRefusedAt = InputPoint{};
  gRecordEndDelimiter = InputPoint{};
  gColumnAfterDelimiter = 0;
  gReferenceEntity = nullptr;
  gReferenceEntityIsName = false;
  gReferenceTakenWithDelimiter = false;
  gReferenceText = {};
  noteMapInForce();
}
