#pragma once

#include "platform/com/pvdispatch.h"
#include "platform/com/pverrorinfo.h"

#include <atomic>
#include <cstdint>
#include <memory>

class PVRemotePeer;

// Asks an object which peer's proxy it is.
inline constexpr IID IID_PVRemoteProxy = pvGuid("6A4C3E10-2B7D-4F5A-9C1E-3D8B5F2A7C61");

// An object of the other side of a connection, called through it: IDispatch
// and ISupportErrorInfo; its type information gives the name and GUID of its
// type and no members (GetTypeInfoCount answers 0, so that callers that
// would walk the members call them by name). Its error info and exception
// texts arrive with each failed call. It keeps its connection open, and
// when its last reference goes it gives back every reference it received.
class PVRemoteProxy final : public IDispatch, public ISupportErrorInfo {
public:
  PVRemoteProxy(std::shared_ptr<PVRemotePeer> peer, std::uint32_t handle);

  HRESULT QueryInterface(REFIID riid, void** object) override;
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override;

  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
  HRESULT Invoke(DISPID member, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) override;
  HRESULT InterfaceSupportsErrorInfo(REFIID riid) override;

  std::uint32_t Handle() const { return handle_; }
  const PVRemotePeer* Peer() const { return peer_.get(); }
  // Another reference to the same handle arrived: the proxy counts it and
  // gives the receiver a reference of its own; false when the proxy is
  // already going. Under the peer's lock.
  bool TakeArrival();
  std::uint32_t Arrivals() const { return arrivals_; }

private:
  ~PVRemoteProxy() = default;
  HRESULT AskInterface(std::uint8_t operation, REFIID riid);

  std::shared_ptr<PVRemotePeer> peer_;
  std::uint32_t handle_;
  std::atomic<ULONG> count_{1};
  std::uint32_t arrivals_ = 1;
};
