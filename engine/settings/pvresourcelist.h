#pragma once

#include "engine/settings/pvstringarray.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PVResourceList;

// One entry of a customization's resource list: a name, a value and a
// description. Every entry gets a serial number of its own, never given
// again in the process, so that whoever kept an entry can tell it from a
// later entry that happens to live at the same address.
class PVResourceEntry {
public:
  PVResourceEntry(std::u16string_view name, std::u16string_view value);
  PVResourceEntry(const PVResourceEntry&) = delete;
  PVResourceEntry& operator=(const PVResourceEntry&) = delete;
  virtual ~PVResourceEntry() = default;

  const std::u16string& GetName() const { return name_; }
  const std::u16string& GetValue() const { return value_; }
  const std::u16string& GetDescription() const { return description_; }
  void SetValue(std::u16string_view value) { value_ = value; }
  void SetDescription(std::u16string_view description) { description_ = description; }
  // The part of the value after its last backslash or slash, else after
  // its last colon, else the whole value.
  std::u16string GetFileName() const;
  std::uint64_t GetSerial() const { return serial_; }
  // An asset's own property list; null for a property.
  virtual PVResourceList* GetPropertyList() { return nullptr; }

private:
  std::u16string name_;
  std::u16string value_;
  std::u16string description_;
  std::uint64_t serial_;
};

// A list of entries, appended at the end and numbered from 0 in list
// order: a customization's properties, its assets (whose names are their
// UseAs texts) or an asset's own properties.
class PVResourceList {
public:
  enum class Kind { kProperties, kAssets };

  explicit PVResourceList(Kind kind) : kind_(kind) {}
  PVResourceList(const PVResourceList&) = delete;
  PVResourceList& operator=(const PVResourceList&) = delete;

  Kind GetKind() const { return kind_; }
  std::int32_t GetCount() const { return static_cast<std::int32_t>(entries_.size()); }
  // Null outside 0 .. count-1.
  PVResourceEntry* GetAt(std::int32_t index) const;
  // The first entry, and then the next after position, whose name equals
  // the text without regard to case; position runs on past the entry found.
  PVResourceEntry* FindFirst(std::u16string_view name, std::size_t& position) const;
  PVResourceEntry* FindNext(std::u16string_view name, std::size_t& position) const;
  // The same by index: FindFirst starts before the first entry (-1),
  // FindNext after the entry at index and sets index to the one found; a
  // miss leaves index as it was.
  PVResourceEntry* FindFirst(std::u16string_view name, std::int32_t& index) const;
  PVResourceEntry* FindNext(std::u16string_view name, std::int32_t& index) const;
  PVResourceEntry* FindFirst(std::u16string_view name) const;
  // The value of the first entry of the name; null when there is none.
  const std::u16string* Find(std::u16string_view name) const;
  // The values of every entry of the name, in list order; null when none has it.
  std::unique_ptr<PVStringArray> FindAll(std::u16string_view name) const;
  // A new entry at the end: an asset with an empty property list in an
  // asset list, a property with an empty description otherwise. Names need
  // not be unique.
  PVResourceEntry& Add(std::u16string_view name, std::u16string_view value);
  // Deletes the first entry of the name; nothing when none has it.
  void Remove(std::u16string_view name);
  // Whether this very entry (same address, same serial) is in the list.
  bool Contains(const PVResourceEntry* entry, std::uint64_t serial) const;

private:
  Kind kind_;
  std::vector<std::unique_ptr<PVResourceEntry>> entries_;
};

// An asset: its UseAs text is its name, and it has properties of its own.
class PVAssetEntry final : public PVResourceEntry {
public:
  PVAssetEntry(std::u16string_view useAs, std::u16string_view value)
      : PVResourceEntry(useAs, value), properties_(PVResourceList::Kind::kProperties) {}
  PVResourceList* GetPropertyList() override { return &properties_; }

private:
  PVResourceList properties_;
};
