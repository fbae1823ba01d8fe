#pragma once

#include "forms/runtime/pviqftctrl.h"
#include "platform/com/pverrorinfo.h"
#include "platform/com/pvinnerunknown.h"

#include <atomic>

// QFTCtrl: one bound form object as the controls collection hands it out.
// Its IQFTItem members call the object's own XPath, XmlNodeRules and
// XmlValue members by name. Its IDispatch is IQFTCtrl's (the IQFTItem
// members answer too).
class CQFTCtrl final : public IQFTCtrl, public IQFTItem, public ISupportErrorInfo {
public:
  // With an outer object the new one is a part of it, asked for IID_IUnknown alone.
  static HRESULT Create(REFIID riid, void** object, IUnknown* outer = nullptr);
  static long LiveObjects() { return gLiveObjects; }

  // IUnknown, through the controlling unknown (the outer object of an aggregate).
  HRESULT QueryInterface(REFIID riid, void** object) override {
    return m_inner.Controlling().QueryInterface(riid, object);
  }
  ULONG AddRef() override { return m_inner.Controlling().AddRef(); }
  ULONG Release() override { return m_inner.Controlling().Release(); }
  // The object's interfaces but IUnknown, each with a reference.
  HRESULT QueryOwnInterface(REFIID riid, void** object);

  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
  HRESULT Invoke(DISPID id, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) override;

  HRESULT SetControl(IDispatch* control, LONG controlType, IQFTItem** item) override;

  // Before SetControl, and when the object's member is missing or fails,
  // each member answers a failure (never an exception) with empty results
  // and leaves an "Error: ..." text as the thread's error info.
  HRESULT get_XPath(BSTR* path) override;
  HRESULT get_NodeRules(LONG* rules) override;
  HRESULT get_Value(BSTR* value) override;
  HRESULT put_Value(BSTR value) override;

  HRESULT InterfaceSupportsErrorInfo(REFIID riid) override;

private:
  friend class PVInnerUnknown<CQFTCtrl>;
  explicit CQFTCtrl(IUnknown* outer);
  ~CQFTCtrl();
  // Calls the control's member of the name (one string argument for a
  // put); the result converted to the type.
  HRESULT CallByName(const char16_t* name, WORD flags, VARTYPE type, VARIANT& result, BSTR argument = nullptr);

  inline static std::atomic<long> gLiveObjects{0};

  PVInnerUnknown<CQFTCtrl> m_inner;
  IDispatch* m_pControl = nullptr;  // no reference: valid while the form runs
  LONG m_nControlType = 0;
};
