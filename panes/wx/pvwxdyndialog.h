#pragma once

#include "panes/dialogkit/pvdynsystem.h"
#include "panes/wx/pvwxdyncontrol.h"

#include <map>
#include <memory>

#include <wx/dialog.h>

class PVDynDialog;

// The window of a kit dialog, made from its template.
class PVWxDynDialog : public wxDialog, public PVDynDialogWindow {
public:
  PVWxDynDialog(wxWindow* owner, PVDynDialog& dialog);
  // Tells the kit dialog when the window goes without it (with its owner).
  ~PVWxDynDialog() override;

  PVDynControl* Control(PVUInt16 id) override;
  void SetCaption(const std::u16string& caption) override;
  void SetDefaultButton(PVUInt16 id) override;
  void ShowWindow(bool show) override;
  bool IsWindowVisible() const override;
  PVDynRect GetWindowRect() const override;
  void MoveWindow(PVInt16 x, PVInt16 y) override;
  void ResizeWindow(PVInt16 cx, PVInt16 cy) override;
  void FocusNextAfter(PVUInt16 id) override;
  void EnableModeless(bool enable) override { Enable(enable); }

  // The kit dialog no longer hears this window (it is being destroyed).
  void Detach() { dialog_ = nullptr; }
  PVDynDialog* GetDynDialog() const { return dialog_; }
  wxWindow* ControlWindow(PVUInt16 id) const;

private:
  void OnCancel();

  PVDynDialog* dialog_;
  wxPoint wanted_;  // where the template places the window; default: centred by the toolkit
  std::map<PVUInt16, std::unique_ptr<PVWxDynControl>> controls_;
};
