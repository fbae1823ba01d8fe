#pragma once

#include "style/pvstyleprops.h"
#include "style/pvstylepropvalue.h"

#include <array>
#include <bit>
#include <cstddef>
#include <memory>

class PVStyleKey;

// A computed style, and the store of one declaration block: at most one
// value per property number. Values are held by shared ownership; "owned"
// tells whether the style made the value itself (an inline style) rather
// than taking it from a rule set.
class PVStyle {
public:
  using Value = std::shared_ptr<const PVStylePropValue>;

  // Replaces the value of the same property number, or adds it.
  void Set(Value value, bool owned);
  // The value of a property number; null when absent.
  const PVStylePropValue* FindProperty(int id) const;
  const Value& FindShared(int id) const;
  bool IsOwned(int id) const;
  bool Has(int id) const { return id >= 0 && id < kStylePropCount && entries_[std::size_t(id)].value; }
  int Count() const { return count_; }
  bool Empty() const { return count_ == 0; }
  // Whether the style holds a value it made itself.
  bool HasOwnedValues() const;
  // The same value record, with the same owned flag, for every property.
  bool SameValues(const PVStyle& other) const;
  // The same value records as the key, none owned.
  bool SameValues(const PVStyleKey& key) const;
  // A hash of the value records, equal for styles with the same values
  // and for a key of those values.
  std::size_t HashValues() const;
  static std::size_t MixHash(std::size_t hash, const void* value, bool owned);
  // Sets every value of the other style here (each with its owned flag)
  // and empties the other.
  void TakeEntries(PVStyle& other);
  // Moves background-color, border-style, border-width and border-color to
  // the target.
  void MoveBoxProperties(PVStyle& target);

  const PVStylePropValue* GetFontFamily() const { return FindProperty(0); }
  const PVStylePropValue* GetFontStyle() const { return FindProperty(1); }
  const PVStylePropValue* GetFontWeight() const { return FindProperty(2); }
  const PVStylePropValue* GetFontSize() const { return FindProperty(3); }
  const PVStylePropValue* GetFontVariant() const { return FindProperty(4); }
  const PVStylePropValue* GetColor() const { return FindProperty(5); }
  const PVStylePropValue* GetBackgroundColor() const { return FindProperty(6); }
  const PVStylePropValue* GetBorderStyle() const { return FindProperty(7); }
  const PVStylePropValue* GetBorderWidth() const { return FindProperty(8); }
  const PVStylePropValue* GetBorderColor() const { return FindProperty(9); }
  const PVStylePropValue* GetMarginTop() const { return FindProperty(15); }
  const PVStylePropValue* GetMarginRight() const { return FindProperty(16); }
  const PVStylePropValue* GetMarginBottom() const { return FindProperty(17); }
  const PVStylePropValue* GetMarginLeft() const { return FindProperty(18); }
  const PVStylePropValue* GetDisplay() const { return FindProperty(19); }
  const PVStylePropValue* GetFloat() const { return FindProperty(20); }
  const PVStylePropValue* GetTextAlign() const { return FindProperty(21); }
  const PVStylePropValue* GetWhiteSpace() const { return FindProperty(22); }
  const PVStylePropValue* GetListStyleType() const { return FindProperty(23); }
  const PVStylePropValue* GetVerticalAlign() const { return FindProperty(24); }
  const PVStylePropValue* GetTextDecoration() const { return FindProperty(25); }
  const PVStylePropValue* GetTextIndent() const { return FindProperty(26); }
  const PVStylePropValue* GetContent() const { return FindProperty(27); }
  const PVStylePropValue* GetCounterReset() const { return FindProperty(28); }
  const PVStylePropValue* GetCounterIncrement() const { return FindProperty(29); }
  const PVStylePropValue* GetLeftIndent() const { return FindProperty(30); }
  const PVStylePropValue* GetProperty31() const { return FindProperty(31); }
  const PVStylePropValue* GetPrefixFormat() const { return FindProperty(32); }

private:
  struct Entry {
    Value value;
    bool owned = false;
  };
  std::array<Entry, kStylePropCount> entries_;
  int count_ = 0;
};

// The values a cascade picked from the rule sets, by reference into the
// sets that hold them: what the style pool looks a computed style up by,
// so that a record is made only for a style it does not hold yet.
class PVStyleKey {
public:
  // Replaces the value of the same property number, or adds it.
  void Set(const PVStyle::Value& value);
  const PVStylePropValue* Find(int id) const {
    return (present_ >> id & 1) != 0 ? found_[std::size_t(id)] : nullptr;
  }
  int Count() const { return std::popcount(present_); }
  // One bit for each property number that has a value.
  PVUInt64 Present() const { return present_; }
  std::size_t HashValues() const;
  // A record of the same values.
  std::unique_ptr<PVStyle> MakeStyle() const;

private:
  // Only the entries present_ marks are set: a key is made for every
  // element laid out, and clearing both arrays each time was a share of
  // the cascade.
  std::array<const PVStyle::Value*, kStylePropCount> values_;
  // The values themselves, beside the holders above: the pool hashes and
  // compares them without reaching into the rule sets' memory.
  std::array<const PVStylePropValue*, kStylePropCount> found_;
  PVUInt64 present_ = 0;
  static_assert(kStylePropCount <= 64, "one bit of present_ for each property number");
};
