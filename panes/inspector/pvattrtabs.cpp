#include "panes/inspector/pvattrtabs.h"

#include "platform/registry/pvregistry.h"

#include <algorithm>
#include <cwctype>

namespace {

std::u16string folded(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& c : lower) c = static_cast<char16_t>(std::towlower(c));
  return lower;
}

bool sameNoCase(std::u16string_view a, std::u16string_view b) { return folded(a) == folded(b); }

std::vector<std::u16string> splitNames(const std::u16string& data) {
  std::vector<std::u16string> names;
  std::u16string current;
  for (const char16_t c : data + u" ") {
    if (c == u' ' || c == u',' || c == u'\t') {
      if (!current.empty()) names.push_back(std::move(current));
      current.clear();
    } else {
      current += c;
    }
  }
  return names;
}

}  // namespace

void PVAttrTabs::Build(const std::vector<Value>& values) {
  Clear();
  std::vector<std::u16string> data;
  for (const auto& [valueName, list] : values) {
    const std::size_t digit = valueName.find_first_of(u"0123456789");
    const std::u16string name = valueName.substr(0, digit);
    const auto same = std::find(names_.begin(), names_.end(), name);
    if (same == names_.end()) {
      names_.push_back(name);
      data.push_back(list);
    } else {
      std::u16string& merged = data[static_cast<std::size_t>(same - names_.begin())];
      merged += u",";
      merged += list;
    }
  }
  names_.emplace_back(kAllTab);
  if (names_.size() == 1) return;
  for (std::size_t tab = 0; tab < data.size(); ++tab)
    for (std::u16string& name : splitNames(data[tab])) entries_.push_back({std::move(name), static_cast<int>(tab)});
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const Entry& a, const Entry& b) { return folded(a.name) < folded(b.name); });
}

int PVAttrTabs::FindTab(const std::u16string& name) const {
  const std::u16string key = folded(name);
  const auto found = std::lower_bound(entries_.begin(), entries_.end(), key,
                                      [](const Entry& e, const std::u16string& k) { return folded(e.name) < k; });
  if (found != entries_.end() && folded(found->name) == key) return found->tab;
  return Count() - 1;
}

bool PVAttrTabs::Lists(int selectedTab, const std::u16string& name, bool required) const {
  if (Count() == 0 || selectedTab == Count() - 1) return true;
  if (selectedTab == 0 && required) return true;
  return FindTab(name) == selectedTab;
}

std::vector<std::u16string> PVAttrTabs::StripNames(bool withEvents) const {
  std::vector<std::u16string> shown;
  for (const std::u16string& name : names_)
    if (withEvents || !sameNoCase(name, kEventsTab)) shown.push_back(name);
  return shown;
}

int PVAttrTabs::TabOfStripIndex(int strip, bool withEvents) const {
  for (int tab = 0, seen = 0; tab < Count(); ++tab) {
    if (!withEvents && sameNoCase(names_[static_cast<std::size_t>(tab)], kEventsTab)) continue;
    if (seen++ == strip) return tab;
  }
  return Count() - 1;
}

bool pvIsWendamarProduct(const std::u16string& productText) {
  return productText.find(u"Wendamar") != std::u16string::npos;
}

void pvReadAttrTabs(PVAttrTabs& tabs, const std::u16string& productText, const PVRegistry* machine) {
  tabs.Clear();
  if (!pvIsWendamarProduct(productText) || !machine) return;
  const std::u16string key = u"Software\\Parvello\\" + productText + u"\\Attribute Inspector Tabs";
  if (!machine->HasKey(key)) return;
  std::vector<PVAttrTabs::Value> values;
  for (const std::u16string& name : machine->ValueNames(key)) {
    const PVRegistry::Value* value = machine->FindValue(key, name);
    if (const auto* text = value ? std::get_if<std::u16string>(value) : nullptr) values.emplace_back(name, *text);
    else values.emplace_back(name, std::u16string());
  }
  tabs.Build(values);
}
