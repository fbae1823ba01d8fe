#pragma once

#include "script/forms/slformdesignview.h"

#include <wx/frame.h>

#include <memory>

class CSLFormModuleEdit;
class CSLScriptViewWnd;
class CSLWxFormWnd;
class wxBoxSizer;
class wxCommandEvent;
class wxUpdateUIEvent;

// A frame that edits a form with its script on the toolkit: the form
// window is the design view and the script editor view the code view.
// Under a multiple-document main window the code view gets a frame of its
// own; otherwise both live in this frame and are swapped in it. The
// module's commands are routed here; closing the frame closes the module.
class SLWxFormEditFrame final : public wxFrame, public SLFormDesignView {
public:
  SLWxFormEditFrame(wxWindow* parent, CSLFormModuleEdit& module, const wxString& title);
  ~SLWxFormEditFrame() override;

  CSLWxFormWnd& FormWindow() const { return *form_; }
  CSLScriptViewWnd* CodeView() const { return code_; }
  // The code view's own frame; null in a shared frame or before the code is shown.
  wxFrame* CodeFrame() const { return codeFrame_; }

  // The pane id the view carries (kSLPaneFirst: the one shown in a shared frame).
  int PaneIdOf(SLFormView view) const { return GetPaneId(view); }

  CSLFormWnd* GetFormWindow() const override;
  void UpdateView() override;
  bool IsMultipleDocumentMain() const override;
  CSLScriptView* CreateCodeFrame(const SLWindowPlacement* placement) override;
  CSLScriptView* CreateCodeViewInDesignFrame() override;
  void DestroyCodeView(bool sharedFrame) override;
  void EnableCodeBreakpoints(bool enable) override;
  void RefreshCodeDocument() override {}
  bool IsFrameMaximized(SLFormView view) const override;
  bool IsFrameVisible(SLFormView view) const override;
  void ShowFrame(SLFormView view, bool show) override;
  void ActivateFrame(SLFormView view) override;
  SLWindowPlacement GetFramePlacement(SLFormView view) const override;
  void SetFramePlacement(SLFormView view, const SLWindowPlacement& placement) override;
  void RecalcFrameLayout(SLFormView view) override;
  int GetPaneId(SLFormView view) const override;
  void SetPaneId(SLFormView view, int id) override;
  void ShowView(SLFormView view, bool show) override;
  void EnableView(SLFormView view, bool enable) override;
  void MakeActiveView(SLFormView view) override;
  void RepaintView(SLFormView view) override;
  bool EditModuleObjects(CSLModule& module, bool& run) override;

private:
  wxFrame* FrameOf(SLFormView view) const;
  wxWindow* ViewOf(SLFormView view) const;
  CSLScriptViewWnd* NewCodeView(wxWindow* parent);
  void OnCommand(wxCommandEvent& event);
  void OnUpdateCommand(wxUpdateUIEvent& event);

  CSLFormModuleEdit& module_;
  std::unique_ptr<CSLWxFormWnd> form_;
  wxBoxSizer* sizer_;
  CSLScriptViewWnd* code_ = nullptr;
  wxFrame* codeFrame_ = nullptr;
  // The toolkit's window ids cannot hold the pane ids: the frame keeps them.
  enum { kDesignPane, kCodePane };
  int paneIds_[2] = {kSLPaneFirst, 0};
};
