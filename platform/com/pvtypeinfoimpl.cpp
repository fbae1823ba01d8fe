/*
 * Answers the read calls of ITypeInfo and ITypeLib from descriptions held in memory. Callers get
 * pointers straight into those descriptions, so the matching Release calls do nothing and a
 * pointer is good while the library lives. A type forwards its reference count to its owner, which
 * means that holding one type holds the library. Function lookups start at the type itself and
 * climb through Base(), which asks the owner to resolve the first implemented reference. Strings
 * are not shared: they leave as fresh BSTRs that the caller frees.
 */
#include "platform/com/pvtypeinfoimpl.h"

#include "platform/com/pvbstr.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

namespace {

HRESULT giveText(std::u16string_view text, BSTR* out) {
  if (!out) return S_OK;
  *out = pvAllocBstr(text);
  return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

HRESULT pvGiveDocumentation(std::u16string_view name, std::u16string_view help, BSTR* nameOut, BSTR* docOut,
                            DWORD* contextOut, BSTR* fileOut) {
  // The help context is 0 and the help file null for types, members and libraries alike. docOut is
  // cleared early so that it holds null if the name cannot be allocated.
  if (contextOut) *contextOut = 0;
  if (fileOut) *fileOut = nullptr;
  if (docOut) *docOut = nullptr;
  if (FAILED(giveText(name, nameOut))) return E_OUTOFMEMORY;
  if (FAILED(giveText(help, docOut))) {
    if (nameOut) SysFreeString(*nameOut);
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

PVTypeInfoImpl::Func::~Func() {
  // A string default owns its BSTR, and PARAMDESCEX has no destructor that would free it.
  for (PARAMDESCEX& d : defaults) VariantClear(&d.varDefaultValue);
}

PVTypeInfoImpl::Var::~Var() { VariantClear(&value); }

PVTypeInfoImpl::PVTypeInfoImpl(PVTypeInfoOwner& owner, UINT index, TYPEKIND kind, std::u16string name)
    : owner_(owner), index_(index), name_(std::move(name)) {
  attr_ = TYPEATTR{};
  attr_.typekind = kind;
  // A zeroed id would read as member 0, which is a valid id, so "no such member" has to be written
  // out.
  attr_.memidConstructor = MEMBERID_NIL;
  attr_.memidDestructor = MEMBERID_NIL;
  attr_.cbAlignment = alignof(void*);
}

HRESULT PVTypeInfoImpl::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  if (riid != IID_IUnknown && riid != IID_ITypeInfo) {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  *object = static_cast<ITypeInfo*>(this);
  AddRef();
  return S_OK;
}

HRESULT PVTypeInfoImpl::GetTypeAttr(TYPEATTR** attributes) {
  if (!attributes) return E_INVALIDARG;
  *attributes = &attr_;
  return S_OK;
}

HRESULT PVTypeInfoImpl::GetTypeComp(ITypeComp** comp) {
  if (comp) *comp = nullptr;
  return E_NOTIMPL;
}

HRESULT PVTypeInfoImpl::GetFuncDesc(UINT index, FUNCDESC** description) {
  if (!description) return E_INVALIDARG;
  *description = nullptr;
  // Funcs() may first have to make the functions. They sit in a deque, where appending leaves
  // earlier elements in place, so a description handed out does not move if functions are added.
  if (index >= Funcs().size()) return TYPE_E_ELEMENTNOTFOUND;
  *description = &Funcs()[index].desc;
  return S_OK;
}

HRESULT PVTypeInfoImpl::GetVarDesc(UINT index, VARDESC** description) {
  if (!description) return E_INVALIDARG;
  *description = nullptr;
  if (index >= vars_.size()) return TYPE_E_ELEMENTNOTFOUND;
  *description = &vars_[index].desc;
  return S_OK;
}

HRESULT PVTypeInfoImpl::GetRefTypeOfImplType(UINT index, HREFTYPE* type) {
  if (!type) return E_INVALIDARG;
  if (index >= implTypes_.size()) return TYPE_E_ELEMENTNOTFOUND;
  *type = implTypes_[index].first;
  return S_OK;
}

HRESULT PVTypeInfoImpl::GetImplTypeFlags(UINT index, INT* flags) {
  if (!flags) return E_INVALIDARG;
  if (index >= implTypes_.size()) return TYPE_E_ELEMENTNOTFOUND;
  *flags = implTypes_[index].second;
  return S_OK;
}

HRESULT PVTypeInfoImpl::CreateInstance(IUnknown*, REFIID, void** object) {
  if (object) *object = nullptr;
  return E_NOTIMPL;
}

HRESULT PVTypeInfoImpl::GetMops(MEMBERID, BSTR* mops) {
  if (mops) *mops = nullptr;
  return E_NOTIMPL;
}

PVTypeInfoImpl* PVTypeInfoImpl::Base() const {
  // A coclass lists the interfaces it offers here, not a parent, so it has no base.
  if ((attr_.typekind != TKIND_DISPATCH && attr_.typekind != TKIND_INTERFACE) || implTypes_.empty()) return nullptr;
  // Null as well when the reference resolves to nothing or to an ITypeInfo of another
  // implementation.
  return dynamic_cast<PVTypeInfoImpl*>(owner_.InfoOfRef(implTypes_.front().first));
}

const PVTypeInfoImpl::Func* PVTypeInfoImpl::FindFunc(MEMBERID id) const {
  // The nearest type wins, so a member redefined in a derived interface hides the base's. The walk
  // ends at a type without a base, so base references must not form a circle.
  for (const PVTypeInfoImpl* info = this; info; info = info->Base())
    for (const Func& func : info->Funcs())
      if (func.desc.memid == id) return &func;
  return nullptr;
}

const PVTypeInfoImpl::Func* PVTypeInfoImpl::FindFuncByName(std::u16string_view name) const {
  // Compares the member's own name, at the front of names, and not its parameters' names. Case is
  // ignored and unnamed functions are passed over.
  for (const PVTypeInfoImpl* info = this; info; info = info->Base())
    for (const Func& func : info->Funcs())
      if (!func.names.empty() && pvEqualNoCase(func.names.front(), name)) return &func;
  return nullptr;
}

HRESULT PVTypeInfoImpl::GetNames(MEMBERID id, BSTR* names, UINT maxNames, UINT* count) {
  if (!names || !count) return E_INVALIDARG;
  *count = 0;
  std::vector<std::u16string_view> found;
  // Example: a get naming {Item, index} and a put naming {Item, index, value} share an id; with
  // sizes 2 and 3 the put's list is the answer. On a tie the earlier function stays, and the climb
  // stops at the first type that supplied names.
  if (const Func* func = FindFunc(id)) {
    // Of a property's get and put, the one that names more parameters.
    for (const PVTypeInfoImpl* info = this; info && found.empty(); info = info->Base())
      for (const Func& each : info->Funcs())
        if (each.desc.memid == id && each.names.size() > found.size()) found.assign(each.names.begin(), each.names.end());
    if (found.empty()) found.assign(func->names.begin(), func->names.end());
  } else {
    for (const Var& var : vars_)
      if (var.desc.memid == id) found.push_back(var.name);
  }
  if (found.empty()) return TYPE_E_ELEMENTNOTFOUND;
  for (std::u16string_view name : found) {
    // maxNames caps the output without an error: three names and room for two give two and S_OK.
    if (*count == maxNames) break;
    if (!(names[*count] = pvAllocBstr(name))) return E_OUTOFMEMORY;
    ++*count;
  }
  return S_OK;
}

HRESULT PVTypeInfoImpl::GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) {
  if (!names || !ids || count == 0) return E_INVALIDARG;
  // Set beforehand so that a name left unresolved can be told from parameter position 0.
  for (UINT i = 0; i < count; ++i) ids[i] = MEMBERID_NIL;
  // Functions are searched, variables are not, so the name of an enumeration constant is unknown
  // here.
  const Func* func = FindFuncByName(pvU16View(names[0]));
  if (!func) return DISP_E_UNKNOWNNAME;
  ids[0] = func->desc.memid;
  HRESULT hr = S_OK;
  // Further names are the member's parameters, given their positions.
  for (UINT i = 1; i < count; ++i) {
    // names holds the member first, so the entry at p is parameter p - 1: with {Open, path, mode},
    // "mode" is found at 2 and gets 1. One unknown name turns the result into an error, yet the
    // others are still resolved.
    for (std::size_t p = 1; p < func->names.size(); ++p)
      if (pvEqualNoCase(func->names[p], pvU16View(names[i]))) ids[i] = static_cast<MEMBERID>(p - 1);
    if (ids[i] == MEMBERID_NIL) hr = DISP_E_UNKNOWNNAME;
  }
  return hr;
}

HRESULT PVTypeInfoImpl::GetDocumentation(MEMBERID id, BSTR* name, BSTR* docString, DWORD* helpContext,
                                         BSTR* helpFile) {
  if (id == MEMBERID_NIL) return pvGiveDocumentation(name_, help_, name, docString, helpContext, helpFile);
  if (const Func* func = FindFunc(id))
    return pvGiveDocumentation(func->names.empty() ? u"" : func->names.front(), func->help, name, docString,
                               helpContext, helpFile);
  for (const Var& var : vars_)
    if (var.desc.memid == id) return pvGiveDocumentation(var.name, var.help, name, docString, helpContext, helpFile);
  return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT PVTypeInfoImpl::GetRefTypeInfo(HREFTYPE type, ITypeInfo** info) {
  if (!info) return E_INVALIDARG;
  *info = owner_.InfoOfRef(type);
  if (!*info) return TYPE_E_ELEMENTNOTFOUND;
  (*info)->AddRef();
  return S_OK;
}

HRESULT PVTypeInfoImpl::GetContainingTypeLib(ITypeLib** library, UINT* index) {
  if (!library) return E_INVALIDARG;
  ITypeLib& holder = owner_.Library();
  holder.AddRef();
  *library = &holder;
  if (index) *index = index_;
  return S_OK;
}

void PVTypeInfoImpl::SealFunc(Func& func) {
  // Call this after the last parameter or code is added: the description keeps raw pointers into
  // two vectors, and growth would move their contents.
  func.desc.cParams = static_cast<SHORT>(func.params.size());
  func.desc.lprgelemdescParam = func.params.empty() ? nullptr : func.params.data();
  // With no codes listed, a count already set in the description stands.
  func.desc.cScodes = func.scodes.empty() ? func.desc.cScodes : static_cast<SHORT>(func.scodes.size());
  func.desc.lprgscode = func.scodes.empty() ? nullptr : func.scodes.data();
}

void PVTypeInfoImpl::UpdateCounts() {
  // Reads funcs_ and not Funcs(), so counting does not make functions that are still waiting.
  attr_.cFuncs = static_cast<WORD>(funcs_.size());
  attr_.cVars = static_cast<WORD>(vars_.size());
  attr_.cImplTypes = static_cast<WORD>(implTypes_.size());
}

HRESULT PVTypeLibImpl::GetTypeInfo(UINT index, ITypeInfo** info) {
  if (!info) return E_INVALIDARG;
  *info = nullptr;
  if (index >= infos_.size()) return TYPE_E_ELEMENTNOTFOUND;
  *info = infos_[index].get();
  (*info)->AddRef();
  return S_OK;
}

HRESULT PVTypeLibImpl::GetTypeInfoType(UINT index, TYPEKIND* kind) {
  if (!kind) return E_INVALIDARG;
  if (index >= infos_.size()) return TYPE_E_ELEMENTNOTFOUND;
  *kind = infos_[index]->Attr().typekind;
  return S_OK;
}

HRESULT PVTypeLibImpl::GetTypeInfoOfGuid(REFGUID guid, ITypeInfo** info) {
  if (!info) return E_INVALIDARG;
  *info = nullptr;
  // The constructor leaves guid zeroed, so a search for GUID_NULL would otherwise return the first
  // type that was given none.
  if (guid == GUID_NULL) return TYPE_E_ELEMENTNOTFOUND;
  for (const auto& each : infos_) {
    if (each->Attr().guid != guid) continue;
    *info = each.get();
    each->AddRef();
    return S_OK;
  }
  return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT PVTypeLibImpl::GetLibAttr(TLIBATTR** attributes) {
  if (!attributes) return E_INVALIDARG;
  *attributes = &attr_;
  return S_OK;
}

HRESULT PVTypeLibImpl::GetTypeComp(ITypeComp** comp) {
  if (comp) *comp = nullptr;
  return E_NOTIMPL;
}

HRESULT PVTypeLibImpl::GetDocumentation(INT index, BSTR* name, BSTR* docString, DWORD* helpContext,
                                        BSTR* helpFile) {
  if (index == -1) return pvGiveDocumentation(name_, help_, name, docString, helpContext, helpFile);
  if (index < 0 || static_cast<std::size_t>(index) >= infos_.size()) return TYPE_E_ELEMENTNOTFOUND;
  return infos_[index]->GetDocumentation(MEMBERID_NIL, name, docString, helpContext, helpFile);
}

HRESULT PVTypeLibImpl::IsName(LPOLESTR name, ULONG, BOOL* found) {
  if (!name || !found) return E_INVALIDARG;
  const std::u16string_view wanted = pvU16View(name);
  *found = 0;
  // Testing a member name may make the functions of the types passed over, and the search reaches
  // into their bases. Variables are not looked at.
  for (const auto& info : infos_)
    if (pvEqualNoCase(info->Name(), wanted) || info->FindFuncByName(wanted)) *found = 1;
  return S_OK;
}

HRESULT PVTypeLibImpl::FindName(LPOLESTR, ULONG, ITypeInfo**, MEMBERID*, USHORT* found) {
  if (found) *found = 0;
  return E_NOTIMPL;
}

ITypeInfo* PVTypeLibImpl::InfoOfRef(HREFTYPE ref) const { return ref < infos_.size() ? infos_[ref].get() : nullptr; }
