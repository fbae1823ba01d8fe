/*
 * Classifies key strokes by virtual key and modifiers, and turns key names into virtual keys. The
 * three predicates are independent tests without state, so one stroke can satisfy several: Ctrl+C
 * is an edit shortcut but no editing key, while plain Delete is both.
 */
#include "shell/app/pvkeys.h"

#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <array>
#include <string>
#include <utility>

namespace {

// Relies on the codes from kPrior to kDown being consecutive: Page Up, Page Down, End, Home and
// the four arrows.
bool isNavigationKey(std::uint16_t key) { return key >= pvvk::kPrior && key <= pvvk::kDown; }
bool isDigitOrLetter(std::uint16_t key) { return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'); }
bool isPunctuationKey(std::uint16_t key) { return (key >= 186 && key <= 192) || (key >= 219 && key <= 222); }

// Several names may share a key, as Enter and Return do. The array size is part of the type, so a
// new name needs a larger count.
constexpr std::array<std::pair<std::u16string_view, std::uint16_t>, 22> kNamedKeys = {{
    {u"Backspace", pvvk::kBack}, {u"Tab", pvvk::kTab}, {u"Enter", pvvk::kReturn},
    {u"Return", pvvk::kReturn}, {u"Escape", pvvk::kEscape}, {u"Esc", pvvk::kEscape},
    {u"Space", pvvk::kSpace}, {u"PageUp", pvvk::kPrior}, {u"Prior", pvvk::kPrior},
    {u"PageDown", pvvk::kNext}, {u"Next", pvvk::kNext}, {u"End", pvvk::kEnd},
    {u"Home", pvvk::kHome}, {u"Left", pvvk::kLeft}, {u"Up", pvvk::kUp}, {u"Right", pvvk::kRight},
    {u"Down", pvvk::kDown}, {u"Insert", pvvk::kInsert}, {u"Ins", pvvk::kInsert},
    {u"Delete", pvvk::kDelete}, {u"Del", pvvk::kDelete}, {u"Backquote", 192},
}};

}  // namespace

bool pvIsEditingKey(const PVKeyStroke& s) {
  const std::uint16_t key = s.key;
  // Shift and Ctrl do not matter here: Ctrl+Left and Shift+End count, Alt+Left does not.
  if (key == pvvk::kBack || key == pvvk::kReturn || isNavigationKey(key)) return !s.alt;
  if (key == pvvk::kTab || key == pvvk::kSpace || isDigitOrLetter(key) || isPunctuationKey(key))
    return !s.ctrl && !s.alt;
  if (key == pvvk::kInsert || key == pvvk::kDelete) return !s.shift && !s.ctrl && !s.alt;
  return false;
}

bool pvIsEditShortcut(const PVKeyStroke& s) {
  // Unequal flags mean exactly one of the two is down, so plain Insert and Ctrl+Shift+Insert both
  // fail.
  if (s.key == pvvk::kInsert) return s.shift != s.ctrl && !s.alt;
  if (s.key == pvvk::kDelete) return !s.ctrl && !s.shift;
  if (!s.ctrl || s.shift) return false;
  switch (s.key) {
    case 'A': case 'C': case 'V': case 'X': case 'Y': case 'Z': return true;
    default: return false;
  }
}

bool pvIsReservedShortcut(const PVKeyStroke& s) {
  // Compares all three modifiers, so an additional one makes the stroke fail: Ctrl+Shift+F4 is not
  // reserved.
  const auto only = [&](bool shift, bool ctrl, bool alt) { return s.shift == shift && s.ctrl == ctrl && s.alt == alt; };
  switch (s.key) {
    case pvvk::kF1: return !s.ctrl && !s.alt;
    case pvvk::kF4:
    case pvvk::kF6: return only(false, false, true) || only(false, true, false);
    case pvvk::kF10: return only(true, false, false);
    default: return false;
  }
}

std::optional<std::uint16_t> pvKeyNameToVirtualKey(std::u16string_view name) {
  if (name.size() == 1) {
    const char16_t c = pvToUpper(name[0]);
    // Virtual keys of letters and digits equal their uppercase character codes, so "a" gives 65.
    // Other single characters go on to the table, find no name of that length and give none.
    if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) return static_cast<std::uint16_t>(c);
  }
  if (name.size() >= 2 && name.size() <= 3 && pvToUpper(name[0]) == u'F') {
    int number = 0;
    for (char16_t c : name.substr(1)) {
      if (c < u'0' || c > u'9') return std::nullopt;
      number = number * 10 + (c - u'0');
    }
    // "F5" gives kF1 + 4; "F0" and "F25" give none. Returning early loses nothing, as no name in
    // the table starts with F.
    if (number >= 1 && number <= 24) return static_cast<std::uint16_t>(pvvk::kF1 + number - 1);
    return std::nullopt;
  }
  for (const auto& [keyName, key] : kNamedKeys)
    if (pvEqualNoCase(keyName, name)) return key;
  return std::nullopt;
}
