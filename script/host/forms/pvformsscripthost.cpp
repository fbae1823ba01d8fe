#include "script/host/forms/pvformsscripthost.h"

#include "script/forms/slformdriver.h"
#include "script/host/forms/pvformfuncs.h"
#include "script/product/pvscriptmodule.h"

namespace {

constexpr DWORD kFormFuncsFlags = SCRIPTITEM_ISVISIBLE | SCRIPTITEM_GLOBALMEMBERS;
constexpr DWORD kFormDriverFlags = SCRIPTITEM_ISVISIBLE | SCRIPTITEM_ISSOURCE;

template <class T>
T* counted(T* object) {
  object->AddRef();
  return object;
}

}  // namespace

PVFormsScriptHost::PVFormsScriptHost(CSLDebugApplication* debugApplication)
    : PVScriptHost(debugApplication), driver_(counted(new CSLFormWndDriver())),
      formFuncs_(counted(new PVFormFuncs(this))) {}

PVFormsScriptHost::~PVFormsScriptHost() {
  // The modules' engines go first: their scripts may still hold both objects.
  ClearModules();
  formFuncs_->Release();
  driver_->Release();
}

IDispatch* PVFormsScriptHost::StartForm(std::u16string_view path) { return formFuncs_->CreateFormDlg(path); }

void PVFormsScriptHost::RegisterGlobals(IPVScriptModule& module) {
  PVScriptHost::RegisterGlobals(module);
  CSLModule& base = module.GetModule();
  base.AddNamedObject(u"FormFuncs", static_cast<IDispatch*>(formFuncs_), kFormFuncsFlags, 0);
  base.AddNamedObject(u"FormDriver", static_cast<IDispatch*>(driver_), kFormDriverFlags, 0);
  module.AddNamedItems();
}
