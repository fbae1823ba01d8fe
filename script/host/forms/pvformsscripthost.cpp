/*
 * Adds forms to the script host: one FormFuncs and one FormDriver live as long as the host and are
 * named in each module it registers, and StartForm goes through that same FormFuncs.
 */
#include "script/host/forms/pvformsscripthost.h"

#include "script/forms/slformdriver.h"
#include "script/host/forms/pvformfuncs.h"
#include "script/product/pvscriptmodule.h"

namespace {

constexpr DWORD kFormFuncsFlags = SCRIPTITEM_ISVISIBLE | SCRIPTITEM_GLOBALMEMBERS;
constexpr DWORD kFormDriverFlags = SCRIPTITEM_ISVISIBLE | SCRIPTITEM_ISSOURCE;

}  // namespace

PVFormsScriptHost::PVFormsScriptHost(CSLDebugApplication* debugApplication)
    : PVScriptHost(debugApplication), driver_(PVComPtr<CSLFormWndDriver>::Share(new CSLFormWndDriver())),
      formFuncs_(PVComPtr<PVFormFuncs>::Share(new PVFormFuncs(this))) {}

// The base destructor clears the modules too, but it runs only after this class's members are
// gone.
PVFormsScriptHost::~PVFormsScriptHost() {
  // The modules' engines go first: their scripts may still hold both objects.
  ClearModules();
}

IDispatch* PVFormsScriptHost::StartForm(std::u16string_view path) { return formFuncs_->CreateFormDlg(path); }

void PVFormsScriptHost::RegisterGlobals(IPVScriptModule& module) {
  PVScriptHost::RegisterGlobals(module);
  CSLModule& base = module.GetModule();
  base.AddNamedObject(u"FormFuncs", static_cast<IDispatch*>(formFuncs_.Get()), kFormFuncsFlags, 0);
  base.AddNamedObject(u"FormDriver", static_cast<IDispatch*>(driver_.Get()), kFormDriverFlags, 0);
  // The base has already called this once, before the two objects above were added, so it is
  // called again.
  module.AddNamedItems();
}
