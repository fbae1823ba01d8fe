#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

class PVCustomization;

// The customizations of the application resources, built from the content
// server's resource sets the first time an index is asked for (or a name
// lookup walks past it) and kept until exit, with the name of each set
// loaded. Later changes on the server are not seen by an index loaded.
class PVAppResourceRegistry {
public:
  static PVAppResourceRegistry& Instance();

  // The customization of the index: the one loaded, else loaded now when the
  // application's customization offers that index; none otherwise.
  PVCustomization* GetSource(std::int32_t index);
  // The index of the set with that name (compared exactly): the name table
  // first, then the indexes in order, loading those not loaded yet; -1 when
  // no set has it.
  std::int32_t FindIndex(const std::u16string& name);
  // Forgets every set loaded (the application's customization changed).
  void Clear();

private:
  PVAppResourceRegistry();
  PVCustomization* Load(std::int32_t index);

  std::unordered_map<std::int32_t, std::unique_ptr<PVCustomization>> sources_;
  std::unordered_map<std::u16string, std::int32_t> indexes_;
};

// The application's own customization; null without one.
PVCustomization* pvAppCustomization();
