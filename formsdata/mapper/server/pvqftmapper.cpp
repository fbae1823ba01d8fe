#include "formsdata/mapper/server/pvqftmapper.h"

#include "formsdata/mapper/pvformsmapping.h"

#include <atomic>

namespace {

std::atomic<long> gLive{0};

HRESULT formDataMember(QFTMapper& self, PVInvokeArgs& args) {
  INT result = 0;
  const HRESULT hr = self.FormData(args.Long(0), args.Object(1), args.Object(2), &result);
  return args.GiveLong(hr, result);
}

template <HRESULT (QFTMapper::*transfer)(IDispatch*, IDispatch*)>
HRESULT transferMember(QFTMapper& self, PVInvokeArgs& args) {
  return (self.*transfer)(args.Object(0), args.Object(1));
}

constexpr PVMember<QFTMapper> kMembers[] = {
    {1, INVOKE_FUNC, formDataMember},
    {2, INVOKE_FUNC, transferMember<&QFTMapper::PutDocumentDataToForm>},
    {3, INVOKE_FUNC, transferMember<&QFTMapper::PutFormDataToDocument>},
};

}  // namespace

std::span<const PVMember<QFTMapper>> QFTMapper::Members() { return kMembers; }

QFTMapper::QFTMapper() { ++gLive; }
QFTMapper::~QFTMapper() { --gLive; }

long pvQFTMappersLive() { return gLive.load(); }

HRESULT QFTMapper::QueryInterface(REFIID riid, void** object) {
  if (riid != IID_IQFTMapper) return PVDispatchObject::QueryInterface(riid, object);
  if (!object) return E_POINTER;
  *object = static_cast<IQFTMapper*>(&face_);
  AddRef();
  return S_OK;
}

HRESULT QFTMapper::FormData(LONG load, IDispatch* form, IDispatch* node, INT* result) {
  const int done = pvTransferFormData(load != 0, form, node, lock_);
  if (result) *result = done;
  return S_OK;
}

HRESULT QFTMapper::PutDocumentDataToForm(IDispatch* form, IDispatch* node) {
  INT ignored = 0;
  return FormData(0, form, node, &ignored);
}

HRESULT QFTMapper::PutFormDataToDocument(IDispatch* form, IDispatch* node) {
  INT ignored = 0;
  return FormData(1, form, node, &ignored);
}
