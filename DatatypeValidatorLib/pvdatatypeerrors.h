#pragma once

#include "DatatypeValidatorLib/util/pvdvstring.h"

// The coded errors of the library; the text of code c is message 31201 + c,
// found in the message catalogue under the code's name.
enum PVDatatypeError : int {
  BadMajorCode,
  FormatFailed,
  NotBoolean,
  NotDecimal,
  FacetsInconsistent,
  IllegalFacetValue,
  IllegalDecimalFacet,
  UnknownFacet,
  InvalidEnumValue,
  OutOfBounds,
  NotAnEnumValue,
  NotInteger,
  IllegalIntegerFacet,
  NotReal,
  IllegalRealFacet,
  fractionDigitsLargerThantotalDigits,
  totalDigitsExceeded,
  fractionDigitsExceeded,
  DoesNotMatchPattern,
  MaxLengthExceeded,
  MinLengthExceeded,
  LengthNotEqual,
  DurationExceeded,
  PeriodExceeded,
  MaxListLengthExceeded,
  MinListLengthExceeded,
  ListLengthNotEqual,
};

constexpr PVUInt16 kDvFirstErrorMessage = 31201;

// The code names in code order, closed by an empty entry.
extern const PVWChar* const gDvErrorCodeNames[];

struct PVDvMessagePair {
  const PVWChar* key;
  PVDvStringRef text;
};

// The 27 {name, text} pairs in code order and a closing empty pair; the texts
// are loaded by number on the first call only.
const PVDvMessagePair* initDatatypeMessages();
