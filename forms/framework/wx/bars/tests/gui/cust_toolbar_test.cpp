// The customisable and combo bars: stored layouts, the customize dialog and
// the controls that sit on buttons.
#include "forms/framework/bars/toolbarstate.h"
#include "forms/framework/controls/coolcombo.h"
#include "forms/framework/util/larkflexsize.h"
#include "forms/framework/wx/bars/coolcombobar.h"
#include "forms/framework/wx/bars/custtoolbardialog.h"
#include "forms/framework/wx/controls/coolwxcombo.h"
#include "platform/guitest/pvguitest.h"
#include "platform/registry/pvappprofile.h"
#include "platform/registry/pvregistry.h"
#include "platform/ui/pvheadlessui.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/listbox.h>

#include <filesystem>
#include <unistd.h>

namespace {

// Takes a five-place bar through saving, restoring, customising and controls on buttons, and
// checks its command list after the steps. The fixture puts a profile, kept in a registry at a
// temporary path, and a headless interface in place before it makes the bar. The bar's button
// array is the state the steps share: the dialog, RestoreState and Serialize change it, and
// Commands reads it back. The bar's id is part of the stored value's name, ToolBar State(0xE800),
// so two bars with one id share one layout.
constexpr int kBarId = 0xE800;
constexpr std::u16string_view kSection = u"Form Bars";
// Commands that can be window ids too, as a control on a button takes its command as id.
constexpr PVInt32 kBold = 31001, kItalic = 31002, kColour = 31003, kAlign = 31004;
// A 16 x 16 picture of the forms toolkit: buttons of 23 pixels.
constexpr unsigned kPicture = 140;

// A separator has command 0 and keeps its place in the result, so the loaded set reads bold,
// italic, 0, colour, align.
std::vector<PVInt32> commandsOf(const std::vector<LarkToolBarButton>& buttons) {
  std::vector<PVInt32> ids;
  for (const LarkToolBarButton& button : buttons) ids.push_back(button.command);
  return ids;
}

// The registry is built from path and the profile from the registry, and members are built in the
// order of their declaration, so these three must stay in that order. The process id in the path
// keeps test programs that run side by side apart.
struct CustToolBar : ::testing::Test {
  CustToolBar()
      : path((std::filesystem::temp_directory_path() / ("lark-bars-gui-" + std::to_string(::getpid()))).string()),
        registry(path),
        profile(registry, u"Quenta") {
    LarkSetFormsProfile(&profile);
    pvSetUserInterface(&ui);
    frame = new wxFrame(nullptr, wxID_ANY, "Bars", wxPoint(10, 10), wxSize(400, 120));
    bar = new CCoolComboBar(frame, kBarId);
    // The 0 makes a separator, which takes a place on the bar but no picture: kAlign is at index 4
    // and has picture 3.
    const std::vector<PVInt32> commands{kBold, kItalic, 0, kColour, kAlign};
    EXPECT_TRUE(bar->LoadButtons(kPicture, commands));
    frame->Show();
  }
  ~CustToolBar() override {
    frame->Destroy();
    // Destroy leaves the frame to be deleted from the event loop. Pumping here lets that happen
    // while the profile and the interface are still in place.
    pvguitest::PumpEvents();
    pvSetUserInterface(nullptr);
    LarkSetFormsProfile(nullptr);
    std::filesystem::remove(path);
  }
  std::vector<PVInt32> Commands() const { return commandsOf(bar->GetButtonArray()); }
  // The bar's items as the toolkit lays them out: each command, -1 for the others.
  std::vector<int> ItemIds() const {
    std::vector<int> ids;
    for (std::size_t i = 0; i < bar->GetToolCount(); ++i) ids.push_back(bar->FindToolByIndex(int(i))->GetId());
    return ids;
  }
  std::string path;
  PVRegistry registry;
  PVAppProfile profile;
  PVHeadlessUserInterface ui{false};
  wxFrame* frame;
  CCoolComboBar* bar;
};

TEST_F(CustToolBar, TheLayoutIsSavedUnderTheBarsIdAndRestoredExactly) {
  bar->SetButtonArray({LarkCommandButton(kAlign, 3), LarkSeparatorButton(), LarkCommandButton(kBold, 0)});
  bar->SaveState(kSection);
  const std::optional<PVRegistry::Binary> block =
      registry.GetBinary(profile.SectionKey(kSection), u"ToolBar State(0xE800)");
  ASSERT_TRUE(block);
  // Three buttons take 64 bytes, 4 + 3 * 20; the single button saved at the end takes 24, 4 + 20.
  EXPECT_EQ(block->size(), 64u);

  auto* other = new CCustToolBar(frame, kBarId);
  const std::vector<PVInt32> commands{kBold, kItalic, 0, kColour, kAlign};
  other->LoadButtons(kPicture, commands);
  // With true the bar also remembers the section, so OnToolBarChange below can save without being
  // told where.
  other->RestoreState(kSection, true);
  EXPECT_EQ(commandsOf(other->GetButtonArray()), (std::vector<PVInt32>{kAlign, 0, kBold}));
  EXPECT_EQ(other->GetToolCount(), 3u);
  // Remembered: the next change is saved.
  other->SetButtonArray({LarkCommandButton(kItalic, 1)});
  other->OnToolBarChange();
  EXPECT_EQ(registry.GetBinary(profile.SectionKey(kSection), u"ToolBar State(0xE800)")->size(), 24u);
}

TEST_F(CustToolBar, TheDialogResetsToTheDefaultSetWithControlElseToWhereItStarted) {
  bar->SetButtonArray({LarkCommandButton(kItalic, 1), LarkCommandButton(kBold, 0)});
  {
    CCustToolBarDialog dialog(*bar);
    EXPECT_EQ(dialog.CurrentList()->GetCount(), 2u);
    // Available: a separator and the loaded buttons not on the bar.
    EXPECT_EQ(dialog.AvailableList()->GetCount(), 3u);
    dialog.CurrentList()->SetSelection(0);
    // The selection follows the moved button: italic goes from index 0 to 1 and stays selected, so
    // the removal that comes next takes italic and leaves bold.
    dialog.MoveSelected(1);
    EXPECT_EQ(Commands(), (std::vector<PVInt32>{kBold, kItalic}));
    dialog.RemoveSelected();
    EXPECT_EQ(Commands(), std::vector<PVInt32>{kBold});
    // Back to italic and bold, the buttons the bar had when the dialog was made, not the five it
    // was loaded with.
    dialog.Reset(false);
    EXPECT_EQ(Commands(), (std::vector<PVInt32>{kItalic, kBold}));
    dialog.Reset(true);
    EXPECT_EQ(Commands(), (std::vector<PVInt32>{kBold, kItalic, 0, kColour, kAlign}));
    EXPECT_EQ(ItemIds().size(), 5u) << "the bar shows what the dialog did";
    dialog.Show();
    ASSERT_TRUE(pvguitest::WaitUntilPainted(dialog));
    EXPECT_FALSE(pvguitest::SaveScreenshot(dialog, "customize-toolbar").empty());
    dialog.ShowHelp();
  }
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].text, u"Help not implemented!");
  // The dialog died with the block above, and the bar's adjusting state must end with it.
  EXPECT_FALSE(bar->Model().IsAdjusting());
}

// Closes the customize dialog once it runs modally; tries again while it is not up yet.
void closeDialogWhenUp(bool& seen, int tries) {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<CCustToolBarDialog*>(window); dialog && dialog->IsModal()) {
      seen = true;
      dialog->EndModal(wxID_CANCEL);
      return;
    }
  // Each retry is queued with one try fewer, which gives the dialog time to open; at 0 the search
  // ends and seen stays false. The queued calls hold seen by reference, so it has to outlive them.
  if (tries > 0) wxTheApp->CallAfter([&seen, tries] { closeDialogWhenUp(seen, tries - 1); });
}

TEST_F(CustToolBar, ARightClickOpensTheCustomizeDialog) {
  wxMouseEvent click(wxEVT_RIGHT_DOWN);
  click.SetPosition(bar->GetButtonRect(0).GetPosition() + wxPoint(3, 3));
  click.SetEventObject(bar);
  // The closer is queued after this returns, so the dialog has to open later, from the event loop.
  // A modal loop begun inside the click's handler would hold the test here with nothing to end it.
  bar->GetEventHandler()->ProcessEvent(click);
  bool seen = false;
  wxTheApp->CallAfter([&seen] { closeDialogWhenUp(seen, 1000); });
  EXPECT_TRUE(pvguitest::WaitUntil([&] { return seen; }));
  EXPECT_TRUE(pvguitest::WaitUntil([&] { return !bar->Model().IsAdjusting(); })) << "the snapshot goes with the dialog";
}

TEST_F(CustToolBar, ARemovedButtonHidesItsControlAndAddingItBackShowsItInPlace) {
  ASSERT_TRUE(bar->CreateItemControl(std::make_unique<CCoolCombo>(), kColour));
  CoolWxCombo* combo = bar->GetItemControl(kColour);
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(bar->GetButtonSize().x, 23);
  EXPECT_EQ(bar->GetComboWidth(), 33);
  EXPECT_EQ(LarkSeparatorWidth(bar->GetButtonArray()[3]), 33) << "the button became the placeholder";
  EXPECT_EQ(combo->GetSize().x, 33);
  EXPECT_TRUE(combo->IsShown());

  CCustToolBarDialog dialog(*bar);
  // The separator holds index 2, so index 3 is kColour, the combo's button.
  dialog.CurrentList()->SetSelection(3);
  dialog.RemoveSelected();
  EXPECT_FALSE(combo->IsShown());
  EXPECT_EQ(Commands(), (std::vector<PVInt32>{kBold, kItalic, 0, kAlign}));

  // The combo's button comes back from the available list, before kAlign.
  dialog.CurrentList()->SetSelection(3);
  // Entry 0 is the separator and kColour is the one loaded button off the bar, so entry 1 is the
  // combo's.
  const int available = dialog.AvailableList()->FindString(dialog.AvailableList()->GetString(1));
  dialog.AvailableList()->SetSelection(available);
  dialog.AddSelected();
  EXPECT_EQ(Commands(), (std::vector<PVInt32>{kBold, kItalic, 0, kColour, kAlign}));
  EXPECT_TRUE(combo->IsShown());
  const int index = bar->GetToolIndex(kColour);
  ASSERT_GE(index, 0);
  // The same combo comes back: removing its button hid it and did not destroy it.
  EXPECT_EQ(bar->FindToolByIndex(index)->GetWindow(), combo);
  EXPECT_EQ(combo->GetPosition().x, bar->GetButtonRect(std::size_t(index)).x);
  // A command that is not on the bar places nothing and is no failure.
  EXPECT_TRUE(bar->CreateItemControl(std::make_unique<CCoolCombo>(), 31999));
  EXPECT_EQ(bar->GetItemControl(31999), nullptr);
}

TEST_F(CustToolBar, TheSeparatorWidthOfTheProfileAppliesAtTheNextChange) {
  profile.WriteInt(kSection, u"Separator Width", 12);
  bar->RestoreState(kSection, false);
  EXPECT_EQ(LarkSeparatorWidth(bar->GetButtonArray()[2]), 8) << "no saved layout: nothing changed yet";
  bar->OnToolBarChange();
  EXPECT_EQ(LarkSeparatorWidth(bar->GetButtonArray()[2]), 12);
  EXPECT_EQ(bar->FindToolByIndex(2)->GetSpacerPixels(), 12) << "wider than 8: a gap, not an etched line";

  // With a saved layout it applies at once.
  bar->SaveState(kSection);
  profile.WriteInt(kSection, u"Separator Width", 6);
  // The profile's 6 replaces the 12 the bar had, and being no wider than 8 it gives an etched line
  // again.
  bar->RestoreState(kSection, false);
  EXPECT_EQ(LarkSeparatorWidth(bar->GetButtonArray()[2]), 6);
  EXPECT_EQ(bar->FindToolByIndex(2)->GetKind(), wxITEM_SEPARATOR);
  EXPECT_EQ(bar->GetButtonRect(2).width, 6);
}

TEST_F(CustToolBar, ADamagedArchiveLeavesTheButtons) {
  CSLArchiveWriter writer;
  LarkWriteToolBarState(writer, std::vector{LarkCommandButton(kAlign, 3)});
  CSLArchiveReader reader(writer.Bytes());
  bar->Serialize(reader);
  EXPECT_EQ(Commands(), std::vector<PVInt32>{kAlign});
  // Without its last two bytes the archive ends inside its data. The bar must keep the button the
  // whole archive gave it and not end up empty.
  std::vector<PVUInt8> cut(writer.Bytes().begin(), writer.Bytes().end() - 2);
  CSLArchiveReader damaged(cut);
  bar->Serialize(damaged);
  EXPECT_EQ(Commands(), std::vector<PVInt32>{kAlign});
}

}  // namespace
