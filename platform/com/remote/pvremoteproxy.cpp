#include "platform/com/remote/pvremoteproxy.h"

#include "platform/com/pvbstr.h"
#include "platform/com/remote/pvremotepeer.h"
#include "platform/com/remote/pvremotetypename.h"
#include "platform/com/remote/pvremotewire.h"

#include <vector>

PVRemoteProxy::PVRemoteProxy(std::shared_ptr<PVRemotePeer> peer, std::uint32_t handle)
    : peer_(std::move(peer)), handle_(handle) {}

HRESULT PVRemoteProxy::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_PVRemoteProxy) {
    *object = static_cast<IDispatch*>(this);
  } else if (riid == IID_ISupportErrorInfo) {
    const HRESULT hr = AskInterface(pvremote::kQueryInterface, riid);
    if (hr != S_OK) return FAILED(hr) ? hr : E_NOINTERFACE;
    *object = static_cast<ISupportErrorInfo*>(this);
  } else {
    return E_NOINTERFACE;
  }
  AddRef();
  return S_OK;
}

bool PVRemoteProxy::TakeArrival() {
  ULONG count = count_.load();
  do {
    if (count == 0) return false;
  } while (!count_.compare_exchange_weak(count, count + 1));
  ++arrivals_;
  return true;
}

ULONG PVRemoteProxy::Release() {
  const ULONG left = --count_;
  if (left != 0) return left;
  peer_->ForgetProxy(this);
  delete this;
  return 0;
}

HRESULT PVRemoteProxy::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT PVRemoteProxy::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  if (index != 0) return DISP_E_BADINDEX;
  PVFrameWriter request;
  request.PutByte(pvremote::kTypeName);
  request.PutUInt32(handle_);
  std::vector<std::uint8_t> reply;
  if (!peer_->Call(request, reply)) return RPC_E_DISCONNECTED;
  PVFrameReader in(reply);
  HRESULT hr = E_UNEXPECTED;
  if (!pvReadReplyHead(in, hr)) return E_UNEXPECTED;
  if (FAILED(hr)) return hr;
  std::u16string name;
  GUID guid{};
  if (!in.ReadString(name) || !in.ReadBytes(&guid, sizeof(guid))) return E_UNEXPECTED;
  *info = new PVRemoteTypeName(std::move(name), guid);
  return S_OK;
}

HRESULT PVRemoteProxy::AskInterface(std::uint8_t operation, REFIID riid) {
  PVFrameWriter request;
  request.PutByte(operation);
  request.PutUInt32(handle_);
  request.PutBytes(&riid, sizeof(riid));
  std::vector<std::uint8_t> reply;
  if (!peer_->Call(request, reply)) return RPC_E_DISCONNECTED;
  PVFrameReader in(reply);
  HRESULT hr = E_UNEXPECTED;
  return pvReadReplyHead(in, hr) ? hr : E_UNEXPECTED;
}

HRESULT PVRemoteProxy::InterfaceSupportsErrorInfo(REFIID riid) {
  return AskInterface(pvremote::kSupportsErrorInfo, riid);
}

HRESULT PVRemoteProxy::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!names || !ids) return E_POINTER;
  PVFrameWriter request;
  request.PutByte(pvremote::kGetIDsOfNames);
  request.PutUInt32(handle_);
  request.PutUInt32(count);
  for (UINT i = 0; i < count; ++i) request.PutString(names[i] ? std::u16string_view(names[i]) : std::u16string_view());
  std::vector<std::uint8_t> reply;
  if (!peer_->Call(request, reply)) return RPC_E_DISCONNECTED;
  PVFrameReader in(reply);
  HRESULT hr = E_UNEXPECTED;
  std::uint32_t answered = 0;
  if (!pvReadReplyHead(in, hr)) return E_UNEXPECTED;
  if (in.Left() == 0) return hr;
  if (!in.ReadUInt32(answered) || answered != count) return E_UNEXPECTED;
  for (UINT i = 0; i < count; ++i) {
    std::uint32_t id = 0;
    if (!in.ReadUInt32(id)) return E_UNEXPECTED;
    ids[i] = static_cast<DISPID>(id);
  }
  return hr;
}

HRESULT PVRemoteProxy::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                              EXCEPINFO* exception, UINT* argumentError) {
  const UINT arguments = params ? params->cArgs : 0;
  const UINT named = params ? params->cNamedArgs : 0;
  if (arguments > 0 && !params->rgvarg) return E_INVALIDARG;
  if (named > arguments || (named > 0 && !params->rgdispidNamedArgs)) return E_INVALIDARG;
  PVFrameWriter request;
  request.PutByte(pvremote::kInvoke);
  request.PutUInt32(handle_);
  request.PutUInt32(static_cast<std::uint32_t>(member));
  request.PutUInt16(flags);
  request.PutUInt32(arguments);
  for (UINT i = 0; i < arguments; ++i)
    if (!peer_->WriteValue(request, params->rgvarg[i])) {
      if (argumentError) *argumentError = i;
      return DISP_E_BADVARTYPE;
    }
  request.PutUInt32(named);
  for (UINT i = 0; i < named; ++i) request.PutUInt32(static_cast<std::uint32_t>(params->rgdispidNamedArgs[i]));
  request.PutByte(result != nullptr);
  std::vector<UINT> references;
  for (UINT i = 0; i < arguments; ++i)
    if (params->rgvarg[i].vt & VT_BYREF) references.push_back(i);
  request.PutUInt32(static_cast<std::uint32_t>(references.size()));
  for (const UINT i : references) {
    request.PutUInt32(i);
    request.PutUInt16(static_cast<std::uint16_t>(params->rgvarg[i].vt & ~VT_BYREF));
  }

  std::vector<std::uint8_t> reply;
  if (!peer_->Call(request, reply)) return RPC_E_DISCONNECTED;
  PVFrameReader in(reply);
  HRESULT hr = E_UNEXPECTED;
  if (!pvReadReplyHead(in, hr)) return E_UNEXPECTED;
  if (SUCCEEDED(hr)) {
    VARIANT value;
    VariantInit(&value);
    if (result || !references.empty()) {
      const HRESULT read = peer_->ReadValue(in, value);
      if (FAILED(read)) return read;
    }
    if (result) {
      VariantClear(result);
      *result = value;
    } else {
      VariantClear(&value);
    }
    // What the object wrote through the references.
    for (const UINT i : references) {
      VARIANT written;
      const HRESULT read = peer_->ReadValue(in, written);
      if (FAILED(read)) return read;
      PVRemotePeer::StoreThrough(params->rgvarg[i], written);
    }
    return hr;
  }
  if (in.Left() == 0) return hr;  // the call did not run (the server was busy)
  std::uint32_t failedArgument = 0, scode = 0;
  std::uint16_t code = 0;
  bool hasException = false;
  std::u16string source, description;
  if (!in.ReadUInt32(failedArgument) || !in.ReadFlag(hasException)) return E_UNEXPECTED;
  if (argumentError) *argumentError = failedArgument;
  if (hasException) {
    if (!in.ReadUInt16(code) || !in.ReadUInt32(scode) || !in.ReadString(source) || !in.ReadString(description))
      return E_UNEXPECTED;
    if (exception) {
      *exception = EXCEPINFO{};
      exception->wCode = code;
      exception->scode = static_cast<SCODE>(scode);
      exception->bstrSource = pvAllocBstr(source);
      exception->bstrDescription = pvAllocBstr(description);
    }
  }
  return hr;
}
