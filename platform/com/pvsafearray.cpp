/*
 * Creates, copies, resizes and indexes arrays of automation values. The caller holds a pointer to
 * the descriptor inside a larger block, and the element type stored before it decides how elements
 * are sized, copied and freed. Element access goes from indexes through the bounds to an offset
 * into one contiguous data buffer. Each array owns its strings, variants and references, so
 * elements are copied on the way in and out and cleared before their memory goes. The lock count
 * keeps the buffer from being freed or moved while a caller walks it.
 */
#include "platform/com/pvsafearray.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvdispatch.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The array descriptor with its element type kept before it; the bounds of
// further dimensions follow it in the same allocation.
struct Block {
  VARTYPE type;
  // Must stay the last member, because the bounds beyond the first run on past its end.
  SAFEARRAY array;
};

constexpr UINT kMaxDimensions = 60;

// The descriptor already holds one bound, so three dimensions add room for two more. The count
// must be at least 1, or the subtraction wraps.
std::size_t blockSize(UINT dimensions) { return sizeof(Block) + (dimensions - 1) * sizeof(SAFEARRAYBOUND); }

// The bounds of a dimension counted from 1, left to right as a script writes
// them; the descriptor keeps them the other way round.
const SAFEARRAYBOUND& boundOf(const SAFEARRAY* array, UINT dimension) {
  // With three dimensions, dimension 1 is rgsabound[2] and dimension 3 is rgsabound[0].
  return array->rgsabound[array->cDims - dimension];
}

// Zero as soon as one dimension is empty.
ULONG elementCount(const SAFEARRAY* array) {
  ULONG count = 1;
  for (UINT d = 0; d < array->cDims; ++d) count *= array->rgsabound[d].cElements;
  return count;
}

// Steps back from the descriptor to the block around it, which holds only for arrays made by
// SafeArrayCreate.
Block* blockOf(const SAFEARRAY* array) {
  return reinterpret_cast<Block*>(reinterpret_cast<char*>(const_cast<SAFEARRAY*>(array)) - offsetof(Block, array));
}

// 0 marks a type that cannot be an element; SafeArrayCreate refuses it.
ULONG elementSize(VARTYPE type) {
  switch (type) {
    case VT_UI1: return 1;
    case VT_I2: case VT_BOOL: return 2;
    case VT_I4: case VT_R4: case VT_ERROR: return 4;
    case VT_R8: case VT_CY: case VT_DATE: return 8;
    case VT_BSTR: return sizeof(BSTR);
    case VT_UNKNOWN: case VT_DISPATCH: return sizeof(IUnknown*);
    case VT_VARIANT: return sizeof(VARIANT);
    default: return 0;
  }
}

// These flags inform callers who read the descriptor; the functions here go by the stored type
// instead.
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

// The element's offset from the start, or false outside the bounds. The
// indexes go left to right; the first dimension varies fastest in memory.
bool offsetOf(const SAFEARRAY* array, const LONG* indexes, ULONG& offset) {
  // For 3 by 4 elements with lower bounds 0, indexes (2, 1) give 2 * 1 + 1 * 3 = 5: the stride is
  // 1 for the first dimension and 3 for the second.
  unsigned long long at = 0;
  unsigned long long stride = 1;
  for (UINT d = 1; d <= array->cDims; ++d) {
    const SAFEARRAYBOUND& bound = boundOf(array, d);
    // Widened first, since taking away a negative lower bound could leave the range of a LONG.
    const long long index = static_cast<long long>(indexes[d - 1]) - bound.lLbound;
    if (index < 0 || index >= static_cast<long long>(bound.cElements)) return false;
    at += static_cast<unsigned long long>(index) * stride;
    stride *= bound.cElements;
  }
  offset = static_cast<ULONG>(at);
  return true;
}

Block* newBlock(UINT dimensions) {
  void* memory = std::calloc(1, blockSize(dimensions));
  return memory ? new (memory) Block{} : nullptr;
}

void freeBlock(Block* block) { std::free(block); }

// Frees the element's own string, variant or reference.
void clearElement(VARTYPE type, void* element) {
  // A string or interface place keeps its old pointer bits, so the caller must overwrite it or
  // give up its memory afterwards.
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
      // A null string stays null. The length is passed on, so characters after an embedded zero
      // are copied too.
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
      // VariantCopy clears its target first, so the raw bytes there must be a valid empty variant.
      VariantInit(static_cast<VARIANT*>(to));
      return VariantCopy(static_cast<VARIANT*>(to), static_cast<const VARIANT*>(from));
    default: std::memcpy(to, from, elementSize(type)); return S_OK;
  }
}

}  // namespace

SAFEARRAY* SafeArrayCreate(VARTYPE type, UINT dimensions, const SAFEARRAYBOUND* bounds) {
  const ULONG size = elementSize(type);
  if (dimensions < 1 || dimensions > kMaxDimensions || !bounds || size == 0) return nullptr;
  unsigned long long count = 1;
  for (UINT d = 0; d < dimensions; ++d) {
    count *= bounds[d].cElements;
    // Checked in each round, so the product never gets large enough to wrap. With 8-byte elements
    // the limit is 268435455, and 20000 by 20000 is refused.
    if (count > 0x7FFFFFFFull / size) return nullptr;
  }
  Block* block = newBlock(dimensions);
  if (!block) return nullptr;
  // An empty array still gets room for one element, because calloc may answer null for a size of
  // zero and that would look like a failure.
  void* data = std::calloc(count ? count : 1, size);
  if (!data) {
    freeBlock(block);
    return nullptr;
  }
  block->type = type;
  SAFEARRAY& array = block->array;
  array.cDims = static_cast<USHORT>(dimensions);
  array.fFeatures = featuresOf(type);
  array.cbElements = size;
  array.pvData = data;
  // The caller's bounds go left to right and are stored reversed: of three, bounds[0] lands in
  // rgsabound[2].
  for (UINT d = 0; d < dimensions; ++d) array.rgsabound[dimensions - 1 - d] = bounds[d];
  // Zeroed bytes are empty variants, null strings and null pointers.
  return &array;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG count) {
  const SAFEARRAYBOUND bound{count, lowerBound};
  return SafeArrayCreate(type, 1, &bound);
}

HRESULT SafeArrayDestroy(SAFEARRAY* array) {
  if (!array) return S_OK;
  // A locked array is left whole, and the caller can try again after SafeArrayUnaccessData.
  if (array->cLocks > 0) return DISP_E_ARRAYISLOCKED;
  Block* block = blockOf(array);
  const ULONG count = elementCount(array);
  for (ULONG i = 0; i < count; ++i) clearElement(block->type, elementAt(array, i));
  std::free(array->pvData);
  freeBlock(block);
  return S_OK;
}

HRESULT SafeArrayCopy(const SAFEARRAY* array, SAFEARRAY** copy) {
  if (!copy) return E_INVALIDARG;
  *copy = nullptr;
  if (!array) return S_OK;
  const VARTYPE type = blockOf(array)->type;
  SAFEARRAYBOUND bounds[kMaxDimensions];
  // Turned back to left to right, the order SafeArrayCreate expects.
  for (UINT d = 1; d <= array->cDims; ++d) bounds[d - 1] = boundOf(array, d);
  SAFEARRAY* made = SafeArrayCreate(type, array->cDims, bounds);
  if (!made) return E_OUTOFMEMORY;
  const ULONG count = elementCount(array);
  for (ULONG i = 0; i < count; ++i) {
    const HRESULT hr = copyElement(type, elementAt(made, i), elementAt(array, i));
    if (FAILED(hr)) {
      // The elements not reached yet are still zeroed, so destroying a half-filled copy frees just
      // what was copied.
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
  if (dimension < 1 || dimension > array->cDims) return DISP_E_BADINDEX;
  *bound = boundOf(array, dimension).lLbound;
  return S_OK;
}

HRESULT SafeArrayGetUBound(const SAFEARRAY* array, UINT dimension, LONG* bound) {
  if (!array || !bound) return E_INVALIDARG;
  if (dimension < 1 || dimension > array->cDims) return DISP_E_BADINDEX;
  // A lower bound of -2 with 5 elements gives 2; an empty dimension gives one less than its lower
  // bound.
  const SAFEARRAYBOUND& b = boundOf(array, dimension);
  *bound = static_cast<LONG>(b.lLbound + static_cast<long long>(b.cElements) - 1);
  return S_OK;
}

HRESULT SafeArrayGetElement(const SAFEARRAY* array, const LONG* indexes, void* value) {
  if (!array || !indexes || !value) return E_INVALIDARG;
  ULONG offset = 0;
  if (!offsetOf(array, indexes, offset)) return DISP_E_BADINDEX;
  // The place at value is overwritten without being freed, so it should hold nothing that still
  // needs freeing.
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
  // copyElement reads from a place that holds the pointer, so for strings and interfaces it gets
  // the address of the parameter itself.
  const HRESULT hr = copyElement(type, copy, byItself ? static_cast<const void*>(&value) : value);
  if (FAILED(hr)) return hr;
  void* element = elementAt(array, offset);
  // The copy has its own string or reference by now, so the old element can go even when the new
  // value came from it.
  clearElement(type, element);
  // Ownership moves with the bytes, which is why the buffer is not cleared afterwards.
  std::memcpy(element, copy, array->cbElements);
  return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data) {
  if (!array || !data) return E_INVALIDARG;
  // Accesses nest: each needs its own SafeArrayUnaccessData before the array can be destroyed or
  // resized.
  ++array->cLocks;
  *data = array->pvData;
  return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array) {
  if (!array) return E_INVALIDARG;
  // Without this check an unmatched call would wrap the unsigned count and leave the array locked.
  if (array->cLocks == 0) return E_UNEXPECTED;
  --array->cLocks;
  return S_OK;
}

HRESULT SafeArrayRedim(SAFEARRAY* array, const SAFEARRAYBOUND* last) {
  if (!array || !last) return E_INVALIDARG;
  if (array->cLocks > 0) return DISP_E_ARRAYISLOCKED;
  // The last dimension varies slowest: the elements that stay keep their places.
  const ULONG oldCount = elementCount(array);
  // The number of elements in one step of the last dimension. Cutting 3 by 4 down to 3 by 2 gives
  // inner 3 and newCount 6, so elements 6 to 11 are cleared and 0 to 5 stay.
  ULONG inner = 1;
  for (UINT d = 1; d < array->cDims; ++d) inner *= array->rgsabound[d].cElements;
  const unsigned long long newCount = static_cast<unsigned long long>(inner) * last->cElements;
  if (newCount > 0x7FFFFFFFull / array->cbElements) return E_OUTOFMEMORY;
  const VARTYPE type = blockOf(array)->type;
  if (newCount < oldCount) {
    // Must come before the realloc, after which the cut-off elements can no longer be reached.
    for (ULONG i = static_cast<ULONG>(newCount); i < oldCount; ++i) clearElement(type, elementAt(array, i));
  }
  // At least one element is kept, since a realloc to size zero may free the block.
  void* data = std::realloc(array->pvData, (newCount ? newCount : 1) * array->cbElements);
  // Nothing has been changed at this point when growing, and a failed realloc leaves the old
  // buffer valid.
  if (!data && newCount > oldCount) return E_OUTOFMEMORY;
  if (data) array->pvData = data;  // a smaller block that could not be had: the larger one serves
  // realloc leaves the added bytes undefined, and clearing or replacing an element later relies on
  // them being zero.
  if (newCount > oldCount) std::memset(elementAt(array, oldCount), 0, (newCount - oldCount) * array->cbElements);
  // The lower bound may change too. Elements keep their places, so their indexes shift along with
  // it.
  array->rgsabound[0] = *last;
  return S_OK;
}
