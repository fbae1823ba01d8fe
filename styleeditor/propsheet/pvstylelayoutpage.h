#pragma once

#include "styleeditor/propsheet/pvstyleproppage.h"

#include <array>
#include <string>

// The layout page: display, text alignment, margins and white space.
class PVStyleLayoutPage : public PVStylePropPage {
public:
  static constexpr int kTemplate = 1707;
  enum Control : int {
    kInline = 1016, kBlock = 1017, kMarginLeft = 1018, kMarginRight = 1019, kMarginTop = 1020,
    kMarginBottom = 1021, kAlignLeft = 1022, kAlignRight = 1023, kAlignCenter = 1024, kAlignInherit = 1025,
    kWhiteSpace = 1026, kPreview = 1027,
  };
  // The alignment boxes in the order of their values.
  static constexpr int kAlignments = 4;

  bool displayInline = false, displayBlock = false;
  // Left, right, center, inherit; at most one is ticked.
  std::array<bool, kAlignments> align{};
  // Left, right, top, bottom.
  std::array<std::u16string, 4> margins;
  // 0 the empty entry, then "normal", "pre", "nowrap", "inherit".
  int whiteSpace = 0;
  // Set when the white-space list was changed since the load: a value the
  // list does not hold stays otherwise.
  bool whiteSpaceChanged = false;

  int HelpTopic() const override { return 153; }
  std::u16string PreviewSample() const override;
  static const std::u16string* WhiteSpaceEntries(int* count);

protected:
  void Load(const PVCssNode& rule) override;
  void Write(PVCssNode& rule) const override;

private:
  // 0 none, 1 inline, 2 block, 3 another value.
  int displayState_ = 0;
  // 0 none, 1 to 4 the alignments, 5 another value.
  int alignState_ = 0;
};
