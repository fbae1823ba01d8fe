#pragma once

#include "base/pvrc/pvinigetters.h"

#include <map>
#include <string>
#include <vector>

// The customization source of the engine: the values of configuration
// variables that the active customization sets. The configuration getters ask
// it before the configuration files.
class PVCustomization : public PVIniValueSource {
public:
  std::optional<std::u16string> FindValue(std::u16string_view name) const override;
  void SetValue(std::u16string name, std::u16string value);

  // Its resources by kind ("XML_DTD", "QUENTA_CSS_DEFAULT", ...), in the order added.
  void AddResource(std::u16string_view kind, std::u16string path);
  const std::vector<std::u16string>& GetResources(std::u16string_view kind) const;
  // The text that names the resources of a kind to the user.
  std::u16string GetKindText(std::u16string_view kind) const;
  // True when none of the kinds that allow one resource holds more; with
  // report set the first kind that does is shown in an information box.
  bool CheckSingleResourceKinds(bool report) const;

private:
  std::map<std::u16string, std::u16string, std::less<>> values_;
  std::map<std::u16string, std::vector<std::u16string>, std::less<>> resources_;
};
