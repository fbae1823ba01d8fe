// The asset chooser window in a frame over a private asset root: its tabs
// with and without the web engine, the layout kept in the profile, its
// commands, and the data viewer showing a folder's page.
#include "assets/pvfxfolders.h"
#include "assets/shellview/fxshellbrowserframe.h"
#include "assets/trees/fxtreecommands.h"
#include "assets/trees/fxxmltree.h"
#include "assets/wx/chooser/fxwxchooserwnd.h"
#include "assets/wx/chooser/fxwxdataviewer.h"
#include "assets/wx/chooser/fxwxshellviewhost.h"
#include "assets/wx/chooser/tabs/fxcontroltabs.h"
#include "assets/wx/chooser/tabs/fxtaboccwnd.h"
#include "assets/wx/trees/fxwxfolderstree.h"
#include "assets/wx/trees/fxwxshelltree.h"
#include "base/tests/temp_folder.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvcomobject.h"
#include "platform/com/pvdispatch.h"
#include "platform/com/pvolewindow.h"
#include "platform/guitest/pvguitest.h"
#include "platform/registry/pvappprofile.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"
#include "platform/wx/browser/pvwxwebbrowser.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace qnbuild {
extern const char WEB_BROWSER_MODULE_DIR[];
}

namespace {

// The program's answer whether the web engine is there.
class BrowserHost : public PVEngineHost {
public:
  std::u16string GetProductText(int) const override { return u""; }
  // Asked again at each call, so a test that changes the module folder before Open is not held to
  // an earlier answer kept here.
  bool IsBrowserAvailable() override { return PVWxWebBrowser::IsAvailable(); }
};

// Debian's python3 serving a folder on 127.0.0.1 at a free port, stopped with the object.
class LocalWebServer {
public:
  explicit LocalWebServer(const std::string& folder) {
    int out[2];
    // On failure pid_ stays -1 and port_ 0: the destructor does nothing, and the tests stop at
    // their check that the port is above 0.
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      // Port 0 lets the system pick a free port. The -u switch matters because output to a pipe is
      // otherwise buffered, and the line with the port would not arrive while the server waits for
      // requests.
      execlp("python3", "python3", "-u", "-m", "http.server", "--bind", "127.0.0.1", "0", "--directory",
             folder.c_str(), static_cast<char*>(nullptr));
      // Reached only when python3 could not be started. _exit leaves without running the exit
      // handlers copied from the test process.
      _exit(127);
    }
    // The parent must close its copy of the write end; otherwise fgets would wait for ever if the
    // child ended without printing a line.
    close(out[1]);
    // "Serving HTTP on 127.0.0.1 port N (...)"
    if (FILE* lines = fdopen(out[0], "r")) {
      char line[256];
      // The address is skipped by %*s, so the port is the only value stored. Reading this line
      // also waits until the server has bound its port.
      if (fgets(line, sizeof line, lines)) std::sscanf(line, "Serving HTTP on %*s port %d", &port_);
      fclose(lines);
    }
  }
  ~LocalWebServer() {
    // The guard also keeps kill from being called with 0 or -1, which would signal a whole group
    // of processes instead of one child.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Collects the ended child, so that no zombie process stays behind for the rest of the test
    // run.
    waitpid(pid_, nullptr, 0);
  }
  LocalWebServer(const LocalWebServer&) = delete;
  LocalWebServer& operator=(const LocalWebServer&) = delete;
  int Port() const { return port_; }

private:
  pid_t pid_ = -1;
  int port_ = 0;
};

// A control of the tests' own class: two fields in a panel of its own, shown
// through IOleWindow and scripted through a dispatch that answers nothing.
constexpr CLSID kTestControlClass = pvGuid("6A7C1E20-5B3D-4C2A-9E1F-0D2B3C4A5E6F");
// Must spell the same id as kTestControlClass: the tab turns this text into the CLSID, while the
// factory is registered under the constant.
constexpr char16_t kTestControlText[] = u"{6A7C1E20-5B3D-4C2A-9E1F-0D2B3C4A5E6F}";

// Starts with a count of 0 and deletes itself when Release brings the count back to 0. The panel
// belongs to its wx parent, first the top window and then the tab that reparents it, so the
// control does not delete it.
class TestControl final : public IOleWindow, public IDispatch {
public:
  TestControl() {
    panel_ = new wxPanel(wxTheApp->GetTopWindow(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    panel_->SetName("TestControl");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxTextCtrl(panel_, 1, "first"), 0, wxEXPAND | wxALL, 4);
    sizer->Add(new wxTextCtrl(panel_, 2, "second"), 0, wxEXPAND | wxALL, 4);
    panel_->SetSizer(sizer);
  }
  HRESULT QueryInterface(REFIID riid, void** object) override {
    *object = nullptr;
    // Both bases derive from IUnknown, so the cast has to name one of them. IID_IUnknown takes the
    // IOleWindow side each time, which keeps the object's identity pointer the same.
    if (riid == IID_IOleWindow || riid == IID_IUnknown) *object = static_cast<IOleWindow*>(this);
    if (riid == IID_IDispatch) *object = static_cast<IDispatch*>(this);
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override {
    const ULONG left = --count_;
    if (!left) delete this;
    return left;
  }
  HRESULT GetWindow(void** window) override {
    *window = panel_;
    return S_OK;
  }
  HRESULT ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  HRESULT GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }

private:
  ~TestControl() = default;
  wxPanel* panel_;
  ULONG count_ = 0;
};

class TestControlFactory final : public PVComObject<IClassFactory, IID_IClassFactory> {
public:
  HRESULT CreateInstance(IUnknown*, REFIID riid, void** object) override {
    auto* control = new TestControl;
    // A temporary reference around QueryInterface. On success the count goes 1, 2, 1 and the
    // caller holds the last one; on failure it goes 1, 0 and Release deletes the control.
    control->AddRef();
    const HRESULT hr = control->QueryInterface(riid, object);
    control->Release();
    return hr;
  }
  HRESULT LockServer(BOOL) override { return S_OK; }
};

// Gives each test a temporary asset root, registry and profile. Open and Close may be called
// several times in one test, and as the profile outlives the window, a second Open sees what the
// first Close saved.
class ChooserWindowX : public ::testing::Test {
protected:
  void SetUp() override {
    pvLoadDefaultResourceCatalog();
    PVWxWebBrowser::SetModuleFolder(qnbuild::WEB_BROWSER_MODULE_DIR);
    std::filesystem::create_directories(folder.Native("assets/Snippets"));
    folder.Write("assets/fxmaster.xml", "<MASTER/>");
    folder.Write("assets/Snippets/fxitems.xml",
                 "<ITEMS><ITEM ID=\"1\"><Script LANGUAGE=\"JScript\">one()</Script></ITEM></ITEMS>");
    folder.Write("assets/Snippets/fxindex.htm",
                 "<html><body><div id=\"1\" style=\"height:40px\">One</div></body></html>");
    // Set before Open is called, as the chooser is to find its asset root here. The setting is
    // shared by the process, so TearDown resets it.
    pvSettings().assets_path = folder.Wide("assets");
  }
  void TearDown() override {
    // The window goes first, while the asset path and module folder it was opened with are still
    // set.
    Close();
    pvSettings().assets_path.reset();
    PVWxWebBrowser::SetModuleFolder("");
  }
  FXWxChooserWnd& Open() {
    frame = new wxFrame(nullptr, wxID_ANY, "Chooser", wxDefaultPosition, wxSize(320, 640));
    chooser = new FXWxChooserWnd(frame, &profile);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(chooser, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Show();
    frame->Layout();
    // The trees are reset only after the frame is shown and laid out, and the events are pumped so
    // that the test starts with a settled window.
    chooser->ResetTrees(false);
    pvguitest::PumpEvents();
    return *chooser;
  }
  void Close() {
    if (!frame) return;
    // The state is saved while the splitters and tabs still exist to be read.
    chooser->SaveState();
    frame->Destroy();
    // Destroy only marks a top-level window for deletion; the pumped events carry it out. Without
    // them the old chooser would still be alive at the next Open.
    pvguitest::PumpEvents();
    // Cleared so that the Close in TearDown returns at once after a test that has closed the
    // window itself.
    frame = nullptr;
    chooser = nullptr;
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(folder.Native(name)); }
  // The -1 stands for a value that was never saved, so it cannot be mistaken for a tab or a sash
  // position.
  int Saved(const char16_t* value) { return static_cast<int>(profile.GetInt(FXWxChooserWnd::kSection, value, -1)); }

  // The order of these members counts, since they are built downwards and destroyed upwards: the
  // engine gets the host's address, the registry file lies in the temporary folder, and the
  // profile is built on the registry.
  BrowserHost host;
  PVEngineBase engine{&host};
  TempFolder folder;
  PVRegistry registry{folder.Native("registry.dat")};
  PVAppProfile profile{registry, u"Quenta"};
  wxFrame* frame = nullptr;
  FXWxChooserWnd* chooser = nullptr;
};

TEST_F(ChooserWindowX, TheAssetTabShowsTheChosenFolderPageOverTheTree) {
  if (!PVWxWebBrowser::IsAvailable()) GTEST_SKIP() << "no web browser module";
  FXWxChooserWnd& window = Open();
  ASSERT_TRUE(window.HasDataViewer());
  ASSERT_EQ(window.GetTabs()->GetPageCount(), 2u);
  EXPECT_EQ(window.GetTabs()->GetPageText(0), "Assets");
  EXPECT_EQ(window.GetTabs()->GetPageText(1), "Shell");
  EXPECT_EQ(window.GetAssetSplitter()->GetSashPosition(), FXWxChooserWnd::kDefaultSplitter);

  ASSERT_TRUE(window.SelectFolder(folder.Wide("assets/Snippets")));
  FXXmlDataViewer& viewer = window.GetDataViewer()->GetViewer();
  // The page loads asynchronously, so the items file is awaited before anything is asked of the
  // page.
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return viewer.GetItemsFile() != nullptr; }));
  EXPECT_FALSE(viewer.IsReadOnly());
  // The one div starts near the top of the page and is 40 pixels high: y 20 falls inside it and
  // gives its id, while y 300 lies below it and gives an empty text.
  EXPECT_EQ(window.GetDataViewer()->ElementIdAt(10, 20), u"1");
  EXPECT_TRUE(window.GetDataViewer()->ElementIdAt(10, 300).empty());
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  pvguitest::SaveScreenshot(*frame, "chooser_asset_tab");

  // Refresh is the chooser's even where no pane takes it.
  EXPECT_TRUE(window.HandleCommand(fxcmd::kRefresh));
}

TEST_F(ChooserWindowX, ARemoteFolderShowsItsOwnPagesOnlyAndItsItemsComeFromTheIsland) {
  if (!PVWxWebBrowser::IsAvailable()) GTEST_SKIP() << "no web browser module";
  std::filesystem::create_directories(folder.Native("site/assets"));
  // The items are not in the page but named by the island's src, so the script text four() can
  // only be found once the island has loaded its file.
  folder.Write("site/assets/fxindex.htm",
               "<html><body><div id=\"4\" style=\"height:40px\">Four</div>"
               "<xml id=\"MSXML\" src=\"fxitems.xml\"></xml></body></html>");
  folder.Write("site/assets/fxitems.xml",
               "<ITEMS><ITEM ID=\"4\"><Script LANGUAGE=\"JScript\">four()</Script></ITEM></ITEMS>");
  LocalWebServer server(folder.Native("site"));
  // A port of 0 means that the server did not start or did not print its line; the test stops here
  // instead of waiting for a page.
  ASSERT_GT(server.Port(), 0);
  const std::u16string page = u"http://127.0.0.1:" + pvFromUtf8(std::to_string(server.Port())) + u"/assets/fxindex.htm";
  std::filesystem::create_directories(folder.Native("assets/~Internet/Site"));
  // The address is written to the folder before the chooser opens, so selecting the folder leads
  // to the server's page.
  ASSERT_TRUE(FXXmlTree::WriteFolderUrl(folder.Wide("assets/~Internet/Site"), page));
  FXWxChooserWnd& window = Open();
  ASSERT_TRUE(window.SelectFolder(folder.Wide("assets/~Internet/Site")));
  FXWxDataViewer& viewer = *window.GetDataViewer();
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return viewer.GetViewer().GetItemsFile() != nullptr; }));
  EXPECT_TRUE(viewer.GetViewer().IsReadOnly());
  EXPECT_EQ(viewer.DocumentUrl(), page);
  // A press on the element with id 4 looks up the item of that id. The drag text must hold its
  // script, and the press must be marked as coming from a remote folder.
  const FXXmlDataViewer::Press press = viewer.GetViewer().OnPress(u"4");
  EXPECT_TRUE(press.fromRemoteFolder);
  EXPECT_NE(press.dragText.find(u"four()"), std::u16string::npos);
  // Ends the drag that the press above began, so that the viewer is not left in the middle of one
  // during the link checks.
  viewer.GetViewer().EndAssetDrag(false);

  // A link to another host, or to another folder of the server, is not followed.
  for (const char16_t* elsewhere : {u"http://localhost:1/", u"/other.htm"}) {
    std::u16string done;
    // The script ends in a plain string so that it has a result to return; the assignment before
    // it only starts the navigation.
    ASSERT_TRUE(viewer.GetBrowser().RunScript(u"location.href = '" + std::u16string(elsewhere) + u"'; 'sent'", &done));
    // Nothing signals a navigation that does not happen, so the events are pumped a fixed 20 times
    // to give it a chance before the address is compared.
    for (int i = 0; i < 20; ++i) pvguitest::PumpEvents();
    EXPECT_EQ(viewer.DocumentUrl(), page) << pvToUtf8(elsewhere);
  }
}

TEST_F(ChooserWindowX, ARemoteFolderMirrorsTheFoldersItsPageListsByTheStamp) {
  if (!PVWxWebBrowser::IsAvailable()) GTEST_SKIP() << "no web browser module";
  std::filesystem::create_directories(folder.Native("site/assets"));
  auto writePage = [&](const std::string& stamp, const std::string& folders) {
    folder.Write("site/assets/fxindex.htm", "<html><body><p>Remote</p><xml id=\"FOLDERSXML\"><FOLDERS MODIFIED=\"" +
                                                stamp + "\">" + folders + "</FOLDERS></xml></body></html>");
  };
  // The second name is a path: joined to the Site folder it would give assets/~Internet/escape,
  // and the test expects no such folder. The address of Logos is only stored and read back, so no
  // server needs to answer there.
  writePage("1", "<FOLDER NAME=\"Logos\" URL=\"http://127.0.0.1:1/logos/fxindex.htm\"/><FOLDER NAME=\"../escape\"/>");
  LocalWebServer server(folder.Native("site"));
  ASSERT_GT(server.Port(), 0);
  const std::u16string page = u"http://127.0.0.1:" + pvFromUtf8(std::to_string(server.Port())) + u"/assets/fxindex.htm";
  // Mine is made by hand and listed by neither page, so it shows what the mirror does with folders
  // it did not create.
  std::filesystem::create_directories(folder.Native("assets/~Internet/Site/Mine"));
  ASSERT_TRUE(FXXmlTree::WriteFolderUrl(folder.Wide("assets/~Internet/Site"), page));
  FXWxChooserWnd& window = Open();
  ASSERT_TRUE(window.SelectFolder(folder.Wide("assets/~Internet/Site")));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return Exists("assets/~Internet/Site/Logos"); }));
  EXPECT_EQ(FXReadAssetsUrl(folder.Wide("assets/~Internet/Site/Logos")).url, u"http://127.0.0.1:1/logos/fxindex.htm");
  EXPECT_FALSE(std::filesystem::exists(folder.Native("assets/~Internet/escape")));

  // A new stamp: the mirror's folders are made again from the new list; the author's folder stays.
  writePage("2", "<FOLDER NAME=\"Icons\"/>");
  // The page on disk has changed, but the viewer still shows the old one until it loads it again.
  window.RefreshViewer();
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return Exists("assets/~Internet/Site/Icons"); }));
  // Checked without another wait: by the time Icons exists, the folder of the old list must
  // already be gone.
  EXPECT_FALSE(std::filesystem::exists(folder.Native("assets/~Internet/Site/Logos")));
  EXPECT_TRUE(std::filesystem::exists(folder.Native("assets/~Internet/Site/Mine")));
  // The new stamp is stored with the folder's address. It is what a later load of the page is
  // compared with.
  EXPECT_EQ(FXReadAssetsUrl(folder.Wide("assets/~Internet/Site")).modified, u"2");
}

TEST_F(ChooserWindowX, APlainFolderShowsTheConvertPage) {
  if (!PVWxWebBrowser::IsAvailable()) GTEST_SKIP() << "no web browser module";
  // The folder is left empty, with neither an index page nor an items file, which is what brings
  // up the page looked for below.
  std::filesystem::create_directories(folder.Native("assets/Plain"));
  FXWxChooserWnd& window = Open();
  ASSERT_TRUE(window.SelectFolder(folder.Wide("assets/Plain")));
  PVWxWebBrowser& browser = window.GetDataViewer()->GetBrowser();
  ASSERT_TRUE(pvguitest::WaitUntil([&] {
    std::u16string found;
    const std::u16string script = u"document.getElementById('XMLConvertToAssets') ? 'yes' : 'no'";
    // Both conditions are needed: the script may fail while the page is still loading, and it
    // answers no on a page without the element.
    return browser.RunScript(script, &found) && found == u"yes";
  }));
  // The page's layout done, so that the picture shows it.
  ASSERT_TRUE(pvguitest::WaitUntil([&] {
    std::u16string height;
    // String() turns the number into text, as the result is read as a string. A height of 0 means
    // that the element exists but is not laid out yet. The wait above has to come first, because
    // the script reads a property of the element.
    return browser.RunScript(u"String(document.getElementById('XMLConvertToAssets').offsetHeight)", &height) &&
           height != u"0";
  }));
  for (int i = 0; i < 20; ++i) pvguitest::PumpEvents();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  pvguitest::SaveScreenshot(*frame, "chooser_convert_page");
}

TEST_F(ChooserWindowX, MacrosAddSelectAndRemoveTabs) {
  if (!PVWxWebBrowser::IsAvailable()) GTEST_SKIP() << "no web browser module";
  PVComPtr<IClassFactory> factory(new TestControlFactory);
  factory->AddRef();
  DWORD cookie = 0;
  // CoCreateInstance finds the test's factory through this registration. REGCLS_MULTIPLEUSE lets
  // the one factory serve both tabs made here, Mine and later Again.
  ASSERT_EQ(CoRegisterClassObject(kTestControlClass, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie),
            S_OK);
  FXWxChooserWnd& window = Open();
  wxNotebook& tabs = *window.GetTabs();
  // The asset tab by its label: there already; gone; back without its icon.
  EXPECT_FALSE(FXAddControlTab(u"Assets", u""));
  EXPECT_TRUE(FXRemoveControlTab(u"Assets"));
  EXPECT_EQ(tabs.GetPageCount(), 1u);
  // The splitter still exists after its tab is removed; it is only hidden, and so the same window
  // can come back below.
  EXPECT_FALSE(window.GetAssetSplitter()->IsShown());
  // The label is still known but its window has no page any more, so a second removal reports
  // false.
  EXPECT_FALSE(FXRemoveControlTab(u"Assets"));
  EXPECT_TRUE(FXAddControlTab(u"Assets", u""));
  ASSERT_EQ(tabs.GetPageCount(), 2u);
  // Added pages go to the end: the asset tab was page 0 and is now page 1, behind the shell tab.
  EXPECT_EQ(tabs.GetPage(1), window.GetAssetSplitter());
  EXPECT_EQ(tabs.GetPageImage(1), -1);

  // A tab of a control: one per name; the first stays.
  EXPECT_TRUE(FXAddControlTab(u"Mine", kTestControlText));
  ASSERT_EQ(FXControlTabs::Tabs().count(u"Mine"), 1u);
  FXTabOccWnd* mine = FXControlTabs::Tabs().at(u"Mine");
  // The name is already in the map, so no second control is made and the window stored under it
  // must stay the same.
  EXPECT_FALSE(FXAddControlTab(u"Mine", kTestControlText));
  EXPECT_EQ(FXControlTabs::Tabs().at(u"Mine"), mine);
  EXPECT_EQ(tabs.GetPageCount(), 3u);
  EXPECT_EQ(tabs.GetPageImage(2), FXWxChooserWnd::kControlTabImage);
  // Neither text leads to a control. Each attempt has to clear away its window, which is why the
  // page count is still 3 afterwards.
  EXPECT_FALSE(FXAddControlTab(u"Broken", u"{00000000-0000-0000-0000-000000000000}"));
  EXPECT_FALSE(FXAddControlTab(u"Broken", u"No.Such.Control"));
  EXPECT_EQ(tabs.GetPageCount(), 3u);

  // Only macros' tabs have a control.
  EXPECT_EQ(FXGetTabControl(u"Assets"), nullptr);
  EXPECT_EQ(FXGetTabControl(u"Other"), nullptr);
  // The returned pointer carries a reference for the caller, which is held here until after the
  // window is closed.
  PVComPtr<IDispatch> control(FXGetTabControl(u"Mine"));
  EXPECT_TRUE(control);

  EXPECT_FALSE(FXSelectControlTab(u"Other"));
  EXPECT_TRUE(FXSelectControlTab(u"Mine"));
  EXPECT_EQ(tabs.GetCurrentPage(), mine);
  ASSERT_TRUE(pvguitest::WaitUntil([&] {
    // The control starts at 1 by 1 pixel and grows with the tab's first size event. The lower
    // bound of 20 keeps the wait from ending on equal but tiny sizes before the layout.
    return mine->GetClientSize().x > 20 && mine->GetControlWindow()->GetSize() == mine->GetClientSize();
  }));

  // Tab moves within the control; Ctrl+S reaches the frames.
  std::vector<int> frameKeys;
  FXTabOccWnd::SetFrameKeys([&](wxKeyEvent& key) {
    // Pressing Ctrl is a key-down of its own and comes before the S; it is left out so that the
    // list holds only the real keys.
    if (key.GetKeyCode() != WXK_CONTROL) frameKeys.push_back(key.GetKeyCode());
    // True means taken, so Ctrl+S stops at the handler and all other keys go on to the control.
    return key.GetModifiers() == wxMOD_CONTROL && key.GetKeyCode() == 'S';
  });
  // The ids 1 and 2 are those TestControl gives its two text fields.
  wxWindow* first = mine->GetControlWindow()->FindWindow(1);
  wxWindow* second = mine->GetControlWindow()->FindWindow(2);
  first->SetFocus();
  // Simulated keys go to whatever window has the focus, so the focus is awaited before the first
  // key is sent.
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return wxWindow::FindFocus() == first; }));
  wxUIActionSimulator keys;
  keys.Char(WXK_TAB);
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return wxWindow::FindFocus() == second; }));
  keys.Char('s', wxMOD_CONTROL);
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return !frameKeys.empty(); }));
  EXPECT_EQ(frameKeys, std::vector<int>{'S'});  // Tab never reached them
  EXPECT_EQ(static_cast<wxTextCtrl*>(second)->GetValue(), "second");  // the frame took it
  // A plain x is offered to the handler too, but it answers false, so the key goes on and the
  // field receives the letter.
  keys.Char('x');
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return static_cast<wxTextCtrl*>(second)->GetValue().Contains("x"); }));
  // The handler refers to the local list of keys and is kept beyond this test, so it has to be
  // cleared before the list goes out of scope.
  FXTabOccWnd::SetFrameKeys(nullptr);
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  pvguitest::SaveScreenshot(*frame, "chooser_control_tab");

  EXPECT_TRUE(FXRemoveControlTab(u"Mine"));
  EXPECT_FALSE(FXRemoveControlTab(u"Mine"));
  EXPECT_EQ(tabs.GetPageCount(), 2u);
  // The chooser takes the tabs of macros with it.
  EXPECT_TRUE(FXAddControlTab(u"Again", kTestControlText));
  Close();
  EXPECT_TRUE(FXControlTabs::Tabs().empty());
  // The tab dropped its own reference when it was destroyed; the control has lived on through this
  // one, which is given up before its class is revoked.
  control.Reset();
  CoRevokeClassObject(cookie);
}

TEST_F(ChooserWindowX, TheLayoutComesBackAndASavedTabBeyondTheLastShowsTheFirst) {
  if (!PVWxWebBrowser::IsAvailable()) GTEST_SKIP() << "no web browser module";
  FXWxChooserWnd& first = Open();
  // Both positions differ from each other, so values saved under the wrong name would show.
  first.GetAssetSplitter()->SetSashPosition(160);
  first.GetShellSplitter()->SetSashPosition(140);
  // Moves from tab 0 to tab 1, the value expected in the profile after Close.
  first.NextTab();
  Close();
  EXPECT_EQ(Saved(FXWxChooserWnd::kXmlSplitter), 160);
  EXPECT_EQ(Saved(FXWxChooserWnd::kShellSplitter), 140);
  EXPECT_EQ(Saved(FXWxChooserWnd::kActiveTab), 1);

  FXWxChooserWnd& second = Open();
  EXPECT_EQ(second.GetAssetSplitter()->GetSashPosition(), 160);
  EXPECT_EQ(second.GetShellSplitter()->GetSashPosition(), 140);
  EXPECT_EQ(second.GetTabs()->GetSelection(), 1);
  // A saved tab beyond the last shows the first.
  Close();
  // Written after Close, because closing saves the current tab and would overwrite the 7. With two
  // tabs the valid numbers are 0 and 1.
  profile.WriteInt(FXWxChooserWnd::kSection, FXWxChooserWnd::kActiveTab, 7);
  EXPECT_EQ(Open().GetTabs()->GetSelection(), 0);
}

TEST_F(ChooserWindowX, CtrlHeldAtTheStartRestoresTheDefaults) {
  if (!PVWxWebBrowser::IsAvailable()) GTEST_SKIP() << "no web browser module";
  // All three values differ from the defaults checked below, so the test fails if the saved layout
  // is used after all.
  profile.WriteInt(FXWxChooserWnd::kSection, FXWxChooserWnd::kXmlSplitter, 170);
  profile.WriteInt(FXWxChooserWnd::kSection, FXWxChooserWnd::kShellSplitter, 150);
  profile.WriteInt(FXWxChooserWnd::kSection, FXWxChooserWnd::kActiveTab, 1);
  ASSERT_EQ(std::system("xdotool keydown ctrl"), 0);
  // The key is pressed by another program, so its state takes a moment to arrive; Open must not
  // run before the toolkit sees Ctrl as down.
  ASSERT_TRUE(pvguitest::WaitUntil([] { return wxGetKeyState(WXK_CONTROL); }));
  FXWxChooserWnd& window = Open();
  // The key is held only while Open runs. Left down, it would turn the keys and window starts of
  // later tests into Ctrl ones.
  std::system("xdotool keyup ctrl");
  EXPECT_EQ(window.GetAssetSplitter()->GetSashPosition(), FXWxChooserWnd::kDefaultSplitter);
  EXPECT_EQ(window.GetShellSplitter()->GetSashPosition(), FXWxChooserWnd::kDefaultSplitter);
  EXPECT_EQ(window.GetTabs()->GetSelection(), 0);
}

TEST_F(ChooserWindowX, TabCommandsWrapAndSwitchPaneMovesTheFocus) {
  FXWxChooserWnd& window = Open();
  // This test also runs without the web engine, so the number of tabs is read and not assumed:
  // with 2 tabs the steps are 1, 0, 1, and with one tab the selection stays 0.
  const int count = static_cast<int>(window.GetTabs()->GetPageCount());
  window.GetTabs()->SetSelection(static_cast<size_t>(count - 1));
  EXPECT_TRUE(window.HandleCommand(FXWxChooserWnd::kNextTab));
  EXPECT_EQ(window.GetTabs()->GetSelection(), 0);
  EXPECT_TRUE(window.HandleCommand(FXWxChooserWnd::kPreviousTab));
  EXPECT_EQ(window.GetTabs()->GetSelection(), count - 1);

  // On the shell tab the focus goes between the tree and the folder view.
  window.GetTabs()->SetSelection(static_cast<size_t>(window.GetTabs()->FindPage(window.GetShellSplitter())));
  // Only a window of the active frame gets the keyboard focus, so the frame is raised before the
  // focus is set and compared.
  frame->Raise();
  window.GetShellTree()->SetFocus();
  pvguitest::PumpEvents();
  window.HandleCommand(FXWxChooserWnd::kSwitchPane);
  pvguitest::PumpEvents();
  EXPECT_EQ(wxWindow::FindFocus(), window.GetShellViewHost()->GetList());
  // The program's edit commands are off while the folder view has the focus.
  EXPECT_EQ(window.UpdateCommand(fxcmd::kCopy), std::optional<bool>(false));
  // The second command for the same switch; from the folder view it leads back to the tree.
  window.HandleCommand(FXWxChooserWnd::kSwitchPaneToo);
  pvguitest::PumpEvents();
  EXPECT_EQ(wxWindow::FindFocus(), static_cast<wxWindow*>(window.GetShellTree()));
}

TEST_F(ChooserWindowX, WithoutTheWebEngineTheShellTabIsTheOnlyTab) {
  // Replaces the folder given in SetUp by one that does not exist, and does so before Open, which
  // decides on the asset tab. TearDown resets it for the next test.
  PVWxWebBrowser::SetModuleFolder(folder.Native("no-module"));
  // Tab 1 is a saved choice that does not exist here, as the shell tab is page 0 and the only one,
  // so the selection must fall back to 0.
  profile.WriteInt(FXWxChooserWnd::kSection, FXWxChooserWnd::kActiveTab, 1);
  FXWxChooserWnd& window = Open();
  EXPECT_FALSE(window.HasDataViewer());
  ASSERT_EQ(window.GetTabs()->GetPageCount(), 1u);
  EXPECT_EQ(window.GetTabs()->GetSelection(), 0);
  EXPECT_EQ(window.GetTabs()->GetCurrentPage(), window.GetShellSplitter());
  // Choosing an asset folder needs the data viewer, so it reports false although the folder
  // exists.
  EXPECT_FALSE(window.SelectFolder(folder.Wide("assets/Snippets")));
}

TEST_F(ChooserWindowX, TheShellTabShowsTheChosenFolderInDetails) {
  std::filesystem::create_directories(folder.Native("home/docs"));
  folder.Write("home/notes.txt", "n");
  FXWxChooserWnd& window = Open();
  window.GetTabs()->SetSelection(static_cast<size_t>(window.GetTabs()->FindPage(window.GetShellSplitter())));
  // Called directly, as the shell tree would do it, so the test does not depend on the tree
  // reaching the temporary folder.
  window.GetShellViewHost()->FolderChosen(folder.Wide("home"));
  wxListCtrl* list = window.GetShellViewHost()->GetList();
  EXPECT_TRUE(list->InReportView());
  // One folder and one file were made, and the folder is expected first although it was not sorted
  // by the list control itself: Fill keeps the order of the rows.
  ASSERT_EQ(list->GetItemCount(), 2);
  EXPECT_EQ(list->GetItemText(0), "docs");
  EXPECT_EQ(list->GetItemText(1), "notes.txt");
  // Column 2 is the type, after the name in 0 and the size in 1.
  EXPECT_EQ(list->GetItemText(1, 2), "TXT File");
  window.GetShellViewHost()->SetMode(FXFolderView::Mode::kList);
  EXPECT_FALSE(list->InReportView());
  // SetMode passes the mode to the frame, which stores list mode as 1. The default of -1 makes a
  // missing entry fail the check.
  EXPECT_EQ(profile.GetInt(FXShellBrowserFrame::kViewStateSection, u"Folder", -1), 1);
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  pvguitest::SaveScreenshot(*frame, "chooser_shell_tab");
}

}  // namespace
