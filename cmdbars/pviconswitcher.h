#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class PVIconSetManager;
struct PVIconCustomization;

// Keeps the icon sets of the customization whose bars are open active and
// parks the others' sets.
class PVIconSetSwitcher {
public:
  // The customization of an open document of the type name (documents
  // without a type name count as the default name); null when none is open.
  using FindCustomization = std::function<const PVIconCustomization*(std::u16string_view docTypeName)>;

  PVIconSetSwitcher(PVIconSetManager& sets, FindCustomization find) : sets_(sets), find_(std::move(find)) {}

  void SwitchTo(std::u16string_view customization, std::u16string_view docTypeName);
  const std::u16string& GetCurrent() const { return current_; }
  // Forgets every customization's list and the current one (the sets
  // themselves are the manager's).
  void Forget() {
    loaded_.clear();
    current_.clear();
  }
  // The set numbers loaded for a customization; null when none were.
  const std::vector<int>* SetsOf(std::u16string_view customization) const;

private:
  PVIconSetManager& sets_;
  FindCustomization find_;
  std::map<std::u16string, std::vector<int>, std::less<>> loaded_;
  std::u16string current_;
};

// The program's switcher over pvIconSets().
PVIconSetSwitcher& pvIconSetSwitcher();
// The customizations of open documents that the program's switcher asks.
void pvSetIconCustomizationFinder(PVIconSetSwitcher::FindCustomization find);
