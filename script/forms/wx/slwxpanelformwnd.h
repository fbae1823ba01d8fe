#pragma once

#include "script/forms/wx/slwxformpanel.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

// The control window's side of a form window on the toolkit: the form's
// controls live in a panel, which every call reaches while it exists.
template <class FormWindow>
class SLWxPanelFormWnd : public FormWindow {
public:
  SLWxFormPanel* Panel() const { return panel_; }
  PVInt32 GetTextHeight() const override {
    if (!panel_) return 0;
    wxClientDC dc(panel_);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    return dc.GetCharHeight();
  }

protected:
  SLFormRect GetRectInParent() const override {
    if (!panel_) return {};
    const wxRect rect = panel_->GetRect();
    return {rect.x, rect.y, rect.GetRight() + 1, rect.GetBottom() + 1};
  }
  void ShowForm(PVFmForm* form, const SLFormRect& rect) override {
    if (!panel_) return;
    if (form) panel_->SetSize(rect.left, rect.top, rect.Width(), rect.Height());
    panel_->ShowForm(form);
  }
  void OnControlChanged(PVFmControl* control, DISPID what) override {
    if (panel_) panel_->OnControlChanged(control, what);
  }
  PVFmControl* FocusedControl() const override { return panel_ ? panel_->FocusedControl() : nullptr; }
  void FocusControl(PVFmControl& control) override {
    if (panel_) panel_->FocusControl(control);
  }
  DWORD QueryControlCommand(PVFmControl& control, ULONG command) override {
    return panel_ ? panel_->QueryControlCommand(control, command) : 0;
  }
  void ExecControlCommand(PVFmControl& control, ULONG command) override {
    if (panel_) panel_->ExecControlCommand(control, command);
  }

  SLWxFormPanel* panel_ = nullptr;  // a child of the form's window
};
