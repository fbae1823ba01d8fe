/*
 * Pairs the error codes' names with their catalogue texts by position, so a name moved out of the
 * enum's order would be given another code's text.
 */
#include "DatatypeValidatorLib/pvdatatypeerrors.h"

#include "base/core/pvmessages.h"

#include <iterator>

const PVWChar* const gDvErrorCodeNames[] = {
    u"BadMajorCode",
    u"FormatFailed",
    u"NotBoolean",
    u"NotDecimal",
    u"FacetsInconsistent",
    u"IllegalFacetValue",
    u"IllegalDecimalFacet",
    u"UnknownFacet",
    u"InvalidEnumValue",
    u"OutOfBounds",
    u"NotAnEnumValue",
    u"NotInteger",
    u"IllegalIntegerFacet",
    u"NotReal",
    u"IllegalRealFacet",
    u"fractionDigitsLargerThantotalDigits",
    u"totalDigitsExceeded",
    u"fractionDigitsExceeded",
    u"DoesNotMatchPattern",
    u"MaxLengthExceeded",
    u"MinLengthExceeded",
    u"LengthNotEqual",
    u"DurationExceeded",
    u"PeriodExceeded",
    u"MaxListLengthExceeded",
    u"MinListLengthExceeded",
    u"ListLengthNotEqual",
    u"",
};

const PVDvMessagePair* initDatatypeMessages() {
  // The closing empty name is no code: 28 entries give 27 codes.
  constexpr int kCodes = int(std::size(gDvErrorCodeNames)) - 1;
  static PVDvMessagePair pairs[kCodes + 1];
  static bool done = false;
  if (done) return pairs;
  done = true;
  for (int code = 0; code < kCodes; ++code) {
    pairs[code].key = gDvErrorCodeNames[code];
    // NotDecimal, code 3, takes message 31204.
    pairs[code].text = PVDvStringRef(pvLoadMessage(PVUInt16(kDvFirstErrorMessage + code)));
  }
  // The null key ends the loop that fills the catalogue's table; the name array ends in an empty
  // string instead.
  pairs[kCodes] = {nullptr, PVDvStringRef()};
  return pairs;
}
