#include "platform/com/remote/pvremotepeer.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvsafearray.h"
#include "platform/com/remote/pvremoteproxy.h"
#include "platform/com/remote/pvremotewire.h"

#include <cstring>

namespace {

// Handles are unique in the process, so a handle lent on one connection
// names nothing on another.
std::atomic<std::uint32_t> gNextHandle{1};

// The bytes of a scalar variant type, or 0 for a type that is not one.
std::size_t scalarSize(VARTYPE type) {
  switch (type) {
    case VT_I1:
    case VT_UI1:
      return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
      return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_ERROR:
    case VT_R4:
      return 4;
    case VT_R8:
    case VT_DATE:
    case VT_CY:
    case VT_I8:
    case VT_UI8:
      return 8;
    default:
      return 0;
  }
}

bool isArrayElementType(VARTYPE type) {
  switch (type) {
    case VT_UI1:
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_BOOL:
    case VT_ERROR:
    case VT_BSTR:
    case VT_UNKNOWN:
    case VT_DISPATCH:
    case VT_VARIANT:
      return true;
    default:
      return false;
  }
}

std::size_t elementCount(const SAFEARRAY* array) {
  std::size_t count = 1;
  for (USHORT i = 0; i < array->cDims; ++i) count *= array->rgsabound[i].cElements;
  return count;
}

// A variant of the element type that views (does not own) one element.
VARIANT elementView(VARTYPE type, const void* element, std::size_t size) {
  if (type == VT_VARIANT) return *static_cast<const VARIANT*>(element);
  VARIANT view;
  VariantInit(&view);
  view.vt = type;
  std::memcpy(&view.lVal, element, size);
  return view;
}

}  // namespace

void pvWriteReplyHead(PVFrameWriter& out, HRESULT hr) {
  out.PutByte(pvremote::kReply);
  out.PutUInt32(static_cast<std::uint32_t>(hr));
  PVComPtr<IErrorInfo> info;
  if (FAILED(hr)) GetErrorInfo(0, info.Put());
  out.PutByte(info ? 1 : 0);
  if (!info) return;
  BSTR description = nullptr, source = nullptr;
  info->GetDescription(&description);
  info->GetSource(&source);
  out.PutString(pvBstrView(description));
  out.PutString(pvBstrView(source));
  SysFreeString(description);
  SysFreeString(source);
}

bool pvReadReplyHead(PVFrameReader& in, HRESULT& hr) {
  std::uint32_t code = 0;
  bool hasInfo = false;
  if (!in.ReadUInt32(code) || !in.ReadFlag(hasInfo)) return false;
  hr = static_cast<HRESULT>(code);
  if (!hasInfo) {
    SetErrorInfo(0, nullptr);
    return true;
  }
  std::u16string description, source;
  if (!in.ReadString(description) || !in.ReadString(source)) return false;
  PVComPtr<ICreateErrorInfo> created;
  if (SUCCEEDED(CreateErrorInfo(created.Put()))) {
    created->SetDescription(description.data());
    created->SetSource(source.data());
    PVComPtr<IErrorInfo> info;
    if (SUCCEEDED(created->QueryInterface(IID_IErrorInfo, info.PutVoid()))) SetErrorInfo(0, info.Get());
  }
  return true;
}

PVRemotePeer::~PVRemotePeer() = default;

std::size_t PVRemotePeer::LentCount() const {
  std::lock_guard lock(mutex_);
  return lent_.size();
}

PVComPtr<IDispatch> PVRemotePeer::LentObject(std::uint32_t handle) const {
  std::lock_guard lock(mutex_);
  const auto it = lent_.find(handle);
  return it == lent_.end() ? PVComPtr<IDispatch>() : it->second.object;
}

void PVRemotePeer::Disconnect() {
  MarkClosed();
  std::map<std::uint32_t, Lent> released;
  {
    std::lock_guard lock(mutex_);
    released.swap(lent_);
    lentByIdentity_.clear();
  }
  // The objects go outside the lock: their destructors may call back.
  released.clear();
}

void PVRemotePeer::TakeRelease(PVFrameReader& message) {
  std::uint32_t handle = 0, count = 0;
  if (!message.ReadUInt32(handle) || !message.ReadUInt32(count)) return;
  Lent gone;
  {
    std::lock_guard lock(mutex_);
    const auto it = lent_.find(handle);
    if (it == lent_.end()) return;
    if (it->second.references > count) {
      it->second.references -= count;
      return;
    }
    gone = std::move(it->second);
    lentByIdentity_.erase(gone.identity.Get());
    lent_.erase(it);
  }
}

void PVRemotePeer::ForgetProxy(PVRemoteProxy* proxy) {
  std::uint32_t arrivals = 0;
  {
    std::lock_guard lock(mutex_);
    const auto it = borrowed_.find(proxy->Handle());
    if (it != borrowed_.end() && it->second == proxy) borrowed_.erase(it);
    arrivals = proxy->Arrivals();
  }
  if (IsClosed()) return;
  PVFrameWriter message;
  message.PutByte(pvremote::kRelease);
  message.PutUInt32(proxy->Handle());
  message.PutUInt32(arrivals);
  Send(message);
}

bool PVRemotePeer::WriteObject(PVFrameWriter& out, IUnknown* object) {
  if (!object) {
    out.PutByte(pvremote::kNoObject);
    return true;
  }
  PVComPtr<IDispatch> proxyView;
  if (SUCCEEDED(object->QueryInterface(IID_PVRemoteProxy, proxyView.PutVoid()))) {
    const auto* proxy = static_cast<PVRemoteProxy*>(proxyView.Get());
    if (proxy->Peer() == this) {
      out.PutByte(pvremote::kReceiversObject);
      out.PutUInt32(proxy->Handle());
      return true;
    }
  }
  PVComPtr<IDispatch> dispatch;
  PVComPtr<IUnknown> identity;
  if (FAILED(object->QueryInterface(IID_IDispatch, dispatch.PutVoid())) ||
      FAILED(object->QueryInterface(IID_IUnknown, identity.PutVoid())))
    return false;
  std::uint32_t handle = 0;
  {
    std::lock_guard lock(mutex_);
    const auto known = lentByIdentity_.find(identity.Get());
    if (known != lentByIdentity_.end()) {
      handle = known->second;
      ++lent_[handle].references;
    } else {
      handle = gNextHandle++;
      lentByIdentity_[identity.Get()] = handle;
      lent_[handle] = Lent{std::move(dispatch), std::move(identity), 1};
    }
  }
  out.PutByte(pvremote::kSendersObject);
  out.PutUInt32(handle);
  return true;
}

HRESULT PVRemotePeer::ReadObject(PVFrameReader& in, IUnknown*& object) {
  object = nullptr;
  std::uint8_t tag = 0;
  std::uint32_t handle = 0;
  if (!in.ReadByte(tag)) return E_UNEXPECTED;
  if (tag == pvremote::kNoObject) return S_OK;
  if (!in.ReadUInt32(handle)) return E_UNEXPECTED;
  if (tag == pvremote::kReceiversObject) {
    PVComPtr<IDispatch> own = LentObject(handle);
    if (!own) return RPC_E_INVALID_OBJECT;
    object = own.Detach();
    return S_OK;
  }
  if (tag != pvremote::kSendersObject) return E_UNEXPECTED;
  std::lock_guard lock(mutex_);
  PVRemoteProxy*& proxy = borrowed_[handle];
  if (!proxy || !proxy->TakeArrival()) proxy = new PVRemoteProxy(shared_from_this(), handle);
  object = static_cast<IDispatch*>(proxy);
  return S_OK;
}

bool PVRemotePeer::WriteValue(PVFrameWriter& out, const VARIANT& value, int depth) {
  if (value.vt & VT_BYREF) {
    VARIANT copy;
    VariantInit(&copy);
    if (FAILED(VariantCopyInd(&copy, &value))) return false;
    const bool written = WriteValue(out, copy, depth);
    VariantClear(&copy);
    return written;
  }
  out.PutUInt16(value.vt);
  if (value.vt & VT_ARRAY) {
    const VARTYPE type = value.vt & VT_TYPEMASK;
    const SAFEARRAY* array = value.parray;
    if (depth >= pvremote::kValueDepthLimit || !isArrayElementType(type) || (value.vt & ~(VT_ARRAY | VT_TYPEMASK)))
      return false;
    if (!array) {
      out.PutUInt16(0);
      return true;
    }
    out.PutUInt16(array->cDims);
    for (USHORT i = 0; i < array->cDims; ++i) {
      out.PutUInt32(array->rgsabound[i].cElements);
      out.PutUInt32(static_cast<std::uint32_t>(array->rgsabound[i].lLbound));
    }
    const auto* data = static_cast<const std::uint8_t*>(array->pvData);
    for (std::size_t i = 0, count = elementCount(array); i < count; ++i)
      if (!WriteValue(out, elementView(type, data + i * array->cbElements, array->cbElements), depth + 1)) return false;
    return true;
  }
  switch (value.vt) {
    case VT_EMPTY:
    case VT_NULL:
      return true;
    case VT_BSTR:
      out.PutString(pvBstrView(value.bstrVal));
      return true;
    case VT_DECIMAL: {
      const DECIMAL decimal = pvVariantDecimal(value);
      out.PutByte(decimal.scale);
      out.PutByte(decimal.sign);
      out.PutUInt32(decimal.Hi32);
      out.PutUInt64(decimal.Lo64);
      return true;
    }
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return WriteObject(out, value.punkVal);
    default:
      if (const std::size_t size = scalarSize(value.vt)) {
        out.PutBytes(&value.lVal, size);
        return true;
      }
      return false;
  }
}

HRESULT PVRemotePeer::ReadValue(PVFrameReader& in, VARIANT& value, int depth) {
  VariantInit(&value);
  std::uint16_t type = 0;
  if (!in.ReadUInt16(type)) return E_UNEXPECTED;
  if (type & VT_ARRAY) {
    const VARTYPE elementType = type & VT_TYPEMASK;
    std::uint16_t dimensions = 0;
    if (depth >= pvremote::kValueDepthLimit || !isArrayElementType(elementType) ||
        (type & ~(VT_ARRAY | VT_TYPEMASK)) || !in.ReadUInt16(dimensions) || dimensions > 60)
      return E_UNEXPECTED;
    value.vt = type;
    if (dimensions == 0) return S_OK;
    std::vector<SAFEARRAYBOUND> bounds(dimensions);
    std::size_t count = 1;
    for (SAFEARRAYBOUND& bound : bounds) {
      std::uint32_t lower = 0;
      if (!in.ReadUInt32(bound.cElements) || !in.ReadUInt32(lower)) return E_UNEXPECTED;
      bound.lLbound = static_cast<LONG>(lower);
      // Every element takes two bytes at least: a count the payload cannot
      // hold is malformed, whatever memory it would ask for.
      if (bound.cElements > in.Left() / 2 || (count *= bound.cElements) > in.Left() / 2) return E_UNEXPECTED;
    }
    // The first dimension is the last bound in the array's own layout.
    std::vector<SAFEARRAYBOUND> layout(bounds.rbegin(), bounds.rend());
    SAFEARRAY* array = SafeArrayCreate(elementType, dimensions, layout.data());
    if (!array) return E_OUTOFMEMORY;
    value.parray = array;
    auto* data = static_cast<std::uint8_t*>(array->pvData);
    for (std::size_t i = 0; i < count; ++i) {
      VARIANT element;
      const HRESULT hr = ReadValue(in, element, depth + 1);
      if (SUCCEEDED(hr) && elementType != VT_VARIANT && element.vt != elementType) {
        VariantClear(&element);
        VariantClear(&value);
        return E_UNEXPECTED;
      }
      if (FAILED(hr)) {
        VariantClear(&value);
        return hr;
      }
      // The element's contents move into the array.
      if (elementType == VT_VARIANT)
        std::memcpy(data + i * array->cbElements, &element, sizeof(VARIANT));
      else
        std::memcpy(data + i * array->cbElements, &element.lVal, array->cbElements);
    }
    return S_OK;
  }
  switch (type) {
    case VT_EMPTY:
    case VT_NULL:
      value.vt = type;
      return S_OK;
    case VT_BSTR: {
      std::u16string text;
      if (!in.ReadString(text)) return E_UNEXPECTED;
      value.bstrVal = pvAllocBstr(text);
      if (!value.bstrVal) return E_OUTOFMEMORY;
      value.vt = VT_BSTR;
      return S_OK;
    }
    case VT_DECIMAL: {
      DECIMAL decimal{};
      if (!in.ReadByte(decimal.scale) || !in.ReadByte(decimal.sign) || !in.ReadUInt32(decimal.Hi32) ||
          !in.ReadUInt64(decimal.Lo64))
        return E_UNEXPECTED;
      std::memcpy(&value, &decimal, sizeof(decimal));
      value.vt = VT_DECIMAL;
      return S_OK;
    }
    case VT_DISPATCH:
    case VT_UNKNOWN: {
      IUnknown* object = nullptr;
      const HRESULT hr = ReadObject(in, object);
      if (FAILED(hr)) return hr;
      value.vt = type;
      value.punkVal = object;
      return S_OK;
    }
    default:
      if (const std::size_t size = scalarSize(type)) {
        if (!in.ReadBytes(&value.lVal, size)) return E_UNEXPECTED;
        value.vt = type;
        return S_OK;
      }
      return E_UNEXPECTED;
  }
}

HRESULT PVRemotePeer::MakeObject(std::uint8_t, std::u16string_view, IDispatch**) { return REGDB_E_CLASSNOTREG; }

std::optional<PVFrameWriter> PVRemotePeer::Serve(PVFrameReader& request) {
  std::uint8_t operation = 0;
  if (!request.ReadByte(operation)) return std::nullopt;
  SetErrorInfo(0, nullptr);
  bool ok = true;
  if (operation == pvremote::kCreate || operation == pvremote::kGetActive) {
    PVFrameWriter reply = ServeCreate(operation, request, ok);
    return ok ? std::optional(std::move(reply)) : std::nullopt;
  }
  std::uint32_t handle = 0;
  if (!request.ReadUInt32(handle)) return std::nullopt;
  PVComPtr<IDispatch> object = LentObject(handle);
  PVFrameWriter reply;
  if (!object) {
    pvWriteReplyHead(reply, RPC_E_INVALID_OBJECT);
    return reply;
  }
  switch (operation) {
    case pvremote::kQueryInterface:
    case pvremote::kSupportsErrorInfo: {
      IID iid{};
      if (!request.ReadBytes(&iid, sizeof(iid)) || !request.AtEnd()) return std::nullopt;
      HRESULT hr = E_NOINTERFACE;
      PVComPtr<ISupportErrorInfo> support;
      if (iid == IID_IUnknown || iid == IID_IDispatch)
        hr = S_OK;
      else if (SUCCEEDED(object->QueryInterface(IID_ISupportErrorInfo, support.PutVoid())))
        hr = operation == pvremote::kQueryInterface ? (iid == IID_ISupportErrorInfo ? S_OK : E_NOINTERFACE)
                                                    : support->InterfaceSupportsErrorInfo(iid);
      else if (operation == pvremote::kSupportsErrorInfo)
        hr = S_FALSE;
      pvWriteReplyHead(reply, hr);
      return reply;
    }
    case pvremote::kGetIDsOfNames: {
      std::uint32_t count = 0;
      if (!request.ReadUInt32(count) || count > request.Left() / 4) return std::nullopt;
      std::vector<std::u16string> names(count);
      for (std::u16string& name : names)
        if (!request.ReadString(name)) return std::nullopt;
      if (!request.AtEnd()) return std::nullopt;
      std::vector<LPOLESTR> pointers;
      for (std::u16string& name : names) pointers.push_back(name.data());
      std::vector<DISPID> ids(count, DISPID_UNKNOWN);
      const HRESULT hr = object->GetIDsOfNames(IID_NULL, pointers.data(), count, LOCALE_USER_DEFAULT, ids.data());
      pvWriteReplyHead(reply, hr);
      reply.PutUInt32(count);
      for (DISPID id : ids) reply.PutUInt32(static_cast<std::uint32_t>(id));
      return reply;
    }
    case pvremote::kInvoke:
      reply = ServeInvoke(object.Get(), request, ok);
      return ok ? std::optional(std::move(reply)) : std::nullopt;
    default:
      return std::nullopt;
  }
}

PVFrameWriter PVRemotePeer::ServeCreate(std::uint8_t operation, PVFrameReader& request, bool& ok) {
  std::u16string name;
  PVFrameWriter reply;
  ok = request.ReadString(name) && request.AtEnd();
  if (!ok) return reply;
  PVComPtr<IDispatch> object;
  const HRESULT hr = MakeObject(operation, name, object.Put());
  PVFrameWriter result;
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_DISPATCH;
  value.pdispVal = object.Get();
  const bool written = SUCCEEDED(hr) && WriteValue(result, value);
  pvWriteReplyHead(reply, FAILED(hr) ? hr : written ? S_OK : E_NOINTERFACE);
  if (written) reply.PutBytes(result.Payload().data(), result.Payload().size());
  return reply;
}

PVFrameWriter PVRemotePeer::ServeInvoke(IDispatch* object, PVFrameReader& request, bool& ok) {
  PVFrameWriter reply;
  std::uint32_t member = 0, count = 0, named = 0;
  std::uint16_t flags = 0;
  ok = request.ReadUInt32(member) && request.ReadUInt16(flags) && request.ReadUInt32(count) &&
       count <= request.Left() / 2;
  if (!ok) return reply;
  std::vector<VARIANT> arguments(count);
  for (VARIANT& argument : arguments) VariantInit(&argument);
  auto clearArguments = [&] {
    for (VARIANT& argument : arguments) VariantClear(&argument);
  };
  HRESULT hr = S_OK;
  for (VARIANT& argument : arguments)
    if (FAILED(hr = ReadValue(request, argument))) break;
  if (FAILED(hr)) {  // malformed, or an argument names an object that was not lent here
    clearArguments();
    ok = hr != E_UNEXPECTED;
    if (ok) pvWriteReplyHead(reply, hr);
    return reply;
  }
  std::vector<DISPID> namedIds;
  bool wantResult = false;
  ok = request.ReadUInt32(named) && named <= count;
  for (std::uint32_t i = 0; ok && i < named; ++i) {
    std::uint32_t id = 0;
    ok = request.ReadUInt32(id);
    namedIds.push_back(static_cast<DISPID>(id));
  }
  ok = ok && request.ReadFlag(wantResult) && request.AtEnd();
  if (!ok) {
    clearArguments();
    return reply;
  }
  DISPPARAMS params{arguments.data(), namedIds.data(), count, named};
  VARIANT result;
  VariantInit(&result);
  EXCEPINFO exception{};
  UINT argumentError = 0;
  hr = object->Invoke(static_cast<DISPID>(member), IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
                      wantResult ? &result : nullptr, &exception, &argumentError);
  clearArguments();
  PVFrameWriter value;
  if (SUCCEEDED(hr) && !WriteValue(value, result)) hr = DISP_E_BADVARTYPE;
  VariantClear(&result);
  pvWriteReplyHead(reply, hr);
  if (SUCCEEDED(hr)) {
    reply.PutBytes(value.Payload().data(), value.Payload().size());
  } else {
    reply.PutUInt32(argumentError);
    const bool hasException = hr == DISP_E_EXCEPTION;
    reply.PutByte(hasException);
    if (hasException) {
      reply.PutUInt16(exception.wCode);
      reply.PutUInt32(static_cast<std::uint32_t>(exception.scode));
      reply.PutString(pvBstrView(exception.bstrSource));
      reply.PutString(pvBstrView(exception.bstrDescription));
    }
  }
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  return reply;
}
