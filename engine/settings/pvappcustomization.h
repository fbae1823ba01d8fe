#pragma once

#include "engine/settings/pvcustomization.h"
#include "engine/settings/pvresourcekinds.h"

#include <memory>
#include <string_view>

// The application's customization: its macro-file list and the resources
// the whole application uses (dictionary, thesaurus, auxiliary text library,
// tips file).
class PVAppCustomization : public PVCustomization {
public:
  // The application's macro files, made anew at each call and kept by the
  // customization: "QUENTA_MACROS" with the all-users file and
  // "QUENTA_USER_MACROS" with the current user's, then "QUENTA_MACROS" for
  // each regular file of the folder whose last extension is the given one
  // without regard to case (hidden files skipped), by name so that the
  // files' precedence is the same on every machine. A folder that cannot be
  // listed leaves the two first entries.
  virtual const PVResourceList& BuildMacroList(std::u16string_view allUsersFile, std::u16string_view userFile,
                                               std::u16string_view folder, std::u16string_view extension);
  // The list BuildMacroList made last; null before.
  const PVResourceList* GetMacroList() const { return macroList_.get(); }

  std::optional<std::u16string> GetDictionary(PVFallback fallback) { return GetAsset(pvkind::kDictionary, fallback); }
  void SetDictionary(std::u16string_view value) { SetAsset(pvkind::kDictionary, value); }
  std::optional<std::u16string> GetThesaurus(PVFallback fallback) { return GetAsset(pvkind::kThesaurus, fallback); }
  void SetThesaurus(std::u16string_view value) { SetAsset(pvkind::kThesaurus, value); }
  std::optional<std::u16string> GetAuxLibrary(PVFallback fallback) { return GetAsset(pvkind::kAuxLibrary, fallback); }
  void SetAuxLibrary(std::u16string_view value) { SetAsset(pvkind::kAuxLibrary, value); }
  std::optional<std::u16string> GetTipOfTheDay(PVFallback fallback) { return GetAsset(pvkind::kTipOfTheDay, fallback); }
  void SetTipOfTheDay(std::u16string_view value) { SetAsset(pvkind::kTipOfTheDay, value); }

protected:
  PVResourceList& MacroList() { return *macroList_; }

private:
  std::unique_ptr<PVResourceList> macroList_;
};
