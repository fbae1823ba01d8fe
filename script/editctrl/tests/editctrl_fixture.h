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
  bool Put(const std::u16string& t, const std::vector<std::uint8_t>* a) override {
    if (!open) return false;
    ++puts;
    text = t;
    attributes.reset();
    if (a) attributes = *a;
    return true;
  }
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
  cf.dwMask = CFM_COLOR;
  cf.crTextColor = colour;
  return cf;
}
