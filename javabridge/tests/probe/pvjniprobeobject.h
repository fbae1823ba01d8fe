#pragma once

#include "platform/com/pvdispatch.h"

#include <atomic>

inline constexpr CLSID kJniProbeClass = pvGuid("5E0C2B7A-91D4-4C3E-8F6A-2B7D9E1C4A50");
// A class the probe registers as an in-process server only.
inline constexpr CLSID kJniProbeInprocClass = pvGuid("5E0C2B7A-91D4-4C3E-8F6A-2B7D9E1C4A51");

// The probe's object. Members by dispatch identifier:
//   1 Bounds(lower, count): a VT_I4 array of bounds lower .. lower+count-1 holding those numbers
//   2 Matrix(): a two-dimensional VT_I4 array
//   3 Raise(scode, description): an automation exception of that scode (wCode 0), its
//     description filled in late; none when the description is empty
//   4 Order(...): the arguments as received, first to last, joined by ","
//   5 Value: a property; a put must name its argument DISPID_PROPERTYPUT
//   6 Echo(value): the value
//   7 Self: this object
//   8 Count(...): the number of arguments
//   9 Twice(reference): doubles the VT_I4 behind a reference, writes "twice" into a VT_BSTR one
//  10 TypeOf(value): the argument's variant type
//  11 Nothing(): a VT_DISPATCH holding no object
class PVJniProbeObject final : public IDispatch {
public:
  PVJniProbeObject() = default;

  HRESULT QueryInterface(REFIID riid, void** object) override;
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override;
  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
  HRESULT Invoke(DISPID member, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) override;

private:
  ~PVJniProbeObject();

  std::atomic<ULONG> count_{1};
  VARIANT value_{};
};
