/*
 * Maps a comma-separated font-family list to one family index, through the installed resolver or,
 * without one, through the process-wide gNames. Both kinds can share pvFirstFamilyOf, which does
 * the splitting and trimming and leaves the lookup to a callback. gNames outlives a change of
 * resolver, so its numbering can still be read through pvDefaultFamilyNames.
 */
#include "style/pvfontfamilies.h"

#include "platform/text/pvcase.h"
#include "style/pvcsschars.h"

#include <vector>

namespace {

class NameList : public PVFontFamilyResolver {
public:
  int FindFamilyList(std::u16string_view list) override {
    return pvFirstFamilyOf(list, [this](std::u16string_view name) { return IndexOf(name); });
  }
  std::u16string FamilyName(int index) const override {
    return index >= 0 && std::size_t(index) < names_.size() ? names_[std::size_t(index)] : std::u16string();
  }

  const std::vector<std::u16string>& Names() const { return names_; }

private:
  // Compares without regard to case and appends a new name, so the result is never negative and
  // FindFamilyList settles on the first non-blank name: "Foo, Bar" numbers Foo only.
  int IndexOf(std::u16string_view name) {
    for (std::size_t i = 0; i < names_.size(); ++i)
      if (pvEqualNoCase(names_[i], name)) return int(i);
    names_.emplace_back(name);
    return int(names_.size() - 1);
  }
  std::vector<std::u16string> names_;
};

NameList gNames;
PVFontFamilyResolver* gResolver = nullptr;

}  // namespace

int pvFirstFamilyOf(std::u16string_view list, const std::function<int(std::u16string_view)>& indexOf) {
  while (!list.empty()) {
    const std::size_t comma = list.find(u',');
    std::u16string_view name = list.substr(0, comma);
    while (!name.empty() && isCssSpace(name.front())) name.remove_prefix(1);
    while (!name.empty() && isCssSpace(name.back())) name.remove_suffix(1);
    if (!name.empty())
      if (const int index = indexOf(name); index >= 0) return index;
    if (comma == std::u16string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return -1;
}

void pvSetFontFamilyResolver(PVFontFamilyResolver* resolver) { gResolver = resolver; }

PVFontFamilyResolver& pvFontFamilyResolver() { return gResolver ? *gResolver : gNames; }

std::vector<std::u16string> pvDefaultFamilyNames() { return gNames.Names(); }
