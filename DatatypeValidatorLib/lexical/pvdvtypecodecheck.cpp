// The lexical rules that the type codes select, for every validator.
#include "DatatypeValidatorLib/lexical/pvdvlexicalrules.h"
#include "DatatypeValidatorLib/lexical/pvdvuri.h"
#include "DatatypeValidatorLib/pvdatatypevalidator.h"
#include "DatatypeValidatorLib/pvdvmessagetext.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"

namespace {

constexpr PVUInt16 kNotNormalized = 31020;
constexpr PVUInt16 kNotAName = 31021;
constexpr PVUInt16 kNotAnNCName = 31022;
constexpr PVUInt16 kNotAQName = 31023;
constexpr PVUInt16 kNotHexDigits = 31024;
constexpr PVUInt16 kNotAToken = 31025;
constexpr PVUInt16 kNotBase64 = 31088;
constexpr PVUInt16 kOddHexDigits = 31089;

// The message of a code's rule.
PVUInt16 RuleMessage(int typeCode) {
  // The default stands for base64 alone, because CheckLexicalRule returns for codes outside the
  // range and handles the URI code before it gets here. A new code needs a case in both switches
  // and a wider range check.
  switch (typeCode) {
    case kDvNormalizedStringCode: return kNotNormalized;
    case kDvNameCode: return kNotAName;
    case kDvNCNameCode: return kNotAnNCName;
    case kDvQNameCode: return kNotAQName;
    case kDvHexBinaryCode: return kNotHexDigits;
    case kDvTokenCode: return kNotAToken;
    default: return kNotBase64;
  }
}

bool FollowsRule(int typeCode, std::u16string_view text) {
  switch (typeCode) {
    case kDvNormalizedStringCode: return pvDvIsNormalizedString(text);
    case kDvNameCode: return pvDvIsToken(text) && pvDvIsName(text);
    case kDvNCNameCode: return pvDvIsToken(text) && pvDvIsNCName(text);
    case kDvQNameCode: return pvDvIsToken(text) && pvDvIsQName(text);
    // Only the characters are tested, so that an odd count gets its own message later: "ABC"
    // passes here and is refused with kOddHexDigits. The empty text passes both tests.
    case kDvHexBinaryCode: return text.find_first_not_of(u"0123456789abcdefABCDEF") == std::u16string_view::npos;
    case kDvTokenCode: return pvDvIsToken(text);
    default: return pvDvBase64Octets(text).has_value();
  }
}

}  // namespace

// An absent value breaks every rule.
void PVDatatypeValidator::CheckLexicalRule(int code, const PVWChar* text) {
  // For a code outside the known range no rule applies, and even a null text is accepted.
  if (code <= kDvNoTypeCode || code > kDvBase64BinaryCode) return;
  if (code == kDvAnyUriCode) {
    // The empty reference is a reference to the document itself.
    if (text && !*text) return;
    // Constructing the object is the whole check, and its exception passes to the caller. A null
    // text becomes an empty view, which the constructor refuses.
    const PVDvUri checked(text ? std::u16string_view(text) : std::u16string_view());
    return;
  }
  // The null test comes first because FollowsRule builds a string view, which must not be made
  // from a null pointer.
  if (!text || !FollowsRule(code, text)) throw new InvalidDatatypeValueException(pvDvMessage(RuleMessage(code)));
  // Two digits for every octet.
  if (code == kDvHexBinaryCode && !pvDvHexBinaryOctets(text)) throw new InvalidDatatypeValueException(pvDvMessage(kOddHexDigits));
}
