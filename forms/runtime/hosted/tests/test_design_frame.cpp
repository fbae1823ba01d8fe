/*
 * Exercises the design frame and the run frame through the commands a user would give, with
 * in-memory windows in place of the toolkit's. A typical test saves a small form into a temporary
 * folder, opens it in a fresh set of view, document and frame, gives commands, and then counts the
 * objects on disk to see what was really written. The fixtures set global state such as the user
 * interface, the form folders and the profile, and take it back at the end, so tests do not see
 * one another's settings.
 */
#include "forms/designer/view/larkdesigncommandids.h"
#include "forms/designer/view/larkviewtrackerhost.h"
#include "forms/framework/larkformclass.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/util/larkflexsize.h"
#include "forms/framework/controlkinds/larkgenericocx.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/kinds/larktextob.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/runtime/file/qftformload.h"
#include "forms/runtime/hosted/document/larkoledoc.h"
#include "forms/runtime/hosted/frames/larkformrunframe.h"
#include "forms/runtime/hosted/frames/larkframe.h"
#include "forms/runtime/hosted/tests/larkoletestview.h"
#include "platform/os/pvformfilefolders.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/com/pvguid.h"
#include "platform/registry/pvappprofile.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmsgbox.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// The frame's window in memory: posted commands wait until the test runs them.
class TestFrameWindow : public ILarkFrameWindow {
public:
  void PostCommand(PVUInt32 id) override { posted.push_back(id); }
  void PostClose() override { ++closes; }
  void SetTitle(const std::string& text) override { title = text; }
  // An unset path stands for a user who cancelled the dialog.
  std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&, const std::string&) override {
    return savePath;
  }
  void Refresh() override { ++refreshes; }
  ILarkDC* GetPreviewSurface() override { return nullptr; }
  void StartAutoSaveTimer(int milliseconds) override { timer = milliseconds; }
  void ShowRulers(bool show) override { rulersShown = show; }
  void SetRulerUnits(PVInt32 units) override { rulerUnits = units; }
  void MarkRulers(const LarkRect& device) override { marked = device; }
  void ShowStatusText(const std::string& text) override { status = text; }
  bool OpenRunCopy(const std::string& path) override {
    runCopies.push_back(path);
    // The bytes are read at once because the frame may delete the copy soon after this call, as it
    // does when the answer is false.
    std::ifstream in(path, std::ios::binary);
    runCopyBytes.assign(std::istreambuf_iterator<char>(in), {});
    return opensRunCopies;
  }
  std::vector<PVUInt32> posted;
  int closes = 0, refreshes = 0;
  std::string title;
  std::optional<std::string> savePath;
  // The optional fields tell a call that was not made from one that passed zero or false.
  std::optional<int> timer;
  std::optional<bool> rulersShown;
  PVInt32 rulerUnits = 0;
  std::optional<LarkRect> marked;
  std::string status;
  std::vector<std::string> runCopies;
  std::string runCopyBytes;
  bool opensRunCopies = true;
};

// A design frame over a test view and its document, as the toolkit's frame holds them.
struct DesignFrameSet {
  DesignFrameSet() {
    // The view needs its view object and its kinds before a form is loaded or an object added. The
    // text kind is replaced by the one of the tests, whose caption is kept in the record.
    view.CreateViewOb();
    view.RegisterObjectKinds();
    view.RegisterKind(CLarkOleView::kTextKind, LarkOleTestText::kClass);
  }
  // The frame refers to the view, so it goes before the view is shut down.
  ~DesignFrameSet() {
    frame.reset();
    view.Shutdown();
  }
  LarkOleTestView view;
  CLarkOleDoc doc;
  TestFrameWindow window;
  // Declared last because it is built from the three members above, which must exist first.
  std::unique_ptr<CLarkFrame> frame = std::make_unique<CLarkFrame>(view, doc, window);
};

class DesignFrameTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(pvLoadDefaultResourceCatalog());
    LarkRegisterFrameworkClasses();
    LarkRegisterTestKinds();
    LarkRegisterFormClass(LarkOleTestText::kClass);
    pvSetUserInterface(&ui_);
    // mkdtemp writes the chosen name into the pattern, so this has to be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/qn-designframe-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    // Forms are opened from the allowed folders, so the temporary one is registered before a test
    // saves or opens anything.
    pvSetFormFileFolders({dir_});
    LarkGetSettings()->m_strFormDir = dir_.string();
  }
  void TearDown() override {
    pvSetFormFileFolders({});
    // ui_ goes with the fixture, so the global pointer to it is cleared first.
    pvSetUserInterface(nullptr);
    LarkGetSettings()->m_strFormDir = ".";
    std::error_code error;
    // The overload with an error code does not report a failed removal by an exception, which
    // would end the tear-down.
    fs::remove_all(dir_, error);
  }
  // A form of two texts with the caption, saved through a design frame.
  fs::path MakeForm(const std::string& caption) {
    // This set is gone when the function returns, so a test that opens the path starts from the
    // file alone.
    DesignFrameSet set;
    set.frame->GetFrameObject()->m_strTitle = caption;
    for (const char* name : {"First", "Second"}) {
      auto* object = static_cast<LarkOleTestText*>(LarkOleTestText::CreateObject());
      object->m_strName = name;
      object->SetRect({10, 10, 80, 30});
      set.view.AddObject(object);
    }
    const fs::path path = dir_ / "form.qft";
    EXPECT_TRUE(set.doc.DoSave(path.string(), true));
    return path;
  }
  // Loads the file into a view of its own, so the count is what was written and not what an open
  // form holds in memory.
  static std::size_t ObjectsIn(const fs::path& path) {
    LarkOleTestView view;
    const QftLoadedForm loaded = QftLoadFormFile(path.string(), view);
    const std::size_t count = view.Objects().GetCount();
    view.Shutdown();
    // A loaded frame object is handed to the caller, who has to discard it once it is no longer
    // needed.
    if (loaded.frame) loaded.frame->Discard();
    return count;
  }

  PVHeadlessUserInterface ui_{false};
  fs::path dir_;
};

TEST_F(DesignFrameTest, DeleteUndoAndSaveThroughTheFramesCommands) {
  const fs::path path = MakeForm("Two texts");
  DesignFrameSet set;
  ASSERT_TRUE(set.doc.OnOpenDocument(path.string()));
  set.view.SetDesignFlag(true);
  EXPECT_EQ(set.window.title, "Two texts");
  ASSERT_EQ(set.view.Objects().GetCount(), 2u);

  // Deleting works on the current object, so one is chosen before the command is asked about.
  set.view.SetCurrentIndex(0);
  EXPECT_TRUE(set.frame->QueryCommand(LarkDesignCommand::kDelete)->enabled);
  EXPECT_TRUE(set.frame->OnCommand(LarkDesignCommand::kDelete));
  EXPECT_EQ(set.view.Objects().GetCount(), 1u);
  EXPECT_TRUE(set.doc.IsModified());
  EXPECT_TRUE(set.frame->OnCommand(LarkDesignCommand::kUndo));
  EXPECT_EQ(set.view.Objects().GetCount(), 2u);
  // Redo takes the object away again, so the save below writes one text and not two.
  EXPECT_TRUE(set.frame->OnCommand(LarkDesignCommand::kRedo));
  EXPECT_EQ(set.view.Objects().GetCount(), 1u);

  EXPECT_TRUE(set.frame->OnCommand(CLarkOleDoc::kCmdSave));
  EXPECT_FALSE(set.doc.IsModified());
  // The count read back from disk shows that the save wrote the changed form.
  EXPECT_EQ(ObjectsIn(path), 1u);

  // Closing an unmodified form asks nothing.
  EXPECT_TRUE(set.frame->CanClose());
  EXPECT_TRUE(ui_.shown().empty() || ui_.shown().back().text.find(u"Save changes") == std::u16string::npos);
}

TEST_F(DesignFrameTest, SelectAndThePaletteIdsAreTools) {
  DesignFrameSet set;
  // The ids include both ends of the palette range, 60496 and 60527; their neighbours 60495 and
  // 60528 are checked below to be no tools.
  for (const PVUInt32 id : {60447u, 60448u, 60481u, 60496u, 60527u}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(set.frame->OnCommand(id));
    EXPECT_EQ(set.frame->GetCurrentTool(), id);
    EXPECT_EQ(set.frame->QueryCommand(id)->check, 1);
  }
  EXPECT_FALSE(CLarkFrame::IsToolCommand(60495));
  EXPECT_FALSE(CLarkFrame::IsToolCommand(60528));
}

// The in-place edit control of the frame's tests: its text and the edit commands it was given.
class FrameEditControl : public ILarkInPlaceControl {
public:
  // The calls are kept by the window and not by the control, as the control is gone once the edit
  // ends and the test reads them afterwards.
  explicit FrameEditControl(std::vector<std::string>& calls) : m_calls(calls) {}
  void Show(const LarkRect&, const LarkLogFont&, bool, PVUInt32, const std::string& shown) override { text = shown; }
  // Differs from the object's first text, so a test can tell a committed edit from a dropped one.
  std::string GetText() const override { return "Typed"; }
  void Clear() override { m_calls.push_back("clear"); }
  void Copy() override { m_calls.push_back("copy"); }
  void Cut() override { m_calls.push_back("cut"); }
  void Paste() override { m_calls.push_back("paste"); }
  void Undo() override { m_calls.push_back("undo"); }
  void NewLine() override {}
  // These three answers are true so that no edit command is held back for want of a selection,
  // clipboard text or undo step.
  bool HasSelection() const override { return true; }
  bool CanPaste() const override { return true; }
  bool CanUndo() const override { return true; }
  std::string text;

private:
  std::vector<std::string>& m_calls;
};

class FrameEditWindow : public LarkTestDesignWindow {
public:
  std::unique_ptr<ILarkInPlaceControl> CreateInPlaceControl() override {
    return std::make_unique<FrameEditControl>(calls);
  }
  std::vector<std::string> calls;
};

TEST_F(DesignFrameTest, WhileAnInPlaceEditRunsEditCommandsReachItsControlAndOthersOnlyCommitIt) {
  DesignFrameSet set;
  LarkRegisterKindClasses();
  FrameEditWindow window;
  // The design window makes the in-place control, so it has to be set before the edit starts.
  set.view.SetDesignWindow(&window);
  auto* text = static_cast<CTextOb*>(CTextOb::CreateObject());
  text->m_strText = "Old";
  // A negative height in a logical font gives the character height without the internal leading.
  text->m_font.m_logFont.lfHeight = -12;
  text->SetRect({20, 20, 120, 40});
  ASSERT_TRUE(set.view.AddObject(text, true, false));
  ASSERT_TRUE(set.view.InPlaceEdit().StartEdit({}, text, CLarkInPlaceEdit::kVkDelete));
  // The ids stand in the order of the expected calls: 57634 copies, 57635 cuts, 57637 pastes,
  // 57632 clears and 57643 undoes.
  for (const PVUInt32 id : {57634u, 57635u, 57637u, 57632u, 57643u}) EXPECT_TRUE(set.frame->OnCommand(id)) << id;
  EXPECT_EQ(window.calls, (std::vector<std::string>{"copy", "cut", "paste", "clear", "undo"}));
  EXPECT_TRUE(set.view.IsInPlaceEditOpen());
  EXPECT_EQ(set.view.Objects().GetCount(), 1u) << "Cut went to the edit, not to the form";

  // Save only ends the edit, taking its text: nothing is written.
  EXPECT_TRUE(set.frame->OnCommand(CLarkOleDoc::kCmdSave));
  EXPECT_FALSE(set.view.IsInPlaceEditOpen());
  EXPECT_EQ(text->m_strText, "Typed");
  // The document was not saved before, so an empty path shows that the command stopped at the edit
  // and did not go on to write a file.
  EXPECT_TRUE(set.doc.GetPathName().empty());
  // The window is declared after the set and so is destroyed before it; the view must let go of it
  // while it still exists.
  set.view.SetDesignWindow(nullptr);
}

TEST_F(DesignFrameTest, ActiveXToolsMakeTheirObjectsThroughTheObjectBar) {
  const fs::path path = dir_ / "registry";
  PVRegistry registry(path.string());
  PVAppProfile profile(registry, u"Quenta");
  const std::string clsid = "{0000ABCD-0000-4000-8000-000000000001}";
  // The count says how many entries to read, and Ctrl0 is the first. The fields of an entry are
  // separated by double bars; the first, second and fourth are checked below as class id, display
  // name and control name.
  profile.WriteInt(u"ActiveX", u"HowMany", 1);
  profile.WriteString(u"ActiveX", u"Ctrl0", pvFromUtf8(clsid + "||Calendar Control||TDB||Calendar||"));
  LarkSetFormsProfile(&profile);
  {
    DesignFrameSet set;
    EXPECT_EQ(set.view.CreateObjectForCommand(60496), nullptr) << "no object bar while the frame shows no bars";
  }
  // The frame's object bar lives while its bars are shown.
  class NoBarsWindow : public ILarkDesignBarsWindow {
  public:
    // Claims that the bar's window was made, which is enough for the frame to keep its object bar.
    bool CreateObjectBarWindow(CDragObjectBar&, Dock, LarkPoint, bool) override { return true; }
    LarkBarPlacement GetObjectBarPlacement() const override { return {}; }
    void DestroyObjectBarWindow() override {}
    void RefreshObjectBar() override {}
    void DelayRecalcLayout() override {}
    bool HasBar(PVUInt32) const override { return false; }
    bool IsBarShown(PVUInt32) const override { return false; }
    void ShowBar(PVUInt32, bool) override {}
    void TellStatusBarsShown(bool) override {}
    std::optional<LarkChosenControl> ChooseControl() override { return std::nullopt; }
    std::optional<std::string> AskShortName(const std::string&) override { return std::nullopt; }
    std::optional<LarkPixels> LoadToolboxPicture(const std::u16string&) override { return std::nullopt; }
    LarkColor GetButtonFace() const override { return 0; }
  } bars;
  {
    DesignFrameSet set;
    // The bars need their window before the form is activated, as the activation is what makes the
    // object bar.
    set.frame->Bars().SetWindow(&bars);
    set.frame->Bars().OnActivateForm(true, false);
    ASSERT_NE(set.frame->Bars().GetObjectBar(), nullptr);
    // Id 60496 is the first ActiveX tool and takes entry Ctrl0. The next one, 60497, would need a
    // second entry and so gives null.
    CLarkOb* object = set.view.CreateObjectForCommand(60496);
    auto* ocx = dynamic_cast<CGenericOcx*>(object);
    ASSERT_NE(ocx, nullptr);
    EXPECT_EQ(pvToUtf8(pvFormatGuid(ocx->m_clsid)), clsid);
    EXPECT_EQ(ocx->m_strOcxName, "Calendar");
    EXPECT_EQ(ocx->m_strDisplayName, "Calendar Control");
    // The object was made but not added to a form, so the test has to discard it.
    object->Discard();
    EXPECT_EQ(set.view.CreateObjectForCommand(60497), nullptr) << "no entry";
    EXPECT_EQ(set.view.CreateObjectForCommand(60527), nullptr);
    set.frame->Bars().SetWindow(nullptr);
  }
  // The profile is local to this test, so the global pointer to it must not outlive it.
  LarkSetFormsProfile(nullptr);
}

TEST_F(DesignFrameTest, ARunEndsWithTheDesignStateItStartedFrom) {
  const fs::path path = MakeForm("Run me");
  DesignFrameSet set;
  ASSERT_TRUE(set.doc.OnOpenDocument(path.string()));
  set.view.SetDesignFlag(true);
  // The same command starts and ends a run. Its check mark is set while the form is in design.
  EXPECT_EQ(set.frame->QueryCommand(ILarkDesignFrame::kCmdEndRun)->check, 1);
  EXPECT_TRUE(set.frame->OnCommand(ILarkDesignFrame::kCmdEndRun));
  ASSERT_FALSE(set.view.IsDesignMode());
  // Design commands do not reach a running form.
  EXPECT_FALSE(set.frame->QueryCommand(LarkDesignCommand::kDelete).has_value());
  set.view.Objects()[0]->SetRect({100, 100, 150, 120});  // a run moves an object
  EXPECT_TRUE(set.frame->OnCommand(ILarkDesignFrame::kCmdEndRun));
  ASSERT_TRUE(set.view.IsDesignMode());
  LarkRect rect;
  set.view.Objects()[0]->GetRect(rect);
  // The rectangle is the one MakeForm gave: the move to 100, 100 made during the run is gone.
  EXPECT_EQ(rect, (LarkRect{10, 10, 80, 30}));
  EXPECT_FALSE(set.doc.IsModified());
}

TEST_F(DesignFrameTest, ChangesTheUserDidNotSaveAreDroppedBeforeARun) {
  const fs::path path = MakeForm("Unsaved");
  DesignFrameSet set;
  ASSERT_TRUE(set.doc.OnOpenDocument(path.string()));
  set.view.SetDesignFlag(true);
  set.view.SetCurrentIndex(0);
  set.frame->OnCommand(LarkDesignCommand::kDelete);
  ASSERT_EQ(set.view.Objects().GetCount(), 1u);
  // Answers No to every message box, as a user would who does not want the changes saved.
  class SayNo : public PVHeadlessUserInterface {
  public:
    SayNo() : PVHeadlessUserInterface(false) {}
    int ShowMessageBox(std::u16string_view, std::u16string_view, unsigned) override { return pvid::kNo; }
  } no;
  pvSetUserInterface(&no);
  // Starting the run asks about the unsaved deletion. After No the form is read from its file
  // again, so both texts are back.
  set.frame->OnCommand(ILarkDesignFrame::kCmdEndRun);
  EXPECT_FALSE(set.view.IsDesignMode());
  EXPECT_EQ(set.view.Objects().GetCount(), 2u);
  set.frame->OnCommand(ILarkDesignFrame::kCmdEndRun);
  // The file kept both texts as well: neither the start nor the end of the run wrote the deletion.
  EXPECT_EQ(ObjectsIn(path), 2u);
  // The local interface is about to go, so the fixture's own is put back.
  pvSetUserInterface(&ui_);
}

}  // namespace

namespace {

// Undo puts back a new view object while a push button rejoins the form and
// asks the view for its scaling: the view object it reads is still alive.
TEST_F(DesignFrameTest, UndoingADeletedPushButtonReadsNoViewObjectItReplaced) {
  LarkRegisterKindClasses();
  // The button is saved by one set and opened by another, so that the object deleted and restored
  // below came from a file.
  DesignFrameSet set;
  auto* button = static_cast<CLarkOb*>(LarkFindFormClass("CBtnCtrlOb")->create());
  button->m_strName = "Button1";
  button->SetRect({20, 60, 120, 90});
  set.view.AddObject(button);
  const fs::path path = dir_ / "button.qft";
  ASSERT_TRUE(set.doc.DoSave(path.string(), true));

  DesignFrameSet reopened;
  ASSERT_TRUE(reopened.doc.OnOpenDocument(path.string()));
  reopened.view.SetDesignFlag(true);
  reopened.view.SetCurrentIndex(0);
  ASSERT_TRUE(reopened.frame->OnCommand(LarkDesignCommand::kDelete));
  ASSERT_EQ(reopened.view.Objects().GetCount(), 0u);
  // The restored button rejoins the form during this call, which is where a view object already
  // replaced would be read.
  ASSERT_TRUE(reopened.frame->OnCommand(LarkDesignCommand::kUndo));
  ASSERT_EQ(reopened.view.Objects().GetCount(), 1u);
  EXPECT_EQ(reopened.view.Objects()[0]->m_strName, "Button1");
}

}  // namespace

namespace {

// A design frame with the forms' profile in a registry file of its own and
// the user's state folder in the test's folder.
class DesignFrameServicesTest : public DesignFrameTest {
protected:
  void SetUp() override {
    DesignFrameTest::SetUp();
    // The base set-up makes dir_, so the state folder can be named only after it has run.
    setenv("XDG_STATE_HOME", (dir_ / "state").c_str(), 1);
    LarkSetFormsProfile(&profile_);
  }
  // Undoes the set-up in reverse. The profile pointer is cleared while profile_ still exists.
  void TearDown() override {
    LarkSetFormsProfile(nullptr);
    unsetenv("XDG_STATE_HOME");
    DesignFrameTest::TearDown();
  }
  // Gives the nine permission bits, or 0 when the file cannot be read, which equals no mode the
  // tests expect.
  static mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
  }

  // Built before SetUp has made dir_, so the file lies directly in the temporary folder, with the
  // process id in its name to keep parallel runs apart. It must stay above profile_, which is
  // built from it.
  PVRegistry registry_{(fs::temp_directory_path() / ("qn-frame-profile-" + std::to_string(getpid()))).string()};
  PVAppProfile profile_{registry_, u"Quenta"};
};

TEST_F(DesignFrameServicesTest, AutoSaveCopiesAModifiedFormPrivatelyUntilItIsSaved) {
  const fs::path path = MakeForm("Kept");
  // Zero and negative intervals both mean no automatic saving, so no timer is started.
  for (const int seconds : {0, -5}) {
    profile_.WriteInt(u"Settings", u"AutoSave", seconds);
    DesignFrameSet set;
    set.frame->OnCreate();
    EXPECT_FALSE(set.window.timer.has_value()) << seconds;
  }
  profile_.WriteInt(u"Settings", u"AutoSave", 2);
  DesignFrameSet set;
  set.frame->OnCreate();
  // The setting is in seconds and the timer in milliseconds: 2 becomes 2000.
  EXPECT_EQ(set.window.timer, 2000);
  ASSERT_TRUE(set.doc.OnOpenDocument(path.string()));
  set.view.SetDesignFlag(true);
  set.frame->OnAutoSaveTimer();  // unmodified: nothing to keep
  EXPECT_TRUE(set.frame->AutoSave().WrittenCopy().empty());

  set.view.SetCurrentIndex(0);
  set.frame->OnCommand(LarkDesignCommand::kDelete);
  set.frame->OnAutoSaveTimer();
  // The path is taken now because the save below deletes the copy, and the test then checks that
  // this very file is gone.
  const fs::path copy = set.frame->AutoSave().WrittenCopy();
  EXPECT_EQ(copy, CLarkAutoSave::CopyPathOf(path.string()));
  EXPECT_EQ(copy.parent_path(), dir_ / "state" / "quenta" / "autosave");
  // The folder is open to its owner alone, since a copy may hold what the user has not chosen to
  // save anywhere.
  EXPECT_EQ(ModeOf(copy.parent_path()), 0700u);
  ASSERT_TRUE(fs::exists(copy));
  EXPECT_EQ(ObjectsIn(copy), 1u);
  // The copy leaves the form as it was: modified, under its own name.
  EXPECT_TRUE(set.doc.IsModified());
  EXPECT_EQ(set.doc.GetPathName(), path.string());
  // The form's own file still has both texts while the copy has one: the deletion went into the
  // copy only.
  EXPECT_EQ(ObjectsIn(path), 2u);

  EXPECT_TRUE(set.frame->OnCommand(CLarkOleDoc::kCmdSave));
  EXPECT_EQ(ObjectsIn(path), 1u);
  EXPECT_FALSE(fs::exists(copy));
}

TEST_F(DesignFrameServicesTest, NoCopyGoesIntoAFolderOthersMayRead) {
  const fs::path path = MakeForm("Open folder");
  const fs::path folder = dir_ / "state" / "quenta" / "autosave";
  fs::create_directories(folder);
  // Sets the mode to 0750, so the group may list and enter the folder. The next test uses the same
  // folder with owner access alone, and there a copy is written.
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  DesignFrameSet set;
  ASSERT_TRUE(set.doc.OnOpenDocument(path.string()));
  set.view.SetDesignFlag(true);
  set.view.SetCurrentIndex(0);
  set.frame->OnCommand(LarkDesignCommand::kDelete);
  set.frame->OnAutoSaveTimer();
  // The frame neither writes a copy nor records one, though the form is modified.
  EXPECT_TRUE(set.frame->AutoSave().WrittenCopy().empty());
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(DesignFrameServicesTest, AutoSaveCopiesAreNamedFromTheWholePath) {
  const std::string a = CLarkAutoSave::CopyPathOf("/forms/a/x.qft");
  const std::string b = CLarkAutoSave::CopyPathOf("/forms/b/x.qft");
  // Two forms with the same file name in different folders must not overwrite each other's copy.
  EXPECT_NE(a, b);
  EXPECT_EQ(fs::path(a).parent_path(), dir_ / "state" / "quenta" / "autosave");
  // A form that has no path yet has no copy path either.
  EXPECT_EQ(CLarkAutoSave::CopyPathOf(""), "");
  // A path too long for one file name keeps its file name behind a digest.
  const std::string deep = "/" + std::string(300, 'd') + "/form.qft";
  // The path has well over 300 characters, more than the 255 that common file systems allow in one
  // name, so it cannot be spelled out whole.
  const std::string name = fs::path(CLarkAutoSave::CopyPathOf(deep)).filename().string();
  EXPECT_LE(name.size(), 200u);
  EXPECT_TRUE(name.ends_with("form.qft")) << name;
  // Both paths end in form.qft, so it is the part before the file name that keeps the two copies
  // apart.
  EXPECT_NE(name, fs::path(CLarkAutoSave::CopyPathOf("/other/form.qft")).filename().string());
}

TEST_F(DesignFrameServicesTest, AFrameDeletesOnlyTheAutoSaveCopyItWrote) {
  const fs::path path = MakeForm("Recovered");
  // A copy an earlier session left behind: the user may still want it.
  const fs::path left = CLarkAutoSave::CopyPathOf(path.string());
  fs::create_directories(left.parent_path());
  // Owner access alone is needed here, or the second frame below would refuse to write into the
  // folder.
  fs::permissions(left.parent_path(), fs::perms::owner_all);
  // The stream is a temporary, so the file is written and closed by the end of this statement.
  std::ofstream(left) << "earlier";
  profile_.WriteInt(u"Settings", u"AutoSave", 2);
  {
    // This frame opens the form without changing it and writes no copy, so the one left behind
    // must survive the frame's end.
    DesignFrameSet set;
    set.frame->OnCreate();
    ASSERT_TRUE(set.doc.OnOpenDocument(path.string()));
    set.view.SetDesignFlag(true);
  }
  EXPECT_TRUE(fs::exists(left));
  {
    DesignFrameSet set;
    ASSERT_TRUE(set.doc.OnOpenDocument(path.string()));
    set.view.SetDesignFlag(true);
    set.view.SetCurrentIndex(0);
    set.frame->OnCommand(LarkDesignCommand::kDelete);
    set.frame->OnAutoSaveTimer();
    // The second frame writes over the older copy at the same path and from then on treats it as
    // its own.
    EXPECT_EQ(set.frame->AutoSave().WrittenCopy(), left.string());
    EXPECT_EQ(ObjectsIn(left), 1u);
    // A saved-form notice for a '~' path deletes nothing.
    set.frame->OnFormSaved(dir_.string() + "/~form.qft");
    EXPECT_TRUE(fs::exists(left));
  }
  // Written by that frame: it went with the frame.
  EXPECT_FALSE(fs::exists(left));
}

TEST_F(DesignFrameServicesTest, TheRulersMenuStoresTheUnitsAndSwitchesBothRulers) {
  DesignFrameSet set;
  // With no units chosen the rulers are in inches, stored as 100; centimetres are stored as 254.
  EXPECT_EQ(CLarkFrame::ReadRulerUnits(), 100);
  EXPECT_TRUE(set.frame->OnCommand(CLarkFrame::kCmdRulerCentimetres));
  EXPECT_EQ(profile_.GetInt(u"Settings", u"RulerUnits", 0), 254);
  EXPECT_EQ(set.window.rulerUnits, 254);
  EXPECT_EQ(set.frame->QueryCommand(CLarkFrame::kCmdRulerCentimetres)->check, 1);
  EXPECT_TRUE(set.frame->OnCommand(CLarkFrame::kCmdRulerInches));
  EXPECT_EQ(profile_.GetInt(u"Settings", u"RulerUnits", 0), 100);
  EXPECT_EQ(set.window.rulerUnits, 100);
  // Anything else in the profile reads as inches.
  profile_.WriteInt(u"Settings", u"RulerUnits", 7);
  EXPECT_EQ(CLarkFrame::ReadRulerUnits(), 100);
}

TEST_F(DesignFrameServicesTest, TheRulersHideWhileTheFormRunsAndTheUndoStepsGo) {
  const fs::path path = MakeForm("Steps");
  DesignFrameSet set;
  ASSERT_TRUE(set.doc.OnOpenDocument(path.string()));
  set.view.SetDesignFlag(true);
  set.view.SetCurrentIndex(0);
  set.frame->OnCommand(LarkDesignCommand::kDelete);
  // Saved first, so that the run has no unsaved change to drop and the undo step is still there
  // when it starts.
  set.frame->OnCommand(CLarkOleDoc::kCmdSave);
  ASSERT_NE(set.view.GetUndoTop(), nullptr);
  set.frame->OnCommand(ILarkDesignFrame::kCmdEndRun);
  ASSERT_FALSE(set.view.IsDesignMode());
  EXPECT_EQ(set.window.rulersShown, false);
  // The step went at the start of the run: undoing it afterwards would act on objects the run may
  // have replaced.
  EXPECT_EQ(set.view.GetUndoTop(), nullptr);
  EXPECT_EQ(set.view.GetUndoListSize(), 0u);
  set.frame->OnCommand(ILarkDesignFrame::kCmdEndRun);
  EXPECT_EQ(set.window.rulersShown, true);
  // Hidden by their command, they stay hidden after a run.
  set.frame->OnCommand(CLarkFrame::kCmdRulers);
  EXPECT_EQ(set.window.rulersShown, false);
  EXPECT_EQ(set.frame->QueryCommand(CLarkFrame::kCmdRulers)->check, 0);
  // One command starts a run and the next ends it; the rulers would come back at the second if the
  // choice were forgotten.
  set.frame->OnCommand(ILarkDesignFrame::kCmdEndRun);
  set.frame->OnCommand(ILarkDesignFrame::kCmdEndRun);
  EXPECT_EQ(set.window.rulersShown, false);
}

TEST_F(DesignFrameServicesTest, ATestRunCopyIsAPrivateTemporaryFileThatGoesWithItsDocument) {
  const fs::path path = MakeForm("Original");
  DesignFrameSet set;
  ASSERT_TRUE(set.doc.OnOpenDocument(path.string()));
  set.view.SetDesignFlag(true);
  ASSERT_TRUE(set.frame->QueryCommand(CLarkFrame::kCmdRunCopy)->enabled);
  EXPECT_TRUE(set.frame->OnCommand(CLarkFrame::kCmdRunCopy));
  ASSERT_EQ(set.window.runCopies.size(), 1u);
  // The path comes from the window, which was asked to open the copy; the frame itself returns
  // just that the command was taken.
  const fs::path copy = set.window.runCopies[0];
  EXPECT_TRUE(copy.filename().string().starts_with("~DSL")) << copy;
  EXPECT_EQ(copy.extension(), ".qft");
  // The copy lies in a folder its owner alone can enter, apart from the form's own folder.
  EXPECT_EQ(ModeOf(copy.parent_path()), 0700u);
  EXPECT_NE(copy.parent_path(), path.parent_path());
  // The copy carries the caption with the test-run mark; the form keeps its own.
  EXPECT_NE(set.window.runCopyBytes.find("Original (test run)"), std::string::npos);
  EXPECT_EQ(set.frame->GetFrameObject()->m_strTitle, "Original");
  {
    // The copy opened in a frame of its own runs, cannot switch to design
    // and makes no copy of itself; it goes with its document.
    DesignFrameSet run;
    ASSERT_TRUE(run.doc.OpenRunCopy(copy.string()));
    // Asks for design mode outright and then by command, to show that neither takes a temporary
    // copy out of its run.
    run.view.SetDesignFlag(true);
    run.frame->OnCommand(ILarkDesignFrame::kCmdEndRun);
    EXPECT_FALSE(run.view.IsDesignMode());
    EXPECT_TRUE(run.view.IsTemporaryForm());
    EXPECT_FALSE(run.frame->QueryCommand(ILarkDesignFrame::kCmdEndRun)->enabled);
    EXPECT_FALSE(run.frame->QueryCommand(CLarkFrame::kCmdRunCopy)->enabled);
  }
  EXPECT_FALSE(fs::exists(copy));
  // A copy no frame could open is deleted at once.
  set.window.opensRunCopies = false;
  // The window now refuses to open the copy, so no document would be there to delete it later and
  // the frame has to do so itself.
  set.frame->OnCommand(CLarkFrame::kCmdRunCopy);
  ASSERT_EQ(set.window.runCopies.size(), 2u);
  EXPECT_FALSE(fs::exists(set.window.runCopies[1]));
  // Only a temporary copy is opened past the form folders.
  EXPECT_FALSE(CLarkOleDoc().OpenRunCopy(path.string()));
}

TEST_F(DesignFrameServicesTest, TheStatusBarAndTheRulersShowTheTrackedRectangle) {
  DesignFrameSet set;
  set.view.SetDesignFlag(true);
  // The status text gives left and top and then width by height: for 10, 20, 40, 60 the size is 40
  // - 10 = 30 by 60 - 20 = 40.
  set.view.SendStatusMessage(kLarkMsgShowRect, 1, {10, 20, 40, 60});
  EXPECT_EQ(set.window.status, "10, 20   30 x 40");
  set.frame->ShowIdleStatus();
  EXPECT_EQ(set.window.status, "Ready");
  CLarkViewTrackerHost host(set.view);
  // The tracker's path ends in the same text, here 25 - 5 = 20 by 36 - 6 = 30, and marks the
  // rulers as well.
  host.ShowTrackedRect({5, 6, 25, 36});
  EXPECT_EQ(set.window.status, "5, 6   20 x 30");
  ASSERT_TRUE(set.window.marked.has_value());
  // The rulers are marked in device units, so the expected rectangle goes through the host's own
  // conversion.
  EXPECT_EQ(*set.window.marked, host.TrackToDevice({5, 6, 25, 36}));
}

}  // namespace

namespace {

class TestRunFrameWindow : public ILarkRunFrameWindow {
public:
  void SetTitle(const std::string& text) override { title = text; }
  void PostClose() override { ++closes; }
  std::string title;
  int closes = 0;
};

TEST_F(DesignFrameTest, ARunFrameRunsItsFormAmongTheOpenRunFrames) {
  const fs::path path = MakeForm("Running");
  // Compared by difference, so that run frames open elsewhere in the process do not upset the
  // count.
  const std::size_t before = LarkGetSettings()->m_runFrames.size();
  {
    LarkOleTestView view;
    view.CreateViewOb();
    view.RegisterObjectKinds();
    view.RegisterKind(CLarkOleView::kTextKind, LarkOleTestText::kClass);
    CLarkOleDoc doc;
    TestRunFrameWindow window;
    // The frame enters itself in the settings' list when it is built and leaves it when it is
    // destroyed, which the check after this block relies on.
    CLarkFormRunFrame frame(view, doc, window);
    ASSERT_EQ(LarkGetSettings()->m_runFrames.size(), before + 1);
    EXPECT_EQ(LarkGetSettings()->m_runFrames.back(), &frame);
    ASSERT_TRUE(frame.Open(path.string()));
    EXPECT_FALSE(view.IsDesignMode());
    EXPECT_EQ(window.title, "Running");
    EXPECT_EQ(view.Objects().GetCount(), 2u);
    // Data changed while running is recorded at closing, without a question in record mode 2.
    view.GetViewObject()->m_nAutoRecord = 2;
    view.SetModified(true);
    EXPECT_TRUE(frame.AnyViewHeld());
    EXPECT_TRUE(frame.CanClose());
    // No message box was shown, so the changed data was dealt with silently.
    EXPECT_TRUE(ui_.shown().empty());
    EXPECT_TRUE(frame.IsClosing());
    // Shut down by hand before the block ends, as no DesignFrameSet does it here.
    view.Shutdown();
  }
  EXPECT_EQ(LarkGetSettings()->m_runFrames.size(), before);
  // A form that cannot be opened leaves the frame without a form.
  LarkOleTestView view;
  view.CreateViewOb();
  CLarkOleDoc doc;
  TestRunFrameWindow window;
  CLarkFormRunFrame frame(view, doc, window);
  // A missing file is reported by the answer false, and the view can still be shut down in the
  // usual way.
  EXPECT_FALSE(frame.Open((dir_ / "missing.qft").string()));
  view.Shutdown();
}

}  // namespace
