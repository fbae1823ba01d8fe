/*
 * Raises schema errors by pointer and copies message text out to callers. Both formatting
 * overloads end in pvThrowSchemaText, which cuts the text to 511 characters, while
 * pvThrowSchemaError passes the loaded message on uncut.
 */
#include "schema/pvschemaerror.h"

#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "schema/pvschemalimits.h"

#include <algorithm>

void pvThrowSchemaError(PVUInt16 message) { throw new PVSchemaError(pvLoadMessage(message)); }

void pvThrowSchemaText(std::u16string_view text) {
  throw new PVSchemaError(text.substr(0, kPVSchemaMaxErrorLength));
}

void pvThrowSchemaErrorWith(PVUInt16 message, std::u16string_view insert) {
  std::u16string text;
  pvThrowSchemaText(pvFormatMessageString(text, message, std::u16string(insert)));
}

void pvThrowSchemaErrorWith(PVUInt16 message, std::u16string_view first, long second, long third) {
  std::u16string text;
  pvThrowSchemaText(pvFormatMessageString(text, message, std::u16string(first), second, third));
}

void pvSchemaCopyMessage(std::u16string_view text, PVWChar* buffer, std::size_t length) {
  if (!buffer || length == 0) return;
  // One place is kept for the terminator: with length 8, a text of 10 characters gives 7 and a 0
  // at index 7.
  const std::size_t count = std::min(text.size(), length - 1);
  std::copy_n(text.begin(), count, buffer);
  buffer[count] = 0;
}
