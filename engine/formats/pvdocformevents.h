#pragma once

#include "platform/com/pvcomobject.h"
#include "platform/com/pvconnectionpoint.h"

#include <functional>

class IQFTForm;
class PVFormEventHost;
class PVOleClientItem;

// The editor's sink for the events of one in-document form: Tab out of the
// form, Enter, errors and help go to the item's answers with the editor
// behind `host`; ForceUpdate (1 document to form, 0 form to document) goes
// to `forceUpdate`. Advised on the form's connection point by Connect and
// let go by Disconnect; events after Disconnect do nothing.
class PVDocFormEventSink final : public PVComObject<IDispatch, IID_IDispatch> {
public:
  using ForceUpdate = std::function<void(bool documentToForm)>;
  PVDocFormEventSink(const PVOleClientItem& item, PVFormEventHost& host, ForceUpdate forceUpdate);

  bool Connect(IQFTForm& form);
  void Disconnect();
  bool IsConnected() const { return cookie_ != 0; }

  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
  HRESULT Invoke(DISPID member, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argError) override;

private:
  const PVOleClientItem& item_;
  PVFormEventHost& host_;
  ForceUpdate forceUpdate_;
  PVComPtr<IConnectionPoint> point_;
  DWORD cookie_ = 0;
};
