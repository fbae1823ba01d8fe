/*
 * Recognises a text that carries its own script, asks the user, and sends language and script on
 * as a command. pvRunScriptClip turns a text away at the first condition that fails: the key at
 * the very start, a language before the colon, boxes that can ask, and the user's consent. The
 * parsing is left to pvLookupScriptLanguageValue.
 */
#include "engine/macros/pvscriptclip.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "platform/ui/pvmessageboxes.h"

#include <array>

namespace {

constexpr std::array<std::u16string_view, 2> kKeys = {u"Quenta Script Language", u"Parvello Script Language"};
constexpr PVUInt16 kMsgRunScriptClip = 63991;
constexpr PVInt32 kCmdScriptClip = 77;

bool startsWithKey(std::u16string_view text) {
  for (std::u16string_view key : kKeys)
    if (text.starts_with(key)) return true;
  return false;
}

}  // namespace

std::u16string pvLookupScriptLanguageValue(std::u16string_view text, std::u16string_view* rest) {
  if (rest) *rest = {};
  // The keys are tried in table order, not by their place in the text, and a key found without a
  // colon after it ends the search.
  for (std::u16string_view key : kKeys) {
    const std::size_t at = text.find(key);
    if (at == std::u16string_view::npos) continue;
    // In "Quenta Script Language=VBScript:x" the key has 22 characters, so the language starts at
    // 23, the colon is at 31 and rest is "x".
    const std::size_t start = at + key.size() + 1;  // past the separator
    const std::size_t colon = start <= text.size() ? text.find(u':', start) : std::u16string_view::npos;
    if (colon == std::u16string_view::npos) return {};
    if (rest) *rest = text.substr(colon + 1);
    return std::u16string(text.substr(start, colon - start));
  }
  return {};
}

bool pvRunScriptClip(std::u16string_view text) {
  if (!startsWithKey(text)) return false;
  std::u16string_view script;
  const std::u16string language = pvLookupScriptLanguageValue(text, &script);
  if (language.empty()) return false;
  // Nobody can confirm while the boxes are off or give preset answers.
  const PVMessageBoxMode& mode = pvMessageBoxMode();
  if (!mode.interfaceOn || mode.quiet) return false;
  std::u16string question;
  pvFormatMessageString(question, kMsgRunScriptClip, language.c_str());
  if (pvConfirmRefused(question.c_str(), nullptr, nullptr)) return false;
  PVCommand command(kCmdScriptClip, nullptr);
  // The view has no terminator of its own; the copy gives the script one for c_str.
  const std::u16string scriptText(script);
  command.AddStringArg(language.c_str());
  command.AddStringArg(scriptText.c_str());
  return pvDispatchToChain(command);
}
