#pragma once

#include "base/core/pvtypes.h"
#include "style/pvtextdecoration.h"

#include <memory>
#include <string>
#include <vector>

struct PVUnitDevice;

// A typed property value made by the declaration reader
// (pvstylevaluereader.h) from a declaration's text. Values are shared: a
// computed style holds the values of its rule sets by shared ownership, so a
// style stays readable when its sheets are reloaded or its engine is gone.
class PVStylePropValue {
public:
  // The class of a value: readers that want one class take it by this tag
  // rather than by a dynamic cast, which the layout asks for by the million.
  enum class Class : PVUInt8 {
    kKeyword,
    kFamily,
    kColor,
    kBorderStyle,
    kBorderColor,
    kLength,
    kDecoration,
    kInteger,
    kString,
    kContentItem,
    kContent,
    kCounter,
  };
  explicit PVStylePropValue(Class valueClass) : class_(valueClass) {}
  virtual ~PVStylePropValue() = default;
  Class GetClass() const { return class_; }
  // The property number (for the items of a content list: the item kind).
  virtual int GetPropertyId() const = 0;
  // The value as the style driver prints it.
  virtual std::string ToText() const = 0;

private:
  Class class_;
};

// The value as a T; null when it is of another class, or null.
template <class T>
const T* pvStyleValueAs(const PVStylePropValue* value) {
  return value && value->GetClass() == T::kClass ? static_cast<const T*>(value) : nullptr;
}

using PVStylePropArray = std::vector<std::unique_ptr<PVStylePropValue>>;

// A keyword of an enumerated property (the number from its keyword table).
class PVStyleKeywordValue : public PVStylePropValue {
public:
  static constexpr Class kClass = Class::kKeyword;
  PVStyleKeywordValue(int property, PVInt32 keyword)
      : PVStylePropValue(kClass), property_(property), keyword_(keyword) {}
  int GetPropertyId() const override { return property_; }
  std::string ToText() const override;
  PVInt32 GetKeyword() const { return keyword_; }

private:
  int property_;
  PVInt32 keyword_;
};

// font-family: the index of the family (pvfontfamilies.h).
class PVStyleFamilyValue : public PVStylePropValue {
public:
  static constexpr Class kClass = Class::kFamily;
  explicit PVStyleFamilyValue(PVInt16 index) : PVStylePropValue(kClass), index_(index) {}
  int GetPropertyId() const override { return 0; }
  std::string ToText() const override;
  PVInt16 GetFamilyIndex() const { return index_; }

private:
  PVInt16 index_;
};

// color and background-color: an entry of the colour table (0xFFFF none).
class PVStyleColorValue : public PVStylePropValue {
public:
  static constexpr Class kClass = Class::kColor;
  PVStyleColorValue(int property, PVUInt16 index) : PVStylePropValue(kClass), property_(property), index_(index) {}
  int GetPropertyId() const override { return property_; }
  std::string ToText() const override;
  PVUInt16 GetColorIndex() const { return index_; }

private:
  int property_;
  PVUInt16 index_;
};

// border-style: whether it draws a border, and the keyword it was given.
class PVStyleBorderStyleValue : public PVStylePropValue {
public:
  static constexpr Class kClass = Class::kBorderStyle;
  PVStyleBorderStyleValue(bool hasBorder, std::string keyword)
      : PVStylePropValue(kClass), hasBorder_(hasBorder), keyword_(std::move(keyword)) {}
  int GetPropertyId() const override { return 7; }
  std::string ToText() const override { return keyword_; }
  bool HasBorder() const { return hasBorder_; }

private:
  bool hasBorder_;
  std::string keyword_;
};

// border-color: a colour-table entry, -1 for "transparent".
class PVStyleBorderColorValue : public PVStylePropValue {
public:
  static constexpr Class kClass = Class::kBorderColor;
  explicit PVStyleBorderColorValue(PVInt32 index) : PVStylePropValue(kClass), index_(index) {}
  int GetPropertyId() const override { return 9; }
  std::string ToText() const override;
  PVInt32 GetColorIndex() const { return index_; }

private:
  PVInt32 index_;
};

// Kinds of a length value.
enum PVLengthKind : PVInt32 {
  kLengthPoints = 0,
  kLengthPicas = 1,
  kLengthMillimetres = 2,
  kLengthCentimetres = 3,
  kLengthInches = 4,
  kLengthPixels = 5,
  kLengthFactor = 6,    // font-size only: percentages, em, ex, larger, smaller
  kLengthEm = 7,
  kLengthFraction = 8,  // from a percentage
  kLengthInvalid = 9,
};

// A length of one of the length properties.
class PVStyleLengthValue : public PVStylePropValue {
public:
  static constexpr Class kClass = Class::kLength;
  PVStyleLengthValue(int property, float number, PVLengthKind kind)
      : PVStylePropValue(kClass), property_(property), number_(number), kind_(kind) {}
  int GetPropertyId() const override { return property_; }
  std::string ToText() const override;
  float GetNumber() const { return number_; }
  PVLengthKind GetKind() const { return kind_; }
  // Whole pixels, rounded half up and never below 0: an absolute length
  // at the device's resolution, a percentage of the base. Relative kinds
  // other than percentages resolve to 0.
  PVInt32 Resolve(float base, const PVUnitDevice* device) const;

private:
  int property_;
  float number_;
  PVLengthKind kind_;
};

class PVStyleDecorationValue : public PVStylePropValue {
public:
  static constexpr Class kClass = Class::kDecoration;
  explicit PVStyleDecorationValue(const PVTextDecoration& decoration)
      : PVStylePropValue(kClass), decoration_(decoration) {}
  int GetPropertyId() const override { return 25; }
  std::string ToText() const override { return decoration_.Keywords(); }
  const PVTextDecoration& GetDecoration() const { return decoration_; }

private:
  PVTextDecoration decoration_;
};

// Property 31, set only by number.
class PVStyleIntegerValue : public PVStylePropValue {
public:
  static constexpr Class kClass = Class::kInteger;
  explicit PVStyleIntegerValue(PVInt32 value) : PVStylePropValue(kClass), value_(value) {}
  int GetPropertyId() const override { return 31; }
  std::string ToText() const override { return std::to_string(value_); }
  PVInt32 GetValue() const { return value_; }

private:
  PVInt32 value_;
};

// prefix-format.
class PVStyleStringValue : public PVStylePropValue {
public:
  static constexpr Class kClass = Class::kString;
  explicit PVStyleStringValue(std::u16string text) : PVStylePropValue(kClass), text_(std::move(text)) {}
  int GetPropertyId() const override { return 32; }
  std::string ToText() const override;
  const std::u16string& GetText() const { return text_; }

private:
  std::u16string text_;
};

// One item of a content list: 0 string, 1 attr(), 2 counter(), 3 counters().
class PVStyleContentItem : public PVStylePropValue {
public:
  static constexpr Class kClass = Class::kContentItem;
  enum Kind : int { kString = 0, kAttr = 1, kCounter = 2, kCounters = 3 };
  PVStyleContentItem(Kind kind, std::u16string text, std::u16string separator = {}, PVInt32 listStyle = 3)
      : PVStylePropValue(kClass),
        kind_(kind),
        text_(std::move(text)),
        separator_(std::move(separator)),
        listStyle_(listStyle) {}
  int GetPropertyId() const override { return kind_; }
  std::string ToText() const override;
  // The string, the attribute name or the counter name.
  const std::u16string& GetText() const { return text_; }
  const std::u16string& GetSeparator() const { return separator_; }
  // A list-style-type keyword number; 3 (decimal) when none was given.
  PVInt32 GetListStyle() const { return listStyle_; }

private:
  Kind kind_;
  std::u16string text_;
  std::u16string separator_;
  PVInt32 listStyle_;
};

class PVStyleContentValue : public PVStylePropValue {
public:
  static constexpr Class kClass = Class::kContent;
  explicit PVStyleContentValue(std::vector<PVStyleContentItem> items)
      : PVStylePropValue(kClass), items_(std::move(items)) {}
  int GetPropertyId() const override { return 27; }
  std::string ToText() const override;
  const std::vector<PVStyleContentItem>& GetItems() const { return items_; }

private:
  std::vector<PVStyleContentItem> items_;
};

// counter-reset and counter-increment: (name, number) pairs.
class PVStyleCounterValue : public PVStylePropValue {
public:
  static constexpr Class kClass = Class::kCounter;
  struct Pair {
    std::u16string name;
    PVInt32 number;
  };
  PVStyleCounterValue(int property, std::vector<Pair> pairs)
      : PVStylePropValue(kClass), property_(property), pairs_(std::move(pairs)) {}
  int GetPropertyId() const override { return property_; }
  std::string ToText() const override;
  const std::vector<Pair>& GetPairs() const { return pairs_; }

private:
  int property_;
  std::vector<Pair> pairs_;
};
