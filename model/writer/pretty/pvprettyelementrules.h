#pragma once

#include "model/writer/pretty/pvprettyprintoptions.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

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
// elements are known, and without regard to case when they are not. Every
// tag asks, so the lists are read once into one table by name.
class PVPrettyElementRules {
public:
  // What the options list for a name.
  struct Entry {
    std::uint16_t flags = 0;
    bool preserved = false;
  };

  PVPrettyElementRules(const PVPrettyPrintOptions& options, const PVPrettyElementInfo* elements);

  const Entry& Find(std::u16string_view name) const;
  std::uint16_t FlagsOf(std::u16string_view name) const { return Find(name).flags; }
  bool IsPreserved(std::u16string_view name) const { return Find(name).preserved; }
  bool IsInline(std::u16string_view name) const { return !elements_ || elements_->IsInline(name); }
  bool SameName(std::u16string_view a, std::u16string_view b) const;
  const PVPrettyPrintOptions& Options() const { return options_; }

private:
  // Names hash as if folded to upper case, so that one table serves both
  // comparisons, and a tag's name is looked up as it stands, not copied.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view name) const;
  };
  struct NameEqual {
    using is_transparent = void;
    bool exact;
    bool operator()(std::u16string_view a, std::u16string_view b) const;
  };
  using Table = std::unordered_map<std::u16string, Entry, NameHash, NameEqual>;

  Entry& Listed(std::u16string_view name);

  const PVPrettyPrintOptions& options_;
  const PVPrettyElementInfo* elements_;
  Table entries_;
};

// ASCII letters compared without regard to case.
bool pvPrettySameNameNoCase(std::u16string_view a, std::u16string_view b);
// A hash of the name with its ASCII letters in upper case: names the
// comparison above finds equal hash alike.
std::size_t pvPrettyNameHashNoCase(std::u16string_view name);
