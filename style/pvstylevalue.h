#pragma once

#include "base/core/pvobject.h"
#include "base/core/pvtypes.h"

#include <string>
#include <string_view>

// A typed value that dialogs and table commands parse from texts such as
// "120", "2.5 cm" or "50%": a number with a unit (kinds 0-7, the unit
// codes of pvunits.h), the adopt-current keyword (8), a flag (9), a keyword
// index (10), a font-family index (11) or a string (13).
class PVStyleValue : public PVObject {
public:
  enum Kind : PVInt32 { kAdoptCurrent = 8, kFlag = 9, kKeyword = 10, kFontFamily = 11, kString = 13 };
  // ParseText flags.
  enum ParseFlag : unsigned { kAllowPlus = 1, kAllowMinus = 2, kAllowAdoptCurrent = 4, kAllowPercent = 8 };
  // Flags of the value.
  enum ValueFlag : PVUInt16 { kPlusGiven = 1, kMinusGiven = 2, kUnitGiven = 4, kNumberGiven = 8 };
  // The property whose keywords are the line spacings 0 single, 1 double, 2 triple.
  static constexpr PVInt32 kLineSpacingProperty = 12;
  enum Result : int { kParsed = 0, kBadUnit = 1, kBadSyntax = 2 };

  PVStyleValue* Clone() const override { return new PVStyleValue(*this); }

  // See the .cpp for the steps. On failure the value is kind 0, value 0.
  Result ParseText(std::u16string_view text, unsigned flags);
  // The value as text, for diagnostics.
  std::u16string ToText() const;

  double GetValue() const { return value_; }
  PVInt32 GetKind() const { return kind_; }
  PVInt32 GetPropertyId() const { return propertyId_; }
  PVUInt16 GetFlags() const { return flags_; }
  const std::u16string& GetString() const { return string_; }
  void SetPropertyId(PVInt32 id) { propertyId_ = id; }
  void Set(double value, PVInt32 kind) {
    value_ = value;
    kind_ = kind;
  }
  void SetString(std::u16string text) {
    string_ = std::move(text);
    kind_ = kString;
  }

private:
  double value_ = 0;
  PVInt32 kind_ = 0;
  PVInt32 propertyId_ = 0;
  PVUInt16 flags_ = 0;
  std::u16string string_;
};

// White space here is exactly TAB, LF, CR and space.
// Leading space dropped, every run one space, trailing space dropped.
std::u16string pvCollapseWhitespace(std::u16string_view text);
// Removes trailing white space; the number of characters removed.
std::size_t pvTrimTrailingWhitespace(std::u16string& text);
// The first character that is not white space (the terminator at the end).
const PVWChar* pvSkipWhitespace(const PVWChar* text);
