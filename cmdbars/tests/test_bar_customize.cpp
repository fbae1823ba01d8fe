/*
 * Checks that a toolbar window and its bar in the command bar model stay in step while buttons are
 * created, inserted, removed and dragged. World builds the model, the manager and two fake
 * windows; a test then presses and drops through PVBarDrag or calls a window directly, and
 * compares the buttons shown with those the model's visible controls would make. Whether a change
 * reaches the model depends on customize mode, quick drag and several global flags, which World
 * resets at both ends of its life. The later tests turn to the manager: its panes, tool tips,
 * command texts and image strips.
 */
#include "base/pvrc/pvinigetters.h"
#include "cmdbars/pvbardrag.h"
#include "cmdbars/pvcmdbarmgr.h"
#include "cmdbars/pvcustomizeflags.h"
#include "cmdbars/pvcustomtoolbar.h"
#include "cmdbars/pvtoolbarmanager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// World uses these command ids as the controls' uids too. In the lists of the tests 0 stands for a
// separator, so no button may have that id.
constexpr int kBold = 57610;
constexpr int kItalic = 57611;
constexpr int kUnderline = 57612;
constexpr int kNew = 57600;
constexpr int kOpen = 57601;

// A bar window that only counts its repaints.
class FakeBar : public PVCustomToolBar {
public:
  using PVCustomToolBar::PVCustomToolBar;
  void ShowBar(bool show) override { shown = show; }
  bool IsBarShown() const override { return shown; }
  // The base is still called after counting, so the fake takes its buttons the way the real bar
  // does.
  void OnControlsChanged() override {
    ++shownAnew;
    PVCustomToolBar::OnControlsChanged();
  }
  bool shown = true;
  int repaints = 0;
  int shownAnew = 0;  // the buttons taken anew from the model

protected:
  void Repaint() override { ++repaints; }
};

// The frame: it makes and destroys the author's bars and keeps one image
// strip per command.
class FakeHost : public PVToolBarHost {
public:
  // The host owns the bar; the pointer handed out is good until DestroyUserBar or until the list
  // is cleared.
  PVCustomToolBar* CreateUserBar(int barId) override {
    userBars.push_back(std::make_unique<FakeBar>(*manager, barId));
    return userBars.back().get();
  }
  void DestroyUserBar(PVCustomToolBar& bar) override {
    // Erasing the owner destroys the window, so neither the caller nor a test may use the
    // reference afterwards. A bar that is not in the list changes nothing.
    std::erase_if(userBars, [&](const auto& kept) { return kept.get() == &bar; });
  }
  bool CopyImageStrip(int commandId, const PVImageStrip& images) override {
    // Only a command that already has an entry takes a strip; a test enters one by hand with width
    // 0 to make the copy succeed.
    if (!strips.count(commandId)) return false;
    strips[commandId] = images.width;
    return true;
  }
  void ApplyButtonSize(bool large) override { calls.push_back(large ? u"large" : u"small"); }
  // CreateUserBar uses this without a check, so World sets it before any bar can be asked for.
  PVToolBarManager* manager = nullptr;
  std::vector<std::unique_ptr<FakeBar>> userBars;
  std::map<int, int> strips;  // command -> width of the strip copied over it
  std::vector<std::u16string> calls;
};

class FakePane : public PVBarPane {
public:
  explicit FakePane(std::u16string name) : name(std::move(name)) {}
  std::u16string GetPaneName() const override { return name; }
  void EnablePane(bool on) override { enabled = on; }
  std::u16string name;
  bool enabled = true;
};

// Switches customization off and has no value for any other name.
class NoCustomizing : public PVIniValueSource {
public:
  std::optional<std::u16string> FindValue(std::u16string_view name) const override {
    if (name == u"enable_toolbar_customization") return u"0";
    return std::nullopt;
  }
};

// The flags are globals of the whole process: one left set by a test would change what the next
// one reports to the model.
void resetFlags() {
  gCustomizeSuppressModel = gInsertReentry = gMenuPageEditing = gMenuTreeStale = gButtonInserted = false;
  gMenuPageActive = nullptr;
}

// The application set with a formatting bar (Bold Italic | Underline) and a
// standard bar (New Open), each shown in a fake window.
struct World {
  World() {
    resetFlags();
    host.manager = &toolbars;
    PVCmdBars& set = bars.GetApplicationSet();
    AddBar(set, u"Formatting", {kBold, kItalic, 0, kUnderline}, formatting);
    AddBar(set, u"Standard", {kNew, kOpen}, standard);
    // The set becomes the active one only when both bars are complete and have their windows.
    bars.ActivateSet(&set);
    // Whatever the building has marked is cleared, so IsModified tells of the test's own changes
    // alone.
    set.ClearModified();
  }
  ~World() {
    // The members go after this body has run, so no set is active any more when the windows and
    // the manager are destroyed.
    bars.ActivateSet(nullptr);
    resetFlags();
  }
  // A 0 makes no control; it lets the next one begin a group. Bold, Italic, 0, Underline gives
  // three controls, with the group flag on Underline, but four buttons in the window. A 0 at the
  // end of the list would have no effect.
  void AddBar(PVCmdBars& set, const std::u16string& name, const std::vector<int>& ids, FakeBar& window) {
    PVCmdBar& bar = set.AddBar(name, true);
    bool group = false;
    for (int id : ids) {
      if (id == 0) {
        group = true;
        continue;
      }
      PVCBControl& control = *bar.Controls().AddControl(PVCBControl::kButton, id);
      control.SetUid(static_cast<PVUid>(id));
      control.SetBeginGroup(group);
      // The flag holds for one control only, or every later button would get a separator before
      // it.
      group = false;
    }
    bar.SetShown(true);
    // The window is attached last, when the controls it has to show are there.
    bar.AttachWindow(&window);
  }
  // There is no check for null, so the bar must exist; a test that expects a bar to be gone asks
  // FindBar itself.
  PVCmdBar& Model(const std::u16string& name) { return *bars.GetApplicationSet().FindBar(name); }
  // The ids the window shows (0 a separator).
  static std::vector<int> Shown(const PVCustomToolBar& bar) {
    std::vector<int> ids;
    for (const PVKitButton& button : bar.Buttons()) ids.push_back(button.separator ? 0 : button.id);
    return ids;
  }
  // The ids the model bar's visible controls make.
  std::vector<int> Modelled(const std::u16string& name) {
    std::vector<int> ids;
    // Made from the controls and not from the window, so a comparison with Shown finds a change
    // that reached only one of the two. Hidden controls give no button here.
    for (const PVKitButton& button : pvButtonsOfControls(Model(name).Controls()))
      ids.push_back(button.separator ? 0 : button.id);
    return ids;
  }
  // Separators count as positions: Underline is at 3 on the formatting bar. An id that is not
  // shown gives the number of buttons, which is no valid position.
  int PositionOf(const PVCustomToolBar& bar, int id) {
    const auto& buttons = bar.Buttons();
    return static_cast<int>(std::find_if(buttons.begin(), buttons.end(),
                                         [id](const PVKitButton& button) { return button.id == id; }) -
                            buttons.begin());
  }

  // The order matters: the manager takes the model and the host, and the windows and the drag take
  // the manager, so each is built after what it uses and destroyed before it. The host goes after
  // the manager, so a test that leaves a user bar behind has to clear it itself.
  PVCmdBarMgr bars;
  FakeHost host;
  PVToolBarManager toolbars{bars, host};
  FakeBar formatting{toolbars, 59392 + 1};
  FakeBar standard{toolbars, 59392 + 2};
  PVBarDrag drag{toolbars};
};

// Which operations reach the model under each combination of the flags.
struct ReportCase {
  const char* name;
  // These six are set up before the operations; the five below are what is expected. The last of
  // them looks at gMenuTreeStale after the insert alone.
  bool customize, quickDrag, menuPageEditing, selection, suppress, reentry;
  bool created, inserted, removed, removedAll, menuRefreshedByInsert;
};

TEST(BarCustomize, TheReportingConditionAndTheFlagsDecideWhatReachesTheModel) {
  // Customize mode or a quick drag opens the way to the model. Menu page editing closes it for
  // customize mode unless there is a selection, but does not hold up a quick drag. Suppression and
  // re-entry stop only creating and inserting; removals still get through.
  const ReportCase cases[] = {
      {"nothing", false, false, false, false, false, false, false, false, false, false, false},
      {"customize", true, false, false, false, false, false, true, true, true, true, true},
      {"quick drag", false, true, false, false, false, false, true, true, true, true, false},
      {"menu page editing", true, false, true, false, false, false, false, false, false, false, false},
      {"menu page editing, selection", true, false, true, true, false, false, true, true, true, true, false},
      {"quick drag, menu page editing", false, true, true, false, false, false, true, true, true, true, false},
      {"suppressed", true, false, false, false, true, false, false, false, true, true, true},
      {"re-entered", true, false, false, false, false, true, false, false, true, true, false},
  };
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets a new World. Its constructor resets the flags, so they can be set only after
    // it.
    World world;
    if (c.customize) world.toolbars.OnEnterCustomize();
    world.toolbars.SetQuickDrag(c.quickDrag);
    if (c.selection) world.bars.SetCustomizeSelection(&world.formatting, 0);
    gMenuPageEditing = c.menuPageEditing;
    gCustomizeSuppressModel = c.suppress;
    gInsertReentry = c.reentry;
    PVCBControls& formatting = world.Model(u"Formatting").Controls();
    PVCBControls& standard = world.Model(u"Standard").Controls();

    world.formatting.CreateButton(kNew);
    // The bar starts with three controls, as the separator is only a flag on Underline.
    EXPECT_EQ(formatting.Count(), c.created ? 4 : 3);
    // Counted anew, because the row decides whether CreateButton has added a control.
    const int before = formatting.Count();

    // Cleared so that the check below sees what the insert did and not what came before it.
    gMenuTreeStale = false;
    world.formatting.InsertButton(0, kOpen, false);
    EXPECT_EQ(formatting.Count() - before, c.inserted ? 1 : 0);
    // Suppressed, the insert is still noted, only no control is made.
    EXPECT_EQ(gButtonInserted, c.inserted || c.suppress);
    EXPECT_EQ(gMenuTreeStale, c.menuRefreshedByInsert);
    EXPECT_EQ(gInsertReentry, c.reentry);  // the insert leaves the guard as it found it

    // This takes New, which is built in: its control is hidden and not deleted, so Item(1),
    // counted from 1, is still there and only its visibility tells whether the removal was
    // reported.
    world.standard.RemoveButton(0);
    EXPECT_EQ(standard.Item(1)->IsVisible(), !c.removed);
    EXPECT_EQ(world.standard.ButtonCount(), 1);  // the window lets it go in every case

    world.standard.RemoveAllButtons();
    // Unlike a single removal, this leaves no hidden controls behind: a reported one brings the
    // model's count to 0.
    EXPECT_EQ(standard.Count() == 0, c.removedAll);
    EXPECT_EQ(world.standard.ButtonCount(), 0);
    // The menu tree is stale in every row by now, even where none of the operations reached the
    // model.
    EXPECT_TRUE(gMenuTreeStale);
  }
}

TEST(BarCustomize, AQuickDragFromOneBarToAnotherUpdatesBothModelBars) {
  World world;
  // The last argument is the quick drag gesture. It starts a drag outside customize mode, and
  // quick drag then stays on until the drop.
  ASSERT_TRUE(world.drag.Press(world.formatting, world.PositionOf(world.formatting, kBold), true));
  EXPECT_TRUE(world.toolbars.IsQuickDrag());
  // Position 1 lies between New and Open.
  world.drag.Drop({PVBarDrop::kOnBar, &world.standard, 1});
  EXPECT_FALSE(world.toolbars.IsQuickDrag());
  EXPECT_FALSE(world.bars.IsDraggingButton());

  // The built-in Bold stays hidden on the formatting bar, so that its file
  // records the absence; the standard bar holds an author's copy of it.
  const PVCBControl& hidden = *world.Model(u"Formatting").Controls().FindById(kBold);
  EXPECT_FALSE(hidden.IsVisible());
  EXPECT_TRUE(hidden.GetChanged().visible);
  // Items count from 1, so this is the button at position 1 of the window.
  const PVCBControl& copy = *world.Model(u"Standard").Controls().Item(2);
  EXPECT_EQ(copy.GetId(), kBold);
  EXPECT_FALSE(copy.IsBuiltIn());
  EXPECT_EQ(copy.GetIndirect(), static_cast<std::uint32_t>(kBold));
  EXPECT_NE(copy.GetUid(), 0u);
  EXPECT_TRUE(world.bars.GetApplicationSet().IsModified());

  // The separator stays, since it belongs to Underline and not to the button that went.
  EXPECT_EQ(World::Shown(world.formatting), (std::vector<int>{kItalic, 0, kUnderline}));
  EXPECT_EQ(World::Shown(world.standard), (std::vector<int>{kNew, kBold, kOpen}));
  EXPECT_EQ(world.Modelled(u"Formatting"), World::Shown(world.formatting));
  EXPECT_EQ(world.Modelled(u"Standard"), World::Shown(world.standard));
}

TEST(BarCustomize, WithoutCustomizeModeOrTheQuickDragGestureNoDragStarts) {
  World world;
  // Neither customize mode nor the gesture is there, so the press is refused though position 0
  // holds Bold.
  EXPECT_FALSE(world.drag.Press(world.formatting, 0, false));
  world.toolbars.OnEnterCustomize();
  EXPECT_FALSE(world.drag.Press(world.formatting, 7, false));  // no such button
  EXPECT_TRUE(world.drag.Press(world.formatting, 0, false));
  EXPECT_FALSE(world.toolbars.IsQuickDrag());  // customize mode's own drag
}

TEST(BarCustomize, WithCustomizationSwitchedOffNoDragStarts) {
  NoCustomizing off;
  // The source is a local object set for the whole process, so it has to be taken back before the
  // test ends. The checks are EXPECTs, which go on after a failure and so always get to that last
  // line.
  pvSetIniValueSource(&off);
  World world;
  world.toolbars.OnEnterCustomize();
  EXPECT_FALSE(world.drag.Press(world.formatting, 0, false));
  // The switch outranks both ways to start a drag: customize mode and the gesture.
  EXPECT_FALSE(world.drag.Press(world.formatting, 0, true));
  EXPECT_FALSE(world.toolbars.IsQuickDrag());
  pvSetIniValueSource(nullptr);
}

TEST(BarCustomize, AButtonDroppedOnTheDockAreaMakesABarOfTheAuthorsWhichGoesWithItsLastButton) {
  World world;
  world.toolbars.OnEnterCustomize();
  ASSERT_TRUE(world.drag.Press(world.formatting, 0, false));
  // A drop on a dock area names no bar and no position; the manager asks the host for a new one.
  world.drag.Drop({PVBarDrop::kOnDockArea, nullptr, 0});
  ASSERT_EQ(world.host.userBars.size(), 1u);
  FakeBar& made = *world.host.userBars.front();
  EXPECT_EQ(made.GetBarId(), PVCustomToolBar::kFirstUserBarId);
  // The bar is made while customize mode is on and has to join it at once, or its button could not
  // be dragged off again below.
  EXPECT_TRUE(made.IsCustomizeMode());
  const PVCmdBar* model = made.ModelBar();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->GetName(), u"Custom 1");
  EXPECT_FALSE(model->IsBuiltIn());
  EXPECT_EQ(World::Shown(made), (std::vector<int>{kBold}));
  EXPECT_EQ(world.Modelled(u"Custom 1"), (std::vector<int>{kBold}));
  // The first id is taken as long as the bar exists, so the next free one is one higher.
  EXPECT_EQ(world.toolbars.FreeUserBarId(), PVCustomToolBar::kFirstUserBarId + 1);

  // Off every bar: the emptied bar goes, window and model; the kept control
  // outlives it.
  ASSERT_TRUE(world.drag.Press(made, 0, false));
  // Bold was its only button, so this drop destroys the window; made must not be used from here
  // on.
  world.drag.Drop({PVBarDrop::kElsewhere, nullptr, 0});
  EXPECT_TRUE(world.host.userBars.empty());
  EXPECT_EQ(world.bars.GetApplicationSet().FindBar(u"Custom 1"), nullptr);
  EXPECT_EQ(world.toolbars.FindBar(PVCustomToolBar::kFirstUserBarId), nullptr);
  world.bars.DeleteRemovedControls();
}

TEST(BarCustomize, ABuiltInToolbarStaysWhenItsLastButtonGoes) {
  World world;
  world.toolbars.OnEnterCustomize();
  // Position 0 serves both times, because Open moves up when New has gone.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(world.drag.Press(world.standard, 0, false));
    world.drag.Drop({PVBarDrop::kElsewhere, nullptr, 0});
  }
  EXPECT_EQ(world.standard.ButtonCount(), 0);
  EXPECT_EQ(world.toolbars.FindBar(world.standard.GetBarId()), &world.standard);
  // The controls of a built-in bar stay in the model as hidden ones. Only the buttons the model
  // would make are none.
  EXPECT_EQ(world.Model(u"Standard").Controls().Count(), 2);  // hidden, not gone
  EXPECT_TRUE(world.Modelled(u"Standard").empty());
}

TEST(BarCustomize, ALockedBarRefusesRemovalAndCustomizing) {
  World world;
  world.toolbars.OnEnterCustomize();
  // The lock is set on the model bar, and the window asks there before it lets anything change.
  world.Model(u"Formatting").SetLocked(true);
  EXPECT_FALSE(world.formatting.MayCustomize());
  // Refusing repaints the window: the count is 1 after MayCustomize and 2 after RemoveButton,
  // while the buttons stay as they were.
  EXPECT_EQ(world.formatting.repaints, 1);
  EXPECT_FALSE(world.formatting.RemoveButton(0));
  EXPECT_EQ(world.formatting.repaints, 2);
  EXPECT_EQ(World::Shown(world.formatting), (std::vector<int>{kBold, kItalic, 0, kUnderline}));
  EXPECT_TRUE(world.Model(u"Formatting").Controls().Item(1)->IsVisible());
  EXPECT_FALSE(world.drag.Press(world.formatting, 0, false));
  // Nor does it take a button dragged onto it.
  ASSERT_TRUE(world.drag.Press(world.standard, 0, false));
  // The press on the unlocked bar succeeds, so the refusal comes only with the drop. It must come
  // before New leaves its own bar, or the button would be lost from both.
  world.drag.Drop({PVBarDrop::kOnBar, &world.formatting, 0});
  EXPECT_EQ(World::Shown(world.standard), (std::vector<int>{kNew, kOpen}));
  EXPECT_FALSE(world.bars.GetApplicationSet().IsModified());
}

TEST(BarCustomize, MovingAButtonOnItsBarAndRemovingASeparatorKeepTheGroupsInStep) {
  World world;
  world.toolbars.OnEnterCustomize();
  // Italic | Underline: the separator goes, Underline joins the group.
  ASSERT_TRUE(world.drag.Press(world.formatting, 2, false));
  // Position 2 is the separator, after Bold at 0 and Italic at 1. Letting it go off the bars
  // clears the group flag of Underline and removes no control.
  world.drag.Drop({PVBarDrop::kElsewhere, nullptr, 0});
  EXPECT_EQ(World::Shown(world.formatting), (std::vector<int>{kBold, kItalic, kUnderline}));
  EXPECT_FALSE(world.Model(u"Formatting").Controls().FindById(kUnderline)->GetBeginGroup());
  // Bold after Underline.
  ASSERT_TRUE(world.drag.Press(world.formatting, 0, false));
  // Position 3 is counted with Bold still in its old place, so it means behind the last button;
  // once Bold is taken out, it lands at index 2.
  world.drag.Drop({PVBarDrop::kOnBar, &world.formatting, 3});
  EXPECT_EQ(World::Shown(world.formatting), (std::vector<int>{kItalic, kUnderline, kBold}));
  EXPECT_EQ(world.Modelled(u"Formatting"), World::Shown(world.formatting));
  // Dropped where it is: nothing changes.
  world.bars.GetApplicationSet().ClearModified();
  // Underline is at 1, and 2 is the gap right behind it. Taking it out and putting it back there
  // gives the same order, so the set must not be marked as modified.
  ASSERT_TRUE(world.drag.Press(world.formatting, 1, false));
  world.drag.Drop({PVBarDrop::kOnBar, &world.formatting, 2});
  EXPECT_FALSE(world.bars.GetApplicationSet().IsModified());
}

TEST(BarCustomize, ASeparatorIsDraggedLikeAButton) {
  World world;
  world.toolbars.OnEnterCustomize();
  ASSERT_TRUE(world.drag.Press(world.formatting, 2, false));  // Bold Italic | Underline
  // What moves is a flag and not a control: Underline no longer begins a group, and Open, the
  // button behind position 1, does.
  world.drag.Drop({PVBarDrop::kOnBar, &world.standard, 1});
  EXPECT_EQ(World::Shown(world.formatting), (std::vector<int>{kBold, kItalic, kUnderline}));
  EXPECT_EQ(World::Shown(world.standard), (std::vector<int>{kNew, 0, kOpen}));
  EXPECT_TRUE(world.Model(u"Standard").Controls().FindById(kOpen)->GetBeginGroup());
  EXPECT_FALSE(world.Model(u"Formatting").Controls().FindById(kUnderline)->GetBeginGroup());
  EXPECT_EQ(world.Modelled(u"Standard"), World::Shown(world.standard));
  EXPECT_EQ(world.Modelled(u"Formatting"), World::Shown(world.formatting));
}

TEST(BarCustomize, AnAuthorsButtonDraggedToAnotherBarKeepsItsAttributes) {
  World world;
  const int id = world.bars.AllocateButtonId(true);
  // The first id given out for an author's button in a new World.
  ASSERT_EQ(id, 3000);
  PVCBControl& own = *world.Model(u"Formatting").Controls().AddControl(PVCBControl::kButton, id);
  own.SetBuiltIn(false);
  own.SetUid(world.bars.AllocateUid(static_cast<PVCmdId>(id), false));
  own.SetOnAction(PVCBText::Of(u"Tidy"));
  own.SetToolTipText(PVCBText::Of(u"Tidy up"));
  // The control was added and filled directly in the model. This call passes it on, since the
  // press below needs its button in the window.
  world.Model(u"Formatting").OnControlChanged();
  // Kept by value, because own may not be used once the control has left its bar.
  const PVUid uid = own.GetUid();

  ASSERT_TRUE(world.drag.Press(world.formatting, world.PositionOf(world.formatting, id), true));
  world.drag.Drop({PVBarDrop::kOnBar, &world.standard, 0});
  // The control dragged off waits among the removed ones until the next idle.
  EXPECT_EQ(world.Model(u"Formatting").Controls().FindById(id), nullptr);
  // An author's control is taken out of its bar, where a built-in one would be hidden. It can
  // still be found by its uid until DeleteRemovedControls.
  ASSERT_NE(world.bars.FindRemovedControl(uid), nullptr);
  const PVCBControl& copy = *world.Model(u"Standard").Controls().Item(1);
  EXPECT_FALSE(copy.IsBuiltIn());
  EXPECT_EQ(copy.GetOnAction(), PVCBText::Of(u"Tidy"));
  EXPECT_EQ(copy.GetToolTipText(), PVCBText::Of(u"Tidy up"));
  EXPECT_TRUE(pvIsUserCommandId(static_cast<PVCmdId>(copy.GetId())));
  // The old control still exists among the removed ones, so the copy needs a uid of its own to be
  // told from it.
  EXPECT_NE(copy.GetUid(), uid);
  EXPECT_EQ(World::Shown(world.standard).front(), copy.GetId());
  // Does at once what would otherwise wait for the next idle.
  world.bars.DeleteRemovedControls();
}

TEST(BarCustomize, ABarWithoutAModelBarInTheActiveSetIsNotReported) {
  World world;
  world.toolbars.OnEnterCustomize();
  // The window is attached to no bar of the set, so ModelBar is null: the insert changes what is
  // shown and nothing else.
  FakeBar category(world.toolbars, 59500);
  category.InsertButton(0, kBold, false);
  EXPECT_EQ(World::Shown(category), (std::vector<int>{kBold}));
  EXPECT_EQ(category.ModelBar(), nullptr);
  EXPECT_FALSE(world.bars.GetApplicationSet().IsModified());
  // Emptied, a bar of no set only goes on.
  EXPECT_FALSE(category.RemoveButton(0));
  EXPECT_EQ(world.toolbars.FindBar(59500), &category);
}

// A category bar of the Commands page: what is dragged off it is a copy.
class FakeCategoryBar : public FakeBar {
public:
  using FakeBar::FakeBar;
  bool KeepsDraggedButtons() const override { return true; }
};

TEST(BarCustomize, AButtonDraggedOffACategoryIsCopiedAndTheCategoryKeepsIt) {
  World world;
  world.toolbars.OnEnterCustomize();
  FakeCategoryBar category(world.toolbars, 59567);
  category.InsertButton(0, kNew, false);
  category.InsertButton(1, kUnderline, false);
  // A selection left on a frame bar's button must not lend the copy its attributes.
  world.bars.SetCustomizeSelection(&world.standard, 0);
  world.Model(u"Standard").Controls().Item(1)->SetOnAction(PVCBText::Of(u"Stale"));

  ASSERT_TRUE(world.drag.Press(category, 1, false));
  // Position 2 is behind New and Open. The category still has both of its buttons, as the drop
  // leaves the source alone.
  world.drag.Drop({PVBarDrop::kOnBar, &world.standard, 2});
  EXPECT_EQ(World::Shown(category), (std::vector<int>{kNew, kUnderline}));
  EXPECT_EQ(World::Shown(world.standard), (std::vector<int>{kNew, kOpen, kUnderline}));
  EXPECT_EQ(world.Modelled(u"Standard"), World::Shown(world.standard));
  // The drop moves the selection from New to the copy, which is how the test gets hold of it.
  const PVCBControl* dropped = world.bars.GetCustomizeControl();
  ASSERT_NE(dropped, nullptr);
  EXPECT_EQ(dropped->GetId(), kUnderline);
  EXPECT_FALSE(dropped->IsBuiltIn());
  // The text "Stale" sits on New's control, the one selected before the drag. Had the copy taken
  // its attributes from the selection, it would show up here.
  EXPECT_TRUE(dropped->GetOnAction().IsUnset());

  // Let go on the category itself or off every bar: nothing changes.
  for (const PVBarDrop& drop : {PVBarDrop{PVBarDrop::kOnBar, &category, 0}, PVBarDrop{}}) {
    // The press succeeds in both rounds; it is the drop that has no effect. It must neither double
    // the button on the category nor take it away.
    ASSERT_TRUE(world.drag.Press(category, 0, false));
    world.drag.Drop(drop);
    EXPECT_EQ(World::Shown(category), (std::vector<int>{kNew, kUnderline}));
    EXPECT_EQ(World::Shown(world.standard), (std::vector<int>{kNew, kOpen, kUnderline}));
  }
  // On a dock area: a new bar of the author's with the copy.
  ASSERT_TRUE(world.drag.Press(category, 0, false));
  world.drag.Drop({PVBarDrop::kOnDockArea, nullptr, 0});
  ASSERT_EQ(world.host.userBars.size(), 1u);
  EXPECT_EQ(World::Shown(*world.host.userBars.front()), std::vector<int>{kNew});
  EXPECT_EQ(World::Shown(category), (std::vector<int>{kNew, kUnderline}));
  world.toolbars.OnLeaveCustomize();
  // The model hears of the deletion while the window still exists; only then is the window
  // destroyed.
  world.bars.OnBarDeleted(*world.host.userBars.front());
  world.host.userBars.clear();  // before the manager it is listed with
}

TEST(ToolBarManager, CustomizeModeDisablesThePanesAndPutsEveryBarInIt) {
  World world;
  // Panes start enabled, so it takes the manager's call to turn them off, and leaving has to reach
  // the same ones again.
  FakePane tags(u"Tags"), files(u"Files");
  world.toolbars.SetPaneSource([&] { return std::vector<PVBarPane*>{&tags, &files}; });
  world.toolbars.OnEnterCustomize();
  EXPECT_TRUE(world.formatting.IsCustomizeMode());
  EXPECT_TRUE(world.standard.IsCustomizeMode());
  EXPECT_FALSE(tags.enabled);
  EXPECT_FALSE(files.enabled);
  world.toolbars.OnLeaveCustomize();
  EXPECT_FALSE(world.formatting.IsCustomizeMode());
  EXPECT_TRUE(tags.enabled);
  EXPECT_TRUE(files.enabled);
}

TEST(ToolBarManager, ToolTipsAreCutAndTheRunTimeIdsNeverFallThrough) {
  World world;
  ASSERT_TRUE(world.bars.CreateCommandRecord(nullptr, kBold, true));
  world.bars.SetCommandText(kBold, PVCommandRecords::kToolTip, std::u16string(100, u'x'));
  // Of the 100 characters in the record 80 are answered.
  EXPECT_EQ(world.toolbars.ToolTipFor(kBold), std::u16string(80, u'x'));
  // None of these ids has a record. They answer an empty text, which is an answer and ends the
  // search, while nullopt leaves the text to the frame. The range is exact: 0x48000080 is still
  // empty, 0x48000081 is nullopt.
  for (std::uint32_t id : {0x48000001u, 0x48000080u, 0x80000001u, 0x88000040u})
    EXPECT_EQ(world.toolbars.ToolTipFor(static_cast<int>(id)), std::u16string()) << std::hex << id;
  EXPECT_EQ(world.toolbars.ToolTipFor(static_cast<int>(0x48000081u)), std::nullopt);
  EXPECT_EQ(world.toolbars.ToolTipFor(kItalic), std::nullopt);  // the frame's own text decides
  // A record goes before the empty answer: this id lies between 0x48000001 and 0x48000080, yet
  // gives its own text.
  ASSERT_TRUE(world.bars.CreateCommandRecord(nullptr, static_cast<int>(0x48000002u), true));
  world.bars.SetCommandText(static_cast<int>(0x48000002u), PVCommandRecords::kToolTip, std::u16string(u"Menu"));
  EXPECT_EQ(world.toolbars.ToolTipFor(static_cast<int>(0x48000002u)), u"Menu");
}

TEST(ToolBarManager, PaneAndCommandTexts) {
  World world;
  FakePane tags(u"Tags");
  world.toolbars.SetPaneForCommand(30001, &tags);
  // A command outside the slots is ignored, and asking for it gives null.
  world.toolbars.SetPaneForCommand(30017, &tags);  // no such slot
  EXPECT_EQ(world.toolbars.GetPaneForCommand(30001), &tags);
  EXPECT_EQ(world.toolbars.GetPaneForCommand(30017), nullptr);
  for (int id : {30001, 30002}) {
    world.bars.CreateCommandRecord(nullptr, id, true);
    // Both start with an old text, so it shows that a slot with a pane takes the pane's name and
    // one without is emptied, not left alone.
    world.bars.SetCommandText(id, PVCommandRecords::kToolTip, std::u16string(u"old"));
  }
  world.toolbars.SetPaneCommandTexts();
  EXPECT_EQ(world.bars.FindCommandRecord(30001)->toolTip, u"Tags");
  EXPECT_EQ(world.bars.FindCommandRecord(30002)->toolTip, u"");  // an empty slot
  EXPECT_EQ(world.bars.FindCommandRecord(30003), nullptr);      // no record is made

  world.bars.CreateCommandRecord(nullptr, 20221, true);
  world.bars.CreateCommandRecord(nullptr, 20222, true);
  // Records exist for 20221 and 20222 only: "a" and "b" are set, then the missing 20223 ends the
  // call with false. What has been set by then is not undone.
  EXPECT_FALSE(world.toolbars.SetCommandTexts(20221, 4, {u"a", u"b", u"c", u"d"}));
  EXPECT_EQ(world.bars.FindCommandRecord(20222)->toolTip, u"b");  // set before the first missing record
  world.bars.CreateCommandRecord(nullptr, 20223, true);
  world.bars.CreateCommandRecord(nullptr, 20224, true);
  // With all four records there, the same call goes through.
  EXPECT_TRUE(world.toolbars.SetCommandTexts(20221, 4, {u"a", u"b", u"c", u"d"}));
}

TEST(ToolBarManager, TheBrowserButtonsTakeTheirStripAndTextsAfterAButtonSizeChange) {
  World world;
  for (int id = 20221; id < 20225; ++id) world.bars.CreateCommandRecord(nullptr, id, true);
  FakeBar browser(world.toolbars, 59400);
  world.bars.GetApplicationSet().AddBar(u"Browsers", true).AttachWindow(&browser);
  // Only this bar shows one of the four browser commands; the standard bar has none of them, which
  // the last checks use.
  browser.InsertButton(0, 20222, false);
  FakePane tags(u"Tags");
  world.toolbars.SetPaneForCommand(30001, &tags);
  world.bars.CreateCommandRecord(nullptr, 30001, true);

  // Until the browser list gives the strip, the buttons keep their cells.
  world.toolbars.OnButtonSizeChanged(true);
  // No source is set yet, so the browser texts stay empty, while the pane texts are set by the
  // same size change.
  EXPECT_EQ(world.bars.FindCommandRecord(20221)->toolTip, u"");
  EXPECT_EQ(world.bars.FindCommandRecord(30001)->toolTip, u"Tags");

  std::vector<bool> sizesAsked;
  world.toolbars.SetBrowserButtonSource([&](bool large) {
    sizesAsked.push_back(large);
    // One strip, 64 wide, and four texts for the commands 20221 to 20224. The strip is copied
    // under the first command, whose entry shows the 64 below.
    return std::optional<PVBrowserButtonData>(PVBrowserButtonData{{64, 16, {}}, {u"One", u"Two", u"Three", u"Four"}});
  });
  // The host refuses a strip for a command without an entry, and the manager passes the refusal
  // on.
  EXPECT_FALSE(world.toolbars.SetCommandImages(20221, 4, {64, 16, {}}));  // no strip holds the image
  world.host.strips[20221] = 0;
  world.toolbars.OnButtonSizeChanged(false);
  EXPECT_EQ(world.host.calls, (std::vector<std::u16string>{u"large", u"small"}));
  // One entry only: the first size change came before the source was set, and the second asks it
  // once, with the new size.
  EXPECT_EQ(sizesAsked, std::vector<bool>{false});
  EXPECT_EQ(world.host.strips[20221], 64);
  EXPECT_EQ(world.bars.FindCommandRecord(20224)->toolTip, u"Four");
  EXPECT_GT(browser.shownAnew, 0);  // its tip and image show at once
  // The size change may have counted here as well, so the count starts from 0 for the refresh
  // alone.
  world.standard.shownAnew = 0;
  world.toolbars.RefreshDynamicCommandData(PVToolBarManager::kBrowserData);
  EXPECT_EQ(world.standard.shownAnew, 0);  // it has none of the buttons
  // 221 is not a kind of data the manager knows, so the call is refused.
  EXPECT_FALSE(world.toolbars.RefreshDynamicCommandData(221));
}

}  // namespace
