#pragma once

#include "DatatypeValidatorLib/util/pvdvstring.h"

#include <compare>

class PVDvRegex;

// A lexical value of a kind: its text, checked against the kind's pattern
// when made or assigned, and for numbers the parsed forms. The six
// comparisons put this value on the left. The plain value (an empty slot)
// compares as nothing: all six are false.
class PVDvValue {
public:
  PVDvValue() = default;
  // Throws FormatException (by pointer) when a non-empty text does not have
  // the kind's lexical form.
  PVDvValue(const PVDvString& text, const PVDvString& pattern, const PVDvString& label);
  PVDvValue(const PVDvValue& other) = default;
  PVDvValue& operator=(const PVDvValue&) = delete;
  virtual ~PVDvValue();

  // Takes other's text and numbers, then checks the text against this
  // value's own pattern.
  virtual void Assign(const PVDvValue& other);
  bool Equal(const PVDvValue& other) const;
  bool NotEqual(const PVDvValue& other) const;
  bool Greater(const PVDvValue& other) const;
  bool Less(const PVDvValue& other) const;
  bool GreaterOrEqual(const PVDvValue& other) const;
  bool LessOrEqual(const PVDvValue& other) const;

  // Digits after the point (0 without one; -1 for the text kinds).
  virtual int FractionDigits() const { return 0; }
  // Digits in all, as the totalDigits facet counts them.
  virtual int TotalDigits() const;
  int TextLength() const { return text_.Length(); }

  const PVDvStringRef& Text() const { return text_; }
  const PVDvStringRef& Label() const { return label_; }
  const PVDvStringRef& Pattern() const { return pattern_; }
  double Number() const { return number_; }
  PVInt64 Integer() const { return integer_; }

protected:
  // The order of this value against other; none for kinds that do not order.
  virtual bool IsOrdered() const { return false; }
  virtual std::partial_ordering Compare(const PVDvValue& other) const;
  // Reads the number of a number kind; throws InvalidDatatypeValueException
  // (message 31026) when characters are left over.
  void ParseNumber();

  PVDvStringRef pattern_;
  PVDvStringRef label_;
  PVDvStringRef text_;
  double number_ = -1.0;
  PVInt64 integer_ = -1;

private:
  void CheckPattern() const;
};

// Texts ordered code unit by code unit.
class PVDvStringValue : public PVDvValue {
public:
  using PVDvValue::PVDvValue;
  PVDvStringValue() = default;
  PVDvStringValue(const PVDvStringValue& other) = default;
  int FractionDigits() const override { return -1; }

protected:
  bool IsOrdered() const override { return true; }
  std::partial_ordering Compare(const PVDvValue& other) const override;
};

// float and double: ordered as doubles, so nothing but NotEqual holds for NaN.
class PVDvDoubleValue : public PVDvValue {
public:
  PVDvDoubleValue() = default;
  PVDvDoubleValue(const PVDvString& text, const PVDvString& pattern, const PVDvString& label);
  PVDvDoubleValue(const PVDvDoubleValue& other) = default;
  int FractionDigits() const override;

protected:
  bool IsOrdered() const override { return true; }
  std::partial_ordering Compare(const PVDvValue& other) const override;
};

// decimal: ordered exactly by its digits (no rounding to a double), and its
// digits counted from the value (leading and trailing zeros do not count).
class PVDvDecimalValue : public PVDvValue {
public:
  PVDvDecimalValue() = default;
  PVDvDecimalValue(const PVDvString& text, const PVDvString& pattern, const PVDvString& label);
  PVDvDecimalValue(const PVDvDecimalValue& other) = default;
  int FractionDigits() const override;
  int TotalDigits() const override;

protected:
  bool IsOrdered() const override { return true; }
  std::partial_ordering Compare(const PVDvValue& other) const override;
};

// integer and the non-negative counts of facets: a decimal with no point,
// also read as a 64-bit integer (saturated beyond its range).
class PVDvIntegerValue : public PVDvDecimalValue {
public:
  PVDvIntegerValue() = default;
  PVDvIntegerValue(const PVDvString& text, const PVDvString& pattern, const PVDvString& label);
  PVDvIntegerValue(const PVDvIntegerValue& other) = default;
};
