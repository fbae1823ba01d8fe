// The style sheet editor from start-up to saving: the sheet read from a
// file, the start rule, the canonical form, the edit history and Save.
#include "styleeditor/csseditor/pvcsseditorwnd.h"

#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test writes a small sheet into its own folder, starts the editor on it and acts as the
// author would, by control number. Start hands over the path and runs InitEditor; a change then
// goes into the fields, and OnPagesChanged makes the editor take it up as one step of the history.
// Results are read back from the working copy through Declarations, from the control states
// through Fields and from the disk through Read. The headless user interface takes the messages,
// so that a test can count them.
class CssEditorHistoryTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side apart: process 4711 works in
    // qn-csshistory-4711. Tests of one process share the path, which is why TearDown removes it.
    dir_ = fs::temp_directory_path() / ("qn-csshistory-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    // This passes the address of a member that dies with the fixture, so TearDown has to pass null
    // before that happens.
    pvSetUserInterface(&ui_);
  }
  void TearDown() override {
    pvSetUserInterface(nullptr);
    // With an error code remove_all reports a failure instead of throwing, so a leftover folder
    // does not fail a test.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  std::u16string Sheet(const std::string& name, const std::string& css) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // path is handed out. Binary mode keeps the line ends as given.
    std::ofstream(dir_ / name, std::ios::binary) << css;
    return pvFromUtf8((dir_ / name).string());
  }
  std::string Read(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Start(const std::u16string& path) {
    editor.SetSheetPath(path);
    ASSERT_TRUE(editor.InitEditor());
  }
  std::string Declarations(std::u16string_view selector) {
    // "(none)" means that no rule has these selectors, while an empty result means a rule without
    // declarations; the tests rely on the difference. A declaration holds its property name as
    // selector 0 and one child per value part, so parts 1px, red and solid under border give
    // "border: 1px red solid".
    const PVCssRuleItem* rule = editor.WorkingCopy().FindRuleBySelectors(selector);
    if (!rule) return "(none)";
    std::u16string text;
    for (int d = 0; d < rule->ChildCount(); ++d) {
      const PVCssRuleItem& declaration = *rule->Child(d);
      text += (d ? u"; " : u"") + declaration.GetSelector(0) + u":";
      for (int t = 0; t < declaration.ChildCount(); ++t) text += u" " + declaration.ChildSelector(t);
    }
    return pvToUtf8(text);
  }
  // The author types a font size for the shown rule.
  void TypeSize(int points) {
    // Number box and unit list are both set before the single OnPagesChanged, so a call adds one
    // state and not two.
    editor.Fields().SetText(5027, pvFromUtf8(std::to_string(points)));
    // A prefix is enough here because the entry goes on after the unit, as in "pt (points)".
    editor.Fields().Select(5026, editor.Fields().FindPrefix(5026, u"pt"));
    editor.OnPagesChanged();
  }

  fs::path dir_;
  PVHeadlessUserInterface ui_{false};
  PVCssEditorWnd editor;
};

TEST_F(CssEditorHistoryTest, RulesOpenInTheEditorsForm) {
  // One case for each change to the form: the two p rules become one, the border parts change from
  // "1px solid red" to "1px red solid", and the empty em rule is dropped.
  Start(Sheet("a.css", "p { color: red; font-size: 12pt }\np { color: blue }\nh1 { border: 1px solid red }\n"
                       "em { }\n@import url(x.css);\n"));
  EXPECT_EQ(Declarations(u"p"), "color: blue; font-size: 12pt") << "the later rule's value wins";
  EXPECT_EQ(Declarations(u"h1"), "border: 1px red solid");
  EXPECT_EQ(Declarations(u"em"), "(none)") << "a rule without declarations goes";
  EXPECT_TRUE(editor.IsNamed());
  EXPECT_EQ(editor.Caption(), u"Cascading Style Sheet Editor - " + pvFromUtf8((dir_ / "a.css").string()));
}

TEST_F(CssEditorHistoryTest, TheSelectorAskedForAppendsAnEmptyRulePurgedOnceAnotherIsChosen) {
  std::u16string offeredSheet;
  // Flag and prompt must be in place before Start, since InitEditor is what calls the prompt.
  editor.SetAskSelector(true);
  editor.SetSelectorPrompt([&](const PVCssSheetDoc& sheet) -> std::optional<std::u16string> {
    offeredSheet = sheet.Text();
    return u"body para";
  });
  Start(Sheet("a.css", "p { color: red }\n"));
  EXPECT_NE(pvToUtf8(offeredSheet).find("color: red"), std::string::npos);
  EXPECT_EQ(editor.Fields().Text(5095), u"body para");
  EXPECT_EQ(Declarations(u"body para"), "");
  EXPECT_FALSE(editor.IsExpanded()) << "a descendant selector of types is simple";

  // The choice moves to p first, so the empty rule is no longer the shown one when the purge runs.
  editor.SelectElement(u"p");
  editor.PurgeEmptyRules();
  EXPECT_EQ(Declarations(u"body para"), "(none)");
  EXPECT_EQ(editor.Fields().Text(5095), u"p");
}

TEST_F(CssEditorHistoryTest, CancellingTheSelectorOrTheFileCancelsTheWindow) {
  editor.SetAskSelector(true);
  editor.SetSelectorPrompt([](const PVCssSheetDoc&) { return std::nullopt; });
  editor.SetSheetPath(Sheet("a.css", "p { color: red }\n"));
  EXPECT_FALSE(editor.InitEditor());
  EXPECT_TRUE(editor.WasCancelled());

  PVCssEditorWnd unnamed;  // the Open dialog answers none here
  EXPECT_FALSE(unnamed.InitEditor());
  EXPECT_TRUE(unnamed.WasCancelled());
}

TEST_F(CssEditorHistoryTest, UndoAndRedoMoveThroughTheRecordedStates) {
  Start(Sheet("a.css", "p { font-size: 10pt }\n"));
  editor.SelectElement(u"p");
  // 5138 follows whether there is a state to undo to, 5139 whether there is one to redo.
  EXPECT_FALSE(editor.Fields()[5138].enabled);
  TypeSize(11);
  // The sheet as opened counts as the first state, so one edit makes two.
  EXPECT_EQ(editor.RecordedStates(), 2) << pvToUtf8(editor.WorkingCopy().Text());
  TypeSize(12);
  EXPECT_TRUE(editor.Fields()[5138].enabled);
  EXPECT_FALSE(editor.Fields()[5139].enabled);
  // The states are now 10, 11 and 12 points. The first Undo shows 11, the second 10, and there the
  // history ends.
  editor.Undo();
  EXPECT_EQ(editor.Fields().Text(5027), u"11");
  EXPECT_EQ(editor.Fields().Text(5095), u"p");
  editor.Undo();
  EXPECT_EQ(Declarations(u"p"), "font-size: 10pt");
  EXPECT_FALSE(editor.CanUndo());
  editor.Redo();
  editor.Redo();
  EXPECT_EQ(Declarations(u"p"), "font-size: 12pt");
  EXPECT_FALSE(editor.CanRedo());
}

TEST_F(CssEditorHistoryTest, AFullHistoryDropsItsOldestStateAndSaveWritesTheWorkingCopy) {
  Start(Sheet("a.css", "p { font-size: 1pt }\n"));
  editor.SelectElement(u"p");
  // These 119 edits and the starting state make 120 states, enough to fill the history; undo must
  // stay possible at every step while old states drop out.
  for (int points = 2; points <= 120; ++points) {
    TypeSize(points);
    ASSERT_TRUE(editor.CanUndo()) << points;
  }
  EXPECT_EQ(editor.RecordedStates(), PVCssEditorWnd::kHistoryStates);
  editor.Undo();
  EXPECT_EQ(Declarations(u"p"), "font-size: 119pt") << "the newest changes were recorded";
  // Redo brings back 120 points before saving, because SaveSheet writes the state the working copy
  // is in.
  editor.Redo();
  ASSERT_TRUE(editor.SaveSheet());
  EXPECT_NE(Read("a.css").find("font-size: 120pt"), std::string::npos) << Read("a.css");
  EXPECT_FALSE(editor.CanUndo()) << "the saved sheet starts the history again";
  // 5002 is enabled only while there are unsaved changes.
  EXPECT_FALSE(editor.Fields()[5002].enabled);
}

TEST_F(CssEditorHistoryTest, APathWithoutExtensionSavesWithCss) {
  Sheet("sheet.css", "p { font-size: 1pt }\n");
  Start(pvFromUtf8((dir_ / "sheet").string()));
  editor.SelectElement(u"p");
  TypeSize(9);
  ASSERT_TRUE(editor.SaveSheet());
  EXPECT_NE(Read("sheet.css").find("font-size: 9pt"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir_ / "sheet"));
}

TEST_F(CssEditorHistoryTest, ANewSheetAsksForItsNameAndCancellingKeepsItOpen) {
  std::vector<std::u16string> asked;
  // Empty at first, so the first question is cancelled. The prompt holds this variable by
  // reference, and a later assignment changes its next answer.
  std::optional<std::u16string> answer;
  editor.SetSaveAsPrompt([&](std::u16string_view current) {
    asked.emplace_back(current);
    return answer;
  });
  Start(pvFromUtf8((dir_ / "new").string()));
  EXPECT_FALSE(editor.IsNamed());
  editor.OnOK();
  EXPECT_TRUE(editor.WasCancelled()) << "OK without a name ends as cancelled";
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], pvFromUtf8((dir_ / "new.css").string()));

  answer = pvFromUtf8((dir_ / "chosen").string());
  EXPECT_TRUE(editor.SaveSheet());
  EXPECT_TRUE(fs::exists(dir_ / "chosen.css"));
  EXPECT_EQ(editor.Caption(), u"Cascading Style Sheet Editor - " + pvFromUtf8((dir_ / "chosen.css").string()));
}

TEST_F(CssEditorHistoryTest, AFailedWriteSaysSoOnceAndKeepsTheChanges) {
  const fs::path folder = dir_ / "gone";
  fs::create_directories(folder);
  std::ofstream(folder / "a.css") << "p { font-size: 1pt }\n";
  Start(pvFromUtf8((folder / "a.css").string()));
  editor.SelectElement(u"p");
  TypeSize(5);
  // Without its folder the file cannot be created again, which makes the write fail.
  fs::remove_all(folder);
  EXPECT_FALSE(editor.SaveSheet());
  EXPECT_EQ(ui_.shown().size(), 1u);
  EXPECT_TRUE(editor.CanUndo()) << "the history is kept";
  EXPECT_TRUE(editor.Fields()[5002].enabled) << "the sheet is still unsaved";
  editor.OnOK();
  EXPECT_FALSE(editor.HasEnded()) << "the window stays open with the changes";
}

}  // namespace
