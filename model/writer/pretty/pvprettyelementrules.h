#pragma once

#include "model/writer/pretty/pvprettyprintoptions.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The line-break and indentation flags a token takes from the options.
enum PVPrettyFlag : std::uint16_t {
  kPrettyNewLineBeforeStartTag = 1 << 0,
  kPrettyNewLineAfterStartTag = 1 << 1,
  kPrettyNewLineBeforeEndTag = 1 << 2,
  kPrettyNewLineAfterEndTag = 1 << 3,
  kPrettyBlankLineBeforeStartTag = 1 << 4,
  kPrettyBlankLineAfterStartTag = 1 << 5,
  kPrettyBlankLineBeforeEndTag = 1 << 6,
  kPrettyBlankLineAfterEndTag = 1 << 7,
  kPrettyIndentContent = 1 << 8,
};

// The options and the document's elements as the passes ask about them: a
// name is in a list when it equals an entry exactly while a document's
// elements are known, and without regard to case when they are not.
class PVPrettyElementRules {
public:
  PVPrettyElementRules(const PVPrettyPrintOptions& options, const PVPrettyElementInfo* elements);

  std::uint16_t FlagsOf(std::u16string_view name) const;
  bool IsPreserved(std::u16string_view name) const { return InList(options_.preserveSpace, name); }
  bool IsInline(std::u16string_view name) const { return !elements_ || elements_->IsInline(name); }
  bool SameName(std::u16string_view a, std::u16string_view b) const;
  const PVPrettyPrintOptions& Options() const { return options_; }

private:
  bool InList(const std::vector<std::u16string>& list, std::u16string_view name) const;

  const PVPrettyPrintOptions& options_;
  const PVPrettyElementInfo* elements_;
};

// ASCII letters compared without regard to case.
bool pvPrettySameNameNoCase(std::u16string_view a, std::u16string_view b);
