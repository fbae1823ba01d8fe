// The design frame's form and script panes (command 60599): the editor
// filled on entering, the texts written back on leaving, a handler that
// does not parse keeps the script pane, each pane keeps its own placement.
#include "forms/designer/script/larkscriptview.h"
#include "forms/designer/view/larkdesignscripts.h"
#include "forms/framework/larkformclass.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/runtime/hosted/document/larkoledoc.h"
#include "forms/runtime/hosted/frames/larkframe.h"
#include "forms/runtime/hosted/tests/larkoletestview.h"
#include "platform/os/pvformfilefolders.h"
#include "platform/script/tests/pvscripttestobjects.h"
#include "platform/ui/pvheadlessui.h"
#include "resources/pvresources.h"
#include "script/editctrl/slscriptviewedit.h"
#include "script/engine/slengineerrordlg.h"
#include "script/textblock/tests/textblock_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// One object plays both window roles the frame works with, so a test can read pane changes, ruler
// state, placement and the copy handed over for a run from one place.
class PaneTestWindow : public ILarkFrameWindow, public ILarkPaneWindow {
public:
  void PostCommand(PVUInt32) override {}
  void PostClose() override {}
  void SetTitle(const std::string&) override {}
  std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  void Refresh() override {}
  ILarkDC* GetPreviewSurface() override { return nullptr; }
  void ShowRulers(bool show) override { rulersShown = show; }
  // The copy is read and refused: the frame deletes it.
  bool OpenRunCopy(const std::string& path) override {
    std::ifstream in(path, std::ios::binary);
    // assign replaces the bytes of an earlier run, so runCopyBytes holds the latest copy while
    // runCopies counts them all. They must be read during the call, as the file is gone soon after
    // false is returned.
    runCopyBytes.assign(std::istreambuf_iterator<char>(in), {});
    ++runCopies;
    return false;
  }
  // As the toolkit's frame does, the rulers follow the pane shown.
  void ShowPane(bool script) override {
    panes.push_back(script);
    // frame stays null unless a test sets it. Without it the pane is still recorded, but no ruler
    // update follows from here.
    if (frame) frame->UpdateRulers();
  }
  LarkFramePlacement GetPanePlacement() const override { return placement; }
  // The frame's restored placement lands in the same field a test writes to when it moves the
  // window, so placement is where the window stands now, whoever put it there.
  void SetPanePlacement(const LarkFramePlacement& value) override { placement = value; }

  std::vector<bool> panes;  // every pane shown, true for the script pane
  LarkFramePlacement placement{{0, 0, 400, 300}, false, false};
  CLarkFrame* frame = nullptr;
  // Empty until the frame first calls ShowRulers. A comparison with false therefore also proves
  // that the frame has spoken, because an empty optional does not equal false.
  std::optional<bool> rulersShown;
  int runCopies = 0;
  std::string runCopyBytes;
};

class FramePanesTest : public PVScriptEngineTest {
protected:
  void SetUp() override {
    PVScriptEngineTest::SetUp();
    ASSERT_TRUE(pvLoadDefaultResourceCatalog());
    LarkRegisterFrameworkClasses();
    LarkRegisterTestKinds();
    pvSetUserInterface(&ui_);
    // Script error dialogs are answered with kEnd at once, so no test waits for a user.
    CSLEngineErrorDlg::SetRunner([](CSLEngineErrorDlg&) { return CSLEngineErrorDlg::kEnd; });
    view_.CreateViewOb();
    view_.SetScripts(std::make_unique<CLarkDesignScripts>(view_));
    box_ = static_cast<LarkTestBox*>(LarkTestBox::CreateObject());
    box_->m_strName = "Box1";
    view_.AddObject(box_);
    // The code ends in a digit on purpose: digits typed at the end of the body extend the number,
    // so "0" turns MsgBox 1 into MsgBox 10 and each edit can be read off the text.
    box_->m_bindClick.SetCode("MsgBox 1");
    edit_.Initialize(false);
    // edit_ was built with a reference to editor_, and here editor_ gets edit_ in return. TearDown
    // must undo this link, because edit_ is declared later and so is destroyed before editor_.
    editor_.SetEditCtrl(&edit_);
  }
  void TearDown() override {
    editor_.SetEditCtrl(nullptr);
    // The frame was built on the view, document and window, so it goes while all three are still
    // whole, before the scripts are taken out and the view is shut down.
    frame_.reset();
    view_.SetScripts(nullptr);
    view_.Shutdown();
    CSLEngineErrorDlg::SetRunner({});
    pvSetUserInterface(nullptr);
    PVScriptEngineTest::TearDown();
  }
  // Not part of SetUp, so that a test can first look at a frame that has no script editor.
  void Attach() { frame_->Panes().Attach(view_, editor_, window_); }
  void TypeAtBodyEnd(std::u16string_view typed) {
    int start = 0;
    const SLEVENTCODEINFO* shown = editor_.FindShownProcedure(u"Box1", u"OnClick", start);
    ASSERT_NE(shown, nullptr);
    // Declaration and body lengths added to the start give the position after the body; 2 less
    // steps back over the closing line break. With the body "MsgBox 1" and its break, 10
    // characters long, that is 8 characters into the body, right after the 1.
    const int at = start + shown->declarationLength + shown->bodyLength - 2;
    edit_.SetSel(at, at);
    // Characters go in one at a time through OnChar, as typing does, instead of being set as text.
    for (char16_t ch : typed) edit_.OnChar(ch);
  }

  PVHeadlessUserInterface ui_{false};
  LarkOleTestView view_;
  CLarkOleDoc doc_;
  PaneTestWindow window_;
  // Must stay declared after view_, doc_ and window_, since members are built in declaration order
  // and the frame takes all three by reference.
  std::unique_ptr<CLarkFrame> frame_ = std::make_unique<CLarkFrame>(view_, doc_, window_);
  LarkTestBox* box_ = nullptr;
  FakeView editWindow_;
  CLarkScriptView editor_;
  CSLScriptViewEdit edit_{editWindow_, editor_};
};

TEST_F(FramePanesTest, TheScriptPaneIsFilledOnEnteringAndWritesBackOnLeaving) {
  EXPECT_FALSE(frame_->HasScriptEditor());
  // The switching command is off until Attach has given the frame an editor to fill.
  EXPECT_FALSE(frame_->QueryCommand(ILarkDesignFrame::kCmdShowScripts)->enabled);
  Attach();
  ASSERT_TRUE(frame_->HasScriptEditor());
  ASSERT_TRUE(frame_->OnCommand(ILarkDesignFrame::kCmdShowScripts));
  EXPECT_EQ(window_.panes, std::vector<bool>{true});
  EXPECT_EQ(frame_->QueryCommand(ILarkDesignFrame::kCmdShowScripts)->check, 1);
  const std::u16string box = u"Box1", click = u"OnClick";
  ASSERT_TRUE(editor_.ShowProcedure(&box, &click, true));
  TypeAtBodyEnd(u"0");
  // The same command switches back. Leaving is what moves the text from the editor to the object:
  // until now the 0 has been typed into the edit control only.
  frame_->OnCommand(ILarkDesignFrame::kCmdShowScripts);
  EXPECT_EQ(window_.panes, (std::vector<bool>{true, false}));
  EXPECT_EQ(box_->m_bindClick.m_strText, "MsgBox 10");
  EXPECT_EQ(editor_.ObjectCount(), 0u) << "the editor is emptied with the form pane";
  // Back in the script pane, the handler left is shown again.
  frame_->OnCommand(ILarkDesignFrame::kCmdShowScripts);
  EXPECT_EQ(editor_.ShownObject(), u"Box1");
  EXPECT_EQ(editor_.ShownProcedure(), u"OnClick");
  // Closing from the script pane: its edits are the form's and the save question comes.
  TypeAtBodyEnd(u"5");
  // Clearing the flag makes CanClose start from a document marked unmodified while the editor
  // still holds the typed 5.
  doc_.SetModifiedFlag(false);
  frame_->CanClose();
  // The 10 written back earlier was loaded again on entering, and the 5 went behind it: 105.
  // Unlike a pane switch, CanClose takes over the text without emptying the editor.
  EXPECT_EQ(box_->m_bindClick.m_strText, "MsgBox 105");
  EXPECT_EQ(editor_.ShownObject(), u"Box1") << "the editor goes on where it was";
}

TEST_F(FramePanesTest, ADoubleClickedObjectsCodeIsShownInTheScriptPane) {
  Attach();
  EXPECT_EQ(frame_->GetScriptEditor(), &editor_);
  frame_->OnCommand(ILarkDesignFrame::kCmdShowScripts);
  // A guard for the checks below: if entering the pane already showed Box1, they would pass
  // without ShowObjectScripts doing anything.
  ASSERT_NE(editor_.ShownObject(), u"Box1");
  // The request is made to the view and the result is read from the editor, so the whole way
  // between the two is covered.
  view_.ShowObjectScripts("Box1");
  EXPECT_EQ(editor_.ShownObject(), u"Box1");
  EXPECT_EQ(editor_.ShownProcedure(), u"OnClick");
}

TEST_F(FramePanesTest, ASavedAndReopenedFormKeepsTheEditedHandlerAndItsBreakpoint) {
  // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable array.
  // Afterwards it holds the name of the new folder.
  char pattern[] = "/tmp/qn-framepanes-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path dir = pattern;
  pvSetFormFileFolders({dir});
  box_->m_bindClick.SetCode("MsgBox 1\r\nMsgBox 2");
  Attach();
  frame_->OnCommand(ILarkDesignFrame::kCmdShowScripts);
  const std::u16string box = u"Box1", click = u"OnClick";
  ASSERT_TRUE(editor_.ShowProcedure(&box, &click, true));
  TypeAtBodyEnd(u"0");
  int start = 0;
  // Only start is wanted here. Its line is the declaration, the next one MsgBox 1 and the one
  // after that MsgBox 20, hence the 2 added when the breakpoint is set.
  editor_.FindShownProcedure(box, click, start);
  // On the second code line.
  edit_.ModifyLineFlags(edit_.LineFromChar(start) + 2, CSRScriptEditCtrl::kBreakpoint, CSRScriptEditCtrl::kSetFlags);
  // Going back to the form pane before saving hands the text and the breakpoint to the handler,
  // which is what DoSave then writes.
  frame_->OnCommand(ILarkDesignFrame::kCmdShowScripts);
  const std::string path = (dir / "scripted.qft").string();
  ASSERT_TRUE(doc_.DoSave(path, true));

  LarkOleTestView reopened;
  reopened.CreateViewOb();
  reopened.RegisterObjectKinds();
  CLarkOleDoc document;
  PaneTestWindow window;
  {
    // The inner block ends the frame's life before the reopened view is shut down, the same order
    // as in TearDown.
    CLarkFrame frame(reopened, document, window);
    ASSERT_TRUE(document.OnOpenDocument(path));
    auto* object = dynamic_cast<LarkTestBox*>(reopened.FindObject("Box1"));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->m_bindClick.m_strText, "MsgBox 1\r\nMsgBox 20");
    ASSERT_EQ(object->m_bindClick.m_items.size(), 1u);
    // The breakpoint set on an editor line comes back as the handler's single item, with the
    // lowest bit of c set.
    EXPECT_EQ(object->m_bindClick.m_items[0].c & 1, 1);
    // b counts characters in the handler's own text, without the declaration line: 8 for MsgBox 1
    // and 2 for the line break put the second line at 10.
    EXPECT_EQ(object->m_bindClick.m_items[0].b, int(std::string("MsgBox 1\r\n").size()));
  }
  reopened.Shutdown();
  pvSetFormFileFolders({});
  std::filesystem::remove_all(dir);
}

TEST_F(FramePanesTest, AHandlerThatDoesNotParseKeepsTheScriptPaneAndTheRun) {
  box_->m_bindClick.SetCode("If Then");
  Attach();
  frame_->OnCommand(ILarkDesignFrame::kCmdShowScripts);
  const std::u16string box = u"Box1", click = u"OnClick";
  ASSERT_TRUE(editor_.ShowProcedure(&box, &click, true));
  // This asks to leave the pane. The text does not parse, so the frame refuses and the window
  // hears nothing of a form pane; the last check sees the single true from entering.
  frame_->OnCommand(ILarkDesignFrame::kCmdShowScripts);
  EXPECT_TRUE(frame_->Panes().IsScriptPaneShown());
  frame_->OnCommand(ILarkDesignFrame::kCmdEndRun);
  EXPECT_TRUE(view_.IsDesignMode()) << "the run starts only from the form pane";
  EXPECT_EQ(window_.panes, std::vector<bool>{true});
}

TEST_F(FramePanesTest, TheRulersShowOverTheFormPaneOnly) {
  // Without this link ShowPane would not call UpdateRulers, and the rulers could not follow the
  // pane.
  window_.frame = frame_.get();
  Attach();
  frame_->OnCommand(ILarkDesignFrame::kCmdShowScripts);
  EXPECT_EQ(window_.rulersShown, false) << "the script pane hides them";
  // Switched off and on again while the script pane shows, they stay hidden.
  for (const int check : {0, 1}) {
    SCOPED_TRACE(check);
    ASSERT_TRUE(frame_->QueryCommand(CLarkFrame::kCmdRulers)->enabled);
    EXPECT_TRUE(frame_->OnCommand(CLarkFrame::kCmdRulers));
    // The check mark shows the setting, not what is visible: it goes to 0 and back to 1 while
    // rulersShown stays false throughout.
    EXPECT_EQ(frame_->QueryCommand(CLarkFrame::kCmdRulers)->check, check);
    EXPECT_EQ(window_.rulersShown, false);
  }
  frame_->OnCommand(ILarkDesignFrame::kCmdShowScripts);
  EXPECT_EQ(window_.rulersShown, true) << "back over the form pane";
  // Switched off over the script pane, they stay off over the form pane.
  frame_->OnCommand(ILarkDesignFrame::kCmdShowScripts);
  // The loop left the setting at 1, so a single press here switches it to 0. Nothing changes on
  // screen until the form pane is back.
  frame_->OnCommand(CLarkFrame::kCmdRulers);
  frame_->OnCommand(ILarkDesignFrame::kCmdShowScripts);
  EXPECT_EQ(window_.rulersShown, false);
  EXPECT_EQ(window_.panes, (std::vector<bool>{true, false, true, false}));
}

TEST_F(FramePanesTest, ATestRunStartedFromTheScriptPaneRunsTheTextBeingEdited) {
  Attach();
  frame_->OnCommand(ILarkDesignFrame::kCmdShowScripts);
  const std::u16string box = u"Box1", click = u"OnClick";
  ASSERT_TRUE(editor_.ShowProcedure(&box, &click, true));
  TypeAtBodyEnd(u"7");
  ASSERT_TRUE(frame_->QueryCommand(CLarkFrame::kCmdRunCopy)->enabled);
  EXPECT_TRUE(frame_->OnCommand(CLarkFrame::kCmdRunCopy));
  ASSERT_EQ(window_.runCopies, 1);
  // The typed 7 is found in the raw bytes of the copy although the script pane was not left, so
  // the command takes over the pending text before it writes the file.
  EXPECT_NE(window_.runCopyBytes.find("MsgBox 17"), std::string::npos);
  EXPECT_TRUE(frame_->Panes().IsScriptPaneShown());
  EXPECT_EQ(editor_.ShownObject(), u"Box1") << "the editor goes on where it was";
  EXPECT_EQ(editor_.ShownProcedure(), u"OnClick");
}

TEST_F(FramePanesTest, EachPaneKeepsTheFramesPlacementOfItsOwn) {
  Attach();
  const LarkFramePlacement form = window_.placement;
  frame_->OnCommand(ILarkDesignFrame::kCmdShowScripts);
  EXPECT_EQ(window_.placement, form) << "the script pane first opens as the form stood";
  const LarkFramePlacement script{{20, 30, 700, 500}, false, false};
  // Writing the field directly stands for the user moving and sizing the window. The frame learns
  // of it only when it asks for the placement at the next switch.
  window_.placement = script;
  frame_->OnCommand(ILarkDesignFrame::kCmdShowScripts);
  EXPECT_EQ(window_.placement, form);
  frame_->OnCommand(ILarkDesignFrame::kCmdShowScripts);
  EXPECT_EQ(window_.placement, script);
  // A maximised form pane shows the script pane maximised too.
  frame_->OnCommand(ILarkDesignFrame::kCmdShowScripts);
  window_.placement.maximised = true;
  frame_->OnCommand(ILarkDesignFrame::kCmdShowScripts);
  EXPECT_TRUE(window_.placement.maximised);
  // Only the maximised state is carried across. The normal rectangle is still the script pane's
  // own, 20, 30, 700, 500, so restoring the window does not give it the form's size.
  EXPECT_EQ(window_.placement.normal, script.normal);
}

}  // namespace
