#include "cmdbars/pvcmdbarmgr.h"
#include "cmdbars/pvcustomizeflags.h"
#include "cmdbars/pvcustomizepage.h"
#include "cmdbars/pvcustomtoolbar.h"
#include "cmdbars/pvtoolbarmanager.h"
#include "cmdbars/pvtoolbarspage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kNew = 57600;
constexpr int kOpen = 57601;
constexpr int kSave = 57603;
constexpr int kStandardId = 59393;

// Showing a bar or changing its title only sets fields here, which the tests read in place of a
// screen.
class PageBar : public PVCustomToolBar {
public:
  using PVCustomToolBar::PVCustomToolBar;
  void ShowBar(bool show) override { shown = show; }
  bool IsBarShown() const override { return shown; }
  void OnTitleChanged(const std::u16string& text) override { title = text; }
  bool shown = true;
  std::u16string title;
};

// One object plays both host interfaces, so requests from the manager and from the page end up in
// the same records. Tests steer it by setting answer and newName before they call the page.
class PageHost : public PVToolBarHost, public PVToolbarsPageHost {
public:
  PVCustomToolBar* CreateUserBar(int barId) override {
    // The host owns the bar and the caller gets a plain pointer. Because the vector holds
    // pointers, that address stays good when it grows.
    userBars.push_back(std::make_unique<PageBar>(*manager, barId));
    return userBars.back().get();
  }
  void DestroyUserBar(PVCustomToolBar& bar) override {
    // Erasing the entry destroys the bar, so the reference passed in must not be used afterwards.
    std::erase_if(userBars, [&](const auto& kept) { return kept.get() == &bar; });
  }
  bool Ask(int message) override {
    asked.push_back(message);
    return answer;
  }
  void Tell(int message) override { told.push_back(message); }
  std::optional<std::u16string> AskNewToolbarName() override {
    // Notes whether customize mode is on while the name is asked for. The page is expected to
    // leave the mode for the question and to be back in it afterwards.
    customizingWhileAsked = manager->IsCustomizing();
    return newName;
  }
  void FloatNewBar(PVCustomToolBar&, int offset) override { offsets.push_back(offset); }
  std::u16string CaptionOf(const PVCustomToolBar& bar) const override {
    const PVCmdBar* model = manager->GetCmdBarMgr().FindBarByWindow(&bar);
    return model ? model->GetName() : u"?";
  }

  // Set by PageWorld, since the manager is built from this host and so cannot exist before it.
  // CreateUserBar and CaptionOf dereference it.
  PVToolBarManager* manager = nullptr;
  std::vector<std::unique_ptr<PageBar>> userBars;
  bool answer = true;
  std::optional<std::u16string> newName = u"Mine";
  // Starts true, so a false can only come from a question asked outside customize mode.
  bool customizingWhileAsked = true;
  std::vector<int> asked, told, offsets;
};

void addButtons(PVCmdBar& bar, const std::vector<int>& ids) {
  for (int id : ids) bar.Controls().AddControl(PVCBControl::kButton, id)->SetUid(static_cast<PVUid>(id));
}

std::vector<int> controlIds(const PVCmdBar& bar) {
  std::vector<int> ids;
  for (int position = 1; position <= bar.Controls().Count(); ++position)
    ids.push_back(bar.Controls().Item(position)->GetId());
  return ids;
}

// The application set with the menu bar and a standard bar (New Open)
// whose built-in definition also has Save; the Toolbars page shown.
struct PageWorld {
  PageWorld() {
    // Globals keep their values from one test to the next, so they are put back before the page is
    // used.
    gCustomizeSuppressModel = gMenuTreeStale = false;
    gMenuPageActive = nullptr;
    host.manager = &toolbars;
    addButtons(bars.GetBuiltInSet().AddBar(u"Standard", true), {kNew, kOpen, kSave});
    PVCmdBars& set = bars.GetApplicationSet();
    PVCmdBar& menu = set.AddBar(PVCmdBar::kMenuBarName, true);
    menu.AttachWindow(&menuBar);
    menu.SetShown(true);
    PVCmdBar& standardBar = set.AddBar(u"Standard", true);
    addButtons(standardBar, {kNew, kOpen});
    standardBar.AttachWindow(&standard);
    standardBar.SetShown(true);
    bars.ActivateSet(&set);
    // Cleared after the set is built, so that IsModified later tells of the test's own actions.
    set.ClearModified();
    page.AttachManager(toolbars);
    page.Fill({&standard, &menuBar});
    // Showing the page also turns customize mode on, which the tests take as their starting state.
    page.OnSetActive(0);
  }
  ~PageWorld() {
    // Leaves customize mode while the manager and the bars still exist.
    page.OnReset();
    bars.ActivateSet(nullptr);
    // User bars are built on the manager, and members are destroyed in reverse order, which would
    // end the manager before the host that owns these bars. Clearing them here lets them go first.
    host.userBars.clear();
  }
  PVCmdBars& Set() { return bars.GetApplicationSet(); }
  std::vector<int> EntryIds() const {
    std::vector<int> ids;
    for (const auto& entry : page.Entries()) ids.push_back(entry.barId);
    return ids;
  }

  // The order of these members matters: the manager is built from bars and host, and the bar
  // windows are built from the manager.
  PVCmdBarMgr bars;
  PageHost host;
  PVToolBarManager toolbars{bars, host};
  PageBar menuBar{toolbars, PVCustomToolBar::kMenuBarId, true};
  PageBar standard{toolbars, kStandardId};
  PVToolbarsPage page{host};
};

}  // namespace

TEST(ToolbarsPage, TheListShowsTheBarsAndTheMenuBarsCheckCannotBeCleared) {
  PageWorld world;
  ASSERT_EQ(world.EntryIds(), (std::vector<int>{kStandardId, PVCustomToolBar::kMenuBarId}));
  EXPECT_EQ(world.page.Entries()[1].text, u"Menu bar");
  EXPECT_EQ(world.page.GetSelection(), 0);
  EXPECT_EQ(world.page.GetNameText(), u"Standard");
  EXPECT_FALSE(world.page.IsNameEnabled());
  EXPECT_EQ(world.page.GetResetDeleteCaption(), PVToolbarsPage::kResetCaption);

  world.page.OnCheckToggled(1, false);
  EXPECT_TRUE(world.page.Entries()[1].checked);
  EXPECT_TRUE(world.menuBar.shown);
  // Has to be checked before the second toggle, which does modify the set.
  EXPECT_FALSE(world.Set().IsModified());

  world.page.OnCheckToggled(0, false);
  EXPECT_FALSE(world.page.Entries()[0].checked);
  EXPECT_FALSE(world.standard.shown);
  EXPECT_TRUE(world.Set().IsModified());
}

TEST(ToolbarsPage, ANewBarIsListedAtItsIdsPlaceCheckedAndSelected) {
  PageWorld world;
  world.page.OnNew();
  EXPECT_FALSE(world.host.customizingWhileAsked);
  EXPECT_TRUE(world.toolbars.IsCustomizing());
  ASSERT_EQ(world.host.userBars.size(), 1u);
  const PVCmdBar* mine = world.Set().FindBar(u"Mine");
  ASSERT_NE(mine, nullptr);
  EXPECT_FALSE(mine->IsBuiltIn());
  EXPECT_EQ(world.host.userBars[0]->title, u"Mine");
  EXPECT_EQ(world.EntryIds(), (std::vector<int>{kStandardId, PVCustomToolBar::kFirstUserBarId,
                                                PVCustomToolBar::kMenuBarId}));
  EXPECT_EQ(world.page.GetSelection(), 1);
  EXPECT_TRUE(world.page.Entries()[1].checked);
  EXPECT_EQ(world.host.offsets.size(), 1u);
  EXPECT_EQ(world.page.GetResetDeleteCaption(), PVToolbarsPage::kDeleteCaption);
  EXPECT_TRUE(world.page.IsNameEnabled());

  // A second bar, then the first goes: the next new bar takes the first's
  // id and its place before the second.
  world.host.newName = u"Second";
  world.page.OnNew();
  // OnResetOrDelete works on the selected entry, so Mine is selected again after Second was added.
  world.page.Select(1);
  world.page.OnResetOrDelete();
  EXPECT_EQ(world.host.asked.back(), PVToolbarsPage::kAskDelete);
  EXPECT_EQ(world.Set().FindBar(u"Mine"), nullptr);
  EXPECT_EQ(world.host.userBars.size(), 1u);
  // The index stays and the list moves up beneath it, so Second is now the selected bar.
  EXPECT_EQ(world.page.GetSelection(), 1);
  EXPECT_EQ(world.page.GetNameText(), u"Second");
  world.host.newName = u"Third";
  world.page.OnNew();
  EXPECT_EQ(world.EntryIds(), (std::vector<int>{kStandardId, PVCustomToolBar::kFirstUserBarId,
                                                PVCustomToolBar::kFirstUserBarId + 1, PVCustomToolBar::kMenuBarId}));
  EXPECT_EQ(world.page.Entries()[1].text, u"Third");
  EXPECT_EQ(world.page.GetSelection(), 1);

  // Cancelling the name dialog makes nothing.
  world.host.newName.reset();
  world.page.OnNew();
  // Still four: Standard, Third, Second and the menu bar.
  EXPECT_EQ(world.page.Entries().size(), 4u);
}

TEST(ToolbarsPage, NewBarsFloatAtOffsetsFrom5To100ThenAgainFrom5) {
  PVNewBarOffset offsets;
  std::vector<int> used;
  for (int bar = 0; bar < 21; ++bar) used.push_back(offsets.Next());
  EXPECT_EQ(used.front(), 5);
  // In steps of 5 the twentieth value is 20 * 5 = 100, and the twenty-first starts over.
  EXPECT_EQ(used[19], 100);
  EXPECT_EQ(used[20], 5);
}

TEST(ToolbarsPage, RenamingChecksTheNameAgainstTheOtherBars) {
  struct Case {
    const char16_t* name;
    bool accepted;
    int told;  // 0 nothing
    // What the list, the model and the window's title must all hold afterwards; a refused name
    // leaves the old one in all three.
    const char16_t* listed;
  };
  // The bar being renamed is called Mine. Giving it that same name again is accepted without a
  // notice, since it is compared with the other bars only.
  const Case cases[] = {
      {u"Standard", false, PVToolbarsPage::kNameTaken, u"Mine"},
      {u"Mine", true, 0, u"Mine"},
      {u"", false, PVToolbarsPage::kNameEmpty, u"Mine"},
      {u"Yours", true, 0, u"Yours"},
  };
  for (const Case& test : cases) {
    // A world for each case keeps the record of notices down to that case.
    PageWorld world;
    world.page.OnNew();
    const bool accepted = world.page.Rename(test.name);
    EXPECT_EQ(accepted, test.accepted) << std::string(test.name, test.name + std::char_traits<char16_t>::length(test.name));
    EXPECT_EQ(world.host.told, test.told ? std::vector<int>{test.told} : std::vector<int>{});
    EXPECT_EQ(world.page.Entries()[1].text, test.listed);
    EXPECT_NE(world.Set().FindBar(test.listed), nullptr);
    EXPECT_EQ(world.host.userBars[0]->title, test.listed);
    EXPECT_EQ(world.page.GetSelection(), 1);
    EXPECT_TRUE(world.page.Entries()[1].checked);
  }
}

TEST(ToolbarsPage, ALongNameIsCutTo128Characters) {
  PageWorld world;
  world.page.OnNew();
  // A name that is too long is cut, not refused: 200 characters still give true.
  ASSERT_TRUE(world.page.Rename(std::u16string(200, u'x')));
  EXPECT_EQ(world.page.Entries()[1].text.size(), PVToolbarsPage::kNameLimit);
}

TEST(ToolbarsPage, ABuiltInBarIsResetFromTheParentSetAfterItsQuestion) {
  PageWorld world;
  world.page.Select(0);
  EXPECT_EQ(world.page.GetResetDeleteCaption(), PVToolbarsPage::kResetCaption);
  // The reference is used across the reset, which changes the controls of this same bar object.
  PVCmdBar& standard = *world.Set().FindBar(u"Standard");

  world.host.answer = false;
  world.page.OnResetOrDelete();
  EXPECT_EQ(controlIds(standard), (std::vector<int>{kNew, kOpen}));

  world.host.answer = true;
  world.page.OnResetOrDelete();
  // Two entries, because the question was also asked the first time, when the answer was no and
  // the bar kept its two buttons.
  EXPECT_EQ(world.host.asked, (std::vector<int>{PVToolbarsPage::kAskReset, PVToolbarsPage::kAskReset}));
  EXPECT_EQ(controlIds(standard), (std::vector<int>{kNew, kOpen, kSave}));
  // The window has to follow the model: Save is back in both.
  EXPECT_EQ(world.standard.ButtonCount(), 3);
  EXPECT_FALSE(gCustomizeSuppressModel);
  EXPECT_TRUE(gMenuTreeStale);
}

TEST(ToolbarsPage, AUserBarStaysWhenTheDeleteQuestionIsAnsweredNo) {
  PageWorld world;
  world.page.OnNew();
  world.host.answer = false;
  world.page.OnResetOrDelete();
  EXPECT_EQ(world.host.asked, std::vector<int>{PVToolbarsPage::kAskDelete});
  EXPECT_NE(world.Set().FindBar(u"Mine"), nullptr);
  EXPECT_EQ(world.page.Entries().size(), 3u);
}

TEST(ToolbarsPage, ALockedBarCanNeitherBeResetNorRenamed) {
  PageWorld world;
  world.page.OnNew();
  world.Set().FindBar(u"Mine")->SetLocked(true);
  // The bar was selected before it was locked; selecting it again lets the page take the lock into
  // account.
  world.page.Select(1);
  EXPECT_FALSE(world.page.IsResetDeleteEnabled());
  EXPECT_FALSE(world.page.IsNameEnabled());
  // Called directly, as if the button were enabled, to show that the handler itself stops before
  // it asks.
  world.page.OnResetOrDelete();
  EXPECT_TRUE(world.host.asked.empty());
  EXPECT_NE(world.Set().FindBar(u"Mine"), nullptr);
}

TEST(ToolbarsPage, TheDisplaySettingsChangeAtOnceAndCancelBringsBackTheFirstOnes) {
  {
    // The blocks end the first world before the second is built, since both use the same globals.
    PageWorld world;
    ASSERT_TRUE(world.toolbars.IsShowToolTips());
    world.page.SetToolTips(false);
    EXPECT_FALSE(world.toolbars.IsShowToolTips());
    world.page.SetCoolLook(false);
    EXPECT_FALSE(world.toolbars.IsCoolLook());
    world.page.OnCancel();
    EXPECT_TRUE(world.toolbars.IsShowToolTips());
    EXPECT_TRUE(world.toolbars.IsCoolLook());
  }
  {
    PageWorld world;
    world.page.SetToolTips(false);
    world.page.OnOk();
    EXPECT_FALSE(world.toolbars.IsShowToolTips());
  }
}

TEST(CustomizePage, CustomizeModeLastsWhileAPageIsShown) {
  PageWorld world;
  EXPECT_TRUE(world.toolbars.IsCustomizing());
  EXPECT_TRUE(world.standard.IsCustomizeMode());
  world.page.OnKillActive();
  EXPECT_FALSE(world.toolbars.IsCustomizing());
  world.page.OnSetActive(2);
  EXPECT_EQ(gLastCustomizePage, 2);
  world.page.OnReset();
  EXPECT_FALSE(world.toolbars.IsCustomizing());
  // The world's constructor does not set this global, so the test puts it back itself.
  gLastCustomizePage = 0;
}
