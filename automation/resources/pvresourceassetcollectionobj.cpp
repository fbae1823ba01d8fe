/*
 * Exposes the asset list of one resource set to scripts. The object stores a PVResourceListRef
 * instead of the list, and its handlers pass that with the document to the pvresourcelist helpers,
 * which do the work. The filter members make a separate list object from the same reference.
 */
#include "automation/resources/pvresourceassetcollectionobj.h"

#include "automation/pvmemberkinds.h"
#include "automation/resources/pvresourcefilteredlistobj.h"
#include "automation/resources/pvresourceassetobj.h"

namespace {

using Self = PVResourceAssetCollectionObj;

HRESULT item(Self& self, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr = pvresourcelist::item<PVResourceAssetObj>(self.GetDocument(), self.GetList(), args.Long(0), &out);
  return args.GiveDispatch(hr, out);
}

HRESULT count(Self& self, PVInvokeArgs& args) {
  return args.GiveLong(S_OK, pvresourcelist::count(self.GetDocument(), self.GetList()));
}

HRESULT add(Self& self, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr = pvresourcelist::add<PVResourceAssetObj>(self.GetDocument(), self.GetList(), args.String(0),
                                                              args.String(1), &out);
  return args.GiveDispatch(hr, out);
}

// One body serves both filter members: the criterion is a template argument, so each instantiation
// is a plain function that fits the member table. Id 3 compares file names and id 4 compares
// names.
template <PVResourceFilter::By by>
HRESULT filtered(Self& self, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  // Copies the text out of the argument, because the filter is handed to an object that lives on
  // after this call.
  const PVResourceFilter filter{by, std::u16string(pvBstrView(args.String(0)))};
  const HRESULT hr = PVResourceAssetListObj::Create(self.GetDocument(), self.GetList(), filter, &out);
  return args.GiveDispatch(hr, out);
}

constexpr PVMember<Self> kMembers[] = {
    {0, kGet, item},
    {1, kGet, count},
    {2, kMethod, add},
    {3, kMethod, filtered<PVResourceFilter::By::kFileName>},
    {4, kMethod, filtered<PVResourceFilter::By::kName>},
};

}  // namespace

std::span<const PVMember<Self>> Self::Members() { return kMembers; }

HRESULT Self::Create(PVDocLink* document, const PVResourceSetRef& set, IDispatch** out) {
  Self* made = nullptr;
  const HRESULT hr = pvCreateResourceObject<Self>(document, out, &made);
  // made is set only on success, so it must not be touched before this test. The last field stays
  // empty because a set's asset list is named by the set alone.
  if (SUCCEEDED(hr)) made->list_ = {PVResourceListRef::Family::kAssets, set, {}};
  return hr;
}
