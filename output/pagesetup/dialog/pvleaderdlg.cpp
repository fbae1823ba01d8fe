#include "output/pagesetup/dialog/pvleaderdlg.h"

#include "output/pagesetup/dialog/pvcolortable.h"
#include "output/pagesetup/dialog/pvlistchoice.h"
#include "output/pagesetup/pvpagesetupstrings.h"
#include "output/pagesetup/pvtextcase.h"

#include <utility>

namespace {

constexpr std::string_view kRuleStyles[] = {"None",   "Dotted", "Dashed", "Solid",
                                            "Double", "Groove", "Ridge",  "Inherit"};
constexpr std::string_view kThicknesses[] = {"0.25", "0.5", "0.75", "1", "1.5", "2.25", "3", "4.5", "6"};

int equalEntry(std::string_view thickness) {
  for (std::size_t i = 0; i < std::size(kThicknesses); ++i)
    if (equalNoCase(kThicknesses[i], thickness)) return int(i);
  return -1;
}

template <std::size_t N>
bool inList(const std::string_view (&)[N], int entry) {
  return entry >= 0 && entry < int(N);
}

}  // namespace

CLeaderDlg::CLeaderDlg(std::string title, const RuleLeader& rule) : title_(std::move(title)), rule_(rule) {}

std::span<const std::string_view> CLeaderDlg::Styles() { return kRuleStyles; }
std::span<const std::string_view> CLeaderDlg::Thicknesses() { return kThicknesses; }

int CLeaderDlg::ThicknessEntryFor(std::string_view thickness) {
  const int entry = equalEntry(thickness);
  return entry >= 0 ? entry : equalEntry(pageSetupString(141));
}

void CLeaderDlg::Start() {
  style_ = entryStartingWith(Styles(), rule_.style, pageSetupString(140));
  thickness_ = ThicknessEntryFor(rule_.thickness);
  color_ = colorEntryFor(rule_.color, pageSetupString(142));
}

RuleLeader CLeaderDlg::Result() const {
  RuleLeader rule = rule_;
  rule.style = inList(kRuleStyles, style_) ? std::string(kRuleStyles[style_]) : std::string();
  if (inList(kThicknesses, thickness_)) rule.thickness = std::string(kThicknesses[thickness_]);
  rule.color = std::string(CColorTable::NameAt(color_));
  return rule;
}
