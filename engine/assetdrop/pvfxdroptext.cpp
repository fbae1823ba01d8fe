/*
 * Tells drop text from ordinary text by how it begins or by the script language it names; either
 * sign is enough.
 */
#include "engine/assetdrop/pvfxdroptext.h"

#include "engine/macros/pvscriptclip.h"
#include "platform/text/pvcase.h"

bool pvFxIsDragMessage(std::u16string_view text) {
  constexpr std::u16string_view kSingle = u"JavaScript:PVDragMsg('";
  constexpr std::u16string_view kDouble = u"JavaScript:PVDragMsg(\"";
  // The double-quote form differs only in its last character, so one length of 22 serves both
  // comparisons.
  static_assert(kSingle.size() == kFxDragMessagePrefixLength);
  if (text.size() < kFxDragMessagePrefixLength) return false;
  const std::u16string_view head = text.substr(0, kFxDragMessagePrefixLength);
  return pvEqualNoCase(head, kSingle) || pvEqualNoCase(head, kDouble);
}

bool pvFxIsScriptText(std::u16string_view text) { return !pvLookupScriptLanguageValue(text, nullptr).empty(); }

bool pvFxIsDropText(std::u16string_view text) { return pvFxIsDragMessage(text) || pvFxIsScriptText(text); }
