#pragma once

#include "script/forms/slformdesignview.h"
#include "script/forms/slformmodule.h"

#include <memory>

class CSLFormDlg;
class CSLScriptView;
struct SLLineFlagNotice;

// The commands of the editing module (routed while a design view exists).
inline constexpr int kSLFormObjectsCommand = 60742;
inline constexpr int kSLFormToggleCodeCommand = 60743;
inline constexpr int kSLFormTestRunCommand = 60790;
// kSLFormShowCodeCommand (60780) shows the code of the current object.

// The forms module of the editor: it pairs the form's design view with a
// code view (the script editor view), switches between them, shows the
// code of the selected control, test-runs the form in a dialog of its own
// and keeps the code view and the module's script text in step. With a
// multiple-document main window each view has its own frame; otherwise the
// two share the design view's frame and are swapped in it, each keeping
// its own placement of the frame.
class CSLFormModuleEdit : public CSLFormModule {
public:
  explicit CSLFormModuleEdit(const SLEngineClass* engineClass, CSLDebugApplication* debugApplication = nullptr);
  ~CSLFormModuleEdit() override;

  CSLScriptView* GetCodeView() const { return codeView_; }
  bool IsSharedFrame() const { return sharedFrame_; }
  bool IsSingleFrame() const { return singleFrame_; }
  const SLWindowPlacement& DesignPlacement() const { return designPlacement_; }
  const SLWindowPlacement& CodePlacement() const { return codePlacement_; }
  // Whether the code view is the one shown.
  bool IsCodeVisible() const;

  void SetDesignMode(bool on);
  // Shows the code of the named object (null: the object shown last);
  // false when the engine or the code view cannot be made.
  BOOL ShowCode(const std::u16string* objectName);
  void HideCode();
  void SwitchView(bool toCode);
  // The selected control's name, else the form's.
  std::u16string CurrentObjectName() const;
  // Runs the form as it is designed in a dialog of its own, modally; the
  // designed form stays as it is whatever the script does.
  void TestRun();

  bool OnCommand(int id);
  bool OnUpdateCommand(int id, SLCommandState& state) const;

  void Close() override;
  virtual void FillObjectList(CSLScriptView& view);
  virtual void OnCodeFrameClosing();
  virtual void OnCodeViewGone();
  virtual void RefreshCodeView(bool refresh);
  virtual void OnBreakpointChanged(const SLLineFlagNotice& notice);
  virtual std::unique_ptr<CSLFormDlg> CreateTestDialog();

  BOOL CanRun() override;
  void OnEngineCreated() override;
  void OnEngineStateChange(SCRIPTSTATE) override {}
  void OnScriptStopped(const SLSCRIPTERROR& record) override;
  void SyncText() override;

private:
  bool CreateCodeView();
  // Lets go of the code view, which hears no more of the module; the view it was, or null.
  CSLScriptView* ForgetCodeView();
  void RunTestDialog();

  CSLScriptView* codeView_ = nullptr;  // the window layer's; told of its end through its callbacks
  bool sharedFrame_ = false;
  bool singleFrame_ = false;
  SLWindowPlacement designPlacement_;
  SLWindowPlacement codePlacement_;
};
