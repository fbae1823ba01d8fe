#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVRegistry;

// What a class key of the class registry ("Classes\CLSID\{...}") says of its
// class, read without loading anything.
struct PVClassKeyFacts {
  std::optional<std::u16string> name;          // the key's default value
  bool isControl = false;                      // it has a "Control" subkey
  bool isInsertable = false;                   // it has an "Insertable" subkey
  bool hasServerKey = false;                   // InprocServer32, InprocHandler32 or LocalServer32
  std::u16string progId;                       // the ProgID subkey's default value; empty when none
  std::optional<std::u16string> inprocServer;  // the InprocServer32 subkey's default value
};

// The names of the class keys under "Classes\CLSID", in the registry's order.
std::vector<std::u16string> pvClassKeyNames(const PVRegistry& registry);
// The facts of the class key of that name; all empty when there is no such key.
PVClassKeyFacts pvReadClassKey(const PVRegistry& registry, std::u16string_view classIdText);
// The default value of a subkey of the class key; none when missing.
std::optional<std::u16string> pvClassSubKeyValue(const PVRegistry& registry, std::u16string_view classIdText,
                                                 std::u16string_view subKey);
