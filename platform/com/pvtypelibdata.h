#pragma once

#include "platform/com/pvtypeinfo.h"

#include <span>

// A type library written as constant data: the tables below are all a
// library is. Members give their parameters and result in the interface
// definition language's spelling, parsed when the library is first loaded:
//   params  "BSTR Path, [optional] VARIANT Base, [out] VARIANT* dlgDisp"
//   result  "BSTR", "void", "Selection*" (an interface of the library),
//           "PVSaveOption" (an enumeration of the library), "OLE_COLOR"
//           (an alias of the library)
// The types are short, long, float, double, VARIANT_BOOL, BSTR, VARIANT,
// IDispatch*, IUnknown*, void and the library's own interfaces and enumerations.

struct PVTlMember {
  DISPID id;
  INVOKEKIND kind;
  const char16_t* name;
  const char16_t* params;  // empty for none
  const char16_t* result;  // "void" for none
  const char16_t* help;
};

struct PVTlInterface {
  const char16_t* name;
  IID iid;
  const char16_t* base;  // "IDispatch", or another interface of the library
  WORD flags;            // TYPEFLAG_...; dual interfaces have TYPEFLAG_FDUAL
  const char16_t* help;
  std::span<const PVTlMember> members;
};

struct PVTlImplType {
  const char16_t* interface;
  INT flags;  // IMPLTYPEFLAG_...
};

struct PVTlCoclass {
  const char16_t* name;
  CLSID clsid;
  WORD flags;
  const char16_t* help;
  std::span<const PVTlImplType> interfaces;
};

struct PVTlConstant {
  const char16_t* name;
  LONG value;
};

struct PVTlEnum {
  const char16_t* name;
  const char16_t* help;
  std::span<const PVTlConstant> constants;
};

// A named type that stands for a builtin one, with a GUID of its own (the
// standard OLE_COLOR, Font and Picture types are aliases).
struct PVTlAlias {
  const char16_t* name;
  GUID guid;
  VARTYPE type;
};
// The standard OLE_COLOR type's GUID: an alias of VT_UI4 holding an RGB
// value, or 0x80000000 with a system colour's index.
inline constexpr GUID GUID_OleColor = pvGuid("66504301-BE0F-101A-8BBB-00AA00300CAB");

struct PVTlLibrary {
  const char16_t* name;
  GUID libid;
  WORD majorVersion;
  WORD minorVersion;
  LCID lcid;
  const char16_t* help;
  std::span<const PVTlInterface> interfaces;
  std::span<const PVTlCoclass> coclasses;
  std::span<const PVTlEnum> enums;
  std::span<const PVTlAlias> aliases = {};
};
