#pragma once

#include "platform/com/pvcomtypes.h"

#include <optional>
#include <string>
#include <string_view>

// The registry form of a GUID: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}",
// upper-case hexadecimal. Parsing takes either letter case and the braces.
std::u16string pvFormatGuid(REFGUID guid);
std::optional<GUID> pvParseGuid(std::u16string_view text);

// A new GUID: random bits from the system's random source, marked as a
// random (version 4) GUID. E_FAIL when the source gives nothing.
HRESULT CoCreateGuid(GUID* guid);

// For tables written as constants: parses the same form, given without
// braces or with them; a malformed text stops the compilation.
consteval GUID pvGuid(const char* text) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw "not a hexadecimal digit";
  };
  if (*text == '{') ++text;
  auto take = [&](int digits) -> std::uint32_t {
    std::uint32_t value = 0;
    for (int i = 0; i < digits; ++i) value = value * 16 + static_cast<std::uint32_t>(hex(*text++));
    return value;
  };
  auto dash = [&] {
    if (*text++ != '-') throw "a dash is missing";
  };
  GUID guid{};
  guid.Data1 = take(8);
  dash();
  guid.Data2 = static_cast<WORD>(take(4));
  dash();
  guid.Data3 = static_cast<WORD>(take(4));
  dash();
  guid.Data4[0] = static_cast<BYTE>(take(2));
  guid.Data4[1] = static_cast<BYTE>(take(2));
  dash();
  for (int i = 2; i < 8; ++i) guid.Data4[i] = static_cast<BYTE>(take(2));
  return guid;
}
