#pragma once

#include "style/pvfontfamilies.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The face that stands for a face name not installed; empty for none.
using PVFallbackFace = std::function<std::u16string(std::u16string_view)>;

// The face a CSS generic family name (serif, sans-serif, monospace, cursive,
// fantasy) stands for; any other name as it is.
std::u16string_view pvGenericFamilyFace(std::u16string_view name);

// The face the window system is asked for to show a family: the installed
// face of that name (case apart), else its fallback; empty when there is
// none. Vertical-writing faces ("@...") are never families.
std::u16string pvFaceOfFamily(std::u16string_view name, const std::vector<std::u16string>& installed,
                              const PVFallbackFace& fallback);

// The program's numbering of font families over the installed faces: a
// name counts once it has a face, generic names count as the face they
// stand for, and names are numbered in the order first asked for, after
// those the default list numbered before (see pvDefaultFamilyNames). Style
// sheets and every display's font cache share it, so one index means one
// face everywhere.
class PVInstalledFamilies : public PVFontFamilyResolver {
public:
  PVInstalledFamilies(std::vector<std::u16string> installed, PVFallbackFace fallback);

  int FindFamilyList(std::u16string_view list) override;
  std::u16string FamilyName(int index) const override;

private:
  int IndexOf(std::u16string_view name);

  std::vector<std::u16string> installed_;
  PVFallbackFace fallback_;
  std::vector<std::u16string> names_;
};
