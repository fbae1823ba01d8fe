/*
 * Declares the data structures and interfaces through which callers read type libraries. A caller
 * goes from ITypeLib to the ITypeInfo of one type, reads its TYPEATTR for the counts, and then
 * asks for function and variable descriptions by index. Types that refer to other types do so by
 * an HREFTYPE, which the same ITypeInfo turns into another ITypeInfo. The enumeration values, the
 * field order and the order of the virtual methods are a binary contract with callers, so none of
 * them can be rearranged.
 */
#pragma once

#include "platform/com/pvdispatch.h"

// Type information: the read side of type libraries (the interfaces of a
// library with their members, ids, parameters and help strings, its classes
// and its enumerations). Descriptions handed out stay owned by the library
// and valid while it is held; the Release... calls are still to be made.

using HREFTYPE = DWORD;
// In calls that take a member id, this stands for the type itself instead of one of its members.
inline constexpr MEMBERID MEMBERID_NIL = DISPID_UNKNOWN;

// The kinds run from 0 to 7; TKIND_MAX is 8, their count, and not a kind.
enum TYPEKIND { TKIND_ENUM = 0, TKIND_RECORD, TKIND_MODULE, TKIND_INTERFACE, TKIND_DISPATCH, TKIND_COCLASS,
                TKIND_ALIAS, TKIND_UNION, TKIND_MAX };
enum FUNCKIND { FUNC_VIRTUAL = 0, FUNC_PUREVIRTUAL, FUNC_NONVIRTUAL, FUNC_STATIC, FUNC_DISPATCH };
// Single bits, so that they can be combined into a mask: a property that is read and written gives
// 2 + 4 = 6.
enum INVOKEKIND { INVOKE_FUNC = 1, INVOKE_PROPERTYGET = 2, INVOKE_PROPERTYPUT = 4, INVOKE_PROPERTYPUTREF = 8 };
enum CALLCONV { CC_FASTCALL = 0, CC_CDECL = 1, CC_PASCAL, CC_MACPASCAL, CC_STDCALL };
enum VARKIND { VAR_PERINSTANCE = 0, VAR_STATIC, VAR_CONST, VAR_DISPATCH };
// PVServerTypeLib unregisters with SYS_WIN64, which is 3.
enum SYSKIND { SYS_WIN16 = 0, SYS_WIN32, SYS_MAC, SYS_WIN64 };

// Bits of TYPEATTR::wTypeFlags. A dual, automation-compatible interface that is also dispatchable
// has 0x40 + 0x100 + 0x1000 = 0x1140.
inline constexpr WORD TYPEFLAG_FAPPOBJECT = 0x1;
inline constexpr WORD TYPEFLAG_FCANCREATE = 0x2;
inline constexpr WORD TYPEFLAG_FPREDECLID = 0x8;
inline constexpr WORD TYPEFLAG_FHIDDEN = 0x10;
inline constexpr WORD TYPEFLAG_FDUAL = 0x40;
inline constexpr WORD TYPEFLAG_FNONEXTENSIBLE = 0x80;
inline constexpr WORD TYPEFLAG_FOLEAUTOMATION = 0x100;
inline constexpr WORD TYPEFLAG_FDISPATCHABLE = 0x1000;

// Bits answered by GetImplTypeFlags for an interface of a class. Default and source together, 0x3,
// mark its default event interface.
inline constexpr INT IMPLTYPEFLAG_FDEFAULT = 0x1;
inline constexpr INT IMPLTYPEFLAG_FSOURCE = 0x2;
inline constexpr INT IMPLTYPEFLAG_FRESTRICTED = 0x4;
inline constexpr INT IMPLTYPEFLAG_FDEFAULTVTABLE = 0x8;

// Bits of FUNCDESC::wFuncFlags.
inline constexpr WORD FUNCFLAG_FRESTRICTED = 0x1;
inline constexpr WORD FUNCFLAG_FSOURCE = 0x2;
inline constexpr WORD FUNCFLAG_FBINDABLE = 0x4;
inline constexpr WORD FUNCFLAG_FREQUESTEDIT = 0x8;
inline constexpr WORD FUNCFLAG_FDISPLAYBIND = 0x10;
inline constexpr WORD FUNCFLAG_FDEFAULTBIND = 0x20;
inline constexpr WORD FUNCFLAG_FHIDDEN = 0x40;
inline constexpr WORD FUNCFLAG_FUSESGETLASTERROR = 0x80;
inline constexpr WORD FUNCFLAG_FDEFAULTCOLLELEM = 0x100;
inline constexpr WORD FUNCFLAG_FUIDEFAULT = 0x200;
inline constexpr WORD FUNCFLAG_FNONBROWSABLE = 0x400;
inline constexpr WORD FUNCFLAG_FREPLACEABLE = 0x800;
inline constexpr WORD FUNCFLAG_FIMMEDIATEBIND = 0x1000;

// Bits of VARDESC::wVarFlags. They look like the FUNCFLAG values but differ at 0x1 and 0x80:
// restricted is 0x1 for a function and 0x80 for a variable, so the two sets must not be mixed.
inline constexpr WORD VARFLAG_FREADONLY = 0x1;
inline constexpr WORD VARFLAG_FSOURCE = 0x2;
inline constexpr WORD VARFLAG_FBINDABLE = 0x4;
inline constexpr WORD VARFLAG_FREQUESTEDIT = 0x8;
inline constexpr WORD VARFLAG_FDISPLAYBIND = 0x10;
inline constexpr WORD VARFLAG_FDEFAULTBIND = 0x20;
inline constexpr WORD VARFLAG_FHIDDEN = 0x40;
inline constexpr WORD VARFLAG_FRESTRICTED = 0x80;
inline constexpr WORD VARFLAG_FDEFAULTCOLLELEM = 0x100;
inline constexpr WORD VARFLAG_FUIDEFAULT = 0x200;
inline constexpr WORD VARFLAG_FNONBROWSABLE = 0x400;
inline constexpr WORD VARFLAG_FREPLACEABLE = 0x800;
inline constexpr WORD VARFLAG_FIMMEDIATEBIND = 0x1000;

// Bits of PARAMDESC::wParamFlags. An [out, retval] parameter has 0x2 + 0x8 = 0xA, and an optional
// input with a default value has 0x1 + 0x10 + 0x20 = 0x31.
inline constexpr USHORT PARAMFLAG_NONE = 0;
inline constexpr USHORT PARAMFLAG_FIN = 0x1;
inline constexpr USHORT PARAMFLAG_FOUT = 0x2;
inline constexpr USHORT PARAMFLAG_FRETVAL = 0x8;
inline constexpr USHORT PARAMFLAG_FOPT = 0x10;
inline constexpr USHORT PARAMFLAG_FHASDEFAULT = 0x20;

// A type, possibly a chain of them: a pointer to a string is VT_PTR whose lptdesc leads to a
// second TYPEDESC with VT_BSTR. Read vt first, as it tells which union member is valid.
struct TYPEDESC {
  union {
    TYPEDESC* lptdesc;  // VT_PTR, VT_SAFEARRAY: the type pointed to
    void* lpadesc;
    // Has a meaning only to the ITypeInfo that gave it; GetRefTypeInfo turns it into the type.
    HREFTYPE hreftype;  // VT_USERDEFINED
  };
  VARTYPE vt;
};

// The value a parameter takes when its argument is left out.
struct PARAMDESCEX {
  ULONG cBytes;
  VARIANT varDefaultValue;
};

struct PARAMDESC {
  // Check the flag before following this pointer.
  PARAMDESCEX* pparamdescex;  // with PARAMFLAG_FHASDEFAULT
  USHORT wParamFlags;
};

struct IDLDESC {
  void* dwReserved;
  USHORT wIDLFlags;
};

// The type of a parameter, result or variable, together with the way it is passed.
struct ELEMDESC {
  TYPEDESC tdesc;
  PARAMDESC paramdesc;
};

struct TYPEATTR {
  GUID guid;
  LCID lcid;
  DWORD dwReserved;
  MEMBERID memidConstructor;
  MEMBERID memidDestructor;
  LPOLESTR lpstrSchema;
  ULONG cbSizeInstance;
  TYPEKIND typekind;
  // The three counts are the limits for indexes from 0: cFuncs for GetFuncDesc, cVars for
  // GetVarDesc, and cImplTypes for GetRefTypeOfImplType and GetImplTypeFlags.
  WORD cFuncs;
  WORD cVars;
  WORD cImplTypes;
  WORD cbSizeVft;
  WORD cbAlignment;
  WORD wTypeFlags;
  WORD wMajorVerNum;
  WORD wMinorVerNum;
  // Meaningful for TKIND_ALIAS only: the type the alias stands for.
  TYPEDESC tdescAlias;
  IDLDESC idldescType;
};

struct FUNCDESC {
  MEMBERID memid;
  SCODE* lprgscode;
  // An array of cParams entries, in the order of the parameters.
  ELEMDESC* lprgelemdescParam;
  FUNCKIND funckind;
  INVOKEKIND invkind;
  CALLCONV callconv;
  SHORT cParams;
  SHORT cParamsOpt;
  // The offset of the method's slot in bytes, not its number: with 8-byte pointers the first slot
  // after the seven of IDispatch is at 56.
  SHORT oVft;
  SHORT cScodes;
  ELEMDESC elemdescFunc;  // the result (the [out, retval] parameter's type)
  WORD wFuncFlags;
};

// A variable or constant; varkind tells which union member to read. The values of an enumeration
// are VAR_CONST and found through lpvarValue.
struct VARDESC {
  MEMBERID memid;
  LPOLESTR lpstrSchema;
  union {
    ULONG oInst;
    VARIANT* lpvarValue;  // VAR_CONST
  };
  ELEMDESC elemdescVar;
  WORD wVarFlags;
  VARKIND varkind;
};

// The id, version, language and system kind are together what UnRegisterTypeLib takes to find a
// registration.
struct TLIBATTR {
  GUID guid;
  LCID lcid;
  SYSKIND syskind;
  WORD wMajorVerNum;
  WORD wMinorVerNum;
  WORD wLibFlags;
};

// ITypeComp is used through pointers alone, so its name is enough here. ITypeLib and ITypeInfo
// refer to each other, so one has to be announced early.
class ITypeComp;
class ITypeLib;

// Slots in their documented order. The calls beyond the read side (binding,
// entry points, instance creation, calls through the type) answer E_NOTIMPL:
// objects dispatch their members through their own tables.
class ITypeInfo : public IUnknown {
public:
  // Each successful call is paired with ReleaseTypeAttr on the same object; GetFuncDesc and
  // GetVarDesc have their own counterparts below.
  virtual HRESULT GetTypeAttr(TYPEATTR** attributes) = 0;
  virtual HRESULT GetTypeComp(ITypeComp** comp) = 0;
  virtual HRESULT GetFuncDesc(UINT index, FUNCDESC** description) = 0;
  virtual HRESULT GetVarDesc(UINT index, VARDESC** description) = 0;
  // The member's name comes first, then those of its parameters. The caller frees the strings.
  virtual HRESULT GetNames(MEMBERID id, BSTR* names, UINT maxNames, UINT* count) = 0;
  // First half of a step to a base or implemented interface: the handle received here goes to
  // GetRefTypeInfo.
  virtual HRESULT GetRefTypeOfImplType(UINT index, HREFTYPE* type) = 0;
  virtual HRESULT GetImplTypeFlags(UINT index, INT* flags) = 0;
  virtual HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) = 0;
  virtual HRESULT Invoke(void* instance, MEMBERID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                         EXCEPINFO* exception, UINT* argumentError) = 0;
  virtual HRESULT GetDocumentation(MEMBERID id, BSTR* name, BSTR* docString, DWORD* helpContext,
                                   BSTR* helpFile) = 0;
  virtual HRESULT GetDllEntry(MEMBERID id, INVOKEKIND kind, BSTR* dll, BSTR* name, WORD* ordinal) = 0;
  virtual HRESULT GetRefTypeInfo(HREFTYPE type, ITypeInfo** info) = 0;
  virtual HRESULT AddressOfMember(MEMBERID id, INVOKEKIND kind, void** address) = 0;
  virtual HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) = 0;
  virtual HRESULT GetMops(MEMBERID id, BSTR* mops) = 0;
  // The index is the position of this type in the library, as GetTypeInfo takes it.
  virtual HRESULT GetContainingTypeLib(ITypeLib** library, UINT* index) = 0;
  virtual void ReleaseTypeAttr(TYPEATTR* attributes) = 0;
  virtual void ReleaseFuncDesc(FUNCDESC* description) = 0;
  virtual void ReleaseVarDesc(VARDESC* description) = 0;

protected:
  // Protected, so objects end through Release and not through delete on the interface, and not
  // virtual, so that it adds no slot to the table.
  ~ITypeInfo() = default;
};

class ITypeLib : public IUnknown {
public:
  virtual UINT GetTypeInfoCount() = 0;
  // Takes indexes from 0 up to, but not including, GetTypeInfoCount.
  virtual HRESULT GetTypeInfo(UINT index, ITypeInfo** info) = 0;
  virtual HRESULT GetTypeInfoType(UINT index, TYPEKIND* kind) = 0;
  virtual HRESULT GetTypeInfoOfGuid(REFGUID guid, ITypeInfo** info) = 0;
  virtual HRESULT GetLibAttr(TLIBATTR** attributes) = 0;
  virtual HRESULT GetTypeComp(ITypeComp** comp) = 0;
  // An index of -1 asks for the documentation of the library itself.
  virtual HRESULT GetDocumentation(INT index, BSTR* name, BSTR* docString, DWORD* helpContext, BSTR* helpFile) = 0;
  virtual HRESULT IsName(LPOLESTR name, ULONG hash, BOOL* found) = 0;
  // On entry found holds the room in both arrays, on return the number of matches.
  virtual HRESULT FindName(LPOLESTR name, ULONG hash, ITypeInfo** infos, MEMBERID* ids, USHORT* found) = 0;
  virtual void ReleaseTLibAttr(TLIBATTR* attributes) = 0;

protected:
  ~ITypeLib() = default;
};

inline constexpr IID IID_ITypeInfo = pvGuid("00020401-0000-0000-C000-000000000046");
inline constexpr IID IID_ITypeLib = pvGuid("00020402-0000-0000-C000-000000000046");

// The class information of an object: the type information of its class.
class IProvideClassInfo : public IUnknown {
public:
  virtual HRESULT GetClassInfo(ITypeInfo** info) = 0;

protected:
  ~IProvideClassInfo() = default;
};

inline constexpr IID IID_IProvideClassInfo = pvGuid("B196B283-BAB4-101A-B69C-00AA00341D07");

// The class information and the default source interface of an object.
inline constexpr DWORD GUIDKIND_DEFAULT_SOURCE_DISP_IID = 1;

class IProvideClassInfo2 : public IProvideClassInfo {
public:
  // With GUIDKIND_DEFAULT_SOURCE_DISP_IID the answer is the id of the default event interface.
  virtual HRESULT GetGUID(DWORD kind, GUID* guid) = 0;

protected:
  ~IProvideClassInfo2() = default;
};

inline constexpr IID IID_IProvideClassInfo2 = pvGuid("A6BC3AC0-DBAA-11CE-9DE3-00AA004BB851");

// An object described by more than one class: its static class and, for
// instance, the members it gains at run time.
inline constexpr DWORD MULTICLASSINFO_GETTYPEINFO = 0x1;
// These flags are combined to choose what GetInfoOfIndex fills in; 0x1 + 0x4 asks for the type
// information and the primary interface id.
inline constexpr DWORD MULTICLASSINFO_GETNUMRESERVEDDISPIDS = 0x2;
inline constexpr DWORD MULTICLASSINFO_GETIIDPRIMARY = 0x4;
inline constexpr DWORD MULTICLASSINFO_GETIIDSOURCE = 0x8;
inline constexpr DWORD TIFLAGS_EXTENDDISPATCHONLY = 0x1;

// Derives from IProvideClassInfo2, so its methods take the slots after the inherited ones and the
// same pointer serves callers of either base.
class IProvideMultipleClassInfo : public IProvideClassInfo2 {
public:
  virtual HRESULT GetMultiTypeInfoCount(ULONG* count) = 0;
  // Indexes run from 0 up to the count that GetMultiTypeInfoCount gives.
  virtual HRESULT GetInfoOfIndex(ULONG index, DWORD flags, ITypeInfo** info, DWORD* typeInfoFlags,
                                 ULONG* reservedIds, IID* primary, IID* source) = 0;

protected:
  ~IProvideMultipleClassInfo() = default;
};

inline constexpr IID IID_IProvideMultipleClassInfo = pvGuid("A7ABA9C1-8983-11CF-8F20-00805F2CD064");
