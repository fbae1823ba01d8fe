#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Where font-family values find the index of their family. The index is the
// program's one numbering of families: the sheets store it and every
// display's font cache selects by it. The window-system layer installs a
// resolver that knows the installed faces; until one is, every named family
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
// The names the default list has numbered so far, by index: a resolver
// installed later keeps them at their indices, so sheets read before it
// keep naming the same families.
std::vector<std::u16string> pvDefaultFamilyNames();

// The index of the first name of a comma-separated list (each name trimmed,
// empty ones skipped) that indexOf answers with 0 or more; -1 when none does.
int pvFirstFamilyOf(std::u16string_view list, const std::function<int(std::u16string_view)>& indexOf);
