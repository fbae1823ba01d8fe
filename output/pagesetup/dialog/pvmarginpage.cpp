#include "output/pagesetup/dialog/pvmarginpage.h"

#include "output/pagesetup/dialog/pvpagesetupbox.h"
#include "output/pagesetup/pvpagelengths.h"
#include "output/pagesetup/pvpagesetupstrings.h"

#include <algorithm>
#include <utility>

namespace {

// Per margin, in the order of the fields: the fallback and the least text.
constexpr int kFallbackString[CMarginPage::kFields] = {131, 132, 133, 134, 135};
constexpr int kLeastString[CMarginPage::kMargins] = {kStrLeastTop, kStrLeastBottom, kStrLeastLeft, kStrLeastRight};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string markedInches(std::string text) { return text + kInchMark; }

std::string fallbackText(int field) { return pageSetupString(kFallbackString[field]); }
int leastTenths(int field) { return marginTenths(cleanMarginText(pageSetupString(kLeastString[field]))); }

bool allDigits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), isDigit); }

// Digits as a number, held at a bound well above every limit of the page.
int wholeNumber(std::string_view digits) {
  long value = 0;
  for (const char c : digits) value = std::min(value * 10 + (c - '0'), 1000000L);
  return int(value);
}

}  // namespace

std::string cleanMarginText(std::string_view text) {
  std::string cleaned;
  for (const char c : text)
    if (!isBlank(c) && c != '\r') cleaned += c;
  if (!cleaned.empty() && (cleaned.back() == '.' || cleaned.back() == kInchMark)) cleaned.pop_back();
  return cleaned;
}

bool isValidMargin(std::string_view cleaned) {
  if (cleaned.empty() || std::count(cleaned.begin(), cleaned.end(), '.') > 1) return false;
  return std::all_of(cleaned.begin(), cleaned.end(), [](char c) { return isDigit(c) || c == '.'; });
}

int marginTenths(std::string_view cleaned) {
  const std::size_t point = cleaned.find('.');
  int tenths = wholeNumber(cleaned.substr(0, point)) * 10;
  if (point != std::string_view::npos && point + 1 < cleaned.size()) tenths += cleaned[point + 1] - '0';
  return tenths;
}

std::string tenthsText(int tenths) {
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return markedInches(text);
}

std::string editingInches(std::string_view text) {
  std::string editing(text);
  trimBlanks(editing);
  if (editing.size() >= 2 && editing.compare(editing.size() - 2, 2, "in") == 0)
    editing.resize(editing.size() - 2);
  else if (!editing.empty() && editing.back() == kInchMark)
    editing.pop_back();
  return editing;
}

void CMarginPage::CopyIn(const PageSettings& settings) {
  current_ = {editingInches(settings.marginTop), editingInches(settings.marginBottom),
              editingInches(settings.marginLeft), editingInches(settings.marginRight), settings.columnCount};
  shown_ = current_;
  firstPageOneColumn_ = settings.firstPageOneColumn;
}

void CMarginPage::CopyOut(PageSettings& settings) const {
  settings.marginTop = current_[kTop];
  settings.marginBottom = current_[kBottom];
  settings.marginLeft = current_[kLeft];
  settings.marginRight = current_[kRight];
  settings.columnCount = current_[kColumns];
  settings.firstPageOneColumn = firstPageOneColumn_;
}

void CMarginPage::Start() {
  answer_ = kNotAsked;
  for (int field = 0; field < kMargins; ++field) shown_[field] = markedInches(current_[field]);
  shown_[kColumns] = current_[kColumns];
}

std::optional<int> CMarginPage::TakeFocus() { return std::exchange(focus_, std::nullopt); }

void CMarginPage::FieldChanged(int field, std::string_view text) {
  shown_[field] = std::string(text);
  current_[field] = field == kColumns ? std::string(text) : cleanMarginText(text);
}

void CMarginPage::Spin(int field, int step) {
  const std::string cleaned = cleanMarginText(shown_[field]);
  if (field == kColumns) {
    if (!allDigits(cleaned)) return FieldChanged(field, "1");
    return FieldChanged(field, std::to_string(std::clamp(wholeNumber(cleaned) + step, 1, kMostColumns)));
  }
  if (!isValidMargin(cleaned)) return FieldChanged(field, tenthsText(1));
  int tenths = marginTenths(cleaned);
  const std::size_t point = cleaned.find('.');
  const bool moreThanOneDecimal = point != std::string::npos && cleaned.size() - point > 2;
  if (!(step < 0 && moreThanOneDecimal)) tenths += step;
  FieldChanged(field, tenthsText(std::clamp(tenths, 0, kMostTenths)));
}

CMarginPage::Check CMarginPage::TestMargin(int field) {
  const std::string cleaned = cleanMarginText(shown_[field]);
  if (cleaned.empty()) {
    FieldChanged(field, fallbackText(field));
    return Check::kPassed;
  }
  if (!isValidMargin(cleaned)) {
    Focus(field);
    return Check::kInvalid;
  }
  const int tenths = marginTenths(cleaned);
  if (tenths < leastTenths(field)) {
    if (answer_ == kNotAsked) answer_ = pageSetupQuestion(kStrOutsidePrintableArea) ? kAccepted : kDeclined;
    if (answer_ == kAccepted) {
      FieldChanged(field, pageSetupString(kLeastString[field]));
      Focus(field);
      return Check::kRaised;
    }
  }
  if (tenths > kMostTenths) {
    Focus(field);
    return Check::kTooLarge;
  }
  FieldChanged(field, markedInches(cleaned));
  return Check::kPassed;
}

CMarginPage::Check CMarginPage::TestMargins() {
  for (int field = 0; field < kMargins; ++field) {
    const Check check = TestMargin(field);
    if (check == Check::kInvalid || check == Check::kTooLarge) return check;
  }
  return answer_ == kAccepted ? Check::kRaised : Check::kPassed;
}

CMarginPage::Check CMarginPage::TestColumns() {
  const std::string cleaned = cleanMarginText(shown_[kColumns]);
  if (cleaned.empty()) {
    FieldChanged(kColumns, "1");
    return Check::kPassed;
  }
  if (!allDigits(cleaned)) {
    Focus(kColumns);
    return Check::kInvalid;
  }
  const int columns = wholeNumber(cleaned);
  if (columns < 1 || columns > kMostColumns) {
    Focus(kColumns);
    return Check::kTooLarge;
  }
  return Check::kPassed;
}

bool CMarginPage::Leave() {
  for (int field = 0; field < kFields; ++field) {
    const std::string cleaned = cleanMarginText(shown_[field]);
    FieldChanged(field, cleaned.empty() ? fallbackText(field) : cleaned);
  }
  switch (TestMargins()) {
    case Check::kPassed:
      break;
    case Check::kTooLarge:
      pageSetupMessage(kStrMarginOutOfRange);
      return false;
    case Check::kInvalid:
      pageSetupMessage(kStrNotValidMeasurement);
      return false;
    case Check::kRaised:
      answer_ = kNotAsked;
      return false;
  }
  switch (TestColumns()) {
    case Check::kPassed:
      return true;
    case Check::kTooLarge:
      pageSetupMessage(kStrColumnsOutOfRange);
      return false;
    case Check::kInvalid:
      pageSetupMessage(kStrNotValidMeasurement);
      return false;
    case Check::kRaised:
      break;
  }
  pageSetupMessage(kStrUnexpectedError);
  return false;
}

// A raised margin fails too: the author sees the raised value before the
// dialog closes.
bool CMarginPage::PassesForOk() { return TestMargins() == Check::kPassed && TestColumns() == Check::kPassed; }
