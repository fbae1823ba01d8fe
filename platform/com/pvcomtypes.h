/*
 * Gives the component code its shared vocabulary: fixed-width scalars, result codes, GUIDs,
 * dispatch constants and variant type tags. The numbers are part of the binary contract with other
 * components, so they must not be renumbered. Results travel as signed 32-bit values whose sign
 * tells failure from success, and GUIDs compare by value.
 */
#pragma once

#include <cstdint>

// The scalar types, result codes and identifiers of the component object
// model, with the names, sizes and values its callers expect. There is one
// calling convention on this platform, so interfaces are plain abstract
// classes whose virtual functions come in the documented slot order.

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using USHORT = std::uint16_t;
using SHORT = std::int16_t;
using DWORD = std::uint32_t;
using ULONG = std::uint32_t;
using LONG = std::int32_t;
using UINT = unsigned int;
using INT = int;
using BOOL = int;
using LCID = DWORD;
using DISPID = LONG;
using MEMBERID = DISPID;
using SCODE = LONG;
using HRESULT = LONG;
using VARIANT_BOOL = SHORT;
using VARTYPE = USHORT;
using OLECHAR = char16_t;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
using BSTR = OLECHAR*;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
// Days since 30 December 1899, the fraction the time of day.
using DATE = double;
// Currency: a fixed-point number with four decimals, as its value times 10000.
struct CY {
  // 12.5 is stored as 125000, so addition and subtraction are exact integer operations.
  LONGLONG int64;
};

// All sixteen bits are set, so a bitwise NOT turns true into false and back. Comparing a
// VARIANT_BOOL with 1 therefore misses true.
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

// Tests the sign and not equality with S_OK, so S_FALSE counts as success too.
constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }
// Failure codes have the top bit set and do not fit a signed literal; the cast keeps the bits, so
// 0x80004005 becomes -2147467259.
constexpr HRESULT pvHResult(std::uint32_t code) { return static_cast<HRESULT>(code); }

inline constexpr HRESULT S_OK = 0;
// A success code that carries a "no" or "nothing more" answer; SUCCEEDED cannot tell it from S_OK.
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = pvHResult(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = pvHResult(0x80004002);
inline constexpr HRESULT E_POINTER = pvHResult(0x80004003);
inline constexpr HRESULT E_ABORT = pvHResult(0x80004004);
inline constexpr HRESULT E_FAIL = pvHResult(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = pvHResult(0x8000FFFF);
// The 0x8007 codes wrap a Win32 error number in their low 16 bits: 5 here, 14 for E_OUTOFMEMORY
// and 87 for E_INVALIDARG.
inline constexpr HRESULT E_ACCESSDENIED = pvHResult(0x80070005);
inline constexpr HRESULT E_OUTOFMEMORY = pvHResult(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = pvHResult(0x80070057);

inline constexpr HRESULT DISP_E_UNKNOWNINTERFACE = pvHResult(0x80020001);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = pvHResult(0x80020003);
// Also serves as the value of a VT_ERROR variant that stands for an omitted optional argument.
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = pvHResult(0x80020004);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = pvHResult(0x80020005);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = pvHResult(0x80020006);
inline constexpr HRESULT DISP_E_NONAMEDARGS = pvHResult(0x80020007);
inline constexpr HRESULT DISP_E_BADVARTYPE = pvHResult(0x80020008);
// The called member itself raised an error; the details travel in the call's exception record, not
// in this code.
inline constexpr HRESULT DISP_E_EXCEPTION = pvHResult(0x80020009);
inline constexpr HRESULT DISP_E_OVERFLOW = pvHResult(0x8002000A);
inline constexpr HRESULT DISP_E_BADINDEX = pvHResult(0x8002000B);
inline constexpr HRESULT DISP_E_ARRAYISLOCKED = pvHResult(0x8002000D);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = pvHResult(0x8002000E);
inline constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = pvHResult(0x8002000F);

inline constexpr HRESULT TYPE_E_LIBNOTREGISTERED = pvHResult(0x8002801D);
inline constexpr HRESULT TYPE_E_ELEMENTNOTFOUND = pvHResult(0x8002802B);
inline constexpr HRESULT TYPE_E_CANTLOADLIBRARY = pvHResult(0x80029C4A);

inline constexpr HRESULT OLE_E_ADVISENOTSUPPORTED = pvHResult(0x80040003);
inline constexpr HRESULT DV_E_FORMATETC = pvHResult(0x80040064);
inline constexpr HRESULT DV_E_TYMED = pvHResult(0x80040069);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = pvHResult(0x80040110);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = pvHResult(0x80040111);
// CoGetClassObject treats this code as "keep looking" after the in-process step, so a server's
// entry point that returns it lets the local server be tried.
inline constexpr HRESULT REGDB_E_CLASSNOTREG = pvHResult(0x80040154);
inline constexpr HRESULT CONNECT_E_NOCONNECTION = pvHResult(0x80040200);
inline constexpr HRESULT CONNECT_E_CANNOTCONNECT = pvHResult(0x80040202);
inline constexpr HRESULT CLIPBRD_E_CANT_OPEN = pvHResult(0x800401D0);
inline constexpr HRESULT MK_E_UNAVAILABLE = pvHResult(0x800401E3);
inline constexpr HRESULT CO_E_CLASSSTRING = pvHResult(0x800401F3);
inline constexpr HRESULT CO_E_OBJNOTREG = pvHResult(0x800401FB);
// Given when a class already has a class object registered in this process.
inline constexpr HRESULT CO_E_OBJISREG = pvHResult(0x800401FC);
inline constexpr HRESULT CO_E_SERVER_EXEC_FAILURE = pvHResult(0x80080005);

// Calls between processes.
inline constexpr HRESULT RPC_E_DISCONNECTED = pvHResult(0x80010108);
// The server is busy and refuses the call for now; the same call may succeed later.
inline constexpr HRESULT RPC_E_SERVERCALL_RETRYLATER = pvHResult(0x8001010A);
inline constexpr HRESULT RPC_E_INVALID_OBJECT = pvHResult(0x80010114);
inline constexpr HRESULT RPC_E_TIMEOUT = pvHResult(0x8001011F);

// Globally unique identifiers: interfaces (IID), classes (CLSID), libraries.
struct GUID {
  // The fields add up to 4 + 2 + 2 + 8 = 16 bytes without padding. The three integers are in
  // native byte order, while Data4 is a plain byte sequence.
  DWORD Data1;
  WORD Data2;
  WORD Data3;
  BYTE Data4[8];

  friend constexpr bool operator==(const GUID& a, const GUID& b) {
    // Compares field by field because memcmp cannot be used in a constant expression.
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
      if (a.Data4[i] != b.Data4[i]) return false;
    return true;
  }
};
using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

inline constexpr GUID GUID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr bool IsEqualGUID(REFGUID a, REFGUID b) { return a == b; }
inline constexpr bool IsEqualIID(REFIID a, REFIID b) { return a == b; }

// Member ids and the kinds of a dispatch call.
inline constexpr DISPID DISPID_VALUE = 0;
// The id given for a name that an object does not have.
inline constexpr DISPID DISPID_UNKNOWN = -1;
// Names the argument that holds the new value in a property put, which is why such a call has a
// named argument.
inline constexpr DISPID DISPID_PROPERTYPUT = -3;
// Asks a collection for its enumerator, as a For Each loop does.
inline constexpr DISPID DISPID_NEWENUM = -4;
// The four kinds are bits, so a caller that cannot tell a method from a property read may pass 1 |
// 2 = 3.
inline constexpr WORD DISPATCH_METHOD = 1;
inline constexpr WORD DISPATCH_PROPERTYGET = 2;
inline constexpr WORD DISPATCH_PROPERTYPUT = 4;
inline constexpr WORD DISPATCH_PROPERTYPUTREF = 8;

// Variant types; VT_ARRAY and VT_BYREF are flags combined with a base type.
enum VARENUM : VARTYPE {
  // Empty means never assigned, while VT_NULL is a deliberate "no value"; the two are distinct
  // types.
  VT_EMPTY = 0,
  VT_NULL = 1,
  VT_I2 = 2,
  VT_I4 = 3,
  VT_R4 = 4,
  VT_R8 = 5,
  // The payload is a CY, an integer scaled by 10000, not a floating-point number.
  VT_CY = 6,
  VT_DATE = 7,
  VT_BSTR = 8,
  VT_DISPATCH = 9,
  VT_ERROR = 10,
  VT_BOOL = 11,
  VT_VARIANT = 12,
  VT_UNKNOWN = 13,
  VT_DECIMAL = 14,
  VT_I1 = 16,
  VT_UI1 = 17,
  VT_UI2 = 18,
  VT_UI4 = 19,
  VT_I8 = 20,
  VT_UI8 = 21,
  VT_INT = 22,
  VT_UINT = 23,
  VT_VOID = 24,
  VT_HRESULT = 25,
  VT_PTR = 26,
  VT_SAFEARRAY = 27,
  VT_USERDEFINED = 29,
  // An array of VT_I4 is 0x2000 | 3 = 0x2003; masking with VT_TYPEMASK gives 3 again.
  VT_ARRAY = 0x2000,
  // The variant holds a pointer to the value, which belongs to someone else: a BSTR by reference
  // is 0x4008.
  VT_BYREF = 0x4000,
  VT_TYPEMASK = 0x0FFF,
};

// Creation contexts and registration kinds of class objects.
inline constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
inline constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
inline constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
inline constexpr DWORD CLSCTX_REMOTE_SERVER = 0x10;
// Combines to 0x17; a context matches when it shares at least one bit with the request.
inline constexpr DWORD CLSCTX_ALL = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER |
                                    CLSCTX_REMOTE_SERVER;
inline constexpr DWORD REGCLS_SINGLEUSE = 0;
inline constexpr DWORD REGCLS_MULTIPLEUSE = 1;
// A strong registration keeps the object alive by itself; a weak one does not.
inline constexpr DWORD ACTIVEOBJECT_STRONG = 0;
inline constexpr DWORD ACTIVEOBJECT_WEAK = 1;
