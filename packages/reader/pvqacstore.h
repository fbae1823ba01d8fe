#pragma once

#include "platform/com/pvbstr.h"
#include "platform/com/pvenumunknown.h"
#include "platform/com/pvunknown.h"
#include "platform/text/pvutf.h"

#include <map>
#include <string>
#include <vector>

// Properties or assets by namespace, then by name: both ordered by byte
// comparison, equal names in the order they were added. Filled while a
// package is read, never changed afterwards.
template <class Item>
class PVQacStore {
public:
  // Takes a reference to an item whose namespace and name are both
  // non-empty text; E_INVALIDARG otherwise, and nothing is added.
  HRESULT Add(Item* item) {
    std::string ns, name;
    if (!item || !TextOf(item, &Item::get_Namespace, ns) || !TextOf(item, &Item::get_Name, name)) return E_INVALIDARG;
    entries_[ns].emplace(std::move(name), PVComPtr<Item>::Share(item));
    return S_OK;
  }
  // The items matching the filter, each as IUnknown: an empty namespace or
  // name matches any.
  std::vector<PVComPtr<IUnknown>> Select(std::string_view ns, std::string_view name) const {
    std::vector<PVComPtr<IUnknown>> found;
    for (const auto& [itemNamespace, items] : entries_) {
      if (!ns.empty() && itemNamespace != ns) continue;
      for (const auto& [itemName, item] : items) {
        if (!name.empty() && itemName != name) continue;
        PVComPtr<IUnknown> unknown;
        if (SUCCEEDED(item->QueryInterface(IID_IUnknown, unknown.PutVoid()))) found.push_back(std::move(unknown));
      }
    }
    return found;
  }
  // GetProperties and GetAssets: an enumerator over a snapshot of the
  // matching items. A null namespace or name is E_INVALIDARG (an empty one
  // means any); E_FAIL when the enumerator cannot be made.
  HRESULT Enumerate(BSTR ns, BSTR name, IEnumUnknown** items) const {
    if (!items) return E_POINTER;
    *items = nullptr;
    if (!ns || !name) return E_INVALIDARG;
    const HRESULT made = pvCreateEnumUnknown(Select(pvToUtf8(pvBstrView(ns)), pvToUtf8(pvBstrView(name))), items);
    return SUCCEEDED(made) ? S_OK : E_FAIL;
  }
  // The first item of that namespace and name, or null (no new reference).
  Item* First(const std::string& ns, const std::string& name) const {
    const auto level = entries_.find(ns);
    if (level == entries_.end()) return nullptr;
    const auto item = level->second.find(name);
    return item == level->second.end() ? nullptr : item->second.Get();
  }

private:
  static bool TextOf(Item* item, HRESULT (Item::*get)(BSTR*), std::string& text) {
    BSTR value = nullptr;
    if (FAILED((item->*get)(&value)) || !value) return false;
    text = pvToUtf8(pvBstrView(value));
    SysFreeString(value);
    return !text.empty();
  }

  std::map<std::string, std::multimap<std::string, PVComPtr<Item>>> entries_;
};
