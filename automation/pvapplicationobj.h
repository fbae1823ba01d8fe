#pragma once

#include "automation/pvautomationids.h"
#include "automation/pvautomationobject.h"
#include "platform/com/pvconnectionpoint.h"

// The Application object (interface _Application, coclass Application): the
// root of the object model. The process has one; it lives inside the class
// object of its coclass, so its references only lock the server module, and
// it goes when that class object is revoked at exit. It is the container of
// the connection point of ApplicationEvents.
class PVApplicationObj final : public PVAutomationObject<PVApplicationObj>,
                               public IConnectionPointContainer,
                               public IProvideClassInfo {
public:
  static constexpr IID kInterface = IID__Application;
  static std::span<const PVMember<PVApplicationObj>> Members();

  PVApplicationObj();
  ~PVApplicationObj() override;

  HRESULT QueryInterface(REFIID riid, void** object) override { return PVAutomationObject::QueryInterface(riid, object); }
  ULONG AddRef() override;
  ULONG Release() override;

  HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) override;
  HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** point) override;
  HRESULT GetClassInfo(ITypeInfo** info) override;

  // Fires Quit to every advised sink (during the exit).
  void FireQuit();
  PVConnectionPoint& Events() { return events_; }

private:
  void* QueryOtherInterface(REFIID riid) override;

  PVConnectionPoint events_;
};
