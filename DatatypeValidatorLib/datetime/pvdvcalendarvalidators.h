/*
 * Declares eight final validators that differ mainly in the lexical form their ReadValue accepts.
 * The base parses by calling ReadValue on a cleared record, then compares the result with facet
 * values parsed the same way. The template parent gives each class its NewInstance, which builds
 * another validator of the same class on a given base. A type that overrides neither ValueToText
 * nor CompareDates keeps the full date-time text and the general order.
 */
#pragma once

#include "DatatypeValidatorLib/datetime/pvdvdatetimetype.h"

// The eight calendar types. Each is built with its base validator (none for
// the built-in type), the facets of its derivation step (none for no facets)
// and the derived-by-list flag.

class PVGMonthValidator final : public PVDvDateTimeType<PVGMonthValidator> {
public:
  explicit PVGMonthValidator(PVDatatypeValidator* base = nullptr, const PVDvFacetTable* facets = nullptr,
                             bool byList = false);
  // The month between "--" and "--", then the marker if there is one.
  PVDvStringRef ValueToText(const PVDateTimeValue& value) const override;
  // Months only: a zoned and an unzoned month next to each other are
  // indeterminate.
  int CompareDates(const PVDateTimeValue& a, const PVDateTimeValue& b, bool strict) override;

protected:
  // Accepts "--MM" and "--MM--", each with an optional zone.
  void ReadValue(PVDateTimeValue& value) override;
};

// The record also holds a fixed year and month, so days are ordered by the general rule.
class PVGDayValidator final : public PVDvDateTimeType<PVGDayValidator> {
public:
  explicit PVGDayValidator(PVDatatypeValidator* base = nullptr, const PVDvFacetTable* facets = nullptr,
                           bool byList = false);
  PVDvStringRef ValueToText(const PVDateTimeValue& value) const override;

protected:
  void ReadValue(PVDateTimeValue& value) override;
};

class PVGMonthDayValidator final : public PVDvDateTimeType<PVGMonthDayValidator> {
public:
  explicit PVGMonthDayValidator(PVDatatypeValidator* base = nullptr, const PVDvFacetTable* facets = nullptr,
                                bool byList = false);
  PVDvStringRef ValueToText(const PVDateTimeValue& value) const override;

protected:
  void ReadValue(PVDateTimeValue& value) override;
};

// Month and day are set to 1, so years compare as the first instants of those years.
class PVGYearValidator final : public PVDvDateTimeType<PVGYearValidator> {
public:
  explicit PVGYearValidator(PVDatatypeValidator* base = nullptr, const PVDvFacetTable* facets = nullptr,
                            bool byList = false);
  PVDvStringRef ValueToText(const PVDateTimeValue& value) const override;

protected:
  void ReadValue(PVDateTimeValue& value) override;
};

// The day is fixed in mid-month, which keeps a zone offset from changing the month.
class PVGYearMonthValidator final : public PVDvDateTimeType<PVGYearMonthValidator> {
public:
  explicit PVGYearMonthValidator(PVDatatypeValidator* base = nullptr, const PVDvFacetTable* facets = nullptr,
                                 bool byList = false);

protected:
  void ReadValue(PVDateTimeValue& value) override;
};

// The time fields stay zero: a date stands for its first instant, which an offset may move into
// the day before or leave later in the same day.
class PVDateValidator final : public PVDvDateTimeType<PVDateValidator> {
public:
  explicit PVDateValidator(PVDatatypeValidator* base = nullptr, const PVDvFacetTable* facets = nullptr,
                           bool byList = false);

protected:
  void ReadValue(PVDateTimeValue& value) override;
};

class PVTimeValidator final : public PVDvDateTimeType<PVTimeValidator> {
public:
  explicit PVTimeValidator(PVDatatypeValidator* base = nullptr, const PVDvFacetTable* facets = nullptr,
                           bool byList = false);
  // The clock fields, the marker and a blank; the fixed date is left out.
  PVDvStringRef ValueToText(const PVDateTimeValue& value) const override;

protected:
  void ReadValue(PVDateTimeValue& value) override;
};

class PVDateTimeTypeValidator final : public PVDvDateTimeType<PVDateTimeTypeValidator> {
public:
  explicit PVDateTimeTypeValidator(PVDatatypeValidator* base = nullptr, const PVDvFacetTable* facets = nullptr,
                                   bool byList = false);

protected:
  void ReadValue(PVDateTimeValue& value) override;
};
