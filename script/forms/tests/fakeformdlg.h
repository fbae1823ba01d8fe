/*
 * Replaces a form dialog's window with plain fields, so that the dialog's real logic runs in a
 * test. Creating and destroying the window switch the alive flag, and destruction goes on to
 * OnDestroyed so that the driver and control window are let go. The modal loop is a single call of
 * the test's callback.
 */
#pragma once

#include "script/forms/slformdlg.h"

#include <functional>
#include <string>
#include <vector>

// A form dialog without a window system: it records what the logic asks
// of its window, and its modal loop runs the test's steps.
class FakeFormDlg : public CSLFormDlg {
public:
  bool alive = false;
  bool shown = false;
  std::u16string title;
  SLFormRect rect{0, 0, 300, 150};
  PVInt32 textHeight = 16;
  PVFmControl* focused = nullptr;
  std::vector<std::pair<char, unsigned>> timers;  // 's'et or 'k'illed, id
  std::vector<int> posted;
  std::vector<ULONG> controlCommands;
  std::function<void()> duringModalLoop;
  // Hears every dialog made as another of this kind (a test run's).
  static inline std::function<void(FakeFormDlg&)> onNewDialog;
  int modalResult = -1;
  bool inModalLoop = false;

  SLFormRect GetRectInParent() const override { return rect; }
  // Hiding the form, with a null pointer, keeps the last rectangle. The focus is dropped either
  // way, since the focused control may belong to the form shown before.
  void ShowForm(PVFmForm* form, const SLFormRect& at) override {
    if (form) rect = at;
    focused = nullptr;
  }
  void OnControlChanged(PVFmControl*, DISPID) override {}
  PVFmControl* FocusedControl() const override { return focused; }
  void FocusControl(PVFmControl& control) override { focused = &control; }
  // Copy, cut and paste are reported as supported and enabled, any other command as supported
  // only.
  DWORD QueryControlCommand(PVFmControl&, ULONG command) override {
    const bool edit = command == kPVFmCmdCopy || command == kPVFmCmdCut || command == kPVFmCmdPaste;
    return kPVFmCmdSupported | (edit ? kPVFmCmdEnabled : 0);
  }
  void ExecControlCommand(PVFmControl&, ULONG command) override { controlCommands.push_back(command); }

  bool IsWindowAlive() const override { return alive; }
  std::u16string GetTitle() const override { return title; }
  void SetTitle(std::u16string_view text) override { title = text; }
  void SetFormTimer(unsigned id, unsigned) override { timers.emplace_back('s', id); }
  void KillFormTimer(unsigned id) override { timers.emplace_back('k', id); }
  void PostMainWindowCommand(int id) override { posted.push_back(id); }
  void ActivateParentFrame() override {}
  void PostCloseToParentFrame() override {}
  // The flag falls first, so code reached from OnDestroyed already sees a dead window and does not
  // ask to destroy it again.
  void DestroyFormWindow() override {
    alive = false;
    OnDestroyed();
  }
  void EndModalLoop(int result) override {
    modalResult = result;
    inModalLoop = false;
  }
  PVInt32 GetTextHeight() const override { return textHeight; }
  void FitToControlWindow(const SLFormRect&) override {}
  void RequestClose() override { OnCloseRequest(); }
  void ShowDesignMenu(int, int) override {}
  void ShowFormWindow(bool) override {}
  void EnableFormWindow(bool) override {}
  void SetRedraw(bool) override {}

  // The hook runs before the caller receives the dialog, so a test can set duringModalLoop in
  // time. It is static and outlives a test unless it is cleared.
  CSLFormDlg* NewDialogOfSameKind() const override {
    auto* dialog = new FakeFormDlg();
    if (onNewDialog) onNewDialog(*dialog);
    return dialog;
  }

  bool CreateDialogWindow() override {
    alive = true;
    return ControlWindow().CreateControl({}, rect);
  }
  void CenterAndShow() override { shown = true; }
  void BeginModal() override {}
  // Runs the steps once and returns instead of waiting. If they do not call EndModalLoop, the
  // result is the value left from before, -1 at first, and inModalLoop stays true.
  int RunModalLoop() override {
    inModalLoop = true;
    if (duringModalLoop) duringModalLoop();
    return modalResult;
  }
  void EndModalState() override {}
};
