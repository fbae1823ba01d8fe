#pragma once

#include "engine/settings/pvstartupsettings.h"

#include <span>
#include <variant>

// One configuration variable of the start-up settings: its name, the member
// it goes into, its default and, for numbers, its range.
enum class PVRuntimeDefault { kNone, kDocumentsDir, kMacroFile, kDdeAppName, kRulesFile, kAssetsRoot };

struct PVSettingEntry {
  const char16_t* name;
  std::variant<PVSettingText PVStartupSettings::*, int PVStartupSettings::*, bool PVStartupSettings::*> field;
  const char16_t* text = nullptr;  // a string's default; null: none
  int number = 0;                  // a number's or a switch's default
  int minimum = 0, maximum = 0;
  PVSettingText PVStartupSettings::*from = nullptr;  // default: that setting as read just before
  PVRuntimeDefault runtime = PVRuntimeDefault::kNone;
};

// The tables in reading order.
std::span<const PVSettingEntry> pvBaseSettingTable();
std::span<const PVSettingEntry> pvServicesSettingTable();      // up to the user identity
std::span<const PVSettingEntry> pvServicesLaterSettingTable(); // from the source colours to export
std::span<const PVSettingEntry> pvHelpSettingTable();          // after the tag lists, up to the command line
std::span<const PVSettingEntry> pvLateSettingTable();          // after the command line
std::span<const PVSettingEntry> pvHtmlSettingTable();            // the most derived level

// The default text of a tag list (the same for both sets).
std::u16string pvTagListDefault(PVTagList list);
