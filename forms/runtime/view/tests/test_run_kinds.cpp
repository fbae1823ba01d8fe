// The combo and edit kinds in a running form: their windows' ids and their
// accelerators in the view's maps, and their notifications taking the road
// of the view's commands.
#include "forms/framework/testkinds/larkmemorywindows.h"
#include "forms/kinds/larkcheck.h"
#include "forms/kinds/larkcombo.h"
#include "forms/kinds/larkedit.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/kinds/larkradio.h"
#include "forms/runtime/view/tests/larkruntestform.h"

namespace {

// Puts a combo and an edit on the form, both with an accelerator and a change script, but leaves
// the start to the tests so they can add objects or change properties first.
class RunKinds : public LarkRunFormTest {
protected:
  void SetUp() override {
    LarkRunFormTest::SetUp();
    LarkRegisterKindClasses();
    combo_ = Add<CComboRt>("Colour", {10, 10, 150, 34});
    combo_->m_nComboType = PVInt32(kLarkCbsDropDown);
    combo_->m_items.m_items = {{"Red", 1}, {"Green", 2}};
    combo_->m_nAccelerator = 'C';
    edit_ = Add<CEditLongOb>("Amount", {10, 50, 150, 74});
    edit_->m_nAccelerator = 'N';
    edit_->m_strText = "12";
    edit_->m_bindClick.SetCode("amount changed");
    combo_->m_bindClick.SetCode("colour changed");
    view_.SetUpdateMode(2);
  }
  // Usable only while the form runs: before Run a control has no child window, and the cast relies
  // on the windows being the in-memory ones.
  LarkMemoryChildWindow& WindowOf(CLarkCtrl& control) {
    return *static_cast<LarkMemoryChildWindow*>(control.GetChildWindow());
  }
  bool Ran(const std::string& code) const {
    // Exactly one run counts, so a notification delivered twice fails just like one that is lost.
    return std::count(scripts_->ran.begin(), scripts_->ran.end(), code) == 1;
  }

  CComboRt* combo_ = nullptr;
  CEditLongOb* edit_ = nullptr;
};

TEST_F(RunKinds, TheirWindowsIdsAndAcceleratorsAreTheViewsAtEveryStart) {
  // The second pass shows that a start after Stop fills the maps again for the same objects. The
  // ids are read inside the loop, so they need not be equal from one start to the next.
  for (int start = 0; start < 2; ++start) {
    ASSERT_TRUE(view_.Run(false));
    ASSERT_TRUE(combo_->GetChildWindow() && edit_->GetChildWindow());
    const PVInt32 ids[] = {combo_->GetChildWindow()->GetControlId(), edit_->GetChildWindow()->GetControlId()};
    EXPECT_GE(ids[0], 0x6F00) << "start " << start;
    EXPECT_EQ(view_.FindControl(PVUInt16(ids[0])), combo_);
    EXPECT_EQ(view_.FindControl(PVUInt16(ids[1])), edit_);
    // The combo's edit part reports under a fixed id of its own, which must lead to the combo as
    // its window id does.
    EXPECT_EQ(view_.FindControl(PVUInt16(CLarkCtrl::kComboEditPart)), combo_) << "the combo's edit part";
    // The accelerator was set as 'C', so finding it by 'c' shows that case is ignored.
    EXPECT_EQ(view_.FindMnemonic('c'), combo_);
    EXPECT_EQ(view_.FindMnemonic('N'), edit_);
    view_.Stop(true);
  }
}

TEST_F(RunKinds, AltAndTheAcceleratorFocusesTheKindAndSelectsAnEditsText) {
  ASSERT_TRUE(view_.Run(false));
  EXPECT_TRUE(view_.PreTranslateKey({LarkKeyMessage::kSysChar, 'n'}));
  EXPECT_TRUE(WindowOf(*edit_).focused);
  EXPECT_EQ(WindowOf(*edit_).edit.selStart, 0);
  EXPECT_EQ(WindowOf(*edit_).edit.selEnd, -1);
  EXPECT_TRUE(view_.PreTranslateKey({LarkKeyMessage::kSysChar, 'C'}));
  EXPECT_TRUE(WindowOf(*combo_).focused);
}

TEST_F(RunKinds, AScriptsNewAcceleratorTakesThePlaceOfTheOld) {
  ASSERT_TRUE(view_.Run(false));
  edit_->SetAccelerator('M');
  EXPECT_EQ(view_.FindMnemonic('M'), edit_);
  EXPECT_FALSE(view_.PreTranslateKey({LarkKeyMessage::kSysChar, 'N'})) << "the old character stands for nothing";
  // Zero takes the accelerator away, so 'M' must be gone from the view's map as well.
  edit_->SetAccelerator(0);
  EXPECT_FALSE(view_.PreTranslateKey({LarkKeyMessage::kSysChar, 'M'}));
}

TEST_F(RunKinds, WhatTheUserDoesReachesTheObjectsThroughTheView) {
  ASSERT_TRUE(view_.Run(false));
  scripts_->ran.clear();
  // Typing adds to the text, so "12" becomes "123". Picking row 1 selects Green, the second row,
  // whose value is 2.
  WindowOf(*edit_).UserType("3");
  WindowOf(*combo_).UserPick(1);
  EXPECT_EQ(edit_->m_strText, "123");
  EXPECT_EQ(combo_->m_nSelValue, 2u);
  EXPECT_TRUE(Ran("amount changed"));
  EXPECT_TRUE(Ran("colour changed"));
  EXPECT_TRUE(view_.IsModified());

  scripts_->ran.clear();
  // The window still takes the typed character, but its notification is dropped, so the object
  // keeps its old text and no script runs.
  view_.SetUpdateLock(true);
  WindowOf(*edit_).UserType("4");
  view_.SetUpdateLock(false);
  EXPECT_EQ(edit_->m_strText, "123") << "the update lock keeps notifications from the objects";
  EXPECT_TRUE(scripts_->ran.empty());
}

TEST_F(RunKinds, AStopAskedForInOnChangeEndsTheRun) {
  // The stop is asked for while the edit's own notification is still being handled. The view
  // therefore only posts the end of the run, and the objects go when the posted work is carried
  // out.
  scripts_->onRun = [this](const std::string& code, SLEventArgs*) {
    if (code == "amount changed") view_.OnScriptStopped(&view_);
  };
  ASSERT_TRUE(view_.Run(false));
  WindowOf(*edit_).UserType("5");
  ASSERT_EQ(window_.posted.size(), 1u) << "the end of the run";
  window_.RunPosted();
  EXPECT_EQ(view_.GetObjectCount(), 0u);
}

TEST_F(RunKinds, CaptionedKindsAnswerToTheirMnemonicsAndTheBlankChoiceToNothing) {
  auto* urgent = Add<CCheckOb>("Urgent", {10, 90, 150, 110});
  urgent->m_strText = "&Urgent";
  auto* side = Add<CRadioOb>("Side", {10, 120, 150, 170});
  side->m_items.m_items = {{"&Left", 1}, {"Right", 2}, {"&Middle", 3}};
  edit_->m_nAccelerator = ' ';
  std::vector<PVUInt16> words;
  // Right has no marked letter, so three choices give two accelerators, stored as capitals.
  EXPECT_EQ(side->AppendAccelerator(words), 2u);
  EXPECT_EQ(words, (std::vector<PVUInt16>{'L', 'M'}));
  // The result is the length of the whole list and not the number added: the edit adds nothing,
  // yet 2 comes back.
  EXPECT_EQ(edit_->AppendAccelerator(words), 2u) << "the blank stands for no accelerator";
  ASSERT_TRUE(view_.Run(false));
  EXPECT_EQ(view_.FindMnemonic('u'), urgent);
  EXPECT_EQ(view_.FindMnemonic('L'), side);
  EXPECT_EQ(view_.FindMnemonic('M'), side);
  EXPECT_EQ(view_.FindMnemonic(' '), nullptr);
  EXPECT_TRUE(view_.PreTranslateKey({LarkKeyMessage::kSysChar, 'u'}));
  EXPECT_TRUE(WindowOf(*urgent).focused);
}

// An edit box that counts the view's news of a changed form.
class WatchingEdit : public CEditLongOb {
public:
  void OnFormChanged() override { ++formChanges; }
  int formChanges = 0;
};

TEST_F(RunKinds, AnAcceptedChangeTellsEveryControlThatTheFormChanged) {
  auto* watching = new WatchingEdit;
  watching->m_strName = "Watching";
  view_.AddObject(watching);
  watching->SetRect({10, 90, 150, 114});
  ASSERT_TRUE(view_.Run(false));
  // The change is made in another control, so the count shows that the news goes beyond the one
  // that changed.
  WindowOf(*edit_).UserType("3");
  EXPECT_EQ(watching->formChanges, 1);
  view_.SetUpdateLock(true);
  // A change held back by the update lock must send no news either, so the count stays at 1.
  WindowOf(*edit_).UserType("4");
  view_.SetUpdateLock(false);
  EXPECT_EQ(watching->formChanges, 1) << "no change reached the form";
}

}  // namespace
