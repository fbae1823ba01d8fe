// The tab order of the design view's controls: the tab-order mode with its
// marks and its one undo step, and the object list dialog's logic.
#include "forms/designer/order/larkobjectlistdlg.h"
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/designer/view/larkdesigncommandids.h"
#include "forms/framework/draw/larkrecordingdc.h"

namespace design_tab_order_tests {

constexpr PVUInt32 kTab = 9, kEnter = 13, kShift = 16, kControl = 17, kEscape = 27, kSpace = 32;

// Three controls in one row, 50 wide and 50 apart, so their 20-wide marks never share a rectangle
// and Marks() can tell them apart by position. Tab numbers count from the end of the list: P,
// first in the list, has 3 and R has 1.
class TabOrderTest : public DesignViewTest {
protected:
  void SetUp() override {
    DesignViewTest::SetUp();
    view_.OnSize({400, 300}, false);
    p_ = Add<LarkTestControl>("P", {40, 40, 90, 60});
    q_ = Add<LarkTestControl>("Q", {140, 40, 190, 60});
    r_ = Add<LarkTestControl>("R", {240, 40, 290, 60});
  }
  // The runner goes first: the one set in a test captures that test's locals by reference, and
  // they are gone by now.
  void TearDown() override {
    LarkSetObjectListDialogRunner(nullptr);
    DesignViewTest::TearDown();
  }
  // The names of the objects in list order.
  std::string Order() const {
    // Names are joined without a separator, so a longer name runs into its neighbours: P, R,
    // Renamed, X reads "PRRenamedX".
    std::string names;
    for (std::size_t i = 0; i < view_.Objects().GetCount(); ++i) names += view_.Objects()[i]->m_strName;
    return names;
  }
  // Each control's mark as drawn: "P3 Q2 R1"; a control without a mark shows "-".
  std::string Marks() {
    // Draws the overlay into a recording device and looks for text drawn exactly in the box
    // OrderMarkBox gives for each control. The number is the last word of the recorded call; if a
    // box was drawn twice, the later text counts. A mark drawn at another place therefore reads as
    // "-".
    LarkRecordingDC dc;
    view_.DrawDesignOverlay(dc);
    std::string out;
    for (CLarkOb* control : {p_, q_, r_}) {
      const std::string prefix = "DrawText " + LarkRectText(CLarkView::OrderMarkBox(LarkRectOf(control))) + " ";
      const std::vector<std::string> drawn = dc.CallsStartingWith(prefix);
      if (!out.empty()) out += ' ';
      out += control->m_strName + (drawn.empty() ? "-" : drawn.back().substr(drawn.back().rfind(' ') + 1));
    }
    return out;
  }
  // Replaces the key-state reader at each call, so a Shift held for one key is up again for the
  // next. The result tells whether the view took the key.
  bool Key(PVUInt32 key, bool shift = false) {
    LarkSetKeyStateReader([shift](PVUInt32 held) { return held == kLarkVkShift && shift; });
    return view_.OnDesignKeyDown(key, 1);
  }

  CLarkOb* p_ = nullptr;
  CLarkOb* q_ = nullptr;
  CLarkOb* r_ = nullptr;
};

TEST_F(TabOrderTest, MarksShowTheNumbersAfterThePendingMoveAndTheCommitIsOneUndoStep) {
  Select({q_});
  EXPECT_EQ(Marks(), "P- Q- R-") << "no marks outside the mode";
  // Starting the mode does not advance the number: Q keeps its own 2 until the first Tab.
  ASSERT_TRUE(view_.OnDesignCommand(LarkDesignCommand::kTabOrder));
  ASSERT_TRUE(view_.IsTabOrderModeOn());
  EXPECT_TRUE(window_.captured) << "the mode holds the mouse";
  EXPECT_EQ(window_.cursor, kLarkCursorTabOrder);
  EXPECT_EQ(Marks(), "P3 Q2 R1");
  EXPECT_EQ(view_.QueryDesignCommand(LarkDesignCommand::kTabOrder)->check, 1);

  // Tab takes Q from 2 to 3, and P, which had 3, makes room by going down to 2. R lies outside the
  // move and keeps 1.
  EXPECT_TRUE(Key(kTab));
  EXPECT_EQ(Marks(), "P2 Q3 R1");
  EXPECT_EQ(Order(), "PQR") << "nothing moves before the commit";
  EXPECT_EQ(view_.GetUndoTop(), nullptr);

  ASSERT_TRUE(view_.OnDesignCommand(LarkDesignCommand::kTabOrder)) << "the command again commits";
  EXPECT_FALSE(view_.IsTabOrderModeOn());
  EXPECT_FALSE(window_.captured);
  // Number 3 of three is the front of the list, so Q goes from index 1 to index 0. A selection
  // that still held index 1 would now name P.
  EXPECT_EQ(Order(), "QPR");
  EXPECT_EQ(view_.GetCurrentObject(), q_) << "the control stays current at its new place";
  ASSERT_NE(view_.GetUndoTop(), nullptr);
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoTabOrder);
  EXPECT_EQ(Marks(), "P- Q- R-");

  // Undo puts the step's copies in the objects' places, so from here on the test compares names
  // and leaves p_, q_ and r_ alone.
  view_.Undo();
  EXPECT_EQ(Order(), "PQR");
}

TEST_F(TabOrderTest, TabWrapsPastTheHighestNumberAndShiftTabBelowOne) {
  Select({r_});
  ASSERT_TRUE(view_.TabOrderKey(true, kTab));
  EXPECT_EQ(Marks(), "P3 Q2 R1");
  // R has 1, the lowest number, so Shift+Tab takes it round to 3. P and Q each go down by one, as
  // if R had been taken out and put in at the front.
  EXPECT_TRUE(Key(kTab, true));
  EXPECT_EQ(Marks(), "P2 Q1 R3") << "Shift+Tab below 1 wraps to the highest";
  EXPECT_TRUE(Key(kTab));
  EXPECT_EQ(Marks(), "P3 Q2 R1") << "and Tab past the highest to 1";
  EXPECT_TRUE(Key(kTab));
  EXPECT_EQ(Marks(), "P3 Q1 R2");
  EXPECT_TRUE(Key(kEnter)) << "Enter commits";
  // R was left at 2, the second place from the end, which gives P, R, Q.
  EXPECT_EQ(Order(), "PRQ");
}

// ShownTabNumber works on numbers alone and needs no view. It renumbers as if the moving control
// were taken out at its current number and put in at the pending one.
TEST_F(TabOrderTest, ShownNumbersMakeRoomForThePendingOne) {
  // own, current, cursor → shown (numbers counted from 0 at the end of the run)
  const struct {
    // own is the number of the control being drawn, current that of the control being moved, and
    // cursor the pending number. When own equals current the result is cursor; a number outside
    // the span between the two stays as it is. With current 1 and cursor 3, own 2 shows 1 and own
    // 3 shows 2, while 0 and 4 do not change.
    PVInt32 own, current, cursor, shown;
  } cases[] = {
      {1, 1, 3, 3}, {2, 1, 3, 1}, {3, 1, 3, 2}, {0, 1, 3, 0}, {4, 1, 3, 4},  // moving up: c+1..t down by one
      {3, 3, 1, 1}, {1, 3, 1, 2}, {2, 3, 1, 3}, {0, 3, 1, 0}, {4, 3, 1, 4},  // moving down: t..c-1 up by one
      {2, 2, 2, 2}, {1, 2, 2, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CLarkView::ShownTabNumber(c.own, c.current, c.cursor), c.shown)
        << c.own << " " << c.current << " " << c.cursor;
}

TEST_F(TabOrderTest, TheMarkSitsAboveAndLeftOfTheObjectOrAtItsRightEdgeNearTheFormsEdge) {
  const struct {
    // The mark is 20 by 20 with its lower right corner on the object's upper left: {40, 40} gives
    // {20, 20, 40, 40}. A left edge of 5 would put it at -15, off the form, so it starts at the
    // right edge, 55, instead. A left or top of exactly 20 still fits, at 0.
    LarkRect object, box;
  } cases[] = {
      {{40, 40, 90, 60}, {20, 20, 40, 40}},
      {{5, 40, 55, 60}, {55, 20, 75, 40}},  // x = 5: at the right edge
      {{20, 40, 70, 60}, {0, 20, 20, 40}},
      {{40, 20, 90, 60}, {20, 0, 40, 20}},  // top 20 or less: at the top
      {{40, 21, 90, 60}, {20, 1, 40, 21}},
  };
  for (const auto& c : cases) EXPECT_EQ(CLarkView::OrderMarkBox(c.object), c.box) << LarkRectText(c.object);
}

// Each refusal is tested with the other conditions met, so that it can only come from the one
// named in its message.
TEST_F(TabOrderTest, TheModeStartsOnlyOnASingleCurrentControlWithTheSelectTool) {
  CLarkOb* box = Add("Box", {40, 100, 90, 120});
  Select({box});
  EXPECT_FALSE(view_.TabOrderKey(true, kTab)) << "not a control";
  EXPECT_FALSE(view_.QueryDesignCommand(LarkDesignCommand::kTabOrder)->enabled);
  Select({p_, q_});
  EXPECT_FALSE(view_.TabOrderKey(true, kTab)) << "a multi-selection";
  view_.ClearSelection(false);
  EXPECT_FALSE(view_.TabOrderKey(true, kTab)) << "no current object";
  Select({p_});
  frame_.tool = 60448;
  EXPECT_FALSE(view_.TabOrderKey(true, kTab)) << "another tool";
  EXPECT_FALSE(view_.QueryDesignCommand(LarkDesignCommand::kTabOrder)->enabled);
  // The select tool comes back before the switch to run mode; otherwise the other tool alone would
  // explain the refusal.
  frame_.tool = ILarkDesignFrame::kCmdSelectTool;
  view_.ApplyMode(false);
  EXPECT_FALSE(view_.TabOrderKey(true, kTab)) << "run mode";
  view_.ApplyMode(true);
  // Switching design mode on clears the selection, so P has to be selected again.
  Select({p_});
  EXPECT_FALSE(view_.TabOrderKey(true, kSpace)) << "only Tab starts it";
  EXPECT_FALSE(view_.IsTabOrderModeOn());
  EXPECT_FALSE(window_.captured);
  // The same call now succeeds, which shows that the refusals before it left nothing behind that
  // blocks the mode.
  EXPECT_TRUE(view_.TabOrderKey(true, kTab));
}

TEST_F(TabOrderTest, EscapeEndsWithoutAChangeAndShiftOrCtrlAloneAreLeftAlone) {
  Select({p_});
  ASSERT_TRUE(view_.TabOrderKey(true, kTab));
  // The pending number has to differ from P's own for Escape to have something to drop: P has 3,
  // and Tab wraps it to 1.
  EXPECT_TRUE(Key(kTab));
  // Shift arrives as a key of its own before Shift+Tab. If it ended the mode, the backward step
  // could not be typed.
  EXPECT_FALSE(Key(kShift));
  EXPECT_FALSE(Key(kControl));
  EXPECT_TRUE(view_.IsTabOrderModeOn());
  EXPECT_TRUE(Key(kEscape));
  EXPECT_FALSE(view_.IsTabOrderModeOn());
  EXPECT_FALSE(window_.captured);
  EXPECT_EQ(window_.cursor, 0);
  EXPECT_EQ(Order(), "PQR");
  EXPECT_EQ(view_.GetUndoTop(), nullptr);

  ASSERT_TRUE(view_.TabOrderKey(true, kTab));
  // The restarted mode begins at P's own number again, not at the one Escape dropped, so the
  // commit has nothing to move.
  EXPECT_TRUE(Key(kSpace));
  EXPECT_EQ(view_.GetUndoTop(), nullptr) << "a commit to the same place moves nothing and records nothing";
}

TEST_F(TabOrderTest, AClickNearTheCurrentControlAdvancesAndOneElsewhereCommits) {
  Select({q_});
  ASSERT_TRUE(view_.TabOrderKey(true, kTab));
  // Q ends at x = 190, so this point is 5 to the right of it: outside the control but within the
  // margin. It acts like Tab and takes Q from 2 to 3.
  EXPECT_TRUE(view_.OnLButtonDown(0, {195, 50})) << "within 20 of the control";
  EXPECT_EQ(Marks(), "P2 Q3 R1");
  EXPECT_TRUE(view_.OnLButtonDown(0, {300, 200}));
  EXPECT_FALSE(view_.IsTabOrderModeOn());
  EXPECT_EQ(Order(), "QPR");
}

// The object list: controls P, Q, R, then boxes X and Y.
class ObjectListTest : public TabOrderTest {
protected:
  // The controls are added first, so they fill indexes 0 to 2 and the boxes 3 and 4. The tests
  // count on these two runs.
  void SetUp() override {
    TabOrderTest::SetUp();
    x_ = Add("X", {40, 100, 90, 120});
    y_ = Add("Y", {140, 100, 190, 120});
  }
  // A control is written with its tab number and another object with its name alone, as in "R1 Y".
  std::string Entries(const LarkObjectListDlg& dialog) const {
    std::string out;
    for (const auto& entry : dialog.GetEntries()) {
      if (!out.empty()) out += ' ';
      out += entry.object->m_strName + (entry.control ? std::to_string(entry.tabNumber) : "");
    }
    return out;
  }
  CLarkOb* x_ = nullptr;
  CLarkOb* y_ = nullptr;
};

TEST_F(ObjectListTest, ListsEachRunFromTheBackWithTheControlsNumbersAndTheFirstBecomesCurrent) {
  LarkObjectListDlg dialog(view_);
  dialog.Open();
  // Within a run the entries go against the view's list: control entry e is index 2 - e, and box
  // entry e is index 7 - e. Entry 0 is thus R at index 2, and entry 3 is Y at index 4.
  EXPECT_EQ(Entries(dialog), "R1 Q2 P3 Y X");
  EXPECT_EQ(view_.GetCurrentObject(), r_) << "without a current object the first entry becomes current";
  EXPECT_EQ(dialog.GetSelection(), 0);
  EXPECT_EQ(dialog.GetEditedName(), "R");
  EXPECT_EQ(Marks(), "P3 Q2 R1") << "a selected control shows the marks";
  dialog.OnSelect(3);
  EXPECT_EQ(view_.GetCurrentObject(), y_);
  EXPECT_EQ(Marks(), "P- Q- R-") << "a selected non-control takes them away";
  EXPECT_EQ(dialog.Describe(dialog.GetEntries()[0]), "LarkTestControl");
}

TEST_F(ObjectListTest, EntriesMoveOnlyWithinTheirRun) {
  LarkObjectListDlg dialog(view_);
  Select({q_});
  dialog.Open();
  ASSERT_EQ(dialog.GetSelection(), 1);
  // The runs are entries 0 to 2 and 3 to 4. Up is off at the first entry of each and Down at the
  // last, so entry 2 cannot go down although entry 3 follows it.
  const struct {
    int selection;
    bool up, down;
  } states[] = {{0, false, true}, {1, true, true}, {2, true, false}, {3, false, true}, {4, true, false}};
  for (const auto& s : states) {
    dialog.OnSelect(s.selection);
    EXPECT_EQ(dialog.IsCommandEnabled(LarkObjectListDlg::kCmdUp), s.up) << s.selection;
    EXPECT_EQ(dialog.IsCommandEnabled(LarkObjectListDlg::kCmdDown), s.down) << s.selection;
  }
  EXPECT_FALSE(dialog.CanMoveTo(3, 2)) << "a non-control among the controls";
  EXPECT_FALSE(dialog.CanMoveTo(0, 4)) << "a control among the others";
  EXPECT_FALSE(dialog.OnMoveTo(4, 0));
  EXPECT_EQ(Order(), "PQRXY");

  dialog.OnSelect(1);
  // Q goes from entry 1 to entry 0, which is from index 1 to index 2 in the view. The selection
  // goes with it.
  ASSERT_TRUE(dialog.RunCommand(LarkObjectListDlg::kCmdUp));
  EXPECT_EQ(Entries(dialog), "Q1 R2 P3 Y X");
  EXPECT_EQ(Order(), "PRQXY") << "up the list is toward the back of the view's list";
  EXPECT_EQ(dialog.GetSelection(), 0);
  EXPECT_EQ(view_.GetCurrentObject(), q_);
  // Entry 2 is index 0, so Q goes from the back of the control run to its front.
  ASSERT_TRUE(dialog.OnMoveTo(0, 2)) << "a drag two places down";
  EXPECT_EQ(Order(), "QPRXY");
  ASSERT_TRUE(dialog.OnMoveTo(4, 3));
  EXPECT_EQ(Order(), "QPRYX");
}

TEST_F(ObjectListTest, ARenameKeepsAnIdentifierAndNothingWhenNoneIsLeft) {
  LarkObjectListDlg dialog(view_);
  Select({x_});
  dialog.Open();
  // Leading digits go, and so do the space, the hyphen and the exclamation mark. The name has
  // reached the object once another entry is selected.
  dialog.OnNameChanged("9 my-name!");
  dialog.OnSelect(0);
  EXPECT_EQ(x_->m_strName, "myname");
  dialog.OnSelect(4);
  EXPECT_EQ(dialog.GetEditedName(), "myname");
  dialog.OnNameChanged("12 -!");
  dialog.OnOK();
  EXPECT_EQ(x_->m_strName, "myname") << "an empty identifier keeps the name";
  // The edited text is cut at 80 characters.
  dialog.OnNameChanged(std::string(100, 'a'));
  EXPECT_EQ(dialog.GetEditedName().size(), 80u);
}

TEST_F(ObjectListTest, DeleteTakesTheObjectAndIsOffWithAMultiSelection) {
  Select({p_, q_});
  LarkObjectListDlg dialog(view_);
  dialog.Open();
  EXPECT_FALSE(dialog.IsCommandEnabled(LarkObjectListDlg::kCmdDelete));
  // Selecting one entry replaces the selection of two with Q alone, which turns Delete on again.
  dialog.OnSelect(1);
  ASSERT_TRUE(dialog.RunCommand(LarkObjectListDlg::kCmdDelete));
  EXPECT_EQ(Order(), "PRXY");
  EXPECT_EQ(Entries(dialog), "R1 P2 Y X") << "the control run is counted again";
  EXPECT_EQ(view_.GetCurrentObject(), p_) << "the entry now in its place is selected";
}

TEST_F(ObjectListTest, TheCommandKeepsOKAsOneStepAndCancelUndoesEveryChange) {
  int runs = 0;
  bool accept = false;
  // Stands in for the user at the dialog. Its result tells the command whether to keep the
  // changes; accept is captured by reference, so the same runner cancels the first time and
  // accepts the second.
  LarkSetObjectListDialogRunner([&](LarkObjectListDlg& dialog) {
    ++runs;
    EXPECT_EQ(view_.QueryDesignCommand(LarkDesignCommand::kObjectOrder)->check, 1);
    // If the command opened another dialog here, this runner would be entered again and runs would
    // pass 1.
    view_.OnDesignCommand(LarkDesignCommand::kObjectOrder);  // a second one while open does nothing
    dialog.OnSelect(1);
    dialog.RunCommand(LarkObjectListDlg::kCmdUp);
    dialog.OnNameChanged("Renamed");
    dialog.OnSelect(3);
    dialog.RunCommand(LarkObjectListDlg::kCmdDelete);
    accept ? dialog.OnOK() : dialog.OnCancel();
    return accept;
  });
  view_.OnDesignCommand(LarkDesignCommand::kObjectOrder);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Order(), "PQRXY") << "Cancel restores moves, renames and deletions";
  EXPECT_EQ(view_.GetUndoTop(), nullptr);
  EXPECT_FALSE(view_.IsTabOrderModeOn()) << "and takes the marks away";
  EXPECT_EQ(view_.QueryDesignCommand(LarkDesignCommand::kObjectOrder)->check, 0);

  accept = true;
  view_.OnDesignCommand(LarkDesignCommand::kObjectOrder);
  // Q moved behind R and became Renamed, and entry 3, which was Y, was deleted: P, R, Renamed, X.
  EXPECT_EQ(Order(), "PRRenamedX");
  ASSERT_NE(view_.GetUndoTop(), nullptr);
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoTabOrder);
  // A single Undo takes back the move, the rename and the deletion together.
  view_.Undo();
  EXPECT_EQ(Order(), "PQRXY");
}

// No runner is set here, so the command has to return by itself and leave what a Cancel leaves: no
// step and no marks.
TEST_F(ObjectListTest, WithoutAWindowTheDialogEndsAsCancelled) {
  view_.OnDesignCommand(LarkDesignCommand::kObjectOrder);
  EXPECT_EQ(view_.GetUndoTop(), nullptr);
  EXPECT_FALSE(view_.IsTabOrderModeOn());
}

}  // namespace design_tab_order_tests
