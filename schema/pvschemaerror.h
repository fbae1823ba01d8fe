#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <string>
#include <string_view>

// The error that ends a schema load: a message text, raised by pointer
// (`throw PVSchemaError*`); whoever catches it deletes it.
class PVSchemaError {
public:
  explicit PVSchemaError(std::u16string_view text) : text_(text) {}
  const std::u16string& GetText() const { return text_; }

private:
  std::u16string text_;
};

// Raises a schema error with the text of the message number.
[[noreturn]] void pvThrowSchemaError(PVUInt16 message);
// Raises a schema error with the message formatted with outside text as
// inserts (never as the format), cut to an error's length.
[[noreturn]] void pvThrowSchemaErrorWith(PVUInt16 message, std::u16string_view insert);
[[noreturn]] void pvThrowSchemaErrorWith(PVUInt16 message, std::u16string_view first, long second, long third);
// Raises a schema error whose text is given, cut to an error's length.
[[noreturn]] void pvThrowSchemaText(std::u16string_view text);

// Copies a message into a caller's buffer of length characters, cut to fit
// and always terminated; nothing without a buffer.
void pvSchemaCopyMessage(std::u16string_view text, PVWChar* buffer, std::size_t length);
