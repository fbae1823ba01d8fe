#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The application profile as the script edit control reads and writes it:
// values by section and name; a missing value answers the default.
class ISRSettingsProfile {
public:
  virtual ~ISRSettingsProfile() = default;
  virtual std::u16string GetString(std::u16string_view section, std::u16string_view entry,
                                   std::u16string_view defaultValue) const = 0;
  virtual std::int64_t GetInt(std::u16string_view section, std::u16string_view entry,
                              std::int64_t defaultValue) const = 0;
  virtual void WriteString(std::u16string_view section, std::u16string_view entry, std::u16string_view value) = 0;
  virtual void WriteInt(std::u16string_view section, std::u16string_view entry, std::int64_t value) = 0;
};

// Serves any profile class with these four members (the shell's application
// profile) without this library knowing it.
template <class Profile>
class CSRSettingsProfileOver : public ISRSettingsProfile {
public:
  explicit CSRSettingsProfileOver(Profile& profile) : m_profile(profile) {}
  std::u16string GetString(std::u16string_view section, std::u16string_view entry,
                           std::u16string_view defaultValue) const override {
    return m_profile.GetString(section, entry, defaultValue);
  }
  std::int64_t GetInt(std::u16string_view section, std::u16string_view entry,
                      std::int64_t defaultValue) const override {
    return m_profile.GetInt(section, entry, defaultValue);
  }
  void WriteString(std::u16string_view section, std::u16string_view entry, std::u16string_view value) override {
    m_profile.WriteString(section, entry, value);
  }
  void WriteInt(std::u16string_view section, std::u16string_view entry, std::int64_t value) override {
    m_profile.WriteInt(section, entry, value);
  }

private:
  Profile& m_profile;
};
