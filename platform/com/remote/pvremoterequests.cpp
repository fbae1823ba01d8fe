#include "platform/com/remote/pvremotepeer.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvtypeinfo.h"
#include "platform/com/remote/pvremotewire.h"

#include <algorithm>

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
    case pvremote::kTypeName: {
      if (!request.AtEnd()) return std::nullopt;
      PVComPtr<ITypeInfo> info;
      BSTR name = nullptr;
      TYPEATTR* attributes = nullptr;
      HRESULT hr = object->GetTypeInfo(0, LOCALE_USER_DEFAULT, info.Put());
      if (SUCCEEDED(hr) && !info) hr = E_NOTIMPL;
      if (SUCCEEDED(hr)) hr = info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
      if (SUCCEEDED(hr)) hr = info->GetTypeAttr(&attributes);
      pvWriteReplyHead(reply, hr);
      if (SUCCEEDED(hr)) {
        reply.PutString(pvBstrView(name));
        reply.PutBytes(&attributes->guid, sizeof(GUID));
        info->ReleaseTypeAttr(attributes);
      }
      SysFreeString(name);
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
  ok = ok && request.ReadFlag(wantResult);
  // Arguments by reference point to the values read, which go back after the call.
  struct Reference {
    std::uint32_t index;
    VARTYPE type;
  };
  std::uint32_t referenceCount = 0;
  std::vector<Reference> references;
  ok = ok && request.ReadUInt32(referenceCount) && referenceCount <= count;
  for (std::uint32_t i = 0; ok && i < referenceCount; ++i) {
    Reference reference{};
    ok = request.ReadUInt32(reference.index) && request.ReadUInt16(reference.type) && reference.index < count &&
         (reference.type == VT_VARIANT || reference.type == arguments[reference.index].vt) &&
         std::none_of(references.begin(), references.end(),
                      [&](const Reference& other) { return other.index == reference.index; });
    references.push_back(reference);
  }
  ok = ok && request.AtEnd();
  if (!ok) {
    clearArguments();
    return reply;
  }
  std::vector<VARIANT> held(references.size());
  for (std::size_t i = 0; i < references.size(); ++i) {
    held[i] = arguments[references[i].index];
    arguments[references[i].index] = ReferenceTo(held[i], references[i].type);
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
  for (const VARIANT& written : held)
    if (SUCCEEDED(hr) && !WriteValue(value, written)) hr = DISP_E_BADVARTYPE;
  for (VARIANT& written : held) VariantClear(&written);
  VariantClear(&result);
  pvWriteReplyHead(reply, hr);
  if (SUCCEEDED(hr)) {
    reply.PutBytes(value.Payload().data(), value.Payload().size());
  } else {
    reply.PutUInt32(argumentError);
    const bool hasException = hr == DISP_E_EXCEPTION;
    reply.PutByte(hasException);
    if (hasException) {
      // A record whose texts come late is filled in before they are sent.
      if (exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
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
