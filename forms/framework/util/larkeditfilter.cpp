/*
 * Sorts typed characters by the kind held in a format word: SetFormat unpacks kind and limit,
 * Accepts tests a character, and OnChar turns the answer into an action.
 */
#include "forms/framework/util/larkeditfilter.h"

#include "forms/framework/lists/larkeditformat.h"
#include "forms/framework/util/larkcharsets.h"

#include <string_view>

namespace {

bool isAsciiLetter(PVUInt32 code) { return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'); }

// The characters of the kinds that are a set.
std::string_view setOf(int kind) {
  switch (kind) {
    case 1: return "-0123456789";
    case 2: return "0123456789";
    case 3: return "-.0123456789";
    case 4: return ".0123456789";
    case 6: return ":\\~$.0123456789";
    case 8: return "01";
    // Kinds without a set get an empty one, which makes Accepts refuse everything.
    default: return {};
  }
}

}  // namespace

void CLarkEditFilter::SetFormat(PVUInt16 format) {
  m_nKind = LarkEditFormat::CharacterClass(format);
  m_nLimit = LarkEditFormat::Limit(format);
}

bool CLarkEditFilter::Accepts(PVUInt32 code) const {
  switch (m_nKind) {
    case 5: return isAsciiLetter(code);
    case 6: return isAsciiLetter(code) || (code < 0x80 && !LarkCharNotIn(char(code), setOf(6)));
    case 7: return code >= 32;
    default: {
      const std::string_view set = setOf(m_nKind);
      // The range check comes before the narrowing to char; without it code 0x130 would become
      // 0x30 and pass as "0".
      return code < 0x80 && code != 0 && !LarkCharNotIn(char(code), set);
    }
  }
}

CLarkEditFilter::Action CLarkEditFilter::OnChar(PVUInt32 code, bool ctrlDown, bool hasParent) const {
  // Acceptance is tested first, so only refused characters reach the control key cases.
  if (Accepts(code)) return Action::Accept;
  if (code == 8 || code == 13) return Action::PassOn;
  if (code == 9) return ctrlDown || !hasParent ? Action::Ignore : Action::TabToParent;
  return Action::Beep;
}
