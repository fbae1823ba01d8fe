#include "engine/qftforms/pvformsmapper.h"

#include "formsdata/mapper/pviqftmapper.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvguid.h"

#include <string>

namespace {

PVComPtr<IQFTMapper>& mapper() {
  static PVComPtr<IQFTMapper> held;
  return held;
}

}  // namespace

std::optional<CLSID> pvResolveClassId(std::u16string_view progId, std::u16string_view classIdText) {
  if (!progId.empty()) {
    const std::u16string name(progId);
    CLSID clsid{};
    if (CLSIDFromProgID(name.c_str(), &clsid) >= 0) return clsid;
  }
  if (!classIdText.empty()) return pvParseGuid(classIdText);
  return std::nullopt;
}

IQFTMapper* pvFormsMapper() {
  if (!mapper())
    CoCreateInstance(CLSID_QFTMapper, nullptr, CLSCTX_INPROC_SERVER, IID_IQFTMapper, mapper().PutVoid());
  return mapper().Get();
}

void pvReleaseFormsMapper() { mapper().Reset(); }
