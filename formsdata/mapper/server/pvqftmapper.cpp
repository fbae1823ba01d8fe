/*
 * Runs each of the mapper's transfers, called by vtable or by dispatch id, through
 * QFTMapper::FormData, which passes on the object's own lock. A count kept by constructor and
 * destructor tells the server how many mappers are alive.
 */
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

// A transfer one way, for a form a script hands over as any object.
template <LONG load>
HRESULT transferMember(QFTMapper& self, PVInvokeArgs& args) {
  INT ignored = 0;
  // FormData takes the form as plain IDispatch, so no cast to IQFTForm is needed; the transfer
  // queries for that interface itself.
  return self.FormData(load, args.Object(0), args.Object(1), &ignored);
}

// The ids match those in the type library's member table.
constexpr PVMember<QFTMapper> kMembers[] = {
    {1, INVOKE_FUNC, formDataMember},
    {2, INVOKE_FUNC, transferMember<0>},
    {3, INVOKE_FUNC, transferMember<1>},
};

}  // namespace

std::span<const PVMember<QFTMapper>> QFTMapper::Members() { return kMembers; }

QFTMapper::QFTMapper() { ++gLive; }
QFTMapper::~QFTMapper() { --gLive; }

long pvQFTMappersLive() { return gLive.load(); }

HRESULT QFTMapper::FormData(LONG load, IDispatch* form, IDispatch* node, INT* result) {
  const int done = pvTransferFormData(load != 0, form, node, lock_);
  if (result) *result = done;
  return S_OK;
}

HRESULT QFTMapper::PutDocumentDataToForm(IQFTForm* form, IDispatch* node) {
  INT ignored = 0;
  return FormData(0, form, node, &ignored);
}

HRESULT QFTMapper::PutFormDataToDocument(IQFTForm* form, IDispatch* node) {
  INT ignored = 0;
  return FormData(1, form, node, &ignored);
}
