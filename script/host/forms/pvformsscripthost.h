#pragma once

#include "script/host/pvscripthost.h"

class CSLFormWndDriver;
class PVFormFuncs;

// The script host the program makes: besides the macro modules it
// publishes FormFuncs (global members) and a FormDriver to every module,
// and starts forms of either kind by their file name.
class PVFormsScriptHost : public PVScriptHost {
public:
  explicit PVFormsScriptHost(CSLDebugApplication* debugApplication = nullptr);
  ~PVFormsScriptHost() override;

  // A ".hhf" form in the product's form dialog, any other in the forms runtime.
  IDispatch* StartForm(std::u16string_view path) override;
  PVFormFuncs& FormFuncs() const { return *formFuncs_.Get(); }
  void RegisterGlobals(IPVScriptModule& module) override;

private:
  PVComPtr<CSLFormWndDriver> driver_;
  PVComPtr<PVFormFuncs> formFuncs_;
};
