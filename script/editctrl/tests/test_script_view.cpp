/*
 * Drives the script view base through a real edit control and checks what it shows, what its two
 * combos list and what ends up in the stored script text. Each fixture test starts with a writable
 * view in procedure display and no objects; it usually adds name-list objects and then sets a
 * parsed script, which makes the view navigate to a procedure. Typing changes only the control's
 * text. The change reaches the script text when the view navigates, switches display mode,
 * serializes or hands the script out, so tests do one of these before they look at a body.
 */
#include "editctrl_fixture.h"
#include "script/editctrl/slscriptviewbase.h"
#include "script/slarchive.h"
#include "script/sltextparser.h"
#include "script/slvbscriptformater.h"

#include "platform/win/pvvirtualkeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands in for the owning window by recording what the base view asks of it through its virtual
// hooks. A check is recorded before it is answered, so checked also holds the calls that
// refuseCheck turns down.
struct CountingView : CSLScriptViewBase {
  void ButtonsChanged() override { ++buttonChanges; }
  void RequestClose() override { ++closeRequests; }
  bool CheckProcedure(const std::u16string& object, const std::u16string& procedure) override {
    checked.push_back(object + u"." + procedure);
    return !refuseCheck;
  }
  int buttonChanges = 0;
  int closeRequests = 0;
  std::vector<std::u16string> checked;
  bool refuseCheck = false;
};

const std::u16string kClick = u"Click";
const std::u16string kDblClick = u"DblClick";
const std::u16string kButton = u"Button1";
const std::u16string kLabel = u"Label1";

// The text the base view generates for a procedure of a name-list object.
std::u16string Generated(const std::u16string& procedure) {
  // The body is a lone tab between the two marker lines, which counts as blank, so a generated
  // procedure left as it is can be dropped again. The empty line at the end belongs to the
  // procedure's text too.
  return u"' ===== " + procedure + u" =====\r\n\t\r\n' ===== End of " + procedure + u" =====\r\n\r\n";
}

CSLScriptText Parsed(std::u16string_view text) {
  CSLScriptText script;
  script.SetText(text, CSLVBScriptTextParser{});
  return script;
}

// The members depend on their order. window comes before edit, whose constructor takes it, and
// view comes last, so it is destroyed before the control and the formatter it was given pointers
// to.
struct ScriptView : ::testing::Test {
  ScriptView() {
    edit.Initialize(false);
    view.SetEditCtrl(&edit);
    view.SetFormatter(&vbscript);
    view.SetDefaultEventName(kClick);
    view.ResetContent();
    // A read-only view creates no procedures, so writing is switched on here for the tests that
    // expect generated text.
    view.SetReadOnly(false);
  }
  void addObjects() {
    view.AddObject(kButton, kSLObjectNameList, {kClick, kDblClick}, nullptr, 0);
    view.AddObject(kLabel, kSLObjectNameList, {kClick}, nullptr, 0);
  }
  std::u16string text() const { return std::u16string(edit.TextBlock().Text()); }
  int caret() const { return edit.TextBlock().Active(); }
  void choose(int comboId, const std::u16string& name) {
    const CSLComboModel& combo = comboId == CSLScriptViewBase::kObjectCombo ? view.ObjectCombo() : view.ProcedureCombo();
    // Goes the way a user does, focus first and then the choice. combo is a reference and Find
    // runs after OnComboFocus, so the index fits the list as it stands at that moment.
    view.OnComboFocus(comboId);
    view.OnComboChosen(comboId, combo.Find(name, false));
  }
  // Looks for the exact spelling, unlike the view's own lookup, and returns null when there is no
  // such code. The pointer leads into the script text held by the view, so fetch it again after a
  // navigation, which can remove procedures.
  const SLEVENTCODEINFO* procedure(const std::u16string& object, const std::u16string& name) const {
    for (const SLOBJECTCODEINFO& each : view.ScriptText().Objects())
      if (each.objectName == object)
        for (const SLEVENTCODEINFO& p : each.procedures)
          if (p.eventName == name) return &p;
    return nullptr;
  }
  // Sends one UTF-16 unit per call, as separate key presses, so every character passes through the
  // control's own edit checks.
  void type(std::u16string_view typed) {
    for (char16_t ch : typed) edit.OnChar(ch);
  }

  FakeView window;
  BeepCounter beeper;
  CSLVBScriptFormater vbscript;
  CSRScriptEditCtrl edit{window};
  CountingView view;
};

TEST_F(ScriptView, NamesDifferingInCaseAreOneEntryTheMapKeepsTheLastSpellingTheComboTheFirst) {
  view.AddObject(u"Button1", kSLObjectNameList, {kClick}, nullptr, 0);
  // The second call updates the entry instead of adding one. The combo then pairs the first
  // spelling with the flags of this later call.
  view.AddObject(u"BUTTON1", kSLObjectNameList, {kClick}, nullptr, kSLObjectMark1);
  EXPECT_EQ(view.ObjectCount(), 1u);
  SLOBJECTINFO entry;
  ASSERT_TRUE(view.LookupObject(u"button1", entry));
  EXPECT_EQ(entry.name, u"BUTTON1");
  ASSERT_EQ(view.ObjectCombo().Count(), 1);
  EXPECT_EQ(view.ObjectCombo().Item(0).name, u"Button1");
  EXPECT_EQ(view.ObjectCombo().Item(0).flags, kSLObjectMark1);
  // The combo still says Button1, so this clears both lists only because removal ignores case.
  view.RemoveObject(u"BUTTON1");
  EXPECT_EQ(view.ObjectCount(), 0u);
  EXPECT_TRUE(view.ObjectCombo().Empty());
}

// Follows one object from hidden to code-only. Having code is not enough while the object is live
// with kSLObjectNoEvents; it is listed once a refresh finds that nobody added it again.
TEST_F(ScriptView, AnObjectWithoutEventsIsListedOnlyAsCodeOnlyWhenItHasCode) {
  addObjects();
  view.AddObject(u"Timer", kSLObjectNameList, {u"Tick"}, nullptr, kSLObjectNoEvents);
  EXPECT_LT(view.ObjectCombo().Find(u"Timer", false), 0);
  view.SetScriptText(Parsed(u"Sub Timer_Tick()\r\n\tBeep\r\nEnd Sub\r\n"));
  EXPECT_LT(view.ObjectCombo().Find(u"Timer", false), 0);

  // The owner's refresh: every live object again but the timer.
  view.MarkObjectsStale();
  addObjects();
  // Whatever was not added again since MarkObjectsStale is stale now. Timer has a procedure in the
  // script, so it stays as a code-only entry and its code can still be reached.
  view.RemoveStaleObjects();
  const int timer = view.ObjectCombo().Find(u"Timer", false);
  ASSERT_GE(timer, 0);
  EXPECT_EQ(view.ObjectCombo().Item(timer).flags, kSLObjectCodeOnly);
  EXPECT_TRUE(view.ScriptText().Objects().front().codeOnly);
  // The three values are the mark colour (-1 for none), bold and italic. Italic sets apart entries
  // that exist only in the code.
  EXPECT_EQ(view.ComboItemLook(CSLScriptViewBase::kObjectCombo, timer), (SLComboItemLook{-1, false, true}));
  // A stale object without code goes.
  view.MarkObjectsStale();
  view.AddObject(kButton, kSLObjectNameList, {kClick}, nullptr, 0);
  view.RemoveStaleObjects();
  EXPECT_LT(view.ObjectCombo().Find(kLabel, false), 0);
  // Button1, which was added again, and Timer, which is kept by its code, are left. Label1 had
  // neither.
  EXPECT_EQ(view.ObjectCount(), 2u);
}

// An object that counts its references.
struct CountedObject : IUnknown {
  HRESULT QueryInterface(REFIID, void**) override { return -1; }
  ULONG AddRef() override { return ++references; }
  // Reaching zero deletes nothing, because the test owns the object on its stack and reads the
  // count afterwards.
  ULONG Release() override { return --references; }
  // Starts at the reference the test itself holds, so 1 later means that the view has let go.
  ULONG references = 1;
};

TEST_F(ScriptView, ObjectEntriesHoldOneReferenceUntilTheyGo) {
  CountedObject form;
  // The view takes its own reference on top of the test's, which gives 2. Looking the entry up
  // copies it, and the copy holds a third until it is overwritten with an empty one.
  view.AddComObject(u"Form", kSLObjectDispatch, &form, nullptr, 0);
  EXPECT_EQ(form.references, 2u);
  SLOBJECTINFO copy;
  ASSERT_TRUE(view.LookupObject(u"form", copy));
  EXPECT_EQ(form.references, 3u);
  copy = SLOBJECTINFO{};
  // The base lists name-list objects only: a live object without code is not shown.
  EXPECT_LT(view.ObjectCombo().Find(u"Form", false), 0);
  view.SetScriptText(Parsed(u"Sub Form_Load()\r\n\tA\r\nEnd Sub\r\n"));
  // Nothing is added again between these two calls, so Form turns into a code-only entry. The name
  // stays listed, but the object behind it must be released.
  view.MarkObjectsStale();
  view.RemoveStaleObjects();
  EXPECT_EQ(form.references, 1u);
  EXPECT_GE(view.ObjectCombo().Find(u"Form", false), 0);
  view.AddComObject(u"Other", kSLObjectDispatch, &form, nullptr, 0);
  view.RemoveObject(u"Other");
  EXPECT_EQ(form.references, 1u);
}

// The colour index follows the two mark bits: the first alone gives 0, the second alone 1, both
// together 2, and no mark gives -1.
TEST_F(ScriptView, MarkFlagsPickTheMarkColours) {
  view.AddObject(u"A", kSLObjectNameList, {kClick}, nullptr, kSLObjectMark1);
  view.AddObject(u"B", kSLObjectNameList, {kClick}, nullptr, kSLObjectMark2);
  view.AddObject(u"C", kSLObjectNameList, {kClick}, nullptr, kSLObjectMark1 | kSLObjectMark2);
  view.AddObject(u"D", kSLObjectNameList, {kClick}, nullptr, 0);
  const auto colour = [&](const char16_t* name) {
    return view.ComboItemLook(CSLScriptViewBase::kObjectCombo, view.ObjectCombo().Find(name, false)).markColour;
  };
  EXPECT_EQ(colour(u"A"), 0);
  EXPECT_EQ(colour(u"B"), 1);
  EXPECT_EQ(colour(u"C"), 2);
  EXPECT_EQ(colour(u"D"), -1);
  // The low byte of a colour value is red, so the colour for both marks is pure red.
  EXPECT_EQ(edit.GetMarkColour(2), 0x0000FFu);
  // Sorted by kind first: unmarked before the marked ones.
  EXPECT_EQ(view.ObjectCombo().Item(0).name, u"D");
  EXPECT_EQ(view.ObjectCombo().Item(3).name, u"C");
}

TEST_F(ScriptView, LayoutKeepsItsMinimumAndMovesLeftWithoutTheCloseToggle) {
  // A window of 100 by 40 is laid out as if it were 257 by 89. With a margin of 11 the edit
  // control ends at 246 and 78. The combos share what is left after 101 on the left and 22 for
  // margins: (257 - 22 - 101) / 2 = 67 each, so the first runs from 101 to 168 and the second
  // starts at 179.
  SLScriptViewLayout layout = view.ComputeLayout(100, 40);
  EXPECT_EQ(layout.edit, (SRRect{11, 39, 257 - 11, 89 - 11}));
  EXPECT_EQ(layout.objectCombo.left, 101);
  EXPECT_EQ(layout.objectCombo.right - layout.objectCombo.left, (257 - 22 - 101) / 2);
  EXPECT_EQ(layout.procedureCombo.left, layout.objectCombo.right + 11);
  layout = view.ComputeLayout(600, 400);
  EXPECT_EQ(layout.edit, (SRRect{11, 39, 589, 389}));
  // The halves are rounded down: 600 - 22 - 101 = 477 gives combos 238 wide.
  EXPECT_EQ(layout.objectCombo.right - layout.objectCombo.left, (600 - 22 - 101) / 2);

  // Without the close toggle the rest of the row moves left by 22, so the object combo starts at
  // 79 instead of 101.
  view.SetLayoutOptions(false, true);
  const SLScriptViewLayout shifted = view.ComputeLayout(600, 400);
  EXPECT_FALSE(shifted.closeShown);
  EXPECT_EQ(shifted.objectCombo.left, 101 - 22);
  for (int mode = 0; mode < 3; ++mode)
    EXPECT_EQ(shifted.modeButtons[mode].left, layout.modeButtons[mode].left - 22);
  // With the second option off, the edit control starts at the margin of 11 instead of 39 and
  // takes over the height of the row above it.
  view.SetLayoutOptions(true, false);
  EXPECT_EQ(view.ComputeLayout(600, 400).edit.top, 11);
}

TEST_F(ScriptView, ChoosingAnEventWithoutCodeCreatesItAndLeavingItUntouchedRemovesIt) {
  addObjects();
  // Even an empty script makes the view navigate. With no code to show it falls back to the first
  // listed object and the default event, and it generates the procedure because the view is
  // writable.
  view.SetScriptText(CSLScriptText{});
  // Only an object: the default event, created.
  EXPECT_EQ(view.ShownObject(), kButton);
  EXPECT_EQ(view.ShownProcedure(), kClick);
  EXPECT_EQ(text(), Generated(kClick));
  // The marker line with its line break is 21 characters long, so the caret is expected at 22,
  // behind the tab of the empty body and ready for typing.
  const int declaration = static_cast<int>(std::u16string(u"' ===== Click =====\r\n").size());
  EXPECT_EQ(caret(), declaration + 1);
  const int click = view.ProcedureCombo().Find(kClick, false);
  EXPECT_EQ(view.ComboItemLook(CSLScriptViewBase::kProcedureCombo, click), (SLComboItemLook{-1, true, false}));

  // Click still has its generated blank body, so leaving it removes it from the script text, and
  // its combo entry loses the bold that marks events with code.
  choose(CSLScriptViewBase::kProcedureCombo, kDblClick);
  EXPECT_EQ(text(), Generated(kDblClick));
  EXPECT_EQ(procedure(kButton, kClick), nullptr);
  ASSERT_NE(procedure(kButton, kDblClick), nullptr);
  EXPECT_FALSE(view.ComboItemLook(CSLScriptViewBase::kProcedureCombo, view.ProcedureCombo().Find(kClick, false)).bold);
  EXPECT_TRUE(view.ComboItemLook(CSLScriptViewBase::kProcedureCombo, view.ProcedureCombo().Find(kDblClick, false)).bold);

  // Typing keeps the procedure; its body goes into the script text at the next navigation.
  type(u"Beep");
  choose(CSLScriptViewBase::kObjectCombo, kLabel);
  EXPECT_EQ(view.ShownObject(), kLabel);
  ASSERT_NE(procedure(kButton, kDblClick), nullptr);
  EXPECT_EQ(procedure(kButton, kDblClick)->body, u"\tBeep\r\n");
  // The tab, the four letters and the two characters of the line break make 7. The stored length
  // must follow the edited body, because positions in the shown text are worked out from such
  // lengths.
  EXPECT_EQ(procedure(kButton, kDblClick)->bodyLength, 7);
}

TEST_F(ScriptView, ABodyBlankedByEditingGoesAtTheNextNavigation) {
  addObjects();
  view.SetScriptText(Parsed(u"Sub Label1_Click()\r\n  x = 1\r\nEnd Sub\r\n"));
  ASSERT_EQ(view.ShownObject(), kLabel);
  const SLEVENTCODEINFO* click = procedure(kLabel, kClick);
  ASSERT_NE(click, nullptr);
  // Copied before the edit because the procedure click points to is removed below. The declaration
  // with its line break is 20 characters, so the selection runs from 22 to 27 and leaves two
  // spaces and a line break, which still count as blank.
  const int bodyStart = click->declarationLength;
  edit.SetSel(bodyStart + 2, bodyStart + 7);  // "x = 1"
  edit.OnKeyDown(pvvk::kDelete, false, false);
  choose(CSLScriptViewBase::kObjectCombo, kButton);
  EXPECT_EQ(procedure(kLabel, kClick), nullptr);
  EXPECT_GE(view.ObjectCombo().Find(kLabel, false), 0);  // the live object stays listed
  // Label1 had only this procedure, so its entry in the script text goes as well, although the
  // live object stays in the combo.
  for (const SLOBJECTCODEINFO& object : view.ScriptText().Objects()) EXPECT_NE(object.objectName, kLabel);
}

TEST_F(ScriptView, DisplayModesAndGoToPosition) {
  addObjects();
  view.SetScriptText(Parsed(u"Sub Button1_Click()\r\n\tA\r\nEnd Sub\r\n\r\nSub Button1_DblClick()\r\n\tB\r\nEnd Sub\r\n"));
  // The first procedure's text includes the blank line that follows it, 36 characters in all, so
  // the second one starts at 36 in object display.
  const std::u16string clickText = u"Sub Button1_Click()\r\n\tA\r\nEnd Sub\r\n\r\n";
  EXPECT_EQ(text(), clickText);

  // The current mode only checks its button again.
  const int changes = view.buttonChanges;
  view.SetDisplayMode(CSLScriptViewBase::kProcedureMode);
  EXPECT_EQ(view.buttonChanges, changes + 1);
  EXPECT_EQ(text(), clickText);
  EXPECT_TRUE(view.IsModeButtonChecked(0));

  view.OnCommand(CSLScriptViewBase::kObjectDisplay);
  EXPECT_TRUE(view.IsModeButtonChecked(1));
  EXPECT_FALSE(view.IsModeButtonChecked(0));
  EXPECT_EQ(text().size(), static_cast<std::size_t>(view.ScriptText().Objects().front().TextLength()));
  EXPECT_EQ(view.ShownProcedure(), u"");
  // The caret in the second procedure brings its name into the combo.
  edit.SetSel(static_cast<int>(clickText.size()) + 3, static_cast<int>(clickText.size()) + 3);
  // Position 39 lies in the declaration line of the second procedure, so the whole procedure
  // counts for finding the caret's place, not just its body. No mode change is needed: the
  // selection change alone updates the combo.
  EXPECT_EQ(view.ProcedureCombo().SelectedName(), kDblClick);

  // Going back to procedure display opens the procedure the caret was in, which is why DblClick is
  // shown and not the first one.
  view.SetDisplayMode(CSLScriptViewBase::kProcedureMode);
  ASSERT_EQ(view.ShownProcedure(), kDblClick);
  // The position refers to the whole script, so the view leaves procedure display by itself and
  // clears the shown object before it places the caret.
  view.GoToPosition(1, 1);
  EXPECT_EQ(view.DisplayMode(), CSLScriptViewBase::kModuleMode);
  EXPECT_EQ(view.ShownObject(), u"");
  EXPECT_EQ(text(), view.ScriptText().GetText());
  EXPECT_EQ(caret(), edit.LineIndex(1) + 1);
}

TEST_F(ScriptView, EditsInObjectAndModuleDisplayGoToTheirProcedures) {
  addObjects();
  view.SetScriptText(Parsed(u"Sub Button1_Click()\r\n\tA\r\nEnd Sub\r\n\r\nSub Button1_DblClick()\r\n\tB\r\nEnd Sub\r\n"
                            u"\r\nSub Label1_Click()\r\n\tC\r\nEnd Sub\r\n"));
  // Several procedures are on screen at once from here on, so an edit has to be assigned to the
  // right one by its position in the text.
  view.SetDisplayMode(CSLScriptViewBase::kObjectMode);
  // After "B" in the second procedure of Button1.
  const int b = static_cast<int>(text().find(u"\tB")) + 2;
  edit.SetSel(b, b);
  type(u"2");
  // Switching the display stores the pending 2 first. Otherwise the module text, built from the
  // script text, would show the old body.
  view.SetDisplayMode(CSLScriptViewBase::kModuleMode);
  EXPECT_EQ(text(), view.ScriptText().GetText());
  const int c = static_cast<int>(text().find(u"\tC")) + 1;
  edit.SetSel(c, c + 1);
  type(u"D");
  CSLScriptText out;
  // No navigation follows the last edit, so GetScriptText itself has to store it before it copies
  // the script out.
  view.GetScriptText(out);
  EXPECT_EQ(out.Objects()[0].procedures[1].body, u"\tB2\r\n");
  EXPECT_EQ(out.Objects()[0].procedures[0].body, u"\tA\r\n");
  EXPECT_EQ(out.Objects()[1].procedures[0].body, u"\tD\r\n");
  EXPECT_EQ(out.GetText(), text());
}

TEST_F(ScriptView, EditsStayInsideOneProcedureBody) {
  addObjects();
  view.SetScriptText(Parsed(u"Sub Button1_Click()\r\n\tAAA\r\nEnd Sub\r\n\r\nSub Button1_DblClick()\r\n\tBBB\r\nEnd Sub\r\n"));
  view.SetDisplayMode(CSLScriptViewBase::kModuleMode);
  // Typing into a declaration line is refused.
  edit.SetSel(2, 2);
  type(u"x");
  EXPECT_EQ(beeper.beeps, 1);
  EXPECT_EQ(text(), view.ScriptText().GetText());
  // A selection across two procedures is cut back to the first one's body.
  const int from = static_cast<int>(text().find(u"AA")) + 1;
  const int to = static_cast<int>(text().find(u"BB")) + 1;
  edit.SetSel(from, to);
  edit.OnKeyDown(pvvk::kDelete, false, false);
  CSLScriptText out;
  view.GetScriptText(out);
  EXPECT_EQ(out.GetText(), text());
  EXPECT_EQ(out.Objects()[0].procedures[0].body, u"\tA\r\n");
  EXPECT_EQ(out.Objects()[0].procedures[1].body, u"\tBBB\r\n");
}

TEST_F(ScriptView, StoringSavesTheEditsAndLoadingListsTheCodesObjects) {
  addObjects();
  view.SetScriptText(Parsed(u"Sub Button1_Click()\r\n\tA\r\nEnd Sub\r\n\r\nSub Timer1_Tick()\r\n\tT\r\nEnd Sub\r\n"));
  // The declaration takes 21 characters and the tab one more, so the z goes in front of the A.
  // Nothing stores it before Serialize, which therefore has to do so.
  edit.SetSel(22, 22);
  type(u"z");
  CSLArchiveWriter writer;
  view.Serialize(writer);

  // This view has no edit control and no objects of its own, so loading must work without them and
  // can fill the object combo only from the names in the code.
  CountingView loaded;
  CSLArchiveReader reader(writer.Bytes());
  loaded.Serialize(reader);
  ASSERT_EQ(loaded.ScriptText().Objects().size(), 2u);
  EXPECT_EQ(loaded.ScriptText().Objects()[0].procedures[0].body, u"\tzA\r\n");
  EXPECT_GE(loaded.ObjectCombo().Find(u"Timer1", false), 0);
  EXPECT_GE(loaded.ObjectCombo().Find(kButton, false), 0);
  EXPECT_TRUE(loaded.ScriptText().Objects()[1].codeOnly);
  EXPECT_EQ(loaded.ShownObject(), u"?");
}

TEST_F(ScriptView, RevertIsEnabledAfterTheFirstNavigationAndDiscardsTheEditsSinceIt) {
  addObjects();
  EXPECT_FALSE(view.IsCommandEnabled(CSLScriptViewBase::kRevertCommand));
  EXPECT_FALSE(view.IsCommandEnabled(CSLScriptViewBase::kNewWindowCommand));
  // Setting the text navigates to Button1.Click, and that navigation gives revert a state to go
  // back to.
  view.SetScriptText(Parsed(u"Sub Button1_Click()\r\n\tA\r\nEnd Sub\r\n"));
  ASSERT_TRUE(view.IsCommandEnabled(CSLScriptViewBase::kRevertCommand));
  const std::u16string before = text();
  edit.SetSel(22, 22);
  type(u"xyz");
  ASSERT_NE(text(), before);
  view.OnCommand(CSLScriptViewBase::kRevertCommand);
  EXPECT_EQ(text(), before);
  CSLScriptText out;
  // GetScriptText stores pending edits first, so the old body here shows that revert left no trace
  // of xyz to be stored.
  view.GetScriptText(out);
  EXPECT_EQ(out.Objects().front().procedures.front().body, u"\tA\r\n");
}

TEST_F(ScriptView, NavigationFallsBackAndFailsAsTheViewAllows) {
  addObjects();
  view.SetDefaultEventName(u"");
  view.SetScriptText(Parsed(u"Sub Label1_Load()\r\n\tA\r\nEnd Sub\r\n"));
  // The first object with code and, without a default event, its first
  // procedure, which is no event of the object.
  EXPECT_EQ(view.ShownObject(), kLabel);
  EXPECT_EQ(view.ShownProcedure(), u"Load");
  EXPECT_TRUE(view.ComboItemLook(CSLScriptViewBase::kProcedureCombo, view.ProcedureCombo().Find(u"Load", false)).italic);
  const std::u16string unknown = u"Nothing";
  // A name that is neither an event of the object nor in its code fails, and what was shown before
  // stays in place.
  EXPECT_FALSE(view.ShowProcedure(&kLabel, &unknown, true));
  EXPECT_EQ(view.ShownProcedure(), u"Load");
  // Read-only: nothing is created.
  view.SetReadOnly(true);
  EXPECT_FALSE(view.ShowProcedure(&kButton, &kClick, true));
  // With the last argument false the same request reports success, although there is no code to
  // show and none may be created. The result alone therefore does not tell whether the view moved;
  // it is still on Label1.
  EXPECT_TRUE(view.ShowProcedure(&kButton, &kClick, false));
  EXPECT_EQ(view.ShownObject(), kLabel);
  EXPECT_EQ(procedure(kButton, kClick), nullptr);
}

TEST_F(ScriptView, TheCheckCommandAndTheCloseToggleCheckTheProcedureTheCombosNameAndTheTextFindsItCaseBlind) {
  addObjects();
  view.SetScriptText(Parsed(u"Sub Label1_Click()\r\n\tA\r\nEnd Sub\r\n"));
  ASSERT_EQ(view.ShownObject(), kLabel);
  ASSERT_EQ(view.ShownProcedure(), kClick);
  // Drops whatever was recorded during set-up, so that the counts below are exact.
  view.checked.clear();
  view.OnCommand(CSLScriptViewBase::kCheckCommand);
  EXPECT_EQ(view.checked, std::vector<std::u16string>{u"Label1.Click"});
  // A failed check keeps the window and the toggle.
  view.refuseCheck = true;
  view.OnCommand(CSLScriptViewBase::kCloseToggle);
  // The refused call was recorded too: one from the check command and one from the toggle. The
  // close request is sent only after a check that succeeds.
  EXPECT_EQ(view.checked.size(), 2u);
  EXPECT_EQ(view.closeRequests, 0);
  EXPECT_TRUE(view.IsCloseToggleChecked());
  view.refuseCheck = false;
  view.OnCommand(CSLScriptViewBase::kCloseToggle);
  EXPECT_EQ(view.closeRequests, 1);

  const SLEVENTCODEINFO* found = view.FindStoredProcedure(u"LABEL1", u"click");
  ASSERT_NE(found, nullptr);
  // The same address shows that the lookup hands out the stored procedure itself, not a copy.
  EXPECT_EQ(found, procedure(kLabel, kClick));
  // Two ways to find nothing: Button1 is a live object without any code, and Label1 has code but
  // not for DblClick. Both give null.
  EXPECT_EQ(view.FindStoredProcedure(kButton, kClick), nullptr);
  EXPECT_EQ(view.FindStoredProcedure(kLabel, kDblClick), nullptr);
  EXPECT_EQ(view.ScriptText().Objects().size(), 1u) << "a lookup creates nothing";
  EXPECT_EQ(view.ScriptText().Objects().front().procedures.size(), 1u);
}

TEST_F(ScriptView, TheCloseToggleAsksTheWindowToClose) {
  EXPECT_TRUE(view.IsCloseToggleChecked());
  view.OnCommand(CSLScriptViewBase::kCloseToggle);
  EXPECT_EQ(view.closeRequests, 1);
  // The toggle only asks for closing. It stays checked, since the window may still be open
  // afterwards.
  EXPECT_TRUE(view.IsCloseToggleChecked());
  int notified = 0;
  view.SetNotifyCallback([&](int code) { notified = code; });
  // Activation reaches the owner through the callback and not through one of the hooks that
  // CountingView records.
  view.OnActivate(true);
  EXPECT_EQ(notified, CSLScriptViewBase::kActivated);
}

}  // namespace
