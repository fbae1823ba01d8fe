#include "layout/wx/pvwxfontfaces.h"

#include "platform/text/pvcase.h"
#include "platform/wx/pvwxtext.h"

#include <algorithm>
#include <span>

#include <wx/font.h>
#include <wx/fontenum.h>

namespace {

// The faces that stand in for a missing one, most wanted first.
constexpr std::u16string_view kFixedStandIns[] = {u"DejaVu Sans Mono", u"Liberation Mono", u"Noto Sans Mono",
                                                  u"Noto Mono", u"FreeMono"};
constexpr std::u16string_view kProportionalStandIns[] = {u"DejaVu Sans", u"Liberation Sans", u"Noto Sans",
                                                         u"FreeSans"};

// The result points into the given vector, so it is good only while that vector stays unchanged;
// null means no such face.
const std::u16string* findFace(const std::vector<std::u16string>& faces, std::u16string_view name) {
  const auto found =
      std::find_if(faces.begin(), faces.end(), [&](const std::u16string& face) { return pvEqualNoCase(face, name); });
  return found == faces.end() ? nullptr : &*found;
}

std::vector<std::u16string> enumerateFaces(bool fixedPitchOnly) {
  wxArrayString names = wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, fixedPitchOnly);
  // The order also decides what pvShownFace returns as its last resort, the front of the list.
  names.Sort([](const wxString& a, const wxString& b) { return a.CmpNoCase(b); });
  std::vector<std::u16string> faces;
  for (const wxString& name : names)
    if (!name.StartsWith("@")) faces.push_back(pvFromWx(name));
  return faces;
}

}  // namespace

// Faces are installed while the program runs seldom enough that one look per
// process serves.
const std::vector<std::u16string>& pvInstalledFaces(bool fixedPitchOnly) {
  // Both lists are built on the first call, whichever is asked for, and the references handed out
  // refer to these statics.
  static const std::vector<std::u16string> all = enumerateFaces(false);
  static const std::vector<std::u16string> fixed = enumerateFaces(true);
  return fixedPitchOnly ? fixed : all;
}

std::u16string pvShownFace(std::u16string_view name, bool fixedPitch) {
  // A fixed-pitch name may be any installed face; the stand-ins keep to the pitch.
  if (const std::u16string* face = findFace(pvInstalledFaces(false), name)) return *face;
  // A missing name with fixedPitch set gives Liberation Mono when that is listed and DejaVu Sans
  // Mono is not.
  const std::vector<std::u16string>& faces = pvInstalledFaces(fixedPitch);
  const std::span<const std::u16string_view> standIns =
      fixedPitch ? std::span<const std::u16string_view>(kFixedStandIns)
                 : std::span<const std::u16string_view>(kProportionalStandIns);
  for (std::u16string_view standIn : standIns)
    if (const std::u16string* face = findFace(faces, standIn)) return *face;
  return faces.empty() ? std::u16string() : faces.front();
}

std::unique_ptr<wxFont> pvMakeLabelFont(std::u16string_view name, int points) {
  // A size of 0 or below becomes 1 point.
  const int size = std::max(points, 1);
  auto font = std::make_unique<wxFont>(wxFontInfo(size).FaceName(pvToWx(pvShownFace(name, false))));
  // When the named face yields no valid font, the family alone lets the toolkit choose a
  // sans-serif one.
  if (!font->IsOk()) font = std::make_unique<wxFont>(wxFontInfo(size).Family(wxFONTFAMILY_SWISS));
  return font;
}
