/*
 * Serves one asset entry to scripts through a PVResourceEntryView, which is asked to find the
 * entry again whenever its file name or properties are wanted. Value and description access comes
 * from the shared pvresourceentry handlers; the file name and the property collection are added
 * here.
 */
#include "automation/resources/pvresourceassetobj.h"

#include "automation/pvmemberkinds.h"
#include "automation/resources/pvresourcepropertycollectionobj.h"

namespace {

using Self = PVResourceAssetObj;

HRESULT name(Self& self, PVInvokeArgs& args) {
  const PVResourceEntry* entry = self.View().Find(self.GetDocument());
  return args.GiveString(S_OK, pvAllocBstr(entry ? entry->GetFileName() : std::u16string()));
}

HRESULT properties(Self& self, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr = self.GetProperties(&out);
  return args.GiveDispatch(hr, out);
}

}  // namespace

std::span<const PVMember<Self>> Self::Members() {
  using namespace pvresourceentry;
  // Ids 1 and 2 appear twice, once to read and once to write; 0, 3 and 4 can only be read.
  static constexpr PVMember<Self> kMembers[] = {
      {0, kGet, getName<Self>},
      {1, kGet, getValue<Self>},
      {1, kPut, putValue<Self>},
      {2, kGet, getDescription<Self>},
      {2, kPut, putDescription<Self>},
      {3, kGet, name},
      {4, kGet, properties},
  };
  return kMembers;
}

HRESULT Self::GetProperties(IDispatch** out) {
  *out = nullptr;
  const PVResourceEntry* entry = view_.Find(GetDocument());
  if (!entry) return S_OK;
  PVResourceListRef list;
  list.family = PVResourceListRef::Family::kAssetProperties;
  list.set = view_.GetList().set;
  // The property list is reached through its owner: the set, then the entry with its serial and
  // the name held by the view.
  list.asset = {view_.GetList().set, entry, entry->GetSerial(), view_.GetName()};
  return PVResourcePropertyCollectionObj::Create(GetDocument(), list, out);
}
