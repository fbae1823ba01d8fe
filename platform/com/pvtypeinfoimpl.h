#pragma once

#include "platform/com/pvtypeinfo.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a type information needs of the library that holds it: the library's
// reference count (a type information lives as long as its library) and the
// types its references name.
class PVTypeInfoOwner {
public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  // Borrowed; null when the reference names nothing.
  virtual ITypeInfo* InfoOfRef(HREFTYPE ref) const = 0;
  virtual ITypeLib& Library() = 0;

protected:
  ~PVTypeInfoOwner() = default;
};

// The read side of one type: its attributes, functions, variables and
// implemented types, kept as descriptions that hand out pointers into
// themselves. The libraries built from data tables and those created in
// memory fill it; both answer through it.
class PVTypeInfoImpl : public ITypeInfo {
public:
  struct Func {
    Func() = default;
    Func(const Func&) = delete;
    Func& operator=(const Func&) = delete;
    ~Func();
    FUNCDESC desc{};
    std::vector<ELEMDESC> params;
    std::deque<TYPEDESC> pointees;      // what the VT_PTR types point to
    std::deque<PARAMDESCEX> defaults;   // the parameters' default values
    std::vector<std::u16string> names;  // the member's, then its parameters'
    std::u16string help;
    std::vector<SCODE> scodes;
  };
  struct Var {
    Var() = default;
    Var(const Var&) = delete;
    Var& operator=(const Var&) = delete;
    ~Var();
    VARDESC desc{};
    VARIANT value{};
    std::deque<TYPEDESC> pointees;
    std::u16string name;
    std::u16string help;
  };

  PVTypeInfoImpl(PVTypeInfoOwner& owner, UINT index, TYPEKIND kind, std::u16string name);
  PVTypeInfoImpl(const PVTypeInfoImpl&) = delete;
  PVTypeInfoImpl& operator=(const PVTypeInfoImpl&) = delete;
  virtual ~PVTypeInfoImpl() = default;

  const std::u16string& Name() const { return name_; }
  const TYPEATTR& Attr() const { return attr_; }
  UINT Index() const { return index_; }
  // The member with this id, here or in a base; for property pairs the first.
  const Func* FindFunc(MEMBERID id) const;
  const Func* FindFuncByName(std::u16string_view name) const;
  // The interface this one derives from, when it is one of ours.
  PVTypeInfoImpl* Base() const;

  HRESULT QueryInterface(REFIID riid, void** object) override;
  ULONG AddRef() override { return owner_.AddRef(); }
  ULONG Release() override { return owner_.Release(); }
  HRESULT GetTypeAttr(TYPEATTR** attributes) override;
  HRESULT GetTypeComp(ITypeComp** comp) override;
  HRESULT GetFuncDesc(UINT index, FUNCDESC** description) override;
  HRESULT GetVarDesc(UINT index, VARDESC** description) override;
  HRESULT GetNames(MEMBERID id, BSTR* names, UINT maxNames, UINT* count) override;
  HRESULT GetRefTypeOfImplType(UINT index, HREFTYPE* type) override;
  HRESULT GetImplTypeFlags(UINT index, INT* flags) override;
  HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) override;
  HRESULT Invoke(void*, MEMBERID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }
  HRESULT GetDocumentation(MEMBERID id, BSTR* name, BSTR* docString, DWORD* helpContext, BSTR* helpFile) override;
  HRESULT GetDllEntry(MEMBERID, INVOKEKIND, BSTR*, BSTR*, WORD*) override { return E_NOTIMPL; }
  HRESULT GetRefTypeInfo(HREFTYPE type, ITypeInfo** info) override;
  HRESULT AddressOfMember(MEMBERID, INVOKEKIND, void**) override { return E_NOTIMPL; }
  HRESULT CreateInstance(IUnknown*, REFIID, void** object) override;
  HRESULT GetMops(MEMBERID, BSTR* mops) override;
  HRESULT GetContainingTypeLib(ITypeLib** library, UINT* index) override;
  void ReleaseTypeAttr(TYPEATTR*) override {}
  void ReleaseFuncDesc(FUNCDESC*) override {}
  void ReleaseVarDesc(VARDESC*) override {}

protected:
  // Points the description's parameters at their storage and keeps the counts.
  void SealFunc(Func& func);
  void UpdateCounts();
  // A type may make its functions when they are first read (a data table's,
  // whose attributes alone serve the registry at every start); every reader
  // goes through Funcs().
  virtual void MakeFuncs() {}
  std::deque<Func>& Funcs() {
    MakeFuncs();
    return funcs_;
  }
  const std::deque<Func>& Funcs() const { return const_cast<PVTypeInfoImpl*>(this)->Funcs(); }

  PVTypeInfoOwner& owner_;
  UINT index_;
  std::u16string name_;
  TYPEATTR attr_;
  std::u16string help_;
  std::deque<Func> funcs_;
  std::deque<Var> vars_;
  std::vector<std::pair<HREFTYPE, INT>> implTypes_;
};

// The read side of a library: its attributes, name and help, and its types
// by index. The libraries of data tables and those created in memory add
// their lifetime and what their references name beyond their own types.
class PVTypeLibImpl : public ITypeLib, public PVTypeInfoOwner {
public:
  UINT GetTypeInfoCount() override { return static_cast<UINT>(infos_.size()); }
  HRESULT GetTypeInfo(UINT index, ITypeInfo** info) override;
  HRESULT GetTypeInfoType(UINT index, TYPEKIND* kind) override;
  // Types without a GUID (the enumerations of data tables) are never found.
  HRESULT GetTypeInfoOfGuid(REFGUID guid, ITypeInfo** info) override;
  HRESULT GetLibAttr(TLIBATTR** attributes) override;
  HRESULT GetTypeComp(ITypeComp** comp) override;
  HRESULT GetDocumentation(INT index, BSTR* name, BSTR* docString, DWORD* helpContext, BSTR* helpFile) override;
  // Whether a type or a member of one has the name.
  HRESULT IsName(LPOLESTR name, ULONG hash, BOOL* found) override;
  HRESULT FindName(LPOLESTR, ULONG, ITypeInfo**, MEMBERID*, USHORT* found) override;
  void ReleaseTLibAttr(TLIBATTR*) override {}

  // The library's own types are referenced by their index.
  ITypeInfo* InfoOfRef(HREFTYPE ref) const override;
  ITypeLib& Library() override { return *this; }

protected:
  ~PVTypeLibImpl() = default;

  TLIBATTR attr_{};
  std::u16string name_;
  std::u16string help_;
  std::vector<std::unique_ptr<PVTypeInfoImpl>> infos_;
};

// The four results of a GetDocumentation; any of them may be unwanted.
HRESULT pvGiveDocumentation(std::u16string_view name, std::u16string_view help, BSTR* nameOut, BSTR* docOut,
                            DWORD* contextOut, BSTR* fileOut);
