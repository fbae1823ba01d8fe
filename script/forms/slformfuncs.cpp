/*
 * Exposes form lookup, form creation and two helpers to scripts through a dispatch map. A static
 * handler unpacks the call's arguments, casts the target back to CSLFormFuncs and calls the
 * matching method, then packs the answer into the result variant. Lookups walk the documents set
 * by SetFormDocuments and give null, or a count of 0, while there are none. Driver pointers travel
 * as owned references, from the documents or the dialog through to the script's result.
 */
#include "script/forms/slformfuncs.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvtypelib.h"
#include "platform/text/pvutf.h"
#include "platform/text/pvcase.h"
#include "script/forms/pvformstart.h"
#include "script/forms/sldispargs.h"
#include "script/forms/slformdlg.h"
#include "script/forms/slformdriver.h"

namespace {

CSLFormFuncs& funcs(CSLCmdTarget& self) { return static_cast<CSLFormFuncs&>(self); }

// Takes over the caller's reference: it moves into the result, or is released when the caller
// wants no result, as it would leak otherwise. A null object still gives a VT_DISPATCH result,
// which a script can test with IsObjectSet.
void setObject(VARIANT* result, IDispatch* owned) {
  if (!result) {
    if (owned) owned->Release();
    return;
  }
  result->vt = VT_DISPATCH;
  result->pdispVal = owned;
}

HRESULT formCount(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  if (result) *result = pvVariantLong(funcs(self).FormCount());
  return S_OK;
}

// One handler serves the methods that take a text and return a driver; the method is a template
// argument, so each map entry gets its own plain function. A missing object is not an error: the
// call succeeds with a null object.
template <IDispatch* (CSLFormFuncs::*Method)(std::u16string_view)>
HRESULT byText(CSLCmdTarget& self, DISPPARAMS& params, VARIANT* result) {
  std::u16string text;
  const HRESULT hr = slDispText(params, 0, text);
  if (FAILED(hr)) return hr;
  setObject(result, (funcs(self).*Method)(text));
  return S_OK;
}

HRESULT getForm(CSLCmdTarget& self, DISPPARAMS& params, VARIANT* result) {
  const VARIANT* key = slDispArgument(params, 0);
  if (!key) return DISP_E_BADPARAMCOUNT;
  VARIANT value;
  VariantInit(&value);
  // Scripts often pass variables by reference. The copy resolves that, so GetForm has to test
  // plain types alone; if the copy fails, the value stays empty and no form is found.
  VariantCopyInd(&value, key);
  setObject(result, funcs(self).GetForm(value));
  VariantClear(&value);
  return S_OK;
}

HRESULT isFormCreated(CSLCmdTarget& self, DISPPARAMS& params, VARIANT* result) {
  std::u16string name;
  const HRESULT hr = slDispText(params, 0, name);
  if (FAILED(hr)) return hr;
  IDispatch* found = funcs(self).GetFormByName(name);
  if (result) *result = pvVariantBool(found != nullptr);
  // GetFormByName hands out a new reference, which this test for existence must give back.
  if (found) found->Release();
  return S_OK;
}

HRESULT sendMessage(CSLCmdTarget&, DISPPARAMS& params, VARIANT* result) {
  LONG values[4] = {};
  // The first argument that does not convert ends the call with its error, before any message is
  // sent.
  for (UINT i = 0; i < 4; ++i)
    if (const HRESULT hr = slDispLong(params, i, values[i]); FAILED(hr)) return hr;
  if (result) *result = pvVariantLong(CSLFormFuncs::SendMessage(values[0], values[1], values[2], values[3]));
  return S_OK;
}

HRESULT isObjectSet(CSLCmdTarget&, DISPPARAMS& params, VARIANT* result) {
  const VARIANT* value = slDispArgument(params, 0);
  if (!value) return DISP_E_BADPARAMCOUNT;
  if (result) *result = pvVariantBool(CSLFormFuncs::IsObjectSet(*value));
  return S_OK;
}

constexpr SLDispatchMember kMap[] = {
    {u"FormCount", 1, DISPATCH_PROPERTYGET | DISPATCH_METHOD, &formCount},
    {u"CreateForm", 2, DISPATCH_METHOD, &byText<&CSLFormFuncs::CreateForm>},
    {u"GetForm", 3, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &getForm},
    {u"CreateFormDlg", 4, DISPATCH_METHOD, &byText<&CSLFormFuncs::CreateFormDlg>},
    {u"IsFormCreated", 5, DISPATCH_METHOD, &isFormCreated},
    {u"GetOrCreateForm", 6, DISPATCH_METHOD, &byText<&CSLFormFuncs::GetOrCreateForm>},
    {u"SendMessage", 7, DISPATCH_METHOD, &sendMessage},
    {u"IsObjectSet", 8, DISPATCH_METHOD, &isObjectSet},
};

}  // namespace

CSLFormFuncs::CSLFormFuncs() { SetIIDs(&IID_SLFormFuncs, nullptr); }

std::span<const SLDispatchMember> CSLFormFuncs::DispatchMap() const { return kMap; }

HRESULT CSLFormFuncs::GetTypeLib(LCID, ITypeLib** library) {
  return pvLoadTypeLibData(slFormFuncsTypeLibrary(), library);
}

LONG CSLFormFuncs::FormCount() const {
  if (!documents_) return 0;
  LONG count = 0;
  for (std::size_t i = 0; i < documents_->Count(); ++i)
    if (documents_->IsRunning(i)) ++count;
  return count;
}

// A document that opens without its form running counts as a failure here, so the caller gets null
// and not a driver of an idle form.
IDispatch* CSLFormFuncs::CreateForm(std::u16string_view name) {
  if (!documents_) return nullptr;
  const int index = documents_->Open(name);
  if (index < 0 || !documents_->IsRunning(static_cast<std::size_t>(index))) return nullptr;
  return documents_->DriverOf(static_cast<std::size_t>(index));
}

IDispatch* CSLFormFuncs::GetForm(const VARIANT& indexOrName) {
  if (!documents_) return nullptr;
  if (indexOrName.vt == VT_I2 || indexOrName.vt == VT_I4) {
    LONG wanted = indexOrName.vt == VT_I2 ? indexOrName.iVal : indexOrName.lVal;
    // The number is 1-based and counts running forms, not documents. With documents running,
    // stopped, running, GetForm(2) goes 2 to 1 at index 0, skips index 1 without counting it,
    // reaches 0 at index 2 and returns that driver. A 0 drops to -1 at the first running form and
    // finds nothing.
    for (std::size_t i = 0; i < documents_->Count(); ++i)
      if (documents_->IsRunning(i) && --wanted == 0) return documents_->DriverOf(i);
    return nullptr;
  }
  if (indexOrName.vt == VT_BSTR) return GetFormByName(pvBstrView(indexOrName.bstrVal));
  return nullptr;
}

IDispatch* CSLFormFuncs::GetFormByName(std::u16string_view name) {
  if (!documents_) return nullptr;
  // The name is made absolute first, so a relative name can match a document's full path; case is
  // ignored.
  const std::u16string path = documents_->MakeAbsolute(name);
  for (std::size_t i = 0; i < documents_->Count(); ++i)
    if (documents_->IsRunning(i) && pvEqualNoCase(documents_->PathOf(i), path)) return documents_->DriverOf(i);
  return nullptr;
}

IDispatch* CSLFormFuncs::CreateFormDlg(std::u16string_view path) {
  return pvCreateFormDlg(path, [](std::u16string_view file) { return OpenLibraryFormIn(slNewFormDlg(), file); });
}

IDispatch* CSLFormFuncs::OpenLibraryFormIn(CSLFormDlg* dialog, std::u16string_view path) {
  if (!dialog) return nullptr;
  // Until the load succeeds the dialog belongs to this function, which deletes it on failure.
  // After SetDeletesItself it must not be deleted here, and the caller holds just the driver, with
  // a reference added for it.
  if (!dialog->LoadFromFile(std::filesystem::path(pvToUtf8(path)))) {
    delete dialog;
    return nullptr;
  }
  dialog->SetDeletesItself(true);
  IDispatch* driver = dialog->GetDriver();
  if (driver) driver->AddRef();
  return driver;
}

IDispatch* CSLFormFuncs::GetOrCreateForm(std::u16string_view name) {
  if (IDispatch* found = GetFormByName(name)) return found;
  return CreateForm(name);
}

LONG CSLFormFuncs::SendMessage(LONG window, LONG message, LONG wParam, LONG lParam) {
  CSLFormWnd* form = CSLFormWnd::FromHandle(static_cast<PVUInt32>(window));
  return form ? form->OnScriptMessage(static_cast<PVUInt32>(message), wParam, lParam) : 0;
}

// Follows nested variant references down to the value. A null inner pointer ends the loop with the
// reference type still in place, which matches neither object test and gives false.
bool CSLFormFuncs::IsObjectSet(const VARIANT& value) {
  const VARIANT* v = &value;
  while (v->vt == (VT_BYREF | VT_VARIANT) && v->pvarVal) v = v->pvarVal;
  if (v->vt == VT_DISPATCH) return v->pdispVal != nullptr;
  if (v->vt == (VT_BYREF | VT_DISPATCH)) return v->ppdispVal && *v->ppdispVal;
  return false;
}
