// Macro sets: the scopes of an event macro, the document type's set found
// again for every document of the type, keyed macros, reloading and the
// question about changed macro files.
#include "editor_test_support.h"
#include "engine/settings/pvcustomizationfiles.h"
#include "engine/host/pvengine.h"
#include "engine/macros/pvenginemacros.h"
#include "engine/host/pvloginname.h"
#include "engine/macros/pvmacroset.h"
#include "engine/settings/pvappcustomization.h"
#include "engine/tests/engine_startup_fixture.h"
#include "engine/tests/recording_script_host.h"
#include "model/rules/pvrules.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>

namespace {

// A rebuild resets the sink before it adds keys, so `keys` holds just the last rebuild's result,
// in the order of binding.
class KeyRecorder : public PVMacroKeySink {
public:
  void ResetMacroKeys() override { keys.clear(); }
  void AddMacroKey(std::u16string_view text) override { keys.push_back(pvToUtf8(std::u16string(text))); }
  std::vector<std::string> keys;
};

// Gives the same preset answer to each notice and keeps the texts, so a test can count how many
// questions were asked before the asking stopped.
class NoticeAnswer : public PVHeadlessUserInterface {
public:
  NoticeAnswer() : PVHeadlessUserInterface(false) {}
  int ShowNotice(std::u16string_view, std::u16string_view text, const std::vector<std::u16string>&) override {
    notices.push_back(pvToUtf8(std::u16string(text)));
    return answer;
  }
  std::vector<std::string> notices;
  int answer = 0;  // the button pressed, from 0
};

// Refuses a single name, which lets a test tell a macro that was found but not allowed from one
// that does not exist.
class KeyMacroHost : public FakeEngineHost {
public:
  bool IsMacroEnabled(std::u16string_view name) override { return name != u"Refused"; }
};

class MacroSetTest : public EngineStartupTest {
protected:
  void SetUp() override {
    EngineStartupTest::SetUp();
    engine_ = std::make_unique<PVEngine>(&keyHost_);
    macros().SetScriptHost(&script_);
    macros().SetKeySink(&keys_);
  }
  void TearDown() override {
    // gActiveEditor may point into editors_, so it is cleared before the editors are destroyed.
    gActiveEditor = nullptr;
    editors_.clear();
    engine_.reset();
    EngineStartupTest::TearDown();
  }

  PVEngineMacros& macros() { return engine_->GetMacros(); }
  // Makes missing folders and replaces a file of the same name; the reload test relies on this to
  // change a file behind the set's back.
  std::u16string Write(const std::string& name, const std::string& body) {
    const std::string path = dir_ + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << "<Macros>" << body << "</Macros>";
    return pvFromUtf8(path);
  }
  // Without a key the attribute is left out altogether rather than written empty.
  static std::string Macro(const std::string& name, const std::string& key = "") {
    return "<Macro name=\"" + name + "\"" + (key.empty() ? "" : " key=\"" + key + "\"") +
           " lang=\"JScript\">true;</Macro>";
  }
  // An editor whose document type's rules file is Rules/<stem>.rls.
  PVDocEditor* Editor(const std::string& stem) {
    // Each editor has its own allocation, so the pointer returned stays valid when the vector
    // grows.
    editors_.push_back(std::make_unique<PVDocEditor>());
    PVDocEditor* editor = editors_.back().get();
    edtest::load(*editor, "<!DOCTYPE doc [<!ELEMENT doc (#PCDATA)>]><doc/>");
    const std::u16string rules = pvFromUtf8(dir_ + "/Rules/" + stem + ".rls");
    // No test writes the .rls file: its path alone leads to the macros file of the same stem
    // beside it.
    editor->GetRules()->SetPaths(rules.c_str(), nullptr);
    return editor;
  }
  void LoadApp(std::vector<PVMacroResource> files) { macros().LoadAppMacros(files); }

  KeyMacroHost keyHost_;
  std::unique_ptr<PVEngine> engine_;
  RecordingScriptHost script_;
  KeyRecorder keys_;
  std::vector<std::unique_ptr<PVDocEditor>> editors_;
};

TEST_F(MacroSetTest, ScopesSearchTheSetsInTheirOrder) {
  // On_X is in both application files, so the runs below show which of them a scope picks.
  LoadApp({{Write("old.mcr", Macro("On_X") + Macro("On_Old"))}, {Write("new.mcr", Macro("On_X"))}});
  Write("Rules/article.mcr", Macro("On_X"));
  PVDocEditor* editor = Editor("article");
  ASSERT_TRUE(macros().LoadDocMacroSet(editor));

  struct Case {
    int scope;
    bool active;
    bool documentAnswers;
    std::vector<std::string> runs;
    bool result;
  };
  // Scope 1 runs the later application file's macro, and scope 2 runs each application file's in
  // order. Scope 0 tries the active document's set first and goes on to the application when there
  // is no document or its macro answers false. Scope 3 stays with the document, so a false answer,
  // or no document, makes the result false.
  const Case cases[] = {
      {1, true, true, {"1:new:On_X"}, true},
      {2, true, true, {"2:old:On_X", "2:new:On_X"}, true},
      {0, true, true, {"0:article:On_X"}, true},
      {0, true, false, {"0:article:On_X", "0:new:On_X"}, true},
      {3, true, false, {"3:article:On_X"}, false},
      {3, false, true, {}, false},
      {0, false, true, {"0:new:On_X"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scope " << c.scope << (c.active ? " active" : ""));
    script_.log.clear();
    gActiveEditor = c.active ? editor : nullptr;
    script_.answers.clear();
    // While the first macro runs the log holds one entry, so it answers false; a second run sees
    // two entries and answers true. In scope 0 this sends the call on from the article to the
    // application, giving two runs and true.
    if (!c.documentAnswers) script_.during = [&](const std::string&) {
      script_.answers["On_X"] = script_.log.size() > 1;
    };
    else script_.during = nullptr;
    EXPECT_EQ(macros().RunMacro(u"On_X", c.scope), c.result);
    EXPECT_EQ(script_.log, c.runs);
  }
  EXPECT_FALSE(macros().RunMacro(u"Nowhere", 0));
}

TEST_F(MacroSetTest, DocumentsOfOneTypeShareTheSetFoundByTheRulesName) {
  Write("Rules/Article.mcr", Macro("On_Macro_File_Load"));
  PVDocEditor* first = Editor("Article");
  PVDocEditor* second = Editor("Article");
  PVDocEditor* other = Editor("report");
  // Asking for a set does not load it, even though its file already exists.
  EXPECT_EQ(macros().GetDocMacroSet(first), nullptr);
  ASSERT_TRUE(macros().LoadDocMacroSet(first));
  // False here is no failure: the type's set is already loaded, so nothing is added and the second
  // document shares it.
  EXPECT_FALSE(macros().LoadDocMacroSet(second));
  EXPECT_EQ(macros().GetDocMacroSetCount(), 1u);
  ASSERT_NE(macros().GetDocMacroSet(second), nullptr);
  EXPECT_EQ(macros().GetDocMacroSet(second)->GetLabel(), u"Article");
  EXPECT_EQ(macros().GetDocMacroSet(other), nullptr);
  EXPECT_TRUE(pvHasMacro(u"On_Macro_File_Load", second));
  EXPECT_FALSE(pvHasMacro(u"On_Macro_File_Load", other));

  // Another document is active on purpose: the load macro must run from the first document's set,
  // and the active editor must be the same afterwards.
  gActiveEditor = other;
  EXPECT_TRUE(macros().RunMacroFileLoad(first));
  EXPECT_EQ(gActiveEditor, other);
  EXPECT_EQ(script_.log, (std::vector<std::string>{"3:Article:On_Macro_File_Load"}));
  EXPECT_FALSE(macros().RunMacroFileLoad(nullptr));
}

TEST_F(MacroSetTest, AnEditorWithoutRulesHasNoSet) {
  // Nothing is loaded into this editor, so there is no rules name from which a set could be found.
  PVDocEditor editor;
  EXPECT_FALSE(macros().LoadDocMacroSet(&editor));
  EXPECT_EQ(macros().GetDocMacroSetCount(), 0u);
}

TEST_F(MacroSetTest, KeyedMacrosBindToTheirKeysAndRunWhenTheHostAllows) {
  LoadApp({{Write("app.mcr", Macro("AppKey", "Ctrl+K") + Macro("Refused", "Ctrl+R") + Macro("NoKey"))}});
  // Shadow has the application macro's key in lower case, so both compete for one key press.
  Write("Rules/article.mcr", Macro("DocKey", "Ctrl+D") + Macro("Shadow", "ctrl+k"));
  PVDocEditor* editor = Editor("article");
  macros().LoadDocMacroSet(editor);

  macros().RebuildMacroShortcuts(editor);
  // The document's keys come before the application's, and NoKey adds nothing. The two spellings
  // of one key are both handed over; the sink's list is not cleaned of such doubles.
  EXPECT_EQ(keys_.keys, (std::vector<std::string>{"Ctrl+D", "ctrl+k", "Ctrl+K", "Ctrl+R"}));
  macros().RebuildMacroShortcuts(nullptr);
  EXPECT_EQ(keys_.keys, (std::vector<std::string>{"Ctrl+K", "Ctrl+R"}));

  gActiveEditor = editor;
  // Scope 0 searches the document first and ignores the case of the key, so Shadow runs. Scope 1
  // on the next line skips the document and reaches AppKey.
  EXPECT_TRUE(macros().RunMacroChecked(u"Ctrl+K", 0));
  EXPECT_TRUE(macros().RunMacroChecked(u"Ctrl+K", 1));
  // Refused has this key but the host does not allow it, so the call fails and the log gets no
  // entry. The next key fails because no macro has it.
  EXPECT_FALSE(macros().RunMacroChecked(u"Ctrl+R", 1));
  EXPECT_FALSE(macros().RunMacroChecked(u"Ctrl+Q", 0));
  EXPECT_EQ(script_.log, (std::vector<std::string>{"0:article:Shadow", "1:app:AppKey"}));
}

TEST_F(MacroSetTest, ChangedFilesAreAskedAboutOnceEachAndCancelStops) {
  NoticeAnswer ui;
  pvSetUserInterface(&ui);
  LoadApp({{Write("a.mcr", Macro("A"))}, {Write("b.mcr", Macro("B"))}, {Write("c.mcr", Macro("C"))}});
  // With no file changed there is nothing to ask, and the answer is to go on.
  EXPECT_TRUE(macros().QuerySaveMacroFiles());
  EXPECT_TRUE(ui.notices.empty());

  PVMacroSet& set = *macros().GetAppMacroSet();
  for (std::size_t i = 0; i < 3; ++i) set.GetFile(i)->MarkModified();
  ui.answer = 0;  // the first button: save
  EXPECT_TRUE(macros().QuerySaveMacroFiles());
  EXPECT_EQ(ui.notices.size(), 3u);
  // The save answer clears each file's mark, so asking again would find no change.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(set.GetFile(i)->IsModified());

  set.GetFile(0)->MarkModified();
  set.GetFile(1)->MarkModified();
  ui.notices.clear();
  ui.answer = 2;  // the last button: cancel
  EXPECT_FALSE(macros().QuerySaveMacroFiles());
  // Two files are changed, but the cancel at the first ends the asking: the second is not asked
  // about and stays modified.
  EXPECT_EQ(ui.notices.size(), 1u);
  EXPECT_TRUE(set.GetFile(1)->IsModified());
  // The notice object is a local, so the fixture's interface is put back before it goes out of
  // scope.
  pvSetUserInterface(&ui_);
}

TEST_F(MacroSetTest, ReloadReadsTheFilesAgainAndRebindsTheKeys) {
  const std::u16string path = Write("app.mcr", Macro("First", "Ctrl+1"));
  LoadApp({{path}});
  // Marks the set's copy as changed to show that a reload drops such changes instead of keeping or
  // saving them.
  macros().GetAppMacroSet()->GetFile(0)->MarkModified();
  Write("app.mcr", Macro("Second", "Ctrl+2"));
  macros().ReloadAllMacroFiles();
  EXPECT_FALSE(macros().GetAppMacroSet()->GetFile(0)->IsModified());
  EXPECT_FALSE(macros().HasAppMacro(u"First"));
  EXPECT_TRUE(macros().HasAnyMacro(u"Second"));
  // No rebuild is called here: the reload does it, and the key of the replaced macro is gone.
  EXPECT_EQ(keys_.keys, (std::vector<std::string>{"Ctrl+2"}));
}

TEST_F(MacroSetTest, WithoutAScriptHostNothingRuns) {
  LoadApp({{Write("app.mcr", Macro("On_X"))}});
  macros().SetScriptHost(nullptr);
  // The macro exists, so false can only come from the missing script host.
  EXPECT_FALSE(macros().RunMacro(u"On_X", 1));
  PVMacroSource request;
  EXPECT_FALSE(macros().RunScript(&request));
  macros().SetScriptHost(&script_);
  // With a host in place again, a null request is refused.
  EXPECT_FALSE(macros().RunScript(nullptr));
  request.macroName = u"prepared";
  request.arguments = {u"a"};
  EXPECT_TRUE(macros().RunScript(&request));
  // The arguments of a prepared request reach the host unchanged, and no macros file is involved.
  EXPECT_EQ(script_.arguments.back(), std::vector<std::u16string>{u"a"});
}

}  // namespace

namespace {

// The application's macro files are found at start-up: the macro file and
// the user's copy of it whether they exist or not, then the start-up
// folder's regular files with the macro extension in any case, by name.
TEST_F(EngineStartupTest, StartUpLoadsTheApplicationMacroFiles) {
  // Each file holds the same macro, since only the files' names and order matter here.
  auto write = [&](const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << "<Macros><Macro name=\"On_Application_Open\" lang=\"JScript\">true;</Macro></Macros>";
  };
  // Turns each file into its name plus marks: " user" when the file goes by the login name, "
  // visible" when it is not hidden. The user's copy, for example, gives "quenta.mcr user visible".
  auto listing = [](const PVMacroSet& set) {
    std::vector<std::string> files;
    for (std::size_t i = 0; i < set.GetFileCount(); ++i) {
      const PVMacroFile& file = *set.GetFile(i);
      files.push_back(std::filesystem::path(pvToUtf8(file.GetPath())).filename().string() +
                      (file.GetName() == pvLoginName() ? " user" : "") + (file.IsHidden() ? "" : " visible"));
    }
    return files;
  };
  std::unique_ptr<PVEngine> engine;
  // False is the result of a start that went through: the engine is used right after it.
  ASSERT_FALSE(Start(engine));
  // Neither file is there yet: both read as empty.
  ASSERT_NE(engine->GetMacros().GetAppMacroSet(), nullptr);
  EXPECT_EQ(listing(*engine->GetMacros().GetAppMacroSet()),
            (std::vector<std::string>{"quenta.mcr visible", "quenta.mcr user visible"}));
  EXPECT_EQ(engine->GetMacros().GetAppMacroSet()->GetFile(1)->NextMacro(nullptr), nullptr);
  engine.reset();
  closerc();

  write(dir_ + "/Macros/quenta.mcr");
  // B.MCR and a.mcr test both the extension in capitals and the order, in which a comes before B;
  // a comparison by bytes would put the capital first.
  write(dir_ + "/Startup/B.MCR");
  write(dir_ + "/Startup/a.mcr");
  // This name ends in another extension and the next begins with a dot; neither is listed.
  write(dir_ + "/Startup/c.mcr.bak");
  write(dir_ + "/Startup/.hidden.mcr");
  // A folder and, below it, a named pipe carry the right extension but are not regular files.
  // Opening a pipe to read waits for a writer, so a start-up that tried to load it could hang.
  std::filesystem::create_directories(dir_ + "/Startup/x.mcr");
  ASSERT_EQ(::mkfifo((dir_ + "/Startup/y.mcr").c_str(), 0600), 0);
  std::ofstream(dir_ + "/Startup/notes.txt") << "not a macro file";
  // With an empty folder name the next write would go to the root of the file system.
  ASSERT_FALSE(pvPerUserFolder().empty());
  write(pvToUtf8(pvPerUserFolder()) + "/quenta.mcr");
  ASSERT_FALSE(Start(engine));
  PVMacroSet& set = *engine->GetMacros().GetAppMacroSet();
  // The main file and the user's copy come first and are visible; the start-up folder's files
  // follow and are hidden.
  EXPECT_EQ(listing(set), (std::vector<std::string>{"quenta.mcr visible", "quenta.mcr user visible", "a.mcr", "B.MCR"}));
  // The set has room for the list's files and no more.
  EXPECT_EQ(set.AddFileNamed(pvFromUtf8(dir_ + "/Startup/a.mcr"), false), 4u);
  const PVResourceList* list = engine->GetAppCustomization()->GetMacroList();
  ASSERT_NE(list, nullptr);
  // The list keeps the same order as the set, so index 1 is the user's copy in both.
  EXPECT_EQ(list->GetAt(1)->GetName(), u"QUENTA_USER_MACROS");
  EXPECT_TRUE(engine->GetMacros().HasAppMacro(u"On_Application_Open"));
  // Without a script engine the macro is found and not run.
  EXPECT_FALSE(engine->GetMacros().RunMacro(u"On_Application_Open", 1));
}

}  // namespace
