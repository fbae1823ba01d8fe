#pragma once

#include "model/writer/pretty/pvprettyprintoptions.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Re-formats a markup text (XML, SGML or HTML source) with line breaks and
// indentation decided per element by the options. It reads the text as a
// sequence of markup tokens and the character data between them; it builds no
// tree. U+0001 in the text (a caller's marks, such as a selection's ends) is
// passed through to the result, never counted as a column.
class PVPrettyPrinter {
public:
  // Without options every text comes back unchanged.
  explicit PVPrettyPrinter(const PVPrettyPrintOptions* options, PVPrettyPrintEnvironment environment = {});

  // The text re-formatted; none for an empty text when there are no options
  // or NoPrettyPrinting is set. A non-zero mode follows the open elements
  // (implied end tags of HTML); baseIndent columns go before every line
  // after the first.
  std::optional<std::u16string> Format(std::u16string_view text, int mode = 1, int baseIndent = 0);
  // The same text handed to the sink a block at a time, as it is made; false,
  // and nothing handed, where Format gives none.
  using Sink = std::function<void(std::u16string_view)>;
  bool FormatInto(std::u16string_view text, const Sink& sink, int mode = 1, int baseIndent = 0);

private:
  const PVPrettyPrintOptions* options_;
  PVPrettyPrintEnvironment environment_;
  // The first U+0001 of all texts formatted has been placed (the white-space
  // collapsing puts the first mark after a space, later ones before it).
  bool markerSeen_ = false;
};
