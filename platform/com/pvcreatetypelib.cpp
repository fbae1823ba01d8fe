/*
 * Builds type libraries in memory: CreateTypeLib makes a CreatedTypeLib, whose CreateTypeInfo
 * makes a CreatedTypeInfo for each type. Both classes keep what they are given in the fields of
 * the read-side classes PVTypeLibImpl and PVTypeInfoImpl, so QueryInterface turns a builder into a
 * reader of the same object without copying. A type names another type by an HREFTYPE, which RefOf
 * gives out and InfoOfRef turns back into the type. A type is filled first and then closed by
 * LayOut, after which its attributes, members and implemented types are fixed.
 */
#include "platform/com/pvcreatetypelib.h"

#include "platform/com/pvtypeinfoimpl.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <atomic>
#include <memory>

namespace {

// References to types of other libraries are numbered from here; those of
// this library's own types are their indices.
constexpr HREFTYPE kFirstForeignRef = 0x40000000;

// A description is a chain of pointers, so each level is copied into pointees and linked to the
// copy before it: a VT_PTR to a VT_PTR to a VT_I4 adds two entries. The container must be a deque,
// because emplace_back on it leaves the addresses of earlier elements as they were, and lptdesc
// holds such addresses.
void copyTypeDesc(const TYPEDESC& from, TYPEDESC& to, std::deque<TYPEDESC>& pointees) {
  to = from;
  if ((from.vt == VT_PTR || from.vt == VT_SAFEARRAY) && from.lptdesc) {
    TYPEDESC& pointee = pointees.emplace_back();
    copyTypeDesc(*from.lptdesc, pointee, pointees);
    to.lptdesc = &pointee;
  }
}

class CreatedTypeLib;

// The object has two COM bases and so two IUnknown parts at different addresses.
class CreatedTypeInfo final : public PVTypeInfoImpl, public ICreateTypeInfo {
public:
  CreatedTypeInfo(CreatedTypeLib& library, UINT index, TYPEKIND kind, std::u16string name);

  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    // IUnknown is answered with the ITypeInfo part whichever interface was asked, since COM
    // compares objects by that pointer. The casts matter: the ICreateTypeInfo part lies at another
    // address.
    if (riid == IID_IUnknown || riid == IID_ITypeInfo)
      *object = static_cast<ITypeInfo*>(this);
    else if (riid == IID_ICreateTypeInfo)
      *object = static_cast<ICreateTypeInfo*>(this);
    else
      return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  // Both bases declare AddRef and Release; these overrides send the two to the one count of
  // PVTypeInfoImpl.
  ULONG AddRef() override { return PVTypeInfoImpl::AddRef(); }
  ULONG Release() override { return PVTypeInfoImpl::Release(); }

  HRESULT SetGuid(REFGUID guid) override {
    if (laidOut_) return TYPE_E_INVALIDSTATE;
    attr_.guid = guid;
    return S_OK;
  }
  HRESULT SetTypeFlags(UINT flags) override {
    if (laidOut_) return TYPE_E_INVALIDSTATE;
    attr_.wTypeFlags = static_cast<WORD>(flags);
    return S_OK;
  }
  HRESULT SetDocString(LPCOLESTR doc) override {
    if (!doc) return E_INVALIDARG;
    help_ = pvU16View(doc);
    return S_OK;
  }
  HRESULT SetVersion(WORD major, WORD minor) override {
    if (laidOut_) return TYPE_E_INVALIDSTATE;
    attr_.wMajorVerNum = major;
    attr_.wMinorVerNum = minor;
    return S_OK;
  }
  HRESULT AddRefTypeInfo(ITypeInfo* info, HREFTYPE* ref) override;
  HRESULT AddFuncDesc(UINT index, FUNCDESC* description) override;
  HRESULT AddImplType(UINT index, HREFTYPE ref) override;
  HRESULT SetImplTypeFlags(UINT index, INT flags) override {
    if (laidOut_) return TYPE_E_INVALIDSTATE;
    if (index >= implTypes_.size()) return TYPE_E_ELEMENTNOTFOUND;
    // The entry must have come from AddImplType, which starts its flags at 0; second is the flags,
    // first the reference.
    implTypes_[index].second = flags;
    return S_OK;
  }
  HRESULT AddVarDesc(UINT index, VARDESC* description) override;
  HRESULT SetFuncAndParamNames(UINT index, LPOLESTR* names, UINT count) override;
  HRESULT SetVarName(UINT index, LPOLESTR name) override {
    if (!name) return E_INVALIDARG;
    if (index >= vars_.size()) return TYPE_E_ELEMENTNOTFOUND;
    vars_[index].name = pvU16View(name);
    return S_OK;
  }
  HRESULT SetTypeDescAlias(TYPEDESC* alias) override {
    if (!alias) return E_INVALIDARG;
    if (attr_.typekind != TKIND_ALIAS) return TYPE_E_WRONGTYPEKIND;
    // A second call replaces the description, while the pointees of the first stay in the deque
    // until the type goes.
    copyTypeDesc(*alias, attr_.tdescAlias, aliasPointees_);
    return S_OK;
  }
  HRESULT SetFuncDocString(UINT index, LPOLESTR doc) override {
    if (!doc) return E_INVALIDARG;
    if (index >= funcs_.size()) return TYPE_E_ELEMENTNOTFOUND;
    funcs_[index].help = pvU16View(doc);
    return S_OK;
  }
  HRESULT SetVarDocString(UINT index, LPOLESTR doc) override {
    if (!doc) return E_INVALIDARG;
    if (index >= vars_.size()) return TYPE_E_ELEMENTNOTFOUND;
    vars_[index].help = pvU16View(doc);
    return S_OK;
  }
  HRESULT LayOut() override;

private:
  CreatedTypeLib& library_;
  std::deque<TYPEDESC> aliasPointees_;
  bool laidOut_ = false;
};

// Owns its types through infos_ and keeps the types of other libraries alive through foreign_. The
// position in either list is part of a reference already given out, so entries must not be removed
// or reordered.
class CreatedTypeLib final : public ICreateTypeLib, public PVTypeLibImpl {
public:
  explicit CreatedTypeLib(SYSKIND kind) { attr_.syskind = kind; }

  // The reference that names a type: its index when it is ours, else a
  // reference kept for the library's life.
  HREFTYPE RefOf(ITypeInfo& info) {
    for (const auto& own : infos_)
      if (static_cast<ITypeInfo*>(own.get()) == &info) return own->Index();
    // A foreign type met again gets its earlier number, so it is held once. The second foreign
    // type is 0x40000001, while the third type of this library is simply 2.
    for (std::size_t i = 0; i < foreign_.size(); ++i)
      if (foreign_[i].Get() == &info) return kFirstForeignRef + static_cast<HREFTYPE>(i);
    foreign_.push_back(PVComPtr<ITypeInfo>::Share(&info));
    return kFirstForeignRef + static_cast<HREFTYPE>(foreign_.size() - 1);
  }

  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (riid == IID_IUnknown || riid == IID_ICreateTypeLib)
      *object = static_cast<ICreateTypeLib*>(this);
    else if (riid == IID_ITypeLib)
      *object = static_cast<ITypeLib*>(this);
    else
      return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override {
    // The decremented value is taken once from the atomic count, so exactly one caller sees 0 and
    // deletes the object.
    const ULONG left = --count_;
    if (left == 0) delete this;
    return left;
  }

  // ICreateTypeLib
  HRESULT CreateTypeInfo(LPOLESTR name, TYPEKIND kind, ICreateTypeInfo** info) override;
  HRESULT SetName(LPOLESTR name) override {
    if (!name) return E_INVALIDARG;
    name_ = pvU16View(name);
    return S_OK;
  }
  HRESULT SetVersion(WORD major, WORD minor) override {
    attr_.wMajorVerNum = major;
    attr_.wMinorVerNum = minor;
    return S_OK;
  }
  HRESULT SetGuid(REFGUID guid) override {
    attr_.guid = guid;
    return S_OK;
  }
  HRESULT SetDocString(LPOLESTR doc) override {
    if (!doc) return E_INVALIDARG;
    help_ = pvU16View(doc);
    return S_OK;
  }
  HRESULT SetLcid(LCID lcid) override {
    attr_.lcid = lcid;
    return S_OK;
  }

  // The reverse of RefOf. A number that was not given out yields null for the foreign range, and
  // AddImplType relies on null to refuse a reference.
  ITypeInfo* InfoOfRef(HREFTYPE ref) const override {
    if (ref < kFirstForeignRef) return PVTypeLibImpl::InfoOfRef(ref);
    const std::size_t at = ref - kFirstForeignRef;
    return at < foreign_.size() ? foreign_[at].Get() : nullptr;
  }

private:
  // Private, so that the object ends through Release and not by a delete elsewhere.
  ~CreatedTypeLib() = default;

  // Starts at 0; CreateTypeLib adds the caller's reference.
  std::atomic<ULONG> count_{0};
  std::vector<PVComPtr<ITypeInfo>> foreign_;
};

CreatedTypeInfo::CreatedTypeInfo(CreatedTypeLib& library, UINT index, TYPEKIND kind, std::u16string name)
    : PVTypeInfoImpl(library, index, kind, std::move(name)), library_(library) {}

HRESULT CreatedTypeLib::CreateTypeInfo(LPOLESTR name, TYPEKIND kind, ICreateTypeInfo** info) {
  if (!name || !info) return E_INVALIDARG;
  *info = nullptr;
  if (kind < TKIND_ENUM || kind >= TKIND_MAX) return E_INVALIDARG;
  const std::u16string_view wanted = pvU16View(name);
  // Names are unique in a library without regard to case: after "Shape", a type "SHAPE" is
  // refused.
  for (const auto& each : infos_)
    if (pvEqualNoCase(each->Name(), wanted)) return TYPE_E_NAMECONFLICT;
  // The index is the count before the type is added, which is its place in infos_ after push_back;
  // RefOf depends on the two being equal.
  auto created = std::make_unique<CreatedTypeInfo>(*this, static_cast<UINT>(infos_.size()), kind,
                                                   std::u16string(wanted));
  *info = created.get();
  // The pointer for the caller was taken before this move, which empties created. The object
  // itself stays where it is on the heap.
  infos_.push_back(std::move(created));
  (*info)->AddRef();
  return S_OK;
}

HRESULT CreatedTypeInfo::AddRefTypeInfo(ITypeInfo* info, HREFTYPE* ref) {
  if (!info || !ref) return E_INVALIDARG;
  *ref = library_.RefOf(*info);
  return S_OK;
}

// Functions can only be appended: with two present, only index 2 is accepted. All checks come
// before emplace_back, so a refused call adds nothing.
HRESULT CreatedTypeInfo::AddFuncDesc(UINT index, FUNCDESC* description) {
  if (!description) return E_INVALIDARG;
  if (laidOut_) return TYPE_E_INVALIDSTATE;
  if (attr_.typekind != TKIND_DISPATCH && attr_.typekind != TKIND_INTERFACE && attr_.typekind != TKIND_MODULE)
    return TYPE_E_WRONGTYPEKIND;
  if (index != funcs_.size()) return TYPE_E_ELEMENTNOTFOUND;
  if (description->cParams < 0 || (description->cParams > 0 && !description->lprgelemdescParam))
    return E_INVALIDARG;
  Func& func = funcs_.emplace_back();
  // This copy still holds the caller's pointers. The type descriptions, parameters and scodes are
  // therefore copied one by one below, so that the caller may free its own.
  func.desc = *description;
  copyTypeDesc(description->elemdescFunc.tdesc, func.desc.elemdescFunc.tdesc, func.pointees);
  // Default values are not kept: a created description gives none.
  func.desc.elemdescFunc.paramdesc.pparamdescex = nullptr;
  func.params.resize(static_cast<std::size_t>(description->cParams));
  for (std::size_t i = 0; i < func.params.size(); ++i) {
    func.params[i].paramdesc = description->lprgelemdescParam[i].paramdesc;
    func.params[i].paramdesc.pparamdescex = nullptr;
    // The flag has to go together with the pointer: a reader that sees PARAMFLAG_FHASDEFAULT looks
    // for the value behind pparamdescex, which is null here.
    func.params[i].paramdesc.wParamFlags &= static_cast<USHORT>(~PARAMFLAG_FHASDEFAULT);
    copyTypeDesc(description->lprgelemdescParam[i].tdesc, func.params[i].tdesc, func.pointees);
  }
  if (description->cScodes > 0 && description->lprgscode)
    func.scodes.assign(description->lprgscode, description->lprgscode + description->cScodes);
  // Comes after the parameters and scodes are filled, when their arrays have their final size.
  SealFunc(func);
  UpdateCounts();
  return S_OK;
}

// Unlike functions and variables, an implemented type may go in anywhere up to the end: with two
// entries, index 1 puts the new one between them and moves the second to index 2. Flags set
// earlier move with their entry.
HRESULT CreatedTypeInfo::AddImplType(UINT index, HREFTYPE ref) {
  if (laidOut_) return TYPE_E_INVALIDSTATE;
  if (attr_.typekind != TKIND_DISPATCH && attr_.typekind != TKIND_INTERFACE && attr_.typekind != TKIND_COCLASS)
    return TYPE_E_WRONGTYPEKIND;
  if (index > implTypes_.size()) return TYPE_E_ELEMENTNOTFOUND;
  if (!library_.InfoOfRef(ref)) return TYPE_E_ELEMENTNOTFOUND;
  implTypes_.insert(implTypes_.begin() + index, {ref, 0});
  UpdateCounts();
  return S_OK;
}

// Variables are appended in order, as functions are. A constant must bring its value, which is
// copied into the entry.
HRESULT CreatedTypeInfo::AddVarDesc(UINT index, VARDESC* description) {
  if (!description) return E_INVALIDARG;
  if (laidOut_) return TYPE_E_INVALIDSTATE;
  if (attr_.typekind == TKIND_COCLASS || attr_.typekind == TKIND_ALIAS) return TYPE_E_WRONGTYPEKIND;
  if (index != vars_.size()) return TYPE_E_ELEMENTNOTFOUND;
  if (description->varkind == VAR_CONST && !description->lpvarValue) return E_INVALIDARG;
  Var& var = vars_.emplace_back();
  var.desc = *description;
  copyTypeDesc(description->elemdescVar.tdesc, var.desc.elemdescVar.tdesc, var.pointees);
  var.desc.lpstrSchema = nullptr;
  if (description->varkind == VAR_CONST) {
    // VariantCopy clears its destination first, so the destination has to be a valid empty
    // variant.
    VariantInit(&var.value);
    if (FAILED(VariantCopy(&var.value, description->lpvarValue))) {
      // Takes the half-made entry back, so that a failed call leaves the variables and their
      // counts as before.
      vars_.pop_back();
      return E_OUTOFMEMORY;
    }
    // The description points into its own entry, so entries of vars_ must keep their address while
    // the type lives.
    var.desc.lpvarValue = &var.value;
  }
  UpdateCounts();
  return S_OK;
}

HRESULT CreatedTypeInfo::SetFuncAndParamNames(UINT index, LPOLESTR* names, UINT count) {
  if (!names || count == 0) return E_INVALIDARG;
  if (index >= funcs_.size()) return TYPE_E_ELEMENTNOTFOUND;
  // A method with two parameters takes up to three names, its own and two more; a property put
  // with two takes only two, as the value stays unnamed. Fewer names than that are accepted.
  Func& func = funcs_[index];
  // A property put names its parameters but its value.
  const UINT named = func.desc.invkind & (INVOKE_PROPERTYPUT | INVOKE_PROPERTYPUTREF)
                         ? static_cast<UINT>(func.desc.cParams)
                         : static_cast<UINT>(func.desc.cParams) + 1;
  if (count > named) return TYPE_E_ELEMENTNOTFOUND;
  // All names are checked before the old ones are cleared, so a null among them leaves the
  // function's names unchanged.
  for (UINT i = 0; i < count; ++i)
    if (!names[i]) return E_INVALIDARG;
  func.names.clear();
  for (UINT i = 0; i < count; ++i) func.names.emplace_back(pvU16View(names[i]));
  return S_OK;
}

// Works out the sizes from the functions added so far, so it belongs after the last AddFuncDesc.
// With 8-byte pointers, an interface of four functions has a table of (3 + 4) * 8 = 56 bytes, the
// three being IUnknown's. Setting laidOut_ then closes the type.
HRESULT CreatedTypeInfo::LayOut() {
  if (attr_.typekind == TKIND_DISPATCH || attr_.typekind == TKIND_INTERFACE) {
    attr_.cbSizeInstance = sizeof(void*);
    // A dispatch interface answers through IDispatch's seven slots.
    attr_.cbSizeVft = static_cast<WORD>((attr_.typekind == TKIND_DISPATCH ? 7 : 3 + funcs_.size()) * sizeof(void*));
  } else if (attr_.typekind == TKIND_ENUM) {
    attr_.cbSizeInstance = sizeof(LONG);
  }
  UpdateCounts();
  laidOut_ = true;
  return S_OK;
}

}  // namespace

HRESULT CreateTypeLib(SYSKIND kind, LPCOLESTR file, ICreateTypeLib** library) {
  if (!library) return E_INVALIDARG;
  *library = nullptr;
  (void)file;
  auto* made = new CreatedTypeLib(kind);
  // The count starts at 0, so this first reference is the caller's, and its Release ends the
  // library unless others were taken.
  made->AddRef();
  *library = made;
  return S_OK;
}
