#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "parser/input/pvparsertypes.h"
#include "parser/dtd/pvstringspace.h"
#include "parser/dtd/pvtablenameindex.h"

struct ElementManagerFunctions;

inline constexpr PVInt16 kUndeclaredState = -10;  // referenced, not yet declared
inline constexpr PVInt16 kNoNotation = 4095;

// The most entries a table holds, as far as its index counts: element and
// attribute ids are PVInt16, and a notation's index stays below kNoNotation.
// A DTD with more is refused (fatal message 198 naming the table).
inline constexpr std::size_t kElementLimit = 0x7FFF;
inline constexpr std::size_t kAttributeLimit = 0x7FFF;
inline constexpr std::size_t kNotationLimit = kNoNotation;

// Negative DFA states standing for declared content.
inline constexpr PVInt32 kStateAny = -4;
inline constexpr PVInt32 kStateEmpty = -5;  // also an AND-group container

enum DefaultKind : PVUInt8 {
  kDefaultRequired = 0,
  kDefaultCurrent = 1,
  kDefaultConref = 2,
  kDefaultImplied = 3,
  kDefaultValue = 4,
  kDefaultFixed = 5,
};

enum DeclaredValue : PVUInt8 {
  kValueCdata = 0,
  kValueEntity = 1,
  kValueEntities = 2,
  kValueId = 3,
  kValueIdref = 4,
  kValueIdrefs = 5,
  kValueName = 6,
  kValueNames = 7,
  kValueNmtoken = 8,
  kValueNmtokens = 9,
  kValueNotation = 10,
  kValueNumber = 11,
  kValueNumbers = 12,
  kValueNutoken = 13,
  kValueNutokens = 14,
  kValueNameGroup = 15,
};

// One element type; written to the rules file byte for byte.
struct CListRecord {
  PVUInt32 nameOffset = 0;
  PVInt16 startState = kUndeclaredState;
  PVUInt8 omission = 0;  // bit 0 start tag omissible, bit 1 end tag omissible
  PVUInt8 contentKind = kContentElement;
  PVInt16 inclusions = -1;
  PVInt16 exclusions = -1;
  PVInt16 firstAttribute = -1;
  PVInt16 attributeCount = 0;
  PVUInt32 reserved1 = 0;
  PVInt32 childList = -1;
  PVInt32 reserved2 = -1;
  PVUInt16 reserved3 = 0;
  PVUInt16 padding = 0;
};
static_assert(sizeof(CListRecord) == 32);

// One attribute definition; an element's definitions are consecutive.
struct ADListRecord {
  PVUInt32 nameOffset = 0;
  PVUInt8 declaredValue = kValueCdata;
  PVUInt8 groupCountByte = 0;  // older form of groupCount, 0 from 128 up
  PVUInt16 groupCount = 0;
  PVUInt32 groupOffset = 0;  // first group value in the value space
  PVUInt8 flags = 0;         // bit 0: the element has a REQUIRED attribute
  PVUInt8 defaultKind = kDefaultImplied;
  PVUInt16 defaultOffset = 0;  // in avsList, UTF-16 units
};
static_assert(sizeof(ADListRecord) == 16);

struct DListState {
  PVUInt16 firstTransition = 0;
  PVUInt16 accepting = 0;
  PVInt16 reqTrans = -1;  // the one element required next, -1 none
};
static_assert(sizeof(DListState) == 6);

// A transition; each state's list ends with symbol -1. A symbol below -9 is
// the group -symbol-10 of tagGroups.
struct DTranRecord {
  PVInt16 symbol = -1;
  PVUInt16 target = 0;
};
static_assert(sizeof(DTranRecord) == 4);

struct NotationRecord {
  PVUInt32 name = 0;
  PVUInt32 internal = 0;  // offset of "internal" when declared in the internal subset
  PVUInt32 systemId = 0;
  PVUInt32 publicId = 0;
};
static_assert(sizeof(NotationRecord) == 16);

// The document type in force, as flat tables.
// An attribute found by its name: the element and its definitions as they
// were (definitions added or moved change the first or the count), the name
// as looked up and the case rule it was compared under.
struct PVAttributeLookup {
  PVInt16 element = -1;
  PVInt16 first = -1;
  PVInt32 count = 0;
  bool fold = false;
  std::u16string name;
  PVInt16 found = -1;
};

struct PVRuleTables {
  std::vector<CListRecord> cList;
  PVStringSpace elementNames;
  std::size_t longestName = 0;
  bool sortedNames = false;  // set when the table came in name order from a rules file
  std::size_t sortedCount = 0;  // the elements in that order; later ones were added since

  std::vector<ADListRecord> adList;
  PVStringSpace attributeNames;
  PVStringSpace groupValues;
  std::vector<PVWChar> avsList{0};  // default values; offset 0 is the empty value

  std::vector<DListState> dList;
  std::vector<DTranRecord> dTran;
  std::vector<PVInt16> tagGroups;
  std::vector<PVInt16> inclusions;
  std::vector<PVInt16> exclusions;
  std::vector<PVInt16> childLists;

  std::vector<NotationRecord> notations;
  PVStringSpace notationNames;
  PVStringSpace notationIds;

  PVStringSpace attributeHelp;
  std::vector<PVUInt32> attributeHelpIds;
  std::u16string attributeHelpFile;

  // Look-up of the element names after the sorted ones and of the notation
  // names, and the names of each element's attribute definitions (folded
  // under NAMECASE GENERAL, made when an ATTLIST first adds to the element):
  // DTDs declare thousands of each.
  PVTableNameIndex elementIndex;
  PVTableNameIndex notationIndex;
  std::unordered_map<PVInt16, std::unordered_set<std::u16string>> attributeNameSets;

  // While an ATTLIST is read: its elements and whether it declared a REQUIRED attribute.
  std::vector<PVInt16> attlistElements;
  bool attlistHasRequired = false;
  std::u16string documentTypeName;

  // The attributes found by name lately, by a hash of the name and the
  // element: most tags name the attributes other tags of theirs named.
  std::array<PVAttributeLookup, 256> attributeLookups;
};

extern PVRuleTables gRuleTables;

// Folded comparison under NAMECASE GENERAL.
bool ruleNamesEqual(std::u16string_view a, std::u16string_view b);
// Case-insensitive (ASCII) order of names: the order of a rules file's element table.
int ruleFoldedCompare(std::u16string_view a, std::u16string_view b);

// Default element manager over gRuleTables.
PVInt16 ruleFindElement(const PVWChar* namespaceName, const PVWChar* name,
                             PVInt16 context, bool create);
const PVWChar* ruleElementName(PVInt16 element);
PVInt32 ruleContentType(PVInt16 element);
void ruleSetContentEmpty(PVInt16 element);
PVInt32 ruleElementCount();
bool ruleIsRefusedElement(PVInt16 element);
PVInt16 ruleFirstAttribute(PVInt16 element);
PVInt16 ruleAttributeForToken(const PVWChar* token, PVInt16 element);
PVInt16 ruleFindAttribute(const PVWChar* namespaceName, const PVWChar* name,
                               PVInt16 element, AttrSpecList* list);
bool ruleHasAttributeList(PVInt16 element);
bool ruleHasRequiredAttribute(PVInt16 element);
PVInt32 ruleAttributeCount(PVInt16 element);
const PVWChar* ruleAttributeName(PVInt16 attribute);
PVInt32 ruleAttributeDefaultKind(PVInt16 attribute);
PVInt32 ruleAttributeType(PVInt16 attribute);
const PVWChar* ruleAttributeDefault(PVInt16 attribute);
bool ruleTokenInGroup(const PVWChar* token, PVInt16 attribute);
PVInt32 ruleDeclareNotation(const PVWChar* name, const PVWChar* publicId,
                                 const PVWChar* systemId, bool internal);
bool ruleIsNotationDeclared(const PVWChar* name);
PVInt32 ruleNotationCount();

// Fills the element-manager part of the callback table with the defaults above.
void installDefaultElementManager(ElementManagerFunctions* table);

// Table building (the DTD declaration reader).
PVInt16 addElement(std::u16string_view name);
PVInt16 findOrAddElement(std::u16string_view name);
PVInt16 declareElementModel(std::u16string_view name);
void beginAttributeList(const std::vector<std::u16string>& names);
PVInt16 declareAttribute(std::u16string_view name, PVInt16 element);
// Adds a definition of the name at `place` of the attribute table, each
// later one moving up by one; its index.
PVInt16 addAttributeAt(std::size_t place, std::u16string_view name);
void setDeclaredValue(int declaredValue, PVInt16 attribute, PVInt16 element);
void setValueGroup(const std::vector<std::u16string>& group, PVInt16 attribute);
void setAttributeDefault(std::u16string_view value, int defaultKind, PVInt16 attribute,
                         PVInt16 element);
void markRequiredAttributes();

PVInt16 findNotation(std::u16string_view name);
const PVWChar* notationName(PVInt16 notation);
bool isNotationInternal(PVInt16 notation);

// Attribute help: reads "element attribute text" lines from the file (the
// text quoted, or running to the line end); a null or unreadable file leaves
// no help. The file goes into the compile's RuleFileList.
void loadAttributeHelp(const PVWChar* path);
// The help text of an attribute definition, the empty string when none.
const PVWChar* attributeHelp(PVInt16 attribute);

// Empties every table (a fresh document type).
void clearRuleTables();
