#include "automation/panes/pvelementlistobj.h"

#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "panes/elementlist/pvelementlist.h"
#include "panes/elementlist/pvelementlistentry.h"
#include "platform/com/pvbstr.h"

#include <algorithm>
#include <memory>

namespace {

constexpr PVInt16 kMacroEntryId = -1;  // 0xFFFF: an entry a macro made

std::u16string text(BSTR value) { return std::u16string(pvBstrView(value)); }
VARIANT_BOOL boolOf(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

PVElementListItems::iterator findEntry(std::u16string_view name) {
  return std::find_if(gElementListItems.begin(), gElementListItems.end(),
                      [&](const auto& entry) { return entry->name.GetQualifiedName() == name; });
}

PVElementListEntry* entryNamed(std::u16string_view name) {
  const auto found = findEntry(name);
  return found == gElementListItems.end() ? nullptr : found->get();
}

HRESULT giveItem(PVInvokeArgs& args, const PVElementListEntry* entry) {
  IDispatch* out = nullptr;
  const HRESULT hr = entry ? pvCreateAutomationObject<PVElementListItemObj>(IID_ElementListItem, reinterpret_cast<void**>(&out),
                                                                           entry->name.GetQualifiedName())
                           : S_OK;
  return args.GiveDispatch(hr, out);
}

// The entry an index names: by name for a string, else by position from 0.
HRESULT indexedEntry(VARIANT& index, PVElementListItems::iterator& at) {
  at = gElementListItems.end();
  if (index.vt == VT_BSTR) {
    at = findEntry(pvBstrView(index.bstrVal));
    return S_OK;
  }
  if (index.vt != VT_I4 && FAILED(VariantChangeType(&index, &index, 0, VT_I4))) return E_INVALIDARG;
  if (index.lVal >= 0 && static_cast<std::size_t>(index.lVal) < gElementListItems.size())
    at = gElementListItems.begin() + index.lVal;
  return S_OK;
}

// ---- ElementList ----

HRESULT visible(PVElementListObj&, PVInvokeArgs& args) {
  const PVElementList* pane = PVElementList::Current();
  return args.GiveBool(S_OK, boolOf(pane && pane->IsVisible()));
}

HRESULT setVisible(PVElementListObj&, PVInvokeArgs& args) {
  PVElementList* pane = PVElementList::Current();
  const bool show = args.Bool(0) == VARIANT_TRUE;
  if (pane && pane->IsVisible() != show) pane->Show(show);
  return S_OK;
}

HRESULT item(PVElementListObj&, PVInvokeArgs& args) {
  PVElementListItems::iterator at;
  if (FAILED(indexedEntry(args[0], at))) return E_INVALIDARG;
  return giveItem(args, at == gElementListItems.end() ? nullptr : at->get());
}

HRESULT count(PVElementListObj&, PVInvokeArgs& args) {
  return args.GiveLong(S_OK, static_cast<LONG>(gElementListItems.size()));
}

// The checks of both inserts, then a new entry as macros make them.
HRESULT newEntry(BSTR name, BSTR description, std::unique_ptr<PVElementListEntry>& made) {
  const std::u16string elementName = text(name);
  if (elementName.empty()) return pvReportAutomationError(u"Error: no name specified.");
  if (entryNamed(elementName)) return pvReportAutomationError(u"Error: item already exists.");
  made = std::make_unique<PVElementListEntry>();
  made->name = PVQName::FromQualified(elementName);
  made->label = elementName;
  made->description = text(description);
  made->id = kMacroEntryId;
  return S_OK;
}

HRESULT insertItem(PVElementListObj&, PVInvokeArgs& args) {
  std::unique_ptr<PVElementListEntry> made;
  if (const HRESULT hr = newEntry(args.String(0), args.String(1), made); FAILED(hr)) return hr;
  const LONG index = args.Long(2);
  const bool inside = index >= 0 && static_cast<std::size_t>(index) < gElementListItems.size();
  const auto at = inside ? gElementListItems.begin() + index : gElementListItems.end();
  const PVElementListEntry* entry = gElementListItems.insert(at, std::move(made))->get();
  return giveItem(args, entry);
}

// Before the first entry whose name is greater, code unit by code unit.
HRESULT insertSortedItem(PVElementListObj&, PVInvokeArgs& args) {
  std::unique_ptr<PVElementListEntry> made;
  if (const HRESULT hr = newEntry(args.String(0), args.String(1), made); FAILED(hr)) return hr;
  const std::u16string& name = made->name.GetQualifiedName();
  const auto at = std::find_if(gElementListItems.begin(), gElementListItems.end(),
                               [&](const auto& entry) { return entry->name.GetQualifiedName() > name; });
  const PVElementListEntry* entry = gElementListItems.insert(at, std::move(made))->get();
  return giveItem(args, entry);
}

HRESULT removeItem(PVElementListObj&, PVInvokeArgs& args) {
  PVElementListItems::iterator at;
  if (FAILED(indexedEntry(args[0], at))) return E_INVALIDARG;
  if (at != gElementListItems.end()) gElementListItems.erase(at);
  return S_OK;
}

HRESULT removeAllItems(PVElementListObj&, PVInvokeArgs&) {
  gElementListItems.clear();
  return S_OK;
}

HRESULT tabName(PVElementListObj&, PVInvokeArgs& args) {
  const PVElementList* pane = PVElementList::Current();
  return args.GiveString(S_OK, pvAllocBstr(pane ? pane->GetTabName() : std::u16string()));
}

template <void (PVElementList::*Change)(const std::u16string&)>
HRESULT tabChange(PVElementListObj&, PVInvokeArgs& args) {
  if (PVElementList* pane = PVElementList::Current()) (pane->*Change)(text(args.String(0)));
  return S_OK;
}

// Nothing while no entry is chosen.
HRESULT selectedName(PVElementListObj&, PVInvokeArgs& args) {
  const std::u16string& name = gElementListSelectedName.GetQualifiedName();
  return args.GiveString(S_OK, name.empty() ? nullptr : pvAllocBstr(name));
}

HRESULT isInsert(PVElementListObj&, PVInvokeArgs& args) {
  const PVElementList* pane = PVElementList::Current();
  return args.GiveBool(S_OK, boolOf(!pane || pane->IsInsertMode()));
}

HRESULT setIsInsert(PVElementListObj&, PVInvokeArgs& args) {
  PVElementList* pane = PVElementList::Current();
  if (!pane) return S_OK;
  if (args.Bool(0) == VARIANT_TRUE)
    pane->SelectInsertMode();
  else
    pane->SelectChangeMode();
  return S_OK;
}

HRESULT nameToSelect(PVElementListObj&, PVInvokeArgs& args) {
  return args.GiveString(S_OK, pvAllocBstr(gElementListNameToSelect.GetQualifiedName()));
}

HRESULT setNameToSelect(PVElementListObj&, PVInvokeArgs& args) {
  gElementListNameToSelect = PVQName::FromQualified(pvBstrView(args.String(0)));
  return S_OK;
}

// ---- ElementListItem ----

HRESULT itemName(PVElementListItemObj& self, PVInvokeArgs& args) {
  BSTR name = pvAllocBstr(self.GetName());
  if (!name) return E_OUTOFMEMORY;
  return args.GiveString(S_OK, name);
}

HRESULT description(PVElementListItemObj& self, PVInvokeArgs& args) {
  const PVElementListEntry* entry = entryNamed(self.GetName());
  return args.GiveString(S_OK, pvAllocBstr(entry ? entry->description : std::u16string()));
}

HRESULT setDescription(PVElementListItemObj& self, PVInvokeArgs& args) {
  PVElementListEntry* entry = entryNamed(self.GetName());
  if (!entry) return pvReportAutomationError(u"Error: list item not found.");
  entry->description = text(args.String(0));
  return S_OK;
}

HRESULT required(PVElementListItemObj& self, PVInvokeArgs& args) {
  const PVElementListEntry* entry = entryNamed(self.GetName());
  return args.GiveBool(S_OK, boolOf(entry && entry->required));
}

HRESULT setRequired(PVElementListItemObj& self, PVInvokeArgs& args) {
  PVElementListEntry* entry = entryNamed(self.GetName());
  if (!entry) return pvReportAutomationError(u"Error: list item not found.");
  entry->required = args.Bool(0) == VARIANT_TRUE;
  return S_OK;
}

HRESULT usageCount(PVElementListItemObj& self, PVInvokeArgs& args) {
  const PVElementListEntry* entry = entryNamed(self.GetName());
  return args.GiveLong(S_OK, entry ? entry->usageCount : 0);
}

}  // namespace

std::span<const PVMember<PVElementListObj>> PVElementListObj::Members() {
  static constexpr PVMember<PVElementListObj> kMembers[] = {
      {1, kGet, visible},
      {1, kPut, setVisible},
      {2, kGet, item},
      {3, kGet, count},
      {4, kMethod, insertItem},
      {5, kMethod, insertSortedItem},
      {6, kMethod, removeItem},
      {7, kMethod, removeAllItems},
      {8, kGet, tabName},
      {8, kPut, tabChange<&PVElementList::SetTabName>},
      {9, kGet, selectedName},
      {0xa, kGet, isInsert},
      {0xa, kPut, setIsInsert},
      {0xb, kMethod, tabChange<&PVElementList::SelectTab>},
      {0xc, kGet, nameToSelect},
      {0xc, kPut, setNameToSelect},
      {0xd, kMethod, tabChange<&PVElementList::AddTab>},
      {0xe, kMethod, tabChange<&PVElementList::RemoveTab>},
  };
  return kMembers;
}

std::span<const PVMember<PVElementListItemObj>> PVElementListItemObj::Members() {
  static constexpr PVMember<PVElementListItemObj> kMembers[] = {
      {0, kGet, itemName},
      {1, kGet, description},
      {1, kPut, setDescription},
      {2, kGet, required},
      {2, kPut, setRequired},
      {3, kGet, usageCount},
  };
  return kMembers;
}
