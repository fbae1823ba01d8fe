#include "engine/settings/pvresourcelist.h"

#include "platform/text/pvcase.h"

namespace {

std::uint64_t gLastSerial = 0;

}  // namespace

PVResourceEntry::PVResourceEntry(std::u16string_view name, std::u16string_view value)
    : name_(name), value_(value), serial_(++gLastSerial) {}

std::u16string PVResourceEntry::GetFileName() const {
  for (char16_t separator : {u'\\', u'/', u':'}) {
    const std::size_t last = value_.rfind(separator);
    if (last != std::u16string::npos) return value_.substr(last + 1);
  }
  return value_;
}

PVResourceEntry* PVResourceList::GetAt(std::int32_t index) const {
  return index >= 0 && index < GetCount() ? entries_[static_cast<std::size_t>(index)].get() : nullptr;
}

PVResourceEntry* PVResourceList::FindFirst(std::u16string_view name, std::size_t& position) const {
  position = 0;
  return FindNext(name, position);
}

PVResourceEntry* PVResourceList::FindNext(std::u16string_view name, std::size_t& position) const {
  for (; position < entries_.size(); ++position) {
    if (pvEqualNoCase(entries_[position]->GetName(), name)) return entries_[position++].get();
  }
  return nullptr;
}

PVResourceEntry& PVResourceList::Add(std::u16string_view name, std::u16string_view value) {
  if (kind_ == Kind::kAssets) entries_.push_back(std::make_unique<PVAssetEntry>(name, value));
  else entries_.push_back(std::make_unique<PVResourceEntry>(name, value));
  return *entries_.back();
}

bool PVResourceList::Contains(const PVResourceEntry* entry, std::uint64_t serial) const {
  if (!entry) return false;
  for (const auto& held : entries_)
    if (held.get() == entry) return entry->GetSerial() == serial;
  return false;
}
