#pragma once

#include "DatatypeValidatorLib/datetime/pvdvdatetimetype.h"

#include <array>

// The duration type. Durations are only partly ordered: two are compared by
// adding each to four reference instants chosen so that months of every
// length and leap days show, and they are ordered only where all agree.
class PVDurationValidator final : public PVDvDateTimeType<PVDurationValidator> {
public:
  explicit PVDurationValidator(PVDatatypeValidator* base = nullptr, const PVDvFacetTable* facets = nullptr,
                               bool byList = false);

  // -PyYmMdDThHmMsS in the record's fields, each with its own sign.
  PVDvStringRef ValueToText(const PVDateTimeValue& value) const override;
  int CompareDates(const PVDateTimeValue& a, const PVDateTimeValue& b, bool strict) override;

  // The instant that the duration reaches from reference instant k (0-3).
  PVDateTimeValue AddDuration(int k, const PVDateTimeValue& duration) const;
  // Folds the order at the next reference instant into the order so far;
  // strict refuses to let an equal result give way to an unequal one.
  static int CombineOrder(int previous, int next, bool strict);

protected:
  void ReadValue(PVDateTimeValue& value) override;

private:
  // The value of the digits before a designator; a designator needs digits.
  int ReadField(int start, int end) const;
  std::array<PVDateTimeValue, 4> references_;
};
