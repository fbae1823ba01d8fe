#pragma once

#include "automation/document/pvdocumentboundobject.h"
#include "automation/resources/pvresourcesetref.h"
#include "engine/settings/pvresourcelist.h"
#include "platform/com/pvbstr.h"

#include <string>

// The common part of the resource objects: bound to the document of the
// set they come from (a document's package), or to none (an application
// resource). Once the document has closed they read as bound to none.
template <class T>
using PVResourceObject = PVDocumentBoundObject<T>;

// Makes an object of the class, asks it for its interface and binds it to
// the document when there is one.
template <class T>
HRESULT pvCreateResourceObject(PVDocLink* document, IDispatch** out, T** made) {
  if (!out) return E_POINTER;
  *out = nullptr;
  const HRESULT hr = pvCreateAutomationObject<T>(T::kInterface, reinterpret_cast<void**>(out));
  if (FAILED(hr)) return hr;
  T* object = static_cast<T*>(*out);
  if (document) object->SetDocument(document);
  *made = object;
  return S_OK;
}

// What an entry object keeps of its entry: the list it was found in, the
// entry with its serial, and a copy of its name (an asset's UseAs) taken
// when the object was made.
class PVResourceEntryView {
public:
  void Bind(const PVResourceListRef& list, PVResourceEntry& entry) {
    list_ = list;
    entry_ = &entry;
    serial_ = entry.GetSerial();
    name_ = entry.GetName();
  }
  // The entry while its list holds it still; null otherwise.
  PVResourceEntry* Find(PVDocLink* document) const {
    const PVResourceList* list = list_.Find(document);
    return list && list->Contains(entry_, serial_) ? entry_ : nullptr;
  }
  const PVResourceListRef& GetList() const { return list_; }
  const std::u16string& GetName() const { return name_; }
  std::uint64_t GetSerial() const { return serial_; }

private:
  PVResourceListRef list_;
  PVResourceEntry* entry_ = nullptr;  // only ever used once found in its list again
  std::uint64_t serial_ = 0;
  std::u16string name_;
};

// A new entry object of the class for the entry of that list.
template <class T>
HRESULT pvCreateResourceEntry(PVDocLink* document, const PVResourceListRef& list, PVResourceEntry& entry,
                              IDispatch** out) {
  T* made = nullptr;
  const HRESULT hr = pvCreateResourceObject<T>(document, out, &made);
  if (SUCCEEDED(hr)) made->View().Bind(list, entry);
  return hr;
}

// The members that property and asset entries share: value and description
// read anew (empty once the entry is gone) and replaced while it is there.
namespace pvresourceentry {

template <class T>
HRESULT getValue(T& self, PVInvokeArgs& args) {
  const PVResourceEntry* entry = self.View().Find(self.GetDocument());
  return args.GiveString(S_OK, pvAllocBstr(entry ? std::u16string_view(entry->GetValue()) : u""));
}

template <class T>
HRESULT putValue(T& self, PVInvokeArgs& args) {
  if (PVResourceEntry* entry = self.View().Find(self.GetDocument())) entry->SetValue(pvBstrView(args.String(0)));
  return S_OK;
}

template <class T>
HRESULT getDescription(T& self, PVInvokeArgs& args) {
  const PVResourceEntry* entry = self.View().Find(self.GetDocument());
  return args.GiveString(S_OK, pvAllocBstr(entry ? std::u16string_view(entry->GetDescription()) : u""));
}

template <class T>
HRESULT putDescription(T& self, PVInvokeArgs& args) {
  if (PVResourceEntry* entry = self.View().Find(self.GetDocument()))
    entry->SetDescription(pvBstrView(args.String(0)));
  return S_OK;
}

template <class T>
HRESULT getName(T& self, PVInvokeArgs& args) {
  return args.GiveString(S_OK, pvAllocBstr(self.View().GetName()));
}

}  // namespace pvresourceentry

// Which entries of a list a filtered list shows: those whose name (UseAs)
// or whose file-name part equals the filter without regard to case.
struct PVResourceFilter {
  enum class By { kName, kFileName };

  By by = By::kName;
  std::u16string text;

  std::int32_t Count(const PVResourceList& list) const;
  // The index-th entry shown, from 0; null when there are fewer.
  PVResourceEntry* At(const PVResourceList& list, std::int32_t index) const;
};

// The members that the collections and filtered lists of both kinds share.
namespace pvresourcelist {

// Nothing for an index outside 0 .. count-1 or without the list.
template <class Entry>
HRESULT item(PVDocLink* document, const PVResourceListRef& ref, LONG index, IDispatch** out) {
  *out = nullptr;
  const PVResourceList* list = ref.Find(document);
  PVResourceEntry* entry = list ? list->GetAt(index) : nullptr;
  return entry ? pvCreateResourceEntry<Entry>(document, ref, *entry, out) : S_OK;
}

inline LONG count(PVDocLink* document, const PVResourceListRef& ref) {
  const PVResourceList* list = ref.Find(document);
  return list ? list->GetCount() : 0;
}

// A new entry at the end of the list (null texts count as empty).
template <class Entry>
HRESULT add(PVDocLink* document, const PVResourceListRef& ref, BSTR name, BSTR value, IDispatch** out) {
  *out = nullptr;
  PVResourceList* list = ref.Find(document);
  if (!list) return S_OK;
  return pvCreateResourceEntry<Entry>(document, ref, list->Add(pvBstrView(name), pvBstrView(value)), out);
}

template <class Entry>
HRESULT filteredItem(PVDocLink* document, const PVResourceListRef& ref, const PVResourceFilter& filter, LONG index,
                     IDispatch** out) {
  *out = nullptr;
  const PVResourceList* list = ref.Find(document);
  PVResourceEntry* entry = list ? filter.At(*list, index) : nullptr;
  return entry ? pvCreateResourceEntry<Entry>(document, ref, *entry, out) : S_OK;
}

inline LONG filteredCount(PVDocLink* document, const PVResourceListRef& ref, const PVResourceFilter& filter) {
  const PVResourceList* list = ref.Find(document);
  return list ? filter.Count(*list) : 0;
}

}  // namespace pvresourcelist
