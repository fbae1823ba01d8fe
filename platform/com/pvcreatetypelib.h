#pragma once

#include "platform/com/pvtypeinfo.h"

// Type libraries built in memory: a library is created, its types are added
// and filled through ICreateTypeInfo, and each type is laid out. The library
// answers ITypeLib, and each type ITypeInfo, through QueryInterface, with
// the same read side as the libraries of data tables. Whatever a type
// references by AddRefTypeInfo (a type of this library or of another) stays
// alive as long as the library.

class ICreateTypeInfo : public IUnknown {
public:
  virtual HRESULT SetGuid(REFGUID guid) = 0;
  virtual HRESULT SetTypeFlags(UINT flags) = 0;
  virtual HRESULT SetDocString(LPCOLESTR doc) = 0;
  virtual HRESULT SetVersion(WORD major, WORD minor) = 0;
  virtual HRESULT AddRefTypeInfo(ITypeInfo* info, HREFTYPE* ref) = 0;
  // Functions and variables are added in order: the index is the count so
  // far. The description is copied, with its parameter types and what they
  // point to.
  virtual HRESULT AddFuncDesc(UINT index, FUNCDESC* description) = 0;
  virtual HRESULT AddImplType(UINT index, HREFTYPE ref) = 0;
  virtual HRESULT SetImplTypeFlags(UINT index, INT flags) = 0;
  virtual HRESULT AddVarDesc(UINT index, VARDESC* description) = 0;
  // The function's name, then its parameters' (a put's value goes unnamed).
  virtual HRESULT SetFuncAndParamNames(UINT index, LPOLESTR* names, UINT count) = 0;
  virtual HRESULT SetVarName(UINT index, LPOLESTR name) = 0;
  virtual HRESULT SetTypeDescAlias(TYPEDESC* alias) = 0;
  virtual HRESULT SetFuncDocString(UINT index, LPOLESTR doc) = 0;
  virtual HRESULT SetVarDocString(UINT index, LPOLESTR doc) = 0;
  // Ends the type's definition; later changes are refused.
  virtual HRESULT LayOut() = 0;

protected:
  ~ICreateTypeInfo() = default;
};

class ICreateTypeLib : public IUnknown {
public:
  virtual HRESULT CreateTypeInfo(LPOLESTR name, TYPEKIND kind, ICreateTypeInfo** info) = 0;
  virtual HRESULT SetName(LPOLESTR name) = 0;
  virtual HRESULT SetVersion(WORD major, WORD minor) = 0;
  virtual HRESULT SetGuid(REFGUID guid) = 0;
  virtual HRESULT SetDocString(LPOLESTR doc) = 0;
  virtual HRESULT SetLcid(LCID lcid) = 0;

protected:
  ~ICreateTypeLib() = default;
};

inline constexpr IID IID_ICreateTypeInfo = pvGuid("00020405-0000-0000-C000-000000000046");
inline constexpr IID IID_ICreateTypeLib = pvGuid("00020406-0000-0000-C000-000000000046");

inline constexpr HRESULT TYPE_E_NAMECONFLICT = pvHResult(0x8002802D);
inline constexpr HRESULT TYPE_E_WRONGTYPEKIND = pvHResult(0x8002802A);
inline constexpr HRESULT TYPE_E_INVALIDSTATE = pvHResult(0x80028029);

// A library held in memory only: nothing is written, so the file name is
// not used. A new reference for the caller.
HRESULT CreateTypeLib(SYSKIND kind, LPCOLESTR file, ICreateTypeLib** library);
