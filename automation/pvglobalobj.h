#pragma once

#include "automation/pvautomationids.h"
#include "automation/pvautomationobject.h"

// The Global object (interface _Global, coclass Global): the five top-level
// names of the editor's scripts for script engines outside it. It holds
// nothing: each property is looked up when read.
class PVGlobalObj final : public PVAutomationObject<PVGlobalObj>, public IProvideClassInfo {
public:
  static constexpr IID kInterface = IID__Global;
  static std::span<const PVMember<PVGlobalObj>> Members();

  HRESULT QueryInterface(REFIID riid, void** object) override { return PVDispatchObject::QueryInterface(riid, object); }
  ULONG AddRef() override { return PVDispatchObject::AddRef(); }
  ULONG Release() override { return PVDispatchObject::Release(); }
  HRESULT GetClassInfo(ITypeInfo** info) override;

  HRESULT get_Application(IDispatch** application);
  // The active document's own Document object; Nothing without one.
  HRESULT get_ActiveDocument(IDispatch** document);
  // A new Documents collection on every read.
  HRESULT get_Documents(IDispatch** documents);
  // A new Selection object on every read; each follows the active editor.
  HRESULT get_Selection(IDispatch** selection);
  HRESULT get_ResourceManager(IDispatch** manager);

private:
  void* QueryOtherInterface(REFIID riid) override;
};

// The bodies that _Application shares. The start-up Application object,
// asked for _Application; E_FAIL when there is none.
HRESULT pvGetStartupApplication(IDispatch** application);
HRESULT pvGetActiveDocument(IDispatch** document);
HRESULT pvCreateDocuments(IDispatch** documents);
HRESULT pvCreateSelection(IDispatch** selection);
// The start-up ResourceManager object; null when there is none.
HRESULT pvGetStartupResourceManager(IDispatch** manager);
