#pragma once

#include "platform/wx/pvwxdisabledowner.h"
#include "script/forms/slformdlg.h"
#include "script/forms/wx/slwxpanelformwnd.h"

#include <memory>

class wxDialog;
class wxGUIEventLoop;
class wxTimer;
class wxWindow;
class SLWxFormPanel;
class SLWxFormFrame;

// The form dialog on the toolkit: a top-level window with a caption and a
// close box holding the control window; its modal run is a loop of its own
// that sends no idle events, with the owner disabled.
class CSLWxFormDlg : public SLWxPanelFormWnd<CSLFormDlg> {
public:
  // The owner: the given window, else the application's top window.
  explicit CSLWxFormDlg(wxWindow* owner = nullptr);
  ~CSLWxFormDlg() override;

  wxDialog* Window() const;

  bool IsWindowAlive() const override;
  std::u16string GetTitle() const override;
  void SetTitle(std::u16string_view title) override;
  void SetFormTimer(unsigned id, unsigned milliseconds) override;
  void KillFormTimer(unsigned id) override;
  void PostMainWindowCommand(int id) override;
  void ActivateParentFrame() override;
  void PostCloseToParentFrame() override;
  void DestroyFormWindow() override;
  void EndModalLoop(int result) override;
  void FitToControlWindow(const SLFormRect& rect) override;
  void RequestClose() override;
  void ShowDesignMenu(int screenX, int screenY) override;
  void ShowFormWindow(bool show) override;
  void EnableFormWindow(bool enable) override;
  void SetRedraw(bool on) override;

  // From the window.
  void OnWindowDestroyed();

protected:
  bool CreateDialogWindow() override;
  void CenterAndShow() override;
  void BeginModal() override;
  int RunModalLoop() override;
  void EndModalState() override;

private:
  wxWindow* owner_;
  SLWxFormFrame* frame_ = nullptr;
  std::unique_ptr<wxTimer> timer_;
  wxGUIEventLoop* modalLoop_ = nullptr;
  int modalResult_ = -1;
  PVWxDisabledOwner disabledOwner_;
};

// Lets FormFuncs open form dialogs on the toolkit.
void slUseWxFormDialogs();

// The designer's context menu of the form window at a point of the screen,
// over the window; its command goes through the form's routing.
void slShowFormDesignMenu(CSLFormWnd& form, wxWindow& window, int screenX, int screenY);
