#pragma once

#include <string>
#include <string_view>

// Where font-family values find the index of their family. The display's
// font cache installs itself here; until one does, every named family
// counts as installed and is numbered in one process-wide list of names.
class PVFontFamilyResolver {
public:
  virtual ~PVFontFamilyResolver() = default;
  // The index of the first installed family of a comma-separated list of
  // names (each trimmed), -1 when none is.
  virtual int FindFamilyList(std::u16string_view list) = 0;
  // The family's name; empty for an unknown index.
  virtual std::u16string FamilyName(int index) const = 0;
};

// Installs a resolver (not owned); null goes back to the default list.
void pvSetFontFamilyResolver(PVFontFamilyResolver* resolver);
PVFontFamilyResolver& pvFontFamilyResolver();
