#include "automation/resources/pvresourcepropertyobj.h"

#include "automation/pvmemberkinds.h"

std::span<const PVMember<PVResourcePropertyObj>> PVResourcePropertyObj::Members() {
  using namespace pvresourceentry;
  using Self = PVResourcePropertyObj;
  static constexpr PVMember<Self> kMembers[] = {
      {0, kGet, getName<Self>},
      {1, kGet, getValue<Self>},
      {1, kPut, putValue<Self>},
      {2, kGet, getDescription<Self>},
      {2, kPut, putDescription<Self>},
  };
  return kMembers;
}
