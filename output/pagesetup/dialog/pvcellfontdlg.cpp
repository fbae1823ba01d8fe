#include "output/pagesetup/dialog/pvcellfontdlg.h"

#include "output/pagesetup/dialog/pvcolortable.h"
#include "output/pagesetup/dialog/pvlistchoice.h"
#include "output/pagesetup/dialog/pvpagesetupbox.h"
#include "output/pagesetup/pvpagelengths.h"
#include "output/pagesetup/pvpagesetupstrings.h"
#include "output/pagesetup/pvtextcase.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::string_view kFontStyles[] = {"Normal", "Italic", "Bold", "Bold Italic"};
constexpr std::string_view kFontSizes[] = {"8", "9", "10", "11", "12", "14", "16"};

// The sample's margins inside the client area.
constexpr int kSampleSide = 25;
constexpr int kSampleTop = 190;
constexpr int kSampleBottom = 55;

template <std::size_t N>
std::string_view entryOf(const std::string_view (&entries)[N], int entry) {
  return entry >= 0 && entry < int(N) ? entries[entry] : std::string_view();
}

}  // namespace

std::string_view styleEntryFor(std::string weight, std::string style) {
  trimBlanks(weight);
  trimBlanks(style);
  const bool bold = equalNoCase(weight, "bold");
  const bool italic = equalNoCase(style, "italic");
  if (bold && italic) return kFontStyles[3];
  if (bold) return kFontStyles[2];
  if (italic) return kFontStyles[1];
  return kFontStyles[0];
}

void weightAndStyleOf(std::string_view entry, std::string& weight, std::string& style) {
  const bool both = entry.find(' ', 1) != std::string_view::npos;
  weight = both || equalNoCase(entry, "bold") ? "bold" : "normal";
  style = both || equalNoCase(entry, "italic") ? "italic" : "normal";
}

CCellFontDlg::CCellFontDlg(std::string title, const CellFont& font) : title_(std::move(title)), font_(font) {}

std::span<const std::string_view> CCellFontDlg::Styles() { return kFontStyles; }
std::span<const std::string_view> CCellFontDlg::Sizes() { return kFontSizes; }

void CCellFontDlg::Start(std::vector<std::string> faces, std::string_view screenFace) {
  faces_ = std::move(faces);
  const std::span<const std::string> entries(faces_);
  face_ = entryStartingWith(entries, font_.family, pageSetupString(136));
  if (face_ < 0) face_ = entryStartingWith(entries, screenFace, {});
  if (face_ < 0 && !faces_.empty()) face_ = 0;
  style_ = entryStartingWith(Styles(), styleEntryFor(font_.weight, font_.style), pageSetupString(137));
  size_ = entryStartingWith(Sizes(), font_.size, pageSetupString(138));
  color_ = colorEntryFor(font_.color, pageSetupString(139));
}

void CCellFontDlg::ChooseFace(int entry) {
  if (entry < 0 || entry >= int(faces_.size())) return;
  face_ = entry;
  font_.family = faces_[entry];
}

void CCellFontDlg::ChooseStyle(int entry) {
  if (entryOf(kFontStyles, entry).empty()) return;
  style_ = entry;
  weightAndStyleOf(kFontStyles[entry], font_.weight, font_.style);
}

void CCellFontDlg::ChooseSize(int entry) {
  if (entryOf(kFontSizes, entry).empty()) return;
  size_ = entry;
  font_.size = std::string(kFontSizes[entry]);
}

void CCellFontDlg::ChooseColor(int entry) {
  const std::string_view name = CColorTable::NameAt(entry);
  if (name.empty()) return pageSetupMessage(kStrUnexpectedError);
  color_ = entry;
  font_.color = std::string(name);
}

SampleFont CCellFontDlg::Sample() const {
  SampleFont sample;
  if (face_ >= 0 && face_ < int(faces_.size())) sample.face = faces_[face_];
  sample.points = int(leadingNumber(entryOf(kFontSizes, size_)).value_or(0));
  const std::string_view style = entryOf(kFontStyles, style_);
  sample.bold = containsNoCase(style, "Bold");
  sample.italic = containsNoCase(style, "Italic");
  sample.underline = font_.underline;
  sample.rgb = std::max(CColorTable::ColorAt(color_), 0L);
  return sample;
}

SampleArea CCellFontDlg::SampleAreaIn(int clientWidth, int clientHeight) {
  return {kSampleSide, kSampleTop, clientWidth - 2 * kSampleSide, clientHeight - kSampleTop - kSampleBottom};
}
