/*
 * Joins four pages that each edit their own copy of the record. The constructor fills them and
 * starts the margins page, CanLeave guards a tab change, Ok tests across the pages, and the record
 * changes only when the caller then uses CopyOut.
 */
#include "output/pagesetup/dialog/pvsetupsheet.h"

#include "output/pagesetup/dialog/pvpagesetupbox.h"
#include "output/pagesetup/pvpagelengths.h"
#include "output/pagesetup/pvpagesetupstrings.h"

namespace {

// Borrowed, not owned: the interface's protected destructor forbids deleting through it, so the
// registered object has to outlive its use here.
PageSetupWindows* gWindows = nullptr;

double inchesAtStart(const std::string& text) { return leadingNumber(text).value_or(0); }

}  // namespace

void pvSetPageSetupWindows(PageSetupWindows* windows) { gWindows = windows; }
PageSetupWindows* pvPageSetupWindows() { return gWindows; }

CSetupSheet::CSetupSheet(const PageSettings& settings) {
  margins_.CopyIn(settings);
  header_.CopyIn(settings);
  footer_.CopyIn(settings);
  paper_.CopyIn(settings);
  margins_.Start();
}

bool CSetupSheet::CanLeave(Page page) {
  switch (page) {
    case kMarginsPage:
      return margins_.Leave();
    case kPaperSizePage:
      return paper_.Leave();
    case kHeaderPage:
    case kFooterPage:
      break;
  }
  return true;
}

std::optional<CSetupSheet::Page> CSetupSheet::Ok() {
  if (!margins_.PassesForOk()) return kMarginsPage;
  // A paper page that was never shown still holds the record's values, so its range is not tested;
  // the printable area below is.
  if (paper_.Shown() && !paper_.SizesInRange()) {
    pageSetupMessage(kStrPaperOutOfRange);
    return kPaperSizePage;
  }
  if (!PrintableAreaLargeEnough()) {
    pageSetupMessage(kStrPrintableAreaTooSmall);
    return kMarginsPage;
  }
  return std::nullopt;
}

bool CSetupSheet::PrintableAreaLargeEnough() const {
  const auto value = [&](int field) { return inchesAtStart(margins_.Value(field)); };
  // Paper 11 high with margins of 1 and 1 leaves 9; a text without a leading number counts as 0.
  const double height =
      inchesAtStart(paper_.FieldText(CPaperSizePage::kHeight)) - value(CMarginPage::kTop) - value(CMarginPage::kBottom);
  const double width =
      inchesAtStart(paper_.FieldText(CPaperSizePage::kWidth)) - value(CMarginPage::kLeft) - value(CMarginPage::kRight);
  return height >= kLeastPrintable && width >= kLeastPrintable;
}

void CSetupSheet::CopyOut(PageSettings& settings) const {
  margins_.CopyOut(settings);
  header_.CopyOut(settings);
  footer_.CopyOut(settings);
  paper_.CopyOut(settings);
}
