// The inspector's rows and the commit of a value: the checks, the events
// that may change or cancel it, read-only rows and nested commits; the
// inspector over a document: rows, ancestors, holds, and values that reach
// the document through command 20201 and leave it again with undo; the
// inspector in the plain-text view.
#include "panes_fixture.h"
#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "engine/macros/pvmacrorecording.h"
#include "engine/macros/pvrecordedstatement.h"
#include "engine/host/pvenginebase.h"
#include "panes/inspector/pvattrchange.h"
#include "panes/inspector/pvattrinspector.h"
#include "panes/inspector/pvattrlabeldrag.h"
#include "panes/inspector/pvattrpanelface.h"
#include "platform/registry/pvregistry.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "model/document/pvdochistory.h"
#include "model/nodes/pvattrelement.h"
#include "sourceview/controller/pvsourcecontroller.h"
#include "sourceview/controller/pvsourceviews.h"

#include <gtest/gtest.h>

namespace {

// Sets just the fields these tests look at; the others keep the defaults of PVAttrRow.
PVAttrRow row(const char16_t* name, const char16_t* value, bool readOnly = false) {
  PVAttrRow r;
  r.name = name;
  r.value = value;
  r.readOnly = readOnly;
  return r;
}

// Hooks that write down what the commit did.
struct CommitLog {
  // Holds the hook calls in order and is compared as a whole, so a missing, extra or reordered
  // call fails the test.
  std::vector<std::string> events;
  std::vector<std::pair<std::u16string, std::u16string>> applied;
  bool confirmAnswer = true;
  std::function<void()> inBeforeEvent;

  // The hooks capture this, so the log must outlive them and stay where it is while a grid uses
  // them.
  PVAttrGrid::Hooks Hooks() {
    PVAttrGrid::Hooks hooks;
    hooks.confirm = [this](const PVAttrRow&, const std::u16string&) {
      events.push_back("confirm");
      return confirmAnswer;
    };
    // The scope makes the change the current one while inBeforeEvent runs, which lets
    // pvSetAttrValueAfterChange and pvCancelAttrChange reach it. What they did is then read back
    // from the scope into the two reference parameters.
    hooks.beforeEvent = [this](bool& cancelled, std::u16string& value) {
      events.push_back("before");
      PVAttrChangeScope scope(PVAttrChange{nullptr, nullptr, u"n", u"", value});
      // Must be set before inBeforeEvent is called, since the macro functions act on the change
      // only during this event.
      scope.Get().insideBeforeEvent = true;
      if (inBeforeEvent) inBeforeEvent();
      cancelled = scope.Get().cancelled;
      // value is a reference, so a replacement made by the macro is the text the grid goes on to
      // apply and show.
      if (scope.Get().changedByMacro) value = scope.Get().valueAfter;
    };
    hooks.afterEvent = [this] { events.push_back("after"); };
    hooks.apply = [this](const std::u16string& n, const std::u16string& v) { applied.emplace_back(n, v); };
    hooks.beep = [this] { events.push_back("beep"); };
    hooks.finished = [this] { events.push_back("finished"); };
    return hooks;
  }
};

TEST(AttrGridCommit, UnchangedEscapedChangedCancelledAndReadOnlyValues) {
  // The result is 1 when the commit ran through, also for the read-only row, 2 when there was
  // nothing to commit, and 3 when the author or a macro stopped it. A refusal by the author skips
  // both events; a cancelling macro skips only the one after. In both cases finished is still
  // called.
  struct Case {
    const char* what;
    bool readOnly, revert, confirm;
    std::u16string typed;
    std::function<void()> macro;
    int result;
    std::vector<std::string> events;
    std::u16string applied;  // empty: nothing applied
    std::u16string shown;
  } cases[] = {
      {"unchanged", false, false, true, u"old", nullptr, 2, {}, u"", u"old"},
      {"escape", false, true, true, u"typed", nullptr, 2, {}, u"", u"old"},
      {"changed", false, false, true, u"new", nullptr, 1, {"confirm", "before", "after", "finished"}, u"new", u"new"},
      {"refused by the author", false, false, false, u"new", nullptr, 3, {"confirm", "finished"}, u"", u"old"},
      {"macro replaces", false, false, true, u"new", [] { EXPECT_TRUE(pvSetAttrValueAfterChange(u"macro")); }, 1,
       {"confirm", "before", "after", "finished"}, u"macro", u"macro"},
      {"macro cancels", false, false, true, u"new", [] { EXPECT_TRUE(pvCancelAttrChange()); }, 3,
       {"confirm", "before", "finished"}, u"", u"old"},
      {"read-only", true, false, true, u"new", nullptr, 1, {"confirm", "before", "beep", "after", "finished"}, u"old",
       u"old"},
  };
  for (const Case& c : cases) {
    PVAttrGrid grid;
    grid.SetRow(0, row(u"role", u"old"));
    ASSERT_TRUE(grid.Activate(0));
    // Set only after Activate, which refuses a row that is read-only already.
    grid.Row(0).readOnly = c.readOnly;
    // Stands for Escape: the typed text is thrown away although it differs from the old one. The
    // commit must clear the flag again, or the next value typed in this row would be lost as well.
    grid.Row(0).revert = c.revert;
    CommitLog log;
    log.confirmAnswer = c.confirm;
    log.inBeforeEvent = c.macro;
    // In the case "macro replaces" the author types new, the macro puts macro in its place, and
    // both the applied text and the row end up as macro.
    EXPECT_EQ(grid.OnAttrChanged(0, c.typed, log.Hooks()), c.result) << c.what;
    EXPECT_EQ(log.events, c.events) << c.what;
    if (c.applied.empty() || c.readOnly) {
      EXPECT_TRUE(log.applied.empty() || c.readOnly) << c.what;
    } else {
      ASSERT_EQ(log.applied.size(), 1u) << c.what;
      EXPECT_EQ(log.applied[0].second, c.applied) << c.what;
    }
    EXPECT_EQ(grid.Row(0).value, c.shown) << c.what;
    EXPECT_FALSE(grid.Row(0).revert);
  }
  // Outside the before-event a macro may neither replace nor cancel.
  EXPECT_FALSE(pvSetAttrValueAfterChange(u"x"));
  EXPECT_FALSE(pvCancelAttrChange());
}

// IsCommitting is static, so the guard is not tied to one row or one grid.
TEST(AttrGridCommit, ACommitDuringACommitIsRefused) {
  PVAttrGrid grid;
  grid.SetRow(0, row(u"a", u""));
  grid.SetRow(1, row(u"b", u""));
  grid.Activate(0);
  CommitLog log;
  int nested = 0;
  PVAttrGrid::Hooks hooks = log.Hooks();
  // Starts the second commit from the apply hook, while row 0 is still being committed. It names
  // another row on purpose: even that is refused, and the outer commit goes on to its normal
  // result.
  hooks.apply = [&](const std::u16string&, const std::u16string&) { nested = grid.OnAttrChanged(1, u"y", log.Hooks()); };
  EXPECT_EQ(grid.OnAttrChanged(0, u"x", hooks), PVAttrGrid::kApplied);
  EXPECT_EQ(nested, PVAttrGrid::kBusy);
  EXPECT_FALSE(PVAttrGrid::IsCommitting());
}

TEST(AttrGridCommit, FocusCommandsSkipReadOnlyRowsInTheirDirectionAndStepPastTheEnds) {
  PVAttrGrid grid;
  grid.SetRow(0, row(u"a", u""));
  grid.SetRow(1, row(u"b", u"", true));
  grid.SetRow(2, row(u"c", u""));
  grid.SetRow(3, row(u"d", u"", true));
  grid.SetRow(4, row(u"hidden", u""));
  // From here on row 4 is not counted, can't be activated and isn't found by its name.
  grid.HideRowsFrom(4);
  EXPECT_EQ(grid.VisibleCount(), 4);
  ASSERT_TRUE(grid.Activate(0));
  // The commands number the rows from 1000 up, so 1001 asks for row 1. The direction comes from
  // comparing the wanted row with the active one: from row 0 the search goes on downwards to row
  // 2.
  EXPECT_EQ(grid.TargetOfFocusCommand(1001), 2);  // Tab over the read-only row
  ASSERT_TRUE(grid.Activate(2));
  EXPECT_EQ(grid.TargetOfFocusCommand(1001), 0);  // Shift+Tab from c: row 1 is read-only, back to a
  // Row 3 is read-only and no visible row follows it, so the focus leaves the grid forwards. 1004
  // is already past the four visible rows, and 999 lies before the first.
  EXPECT_EQ(grid.TargetOfFocusCommand(1003), PVAttrGrid::kStepNext);
  EXPECT_EQ(grid.TargetOfFocusCommand(1004), PVAttrGrid::kStepNext);
  EXPECT_EQ(grid.TargetOfFocusCommand(999), PVAttrGrid::kStepBack);
  EXPECT_FALSE(grid.Activate(1));
  EXPECT_FALSE(grid.Activate(4));
  EXPECT_EQ(grid.FindVisibleRow(u"c"), 2);
  EXPECT_EQ(grid.FindVisibleRow(u"hidden"), -1);
}

// A drag on the row labels: 20-pixel rows, six of eight in view, row 5
// read-only.
TEST(AttrLabelDrag, RowsFollowThePointerUntilAReadOnlyRowTheEdgesScrollAndTheReleaseGivesTheRatio) {
  PVAttrGrid grid;
  for (int i = 0; i < 8; ++i) grid.SetRow(i, row(u"r", u"", i == 5));
  std::vector<int> activated;
  int scrollTop = 0;
  PVAttrLabelDrag::Host host;
  // Writes the request down before passing it on, so the list shows each call the drag made, in
  // order.
  host.activate = [&](int index) {
    activated.push_back(index);
    grid.Activate(index);
  };
  // The test plays the window here: a line is 20 pixels, and the calls below pass the changed
  // scrollTop back in.
  host.scroll = [&](int lines) { scrollTop += lines * 20; };
  PVAttrLabelDrag drag(grid, 20, host);
  constexpr int kHeight = 120;

  // 165 / 20 is row 8, but the rows end at 7, so no drag begins.
  EXPECT_FALSE(drag.Press(8 * 20 + 5, 0));  // below the last row
  EXPECT_FALSE(drag.IsDragging());
  // 45 / 20 is row 2. The press itself activates it, which is why the list below begins with 2.
  ASSERT_TRUE(drag.Press(2 * 20 + 5, scrollTop));
  EXPECT_TRUE(drag.IsDragging());
  drag.Move(3 * 20 + 5, scrollTop, kHeight);
  drag.Move(3 * 20 + 12, scrollTop, kHeight);  // still row 3: nothing new
  drag.Move(4 * 20 + 5, scrollTop, kHeight);
  drag.Move(5 * 20 + 5, scrollTop, kHeight);   // read-only: row 4 stays active
  // Four moves add only two entries: the second stayed in row 3 and the last met the read-only row
  // 5.
  EXPECT_EQ(activated, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(grid.ActiveRowIndex(), 4);
  // The bottom edge: the row after is read-only, the grid scrolls a line.
  drag.Move(kHeight - 1, scrollTop, kHeight);
  EXPECT_EQ(scrollTop, 20);
  EXPECT_EQ(grid.ActiveRowIndex(), 4);
  // The pointer is at 105 and the grid is scrolled by 20, so 125 / 20 gives row 6. The scrolling
  // is what carried the drag past the read-only row 5.
  drag.Move(5 * 20 + 5, scrollTop, kHeight);  // over row 6 now
  EXPECT_EQ(grid.ActiveRowIndex(), 6);
  // The top edge: the row before is read-only, the grid scrolls back.
  drag.Move(0, scrollTop, kHeight);
  EXPECT_EQ(scrollTop, 0);
  EXPECT_EQ(grid.ActiveRowIndex(), 6);
  // The pointer's 60 of a width of 200 is the ratio 0.3.
  EXPECT_DOUBLE_EQ(drag.Release(60, 200), 0.3);
  EXPECT_FALSE(drag.IsDragging());
  drag.Move(2 * 20 + 5, 0, kHeight);  // after the release nothing follows the pointer
  EXPECT_EQ(grid.ActiveRowIndex(), 6);

  // From the first row the bottom edge does not step down; a press on a
  // read-only row starts a drag without activating it.
  grid.Activate(0);
  ASSERT_TRUE(drag.Press(5, 0));
  drag.Move(kHeight - 1, 0, kHeight);
  EXPECT_EQ(grid.ActiveRowIndex(), 0);
  drag.Release(60, 200);
  ASSERT_TRUE(drag.Press(5 * 20 + 5, 0));
  EXPECT_EQ(grid.ActiveRowIndex(), 0);
}

// The inspector's window, as a record.
struct FakeFace : PVAttrPanelFace {
  void SetAncestors(const std::vector<std::u16string>& l, int i) override {
    labels = l;
    index = i;
  }
  void RowsChanged() override { ++layouts; }
  void SetHelp(const std::u16string& text) override { help = text; }
  void CommitActive() override { ++commits; }
  // ShowView and IsViewVisible share this flag, so the window counts as hidden until the inspector
  // shows it.
  void ShowView(bool show) override { visible = show; }
  bool IsViewVisible() const override { return visible; }

  std::vector<std::u16string> labels;
  int index = -1, layouts = 0, commits = 0;
  std::u16string help;
  bool visible = false;
};

// Answers message boxes as told and keeps their texts.
struct AnsweringUI : PVHeadlessUserInterface {
  AnsweringUI() : PVHeadlessUserInterface(false) {}
  int ShowMessageBox(std::u16string_view text, std::u16string_view, unsigned) override {
    asked.emplace_back(text);
    return answer;
  }
  // Yes unless a test says otherwise, so a commit that raises a question goes through by default.
  int answer = pvid::kYes;
  std::vector<std::u16string> asked;
};

// Gives each test its own editor with the document open and the inspector attached but not yet
// shown. The editor and the user interface are reached through globals that point at members, so
// TearDown must clear them before the members go.
class InspectorTest : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    panestest::open(editor, "inspect.xml");
    // Kept as written out before the first change, so that an undo can be compared with it
    // exactly.
    original = edtest::written(*editor.GetDocument());
    gActiveEditor = &editor;
    inspector.SetFace(&face);
  }
  void TearDown() override {
    gActiveEditor = nullptr;
    pvSetUserInterface(nullptr);
  }
  void CaretIn(const char16_t* name) {
    PVNode* element = edtest::find(*editor.GetDocument(), name);
    // The caret goes into the first child where there is one and so stands in the element's
    // content; an element without children takes the caret itself.
    editor.SetSelection(PVCaretPos(PVSpan(element->GetFirstChild() ? element->GetFirstChild() : element, 0, 0),
                                   &editor, false));
  }
  std::vector<std::u16string> Names() {
    std::vector<std::u16string> names;
    for (int i = 0; i < inspector.GetGrid().VisibleCount(); ++i) names.push_back(inspector.GetGrid().Row(i).name);
    return names;
  }
  // Gives -1 for a name that is not in view. Look the row up again after a refresh instead of
  // keeping the number, since the rows may have been built anew.
  int Row(const char16_t* name) { return inspector.GetGrid().FindVisibleRow(name); }
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(editor, command);
  }

  AnsweringUI ui;
  PVDocEditor editor;
  std::string original;
  FakeFace face;
  PVAttrInspector inspector;
};

TEST_F(InspectorTest, ShowingListsTheAttributesOfTheElementAtTheCaretAndItsAncestors) {
  CaretIn(u"para");
  inspector.Show(true);
  EXPECT_TRUE(face.visible);
  EXPECT_EQ(Names(), (std::vector<std::u16string>{u"role", u"title", u"version"}));
  const PVAttrGrid& grid = inspector.GetGrid();
  EXPECT_TRUE(grid.Row(Row(u"title")).required);
  EXPECT_EQ(grid.Row(Row(u"title")).value, u"First");
  EXPECT_TRUE(grid.Row(Row(u"version")).readOnly);
  EXPECT_EQ(grid.Row(Row(u"version")).value, u"1");
  // Label 0 is the element at the caret, and the higher ones lead outwards: label 1 below gives
  // the rows of chapter.
  ASSERT_EQ(face.labels.size(), 3u);
  EXPECT_EQ(face.index, 0);

  inspector.SelectAncestor(1);
  EXPECT_EQ(Names(), (std::vector<std::u16string>{u"id", u"status"}));
  EXPECT_EQ(inspector.GetGrid().Row(1).choices, (std::vector<std::u16string>{u"draft", u"final"}));
  EXPECT_EQ(inspector.GetGrid().Row(1).value, u"draft");
  // An idle visit with nothing new keeps the chosen ancestor.
  inspector.Refresh(false);
  EXPECT_EQ(Names(), (std::vector<std::u16string>{u"id", u"status"}));
  // 5 is past the three labels, so no element is chosen and the rows are emptied instead of
  // staying as they were.
  inspector.SelectAncestor(5);
  EXPECT_TRUE(Names().empty());
}

TEST_F(InspectorTest, WendamarModeLeavesReadOnlyAttributesOutAndTabsFilterTheRest) {
  // The path is meant not to exist, so the tabs come from the values set here.
  PVRegistry machine("/nonexistent/registry.dat");
  const std::u16string key = u"Software\\Parvello\\Wendamar\\Attribute Inspector Tabs";
  machine.SetString(key, u"Main", u"role");
  inspector.ReadTabs(u"Wendamar", &machine);
  CaretIn(u"para");
  inspector.Show(true);
  // The first tab: its own names and the required ones; #FIXED never.
  EXPECT_EQ(Names(), (std::vector<std::u16string>{u"role", u"title"}));
  // The tab after the first shows the same two names, because the only other attribute of para is
  // the fixed version.
  inspector.SelectTab(1, 0);
  EXPECT_EQ(inspector.GetSelectedTab(), 1);
  EXPECT_EQ(Names(), (std::vector<std::u16string>{u"role", u"title"}));
  // With no registry to read tabs from, the fixed attribute still stays out. Choosing the ancestor
  // again builds the rows under the new setting.
  inspector.ReadTabs(u"Wendamar", nullptr);
  inspector.SelectAncestor(0);
  EXPECT_EQ(Names(), (std::vector<std::u16string>{u"role", u"title"}));
}

TEST_F(InspectorTest, HoldsNestNeverGoBelowZeroAndEmptyTheInspector) {
  CaretIn(u"para");
  inspector.Show(true);
  inspector.Hold(true);
  inspector.Hold(true);
  // Two holds and one release leave a count of 1. Of the two releases that follow, the second
  // finds 0 and must not go below it, or the next hold would only bring the count back to 0 and
  // hold nothing.
  inspector.Hold(false);
  EXPECT_EQ(inspector.GetHoldCount(), 1);
  inspector.Hold(false);
  inspector.Hold(false);
  EXPECT_EQ(inspector.GetHoldCount(), 0);
  inspector.Hold(true);
  // Even a direct request to show an element leaves a held inspector without rows and labels.
  inspector.ShowElement(edtest::find(*editor.GetDocument(), u"para"), true);
  EXPECT_TRUE(Names().empty());
  EXPECT_TRUE(face.labels.empty());
  // Ends the hold and lists the three rows of para again, with no further call needed.
  inspector.ResetHold(true);
  EXPECT_EQ(Names().size(), 3u);
}

TEST_F(InspectorTest, ACommittedValueReachesTheDocumentAndUndoTakesItBack) {
  CaretIn(u"para");
  inspector.Show(true);
  const int role = Row(u"role");
  ASSERT_TRUE(inspector.GetGrid().Activate(role));
  EXPECT_EQ(inspector.CommitRow(role, u"intro"), PVAttrGrid::kApplied);
  const std::string changed = edtest::written(*editor.GetDocument());
  // role had no value before, so the commit adds it to the tag, after the title that was there
  // already.
  EXPECT_NE(changed.find("<para title=\"First\" role=\"intro\">"), std::string::npos) << changed;
  EXPECT_EQ(inspector.GetGrid().Row(Row(u"role")).value, u"intro");

  // Saved, then undone: the inspector follows the undo all the same.
  editor.SetChangeCount(0);
  inspector.Refresh(false);
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(edtest::written(*editor.GetDocument()), original);
  inspector.Refresh(false);
  EXPECT_EQ(inspector.GetGrid().Row(Row(u"role")).value, u"");
}

TEST_F(InspectorTest, ATypedValueIsStoredWellFormedAndShownAsItWasTyped) {
  CaretIn(u"para");
  inspector.Show(true);
  // On storing, the bare ampersand in AT&T and the less-than sign are escaped, while the two
  // references are left as typed. The row goes on showing the author's own spelling, so the grid's
  // value and the written text differ from here on.
  const std::u16string typed = u"AT&T <x> &amp; &#65;";
  const int title = Row(u"title");
  ASSERT_TRUE(inspector.GetGrid().Activate(title));
  EXPECT_EQ(inspector.CommitRow(title, typed), PVAttrGrid::kApplied);
  const std::string changed = edtest::written(*editor.GetDocument());
  EXPECT_NE(changed.find("<para title=\"AT&amp;T &lt;x> &amp; &#65;\">"), std::string::npos) << changed;
  EXPECT_EQ(inspector.GetGrid().Row(title).value, typed);
  // The markup it became, committed as it stands, is no change.
  const PVDocHistory* history = editor.GetHistory();
  // The position in the history is compared as a pointer: if the next commit added a step, the
  // current one would be another object. Its result is kApplied all the same, so the result alone
  // could not show this.
  const void* step = history->GetCurrent();
  ASSERT_TRUE(inspector.GetGrid().Activate(title));
  EXPECT_EQ(inspector.CommitRow(title, u"AT&amp;T &lt;x> &amp; &#65;"), PVAttrGrid::kApplied);
  EXPECT_EQ(history->GetCurrent(), step);
  // Undone the row shows the old value, redone the typed one again.
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(edtest::written(*editor.GetDocument()), original);
  inspector.Refresh(false);
  EXPECT_EQ(inspector.GetGrid().Row(title).value, u"First");
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  inspector.Refresh(false);
  EXPECT_EQ(inspector.GetGrid().Row(title).value, typed);
}

// A value is questioned here when it doesn't fit the attribute, such as two words for role, or
// when a required one like title is left empty.
TEST_F(InspectorTest, ValuesTheDeclarationRefusesAskTheAuthorFirst) {
  struct Case {
    const char16_t* attribute;
    std::u16string value;
    int answer;
    int result;
    bool asked;
  } cases[] = {
      {u"role", u"two words", pvid::kNo, PVAttrGrid::kRefused, true},
      {u"role", u"two words", pvid::kYes, PVAttrGrid::kApplied, true},
      {u"title", u"", pvid::kNo, PVAttrGrid::kRefused, true},
      {u"role", u"fine", pvid::kNo, PVAttrGrid::kApplied, false},
  };
  CaretIn(u"para");
  inspector.Show(true);
  // The cases share one document and build on each other: the second leaves role as "two words",
  // so "fine" in the last one is a real change. That value raises no question, and the answer No
  // has no effect on it.
  for (const Case& c : cases) {
    ui.answer = c.answer;
    // Texts pile up over the cases, so a question is recognised by the list having grown, not by
    // its being filled.
    const std::size_t before = ui.asked.size();
    const int row = Row(c.attribute);
    // A commit needs an active row, so each case activates its own again.
    ASSERT_TRUE(inspector.GetGrid().Activate(row));
    EXPECT_EQ(inspector.CommitRow(row, c.value), c.result) << pvToUtf8(c.value);
    EXPECT_EQ(ui.asked.size() > before, c.asked) << pvToUtf8(c.value);
    if (c.asked) {
      EXPECT_NE(ui.asked.back().find(u"\n\nContinue?"), std::u16string::npos);
    }
  }
}

TEST(InspectorEntities, EntityAttributesChooseAmongTheExternalDataEntities) {
  PVDocEditor editor;
  panestest::open(editor, "notes.xml");
  gActiveEditor = &editor;
  FakeFace face;
  face.visible = true;
  PVAttrInspector inspector;
  inspector.SetFace(&face);
  editor.SetSelection(PVCaretPos(PVSpan(edtest::find(*editor.GetDocument(), u"note"), 0, 0), &editor, false));
  inspector.Show(true);
  ASSERT_EQ(inspector.GetGrid().VisibleCount(), 1);
  EXPECT_EQ(inspector.GetGrid().Row(0).name, u"pic");
  EXPECT_EQ(inspector.GetGrid().Row(0).choices, std::vector<std::u16string>{u"logo"});
  // The editor is a local variable, and the global must not go on pointing at it after the test.
  gActiveEditor = nullptr;
}

// The inspector in the plain-text view: the tag at the caret, its values as
// the tag writes them, a commit as one step of the text that leaving the
// view keeps, and no rows inside a comment.
class SourceInspectorTest : public InspectorTest {
protected:
  // Takes the place of the base SetUp and does not call it, because another document is opened;
  // original therefore stays empty in these tests. The view service must be set before source mode
  // is entered, since that is where the controller used below comes from.
  void SetUp() override {
    pvSetSourceViewService(&views);
    pvSetUserInterface(&ui);
    panestest::open(editor, "inspect-source.xml");
    gActiveEditor = &editor;
    inspector.SetFace(&face);
    ASSERT_TRUE(pvEnterSourceMode(editor));
  }
  // The service is a member of the fixture, so the global pointer to it is cleared before it is
  // destroyed.
  void TearDown() override {
    InspectorTest::TearDown();
    pvSetSourceViewService(nullptr);
  }
  // Uses the controller without testing it, so call this only while the editor has one.
  SrcEditBuffer& Buffer() { return views.ControllerOf(editor)->Buffer(); }
  // The caret just after the first place of the text in the buffer.
  void CaretAfter(std::u16string_view text) {
    // Lines count from 1 and columns from 0: a text of 3 characters found at 4 puts the caret at
    // column 7. Each line is searched by itself, so a text that runs over a line end is not found.
    for (PVInt32 line = 1; line <= Buffer().GetLineCount(); ++line) {
      const std::size_t at = Buffer().LineAt(line)->text.View().find(text);
      if (at == std::u16string_view::npos) continue;
      const PVInt32 column = PVInt32(at + text.size());
      // Start and end are the same place, which makes this a caret and not a selection.
      views.ControllerOf(editor)->Core().SetSelection({line, column, line, column});
      return;
    }
    // FAIL leaves only this helper; the calling test is marked as failed but runs on with the
    // caret where it was.
    FAIL() << "no such text";
  }

  PVSourceViews views;
};

TEST_F(SourceInspectorTest, TheTagAtTheCaretIsShownAndACommitIsOneRecordedStepOfTheText) {
  CaretAfter(u">on");
  inspector.Show(true);
  // Just the tag at the caret, where the tree view lists the ancestors as well.
  EXPECT_EQ(face.labels, (std::vector<std::u16string>{u"para"}));
  EXPECT_EQ(Names(), (std::vector<std::u16string>{u"role", u"title", u"version"}));
  EXPECT_EQ(inspector.GetGrid().Row(Row(u"title")).value, u"First");
  EXPECT_EQ(inspector.GetGrid().Row(Row(u"role")).value, u"");
  EXPECT_TRUE(inspector.GetGrid().Row(Row(u"version")).readOnly);

  const std::u16string before = Buffer().WholeText();
  PVMacroRecording recording;
  // The recording covers the commit alone: it starts after the inspector is shown and stops before
  // the undo, so its text can be compared with a single statement.
  recording.StartRecording();
  const int role = Row(u"role");
  ASSERT_TRUE(inspector.GetGrid().Activate(role));
  EXPECT_EQ(inspector.CommitRow(role, u"intro"), PVAttrGrid::kApplied);
  EXPECT_NE(Buffer().WholeText().find(u"<para title=\"First\" role=\"intro\">"), std::u16string::npos);
  EXPECT_EQ(inspector.GetGrid().Row(Row(u"role")).value, u"intro");
  ASSERT_NE(recording.GetStatements(), nullptr);
  EXPECT_EQ(std::u16string(recording.GetStatements()->GetText()),
            u"Selection.ElementAttribute(\"role\", \"para\", 0) = \"intro\"");
  recording.StopRecording();
  // One undo must bring back the whole former text; a commit made of several steps would leave
  // part of it behind.
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Buffer().WholeText(), before);
  // Puts the value back, because the check after leaving the view expects to find it in the tree.
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));

  // Leaving the view keeps it in the tree.
  ASSERT_TRUE(Send(20206));
  EXPECT_FALSE(editor.IsSourceMode());
  const PVWChar* held = nullptr;
  auto* para = static_cast<PVAttrElement*>(edtest::find(*editor.GetDocument(), u"para"));
  // Asks the element itself and not the inspector, so the value must really have come through the
  // change of views.
  ASSERT_TRUE(para->GetAttrValueByString(u"role", editor.GetDocType(), &held));
  EXPECT_EQ(std::u16string(held), u"intro");
}

TEST_F(SourceInspectorTest, TypedValuesStayWellFormedAndNoTagHidesTheRows) {
  CaretAfter(u">on");
  inspector.Show(true);
  const int title = Row(u"title");
  ASSERT_TRUE(inspector.GetGrid().Activate(title));
  EXPECT_EQ(inspector.CommitRow(title, u"AT&T <x> &amp;"), PVAttrGrid::kApplied);
  // The greater-than sign is escaped here too, unlike in the tree view, where the written document
  // keeps it as it is.
  EXPECT_NE(Buffer().WholeText().find(u"<para title=\"AT&amp;T &lt;x&gt; &amp;\">"), std::u16string::npos);
  EXPECT_EQ(inspector.GetGrid().Row(title).value, u"AT&T <x> &amp;");

  // Only the caret moves; the inspector learns of it through the refresh that follows, which has
  // to notice the new place without being forced.
  CaretAfter(u"<!-- a no");
  inspector.Refresh(false);
  EXPECT_TRUE(Names().empty());
  EXPECT_TRUE(face.labels.empty());
  // A caret in the middle of the tag's name already counts as being in that tag.
  CaretAfter(u"<chap");
  inspector.Refresh(false);
  EXPECT_EQ(face.labels, (std::vector<std::u16string>{u"chapter"}));
  EXPECT_EQ(Names(), (std::vector<std::u16string>{u"id", u"status"}));
}

TEST_F(SourceInspectorTest, TheStripOffersTheEventsTabOnlyInThePlainTextView) {
  PVRegistry machine("/nonexistent/registry.dat");
  const std::u16string key = u"Software\\Parvello\\Wendamar\\Attribute Inspector Tabs";
  machine.SetString(key, u"Main", u"role");
  machine.SetString(key, u"events", u"onclick");
  inspector.ReadTabs(u"Wendamar", &machine);
  CaretAfter(u">on");
  inspector.Show(true);
  // The argument is a place in the strip, while GetSelectedTab gives the tab's own index. Here the
  // strip is Main, events, All, so place 1 is tab 1. In the tree view it is Main, All, and the
  // same place means tab 2.
  inspector.SelectTab(1, 0);
  EXPECT_EQ(inspector.GetSelectedTab(), 1);  // "events"
  ASSERT_TRUE(Send(20206));
  inspector.SelectTab(1, 0);
  EXPECT_EQ(inspector.GetSelectedTab(), 2);  // the strip leaves "events" out: "All"
}

}  // namespace
