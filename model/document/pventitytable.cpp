#include "model/document/pventitytable.h"

#include "base/streams/pvdataspan.h"
#include "base/streams/pvstream.h"
#include "base/memory/pvwcs.h"

#include <cstring>

namespace {
constexpr int kStringSlots[] = {16, 20, 24, 28};
constexpr PVUInt32 kEntryBytes = 32;
constexpr PVUInt32 kIdBytes = 8;
}  // namespace

PVEntityTable::PVEntityTable() : PVNameTable(32, 8, 1) {
  const PVWChar empty = 0;
  strings_.Append(PVStringSpan(&empty, 1));
}

PVEntityTable::PVEntityTable(const PVEntityTable& other)
    : PVNameTable(other),
      defaultId_(other.defaultId_),
      defaultText_(other.defaultText_),
      strings_(other.strings_),
      linkedSets_(other.linkedSets_) {}

void PVEntityTable::WriteTo(PVStream& stream) const {
  PVNameTable::WriteTo(stream);
  stream.WriteValue(defaultId_);
  stream.WriteValue(defaultText_);
  strings_.WriteTo(stream);
}

void PVEntityTable::ReadFrom(PVStream& stream) {
  PVNameTable::ReadFrom(stream);
  defaultId_ = stream.ReadUInt16();
  defaultText_ = stream.ReadUInt32();
  strings_.ReadFrom(stream);
  if (strings_.CharCount() == 0) {
    const PVWChar empty = 0;
    strings_.Append(PVStringSpan(&empty, 1));
  }
  if (defaultText_ >= strings_.CharCount()) defaultText_ = 0;
}

PVUInt32 PVEntityTable::StreamSize(PVStream& stream) const {
  return PVNameTable::StreamSize(stream) + 2 + 4 + strings_.StreamSize(stream);
}

PVUInt16 PVEntityTable::Kind(PVUInt16 id) const {
  PVUInt16 kind;
  std::memcpy(&kind, EntryData(id) + 12, 2);
  return kind;
}

void PVEntityTable::SetKind(PVUInt16 id, PVUInt16 kind) { std::memcpy(EntryData(id) + 12, &kind, 2); }

void PVEntityTable::SetSource(PVUInt16 id, PVUInt32 kind, PVUInt16 set) {
  Set32(id, 4, kind);
  std::memcpy(EntryData(id) + 8, &set, 2);
}

PVUInt16 PVEntityTable::SourceSet(PVUInt16 id) const {
  PVUInt16 set;
  std::memcpy(&set, EntryData(id) + 8, 2);
  return set;
}

PVUInt16 PVEntityTable::AddEntity(const PVWChar* name) {
  const PVUInt16 id = Add(name);
  if (id == kNoId) return id;
  SetUses(id, 0);
  ResetDeclaration(id);
  return id;
}

void PVEntityTable::ResetDeclaration(PVUInt16 id) {
  SetSource(id, kSourceTable, 0xFFFF);
  SetKind(id, 0);
  for (int slot : kStringSlots) Set32(id, slot, 0);
  if (id == defaultId_) Set32(id, kText, defaultText_);
  std::memset(IdData(id), 0, kIdBytes);
}

PVUInt16 PVEntityTable::GetKind(PVUInt16 id) const {
  PVUInt16 kind = IsUndeclared(id) ? (IsValidId(defaultId_) ? Kind(defaultId_) : 0) : Kind(id);
  return kind == 0 ? kInternalCData : kind;
}

const PVWChar* PVEntityTable::Slot(PVUInt16 id, int at) const {
  if (IsUndeclared(id)) {
    if (!IsValidId(defaultId_)) return strings_.GetString(0);
    id = defaultId_;
  }
  PVUInt32 offset = Get32(id, at);
  if (offset >= strings_.CharCount()) offset = 0;
  return strings_.GetString(offset);
}

const PVWChar* PVEntityTable::GetText(PVUInt16 id) const {
  if (IsUndeclared(id) && !IsDefaultEntity(id)) return strings_.GetString(0);
  return Slot(id, kText);
}

template <class Fn>
void PVEntityTable::ForEachUsedId(Fn fn) const {
  for (PVUInt16 id = FirstId(); id != kNoId; id = NextId(id)) fn(id);
  for (PVUInt16 id = FirstHiddenId(); id != kNoId; id = NextHiddenId(id)) fn(id);
}

void PVEntityTable::ClearMarks() {
  for (PVUInt16 id = FirstId(); id != kNoId; id = NextId(id)) SetUses(id, Uses(id) & ~1u);
}

PVUInt32 PVEntityTable::CountLocalEntities() const {
  PVUInt32 n = 0;
  for (PVUInt16 id = FirstId(); id != kNoId; id = NextId(id)) n += IsLocalEntity(id) ? 1 : 0;
  return n;
}

bool PVEntityTable::RemoveEntity(PVUInt16 id) {
  if (IsUsedId(id) && Kind(id) != 0) {
    for (int slot : kStringSlots) {
      const PVUInt32 offset = Get32(id, slot);
      if (offset == 0 || offset >= strings_.CharCount()) continue;
      // The default entity's text slot shares defaultText; it stays.
      if (id == defaultId_ && slot == kText && offset == defaultText_) continue;
      const PVUInt32 count = PVUInt32(pvWcsLen(strings_.GetString(offset)) + 1);
      Set32(id, slot, 0);
      strings_.RemoveChars(offset, count);
      ForEachUsedId([&](PVUInt16 other) {
        for (int s : kStringSlots) {
          const PVUInt32 o = Get32(other, s);
          if (o > offset) Set32(other, s, o - count);
        }
      });
      if (defaultText_ > offset) defaultText_ -= count;
    }
  }
  if (id == defaultId_) {
    defaultId_ = kNoId;
  }
  Remove(id);
  return true;
}

PVUInt32 PVEntityTable::AppendString(const PVWChar* text) {
  return strings_.Append(PVStringSpan(text));
}

void PVEntityTable::StoreStrings(PVUInt16 id, PVUInt16 kind, const PVWChar* const* texts,
                                 const int* slots, int count) {
  const PVUInt32 before = strings_.CharCount();
  PVUInt32 offsets[4] = {0, 0, 0, 0};
  try {
    for (int i = 0; i < count; ++i) {
      if (texts[i] && *texts[i]) offsets[i] = AppendString(texts[i]);
    }
  } catch (...) {
    strings_.Truncate(before);
    throw;
  }
  for (int i = 0; i < count; ++i) Set32(id, slots[i], offsets[i]);
  SetKind(id, kind);
}

void PVEntityTable::SetInternal(PVUInt16 id, PVUInt16 kind, const PVWChar* comment,
                                const PVWChar* text) {
  const PVWChar* texts[] = {comment, text ? text : u""};
  const int slots[] = {kComment, kText};
  Set32(id, kPublicId, 0);
  Set32(id, kNotation, 0);
  StoreStrings(id, kind, texts, slots, 2);
}

void PVEntityTable::SetExternalText(PVUInt16 id, PVUInt16 kind, const PVWChar* comment,
                                    const PVWChar* systemId, const PVWChar* publicId) {
  const PVWChar* texts[] = {comment ? comment : u"", systemId, publicId};
  const int slots[] = {kComment, kText, kPublicId};
  Set32(id, kNotation, 0);
  StoreStrings(id, kind, texts, slots, 3);
}

void PVEntityTable::SetExternalData(PVUInt16 id, PVUInt16 kind, const PVWChar* comment,
                                    const PVWChar* systemId, const PVWChar* publicId,
                                    const PVWChar* notation) {
  const PVWChar* texts[] = {comment, systemId, publicId, notation};
  const int slots[] = {kComment, kText, kPublicId, kNotation};
  StoreStrings(id, kind, texts, slots, 4);
}

void PVEntityTable::DeclareInternal(PVUInt16 id, PVUInt16 kind, const PVWChar* comment,
                                    const PVWChar* text) {
  SetInternal(id, kind, comment, text);
  SetSource(id, kSourceTable, 0xFFFF);
}

void PVEntityTable::DeclareExternalText(PVUInt16 id, PVUInt16 kind, const PVWChar* comment,
                                        const PVWChar* systemId, const PVWChar* publicId) {
  SetExternalText(id, kind, comment, systemId, publicId);
  SetSource(id, kSourceTable, 0xFFFF);
}

void PVEntityTable::DeclareExternalData(PVUInt16 id, PVUInt16 kind, const PVWChar* comment,
                                        const PVWChar* systemId, const PVWChar* publicId,
                                        const PVWChar* notation) {
  SetExternalData(id, kind, comment, systemId, publicId, notation);
  SetSource(id, kSourceTable, 0xFFFF);
}

void PVEntityTable::SwapDeclarations(PVUInt16 a, PVUInt16 b) {
  const PVUInt32 usesA = Uses(a), usesB = Uses(b);
  PVUInt8 entry[kEntryBytes];
  PVUInt8 idData[kIdBytes];
  std::memcpy(entry, EntryData(a), kEntryBytes);
  std::memcpy(EntryData(a), EntryData(b), kEntryBytes);
  std::memcpy(EntryData(b), entry, kEntryBytes);
  std::memcpy(idData, IdData(a), kIdBytes);
  std::memcpy(IdData(a), IdData(b), kIdBytes);
  std::memcpy(IdData(b), idData, kIdBytes);
  SetUses(a, usesA);
  SetUses(b, usesB);
}

PVUInt16 PVEntityTable::SaveDeclaration(PVUInt16 id) {
  const PVUInt16 saved = Add(u"");
  if (saved == kNoId) return kNoId;
  Hide(saved);
  std::memcpy(EntryData(saved), EntryData(id), kEntryBytes);
  std::memcpy(IdData(saved), IdData(id), kIdBytes);
  SetUses(saved, 0);
  ResetDeclaration(id);
  return saved;
}

void PVEntityTable::SetDefaultEntity(const PVWChar* name, const PVWChar* defaultText) {
  if (defaultId_ != kNoId) return;
  const PVUInt16 live = Lookup(name);
  if (live != kNoId) {
    defaultId_ = live;
    defaultText_ = Get32(live, kText);
  } else {
    const PVEntityRefEntry declared = GetEntityRef(name);
    const PVUInt32 before = strings_.CharCount();
    defaultId_ = AddEntity(name);
    if (defaultId_ == kNoId) return;
    try {
      defaultText_ = AppendString(defaultText ? defaultText : u"");
      if (declared.kind == kSourceLinkedSet) SetEntityRef(defaultId_, declared);
      else ResetDeclaration(defaultId_);
    } catch (...) {
      Remove(defaultId_);
      defaultId_ = kNoId;
      strings_.Truncate(before);
      defaultText_ = 0;
      throw;
    }
  }
  AddUse(defaultId_);
}

void PVEntityTable::LinkDocTypeSets(PVSharedEntitySets sets) {
  linkedSets_ = std::move(sets);
  SetDefaultEntity(u"#DEFAULT", u"NOT DEFINED");
}

PVEntityRefEntry PVEntityTable::GetEntityRef(const PVWChar* name) const {
  if (!name) return {};
  const PVUInt16 own = Lookup(name);
  if (own != kNoId && !IsUndeclared(own)) return {kSourceTable, 0xFFFF, own};
  if (const PVEntityRefEntry linked = FindInLinkedSets(name); !linked.IsNull()) return linked;
  if (own != kNoId) return {kSourceTable, 0xFFFF, own};
  return {};
}

const PVEntitySetEntry* PVEntityTable::LinkedEntry(const PVEntityRefEntry& entry) const {
  if (entry.kind != kSourceLinkedSet || !linkedSets_ || entry.set >= linkedSets_->size()) return nullptr;
  const PVEntityDefSet& set = (*linkedSets_)[entry.set];
  return entry.id < set.Count() ? &set.At(entry.id) : nullptr;
}

void PVEntityTable::SetEntityRef(PVUInt16 id, const PVEntityRefEntry& entry) {
  const PVEntitySetEntry* declared = LinkedEntry(entry);
  if (!declared) return;
  try {
    if (declared->kind == kNoDeclaration)
      ResetDeclaration(id);
    else if (InRange(declared->kind, 7, 10))
      SetInternal(id, declared->kind, nullptr, declared->text.c_str());
    else if (InRange(declared->kind, 1, 2))
      SetExternalText(id, declared->kind, nullptr, declared->text.c_str(), declared->publicId.c_str());
    else
      SetExternalData(id, declared->kind, nullptr, declared->text.c_str(), declared->publicId.c_str(),
                      declared->notation.c_str());
  } catch (...) {
    ResetDeclaration(id);
    throw;
  }
  SetSource(id, kSourceLinkedSet, entry.set);
}

PVEntityRefEntry PVEntityTable::FindInLinkedSets(std::u16string_view name) const {
  if (!linkedSets_) return {};
  for (std::size_t set = 0; set < linkedSets_->size() && set < 0xFFFF; ++set)
    if (const PVInt32 at = (*linkedSets_)[set].Find(name); at >= 0 && at < 0xFFFF)
      return {kSourceLinkedSet, PVUInt16(set), PVUInt16(at)};
  return {};
}

PVUInt16 PVEntityTable::ImportEntity(const PVEntityTable& other, PVUInt16 otherId, bool* added) {
  if (added) *added = false;
  const PVWChar* name = other.NameOf(otherId);
  PVUInt16 id = Lookup(name);
  bool isNew = false;
  if (id == kNoId) {
    if (!other.IsUndeclared(otherId) || defaultId_ != kNoId) {
      id = AddEntity(name);
      isNew = id != kNoId;
    } else {
      SetDefaultEntity(name, u"#UNDEFINED");
      id = defaultId_;
    }
  } else if (!IsUndeclared(id)) {
    return id;
  }
  if (id == kNoId) return kNoId;
  try {
    const PVUInt16 kind = other.Kind(otherId);
    const PVWChar* comment = other.GetComment(otherId);
    if (other.IsUndeclared(otherId))
      ResetDeclaration(id);
    else if (InRange(kind, 7, 10))
      SetInternal(id, kind, comment, other.GetText(otherId));
    else if (InRange(kind, 1, 2))
      SetExternalText(id, kind, comment, other.GetSystemId(otherId), other.GetPublicId(otherId));
    else
      SetExternalData(id, kind, comment, other.GetSystemId(otherId), other.GetPublicId(otherId),
                      other.GetNotationName(otherId));
  } catch (...) {
    if (isNew) Remove(id);
    throw;
  }
  // A declaration that came from the other document's entity sets stays a
  // set's when this document's type declares the name too; otherwise it
  // becomes this table's own, so that it is written with the document.
  if (other.IsFromLinkedSet(otherId)) {
    const PVEntityRefEntry ours = FindInLinkedSets(name);
    if (!ours.IsNull()) SetSource(id, kSourceLinkedSet, ours.set);
  }
  if (added) *added = isNew;
  return id;
}
