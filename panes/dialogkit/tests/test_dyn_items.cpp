#include "dyn_fakes.h"
#include "panes/dialogkit/pvdynbutton.h"
#include "panes/dialogkit/pvdyncheck.h"
#include "panes/dialogkit/pvdynstdbuttons.h"

#include <gtest/gtest.h>

namespace {

using dyntest::FakeSystem;
using dyntest::FakeWindow;
using dyntest::HookDialog;
using dyntest::RecordingTarget;

TEST(DynItems, AButtonDispatchesItsCommandWithTheDialogAndClosesIt) {
  FakeSystem system;
  RecordingTarget target;
  HookDialog dialog;
  auto* apply = new PVDynButton(u"Apply", nullptr, nullptr, 7, &dialog, true, 1234, &target);
  auto* send = new PVDynButton(u"Send", nullptr, nullptr, 8, &dialog, false, 99, &target);
  send->SetCommandText(u"argument");
  system.whileModal = [&](PVDynDialog& d, FakeWindow&) {
    d.OnControlCommand(8, 0);
    EXPECT_FALSE(system.ended);
    d.OnControlCommand(7, 0);
  };
  dialog.Show(true);
  ASSERT_EQ(target.seen.size(), 2u);
  EXPECT_EQ(target.seen[0].id, 99);
  EXPECT_EQ(target.seen[0].text, u"argument");
  EXPECT_EQ(target.seen[1].id, 1234);
  EXPECT_EQ(target.seen[1].pointer, &dialog);
  EXPECT_TRUE(system.ended);
  EXPECT_EQ(dialog.after.size(), 2u);
  (void)apply;
}

TEST(DynItems, CancelAndEscapeCloseWithoutACommand) {
  FakeSystem system;
  RecordingTarget target;
  for (const bool withCancelButton : {true, false}) {
    HookDialog dialog;
    new PVDynButton(u"OK", nullptr, nullptr, 1, &dialog, true, 50, &target);
    if (withCancelButton) AddDynDialogStdButton(nullptr, &dialog);
    system.whileModal = [](PVDynDialog& d, FakeWindow&) { d.OnControlCommand(2, 0); };
    dialog.Show(true);
    EXPECT_TRUE(system.ended) << withCancelButton;
    EXPECT_TRUE(target.seen.empty());
    EXPECT_TRUE(dialog.after.empty());
  }
}

TEST(DynItems, AFailingCommandIsReportedClearedAndLeavesTheDialogOpen) {
  FakeSystem system;
  RecordingTarget target;
  target.refuse = true;
  HookDialog dialog;
  new PVDynButton(u"Apply", nullptr, nullptr, 7, &dialog, true, 1234, &target);
  system.whileModal = [](PVDynDialog& d, FakeWindow&) { d.OnControlCommand(7, 0); };
  dialog.Show(true);
  EXPECT_EQ(target.reported, std::vector<PVInt32>{Failure::kSystemError});
  EXPECT_EQ(gCurrentFailure, nullptr);
  EXPECT_FALSE(system.ended);
  EXPECT_TRUE(dialog.after.empty());
}

TEST(DynItems, ACheckBoxActsOnlyWhenItsStateChanged) {
  FakeSystem system;
  HookDialog dialog;
  PVDynCheck* check = NewDynCheck(&dialog, 9, u"Wrap");
  check->SetInt(1);
  system.whileModal = [&](PVDynDialog& d, FakeWindow& window) {
    EXPECT_TRUE(window.control(9).checked);  // pushed in when attached
    d.OnControlCommand(9, 0);                // a click that was undone
    EXPECT_TRUE(dialog.after.empty());
    window.control(9).checked = false;
    d.OnControlCommand(9, 0);
  };
  dialog.Show(true);
  ASSERT_EQ(dialog.after.size(), 1u);
  EXPECT_EQ(dialog.after[0].id, 9);
  EXPECT_EQ(dialog.after[0].flag, 0);  // the box was cleared
  EXPECT_EQ(dialog.GetInt(9), 0);      // the last state read stays after the window is gone
}

TEST(DynItems, TheStandardButtonsAreNumberedCaptionedAndDefaulted) {
  HookDialog dialog;
  PVDynButton* ok = AddDynDialogOkButton(nullptr, &dialog, 77);
  PVDynButton* cancel = AddDynDialogStdButton(nullptr, &dialog);
  PVDynButton* extra = AddDynDialogExtraButton(nullptr, &dialog);
  EXPECT_EQ(ok->GetId(), 1);
  EXPECT_EQ(ok->GetText(), u"OK");
  EXPECT_EQ(ok->CommandId(), 77);
  EXPECT_EQ(dialog.GetDefaultId(), 1);
  EXPECT_EQ(cancel->GetId(), 2);
  EXPECT_EQ(cancel->GetText(), u"Cancel");
  EXPECT_TRUE(cancel->ClosesDialog());
  EXPECT_EQ(extra->GetId(), 4);
  EXPECT_FALSE(extra->ClosesDialog());
  EXPECT_EQ(AddDynDialogDismissButton(nullptr, &dialog)->GetText(), u"Close");
}

TEST(DynItems, FocusGoesToTheFirstListElseAnEditElseTheDefaultButton) {
  FakeSystem system;
  HookDialog dialog;
  AddDynDialogOkButton(nullptr, &dialog, 0);
  auto* check = NewDynCheck(&dialog, 9, u"Wrap");
  system.whileModal = [](PVDynDialog&, FakeWindow& window) {
    EXPECT_TRUE(window.control(1).focused);
    EXPECT_FALSE(window.control(9).focused);
  };
  dialog.Show(true);
  (void)check;
}

TEST(DynFrames, PictureButtonFacesFollowTheLookAndState) {
  struct Case {
    bool flat;
    int state;
    int first, third;
    bool greyed;
  } cases[] = {{false, 2, 3, 1, false}, {false, 0, 3, 0, false}, {true, 0, 2, 0, false},
               {true, 1, 2, 0, false},  {true, 4, 2, 1, false},  {true, 3, 2, 1, true}};
  for (const Case& c : cases) {
    const PVDynFrameArgs args = pvDynFrameArgs(c.flat, c.state);
    EXPECT_EQ(args.values[0], c.first);
    EXPECT_EQ(args.values[2], c.third);
    EXPECT_EQ(args.greyed, c.greyed);
  }
}

}  // namespace
