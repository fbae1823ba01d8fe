/*
 * Maps a section and entry onto a key and value name of the registry it is given, and keeps no
 * values of its own. Writes change the registry in memory; Save hands over to the registry.
 */
#include "platform/registry/pvappprofile.h"

#include "platform/registry/pvregistry.h"

// Only a reference is kept, so the registry must outlive the profile.
PVAppProfile::PVAppProfile(PVRegistry& registry, std::u16string_view productName)
    : registry_(registry), root_(u"Software/Parvello/" + std::u16string(productName)) {}

std::u16string PVAppProfile::SectionKey(std::u16string_view section) const {
  return root_ + u"/" + std::u16string(section);
}

std::int64_t PVAppProfile::GetInt(std::u16string_view section, std::u16string_view entry,
                                  std::int64_t defaultValue) const {
  // A value stored as another type counts as missing: an entry written as the text "5" gives the
  // default here.
  return registry_.GetNumber(SectionKey(section), entry).value_or(defaultValue);
}

void PVAppProfile::WriteInt(std::u16string_view section, std::u16string_view entry, std::int64_t value) {
  registry_.SetNumber(SectionKey(section), entry, value);
}

std::u16string PVAppProfile::GetString(std::u16string_view section, std::u16string_view entry,
                                       std::u16string_view defaultValue) const {
  return registry_.GetString(SectionKey(section), entry).value_or(std::u16string(defaultValue));
}

void PVAppProfile::WriteString(std::u16string_view section, std::u16string_view entry, std::u16string_view value) {
  registry_.SetString(SectionKey(section), entry, value);
}

bool PVAppProfile::HasValue(std::u16string_view section, std::u16string_view entry) const {
  // Looks for a value of any type, so this can be true where GetInt still returns its default.
  return registry_.FindValue(SectionKey(section), entry) != nullptr;
}

bool PVAppProfile::DeleteValue(std::u16string_view section, std::u16string_view entry) {
  return registry_.DeleteValue(SectionKey(section), entry);
}

// Saves the whole registry, including changes made outside this profile.
bool PVAppProfile::Save() const { return registry_.Save(); }
