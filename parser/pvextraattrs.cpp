#include "parser/pvextraattrs.h"

#include "parser/pvxmlattrs.h"

const PVWChar kXmlnsNamespace[] = u"http://www.w3.org/2000/xmlns/";

namespace {

std::u16string_view localOf(std::u16string_view name) {
  std::size_t colon = name.find(u':');
  return colon == std::u16string_view::npos ? name : name.substr(colon + 1);
}

}  // namespace

PVParserExtraAttrs* PVParserExtraAttrs::FromStartTag(const XmlAttrList* list, PVInt32 mask) {
  if (!StartTagHasClass(list, mask)) return nullptr;
  auto* extra = new PVParserExtraAttrs;
  std::size_t poolSize = 0, count = 0;
  for (const XmlAttrEntry& entry : list->entries) {
    if (!(entry.kind & mask)) continue;
    ++count;
    poolSize += std::u16string_view(xmlAttrName(list, &entry)).size() +
                std::u16string_view(xmlAttrValue(list, &entry)).size() + 2;
  }
  extra->entries_.reserve(count);
  extra->pool_.reserve(poolSize);
  PVInt32 skipped = 0;
  for (std::size_t i = 0; i < list->entries.size(); ++i) {
    const XmlAttrEntry& entry = list->entries[i];
    if (entry.kind & mask) {
      extra->Add(entry.kind, xmlAttrName(list, &entry), xmlAttrValue(list, &entry),
                 static_cast<PVInt32>(i) - skipped);
    } else if (entry.kind != 0) {
      ++skipped;
    }
  }
  return extra;
}

bool PVParserExtraAttrs::StartTagHasClass(const XmlAttrList* list, PVInt32 mask) {
  if (!list) return false;
  for (const XmlAttrEntry& entry : list->entries)
    if (entry.kind & mask) return true;
  return false;
}

const PVWChar* PVParserExtraAttrs::GetLocalName(int index) const {
  std::u16string_view name = GetName(index);
  return GetName(index) + (name.size() - localOf(name).size());
}

const PVWChar* PVParserExtraAttrs::GetClassNamespace(int index) const {
  switch (GetClass(index)) {
    case kXmlnsPrefix: return kXmlnsNamespace;
    case kXsiNil:
    case kXsiType:
    case kXsiSchemaLocation:
    case kXsiNoNamespaceSchemaLocation: return kXsiNamespace;
    case kVendor: return vendorNamespace();
    default: return nullptr;
  }
}

int PVParserExtraAttrs::FindByName(std::u16string_view qualifiedName) const {
  for (int i = 0; i < Count(); ++i)
    if (qualifiedName == GetName(i)) return i;
  return -1;
}

int PVParserExtraAttrs::FindByNamespace(std::u16string_view namespaceName, std::u16string_view localName) const {
  for (int i = 0; i < Count(); ++i) {
    if (localName != GetLocalName(i)) continue;
    const PVWChar* ns = GetClassNamespace(i);
    if (ns ? namespaceName == ns : namespaceName.empty()) return i;
  }
  return -1;
}

int PVParserExtraAttrs::FindByClass(PVInt32 classBits, const PVWChar* localName) const {
  for (int i = 0; i < Count(); ++i)
    if (GetClass(i) == classBits && (!localName || std::u16string_view(localName) == GetLocalName(i)))
      return i;
  return -1;
}

const PVWChar* PVParserExtraAttrs::ValueOfClass(PVInt32 classBits, const PVWChar* localName) const {
  int index = FindByClass(classBits, localName);
  return index < 0 ? nullptr : GetValue(index);
}

const PVWChar* PVParserExtraAttrs::NamespaceOfPrefix(const PVWChar* prefix, std::size_t length) const {
  if (length == 0) return ValueOfClass(kXmlns, nullptr);
  std::u16string_view wanted(prefix, length);
  for (int i = 0; i < Count(); ++i)
    if (GetClass(i) == kXmlnsPrefix && wanted == GetLocalName(i)) return GetValue(i);
  return nullptr;
}

const PVWChar* PVParserExtraAttrs::NamespaceOfQName(std::u16string_view qualifiedName) const {
  std::size_t colon = qualifiedName.find(u':');
  if (colon == std::u16string_view::npos) return NamespaceOfPrefix(nullptr, 0);
  return NamespaceOfPrefix(qualifiedName.data(), colon);
}

const PVWChar* PVParserExtraAttrs::PrefixOfNamespace(std::u16string_view namespaceName, bool noDefault) const {
  for (int i = 0; i < Count(); ++i)
    if (GetClass(i) == kXmlnsPrefix && namespaceName == GetValue(i)) return GetLocalName(i);
  if (!noDefault)
    for (int i = 0; i < Count(); ++i)
      if (GetClass(i) == kXmlns && namespaceName == GetValue(i)) return u"";
  return nullptr;
}

bool PVParserExtraAttrs::HasClass(PVInt32 mask) const {
  for (const Entry& entry : entries_)
    if (entry.classBits & mask) return true;
  return false;
}

PVUInt32 PVParserExtraAttrs::AppendText(std::u16string_view text) {
  std::size_t needed = pool_.size() + text.size() + 1;
  if (needed > pool_.capacity())
    pool_.reserve(pool_.empty() ? std::max<std::size_t>(180, needed) : 2 * pool_.size() + text.size() + 1);
  auto offset = static_cast<PVUInt32>(pool_.size());
  pool_.insert(pool_.end(), text.begin(), text.end());
  pool_.push_back(0);
  return offset;
}

bool PVParserExtraAttrs::Add(PVInt32 classBits, std::u16string_view name, std::u16string_view value,
                       PVInt32 position) {
  if (entries_.size() == entries_.capacity()) entries_.reserve(entries_.empty() ? 7 : 2 * entries_.size());
  Entry entry{classBits, position, 0, 0};
  entry.name = AppendText(name);
  entry.value = AppendText(value);
  entries_.push_back(entry);
  return true;
}

bool PVParserExtraAttrs::AddFrom(const PVParserExtraAttrs& other, int index, PVInt32 position) {
  return Add(other.GetClass(index), other.GetName(index), other.GetValue(index), position);
}

void PVParserExtraAttrs::Repack(int replacedIndex, std::u16string_view replacement) {
  std::vector<PVWChar> old = std::move(pool_);
  pool_.clear();
  for (int i = 0; i < Count(); ++i) {
    Entry& entry = entries_[i];
    std::u16string_view name = old.data() + entry.name;
    std::u16string_view value = i == replacedIndex ? replacement : std::u16string_view(old.data() + entry.value);
    // The replacement may point into the old pool: copy before it is released.
    std::u16string valueCopy(value);
    entry.name = AppendText(name);
    entry.value = AppendText(valueCopy);
  }
}

void PVParserExtraAttrs::SetValue(int index, std::u16string_view value) {
  std::u16string_view current = GetValue(index);
  if (current.size() == value.size()) {
    std::copy(value.begin(), value.end(), pool_.begin() + entries_[index].value);
    return;
  }
  Repack(index, value);
}

void PVParserExtraAttrs::RemoveAt(int index) {
  entries_.erase(entries_.begin() + index);
  for (int i = index; i < Count(); ++i) --entries_[i].position;
  if (entries_.empty()) {
    entries_ = {};
    pool_ = {};
    return;
  }
  Repack(-1, {});
}

void PVParserExtraAttrs::ShiftPositions(PVInt32 position) {
  for (Entry& entry : entries_)
    if (entry.position > position) --entry.position;
}
