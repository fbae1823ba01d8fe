// The entry points of the package reader server: its class objects (the
// provider's hands out the one provider of the process), unloading, and
// the registration of its classes.
#include "packages/reader/pvqacasset.h"
#include "packages/reader/pvqacobject.h"
#include "packages/reader/pvqacpackage.h"
#include "packages/reader/pvqacproperty.h"
#include "packages/server/pvqacclasses.h"
#include "packages/server/pvqacprovider.h"
#include "packages/server/pvqactypelib.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvserverclassobject.h"
#include "platform/com/pvserverentry.h"

#include <atomic>
#include <new>
#include <optional>

namespace {

std::atomic<long> gServerLocks{0};

// The reader classes made on their own are empty objects.
template <class Made, PVComPtr<Made> (*make)()>
class EmptyObjects final : public PVServerClassObject {
public:
  EmptyObjects() : PVServerClassObject(gServerLocks) {}

private:
  HRESULT Create(REFIID riid, void** object) override {
    const PVComPtr<Made> made = make();
    return made ? made->QueryInterface(riid, object) : E_OUTOFMEMORY;
  }
};

PVComPtr<PVQacPackage> makePackage() { return pvMakeQacPackage(); }
PVComPtr<PVQacAsset> makeAsset() { return pvMakeQacAsset({}); }
PVComPtr<PVQacProperty> makeProperty() { return pvMakeQacProperty({}); }

// One provider, made at the first request and released with the module,
// which releases every package it holds and so removes their folders.
class ProviderObject final : public PVServerClassObject {
public:
  ProviderObject() : PVServerClassObject(gServerLocks) {}

private:
  HRESULT Create(REFIID riid, void** object) override {
    if (!made_) {
      auto* provider = new (std::nothrow) PVQacProvider;
      made_ = provider ? S_OK : E_OUTOFMEMORY;
      if (provider) provider_ = PVComPtr<IQPSProvider>::Share(provider);
    }
    if (FAILED(*made_)) return *made_;
    return provider_->QueryInterface(riid, object);
  }

  std::optional<HRESULT> made_;
  PVComPtr<IQPSProvider> provider_;
};

EmptyObjects<PVQacPackage, makePackage> gPackages;
EmptyObjects<PVQacAsset, makeAsset> gAssets;
EmptyObjects<PVQacProperty, makeProperty> gProperties;
ProviderObject gProvider;

const GUID kProviderCategories[] = {CATID_QPSProviderComponents};

// In the order they are registered.
const PVServerClass kClasses[] = {
    {CLSID_QACFileProperty, u"QACFile.QACFileProperty.1", u"QACFile.QACFileProperty", u"QACFileProperty Class"},
    {CLSID_QACFileAsset, u"QACFile.QACFileAsset.1", u"QACFile.QACFileAsset", u"QACFileAsset Class"},
    {CLSID_QACFileQAC, u"QACFile.QACFileQAC.1", u"QACFile.QACFileQAC", u"QACFileQAC Class"},
    {CLSID_QACFileProvider, u"QACFile.QACFileProvider.1", u"QACFile.QACFileProvider", u"QACFileProvider Class",
     kProviderCategories},
};

constexpr char16_t kAppIdName[] = u"QACFile";

}  // namespace

PV_SERVER_ENTRY HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object) {
  return pvServeClassObject(clsid, riid, object,
                            {{CLSID_QACFileProvider, &gProvider},
                             {CLSID_QACFileQAC, &gPackages},
                             {CLSID_QACFileAsset, &gAssets},
                             {CLSID_QACFileProperty, &gProperties}});
}

// The provider the class object holds counts among the live objects: the
// module stays while it lives.
PV_SERVER_ENTRY HRESULT DllCanUnloadNow() { return pvQacLiveObjects() == 0 && gServerLocks == 0 ? S_OK : S_FALSE; }

PV_SERVER_ENTRY HRESULT DllRegisterServer() {
  const std::u16string path = pvModulePathOf(reinterpret_cast<const void*>(&DllRegisterServer));
  if (path.empty()) return E_UNEXPECTED;
  HRESULT hr = pvRegisterAppId(APPID_QACFileRead, kAppIdName, path);
  const PVServerModule module{path, &LIBID_QACFileReadLib, &APPID_QACFileRead};
  for (const PVServerClass& serverClass : kClasses)
    if (SUCCEEDED(hr)) hr = pvRegisterServerClass(serverClass, module);
  return SUCCEEDED(hr) ? pvRegisterQacTypeLib(path) : hr;
}

PV_SERVER_ENTRY HRESULT DllUnregisterServer() {
  const std::u16string path = pvModulePathOf(reinterpret_cast<const void*>(&DllUnregisterServer));
  HRESULT hr = S_OK;
  for (const PVServerClass& serverClass : kClasses)
    if (SUCCEEDED(hr)) hr = pvUnregisterServerClass(serverClass);
  if (SUCCEEDED(hr)) hr = pvUnregisterQacTypeLib();
  return SUCCEEDED(hr) ? pvUnregisterAppId(APPID_QACFileRead, path) : hr;
}
