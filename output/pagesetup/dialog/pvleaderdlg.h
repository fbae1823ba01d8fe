#pragma once

#include "output/pagesetup/pvpagesettings.h"

#include <span>
#include <string>
#include <string_view>

// The leader dialog of a header or footer rule without its window: the
// style list, the nine pictures of the rule's thickness and the colours.
class CLeaderDlg {
public:
  CLeaderDlg(std::string title, const RuleLeader& rule);

  // The window is made: the entries matching the rule are selected.
  void Start();

  const std::string& Title() const { return title_; }
  static std::span<const std::string_view> Styles();
  // The thicknesses of the pictures, in points.
  static std::span<const std::string_view> Thicknesses();
  // The picture's entry for a thickness: the one equal to it (ignoring
  // case), or else the one for 1 point.
  static int ThicknessEntryFor(std::string_view thickness);

  int StyleSelection() const { return style_; }
  int ThicknessSelection() const { return thickness_; }
  int ColorSelection() const { return color_; }
  void ChooseStyle(int entry) { style_ = entry; }
  void ChooseThickness(int entry) { thickness_ = entry; }
  void ChooseColor(int entry) { color_ = entry; }

  // OK: the style list's text, the chosen thickness (the rule's when none
  // is chosen) and the colour's name (empty when none is chosen); the
  // rule's flag stays as it came.
  RuleLeader Result() const;

private:
  std::string title_;
  RuleLeader rule_;
  int style_ = -1;
  int thickness_ = -1;
  int color_ = -1;
};
