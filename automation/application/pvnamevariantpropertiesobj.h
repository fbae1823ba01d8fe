#pragma once

#include "automation/pvautomationids.h"
#include "automation/pvautomationobject.h"

#include <string>

// The application's custom properties as scripts see them: a collection
// (NameVariantProperties) numbered from 1 in the store's order, and one
// object per property (NameVariantProperty) that holds only the name and
// finds the value again on every call, so it reads Empty once the property
// is deleted. Both reach the store through the start-up Application object;
// without one the members that need it fail.
class PVNameVariantPropertiesObj final : public PVAutomationObject<PVNameVariantPropertiesObj> {
public:
  static constexpr IID kInterface = IID_NameVariantProperties;
  static std::span<const PVMember<PVNameVariantPropertiesObj>> Members();
};

class PVNameVariantPropertyObj final : public PVAutomationObject<PVNameVariantPropertyObj> {
public:
  static constexpr IID kInterface = IID_NameVariantProperty;
  static std::span<const PVMember<PVNameVariantPropertyObj>> Members();

  explicit PVNameVariantPropertyObj(std::u16string name) : name_(std::move(name)) {}
  const std::u16string& GetName() const { return name_; }

private:
  std::u16string name_;
};
