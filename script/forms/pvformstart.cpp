/*
 * Opens a form from its file name. The extension alone decides the route: pvCreateFormDlg asks
 * pvFormFileKindOf, then calls either the given opener or pvStartToolkitForm, which creates the
 * forms runtime's COM object and starts the form through IDispatch. A route that cannot be taken
 * ends in a null pointer, with no error code to tell why.
 */
#include "script/forms/pvformstart.h"

#include "forms/runtime/pviqftform.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvvariant.h"
#include "platform/text/pvcase.h"

#include <string>

namespace {

// The extension of the file name, without its dot; empty when it has none.
std::u16string_view extensionOf(std::u16string_view path) {
  // Cutting the folders off first keeps their dots out: "my.dir/form" has no extension, and
  // "a.b/form.HHF" gives "HHF". A trailing dot gives an empty extension too.
  const std::size_t nameStart = path.find_last_of(u"/\\");
  const std::u16string_view name = nameStart == std::u16string_view::npos ? path : path.substr(nameStart + 1);
  const std::size_t dot = name.rfind(u'.');
  return dot == std::u16string_view::npos ? std::u16string_view() : name.substr(dot + 1);
}

}  // namespace

IDispatch* pvStartToolkitForm(std::u16string_view path) {
  PVComPtr<IDispatch> form;
  if (CoCreateInstance(CLSID_QFTForm, nullptr, CLSCTX_ALL, IID_IDispatch, form.PutVoid()) < 0 || !form)
    return nullptr;
  // GetIDsOfNames takes a non-const string, hence the local array.
  OLECHAR name[] = u"StartForm";
  LPOLESTR names[] = {name};
  DISPID member = 0;
  if (form->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &member) < 0) return nullptr;
  // Arguments last first: the run mode, then the path.
  const PVBstrPtr pathText(pvAllocBstr(path));
  VARIANT arguments[2];
  arguments[0] = pvVariantLong(0);
  VariantInit(&arguments[1]);
  arguments[1].vt = VT_BSTR;
  // Borrowed from pathText, which frees it; clearing this argument as well would free the string
  // twice.
  arguments[1].bstrVal = pathText.get();
  DISPPARAMS params{arguments, nullptr, 2, 0};
  VARIANT result;
  VariantInit(&result);
  const HRESULT hr = form->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result,
                                  nullptr, nullptr);
  if (hr < 0 || result.vt != VT_DISPATCH) {
    VariantClear(&result);
    return nullptr;
  }
  // The reference in result passes to the caller, so it is not cleared here.
  return result.pdispVal;
}

PVFormFileKind pvFormFileKindOf(std::u16string_view path) {
  const std::u16string_view extension = extensionOf(path);
  if (extension.empty()) return PVFormFileKind::kNone;
  return pvEqualNoCase(extension, u"hhf") ? PVFormFileKind::kLibraryForm : PVFormFileKind::kToolkitForm;
}

IDispatch* pvCreateFormDlg(std::u16string_view path, const PVLibraryFormOpener& openLibraryForm) {
  switch (pvFormFileKindOf(path)) {
    case PVFormFileKind::kNone: return nullptr;
    // An empty opener gives null, as calling an empty std::function would throw.
    case PVFormFileKind::kLibraryForm: return openLibraryForm ? openLibraryForm(path) : nullptr;
    case PVFormFileKind::kToolkitForm: return pvStartToolkitForm(path);
  }
  return nullptr;
}
