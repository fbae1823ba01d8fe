#pragma once

#include "script/forms/slformctrlwnd.h"

#include <cstdint>
#include <string>

class CSLArchiveReader;
class CSLArchiveWriter;
class CSLFormWndDriverBase;

// The commands and resources of the form windows.
inline constexpr int kSLFormDesignerResource = 28347;  // context menu and accelerators
inline constexpr int kSLFormVerbPrefixMessage = 28411;
inline constexpr int kSLFormShowCodeCommand = 60780;
inline constexpr int kSLFormControlWindowId = 100;
inline constexpr unsigned kSLFormDriverTimer = 1;
inline constexpr int kSLFormCancelResult = 2;

// A window that shows a form and ties it to a script: it owns the control
// window and the form's script object (FormDriver), relays activation,
// size, timer and script notifications to the driver, keeps the caption a
// script gives the form in the title bar, and writes and reads the form's
// part of a form file. The window system's side is the derived class's.
class CSLFormWnd : protected SLFormCtrlWindow {
public:
  CSLFormWnd();
  CSLFormWnd(const CSLFormWnd&) = delete;
  CSLFormWnd& operator=(const CSLFormWnd&) = delete;
  virtual ~CSLFormWnd();

  CSLFormCtrlWnd& ControlWindow() { return controlWindow_; }
  // The number scripts know the window by (never 0), and the live window of a number.
  PVUInt32 GetWindowHandle() const { return handle_; }
  static CSLFormWnd* FromHandle(PVUInt32 handle);
  // A message a script sends to the window; only those without pointer
  // parameters are answered (WM_CLOSE, WM_SETREDRAW, WM_SHOWWINDOW, WM_ENABLE), others get 0.
  LONG OnScriptMessage(PVUInt32 message, LONG wParam, LONG lParam);
  PVFmForm* GetForm() const { return controlWindow_.GetForm(); }
  bool IsDesignMode() const { return controlWindow_.IsDesignMode(); }

  // The script object.
  using DriverFactory = CSLFormWndDriverBase* (*)();
  void SetDriverFactory(DriverFactory factory) { driverFactory_ = factory; }
  DriverFactory GetDriverFactory() const { return driverFactory_; }
  bool AttachDriver();
  void ReleaseDriver();
  CSLFormWndDriverBase* GetDriver() const { return driver_; }

  void SetFixedPosition(bool on) { fixedPosition_ = on; }
  bool IsFixedPosition() const { return fixedPosition_; }
  void SetFramed(bool on) { framed_ = on; }
  bool IsFramed() const { return framed_; }
  void SetDeletesItself(bool on) { deletesItself_ = on; }
  bool DeletesItself() const { return deletesItself_; }
  bool IsModal() const { return modal_; }

  virtual void NotifyActivation(bool active);
  virtual void NotifyScriptStarted();
  virtual void NotifyScriptPaused();
  virtual void NotifyScriptResumed();
  virtual void NotifyScriptStopped();
  virtual int DoModal() { return -1; }
  virtual void StopScript() {}
  virtual void RunScript() {}
  virtual void CloseForm();
  virtual void SyncCaption();
  virtual void OnDesignModeChanged() {}
  virtual void EndModal(int result);

  // Window events, from the derived class.
  void OnSized(int width, int height);
  void OnTimer(unsigned id);
  void OnActivated(bool active);
  void OnDestroyed();
  // A double click in design mode; true when it was taken (command 60780 posted).
  bool OnDesignDoubleClick();
  // Which pop-up of the designer menu a right click shows: 0 with a
  // selection (designer command 12 enabled), 1 without; -1 when the form
  // is not being designed.
  int ContextMenuPopup() const;
  // The command routing: the driver, then the window, then the control window.
  bool OnCmdMsg(int id, int code, SLCommandState* state);

  // The form's part of a form file.
  void WriteFormState(CSLArchiveWriter& archive);
  void ReadFormState(CSLArchiveReader& archive);

  // What the window system provides.
  virtual bool IsWindowAlive() const = 0;
  virtual std::u16string GetTitle() const = 0;
  virtual void SetTitle(std::u16string_view title) = 0;
  virtual void SetFormTimer(unsigned id, unsigned milliseconds) = 0;
  virtual void KillFormTimer(unsigned id) = 0;
  virtual void PostMainWindowCommand(int id) = 0;
  virtual void ActivateParentFrame() = 0;
  virtual void PostCloseToParentFrame() = 0;
  virtual void DestroyFormWindow() = 0;
  virtual void EndModalLoop(int result) = 0;
  // The default GUI font's height, which form files keep the form's size relative to.
  virtual PVInt32 GetTextHeight() const = 0;
  // Makes the client area exactly the control window's size.
  virtual void FitToControlWindow(const SLFormRect& rect) = 0;
  virtual void RequestClose() = 0;
  // The designer's context menu at a point of the screen (ContextMenuPopup's pop-up).
  virtual void ShowDesignMenu(int screenX, int screenY) = 0;
  virtual void ShowFormWindow(bool show) = 0;
  virtual void EnableFormWindow(bool enable) = 0;
  virtual void SetRedraw(bool on) = 0;

protected:
  std::u16string GetParentTitle() const override { return GetTitle(); }
  void SetParentTitle(std::u16string_view title) override { SetTitle(title); }
  void OnFormPropertyChanged(DISPID property) override;
  void SetModal(bool on) { modal_ = on; }
  // Lets go of the driver for good: it no longer reaches this window.
  void ForgetDriver();

private:
  CSLFormCtrlWnd controlWindow_{*this};
  bool fixedPosition_ = false;
  bool captionSyncBusy_ = false;
  bool modal_ = false;
  bool framed_ = false;
  bool deletesItself_ = false;
  DriverFactory driverFactory_;
  CSLFormWndDriverBase* driver_ = nullptr;
  bool driverReleased_ = true;
  PVUInt32 handle_;
};
