/*
 * Answers a script's two questions about the application-level resource sets, how many there are
 * and which one an index or name picks, from the customization pvAppCustomization returns. A name
 * is turned into an index by PVAppResourceRegistry and a number is checked against the count; both
 * then end in a PVResourceSetObj made with a null document. The object keeps no state, so the
 * customization is looked up anew in each call.
 */
#include "automation/resources/pvapplicationresourcesobj.h"

#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "automation/resources/pvappresourceregistry.h"
#include "automation/resources/pvresourcesetobj.h"
#include "engine/settings/pvcustomization.h"
#include "platform/com/pvbstr.h"

namespace {

using Self = PVApplicationResourcesObj;

LONG resourceCount() {
  const PVCustomization* application = pvAppCustomization();
  return application ? application->GetAppResourceCount() : 0;
}

HRESULT item(Self& self, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr = self.Item(args[0], &out);
  return args.GiveDispatch(hr, out);
}

HRESULT count(Self&, PVInvokeArgs& args) { return args.GiveLong(S_OK, resourceCount()); }

constexpr PVMember<Self> kMembers[] = {
    {0, kGet, item},
    {1, kGet, count},
};

}  // namespace

std::span<const PVMember<Self>> Self::Members() { return kMembers; }

HRESULT Self::Create(IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // Success with a null object: the caller must test the pointer as well as the result.
  if (!pvAppCustomization()) return S_OK;
  return pvCreateAutomationObject<Self>(kInterface, reinterpret_cast<void**>(out));
}

HRESULT Self::Item(VARIANT& index, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!pvAppCustomization()) return S_OK;
  std::int32_t number = 0;
  // Text is taken as a name and not converted, so the string "2" looks for a set called 2. An
  // unknown name gives S_OK with no object, while a bad number is an error.
  if (index.vt == VT_BSTR) {
    number = PVAppResourceRegistry::Instance().FindIndex(std::u16string(pvBstrView(index.bstrVal)));
    if (number < 0) return S_OK;
  } else {
    // Converts in place, so lVal below is valid whichever type came in.
    if (index.vt != VT_I4 && FAILED(VariantChangeType(&index, &index, 0, VT_I4)))
      return pvReportAutomationError(u"Error: Index not a valid type. Index must be a string or a number.");
    // With three sets, 0 to 2 pass and 3 is refused.
    if (index.lVal < 0 || index.lVal >= resourceCount())
      return pvReportAutomationError(u"Error: Index out of range, valid values are from 0 to Count-1.");
    number = index.lVal;
  }
  return PVResourceSetObj::Create(nullptr, PVResourceSetRef{number}, out);
}
