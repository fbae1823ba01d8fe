/*
 * Takes the application through start-up and exit and checks the order of the event macros, what
 * the command line, registry and profile contribute, which automation objects are registered, and
 * which failures stop the start. Start() takes the command-line words and answers whether start-up
 * succeeded. Runs are linked by the registry file at options_.registryPath, which exit writes; a
 * test that edits the file or needs a second run therefore resets `app` first.
 */
#include "automation/pvautomationids.h"
#include "automation/pvstartupobjects.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvrunningobjects.h"
#include "platform/registry/pvregistry.h"
#include "script/host/pvscripthost.h"
#include "script/product/pvscriptmodule.h"
#include "cmdbars/pvcmdbarmgr.h"
#include "shell/bars/pvcommandids.h"
#include "shell/workspace/pvdockingmodule.h"
#include "shell/docroad/pvrecentfilelist.h"
#include "shell/tests/app_fakes.h"

#include <algorithm>

namespace {

using StartupTest = AppTest;

TEST_F(StartupTest, TheEventMacrosRunInOrderAndNoDocumentIsOpened) {
  ASSERT_TRUE(Start());
  // The two On_Update_UI entries belong to one update pass, which runs the macro once for each of
  // its two scopes.
  EXPECT_EQ(MacroRuns(), (std::vector<std::u16string>{u"On_Default_CommandBars_Complete", u"On_Macro_File_Load", u"On_Application_Open",
                                                      u"On_Update_UI", u"On_Update_UI",
                                                      u"On_Application_Open_Complete"}));
  // Application macros, every file that has them; recording suspended around each.
  EXPECT_EQ(runs.front().scope, 2);
  EXPECT_EQ(fakeEngine->suspended, 0);
  EXPECT_TRUE(app->IsStartupComplete());
  EXPECT_TRUE(app->GetRequestedFiles().empty());
  EXPECT_TRUE(front.shown);
  EXPECT_EQ(front.removed, (std::vector<int>{20924, 20925}));
  EXPECT_EQ(app->GetMainTitle(), u"Quenta");
  EXPECT_TRUE(app->GetCommandBars().menuTaken);
  // The script host: the two languages loaded, each seeing the start-up objects and the forms' two.
  PVScriptHost* host = app->GetScriptHost();
  ASSERT_NE(host, nullptr);
  std::vector<std::u16string> languages;
  // Null starts the walk, each module serves as the cursor for the next, and null ends it.
  for (IPVScriptModule* module = host->NextModule(nullptr); module; module = host->NextModule(module)) {
    languages.push_back(module->GetLanguage());
    std::vector<std::u16string> items;
    for (const SLNAMEDITEMINFO& item : module->GetModule().GetNamedItems()) items.push_back(item.name);
    // The comparison includes the order: start-up objects first, then the two for forms.
    EXPECT_EQ(items, (std::vector<std::u16string>{u"Documents", u"ActiveDocument", u"Application", u"Selection",
                                                  u"ResourceManager", u"FormFuncs", u"FormDriver"}));
  }
  EXPECT_EQ(languages, (std::vector<std::u16string>{u"vbscript", u"jscript"}));
}

TEST_F(StartupTest, AFileOnTheCommandLineIsAskedForByItsFullPath) {
  ASSERT_TRUE(Start({"docs/a.xml"}));
  ASSERT_EQ(app->GetRequestedFiles().size(), 1u);
  const std::u16string& path = app->GetRequestedFiles()[0];
  // The folder in front depends on where the tests run, so only the leading slash and the end of
  // the path are checked.
  EXPECT_EQ(path.front(), u'/');
  EXPECT_TRUE(path.ends_with(u"/docs/a.xml"));
}

TEST_F(StartupTest, RegistrationEndsWithoutAWindow) {
  // A registration run counts as a successful start, although no window is made and no macro runs.
  ASSERT_TRUE(Start({"-RegServer"}));
  EXPECT_TRUE(app->IsRegistrationRun());
  EXPECT_FALSE(front.exists);
  EXPECT_TRUE(MacroRuns().empty());
  // The switch is not one of the engine's options.
  EXPECT_EQ(fakeEngine->words_, (std::vector<std::string>{"quenta4"}));
}

TEST_F(StartupTest, TheServerIsRegisteredAtEveryOrdinaryStartAndNotUnderAutomation) {
  // Reads the file anew at each call and so shows what is on disk at that moment; no value means
  // that nothing is registered.
  const auto registered = [&] {
    PVRegistry file(options_.registryPath);
    file.Load();
    return file.GetString(u"Classes\\CLSID\\{3BBEE98D-742B-11D2-BD0A-00A024C36143}\\LocalServer32", u"");
  };
  ASSERT_TRUE(Start({"-Automation"}));
  // Idle time is given here too, so the missing entry is due to the switch and not to an idle
  // round that never came.
  app->OnIdle(0);
  EXPECT_FALSE(registered().has_value());
  app.reset();
  Make();
  ASSERT_TRUE(Start());
  // The first screen does not wait for it: the first idle time registers.
  EXPECT_FALSE(registered().has_value());
  app->OnIdle(0);
  const std::optional<std::u16string> program = registered();
  ASSERT_TRUE(program.has_value());
  EXPECT_EQ(program->front(), u'/') << "the program's absolute path";
}

TEST_F(StartupTest, TheApplicationObjectIsTheActiveObjectUntilExit) {
  ASSERT_TRUE(Start());
  PVComPtr<IUnknown> active;
  ASSERT_EQ(GetActiveObject(CLSID_Application, nullptr, active.Put()), S_OK);
  // COM identity is decided on IUnknown pointers, so equality here means the very same object.
  EXPECT_EQ(active.Get(), pvStartupObjects().application.unknown.Get());
  PVComPtr<IUnknown> created;
  ASSERT_EQ(CoCreateInstance(CLSID_Application, nullptr, CLSCTX_ALL, IID_IUnknown, created.PutVoid()), S_OK);
  // Creating the class makes no second application: the caller gets the running one.
  EXPECT_EQ(created.Get(), active.Get());
  // Both references are given up before exit, so that the test does not hold the object across it,
  // and both pointers are empty for the Put calls below.
  created.Reset();
  active.Reset();
  app->ExitInstance();
  EXPECT_EQ(GetActiveObject(CLSID_Application, nullptr, active.Put()), MK_E_UNAVAILABLE);
  // Registered as a program that no longer serves inside this process.
  EXPECT_EQ(CoCreateInstance(CLSID_Application, nullptr, CLSCTX_ALL, IID_IUnknown, created.PutVoid()),
            CO_E_SERVER_EXEC_FAILURE);
}

TEST_F(StartupTest, AMissingMessageCatalogStopsStartUpWithItsMessage) {
  options_.catalogPath = dir_ + "/missing.txt";
  Make();
  EXPECT_FALSE(Start());
  ASSERT_EQ(front.ui.shown().size(), 1u);
  // The catalog is the very thing that is missing, so this text cannot be read from it.
  EXPECT_EQ(front.ui.shown()[0].text, u"Resource.dll not found!");
  // Start-up stopped before the engine was made.
  EXPECT_FALSE(fakeEngine->Exists());
}

TEST_F(StartupTest, AFrameThatCannotBeMadeStopsStartUp) {
  front.createSucceeds = false;
  EXPECT_FALSE(Start());
  // The event macros come after the frame, so none of them has run when the frame fails.
  EXPECT_TRUE(MacroRuns().empty());
}

TEST_F(StartupTest, AStartByAutomationShowsNoWindowUntilItsClientAsks) {
  ASSERT_TRUE(Start({"-Automation"}));
  EXPECT_FALSE(front.shown);
  // The second, ordinary start is the counterpart: it shows the window, so the hidden one above
  // comes from the switch.
  app.reset();
  Make();
  ASSERT_TRUE(Start());
  EXPECT_TRUE(front.shown);
}

TEST_F(StartupTest, SwitchesAreTakenOutBeforeTheEngineReadsItsOptions) {
  // Switches are taken with a dash or a slash, and -AppName takes the following word along. What
  // remains for the engine is the program name, "-i", "in.sgm" and "x.xml", in their old order.
  ASSERT_TRUE(Start({"-nosplash", "/Automation", "-AppName", "Other", "-i", "in.sgm", "x.xml"}));
  EXPECT_TRUE(app->IsStartedByAutomation());
  EXPECT_EQ(fakeEngine->words_, (std::vector<std::string>{"quenta4", "-i", "in.sgm", "x.xml"}));
  EXPECT_EQ(app->GetCommandLine().appName, u"Other");
}

TEST_F(StartupTest, TheDockingViewsAreMadeHidden) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(front.frame.made.size(), 3u);
  EXPECT_EQ(front.frame.made[0].viewId, 2050);
  EXPECT_EQ(front.frame.made[1].viewId, 2052);
  EXPECT_EQ(front.frame.made[2].side, PVDockingHost::kLeft);
  for (const auto& view : front.frame.views) EXPECT_FALSE(view->IsVisible());
  // The order matters to others: the first module is the one MakeMainModuleCurrent makes current.
  ASSERT_EQ(app->GetModules().size(), 2u);
  EXPECT_EQ(app->GetModules()[0]->GetName(), u"RAVERavUduzad");
  EXPECT_EQ(app->GetModules()[1]->GetName(), u"InfoManager");
}

struct RecentLengthCase {
  std::optional<std::int64_t> stored;
  std::optional<std::size_t> size;  // none: no list
};

TEST_F(StartupTest, TheRecentFileLengthComesFromTheProfileWithinItsRange) {
  // Nothing stored gives the default of 4, 99 is cut to 15, 7 is taken as it is, and 0 or a
  // negative length gives no list at all.
  const RecentLengthCase cases[] = {{std::nullopt, 4}, {0, std::nullopt}, {99, 15}, {-3, std::nullopt}, {7, 7}};
  for (const RecentLengthCase& c : cases) {
    // -100 marks the case without a stored value in the trace; it differs from every stored number
    // in the table.
    SCOPED_TRACE(c.stored.value_or(-100));
    app.reset();  // its exit writes the registry
    {
      PVRegistry registry(options_.registryPath);
      registry.Load();
      // The value is deleted explicitly in the other branch, so that "nothing stored" holds even
      // if an earlier exit wrote one.
      if (c.stored) registry.SetNumber(u"Software/Parvello/Quenta 4.0/MRU Menu Length", u"pvapp", *c.stored);
      else registry.DeleteValue(u"Software/Parvello/Quenta 4.0/MRU Menu Length", u"pvapp");
      ASSERT_TRUE(registry.Save());
    }
    ASSERT_TRUE(Start());
    PVRecentFileList* list = app->GetRecentFileList();
    EXPECT_EQ(list != nullptr, c.size.has_value());
    if (list && c.size) {
      EXPECT_EQ(list->GetSize(), *c.size);
    }
  }
}

TEST_F(StartupTest, DocumentTemplatesComeFromTheProfileOrTheMainString) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(app->GetDocTemplates().size(), 1u);
  EXPECT_TRUE(app->GetDocTemplates()[0].starts_with(u"Quenta\n"));
  app.reset();
  {
    PVRegistry registry(options_.registryPath);
    registry.Load();
    // Bars in the stored text become line breaks: "A|B|C" is read back as three lines, while "D"
    // has none and stays as it is. Stored templates replace the built-in one, so the list has two
    // entries and not three.
    registry.SetString(u"Software/Parvello/Quenta 4.0/XML Document Templates", u"a", u"A|B|C");
    registry.SetString(u"Software/Parvello/Quenta 4.0/XML Document Templates", u"b", u"D");
    ASSERT_TRUE(registry.Save());
  }
  ASSERT_TRUE(Start());
  EXPECT_EQ(app->GetDocTemplates(), (std::vector<std::u16string>{u"A\nB\nC", u"D"}));
}

TEST_F(StartupTest, FirstRunShowsTheWindowMaximizedAndCountsEveryRun) {
  ASSERT_TRUE(Start());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "frame shown maximized"), journal.end());
  app.reset();  // exits
  // Clears the first run's entries. The search compares whole entries, so "frame shown maximized"
  // would not pass for "frame shown".
  journal.clear();
  ASSERT_TRUE(Start());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "frame shown"), journal.end());
  // -1 is the answer for a missing value, so 1 proves that a count was stored.
  EXPECT_EQ(app->GetProfile()->GetInt(u"application", u"FirstRun", -1), 1);
}

}  // namespace
