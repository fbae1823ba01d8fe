#pragma once

#include "automation/document/pvdocumentboundobject.h"
#include "automation/pvautomationids.h"

#include <string>

// A document's CustomProperties: values of any type that scripts attach to
// the document while it is open, as the same NameVariantProperties
// collection and NameVariantProperty entries that the application's custom
// properties are, over the Document object's store. Both are bound to the
// document; after it has closed every member fails with "Error: Invalid
// document.". An entry holds only its name and finds its value again on
// every call.
class PVNameVariantPropertiesObj2 final : public PVDocumentBoundObject<PVNameVariantPropertiesObj2> {
public:
  static constexpr IID kInterface = IID_NameVariantProperties;
  static std::span<const PVMember<PVNameVariantPropertiesObj2>> Members();
};

class PVNameVariantPropertyObj2 final : public PVDocumentBoundObject<PVNameVariantPropertyObj2> {
public:
  static constexpr IID kInterface = IID_NameVariantProperty;
  static std::span<const PVMember<PVNameVariantPropertyObj2>> Members();

  const std::u16string& GetName() const { return name_; }
  void SetName(std::u16string name) { name_ = std::move(name); }

private:
  std::u16string name_;
};
