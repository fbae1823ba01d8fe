/*
 * Lets a macro see and edit the entity resolution under way. PVResolveEntityScope copies the
 * request into a new object and publishes it in gResolving, from where pvGiveResolveEntityInfo
 * hands it out. TakeChanges must run while the scope lives, because only it writes the edits back.
 * gResolving is a plain pointer that relies on the reference held in info_.
 */
#include "automation/dom/pvresolveentityinfoobj.h"

#include "automation/pvmemberkinds.h"
#include "parser/catalogs/pventityresolver.h"
#include "platform/com/pvbstr.h"

namespace {

using Field = std::u16string PVResolveEntityInfoObj::*;

template <Field F>
HRESULT getField(PVResolveEntityInfoObj& self, PVInvokeArgs& args) {
  BSTR copy = pvAllocBstr(self.*F);
  return copy ? args.GiveString(S_OK, copy) : E_OUTOFMEMORY;
}

template <Field F>
HRESULT putField(PVResolveEntityInfoObj& self, PVInvokeArgs& args) {
  self.*F = std::u16string(pvBstrView(args.String(0)));
  return S_OK;
}

}  // namespace

std::span<const PVMember<PVResolveEntityInfoObj>> PVResolveEntityInfoObj::Members() {
  using T = PVResolveEntityInfoObj;
  static constexpr PVMember<T> kMembers[] = {
      {1, kGet, getField<&T::name>},     {1, kPut, putField<&T::name>},
      {2, kGet, getField<&T::publicId>}, {2, kPut, putField<&T::publicId>},
      {3, kGet, getField<&T::systemId>}, {3, kPut, putField<&T::systemId>},
      {4, kGet, getField<&T::basePath>}, {4, kPut, putField<&T::basePath>},
      {5, kGet, getField<&T::fileName>}, {5, kPut, putField<&T::fileName>},
      {6, kMethod,
       [](T& self, PVInvokeArgs& args) { return args.GiveBool(S_OK, self.IsDocType() ? VARIANT_TRUE : VARIANT_FALSE); }},
  };
  return kMembers;
}

void PVResolveEntityInfoObj::FillFrom(const PVResolutionRequest& request, PVInt32 kind) {
  name = request.name;
  fileName = request.fileName;
  publicId = request.publicId;
  systemId = request.systemId;
  basePath = request.base;
  kind_ = kind;
}

void PVResolveEntityInfoObj::CopyBack(PVResolutionRequest& request) const {
  request.name = name;
  request.fileName = fileName;
  request.publicId = publicId;
  request.systemId = systemId;
  request.base = basePath;
}

namespace {

PVResolveEntityInfoObj* gResolving = nullptr;

}  // namespace

// previous_ takes the outer scope's object before gResolving changes, so resolutions can nest. If
// creation fails, info_ stays null and gResolving keeps its value.
PVResolveEntityScope::PVResolveEntityScope(PVResolutionRequest& request) : request_(request), previous_(gResolving) {
  IDispatch* made = nullptr;
  if (FAILED(pvCreateAutomationObject<PVResolveEntityInfoObj>(IID_IDispatch, reinterpret_cast<void**>(&made)))) return;
  info_ = static_cast<PVResolveEntityInfoObj*>(made);
  info_->FillFrom(request, request.kind);
  gResolving = info_;
}

// The pointer is put back before the release, so gResolving does not name an object this scope has
// let go. Scopes must end in reverse order of their start.
PVResolveEntityScope::~PVResolveEntityScope() {
  gResolving = previous_;
  if (info_) info_->Release();
}

void PVResolveEntityScope::TakeChanges() {
  if (!info_) return;
  info_->CopyBack(request_);
  // A file name the request already carried, and the macro left alone, also becomes the answer. An
  // empty one leaves the answer as it was.
  if (!request_.fileName.empty()) request_.answer = request_.fileName;
  if (PVResolveRecord* record = request_.record) {
    record->publicId = request_.publicId;
    record->systemId = request_.systemId;
    record->base = request_.base;
  }
}

HRESULT pvGiveResolveEntityInfo(IDispatch** out) {
  *out = nullptr;
  if (!gResolving) return E_INVALIDARG;
  // QueryInterface adds a reference for the caller, so a script can keep the object after the
  // scope has released its own.
  return gResolving->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(out));
}
