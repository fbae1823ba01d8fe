/*
 * Supplies scripted COM objects and a fixture that registers them, so that code under test reaches
 * them through class registration. Register puts a ProviderFactory under a class id and lists the
 * class in the provider category; each provider the factory makes copies the script and answers
 * CanOpen and Open from it, and Open hands out what the script's package function returns.
 * Properties, assets, packages and providers count themselves in gLive, and TearDown expects zero,
 * so a leaked reference fails the test. Factories are not counted, because the fixture owns them.
 */
#pragma once

// Package providers and packages that tests register in a class registry of
// their own: each answers as its script says and counts itself while alive.
#include "packages/interfaces/pvpackageinterfaces.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvcomobject.h"
#include "platform/com/pvguid.h"
#include "platform/registry/pvregistry.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace fakepackages {

// Inline, so all sources that include this header share one counter. It is a plain int: fakes must
// not be made or released on several threads at once.
inline int gLive = 0;  // fake objects alive

// Counts itself among the live fakes.
struct Counted {
  Counted() { ++gLive; }
  // An implicit copy would skip the increment but still run the destructor, and the count would
  // fall below the truth.
  Counted(const Counted&) = delete;
  ~Counted() { --gLive; }
};

// No text means failure with a null result, while an empty text is a success; tests use the
// difference to act out a missing name. The caller owns the string it gets.
inline HRESULT giveText(const std::optional<std::u16string>& text, BSTR* out) {
  *out = nullptr;
  if (!text) return E_FAIL;
  *out = pvAllocBstr(*text);
  return S_OK;
}

class FakeProperty final : public PVComObject<IQACProperty, IID_IQACProperty>, Counted {
public:
  FakeProperty(std::optional<std::u16string> name, std::variant<std::u16string, LONG> value)
      : name_(std::move(name)), value_(std::move(value)) {}
  HRESULT get_Name(BSTR* name) override { return giveText(name_, name); }
  HRESULT get_Namespace(BSTR* ns) override { return giveText(u"", ns); }
  // The VARIANT is overwritten without being cleared, so the caller must pass one that holds
  // nothing to free.
  HRESULT get_Value(VARIANT* value) override {
    if (const auto* text = std::get_if<std::u16string>(&value_)) {
      value->vt = VT_BSTR;
      value->bstrVal = pvAllocBstr(*text);
    } else {
      *value = pvVariantLong(std::get<LONG>(value_));
    }
    return S_OK;
  }
  HRESULT get_Description(BSTR* description) override { return giveText(std::nullopt, description); }

private:
  std::optional<std::u16string> name_;
  std::variant<std::u16string, LONG> value_;
};

class FakeAsset final : public PVComObject<IQACAsset, IID_IQACAsset>, Counted {
public:
  // Without a useAs text get_Name fails, while the file is still given as the URI.
  FakeAsset(std::optional<std::u16string> useAs, std::u16string file) : useAs_(std::move(useAs)), file_(std::move(file)) {}
  HRESULT GetProperties(BSTR, BSTR, IEnumUnknown** properties) override { return pvCreateEnumUnknown({}, properties); }
  HRESULT get_Name(BSTR* name) override { return giveText(useAs_, name); }
  HRESULT get_Namespace(BSTR* ns) override { return giveText(u"NS", ns); }
  HRESULT get_URI(BSTR* uri) override { return giveText(file_, uri); }
  HRESULT Reserved(void**) override { return E_NOTIMPL; }

private:
  std::optional<std::u16string> useAs_;
  std::u16string file_;
};

template <class T>
PVComPtr<IUnknown> unknownOf(T* object) {
  // The pointer takes over the reference that QueryInterface adds, and gives it back when it goes.
  PVComPtr<IUnknown> unknown;
  object->QueryInterface(IID_IUnknown, unknown.PutVoid());
  return unknown;
}

// A package of assets and properties; an enumeration may hand out items of
// the other interface, which the reader passes over.
class FakePackage final : public PVComObject<IQACPackage, IID_IQACPackage>, Counted {
public:
  HRESULT GetProperties(BSTR ns, BSTR name, IEnumUnknown** items) override {
    // The reader is expected to ask without a filter. Another namespace or name fails the test but
    // still gets the whole list, so the run goes on.
    EXPECT_EQ(pvBstrView(ns), u"");
    EXPECT_EQ(pvBstrView(name), u"");
    return pvCreateEnumUnknown(properties, items);
  }
  HRESULT GetAssets(BSTR ns, BSTR name, IEnumUnknown** items) override {
    EXPECT_EQ(pvBstrView(ns), u"");
    EXPECT_EQ(pvBstrView(name), u"");
    return pvCreateEnumUnknown(assets, items);
  }
  // These hold references: an item stays alive, and counted in gLive, at least as long as its
  // package.
  std::vector<PVComPtr<IUnknown>> assets, properties;
};

// What a provider answers: its score, and what its Open gives.
struct ProviderScript {
  LONG score = 48;
  // Separate from the score, which CanOpen writes in either case, so a script can pair a high
  // score with a failing result.
  HRESULT scoreResult = S_OK;
  bool describes = false;  // gives IQPSProviderInfo
  // Called anew at each Open; when it is not set, Open fails.
  std::function<PVComPtr<IUnknown>()> package;
  // Not owned, and null for no record; the vector must outlive the providers that write to it.
  std::vector<std::u16string>* opened = nullptr;  // the names opened, with the provider's label
  std::u16string label;
};

// Counts its references itself because it joins two interfaces. The count starts at 0, so the
// maker must take a reference at once, and the private destructor leaves Release as the way to end
// it.
class FakeProvider final : public IQPSProvider, public IQPSProviderInfo, Counted {
public:
  explicit FakeProvider(const ProviderScript& script) : script_(script) {}
  HRESULT QueryInterface(REFIID riid, void** object) override {
    *object = nullptr;
    // IUnknown is reached through both bases, so one must be chosen; always taking the
    // IQPSProvider side gives the object a single identity pointer, as COM requires.
    if (riid == IID_IUnknown || riid == IID_IQPSProvider) *object = static_cast<IQPSProvider*>(this);
    else if (riid == IID_IQPSProviderInfo && script_.describes) *object = static_cast<IQPSProviderInfo*>(this);
    else return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override {
    // Kept in a local because count_ is gone once the object has deleted itself.
    const ULONG left = --count_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT CanOpen(BSTR, LONG* score) override {
    *score = script_.score;
    return script_.scoreResult;
  }
  HRESULT Open(BSTR name, IUnknown** package) override {
    *package = nullptr;
    // Recorded before the script can fail the call, so refused opens are listed too. Label "A" and
    // name "x" give "A:x".
    if (script_.opened) script_.opened->push_back(script_.label + u":" + std::u16string(pvBstrView(name)));
    if (!script_.package) return E_FAIL;
    *package = script_.package().Detach();
    return S_OK;
  }
  HRESULT get_Name(BSTR* name) override { return giveText(script_.label, name); }
  HRESULT get_Version(BSTR* version) override { return giveText(u"1", version); }
  HRESULT get_Description(BSTR* description) override { return giveText(u"", description); }
  HRESULT get_Icon(IPictureDisp**) override { return E_NOTIMPL; }
  HRESULT Reserved1(void*) override { return E_NOTIMPL; }
  HRESULT Reserved2(void*) override { return E_NOTIMPL; }
  HRESULT Reserved3(void*, void*) override { return E_NOTIMPL; }

private:
  ~FakeProvider() = default;
  ProviderScript script_;
  ULONG count_ = 0;
};

// The class object of one provider class; it lives as long as the test.
class ProviderFactory final : public IClassFactory {
public:
  explicit ProviderFactory(ProviderScript script) : script(std::move(script)) {}
  HRESULT QueryInterface(REFIID riid, void** object) override {
    *object = nullptr;
    if (riid != IID_IUnknown && riid != IID_IClassFactory) return E_NOINTERFACE;
    *object = static_cast<IClassFactory*>(this);
    return S_OK;
  }
  // Fixed answers: the fixture's unique_ptr decides the lifetime, so references are not counted
  // and QueryInterface need not add one.
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT LockServer(BOOL) override { return S_OK; }
  HRESULT CreateInstance(IUnknown*, REFIID riid, void** object) override {
    // Counts requests, including those whose interface turns out to be unsupported.
    ++made;
    // Holds the first reference while the requested interface is looked up. If that fails, its
    // release destroys the new provider, and nothing stays in gLive.
    PVComPtr<IQPSProvider> provider;
    (new FakeProvider(script))->QueryInterface(IID_IQPSProvider, provider.PutVoid());
    return provider->QueryInterface(riid, object);
  }
  // Open to changes by the test after registration; they reach providers made later, since each
  // provider keeps its own copy.
  ProviderScript script;
  int made = 0;
};

// A class registry of the test's own, in a private folder, where provider
// classes are registered with their class objects.
class ProviderRegistryTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's registry file.
    folder_ = std::filesystem::path(::testing::TempDir()) / ("providers-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    registry_ = std::make_unique<PVRegistry>((folder_ / "registry.dat").string());
    pvSetClassRegistry(registry_.get());
  }
  void TearDown() override {
    // Class objects are revoked while their factories still exist, and the registry is unset
    // before registry_ is destroyed.
    for (DWORD cookie : cookies_) CoRevokeClassObject(cookie);
    pvSetClassRegistry(nullptr);
    std::filesystem::remove_all(folder_);
    // Fakes held by members of a derived fixture are still alive here, so they must be released
    // before this runs.
    EXPECT_EQ(gLive, 0) << "every fake released";
  }
  // A provider class in the category, with its class object and option word.
  ProviderFactory& Register(const CLSID& clsid, ProviderScript script, std::optional<PVRegistry::Value> options = {}) {
    // Each factory has its own allocation, so the returned reference stays good when later
    // registrations make the vector grow.
    factories_.push_back(std::make_unique<ProviderFactory>(std::move(script)));
    DWORD cookie = 0;
    EXPECT_EQ(CoRegisterClassObject(clsid, factories_.back().get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie),
              S_OK);
    cookies_.push_back(cookie);
    ListInCategory(clsid);
    // Without options no value is written at all, which a reader can tell from a value of 0.
    if (options) registry_->SetValue(pvClassKey(clsid) + u"\\ProviderOptions", u"", *options);
    return *factories_.back();
  }
  // Can be called by itself to list a class that has no class object behind it.
  void ListInCategory(const CLSID& clsid) {
    const GUID categories[] = {CATID_QPSProviderComponents};
    ASSERT_EQ(pvRegisterClassCategories(clsid, categories), S_OK);
  }

  std::filesystem::path folder_;
  std::unique_ptr<PVRegistry> registry_;
  std::vector<std::unique_ptr<ProviderFactory>> factories_;
  std::vector<DWORD> cookies_;
};

}  // namespace fakepackages
