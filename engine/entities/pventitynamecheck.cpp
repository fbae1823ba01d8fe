/*
 * Judges whether a text can be an entity name and turns a bad one away with a message. The rules
 * sit in one global shared by its callers: the scanner set there is used, or the XML scan below
 * when none is set. A verdict carries a message and a zero-based column, from which the name field
 * is selected before the declaration is refused.
 */
#include "engine/entities/pventitynamecheck.h"

#include "base/core/pvformat.h"
#include "base/xml/pvxmlnamechars.h"
#include "engine/entities/pvdeclrefusals.h"

#include <string>

namespace {

PVEntityNameRules gRules;

constexpr std::size_t kReflowWidth = 60;
constexpr std::size_t kHangingIndent = 4;
constexpr std::size_t kMessageLimit = 255;

// The message broken to the width, each line after the first indented.
std::u16string hangingReflow(std::u16string_view message) {
  // Wrapping at 60 - 4 = 56 leaves room for the indent added below, so an indented line still ends
  // by column 60.
  const std::u16string reflowed(pvReflowText(std::u16string(message.substr(0, kMessageLimit)).c_str(),
                                             kReflowWidth - kHangingIndent, kMessageLimit));
  std::u16string out;
  for (PVWChar c : reflowed) {
    out += c;
    if (c == u'\n') out.append(kHangingIndent, u' ');
  }
  return out;
}

// The XML reading of a name token: a name start, then name characters.
std::optional<PVNameError> scanXmlName(std::u16string_view name, PVInt32 limit) {
  // An empty name runs no round and passes, so a caller has to refuse it itself.
  for (std::size_t i = 0; i < name.size(); ++i) {
    const PVWChar c = name[i];
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    const bool fits = surrogate || (i == 0 ? isXmlNameStart(c) : isXmlNameChar(c));
    if (!fits) {
      const std::string column = std::to_string(i + 1);
      // The message counts from 1 and the field from 0: for "a b" the text names column 2 and the
      // error holds 1.
      return PVNameError{u"The character in column " + std::u16string(column.begin(), column.end()) +
                             u" cannot stand in a name.",
                         static_cast<PVUInt32>(i)};
    }
  }
  if (static_cast<PVInt32>(name.size()) > limit)
    return PVNameError{u"The name is longer than the names of this document may be.", static_cast<PVUInt32>(limit)};
  return std::nullopt;
}

}  // namespace

const PVEntityNameRules& pvEntityNameRules() { return gRules; }

void pvSetEntityNameRules(const PVEntityNameRules& rules) { gRules = rules; }

std::optional<PVNameError> pvScanEntityName(std::u16string_view name) {
  constexpr std::size_t kScannedLength = 255;
  name = name.substr(0, kScannedLength);
  return gRules.scanner ? gRules.scanner(name, gRules.nameLength) : scanXmlName(name, gRules.nameLength);
}

void pvRefuseBadEntityName(std::u16string_view name, const std::function<void(PVUInt32 column)>& selectName) {
  const std::optional<PVNameError> error = pvScanEntityName(name);
  if (!error) return;
  pvErrorBox(hangingReflow(error->message).c_str());
  if (selectName) selectName(error->column);
  pvRefuseDeclaration();
}
