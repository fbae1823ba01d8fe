#pragma once

#include "script/forms/slformdlg.h"
#include "script/host/forms/pvhhformsmodule.h"
#include "script/product/pvscriptengine.h"

#include <memory>
#include <utility>

class PVScriptHost;

// The product's form dialog over a form dialog of a window system: it
// knows the script host, makes the product's forms module on first use,
// and hides its window when a modal run ends.
template <class WindowDialog>
class PVFormDlgOn : public WindowDialog {
public:
  template <class... Args>
  explicit PVFormDlgOn(PVScriptHost* host, Args&&... args) : WindowDialog(std::forward<Args>(args)...), host_(host) {}

  PVScriptHost* GetScriptHost() const { return host_; }
  void EndModal(int result) override {
    WindowDialog::EndModal(result);
    this->ShowFormWindow(false);
  }
  CSLFormDlg* NewDialogOfSameKind() const override { return new PVFormDlgOn(host_); }

protected:
  std::unique_ptr<CSLFormModule> NewModule() override {
    return std::make_unique<PVHHFormsModule>(&kPVScriptEngineClass, host_);
  }

private:
  PVScriptHost* host_;  // not owned
};

// The maker of the product's form dialogs on the window system (null until its layer sets it).
using PVFormDlgMaker = CSLFormDlg* (*)(PVScriptHost* host);
void pvSetFormDlgMaker(PVFormDlgMaker maker);
CSLFormDlg* pvNewFormDlg(PVScriptHost* host);
