// Linking a new style sheet to an XHTML page through the Tools menu.
#include "base/commands/pvcommand.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "model/document/pvdoccmdtarget.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"
#include "shell/wx/tests/gui/docwindowsfixture.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvappengine.h"
#include "shell/docroad/pvdocmarkup.h"
#include "shell/docroad/pvdocument.h"
#include "shell/docroad/pvdocumenteditor.h"
#include "shell/views/pvstylesheetcommands.h"
#include "shell/wx/frame/pvmainframe.h"
#include "shell/wx/docwindow/pvwxdocframe.h"
#include "shell/wx/frame/pvwxdocuments.h"
#include "shell/wx/frame/pvwxfrontend.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "model/customization/pvcustomizationfolders.h"
#include "shell/wx/docwindow/pvwxsubviews.h"
#include "shell/wx/docwindow/pvwxviewhost.h"
#include "shell/wx/tests/gui/csseditordriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

namespace {

// Opens a page in the full program and judges style sheets by what is drawn, looking for their
// colours in screenshots of the display window. The first fixture links a new sheet through the
// menu and steps through undo and redo; a derived one starts with a page that already links
// sheets. A third fixture places an author's sheet in one of two folders and compares the normal
// view with the structure view. Documents, sheets and environment have to be in place before the
// application is initialised, so the fixtures write them first.
constexpr const char* kPage = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Strict//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd">
<html xmlns="http://www.w3.org/1999/xhtml"><head><title>A page</title></head>
<body><h1>A page</h1><p>Its text.</p></body></html>
)";

// Whether a screenshot holds a pixel of about that colour.
bool hasColour(const std::string& screenshot, int red, int green, int blue) {
  // An empty path, which is what a failed screenshot gives, counts as a picture without the
  // colour.
  wxImage image;
  if (screenshot.empty() || !image.LoadFile(screenshot, wxBITMAP_TYPE_PNG)) return false;
  // Each channel may be off by up to 39, which leaves room for smoothed glyph edges. Navy (0, 0,
  // 128) matches blue from 89 to 167 with red and green up to 39, so neither black text nor white
  // paper passes for it.
  const auto near = [](int a, int b) { return std::abs(a - b) < 40; };
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      if (near(image.GetRed(x, y), red) && near(image.GetGreen(x, y), green) && near(image.GetBlue(x, y), blue))
        return true;
  return false;
}

std::string readAll(const std::string& path) {
  // A missing file gives an empty string, so a search in it finds nothing.
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class StyleSheetsTest : public DocWindowsTest {
protected:
  void SetUp() override {
    // The system catalog maps public DTD identifiers to local files, and the test pages name the
    // XHTML DTD by such an identifier.
    if (!std::filesystem::exists("/etc/xml/catalog")) GTEST_SKIP() << "no system XML catalog";
    DocWindowsTest::SetUp();
    std::filesystem::create_directory(dir_ + "/Display");
    std::filesystem::copy_file(std::string(QN_DATA_DIR) + "/Display/xhtml1-strict.css", dir_ + "/Display/xhtml1-strict.css");
    // Virtual, so a derived fixture supplies its own page. It has to run before InitApplication,
    // which is given the path of the file.
    WriteDocument();
    // A fatal failure in SetUp keeps the test body from running, so the tests may rely on a
    // started program.
    ASSERT_TRUE(app_->InitApplication({"quenta4", dir_ + "/page.xml"}));
    ASSERT_TRUE(app_->InitInstance());
    frame_ = front_.GetFrame();
    ASSERT_NE(frame_, nullptr);
    // A fixed size gives the screenshots the same layout in each run.
    frame_->SetSize(900, 640);
    pvguitest::PumpEvents();
  }
  // The page the program opens, and any file beside it.
  virtual void WriteDocument() { std::ofstream(dir_ + "/page.xml") << kPage; }
  PVShellDocEditor* editor() { return documents_->GetManager().GetDocument(0)->GetEditor(); }
  PVWxDisplayWindow* mainWindow() {
    // Gives nullptr both when no child window is active and when the active one is not a document
    // window.
    auto* child = dynamic_cast<PVWxDocFrame*>(frame_->GetActiveChild());
    return child ? child->GetDisplayWindow() : nullptr;
  }

  PVMainFrame* frame_ = nullptr;
};

TEST_F(StyleSheetsTest, ANewSheetIsWrittenInTheEditorLinkedToThePageAndListedInTheMenu) {
  ASSERT_NE(editor(), nullptr);
  // FindItem searches the submenus too; the item then leads to the menu that holds it, whose
  // entries are checked at the end.
  wxMenuItem* item = frame_->GetMenuBar()->FindItem(kCmdEditNewStyleSheet);
  ASSERT_NE(item, nullptr);
  wxMenu* menu = item->GetMenu();

  // The editor runs modally: the author styles h1, presses OK and confirms
  // the name the new sheet is saved under.
  bool edited = false;
  // The menu command blocks while the editor is open, so the author's part is queued first and
  // runs inside the editor's event loop.
  wxTheApp->CallAfter([&] {
    PVWxCssEditorDlg* dialog = PVWxCssEditorDlg::GetRunning();
    ASSERT_NE(dialog, nullptr);
    // Answers the question for a file name with the proposed name itself, which is how the sheet
    // comes to be called Untitled.css and no further dialog has to be served.
    dialog->Model().SetSaveAsPrompt([](std::u16string_view proposed) { return std::u16string(proposed); });
    csseditordriver::pick(*dialog, 5080, "h1");
    csseditordriver::pick(*dialog, 5042, "navy");
    pvguitest::PumpEvents();
    EXPECT_FALSE(pvguitest::SaveScreenshot(*dialog, "css_editor").empty());
    csseditordriver::press(*dialog, wxID_OK);
    edited = true;
  });
  wxCommandEvent command(wxEVT_MENU, kCmdEditNewStyleSheet);
  // Returns once the editor has closed; from here on the sheet is saved and linked.
  frame_->ProcessWindowEvent(command);
  pvguitest::PumpEvents();
  // Set as the last step of the queued code, so it is false as well when an assertion there ended
  // it early.
  ASSERT_TRUE(edited);

  EXPECT_NE(readAll(dir_ + "/Untitled.css").find("color: navy"), std::string::npos);
  const std::string markup = pvToUtf8(pvDocumentMarkup(*editor()->GetDocument()));
  // The match includes </head>, so the link must be the last thing in the head, and its href is
  // the full path of the saved sheet.
  EXPECT_NE(markup.find("<link rel=\"stylesheet\" type=\"text/css\" href=\"" + dir_ + "/Untitled.css\"/></head>"),
            std::string::npos)
      << markup;
  // Linking changes the page itself, so the document counts as modified.
  EXPECT_GT(editor()->GetChangeCount(), 0);
  // The page is drawn through the sheet it links now.
  ASSERT_NE(mainWindow(), nullptr);
  pvguitest::PumpEvents();
  EXPECT_TRUE(hasColour(pvguitest::SaveScreenshot(*mainWindow(), "style_sheet_linked_page"), 0, 0, 128));

  // Undo takes the link out and the page is drawn without the sheet at
  // once; redo brings both back.
  for (PVInt32 id : {PVDocCmdTarget::kCmdUndo, PVDocCmdTarget::kCmdRedo}) {
    PVCommand step(id, nullptr);
    ASSERT_TRUE(pvDispatchCommand(*editor(), step));
    pvguitest::PumpEvents();
    // False on the undo pass and true on the redo pass; markup and picture are both compared with
    // it, so one body checks both directions.
    const bool linked = id == PVDocCmdTarget::kCmdRedo;
    EXPECT_EQ(pvToUtf8(pvDocumentMarkup(*editor()->GetDocument())).find("Untitled.css") != std::string::npos, linked);
    EXPECT_EQ(hasColour(pvguitest::SaveScreenshot(*mainWindow(), linked ? "style_sheet_redone" : "style_sheet_undone"),
                        0, 0, 128),
              linked);
  }

  // The menu lists the linked sheet after its own three entries.
  menu->UpdateUI(frame_->GetActiveChild());
  // Three entries of its own, a separator and one linked sheet make five; positions count from 0,
  // so the separator is at 3 and the sheet at 4.
  ASSERT_EQ(menu->GetMenuItemCount(), 5u);
  EXPECT_TRUE(menu->FindItemByPosition(3)->IsSeparator());
  EXPECT_EQ(menu->FindItemByPosition(4)->GetId(), kCmdFirstLinkedStyleSheet);
  EXPECT_TRUE(menu->FindItemByPosition(4)->GetItemLabelText().EndsWith("Untitled.css"));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "style_sheet_linked").empty());
}

// A page that links its own sheet, which draws it over the document type's.
class LinkedSheetTest : public StyleSheetsTest {
protected:
  void WriteDocument() override {
    // Only look.css is written. The page also links missing.css, which does not exist, and spells
    // one rel as "StyleSheet".
    std::ofstream(dir_ + "/look.css") << "h1 { color: #C00000 }\np { background-color: #FFFF00 }\n";
    std::ofstream(dir_ + "/page.xml")
        << R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Strict//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd">
<html xmlns="http://www.w3.org/1999/xhtml"><head><title>A page</title>
<link rel="StyleSheet" type="text/css" href="look.css"/><link rel="stylesheet" href="missing.css"/></head>
<body><h1>A page</h1><p>Its text.</p></body></html>
)";
  }
};

TEST_F(LinkedSheetTest, TheLinkedSheetDrawsThePageAndTheTypeSheetTheRest) {
  ASSERT_NE(editor(), nullptr);
  // The relative href is resolved against the document's folder, the file that does not exist is
  // left out, and the mixed case of rel does not matter.
  EXPECT_EQ(pvReadableLinkedStyleSheets(*editor()->GetDocument(), editor()->GetDocumentPath()),
            std::vector<std::u16string>{pvFromUtf8(dir_ + "/look.css")});
  ASSERT_NE(mainWindow(), nullptr);
  const std::string shot = pvguitest::SaveScreenshot(*mainWindow(), "linked_sheet_page");
  // The heading in the linked sheet's red, the paragraph on its yellow.
  EXPECT_TRUE(hasColour(shot, 0xC0, 0, 0));
  // Yellow needs a blue channel below 40, so the white of the page cannot match it.
  EXPECT_TRUE(hasColour(shot, 0xFF, 0xFF, 0));
}

// An author's own docbookx.css, the shipped one with red paragraphs, in
// the per-user folder or in a folder of their own put before the shipped
// one in styles_path: the normal view draws the paragraph red, the
// structure view keeps the shipped structure sheet.
enum class AuthorSheetPlace { kPerUserFolder, kStylesPath };

// Runs the same test for both places of the author's sheet; the parameter decides in SetUp which
// folder gets it and whether styles_path is set.
class AuthorSheetTest : public DocWindowsTest, public ::testing::WithParamInterface<AuthorSheetPlace> {
protected:
  void SetUp() override {
    if (!std::filesystem::exists("/etc/xml/catalog")) GTEST_SKIP() << "no system XML catalog";
    DocWindowsTest::SetUp();
    const std::string shipped = std::string(QN_DATA_DIR) + "/Display/";
    std::filesystem::create_directory(dir_ + "/Display");
    // Both views need their sheet in the program's folder, the normal view docbookx.css and the
    // structure view docbookx_structure.css.
    for (const char* name : {"docbookx.css", "docbookx_structure.css"})
      std::filesystem::copy_file(shipped + name, dir_ + "/Display/" + name);
    std::filesystem::copy_file(std::string(QN_TESTDATA) + "/custom/docbook-4.5.xml", dir_ + "/article.xml");
    const bool perUser = GetParam() == AuthorSheetPlace::kPerUserFolder;
    const std::string mine = perUser ? dir_ + "/config/quenta/Parvello/Quenta/Quenta4" : dir_ + "/mine";
    // Folders are separated by semicolons and searched in order, so the author's must stand first
    // to win over the shipped one. The variable is set before the program starts.
    if (!perUser) setenv("styles_path", (mine + ";" + dir_ + "/Display").c_str(), 1);
    std::filesystem::create_directories(mine);
    // The added rule stands last, and in CSS the later of two rules of equal weight wins, so it
    // overrides a colour the shipped para rule may give.
    std::ofstream(mine + "/docbookx.css") << readAll(shipped + "docbookx.css") << "\npara { color: #FF0000 }\n";
    ASSERT_TRUE(app_->InitApplication({"quenta4", dir_ + "/article.xml"}));
    ASSERT_TRUE(app_->InitInstance());
    if (perUser) {
      // The path above is spelled out by hand before the program runs; this confirms that it is
      // the folder the program really uses.
      ASSERT_EQ(std::filesystem::path(pvToUtf8(pvPerUserFolder())), std::filesystem::path(mine));
    }
    frame_ = front_.GetFrame();
    ASSERT_NE(frame_, nullptr);
    frame_->SetSize(900, 640);
    pvguitest::PumpEvents();
  }
  void TearDown() override {
    // The environment belongs to the whole process, so a value left behind would reach the tests
    // that follow. Removing a variable that was not set does nothing.
    unsetenv("styles_path");
    DocWindowsTest::TearDown();
  }

  PVMainFrame* frame_ = nullptr;
};

TEST_P(AuthorSheetTest, TheAuthorsSheetDrawsTheDocumentAndTheStructureKeepsTheShippedSheet) {
  auto* child = dynamic_cast<PVWxDocFrame*>(frame_->GetActiveChild());
  ASSERT_NE(child, nullptr);
  ASSERT_NE(child->GetViewHost(), nullptr);
  // Part of the picture names, so the two runs do not overwrite each other's screenshots.
  const std::string place = GetParam() == AuthorSheetPlace::kPerUserFolder ? "per_user" : "styles_path";
  const std::string normal = pvguitest::SaveScreenshot(*child->GetDisplayWindow(), "author_sheet_normal_" + place);
  const std::string structure =
      pvguitest::SaveScreenshot(*child->GetViewHost()->GetStructView()->GetDisplayWindow(), "author_sheet_structure_" + place);
  EXPECT_TRUE(hasColour(normal, 0xFF, 0, 0));
  // Checked by itself because an empty screenshot would also pass the next line, which expects no
  // red.
  EXPECT_FALSE(structure.empty());
  EXPECT_FALSE(hasColour(structure, 0xFF, 0, 0));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "author_sheet_" + place).empty());
}

// Each parameter makes a test of its own: index 0 is the per-user folder, index 1 styles_path.
INSTANTIATE_TEST_SUITE_P(Places, AuthorSheetTest,
                         ::testing::Values(AuthorSheetPlace::kPerUserFolder, AuthorSheetPlace::kStylesPath));

}  // namespace
