#pragma once

#include "output/pagesetup/dialog/pvheaderfooterpage.h"
#include "output/pagesetup/dialog/pvmarginpage.h"
#include "output/pagesetup/dialog/pvpapersizepage.h"
#include "output/pagesetup/pvpagesettings.h"

#include <optional>

// The Page Setup dialog without its window: its four pages, each with its
// copy of its share of the record, the check of a tab change, and the OK
// button's sequence. Only OK copies the pages back.
class CSetupSheet {
public:
  // The pages in tab order.
  enum Page { kMarginsPage, kHeaderPage, kFooterPage, kPaperSizePage };
  static constexpr int kPages = 4;
  // Height and width of the printable area at least, in inches.
  static constexpr double kLeastPrintable = 3;

  explicit CSetupSheet(const PageSettings& settings);

  CMarginPage& Margins() { return margins_; }
  CHeaderFooterPage& Header() { return header_; }
  CHeaderFooterPage& Footer() { return footer_; }
  CPaperSizePage& PaperSize() { return paper_; }

  // The page is about to be left for another tab: true when it may be.
  bool CanLeave(Page page);
  // OK: none when the dialog closes with OK, else the page to make active
  // (the dialog stays open).
  std::optional<Page> Ok();
  // Every page's values back into the record, whether or not it was opened.
  void CopyOut(PageSettings& settings) const;

private:
  bool PrintableAreaLargeEnough() const;

  CMarginPage margins_;
  CHeaderFooterPage header_{CHeaderFooterPage::Kind::kHeader};
  CHeaderFooterPage footer_{CHeaderFooterPage::Kind::kFooter};
  CPaperSizePage paper_;
};

// What PagesmithDlg asks of the window system: the dialog run modally on
// the record, answering 1 for OK (the record then holds the edits) or 2
// for Cancel (the record untouched).
class PageSetupWindows {
public:
  virtual int RunPageSetup(PageSettings& settings) = 0;

protected:
  ~PageSetupWindows() = default;
};

// The windows the Setup object shows; none without a window system, and
// the dialog then answers as cancelled.
void pvSetPageSetupWindows(PageSetupWindows* windows);
PageSetupWindows* pvPageSetupWindows();
