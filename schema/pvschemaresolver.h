#pragma once

#include <string>
#include <string_view>

// Finds the local file of a schema location that an include, an import or an
// instance names.
class PVSchemaResolver {
public:
  virtual ~PVSchemaResolver() = default;
  // The path to read, or empty when this resolver knows none. The base is the
  // referring document's file URL or location; the namespace is empty for an
  // include or an instance without one.
  virtual std::u16string Resolve(std::u16string_view base, std::u16string_view namespaceUri,
                                 std::u16string_view location) = 0;
};
