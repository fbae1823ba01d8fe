#pragma once

#include "packages/interfaces/pvpackageinterfaces.h"
#include "packages/reader/pvqacobject.h"
#include "packages/reader/pvqacstore.h"

#include <optional>
#include <string>
#include <string_view>

class PVXmlDomNode;

// One named value of a package or an asset (class QACFileProperty): empty
// when created, filled from its manifest element or by its owner.
class PVQacProperty final : public PVQacObject<IQACProperty, IID_IQACProperty> {
public:
  PVQacProperty();

  HRESULT get_Name(BSTR* name) override;
  HRESULT get_Namespace(BSTR* ns) override;
  HRESULT get_Value(VARIANT* value) override;
  HRESULT get_Description(BSTR* description) override;

  // E_INVALIDARG for empty text.
  HRESULT SetName(std::u16string_view name);
  HRESULT SetNamespace(std::u16string_view ns);
  // A value that cannot be copied is kept as VT_ERROR with the failure.
  void SetValue(const VARIANT& value);
  void SetDescription(std::optional<std::u16string> description) { description_ = std::move(description); }

  // Reads a QPS_ATTR element: S_FALSE for another element (skipped),
  // E_FAIL for a missing or unconvertible part, E_NOTIMPL when the
  // package's version is not understood.
  HRESULT Read(const PVXmlDomNode& element);

  PVQacVersion version;

private:
  ~PVQacProperty() override;

  std::optional<std::u16string> name_;
  std::optional<std::u16string> namespace_;
  std::optional<std::u16string> description_;
  VARIANT value_{};
};

// A new, empty property with one reference, or null when memory ran out.
PVComPtr<PVQacProperty> pvMakeQacProperty(const PVQacVersion& version);

// A new property of a text value; null when a part is empty or memory ran out.
PVComPtr<PVQacProperty> pvMakeQacTextProperty(const PVQacVersion& version, std::u16string_view ns,
                                              std::u16string_view name, std::u16string_view text);

// Reads the element children of a set as property elements into the
// store: elements of another name are skipped, a malformed one fails.
HRESULT pvReadQacProperties(const PVXmlDomNode& set, const PVQacVersion& version, PVQacStore<IQACProperty>& store);

// Converts a value's text to the VARTYPE that a type's text numbers (both
// by the automation conversion); false when either does not convert.
bool pvQacConvertValue(std::u16string_view type, std::u16string_view text, VARIANT& value);
