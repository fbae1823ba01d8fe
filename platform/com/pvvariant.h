#pragma once

#include "platform/com/pvcomtypes.h"

class IUnknown;
class IDispatch;
struct SAFEARRAY;

// A value of one of the automation types, told by `vt`. By reference
// (VT_BYREF) it points to a value of the base type that it does not own;
// otherwise it owns its string, its array and one reference to its interface.
struct VARIANT {
  VARTYPE vt;
  WORD wReserved1;
  WORD wReserved2;
  WORD wReserved3;
  union {
    LONG lVal;
    SHORT iVal;
    USHORT uiVal;
    BYTE bVal;
    float fltVal;
    double dblVal;
    LONGLONG llVal;
    ULONGLONG ullVal;
    DATE date;
    CY cyVal;
    VARIANT_BOOL boolVal;
    SCODE scode;
    BSTR bstrVal;
    IUnknown* punkVal;
    IDispatch* pdispVal;
    SAFEARRAY* parray;
    LONG* plVal;
    SHORT* piVal;
    BYTE* pbVal;
    CY* pcyVal;
    DATE* pdate;
    float* pfltVal;
    double* pdblVal;
    VARIANT_BOOL* pboolVal;
    SCODE* pscode;
    BSTR* pbstrVal;
    IUnknown** ppunkVal;
    IDispatch** ppdispVal;
    SAFEARRAY** pparray;
    VARIANT* pvarVal;
    void* byref;
    void* pRecordPad[2];  // the size of the widest member of the full layout
  };
};
using VARIANTARG = VARIANT;

// A VT_DECIMAL value fills the whole variant, its first word being the
// variant's type: value = (Hi32 * 2^64 + Lo64) / 10^scale, negative when sign
// is 0x80. pvVariantDecimal reads it out of a variant.
struct DECIMAL {
  WORD wReserved;
  BYTE scale;
  BYTE sign;
  ULONG Hi32;
  ULONGLONG Lo64;
};
static_assert(sizeof(DECIMAL) == 16 && sizeof(VARIANT) >= sizeof(DECIMAL));
inline constexpr BYTE DECIMAL_NEG = 0x80;
DECIMAL pvVariantDecimal(const VARIANT& v);
double pvDecimalToDouble(const DECIMAL& value);

// The flags of VariantChangeType.
inline constexpr USHORT VARIANT_NOVALUEPROP = 0x01;  // an object's default value is not asked for
inline constexpr USHORT VARIANT_ALPHABOOL = 0x02;    // a boolean becomes "True" or "False", not "-1" or "0"

void VariantInit(VARIANT* v);
// Frees what the variant owns; it is VT_EMPTY after.
HRESULT VariantClear(VARIANT* v);
// A deep copy: a new string, a copied array, one more interface reference.
HRESULT VariantCopy(VARIANT* destination, const VARIANT* source);
// As VariantCopy, but a value by reference is copied as the value it points to.
HRESULT VariantCopyInd(VARIANT* destination, const VARIANT* source);
// Converts source into destination (they may be the same variant) for the
// types EMPTY, NULL, UI1, I2, I4, R4, R8, CY, DATE, BOOL, BSTR, DISPATCH,
// UNKNOWN, ERROR, values by reference and arrays of variants; a DECIMAL
// converts from as a number. Numbers round half to even (Currency to four
// decimals); a date is written and read as "M/D/YYYY h:mm:ss AM" (either
// part alone when the other is zero), and read as "YYYY-MM-DD" too;
// values out of range give DISP_E_OVERFLOW, impossible conversions
// DISP_E_TYPEMISMATCH, and destination is left as it was on failure.
HRESULT VariantChangeType(VARIANT* destination, const VARIANT* source, USHORT flags, VARTYPE type);

// Our own helpers for building arguments and results.
VARIANT pvVariantLong(LONG value);
VARIANT pvVariantBool(bool value);
VARIANT pvVariantDouble(double value);
// Missing optional arguments are passed as this error value.
VARIANT pvVariantMissing();
