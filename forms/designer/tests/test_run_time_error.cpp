// A running form's script errors in the design view's "Run-Time Error" dialog.
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/designer/view/larkdesignscripts.h"
#include "forms/runtime/view/run/larkruntypes.h"
#include "script/engine/slengineerrordlg.h"

namespace {

// Replaces the dialog with a runner that notes what it was asked to show and returns answer_. A
// test must therefore set answer_ before it raises the error.
class RunTimeErrorTest : public DesignViewTest {
protected:
  void SetUp() override {
    DesignViewTest::SetUp();
    auto scripts = std::make_unique<CLarkDesignScripts>(view_);
    // The view owns the scripts after the move, so scripts_ is only a borrowed pointer that must
    // not be used once the view has let go of them.
    scripts_ = scripts.get();
    view_.SetScripts(std::move(scripts));
    box_ = Add("Box");
    Add("Other");
    // The lambda captures this fixture. TearDown takes it off again, since the runner is set on
    // the dialog class and would otherwise outlive the test.
    CSLEngineErrorDlg::SetRunner([this](CSLEngineErrorDlg& dialog) {
      shown_.push_back(dialog.GetTemplateId());
      message_ = dialog.GetMessage();
      debugEnabled_ = dialog.IsButtonEnabled(CSLEngineErrorDlg::kDebug);
      return answer_;
    });
  }
  void TearDown() override {
    CSLEngineErrorDlg::SetRunner(nullptr);
    DesignViewTest::TearDown();
  }
  // An error on line 2 of the Box's OnClick handler.
  static LarkRunTimeErrorReport Report() {
    LarkRunTimeErrorReport report;
    // The line in the whole script (7) and the line in the section (2) differ on purpose, so an
    // expectation shows which of them was used.
    report.line = 7;
    report.lineInSection = 2;
    report.objectName = "Box";
    report.eventId = 27257;
    report.text = "< Object: \"Box\", Event: \"OnClick\", Line: 2 >\nType mismatch";
    return report;
  }

  CLarkDesignScripts* scripts_ = nullptr;
  CLarkOb* box_ = nullptr;
  // End is the default answer, so the tests that say nothing about it test End.
  int answer_ = CSLEngineErrorDlg::kEnd;
  std::vector<int> shown_;
  std::u16string message_;
  bool debugEnabled_ = true;
};

}  // namespace

TEST_F(RunTimeErrorTest, AnErrorShowsTheRunTimeDialogWithTheLocatedText) {
  answer_ = CSLEngineErrorDlg::kContinue;
  scripts_->RunState().running = true;
  // Nothing was compiled here, so the error cannot be placed in a section and the message begins
  // with N/A.
  scripts_->ReportScriptError("Type mismatch", 3);
  EXPECT_EQ(shown_, std::vector<int>{CSLEngineErrorDlg::kRunTimeTemplate});
  EXPECT_EQ(message_, u"N/A\nType mismatch") << "no sections: no place in the form";
  EXPECT_FALSE(debugEnabled_) << "Debug needs a debug session";
}

TEST_F(RunTimeErrorTest, ContinueKeepsTheRun) {
  answer_ = CSLEngineErrorDlg::kContinue;
  scripts_->RunState().running = true;
  view_.ApplyMode(false);
  view_.ShowRunTimeError(Report());
  EXPECT_TRUE(scripts_->RunState().endRunPosted) << "no end of the run follows";
  // -99 is the kind when no place is waiting for the focus. After End in a running form it is 2,
  // with the object's name and event id beside it.
  EXPECT_EQ(view_.GetPendingFocusKind(), -99);
  EXPECT_EQ(view_.GetStopState(), 0);
  EXPECT_FALSE(view_.IsDesignMode());
}

TEST_F(RunTimeErrorTest, EndWhileRunningAsksTheRunToStopAndNotesThePlace) {
  scripts_->RunState().running = true;
  view_.ShowRunTimeError(Report());
  EXPECT_EQ(view_.GetStopState(), CLarkRunView::kStopRequested);
  EXPECT_EQ(view_.GetPendingFocusKind(), 2);
  EXPECT_EQ(view_.GetPendingFocusName(), "Box");
  EXPECT_EQ(view_.GetPendingFocusProperty(), 27257u);
}

TEST_F(RunTimeErrorTest, EndReturnsToDesignModeAtTheObjectsEventEditor) {
  view_.ApplyMode(false);
  view_.ShowRunTimeError(Report());
  EXPECT_TRUE(view_.IsDesignMode());
  EXPECT_EQ(view_.GetSingleSelection(), box_);
  EXPECT_EQ(view_.openedEditors, std::vector<std::string>{"Box 27257 2"});
  EXPECT_EQ(view_.GetPendingFocusKind(), -99) << "the pending focus is honoured once";
  EXPECT_TRUE(view_.IsModified()) << "the editor reported a change";
}

TEST_F(RunTimeErrorTest, EndInAModalHostClosesTheFormDialog) {
  view_.SetModalHost(true);
  view_.ShowRunTimeError(Report());
  EXPECT_EQ(view_.toHost, std::vector<PVUInt32>{kLarkMsgClose});
}

TEST_F(RunTimeErrorTest, ATemporaryFormKeepsNoPlaceToReturnTo) {
  view_.SetTemporaryForm(true);
  view_.ApplyMode(false);
  view_.ShowRunTimeError(Report());
  EXPECT_TRUE(view_.IsDesignMode());
  // The report names Box, which does exist in the form, so it is the temporary form alone that
  // keeps the editor from opening.
  EXPECT_TRUE(view_.openedEditors.empty());
}
