#pragma once

#include "model/writer/pvprettyprintsettings.h"

#include <cstddef>
#include <string>
#include <string_view>

// The per-element options the pretty printer formats by: the document type's
// settings as the document editor hands them out.
using PVPrettyPrintOptions = PVPrettyPrintSettings;

// What the printer asks about the elements of the document it formats.
class PVPrettyElementInfo {
public:
  virtual ~PVPrettyElementInfo() = default;
  // Whether the document's style lays the element out inline.
  virtual bool IsInline(std::u16string_view name) const = 0;
};

// What the printer takes from its caller besides the options.
struct PVPrettyPrintEnvironment {
  // The active document's elements; without them every element is inline and
  // names are compared without regard to case, as in HTML.
  const PVPrettyElementInfo* elements = nullptr;
  // Indentation written as tabs of tabSize columns, then spaces.
  bool useTabs = false;
  int tabSize = 3;
  // The line break written when the input has none of its own.
  std::u16string lineBreak = u"\n";
  // What closes a processing instruction in the document's syntax.
  std::u16string piClose = u"?>";
  // About how many characters the printer's passes hand on to one another
  // at a time: what each holds stays near this, whatever the text's size.
  std::size_t blockChars = 64 * 1024;
};
