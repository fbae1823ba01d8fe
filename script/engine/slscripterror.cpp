/*
 * Builds the text of a script error from message templates: the location first, then the source
 * line and the description where the record has them.
 */
#include "script/engine/slscripterror.h"

#include "base/core/pvformat.h"

namespace {
constexpr PVUInt16 kMsgLocation = 28327;
constexpr PVUInt16 kMsgModuleLocation = 28328;
constexpr PVUInt16 kMsgSourceLine = 28329;
constexpr PVUInt16 kMsgDescription = 28330;
}  // namespace

std::u16string slFormatScriptError(const SLSCRIPTERROR& record, std::u16string_view moduleName) {
  // Engines count characters from 0; the author counts them from 1, as qntool does.
  const LONG character = record.characterPosition + 1;
  std::u16string text;
  if (!moduleName.empty())
    pvFormatMessageString(text, kMsgModuleLocation, std::u16string(moduleName), record.line, character);
  else
    pvFormatMessageString(text, kMsgLocation, record.line, character);
  std::u16string part;
  if (!record.sourceLineText.empty()) text += pvFormatMessageString(part, kMsgSourceLine, record.sourceLineText);
  if (!record.description.empty()) text += pvFormatMessageString(part, kMsgDescription, record.description);
  return text;
}
