#pragma once

#include "proofing/services/svlanguage.h"
#include "proofing/speller/svcontext.h"

namespace sv {

// The language module of a context, reached with requests written into the
// request block being served (overwriting its fields).
class SVModuleLanguage final : public SVLanguage {
public:
  explicit SVModuleLanguage(SVContext& context) : context_(context) {}

  std::uint16_t characterClass(char16_t c, std::uint16_t& flags) override;
  Token nextWord(const char16_t* text, std::uint16_t start, std::uint16_t end) override;

  // The module's query, open and close (statuses); query gives the size of its memory.
  std::uint16_t query(std::uint16_t& memorySize);
  std::uint16_t open();
  std::uint16_t close();

private:
  void* begin(std::uint16_t code);
  std::uint16_t send(void* block);

  SVContext& context_;
};

}  // namespace sv
