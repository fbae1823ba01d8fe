#pragma once

#include "base/pvrc/pvinigetters.h"

#include <map>
#include <string>

// The customization source of the engine: the values of configuration
// variables that the active customization sets. The configuration getters ask
// it before the configuration files.
class PVCustomization : public PVIniValueSource {
public:
  std::optional<std::u16string> FindValue(std::u16string_view name) const override;
  void SetValue(std::u16string name, std::u16string value);

private:
  std::map<std::u16string, std::u16string, std::less<>> values_;
};
