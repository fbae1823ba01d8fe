/*
 * Carries out the script members of the property collection and its entries over whichever store
 * the caller passes. Functions that need the values first test for a null store and answer through
 * Missing. The item lookup turns its index into a name and leaves the making of the entry object
 * to the caller's function, and the entry's own functions later come back with that name.
 */
#include "automation/application/pvvariantpropertybodies.h"

#include "automation/pvautomationsupport.h"
#include "platform/com/pvbstr.h"

HRESULT PVVariantStore::Missing() const { return missingText ? pvReportAutomationError(missingText) : E_FAIL; }

HRESULT pvVariantPropertiesCount(const PVVariantStore& store, PVInvokeArgs& args) {
  if (!store.properties) return store.Missing();
  return args.GiveLong(S_OK, static_cast<LONG>(store.properties->Count()));
}

HRESULT pvVariantPropertiesItem(const PVVariantStore& store, PVInvokeArgs& args, const PVVariantEntryMaker& make) {
  PVVariantProperties* properties = store.properties;
  if (!properties) return store.Missing();
  VARIANT& index = args[0];
  std::u16string name;
  // A string is taken as a name even when it holds digits, so "2" does not select the second
  // property; other types are converted in place to a number.
  if (index.vt == VT_BSTR) {
    name = std::u16string(pvBstrView(index.bstrVal));
  } else {
    if (index.vt != VT_I4 && FAILED(VariantChangeType(&index, &index, 0, VT_I4)))
      return pvReportAutomationError(u"Error: Index not a valid type. Index must be a string or a number.");
    if (index.lVal < 1 || static_cast<std::size_t>(index.lVal) > properties->Count())
      return pvReportAutomationError(u"Error: Index out of range, valid values are from 1 to Count.");
    name = properties->NameAt(static_cast<std::size_t>(index.lVal)).value_or(u"");
  }
  // Reached by an empty text index, or by the number of a property whose name is empty.
  if (name.empty()) return pvReportAutomationError(u"Error: Invalid name.");
  IDispatch* out = nullptr;
  // An unknown name is no error: the call succeeds with a null object.
  const HRESULT hr = properties->Has(name) ? make(std::move(name), &out) : S_OK;
  return args.GiveDispatch(hr, out);
}

HRESULT pvVariantPropertiesAdd(const PVVariantStore& store, PVInvokeArgs& args) {
  if (!store.properties) return store.Missing();
  return store.properties->Set(pvBstrView(args.String(0)), args[1]);
}

HRESULT pvVariantPropertyName(const std::u16string& name, PVInvokeArgs& args) {
  return args.GiveString(S_OK, pvAllocBstr(name));
}

HRESULT pvVariantPropertyValue(const PVVariantStore& store, const std::u16string& name, PVInvokeArgs& args) {
  if (!store.properties) return store.Missing();
  VARIANT copy;
  const HRESULT hr = store.properties->CopyTo(name, copy);
  if (FAILED(hr)) return hr;
  return args.GiveVariant(S_OK, copy);
}

HRESULT pvVariantPropertyDelete(const PVVariantStore& store, const std::u16string& name) {
  if (!store.properties) return store.Missing();
  // Removing a name that is already gone succeeds as well.
  store.properties->Remove(name);
  return S_OK;
}
