#include "output/pagesetup/pvpagesettings.h"

#include <utility>

namespace {

// The defaults by string id.
constexpr std::pair<int, const char*> kStrings[] = {
    {131, "1"},     {132, "1"},     {133, "1.25"},  {134, "1.25"},   {135, "1"},
    {136, "Arial"}, {137, "normal"}, {138, "10"},   {139, "black"},  {140, "solid"},
    {141, "1"},     {142, "black"}, {143, "Letter"}, {144, "8.5"},   {145, "11"},
    {151, "normal"},
};

CellFont defaultFont() {
  return {pageSetupString(136), pageSetupString(151), pageSetupString(137), pageSetupString(138),
          pageSetupString(139), false};
}

RuleLeader defaultLeader() { return {pageSetupString(140), pageSetupString(141), pageSetupString(142), false}; }

}  // namespace

const char* pageSetupString(int id) {
  for (const auto& [number, text] : kStrings)
    if (number == id) return text;
  return "";
}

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
