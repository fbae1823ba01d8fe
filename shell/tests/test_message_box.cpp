/*
 * Checks the plan made before a message box is shown: whether to show it, with which caption and
 * style, or which answer to give in its place.
 */
#include "platform/ui/pvmsgbox.h"
#include "shell/app/pvappmessagebox.h"

#include <gtest/gtest.h>

namespace {

TEST(AppMessageBox, WithTheInterfaceOffTheDefaultAnswerComesBack) {
  const std::pair<unsigned, int> cases[] = {
      {pvmb::kOk, pvid::kOk},           {pvmb::kOkCancel, pvid::kOk},  {pvmb::kAbortRetryIgnore, pvid::kAbort},
      {pvmb::kYesNoCancel, pvid::kYes}, {pvmb::kYesNo, pvid::kYes},    {pvmb::kRetryCancel, pvid::kRetry},
  };
  for (const auto& [style, answer] : cases) {
    // The icon bits are added to show that only the button set decides the answer, which is that
    // set's first button.
    const PVMessageBoxPlan plan = pvPlanMessageBox(style | pvmb::kIconQuestion, false, true, u"C", u"App");
    EXPECT_FALSE(plan.show);
    EXPECT_EQ(plan.answer, answer) << style;
  }
}

TEST(AppMessageBox, CaptionAndModalityBeforeStartUpIsComplete) {
  // Before start-up is complete, task modal becomes system modal while the button bits pass
  // through unchanged. An empty caption falls back to the application's name.
  PVMessageBoxPlan plan = pvPlanMessageBox(pvmb::kTaskModal | pvmb::kYesNo, true, false, u"", u"App");
  EXPECT_TRUE(plan.show);
  EXPECT_EQ(plan.caption, u"App");
  EXPECT_EQ(plan.style, pvmb::kSystemModal | pvmb::kYesNo);
  plan = pvPlanMessageBox(pvmb::kTaskModal, true, true, u"Quenta", u"App");
  EXPECT_EQ(plan.caption, u"Quenta");
  EXPECT_EQ(plan.style, pvmb::kTaskModal);
}

}  // namespace
