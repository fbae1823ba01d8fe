#include "platform/buildpaths/pvbuildpaths.h"
#include "shell/wx/tests/gui/mainframefixture.h"

#include "base/core/pvmessages.h"
#include "resources/pvmenuresource.h"
#include "platform/com/pvbstr.h"
#include "platform/text/pvutf.h"
#include "platform/wx/pvwxtext.h"
#include "cmdbars/pvcmdbarmodel.h"
#include "cmdbars/pviconsets.h"
#include "cmdbars/pvtbrfile.h"
#include "cmdbars/pvtoolbars.h"
#include "engine/html/pvbrowserlaunch.h"
#include "engine/html/pvprogramlist.h"
#include "engine/settings/pvcustomizationfiles.h"
#include "shell/wx/frame/pvwxdockingview.h"
#include "shell/wx/frame/pvwxfullscreen.h"
#include "shell/wx/frame/pvwxworkspace.h"
#include "cmdbars/automation/pvcommandbarsobj.h"
#include "cmdbars/wx/pvcustomizesheet.h"
#include "cmdbars/wx/pvnewtoolbardialog.h"
#include "cmdbars/wx/pvwxcategorybar.h"
#include "cmdbars/wx/pvwxcommandspanel.h"
#include "shell/wx/frame/pvwxdocuments.h"
#include "shell/wx/bars/pvwxfacecombo.h"
#include "shell/wx/bars/pvwxmacrocombo.h"
#include "shell/wx/bars/pvwxprogramicon.h"
#include "shell/wx/bars/pvwxtoolbars.h"

#include <fstream>
#include <iterator>
#include <map>

#include <atk/atk.h>
#include <gtk/gtk.h>
#include <wx/aui/auibar.h>
#include <wx/artprov.h>
#include <wx/checklst.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>
#include <wx/utils.h>

namespace {

std::u16string nameOf(int message) { return pvLoadMessage(static_cast<PVUInt16>(message)); }

// The program started with the source tree's icon folder under its PVDIR.
class ToolbarsTest : public MainFrameTest {
protected:
  PVMainFrame& Start() {
    std::filesystem::copy(std::string(QN_DATA_DIR) + "/Icons", dir_ + "/Icons",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    EXPECT_TRUE(app_->InitApplication({"quenta4"}));
    EXPECT_TRUE(app_->InitInstance());
    pvguitest::PumpEvents();
    return *front_.GetFrame();
  }
  static void Command(PVMainFrame& frame, int command) {
    wxCommandEvent event(wxEVT_MENU, frame.ToWindowId(command));
    frame.GetEventHandler()->ProcessEvent(event);
    pvguitest::PumpEvents();
  }
  void TearDown() override {
    if (front_.GetFrame()) front_.GetFrame()->Close(true);
    pvguitest::PumpEvents();
    if (app_ && documents_) app_->ExitInstance();
    documents_.reset();
    MainFrameTest::TearDown();
  }
  // Closes the frame as the user does, then exits.
  void Stop(PVMainFrame& frame) {
    EXPECT_TRUE(frame.Close(false));
    pvguitest::PumpEvents();
    app_->ExitInstance();
    app_.reset();
  }
  // Every bar and pane by name with whether it is shown.
  static std::map<std::u16string, bool> Visible(PVMainFrame& frame) {
    std::map<std::u16string, bool> visible;
    PVWxToolbars& toolbars = *frame.GetToolbars();
    for (const PVCmdBar* bar : toolbars.FrameOrder()) visible[bar->GetName()] = bar->IsVisible();
    for (const std::u16string& pane : toolbars.GetFullScreenFrame().PaneNames())
      visible[pane] = toolbars.GetFullScreenFrame().IsPaneVisible(pane);
    return visible;
  }
  std::unique_ptr<PVWxDocuments> documents_;  // the document road, where a test opens one
  // Lets the X server resize and draw what changed before the screen is copied.
  static void Settle(wxWindow& frame) {
    frame.SendSizeEvent();
    frame.Refresh();
    pvguitest::WaitUntilPainted(frame);
  }
};

TEST_F(ToolbarsTest, TheMenusComeFromTheModelAndShowItsCaptionsAtOnce) {
  PVMainFrame& frame = Start();
  PVCmdBar* menuBar = frame.GetToolbars()->GetCommandBars().FindBar(PVCmdBar::kMenuBarName);
  ASSERT_NE(menuBar, nullptr);
  PVCBControl& file = *menuBar->Controls().Item(1);
  ASSERT_NE(file.FindChildren(), nullptr);
  PVCBControl* open = file.GetChildren().FindById(57601);
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->GetPopupKind(), PVCBControl::kMenuItem);
  file.SetCaption(PVCBText::Of(u"&Fichier"));
  open->SetCaption(PVCBText::Of(u"&Ouvrir..."));
  EXPECT_EQ(frame.GetMenuBar()->GetMenuLabel(0), "&Fichier");
  wxMenuItem* native = frame.GetMenuBar()->FindItem(frame.ToWindowId(57601));
  ASSERT_NE(native, nullptr);
  EXPECT_EQ(native->GetItemLabel(), "&Ouvrir...");
  // Tools comes from the model as well.
  const PVCBControl* tools = menuBar->Controls().FindByName(u"Tools");
  ASSERT_NE(tools, nullptr);
  EXPECT_GT(tools->FindChildren()->Count(), 0);
}

TEST_F(ToolbarsTest, FirstStartShowsTheStandardAndFormattingBarsWithTheirImages) {
  PVMainFrame& frame = Start();
  PVWxToolbars& toolbars = *frame.GetToolbars();
  ASSERT_EQ(toolbars.FrameOrder().size(), 10u);
  for (const PVCmdBar* bar : toolbars.FrameOrder()) {
    const bool expected = bar->GetName() == nameOf(7100) || bar->GetName() == nameOf(7101);
    EXPECT_EQ(bar->IsVisible(), expected) << pvToUtf8(bar->GetName());
    const wxAuiPaneInfo& pane = frame.GetDockManager().GetPane(toolbars.FindToolbar(bar->GetName()));
    EXPECT_TRUE(pane.IsToolbar());
    EXPECT_TRUE(pane.IsDocked());
  }
  EXPECT_EQ(frame.GetDockManager().GetPane(toolbars.FindToolbar(nameOf(7103))).dock_row, 4);
  EXPECT_EQ(frame.GetDockManager().GetPane(toolbars.FindToolbar(nameOf(7114))).dock_direction, wxAUI_DOCK_BOTTOM);

  // The menu bar holds a button for each top-level item of menu 128.
  const PVCmdBar* menuBar = toolbars.GetCommandBars().FindBar(PVCmdBar::kMenuBarName);
  ASSERT_NE(menuBar, nullptr);
  EXPECT_EQ(menuBar->Controls().Count(), static_cast<int>(pvLoadMenuResource(128)->size()));

  // Buttons and menu entries show the images of their commands.
  wxAuiToolBar* standard = toolbars.FindToolbar(nameOf(7100));
  ASSERT_NE(standard, nullptr);
  EXPECT_EQ(standard->GetToolCount(), 27u);
  EXPECT_TRUE(toolbars.GetImages().Has(57600));
  const wxMenuItem* open = frame.GetMenuBar()->FindItem(frame.ToWindowId(57601));
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(open->GetBitmap().IsOk());
  EXPECT_FALSE(frame.GetMenuBar()->FindItem(frame.ToWindowId(57602))->GetBitmap().IsOk());

  // The built-in rows and the index file's set are in the image store.
  EXPECT_TRUE(toolbars.GetImages().Has(11));
  EXPECT_TRUE(toolbars.GetImages().Has(20));
  EXPECT_TRUE(toolbars.GetImages().Has(91));    // set 2, row 1
  EXPECT_FALSE(toolbars.GetImages().Has(31));   // set 1, row 3 is not there
  const int shape = pvIconSets().ParseImageRef(u"~Shapes;0:3");
  EXPECT_EQ(shape, PVIconSetManager::MakeImageId(pvIconSets().FindSetByName(u"Shapes")->number, 0, 3));
  EXPECT_TRUE(toolbars.GetImages().Has(shape));
  EXPECT_EQ(pvIconSets().ParseImageRef(u"1003"), shape);  // group 1 of icons.ini, row 0, column 3

  Settle(frame);
  EXPECT_FALSE(pvguitest::SaveScreenshot(frame, "toolbars_first_start").empty());
}

// The application's command-bar file brings the bars the frame only docks:
// each in its row, hidden at a first start; shown, every row has its
// buttons and combo boxes.
TEST_F(ToolbarsTest, TheCommandBarFileBringsTheFurtherBarsDockedInTheirRows) {
  std::filesystem::copy(std::string(QN_DATA_DIR) + "/Rules", dir_ + "/Rules", std::filesystem::copy_options::recursive);
  PVMainFrame& frame = Start();
  PVWxToolbars& toolbars = *frame.GetToolbars();
  ASSERT_EQ(toolbars.FrameOrder().size(), 16u);
  const std::pair<int, int> rows[] = {{7106, 7}, {7108, 8}, {7109, 9}, {7110, 10}, {7111, 11}};
  for (const auto& [message, row] : rows) {
    wxAuiToolBar* toolbar = toolbars.FindToolbar(nameOf(message));
    ASSERT_NE(toolbar, nullptr) << message;
    const wxAuiPaneInfo& pane = frame.GetDockManager().GetPane(toolbar);
    EXPECT_TRUE(pane.IsDocked()) << message;
    EXPECT_EQ(pane.dock_direction, wxAUI_DOCK_TOP) << message;
    EXPECT_EQ(pane.dock_row, row) << message;
    EXPECT_FALSE(pane.IsShown()) << message;
  }
  EXPECT_EQ(frame.GetDockManager().GetPane(toolbars.FindToolbar(nameOf(7107))).dock_direction, wxAUI_DOCK_BOTTOM);
  // The paragraph-type buttons of the HTML bar, with its separators.
  wxAuiToolBar* html = toolbars.FindToolbar(nameOf(7110));
  EXPECT_EQ(html->GetToolCount(), 32u);
  EXPECT_NE(html->FindTool(frame.ToWindowId(20341)), nullptr);
  // The forms bar ends with the size box.
  wxAuiToolBar* forms = toolbars.FindToolbar(nameOf(7111));
  EXPECT_NE(forms->FindControl(frame.ToWindowId(27025)), nullptr);

  for (int message = 7100; message <= 7115; ++message)
    if (PVCmdBar* bar = toolbars.GetCommandBars().FindBar(nameOf(message))) bar->SetVisible(true);
  frame.SetSize(1280, 960);
  // The combo boxes of the formatting and macro rows.
  EXPECT_NE(toolbars.FindToolbar(nameOf(7101))->FindControl(frame.ToWindowId(20417)), nullptr);
  EXPECT_NE(toolbars.FindToolbar(nameOf(7105))->FindControl(frame.ToWindowId(20834)), nullptr);
  Settle(frame);
  EXPECT_FALSE(pvguitest::SaveScreenshot(frame, "toolbars_every_row").empty());
}

// The window of a bar by its name, looked up without asking the toolbars
// for it (which makes a waiting bar's tools).
wxAuiToolBar* windowOfBar(PVMainFrame& frame, const std::u16string& name) {
  wxAuiPaneInfoArray& panes = frame.GetDockManager().GetAllPanes();
  for (std::size_t i = 0; i < panes.GetCount(); ++i)
    if (auto* toolbar = dynamic_cast<wxAuiToolBar*>(panes[i].window); toolbar && toolbar->GetName() == pvToWx(name))
      return toolbar;
  return nullptr;
}

// What a toolbar shows: each tool's id, kind and tip, and the row's size.
std::string toolsOf(const wxAuiToolBar& toolbar) {
  std::string tools;
  for (std::size_t i = 0; i < toolbar.GetToolCount(); ++i) {
    wxAuiToolBarItem& tool = *toolbar.FindToolByIndex(static_cast<int>(i));
    tools += std::to_string(tool.GetId()) + "/" + std::to_string(tool.GetKind()) + "/" +
             tool.GetShortHelp().utf8_string() + (tool.GetWindow() ? "/control" : "") + " ";
  }
  const wxSize size = toolbar.GetBestSize();
  return tools + std::to_string(size.GetWidth()) + "x" + std::to_string(size.GetHeight());
}

// The tools the bar's window shows once filled, made in a window of their own.
std::string expectedToolsOf(PVMainFrame& frame, const PVCmdBar& bar) {
  auto* reference = new wxAuiToolBar(&frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_PLAIN_BACKGROUND | wxAUI_TB_GRIPPER);
  std::optional<PVWxToolbars::Tools> none;
  frame.GetToolbars()->FillToolbar(*reference, bar, none);
  const std::string tools = toolsOf(*reference);
  reference->Destroy();
  return tools;
}

// A bar hidden at the start makes its tools when first shown or read: shown
// through its command, through its model, read by a screen reader or by a
// saved layout, it shows what it would have shown made at the start, with
// the changes its bar had while it waited.
TEST_F(ToolbarsTest, AHiddenBarMakesItsToolsWhenFirstShownOrRead) {
  std::filesystem::copy(std::string(QN_DATA_DIR) + "/Rules", dir_ + "/Rules", std::filesystem::copy_options::recursive);
  PVMainFrame& frame = Start();
  PVWxToolbars& toolbars = *frame.GetToolbars();
  ASSERT_EQ(toolbars.FrameOrder().size(), 16u);
  // The fresh set's file reads the places of the bars' control windows:
  // those bars made their tools for it.
  EXPECT_GE(toolbars.CountWaitingBars(), 10);
  PVCmdBars& set = toolbars.GetCommandBars();
  for (const int message : {7114, 7110, 7108, 7103})
    ASSERT_EQ(windowOfBar(frame, nameOf(message))->GetToolCount(), 0u) << message;

  // Through the bar's command, as the View menu shows it.
  Command(frame, 22999);  // the second special-character bar
  wxAuiToolBar* special = windowOfBar(frame, nameOf(7114));
  EXPECT_TRUE(frame.GetDockManager().GetPane(special).IsShown());
  EXPECT_EQ(toolsOf(*special), expectedToolsOf(frame, *set.FindBar(nameOf(7114))));
  EXPECT_EQ(frame.GetDockManager().GetPane(special).best_size, special->GetBestSize());

  // Through the model, as the Customize sheet and scripts show a bar, with
  // a button added while it waited.
  PVCmdBar& html = *set.FindBar(nameOf(7110));
  html.AddControl(PVCBControl::kButton, 57603);
  pvguitest::PumpEvents();
  wxAuiToolBar* htmlWindow = windowOfBar(frame, nameOf(7110));
  EXPECT_EQ(htmlWindow->GetToolCount(), 0u);
  html.SetVisible(true);
  pvguitest::PumpEvents();
  EXPECT_NE(htmlWindow->FindTool(frame.ToWindowId(57603)), nullptr);
  EXPECT_EQ(toolsOf(*htmlWindow), expectedToolsOf(frame, html));

  // A screen reader asking for a hidden bar's buttons finds them all.
  wxAuiToolBar* hidden = windowOfBar(frame, nameOf(7108));
  AtkObject* accessible = gtk_widget_get_accessible(hidden->GetHandle());
  const int buttons = atk_object_get_n_accessible_children(accessible);
  EXPECT_GT(hidden->GetToolCount(), 0u);
  EXPECT_EQ(buttons, static_cast<int>(hidden->GetToolCount()));
  EXPECT_FALSE(frame.GetDockManager().GetPane(hidden).IsShown());

  // The saved layout holds the size of every bar's row, waiting or not.
  const std::u16string waiting = nameOf(7103);
  ASSERT_EQ(windowOfBar(frame, waiting)->GetToolCount(), 0u);
  PVWxWorkspaceWindows windows(frame);
  const PVWorkspaceRecord record = windows.CaptureLayout();
  EXPECT_EQ(toolbars.CountWaitingBars(), 0);
  wxAuiToolBar* shown = windowOfBar(frame, waiting);
  EXPECT_EQ(toolsOf(*shown), expectedToolsOf(frame, *set.FindBar(waiting)));
  const wxSize size = shown->GetBestSize();
  const std::string sizes = "bestw=" + std::to_string(size.GetWidth()) + ";besth=" + std::to_string(size.GetHeight());
  const std::string saved = pvToUtf8(record.dockState);
  const std::size_t pane = saved.find("caption=" + pvToUtf8(waiting) + ";");
  ASSERT_NE(pane, std::string::npos) << saved;
  EXPECT_EQ(saved.substr(pane, saved.find('|', pane) - pane).find(sizes) != std::string::npos, true) << saved;
}

// A workspace restored at the start brings a bar it shows with the tools
// and the size it had, and every other bar made as the layout sizes it.
TEST_F(ToolbarsTest, ARestoredWorkspaceShowsItsBarsWithTheirTools) {
  PVMainFrame& frame = Start();
  const std::u16string name = nameOf(7103);
  frame.GetToolbars()->GetCommandBars().FindBar(name)->SetVisible(true);
  pvguitest::PumpEvents();
  const std::string shownTools = toolsOf(*windowOfBar(frame, name));
  const wxSize shownSize = frame.GetDockManager().GetPane(windowOfBar(frame, name)).best_size;
  Stop(frame);

  MakeApp();
  PVMainFrame& again = Start();
  wxAuiToolBar* restored = windowOfBar(again, name);
  const wxAuiPaneInfo& pane = again.GetDockManager().GetPane(restored);
  EXPECT_TRUE(pane.IsShown());
  EXPECT_TRUE(restored->IsShown());
  EXPECT_EQ(toolsOf(*restored), shownTools);
  EXPECT_EQ(pane.best_size, shownSize);
  EXPECT_EQ(again.GetToolbars()->CountWaitingBars(), 0);
}

TEST_F(ToolbarsTest, FullScreenHidesAndRestoresExactlyWhatWasVisible) {
  PVMainFrame& frame = Start();
  PVWxToolbars& toolbars = *frame.GetToolbars();
  Command(frame, 20209);  // the element list
  const auto normal = Visible(frame);
  ASSERT_TRUE(normal.at(u"Status Bar"));

  Command(frame, 30017);
  EXPECT_TRUE(toolbars.GetFullScreen().IsFullScreen());
  EXPECT_TRUE(front_.IsFullScreen());
  for (const auto& [name, visible] : Visible(frame)) EXPECT_FALSE(visible) << pvToUtf8(name);
  // The menu bar got the full-screen button, shown as a menu of its own.
  const std::size_t menus = frame.GetMenuBar()->GetMenuCount();
  EXPECT_NE(frame.GetMenuBar()->FindItem(frame.ToWindowId(30017)), nullptr);
  Settle(frame);
  EXPECT_FALSE(pvguitest::SaveScreenshot(frame, "toolbars_full_screen").empty());

  // What is shown in full screen now comes back next time.
  toolbars.GetCommandBars().FindBar(nameOf(7103))->SetVisible(true);
  Command(frame, 30017);
  EXPECT_FALSE(toolbars.GetFullScreen().IsFullScreen());
  EXPECT_EQ(Visible(frame), normal);
  EXPECT_EQ(frame.GetMenuBar()->GetMenuCount(), menus - 1);

  Command(frame, 30017);
  auto full = Visible(frame);
  EXPECT_TRUE(full.at(nameOf(7103)));
  full.erase(nameOf(7103));
  for (const auto& [name, visible] : full) EXPECT_FALSE(visible) << pvToUtf8(name);
  Command(frame, 30017);
  EXPECT_EQ(Visible(frame), normal);
}

TEST_F(ToolbarsTest, BarMenuCommandsToggleBarsAndViews) {
  PVMainFrame& frame = Start();
  PVWxToolbars& toolbars = *frame.GetToolbars();
  PVCmdBar* formatting = toolbars.GetCommandBars().FindBar(nameOf(7101));
  Command(frame, 30019);  // the second bar of the context menu
  EXPECT_FALSE(formatting->IsVisible());
  Command(frame, 30019);
  EXPECT_TRUE(formatting->IsVisible());

  Command(frame, 22999);  // the second special-character bar
  EXPECT_TRUE(toolbars.GetCommandBars().FindBar(nameOf(7114))->IsVisible());

  // The View menu lists the assets view of the information module and toggles it.
  const wxMenuItem* assets = frame.GetMenuBar()->FindItem(frame.ToWindowId(30001));
  ASSERT_NE(assets, nullptr);
  EXPECT_EQ(assets->GetItemLabelText(), wxString(pvToWx(nameOf(8841))));
  EXPECT_EQ(frame.GetMenuBar()->FindItem(frame.ToWindowId(30002)), nullptr);
  Command(frame, 30001);
  EXPECT_TRUE(toolbars.GetFullScreenFrame().IsPaneVisible(nameOf(8841)));
  PVCommandState state;
  ASSERT_TRUE(toolbars.UpdateCommand(30001, state));
  EXPECT_TRUE(state.checked);
  Command(frame, 30001);
  EXPECT_FALSE(toolbars.GetFullScreenFrame().IsPaneVisible(nameOf(8841)));

  // Workbook mode off hides the document tabs.
  toolbars.GetFullScreenFrame().SetWorkbookMode(false);
  EXPECT_EQ(frame.GetClientWindow()->GetTabCtrlHeight(), 0);
  EXPECT_FALSE(front_.IsWorkbookMode());
  toolbars.GetFullScreenFrame().SetWorkbookMode(true);
  EXPECT_TRUE(front_.IsWorkbookMode());
}

TEST_F(ToolbarsTest, ClosingInFullScreenKeepsEachModesWorkbookChoice) {
  PVMainFrame& frame = Start();
  PVWxToolbars& toolbars = *frame.GetToolbars();
  EXPECT_TRUE(toolbars.GetFullScreenFrame().IsWorkbookMode());  // the normal-screen default
  Command(frame, 30017);
  EXPECT_FALSE(toolbars.GetFullScreenFrame().IsWorkbookMode());  // the full-screen default
  toolbars.GetFullScreenFrame().SetWorkbookMode(true);
  EXPECT_TRUE(frame.Close(false));
  pvguitest::PumpEvents();
  app_->ExitInstance();
  EXPECT_EQ(app_->GetProfile()->GetString(u"FullScreen", u"WasFullScreenAtExit", u""), u"TRUE");
  EXPECT_EQ(app_->GetProfile()->GetString(u"FullScreen", u"WasWorkbookMode", u""), u"TRUE");
  EXPECT_EQ(app_->GetProfile()->GetString(u"NormalScreen", u"WasWorkbookMode", u""), u"TRUE");
}

// The Customize sheet (59392) is modal and keeps the bars in customize mode:
// its Toolbars page hides a bar and makes a new one of the author's, which
// takes a new name; its Commands page shows the Standard category; its Menu
// page moves an entry of the File menu, which the menu bar shows. The new
// bar is in the user's copy of the command-bar file and comes back at the
// next start.
TEST_F(ToolbarsTest, TheCustomizeSheetHidesBarsAndMakesANewBarThatComesBackAfterARestart) {
  PVMainFrame& frame = Start();
  PVWxToolbars& toolbars = *frame.GetToolbars();
  const std::vector<PVCmdBar*> bars = toolbars.FrameOrder();
  ASSERT_GE(bars.size(), 2u);
  ASSERT_TRUE(bars[1]->IsVisible());
  bool seen = false, customizing = false, named = false, renamed = false;
  int categoryButtons = 0, categoryBars = 0, shownBars = 0, secondBarId = 0;
  std::u16string movedItem;
  frame.CallAfter([&] {
    PVCustomizeSheet* sheet = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* found = dynamic_cast<PVCustomizeSheet*>(window)) sheet = found;
    if (!sheet) return;
    seen = true;
    customizing = toolbars.IsCustomizing();
    PVToolbarsPage& page = sheet->GetToolbarsPage();
    page.OnCheckToggled(1, false);
    // The new-toolbar dialog is modal in its turn: it is answered from its own loop.
    frame.CallAfter([&] {
      for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<PVNewToolbarDialog*>(window)) {
          for (wxWindow* child : dialog->GetChildren())
            if (auto* edit = dynamic_cast<wxTextCtrl*>(child)) edit->SetValue("Mine");
          named = dialog->FindWindow(wxID_OK)->IsEnabled();
          dialog->EndModal(wxID_OK);
        }
    });
    page.OnNew();
    renamed = page.Rename(u"My Tools");
    sheet->ShowToolbarsPage();
    sheet->SetSize(520, 440);
    Settle(*sheet);
    EXPECT_FALSE(pvguitest::SaveScreenshot(*sheet, "customize_toolbars_page").empty());
    sheet->GetBook().SetSelection(1);
    Settle(*sheet);
    EXPECT_FALSE(pvguitest::SaveScreenshot(*sheet, "customize_commands_page").empty());
    // Each category has a bar of its own (59567, 59566, ...), the shown one's alone shown.
    for (wxWindow* child : sheet->GetBook().GetPage(1)->GetChildren())
      if (auto* bar = dynamic_cast<wxAuiToolBar*>(child)) {
        ++categoryBars;
        if (bar->IsShown()) {
          ++shownBars;
          categoryButtons = static_cast<int>(bar->GetToolCount());
        }
      }
    if (auto* panel = dynamic_cast<PVWxCommandsPanel*>(sheet->GetBook().GetPage(1)))
      secondBarId = panel->GetCategoryBar(1).GetBarId();
    // The Menu page: the File menu's second entry moves up to be its first.
    if (PVMenuPage* menus = sheet->GetMenuPage()) {
      sheet->GetBook().SetSelection(2);
      menus->Select(3);
      movedItem = menus->Tree()[3].text;
      menus->MoveSelected(true);
      sheet->GetBook().SetSelection(0);
      sheet->GetBook().SetSelection(2);
      Settle(*sheet);
      EXPECT_FALSE(pvguitest::SaveScreenshot(*sheet, "customize_menu_page").empty());
    }
    sheet->EndModal(wxID_OK);
  });
  Command(frame, pvtoolbars::kCustomizeCommand);
  ASSERT_TRUE(seen);
  EXPECT_TRUE(customizing);
  EXPECT_TRUE(named);
  EXPECT_TRUE(renamed);
  EXPECT_FALSE(toolbars.IsCustomizing());
  EXPECT_FALSE(bars[1]->IsVisible());
  EXPECT_EQ(categoryButtons, 27);  // the Standard category, separators included
  EXPECT_GE(categoryBars, 10);       // the nine fixed categories and the application's macros
  EXPECT_EQ(shownBars, 1);
  EXPECT_EQ(secondBarId, 59566);
  EXPECT_NE(toolbars.GetCommandBars().FindBar(u"My Tools"), nullptr);
  ASSERT_FALSE(movedItem.empty());
  pvguitest::PumpEvents();
  const wxMenuItem* first = frame.GetMenuBar()->GetMenu(0)->FindItemByPosition(0);
  EXPECT_EQ(first->GetItemLabelText(), wxStripMenuCodes(pvToWx(movedItem))) << first->GetItemLabelText();

  const std::string userCopy = pvToUtf8(pvPerUserFolder()) + "/default.tbr";
  std::ifstream in(userCopy, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(written.find("<![CDATA[My Tools]]>"), std::string::npos) << written;
  Stop(frame);

  MakeApp();
  PVMainFrame& again = Start();
  EXPECT_NE(again.GetToolbars()->GetCommandBars().FindBar(u"My Tools"), nullptr);
}

// A top-level menu made on the Menu page is a native menu of its own, put
// before Help and the frame's window list; an item made in it shows there;
// renamed and moved it shows so, deleted it goes, and every menu closes
// with the frame.
TEST_F(ToolbarsTest, AMenuMadeOnTheMenuPageComesAndGoesInTheNativeMenuBar) {
  PVMainFrame& frame = Start();
  wxMenuBar& native = *frame.GetMenuBar();
  const auto labels = [&native] {
    std::vector<wxString> all;
    for (std::size_t i = 0; i < native.GetMenuCount(); ++i) all.push_back(native.GetMenuLabel(i));
    return all;
  };
  const std::vector<wxString> before = labels();
  ASSERT_GE(before.size(), 3u);
  // The new menu goes before Help, with the frame's window list staying next to Help.
  std::size_t place = before.size() - 1;
  if (frame.GetWindowMenu() && native.GetMenu(place - 1) == frame.GetWindowMenu()) --place;
  std::vector<wxString> made, renamed, moved, deleted;
  std::u16string caption, item;
  wxString itemShown;
  frame.CallAfter([&] {
    PVCustomizeSheet* sheet = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* found = dynamic_cast<PVCustomizeSheet*>(window)) sheet = found;
    if (!sheet) return;
    if (PVMenuPage* page = sheet->GetMenuPage()) {
      sheet->GetBook().SetSelection(2);
      page->Select(0);
      page->OnNew();
      caption = page->GetCaption();
      made = labels();
      // An item made in it shows in its native menu.
      page->OnNewItem();
      item = page->GetCaption();
      wxMenu* menu = native.GetMenu(place);
      if (menu->GetMenuItemCount() == 1) itemShown = menu->FindItemByPosition(0)->GetItemLabel();
      page->Select(page->Tree()[static_cast<std::size_t>(page->GetSelection())].parent);
      page->EditCaption(u"&Mine");
      renamed = labels();
      page->MoveSelected(true);
      moved = labels();
      page->OnDelete();
      deleted = labels();
    }
    sheet->EndModal(wxID_OK);
  });
  Command(frame, pvtoolbars::kCustomizeCommand);
  ASSERT_FALSE(caption.empty());

  std::vector<wxString> expected = before;
  expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(place), pvToWx(caption));
  EXPECT_EQ(made, expected);
  EXPECT_EQ(itemShown, pvToWx(item));
  expected[place] = "&Mine";
  EXPECT_EQ(renamed, expected);
  std::swap(expected[place], expected[place - 1]);
  EXPECT_EQ(moved, expected);
  EXPECT_EQ(deleted, before);
  if (frame.GetWindowMenu()) {
    EXPECT_NE(native.FindMenu("Window"), wxNOT_FOUND);
  }
  Stop(frame);
}

// The bars the user showed or hid are written to the user's copy of the
// command-bar file at close and come back so at the next start.
TEST_F(ToolbarsTest, BarsShownOrHiddenComeBackSoAfterARestart) {
  PVMainFrame& frame = Start();
  Command(frame, 30019);  // the formatting bar, second in the context menu
  frame.GetToolbars()->GetCommandBars().FindBar(nameOf(7103))->SetVisible(true);
  const std::string userCopy = pvToUtf8(pvPerUserFolder()) + "/default.tbr";
  Stop(frame);

  std::ifstream in(userCopy, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(written.find("<Name><![CDATA[" + pvToUtf8(nameOf(7101)) + "]]></Name>\r\n\t\t<BuiltIn/>\r\n"
                         "\t\t<Visible>false</Visible>"),
            std::string::npos)
      << written;

  MakeApp();
  PVMainFrame& again = Start();
  PVWxToolbars& toolbars = *again.GetToolbars();
  std::map<std::u16string, bool> expected;
  for (const PVCmdBar* bar : toolbars.FrameOrder())
    expected[bar->GetName()] = bar->GetName() == nameOf(7100) || bar->GetName() == nameOf(7103);
  for (const PVCmdBar* bar : toolbars.FrameOrder())
    EXPECT_EQ(bar->IsVisible(), expected[bar->GetName()]) << pvToUtf8(bar->GetName());
  EXPECT_EQ(again.GetDockManager().GetPane(toolbars.FindToolbar(nameOf(7103))).dock_row, 4);
  Settle(again);
  EXPECT_FALSE(pvguitest::SaveScreenshot(again, "toolbars_after_restart").empty());
}

// A user interface whose file chooser picks one path.
class ChoosingInterface : public PVHeadlessUserInterface {
public:
  explicit ChoosingInterface(std::u16string path) : PVHeadlessUserInterface(false), path_(std::move(path)) {}
  std::optional<std::u16string> ChooseFile(std::u16string_view, std::u16string_view) override { return path_; }

private:
  std::u16string path_;
};

// The face of a tool, and its colour at the middle.
wxImage faceOf(const wxAuiToolBar& toolbar, int id) {
  const wxAuiToolBarItem* tool = toolbar.FindTool(id);
  return tool ? tool->GetBitmapFor(const_cast<wxAuiToolBar*>(&toolbar)).ConvertToImage() : wxImage();
}
wxColour middleOf(const wxImage& image) {
  const int x = image.GetWidth() / 2;
  const int y = image.GetHeight() / 2;
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The Document Views bar's four browser buttons show the browsers of the
// list with their programs' icons and paths; the slots without one the blank
// face and text 4341. A browser added through the program chooser shows at
// once, and the list is kept for the next start.
TEST_F(ToolbarsTest, TheBrowserButtonsShowTheBrowsersIconsAndFollowTheList) {
  // A desktop entry naming its picture by its full path, and one whose icon
  // comes from the theme.
  const std::string share = dir_ + "/share";
  std::filesystem::create_directories(share + "/applications");
  setenv("XDG_DATA_HOME", share.c_str(), 1);
  wxImage red(48, 48);
  red.SetRGB(wxRect(0, 0, 48, 48), 220, 20, 20);
  ASSERT_TRUE(red.SaveFile(wxString::FromUTF8(share + "/red.png"), wxBITMAP_TYPE_PNG));
  std::ofstream(share + "/applications/redbrowser.desktop")
      << "[Desktop Entry]\nType=Application\nExec=/opt/tools/redbrowser %u\nIcon=" << share << "/red.png\n";
  std::ofstream(dir_ + "/quenta4.ini") << "html_browser = /opt/tools/redbrowser;/opt/tools/unknown-browser\n";

  PVMainFrame& frame = Start();
  PVWxToolbars& toolbars = *frame.GetToolbars();
  toolbars.GetCommandBars().FindBar(nameOf(7102))->SetVisible(true);
  pvguitest::PumpEvents();
  wxAuiToolBar* views = toolbars.FindToolbar(nameOf(7102));
  ASSERT_NE(views, nullptr);
  ASSERT_EQ(views->GetToolCount(), 4u);
  const wxString none = pvToWx(nameOf(4341));
  const wxString tips[] = {"/opt/tools/redbrowser", "/opt/tools/unknown-browser", none, none};
  for (int i = 0; i < 4; ++i) {
    const wxAuiToolBarItem* tool = views->FindTool(frame.ToWindowId(20221 + i));
    ASSERT_NE(tool, nullptr) << i;
    EXPECT_EQ(tool->GetShortHelp(), tips[i]) << i;
    EXPECT_EQ(faceOf(*views, frame.ToWindowId(20221 + i)).GetWidth(), 16) << i;
  }
  EXPECT_EQ(middleOf(faceOf(*views, frame.ToWindowId(20221))), wxColour(220, 20, 20));
  // A program without an icon of its own shows the theme's executable icon
  // (the blank face where the theme has none); empty slots the blank face.
  const wxImage blank = pvBlankButtonFace(16).ConvertToImage();
  const bool themed = wxArtProvider::GetBitmap("application-x-executable", wxART_OTHER, wxSize(16, 16)).IsOk();
  EXPECT_EQ(middleOf(faceOf(*views, frame.ToWindowId(20222))) != middleOf(blank) ||
                faceOf(*views, frame.ToWindowId(20222)).GetAlpha(8, 8) != 255,
            themed);
  for (const int id : {20223, 20224}) {
    const wxImage face = faceOf(*views, frame.ToWindowId(id));
    EXPECT_EQ(middleOf(face), middleOf(blank)) << id;
    EXPECT_EQ(wxColour(face.GetRed(1, 8), face.GetGreen(1, 8), face.GetBlue(1, 8)),
              wxColour(blank.GetRed(1, 8), blank.GetGreen(1, 8), blank.GetBlue(1, 8)))
        << id;
  }
  Settle(frame);
  EXPECT_FALSE(pvguitest::SaveScreenshot(frame, "toolbars_browser_buttons").empty());

  // A third browser through the program chooser.
  ChoosingInterface chooser(u"/opt/tools/redbrowser-nightly");
  PVUserInterface& before = pvUserInterface();
  pvSetUserInterface(&chooser);
  EXPECT_EQ(pvChooseBrowserProgram(), u"/opt/tools/redbrowser-nightly");
  pvSetUserInterface(&before);
  pvguitest::PumpEvents();
  EXPECT_EQ(views->FindTool(frame.ToWindowId(20223))->GetShortHelp(), "/opt/tools/redbrowser-nightly");
  EXPECT_NE(middleOf(faceOf(*views, frame.ToWindowId(20223))), wxColour(220, 20, 20));
  EXPECT_EQ(views->FindTool(frame.ToWindowId(20224))->GetShortHelp(), none);
  Settle(frame);
  EXPECT_FALSE(pvguitest::SaveScreenshot(frame, "toolbars_browser_added").empty());
  Stop(frame);

  // The list comes back at the next start.
  MakeApp();
  PVMainFrame& again = Start();
  EXPECT_EQ(pvBrowserList().items, u"/opt/tools/redbrowser;/opt/tools/unknown-browser;/opt/tools/redbrowser-nightly");
  again.GetToolbars()->GetCommandBars().FindBar(nameOf(7102))->SetVisible(true);
  pvguitest::PumpEvents();
  wxAuiToolBar* shown = again.GetToolbars()->FindToolbar(nameOf(7102));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->FindTool(again.ToWindowId(20223))->GetShortHelp(), "/opt/tools/redbrowser-nightly");
  unsetenv("XDG_DATA_HOME");
}

// A bar of the command-bar file holding the face and macro combos: the
// face combo lists the installed faces for a document in the normal view,
// the macro combo the application's macros, and the macro chosen there is
// the one "run the chosen macro" runs.
TEST_F(ToolbarsTest, TheFaceAndMacroCombosListFacesAndMacros) {
  std::filesystem::create_directories(dir_ + "/Rules");
  PVCmdBars file;
  PVCmdBar& fonts = file.AddBar(u"Fonts", false);
  fonts.SetVisible(true);
  for (const auto& [type, id] : {std::pair{PVCBControl::kComboBox, 20419}, std::pair{PVCBControl::kComboBox, 20834},
                                 std::pair{PVCBControl::kButton, 20833}})
    fonts.Controls().AddControl(type, id)->SetBuiltIn(false);
  PVCBControl* menu = fonts.Controls().AddControl(PVCBControl::kPopup, 0x88000001);
  menu->SetBuiltIn(false);
  menu->SetCaption(PVCBText::Of(u"&Macros"));
  PVCBControl* run = menu->GetChildren().AddPopup(PVCBControl::kMenuItem, 20833);
  run->SetBuiltIn(false);
  ASSERT_TRUE(pvtbr::WriteFile(file, u"", 20, pvFromUtf8(dir_ + "/Rules/default.tbr")));
  appMacros_ = {u"Tidy", u"Publish"};
  MakeApp();
  if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
  documents_ = std::make_unique<PVWxDocuments>(*app_, front_);
  PVMainFrame& frame = Start();
  wxAuiToolBar* toolbar = frame.GetToolbars()->FindToolbar(u"Fonts");
  ASSERT_NE(toolbar, nullptr);
  EXPECT_TRUE(frame.GetDockManager().GetPane(toolbar).IsShown());
  auto* faces = dynamic_cast<PVWxFaceCombo*>(toolbar->FindControl(frame.ToWindowId(20419)));
  auto* macros = dynamic_cast<PVWxMacroCombo*>(toolbar->FindControl(frame.ToWindowId(20834)));
  ASSERT_NE(faces, nullptr);
  ASSERT_NE(macros, nullptr);
  EXPECT_FALSE(faces->IsEnabled());  // no document yet
  // The file's pop-up menu is a button that opens its items.
  const wxAuiToolBarItem* menuButton = toolbar->FindTool(frame.ToWindowId(0x88000001));
  ASSERT_NE(menuButton, nullptr);
  EXPECT_TRUE(menuButton->HasDropDown());
  EXPECT_EQ(menuButton->GetShortHelp(), "Macros");

  ASSERT_EQ(macros->GetCount(), 2u);
  EXPECT_EQ(macros->GetString(0), "Publish");
  EXPECT_EQ(macros->GetStringSelection(), "Publish");
  Command(frame, 20833);
  ASSERT_FALSE(script_->runs.empty());
  EXPECT_EQ(script_->runs.back().name, u"Publish");
  macros->SetSelection(1);
  wxCommandEvent chosen(wxEVT_COMBOBOX, macros->GetId());
  chosen.SetEventObject(macros);
  macros->GetEventHandler()->ProcessEvent(chosen);
  Command(frame, 20833);
  EXPECT_EQ(script_->runs.back().name, u"Tidy");

  const std::string book = dir_ + "/book.xml";
  std::filesystem::copy_file(std::string(QN_TESTDATA) + "/sample/book.xml", book);
  std::filesystem::create_directory(dir_ + "/Display");
  std::filesystem::copy_file(std::string(QN_DATA_DIR) + "/Display/docbookx.css", dir_ + "/Display/docbookx.css");
  ASSERT_GE(app_->GetDocuments().Open(pvFromUtf8(book)), 0);
  for (int i = 0; i < 5; ++i) {
    frame.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    pvguitest::PumpEvents();
  }
  EXPECT_TRUE(faces->IsEnabled());
  ASSERT_GT(faces->GetCount(), 2u);
  EXPECT_EQ(faces->GetString(0), wxString(pvToWx(kDefaultFaceEntry)));
  EXPECT_EQ(faces->GetString(faces->GetCount() - 1), " ");
  EXPECT_EQ(faces->GetStringSelection(), wxString(pvToWx(kDefaultFaceEntry)));
  EXPECT_NE(faces->FindString("DejaVu Sans"), wxNOT_FOUND);
  EXPECT_EQ(macros->GetStringSelection(), "Tidy");
  // Docked under the others for the picture.
  frame.GetDockManager().GetPane(toolbar).Dock().Top().Row(3);
  frame.GetDockManager().Update();
  Settle(frame);
  EXPECT_FALSE(pvguitest::SaveScreenshot(frame, "toolbars_face_and_macro_combos").empty());
}

}  // namespace

// Every button of the Table bar shows a picture of its own, and the mouse
// over it shows its command's tip and puts its command's prompt in the
// status bar, as the Standard bar's buttons do.
TEST_F(ToolbarsTest, EachTableButtonShowsAPictureItsTipAndItsPromptUnderTheMouse) {
  PVMainFrame& frame = Start();
  PVWxToolbars& toolbars = *frame.GetToolbars();
  toolbars.GetCommandBars().FindBar(nameOf(7103))->SetVisible(true);
  frame.GetDockManager().Update();
  pvguitest::PumpEvents();
  wxAuiToolBar* table = toolbars.FindToolbar(nameOf(7103));
  ASSERT_NE(table, nullptr);
  const auto sameImage = [](const wxImage& a, const wxImage& b) {
    return a.GetSize() == b.GetSize() && std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
  };
  const auto mainMenu = pvLoadMenuResource(128);
  ASSERT_TRUE(mainMenu);
  const std::vector<PVMenuItem>& menu = *mainMenu;
  std::vector<wxImage> faces;
  for (std::size_t i = 0; i < table->GetToolCount(); ++i) {
    wxAuiToolBarItem& tool = *table->FindToolByIndex(static_cast<int>(i));
    if (tool.GetKind() != wxITEM_NORMAL) continue;
    const int command = frame.ToCommand(tool.GetId());
    SCOPED_TRACE(command);
    // Buttons without a picture would share the one blank face.
    const wxImage face = tool.GetBitmapBundle().GetBitmap(wxDefaultSize).ConvertToImage();
    for (const wxImage& other : faces) EXPECT_FALSE(sameImage(face, other)) << "a picture of its own";
    faces.push_back(face);
    const std::u16string label = pvtoolbars::MenuCommandLabel(menu, command);
    ASSERT_FALSE(label.empty()) << "the command has its text";
    EXPECT_EQ(pvFromWx(tool.GetShortHelp()), label);

    // The mouse over the button, as the pointer moves there.
    const wxRect place = table->GetToolRect(tool.GetId());
    wxMouseEvent motion(wxEVT_MOTION);
    motion.SetPosition(place.GetPosition() + place.GetSize() / 2);
    motion.SetEventObject(table);
    table->ProcessWindowEvent(motion);
    pvguitest::PumpEvents();
    const wxToolTip* tip = table->GetToolTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(pvFromWx(tip->GetTip()), label);
    EXPECT_EQ(pvFromWx(frame.GetStatusBar()->GetStatusText(0)), pvtoolbars::MenuCommandHelp(menu, command));
  }
  EXPECT_EQ(faces.size(), 18u);
  Settle(frame);
  EXPECT_FALSE(pvguitest::SaveScreenshot(frame, "toolbars_table_bar").empty());
}

// Screen readers see the standard toolbar as a tool bar whose buttons are
// named from their commands' tips, described by their prompts and pressed
// by their "press" action; a button the bar gains is announced.
TEST_F(ToolbarsTest, TheStandardToolbarIsAToolBarOfItsCommandsForScreenReaders) {
  PVMainFrame& frame = Start();
  PVWxToolbars& toolbars = *frame.GetToolbars();
  wxAuiToolBar* standard = toolbars.FindToolbar(nameOf(7100));
  ASSERT_NE(standard, nullptr);
  AtkObject* bar = gtk_widget_get_accessible(standard->GetHandle());
  EXPECT_EQ(atk_object_get_role(bar), ATK_ROLE_TOOL_BAR);
  EXPECT_EQ(std::string(atk_object_get_name(bar)), pvToUtf8(nameOf(7100)));
  ASSERT_EQ(atk_object_get_n_accessible_children(bar), static_cast<int>(standard->GetToolCount()));

  // The first plain button: named by its tip; described by its command's
  // prompt, or without one as the tip's button.
  int index = 0;
  while (index < static_cast<int>(standard->GetToolCount()) &&
         standard->FindToolByIndex(index)->GetKind() != wxITEM_NORMAL)
    ++index;
  const wxAuiToolBarItem& tool = *standard->FindToolByIndex(index);
  const std::u16string tip = pvFromWx(tool.GetShortHelp());
  ASSERT_FALSE(tip.empty());
  std::u16string prompt;
  app_->GetMessageString(frame.ToCommand(tool.GetId()), prompt);
  if (prompt.empty()) prompt = pvtoolbars::MenuCommandHelp(*pvLoadMenuResource(128), frame.ToCommand(tool.GetId()));
  const std::u16string description = prompt.empty() ? tip + u" button" : prompt.substr(0, prompt.find(u'\n'));
  AtkObject* first = atk_object_ref_accessible_child(bar, index);
  EXPECT_EQ(atk_object_get_role(first), ATK_ROLE_PUSH_BUTTON);
  EXPECT_EQ(std::string(atk_object_get_name(first)), pvToUtf8(tip));
  EXPECT_EQ(std::string(atk_object_get_description(first)), pvToUtf8(description));
  EXPECT_EQ(std::string(atk_action_get_name(ATK_ACTION(first), 0)), "press");
  g_object_unref(first);

  int added = 0;
  g_signal_connect_swapped(bar, "children-changed::add", G_CALLBACK(+[](int* count) { ++*count; }), &added);
  PVCmdBar* model = toolbars.GetCommandBars().FindBar(nameOf(7100));
  ASSERT_NE(model, nullptr);
  model->AddControl(PVCBControl::kButton, 57603);
  pvguitest::PumpEvents();
  EXPECT_EQ(added, 1);
  EXPECT_EQ(atk_object_get_n_accessible_children(bar), static_cast<int>(standard->GetToolCount()));
  g_signal_handlers_disconnect_matched(bar, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, &added);
}

// A script's CommandBars adds toolbars of the author's, docked where it
// asks, and a control's Execute sends its command to the frame.
TEST_F(ToolbarsTest, AScriptsCommandBarsAddsDockedToolbarsAndRunsCommands) {
  PVMainFrame& frame = Start();
  PVWxToolbars& toolbars = *frame.GetToolbars();
  PVComPtr<IDispatch> bars;
  ASSERT_EQ(pvCommandBarsOf(toolbars.GetCommandBars(), toolbars, bars.Put()), S_OK);
  auto& object = static_cast<PVCommandBarsObj&>(*bars.Get());
  const std::pair<const char16_t*, int> wanted[] = {{u"Scripted left", 1}, {u"Scripted bottom", 4}};
  for (const auto& [title, position] : wanted) {
    BSTR name = pvAllocBstr(title);
    PVComPtr<IDispatch> added;
    EXPECT_EQ(object.Add(name, pvVariantLong(position), added.Put()), S_OK);
    SysFreeString(name);
    EXPECT_TRUE(added);
  }
  pvguitest::PumpEvents();
  ASSERT_NE(toolbars.FindToolbar(u"Scripted left"), nullptr);
  EXPECT_EQ(frame.GetDockManager().GetPane(toolbars.FindToolbar(u"Scripted left")).dock_direction, wxAUI_DOCK_LEFT);
  EXPECT_EQ(frame.GetDockManager().GetPane(toolbars.FindToolbar(u"Scripted bottom")).dock_direction,
            wxAUI_DOCK_BOTTOM);
  EXPECT_NE(toolbars.GetCommandBars().FindBar(u"Scripted left"), nullptr);

  // The full-screen command, sent as its menu item sends it, and back.
  toolbars.SendCommand(30017);
  pvguitest::PumpEvents();
  EXPECT_TRUE(toolbars.GetFullScreen().IsFullScreen());
  toolbars.SendCommand(30017);
  pvguitest::PumpEvents();
  EXPECT_FALSE(toolbars.GetFullScreen().IsFullScreen());
}
