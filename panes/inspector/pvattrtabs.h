#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <utility>
#include <vector>

class PVRegistry;

// The inspector's tabs: named groups of attribute names, read in Wendamar
// mode from the key "Attribute Inspector Tabs", the last tab always "All".
// Without tabs every attribute is listed.
class PVAttrTabs {
public:
  static constexpr char16_t kAllTab[] = u"All";
  static constexpr char16_t kEventsTab[] = u"events";

  // One value of the key, in registry order: a tab name (cut at its first
  // digit, so that "Core1" and "Core2" are one tab) and its attribute names
  // separated by blanks and commas.
  using Value = std::pair<std::u16string, std::u16string>;
  void Build(const std::vector<Value>& values);
  void Clear() { names_.clear(), entries_.clear(); }

  int Count() const { return static_cast<int>(names_.size()); }
  const std::vector<std::u16string>& Names() const { return names_; }
  // The tab that lists the name (names compared without case); a name in no
  // tab is under "All".
  int FindTab(const std::u16string& name) const;
  // Whether the selected tab lists the attribute: every attribute without
  // tabs and under "All"; under the first tab also the required ones.
  bool Lists(int selectedTab, const std::u16string& name, bool required) const;
  // The tab names the strip shows, with or without the "events" tab.
  std::vector<std::u16string> StripNames(bool withEvents) const;
  // The tab at a strip index of a strip that leaves "events" out: the k-th
  // tab of the full list that is not "events".
  int TabOfStripIndex(int strip, bool withEvents) const;

private:
  struct Entry {
    std::u16string name;
    int tab;
  };
  std::vector<std::u16string> names_;
  std::vector<Entry> entries_;  // sorted by name without case
};

// Wendamar mode: the product text names Wendamar.
bool pvIsWendamarProduct(const std::u16string& productText);
// The tabs of the product's key in the registry; none outside Wendamar mode
// or without the key.
void pvReadAttrTabs(PVAttrTabs& tabs, const std::u16string& productText, const PVRegistry* machine);
