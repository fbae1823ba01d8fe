/*
 * Gives font family names lasting numbers. A list of names goes through pvFirstFamilyOf to
 * IndexOf, which finds a name in names_ or, if pvFaceOfFamily has a face for it, appends it. As
 * names_ is only appended to, a number once given keeps its name.
 */
#include "layout/fonts/pvinstalledfamilies.h"

#include "platform/text/pvcase.h"

#include <algorithm>
#include <utility>

std::u16string_view pvGenericFamilyFace(std::u16string_view name) {
  static constexpr std::pair<std::u16string_view, std::u16string_view> kGeneric[] = {
      {u"serif", u"Times New Roman"}, {u"sans-serif", u"Arial"},      {u"cursive", u"Script"},
      {u"fantasy", u"Arial"},         {u"monospace", u"Courier New"},
  };
  for (const auto& [generic, face] : kGeneric)
    if (pvEqualNoCase(name, generic)) return face;
  // Still a view of the caller's text, which has to live as long as the result is used.
  return name;
}

std::u16string pvFaceOfFamily(std::u16string_view name, const std::vector<std::u16string>& installed,
                              const PVFallbackFace& fallback) {
  if (name.empty() || name.front() == u'@') return {};
  for (const std::u16string& face : installed)
    if (pvEqualNoCase(face, name)) return face;
  return fallback ? fallback(name) : std::u16string();
}

PVInstalledFamilies::PVInstalledFamilies(std::vector<std::u16string> installed, PVFallbackFace fallback)
    : installed_(std::move(installed)), fallback_(std::move(fallback)), names_(pvDefaultFamilyNames()) {}

int PVInstalledFamilies::FindFamilyList(std::u16string_view list) {
  return pvFirstFamilyOf(list, [this](std::u16string_view name) { return IndexOf(pvGenericFamilyFace(name)); });
}

std::u16string PVInstalledFamilies::FamilyName(int index) const {
  return index >= 0 && std::size_t(index) < names_.size() ? names_[std::size_t(index)] : std::u16string();
}

int PVInstalledFamilies::IndexOf(std::u16string_view name) {
  // Known names are matched before faces are looked up, so a default name keeps its number even
  // when no face is found for it.
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (pvEqualNoCase(names_[i], name)) return int(i);
  if (pvFaceOfFamily(name, installed_, fallback_).empty()) return -1;
  names_.emplace_back(name);
  return int(names_.size() - 1);
}
