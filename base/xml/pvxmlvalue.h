#pragma once

#include "base/core/pvtypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A text of the light XML tree with references decoded, together with the
// places of the references the reader did not know. Those stay in the text
// as they were written ("&foo;"), and the writer puts their "&" back as it
// stands, so that a file read and written again keeps them.
struct PVXmlValue {
  std::u16string text;
  std::vector<std::uint32_t> keptReferences;  // offsets of the "&" of each kept reference, ascending

  // A new text from the program: every "&" in it is a character.
  void Assign(std::u16string_view newText) {
    text = newText;
    keptReferences.clear();
  }
};
