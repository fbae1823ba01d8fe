/*
 * Keeps a section's own status, the ids of the parameter entities in its status list and the
 * effective status worked out from both. GetEffectiveStatus computes and stores the effective
 * word, while DisplayText, DoWrite and the PVNode queries read the stored one, so it goes stale
 * until recomputed when the own status, the list or an entity changes. SetEntityCount alone
 * replaces the id array, which keeps pointer and count in step.
 */
#include "model/nodes/pvmarkedsection.h"

#include "base/core/pvfailure.h"
#include "base/streams/pvstream.h"
#include "base/memory/pvwcs.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvmarkedsectionstatus.h"
#include "model/storage/pvnodepool.h"
#include "model/document/pvparamentitytable.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

namespace {

struct Keyword {
  PVUInt16 bit;
  const char16_t* text;
};

// The order in which the keywords are written.
constexpr Keyword kKeywords[] = {
    {PVMarkedSectionNode::kIgnore, u"IGNORE"},   {PVMarkedSectionNode::kRCData, u"RCDATA"},
    {PVMarkedSectionNode::kCData, u"CDATA"},     {PVMarkedSectionNode::kInclude, u"INCLUDE"},
    {PVMarkedSectionNode::kTemp, u"TEMP"},
};

// Each word brings a trailing space and the last one is trimmed: INCLUDE and TEMP (3) give
// "INCLUDE TEMP", and 0 gives an empty text.
std::u16string keywords(PVUInt16 bits) {
  std::u16string text;
  for (const Keyword& k : kKeywords)
    if (bits & k.bit) {
      text += k.text;
      text += u' ';
    }
  if (!text.empty()) text.pop_back();
  return text;
}

// Ids the table does not know are left out, and a null table gives an empty text. With "%" and ";"
// two entities a and b give "%a; %b".
std::u16string entityList(std::span<const PVUInt16> ids, const PVParamEntityTable* table, PVWChar open,
                          PVWChar close) {
  std::u16string text;
  for (PVUInt16 id : ids) {
    if (!table || !table->IsValidId(id)) continue;
    text += open;
    text += table->NameOf(id);
    text += close;
    text += u' ';
  }
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace

PVMarkedSectionNode::PVMarkedSectionNode(const PVMarkedSectionNode& other)
    : PVContentNode(other), ownStatus_(other.ownStatus_), effectiveStatus_(other.effectiveStatus_) {
  SetKind(kKindMarkedSection);
  // The array is owned, so the copy gets its own; sharing the pointer would free it twice.
  // SetEntityCount relies on the count starting at 0 here.
  SetEntityCount(other.entityCount_);
  std::copy_n(other.entityIds_, entityCount_, entityIds_);
}

// The storage is freed by size, so the byte count must match the one SetEntityCount allocated: two
// bytes for each id.
PVMarkedSectionNode::~PVMarkedSectionNode() { pvFreeNode(entityIds_, 2 * std::size_t(entityCount_)); }

// The new array is complete before the old one is freed, so a failed allocation that throws leaves
// the node as it was. Growing {5, 6} to three places gives {5, 6, 0}; a count of 0 holds no array
// at all.
void PVMarkedSectionNode::SetEntityCount(PVUInt16 n) {
  if (n == entityCount_) return;
  PVUInt16* ids = nullptr;
  if (n) {
    ids = static_cast<PVUInt16*>(pvCheckAlloc(pvAllocNode(2 * std::size_t(n))));
    std::fill_n(ids, n, PVUInt16(0));
    std::copy_n(entityIds_, std::min(n, entityCount_), ids);
  }
  pvFreeNode(entityIds_, 2 * std::size_t(entityCount_));
  entityIds_ = ids;
  entityCount_ = n;
}

void PVMarkedSectionNode::SetEntityId(PVUInt16 i, PVUInt16 id) {
  if (i >= entityCount_) throw std::out_of_range("marked-section entity place");
  entityIds_[i] = id;
}

PVUInt16 PVMarkedSectionNode::GetEntityId(PVUInt16 i) const {
  if (i >= entityCount_) throw std::out_of_range("marked-section entity place");
  return entityIds_[i];
}

PVMarkedSectionNode* PVMarkedSectionNode::DoClone() const { return new (std::nothrow) PVMarkedSectionNode(*this); }

PVInt16 PVMarkedSectionNode::DoGetElementId() const { return kPVMarkSecElement; }

// The own status goes into the high byte and the effective one into the low byte, five bits each:
// own 17 (IGNORE and TEMP) with effective 16 is written as 0x1110. DoRead must take the fields in
// this same order.
void PVMarkedSectionNode::DoWrite(PVStream& stream) {
  PVContentNode::DoWrite(stream);
  stream.WriteValue(PVUInt16(((ownStatus_ & 0x1F) << 8) | (effectiveStatus_ & 0x1F)));
  stream.WriteValue(entityCount_);
  if (entityCount_) stream.WriteArray(entityIds_, entityCount_);
}

void PVMarkedSectionNode::DoRead(PVStream& stream) {
  PVContentNode::DoRead(stream);
  const PVUInt16 status = stream.ReadUInt16();
  effectiveStatus_ = status & 0xFF;
  // A high byte of 0 means no separate own status, so the effective one serves for both: 0x0004
  // reads as CDATA twice. An own status of 0 therefore does not survive a write and read.
  ownStatus_ = (status >> 8) ? (status >> 8) : (status & 0xFF);
  const PVUInt16 count = stream.ReadUInt16();
  // Checked before the count from the stream decides the size of an allocation.
  stream.CheckStoredLength(2 * PVInt64(count));
  SetEntityCount(0);
  SetEntityCount(count);
  if (count) stream.ReadArray(entityIds_, count);
}

PVUInt32 PVMarkedSectionNode::DoWrittenSize() const {
  // The 4 is the status word and the entity count, two bytes each; it has to follow any change in
  // DoWrite.
  return PVContentNode::DoWrittenSize() + 4 + 2 * PVUInt32(entityCount_);
}

// Starts from a new node rather than from the copy constructor, so just the two status words and
// the entity ids are carried over.
PVMarkedSectionNode* PVMarkedSectionNode::CopyEmpty() const {
  auto* copy = pvCheckAlloc(new (std::nothrow) PVMarkedSectionNode);
  copy->ownStatus_ = ownStatus_;
  copy->effectiveStatus_ = effectiveStatus_;
  copy->SetEntityCount(entityCount_);
  std::copy_n(entityIds_, entityCount_, copy->entityIds_);
  return copy;
}

// The list order is the precedence, and the first bit found wins. TEMP, CDATA and RCDATA (13)
// reduce to CDATA and TEMP (5); without a keyword bit just TEMP can remain.
PVUInt16 PVMarkedSectionNode::ResolveStatus(PVUInt16 bits) {
  PVUInt16 kept = 0;
  for (PVUInt16 bit : {kIgnore, kCData, kRCData, kInclude})
    if (bits & bit) {
      kept = bit;
      break;
    }
  return PVUInt16(kept | (bits & kTemp));
}

PVWChar* PVMarkedSectionNode::KeywordText(bool effective) const {
  return pvCheckAlloc(pvWcsDup(keywords(effective ? effectiveStatus_ : ownStatus_).c_str()));
}

// An entity with a replacement text switches by the keywords in it; one made
// a status entity (no text of its own) by the status it carries.
PVUInt16 PVMarkedSectionNode::GetEffectiveStatus(const PVParamEntityTable* table) {
  // Bits are gathered from all sources before precedence is applied, so the order of the entities
  // does not matter. Own INCLUDE (2) with an entity text "ignore temp" (19) gathers 19 and
  // resolves to IGNORE and TEMP (17).
  PVUInt16 bits = ownStatus_;
  for (PVUInt16 id : EntityIds()) {
    if (!table || !table->IsValidId(id)) continue;
    if (table->HasText(id))
      bits |= PVMarkedSectionStatus::Parse(table->GetText(id));
    else
      bits |= table->GetStatusFlags(id);
  }
  effectiveStatus_ = ResolveStatus(bits);
  return effectiveStatus_;
}

PVWChar* PVMarkedSectionNode::EntityListText(const PVParamEntityTable* table, PVWChar open, PVWChar close) const {
  return pvCheckAlloc(pvWcsDup(entityList(EntityIds(), table, open, close).c_str()));
}

// Shows the stored effective status without recomputing it: effective IGNORE, own INCLUDE and one
// entity draft give "IGNORE (INCLUDE %draft;)" with "%" and ";". Copy the result if it must
// outlive the next call.
const PVWChar* PVMarkedSectionNode::DisplayText(const PVParamEntityTable* table, PVWChar open,
                                                PVWChar close) const {
  static std::u16string buffer;
  const std::u16string entities = entityList(EntityIds(), table, open, close);
  buffer = keywords(effectiveStatus_) + u" (" + keywords(ownStatus_) + (entities.empty() ? u"" : u" ") + entities +
           u")";
  return buffer.c_str();
}

// The kind is tested before the cast, so this and the three queries below can be asked of a node
// of any kind and answer false for other kinds.
bool PVNode::IsIgnoredSection() const {
  return GetKind() == kKindMarkedSection &&
         (static_cast<const PVMarkedSectionNode*>(this)->GetStoredEffectiveStatus() & PVMarkedSectionNode::kIgnore);
}
bool PVNode::IsCDataSection() const {
  return GetKind() == kKindMarkedSection &&
         (static_cast<const PVMarkedSectionNode*>(this)->GetStoredEffectiveStatus() & PVMarkedSectionNode::kCData);
}
bool PVNode::IsRCDataSection() const {
  return GetKind() == kKindMarkedSection &&
         (static_cast<const PVMarkedSectionNode*>(this)->GetStoredEffectiveStatus() & PVMarkedSectionNode::kRCData);
}
bool PVNode::IsIncludeSection() const {
  return GetKind() == kKindMarkedSection &&
         (static_cast<const PVMarkedSectionNode*>(this)->GetStoredEffectiveStatus() & PVMarkedSectionNode::kInclude);
}
