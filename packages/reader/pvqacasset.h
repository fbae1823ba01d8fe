#pragma once

#include "packages/interfaces/pvpackageinterfaces.h"
#include "packages/reader/pvqacobject.h"
#include "packages/reader/pvqacstore.h"

#include <functional>
#include <string_view>

class PVXmlDomNode;

// How reading an asset's file went.
enum class PVQacExtraction {
  kExtracted,
  kMissing,  // the package holds no entry of that name: the asset stays, without its file
  kFailed,   // an unsafe name, a damaged entry or a limit passed: the package fails
};

// One asset of a package (class QACFileAsset): its properties, among them
// its own name, namespace and URI as private properties.
class PVQacAsset final : public PVQacObject<IQACAsset, IID_IQACAsset> {
public:
  HRESULT GetProperties(BSTR ns, BSTR name, IEnumUnknown** properties) override {
    return properties_.Enumerate(ns, name, properties);
  }
  HRESULT get_Name(BSTR* name) override { return Private(kPrivateName, name); }
  HRESULT get_Namespace(BSTR* ns) override { return Private(kPrivateNamespace, ns); }
  HRESULT get_URI(BSTR* uri) override { return Private(kPrivateUri, uri); }
  HRESULT Reserved(void**) override { return E_NOTIMPL; }

  // Each adds the private property; E_INVALIDARG for empty text.
  HRESULT SetName(std::u16string_view name) { return AddPrivate(kPrivateName, name); }
  HRESULT SetNamespace(std::u16string_view ns) { return AddPrivate(kPrivateNamespace, ns); }
  HRESULT SetURI(std::u16string_view uri) { return AddPrivate(kPrivateUri, uri); }

  // Reads a QPS_PROPS element of an asset, extracting the file its URI
  // names: S_OK with a name and an extracted file, S_FALSE when either is
  // missing (or for another element), a failure when a property element is
  // malformed, the namespace is empty or the extraction failed.
  using Extract = std::function<PVQacExtraction(std::u16string_view uri)>;
  HRESULT Read(const PVXmlDomNode& element, const Extract& extract);

  PVQacVersion version;

private:
  static constexpr int kPrivateName = 0;
  static constexpr int kPrivateNamespace = 1;
  static constexpr int kPrivateUri = 2;
  HRESULT Private(int which, BSTR* out) const;
  HRESULT AddPrivate(int which, std::u16string_view text);

  PVQacStore<IQACProperty> properties_;
};

// A new, empty asset with one reference, or null when memory ran out.
PVComPtr<PVQacAsset> pvMakeQacAsset(const PVQacVersion& version);
