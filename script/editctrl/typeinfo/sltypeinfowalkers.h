#pragma once

#include "platform/com/pvtypeinfo.h"

#include <string>
#include <string_view>
#include <vector>

// What the script editor reads of COM type information: the class infos of
// an object, the default interfaces of a class, and the events, methods and
// properties of an interface. Every walker answers an HRESULT,
// TYPE_E_ELEMENTNOTFOUND when nothing suitable exists; a list walker keeps
// what it found before a failure.

struct SLPARAMINFO {
  std::u16string name;
  VARTYPE type = VT_EMPTY;  // resolved
  bool byValue = true;      // the declared type is not a pointer
  bool optional = false;
};

struct SLEVENTINFO {
  MEMBERID id = MEMBERID_NIL;
  std::u16string name;
  std::vector<SLPARAMINFO> params;
};

struct SLMETHODINFO {
  MEMBERID id = MEMBERID_NIL;
  std::u16string name;
  VARTYPE returnType = VT_VOID;
  std::vector<SLPARAMINFO> params;
  std::u16string help;
};

struct SLPROPERTYINFO {
  MEMBERID id = MEMBERID_NIL;
  GUID typeGuid{};  // of a user-defined type
  std::u16string name;
  VARTYPE type = VT_EMPTY;
  bool writable = false;
  std::u16string help;
};

// Keeps only members of that name; null keeps all.
struct SLNameFilter {
  const std::u16string_view* name = nullptr;
  bool caseSensitive = false;
  bool Passes(std::u16string_view candidate) const;
};

// A type as the editor shows it: pointers give what they point to, an
// enumeration VT_I4, a dispatch interface VT_DISPATCH, an alias what it names.
VARTYPE slResolveType(ITypeInfo& owner, const TYPEDESC& type);

UINT slClassInfoCount(IUnknown& object);
HRESULT slClassInfoOfIndex(IUnknown& object, UINT index, ITypeInfo** info);
HRESULT slDispatchTypeInfo(IUnknown& object, ITypeInfo** info);
// The class's default dispatch interface, the outgoing one when source is set.
HRESULT slDefaultInterface(ITypeInfo& coclass, bool source, ITypeInfo** info);
bool slClassHasEvents(ITypeInfo& coclass);
bool slObjectHasEvents(IUnknown& object);

HRESULT slListEvents(ITypeInfo& source, std::vector<SLEVENTINFO>& events, SLNameFilter filter = {});
HRESULT slListMethods(ITypeInfo& type, std::vector<SLMETHODINFO>& methods, SLNameFilter filter = {});
HRESULT slListProperties(ITypeInfo& type, std::vector<SLPROPERTYINFO>& properties, SLNameFilter filter = {});
// The user-defined type of the named property; methods are not followed.
HRESULT slFindMemberType(ITypeInfo& type, std::u16string_view name, bool caseSensitive, ITypeInfo** info);

// The type information's kind, TKIND_MAX when it cannot tell.
TYPEKIND slTypeKind(ITypeInfo& info);
