#pragma once

#include "script/forms/slformwnd.h"
#include "script/forms/wx/slwxpanelformwnd.h"

#include <memory>

class wxPanel;
class wxTimer;
class wxWindow;

// A form window that is a child of another window on the toolkit (the
// design view of a frame): a panel holding the control window, sized with
// its parent; the title it shows is its frame's.
class CSLWxFormWnd final : public SLWxPanelFormWnd<CSLFormWnd> {
public:
  explicit CSLWxFormWnd(wxWindow* parent);
  ~CSLWxFormWnd() override;

  wxPanel* Window() const { return host_; }

  bool IsWindowAlive() const override { return host_ != nullptr; }
  std::u16string GetTitle() const override;
  void SetTitle(std::u16string_view title) override;
  void SetFormTimer(unsigned id, unsigned milliseconds) override;
  void KillFormTimer(unsigned id) override;
  void PostMainWindowCommand(int id) override;
  void ActivateParentFrame() override;
  void PostCloseToParentFrame() override;
  void DestroyFormWindow() override;
  void EndModalLoop(int) override {}
  void FitToControlWindow(const SLFormRect& rect) override;
  void RequestClose() override { PostCloseToParentFrame(); }
  void ShowDesignMenu(int screenX, int screenY) override;
  void ShowFormWindow(bool show) override;
  void EnableFormWindow(bool enable) override;
  void SetRedraw(bool on) override;

  // From the window.
  void OnWindowDestroyed();

private:
  wxWindow* TopFrame() const;

  wxPanel* host_ = nullptr;
  std::unique_ptr<wxTimer> timer_;
};
