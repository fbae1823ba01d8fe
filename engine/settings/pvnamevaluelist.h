#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <string>
#include <vector>

// One name and one value; either may be absent, and reads as empty then.
class PVStringPair {
public:
  PVStringPair(const PVWChar* name, const PVWChar* value) : name_(Copy(name)), value_(Copy(value)) {}
  const PVWChar* GetName() const { return name_ ? name_->c_str() : u""; }
  const PVWChar* GetValue() const { return value_ ? value_->c_str() : u""; }
  // A copy of the text is kept; null clears.
  void SetName(const PVWChar* name) { name_ = Copy(name); }
  void SetValue(const PVWChar* value) { value_ = Copy(value); }
  bool HasValue() const { return value_.has_value(); }

private:
  static std::optional<std::u16string> Copy(const PVWChar* text) {
    return text ? std::optional<std::u16string>(text) : std::nullopt;
  }
  std::optional<std::u16string> name_;
  std::optional<std::u16string> value_;
};

// The variables and arguments of the asset drop commands and of the
// automation methods that build them: name-value pairs in the order they
// were added, looked up by name without regard to case; the first pair of a
// name is the one looked up.
class PVFxVariables {
public:
  // Appends a pair with copies of both texts, even when the name is there; its index.
  PVInt32 Append(const PVWChar* name, const PVWChar* value);
  // The index of the first pair of the name, else of a new pair appended.
  PVInt32 Define(const PVWChar* name, const PVWChar* value);
  // The first pair of the name takes a copy of the value; else a pair is appended.
  void Set(const PVWChar* name, const PVWChar* value);
  // Set of every pair of the other list, in its order.
  void CopyFrom(const PVFxVariables& other);
  void Clear() { pairs_.clear(); }
  // The first pair's value for the name: empty for a pair without value;
  // null when the name is null or not there.
  const PVWChar* Lookup(const PVWChar* name) const;
  // The pair at the index, or null.
  PVStringPair* ItemAt(PVInt32 index);
  const PVStringPair* ItemAt(PVInt32 index) const;
  PVInt32 Count() const { return PVInt32(pairs_.size()); }

private:
  PVInt32 IndexOf(const PVWChar* name) const;
  std::vector<PVStringPair> pairs_;
};

PVInt32 pvAppendStringPair(PVFxVariables& list, const PVWChar* name, const PVWChar* value);

// The item of the program's list controls (list panes of macros, assets and
// edit commands implement it).
class PVListItem {
public:
  virtual ~PVListItem() = default;
  virtual PVListItem* Clone() const = 0;
  virtual const PVWChar* GetName() const = 0;
  virtual const PVWChar* GetText() const = 0;
  virtual const PVWChar* GetDescription() const = 0;
  virtual bool GetFirstFlag() const = 0;
  virtual bool GetSecondFlag() const = 0;
  virtual void* GetData() const = 0;
};
