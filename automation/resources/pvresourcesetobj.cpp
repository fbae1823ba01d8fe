#include "automation/resources/pvresourcesetobj.h"

#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "automation/resources/pvresourceassetcollectionobj.h"
#include "automation/resources/pvresourcepropertycollectionobj.h"
#include "engine/settings/pvcustomization.h"

namespace {

using Self = PVResourceSetObj;

// A document's set whose document has gone (or never had an editor).
bool lostDocument(const Self& self) {
  if (self.GetSet().IsApplication()) return false;
  PVDocLink* document = self.GetDocument();
  return !document || !document->GetDocEditor();
}

HRESULT assets(Self& self, PVInvokeArgs& args) {
  if (lostDocument(self)) return pvReportAutomationError(u"Error: Invalid document object");
  IDispatch* out = nullptr;
  const HRESULT hr = PVResourceAssetCollectionObj::Create(self.GetDocument(), self.GetSet(), &out);
  return args.GiveDispatch(hr, out);
}

HRESULT properties(Self& self, PVInvokeArgs& args) {
  if (lostDocument(self)) return pvReportAutomationError(u"Error: Invalid document object");
  IDispatch* out = nullptr;
  const PVResourceListRef list{PVResourceListRef::Family::kSetProperties, self.GetSet(), {}};
  const HRESULT hr = PVResourcePropertyCollectionObj::Create(self.GetDocument(), list, &out);
  return args.GiveDispatch(hr, out);
}

HRESULT root(Self& self, PVInvokeArgs& args) {
  const PVCustomization* source = self.GetSet().GetSource(self.GetDocument());
  if (!source) return args.GiveString(S_OK, nullptr);
  const std::optional<std::u16string>& folder = source->GetStorageRoot();
  return args.GiveString(S_OK, pvAllocBstr(folder ? std::u16string_view(*folder) : u""));
}

constexpr PVMember<Self> kMembers[] = {
    {1, kGet, assets},
    {2, kGet, properties},
    {3, kGet, root},
};

}  // namespace

std::span<const PVMember<Self>> Self::Members() { return kMembers; }

HRESULT Self::Create(PVDocLink* document, PVResourceSetRef set, IDispatch** out) {
  Self* made = nullptr;
  const HRESULT hr = pvCreateResourceObject<Self>(set.IsApplication() ? nullptr : document, out, &made);
  if (SUCCEEDED(hr)) made->set_ = set;
  return hr;
}
