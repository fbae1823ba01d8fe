// The style-sheet commands of a document window over an XHTML document.
#include "base/commands/pvcommand.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "platform/text/pvutf.h"
#include "shell/views/pvstylesheetcommands.h"
#include "styleeditor/csseditor/pvcsseditorwnd.h"
#include "styleeditor/pvstyleeditorhost.h"
#include "styleeditor/pvstylenamessource.h"

#include "../../engine/tests/editor_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The links differ on purpose: StyleSheet in mixed case, an icon that is no style sheet, a CSS
// link without a type and with its extension in capitals, and a sheet that is linked but is not
// CSS.
constexpr const char* kPage = R"(<?xml version="1.0"?>
<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Strict//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd">
<html xmlns="http://www.w3.org/1999/xhtml"><head><title>Page</title>
<link rel="StyleSheet" type="text/css" href="css/site.css"/>
<link rel="icon" href="favicon.ico"/>
<link rel="stylesheet" href="print.CSS"/>
<link rel="stylesheet" href="extra.xsl"/>
</head><body><p>Text</p></body></html>
)";

// The dialogs answered as a test says.
class ScriptedSite : public PVStyleSheetSite {
public:
  explicit ScriptedSite(PVDocEditor& editor) : editor_(editor) {}
  std::optional<std::u16string> ChooseSheetFile(const std::u16string& folder,
                                                const std::u16string& proposedName) override {
    // What the dialog was offered is kept for the test to check. An empty chosen stands for a
    // cancelled dialog.
    offered = proposedName;
    offeredFolder = folder;
    return chosen;
  }
  bool ConfirmLink(const std::u16string& question) override {
    questions.push_back(question);
    return link;
  }
  // Notes the address and then really sends the link command to the editor, so tests can look at
  // both the request and the changed document.
  bool DispatchLink(const std::u16string& address) override {
    linked.push_back(address);
    PVCommand command(kCmdLinkStyleSheet, nullptr);
    command.SetString(address.c_str());
    return pvDispatchCommand(editor_, command);
  }

  std::optional<std::u16string> chosen;
  bool link = true;
  std::u16string offered, offeredFolder;
  std::vector<std::u16string> questions, linked;

private:
  PVDocEditor& editor_;
};

// The editor's window: saves the sheet, or cancels.
void runScriptedEditor(PVCssEditorWnd& editor, std::vector<std::u16string>& edits, std::vector<int>& names, bool keep) {
  edits.push_back(editor.SheetPath());
  // A run may come without a source of names, which counts as 0.
  names.push_back(editor.NamesSource() ? editor.NamesSource()->GetCount() : 0);
  if (!keep) return editor.OnCancel();
  // The sheet is written before InitEditor, so the file is already on the disk when the editor
  // starts on it. OnOK then ends the run as a save.
  std::ofstream(pvToUtf8(editor.SheetPath())) << "p { color: red }\n";
  ASSERT_TRUE(editor.InitEditor());
  editor.OnOK();
}

class StyleSheetCommandsTest : public testing::Test {
protected:
  void SetUp() override {
    std::string templ = std::filesystem::temp_directory_path().string() + "/qn_sheets_XXXXXX";
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    std::ofstream(dir_ + "/page.xml") << kPage;
    edtest::open(editor_, dir_ + "/page.xml");
    InstallEditor(true);
  }
  void TearDown() override {
    // The runner holds a pointer to this fixture, so it must be taken out before the fixture goes
    // away.
    pvSetCssEditorRunner(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  // Replaces the runner, so a test can change from saving to cancelling halfway through.
  void InstallEditor(bool keep) {
    pvSetCssEditorRunner(
        [this, keep](PVCssEditorWnd& editor, void*) { runScriptedEditor(editor, edits_, names_, keep); });
  }
  bool Run(int id) {
    PVStyleEditorHost host;
    return pvRunStyleSheetCommand(id, editor_, site_, host);
  }
  std::u16string Path(const std::string& name) const { return pvFromUtf8(dir_ + "/" + name); }
  std::string Markup() { return edtest::written(*editor_.GetDocument()); }

  std::string dir_;
  PVDocEditor editor_;
  // Declared after editor_, because it keeps a reference to it.
  ScriptedSite site_{editor_};
  std::vector<std::u16string> edits_;
  // The count of names each run was offered.
  std::vector<int> names_;
};

TEST_F(StyleSheetCommandsTest, TheLinkedSheetsAreTheStylesheetLinksAndTheMenuListsTheCssOnes) {
  const std::vector<std::u16string> sheets = pvLinkedStyleSheets(*editor_.GetDocument(), Path("page.xml"));
  // The icon is left out, and the addresses are made whole against the document's folder. The .xsl
  // sheet counts as linked but is missing from the menu below, which has two entries with command
  // numbers that follow each other.
  EXPECT_EQ(sheets, (std::vector<std::u16string>{Path("css/site.css"), Path("print.CSS"), Path("extra.xsl")}));
  const std::vector<PVSheetMenuEntry> menu = pvStyleSheetMenuEntries(*editor_.GetDocument(), Path("page.xml"));
  ASSERT_EQ(menu.size(), 2u);
  EXPECT_EQ(menu[0].command, 20427);
  EXPECT_EQ(menu[1].command, 20428);
  EXPECT_LE(menu[0].label.size(), 40u);
  // A long path is shortened to at most 40 characters at the cost of its middle, so the file's own
  // name stays readable.
  EXPECT_TRUE(menu[0].label.ends_with(u"/css/site.css"));
}

TEST_F(StyleSheetCommandsTest, LinkingAChosenSheetAddsALinkToTheHeadThatUndoTakesOut) {
  // With Untitled.css and Untitled1.css taken, the name proposed has to be Untitled2.css.
  std::ofstream(dir_ + "/Untitled.css") << "";
  std::ofstream(dir_ + "/Untitled1.css") << "";
  std::ofstream(dir_ + "/theme.css") << "body { margin: 0 }\n";
  site_.chosen = Path("theme");  // no extension: ".css" is added
  const std::string before = Markup();
  // The result is compared and not required to be true: what matters is that the new link does not
  // change whether the page is valid.
  const bool validBefore = editor_.GetDocument()->Validate(Path("page.xml").c_str(), false, nullptr, nullptr, true);
  EXPECT_TRUE(Run(kCmdLinkStyleSheet));
  EXPECT_EQ(site_.offered, u"Untitled2.css");
  EXPECT_EQ(site_.offeredFolder, pvFromUtf8(dir_));
  EXPECT_TRUE(edits_.empty());  // the file exists: nothing to edit first
  ASSERT_EQ(site_.linked.size(), 1u);
  EXPECT_EQ(site_.linked[0], Path("theme.css"));
  const std::string after = Markup();
  EXPECT_NE(after.find("<link rel=\"stylesheet\" type=\"text/css\" href=\"" + dir_ + "/theme.css\"/></head>"),
            std::string::npos)
      << after;
  EXPECT_EQ(editor_.GetDocument()->Validate(Path("page.xml").c_str(), false, nullptr, nullptr, true), validBefore);

  PVCommand undo(57643, nullptr);
  pvDispatchCommand(editor_, undo);
  // A single undo has to restore the exact markup, so adding the link must be one step for the
  // user.
  EXPECT_EQ(Markup(), before);
}

TEST_F(StyleSheetCommandsTest, ANewSheetIsEditedBesideTheDocumentAndLinkedOnYes) {
  // The names offered to the sheet editor come from the active editor, so it is set for the run
  // and cleared straight after.
  gActiveEditor = &editor_;
  EXPECT_TRUE(Run(kCmdEditNewStyleSheet));
  gActiveEditor = nullptr;
  ASSERT_EQ(edits_.size(), 1u);
  EXPECT_EQ(edits_[0], Path("Untitled.css"));
  // The editor is offered the active page's element names beside the three pseudo-names.
  EXPECT_GT(names_[0], 3);
  ASSERT_EQ(site_.questions.size(), 1u);
  EXPECT_EQ(site_.questions[0], u"Link Untitled.css to the document?");
  ASSERT_EQ(site_.linked.size(), 1u);
  EXPECT_NE(Markup().find("Untitled.css\"/></head>"), std::string::npos);
}

TEST_F(StyleSheetCommandsTest, NoCancelAndOtherDocumentsLeaveTheDocumentAlone) {
  const std::string before = Markup();
  site_.link = false;
  // The sheet has been edited and saved by now; answering No just keeps it from being linked.
  EXPECT_TRUE(Run(kCmdEditNewStyleSheet));  // No to the question
  site_.link = true;
  site_.chosen.reset();
  EXPECT_TRUE(Run(kCmdEditChosenStyleSheet));  // the dialog cancelled
  InstallEditor(false);
  site_.chosen = Path("fresh.css");
  // The file fresh.css does not exist, so the sheet editor opens first, and cancelling there stops
  // the link too. The result is still true: the command was handled, unlike for a document that is
  // no HTML page.
  EXPECT_TRUE(Run(kCmdLinkStyleSheet));  // a new file whose editing is cancelled
  EXPECT_EQ(edits_.back(), Path("fresh.css"));
  // Covers all three runs above, since nothing clears the list between them.
  EXPECT_TRUE(site_.linked.empty());
  EXPECT_EQ(Markup(), before);

  // A document that is no HTML page: its rules are compiled in the copy's
  // folder, not in the source tree.
  for (const char* name : {"notes.xml", "notes.dtd", "chapter.xml"})
    std::filesystem::copy_file(edtest::testData(std::string("panes/") + name), dir_ + "/" + name);
  PVDocEditor notes;
  edtest::open(notes, dir_ + "/notes.xml");
  PVStyleEditorHost host;
  EXPECT_FALSE(pvRunStyleSheetCommand(kCmdLinkStyleSheet, notes, site_, host));
  EXPECT_TRUE(pvStyleSheetMenuEntries(*notes.GetDocument(), u"").empty());
}

TEST(StyleSheetNames, ExtensionsAndAbbreviations) {
  EXPECT_EQ(pvWithCssExtension(u"/a/b/theme"), u"/a/b/theme.css");
  // An extension that is already there stays, even if it is not .css. In the next line the dot
  // belongs to the folder b.d and does not count as an extension of theme.
  EXPECT_EQ(pvWithCssExtension(u"/a/b.d/theme.txt"), u"/a/b.d/theme.txt");
  EXPECT_EQ(pvWithCssExtension(u"/a/b.d/theme"), u"/a/b.d/theme.css");
  EXPECT_EQ(pvAbbreviatePath(u"/short/site.css", 40), u"/short/site.css");
  // Folders are kept from the end for as long as they fit: this result has 29 characters, and
  // projects/ would bring it to 38, over the limit of 30.
  EXPECT_EQ(pvAbbreviatePath(u"/home/author/projects/web/styles/site.css", 30), u"/home/.../web/styles/site.css");
  EXPECT_EQ(pvAbbreviatePath(u"/home/a-very-long-folder-name-indeed/site.css", 20), u"/home/.../site.css");
  // Even /.../site.css would take 13 characters, one more than allowed, so the bare file name is
  // left.
  EXPECT_EQ(pvAbbreviatePath(u"/a-very-long-folder-name-indeed/site.css", 12), u"site.css");
  // The file name is not cut: it has 38 characters and comes back whole although the limit is 20.
  EXPECT_EQ(pvAbbreviatePath(u"/home/x/an-extremely-long-style-sheet-name.css", 20),
            u"an-extremely-long-style-sheet-name.css");
}

}  // namespace
