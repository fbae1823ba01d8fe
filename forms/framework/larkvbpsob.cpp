/*
 * Ends a scriptable object's life in stages and turns script-call failures into COM errors.
 * Discard marks the object gone, lets it leave its form and gives up a reference, and
 * OnFinalRelease deletes it once the count runs out. Invoke refuses gone objects and hands the
 * text of a caught Failure to LarkReportError.
 */
#include "forms/framework/larkvbpsob.h"

#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "base/core/pvfailure.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pverrorinfo.h"

const LarkFormClass CLarkVBPSOb::kClass = {"CLarkVBPSOb", 1, nullptr, &CLarkVBPSOb::CreateObject};

CLarkVBPSOb* CLarkVBPSOb::CreateObject() { return new CLarkVBPSOb; }

void CLarkVBPSOb::Discard() {
  if (m_bGone) return;
  // Set before OnDiscard, so that a Discard called again from there returns at once.
  m_bGone = true;
  OnDiscard();
  // The reference held here makes the release below the last one when no
  // script holds the object.
  AddRef();
  // Without this flag OnFinalRelease returns early and the object would outlive its last
  // reference.
  m_bDeleteOnRelease = true;
  Release();
}

void CLarkVBPSOb::OnFinalRelease() {
  if (!m_bDeleteOnRelease || m_bDeleting) return;
  m_bDeleteOnRelease = false;
  // Stops a second delete if a reference is taken and released during destruction.
  m_bDeleting = true;
  delete this;
}

HRESULT CLarkVBPSOb::Invoke(DISPID member, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                            EXCEPINFO* exception, UINT* argumentError) {
  if (m_bGone) return LarkReportError(exception, LarkToUtf16(LarkString(kLarkStrObjectGone)));
  // A handler that failed inside a member ends the call, not the caller.
  try {
    return CSLCmdTarget::Invoke(member, riid, locale, flags, params, result, exception, argumentError);
  } catch (Failure* failure) {
    // The text is copied before the failure is discarded; a null description becomes empty text.
    const std::u16string text = failure->GetDescription() ? failure->GetDescription() : u"";
    pvDiscardFailure(failure);
    return LarkReportError(exception, text);
  }
}

HRESULT LarkReportError(EXCEPINFO* exception, std::u16string_view text) {
  if (exception) {
    *exception = EXCEPINFO{};
    exception->scode = E_FAIL;
    exception->bstrDescription = pvAllocBstr(text);
    return DISP_E_EXCEPTION;
  }
  PVComPtr<ICreateErrorInfo> create;
  if (SUCCEEDED(CreateErrorInfo(create.Put()))) {
    const std::u16string description(text);
    create->SetDescription(const_cast<LPOLESTR>(description.c_str()));
    PVComPtr<IErrorInfo> info;
    if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, info.PutVoid()))) SetErrorInfo(0, info.Get());
  }
  return E_FAIL;
}
