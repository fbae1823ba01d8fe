/*
 * Fills an asset from its manifest element and answers its name, namespace and URI. Read stores
 * the listed properties first, then adds these three as private properties and has the caller's
 * function extract the file. The getters look them up again in the same store.
 */
#include "packages/reader/pvqacasset.h"

#include "packages/reader/pvqacnames.h"
#include "packages/reader/pvqacproperty.h"
#include "platform/msxml/pvxmldom.h"

#include <new>

namespace {

// Indexed by kPrivateName, kPrivateNamespace and kPrivateUri, so the order must match their values
// 0, 1 and 2.
constexpr const char16_t* kPrivateNames[] = {kQacPrivateName, kQacPrivateAssetNamespace, kQacPrivateUri};

}  // namespace

HRESULT PVQacAsset::Private(int which, BSTR* out) const {
  if (!out) return E_POINTER;
  *out = nullptr;
  IQACProperty* property = properties_.First(pvToUtf8(kQacPrivateNamespace), pvToUtf8(kPrivateNames[which]));
  if (!property) return E_FAIL;
  VARIANT value{};
  property->get_Value(&value);
  // Only text is handed out; its BSTR then belongs to the caller, which is why the value is
  // cleared on the failing path alone.
  if (value.vt != VT_BSTR) {
    VariantClear(&value);
    return E_FAIL;
  }
  *out = value.bstrVal;
  return S_OK;
}

HRESULT PVQacAsset::AddPrivate(int which, std::u16string_view text) {
  if (text.empty()) return E_INVALIDARG;
  const PVComPtr<PVQacProperty> property =
      pvMakeQacTextProperty(version, kQacPrivateNamespace, kPrivateNames[which], text);
  return property && SUCCEEDED(properties_.Add(property.Get())) ? S_OK : E_FAIL;
}

HRESULT PVQacAsset::Read(const PVXmlDomNode& element, const Extract& extract) {
  if (!version.supported) return E_NOTIMPL;
  if (element.nodeName() != kQacSetElement || element.getAttribute(kQacSetKind) != kQacAssetSet) return S_FALSE;
  if (FAILED(pvReadQacProperties(element, version, properties_))) return E_FAIL;
  bool named = false;
  // An empty name is no failure: it leaves named false and the result S_FALSE.
  if (const PVXmlDomNode name = element.selectSingleNode(kQacAssetNamePath)) named = SUCCEEDED(SetName(name.text()));
  bool located = false;
  if (const PVXmlDomNode uri = element.selectSingleNode(kQacAssetUriPath); uri && SUCCEEDED(SetURI(uri.text()))) {
    const PVQacExtraction extracted = extract(uri.text());
    if (extracted == PVQacExtraction::kFailed) return E_FAIL;
    located = extracted == PVQacExtraction::kExtracted;
  }
  // A missing attribute takes the default namespace, while one present but empty fails in
  // SetNamespace.
  if (FAILED(SetNamespace(element.getAttribute(kQacSetNamespace).value_or(kQacDefaultNamespace)))) return E_FAIL;
  return named && located ? S_OK : S_FALSE;
}

PVComPtr<PVQacAsset> pvMakeQacAsset(const PVQacVersion& version) {
  auto* made = new (std::nothrow) PVQacAsset;
  if (!made) return {};
  made->version = version;
  return PVComPtr<PVQacAsset>::Share(made);
}
