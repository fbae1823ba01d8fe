#pragma once

#include "proofing/lexicon/svlexicon.h"
#include "proofing/services/svlanguage.h"

namespace sv {

// Request 4: the kind's low byte is the mode (1 one word, 2 two words), its
// high byte the options below; position is the in/out field.
struct SVVerifyRequest {
  static constexpr std::uint8_t kSkipDigits = 2;
  static constexpr std::uint8_t kCheckCapitals = 4;
  static constexpr std::uint8_t kEndGiven = 8;

  const char16_t* text = nullptr;
  std::uint16_t start = 0;
  std::uint16_t end = 0;
  std::uint16_t kind = 0;
  std::uint16_t position = 0;
};

// Verifies; the position is updated in the request.
Result svVerify(SVLexicon& lexicon, SVLanguage& language, SVVerifyRequest& request);

// The capitalization check of a word (its pattern w) against a pattern l.
Result svCheckCapitals(SVLanguage& language, std::u16string_view word, SVCasePattern w, SVCasePattern l);

}  // namespace sv
