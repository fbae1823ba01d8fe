// The entity manager: entity sets, look-up, external entity files and the
// stack of open entities.
#include "parser/dtd/pventities.h"

#include "base/memory/pvheap.h"
#include "base/core/pvmessages.h"
#include "base/urls/pvpath.h"
#include "base/memory/pvtextmap.h"
#include "base/memory/pvwcs.h"
#include "parser/catalogs/pventityresolver.h"
#include "parser/catalogs/pvfileprompts.h"
#include "parser/input/pvinput.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparserstate.h"
#include "parser/input/pvreport.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/instance/pvxmlsyntax.h"
#include "platform/ui/pvmessageboxes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <fstream>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>

namespace {

struct GeneralSet {
  std::u16string name;
  std::unique_ptr<EntityDefinitions> set;
};

constexpr std::size_t kSetStackLimit = 64;
// Bounds on entity expansion in one parse, so that nested references cannot
// multiply the input without end.
constexpr PVInt64 kMaxEntityOpenings = 1000000;
constexpr PVInt64 kMaxExpandedUnits = 64LL * 1024 * 1024;
constexpr PVInt64 kExpansionSumBound = PVInt64{1} << 60;
constexpr std::size_t kKeptOpenTextUnits = 16 * 1024;

// A count of set changes that is never reached.
constexpr std::uint64_t kNeverChanged = ~std::uint64_t{0};

// A look-up record of an internal entity with the number of units of text it
// was made with: a reader that has handed on a data entity's text sets the
// record's length to 0, and the record is taken again as it was made.
struct InternalRecord {
  PVEntityDef entity;
  PVInt32 units = 0;
  // The count of set changes at which the record was last found to hold what
  // its name is defined as among the general entities: until the sets change,
  // a look-up of that name takes it without asking them.
  std::uint64_t generalAt = kNeverChanged;
};

struct EntityState {
  std::unique_ptr<EntityDefinitions> parameters;
  std::vector<GeneralSet> general;
  std::vector<PVInt16> setStack{0};
  PVEntityDef lookup;  // an external entity's
  // Internal entities' look-up records, each chosen by a hash of the name,
  // so that references to a few entities in turn (as short references make
  // them) find their records made already.
  std::array<InternalRecord, 64> internal;
  std::array<InternalRecord, 5> predefined;  // one look-up record for each predefined entity
  // For each predefined entity, the count of set changes at which the sets
  // held no definition of its name.
  std::array<std::uint64_t, 5> predefinedUndeclaredAt{kNeverChanged, kNeverChanged, kNeverChanged, kNeverChanged,
                                                      kNeverChanged};
  std::vector<PVEntityDef> open;
  // The names and internal texts of the open entities, one pair for each
  // depth, kept from one opening to the next so that an opening copies into
  // room it already has. A deque: its strings do not move as it grows.
  struct OpenEntityCopies {
    std::u16string name, text;
  };
  std::deque<OpenEntityCopies> openCopies;
  bool pending = false;
  PVEntityDef* pendingRecord = nullptr;
  PVInt32 declarationMark = -1;
  std::u16string declarationName;
  std::u16string lastFileTried;
  std::u16string lastDtdFile;
  PVInt64 openings = 0;
  PVInt64 expandedUnits = 0;
  // The general entities attribute defaults named, each measured once.
  std::unordered_map<std::u16string, PVEntityExpansion> measuredDefaults;
};

// One parse at a time: the state is process-wide, and a plain global so that
// each reference's look-ups reach it without a guard.
EntityState gEntityState;

inline EntityState& es() { return gEntityState; }

// Counts the changes that may move or rename general definitions: sets made,
// freed, added or sorted, definitions added, a set handed out for changing.
std::uint64_t gGeneralSetChanges = 0;
void noteGeneralSetsChanged() { ++gGeneralSetChanges; }

PVWChar* dupText(std::u16string_view text) {
  auto* block = static_cast<PVWChar*>(sgmlAlloc((text.size() + 1) * 2, "an entity literal"));
  std::memcpy(block, text.data(), text.size() * 2);
  block[text.size()] = 0;
  return block;
}

PVWChar* dupOrNull(const PVWChar* text) { return text ? dupText(text) : nullptr; }

std::u16string_view view(const PVWChar* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

const EntityDefinitionData* findIn(const EntityDefinitions& set, std::u16string_view name) { return set.Find(name); }

EntityDefinitions* currentGeneralSet() {
  PVInt16 index = es().setStack.back();
  return es().general[static_cast<std::size_t>(index)].set.get();
}

}  // namespace

// ---- Definition index --------------------------------------------------------------------------

namespace {

// A name looked up in every general set in turn is hashed once for all of
// them: while it is pinned, the index's hash answers it (that very text, by
// its place and length) from here.
struct PinnedName {
  std::u16string_view name;
  std::size_t hash = 0;
};
PinnedName gPinnedName;

class PinName {
public:
  explicit PinName(std::u16string_view name) : saved_(gPinnedName) {
    gPinnedName = {name, std::hash<std::u16string_view>{}(name)};
  }
  ~PinName() { gPinnedName = saved_; }
  PinName(const PinName&) = delete;
  PinName& operator=(const PinName&) = delete;

private:
  PinnedName saved_;
};

}  // namespace

std::size_t EntityDefinitions::NameHash::operator()(std::u16string_view name) const {
  if (!name.empty() && name.data() == gPinnedName.name.data() && name.size() == gPinnedName.name.size())
    return gPinnedName.hash;
  return std::hash<std::u16string_view>{}(name);
}

void EntityDefinitions::ForgetIndex() const {
  index_.clear();
  indexed_ = 0;
  indexedData_ = nullptr;
}

void EntityDefinitions::ExtendIndex() const {
  // Definitions only grow, except when a whole set is replaced (read from a
  // rules file) or sorted: then the index starts again.
  if (indexedData_ != definitions.data() || indexed_ > definitions.size()) {
    ForgetIndex();
    indexedData_ = definitions.data();
  }
  for (; indexed_ < definitions.size(); ++indexed_)
    index_.emplace(std::u16string(names.ViewAt(definitions[indexed_].name)), indexed_);
}

const EntityDefinitionData* EntityDefinitions::Find(std::u16string_view name) const {
  for (int attempt = 0; attempt < 2; ++attempt) {
    ExtendIndex();
    const auto found = index_.find(name);
    if (found == index_.end()) return nullptr;
    const EntityDefinitionData& d = definitions[found->second];
    if (names.ViewAt(d.name) == name) return &d;
    ForgetIndex();  // the set changed in place: index it again
  }
  return nullptr;
}

// ---- Records ---------------------------------------------------------------------------------

void initEntityDef(PVEntityDef* entity) {
  PVInt32 kind = entity->kind;
  *entity = PVEntityDef{};
  entity->kind = kind;
}

void freeEntityDef(PVEntityDef* entity) {
  for (PVWChar** p : {&entity->name, &entity->publicId, &entity->systemId, &entity->notation,
                      &entity->fileName, &entity->path1, &entity->path2, &entity->base})
    sgmlFreeAndClear(*p);
  if (entity->ownsText) sgmlFree(entity->text);
  entity->text = nullptr;
  initEntityDef(entity);
}

// ---- Sets ------------------------------------------------------------------------------------------

void makeEntitySets() {
  noteGeneralSetsChanged();
  freeEntitySets();
  EntityState& s = es();
  s.parameters = std::make_unique<EntityDefinitions>();
  s.general.push_back({pvLoadMessage(7208), std::make_unique<EntityDefinitions>()});
  s.setStack.assign(1, 0);
}

void freeEntitySets() {
  noteGeneralSetsChanged();
  EntityState& s = es();
  closeAllOpenEntities();
  freeEntityDef(&s.lookup);
  for (InternalRecord& r : s.internal) freeEntityDef(&r.entity);
  for (InternalRecord& r : s.predefined) freeEntityDef(&r.entity);
  s.parameters.reset();
  s.general.clear();
  s.setStack.assign(1, 0);
  s.pending = false;
  s.pendingRecord = nullptr;
  s.declarationMark = -1;
  s.declarationName.clear();
  s.lastFileTried.clear();
  s.lastDtdFile.clear();
  s.openings = s.expandedUnits = 0;
  s.measuredDefaults.clear();
}

// ---- One index over every general set -------------------------------------------------------

namespace {

// Where a name is defined first, looking at the general sets in order: DTDs
// such as DocBook spread their entities over a score of sets, each of which
// a reference would otherwise ask in turn. Extended as the sets grow; a set
// moved in memory is indexed again. Only a found name that its set still
// holds at that place is taken: anything else asks the sets themselves.
class GeneralIndex {
public:
  const EntityDefinitionData* Find(const std::vector<GeneralSet>& sets, std::u16string_view name,
                                   EntityDefinitions** owner) {
    Update(sets);
    const auto found = places_.find(name);
    if (found == places_.end()) return nullptr;
    const Place place = found->second;
    if (place.set >= sets.size()) return nullptr;
    EntityDefinitions& set = *sets[place.set].set;
    if (place.definition >= set.definitions.size()) return nullptr;
    const EntityDefinitionData& d = set.definitions[place.definition];
    if (set.names.ViewAt(d.name) != name) return nullptr;
    if (owner) *owner = &set;
    return &d;
  }

private:
  struct Place {
    std::size_t set = 0, definition = 0;
  };
  struct Indexed {
    const EntityDefinitionData* data = nullptr;
    std::size_t count = 0;
  };

  void Update(const std::vector<GeneralSet>& sets) {
    if (updatedAt_ == gGeneralSetChanges && indexed_.size() == sets.size()) return;
    updatedAt_ = gGeneralSetChanges;
    if (indexed_.size() > sets.size()) {
      places_.clear();
      indexed_.clear();
    }
    if (indexed_.size() != sets.size()) indexed_.resize(sets.size());
    for (std::size_t i = 0; i < sets.size(); ++i) {
      const std::vector<EntityDefinitionData>& definitions = sets[i].set->definitions;
      Indexed& seen = indexed_[i];
      if (seen.data == definitions.data() && seen.count == definitions.size()) continue;
      const std::size_t from = seen.data == definitions.data() && seen.count < definitions.size() ? seen.count : 0;
      for (std::size_t d = from; d < definitions.size(); ++d)
        Add(sets[i].set->names.ViewAt(definitions[d].name), i, d);
      seen = {definitions.data(), definitions.size()};
    }
  }

  // A set before the one recorded wins; within a set the first definition.
  void Add(std::u16string_view name, std::size_t set, std::size_t definition) {
    const auto [it, added] = places_.try_emplace(std::u16string(name), Place{set, definition});
    if (!added && it->second.set > set) it->second = Place{set, definition};
  }

  PVTextMap<Place> places_;
  std::vector<Indexed> indexed_;
  std::uint64_t updatedAt_ = ~std::uint64_t{0};  // the change count the index was last brought up to
};

GeneralIndex& generalIndex() {
  static GeneralIndex index;
  return index;
}

}  // namespace

const EntityDefinitionData* findDefinition(const PVWChar* name, EntityDefinitions** set) {
  if (const EntityDefinitionData* d = generalIndex().Find(es().general, view(name), set)) return d;
  const PinName pinned(view(name));
  for (GeneralSet& g : es().general)
    if (const EntityDefinitionData* d = findIn(*g.set, view(name))) {
      if (set) *set = g.set.get();
      return d;
    }
  return nullptr;
}

const EntityDefinitionData* findParameterDefinition(const PVWChar* name) {
  return es().parameters ? findIn(*es().parameters, view(name)) : nullptr;
}

EntityDefinitionData* addDefinition(const PVWChar* name, bool parameter) {
  EntityState& s = es();
  if (!s.parameters) makeEntitySets();
  if (parameter ? findParameterDefinition(name) != nullptr : findDefinition(name, nullptr) != nullptr)
    return nullptr;  // the first definition of a name wins
  EntityDefinitions* set = parameter ? s.parameters.get() : currentGeneralSet();
  if (set->definitions.size() >= kEntityLimit) sgmlTableLimit(u"entity", kEntityLimit);
  EntityDefinitionData d{};
  d.name = set->names.Add(view(name));
  set->definitions.push_back(d);
  noteGeneralSetsChanged();
  return &set->definitions.back();
}

// The file of the innermost open entity, else the document's.
const PVWChar* currentEntityBase() {
  const EntityState& s = es();
  const PVEntityDef* inner = s.open.empty() ? nullptr : &s.open.back();
  return inner ? (inner->fileName ? inner->fileName : inner->base) : gParseDocPath;
}

void declareEntity(const PVWChar* name, bool parameter, const PVWChar* reserved,
                   const PVWChar* textOrSystemId, const PVWChar* publicId, const PVWChar* notation,
                   PVInt32 kind) {
  EntityDefinitionData* d = addDefinition(name, parameter);
  if (!d) return;
  EntityDefinitions* set = parameter ? es().parameters.get() : currentGeneralSet();
  d->kind = static_cast<PVUInt32>(kind);
  d->reserved = set->texts.Add(view(reserved));
  d->text = set->texts.Add(view(textOrSystemId));
  d->publicId = set->texts.Add(view(publicId));
  d->notation = set->texts.Add(view(notation));
}

PVInt32 addEntitySet(EntityDefinitions* set, const PVWChar* name) {
  if (es().general.size() >= kEntitySetLimit) {
    delete set;
    sgmlTableLimit(u"entity set", kEntitySetLimit);
  }
  noteGeneralSetsChanged();
  es().general.push_back({std::u16string(view(name)),
                          set ? std::unique_ptr<EntityDefinitions>(set) : std::make_unique<EntityDefinitions>()});
  return static_cast<PVInt32>(es().general.size() - 1);
}

void enterEntitySet(const PVWChar* entityName, bool parameter) {
  EntityState& s = es();
  EntityDefinitions* owner = nullptr;
  const EntityDefinitionData* d = parameter ? findParameterDefinition(entityName) : findDefinition(entityName, &owner);
  if (parameter) owner = s.parameters.get();
  if (!d || !owner) return;
  std::u16string setName(owner->texts.ViewAt(d->publicId));
  if (setName.empty()) setName = owner->texts.ViewAt(d->text);
  PVInt32 index = -1;
  for (std::size_t i = 0; i < s.general.size(); ++i)
    if (s.general[i].name == setName) index = static_cast<PVInt32>(i);
  if (index < 0) index = addEntitySet(nullptr, setName.c_str());
  // Deeper nesting than the stack holds keeps the innermost set current.
  if (s.setStack.size() < kSetStackLimit) s.setStack.push_back(static_cast<PVInt16>(index));
}

void leaveEntitySet() {
  if (es().setStack.size() >= 2) es().setStack.pop_back();
}

void sortEntitySet(EntityDefinitions* set) {
  noteGeneralSetsChanged();
  set->ForgetIndex();
  std::sort(set->definitions.begin(), set->definitions.end(),
            [set](const EntityDefinitionData& a, const EntityDefinitionData& b) {
              return set->names.ViewAt(a.name) < set->names.ViewAt(b.name);
            });
}

PVInt32 entityKindOf(const PVWChar* name) {
  PVEntityDef* e = gParserCallbacks.entity.lookupEntity ? gParserCallbacks.entity.lookupEntity(name, false) : nullptr;
  return e ? e->kind : 0;
}

PVDeclaredEntity declaredEntity(const PVWChar* name) {
  EntityDefinitions* set = nullptr;
  const EntityDefinitionData* d = findDefinition(name, &set);
  if (!d || !set) return {};
  PVDeclaredEntity entity{static_cast<PVInt32>(d->kind), {}};
  if (!entityKindIsExternal(entity.kind)) entity.text = set->texts.ViewAt(d->text);
  return entity;
}

std::size_t generalEntitySetCount() { return es().general.size(); }
EntityDefinitions* generalEntitySet(std::size_t index) {
  noteGeneralSetsChanged();  // the caller may change the set
  return index < es().general.size() ? es().general[index].set.get() : nullptr;
}
const PVWChar* generalEntitySetName(std::size_t index) {
  return index < es().general.size() ? es().general[index].name.c_str() : u"";
}
EntityDefinitions* parameterEntitySet() { return es().parameters.get(); }

// ---- Default entity manager ----------------------------------------------------------------------

void declareTextEntity(const PVWChar* name, bool parameter, const PVWChar* text, const PVWChar* comment) {
  declareInternalEntity(name, parameter, text, kEntityInternalText, comment);
}

void declareInternalEntity(const PVWChar* name, bool parameter, const PVWChar* text, PVInt32 kind,
                           const PVWChar*) {
  declareEntity(name, parameter, u"", text, nullptr, nullptr, kind);
}

// An external entity keeps, in its definition's spare text, the file of the
// entity that declared it: a relative system identifier is resolved against
// that file, not against the entity that refers to it.
void declareExternalEntity(const PVWChar* name, const PVWChar* publicId, const PVWChar* systemId,
                           const PVWChar*, const PVWChar* notation, PVInt32 kind, bool parameter) {
  const PVWChar* base = currentEntityBase();
  declareEntity(name, parameter, base ? base : u"", systemId, publicId, notation, kind);
}

// The file of an external entity: the application's mapping slot first, then
// the resolver (a file name already on the record, the catalogs, extid.map,
// the system identifier against its base, the search paths). When nothing
// is found a local system identifier is still named against its base, so
// that the failure to read it names the file tried; remote identifiers stay
// unresolved, since nothing is fetched from the network.
PVWChar* resolveExternalEntity(PVEntityDef* entity, bool* foundByMapOrPath) {
  if (foundByMapOrPath) *foundByMapOrPath = false;
  const bool dtd = entity->kind == kEntityDoctype || entity->kind == kEntitySchema;
  if (auto map = gParserCallbacks.import.mapExternalId) {
    if (PVWChar* mapped = map(dtd ? kResolveDocType : kResolveEntity, entity->name, entity->systemId)) {
      if (foundByMapOrPath) *foundByMapOrPath = true;
      return mapped;
    }
  }
  const PVWChar* base = entity->base ? entity->base : gParseDocPath;
  int how = kNotFound;
  PVWChar* file = pvResolveExternalEntityFile(dtd ? kResolveDocType : kResolveEntity, entity->name,
                                              entity->publicId, entity->systemId, base, entity->fileName,
                                              !gOmitTag, &how);
  if (file) {
    if (foundByMapOrPath) *foundByMapOrPath = how == kFoundInExtIdMap || how == kFoundOnSearchPath;
    return file;
  }
  return pvLocalNameAgainstBase(entity->systemId, base);
}

// Default of the readExternalFile import slot: the whole file as bytes.
PVInt32 readExternalFileDefault(PVInt32, PVUInt8** buffer, const PVWChar* identifier, bool) {
  *buffer = nullptr;
  if (!identifier || !*identifier) return -1;
  // Only regular files: a folder fails in the middle of reading, and a device
  // or pipe ("/dev/zero") would be read without end.
  std::error_code ec;
  std::filesystem::path path(pvNativePath(identifier));
  if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) > 0x7FFFFFFF || ec)
    return -1;
  std::ifstream file(path, std::ios::binary);
  if (!file) return -1;
  std::string bytes;
  try {
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    return -1;
  }
  if (file.bad() || bytes.size() > 0x7FFFFFFF) return -1;
  auto* block = static_cast<PVUInt8*>(pvMalloc(bytes.size() ? bytes.size() : 1));
  if (!block) return -1;
  std::memcpy(block, bytes.data(), bytes.size());
  *buffer = block;
  return static_cast<PVInt32>(bytes.size());
}

namespace {

bool readInto(PVEntityDef* entity, const PVWChar* name) {
  auto read = gParserCallbacks.import.readExternalFile;
  if (!read || !name || !*name) return false;
  bool dtd = entity->kind == kEntityDoctype || entity->kind == kEntitySchema;
  es().lastFileTried = name;
  PVUInt8* bytes = nullptr;
  PVInt32 length = read(dtd ? 2 : 1, &bytes, name, false);
  if (length < 0 || !bytes) return false;
  if (entity->ownsText) sgmlFree(entity->text);
  entity->text = bytes;
  entity->ownsText = true;
  entity->length = length;
  if (dtd) es().lastDtdFile = name;
  return true;
}

// Asks the user for the entity's file; null when none was given.
PVWChar* askForFile(PVEntityDef* entity) {
  if (entity->kind == kEntityDoctype || entity->kind == kEntitySchema)
    return pvAskDocumentTypeFile(entity->publicId, entity->systemId, gParseDocPath);
  std::u16string question = sgmlFormatAux(121, entity->systemId, u"", entity->name);
  if (pvConfirmRefused(question.c_str(), pvLoadMessage(8019), pvLoadMessage(63700))) return nullptr;
  return pvBrowseForFile(entity->systemId);
}

}  // namespace

void locateExternalEntity(PVEntityDef* entity, bool mustExist) {
  std::u16string publicNote;
  if (entity->publicId && *entity->publicId) {
    publicNote = sgmlFormatAux(119, entity->publicId);
    if (publicNote.size() > 90) publicNote.clear();
  }
  bool found = false;
  auto resolve = gParserCallbacks.entity.resolveExternalEntity;
  std::unique_ptr<PVWChar, PVFreeDeleter> name(resolve ? resolve(entity, &found) : nullptr);
  bool asked = false;
  if (!name && (mustExist || entity->kind == kEntityDoctype || entity->kind == kEntitySchema)) {
    name.reset(askForFile(entity));
    asked = true;
  }
  bool read = false;
  if (name) {
    read = readInto(entity, name.get());
    if (!read && entity->systemId && *entity->systemId && view(entity->systemId) != view(name.get()))
      read = readInto(entity, entity->systemId);
    if (!read && !asked) {
      std::unique_ptr<PVWChar, PVFreeDeleter> chosen(askForFile(entity));
      if (chosen) read = readInto(entity, chosen.get());
    }
  }
  if (!read && mustExist) {
    std::u16string tried = !es().lastFileTried.empty() ? es().lastFileTried : name ? std::u16string(name.get()) : u"";
    sgmlFatalError(202, sgmlFormatAux(120, tried.c_str(), publicNote.c_str(), entity->name).c_str());
  }
  if (!entity->fileName && !es().lastFileTried.empty()) entity->fileName = dupText(es().lastFileTried);
}

namespace {

struct PredefinedEntity {
  std::u16string_view name;
  std::u16string_view text;  // as declared: "<" and "&" come out as character references, so stay data
};

constexpr PredefinedEntity kPredefinedEntities[] = {
    {u"lt", u"&#60;"}, {u"gt", u"&#62;"}, {u"amp", u"&#38;"}, {u"apos", u"&#39;"}, {u"quot", u"&#34;"},
};
static_assert(std::size(kPredefinedEntities) == std::tuple_size_v<decltype(EntityState::predefined)>);

// Whether the record holds a name and a text of its own and nothing else, as
// an internal entity's record is made.
bool holdsOnlyNameAndText(const PVEntityDef& e) {
  return !e.external && e.ownsText && e.text && e.name && !e.publicId && !e.systemId && !e.notation &&
         !e.fileName && !e.path1 && !e.path2 && !e.base;
}

// Whether the look-up record holds an internal entity as a fresh record for
// it would, but for its length: its name, kind and text, and nothing else.
bool lookupRecordHolds(const InternalRecord& record, const PVWChar* name, PVInt32 kind, bool parameter,
                       std::u16string_view text) {
  const PVEntityDef& e = record.entity;
  // The plain fields first: they tell most records of another entity apart.
  if (e.kind != kind || e.parameter != parameter || record.units != static_cast<PVInt32>(text.size()) || !name ||
      !holdsOnlyNameAndText(e))
    return false;
  const auto* held = static_cast<const PVWChar*>(e.text);
  return std::equal(text.begin(), text.end(), held) && pvWcsEqual(e.name, name);
}

// The record as it was made, for the look-up that takes it.
PVEntityDef* takeInternalRecord(InternalRecord& record) {
  record.entity.length = record.units;
  es().pendingRecord = &record.entity;
  return &record.entity;
}

// Makes `record` hold an internal entity, unless it already holds that very
// entity: a reference to the entity the record was last made for takes it as
// it stands instead of copying name and text anew.
PVEntityDef* holdInternalEntity(InternalRecord& record, const PVWChar* name, PVInt32 kind, bool parameter,
                                std::u16string_view text) {
  PVEntityDef& e = record.entity;
  if (!lookupRecordHolds(record, name, kind, parameter, text)) {
    freeEntityDef(&e);
    e.name = dupOrNull(name);
    e.kind = kind;
    e.parameter = parameter;
    e.text = dupText(text);
    e.ownsText = true;
    record.units = static_cast<PVInt32>(text.size());
  }
  record.generalAt = parameter ? kNeverChanged : gGeneralSetChanges;
  return takeInternalRecord(record);
}

// The five entities every XML document knows without declaring them; SGML
// documents (those that may omit tags) have none. Each has a record of its
// own, so that references to them in turn do not make their records again.
// The index of the one `name` names, -1 for none.
int predefinedEntityIndex(const PVWChar* name) {
  if (gOmitTag || !name) return -1;
  switch (name[0]) {  // most names are told apart by their first letter
    case u'l': case u'g': case u'a': case u'q': break;
    default: return -1;
  }
  const std::u16string_view wanted(name);
  for (std::size_t i = 0; i < std::size(kPredefinedEntities); ++i)
    if (kPredefinedEntities[i].name == wanted) return static_cast<int>(i);
  return -1;
}

PVEntityDef* holdPredefinedEntity(int index, const PVWChar* name) {
  const auto i = static_cast<std::size_t>(index);
  return holdInternalEntity(es().predefined[i], name, kEntityInternalText, false, kPredefinedEntities[i].text);
}

// The look-up record of an internal entity, chosen by a hash of its name.
InternalRecord& internalRecordFor(std::u16string_view name) {
  static_assert(std::tuple_size_v<decltype(EntityState::internal)> == 64);
  std::uint32_t hash = 2166136261u;
  for (PVWChar unit : name) hash = (hash ^ unit) * 16777619u;
  return es().internal[(hash * 0x9E3779B9u) >> 26];
}

// Whether the terminated `held` is `name` (which holds no terminator): the
// units are compared up to the first that differs, which is at the latest
// the terminator of a shorter `held`.
bool namesEqual(const PVWChar* held, std::u16string_view name) {
  for (const PVWChar unit : name)
    if (*held++ != unit) return false;
  return *held == 0;
}

PVEntityDef* lookupPredefinedEntity(const PVWChar* name) {
  const int index = predefinedEntityIndex(name);
  return index < 0 ? nullptr : holdPredefinedEntity(index, name);
}

}  // namespace

PVEntityDef* lookupEntity(const PVWChar* name, bool parameter) {
  EntityState& s = es();
  if (!s.parameters) return parameter ? nullptr : lookupPredefinedEntity(name);
  const EntityDefinitions* set = nullptr;
  const EntityDefinitionData* d = nullptr;
  if (parameter) {
    d = findParameterDefinition(name);
    set = s.parameters.get();
  } else {
    // A name whose record was made or found to hold its entity since the
    // sets last changed is defined as it was then.
    const std::u16string_view wanted = view(name);
    InternalRecord& known = internalRecordFor(wanted);
    if (known.generalAt == gGeneralSetChanges && holdsOnlyNameAndText(known.entity) &&
        namesEqual(known.entity.name, wanted))
      return takeInternalRecord(known);
    // A definition of a predefined name wins over the predefined entity.
    // Whether the sets hold one is asked once per change of the sets.
    const int predefined = predefinedEntityIndex(name);
    std::uint64_t* undeclaredAt = predefined < 0 ? nullptr : &s.predefinedUndeclaredAt[predefined];
    if (undeclaredAt && *undeclaredAt == gGeneralSetChanges) return holdPredefinedEntity(predefined, name);
    EntityDefinitions* g = nullptr;
    d = findDefinition(name, &g);
    if (!d && undeclaredAt) {
      *undeclaredAt = gGeneralSetChanges;
      return holdPredefinedEntity(predefined, name);
    }
    if (!d) d = findDefinition(u"#DEFAULT", &g);
    set = g;
  }
  if (!d || !set) return nullptr;
  if (!entityKindIsExternal(static_cast<PVInt32>(d->kind)))
    return holdInternalEntity(internalRecordFor(view(name)), name, static_cast<PVInt32>(d->kind), parameter,
                              set->texts.ViewAt(d->text));
  PVEntityDef& e = s.lookup;
  freeEntityDef(&e);
  e.name = dupOrNull(name);
  e.kind = static_cast<PVInt32>(d->kind);
  e.parameter = parameter;
  e.external = true;
  e.publicId = dupText(set->texts.ViewAt(d->publicId));
  e.systemId = dupText(set->texts.ViewAt(d->text));
  e.notation = dupText(set->texts.ViewAt(d->notation));
  const std::u16string_view declaredIn = set->texts.ViewAt(d->reserved);
  if (!declaredIn.empty())
    e.base = dupText(declaredIn);
  else if (const PVWChar* base = currentEntityBase())
    e.base = dupText(base);
  if (gParseOptions.validating &&
      (e.kind == kEntityExternalText || e.kind == kEntityDoctype || e.kind == kEntitySchema) &&
      gParserCallbacks.entity.locateExternalEntity)
    gParserCallbacks.entity.locateExternalEntity(&e, true);
  s.pendingRecord = &e;
  return &e;
}

void installDefaultEntityManager(EntityManagerFunctions* table) {
  table->declareTextEntity = declareTextEntity;
  table->declareInternalEntity = declareInternalEntity;
  table->declareExternalEntity = declareExternalEntity;
  table->resolveExternalEntity = resolveExternalEntity;
  table->locateExternalEntity = locateExternalEntity;
  table->lookupEntity = lookupEntity;
}

// ---- Expansion budget -------------------------------------------------------------------------------

void PVEntityExpansion::Add(const PVEntityExpansion& other) {
  openings = std::min(openings + other.openings, kExpansionSumBound);
  units = std::min(units + other.units, kExpansionSumBound);
}

void countEntityExpansion(const PVEntityExpansion& expansion) {
  EntityState& s = es();
  s.openings = std::min(s.openings + expansion.openings, kExpansionSumBound);
  s.expandedUnits = std::min(s.expandedUnits + expansion.units, kExpansionSumBound);
  if (s.openings > kMaxEntityOpenings || s.expandedUnits > kMaxExpandedUnits)
    sgmlFatalError(202, sgmlAuxText(240));
}

const PVEntityExpansion* measuredDefaultEntity(std::u16string_view name) {
  const auto& measured = es().measuredDefaults;
  const auto found = measured.find(std::u16string(name));
  return found == measured.end() ? nullptr : &found->second;
}

void noteMeasuredDefaultEntity(std::u16string_view name, const PVEntityExpansion& expansion) {
  es().measuredDefaults.insert_or_assign(std::u16string(name), expansion);
}

// ---- Open entities ---------------------------------------------------------------------------------

void openEntity(PVEntityDef* entity) {
  EntityState& s = es();
  if (static_cast<PVInt32>(s.open.size()) >= gQuantity.entlvl)
    sgmlFatalError(22, sgmlFormatAux(134, std::u16string(u"ENTLVL").c_str()).c_str());
  for (const PVEntityDef& o : s.open)
    if (o.parameter == entity->parameter && view(o.name) == view(entity->name)) sgmlFatalError(99, entity->name);
  countEntityExpansion({1, entity->length});
  if (s.openCopies.size() == s.open.size()) s.openCopies.emplace_back();
  EntityState::OpenEntityCopies& copies = s.openCopies[s.open.size()];
  PVEntityDef entry;
  if (entity->name) entry.name = copies.name.assign(entity->name).data();
  entry.kind = entity->kind;
  entry.parameter = entity->parameter;
  entry.external = entity->external;
  entry.length = entity->length;
  if (entity->external) {
    // The file's bytes pass to the entry, which keeps them while they are read.
    entry.text = entity->text;
    entry.ownsText = entity->ownsText;
    entity->text = nullptr;
    entity->ownsText = false;
    entry.fileName = dupOrNull(entity->fileName);
    entry.path1 = dupOrNull(entity->path1);
    entry.path2 = dupOrNull(entity->path2);
    entry.base = dupOrNull(entity->base);
    entry.publicId = dupOrNull(entity->publicId);
    entry.systemId = dupOrNull(entity->systemId);
  } else {
    const std::size_t units = static_cast<std::size_t>(entity->length);
    entry.text = copies.text.assign(units ? static_cast<const PVWChar*>(entity->text) : u"", units).data();
  }
  s.open.push_back(entry);
  const PVEntityDef& top = s.open.back();
  if (top.external)
    pushExternalEntity(top.text, static_cast<std::size_t>(top.length));
  else
    pushEntityText(static_cast<const PVWChar*>(top.text), static_cast<std::size_t>(top.length));
  markInputAsOpenEntity();
}

void closeEntity() {
  EntityState& s = es();
  if (s.open.empty()) return;
  PVEntityDef& top = s.open.back();
  top.name = nullptr;  // held by the depth's copies
  if (!top.external) top.text = nullptr;
  freeEntityDef(&top);
  s.open.pop_back();
  // A long text's room is not kept for the openings to come.
  std::u16string& text = s.openCopies[s.open.size()].text;
  if (text.capacity() > kKeptOpenTextUnits) std::u16string().swap(text);
}

PVInt32 openEntityDepth() { return static_cast<PVInt32>(es().open.size()); }

const PVEntityDef* openEntityAt(PVInt32 index) {
  return index >= 0 && index < openEntityDepth() ? &es().open[static_cast<std::size_t>(index)] : nullptr;
}

const PVWChar* innermostEntityName() {
  const auto& open = es().open;
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if (it->external && it->fileName) return it->fileName;
  return u"the document";
}

bool documentEntitiesOpen() {
  for (const PVEntityDef& e : es().open)
    if (e.kind != kEntityDoctype && e.kind != kEntitySchema) return true;
  return false;
}

const PVEntityDef* innermostExternalTextEntity() {
  const auto& open = es().open;
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if (it->external && it->kind == kEntityExternalText) return &*it;
  return nullptr;
}

void closeAllOpenEntities() {
  while (!es().open.empty()) closeEntity();
}

void setDeclarationMark(const PVWChar* declarationName) {
  es().declarationMark = openEntityDepth();
  es().declarationName = view(declarationName);
}

void checkDeclarationEnd() {
  EntityState& s = es();
  if (s.declarationMark >= 0 && openEntityDepth() > s.declarationMark)
    sgmlFatalError(78, sgmlFormatAux(114, s.declarationName.c_str()).c_str());
  s.declarationMark = -1;
}

void checkEntityEndInDeclaration() {
  EntityState& s = es();
  // The end just read closes the innermost open entity.
  if (s.declarationMark >= 0 && openEntityDepth() - 1 < s.declarationMark)
    sgmlFatalError(78, sgmlFormatAux(113, s.declarationName.c_str()).c_str());
}

bool pendingEntity() { return es().pending; }

void setPendingEntity(PVEntityDef* entity) {
  es().pending = entity != nullptr;
  es().pendingRecord = entity;
}

PVEntityDef* takePendingEntity() {
  es().pending = false;
  return es().pendingRecord;
}

PVEntityDef* lastLookedUpEntity() { return es().pendingRecord; }

PVInt32 referenceParameterEntityByName(const PVWChar* name) {
  // Any parameter-entity reference makes undeclared general entities validity errors only.
  noteExternalMarkup();
  PVEntityDef* e = gParserCallbacks.entity.lookupEntity ? gParserCallbacks.entity.lookupEntity(name, true) : nullptr;
  if (!e) {
    if (undeclaredParameterEntityIsFatal()) sgmlFatalError(20, sgmlFormatAux(59, name).c_str());
    if (gParseOptions.validating) sgmlReport(20, sgmlFormatAux(59, name).c_str(), kError);
    return 0;
  }
  if (!e->text) {
    if (e->external) noteUnreadParameterEntity();
    return 0;
  }
  if (e->external) {
    if (gParseOptions.validating) enterEntitySet(name, true);
    if (e->kind == kEntitySubdoc) sgmlFatalError(202, sgmlFormatAux(122, name).c_str());
  }
  PVInt32 length = e->length;
  if (e->kind == kEntityExternalText || e->kind == kEntityInternalText) {
    openEntity(e);
  } else if (e->kind == kEntityInternalPi) {
    PVInt32 context = currentContext();
    if ((context != kContextContent && context != kContextSubset) || gContentKind == kContentRcdata)
      sgmlFatalError(202, sgmlFormatAux(117, name).c_str());
    openEntity(e);
  }
  return length;
}

const PVWChar* lastExternalFileName() { return es().lastFileTried.c_str(); }
const PVWChar* lastDtdFileName() { return es().lastDtdFile.c_str(); }
