#pragma once

#include <string_view>

// Variables that hold passwords are never shown in the clear: the trace, the
// logs and the tools print this mask in place of their values.
inline constexpr std::u16string_view kPvMaskedValue = u"********";

// True when the name contains "password" or "passwd", in any case.
bool pvIsSecretName(std::u16string_view name);

// The mask for a secret variable's value, else the value itself.
inline std::u16string_view pvShownValue(std::u16string_view name, std::u16string_view value) {
  return pvIsSecretName(name) ? kPvMaskedValue : value;
}
