// The form's script editor over a design view with the VBScript engine:
// what it lists, the checks before a handler is left, breakpoints of a
// running form, and the texts written back into the bindings.
#include "forms/designer/script/larkscriptview.h"
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/designer/view/larkdesignscripts.h"
#include "forms/framework/larktext.h"
#include "forms/runtime/script/larkscriptfiles.h"
#include "platform/script/tests/pvscripttestobjects.h"
#include "platform/ui/pvheadlessui.h"
#include "script/editctrl/slscriptviewedit.h"
#include "script/editctrl/srcompletionlist.h"
#include "script/engine/slengineerrordlg.h"
#include "script/textblock/tests/textblock_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The design view's scripts with one outside object whose handlers are in a code store.
class EditorTestScripts : public CLarkDesignScripts {
public:
  using CLarkDesignScripts::CLarkDesignScripts;
  // Player is listed only in tests that set the pointer. The entry carries the address of store,
  // so whatever the editor saves can be read back from that member.
  bool CollectExternalObjects(std::vector<LarkExternalObject>& table) override {
    if (player) table.push_back({"Player", nullptr, player, &store});
    return true;
  }
  IDispatch* player = nullptr;
  CSLCodeStore store;
};

// The editor with the breakpoints it hands the running engine.
class RecordingScriptView : public CLarkScriptView {
public:
  // Pairs of line and on/off state, in the order the editor sent them. The lines are the engine's,
  // counted over the whole compiled script, not lines of the editor.
  std::vector<std::pair<int, bool>> engineBreakpoints;
  int closeRequests = 0;

protected:
  // Notes the call first and then passes it on, so the base class still does its work.
  void SetEngineBreakpoint(LarkScriptSite& site, int line, bool enable) override {
    engineBreakpoints.emplace_back(line, enable);
    CLarkScriptView::SetEngineBreakpoint(site, line, enable);
  }
  // Counts the request and does not call the base class, so the editor stays usable after a close.
  void RequestClose() override { ++closeRequests; }
};

const std::u16string kGeneral = CSLScriptText::GeneralObjectName();
const std::u16string kGlobal = u"(GlobalDeclarations)";
const std::u16string kDeclarations = u"(Declarations)";
const std::u16string kBox = u"Box1";
const std::u16string kOnClick = u"OnClick";

// Runs the editor on real script engines but with its own class registry, its own configuration
// and state folders, and a headless user interface, so that neither the user's settings nor a
// display is touched. TearDown undoes the process-wide settings, because they would reach the next
// test.
class ScriptEditorTest : public DesignViewTest {
protected:
  void SetUp() override {
    DesignViewTest::SetUp();
    // The registry must be in place before the engines register. TearDown goes the other way
    // round: it revokes the engines first and then takes the registry away.
    pvSetClassRegistry(&registry_);
    ASSERT_EQ(pvRegisterScriptEngines(), S_OK);
    // mkdtemp writes the folder's final name over the X characters, so this has to be a writable
    // array and not a pointer to a literal.
    char pattern[] = "/tmp/lark-editor-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    home_ = pattern;
    ::setenv("XDG_CONFIG_HOME", (home_ + "/config").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (home_ + "/state").c_str(), 1);
    pvSetUserInterface(&ui_);
    auto scripts = std::make_unique<EditorTestScripts>(view_);
    scripts_ = scripts.get();
    view_.SetScripts(std::move(scripts));
    box_ = Add("Box1");
    Add("Box2");
    // Syntax errors found by a check arrive here too. Counting them lets a test tell a check that
    // passed from one that showed a dialog.
    CSLEngineErrorDlg::SetRunner([this](CSLEngineErrorDlg&) {
      ++errorDialogs_;
      return CSLEngineErrorDlg::kEnd;
    });
    edit_.Initialize(false);
    editor_.SetEditCtrl(&edit_);
    editor_.SetFormView(&view_);
  }
  void TearDown() override {
    // The editor lets go of the control while both still exist. The fixture's members are
    // destroyed only after TearDown.
    editor_.SetEditCtrl(nullptr);
    CSLEngineErrorDlg::SetRunner({});
    // Drops the scripts, and with them what they hold of the engines, before the engines are
    // revoked below. scripts_ is not valid after this line.
    view_.SetScripts(nullptr);
    pvSetUserInterface(nullptr);
    pvRevokeScriptEngines();
    pvSetClassRegistry(nullptr);
    std::remove(registry_.GetPath().c_str());
    std::filesystem::remove_all(home_);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_STATE_HOME");
    DesignViewTest::TearDown();
  }
  // Writes the shared declarations where the editor looks for them under the redirected
  // configuration folder. A test calls it before LoadScriptView, which is when the text is read.
  // Binary mode keeps each \r\n exactly as given.
  void WriteDeclarations(const std::string& text) {
    std::filesystem::create_directories(home_ + "/config/quenta/forms");
    std::ofstream(home_ + "/config/quenta/forms/DECLARE.BAS", std::ios::binary) << text;
  }
  // Reads the file byte for byte, so line ends can be compared. A missing file reads as an empty
  // string.
  std::string ReadDeclarations() const {
    std::ifstream in(home_ + "/config/quenta/forms/DECLARE.BAS", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Gives null when the text has no such handler, which tests use to show that one is not listed.
  // The cast is needed because ScriptText() hands out a const object and Find is not const.
  const SLEVENTCODEINFO* Procedure(const std::u16string& object, const std::u16string& event) {
    SLEVENTCODEINFO* found = nullptr;
    const_cast<CSLScriptText&>(editor_.ScriptText()).Find(false, false, object, event, nullptr, &found);
    return found;
  }
  std::vector<std::u16string> ComboNames(const CSLComboModel& combo) const {
    std::vector<std::u16string> names;
    for (int i = 0; i < combo.Count(); ++i) names.push_back(combo.Item(i).name);
    return names;
  }
  // Shows the handler and types at the end of its first code line.
  void TypeIntoHandler(const std::u16string& object, const std::u16string& event, std::u16string_view typed) {
    // A failed ASSERT leaves this helper only. The calling test goes on and fails at its own later
    // expectations.
    ASSERT_TRUE(editor_.ShowProcedure(&object, &event, true));
    int start = 0;
    const SLEVENTCODEINFO* shown = editor_.FindShownProcedure(object, event, start);
    ASSERT_NE(shown, nullptr);
    const std::u16string text(edit_.TextBlock().Text());
    // The search begins behind the declaration, so the first line break found ends the first code
    // line and not the Sub line. With the code MsgBox 1, typing 0 there gives MsgBox 10.
    const int at = int(text.find(u"\r\n", std::size_t(start + shown->declarationLength)));
    edit_.SetSel(at, at);
    // The characters go through OnChar one at a time, as from the keyboard, so the control's own
    // handling of typed text takes part.
    for (char16_t ch : typed) edit_.OnChar(ch);
  }
  // The line (in the editor) of the caret.
  int CaretLine() {
    int start = 0, end = 0;
    edit_.GetSel(start, end, true);
    return edit_.LineFromChar(start);
  }

  // The process id in the file name keeps test processes that run at the same time from sharing a
  // registry file.
  PVRegistry registry_{::testing::TempDir() + "qn-editor-registry-" + std::to_string(::getpid()) + ".dat"};
  std::string home_;
  PVHeadlessUserInterface ui_{false};
  EditorTestScripts* scripts_ = nullptr;
  LarkTestBox* box_ = nullptr;
  int errorDialogs_ = 0;
  FakeView editWindow_;
  RecordingScriptView editor_;
  // Declared last because it is built from editWindow_ and editor_. Members are destroyed in
  // reverse order, so it also goes before the two objects it refers to.
  CSLScriptViewEdit edit_{editWindow_, editor_};
};

TEST_F(ScriptEditorTest, ListsTheFrameTheViewAndTheFormObjectsWithTheEventsOfTheirBindings) {
  std::unique_ptr<CLarkFrameOb> frameObject(static_cast<CLarkFrameOb*>(CLarkFrameOb::CreateObject()));
  frameObject->m_strName = "TheFrame";
  // The frame gets a bare pointer, while frameObject in this test keeps the ownership.
  frame_.frameOb = frameObject.get();
  box_->m_bindClick.SetCode("MsgBox 1");
  view_.LoadScriptView(editor_);
  for (const std::u16string& name : std::vector<std::u16string>{u"TheFrame", LarkToUtf16(view_.GetViewOb()->m_strName), kBox, u"Box2"}) {
    SLOBJECTINFO entry;
    ASSERT_TRUE(editor_.LookupObject(name, entry)) << LarkFromUtf16(name);
    EXPECT_EQ(entry.kind, kSLObjectViewOwned);
    const std::vector<std::u16string> objects = ComboNames(editor_.ObjectCombo());
    EXPECT_NE(std::find(objects.begin(), objects.end(), name), objects.end()) << LarkFromUtf16(name);
  }
  ASSERT_TRUE(editor_.ShowProcedure(&kBox, &kOnClick, true));
  const std::vector<std::u16string> events = ComboNames(editor_.ProcedureCombo());
  EXPECT_NE(std::find(events.begin(), events.end(), kOnClick), events.end());
  const SLEVENTCODEINFO* click = Procedure(kBox, kOnClick);
  ASSERT_NE(click, nullptr);
  // The binding holds the bare code. Loading adds the Sub line before it, and a line break, End
  // Sub and an empty line after it.
  EXPECT_EQ(CSLScriptText::GetEventText(*click), u"Sub Box1_OnClick()\r\nMsgBox 1\r\nEnd Sub\r\n\r\n");
  // Without an undo step the expression gives 0, so the test fails with a message instead of
  // reading through a null pointer.
  EXPECT_EQ(view_.GetUndoTop() ? view_.GetUndoTop()->GetCommandId() : 0, kLarkUndoProperty)
      << "loading in design mode is one undo step";
  // The editor is emptied and the frame's pointer cleared before frameObject is destroyed at the
  // end of this test, which is earlier than TearDown.
  editor_.ResetContent();
  frame_.frameOb = nullptr;
}

TEST_F(ScriptEditorTest, ACommentOnlyHandlerIsShownAnEmptyOneIsNot) {
  box_->m_bindClick.SetCode("' later");
  // A code of blanks alone counts as no handler, while a comment counts as code.
  static_cast<LarkTestBox*>(view_.FindObject("Box2"))->m_bindClick.SetCode("   ");
  view_.LoadScriptView(editor_);
  EXPECT_NE(Procedure(kBox, kOnClick), nullptr);
  EXPECT_EQ(Procedure(u"Box2", kOnClick), nullptr);
}

TEST_F(ScriptEditorTest, AnOutsideObjectWithACodeStoreIsListedAsKindTwoWithItsHandlers) {
  PVFakeDispatch player;
  scripts_->player = &player;
  // A stored handler has the event's name, its declaration line, and the whole text from Sub to
  // End Sub. The last is what a save rewrites.
  scripts_->store.handlers = {{"Ended", "Sub Player_Ended()\r\n", "Sub Player_Ended()\r\n\tA = 1\r\nEnd Sub\r\n"}};
  view_.LoadScriptView(editor_);
  SLOBJECTINFO entry;
  ASSERT_TRUE(editor_.LookupObject(u"Player", entry));
  EXPECT_EQ(entry.kind, kSLObjectDispatch);
  EXPECT_TRUE(editor_.HasCodeStore(u"Player"));
  ASSERT_NE(Procedure(u"Player", u"Ended"), nullptr);
  TypeIntoHandler(u"Player", u"Ended", u"0");
  view_.SaveScriptView(editor_);
  // Saving gives the store back its text and drops the editor's hold on it. Until then
  // HasCodeStore is true.
  EXPECT_FALSE(editor_.HasCodeStore(u"Player"));
  EXPECT_EQ(scripts_->store.handlers[0].text, "Sub Player_Ended()\r\n\tA = 10\r\nEnd Sub\r\n");
  // player is a local of this test, so the editor must forget the object before it goes out of
  // scope.
  editor_.ResetContent();
}

TEST_F(ScriptEditorTest, ThisCompletesTheMembersOfTheObjectWhoseHandlerIsShown) {
  box_->m_bindClick.SetCode("MsgBox 1");
  view_.LoadScriptView(editor_);
  ASSERT_TRUE(editor_.ShowProcedure(&kBox, &kOnClick, true));
  std::vector<SLMEMBERITEM> ofThis, ofBox;
  // The odd case is deliberate: the word is matched without regard to case, as VBScript does with
  // names. It stands for Box1 because that object's handler was shown just before.
  editor_.ListMembers(u"tHiS", ofThis, 0);
  view_.FillMemberList("Box1", ofBox, 0);
  // An empty list would let the comparison below pass without comparing anything, and front()
  // needs at least one member.
  ASSERT_FALSE(ofBox.empty());
  ASSERT_EQ(ofThis.size(), ofBox.size());
  for (std::size_t i = 0; i < ofBox.size(); ++i) EXPECT_EQ(ofThis[i].name, ofBox[i].name);
  EXPECT_EQ(editor_.GetQuickInfo(u"This", ofBox.front().name),
            LarkToUtf16(view_.GetMemberInfo("Box1", LarkFromUtf16(ofBox.front().name))));
  EXPECT_FALSE(editor_.GetQuickInfo(u"This", ofBox.front().name).empty());
}

TEST_F(ScriptEditorTest, ACheckParsesTheGlobalDeclarationsAloneOrAllThreeBlocksBeforeAHandler) {
  WriteDeclarations("Dim shared\r\n");
  // This text has no line break at its end, unlike the shared declarations. The checked text shows
  // that one is added, so the next block starts on a new line.
  view_.GetViewObject()->m_bindings[CLarkViewOb::kDeclarations].SetCode("Dim mine");
  box_->m_bindClick.SetCode("MsgBox 1");
  view_.LoadScriptView(editor_);
  // Reads the text the site holds after the latest check. Each check replaces it, so the
  // expectations have to follow their check directly.
  const auto checkedText = [&] { return LarkFromUtf16(scripts_->Site()->GetText()); };
  ASSERT_TRUE(editor_.CheckProcedure(kGeneral, kGlobal));
  EXPECT_EQ(checkedText(), "Dim shared\r\n");
  ASSERT_TRUE(editor_.CheckProcedure(kGeneral, kDeclarations));
  EXPECT_EQ(checkedText(), "Dim shared\r\nDim mine\r\n");
  ASSERT_TRUE(editor_.CheckProcedure(kBox, kOnClick));
  // The handler comes last, behind both declaration blocks, so names declared there are known when
  // it is parsed.
  EXPECT_EQ(checkedText(), "Dim shared\r\nDim mine\r\nSub Box1_OnClick()\r\nMsgBox 1\r\nEnd Sub\r\n\r\n");
  EXPECT_EQ(errorDialogs_, 0);
}

TEST_F(ScriptEditorTest, AHandlerWithASyntaxErrorKeepsTheAuthorInItWithTheCaretOnTheError) {
  WriteDeclarations("Dim shared\r\n");
  box_->m_bindClick.SetCode("MsgBox 1\r\nIf Then");
  static_cast<LarkTestBox*>(view_.FindObject("Box2"))->m_bindClick.SetCode("MsgBox 2");
  view_.LoadScriptView(editor_);
  ASSERT_TRUE(editor_.ShowProcedure(&kBox, &kOnClick, true));
  int start = 0;
  ASSERT_NE(editor_.FindShownProcedure(kBox, kOnClick, start), nullptr);
  // This is the line of Sub Box1_OnClick() in the editor. The code lines follow it, so If Then,
  // the second one, lies two lines further down.
  const int handlerLine = edit_.LineFromChar(start);

  EXPECT_FALSE(editor_.CheckCurrentProcedure());
  EXPECT_EQ(errorDialogs_, 1) << "the engine's syntax-error dialog names the error";
  // In the checked text the shared declarations stand before the handler, so the engine's line
  // number is larger than the line within the handler. The editor has to take that difference off
  // to put the caret here.
  EXPECT_EQ(CaretLine(), handlerLine + 2) << "the second code line, after the shared declarations";
  // Neither combo nor the close toggle leaves the handler.
  editor_.OnComboFocus(CSLScriptViewBase::kObjectCombo);
  // Box2 has a handler of its own, so the choice is a valid one and only the error in Box1 can
  // stop it.
  editor_.OnComboChosen(CSLScriptViewBase::kObjectCombo, editor_.ObjectCombo().Find(u"Box2", false));
  EXPECT_EQ(editor_.ShownObject(), kBox);
  editor_.OnCommand(CSLScriptViewBase::kCloseToggle);
  EXPECT_EQ(editor_.closeRequests, 0);
  EXPECT_FALSE(editor_.CanLeave());

  // Mended, the handler may be left.
  box_->m_bindClick.SetCode("MsgBox 1");
  // SetCode changes the binding alone. The editor goes on showing the faulty text until the view
  // is loaded into it again.
  view_.LoadScriptView(editor_);
  ASSERT_TRUE(editor_.ShowProcedure(&kBox, &kOnClick, true));
  EXPECT_TRUE(editor_.CanLeave());
  editor_.OnCommand(CSLScriptViewBase::kCloseToggle);
  EXPECT_EQ(editor_.closeRequests, 1);
}

TEST_F(ScriptEditorTest, BreakpointsReachTheEngineOnlyWhileTheFormRuns) {
  box_->m_bindClick.SetCode("MsgBox 1\r\nMsgBox 2");
  view_.LoadScriptView(editor_);
  ASSERT_TRUE(editor_.ShowProcedure(&kBox, &kOnClick, true));
  int start = 0;
  editor_.FindShownProcedure(kBox, kOnClick, start);
  // Counted from the Sub line: one line further is MsgBox 1, two lines further is MsgBox 2.
  const int secondCodeLine = edit_.LineFromChar(start) + 2;
  edit_.ModifyLineFlags(secondCodeLine, CSRScriptEditCtrl::kBreakpoint, CSRScriptEditCtrl::kSetFlags);
  EXPECT_TRUE(editor_.engineBreakpoints.empty()) << "in design mode no engine hears of it";
  // The breakpoint and the code go back into the binding here, before the script is compiled and
  // the editor loaded again.
  view_.SaveScriptView(editor_);

  ASSERT_TRUE(scripts_->CompileScript(true));
  // The section gives the place of Box1's handler in the compiled script, which the expected
  // engine line below is computed from.
  const auto section = std::find_if(scripts_->Sections().begin(), scripts_->Sections().end(),
                                    [](const LarkScriptSection& s) { return s.objectName == "Box1"; });
  ASSERT_NE(section, scripts_->Sections().end());
  view_.ApplyMode(false);
  view_.LoadScriptView(editor_);
  EXPECT_TRUE(editor_.IsReadOnly()) << "a running form's scripts are not edited";
  ASSERT_TRUE(editor_.ShowProcedure(&kBox, &kOnClick, true));
  editor_.FindShownProcedure(kBox, kOnClick, start);
  // This is the first code line, which has no breakpoint yet, so toggling switches one on. The
  // earlier breakpoint is on the second code line.
  edit_.ModifyLineFlags(edit_.LineFromChar(start) + 1, CSRScriptEditCtrl::kBreakpoint, CSRScriptEditCtrl::kToggleFlags);
  // Exactly one call: the breakpoint that came back with the reload was not sent through this
  // function, only the one set by hand.
  ASSERT_EQ(editor_.engineBreakpoints.size(), 1u);
  // The toggled line is one below the Sub line in the editor, so it is one below the section's
  // first line in the engine.
  EXPECT_EQ(editor_.engineBreakpoints[0], std::make_pair(section->firstLine + 1, true));
  // Puts the view back into design mode before TearDown takes the scripts and the engines away.
  view_.ApplyMode(true);
}

TEST_F(ScriptEditorTest, HidingWritesHandlersAndBreakpointsBackSoThatAReloadShowsThemAgain) {
  box_->m_bindClick.SetCode("MsgBox 1\r\nMsgBox 2");
  view_.GetViewObject()->m_bindings[CLarkViewOb::kDeclarations].SetCode("Dim a");
  view_.LoadScriptView(editor_);
  TypeIntoHandler(kBox, kOnClick, u"0");
  TypeIntoHandler(kGeneral, kDeclarations, u", b");
  int start = 0;
  editor_.ShowProcedure(&kBox, &kOnClick, true);
  editor_.FindShownProcedure(kBox, kOnClick, start);
  edit_.ModifyLineFlags(edit_.LineFromChar(start) + 2, CSRScriptEditCtrl::kBreakpoint, CSRScriptEditCtrl::kSetFlags);
  // Clears the flag after the typing, so the check below can only see a change made by the save.
  view_.SetModified(false);
  view_.SaveScriptView(editor_);
  EXPECT_TRUE(view_.IsModified()) << "the form has changed";
  // The Sub and End Sub lines added on loading are taken off again, as is the last line break.
  EXPECT_EQ(box_->m_bindClick.m_strText, "MsgBox 10\r\nMsgBox 2");
  EXPECT_EQ(view_.GetViewObject()->m_bindings[CLarkViewOb::kDeclarations].m_strText, "Dim a, b");
  ASSERT_EQ(box_->m_bindClick.m_items.size(), 1u);
  // The code's lines count from 0 here. MsgBox 10 has 9 characters and its line break 2, so the
  // second line begins at offset 11. Before the typed 0 it would have been 10.
  EXPECT_EQ(box_->m_bindClick.m_items[0], (LarkBindingItem{1, 11, 1})) << "line 1 of the code, at its 11th character";

  // The binding through its archive, then into the editor again.
  CLarkBinding copy;
  copy = box_->m_bindClick;
  // The binding is emptied in between, so a handler seen after the reload must have come from the
  // copy.
  box_->m_bindClick = CLarkBinding();
  box_->m_bindClick = copy;
  view_.LoadScriptView(editor_);
  const SLEVENTCODEINFO* click = Procedure(kBox, kOnClick);
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->body, u"MsgBox 10\r\nMsgBox 2\r\n");
  ASSERT_EQ(click->lineFlags.size(), 1u);
  EXPECT_EQ(click->lineFlags[0].line, 2);
  EXPECT_EQ(click->lineFlags[0].flags & kSLBreakpointFlag, kSLBreakpointFlag);
}

TEST_F(ScriptEditorTest, SharedDeclarationsGoOnlyIntoTheUsersFormsFolderAndAFailureIsToldOnce) {
  WriteDeclarations("Dim shared\r\n");
  view_.LoadScriptView(editor_);
  TypeIntoHandler(kGeneral, kGlobal, u"2");
  view_.SaveScriptView(editor_);
  // The 2 lands before the line break of the first line, and the rest of the file is unchanged.
  EXPECT_EQ(ReadDeclarations(), "Dim shared2\r\n");
  // A successful write tells the user nothing, so the single message counted further down belongs
  // to the failures.
  EXPECT_TRUE(ui_.shown().empty());

  // A folder where the file should be: it cannot be written.
  std::filesystem::remove(home_ + "/config/quenta/forms/DECLARE.BAS");
  std::filesystem::create_directories(home_ + "/config/quenta/forms/DECLARE.BAS");
  for (int save = 0; save < 2; ++save) {
    view_.LoadScriptView(editor_);
    // The text is typed anew in each round, so both saves have a change to write and both fail.
    TypeIntoHandler(kGeneral, kGlobal, u"Dim more");
    view_.SaveScriptView(editor_);
  }
  // Two failed saves, one message. It names the path, so the user can tell which file could not be
  // written.
  ASSERT_EQ(ui_.shown().size(), 1u);
  EXPECT_NE(ui_.shown()[0].text.find(LarkToUtf16(LarkUserDeclarationsPath())), std::u16string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(home_ + "/config/quenta/forms/DECLARE.BAS"));
}

}  // namespace
