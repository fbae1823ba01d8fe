#include "forms/framework/lists/larkeditformat.h"

bool LarkEditFormat::Accepts(PVUInt32 format, char32_t c) {
  if (c == 8 || c == 13) return true;
  const auto among = [c](std::string_view set) { return c < 128 && set.find(char(c)) != std::string_view::npos; };
  switch (CharacterClass(format)) {
    case kSignedDigits: return among("-0123456789");
    case kDigits: return among("0123456789");
    case kSignedDecimal: return among("-.0123456789");
    case kDecimal: return among(".0123456789");
    case kPrintable: return c >= 32;
    case kBinaryDigits: return among("01");
    default: return true;
  }
}
