#pragma once

#include "parser/input/pvparsertypes.h"
#include "parser/dtd/pvstringspace.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct EntityManagerFunctions;

// The entity manager: parameter and general entity sets, look-up, and the
// stack of open entities that runs beside the input stack.

// The most definitions an entity set holds (a document names an entity of
// its document type by a PVUInt16 place in its set, 0xFFFF for none) and the
// most general sets (the stack of current sets holds PVInt16 indices). A DTD
// with more is refused (fatal message 198 naming the table).
inline constexpr std::size_t kEntityLimit = 0xFFFF;
inline constexpr std::size_t kEntitySetLimit = 0x7FFF;

// One declared entity, stored in the rules file byte for byte (offsets into
// the set's string spaces).
struct EntityDefinitionData {
  PVUInt32 name;      // name space
  PVUInt32 kind;
  PVUInt32 reserved;  // text space; always the empty string
  PVUInt32 text;      // internal: replacement text; external: system identifier
  PVUInt32 publicId;
  PVUInt32 notation;
};
static_assert(sizeof(EntityDefinitionData) == 24);

struct EntityDefinitions {
  std::vector<EntityDefinitionData> definitions;
  PVStringSpace names;
  PVStringSpace texts;

  // The definition of a name (the first, in order of definition), or null.
  const EntityDefinitionData* Find(std::u16string_view name) const;
  // Call after reordering definitions in place.
  void ForgetIndex() const;

private:
  // Name index over the definitions, extended as they grow (DTDs such as
  // DocBook declare thousands of entities).
  void ExtendIndex() const;

  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view name) const;
  };
  mutable std::unordered_map<std::u16string, std::size_t, NameHash, std::equal_to<>> index_;
  mutable std::size_t indexed_ = 0;
  mutable const EntityDefinitionData* indexedData_ = nullptr;
};

// The record a look-up fills and the entry of the stack of open entities.
// Every string is a pvMalloc block owned by the record; the text is owned
// when ownsText is set.
struct PVEntityDef {
  PVWChar* name = nullptr;
  void* text = nullptr;    // UTF-16 (internal) or the file's bytes (external)
  PVInt32 length = 0;      // characters (internal) or bytes (external)
  PVInt32 kind = 0;
  PVWChar* publicId = nullptr;
  PVWChar* systemId = nullptr;
  PVWChar* notation = nullptr;
  PVUInt8 parameter = 0;
  PVUInt8 external = 0;
  PVWChar* fileName = nullptr;
  PVWChar* path1 = nullptr;  // set by the document builder
  PVWChar* path2 = nullptr;
  PVWChar* base = nullptr;   // base of the entity's relative system identifiers
  bool ownsText = false;     // text is a pvMalloc block of this record
  // The id a document builder's parse found for this entity in its document's
  // table, and that parse's number (0 for none): later references through
  // the same record take the id as it is. Making the record again clears both.
  PVUInt16 builderId = 0xFFFF;
  PVUInt64 builderParse = 0;
};

void initEntityDef(PVEntityDef* entity);
void freeEntityDef(PVEntityDef* entity);

// ---- Default entity manager ------------------------------------------------------
void installDefaultEntityManager(EntityManagerFunctions* table);
void declareTextEntity(const PVWChar* name, bool parameter, const PVWChar* text,
                       const PVWChar* comment);
void declareInternalEntity(const PVWChar* name, bool parameter, const PVWChar* text, PVInt32 kind,
                           const PVWChar* comment);
void declareExternalEntity(const PVWChar* name, const PVWChar* publicId, const PVWChar* systemId,
                           const PVWChar* comment, const PVWChar* notation, PVInt32 kind,
                           bool parameter);
PVWChar* resolveExternalEntity(PVEntityDef* entity, bool* foundByMapOrPath);
void locateExternalEntity(PVEntityDef* entity, bool mustExist);
PVEntityDef* lookupEntity(const PVWChar* name, bool parameter);
// Default of the readExternalFile import slot: the whole file into a new
// pvMalloc block; its length, -1 when it cannot be read.
PVInt32 readExternalFileDefault(PVInt32 kind, PVUInt8** buffer, const PVWChar* identifier, bool flag);

// ---- Sets ----------------------------------------------------------------------------
void makeEntitySets();
void freeEntitySets();
EntityDefinitionData* addDefinition(const PVWChar* name, bool parameter);
void declareEntity(const PVWChar* name, bool parameter, const PVWChar* reserved,
                   const PVWChar* textOrSystemId, const PVWChar* publicId,
                   const PVWChar* notation, PVInt32 kind);
// The first general set, in table order, defining the name; null when none.
const EntityDefinitionData* findDefinition(const PVWChar* name, EntityDefinitions** set);
const EntityDefinitionData* findParameterDefinition(const PVWChar* name);
PVInt32 addEntitySet(EntityDefinitions* set, const PVWChar* name);
void enterEntitySet(const PVWChar* entityName, bool parameter);
void leaveEntitySet();
void sortEntitySet(EntityDefinitions* set);
PVInt32 entityKindOf(const PVWChar* name);
// A general entity as declared: its kind (0 when none is declared) and, for
// an internal entity, its text. A question with no side effects: nothing is
// located or read.
struct PVDeclaredEntity {
  PVInt32 kind = 0;
  std::u16string_view text;
};
PVDeclaredEntity declaredEntity(const PVWChar* name);
std::size_t generalEntitySetCount();
EntityDefinitions* generalEntitySet(std::size_t index);
// The name of a general set (u"" outside the range); owned by the set.
const PVWChar* generalEntitySetName(std::size_t index);
EntityDefinitions* parameterEntitySet();

// ---- Expansion budget ---------------------------------------------------------------
// What expanding an entity makes: entities opened and units of text read.
// Sums stop at a bound far past the budget, so that they never overflow.
struct PVEntityExpansion {
  PVInt64 openings = 0;
  PVInt64 units = 0;
  void Add(const PVEntityExpansion& other);
};
// Counts an expansion against the parse's one budget, which references in
// content and in attribute defaults share; past it the parse ends (fatal
// message 202, text 240).
void countEntityExpansion(const PVEntityExpansion& expansion);
// The whole expansion of a general entity that an XML attribute default
// named, as measured before in this parse (with its text checked); null
// when not measured yet.
const PVEntityExpansion* measuredDefaultEntity(std::u16string_view name);
void noteMeasuredDefaultEntity(std::u16string_view name, const PVEntityExpansion& expansion);

// ---- Open entities -------------------------------------------------------------------
void openEntity(PVEntityDef* entity);
void closeEntity();
PVInt32 openEntityDepth();
// The open entity at depth index (0 outermost), null outside 0 ... depth-1.
const PVEntityDef* openEntityAt(PVInt32 index);
const PVWChar* innermostEntityName();
// Entities other than DTD and schema entities are open.
bool documentEntitiesOpen();
// The innermost open external text entity (a chapter file of the
// document), null when none is open.
const PVEntityDef* innermostExternalTextEntity();
void closeAllOpenEntities();

void setDeclarationMark(const PVWChar* declarationName);
void checkDeclarationEnd();
void checkEntityEndInDeclaration();

bool pendingEntity();
void setPendingEntity(PVEntityDef* entity);
PVEntityDef* takePendingEntity();
// The last looked-up record.
PVEntityDef* lastLookedUpEntity();

PVInt32 referenceParameterEntityByName(const PVWChar* name);
// The last file name tried for an external entity and the last DTD file read.
const PVWChar* lastExternalFileName();
const PVWChar* lastDtdFileName();
