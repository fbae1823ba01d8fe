/*
 * Serves a collection of named values that live in the bound document's own table, so the object
 * holds none of them itself. The member functions unpack the script's arguments and pass them to
 * the public methods, which ask for the bound document anew on each call. Without a document they
 * do nothing and report no error.
 */
#include "automation/document/pvdocumentpropertiesobj.h"

#include "automation/document/pvdocumentpropertyobj.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "platform/com/pvbstr.h"

#include <optional>
#include <string>

namespace {

using Member = PVMember<PVDocumentPropertiesObj>;

HRESULT item(PVDocumentPropertiesObj& self, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr = self.Item(args[0], &out);
  return args.GiveDispatch(hr, out);
}

HRESULT count(PVDocumentPropertiesObj& self, PVInvokeArgs& args) { return args.GiveLong(S_OK, self.Count()); }

HRESULT add(PVDocumentPropertiesObj& self, PVInvokeArgs& args) {
  self.Add(pvBstrView(args.String(0)), pvBstrView(args.String(1)));
  return S_OK;
}

constexpr Member kMembers[] = {
    {0, kGet, item},
    {1, kGet, count},
    {2, kMethod, add},
};

}  // namespace

std::span<const PVMember<PVDocumentPropertiesObj>> PVDocumentPropertiesObj::Members() { return kMembers; }

HRESULT PVDocumentPropertiesObj::Create(PVDocLink* document, IDispatch** out) {
  return pvCreateDocumentBound<PVDocumentPropertiesObj>(document, out);
}

LONG PVDocumentPropertiesObj::Count() const {
  PVDocumentObj* document = BoundDocument();
  return document ? static_cast<LONG>(document->CustomProperties().Count()) : 0;
}

void PVDocumentPropertiesObj::Add(std::u16string_view name, std::u16string_view value) {
  if (PVDocumentObj* document = BoundDocument()) document->CustomProperties().Set(name, value);
}

// A string index is taken as a name and other types as a position counted from 1, and both end as
// a name that is looked up. With the document gone the result is a null object and S_OK, before
// the index is even checked.
HRESULT PVDocumentPropertiesObj::Item(VARIANT& index, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  PVDocumentObj* document = BoundDocument();
  if (!document) return S_OK;
  PVCustomProperties& table = document->CustomProperties();
  std::u16string name;
  if (index.vt == VT_BSTR) {
    name = index.bstrVal ? std::u16string(pvBstrView(index.bstrVal)) : std::u16string();
  } else {
    // The conversion writes back into the caller's VARIANT. The string "2" never gets here: it is
    // the name "2", not the second entry.
    if (index.vt != VT_I4 && FAILED(VariantChangeType(&index, &index, 0, VT_I4)))
      return pvReportAutomationError(u"Error: Index not a valid type. Index must be a string or a number.");
    // The test for less than 1 must come first, as a negative number would turn into a huge one in
    // the cast. With three entries, 1 to 3 pass, while 0 and 4 fail.
    if (index.lVal < 1 || static_cast<std::size_t>(index.lVal) > table.Count())
      return pvReportAutomationError(u"Error: Index out of range, valid values are from 1 to Count.");
    name = table.NameAt(static_cast<std::size_t>(index.lVal)).value_or(u"");
  }
  if (name.empty()) return pvReportAutomationError(u"Error: Invalid name.");
  // An unknown name is no error: the caller gets S_OK and a null object.
  if (!table.Find(name)) return S_OK;
  PVDocumentPropertyObj* entry = nullptr;
  const HRESULT hr = pvCreateDocumentBound<PVDocumentPropertyObj>(GetDocument(), out, &entry);
  if (SUCCEEDED(hr)) entry->SetName(std::move(name));
  return hr;
}
