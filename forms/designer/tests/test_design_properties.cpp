// The design view's property window, headless: the Properties command
// opens a recording window over the selection (the form, one object, the
// shared properties of several), a pinned window follows the selection,
// edits through it make one undo step that Undo takes back, and the modal
// window's OK, Cancel and Delete.
#include "forms/designer/properties/larkpropertydlg.h"
#include "forms/designer/properties/larkpropertyowner.h"
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/designer/tests/larkpropertywindowface.h"
#include "forms/designer/tests/larkproptestcontrols.h"
#include "forms/designer/view/larkdesigncommandids.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "resources/pvresources.h"

#include <algorithm>

namespace {

// A box with an event property ("On") beside the common ones.
class EventBox : public LarkTestBox {
public:
  // GetFormClass hands out this record, so an EventBox reports its own class and not the
  // LarkTestBox one it derives from.
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new EventBox; }
  const LarkFormClass& GetFormClass() const override { return kClass; }
  // The base fills the list first, so the event property comes after the common ones. The entry is
  // given the address of m_nOn, which ties it to this one box: two selected EventBoxes have two
  // separate entries with the same id, 27391.
  void BuildPropList(CPropList& list, bool all) override {
    LarkTestBox::BuildPropList(list, all);
    list.push_back(std::make_unique<CPropInt>(27391, &m_nOn));
  }
  PVInt32 m_nOn = 0;
};
// The link to LarkTestBox::kClass mirrors the C++ base class, and CreateObject lets a box be made
// from the record alone. SetUp registers the record after the test kinds, so its base is dealt
// with first.
const LarkFormClass EventBox::kClass = {"EventBox", 1, &LarkTestBox::kClass, &EventBox::CreateObject};

class DesignProperties : public ::testing::Test {
protected:
  // The catalog comes first, and its ASSERT ends SetUp if it fails, so no test body runs without
  // resources. The form classes are registered before the view is created. The two settings are
  // then forced, because the tests start from modeless windows and count undo steps.
  void SetUp() override {
    ASSERT_TRUE(pvLoadDefaultResourceCatalog());
    LarkRegisterFrameworkClasses();
    LarkRegisterTestKinds();
    LarkRegisterFormClass(EventBox::kClass);
    pvSetUserInterface(&ui_);
    view_.CreateViewOb();
    view_.SetDesignFrame(&frame_);
    view_.SetDesignWindow(&window_);
    LarkGetSettings()->m_bModalProperties = 0;
    LarkGetSettings()->m_bMultiLevelUndo = 1;
  }
  // Shutdown comes first, while the frame, the window and the user interface are still in place.
  // GoogleTest calls TearDown even when SetUp failed, so the global settings are put back in that
  // case too. The user interface pointer is cleared because ui_ dies with the fixture.
  void TearDown() override {
    view_.Shutdown();
    LarkGetSettings()->m_bModalProperties = 0;
    LarkGetSettings()->m_bDockingBar = 0;
    LarkGetSettings()->m_pSharedPropertyBar = nullptr;
    LarkGetSettings()->m_bMultiLevelUndo = saved_.multiLevel;
    pvSetUserInterface(nullptr);
  }
  // Kind needs a CreateObject of its own: an inherited one would build the base kind, and the
  // static_cast would then name a type the object does not have. The object goes into the view
  // before it gets its rectangle, and the tests never delete it themselves.
  template <class Kind = LarkTestBox>
  Kind* Add(const char* name, LarkRect rect) {
    auto* object = static_cast<Kind*>(Kind::CreateObject());
    object->m_strName = name;
    view_.AddObject(object);
    object->SetRect(rect);
    return object;
  }
  // Clearing and adding happen inside one begin/end pair, so the view sees a single selection
  // change and not one for each object. That matters for the tests that count windows made and
  // closed. Only the first object is added with true; an empty vector just clears the selection.
  void Select(std::vector<CLarkOb*> objects) {
    view_.BeginSelectionChange(false);
    view_.ClearSelection(false);
    for (std::size_t i = 0; i < objects.size(); ++i) view_.AddToSelection(*objects[i], i == 0);
    view_.EndSelectionChange();
  }
  // The state is dereferenced unchecked, so this may only be used where the view answers for the
  // Properties command.
  int CheckOfProperties() { return view_.QueryDesignCommand(LarkDesignCommand::kProperties)->check; }
  static int RowOf(CLarkPropertyDlg& window, PVUInt32 propId) { return LarkPropertyRowOf(window, propId); }
  // Relies on the row lookup giving a negative number for a property without a row; row 0 is a
  // valid row.
  static bool Shows(CLarkPropertyDlg& window, PVUInt32 propId) { return RowOf(window, propId) >= 0; }
  static void Edit(CLarkPropertyDlg& window, FakeWindowControls& controls, PVUInt32 propId, const std::string& text) {
    LarkTypeIntoPropertyRow(window, controls, propId, text);
  }

  PVHeadlessUserInterface ui_{false};
  // The initializer runs when the fixture is constructed, before SetUp writes 1 over the setting,
  // so it holds the value TearDown has to put back.
  struct Saved {
    PVInt32 multiLevel = LarkGetSettings()->m_bMultiLevelUndo;
  } saved_;
  LarkTestDesignFrame frame_;
  // Members are built in the order they are declared, so view_ does not exist yet when the owner
  // receives it. The owner may keep the reference but must not use the view in its constructor.
  QueuedOwner owner_{view_};
  PropertyDesignWindow window_{owner_};
  RecordingSharedBar bar_{owner_};
  // Declared last and so destroyed first: the frame, the window and the owner it was wired to
  // outlive it.
  CLarkFmtView view_;
};

TEST_F(DesignProperties, PropertiesCommandOpensTheFormAndClosesAgain) {
  Add("Box1", {10, 10, 60, 30});
  EXPECT_EQ(view_.QueryDesignCommand(LarkDesignCommand::kProperties), (LarkCommandState{true, 0}));
  // The remembered position has to be set before the command, since the window is moved there as
  // it opens.
  LarkGetSettings()->m_ptPropertyWindow = {300, 40};
  ASSERT_TRUE(view_.OnDesignCommand(LarkDesignCommand::kProperties));
  ASSERT_EQ(window_.made, 1);
  RecordingFace& face = *window_.last;
  CLarkPropertyDlg& window = face.Dialog();
  EXPECT_TRUE(window.IsForm()) << "nothing selected: the form's own properties";
  EXPECT_FALSE(window.IsModal());
  EXPECT_EQ(face.opens, 1);
  EXPECT_TRUE(face.shown);
  EXPECT_EQ(face.movedTo, (LarkPoint{300, 40}));
  EXPECT_FALSE(window.GetRows().empty());
  // The selector lists Box1 and then the form. The form is marked by -1, a value no object index
  // can have, and its entry is the selected one because nothing is selected in the view.
  EXPECT_EQ(face.controls.selector.entries.back().second, -1) << "the form's entry ends the selector";
  EXPECT_EQ(face.controls.selector.selected, int(face.controls.selector.entries.size()) - 1);
  EXPECT_EQ(CheckOfProperties(), 1);

  view_.OnDesignCommand(LarkDesignCommand::kProperties);
  EXPECT_EQ(window_.closed, 1) << "the switch closes the open window";
  EXPECT_FALSE(view_.IsPropertyWindowOpen());
  EXPECT_EQ(CheckOfProperties(), 0);

  view_.SetDesignFlag(false);
  EXPECT_FALSE(view_.QueryDesignCommand(LarkDesignCommand::kProperties)->enabled) << "design mode only";
  view_.SetDesignFlag(true);
  // TearDown does not reset this setting, so the test does it here; otherwise the next window
  // opened in this process would start at 300,40.
  LarkGetSettings()->m_ptPropertyWindow = {-1, 1};
}

TEST_F(DesignProperties, APinnedWindowFollowsTheSelectionAndAnUnpinnedOneCloses) {
  LarkTestBox* first = Add("Box1", {10, 10, 60, 30});
  LarkTestBox* second = Add("Box2", {80, 10, 130, 30});
  // Nothing is selected yet, so the window opens on the form. The face pointer can be kept for the
  // whole test because the count of windows made stays at 1.
  view_.ShowProperties();
  RecordingFace* face = window_.last;
  face->Dialog().SetKeepOpen(true);

  Select({first});
  ASSERT_EQ(window_.made, 1) << "refilled, not reopened";
  EXPECT_EQ(face->Dialog().GetObject(), first);
  EXPECT_TRUE(Shows(face->Dialog(), 27136));
  EXPECT_EQ(face->controls.selector.GetString(face->controls.selector.selected), "Box1");
  Select({second});
  EXPECT_EQ(window_.made, 1);
  EXPECT_EQ(face->Dialog().GetObject(), second);

  // Only the pin changes here; the window still shows Box2. It is the next selection change that
  // closes it.
  face->Dialog().SetKeepOpen(false);
  Select({first});
  EXPECT_EQ(window_.closed, 1) << "an unpinned window showing something closes when the selection moves on";
  EXPECT_FALSE(view_.IsPropertyWindowOpen());
  EXPECT_EQ(CheckOfProperties(), 0);
}

TEST_F(DesignProperties, TwoSelectedObjectsShowTheirCommonPropertiesAndOneUndoStep) {
  auto* first = Add<EventBox>("Box1", {10, 10, 60, 30});
  auto* second = Add<EventBox>("Box2", {10, 50, 60, 70});
  Select({first, second});
  view_.OnDesignCommand(LarkDesignCommand::kProperties);
  ASSERT_EQ(window_.made, 1);
  RecordingFace& face = *window_.last;
  CLarkPropertyDlg& window = face.Dialog();
  ASSERT_TRUE(window.IsMulti());
  // One property list for each selected object, next to the list the window itself shows.
  EXPECT_EQ(window.GetListArray()->size(), 2u);
  // Both boxes are EventBoxes, so property 27391 is common to them. It is missing because it is an
  // event property, not because one of the two lacks it.
  EXPECT_FALSE(Shows(window, 27391)) << "no event properties in a multi-selection";
  // The row is looked up by the name label's id and must exist: the name stays visible in a
  // multi-selection, but without a value.
  const int nameRow = RowOf(window, CLarkPropertyDlg::kLabelObjectName);
  ASSERT_GE(nameRow, 0);
  EXPECT_TRUE(window.IsUndetermined(window.RowToItem(nameRow))) << "the name shows empty";
  EXPECT_TRUE(window.DescribeRow(nameRow, false).value.empty());
  const int leftRow = RowOf(window, 27136);
  EXPECT_FALSE(window.IsUndetermined(window.RowToItem(leftRow))) << "both lefts are 10";
  EXPECT_TRUE(window.IsUndetermined(window.RowToItem(RowOf(window, 27138)))) << "the tops differ";
  // With several objects there is nothing to choose between, so the selector has a single entry
  // and is disabled.
  EXPECT_EQ(face.controls.selector.entries.size(), 1u);
  EXPECT_FALSE(face.controls.selectorEnabled);
  // The lists run in parallel: entry k has the same property id in each object's list and in the
  // shown one. An edit of one row can reach the same property in each object only while this
  // holds.
  for (const auto& list : *window.GetListArray()) {
    ASSERT_EQ(list->size(), window.GetList()->size());
    for (std::size_t k = 0; k < list->size(); ++k) EXPECT_EQ((*list)[k]->m_nPropId, (*window.GetList())[k]->m_nPropId);
  }

  const std::size_t steps = LarkUndoSteps(view_);
  // 27136 is the left edge. One edit sets both boxes from 10 to 25.
  Edit(window, face.controls, 27136, "25");
  EXPECT_EQ(LarkRectOf(first).left, 25);
  EXPECT_EQ(LarkRectOf(second).left, 25);
  EXPECT_EQ(first->m_strName, "Box1") << "a name is never shared";
  EXPECT_EQ(second->m_strName, "Box2");
  ASSERT_NE(view_.GetUndoTop(), nullptr);
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoProperty);
  EXPECT_EQ(view_.GetUndoListSize() + 1, steps + 1) << "one step 26678";
  owner_.Deliver();

  view_.OnDesignCommand(LarkDesignCommand::kUndo);
  owner_.Deliver();
  ASSERT_EQ(view_.Objects().GetCount(), 2u);
  // The boxes are read back from the view and not through first and second, so the check holds
  // whichever instances Undo leaves in the list.
  EXPECT_EQ(LarkRectOf(view_.Objects()[0]).left, 10);
  EXPECT_EQ(LarkRectOf(view_.Objects()[1]).left, 10);
}

TEST_F(DesignProperties, TheModalWindowMakesOneStepOnOKNoneOnCancelAndDeletesOnDelete) {
  LarkTestBox* box = Add("Box1", {10, 10, 60, 30});
  LarkGetSettings()->m_bModalProperties = 1;
  Select({box});
  // Pushing a null step leaves no step on top, as the next line confirms, so a step found later
  // can only come from the modal window.
  view_.PushUndoStep(nullptr, false);
  ASSERT_EQ(view_.GetUndoTop(), nullptr);

  // The script plays the user while ShowProperties is still running the modal window. It works on
  // the window and its controls and then returns the result with which the window ended.
  window_.modalScript = [&](CLarkPropertyDlg& window, FakeWindowControls& controls) {
    EXPECT_TRUE(window.IsModal());
    EXPECT_EQ(window.GetObject(), box);
    Edit(window, controls, 27136, "30");
    window.OnOK();
    return controls.ended;
  };
  view_.ShowProperties();
  EXPECT_EQ(LarkRectOf(box).left, 30);
  ASSERT_NE(view_.GetUndoTop(), nullptr);
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoProperty);
  // The top step is not counted in the list, so a top with an empty list means exactly one step.
  EXPECT_EQ(view_.GetUndoListSize(), 0u) << "one step";
  EXPECT_EQ(window_.closed, 1);
  owner_.Deliver();

  // The top is emptied again; otherwise the step left by OK would still be there and the check
  // after Cancel would prove nothing.
  view_.PushUndoStep(nullptr, false);
  window_.modalScript = [&](CLarkPropertyDlg& window, FakeWindowControls& controls) {
    // The edit starts from the 30 that OK left behind, so Cancel has to go back to 30 and not to
    // the original 10.
    Edit(window, controls, 27136, "40");
    window.CancelChanges();
    return controls.ended;
  };
  view_.ShowProperties();
  EXPECT_EQ(LarkRectOf(box).left, 30) << "Cancel takes the applied edit back";
  EXPECT_EQ(view_.GetUndoTop(), nullptr) << "Cancel makes no step";
  owner_.Deliver();

  // The box is still selected from the start of the test, so Delete acts on it. The local pointer
  // box is not used after this point.
  window_.modalScript = [&](CLarkPropertyDlg& window, FakeWindowControls& controls) {
    window.OnCommand(CLarkPropertyDlg::kCmdDelete);
    return controls.ended;
  };
  view_.ShowProperties();
  EXPECT_EQ(view_.Objects().GetCount(), 0u) << "Delete deletes the selection";
  EXPECT_EQ(view_.GetCurrentObject(), nullptr);
  owner_.Deliver();
}

TEST_F(DesignProperties, TheModalWindowOfTheFormAndASecondRequestWhileItRuns) {
  LarkGetSettings()->m_bModalProperties = 1;
  int runs = 0;
  // If the inner ShowProperties opened a second window, this script would run again inside itself;
  // the counter shows that it does not.
  window_.modalScript = [&](CLarkPropertyDlg& window, FakeWindowControls& controls) {
    ++runs;
    EXPECT_TRUE(window.IsForm());
    view_.ShowProperties();  // ignored while this one runs
    window.OnOK();
    return controls.ended;
  };
  view_.ShowProperties();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(window_.made, 1);
  // OK makes a property step here although the script edited nothing.
  ASSERT_NE(view_.GetUndoTop(), nullptr);
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoProperty);
  owner_.Deliver();
}

TEST_F(DesignProperties, ASelectedGroupShowsTheGroupsOwnItemsAndItsMembersOneByOne) {
  LarkTestBox* first = Add("Box1", {10, 10, 60, 30});
  LarkTestBox* second = Add("Box2", {10, 50, 60, 70});
  // The window is opened on the form and pinned before the group exists, so the later selection
  // refills it instead of closing it.
  view_.ShowProperties();
  RecordingFace& face = *window_.last;
  face.Dialog().SetKeepOpen(true);
  view_.GroupObjects({first, second}, false);
  Select({first, second});
  owner_.Deliver();  // the window asks for the group
  CLarkPropertyDlg& window = face.Dialog();
  ASSERT_EQ(window_.made, 1);
  EXPECT_EQ(view_.GetSelection().size(), 2u) << "the selection stays";
  ASSERT_NE(window.GetList(), nullptr);
  // Two objects are selected, yet the window is not in its multi-object state: a whole group
  // counts as one thing with items of its own.
  EXPECT_FALSE(window.IsMulti());
  EXPECT_TRUE(window.ListsOwnItems());
  const FakeCombo& selector = face.controls.selector;
  ASSERT_EQ(selector.entries.size(), 3u) << "the two members and the group";
  // The members come first, at 0 and 1. The group's value equals the number of selected objects,
  // 2, which is one past the last member's index and so cannot be mistaken for a member.
  EXPECT_EQ(selector.entries[2].second, 2) << "the group's entry carries the selection count";
  EXPECT_EQ(selector.selected, 2);

  // Indices count from 0, so 1 picks the second box. Only the window changes what it shows; both
  // members stay selected.
  view_.OnViewMessage(kLarkMsgSelectByIndex, 1, 1);
  EXPECT_EQ(window.GetObject(), second) << "a member chosen in the selector";
  EXPECT_TRUE(Shows(window, CLarkPropertyDlg::kLabelObjectName));
  EXPECT_EQ(view_.GetSelection().size(), 2u);
}

TEST_F(DesignProperties, TwoViewsShareTheBarsWindowWhichShowsTheActiveViewsSelection) {
  LarkGetSettings()->m_bDockingBar = 1;
  LarkGetSettings()->m_pSharedPropertyBar = &bar_;
  LarkTestBox* mine = Add("Box1", {10, 10, 60, 30});
  LarkTestBox* mineToo = Add("Box2", {10, 50, 60, 70});
  // The second view shares the frame and the design window with view_ but has its own objects and
  // selection. Being local, it is destroyed before the fixture's members it points to.
  CLarkFmtView other;
  other.CreateViewOb();
  other.SetDesignFrame(&frame_);
  other.SetDesignWindow(&window_);
  auto* theirs = static_cast<LarkTestBox*>(LarkTestBox::CreateObject());
  theirs->m_strName = "Other1";
  other.AddObject(theirs);
  theirs->SetRect({5, 5, 40, 40});
  Select({mine});
  other.BeginSelectionChange(false);
  other.AddToSelection(*theirs, true);
  other.EndSelectionChange();
  EXPECT_EQ(bar_.made, 0) << "nothing opens a window until a view is active";

  view_.OnActivateView(true, &view_, nullptr);
  ASSERT_EQ(bar_.made, 1) << "the active view makes the bar's window";
  CLarkPropertyDlg& window = bar_.face->Dialog();
  EXPECT_EQ(bar_.owner, &view_);
  EXPECT_EQ(window.GetObject(), mine);
  EXPECT_TRUE(bar_.face->shown);
  EXPECT_FALSE(bar_.face->activated) << "the view keeps the focus";
  EXPECT_EQ(window_.made, 0) << "no window of the view's own";

  // The old view is deactivated before the new one is activated, so the bar's window is let go
  // before its next owner takes it. Both calls name the same pair of views.
  const auto activate = [&](CLarkView& to, CLarkView& from) {
    from.OnActivateView(false, &to, &from);
    to.OnActivateView(true, &to, &from);
  };
  activate(other, view_);
  EXPECT_EQ(bar_.made, 1) << "one window for both views";
  EXPECT_EQ(bar_.owner, &other);
  EXPECT_EQ(window.GetObject(), theirs);
  EXPECT_FALSE(view_.IsPropertyWindowOpen()) << "the inactive view lets the window go";
  // The change is made while other is active. It must not reach the window now, but view_ has to
  // show it when it becomes active again.
  Select({mineToo});
  EXPECT_EQ(window.GetObject(), theirs) << "the inactive view's selection leaves the window alone";
  other.BeginSelectionChange(false);
  other.ClearSelection(false);
  other.EndSelectionChange();
  EXPECT_TRUE(window.IsForm()) << "the active view with nothing selected: its form";

  activate(view_, other);
  EXPECT_EQ(bar_.owner, &view_);
  EXPECT_EQ(window.GetObject(), mineToo) << "the selection made while inactive";

  // The Properties switch shows and hides the bar; the window stays in it.
  EXPECT_EQ(CheckOfProperties(), 1);
  view_.OnDesignCommand(LarkDesignCommand::kProperties);
  // The switch only hides the bar. The counts further down show that no window is closed or made
  // again, so the reference window stays valid through the whole test.
  EXPECT_FALSE(bar_.shown);
  EXPECT_EQ(CheckOfProperties(), 0);
  view_.OnDesignCommand(LarkDesignCommand::kProperties);
  EXPECT_TRUE(bar_.shown);
  EXPECT_EQ(bar_.made, 1);
  EXPECT_EQ(bar_.closed, 0);

  // A view that goes while it owns the window leaves it empty and ownerless.
  activate(other, view_);
  // At this point other owns the shared window, having just been activated. Shutdown must clear
  // that ownership, or the bar would go on naming a view that is gone.
  other.Shutdown();
  EXPECT_EQ(bar_.owner, nullptr);
  EXPECT_TRUE(window.IsEmpty());
  EXPECT_FALSE(bar_.face->shown);
  view_.OnActivateView(true, &view_, nullptr);
  EXPECT_EQ(bar_.owner, &view_);
  EXPECT_EQ(window.GetObject(), mineToo);
}

TEST_F(DesignProperties, BesideFurtherViewsTheViewsOwnWindowShowsOnlyWhileItIsActive) {
  Select({Add("Box1", {10, 10, 60, 30})});
  view_.ShowProperties();
  ASSERT_EQ(window_.made, 1);
  RecordingFace& face = *window_.last;
  face.Dialog().SetKeepOpen(true);
  // Deactivated with no successor. The same call is made twice in this test, and only furtherViews
  // differs between them, so that flag alone decides whether the window is hidden.
  view_.OnActivateView(false, nullptr, &view_);
  EXPECT_TRUE(face.shown) << "a view alone in its frame keeps its window";
  frame_.furtherViews = true;
  view_.OnActivateView(false, nullptr, &view_);
  EXPECT_FALSE(face.shown);
  // Counting the showings proves that activation really shows the window again, beyond the state
  // of the shown flag.
  const int showings = face.showings;
  view_.OnActivateView(true, &view_, nullptr);
  EXPECT_TRUE(face.shown);
  EXPECT_GT(face.showings, showings);
  EXPECT_FALSE(face.activated) << "shown without taking the focus";
  EXPECT_EQ(window_.made, 1);
}

}  // namespace
