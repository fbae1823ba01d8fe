/*
 * Resolves Java's integer handles to native objects and manages the heap VARIANTs behind them.
 * Adopting a VARIANT moves its contents into a table entry; freeing takes the entry out first and
 * then releases the contents, with interface pointers going through the bridge's thread.
 */
#include "javabridge/handles/pvbridgehandles.h"

#include "javabridge/comthread/pvcomrequests.h"
#include "javabridge/jni/pvjnifailure.h"
#include "platform/com/pvbstr.h"

#include <cstdlib>

namespace {
// The cast is right only if the table was given pointers of exactly type T, so each kind has its
// own table.
template <class T>
T* find(PVHandleTable& table, jint handle, const char* nullText) {
  void* found = table.Find(handle);
  pvJniRequire(found != nullptr, nullText);
  return static_cast<T*>(found);
}

// What a reference points to, given back before its storage goes.
void freeReferenced(VARIANT& value) {
  switch (value.vt & ~VT_BYREF) {
    case VT_BSTR:
      SysFreeString(*value.pbstrVal);
      break;
    case VT_VARIANT:
      pvClearVariantRouted(value.pvarVal);
      break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
      if (*value.ppunkVal) pvBridgeRelease(*value.ppunkVal);
      break;
    default:
      break;
  }
  std::free(value.byref);
  // Leaves the value empty, so the clear that follows in pvFreeVariantContents finds nothing to
  // free again.
  VariantInit(&value);
}
}  // namespace

VARIANT* pvVariantOf(jint handle) { return find<VARIANT>(pvVariantHandles(), handle, pvjnitext::kNullVariant); }
IDispatch* pvDispatchOf(jint handle) { return find<IDispatch>(pvDispatchHandles(), handle, pvjnitext::kNullDispatch); }
IUnknown* pvUnknownOf(jint handle) { return find<IUnknown>(pvUnknownHandles(), handle, pvjnitext::kNullUnknown); }

jint pvAdoptVariant(const VARIANT& value) {
  // A bitwise copy that takes over the contents: the caller must not clear its own value, not even
  // when this throws, as they are freed first.
  auto* owned = new VARIANT(value);
  const jint handle = pvVariantHandles().Add(owned);
  if (!handle) {
    pvFreeVariantContents(owned);
    delete owned;
    throw PVJniFailure::Message(pvjnitext::kMemory);
  }
  return handle;
}

void pvFreeVariant(jint handle) {
  auto* value = static_cast<VARIANT*>(pvVariantHandles().Take(handle));
  pvJniRequire(value != nullptr, pvjnitext::kNullVariant);
  pvFreeVariantContents(value);
  delete value;
}

void pvFreeVariantContents(VARIANT* value) {
  if ((value->vt & VT_BYREF) && value->byref) freeReferenced(*value);
  pvClearVariantRouted(value);
}

void* pvAllocReferenceStorage(std::size_t size) {
  // Zeroed, so a reference freed before it is filled holds a null pointer or an empty VARIANT.
  void* storage = std::calloc(1, size);
  pvJniRequire(storage != nullptr, pvjnitext::kMemory);
  return storage;
}
