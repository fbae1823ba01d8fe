#pragma once

#include "platform/com/pvcomtypes.h"

struct SAFEARRAYBOUND {
  ULONG cElements;
  LONG lLbound;
};

// Arrays of automation values, of one to 60 dimensions; the layout is the
// documented one so that a caller may walk pvData itself: rgsabound holds
// the last dimension first, and the first dimension varies fastest in memory.
// Dimensions are counted from 1 and indexes given left to right.
struct SAFEARRAY {
  USHORT cDims;
  USHORT fFeatures;
  ULONG cbElements;
  ULONG cLocks;
  void* pvData;
  SAFEARRAYBOUND rgsabound[1];
};

inline constexpr USHORT FADF_HAVEVARTYPE = 0x0080;
inline constexpr USHORT FADF_BSTR = 0x0100;
inline constexpr USHORT FADF_UNKNOWN = 0x0200;
inline constexpr USHORT FADF_DISPATCH = 0x0400;
inline constexpr USHORT FADF_VARIANT = 0x0800;

// Element types: UI1, I2, I4, R4, R8, CY, DATE, BOOL, ERROR, BSTR, UNKNOWN,
// DISPATCH and VARIANT. Null for another type, for no or too many dimensions,
// or when memory runs out. Elements start zeroed (empty variants, null strings).
SAFEARRAY* SafeArrayCreate(VARTYPE type, UINT dimensions, const SAFEARRAYBOUND* bounds);
SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG count);
// Fails with DISP_E_ARRAYISLOCKED while the data is accessed.
HRESULT SafeArrayDestroy(SAFEARRAY* array);
// Gives the last dimension new bounds, keeping the elements that stay inside
// them; the new ones start zeroed.
HRESULT SafeArrayRedim(SAFEARRAY* array, const SAFEARRAYBOUND* last);
HRESULT SafeArrayCopy(const SAFEARRAY* array, SAFEARRAY** copy);
UINT SafeArrayGetDim(const SAFEARRAY* array);
HRESULT SafeArrayGetVartype(const SAFEARRAY* array, VARTYPE* type);
HRESULT SafeArrayGetLBound(const SAFEARRAY* array, UINT dimension, LONG* bound);
HRESULT SafeArrayGetUBound(const SAFEARRAY* array, UINT dimension, LONG* bound);
// Copies in and out: a string, variant or interface element is copied (the
// caller keeps its own and frees what it receives). PutElement takes a string
// or an interface as itself, any other type by its address. Indexes outside
// the bounds give DISP_E_BADINDEX.
HRESULT SafeArrayGetElement(const SAFEARRAY* array, const LONG* indexes, void* value);
HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* indexes, const void* value);
HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data);
HRESULT SafeArrayUnaccessData(SAFEARRAY* array);
