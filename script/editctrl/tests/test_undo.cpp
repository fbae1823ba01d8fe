/*
 * Checks undo and redo at two levels: through the edit control, driven by typed characters, keys,
 * clipboard and commands, and on CSRUndoManager alone, with steps whose outcome is scripted. A
 * table of edits fixes which changes merge into one step and which start a new one. Further tests
 * cover the selection, the step limit, dropped redo steps, groups and read-only mode. ScriptedStep
 * writes its undo and redo calls to a log, so the manager tests can compare their order.
 */
#include "editctrl_fixture.h"
#include "script/editctrl/sreditcommands.h"
#include "script/editctrl/srsyntaxeditctrl.h"
#include "script/editctrl/srundomanager.h"

#include "platform/win/pvvirtualkeys.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct ScriptUndo : ::testing::Test {
  ScriptUndo() {
    ctrl.Initialize(false);
    ctrl.SetClipboard(&clipboard);
  }
  // Sends the text one UTF-16 unit at a time, so that the merging of typed characters into steps
  // takes part; successive ReplaceSel calls do not merge.
  void type(std::u16string_view text) {
    for (char16_t ch : text) ctrl.OnChar(ch);
  }
  void keys(std::uint16_t key, int times) {
    for (int i = 0; i < times; ++i) ctrl.OnKeyDown(key, false, false);
  }
  void start(std::u16string_view text, int caret) {
    ctrl.SetText(text);
    ctrl.SetSel(caret, caret);
  }
  std::u16string text() const { return std::u16string(ctrl.TextBlock().Text()); }

  // ctrl is built on view and is given the address of clipboard, so both are declared before it
  // and outlive it.
  FakeView view;
  MemoryClipboard clipboard;
  BeepCounter beeper;
  CSRSyntaxEditCtrl ctrl{view};
};

struct EditCase {
  const char* name;
  std::u16string_view initial;
  int caret;
  // Receives the running fixture as an argument, because the table is static and captures nothing.
  std::function<void(ScriptUndo&)> edit;
  std::u16string_view edited;
  // The text after each undo, newest step first; one more undo fails.
  std::vector<std::u16string_view> undone;
};

const std::vector<EditCase>& EditCases() {
  // The line break case starts with the caret at 6, the end of the text. Its three Backspaces
  // remove d, then c, then the pair \r\n as a whole; the letters form one step and the break
  // another, hence two undo results.
  static const std::vector<EditCase> cases = {
      {"two words: the space starts the second step", u"", 0, [](ScriptUndo& f) { f.type(u"one two"); }, u"one two",
       {u"one", u""}},
      {"ten Backspaces are one step", u"", 0,
       [](ScriptUndo& f) {
         // Twelve letters without a space are one step and the ten Backspaces a second, so two
         // undos lead back to the empty text.
         f.type(u"abcdefghijkl");
         f.keys(pvvk::kBack, 10);
       },
       u"ab", {u"abcdefghijkl", u""}},
      {"Delete after Backspace starts a new step", u"abcdef", 3,
       [](ScriptUndo& f) {
         // From caret 3 the Backspaces take c and b and leave "adef" with the caret at 1; the
         // Deletes then take d and e.
         f.keys(pvvk::kBack, 2);
         f.keys(pvvk::kDelete, 2);
       },
       u"af", {u"adef", u"abcdef"}},
      {"a line break deleted is a step of its own", u"ab\r\ncd", 6,
       [](ScriptUndo& f) { f.keys(pvvk::kBack, 3); }, u"ab", {u"ab\r\n", u"ab\r\ncd"}},
      {"typing over a selection, then on", u"abcdef", 0,
       [](ScriptUndo& f) {
         // The x that replaces "bcd" is a step of its own and y and z form the next, so the first
         // undo gives "axef".
         f.ctrl.SetSel(1, 4);
         f.type(u"xyz");
       },
       u"axyzef", {u"axef", u"abcdef"}},
      {"every replacement is a step", u"", 0,
       [](ScriptUndo& f) {
         f.ctrl.ReplaceSel(u"a", true);
         f.ctrl.ReplaceSel(u"b", true);
       },
       u"ab", {u"a", u""}},
      {"cut and paste", u"abc", 0,
       [](ScriptUndo& f) {
         // Cutting a leaves "bc", and pasting at 2 gives "bca"; each of the two is one step.
         f.ctrl.SetSel(0, 1);
         f.ctrl.OnEditCut();
         f.ctrl.SetSel(2, 2);
         f.ctrl.OnEditPaste();
       },
       u"bca", {u"bc", u"abc"}},
      {"Backspace at the start changes nothing and takes no step", u"ab", 0,
       [](ScriptUndo& f) { f.keys(pvvk::kBack, 2); }, u"ab", {}},
  };
  return cases;
}

TEST_F(ScriptUndo, EditsUndoneStepByStepAndRedoneToTheEnd) {
  for (const EditCase& c : EditCases()) {
    SCOPED_TRACE(c.name);
    start(c.initial, c.caret);
    // The cases share one control, so the history has to be empty before the edit or the count of
    // undos would include earlier steps.
    ctrl.ClearUndoHistory();
    c.edit(*this);
    ASSERT_EQ(text(), c.edited);
    EXPECT_FALSE(ctrl.CanRedo());
    for (std::u16string_view expected : c.undone) {
      EXPECT_TRUE(ctrl.Undo());
      EXPECT_EQ(text(), expected);
      EXPECT_TRUE(ctrl.CanRedo());
    }
    EXPECT_FALSE(ctrl.CanUndo());
    EXPECT_FALSE(ctrl.Undo());
    // Replays the steps but for the last one. With undone holding "one" and "", i is 1 in the
    // single round and the redo must give undone[0], "one". With an empty list the body never
    // runs.
    for (std::size_t i = c.undone.size(); i-- > 1;) {
      EXPECT_TRUE(ctrl.Redo());
      EXPECT_EQ(text(), c.undone[i - 1]);
    }
    // The last redo leads to the edited text, which undone does not contain. A case without steps
    // has nothing to redo.
    if (!c.undone.empty()) {
      EXPECT_TRUE(ctrl.Redo());
    }
    EXPECT_EQ(text(), c.edited);
    EXPECT_FALSE(ctrl.Redo());
  }
}

TEST_F(ScriptUndo, UndoPutsTheSelectionBackAndRedoTheCaretAtItsStart) {
  start(u"abcdef", 0);
  // The selection is set backwards, from 4 to 1, yet after the undo it is reported as 1 and 4.
  ctrl.SetSel(4, 1);
  ctrl.ReplaceSel(u"XY", true);
  ctrl.Undo();
  int a = 0;
  int b = 0;
  ctrl.GetSel(a, b);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 4);
  ctrl.Redo();
  ctrl.GetSel(a, b);
  EXPECT_EQ(text(), u"aXYef");
  // The redo leaves no selection, and the caret stands behind the new text: start 1 plus the two
  // characters of "XY".
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 3);
}

TEST_F(ScriptUndo, TheOldestOfFortyOneChangesIsGone) {
  start(u"", 0);
  for (int i = 0; i < 41; ++i) ctrl.ReplaceSel(u"x", true);
  // Every undo up to the limit must succeed. One x of the 41 then remains, because the step that
  // inserted it is no longer kept.
  for (int i = 0; i < CSRSyntaxEditCtrl::kUndoLimit; ++i) ASSERT_TRUE(ctrl.Undo());
  EXPECT_EQ(text(), u"x");
  EXPECT_FALSE(ctrl.CanUndo());
}

TEST_F(ScriptUndo, ANewChangeAfterTwoUndosDropsBothRedoSteps) {
  start(u"", 0);
  // Each space starts a step, so this makes three, and two undos leave "a".
  type(u"a b c");
  ctrl.OnCommand(srcmd::kEditUndo);
  ctrl.OnCommand(srcmd::kEditUndo);
  EXPECT_EQ(text(), u"a");
  EXPECT_TRUE(ctrl.IsCommandEnabled(srcmd::kEditRedo));
  type(u"z");
  EXPECT_FALSE(ctrl.CanRedo());
  EXPECT_FALSE(ctrl.IsCommandEnabled(srcmd::kEditRedo));
  ctrl.OnCommand(srcmd::kEditRedo);
  EXPECT_EQ(text(), u"az");
  // The z did not join the earlier a, so this undo takes it alone.
  ctrl.Undo();
  EXPECT_EQ(text(), u"a");
}

TEST_F(ScriptUndo, AChangeAfterAnUndoIsAStepOfItsOwn) {
  // The same Delete again continues nothing: its change is kept and redo goes.
  start(u"abcd", 1);
  keys(pvvk::kDelete, 1);
  ctrl.Undo();
  // The undo brought b back; with the caret at 2 the next Delete takes c instead.
  ctrl.SetSel(2, 2);
  keys(pvvk::kDelete, 1);
  EXPECT_EQ(text(), u"abd");
  EXPECT_FALSE(ctrl.CanRedo());
  ctrl.Undo();
  EXPECT_EQ(text(), u"abcd");
}

TEST_F(ScriptUndo, AGroupOfFiveChangesIsOneUndo) {
  start(u"1\r\n2\r\n3\r\n4\r\n5", 0);
  type(u"x");
  ctrl.UndoList().BeginGroup();
  for (int line = 0; line < 5; ++line) {
    const int at = ctrl.LineIndex(line);
    ctrl.SetSel(at, at);
    ctrl.ReplaceSel(u"\t", true);
  }
  ctrl.UndoList().EndGroup();
  ctrl.Undo();
  EXPECT_EQ(text(), u"x1\r\n2\r\n3\r\n4\r\n5");
  ctrl.Redo();
  EXPECT_EQ(text(), u"\tx1\r\n\t2\r\n\t3\r\n\t4\r\n\t5");
  // The first undo takes back the five tabs together, the second the x typed before the group.
  ctrl.Undo();
  ctrl.Undo();
  EXPECT_EQ(text(), u"1\r\n2\r\n3\r\n4\r\n5");
}

TEST_F(ScriptUndo, AReadOnlyControlBeepsAtEveryChangeAndStillCopies) {
  start(u"abc", 1);
  ctrl.SetReadOnly(true);
  type(u"x");
  keys(pvvk::kBack, 1);
  keys(pvvk::kDelete, 1);
  ctrl.SetSel(0, 2);
  ctrl.OnEditCut();
  clipboard.text = u"pasted";
  ctrl.OnEditPaste();
  ctrl.ReplaceSel(u"r", true);
  ctrl.SetSel(1, 1);
  type(u"\r\t");
  ctrl.OnKeyDown(pvvk::kBack, false, true);
  // One beep for each refused change: x, Backspace, Delete, cut, paste, ReplaceSel, the two
  // characters of "\r\t" and the last Backspace.
  EXPECT_EQ(beeper.beeps, 9);
  EXPECT_EQ(text(), u"abc");
  EXPECT_FALSE(ctrl.CanUndo());
  ctrl.SetSel(0, 2);
  ctrl.Copy();
  EXPECT_EQ(clipboard.text, u"ab");
}

TEST_F(ScriptUndo, TheToolTipsReadTheLabelsAlone) {
  start(u"", 0);
  type(u"a");
  EXPECT_EQ(ctrl.UndoList().ToolTipText(srcmd::kEditUndo), u"Undo");
  EXPECT_EQ(ctrl.UndoList().ToolTipText(srcmd::kEditRedo), u"Redo");
  EXPECT_FALSE(ctrl.UndoList().ToolTipText(srcmd::kEditCopy).has_value());
}

// A step whose outcome the test decides.
struct ScriptedStep : CSRUndoStep {
  // The step keeps a reference to log, so the vector has to outlive the list that owns the steps.
  // Undo logs the negative id and Redo the positive one; Execute logs nothing.
  ScriptedStep(std::vector<int>& log, int id, bool executes = true) : log(log), id(id), executes(executes) {}
  bool Execute() override { return executes; }
  bool Undo() override {
    log.push_back(-id);
    return undoes;
  }
  bool Redo() override {
    log.push_back(id);
    return true;
  }
  // Builds a single digit, so ids have to stay within 0 to 9.
  std::u16string GetDescription() const override { return u"step " + std::u16string(1, char16_t(u'0' + id)); }
  std::vector<int>& log;
  int id;
  bool executes;
  bool undoes = true;
};

TEST(UndoManager, GroupsFailuresAndDescriptions) {
  std::vector<int> log;
  CSRUndoManager list(40);
  // Execute of step 9 returns false, so Add reports failure and the list stays empty.
  EXPECT_FALSE(list.Add(std::make_unique<ScriptedStep>(log, 9, false), true));
  EXPECT_EQ(list.Count(), 0);
  list.Add(std::make_unique<ScriptedStep>(log, 1), true);
  list.BeginGroup();
  list.Add(std::make_unique<ScriptedStep>(log, 2), true);
  list.Add(std::make_unique<ScriptedStep>(log, 3), true);
  list.EndGroup();
  list.BeginGroup();
  auto failing = std::make_unique<ScriptedStep>(log, 4);
  // Set before the step is moved into the list, which owns it from then on.
  failing->undoes = false;
  list.Add(std::move(failing), true);
  list.EndGroup();
  EXPECT_EQ(list.ToolTipText(57643), u"Undo step 4");

  EXPECT_FALSE(list.Undo(true));  // the failing step stays current
  EXPECT_EQ(list.ToolTipText(57643), u"Undo step 4");
  EXPECT_FALSE(list.CanRedo());
  // Only step 4 was tried; the group of 2 and 3 before it was not touched.
  EXPECT_EQ(log, (std::vector<int>{-4}));
}

TEST(UndoManager, AGroupIsUndoneAndRedoneWhole) {
  std::vector<int> log;
  CSRUndoManager list(40);
  list.Add(std::make_unique<ScriptedStep>(log, 1), true);
  list.BeginGroup();
  list.Add(std::make_unique<ScriptedStep>(log, 2), true);
  list.Add(std::make_unique<ScriptedStep>(log, 3), true);
  list.EndGroup();
  EXPECT_TRUE(list.Undo(true));
  // A group is undone newest first and redone oldest first, which is why the redo tip names step
  // 2.
  EXPECT_EQ(log, (std::vector<int>{-3, -2}));
  EXPECT_EQ(list.ToolTipText(57644), u"Redo step 2");
  EXPECT_TRUE(list.Undo(true));
  EXPECT_FALSE(list.Undo(true));
  // Step 1 belongs to no group, so this redoes it alone; the next call brings back 2 and 3
  // together.
  EXPECT_TRUE(list.Redo(false));
  EXPECT_TRUE(list.Redo(true));
  EXPECT_EQ(log, (std::vector<int>{-3, -2, -1, 1, 2, 3}));
  // Full with everything undone: the next step replaces them all.
  CSRUndoManager two(2);
  two.Add(std::make_unique<ScriptedStep>(log, 1), true);
  two.Add(std::make_unique<ScriptedStep>(log, 2), true);
  two.Undo(false);
  two.Undo(false);
  two.Add(std::make_unique<ScriptedStep>(log, 3), true);
  EXPECT_EQ(two.Count(), 1);
  EXPECT_TRUE(two.CanUndo());
  EXPECT_FALSE(two.CanRedo());
}

}  // namespace
