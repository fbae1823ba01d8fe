#pragma once

#include "platform/text/pvformatarg.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The program's message texts by number, as the platform's layers read them.
// The catalog lives above the platform (resources/) and hands its look-up in
// when it is linked into the program; until then there are no texts.

// A message number's text, or none. The text stays valid until the catalog
// is read again.
using PVMessageTextLookup = std::optional<std::u16string_view> (*)(std::uint16_t number);

// Makes the look-up the one in force (null: none).
void pvSetMessageTextLookup(PVMessageTextLookup lookup);

// The text of a number through the look-up in force; none without one.
std::optional<std::u16string_view> pvMessageText(std::uint16_t number);

// The text of a number as a string of its own; empty without one.
std::u16string pvMessageString(std::uint16_t number);

// The text of a number with its numbered inserts filled (pvmsgformat.h);
// empty without a text or when an insert cannot be filled.
std::u16string pvFormatMessageNumber(std::uint16_t number, std::span<const PVFormatArg> args);
template <class... A>
std::u16string pvMessageWith(std::uint16_t number, const A&... args) {
  const PVFormatArg list[] = {PVFormatArg(args)..., PVFormatArg(0)};
  return pvFormatMessageNumber(number, std::span<const PVFormatArg>(list, sizeof...(A)));
}
