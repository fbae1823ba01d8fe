#include "DatatypeValidatorLib/pvdvlexicalpatterns.h"

namespace {
constexpr const PVWChar* kAny = u"^.*$";
}

const PVDvStringRef gDvPatternAny(kAny);
const PVDvStringRef gDvPatternInteger(u"^([+\\-])?[0-9]+$");
const PVDvStringRef gDvPatternUnsigned(u"^(\\+)?[0-9]+$");
const PVDvStringRef gDvPatternDecimal(u"^([+\\-])?(([0-9]+\\.[0-9]+)|([0-9]+\\.?)|(\\.?[0-9]+))$");
const PVDvStringRef gDvPatternReal(
    u"^(([+\\-])?(([0-9]+\\.[0-9]+)|([0-9]+\\.?)|(\\.?[0-9]+))([Ee]([+\\-])?[0-9]+)?|(INF)|(-INF)|(NaN))$");
const PVDvStringRef gDvPatternUri(u"^(([^:/?#]+):)?(//([^/?#]*))?([^?#]*)(\\?([^#]*))?(#(.*))?$");
const PVDvStringRef gDvPatternNCName(kAny);
const PVDvStringRef gDvPatternQName(kAny);
const PVDvStringRef gDvPatternNmtoken(kAny);
const PVDvStringRef gDvPatternName(kAny);
