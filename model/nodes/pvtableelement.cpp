/*
 * Builds, copies and stores the nodes for table parts and table-info elements, and manages the
 * records hung on them. A table part saves its role and model after the base data, but not its
 * record, which SetTableInfo supplies. The role decides which record GetTableInfo hands out and
 * whether the part takes text.
 */
#include "model/nodes/pvtableelement.h"

#include "base/streams/pvstream.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnodefilter.h"
#include "model/nodes/pvtableinfo.h"

#include <new>

PVTableElement::PVTableElement(PVInt16 elementId, PVInt32 role, PVInt32 model)
    : PVAttrElement(elementId), role_(role), model_(model) {
  SetKind(kKindTableElement);
}

// The record is cloned because each element owns its own; sharing it would delete it twice.
PVTableElement::PVTableElement(const PVTableElement& other)
    : PVAttrElement(other), info_(other.info_ ? other.info_->Clone() : nullptr), role_(other.role_),
      model_(other.model_) {
  SetKind(kKindTableElement);
}

// Defined here because the header only forward-declares PVTableInfo, and unique_ptr needs the full
// type to delete it.
PVTableElement::~PVTableElement() = default;

PVTableElement* PVTableElement::DoClone() const { return new (std::nothrow) PVTableElement(*this); }

void PVTableElement::DoWrite(PVStream& stream) {
  PVAttrElement::DoWrite(stream);
  stream.WriteValue(role_);
  stream.WriteValue(model_);
}

void PVTableElement::DoRead(PVStream& stream) {
  PVAttrElement::DoRead(stream);
  role_ = stream.ReadInt32();
  model_ = stream.ReadInt32();
}

PVUInt32 PVTableElement::DoWrittenSize() const { return PVAttrElement::DoWrittenSize() + 8; }

bool PVTableElement::DoCanTakeText() const {
  // Roles 2 to 7, column group to row, hold other parts, so they take text only when the document
  // root's flag allows it, and not without a root.
  if (role_ < 2 || role_ > 7) return true;
  const PVDocRoot* root = GetDocRoot();
  return root && root->GetTableTextFlag();
}

int PVTableElement::DoAccept(PVNodeFilter& filter) { return filter.VisitTableElement(this); }

PVTableInfo* PVTableElement::GetTableInfo(PVInt32 role) const {
  if (role == 11 || role == role_) return info_.get();
  if (role_ == 9 && info_) {
    // The cast relies on an entry table being given a PVEntryTblInfo; nothing here checks it. The
    // parts returned live inside that record.
    auto* entry = static_cast<PVEntryTblInfo*>(info_.get());
    if (role == 8) return &entry->cell;
    if (role == 1) return &entry->grid;
  }
  return nullptr;
}

// Takes ownership and deletes the previous record; null just clears it.
void PVTableElement::SetTableInfo(PVTableInfo* info) { info_.reset(info); }

PVTableInfoElement* PVTableInfoElement::DoClone() const { return new (std::nothrow) PVTableInfoElement(*this); }

void PVTableInfoElement::DoWrite(PVStream& stream) {
  PVAttrElement::DoWrite(stream);
  // Stored as one byte, so only values from -128 to 127 survive a round trip.
  stream.WriteValue(char(value_));
}

void PVTableInfoElement::DoRead(PVStream& stream) {
  PVAttrElement::DoRead(stream);
  char v;
  stream.ReadValue(v);
  value_ = PVInt8(v);
}

int PVTableInfoElement::DoAccept(PVNodeFilter& filter) { return filter.VisitAttrElement(this); }

// The pointer holds only until the next entry is added, as the vector may move its storage; this
// goes for AddEntry and CopyEntry too.
PVTableGridEntry* PVTableGridInfo::NewEntry() {
  entries_.emplace_back();
  return &entries_.back();
}

PVTableGridEntry* PVTableGridInfo::AddEntry(const std::array<PVInt32, 6>& words) {
  entries_.push_back({words});
  return &entries_.back();
}

PVTableGridEntry* PVTableGridInfo::CopyEntry(const PVTableGridEntry& entry) {
  entries_.push_back(entry);
  return &entries_.back();
}
