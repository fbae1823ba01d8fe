#pragma once

#include "forms/runtime/pviqftctrl.h"
#include "platform/com/pverrorinfo.h"

#include <atomic>

// QFTCtrl: one bound form object as the controls collection hands it out.
// Its IQFTItem members call the object's own XPath, XmlNodeRules and
// XmlValue members by name. Its IDispatch is IQFTCtrl's (the IQFTItem
// members answer too).
class CQFTCtrl final : public IQFTCtrl, public IQFTItem, public ISupportErrorInfo {
public:
  static HRESULT Create(REFIID riid, void** object);
  static long LiveObjects() { return gLiveObjects; }

  HRESULT QueryInterface(REFIID riid, void** object) override;
  ULONG AddRef() override { return ++m_count; }
  ULONG Release() override;

  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
  HRESULT Invoke(DISPID id, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) override;

  HRESULT SetControl(IDispatch* control, LONG controlType, IQFTItem** item) override;

  // Before SetControl, and when the object's member fails, the getters
  // answer the failure with empty results.
  HRESULT get_XPath(BSTR* path) override;
  HRESULT get_NodeRules(LONG* rules) override;
  HRESULT get_Value(BSTR* value) override;
  HRESULT put_Value(BSTR value) override;

  HRESULT InterfaceSupportsErrorInfo(REFIID riid) override;

private:
  CQFTCtrl();
  ~CQFTCtrl();
  // Calls the control's member of the name; the result converted to the type.
  HRESULT CallByName(const char16_t* name, WORD flags, VARTYPE type, VARIANT& result, BSTR argument = nullptr);

  inline static std::atomic<long> gLiveObjects{0};

  std::atomic<ULONG> m_count{0};
  IDispatch* m_pControl = nullptr;  // no reference: valid while the form runs
  LONG m_nControlType = 0;
};
