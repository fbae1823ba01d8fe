/*
 * Turns manifest elements into typed, named properties and hands out copies of their parts.
 * pvReadQacProperties makes a fresh property for each child element and calls its Read, which
 * converts the value through pvQacConvertValue and stores the parts through the setters. Only a
 * property whose Read gave S_OK enters the store. The version must be set before Read, which
 * refuses to work without a supported one.
 */
#include "packages/reader/pvqacproperty.h"

#include "packages/reader/pvqacnames.h"
#include "platform/com/pvbstr.h"
#include "platform/msxml/pvxmldom.h"

#include <new>

namespace {

// Absent text is a success with a null BSTR, so a caller tells it from exhausted memory by the
// result. PVQacStore::Add relies on that null to refuse an item without a name or namespace.
HRESULT copyOut(const std::optional<std::u16string>& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!text) return S_OK;
  *out = pvAllocBstr(*text);
  return *out ? S_OK : E_OUTOFMEMORY;
}

VARIANT textVariant(std::u16string_view text) {
  VARIANT v{};
  v.vt = VT_BSTR;
  v.bstrVal = pvAllocBstr(text);
  return v;
}

}  // namespace

PVQacProperty::PVQacProperty() { VariantInit(&value_); }
PVQacProperty::~PVQacProperty() { VariantClear(&value_); }

HRESULT PVQacProperty::get_Name(BSTR* name) { return copyOut(name_, name); }
HRESULT PVQacProperty::get_Namespace(BSTR* ns) { return copyOut(namespace_, ns); }
HRESULT PVQacProperty::get_Description(BSTR* description) { return copyOut(description_, description); }

HRESULT PVQacProperty::get_Value(VARIANT* value) {
  if (!value) return E_POINTER;
  VariantInit(value);
  VariantCopy(value, &value_);
  return S_OK;
}

HRESULT PVQacProperty::SetName(std::u16string_view name) {
  if (name.empty()) return E_INVALIDARG;
  name_ = std::u16string(name);
  return S_OK;
}

HRESULT PVQacProperty::SetNamespace(std::u16string_view ns) {
  if (ns.empty()) return E_INVALIDARG;
  namespace_ = std::u16string(ns);
  return S_OK;
}

void PVQacProperty::SetValue(const VARIANT& value) {
  VariantClear(&value_);
  const HRESULT copied = VariantCopy(&value_, &value);
  if (FAILED(copied)) {
    value_.vt = VT_ERROR;
    value_.scode = copied;
  }
}

HRESULT PVQacProperty::Read(const PVXmlDomNode& element) {
  if (!version.supported) return E_NOTIMPL;
  if (element.nodeType() != kPVXmlDomElement || element.nodeName() != kQacPropertyElement) return S_FALSE;
  const std::optional<std::u16string> name = element.getAttribute(kQacPropertyName);
  const std::optional<std::u16string> ns = element.getAttribute(kQacPropertyNamespace);
  const std::optional<std::u16string> text = element.getAttribute(kQacPropertyValue);
  const std::optional<std::u16string> type = element.getAttribute(kQacPropertyType);
  if (!name || !text || !type) return E_FAIL;
  VARIANT value{};
  if (!pvQacConvertValue(*type, *text, value)) return E_FAIL;
  // A missing namespace becomes the default one, but one that is present and empty is not
  // replaced, so SetNamespace refuses it and the read fails.
  const bool named = SUCCEEDED(SetName(*name)) && SUCCEEDED(SetNamespace(ns.value_or(kQacDefaultNamespace)));
  if (named) SetValue(value);
  // SetValue took its own copy, so the local value is released here, ahead of the failure return,
  // on both paths.
  VariantClear(&value);
  if (!named) return E_FAIL;
  SetDescription(element.getAttribute(kQacPropertyDescription));
  return S_OK;
}

PVComPtr<PVQacProperty> pvMakeQacProperty(const PVQacVersion& version) {
  auto* made = new (std::nothrow) PVQacProperty;
  if (!made) return {};
  made->version = version;
  return PVComPtr<PVQacProperty>::Share(made);
}

PVComPtr<PVQacProperty> pvMakeQacTextProperty(const PVQacVersion& version, std::u16string_view ns,
                                              std::u16string_view name, std::u16string_view text) {
  PVComPtr<PVQacProperty> property = pvMakeQacProperty(version);
  if (!property || text.empty() || FAILED(property->SetNamespace(ns)) || FAILED(property->SetName(name))) return {};
  VARIANT value = textVariant(text);
  if (!value.bstrVal) return {};
  property->SetValue(value);
  VariantClear(&value);
  return property;
}

HRESULT pvReadQacProperties(const PVXmlDomNode& set, const PVQacVersion& version, PVQacStore<IQACProperty>& store) {
  const PVXmlDomNodeList children = set.childNodes();
  for (std::size_t i = 0; i < children.length(); ++i) {
    const PVXmlDomNode child = children.item(i);
    if (child.nodeType() != kPVXmlDomElement) continue;
    const PVComPtr<PVQacProperty> property = pvMakeQacProperty(version);
    if (!property) return E_FAIL;
    const HRESULT read = property->Read(child);
    if (FAILED(read)) return E_FAIL;
    // S_FALSE passes the FAILED test above, so a skipped element has to be kept out here. After a
    // failure, properties added earlier stay in the store.
    if (read == S_OK) store.Add(property.Get());
  }
  return S_OK;
}

// Converts twice: the type's text to a number, then the value's text to the VARTYPE of that
// number. Type "3" with text "42" gives VT_I4 holding 42, while "wide" with the same type returns
// false. The value must come in initialized, because the conversion clears its target before
// writing.
bool pvQacConvertValue(std::u16string_view type, std::u16string_view text, VARIANT& value) {
  VARIANT typeText = textVariant(type);
  VARIANT typeNumber{};
  const bool typed = typeText.bstrVal && SUCCEEDED(VariantChangeType(&typeNumber, &typeText, 0, VT_UI2));
  VariantClear(&typeText);
  if (!typed) return false;
  VARIANT valueText = textVariant(text);
  const bool converted =
      valueText.bstrVal && SUCCEEDED(VariantChangeType(&value, &valueText, 0, VARTYPE(typeNumber.uiVal)));
  VariantClear(&valueText);
  return converted;
}
