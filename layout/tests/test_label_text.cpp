// A label's text keeps every unit, empty texts hold nothing, and a text past
// 65,535 units keeps its whole length.
#include "layout/boxes/pvlabeltext.h"

#include <gtest/gtest.h>

#include <string>

TEST(LabelText, KeepsTheTextWholeAndHoldsNothingWhenEmpty) {
  const std::u16string longText(70000, u'x');
  for (const std::u16string& text : {std::u16string(), std::u16string(u"p"), std::u16string(u"/sect1"), longText}) {
    const PVLabelText label(text);
    EXPECT_EQ(label.empty(), text.empty());
    EXPECT_EQ(label.View(), text);
  }
  const PVLabelText none;
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(std::u16string_view(none), u"");
}
