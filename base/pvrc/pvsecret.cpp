/*
 * Searches a lower-case copy of the name, so "DbPassWord" counts as secret too.
 */
#include "base/pvrc/pvsecret.h"

#include "platform/text/pvcase.h"

#include <string>

bool pvIsSecretName(std::u16string_view name) {
  std::u16string lower(name);
  for (char16_t& c : lower) c = pvToLower(c);
  return lower.find(u"password") != std::u16string::npos || lower.find(u"passwd") != std::u16string::npos;
}
