/*
 * Tests combos, history combos and check groups on the fake window system, covering entries, drop
 * heights, selection and masks. Each test creates the FakeSystem first and then a HookDialog with
 * its items. Modal tests check the window inside whileModal, since it is gone once Show returns,
 * and afterwards test only what the items themselves remember. Modeless tests reach their controls
 * through system.current or system.toolControls.
 */
#include "dyn_fakes.h"
#include "panes/dialogkit/pvdyncheck.h"
#include "panes/dialogkit/pvdyncheckgroup.h"
#include "panes/dialogkit/pvdyncombo.h"
#include "panes/dialogkit/pvdynhistorycombo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dyntest::FakeSystem;
using dyntest::FakeWindow;
using dyntest::HookDialog;

TEST(DynHistoryCombo, TheDropDownGrowsWhileItHoldsFewerThanTenEntries) {
  FakeSystem system;
  HookDialog dialog;
  PVDynHistoryCombo* combo = NewDynHistoryCombo(&dialog, 12, u"Find", 20);
  system.whileModal = [&](PVDynDialog&, FakeWindow& window) {
    // Twelve different entries, "entry a" to "entry l", added while the control exists, so each
    // one can resize the drop-down.
    for (int i = 0; i < 12; ++i) combo->AddEntry((u"entry " + std::u16string(1, char16_t(u'a' + i))).c_str());
    combo->AddEntry(u"entry a");  // known: neither added nor grown
    const dyntest::FakeControl& control = window.control(12);
    EXPECT_EQ(control.entries.size(), 12u);
    std::vector<int> expected;
    // Nine heights, for 1 to 9 entries, each two items taller than the count: 15 x 3 = 45 up to 15
    // x 11 = 165. The tenth entry and later ones add none.
    for (int count = 1; count < 10; ++count) expected.push_back(control.itemHeight * (count + 2));
    EXPECT_EQ(control.dropHeights, expected);
  };
  // Runs whileModal to its end, so the callback must be set before this call.
  dialog.Show(true);
  // The window is gone by now, so the text comes from the combo's own history, which keeps the
  // order of adding.
  EXPECT_EQ(std::u16string(combo->GetEntryText(3)), u"entry d");
  EXPECT_EQ(std::u16string(combo->GetEntryText(99)), u"entry a");  // outside the history: the first
}

TEST(DynHistoryCombo, EntriesOfTwoHundredFiftySixCharactersReadAsEmpty) {
  FakeSystem system;
  HookDialog dialog;
  PVDynHistoryCombo* history = NewDynHistoryCombo(&dialog, 12, u"Find", 20);
  PVDynCombo* combo = AddDynCombo(&dialog, 13, u"Kind", 20, nullptr, nullptr);
  // The two sides of the limit: 255 characters read back whole, 256 read as empty while the entry
  // keeps its index. Both are added before a window exists and read while one does.
  const std::u16string longest(255, u'x'), tooLong(256, u'y');
  history->AddEntry(longest.c_str());
  history->AddEntry(tooLong.c_str());
  combo->AddEntry(longest.c_str(), 0);
  combo->AddEntry(tooLong.c_str(), 1);
  system.whileModal = [&](PVDynDialog&, FakeWindow&) {
    EXPECT_EQ(std::u16string(history->GetEntryText(0)), longest);
    EXPECT_EQ(std::u16string(history->GetEntryText(1)), u"");
    EXPECT_EQ(std::u16string(combo->GetEntryText(0)), longest);
    EXPECT_EQ(std::u16string(combo->GetEntryText(1)), u"");
  };
  dialog.Show(true);
}

TEST(DynCombo, EntriesAndTheSelectionSurviveAWindowShownAgain) {
  FakeSystem system;
  HookDialog dialog(false);
  PVDynCombo* combo = AddDynCombo(&dialog, 13, u"Kind", 20, nullptr, nullptr);
  // The last argument, 7, is what the end of the test reads back as data1.
  combo->AddEntry(u"element", 0, {}, 7);
  combo->AddEntry(u"attribute", 1);
  // No window exists yet, so finding the index from the text must work on the combo's own entries.
  combo->SetString(u"attribute");
  EXPECT_EQ(combo->GetInt(), 1);
  // The second run shows that the control is filled again from the combo; comparing whole lists
  // would also expose entries added twice.
  for (int run = 0; run < 2; ++run) {
    dialog.Show(true);
    // Stops the test here, as the next lines dereference current.
    ASSERT_NE(system.current, nullptr);
    EXPECT_EQ(system.current->control(13).entries, (std::vector<std::u16string>{u"element", u"attribute"}));
    EXPECT_EQ(system.current->control(13).selection, 1);
    EXPECT_EQ(std::u16string(combo->GetString()), u"attribute");
    dialog.Show(false);
  }
  EXPECT_EQ(combo->GetEntries()[0].data1, 7);
}

TEST(DynCombo, AComboOfAToolPanelIsMadeDirectlyWithItsEntries) {
  FakeSystem system;
  HookDialog panel(false);
  PVDynCombo* combo = AddDynCombo(&panel, 14, u"", 12, nullptr, nullptr);
  combo->MoveTo({10, 6});
  combo->AddEntry(u"Normal", 0);
  combo->AddEntry(u"Heading", 1);
  // The dialog is never shown; the control comes straight from CreateToolControl, which is why it
  // is looked up in toolControls.
  combo->CreateControl(nullptr);
  ASSERT_EQ(system.toolControls.size(), 1u);
  const dyntest::FakeControl& control = *system.toolControls[0];
  EXPECT_EQ(control.record.extendedStyle, PVDynTemplate::kClientEdge);
  // Placed at 10, 6, the control is expected 2 further right and 3 higher.
  EXPECT_EQ(control.record.pixels.left, 12);
  EXPECT_EQ(control.record.pixels.top, 3);
  EXPECT_EQ(control.record.pixels.Height(), 220);
  EXPECT_EQ(control.entries, (std::vector<std::u16string>{u"Normal", u"Heading"}));
  combo->SetString(u"Heading");
  EXPECT_EQ(combo->GetInt(), 1);
}

TEST(DynCheckGroup, TheValueIsAMaskAndAClickReportsItsBox) {
  FakeSystem system;
  HookDialog dialog;
  PVDynCheckGroup* group = NewDynCheckGroup(&dialog, 5, u"Show");
  PVDynCheck* boxes[] = {group->AddEntry(u"tags", 0), group->AddEntry(u"names", 1), group->AddEntry(u"ids", 2)};
  EXPECT_EQ(dialog.GetNext(), group);  // the boxes left the dialog's chain
  EXPECT_EQ(group->GetNext(), nullptr);
  // Child indexes count from 1, so the second box has index 2 and id 15 x 100 + 2 = 1502.
  EXPECT_EQ(boxes[1]->GetId(), DynChildId(5, 2));
  EXPECT_GT(boxes[1]->GetLeft(), boxes[0]->GetLeft());
  // 5 is 1 + 4: the first and third boxes are on, the second is off.
  group->SetInt(5);
  system.whileModal = [&](PVDynDialog& d, FakeWindow& window) {
    EXPECT_TRUE(window.control(boxes[0]->GetId()).checked);
    EXPECT_FALSE(window.control(boxes[1]->GetId()).checked);
    EXPECT_EQ(d.GetInt(5), 5);
    // A click takes two steps, since the fake notifies nobody: first the box changes, then the
    // dialog gets the command.
    window.control(boxes[1]->GetId()).checked = true;
    d.OnControlCommand(boxes[1]->GetId(), 0);
  };
  dialog.Show(true);
  ASSERT_EQ(dialog.after.size(), 1u);
  // The report carries the group's id, not the id 1502 of the box, and its value is 1, not the
  // group's mask.
  EXPECT_EQ(dialog.after[0].id, 5);
  EXPECT_EQ(dialog.after[0].flag, 1);
  EXPECT_EQ(dialog.after[0].value, 1);
  // Read after the window has closed: the second box adds 2 to the earlier 5.
  EXPECT_EQ(group->GetInt(), 7);
}

}  // namespace
