/*
 * Exercises the list of controls behind a bar: adding, finding, deleting, merging, copying and
 * moving. Most tests use a bare list made with a null owner, while those for deleting and copying
 * need a real set, because they check its modified flag, its window or its manager's ids.
 * Throughout, built-in controls are hidden where user controls are removed, and a list counts its
 * positions from 1.
 */
#include "cmdbars/pvcmdbarmgr.h"
#include "cmdbars/pvcmdbarmodel.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

class CountingWindow : public PVCmdBarWindow {
public:
  void ShowBar(bool) override {}
  bool IsBarShown() const override { return true; }
  // The bar calls this when its controls change, and the count lets a test see how often.
  void OnControlsChanged() override { ++changes; }
  int changes = 0;
};

PVCBControl& addPopupMenu(PVCBControls& controls, std::u16string_view caption) {
  PVCBControl& popup = *controls.AddControl(PVCBControl::kPopup, 0);
  popup.SetCaption(PVCBText::Of(caption));
  return popup;
}

PVCBControl& addButton(PVCBControls& controls, int id, std::uint32_t uid, bool builtIn = true) {
  PVCBControl& button = *controls.AddControl(PVCBControl::kButton, id);
  button.SetUid(uid);
  button.SetBuiltIn(builtIn);
  return button;
}

// Position 1 is the first control and Count() the last, so the loop includes its upper bound.
std::vector<int> idsOf(const PVCBControls& controls) {
  std::vector<int> ids;
  for (int i = 1; i <= controls.Count(); ++i) ids.push_back(controls.Item(i)->GetId());
  return ids;
}

}  // namespace

TEST(CBControls, DeleteHidesBuiltInControlsAndDestroysTheUsers) {
  PVCmdBars set;
  CountingWindow window;
  PVCmdBar& bar = set.AddBar(u"Standard", true);
  bar.AttachWindow(&window);
  PVCBControl& builtIn = addButton(bar.Controls(), 57600, 57600);
  addButton(bar.Controls(), 3000, 0x12340BB8, false);
  // Adding the controls may already have marked the set, so the flag is cleared to make the later
  // check speak for Delete alone.
  set.ClearModified();

  EXPECT_TRUE(builtIn.Delete());
  EXPECT_EQ(bar.Controls().Count(), 2);
  // The hidden control keeps its place, so the user's button is still at position 2 for the next
  // deletion.
  EXPECT_EQ(bar.Controls().Item(1), &builtIn);
  EXPECT_FALSE(builtIn.IsVisible());
  EXPECT_TRUE(builtIn.GetChanged().visible);
  EXPECT_TRUE(set.IsModified());

  EXPECT_TRUE(bar.Controls().Item(2)->Delete());
  EXPECT_EQ(bar.Controls().Count(), 1);
  // The window was attached before the two buttons were added, so this total covers the two
  // additions and the two deletions together.
  EXPECT_EQ(window.changes, 2);

  PVCBControls loose(nullptr);
  // In a list without an owner Delete reports failure.
  EXPECT_FALSE(loose.AddControl(PVCBControl::kButton, 1)->Delete());
}

TEST(CBControls, InsertBeforeAPositionOrAppend) {
  struct Case {
    int before;
    std::vector<int> ids;
  };
  // Positions 1 to Count() insert before the control there, so 3 gives 1, 2, 9, 3. Zero, a
  // negative number and anything past the end append, which 4 and 8 show for a list of three.
  const Case cases[] = {{0, {1, 2, 3, 9}}, {-1, {1, 2, 3, 9}}, {1, {9, 1, 2, 3}},
                        {3, {1, 2, 9, 3}}, {4, {1, 2, 3, 9}},  {3 + 5, {1, 2, 3, 9}}};
  for (const Case& c : cases) {
    PVCBControls controls(nullptr);
    for (int id : {1, 2, 3}) controls.AddControl(PVCBControl::kButton, id);
    controls.AddControl(PVCBControl::kButton, 9, c.before);
    EXPECT_EQ(idsOf(controls), c.ids) << c.before;
  }
  PVCBControls controls(nullptr);
  EXPECT_EQ(controls.Item(0), nullptr);
  EXPECT_EQ(controls.Item(1), nullptr);
}

TEST(CBControls, FindByNameComparesCaptionsWithTheirFirstAmpersandOutUnlessTheNameHasOne) {
  PVCBControls controls(nullptr);
  PVCBControl& file = addPopupMenu(controls, u"&File");
  PVCBControl& tools = addPopupMenu(controls, u"T&ools");
  addPopupMenu(controls, u"Plain");
  PVCBControl& item = *controls.AddPopup(PVCBControl::kMenuItem, 0);
  item.SetCaption(PVCBText::Of(u"Item"));
  struct Case {
    std::u16string_view name;
    PVCBControl* found;
  };
  // A name without an ampersand is compared with the caption after its first ampersand is taken
  // out, so "Tools" finds "T&ools". A name with one must match the caption exactly, so "&Tools"
  // finds nothing. Case matters in both.
  const Case cases[] =
      {
          {u"File", &file},   {u"&File", &file},   {u"F&ile", nullptr},  {u"file", nullptr},
          {u"Tools", &tools}, {u"T&ools", &tools}, {u"&Tools", nullptr}, {u"Plain", controls.Item(3)},
          {u"Item", nullptr},  // a menu item is no pop-up menu
      };
  for (const Case& c : cases) EXPECT_EQ(controls.FindByName(c.name), c.found);
}

TEST(CBControls, ApplyDefaultsTakesOnlyWhatTheSourceSets) {
  PVCBControls controls(nullptr);
  // This reference stays in use while two more controls join the same list, so controls must keep
  // their address when the list grows.
  PVCBControl& target = *controls.AddControl(PVCBControl::kButton, 3000);
  target.SetBeginGroup(true);
  target.SetFaceId(1234);
  target.SetToolTipText(PVCBText::Of(u"own tip"));
  target.SetOnAction(PVCBText::Of(u"OwnMacro"));
  target.GetChanged().toolTip = true;

  // A source that sets nothing leaves everything as it was.
  const PVCBControl& bare = *controls.AddControl(PVCBControl::kButton, 57600);
  target.ApplyDefaults(bare);
  EXPECT_TRUE(target.GetBeginGroup());
  EXPECT_EQ(target.GetFaceId(), 1234);
  EXPECT_EQ(target.GetToolTipText(), PVCBText::Of(u"own tip"));
  EXPECT_EQ(target.GetOnAction(), PVCBText::Of(u"OwnMacro"));
  // The tip itself survived, yet its changed mark is cleared: after defaults are applied, the text
  // no longer counts as a change.
  EXPECT_FALSE(target.GetChanged().toolTip);

  PVCBControl& full = *controls.AddControl(PVCBControl::kButton, 57601);
  full.SetFaceId(1500);
  full.SetDescriptionText(PVCBText::Null());
  full.SetToolTipText(PVCBText::Of(u"tip"));
  full.SetOnAction(PVCBText::Of(u"Theirs"));
  target.ApplyDefaults(full);
  EXPECT_EQ(target.GetFaceId(), 1500);
  EXPECT_TRUE(target.GetDescriptionText().IsNull());
  EXPECT_EQ(target.GetToolTipText(), PVCBText::Of(u"tip"));
  EXPECT_EQ(target.GetOnAction(), PVCBText::Of(u"Theirs"));
}

TEST(CBControls, MergeJoinsTheOwnControlsWithTheParentsBar) {
  // The parent's bar: two built-in buttons and a user button.
  PVCBControls parent(nullptr);
  addButton(parent, 57600, 57600).SetToolTipText(PVCBText::Of(u"New"));
  addButton(parent, 57601, 57601);
  addButton(parent, 3000, 0xAAAA0BB8, false).SetOnAction(PVCBText::Of(u"Mine"));

  struct Case {
    const char* what;
    std::vector<std::pair<int, std::uint32_t>> own;  // id and PVUID, built in
    std::vector<int> ids;
  };
  // Controls are matched by PVUID, not by position. The result has the parent's order in each
  // case, whether a control was already there or had to be copied.
  const Case cases[] = {
      {"identical lists only assign", {{57600, 57600}, {57601, 57601}, {3000, 0xAAAA0BB8}}, {57600, 57601, 3000}},
      {"a built-in control the parent lacks is dropped",
       {{57600, 57600}, {57699, 57699}, {57601, 57601}},
       {57600, 57601, 3000}},
      {"the parent's user control is copied in", {{57600, 57600}, {57601, 57601}}, {57600, 57601, 3000}},
      {"an empty bar takes every control", {}, {57600, 57601, 3000}},
  };
  for (const Case& c : cases) {
    PVCBControls own(nullptr);
    for (const auto& [id, uid] : c.own) addButton(own, id, uid);
    // The callback tells whether a PVUID is still known. It says yes to everything here, and 57699
    // is dropped all the same, so for a built-in control the parent's list decides.
    own.Merge(parent, [](std::uint32_t) { return true; });
    EXPECT_EQ(idsOf(own), c.ids) << c.what;
    // EXPECT_EQ does not stop the test, so this guard keeps a wrong result from leading to a null
    // Item(3).
    if (own.Count() == 3) {
      EXPECT_EQ(own.Item(1)->GetToolTipText(), PVCBText::Of(u"New")) << c.what;
      EXPECT_EQ(own.Item(3)->GetUid(), 0xAAAA0BB8u) << c.what;
      // The macro comes from the parent's control by assignment when the own list already has that
      // PVUID, and by copying when it does not.
      EXPECT_EQ(own.Item(3)->GetOnAction(), PVCBText::Of(u"Mine")) << c.what;
    }
  }

  // A user control of the file stays unless it copies a control that is gone.
  for (const bool known : {true, false}) {
    PVCBControls own(nullptr);
    // The button stands for a copy of 57650. When the callback no longer knows that PVUID, the
    // button goes; otherwise it stays in front and the parent's controls follow it.
    addButton(own, 3005, 0x11110BBD, false).SetIndirect(57650);
    own.Merge(parent, [known](std::uint32_t uid) { return known || uid != 57650; });
    EXPECT_EQ(idsOf(own),
              known ? std::vector<int>({3005, 57600, 57601, 3000}) : std::vector<int>({57600, 57601, 3000}));
  }
}

TEST(CBControls, AssignFromKeepsTheAttributesTheFileGave) {
  PVCBControls controls(nullptr);
  PVCBControl& parent = addButton(controls, 57600, 57600);
  parent.SetBeginGroup(true);
  parent.SetFaceId(1100);
  PVCBControl& own = *controls.AddControl(PVCBControl::kButton, 0);
  own.SetVisible(false);
  // The changed mark is what protects the hidden state. Id, PVUID, group and face carry no mark
  // and are taken from the parent, which is itself visible.
  own.GetChanged().visible = true;
  own.AssignFrom(parent);
  EXPECT_EQ(own.GetId(), 57600);
  EXPECT_EQ(own.GetUid(), 57600u);
  EXPECT_TRUE(own.IsBuiltIn());
  EXPECT_TRUE(own.GetBeginGroup());
  EXPECT_EQ(own.GetFaceId(), 1100);
  EXPECT_FALSE(own.IsVisible());
}

TEST(CBControls, CopyAndMoveTakeFreshIdsForUserIdsAndRememberTheBuiltInControl) {
  PVCmdBarMgr manager;
  manager.FinishStartup();
  PVCmdBars& set = manager.GetApplicationSet();
  PVCBControls& from = set.AddBar(u"Standard", true).Controls();
  PVCBControls& to = set.AddBar(u"Mine", false).Controls();
  PVCBControl& save = addButton(from, 57603, 57603);
  save.SetToolTipText(PVCBText::Of(u"Save it"));
  // Id 0 and PVUID 0 mean there is no command to keep, so a copy has to ask the manager for an id.
  PVCBControl& blank = addButton(from, 0, 0);
  set.ClearModified();

  struct Case {
    const char* what;
    PVCBControl* copy;
    int id;
    std::uint32_t indirect;
  };
  PVCBControl* copy = save.Copy(&to, 0);
  PVCBControl* copyOfCopy = copy->Copy(&to, 0);
  // Inserting before position 1 puts this copy ahead of the two appended earlier, which is checked
  // below.
  PVCBControl* copyOfBlank = blank.Copy(&to, 1);
  const Case cases[] = {
      {"a built-in command keeps its id", copy, 57603, 57603},
      {"a copy of a copy remembers the first built-in control", copyOfCopy, 57603, 57603},
      {"id 0 gets a user id", copyOfBlank, 3000, 0},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.copy, nullptr) << c.what;
    EXPECT_EQ(c.copy->GetId(), c.id) << c.what;
    EXPECT_EQ(c.copy->GetIndirect(), c.indirect) << c.what;
    EXPECT_FALSE(c.copy->IsBuiltIn()) << c.what;
    EXPECT_NE(c.copy->GetUid(), 0u) << c.what;
  }
  EXPECT_EQ(to.Item(1), copyOfBlank);
  EXPECT_EQ(copy->GetToolTipText(), PVCBText::Of(u"Save it"));
  EXPECT_TRUE(set.IsModified());

  // Moving keeps id 0 and leaves the built-in control hidden where it was.
  ASSERT_TRUE(blank.Move(&to, 0));
  // No id was drawn for this move, which is why the next one drawn is 3001, right after the 3000
  // of the blank's copy.
  EXPECT_EQ(to.Item(to.Count())->GetId(), 0);
  EXPECT_EQ(from.Count(), 2);
  EXPECT_FALSE(blank.IsVisible());
  // A user control moves with a fresh id and goes from where it was.
  const int before = to.Count();
  // A null target means the control's own list. The count stays the same because the entry added
  // at the end makes up for the one that left.
  ASSERT_TRUE(copyOfBlank->Move(nullptr, 0));
  EXPECT_EQ(to.Count(), before);
  EXPECT_EQ(to.Item(to.Count())->GetId(), 3001);

  // Without a manager no user id can be had.
  PVCmdBars loose;
  PVCBControl& orphan = addButton(loose.AddBar(u"Bar", true).Controls(), 0, 0);
  // The result is null rather than a copy with id 0, so callers have to check it.
  EXPECT_EQ(orphan.Copy(nullptr, 0), nullptr);
}
