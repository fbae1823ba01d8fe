/*
 * Parks the current customization's icon sets, then activates the wanted one's from a cached
 * number list, or has the manager load them the first time.
 */
#include "cmdbars/pviconswitcher.h"

#include "cmdbars/pviconsets.h"

void PVIconSetSwitcher::SwitchTo(std::u16string_view customization, std::u16string_view docTypeName) {
  if (customization == current_) return;
  if (const std::vector<int>* sets = SetsOf(current_)) sets_.ActivateSets(*sets, false);
  current_.clear();
  if (customization.empty()) return;
  if (const std::vector<int>* sets = SetsOf(customization)) {
    sets_.ActivateSets(*sets, true);
    current_ = customization;
    return;
  }
  const PVIconCustomization* found = find_ ? find_(docTypeName) : nullptr;
  // Nothing is cached or made current here, so the next call with this name asks the finder again.
  if (!found) return;
  loaded_[std::u16string(customization)] = sets_.LoadCustomizationSets(*found).value_or(std::vector<int>());
  current_ = customization;
}

const std::vector<int>* PVIconSetSwitcher::SetsOf(std::u16string_view customization) const {
  const auto found = loaded_.find(customization);
  return found == loaded_.end() ? nullptr : &found->second;
}

namespace {
PVIconSetSwitcher::FindCustomization gFinder;
}

PVIconSetSwitcher& pvIconSetSwitcher() {
  static PVIconSetSwitcher switcher(pvIconSets(), [](std::u16string_view docType) {
    // The finder is read at each call, so it may be set after the switcher was made.
    return gFinder ? gFinder(docType) : nullptr;
  });
  return switcher;
}

void pvSetIconCustomizationFinder(PVIconSetSwitcher::FindCustomization find) { gFinder = std::move(find); }
