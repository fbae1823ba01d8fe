#include "model/pvextraattrs.h"

#include <string_view>

namespace {

std::u16string_view view(const PVWChar* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

}  // namespace

const PVWChar* PVExtraAttrs::NamespaceOfClass(PVUInt32 classBits) {
  switch (classBits) {
    case kPrefixedNamespace:
      return kXmlnsNamespace;
    case kXsiNil:
    case kXsiType:
    case kXsiSchemaLocation:
    case kXsiNoNamespaceSchemaLocation:
      return kXsiNamespace;
    case kVendor:
      return kVendorNamespace;
    default:
      return nullptr;
  }
}

const PVWChar* PVExtraAttrs::GetLocalName(int i) const {
  const std::u16string& name = entries_[std::size_t(i)].name;
  const std::size_t colon = name.find(u':');
  return colon == std::u16string::npos ? name.c_str() : name.c_str() + colon + 1;
}

const PVWChar* PVExtraAttrs::GetClassNamespace(int i) const { return NamespaceOfClass(GetClass(i)); }

int PVExtraAttrs::FindByName(const PVWChar* qualifiedName) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].name == view(qualifiedName)) return int(i);
  return -1;
}

int PVExtraAttrs::FindByClass(PVUInt32 classBits, const PVWChar* localName) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetClass(i) == classBits && (!localName || view(GetLocalName(i)) == view(localName))) return i;
  return -1;
}

const PVWChar* PVExtraAttrs::ValueOfClass(PVUInt32 classBits, const PVWChar* localName) const {
  const int i = FindByClass(classBits, localName);
  return i < 0 ? nullptr : GetValue(i);
}

const PVWChar* PVExtraAttrs::NamespaceOfPrefix(const PVWChar* prefix, PVUInt32 length) const {
  if (length == 0) return ValueOfClass(kDefaultNamespace, nullptr);
  const std::u16string_view wanted(prefix, length);
  for (int i = 0; i < GetCount(); ++i)
    if (GetClass(i) == kPrefixedNamespace && view(GetLocalName(i)) == wanted) return GetValue(i);
  return nullptr;
}

const PVWChar* PVExtraAttrs::PrefixOfNamespace(const PVWChar* uri, bool noDefault) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetClass(i) == kPrefixedNamespace && view(GetValue(i)) == view(uri)) return GetLocalName(i);
  if (!noDefault)
    for (int i = 0; i < GetCount(); ++i)
      if (GetClass(i) == kDefaultNamespace && view(GetValue(i)) == view(uri)) return u"";
  return nullptr;
}

bool PVExtraAttrs::HasClass(PVUInt32 mask) const {
  for (const Entry& e : entries_)
    if (e.classBits & mask) return true;
  return false;
}

void PVExtraAttrs::Add(PVUInt32 classBits, const PVWChar* name, const PVWChar* value, PVUInt32 position) {
  entries_.push_back({classBits, position, std::u16string(view(name)), std::u16string(view(value))});
}

void PVExtraAttrs::AddFrom(const PVExtraAttrs& other, int i, PVUInt32 position) {
  Add(other.GetClass(i), other.GetName(i), other.GetValue(i), position);
}

void PVExtraAttrs::SetValue(int i, const PVWChar* value) { entries_[std::size_t(i)].value = view(value); }

void PVExtraAttrs::RemoveAt(int i) {
  entries_.erase(entries_.begin() + i);
  for (std::size_t k = std::size_t(i); k < entries_.size(); ++k)
    if (entries_[k].position) --entries_[k].position;
}

void PVExtraAttrs::ShiftPositions(PVUInt32 position) {
  for (Entry& e : entries_)
    if (e.position > position) --e.position;
}
