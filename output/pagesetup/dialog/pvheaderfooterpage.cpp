#include "output/pagesetup/dialog/pvheaderfooterpage.h"

#include "output/pagesetup/pvpagesetupstrings.h"

namespace {

constexpr PageFieldButton kButtons[kPageFieldTokens] = {
    {"[$Page#]", kStrTipInsertPageNumber, 219}, {"[$Date]", kStrTipInsertDate, 216},
    {"[$Time]", kStrTipInsertTime, 217},        {"[$Name]", kStrTipInsertFileName, 220},
    {"[$Path]", kStrTipInsertFilePath, 218},
};

constexpr HeaderFooterControls kHeaderControls = {
    {239, 240, 241},
    {221, 219, 217, 220, 222},
    {255, 256, 258},
    {kStrTipHeaderLeftFont, kStrTipHeaderCentreFont, kStrTipHeaderRightFont},
    243,
    244,
    269,
};

constexpr HeaderFooterControls kFooterControls = {
    {236, 237, 238},
    {230, 231, 232, 234, 235},
    {261, 262, 263},
    {kStrTipFooterLeftFont, kStrTipFooterCentreFont, kStrTipFooterRightFont},
    264,
    265,
    269,
};

constexpr int kPartNames[kPageParts] = {kStrLeftPart, kStrCentrePart, kStrRightPart};

}  // namespace

const PageFieldButton& pageFieldButton(PageFieldToken token) { return kButtons[token]; }

void CHeaderFooterPage::CopyIn(const PageSettings& settings) {
  const bool header = kind_ == Kind::kHeader;
  texts_ = header ? settings.headerText : settings.footerText;
  fonts_ = header ? settings.headerFont : settings.footerFont;
  leader_ = header ? settings.headerLeader : settings.footerLeader;
  skipFirst_ = header ? settings.headerSkipFirst : settings.footerSkipFirst;
}

void CHeaderFooterPage::CopyOut(PageSettings& settings) const {
  const bool header = kind_ == Kind::kHeader;
  (header ? settings.headerText : settings.footerText) = texts_;
  (header ? settings.headerFont : settings.footerFont) = fonts_;
  (header ? settings.headerLeader : settings.footerLeader) = leader_;
  (header ? settings.headerSkipFirst : settings.footerSkipFirst) = skipFirst_;
}

const HeaderFooterControls& CHeaderFooterPage::Controls() const {
  return kind_ == Kind::kHeader ? kHeaderControls : kFooterControls;
}

std::string_view CHeaderFooterPage::Name() const {
  return pageSetupString(kind_ == Kind::kHeader ? kStrHeaderTab : kStrFooterTab);
}

std::string CHeaderFooterPage::FontTitle(PagePart part) const {
  return pageSetupFormat(kStrPartFontTitle, {Name(), pageSetupString(kPartNames[part])});
}

std::string CHeaderFooterPage::LeaderTitle() const { return pageSetupFormat(kStrPartLeaderTitle, {Name()}); }

void CHeaderFooterPage::TakeLeader(const RuleLeader& rule) {
  leader_.style = rule.style;
  leader_.thickness = rule.thickness;
  leader_.color = rule.color;
}
