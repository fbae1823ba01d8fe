#include "automation/resources/pvresourcepropertylistobj.h"

#include "automation/pvmemberkinds.h"

namespace {

using Self = PVResourcePropertyListObj;

HRESULT item(Self& self, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr = self.Item(args.Long(0), &out);
  return args.GiveDispatch(hr, out);
}

HRESULT count(Self& self, PVInvokeArgs& args) { return args.GiveLong(S_OK, self.Count()); }

constexpr PVMember<Self> kMembers[] = {
    {0, kGet, item},
    {1, kGet, count},
};

}  // namespace

std::span<const PVMember<Self>> Self::Members() { return kMembers; }

HRESULT Self::Create(PVDocLink* document, const PVResourceListRef& list, std::u16string_view name, IDispatch** out) {
  Self* made = nullptr;
  const HRESULT hr = pvCreateResourceObject<Self>(document, out, &made);
  if (FAILED(hr)) return hr;
  made->list_ = list;
  made->filter_ = {PVResourceFilter::By::kName, std::u16string(name)};
  return S_OK;
}
