/*
 * Stores and edits the values of an element's declared attributes in two stores that must stay in
 * step: entries_ gives the local index and text offset, values_ the text. Calls by name first turn
 * the name into an attribute id through the document type; the id less the element type's first id
 * is the local index. Single-value edits then append, overwrite in place or rebuild both stores.
 * For names that are not declared, GetAttr, SetAttr and RemoveAttr pass on to PVElement, while the
 * Find and ByName calls just return false. Specified values are handed out as pointers into the
 * value text, which an edit can move or overwrite.
 */
#include "model/pvattrelement.h"

#include "base/pvfailure.h"
#include "base/pviofailure.h"
#include "base/pvqname.h"
#include "base/pvstream.h"
#include "model/pvdoctype.h"
#include "model/pveditfailure.h"
#include "model/pvextraattrs.h"
#include "model/pvnodefilter.h"
#include "model/pvnodeobserver.h"
#include "model/pvnodeservices.h"
#include "platform/text/pvcase.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <string_view>

namespace {

constexpr std::size_t kMaxValueText = 0xFFFF;  // the offsets are 16 bits wide

std::u16string_view view(const PVWChar* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

}  // namespace

PVAttrElement* PVAttrElement::Clone() const { return new (std::nothrow) PVAttrElement(*this); }

// Both counts fit 16 bits, because the text is capped at 65,535 units and each entry uses at least
// its terminator. The first attribute id is not part of the record. Read and WrittenSize depend on
// this exact layout.
void PVAttrElement::Write(PVStream& stream) {
  PVElement::Write(stream);
  stream.WriteValue(PVUInt16(values_.size()));
  stream.WriteValue(PVUInt16(entries_.size()));
  if (!values_.empty()) stream.WriteArray(values_.data(), values_.size());
  for (const Entry& e : entries_) {
    stream.WriteValue(e.localIndex);
    stream.WriteValue(e.offset);
  }
}

void PVAttrElement::Read(PVStream& stream) {
  PVElement::Read(stream);
  const PVUInt16 length = stream.ReadUInt16();
  const PVUInt16 count = stream.ReadUInt16();
  stream.CheckStoredLength(2 * PVInt64(length) + 4 * PVInt64(count));
  // Filled aside and swapped in only after the checks, so a damaged record leaves the old values
  // in place.
  std::vector<PVWChar> values(length);
  if (length) stream.ReadArray(values.data(), length);
  std::vector<Entry> entries(count);
  for (Entry& e : entries) {
    e.localIndex = stream.ReadInt16();
    e.offset = stream.ReadUInt16();
  }
  // A damaged record must not leave offsets that point past the value text.
  bool sound = count == 0 || (length > 0 && values.back() == 0);
  // With a 0 as the last unit, a scan from any offset below the length stops inside the text.
  for (const Entry& e : entries) sound = sound && e.offset < length;
  if (!sound) pvThrowFailure(new PVIOFailure(PVIOFailure::kRead, stream.GetName(), PVIOFailure::kDamagedData));
  values_.swap(values);
  entries_.swap(entries);
}

PVUInt32 PVAttrElement::WrittenSize() const {
  // Four bytes for the two counts, two per text unit and four per entry: a single value "ab" adds
  // 4 + 6 + 4 = 14 bytes to the element's own size.
  return PVElement::WrittenSize() + 4 + 2 * PVUInt32(values_.size()) + 4 * PVUInt32(entries_.size());
}

void PVAttrElement::MarkChanged() {
  PVElement::MarkChanged();
  if (HasFlags(kNodeHasWrapper))
    if (PVNodeObserver* observer = pvGetNodeObserver()) observer->OnAttributesChanged(this);
}

int PVAttrElement::Accept(PVNodeFilter& filter) { return filter.VisitAttrElement(this); }

// A given document type takes precedence; the remembered id serves calls without one.
PVInt16 PVAttrElement::FirstAttrId(PVDocType* doctype) const {
  if (doctype) return doctype->FirstAttributeId(GetElementId());
  return firstAttrId_;
}

bool PVAttrElement::AcceptsAttr(const PVQName& name, PVDocType* doctype) {
  if (doctype && doctype->AttributeIdByQName(name, this, true) >= 0) return true;
  return PVElement::AcceptsAttr(name, doctype);
}

// Works from the remembered first id alone and gives -1 while that is unknown.
PVInt16 PVAttrElement::GetAttrIdAt(PVUInt16 i) const {
  if (i >= entries_.size() || firstAttrId_ < 0) return -1;
  return PVInt16(firstAttrId_ + entries_[i].localIndex);
}

const PVWChar* PVAttrElement::GetAttrValueAt(PVUInt16 i) const {
  return i < entries_.size() ? values_.data() + entries_[i].offset : nullptr;
}

// With a first id of 40, id 42 is looked up as local index 2. The result is a position in
// entries_, or -1 when the attribute is not specified.
int PVAttrElement::IndexOfId(PVInt16 id, PVDocType* doctype) const {
  const PVInt16 first = FirstAttrId(doctype);
  if (id < 0 || first < 0) return -1;
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].localIndex == id - first) return int(i);
  return -1;
}

const PVWChar* PVAttrElement::GetSpecifiedValue(PVInt16 id, PVDocType* doctype) const {
  const int i = IndexOfId(id, doctype);
  return i < 0 ? nullptr : GetAttrValueAt(PVUInt16(i));
}

// A negative id returns before *value is written. Otherwise it is written, with null when there is
// neither a specified value nor a default.
bool PVAttrElement::GetValueOrDefault(PVInt16 id, PVDocType* doctype, const PVWChar** value) const {
  if (id < 0) return false;
  const PVWChar* found = GetSpecifiedValue(id, doctype);
  if (!found && doctype) found = doctype->GetDefaultValue(id);
  *value = found;
  return found != nullptr;
}

// Writes all values anew, with the replacement at position skip, or without that entry when the
// replacement is null. Values "a", "bc", "d" have offsets 0, 2, 5; removing the second leaves
// offsets 0, 2, and replacing it with "xyz" gives 0, 2, 6. The old stores stay intact until the
// swap, since the loop reads from them.
void PVAttrElement::RebuildText(std::size_t skip, const PVWChar* replacement) {
  std::vector<PVWChar> text;
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const PVWChar* value = i == skip ? replacement : values_.data() + entries_[i].offset;
    if (!value) continue;  // removed
    entries.push_back({entries_[i].localIndex, PVUInt16(text.size())});
    const std::u16string_view v = view(value);
    text.insert(text.end(), v.begin(), v.end());
    text.push_back(0);
  }
  // An offset past 65,535 would have wrapped in the cast above, so this check has to come before
  // the swap.
  if (text.size() > kMaxValueText) pvRefuseEdit(PVEditFailure::kValuesTooLong);
  values_.swap(text);
  entries_.swap(entries);
}

void PVAttrElement::AddValue(PVInt16 localIndex, const PVWChar* value) {
  const std::u16string_view v = view(value);
  // The 1 is the terminator: even an empty value needs room for one unit.
  if (values_.size() + v.size() + 1 > kMaxValueText) pvRefuseEdit(PVEditFailure::kValuesTooLong);
  entries_.push_back({localIndex, PVUInt16(values_.size())});
  values_.insert(values_.end(), v.begin(), v.end());
  values_.push_back(0);
}

void PVAttrElement::ReplaceValue(std::size_t i, const PVWChar* value) {
  const std::u16string_view v = view(value);
  PVWChar* old = values_.data() + entries_[i].offset;
  // A value of equal length leaves every offset and the terminator valid, so no rebuild is needed.
  if (view(old).size() == v.size()) {
    std::copy(v.begin(), v.end(), old);
    return;
  }
  const std::u16string copy(v);  // the value may point into our own text
  RebuildText(i, copy.c_str());
}

void PVAttrElement::RemoveValue(std::size_t i) { RebuildText(i, nullptr); }

// A null value removes the attribute, and the call returns true even when there was nothing to
// remove. An empty string is different: it is kept as a specified value.
bool PVAttrElement::SetAttrValue(PVInt16 id, PVDocType* doctype, const PVWChar* value) {
  if (id < 0) return false;
  const PVInt16 first = FirstAttrId(doctype);
  if (first < 0 || id < first) return false;
  firstAttrId_ = first;
  const int i = IndexOfId(id, doctype);
  if (i >= 0) {
    if (value)
      ReplaceValue(std::size_t(i), value);
    else
      RemoveValue(std::size_t(i));
  } else if (value) {
    AddValue(PVInt16(id - first), value);
  }
  MarkChanged();
  return true;
}

// Leaves defaults out, unlike GetAttrValue. *value stays untouched when the name is not declared
// and becomes null when it is declared but not specified.
bool PVAttrElement::FindAttrValue(const PVQName& name, PVDocType* doctype, const PVWChar** value) const {
  const PVInt16 id = doctype ? doctype->AttributeIdByQName(name, this, true) : -1;
  if (id < 0) return false;
  *value = GetSpecifiedValue(id, doctype);
  return *value != nullptr;
}

bool PVAttrElement::GetAttrValue(const PVQName& name, PVDocType* doctype, const PVWChar** value) const {
  const PVInt16 id = doctype ? doctype->AttributeIdByQName(name, this, true) : -1;
  return GetValueOrDefault(id, doctype, value);
}

// Does not fall back to PVElement as SetAttr does. The element is marked changed whether or not
// the value was set.
bool PVAttrElement::SetAttrValueByName(const PVQName& name, PVDocType* doctype, const PVWChar* value) {
  const PVInt16 id = doctype ? doctype->AttributeIdByQName(name, this, true) : -1;
  const bool done = id >= 0 && SetAttrValue(id, doctype, value);
  MarkChanged();
  return done;
}

bool PVAttrElement::FindAttrValueByString(const PVWChar* name, PVDocType* doctype, const PVWChar** value) const {
  return FindAttrValue(PVQName::FromQualified(view(name)), doctype, value);
}

bool PVAttrElement::GetAttrValueByString(const PVWChar* name, PVDocType* doctype, const PVWChar** value) const {
  return GetAttrValue(PVQName::FromQualified(view(name)), doctype, value);
}

bool PVAttrElement::SetAttrValueByString(const PVWChar* name, PVDocType* doctype, const PVWChar* value) {
  return SetAttrValueByName(PVQName::FromQualified(view(name)), doctype, value);
}

// Does not call MarkChanged, so that is left to the caller; an index past the end does nothing.
void PVAttrElement::RemoveAttrAt(PVUInt16 i) {
  if (i < entries_.size()) RemoveValue(i);
}

// True with a null *value means declared but not specified, so callers must test the pointer as
// well as the result.
bool PVAttrElement::GetAttr(const PVQName& name, PVDocType* doctype, const PVWChar** value) {
  const PVInt16 id = doctype ? doctype->AttributeIdByQName(name, this, true) : -1;
  if (id < 0) return PVElement::GetAttr(name, doctype, value);
  *value = GetSpecifiedValue(id, doctype);
  return true;
}

bool PVAttrElement::GetAttrOrDefault(const PVQName& name, PVDocType* doctype, const PVWChar** value) {
  const PVInt16 id = doctype ? doctype->AttributeIdByQName(name, this, true) : -1;
  if (id < 0) return PVElement::GetAttr(name, doctype, value);
  return GetValueOrDefault(id, doctype, value);
}

bool PVAttrElement::SetAttr(const PVQName& name, PVDocType* doctype, const PVWChar* value, PVNode* otherNode) {
  const PVInt16 id = doctype ? doctype->AttributeIdByQName(name, this, true) : -1;
  if (id < 0) return PVElement::SetAttr(name, doctype, value, otherNode);
  return SetAttrValue(id, doctype, value);
}

bool PVAttrElement::RemoveAttr(const PVQName& name, PVDocType* doctype, PVNode* otherNode) {
  const PVInt16 id = doctype ? doctype->AttributeIdByQName(name, this, true) : -1;
  const int i = IndexOfId(id, doctype);
  // This also takes declared attributes that have no specified value.
  if (i < 0) return PVElement::RemoveAttr(name, doctype, otherNode);
  // The start-tag position of the value, counted among all attributes.
  PVExtraAttrs* extra = MutableExtra();
  PVUInt32 position = 0;
  if (extra) {
    int e = 0;
    int s = 0;
    const int extras = extra->GetCount();
    // Merges both kinds by start-tag slot k: an extra attribute takes the slot its position names,
    // the others go to the entries in order. With extras at 0 and 2, entry 0 falls on slot 1 and
    // entry 1 on slot 3. The extras must be in ascending position. The walk needs entry i still in
    // place, so it runs before RemoveValue.
    for (PVUInt32 k = 0;; ++k) {
      if (e < extras && (PVUInt32(extra->GetPosition(e)) == k || s >= int(entries_.size()))) {
        ++e;
        continue;
      }
      if (s == i) {
        position = k;
        break;
      }
      ++s;
    }
  }
  RemoveValue(std::size_t(i));
  if (extra) extra->ShiftPositions(position);
  MarkChanged();
  return true;
}

void PVAttrElement::CopyAttrsFrom(PVElement* source, PVDocType* doctype, PVDocType* sourceDoctype) {
  if (!source || !source->IsAttrElement()) {
    PVElement::CopyAttrsFrom(source, doctype, sourceDoctype);
    return;
  }
  if (!sourceDoctype) sourceDoctype = doctype;
  PVElement::CopyAttrsFrom(source, doctype, sourceDoctype);
  auto* from = static_cast<PVAttrElement*>(source);
  for (PVUInt16 i = 0; i < from->GetAttrCount() && doctype && sourceDoctype; ++i) {
    // Ids differ between document types, so each value travels by name: source id, name, then the
    // id here. Values whose name is not declared here, or is declared with another type, are
    // skipped.
    const PVInt16 sourceId = PVInt16(sourceDoctype->FirstAttributeId(from->GetElementId()) + from->entries_[i].localIndex);
    PVQName name;
    sourceDoctype->AttributeQName(name, sourceId);
    const PVInt16 id = doctype->AttributeIdByQName(name, this, true);
    if (id >= 0 && doctype->GetAttributeType(id) == sourceDoctype->GetAttributeType(sourceId))
      SetAttrValue(id, doctype, from->GetAttrValueAt(i));
  }
  MarkChanged();
}

// An exchange, not a copy: the source ends up with this element's former attributes. The first id
// has to move along with the entries, whose local indexes count from it.
void PVAttrElement::TakeAttrsFrom(PVElement* source) {
  if (!source || !source->IsAttrElement()) {
    PVElement::TakeAttrsFrom(source);
    return;
  }
  auto* from = static_cast<PVAttrElement*>(source);
  ExchangeExtra(*from);
  entries_.swap(from->entries_);
  values_.swap(from->values_);
  std::swap(firstAttrId_, from->firstAttrId_);
  MarkChanged();
}

void PVAttrElement::SetAttrsFromParser(std::span<const PVParsedAttr> items, PVDocType* doctype) {
  const PVInt32 declared = doctype ? doctype->GetAttributeCount(GetElementId()) : 0;
  // The values go in in start-tag order up to the first place not given;
  // both stores get their whole size at once, so a start tag costs two
  // allocations of the size it needs.
  const PVParsedAttr* ordered[16];
  std::vector<const PVParsedAttr*> more;
  const PVParsedAttr** inOrder = ordered;
  // Up to 16 attributes are ordered in the local array without a heap allocation.
  if (items.size() > std::size(ordered)) {
    more.resize(items.size());
    inOrder = more.data();
  }
  std::size_t count = 0, units = 0;
  // Items with orders 1, 2 and 4 yield only the first two, because the search ends at the missing
  // 3. If two items share an order, the later one is used.
  for (PVInt32 order = 1; order <= declared && count < items.size(); ++order) {
    const PVParsedAttr* item = nullptr;
    for (const PVParsedAttr& candidate : items)
      if (candidate.order == order) item = &candidate;
    if (!item) break;
    inOrder[count++] = item;
    units += view(item->value).size() + 1;
  }
  entries_.reserve(entries_.size() + count);
  values_.reserve(std::min(values_.size() + units, kMaxValueText));
  for (std::size_t i = 0; i < count; ++i) {
    SetAttrValue(inOrder[i]->attrId, doctype, inOrder[i]->value);
    // Without a document type declared is 0 and count stays 0, so doctype is never null here.
    if (doctype->GetDefaultKind(inOrder[i]->attrId) == kPVDefaultConref) SetFlags(kNodeContentRefGiven);
  }
}

// Only specified values of attributes with type 3 are compared; defaults do not take part. A null
// text matches an empty value.
bool PVAttrElement::HasIdValue(PVDocType* doctype, bool matchCase, const PVWChar* text) const {
  if (!doctype) return false;
  for (PVUInt16 i = 0; i < GetAttrCount(); ++i) {
    if (doctype->GetAttributeType(GetAttrIdAt(i)) != 3) continue;
    const std::u16string_view value = view(GetAttrValueAt(i));
    if (matchCase ? value == view(text) : pvEqualNoCase(value, view(text))) return true;
  }
  return false;
}
