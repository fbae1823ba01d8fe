#pragma once

#include "output/pagesetup/pvpagesettings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The Margins page of the Page Setup dialog without its window: the four
// margins in inches and the column count, their cleaning, checks and spin
// steps. The window shows FieldText of each field and gives the focus to
// the field TakeFocus names; the page's spins write nothing themselves.
class CMarginPage {
public:
  // The fields in the order they are tested.
  enum Field { kTop, kBottom, kLeft, kRight, kColumns };
  static constexpr int kMargins = 4;
  static constexpr int kFields = 5;
  // Margins are held in tenths of an inch within 0 and this.
  static constexpr int kMostTenths = 220;
  static constexpr int kMostColumns = 100;

  enum class Check { kPassed, kInvalid, kRaised, kTooLarge };
  // Whether a margin below its least value may be raised to it.
  enum PrintableAnswer { kNotAsked = 0, kAccepted = 1, kDeclined = -1 };

  void CopyIn(const PageSettings& settings);
  void CopyOut(PageSettings& settings) const;

  // The page's window is made: the answer is reset and the fields show
  // their values, margins with an inch mark.
  void Start();

  const std::string& FieldText(int field) const { return shown_[field]; }
  const std::string& Value(int field) const { return current_[field]; }
  // The field that is to take the focus, once.
  std::optional<int> TakeFocus();
  bool FirstPageOneColumn() const { return firstPageOneColumn_; }
  void SetFirstPageOneColumn(bool on) { firstPageOneColumn_ = on; }
  PrintableAnswer Answer() const { return answer_; }

  // A field's text changed, by the user or by the page.
  void FieldChanged(int field, std::string_view text);
  // A click on a field's spin, upwards with a positive step.
  void Spin(int field, int step);

  // The checks, with the question of string 119 for a margin below its least.
  Check TestMargins();
  Check TestColumns();
  // The page is left for another tab: true when it may be, else its message
  // was shown (none for a raised margin) and the page stays.
  bool Leave();
  // The OK button's check of this page: true when the dialog may go on.
  bool PassesForOk();

private:
  Check TestMargin(int field);
  void Focus(int field) { focus_ = field; }

  std::array<std::string, kFields> current_;
  std::array<std::string, kFields> shown_;
  bool firstPageOneColumn_ = false;
  PrintableAnswer answer_ = kNotAsked;
  std::optional<int> focus_;
};

// A margin's text cleaned: blanks around and inside removed, then one
// trailing decimal point or inch mark.
std::string cleanMarginText(std::string_view text);
// A cleaned text that is not empty, holds at most one decimal point and
// only digits besides.
bool isValidMargin(std::string_view cleaned);
// A valid margin's value in tenths of an inch, further decimals dropped.
int marginTenths(std::string_view cleaned);
// Tenths of an inch as the page shows them: "1.3\"", or "1\"" without tenths.
std::string tenthsText(int tenths);
// A length of the record in the form the dialog edits it: the unit "in"
// that an export leaves behind or a trailing inch mark taken away.
std::string editingInches(std::string_view text);
