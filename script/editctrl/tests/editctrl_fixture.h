/*
 * Replaces the clipboard, the settings profile and the user interface with objects in memory, so
 * that tests can set up what a control reads and look at what it wrote. The clipboard keeps text
 * and format attributes as separate optionals, which lets a test offer text without attributes.
 * The profile has one map for strings and integers. The beep counter acts through its lifetime: it
 * is the installed user interface from construction to destruction.
 */
#pragma once

#include "script/editctrl/srclipboard.h"
#include "script/textblock/tests/textblock_fixture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A clipboard in memory; `open` false makes it refuse like a busy clipboard.
struct MemoryClipboard : ISRClipboard {
  bool HasText() const override { return text.has_value(); }
  // A refused call returns before anything changes. Otherwise text and attributes are replaced
  // together: a null `a` clears the old attributes, which would else describe text that is gone.
  bool Put(const std::u16string& t, const std::vector<std::uint8_t>* a) override {
    if (!open) return false;
    ++puts;
    text = t;
    attributes.reset();
    if (a) attributes = *a;
    return true;
  }
  // An empty clipboard still counts as a success: `t` and `a` come back empty and `has` is false.
  // When `open` is false the three outputs keep their old values.
  bool Take(std::u16string& t, std::vector<std::uint8_t>& a, bool& has) override {
    if (!open) return false;
    t = text.value_or(u"");
    has = attributes.has_value();
    a = attributes.value_or(std::vector<std::uint8_t>{});
    return true;
  }

  bool open = true;
  int puts = 0;
  std::optional<std::u16string> text;
  std::optional<std::vector<std::uint8_t>> attributes;
};

// A character format that sets only the colour.
inline CHARFORMATW ColourFormat(SRColorRef colour) {
  CHARFORMATW cf = SRMakeCharFormat();
  // The mask names the members that count, so applying this format leaves font and size as they
  // are.
  cf.dwMask = CFM_COLOR;
  cf.crTextColor = colour;
  return cf;
}

#include "script/editctrl/srsettingsprofile.h"

#include <map>
#include <utility>

// A profile in memory: integers are kept as their decimal text.
struct MemoryProfile : ISRSettingsProfile {
  using Key = std::pair<std::u16string, std::u16string>;
  std::u16string GetString(std::u16string_view section, std::u16string_view entry,
                           std::u16string_view defaultValue) const override {
    const auto it = values.find({std::u16string(section), std::u16string(entry)});
    return it == values.end() ? std::u16string(defaultValue) : it->second;
  }
  std::int64_t GetInt(std::u16string_view section, std::u16string_view entry, std::int64_t defaultValue) const override {
    const auto it = values.find({std::u16string(section), std::u16string(entry)});
    if (it == values.end()) return defaultValue;
    // Throws when the stored text does not begin with a number, so a test must not read a word
    // through GetInt.
    return std::stoll(std::string(it->second.begin(), it->second.end()));
  }
  void WriteString(std::u16string_view section, std::u16string_view entry, std::u16string_view value) override {
    values[{std::u16string(section), std::u16string(entry)}] = std::u16string(value);
  }
  void WriteInt(std::u16string_view section, std::u16string_view entry, std::int64_t value) override {
    const std::string text = std::to_string(value);
    // Goes through WriteString, so after writing -30 GetString returns "-30" for the same key.
    WriteString(section, entry, std::u16string(text.begin(), text.end()));
  }
  std::map<Key, std::u16string> values;
};

#include "platform/ui/pvuserinterface.h"

// A user interface that counts beeps while it is installed.
struct BeepCounter : PVUserInterface {
  // The destructor installs null and not the previous interface, so keep only one counter alive at
  // a time.
  BeepCounter() { pvSetUserInterface(this); }
  ~BeepCounter() override { pvSetUserInterface(nullptr); }
  int ShowMessageBox(std::u16string_view, std::u16string_view, unsigned) override { return 0; }
  int ShowNotice(std::u16string_view, std::u16string_view, const std::vector<std::u16string>&) override { return 0; }
  bool Confirm(std::u16string_view, std::u16string_view, std::u16string_view) override { return false; }
  std::optional<std::u16string> ChooseFile(std::u16string_view, std::u16string_view) override { return {}; }
  void Beep() override { ++beeps; }
  void ShowStatusText(std::u16string_view) override {}
  int beeps = 0;
};
