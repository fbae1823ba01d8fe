#pragma once

#include "output/pagesetup/pvpagesettings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The fields an insert button puts into a header or footer text.
enum PageFieldToken { kPageNumberToken, kDateToken, kTimeToken, kNameToken, kPathToken };
inline constexpr int kPageFieldTokens = 5;

struct PageFieldButton {
  std::string_view token;  // "[$Page#]" and the like
  int tooltip;             // a string of pvpagesetupstrings.h
  int icon;                // the icon's number
};
const PageFieldButton& pageFieldButton(PageFieldToken token);

// The control ids of the Header or the Footer page.
struct HeaderFooterControls {
  std::array<int, kPageParts> text;
  std::array<int, kPageFieldTokens> insert;  // by PageFieldToken
  std::array<int, kPageParts> font;
  std::array<int, kPageParts> fontTooltip;
  int leaderCheck;
  int leaderStyle;
  int skipFirst;
};
inline constexpr int kFontIcon = 236;

// The Header or the Footer page of the Page Setup dialog without its
// window: the three texts with their field tokens, the type of each part,
// the rule, and whether the first page goes without it.
class CHeaderFooterPage {
public:
  enum class Kind { kHeader, kFooter };

  explicit CHeaderFooterPage(Kind kind) : kind_(kind) {}

  void CopyIn(const PageSettings& settings);
  void CopyOut(PageSettings& settings) const;

  Kind kind() const { return kind_; }
  const HeaderFooterControls& Controls() const;
  // "Header" or "Footer".
  std::string_view Name() const;

  const std::string& Text(PagePart part) const { return texts_[part]; }
  const CellFont& Font(PagePart part) const { return fonts_[part]; }
  const RuleLeader& Leader() const { return leader_; }
  bool SkipFirst() const { return skipFirst_; }
  void SetSkipFirst(bool on) { skipFirst_ = on; }

  // A text field takes the focus: it becomes the insert buttons' target.
  void FieldFocused(PagePart part) { target_ = part; }
  // A text field loses the focus: its text is kept.
  void FieldUnfocused(PagePart part, std::string_view text) { texts_[part] = std::string(text); }
  // The field an insert button writes into; none before any had the focus.
  std::optional<PagePart> InsertTarget() const { return target_; }

  // The "Leader:" box; the "Leader Style..." button is enabled with it.
  void SetLeaderEnabled(bool on) { leader_.enabled = on; }
  bool LeaderStyleEnabled() const { return leader_.enabled; }

  // The titles of the font and leader dialogs of this page.
  std::string FontTitle(PagePart part) const;
  std::string LeaderTitle() const;
  // What the dialogs give back on OK.
  void TakeFont(PagePart part, const CellFont& font) { fonts_[part] = font; }
  void TakeLeader(const RuleLeader& rule);

private:
  Kind kind_;
  std::array<std::string, kPageParts> texts_;
  std::array<CellFont, kPageParts> fonts_;
  RuleLeader leader_;
  bool skipFirst_ = false;
  std::optional<PagePart> target_;
};
