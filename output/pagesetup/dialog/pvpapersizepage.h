#pragma once

#include "output/pagesetup/pvpagesettings.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// One known paper size: its list label and its width and height in inches.
struct PaperSize {
  std::string_view label;
  std::string_view width;
  std::string_view height;
};

// The known sizes in list order; the list then ends with "Custom Size".
std::span<const PaperSize> knownPaperSizes();

// The Paper Size page of the Page Setup dialog without its window. Its
// window is made when it is first shown (Start); until then the page hands
// back the record's values as they came.
class CPaperSizePage {
public:
  enum Field { kWidth, kHeight };
  // The page's width and height fields take at most this many characters.
  static constexpr int kFieldLength = 5;
  static constexpr double kLeastInches = 3;
  static constexpr double kMostInches = 22;

  void CopyIn(const PageSettings& settings);
  void CopyOut(PageSettings& settings) const;

  // The page is shown for the first time: the list's entry and the fields
  // are chosen from the stored name.
  void Start();
  bool Shown() const { return shown_; }

  // The list's entries: the known labels, then "Custom Size".
  static int Entries();
  static std::string EntryText(int entry);
  int Selection() const { return selection_; }
  const std::string& PaperName() const { return name_; }
  const std::string& FieldText(int field) const { return field == kWidth ? width_ : height_; }

  void ChooseEntry(int entry);
  // A field takes the focus (its inch mark goes) or loses it (one comes).
  void FieldFocused(int field);
  void FieldUnfocused(int field);
  void FieldChanged(int field, std::string_view text);

  // Both sizes from 3 to 22 inches.
  bool SizesInRange() const;
  // The page is left for another tab: false, after string 150, when a size
  // is out of range.
  bool Leave() const;

private:
  std::string& Text(int field) { return field == kWidth ? width_ : height_; }
  void ShowSize(const PaperSize& size);

  std::string name_;
  std::string width_;
  std::string height_;
  int selection_ = -1;
  bool shown_ = false;
};

// A paper size as a number of inches: blanks and one trailing inch mark
// aside, the whole text a number; none otherwise.
std::optional<double> paperInches(std::string_view text);
