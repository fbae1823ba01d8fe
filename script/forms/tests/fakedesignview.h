/*
 * Plays the window side of a design view so that tests can drive a forms module without a display.
 * What the module asks of frames, panes and views is stored in public records, which a test reads
 * back or changes as a user would. FrameOf and ViewOf choose the record, and with a single frame
 * both views lead to the same one. The code view is made on request and owned by the code pointer
 * until DestroyCodeView or the test resets it.
 */
#pragma once

#include "fakeformdlg.h"

#include "script/editctrl/slscriptsyntaxview.h"
#include "script/editctrl/slscriptviewedit.h"
#include "script/forms/slformdesignview.h"
#include "script/textblock/tests/textblock_fixture.h"

#include <memory>
#include <string>
#include <vector>

// A design view without a window system: a form dialog as its form
// window, frames and views as records, and a code view with an editor
// control of its own. With multipleDocument false the code view shares
// the design view's frame.
class FakeDesignView final : public SLFormDesignView {
public:
  struct Frame {
    bool visible = true;
    bool maximized = false;
    SLWindowPlacement placement;
    int activations = 0;
  };
  struct View {
    int paneId = kSLPaneFirst;
    bool shown = true;
    bool enabled = true;
  };
  // The code view and its editor, as a window would hold them.
  struct CodeWindow : CSLScriptSyntaxView {
    CodeWindow() {
      edit.Initialize(false);
      SetEditCtrl(&edit);
    }
    // Listeners are told while the editor is still attached. The editor is then detached because
    // it is a member and is destroyed before the base class that points to it.
    ~CodeWindow() override {
      Notify(kDestroyed);
      SetEditCtrl(nullptr);
    }
    FakeView window;
    // Declared after the window because it is built with a reference to it, and so is also
    // destroyed before it.
    CSLScriptViewEdit edit{window, *this};
  };

  explicit FakeDesignView(bool multipleDocument) : multipleDocument_(multipleDocument) {
    form.CreateDialogWindow();
  }

  // With one frame, showing, moving or activating the code view's frame acts on designFrame, and
  // codeFrame stays untouched.
  Frame& FrameOf(SLFormView view) { return view == SLFormView::kCode && multipleDocument_ ? codeFrame : designFrame; }
  const Frame& FrameOf(SLFormView view) const {
    return view == SLFormView::kCode && multipleDocument_ ? codeFrame : designFrame;
  }
  View& ViewOf(SLFormView view) { return view == SLFormView::kCode ? codeViewState : designViewState; }
  const View& ViewOf(SLFormView view) const { return view == SLFormView::kCode ? codeViewState : designViewState; }
  // The line of the code view's editor that holds the caret.
  std::u16string CaretLineText() const {
    int a = 0, b = 0;
    code->edit.GetSel(a, b);
    const std::u16string text(code->edit.TextBlock().Text());
    // The search starts before the caret. In "ab\r\ncd\r\n" with the caret at 5, it finds the line
    // feed at 3, so the line starts at 4 and ends before the carriage return at 6, giving "cd". A
    // caret at 0 is handled apart because a - 1 would be negative.
    const std::size_t start = text.rfind(u'\n', a == 0 ? 0 : a - 1);
    const std::size_t from = start == std::u16string::npos || a == 0 ? 0 : start + 1;
    // On a last line without a carriage return, find gives npos and substr stops at the end of the
    // text.
    return text.substr(from, text.find(u'\r', from) - from);
  }

  CSLFormWnd* GetFormWindow() const override { return const_cast<FakeFormDlg*>(&form); }
  void UpdateView() override { ++updates; }
  bool IsMultipleDocumentMain() const override { return multipleDocument_; }
  // The frame record starts afresh, so it has a placement other than the default only if the
  // caller passes one. The returned view stays owned by this object.
  CSLScriptView* CreateCodeFrame(const SLWindowPlacement* placement) override {
    code = std::make_unique<CodeWindow>();
    codeFrame = Frame{};
    if (placement) codeFrame.placement = *placement;
    codeViewState = View{};
    return code.get();
  }
  // The new view starts hidden in the second pane, and the shared frame's record is kept. Bringing
  // it to the front is left to the module.
  CSLScriptView* CreateCodeViewInDesignFrame() override {
    code = std::make_unique<CodeWindow>();
    codeViewState = View{kSLPaneSecond, false, true};
    return code.get();
  }
  void DestroyCodeView(bool) override { code.reset(); }
  void EnableCodeBreakpoints(bool enable) override { breakpointsEnabled = enable; }
  void RefreshCodeDocument() override { ++codeRefreshes; }
  bool IsFrameMaximized(SLFormView view) const override { return FrameOf(view).maximized; }
  bool IsFrameVisible(SLFormView view) const override { return FrameOf(view).visible; }
  void ShowFrame(SLFormView view, bool show) override { FrameOf(view).visible = show; }
  void ActivateFrame(SLFormView view) override {
    FrameOf(view).visible = true;
    ++FrameOf(view).activations;
  }
  SLWindowPlacement GetFramePlacement(SLFormView view) const override { return FrameOf(view).placement; }
  void SetFramePlacement(SLFormView view, const SLWindowPlacement& placement) override {
    FrameOf(view).placement = placement;
  }
  void RecalcFrameLayout(SLFormView) override {}
  int GetPaneId(SLFormView view) const override { return ViewOf(view).paneId; }
  void SetPaneId(SLFormView view, int id) override { ViewOf(view).paneId = id; }
  void ShowView(SLFormView view, bool show) override { ViewOf(view).shown = show; }
  void EnableView(SLFormView view, bool enable) override { ViewOf(view).enabled = enable; }
  void MakeActiveView(SLFormView view) override { active = view; }
  void RepaintView(SLFormView) override {}
  // Acts as a dialog that was accepted; objectsDialogRuns decides whether it also asks for the
  // script to be run.
  bool EditModuleObjects(CSLModule&, bool& run) override {
    ++objectDialogs;
    run = objectsDialogRuns;
    return true;
  }

  // Declared before the code view, so the code view is destroyed first and the form still exists
  // when it reports its end.
  FakeFormDlg form;
  std::unique_ptr<CodeWindow> code;
  Frame designFrame;
  Frame codeFrame;
  View designViewState;
  View codeViewState;
  SLFormView active = SLFormView::kDesign;
  bool breakpointsEnabled = true;
  bool objectsDialogRuns = false;
  int updates = 0;
  int codeRefreshes = 0;
  int objectDialogs = 0;

private:
  bool multipleDocument_;
};
