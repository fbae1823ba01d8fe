/*
 * Fills a new record from the string table, so its defaults are texts like any typed value, for
 * example 1.25 for the left margin.
 */
#include "output/pagesetup/pvpagesettings.h"

#include "output/pagesetup/pvpagesetupstrings.h"

namespace {

CellFont defaultFont() {
  // The order is that of CellFont's fields: 151 is the weight and 137 the style, though both now
  // read normal.
  return {pageSetupString(136), pageSetupString(151), pageSetupString(137), pageSetupString(138),
          pageSetupString(139), false};
}

RuleLeader defaultLeader() { return {pageSetupString(140), pageSetupString(141), pageSetupString(142), false}; }

}  // namespace

PageSettings::PageSettings()
    : marginTop(pageSetupString(131)),
      marginBottom(pageSetupString(132)),
      marginLeft(pageSetupString(133)),
      marginRight(pageSetupString(134)),
      columnCount(pageSetupString(135)),
      headerFont{defaultFont(), defaultFont(), defaultFont()},
      headerLeader(defaultLeader()),
      footerFont{defaultFont(), defaultFont(), defaultFont()},
      footerLeader(defaultLeader()),
      paperName(pageSetupString(143)),
      pageWidth(pageSetupString(144)),
      pageHeight(pageSetupString(145)) {}
