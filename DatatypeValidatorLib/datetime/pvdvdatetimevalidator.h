#pragma once

#include "DatatypeValidatorLib/datetime/pvdvrangefacetvalidator.h"

// The base of the date, time and duration types: the readers of their
// lexical forms, their order and the check of a value against the facets.
// A concrete type supplies its lexical form and may replace the text form
// and the order. Parsing keeps its position in the validator, so one
// validator reads one text at a time.
class PVDateTimeValidator : public PVRangeFacetValidator {
public:
  int ValidateString(const PVDvString& text, void* state) override;
  int CompareValues(const PVDateTimeValue& a, const PVDateTimeValue& b) override { return CompareDates(a, b, true); }
  Value ParseFacetValue(const PVDvString& text) override;
  // year-month-dayThour:minute:second.fraction, the marker and a blank.
  PVDvStringRef ValueToText(const PVDateTimeValue& value) const override;

  // Reads the text; throws InvalidDatatypeValueException by pointer.
  PVDateTimeValue ParseValue(const PVDvString& text);
  // -1, 0, 1, or 2 when indeterminate: a value with a time zone against one
  // without is decided only where every zone of ±14:00 agrees.
  virtual int CompareDates(const PVDateTimeValue& a, const PVDateTimeValue& b, bool strict);
  // Field by field in order of significance, the marker last.
  static int CompareOrder(const PVDateTimeValue& a, const PVDateTimeValue& b);

protected:
  PVDateTimeValidator() = default;

  // The type's lexical form into the cleared record.
  virtual void ReadValue(PVDateTimeValue& value) = 0;
  // Throws when the value breaks one of the facets.
  void CheckContent(const PVDateTimeValue& value, const PVDvString& text);

  // The readers over the text being parsed; positions index it, a position
  // past its end reads as 0, and ranges are [start, end).
  PVWChar At(int i) const { return text_.CharAt(i); }
  int TextEnd() const { return end_; }
  // Where the last reader stopped.
  int Position() const { return start_; }
  int IndexOf(int start, int end, PVWChar c) const;
  int FindUTCSign(int start, int end) const;
  int ParseInt(int start, int end) const;
  int ParseIntYear(int end) const;
  void GetYearMonth(int start, int end, PVDateTimeValue& value);
  void GetDate(int start, int end, PVDateTimeValue& value);
  void GetTime(int start, int end, PVDateTimeValue& value);
  void ParseTimeZone(PVDateTimeValue& value);
  void GetTimeZone(PVDateTimeValue& value, int sign);
  void ValidateDateTime(const PVDateTimeValue& value) const;
  void Normalize(PVDateTimeValue& value) const { pvDvNormalize(value, zoneHours_, zoneMinutes_); }
  // The last step of every reader: ranges checked, an offset moved to UTC
  // (always when normalizeZ, else unless the marker is 'Z').
  void Finish(PVDateTimeValue& value, bool normalizeZ = false) const;
  // Throws the text as typed, quoted, followed by the message.
  [[noreturn]] void Refuse(PVUInt16 message, const PVDvString& after = {}) const;
  // Throws "'", the whole text and the message.
  [[noreturn]] void RefuseText(PVUInt16 message) const;
  const PVDvStringRef& Text() const { return text_; }
  // The digits in [start, end) as the fraction of a second.
  PVDvFraction ReadFraction(int start, int end) const;
  // hour:minute:second.fraction
  static PVDvString ClockText(const PVDateTimeValue& value);

private:

  PVDvStringRef text_;
  int start_ = 0;
  int end_ = 30;
  int zoneHours_ = 0;
  int zoneMinutes_ = 0;
};
