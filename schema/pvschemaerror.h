#pragma once

#include "base/core/pvtypes.h"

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
