#pragma once

#include "platform/com/pvdispatch.h"

#include <atomic>

class PVVbInterpreter;

// The Err object: Number (its default member), Description, Source,
// HelpFile, HelpContext, Raise and Clear over the interpreter's error state.
class PVVbErrObject final : public IDispatch {
public:
  explicit PVVbErrObject(PVVbInterpreter& interpreter) : interpreter_(&interpreter) {}

  HRESULT QueryInterface(REFIID riid, void** object) override;
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override;
  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
  HRESULT Invoke(DISPID member, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) override;

  void Detach() { interpreter_ = nullptr; }

private:
  ~PVVbErrObject() = default;

  std::atomic<ULONG> count_{1};
  PVVbInterpreter* interpreter_;
};
