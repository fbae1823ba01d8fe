#include "automation/application/pvnamevariantpropertiesobj.h"

#include "automation/pvapplicationobj.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "platform/com/pvbstr.h"

namespace {

PVVariantProperties* store() {
  PVApplicationObj* application = pvStartupApplicationObj();
  return application ? &application->CustomProperties() : nullptr;
}

HRESULT count(PVNameVariantPropertiesObj&, PVInvokeArgs& args) {
  PVVariantProperties* properties = store();
  if (!properties) return E_FAIL;
  return args.GiveLong(S_OK, static_cast<LONG>(properties->Count()));
}

HRESULT item(PVNameVariantPropertiesObj&, PVInvokeArgs& args) {
  PVVariantProperties* properties = store();
  if (!properties) return E_FAIL;
  VARIANT& index = args[0];
  std::u16string name;
  if (index.vt == VT_BSTR) {
    name = std::u16string(pvBstrView(index.bstrVal));
  } else {
    if (index.vt != VT_I4 && FAILED(VariantChangeType(&index, &index, 0, VT_I4)))
      return pvReportAutomationError(u"Error: Index not a valid type. Index must be a string or a number.");
    if (index.lVal < 1 || static_cast<std::size_t>(index.lVal) > properties->Count())
      return pvReportAutomationError(u"Error: Index out of range, valid values are from 1 to Count.");
    name = properties->NameAt(static_cast<std::size_t>(index.lVal)).value_or(u"");
  }
  if (name.empty()) return pvReportAutomationError(u"Error: Invalid name.");
  IDispatch* out = nullptr;
  const HRESULT hr = properties->Has(name) ? pvCreateAutomationObject<PVNameVariantPropertyObj>(
                                                 IID_NameVariantProperty, reinterpret_cast<void**>(&out), std::move(name))
                                           : S_OK;
  return args.GiveDispatch(hr, out);
}

HRESULT add(PVNameVariantPropertiesObj&, PVInvokeArgs& args) {
  PVVariantProperties* properties = store();
  if (!properties) return E_FAIL;
  return properties->Set(pvBstrView(args.String(0)), args[1]);
}

HRESULT name(PVNameVariantPropertyObj& self, PVInvokeArgs& args) {
  return args.GiveString(S_OK, pvAllocBstr(self.GetName()));
}

HRESULT value(PVNameVariantPropertyObj& self, PVInvokeArgs& args) {
  PVVariantProperties* properties = store();
  if (!properties) return E_FAIL;
  VARIANT copy;
  const HRESULT hr = properties->CopyTo(self.GetName(), copy);
  if (FAILED(hr)) return hr;
  return args.GiveVariant(S_OK, copy);
}

HRESULT remove(PVNameVariantPropertyObj& self, PVInvokeArgs&) {
  PVVariantProperties* properties = store();
  if (!properties) return E_FAIL;
  properties->Remove(self.GetName());
  return S_OK;
}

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
