#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "parser/input/pvinput.h"
#include "parser/input/pvparsertypes.h"

// Short references of SGML documents: maps declared by SHORTREF (a delimiter
// of the concrete syntax to an entity name each), associated with element
// types by USEMAP in the DTD or with the current element by USEMAP in the
// instance. In content, a delimiter of the map in force stands for a
// reference to its entity.

struct PVShortRef {
  std::u16string delimiter;  // as matched: kShortRefRs / kShortRefBlanks markers and characters
  std::u16string entity;
};

// Markers inside a delimiter: the record start and a run of blanks ("B").
constexpr PVWChar kShortRefRs = 0xF8F0;
constexpr PVWChar kShortRefBlanks = 0xF8F1;

// A delimiter literal of a SHORTREF declaration as written ("&#RS;B&#RE;")
// in the form the matcher uses; false when it names an unknown function.
bool parseShortRefDelimiter(std::u16string_view literal, std::u16string& delimiter);

void declareShortRefMap(const std::u16string& name, std::vector<PVShortRef> entries);
bool shortRefMapDeclared(std::u16string_view name);
// An empty map name is #EMPTY.
void associateShortRefMap(std::u16string_view map, const std::u16string& elementName);
// USEMAP in the instance: the map for the current element from here on.
void useShortRefMapHere(std::u16string_view map);

// Whether the document type declares any map: without one no map is ever
// in force, and the instance parser need not ask for one. Kept here.
extern bool gShortRefMapsDeclared;

// Characters some delimiters cover first.
struct PVShortRefStarts {
  PVAsciiSet ascii;
  bool nonAscii = false;  // some character above ASCII
  // A delimiter's first character, or kShortRefBlanks for either blank.
  void Add(PVWChar first) {
    if (first == kShortRefBlanks) {
      ascii.Add(u' ');
      ascii.Add(u'\t');
    } else if (first < 128) {
      ascii.Add(first);
    } else {
      nonAscii = true;
    }
  }
  bool Has(PVInt32 c) const { return c < 128 ? ascii.Has(c) : nonAscii; }
};
// The characters a delimiter of the map in force may begin with, at the
// record start or elsewhere (none without a map): a character that is none
// of them begins no delimiter, and none need be looked for.
// Kept here as the map in force changes: the map's own, or an empty set
// without one, pointed at so that a change of map copies nothing.
extern const PVShortRefStarts* gShortRefStartsInForce;

// The element just started or ended; the map in force follows. The element
// type's id serves to remember what its name is associated with: `nameOf`
// is asked for its name only where that is not known yet.
void shortRefElementStarted(ElementId element, std::u16string_view (*nameOf)(ElementId));
void shortRefElementEnded();
bool shortRefMapInForce();
// When the input continues with a delimiter of the map in force, the
// delimiter is replaced in the input by a reference to its entity; true then.
// `next` is the next character, as peekChar gives it.
// A character no delimiter begins with is told in place.
// `takenAtOnce`: the caller hands the reference on before anything else
// reads the input. Then, where reading the reference back would find the
// entity's name alone between a one-character open and close, nothing is
// put back: the reference is taken with the delimiter, its entity named by
// shortRefTakenWithDelimiter.
bool expandShortRefAheadWithItsStart(PVInt32 next, bool takenAtOnce);
template <bool takenAtOnce = false>
inline bool expandShortRefAhead(PVInt32 next) {
  return gShortRefStartsInForce->Has(next) && expandShortRefAheadWithItsStart(next, takenAtOnce);
}
// False where no delimiter of the map in force can begin with `next`, the
// next character (nor at the record start here): expandShortRefAhead would
// find none. A character no delimiter begins with is told in place.
bool shortRefMayBeginWithItsStartAt(PVInt32 next);
inline bool shortRefMayBeginAt(PVInt32 next) {
  return gShortRefStartsInForce->Has(next) && shortRefMayBeginWithItsStartAt(next);
}
// The characters a run of data must stop before under the map in force: those
// a delimiter begins with, blanks when one begins with blanks, and the line
// feed before a record start when one begins there. Null without a map.
const PVDataStops* shortRefDataStops();
// Whether, under the map in force, a delimiter can begin here only with one
// of the characters a run of data stops before: away from the record start,
// where no delimiter that begins with it can match.
bool shortRefDataStopsSuffice();

// A reference made from a short reference is being read: set when a
// delimiter is replaced, cleared once the reference has been handed on.
bool shortRefReferenceInProgress();
// While one is in progress, the entity its delimiter names (else null) and
// the reference put back for it: the reference's open, that name and close.
const std::u16string* shortRefReferenceEntity();
// Whether that entity's name is a name (isNameText), as the map found it.
bool shortRefReferenceEntityIsName();
std::u16string_view shortRefReferenceText();
// While a reference taken with its delimiter is in progress, its entity's
// name (else null): nothing stands for it in the input.
const std::u16string* shortRefTakenWithDelimiter();
// The reference's close has been read: the column goes back to where the
// delimiter ended.
void shortRefReferenceRead();
void endShortRefReference();

// Associations (in the DTD) with maps that no SHORTREF declares get a
// message each; run once the DTD is complete.
void reportUndeclaredShortRefMaps();

// The maps and associations in force, as the rules file keeps them.
struct PVShortRefMap {
  std::u16string name;
  std::vector<PVShortRef> entries;
};
struct PVShortRefTables {
  std::vector<PVShortRefMap> maps;
  std::vector<std::pair<std::u16string, std::u16string>> associations;  // element, map ("" #EMPTY)
};
PVShortRefTables currentShortRefs();
// Replaces the maps and associations (a rules file's).
void installShortRefs(const PVShortRefTables& tables);

void resetShortRefs();
