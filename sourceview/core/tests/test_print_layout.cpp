#include "sourceview/core/srceditprintlayout.h"

#include <gtest/gtest.h>

namespace {

SrcEditPrintDevice device600() {
  SrcEditPrintDevice device;
  device.page = {0, 0, 5100, 6600};  // 8.5 by 11 inches
  device.headerLineHeight = 100;
  device.textLineHeight = 80;
  device.charWidth = 50;
  return device;
}

TEST(SrcEditPrintLayout, MarginsHeaderFooterAndTheNumberColumnShareThePage) {
  SrcEditPrintLayout layout;
  layout.ComputeLayout(device600(), 120, true);
  // Half an inch at 600 dots per inch is 300 pixels.
  EXPECT_EQ(layout.Body(), (SrcEditRect{300, 300, 4800, 6300}));
  EXPECT_EQ(layout.NumberColumn().right - layout.NumberColumn().left, 4 * 50) << "three digits and one more";
  EXPECT_EQ(layout.TextRect(), (SrcEditRect{500, 300, 4800, 6300})) << "no header or footer";
  EXPECT_EQ(layout.LinesPerPage(), 6000 / 80);
  EXPECT_EQ(layout.ColumnsPerLine(), 4300 / 50);

  layout.SetHeaderFooter({u"&[File]", u"", u""}, {u"", u"", u"&[Page]"});
  layout.ComputeLayout(device600(), 120, false);
  EXPECT_EQ(layout.HeaderRect(), (SrcEditRect{300, 300, 4800, 400}));
  EXPECT_EQ(layout.FooterRect(), (SrcEditRect{300, 6200, 4800, 6300}));
  // 1.5 text lines between the header and the text, and the text and the footer.
  EXPECT_EQ(layout.TextRect(), (SrcEditRect{300, 520, 4800, 6080}));
}

}  // namespace
