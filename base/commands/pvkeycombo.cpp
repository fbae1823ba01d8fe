#include "base/commands/pvkeycombo.h"

#include <array>

namespace {

struct KeyName {
  std::u16string_view name;
  PVUInt32 key;
};

// Letters, digits and the function keys are added by position; the rest
// are written out in the table's order.
constexpr std::array<KeyName, 40> kNamedKeys{{
    {u"LArrow", 0x25},   {u"UpArrow", 0x26},  {u"RArrow", 0x27},  {u"DnArrow", 0x28},
    {u"BS", 8},          {u"Tab", 9},         {u"Enter", 0x0D},   {u"Space", 0x20},
    {u"PageUp", 0x21},   {u"PageDn", 0x22},   {u"Home", 0x24},    {u"End", 0x23},
    {u"Insert", 0x2D},   {u"Delete", 0x2E},   {u";", 0xBA},       {u"=", 0xBB},
    {u",", 0xBC},        {u"-", 0xBD},        {u".", 0xBE},       {u"/", 0xBF},
    {u"~", 0xC0},        {u"[", 0xDB},        {u"\\", 0xDC},      {u"]", 0xDD},
    {u"'", 0xDE},        {u"Numpad0", 0x60},  {u"Numpad1", 0x61}, {u"Numpad2", 0x62},
    {u"Numpad3", 0x63},  {u"Numpad4", 0x64},  {u"Numpad5", 0x65}, {u"Numpad6", 0x66},
    {u"Numpad7", 0x67},  {u"Numpad8", 0x68},  {u"Numpad9", 0x69}, {u"Numpadplus", 0x6B},
    {u"Numpad-", 0x6D},  {u"Numpad*", 0x6A},  {u"Numpad/", 0x6F}, {u"Numpad.", 0x6E},
}};
constexpr int kNamedKeyCount = int(kNamedKeys.size());

constexpr std::u16string_view kLetters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::u16string_view kDigits = u"0123456789";
constexpr std::array<std::u16string_view, 12> kFunctionKeys{u"F1", u"F2", u"F3", u"F4",  u"F5",  u"F6",
                                                            u"F7", u"F8", u"F9", u"F10", u"F11", u"F12"};

KeyName entryAt(int index) {
  if (index < 26) return {kLetters.substr(index, 1), PVUInt32(kLetters[index])};
  index -= 26;
  if (index < 10) return {kDigits.substr(index, 1), PVUInt32(kDigits[index])};
  index -= 10;
  if (index < 12) return {kFunctionKeys[index], PVUInt32(0x70 + index)};
  index -= 12;
  if (index < kNamedKeyCount) return kNamedKeys[index];
  return {};
}

PVUInt32 keyOfName(std::u16string_view name) {
  for (int i = 0; i < kKeyNameCount; ++i) {
    const KeyName entry = entryAt(i);
    if (entry.name == name) return entry.key;
  }
  return 0;
}

bool contains(std::u16string_view text, std::u16string_view word) {
  return text.find(word) != std::u16string_view::npos;
}

std::u16string_view afterLastPlus(std::u16string_view text) {
  const size_t plus = text.rfind(u'+');
  return plus == std::u16string_view::npos ? text : text.substr(plus + 1);
}

bool consume(std::u16string_view& text, std::u16string_view word) {
  if (text.size() <= word.size() || text.substr(0, word.size()) != word || text[word.size()] != u'+') return false;
  text.remove_prefix(word.size() + 1);
  return true;
}

std::u16string modifierWords(bool cmd, bool ctrl, bool alt, bool shift) {
  std::u16string text;
  if (cmd) text += u"Cmd+";
  if (ctrl) text += u"Ctrl+";
  if (alt) text += u"Alt+";
  if (shift) text += u"Shift+";
  return text;
}

}  // namespace

PVUInt32 pvKeyWord(PVUInt32 key, bool alt, bool shift, bool ctrl, bool cmd) {
  return key | (alt ? kKeyAlt : 0) | (shift ? kKeyShift : 0) | (ctrl ? kKeyCtrl : 0) | (cmd ? kKeyCmd : 0);
}

std::u16string_view pvKeyNameOf(PVUInt32 key) {
  for (int i = 0; i < kKeyNameCount; ++i) {
    const KeyName entry = entryAt(i);
    if (entry.key == key) return entry.name;
  }
  return {};
}

std::u16string_view pvKeyNameAt(int index) {
  return index >= 0 && index < kKeyNameCount ? entryAt(index).name : std::u16string_view{};
}

bool pvIsKeyName(std::u16string_view text) { return !text.empty() && keyOfName(text) != 0; }

PVKeyCombo::PVKeyCombo(std::u16string_view text) {
  text_ = modifierWords(contains(text, u"Cmd"), contains(text, u"Ctrl") || contains(text, u"Cntr"),
                        contains(text, u"Alt") || contains(text, u"Opt") || contains(text, u"Meta"),
                        contains(text, u"Shift") || contains(text, u"Shft"));
  text_ += afterLastPlus(text);
  ReadNormalized();
}

PVKeyCombo::PVKeyCombo(bool cmd, bool ctrl, bool alt, bool shift, PVUInt32 key)
    : text_(modifierWords(cmd, ctrl, alt, shift)) {
  text_ += pvKeyNameOf(key);
  ReadNormalized();
}

PVKeyCombo PVKeyCombo::FromKeyName(bool ctrl, bool alt, bool shift, std::u16string_view keyName, int checkMode) {
  PVKeyCombo combo;
  combo.text_ = modifierWords(false, ctrl, alt, shift);
  combo.text_ += keyName;
  const bool keep = checkMode == kCheckValidOrEmpty ? combo.IsValidOrEmpty() : combo.IsValid();
  if (!keep) combo.text_.clear();
  combo.shift_ = shift && keep;
  combo.ctrl_ = ctrl && keep;
  combo.alt_ = alt && keep;
  return combo;
}

void PVKeyCombo::ReadNormalized() {
  std::u16string_view rest = text_;
  cmd_ = consume(rest, u"Cmd");
  ctrl_ = consume(rest, u"Ctrl");
  alt_ = consume(rest, u"Alt");
  shift_ = consume(rest, u"Shift");
  if (rest.size() == 1) {
    char16_t c = rest[0];
    if (c >= u'a' && c <= u'z') c = char16_t(c - u'a' + u'A');
    key_ = keyOfName(std::u16string_view(&c, 1));
    if (key_ != 0) text_.back() = c;
  } else {
    key_ = keyOfName(rest);
  }
}

std::u16string_view PVKeyCombo::GetKeyName() const { return afterLastPlus(text_); }

bool PVKeyCombo::IsValid() const { return pvIsKeyName(GetKeyName()); }
