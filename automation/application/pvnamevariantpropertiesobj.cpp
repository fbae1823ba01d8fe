/*
 * Binds two script classes to the shared variant property functions, through tables that pair a
 * member number and call kind with a handler. Handlers that need the values build the store view
 * anew on each call, so neither the application nor its properties are cached here. An item lookup
 * ends in a new entry object, whose value and remove handlers go back to the store with the name
 * it carries.
 */
#include "automation/application/pvnamevariantpropertiesobj.h"

#include "automation/application/pvvariantpropertybodies.h"
#include "automation/pvapplicationobj.h"
#include "automation/pvmemberkinds.h"

namespace {

PVVariantStore store() {
  PVApplicationObj* application = pvStartupApplicationObj();
  // The second null means that a missing application is answered with plain E_FAIL and no reported
  // text.
  return {application ? &application->CustomProperties() : nullptr, nullptr};
}

HRESULT count(PVNameVariantPropertiesObj&, PVInvokeArgs& args) { return pvVariantPropertiesCount(store(), args); }

HRESULT item(PVNameVariantPropertiesObj&, PVInvokeArgs& args) {
  return pvVariantPropertiesItem(store(), args, [](std::u16string name, IDispatch** out) {
    // Runs only for a name the store holds at that moment.
    return pvCreateAutomationObject<PVNameVariantPropertyObj>(IID_NameVariantProperty, reinterpret_cast<void**>(out),
                                                             std::move(name));
  });
}

HRESULT add(PVNameVariantPropertiesObj&, PVInvokeArgs& args) { return pvVariantPropertiesAdd(store(), args); }

HRESULT name(PVNameVariantPropertyObj& self, PVInvokeArgs& args) { return pvVariantPropertyName(self.GetName(), args); }

HRESULT value(PVNameVariantPropertyObj& self, PVInvokeArgs& args) {
  return pvVariantPropertyValue(store(), self.GetName(), args);
}

HRESULT remove(PVNameVariantPropertyObj& self, PVInvokeArgs&) { return pvVariantPropertyDelete(store(), self.GetName()); }

}  // namespace

std::span<const PVMember<PVNameVariantPropertiesObj>> PVNameVariantPropertiesObj::Members() {
  static constexpr PVMember<PVNameVariantPropertiesObj> kMembers[] = {
      {0, kGet, item},
      {1, kGet, count},
      {2, kMethod, add},
  };
  return kMembers;
}

std::span<const PVMember<PVNameVariantPropertyObj>> PVNameVariantPropertyObj::Members() {
  static constexpr PVMember<PVNameVariantPropertyObj> kMembers[] = {
      {0, kGet, name},
      {1, kGet, value},
      {2, kMethod, remove},
  };
  return kMembers;
}
