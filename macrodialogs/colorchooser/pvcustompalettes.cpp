/*
 * Keeps the user's named palettes and converts them to and from one line of text. Each palette is
 * written as its name between @ signs followed by six hexadecimal digits per colour, with nothing
 * between colours. The class edits the list through a current index, where -1 means no palette is
 * selected, and records that something was modified.
 */
#include "macrodialogs/colorchooser/pvcustompalettes.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

std::string pvFormatPaletteColors(const std::vector<PVCustomPalette>& palettes) {
  std::string text;
  for (const PVCustomPalette& palette : palettes) {
    text += '@';
    for (char c : palette.name) {
      // A backslash before @ or another backslash keeps a name such as a@b from ending early when
      // it is read back.
      if (c == '\\' || c == '@') text += '\\';
      text += c;
    }
    text += '@';
    for (const PVColorEntry& color : palette.colors) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", color.red, color.green, color.blue);
      text += buffer;
    }
  }
  return text;
}

namespace {

// Consumes six characters only on success; on failure the text is untouched, so the caller can
// look for the next palette's @ there.
bool readColor(std::string_view& text, PVColorEntry& color) {
  if (text.size() < 6) return false;
  int parts[3];
  for (int i = 0; i < 3; ++i) {
    int value = 0;
    for (int k = 0; k < 2; ++k) {
      const char c = text[i * 2 + k];
      if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
      const int lower = std::tolower(static_cast<unsigned char>(c));
      value = value * 16 + (lower <= '9' ? lower - '0' : lower - 'a' + 10);
    }
    parts[i] = value;
  }
  text.remove_prefix(6);
  color = PVColorEntry(parts[0], parts[1], parts[2]);
  return true;
}

}  // namespace

std::vector<PVCustomPalette> pvParsePaletteColors(std::string_view text) {
  std::vector<PVCustomPalette> palettes;
  // Anything but @ after the colours ends the parse, keeping the palettes read so far: in
  // "@A@FF000012@B@" the stray 12 stops it, and B is not read.
  while (!text.empty() && text.front() == '@') {
    text.remove_prefix(1);
    PVCustomPalette palette;
    bool closed = false;
    while (!text.empty()) {
      char c = text.front();
      text.remove_prefix(1);
      if (c == '@') {
        closed = true;
        break;
      }
      if (c == '\\') {
        if (text.empty()) break;
        c = text.front();
        text.remove_prefix(1);
      }
      palette.name += c;
    }
    // A name without its closing @ drops that palette.
    if (!closed) break;
    PVColorEntry color;
    while (readColor(text, color)) palette.colors.push_back(color);
    palettes.push_back(std::move(palette));
  }
  return palettes;
}

PVCustomPalettes::PVCustomPalettes(std::vector<PVCustomPalette> palettes, long long current)
    : palettes_(std::move(palettes)) {
  const long long last = static_cast<long long>(palettes_.size()) - 1;
  // Any negative index means no selection, and one past the end becomes the last palette. For an
  // empty list, last is -1, so the result is -1 as well.
  current_ = current < 0 ? -1 : static_cast<int>(std::min(current, last));
}

const PVCustomPalette* PVCustomPalettes::CurrentPalette() const {
  // Points into the vector, so adding or removing palettes can invalidate it.
  return current_ >= 0 ? &palettes_[current_] : nullptr;
}

void PVCustomPalettes::Select(int index) {
  current_ = index >= 0 && index < static_cast<int>(palettes_.size()) ? index : -1;
}

PVCustomPalettes::AddResult PVCustomPalettes::Add(std::string_view name, const PVColorEntry& color) {
  // The name matters only when no palette is selected: a new one is then appended and selected,
  // even if another has the same name. Only leading spaces are stripped, so a name of spaces alone
  // is refused.
  if (current_ < 0) {
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    if (name.empty()) return AddResult::kNoName;
    palettes_.push_back({std::string(name), {}});
    current_ = static_cast<int>(palettes_.size()) - 1;
  }
  palettes_[current_].colors.push_back(color);
  modified_ = true;
  return AddResult::kAdded;
}

void PVCustomPalettes::Cut(const PVColorEntry& color) {
  if (current_ < 0) return;
  // Removes every entry with the same RGB, not just one; a palette left empty is deleted and the
  // selection cleared.
  std::erase(palettes_[current_].colors, color);
  if (palettes_[current_].colors.empty()) {
    palettes_.erase(palettes_.begin() + current_);
    current_ = -1;
  }
  modified_ = true;
}

void PVCustomPalettes::Delete(int index) {
  if (index < 0 || index >= static_cast<int>(palettes_.size())) return;
  palettes_.erase(palettes_.begin() + index);
  // Later palettes move down by one, so the old index could name a different palette; the
  // selection is cleared whichever one was deleted.
  current_ = -1;
  modified_ = true;
}

bool PVCustomPalettes::CanCut(const PVColorEntry& color) const {
  const PVCustomPalette* palette = CurrentPalette();
  return palette && std::ranges::find(palette->colors, color) != palette->colors.end();
}
