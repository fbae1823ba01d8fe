#pragma once

#include "automation/application/pvexitblockers.h"
#include "automation/application/pvvariantproperties.h"
#include "automation/pvautomationids.h"
#include "automation/pvautomationobject.h"
#include "platform/com/pvconnectionpoint.h"

// The Application object (interface _Application, coclass Application): the
// root of the object model. The process has one; it lives inside the class
// object of its coclass, so its references only lock the server module, and
// it goes when that class object is revoked at exit. It is the container of
// the connection point of ApplicationEvents, and keeps the exit blockers,
// the quit option of the last Quit and the application's custom properties.
class PVApplicationObj final : public PVAutomationObject<PVApplicationObj>,
                               public IConnectionPointContainer,
                               public IProvideClassInfo {
public:
  static constexpr IID kInterface = IID__Application;
  static std::span<const PVMember<PVApplicationObj>> Members();

  // The values of Quit's SaveChanges.
  static constexpr LONG kPromptToSaveChanges = 0;
  static constexpr LONG kSaveChanges = 1;
  static constexpr LONG kDoNotSaveChanges = 2;

  PVApplicationObj();
  ~PVApplicationObj() override;

  HRESULT QueryInterface(REFIID riid, void** object) override { return PVDispatchObject::QueryInterface(riid, object); }
  ULONG AddRef() override;
  ULONG Release() override;

  HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) override;
  HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** point) override;
  HRESULT GetClassInfo(ITypeInfo** info) override;

  // Fires Quit to every advised sink (during the exit).
  void FireQuit();
  PVConnectionPoint& Events() { return events_; }

  PVExitBlockers& ExitBlockers() { return exitBlockers_; }
  // The SaveChanges of the last Quit; kPromptToSaveChanges before any.
  LONG GetQuitOption() const { return quitOption_; }
  void SetQuitOption(LONG option) { quitOption_ = option; }
  PVVariantProperties& CustomProperties() { return customProperties_; }

private:
  void* QueryOtherInterface(REFIID riid) override;

  PVConnectionPoint events_;
  PVExitBlockers exitBlockers_;
  LONG quitOption_ = kPromptToSaveChanges;
  PVVariantProperties customProperties_;
};

// The Application object made at start-up; null before start-up and after
// the exit released it.
PVApplicationObj* pvStartupApplicationObj();
