#include "platform/com/pvsafearray.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvdispatch.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The array descriptor with its element type kept before it.
struct Block {
  VARTYPE type;
  SAFEARRAY array;
};

Block* blockOf(const SAFEARRAY* array) {
  return reinterpret_cast<Block*>(reinterpret_cast<char*>(const_cast<SAFEARRAY*>(array)) - offsetof(Block, array));
}

ULONG elementSize(VARTYPE type) {
  switch (type) {
    case VT_I2: case VT_BOOL: return 2;
    case VT_I4: case VT_R4: case VT_ERROR: return 4;
    case VT_R8: return 8;
    case VT_BSTR: return sizeof(BSTR);
    case VT_UNKNOWN: case VT_DISPATCH: return sizeof(IUnknown*);
    case VT_VARIANT: return sizeof(VARIANT);
    default: return 0;
  }
}

USHORT featuresOf(VARTYPE type) {
  switch (type) {
    case VT_BSTR: return FADF_HAVEVARTYPE | FADF_BSTR;
    case VT_UNKNOWN: return FADF_HAVEVARTYPE | FADF_UNKNOWN;
    case VT_DISPATCH: return FADF_HAVEVARTYPE | FADF_DISPATCH;
    case VT_VARIANT: return FADF_HAVEVARTYPE | FADF_VARIANT;
    default: return FADF_HAVEVARTYPE;
  }
}

void* elementAt(const SAFEARRAY* array, ULONG offset) {
  return static_cast<char*>(array->pvData) + std::size_t{offset} * array->cbElements;
}

// The element's offset from the start, or false outside the bounds.
bool offsetOf(const SAFEARRAY* array, const LONG* indexes, ULONG& offset) {
  const long long at = static_cast<long long>(indexes[0]) - array->rgsabound[0].lLbound;
  if (at < 0 || at >= static_cast<long long>(array->rgsabound[0].cElements)) return false;
  offset = static_cast<ULONG>(at);
  return true;
}

// Frees the element's own string, variant or reference.
void clearElement(VARTYPE type, void* element) {
  switch (type) {
    case VT_BSTR: SysFreeString(*static_cast<BSTR*>(element)); break;
    case VT_UNKNOWN:
    case VT_DISPATCH:
      if (IUnknown* p = *static_cast<IUnknown**>(element)) p->Release();
      break;
    case VT_VARIANT: VariantClear(static_cast<VARIANT*>(element)); break;
    default: break;
  }
}

// Copies one element into an empty place.
HRESULT copyElement(VARTYPE type, void* to, const void* from) {
  switch (type) {
    case VT_BSTR: {
      const BSTR text = *static_cast<const BSTR*>(from);
      BSTR copy = nullptr;
      if (text && !(copy = SysAllocStringLen(text, SysStringLen(text)))) return E_OUTOFMEMORY;
      *static_cast<BSTR*>(to) = copy;
      return S_OK;
    }
    case VT_UNKNOWN:
    case VT_DISPATCH: {
      IUnknown* p = *static_cast<IUnknown* const*>(from);
      if (p) p->AddRef();
      *static_cast<IUnknown**>(to) = p;
      return S_OK;
    }
    case VT_VARIANT:
      VariantInit(static_cast<VARIANT*>(to));
      return VariantCopy(static_cast<VARIANT*>(to), static_cast<const VARIANT*>(from));
    default: std::memcpy(to, from, elementSize(type)); return S_OK;
  }
}

}  // namespace

SAFEARRAY* SafeArrayCreate(VARTYPE type, UINT dimensions, const SAFEARRAYBOUND* bounds) {
  const ULONG size = elementSize(type);
  if (dimensions != 1 || !bounds || size == 0) return nullptr;
  auto* block = new (std::nothrow) Block{};
  if (!block) return nullptr;
  void* data = std::calloc(bounds[0].cElements ? bounds[0].cElements : 1, size);
  if (!data) {
    delete block;
    return nullptr;
  }
  block->type = type;
  SAFEARRAY& array = block->array;
  array.cDims = 1;
  array.fFeatures = featuresOf(type);
  array.cbElements = size;
  array.pvData = data;
  array.rgsabound[0] = bounds[0];
  // Zeroed bytes are empty variants, null strings and null pointers.
  return &array;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG count) {
  const SAFEARRAYBOUND bound{count, lowerBound};
  return SafeArrayCreate(type, 1, &bound);
}

HRESULT SafeArrayDestroy(SAFEARRAY* array) {
  if (!array) return S_OK;
  if (array->cLocks > 0) return DISP_E_ARRAYISLOCKED;
  Block* block = blockOf(array);
  for (ULONG i = 0; i < array->rgsabound[0].cElements; ++i) clearElement(block->type, elementAt(array, i));
  std::free(array->pvData);
  delete block;
  return S_OK;
}

HRESULT SafeArrayCopy(const SAFEARRAY* array, SAFEARRAY** copy) {
  if (!copy) return E_INVALIDARG;
  *copy = nullptr;
  if (!array) return S_OK;
  const VARTYPE type = blockOf(array)->type;
  SAFEARRAY* made = SafeArrayCreate(type, 1, array->rgsabound);
  if (!made) return E_OUTOFMEMORY;
  for (ULONG i = 0; i < array->rgsabound[0].cElements; ++i) {
    const HRESULT hr = copyElement(type, elementAt(made, i), elementAt(array, i));
    if (FAILED(hr)) {
      SafeArrayDestroy(made);
      return hr;
    }
  }
  *copy = made;
  return S_OK;
}

UINT SafeArrayGetDim(const SAFEARRAY* array) { return array ? array->cDims : 0; }

HRESULT SafeArrayGetVartype(const SAFEARRAY* array, VARTYPE* type) {
  if (!array || !type) return E_INVALIDARG;
  *type = blockOf(array)->type;
  return S_OK;
}

HRESULT SafeArrayGetLBound(const SAFEARRAY* array, UINT dimension, LONG* bound) {
  if (!array || !bound) return E_INVALIDARG;
  if (dimension != 1) return DISP_E_BADINDEX;
  *bound = array->rgsabound[0].lLbound;
  return S_OK;
}

HRESULT SafeArrayGetUBound(const SAFEARRAY* array, UINT dimension, LONG* bound) {
  if (!array || !bound) return E_INVALIDARG;
  if (dimension != 1) return DISP_E_BADINDEX;
  *bound = static_cast<LONG>(array->rgsabound[0].lLbound + static_cast<long long>(array->rgsabound[0].cElements) - 1);
  return S_OK;
}

HRESULT SafeArrayGetElement(const SAFEARRAY* array, const LONG* indexes, void* value) {
  if (!array || !indexes || !value) return E_INVALIDARG;
  ULONG offset = 0;
  if (!offsetOf(array, indexes, offset)) return DISP_E_BADINDEX;
  return copyElement(blockOf(array)->type, value, elementAt(array, offset));
}

HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* indexes, const void* value) {
  if (!array || !indexes) return E_INVALIDARG;
  ULONG offset = 0;
  if (!offsetOf(array, indexes, offset)) return DISP_E_BADINDEX;
  const VARTYPE type = blockOf(array)->type;
  // Strings and interfaces are passed as themselves, other types by address.
  const bool byItself = type == VT_BSTR || type == VT_UNKNOWN || type == VT_DISPATCH;
  if (!value && !byItself) return E_INVALIDARG;
  // Copied aside first, so that the old element stays when the copy fails.
  alignas(VARIANT) unsigned char copy[sizeof(VARIANT)];
  const HRESULT hr = copyElement(type, copy, byItself ? static_cast<const void*>(&value) : value);
  if (FAILED(hr)) return hr;
  void* element = elementAt(array, offset);
  clearElement(type, element);
  std::memcpy(element, copy, array->cbElements);
  return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data) {
  if (!array || !data) return E_INVALIDARG;
  ++array->cLocks;
  *data = array->pvData;
  return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array) {
  if (!array) return E_INVALIDARG;
  if (array->cLocks == 0) return E_UNEXPECTED;
  --array->cLocks;
  return S_OK;
}
