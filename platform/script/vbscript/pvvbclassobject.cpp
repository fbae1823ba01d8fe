/*
 * Lets COM callers use an instance of a script class through IDispatch. GetIDsOfNames turns a
 * member's name into its place in the definition's publicNames, and Invoke turns that id back into
 * a key and passes the call to the interpreter. The instance holds its field values and shares its
 * definition, while the interpreter pointer may be cleared during its life; from then on Invoke
 * answers E_UNEXPECTED. Release runs the script's terminate handler before the memory goes.
 */
#include "platform/script/vbscript/pvvbclassobject.h"

#include "platform/script/vbscript/pvvbarguments.h"
#include "platform/script/vbscript/pvvberrors.h"
#include "platform/script/vbscript/pvvbexcepinfo.h"
#include "platform/script/vbscript/pvvbinterpreter.h"
#include "platform/script/vbscript/pvvbnames.h"

#include <algorithm>

// fields_ is sized through definition_, so definition_ must stay declared before it in the class.
PVVbClassObject::PVVbClassObject(PVVbInterpreter& interpreter, std::shared_ptr<const PVVbClassDef> definition)
    : interpreter_(&interpreter), definition_(std::move(definition)), fields_(definition_->tree->fields.size()) {}

PVVbClassObject::~PVVbClassObject() {
  if (interpreter_) interpreter_->Forget(*this);
}

HRESULT PVVbClassObject::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (riid != IID_IUnknown && riid != IID_IDispatch) return E_NOINTERFACE;
  *object = static_cast<IDispatch*>(this);
  AddRef();
  return S_OK;
}

ULONG PVVbClassObject::Release() {
  const ULONG left = --count_;
  if (left != 0) return left;
  if (interpreter_) {
    // Class_Terminate sees the instance as Me: it lives while the handler runs.
    count_ = 1;
    // Clearing the pointer first makes the handler run at most once. If the handler stores Me
    // elsewhere, the count stays above 0 afterwards, the instance survives, and its next last
    // Release deletes it directly.
    PVVbInterpreter* interpreter = std::exchange(interpreter_, nullptr);
    interpreter->Terminate(*this);
    if (--count_ != 0) return count_;
  }
  delete this;
  return 0;
}

HRESULT PVVbClassObject::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT PVVbClassObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return E_NOTIMPL;
}

HRESULT PVVbClassObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!names || !ids || count == 0) return E_INVALIDARG;
  // Named arguments are not supported: their ids are marked unknown and the call fails, though
  // ids[0] is still filled in when the member exists.
  for (UINT i = 1; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  const std::u16string key = pvVbKey(names[0] ? names[0] : u"");
  const auto& publicNames = definition_->publicNames;
  const auto found = std::find(publicNames.begin(), publicNames.end(), key);
  if (found == publicNames.end()) return ids[0] = DISPID_UNKNOWN, DISP_E_UNKNOWNNAME;
  // Ids start at 1 because 0 is DISPID_VALUE, the default member.
  ids[0] = static_cast<DISPID>(found - publicNames.begin() + 1);
  return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT PVVbClassObject::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                EXCEPINFO* exception, UINT*) {
  if (result) VariantInit(result);
  if (!interpreter_) return E_UNEXPECTED;
  const auto& publicNames = definition_->publicNames;
  // The key stays empty for DISPID_VALUE.
  std::u16string key;
  if (member != DISPID_VALUE) {
    if (member < 1 || static_cast<std::size_t>(member) > publicNames.size()) return DISP_E_MEMBERNOTFOUND;
    key = publicNames[static_cast<std::size_t>(member - 1)];
  }
  const UINT count = params ? params->cArgs : 0;
  const bool put = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
  if (put && count == 0) return DISP_E_BADPARAMCOUNT;
  PVVbArguments arguments;
  // The arguments come last first; a put's value is the first of them.
  for (UINT i = count; i-- > (put ? 1u : 0u);) arguments.Add(PVVbVariant(params->rgvarg[i]));
  // The member's code may drop the last outside reference to this instance, which must outlive the
  // call.
  const PVComPtr<IDispatch> keep = PVComPtr<IDispatch>::Share(this);
  try {
    if (put) {
      interpreter_->PutClassMember(*this, key, arguments, params->rgvarg[0], (flags & DISPATCH_PROPERTYPUTREF) != 0,
                                   false);
      return S_OK;
    }
    PVVbVariant value = interpreter_->GetClassMember(*this, key, arguments, false);
    // Ownership of the value passes to the caller.
    if (result) *result = value.Release();
    return S_OK;
  } catch (const PVVbFailure& failure) {
    // Script failures are C++ exceptions and must become an HRESULT before they reach a COM
    // caller.
    return pvVbFailureToException(failure, exception);
  } catch (const PVVbStop&) {
    return E_ABORT;
  }
}
