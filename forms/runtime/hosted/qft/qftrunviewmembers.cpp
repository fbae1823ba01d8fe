/*
 * Carries out what scripts and the form's life ask of the run view: alerts, editor macros, the
 * exchange between form and document, and the end of the form. Both directions of the exchange go
 * through Exchange, which fires the owner's event before it maps the data. Failures of a macro or
 * an exchange are shown to the user in a message box and are not returned to the caller.
 */
#include "automation/pvautomationids.h"
#include "forms/runtime/hosted/qft/qftrunscripts.h"
#include "forms/runtime/hosted/qft/qftrunview.h"
#include "forms/runtime/server/qftform.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

namespace {

constexpr DWORD kEditorContexts = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER |
                                  CLSCTX_REMOTE_SERVER;

void showFailure(PVUInt32 message, std::u16string_view name) {
  pvUserInterface().ShowMessageBox(pvMessageWith(message, std::u16string(name)), u"", pvmb::kOk);
}

// The editor Application's Run with the macro's name; false on any failure.
bool runEditorMacro(const std::u16string& name) {
  // The smart pointer releases the application on every return below.
  PVComPtr<IDispatch> application;
  if (FAILED(CoCreateInstance(CLSID_Application, nullptr, kEditorContexts, IID_IDispatch, application.PutVoid())) ||
      !application)
    return false;
  // GetIDsOfNames takes a pointer to writable characters, so the name is held in a string of its
  // own and not passed as a literal.
  std::u16string member = u"Run";
  LPOLESTR names[] = {member.data()};
  DISPID run = 0;
  if (FAILED(application->GetIDsOfNames(IID_NULL, names, 1, 0, &run))) return false;
  VARIANT argument;
  VariantInit(&argument);
  argument.vt = VT_BSTR;
  argument.bstrVal = pvAllocBstr(name);
  // One positional argument and no named ones.
  DISPPARAMS params{&argument, nullptr, 1, 0};
  VARIANT result;
  VariantInit(&result);
  const HRESULT hr = application->Invoke(run, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr);
  // Both are cleared whether or not the call succeeded: the result may hold a reference or a
  // string, and the argument owns the BSTR made above.
  VariantClear(&result);
  VariantClear(&argument);
  return SUCCEEDED(hr);
}

}  // namespace

CQftRunView::CQftRunView() { SetScripts(std::make_unique<CQftRunScripts>(*this)); }

// The script engine is reset before the base class ends the form. An exception from it is
// swallowed so that the base class step still runs.
void CQftRunView::FormEnded() {
  if (auto* scripts = dynamic_cast<CLarkFormScripts*>(GetScripts())) {
    try {
      scripts->ResetScriptEngine(false);
    } catch (...) {
      // The engine's failure to let go ends nothing more.
    }
  }
  CQftRunViewOf<CLarkOleView>::FormEnded();
}

void CQftRunView::SetModified(bool modified) {
  CQftRunViewOf<CLarkOleView>::SetModified(modified);
  // Dirty is raised here but not lowered: SetModified(false) leaves the owner's flag as it was.
  if (modified && GetOwner()) GetOwner()->put_Dirty(1);
}

void CQftRunView::SetAlert(const std::u16string& text) { pvUserInterface().ShowMessageBox(text, u"", pvmb::kOk); }

void CQftRunView::ReadFromXMLDoc() { Exchange(true, u"QFT_UpdateForm"); }

void CQftRunView::SaveToXMLDoc() { Exchange(false, u"QFT_SaveForm"); }

// The macro name serves the failure message and is not run here.
void CQftRunView::Exchange(bool documentToForm, const char16_t* macro) {
  CQFTForm* owner = GetOwner();
  if (!owner) return;
  // The event may run script that takes the control away, so the owner is fetched again before
  // MapFormData. The order of the conditions matters: a failed event or a lost owner stops before
  // the mapping.
  if (FAILED(owner->FireForceUpdate(documentToForm)) || !GetOwner() ||
      FAILED(GetOwner()->MapFormData(documentToForm)))
    showFailure(kMsgExchangeFailed, macro);
}

void CQftRunView::RunQuentaMacro(const std::u16string& name) {
  if (!runEditorMacro(name)) showFailure(kMsgMacroFailed, name);
}
