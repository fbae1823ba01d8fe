#include "shell/bars/pvstylecombo.h"

#include "shell/app/pvappdocuments.h"

#include <gtest/gtest.h>

namespace {

TEST(StyleCombo, IsEmptyAndDisabledWithoutAnEditor) {
  for (int view : {0, 1, 2, 3, 4, 6}) EXPECT_EQ(pvStyleComboState(nullptr, view), PVStyleComboState()) << view;
  PVAppDocuments none;
  EXPECT_FALSE(pvActiveStyleComboState(none).enabled);
}

TEST(StyleCombo, AChoiceAppliesOnlyANameOtherThanTheOneShownWhenOpened) {
  PVStyleComboChoice choice;
  choice.OnDropDown(u"Paragraph");
  EXPECT_FALSE(choice.Accept(u"Paragraph"));  // opened and closed without a change
  EXPECT_FALSE(choice.Accept(u""));
  EXPECT_TRUE(choice.Accept(u"Heading 1"));
  EXPECT_FALSE(choice.Accept(u"Heading 1"));  // applied once
  choice.OnDropDown(u"Heading 1");
  EXPECT_TRUE(choice.Accept(u"Paragraph"));
}

}  // namespace
