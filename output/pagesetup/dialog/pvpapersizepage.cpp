/*
 * Keeps the paper name, width and height as texts and turns a stored name or a list entry into a
 * known size or the custom one. CopyIn comes first, then Start when the page is shown, then the
 * entry and field events, and CopyOut hands the three texts back. An index equal to kKnownSizes
 * stands for the custom entry throughout. The sizes are read as numbers only for the range check,
 * not while they are typed.
 */
#include "output/pagesetup/dialog/pvpapersizepage.h"

#include "output/pagesetup/dialog/pvmarginpage.h"
#include "output/pagesetup/dialog/pvpagesetupbox.h"
#include "output/pagesetup/pvpagelengths.h"
#include "output/pagesetup/pvpagesetupstrings.h"
#include "output/pagesetup/pvtextcase.h"

#include <charconv>

namespace {

constexpr PaperSize kPaperSizes[] = {
    {"Legal(8.5x14in)", "8.5", "14"},
    {"Executive(7.25x10.5in)", "7.25", "10.5"},
    {"A4(210x297mm)", "8.27", "11.69"},
    {"Letter(8.5x11in)", "8.5", "11"},
};
constexpr int kKnownSizes = int(std::size(kPaperSizes));

std::string customSize() { return pageSetupString(kStrCustomSize); }

std::string withOneInchMark(std::string_view text) {
  std::string marked(text);
  if (marked.empty() || marked.back() != kInchMark) marked += kInchMark;
  return marked;
}

// The short name of a label: the text before its opening parenthesis.
std::string shortName(std::string_view label) { return std::string(label.substr(0, label.find('('))); }

}  // namespace

std::span<const PaperSize> knownPaperSizes() { return kPaperSizes; }

std::optional<double> paperInches(std::string_view text) {
  std::string number(text);
  trimBlanks(number);
  if (!number.empty() && number.back() == kInchMark) number.pop_back();
  trimBlanks(number);
  double value = 0;
  // from_chars stops at the first character that does not fit, so the end test below is what
  // refuses "8.5x".
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (number.empty() || error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

void CPaperSizePage::CopyIn(const PageSettings& settings) {
  name_ = settings.paperName;
  width_ = editingInches(settings.pageWidth);
  height_ = editingInches(settings.pageHeight);
}

void CPaperSizePage::CopyOut(PageSettings& settings) const {
  settings.paperName = name_;
  settings.pageWidth = width_;
  settings.pageHeight = height_;
}

int CPaperSizePage::Entries() { return kKnownSizes + 1; }

std::string CPaperSizePage::EntryText(int entry) {
  return entry < kKnownSizes ? std::string(kPaperSizes[entry].label) : customSize();
}

void CPaperSizePage::ShowSize(const PaperSize& size) {
  width_ = withOneInchMark(size.width);
  height_ = withOneInchMark(size.height);
}

// An empty name is taken as a custom size: it would be found in every
// label and give the first one, changing a page nobody chose.
void CPaperSizePage::Start() {
  shown_ = true;
  if (name_.empty() || equalNoCase(name_, customSize())) {
    selection_ = kKnownSizes;
    name_ = customSize();
    width_ = withOneInchMark(width_);
    height_ = withOneInchMark(height_);
    return;
  }
  for (int entry = 0; entry < kKnownSizes; ++entry) {
    // The name is sought case-sensitively anywhere in the label: "A4" is found in "A4(210x297mm)"
    // and gives 8.27 by 11.69.
    if (kPaperSizes[entry].label.find(name_) == std::string_view::npos) continue;
    selection_ = entry;
    ShowSize(kPaperSizes[entry]);
    name_ = shortName(kPaperSizes[entry].label);
    return;
  }
  selection_ = kKnownSizes;
  name_ = customSize();
  // An unknown name leaves both sizes at "0", below kLeastInches, so Leave refuses until other
  // sizes are typed or chosen.
  width_ = height_ = "0";
}

void CPaperSizePage::ChooseEntry(int entry) {
  if (entry < 0 || entry > kKnownSizes) return;
  selection_ = entry;
  if (entry == kKnownSizes) {
    // The custom entry keeps the sizes now in the fields as its starting values.
    name_ = customSize();
    return;
  }
  ShowSize(kPaperSizes[entry]);
  name_ = shortName(kPaperSizes[entry].label);
}

void CPaperSizePage::FieldFocused(int field) {
  std::string& text = Text(field);
  if (!text.empty() && text.back() == kInchMark) text.pop_back();
}

void CPaperSizePage::FieldUnfocused(int field) {
  std::string& text = Text(field);
  // An empty field stays empty instead of showing a lone inch mark.
  if (!text.empty()) text = withOneInchMark(text);
}

void CPaperSizePage::FieldChanged(int field, std::string_view text) { Text(field) = std::string(text); }

bool CPaperSizePage::SizesInRange() const {
  for (const std::string* text : {&width_, &height_}) {
    const std::optional<double> inches = paperInches(*text);
    // Both bounds are allowed: 3 and 22 pass, 2.9 does not, and a text that is no number fails
    // too.
    if (!inches || *inches < kLeastInches || *inches > kMostInches) return false;
  }
  return true;
}

bool CPaperSizePage::Leave() const {
  if (SizesInRange()) return true;
  pageSetupMessage(kStrPaperOutOfRange);
  return false;
}
