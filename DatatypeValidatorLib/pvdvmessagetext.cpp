/*
 * Fills the "%s" marks of a message text, which is either passed in or loaded by number.
 */
#include "DatatypeValidatorLib/pvdvmessagetext.h"

#include "base/core/pvmessages.h"

#include <string>

PVDvStringRef pvDvSubstitute(const PVDvString& text, std::initializer_list<const PVWChar*> args) {
  const std::u16string_view format = text.View();
  std::u16string result;
  auto next = args.begin();
  std::size_t from = 0;
  // The search goes on behind the mark in the format, never in the result, so a "%s" inside an
  // argument stays as it is.
  for (std::size_t hit; (hit = format.find(u"%s", from)) != std::u16string_view::npos; from = hit + 2) {
    result.append(format.substr(from, hit - from));
    if (next != args.end()) {
      if (*next) result.append(*next);
      ++next;
    }
  }
  result.append(format.substr(from));
  return PVDvStringRef(std::u16string_view(result));
}

PVDvStringRef pvDvMessage(PVUInt16 number, std::initializer_list<const PVWChar*> args) {
  return pvDvSubstitute(PVDvString(pvLoadMessage(number)), args);
}
