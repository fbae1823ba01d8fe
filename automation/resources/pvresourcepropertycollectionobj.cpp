#include "automation/resources/pvresourcepropertycollectionobj.h"

#include "automation/pvmemberkinds.h"
#include "automation/resources/pvresourcefilteredlistobj.h"
#include "automation/resources/pvresourcepropertyobj.h"

namespace {

using Self = PVResourcePropertyCollectionObj;

HRESULT item(Self& self, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr =
      pvresourcelist::item<PVResourcePropertyObj>(self.GetDocument(), self.GetList(), args.Long(0), &out);
  return args.GiveDispatch(hr, out);
}

HRESULT count(Self& self, PVInvokeArgs& args) {
  return args.GiveLong(S_OK, pvresourcelist::count(self.GetDocument(), self.GetList()));
}

HRESULT add(Self& self, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr = pvresourcelist::add<PVResourcePropertyObj>(self.GetDocument(), self.GetList(), args.String(0),
                                                                 args.String(1), &out);
  return args.GiveDispatch(hr, out);
}

HRESULT itemByName(Self& self, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr =
      PVResourcePropertyListObj::Create(self.GetDocument(), self.GetList(),
                                        {PVResourceFilter::By::kName, std::u16string(pvBstrView(args.String(0)))}, &out);
  return args.GiveDispatch(hr, out);
}

constexpr PVMember<Self> kMembers[] = {
    {0, kGet, item},
    {1, kGet, count},
    {2, kMethod, add},
    {3, kMethod, itemByName},
};

}  // namespace

std::span<const PVMember<Self>> Self::Members() { return kMembers; }

HRESULT Self::Create(PVDocLink* document, const PVResourceListRef& list, IDispatch** out) {
  Self* made = nullptr;
  const HRESULT hr = pvCreateResourceObject<Self>(document, out, &made);
  if (SUCCEEDED(hr)) made->list_ = list;
  return hr;
}
