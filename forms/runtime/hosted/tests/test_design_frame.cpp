#include "forms/designer/view/larkdesigncommandids.h"
#include "forms/framework/larkformclass.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/util/larkflexsize.h"
#include "forms/framework/controlkinds/larkgenericocx.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/kinds/larktextob.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/runtime/file/qftformload.h"
#include "forms/runtime/hosted/document/larkoledoc.h"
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

namespace fs = std::filesystem;

namespace {

// The frame's window in memory: posted commands wait until the test runs them.
class TestFrameWindow : public ILarkFrameWindow {
public:
  void PostCommand(PVUInt32 id) override { posted.push_back(id); }
  void PostClose() override { ++closes; }
  void SetTitle(const std::string& text) override { title = text; }
  std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&, const std::string&) override {
    return savePath;
  }
  void Refresh() override { ++refreshes; }
  ILarkDC* GetPreviewSurface() override { return nullptr; }
  std::vector<PVUInt32> posted;
  int closes = 0, refreshes = 0;
  std::string title;
  std::optional<std::string> savePath;
};

// A design frame over a test view and its document, as the toolkit's frame holds them.
struct DesignFrameSet {
  DesignFrameSet() {
    view.CreateViewOb();
    view.RegisterObjectKinds();
    view.RegisterKind(CLarkOleView::kTextKind, LarkOleTestText::kClass);
  }
  ~DesignFrameSet() {
    frame.reset();
    view.Shutdown();
  }
  LarkOleTestView view;
  CLarkOleDoc doc;
  TestFrameWindow window;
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
    char pattern[] = "/tmp/qn-designframe-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    pvSetFormFileFolders({dir_});
    LarkGetSettings()->m_strFormDir = dir_.string();
  }
  void TearDown() override {
    pvSetFormFileFolders({});
    pvSetUserInterface(nullptr);
    LarkGetSettings()->m_strFormDir = ".";
    std::error_code error;
    fs::remove_all(dir_, error);
  }
  // A form of two texts with the caption, saved through a design frame.
  fs::path MakeForm(const std::string& caption) {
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
  static std::size_t ObjectsIn(const fs::path& path) {
    LarkOleTestView view;
    const QftLoadedForm loaded = QftLoadFormFile(path.string(), view);
    const std::size_t count = view.Objects().GetCount();
    view.Shutdown();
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

  set.view.SetCurrentIndex(0);
  EXPECT_TRUE(set.frame->QueryCommand(LarkDesignCommand::kDelete)->enabled);
  EXPECT_TRUE(set.frame->OnCommand(LarkDesignCommand::kDelete));
  EXPECT_EQ(set.view.Objects().GetCount(), 1u);
  EXPECT_TRUE(set.doc.IsModified());
  EXPECT_TRUE(set.frame->OnCommand(LarkDesignCommand::kUndo));
  EXPECT_EQ(set.view.Objects().GetCount(), 2u);
  EXPECT_TRUE(set.frame->OnCommand(LarkDesignCommand::kRedo));
  EXPECT_EQ(set.view.Objects().GetCount(), 1u);

  EXPECT_TRUE(set.frame->OnCommand(CLarkOleDoc::kCmdSave));
  EXPECT_FALSE(set.doc.IsModified());
  EXPECT_EQ(ObjectsIn(path), 1u);

  // Closing an unmodified form asks nothing.
  EXPECT_TRUE(set.frame->CanClose());
  EXPECT_TRUE(ui_.shown().empty() || ui_.shown().back().text.find(u"Save changes") == std::u16string::npos);
}

TEST_F(DesignFrameTest, SelectAndThePaletteIdsAreTools) {
  DesignFrameSet set;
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
  explicit FrameEditControl(std::vector<std::string>& calls) : m_calls(calls) {}
  void Show(const LarkRect&, const LarkLogFont&, bool, PVUInt32, const std::string& shown) override { text = shown; }
  std::string GetText() const override { return "Typed"; }
  void Clear() override { m_calls.push_back("clear"); }
  void Copy() override { m_calls.push_back("copy"); }
  void Cut() override { m_calls.push_back("cut"); }
  void Paste() override { m_calls.push_back("paste"); }
  void Undo() override { m_calls.push_back("undo"); }
  void NewLine() override {}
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
  set.view.SetDesignWindow(&window);
  auto* text = static_cast<CTextOb*>(CTextOb::CreateObject());
  text->m_strText = "Old";
  text->m_font.m_logFont.lfHeight = -12;
  text->SetRect({20, 20, 120, 40});
  ASSERT_TRUE(set.view.AddObject(text, true, false));
  ASSERT_TRUE(set.view.InPlaceEdit().StartEdit({}, text, CLarkInPlaceEdit::kVkDelete));
  for (const PVUInt32 id : {57634u, 57635u, 57637u, 57632u, 57643u}) EXPECT_TRUE(set.frame->OnCommand(id)) << id;
  EXPECT_EQ(window.calls, (std::vector<std::string>{"copy", "cut", "paste", "clear", "undo"}));
  EXPECT_TRUE(set.view.IsInPlaceEditOpen());
  EXPECT_EQ(set.view.Objects().GetCount(), 1u) << "Cut went to the edit, not to the form";

  // Save only ends the edit, taking its text: nothing is written.
  EXPECT_TRUE(set.frame->OnCommand(CLarkOleDoc::kCmdSave));
  EXPECT_FALSE(set.view.IsInPlaceEditOpen());
  EXPECT_EQ(text->m_strText, "Typed");
  EXPECT_TRUE(set.doc.GetPathName().empty());
  set.view.SetDesignWindow(nullptr);
}

TEST_F(DesignFrameTest, ActiveXToolsMakeTheirObjectsThroughTheObjectBar) {
  const fs::path path = dir_ / "registry";
  PVRegistry registry(path.string());
  PVAppProfile profile(registry, u"Quenta");
  const std::string clsid = "{0000ABCD-0000-4000-8000-000000000001}";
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
    set.frame->Bars().SetWindow(&bars);
    set.frame->Bars().OnActivateForm(true, false);
    ASSERT_NE(set.frame->Bars().GetObjectBar(), nullptr);
    CLarkOb* object = set.view.CreateObjectForCommand(60496);
    auto* ocx = dynamic_cast<CGenericOcx*>(object);
    ASSERT_NE(ocx, nullptr);
    EXPECT_EQ(pvToUtf8(pvFormatGuid(ocx->m_clsid)), clsid);
    EXPECT_EQ(ocx->m_strNameStem, "Calendar");
    EXPECT_EQ(ocx->m_strDisplayName, "Calendar Control");
    object->Discard();
    EXPECT_EQ(set.view.CreateObjectForCommand(60497), nullptr) << "no entry";
    EXPECT_EQ(set.view.CreateObjectForCommand(60527), nullptr);
    set.frame->Bars().SetWindow(nullptr);
  }
  LarkSetFormsProfile(nullptr);
}

TEST_F(DesignFrameTest, ARunEndsWithTheDesignStateItStartedFrom) {
  const fs::path path = MakeForm("Run me");
  DesignFrameSet set;
  ASSERT_TRUE(set.doc.OnOpenDocument(path.string()));
  set.view.SetDesignFlag(true);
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
  class SayNo : public PVHeadlessUserInterface {
  public:
    SayNo() : PVHeadlessUserInterface(false) {}
    int ShowMessageBox(std::u16string_view, std::u16string_view, unsigned) override { return pvid::kNo; }
  } no;
  pvSetUserInterface(&no);
  set.frame->OnCommand(ILarkDesignFrame::kCmdEndRun);
  EXPECT_FALSE(set.view.IsDesignMode());
  EXPECT_EQ(set.view.Objects().GetCount(), 2u);
  set.frame->OnCommand(ILarkDesignFrame::kCmdEndRun);
  EXPECT_EQ(ObjectsIn(path), 2u);
  pvSetUserInterface(&ui_);
}

}  // namespace

namespace {

// Undo puts back a new view object while a push button rejoins the form and
// asks the view for its scaling: the view object it reads is still alive.
TEST_F(DesignFrameTest, UndoingADeletedPushButtonReadsNoViewObjectItReplaced) {
  LarkRegisterKindClasses();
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
  ASSERT_TRUE(reopened.frame->OnCommand(LarkDesignCommand::kUndo));
  ASSERT_EQ(reopened.view.Objects().GetCount(), 1u);
  EXPECT_EQ(reopened.view.Objects()[0]->m_strName, "Button1");
}

}  // namespace
