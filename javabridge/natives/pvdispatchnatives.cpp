// PVDispatch and PVUnknown: automation objects of other processes, created,
// called by dispatch identifier and released, every call on the COM thread.
#include "javabridge/comthread/pvcomrequests.h"
#include "javabridge/handles/pvbridgehandles.h"
#include "javabridge/jni/pvjniclasses.h"
#include "javabridge/jni/pvjnifailure.h"
#include "javabridge/jni/pvjniobjects.h"
#include "javabridge/jni/pvjnistrings.h"
#include "javabridge/natives/pvnativetable.h"
#include "javabridge/natives/pvvariantsupport.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvtypeinfo.h"

#include <vector>

namespace {
// Gives this object a handle of its own to a reference it takes over.
void adoptInto(JNIEnv* env, jobject self, PVHandleTable& table, const char* field, IUnknown* object) {
  const jint handle = table.Add(object);
  // The caller has already handed its reference over, so a full table must give it back before the
  // failure is thrown.
  if (!handle) {
    pvBridgeRelease(object);
    throw PVJniFailure::Message(pvjnitext::kMemory);
  }
  try {
    pvSetHandleField(env, self, field, handle);
  } catch (const PVJniFailure&) {
    // The field was not set, so Java has no way to release this handle; it leaves the table
    // together with its reference.
    table.Take(handle);
    pvBridgeRelease(object);
    throw;
  }
}

// Gives this object a handle of its own to one more reference of the object.
void shareInto(JNIEnv* env, jobject self, PVHandleTable& table, const char* field, IUnknown* object) {
  // adoptInto gives one reference back when it fails. Without the one added here, that would use
  // up a reference belonging to the source.
  pvCheck(pvBridgeAddRef(object));
  adoptInto(env, self, table, field, object);
}

// Take looks up and removes the handle in one step, so of two releases of the same handle only the
// first gets the object, and the second fails with nullText. The field is zeroed last; should that
// fail, the int left in Java names nothing, since its handle is already out of the table.
void releaseHandle(JNIEnv* env, jobject self, PVHandleTable& table, const char* field, jint handle,
                   const char* nullText) {
  auto* object = static_cast<IUnknown*>(table.Take(handle));
  pvJniRequire(object != nullptr, nullText);
  pvBridgeRelease(object);
  pvSetHandleField(env, self, field, 0);
}

// The interface pointer a VARIANT holds, of either interface type.
IUnknown* interfaceOf(jint variant, const char* nullText) {
  const VARIANT* value = pvVariantOf(variant);
  // IDispatch derives from IUnknown and both pointers share the VARIANT's union, so punkVal serves
  // either type. The exact comparison leaves out by-reference and array types. The pointer is
  // borrowed: the VARIANT keeps its reference, and a caller that stores the pointer needs one of
  // its own.
  IUnknown* object = value->vt == VT_DISPATCH || value->vt == VT_UNKNOWN ? value->punkVal : nullptr;
  pvJniRequire(object != nullptr, nullText);
  return object;
}

// The argument VARIANTs of one call, the last Java argument first.
class CallArguments {
public:
  explicit CallArguments(std::size_t count) : values_(count) {
    // Each element starts as VT_EMPTY, so the destructor can clear them all even when copying the
    // arguments stopped halfway.
    for (VARIANT& value : values_) VariantInit(&value);
  }
  CallArguments(const CallArguments&) = delete;
  CallArguments& operator=(const CallArguments&) = delete;
  ~CallArguments() {
    for (VARIANT& value : values_) pvClearVariantRouted(&value);
  }
  // With three arguments, ForJava(0) is values_[2] and ForJava(2) is values_[0]. i must be below
  // Count().
  VARIANT& ForJava(std::size_t i) { return values_[values_.size() - 1 - i]; }
  VARIANT* Data() { return values_.empty() ? nullptr : values_.data(); }
  UINT Count() const { return static_cast<UINT>(values_.size()); }

private:
  std::vector<VARIANT> values_;
};

// The VARIANTs of the Java arguments, each present and naming one.
std::vector<VARIANT*> argumentVariants(JNIEnv* env, jobjectArray arguments) {
  const jsize count = env->GetArrayLength(arguments);
  std::vector<jobject> elements;
  for (jsize i = 0; i < count; ++i) {
    jobject element = env->GetObjectArrayElement(arguments, i);
    if (env->ExceptionCheck()) pvJniCallFailed(env);
    elements.push_back(element);
  }
  // Checked in a pass of its own, so a null element anywhere is reported before any handle field
  // is read.
  for (jobject element : elements) pvJniRequire(element != nullptr, pvjnitext::kNullParameter);
  std::vector<VARIANT*> variants;
  for (jobject element : elements) {
    // Borrowed pointers: the VARIANTs stay with their Java wrappers, and a wrapper that stands
    // twice in the array gives the same pointer twice.
    variants.push_back(pvVariantOf(pvGetHandleField(env, element, pvjniclass::kVariantField)));
    env->DeleteLocalRef(element);
  }
  return variants;
}

// Frees the record's texts, and throws the failure it describes.
[[noreturn]] void throwException(EXCEPINFO& exception) {
  // A server may put off filling in the record; its callback has to run before any of the fields
  // is read.
  if (exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
  // The record carries its error in one of two fields. A wCode of 1004 reaches Java as 1004; with
  // wCode 0 the HRESULT in scode is used.
  const HRESULT code = exception.wCode != 0 ? static_cast<HRESULT>(exception.wCode) : exception.scode;
  // A description that crossed from another process is empty when there was none.
  std::u16string description(pvBstrView(exception.bstrDescription));
  // The array's size counts its terminating NUL, hence the - 1: 24 bytes give 23 characters, each
  // widened to UTF-16.
  if (description.empty())
    description.assign(pvjnitext::kNoDescription, pvjnitext::kNoDescription + sizeof(pvjnitext::kNoDescription) - 1);
  // The description was copied above, so its BSTR can go. SysFreeString accepts null, so texts the
  // server left out need no test.
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrHelpFile);
  throw PVJniFailure::CodeAndText(code, std::move(description));
}
}  // namespace

extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVDispatch, CreateInstance)(JNIEnv* env, jobject self,
                                                                             jstring classId) {
  pvJniGuardVoid(env, [&] {
    BSTR text = pvJavaStringToBstr(env, classId);
    const std::optional<GUID> clsid = pvParseGuid(pvBstrView(text));
    // clsid holds the parsed value and no view of the text, so freeing it here covers both
    // outcomes of the check below.
    SysFreeString(text);
    if (!clsid) throw PVJniFailure::Code(CO_E_CLASSSTRING);
    // Only a server of its own process is reached: Java loads no library of ours in its process.
    IDispatch* object = nullptr;
    pvCheck(pvBridgeCreateInstance(*clsid, CLSCTX_LOCAL_SERVER, IID_IDispatch, reinterpret_cast<void**>(&object)));
    adoptInto(env, self, pvDispatchHandles(), pvjniclass::kDispatchField, object);
  });
}

extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVDispatch, CreateFromVariant)(JNIEnv* env, jobject self,
                                                                                jint variant) {
  pvJniGuardVoid(env, [&] {
    IUnknown* object = interfaceOf(variant, pvjnitext::kNullDispatch);
    // A VT_UNKNOWN value is asked for its IDispatch; the handle holds that.
    IDispatch* dispatch = nullptr;
    // QueryInterface answers with a reference of its own, which adoptInto takes over; that is why
    // this path adds none, unlike shareInto.
    const HRESULT hr = pvBridgeQueryInterface(object, IID_IDispatch, reinterpret_cast<void**>(&dispatch));
    pvJniRequire(SUCCEEDED(hr) && dispatch, pvjnitext::kNullDispatch);
    adoptInto(env, self, pvDispatchHandles(), pvjniclass::kDispatchField, dispatch);
  });
}

extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVDispatch, CreateFromDispatch)(JNIEnv* env, jobject self,
                                                                                 jint dispatch) {
  pvJniGuardVoid(env, [&] {
    // The two wrappers end up with separate handles and references, so each is released on its own
    // and in either order.
    shareInto(env, self, pvDispatchHandles(), pvjniclass::kDispatchField, pvDispatchOf(dispatch));
  });
}

extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVDispatch, Release)(JNIEnv* env, jobject self, jint dispatch) {
  pvJniGuardVoid(env, [&] {
    releaseHandle(env, self, pvDispatchHandles(), pvjniclass::kDispatchField, dispatch, pvjnitext::kNullDispatch);
  });
}

extern "C" JNIEXPORT jstring JNICALL PV_JNI_NATIVE(PVDispatch, GetInterfaceName)(JNIEnv* env, jobject,
                                                                                  jint dispatch) {
  return pvJniGuard<jstring>(env, [&]() -> jstring {
    pvJniRequire(dispatch != 0, pvjnitext::kNullParameter);
    IDispatch* object = pvDispatchOf(dispatch);
    ITypeInfo* info = nullptr;
    // An object without type information is no failure to Java: the native answers null and throws
    // nothing.
    if (FAILED(pvBridgeGetTypeInfo(object, &info)) || !info) return nullptr;
    BSTR name = nullptr;
    const HRESULT hr = pvBridgeGetTypeName(info, &name);
    pvBridgeRelease(info);
    if (FAILED(hr)) return nullptr;
    // This variant reports failure by null instead of throwing, which leaves room to free the name
    // first.
    jstring made = pvNewJavaString(env, pvBstrView(name));
    SysFreeString(name);
    if (!made) pvJniCallFailed(env);
    return made;
  });
}

extern "C" JNIEXPORT jobject JNICALL PV_JNI_NATIVE(PVDispatch, Invoke)(JNIEnv* env, jobject, jint dispatch,
                                                                        jint dispid, jint flags,
                                                                        jobjectArray arguments) {
  return pvJniGuard<jobject>(env, [&]() -> jobject {
    pvJniRequire(dispatch != 0 && arguments != nullptr, pvjnitext::kNullParameter);
    IDispatch* object = pvDispatchOf(dispatch);
    const std::vector<VARIANT*> javaArguments = argumentVariants(env, arguments);
    CallArguments call(javaArguments.size());
    // The call works on copies. When one can't be made, pvCheck throws and the destructor of call
    // clears those made before it.
    for (std::size_t i = 0; i < javaArguments.size(); ++i) pvCheck(pvCopyVariantRouted(&call.ForJava(i), javaArguments[i]));

    // A property put has to name its new value DISPID_PROPERTYPUT, and named arguments come first
    // in the array. The new value is therefore Java's last argument: index 2 and value x, passed
    // as {2, x}, arrive as {x, 2} with one named argument, the x.
    DISPID putId = DISPID_PROPERTYPUT;
    const bool put = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    DISPPARAMS params{call.Data(), put ? &putId : nullptr, call.Count(), put ? 1u : 0u};
    VARIANT result;
    VariantInit(&result);
    EXCEPINFO exception{};
    UINT argumentError = static_cast<UINT>(-1);
    const HRESULT hr = pvBridgeInvoke(object, dispid, static_cast<WORD>(flags), &params, &result, &exception,
                                      &argumentError);
    // What the called method wrote through a reference reaches the Java argument's own VARIANT.
    for (std::size_t i = 0; i < javaArguments.size(); ++i) {
      pvCopyVariantRouted(javaArguments[i], &call.ForJava(i));
      pvClearVariantRouted(&call.ForJava(i));
    }
    // The new wrapper takes the result over, or clears it when it can't be made, so only the
    // failure path below clears it here.
    if (SUCCEEDED(hr)) return pvNewPVVariant(env, result);
    pvClearVariantRouted(&result);
    // The record is filled in for this code alone; other failures reach Java as a bare HRESULT.
    if (hr == DISP_E_EXCEPTION) throwException(exception);
    throw PVJniFailure::Code(hr);
  });
}

extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVUnknown, CreateFromVariant)(JNIEnv* env, jobject self,
                                                                               jint variant) {
  pvJniGuardVoid(env, [&] {
    // The pointer is kept as it stands: a VT_DISPATCH value serves as an IUnknown without a
    // QueryInterface, where PVDispatch has to ask for its interface.
    shareInto(env, self, pvUnknownHandles(), pvjniclass::kUnknownField, interfaceOf(variant, pvjnitext::kNullUnknown));
  });
}

extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVUnknown, Release)(JNIEnv* env, jobject self, jint unknown) {
  pvJniGuardVoid(env, [&] {
    releaseHandle(env, self, pvUnknownHandles(), pvjniclass::kUnknownField, unknown, pvjnitext::kNullUnknown);
  });
}
