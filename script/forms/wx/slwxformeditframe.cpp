/*
 * Shows a form module for editing: the designed form fills this frame, and the code view sits
 * either in the same sizer or in a second frame with the same parent. The module calls in to
 * create, place, show and destroy the views, and FrameOf and ViewOf turn a view kind into the
 * window to act on. Menu commands and close events travel the other way, from the frame to the
 * module, which must outlive it.
 */
#include "script/forms/wx/slwxformeditframe.h"

#include "script/forms/slformmoduleedit.h"
#include "script/forms/wx/slwxformwnd.h"
#include "script/wx/slmoduleobjectsdlg.h"
#include "script/wx/slscriptviewwnd.h"

#include <wx/app.h>
#include <wx/aui/tabmdi.h>
#include <wx/mdi.h>
#include <wx/panel.h>
#include <wx/sizer.h>

namespace {

// Each id is bound twice in the constructor, once for the command and once for its state; an id
// not listed here does not reach the module through this frame.
constexpr int kModuleCommands[] = {kSLFormObjectsCommand, kSLFormToggleCodeCommand, kSLFormShowCodeCommand,
                                   kSLFormTestRunCommand};

// The show states of a kept placement.
constexpr int kShowNormal = 1;
constexpr int kShowMinimized = 2;
constexpr int kShowMaximized = 3;

}  // namespace

SLWxFormEditFrame::SLWxFormEditFrame(wxWindow* parent, CSLFormModuleEdit& module, const wxString& title)
    : wxFrame(parent, wxID_ANY, title, wxDefaultPosition, wxSize(480, 360)), module_(module),
      sizer_(new wxBoxSizer(wxVERTICAL)) {
  form_ = std::make_unique<CSLWxFormWnd>(this);
  sizer_->Add(form_->Window(), 1, wxEXPAND);
  SetSizer(sizer_);
  for (int id : kModuleCommands) {
    Bind(wxEVT_MENU, &SLWxFormEditFrame::OnCommand, this, id);
    Bind(wxEVT_UPDATE_UI, &SLWxFormEditFrame::OnUpdateCommand, this, id);
  }
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
    module_.Close();
    // Lets the default handler go on and destroy the frame, once the module has closed.
    event.Skip();
  });
}

SLWxFormEditFrame::~SLWxFormEditFrame() {
  // After an ordinary close this is the second call of Close; if the frame is destroyed without a
  // close event it is the first. form_ is a member and lives until this body has ended, so the
  // module can still detach from it below.
  module_.Close();
  if (codeFrame_) codeFrame_->Destroy();
  module_.DetachFormWindow();
  module_.OnDesignViewGone();
}

CSLFormWnd* SLWxFormEditFrame::GetFormWindow() const { return form_.get(); }

void SLWxFormEditFrame::UpdateView() {
  if (wxWindow* window = form_->Window()) window->Refresh();
}

bool SLWxFormEditFrame::IsMultipleDocumentMain() const {
  const wxWindow* main = wxTheApp->GetTopWindow();
  // A null top window fails both casts and gives false.
  return dynamic_cast<const wxAuiMDIParentFrame*>(main) || dynamic_cast<const wxMDIParentFrame*>(main);
}

CSLScriptViewWnd* SLWxFormEditFrame::NewCodeView(wxWindow* parent) {
  auto* view = new CSLScriptViewWnd(parent);
  // Closing the view from inside goes to the module, which hides the code, so the module's record
  // and the window stay in step.
  view->m_onClose = [this] { module_.HideCode(); };
  return view;
}

CSLScriptView* SLWxFormEditFrame::CreateCodeFrame(const SLWindowPlacement* placement) {
  // Must be set before the placement is applied, because FrameOf returns the design frame as long
  // as codeFrame_ is null.
  codeFrame_ = new wxFrame(GetParent(), wxID_ANY, GetTitle(), wxDefaultPosition, wxSize(560, 420));
  code_ = NewCodeView(codeFrame_);
  paneIds_[kCodePane] = kSLPaneFirst;
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(code_, 1, wxEXPAND);
  codeFrame_->SetSizer(sizer);
  codeFrame_->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
    // The module is told while both pointers are still valid. They are cleared before Skip lets
    // the frame be destroyed, so later calls do not reach a dying window.
    module_.OnCodeFrameClosing();
    codeFrame_ = nullptr;
    code_ = nullptr;
    event.Skip();
  });
  if (placement) SetFramePlacement(SLFormView::kCode, *placement);
  codeFrame_->Show();
  return code_;
}

CSLScriptView* SLWxFormEditFrame::CreateCodeViewInDesignFrame() {
  code_ = NewCodeView(this);
  paneIds_[kCodePane] = kSLPaneSecond;
  // Stays hidden until ShowView; a sizer gives no room to a hidden window, so the form keeps the
  // whole frame.
  code_->Hide();
  sizer_->Add(code_, 1, wxEXPAND);
  return code_;
}

void SLWxFormEditFrame::DestroyCodeView(bool sharedFrame) {
  if (!code_) return;
  // sharedFrame must tell how the view was made. In a frame of its own the view is destroyed as
  // that frame's child. Destroy sends no close event, so the handler from CreateCodeFrame does not
  // run and the pointers are cleared here.
  if (sharedFrame) {
    sizer_->Detach(code_);
    code_->Destroy();
  } else if (codeFrame_) {
    codeFrame_->Destroy();
    codeFrame_ = nullptr;
  }
  code_ = nullptr;
}

void SLWxFormEditFrame::EnableCodeBreakpoints(bool enable) {
  if (code_ && code_->GetEditCtrl()) code_->GetEditCtrl()->EnableBreakpoints(enable);
}

wxFrame* SLWxFormEditFrame::FrameOf(SLFormView view) const {
  // Without a code frame the request falls back to the design frame, which is also right for a
  // code view that shares it.
  return view == SLFormView::kCode && codeFrame_ ? codeFrame_ : const_cast<SLWxFormEditFrame*>(this);
}

wxWindow* SLWxFormEditFrame::ViewOf(SLFormView view) const {
  // Null for the code view until it is created, so callers test the result.
  return view == SLFormView::kCode ? static_cast<wxWindow*>(code_) : form_->Window();
}

bool SLWxFormEditFrame::IsFrameMaximized(SLFormView view) const { return FrameOf(view)->IsMaximized(); }

bool SLWxFormEditFrame::IsFrameVisible(SLFormView view) const { return FrameOf(view)->IsShown(); }

void SLWxFormEditFrame::ShowFrame(SLFormView view, bool show) { FrameOf(view)->Show(show); }

void SLWxFormEditFrame::ActivateFrame(SLFormView view) {
  wxFrame* frame = FrameOf(view);
  if (frame->IsIconized()) frame->Iconize(false);
  frame->Show();
  frame->Raise();
}

SLWindowPlacement SLWxFormEditFrame::GetFramePlacement(SLFormView view) const {
  const wxFrame* frame = FrameOf(view);
  const wxRect rect = frame->GetRect();
  const int state = frame->IsMaximized() ? kShowMaximized : frame->IsIconized() ? kShowMinimized : kShowNormal;
  // GetRight and GetBottom name the last pixel inside, so 1 is added: x 10 and width 480 give 489,
  // stored as 490.
  return {state, {rect.x, rect.y, rect.GetRight() + 1, rect.GetBottom() + 1}};
}

void SLWxFormEditFrame::SetFramePlacement(SLFormView view, const SLWindowPlacement& placement) {
  wxFrame* frame = FrameOf(view);
  // The maximized state is left before sizing and entered after it, so the rectangle becomes the
  // size to restore to. An empty rectangle leaves position and size alone.
  if (frame->IsMaximized() && placement.showState != kShowMaximized) frame->Maximize(false);
  const SLFormRect& r = placement.normal;
  if (r.Width() > 0 && r.Height() > 0) frame->SetSize(r.left, r.top, r.Width(), r.Height());
  if (placement.showState == kShowMaximized) frame->Maximize();
}

// Showing or hiding a view does not rearrange the sizer by itself; this does.
void SLWxFormEditFrame::RecalcFrameLayout(SLFormView view) { FrameOf(view)->Layout(); }

int SLWxFormEditFrame::GetPaneId(SLFormView view) const {
  // 0 means that the view does not exist; SetPaneId ignores such a view.
  return ViewOf(view) ? paneIds_[view == SLFormView::kCode ? kCodePane : kDesignPane] : 0;
}

void SLWxFormEditFrame::SetPaneId(SLFormView view, int id) {
  if (ViewOf(view)) paneIds_[view == SLFormView::kCode ? kCodePane : kDesignPane] = id;
}

void SLWxFormEditFrame::ShowView(SLFormView view, bool show) {
  if (wxWindow* window = ViewOf(view)) window->Show(show);
}

void SLWxFormEditFrame::EnableView(SLFormView view, bool enable) {
  if (wxWindow* window = ViewOf(view)) window->Enable(enable);
}

void SLWxFormEditFrame::MakeActiveView(SLFormView view) {
  if (wxWindow* window = ViewOf(view)) window->SetFocus();
}

void SLWxFormEditFrame::RepaintView(SLFormView view) {
  if (wxWindow* window = ViewOf(view)) window->Refresh();
}

bool SLWxFormEditFrame::EditModuleObjects(CSLModule& module, bool& run) {
  // Cleared on both outcomes: this dialog gives no request to run the module.
  run = false;
  CSLModuleObjectsDlg dialog(this, module);
  return dialog.ShowModal() == wxID_OK;
}

void SLWxFormEditFrame::OnCommand(wxCommandEvent& event) { module_.OnCommand(event.GetId()); }

void SLWxFormEditFrame::OnUpdateCommand(wxUpdateUIEvent& event) {
  SLCommandState state;
  // If the module does not answer for the id, the item keeps the state it had.
  if (!module_.OnUpdateCommand(event.GetId(), state)) return;
  event.Enable(state.enabled);
  event.Check(state.checked);
}
