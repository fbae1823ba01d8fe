/*
 * Builds ITypeLib objects from constant tables whose member signatures are written as text.
 * pvLoadTypeLibData looks a table up by its address and on first sight constructs a library, which
 * names its types first and fills them in second, so that references by name can point forward.
 * Interface signatures are parsed later, when a reader first asks for the functions. Trouble in a
 * table's texts does not stop the build: it is noted on the type concerned and gathered by
 * pvTypeLibDataProblems. Tables must outlive their libraries, which keep pointers into them.
 */
#include "platform/com/pvtypelib.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvtypeinfoimpl.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace {

// Enumeration constants have these member ids, in their order.
constexpr MEMBERID kFirstConstantId = 0x40000000;
// The type information of IDispatch, the base of the library's interfaces.
constexpr HREFTYPE kIDispatchRef = 0x7FFFFFFF;

// Built by the same path as the table's interfaces, but without members. It needs static lifetime
// because BuildInterface keeps its address.
const PVTlInterface kIDispatchData{u"IDispatch", IID_IDispatch, nullptr, 0, u"", {}};

// Strips spaces only; a tab or line break would stay part of a type or name.
std::u16string_view trim(std::u16string_view text) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  return text;
}

class TypeLib;

// A type of a data table: its members are parsed from the table's texts.
class TypeInfo final : public PVTypeInfoImpl {
public:
  TypeInfo(TypeLib& library, UINT index, TYPEKIND kind, std::u16string name);

  // An interface's attributes and base; its members wait for their first reader.
  void BuildInterface(const PVTlInterface& data);
  void BuildCoclass(const PVTlCoclass& data);
  void BuildEnum(const PVTlEnum& data);
  void BuildAlias(const PVTlAlias& data);

  // What could not be read of this type's table, its members made first.
  const std::vector<std::u16string>& Problems() {
    MakeFuncs();
    return problems_;
  }

private:
  void MakeFuncs() override;
  void BuildMembers(const PVTlInterface& data);
  bool ParseType(std::u16string_view text, TYPEDESC& type, Func& func);
  void ParseParams(std::u16string_view text, Func& func);
  USHORT ParseAttributes(std::u16string_view attributes, Func& func, std::u16string& defaultValue);
  void SetDefault(std::u16string_view literal, ELEMDESC& param, Func& func);

  // The same object as owner_, held by its own type because FindRef is not part of the owner
  // interface.
  TypeLib& library_;
  std::vector<std::u16string> problems_;
  // The interface whose members are still to be made.
  const PVTlInterface* unmadeMembers_ = nullptr;
  std::once_flag membersMade_;
};

class TypeLib final : public PVTypeLibImpl {
public:
  explicit TypeLib(const PVTlLibrary& data);

  // The problems found while reading the table, type by type in their order.
  std::vector<std::u16string> Problems() const {
    std::vector<std::u16string> all;
    for (TypeInfo* type : types_) all.insert(all.end(), type->Problems().begin(), type->Problems().end());
    return all;
  }

  std::optional<HREFTYPE> FindRef(std::u16string_view name) const {
    // Tested first, so a table type of the same name would not be reached.
    if (pvEqualNoCase(name, u"IDispatch")) return kIDispatchRef;
    for (const auto& info : infos_)
      if (pvEqualNoCase(info->Name(), name)) return info->Index();
    return std::nullopt;
  }
  ITypeInfo* InfoOfRef(HREFTYPE ref) const override {
    return ref == kIDispatchRef ? dispatch_.get() : PVTypeLibImpl::InfoOfRef(ref);
  }

  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    if (riid != IID_IUnknown && riid != IID_ITypeLib) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = static_cast<ITypeLib*>(this);
    AddRef();
    return S_OK;
  }
  // The library lives as long as the process: counts are kept for callers
  // that look, but the last release frees nothing.
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override { return count_ > 0 ? --count_ : 0; }

private:
  // Kept out of infos_, so callers counting or indexing the types do not see it; it is reached
  // through kIDispatchRef.
  std::unique_ptr<TypeInfo> dispatch_;
  std::vector<TypeInfo*> types_;
  ULONG count_ = 0;
};

TypeInfo::TypeInfo(TypeLib& library, UINT index, TYPEKIND kind, std::u16string name)
    : PVTypeInfoImpl(library, index, kind, std::move(name)), library_(library) {}

// Fills type from a text such as "long" or "BSTR*"; for an unknown name it returns false and
// leaves type as it was. Pointed-to types are stored in func, so the result is good as long as
// func is.
bool TypeInfo::ParseType(std::u16string_view text, TYPEDESC& type, Func& func) {
  text = trim(text);
  struct Builtin {
    std::u16string_view name;
    VARTYPE vt;
  };
  static constexpr Builtin kBuiltins[] = {
      {u"short", VT_I2},        {u"long", VT_I4},          {u"float", VT_R4},        {u"double", VT_R8},
      {u"VARIANT_BOOL", VT_BOOL}, {u"BSTR", VT_BSTR},      {u"VARIANT", VT_VARIANT}, {u"IDispatch*", VT_DISPATCH},
      {u"IUnknown*", VT_UNKNOWN}, {u"void", VT_VOID},      {u"HRESULT", VT_HRESULT}, {u"SCODE", VT_ERROR}};
  // Tried before the pointer rule, so "IDispatch*" becomes VT_DISPATCH and not a pointer to a
  // type. The match is exact: case counts, and so does a space before the star.
  for (const Builtin& b : kBuiltins) {
    if (text != b.name) continue;
    type.vt = b.vt;
    type.hreftype = 0;
    return true;
  }
  const bool pointer = !text.empty() && text.back() == u'*';
  if (pointer) {
    // A pointer to a builtin (an out-parameter) or to an interface.
    TYPEDESC& pointee = func.pointees.emplace_back();
    // Peels one star per call: "BSTR*" becomes VT_PTR to VT_BSTR, "BSTR**" gets two levels. The
    // deque keeps pointee in place while the inner call adds its own.
    if (!ParseType(text.substr(0, text.size() - 1), pointee, func)) return false;
    type.vt = VT_PTR;
    type.lptdesc = &pointee;
    return true;
  }
  const std::optional<HREFTYPE> ref = library_.FindRef(text);
  if (!ref) return false;
  type.vt = VT_USERDEFINED;
  type.hreftype = *ref;
  return true;
}

// The pieces of a list, split at the commas that stand outside brackets,
// parentheses and quotes.
std::vector<std::u16string_view> splitList(std::u16string_view text) {
  std::vector<std::u16string_view> pieces;
  int depth = 0;
  bool quoted = false;
  std::size_t start = 0;
  // Runs one step past the end so that the last piece is closed like the others. In [in,
  // defaultvalue("a,b")] BSTR x, long y the commas within the brackets are passed over, and two
  // pieces result.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || (text[i] == u',' && depth == 0 && !quoted)) {
      if (!trim(text.substr(start, i - start)).empty()) pieces.push_back(trim(text.substr(start, i - start)));
      start = i + 1;
    } else if (text[i] == u'"') {
      quoted = !quoted;
    } else if (!quoted && (text[i] == u'[' || text[i] == u'(')) {
      ++depth;
    } else if (!quoted && (text[i] == u']' || text[i] == u')')) {
      --depth;
    }
  }
  return pieces;
}

// Where the attribute list that opens a parameter ends: its first "]"
// outside quotes.
std::size_t closingBracket(std::u16string_view piece) {
  bool quoted = false;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    if (piece[i] == u'"') quoted = !quoted;
    if (piece[i] == u']' && !quoted) return i;
  }
  return std::u16string_view::npos;
}

// The flags of "in", "out", "retval", "optional" and "defaultvalue(...)",
// whose literal goes to defaultValue.
USHORT TypeInfo::ParseAttributes(std::u16string_view attributes, Func& func, std::u16string& defaultValue) {
  constexpr std::u16string_view kDefault = u"defaultvalue(";
  USHORT flags = 0;
  for (std::u16string_view attribute : splitList(attributes)) {
    if (attribute == u"in")
      flags |= PARAMFLAG_FIN;
    else if (attribute == u"out")
      flags |= PARAMFLAG_FOUT;
    else if (attribute == u"retval")
      flags |= PARAMFLAG_FRETVAL;
    else if (attribute == u"optional")
      flags |= PARAMFLAG_FOPT;
    else if (attribute.starts_with(kDefault) && attribute.ends_with(u")")) {
      flags |= PARAMFLAG_FHASDEFAULT;
      // "defaultvalue(5)" has 15 characters and the prefix 13, so 15 - 13 - 1 leaves the one
      // character "5".
      defaultValue = trim(attribute.substr(kDefault.size(), attribute.size() - kDefault.size() - 1));
    } else {
      problems_.push_back(name_ + u"." + func.names.front() + u": unknown attribute " +
                          std::u16string(attribute));
    }
  }
  // A parameter not marked as out counts as in: "[optional]" gives in and optional, while "[out,
  // retval]" stays without in.
  if (!(flags & PARAMFLAG_FOUT)) flags |= PARAMFLAG_FIN;
  return flags;
}

// A default is a quoted string or a number, held as the parameter's type
// holds it (the library's enumerations as long).
void TypeInfo::SetDefault(std::u16string_view literal, ELEMDESC& param, Func& func) {
  VARIANT parsed;
  VariantInit(&parsed);
  if (literal.size() >= 2 && literal.front() == u'"' && literal.back() == u'"') {
    parsed.vt = VT_BSTR;
    parsed.bstrVal = pvAllocBstr(literal.substr(1, literal.size() - 2));
  } else {
    const std::string digits = pvToUtf8(literal);
    char* end = nullptr;
    // Base 0 accepts the C forms: "16", "0x10" and "020" are the same value.
    const long value = std::strtol(digits.c_str(), &end, 0);
    if (digits.empty() || *end != '\0') {
      problems_.push_back(name_ + u"." + func.names.front() + u": malformed default " +
                          std::u16string(literal));
      return;
    }
    parsed = pvVariantLong(static_cast<LONG>(value));
  }
  PARAMDESCEX& holder = func.defaults.emplace_back();
  holder.cBytes = sizeof(PARAMDESCEX);
  VariantInit(&holder.varDefaultValue);
  const VARTYPE vt = param.tdesc.vt == VT_USERDEFINED ? static_cast<VARTYPE>(VT_I4) : param.tdesc.vt;
  // A VARIANT parameter takes the literal as parsed. For other types it is converted: 1 becomes
  // 1.0 for a double and VARIANT_TRUE for a VARIANT_BOOL. If that fails, the problem is noted and
  // the unconverted literal is used.
  if (vt == VT_VARIANT || FAILED(VariantChangeType(&holder.varDefaultValue, &parsed, 0, vt))) {
    if (vt != VT_VARIANT)
      problems_.push_back(name_ + u"." + func.names.front() + u": default " + std::u16string(literal) +
                          u" does not fit its parameter");
    VariantCopy(&holder.varDefaultValue, &parsed);
  }
  // holder has its own copy of a string, which ~Func frees; this one belongs to the parse.
  VariantClear(&parsed);
  param.paramdesc.pparamdescex = &holder;
}

// Adds parameters and their names in step, so names[i + 1] belongs to params[i], as GetIDsOfNames
// expects. A malformed piece is left out of both; a parameter of unknown type is noted but keeps
// its place.
void TypeInfo::ParseParams(std::u16string_view text, Func& func) {
  const std::vector<std::u16string_view> pieces = splitList(text);
  func.params.reserve(pieces.size());
  for (std::u16string_view piece : pieces) {
    USHORT flags = PARAMFLAG_FIN;
    std::u16string defaultValue;
    if (!piece.empty() && piece.front() == u'[') {
      const std::size_t close = closingBracket(piece);
      if (close == std::u16string_view::npos) {
        problems_.push_back(name_ + u": malformed parameter " + std::u16string(piece));
        continue;
      }
      flags = ParseAttributes(piece.substr(1, close - 1), func, defaultValue);
      piece = trim(piece.substr(close + 1));
    }
    // The name starts after the last space or star, so "long* value" and "long *value" both split
    // into a type and "value". A piece with neither, such as "long", has no name to split off.
    const std::size_t space = piece.find_last_of(u" *");
    if (space == std::u16string_view::npos) {
      problems_.push_back(name_ + u": malformed parameter " + std::u16string(piece));
      continue;
    }
    ELEMDESC& param = func.params.emplace_back();
    param = ELEMDESC{};
    param.paramdesc.wParamFlags = flags;
    if (!ParseType(piece.substr(0, space + 1), param.tdesc, func))
      problems_.push_back(name_ + u"." + func.names.front() + u": unknown type " +
                          std::u16string(trim(piece.substr(0, space + 1))));
    func.names.emplace_back(trim(piece.substr(space + 1)));
    if (flags & PARAMFLAG_FHASDEFAULT) SetDefault(defaultValue, param, func);
  }
}

// Takes the function count from the table without parsing a signature, so the attributes are cheap
// to read. BuildMembers must therefore add one function per entry, even for an entry with errors.
// An unknown base is noted and left out.
void TypeInfo::BuildInterface(const PVTlInterface& data) {
  help_ = data.help;
  attr_.guid = data.iid;
  attr_.typekind = TKIND_DISPATCH;
  attr_.wTypeFlags = data.flags;
  attr_.cbSizeInstance = sizeof(void*);
  // Dual interfaces keep their dispatch half only: IDispatch's seven slots.
  attr_.cbSizeVft = 7 * sizeof(void*);
  if (data.base) {
    if (const std::optional<HREFTYPE> ref = library_.FindRef(data.base))
      implTypes_.emplace_back(*ref, 0);
    else
      problems_.push_back(name_ + u": unknown base " + data.base);
  }
  // Every member makes one function.
  attr_.cFuncs = static_cast<WORD>(data.members.size());
  attr_.cImplTypes = static_cast<WORD>(implTypes_.size());
  unmadeMembers_ = &data;
}

void TypeInfo::MakeFuncs() {
  // Concurrent first readers wait until one has finished parsing. BuildMembers works on funcs_ and
  // must not call Funcs() on this type, which would enter the same once_flag from within and hang.
  // For coclasses, enumerations and aliases there is nothing to make.
  std::call_once(membersMade_, [this] {
    if (unmadeMembers_) BuildMembers(*unmadeMembers_);
  });
}

void TypeInfo::BuildMembers(const PVTlInterface& data) {
  for (const PVTlMember& member : data.members) {
    Func& func = funcs_.emplace_back();
    // The name goes in first because the problem messages of the parsing below read names.front().
    func.names.emplace_back(member.name);
    func.help = member.help ? member.help : u"";
    ParseParams(member.params ? member.params : u"", func);
    // A null result reads as void, which parses, so the message is built from a text that is not
    // null.
    if (!ParseType(member.result ? member.result : u"void", func.desc.elemdescFunc.tdesc, func))
      problems_.push_back(name_ + u"." + func.names.front() + u": unknown result type " +
                          std::u16string(member.result));
    func.desc.memid = member.id;
    func.desc.funckind = FUNC_DISPATCH;
    func.desc.invkind = member.kind;
    func.desc.callconv = CC_STDCALL;
    func.desc.cParams = static_cast<SHORT>(func.params.size());
    // The optional parameters at the end, as a compiled library counts them.
    SHORT optional = 0;
    // Counts back from the last parameter to the first that is not optional: required, optional,
    // optional gives 2, while optional, required gives 0.
    for (auto param = func.params.rbegin(); param != func.params.rend(); ++param, ++optional)
      if (!(param->paramdesc.wParamFlags & PARAMFLAG_FOPT)) break;
    func.desc.cParamsOpt = optional;
    func.desc.lprgelemdescParam = func.params.empty() ? nullptr : func.params.data();
  }
}

void TypeInfo::BuildCoclass(const PVTlCoclass& data) {
  help_ = data.help;
  attr_.guid = data.clsid;
  attr_.typekind = TKIND_COCLASS;
  attr_.wTypeFlags = data.flags;
  for (const PVTlImplType& impl : data.interfaces) {
    if (const std::optional<HREFTYPE> ref = library_.FindRef(impl.interface))
      implTypes_.emplace_back(*ref, impl.flags);
    else
      problems_.push_back(name_ + u": unknown interface " + std::u16string(impl.interface));
  }
  attr_.cImplTypes = static_cast<WORD>(implTypes_.size());
}

void TypeInfo::BuildEnum(const PVTlEnum& data) {
  help_ = data.help;
  attr_.typekind = TKIND_ENUM;
  attr_.cbSizeInstance = sizeof(LONG);
  for (const PVTlConstant& constant : data.constants) {
    Var& var = vars_.emplace_back();
    var.name = constant.name;
    var.value = pvVariantLong(constant.value);
    // The new constant is already in vars_, hence the - 1: the first gets 0x40000000, the third
    // 0x40000002.
    var.desc.memid = kFirstConstantId + static_cast<MEMBERID>(vars_.size() - 1);
    // Points into the same element, which stays in place because vars_ is a deque and Var cannot
    // be copied.
    var.desc.lpvarValue = &var.value;
    var.desc.elemdescVar.tdesc.vt = VT_I4;
    var.desc.varkind = VAR_CONST;
  }
  attr_.cVars = static_cast<WORD>(vars_.size());
}

void TypeInfo::BuildAlias(const PVTlAlias& data) {
  attr_.typekind = TKIND_ALIAS;
  attr_.guid = data.guid;
  attr_.tdescAlias.vt = data.type;
  attr_.cbSizeInstance = data.type == VT_DISPATCH ? sizeof(void*) : sizeof(LONG);
}

TypeLib::TypeLib(const PVTlLibrary& data) {
  name_ = data.name;
  help_ = data.help ? data.help : u"";
  attr_.guid = data.libid;
  attr_.lcid = data.lcid;
  attr_.syskind = SYS_WIN64;
  attr_.wMajorVerNum = data.majorVersion;
  attr_.wMinorVerNum = data.minorVersion;
  // Every type is named first, so that members may name any of them.
  const auto add = [&](TYPEKIND kind, const char16_t* name) {
    // The index is the type's place in infos_, which is also the reference number that FindRef
    // gives and InfoOfRef resolves.
    auto info = std::make_unique<TypeInfo>(*this, static_cast<UINT>(infos_.size()), kind, name);
    types_.push_back(info.get());
    infos_.push_back(std::move(info));
  };
  for (const PVTlInterface& i : data.interfaces) add(TKIND_DISPATCH, i.name);
  for (const PVTlCoclass& c : data.coclasses) add(TKIND_COCLASS, c.name);
  for (const PVTlEnum& e : data.enums) add(TKIND_ENUM, e.name);
  for (const PVTlAlias& a : data.aliases) add(TKIND_ALIAS, a.name);
  dispatch_ = std::make_unique<TypeInfo>(*this, kIDispatchRef, TKIND_DISPATCH, kIDispatchData.name);
  dispatch_->BuildInterface(kIDispatchData);
  // This pass must visit the lists in the same order as the one above, because the position is
  // simply counted along: with two interfaces and one coclass, the first enumeration is at 3.
  std::size_t at = 0;
  for (const PVTlInterface& i : data.interfaces) types_[at++]->BuildInterface(i);
  for (const PVTlCoclass& c : data.coclasses) types_[at++]->BuildCoclass(c);
  for (const PVTlEnum& e : data.enums) types_[at++]->BuildEnum(e);
  for (const PVTlAlias& a : data.aliases) types_[at++]->BuildAlias(a);
}

// A table is known by its address, so equal contents at two addresses make two libraries. The map
// is a function static, built at first use.
std::map<const PVTlLibrary*, std::unique_ptr<TypeLib>>& libraries() {
  static std::map<const PVTlLibrary*, std::unique_ptr<TypeLib>> built;
  return built;
}

TypeLib& libraryOf(const PVTlLibrary& data) {
  std::unique_ptr<TypeLib>& library = libraries()[&data];
  if (!library) library = std::make_unique<TypeLib>(data);
  return *library;
}

}  // namespace

// Succeeds even when the table's texts have problems; the reference added here belongs to the
// caller.
HRESULT pvLoadTypeLibData(const PVTlLibrary& data, ITypeLib** library) {
  if (!library) return E_INVALIDARG;
  TypeLib& built = libraryOf(data);
  built.AddRef();
  *library = &built;
  return S_OK;
}

std::vector<std::u16string> pvTypeLibDataProblems(const PVTlLibrary& data) { return libraryOf(data).Problems(); }
