// qntool typelib: prints the editor's type library through its read side,
// for tests and checks: the library, then each interface in order with its
// id, base, flags and members (member id, kind, name, parameters, result),
// each class with its interfaces, and each enumeration with its constants.
#include "tools/qntool/qntool.h"

#include "automation/pvtypelibrary.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvtypelib.h"
#include "platform/text/pvutf.h"

#include <cstdio>
#include <string>

namespace {

std::string take(BSTR text) {
  std::string s = pvToUtf8(pvBstrView(text));
  SysFreeString(text);
  return s;
}

std::string nameOf(ITypeInfo& info, MEMBERID id = MEMBERID_NIL) {
  BSTR name = nullptr;
  info.GetDocumentation(id, &name, nullptr, nullptr, nullptr);
  return take(name);
}

std::string typeName(ITypeInfo& info, const TYPEDESC& type) {
  switch (type.vt) {
    case VT_I2: return "short";
    case VT_I4: return "long";
    case VT_R4: return "float";
    case VT_R8: return "double";
    case VT_BOOL: return "VARIANT_BOOL";
    case VT_BSTR: return "BSTR";
    case VT_VARIANT: return "VARIANT";
    case VT_DISPATCH: return "IDispatch*";
    case VT_UNKNOWN: return "IUnknown*";
    case VT_VOID: return "void";
    case VT_HRESULT: return "HRESULT";
    case VT_ERROR: return "SCODE";
    case VT_PTR: return typeName(info, *type.lptdesc) + "*";
    case VT_USERDEFINED: {
      PVComPtr<ITypeInfo> named;
      if (FAILED(info.GetRefTypeInfo(type.hreftype, named.Put()))) return "?";
      return nameOf(*named.Get());
    }
    default: return "vt" + std::to_string(type.vt);
  }
}

const char* kindName(INVOKEKIND kind) {
  switch (kind) {
    case INVOKE_PROPERTYGET: return "get";
    case INVOKE_PROPERTYPUT: return "put";
    case INVOKE_PROPERTYPUTREF: return "putref";
    default: return "method";
  }
}

std::string hex(long value) {
  char text[16];
  std::snprintf(text, sizeof text, value < 0 ? "%ld" : "0x%lx", value);
  return text;
}

// A default value as the library's text writes it.
std::string literalOf(const VARIANT& value) {
  switch (value.vt) {
    case VT_BSTR: return "\"" + pvToUtf8(pvBstrView(value.bstrVal)) + "\"";
    case VT_BOOL: return std::to_string(value.boolVal);
    case VT_I2: return std::to_string(value.iVal);
    case VT_I4: return std::to_string(value.lVal);
    default: return "?";
  }
}

// "in, out", "optional", "defaultvalue(...)" as the flags say; empty for a
// plain in-parameter.
std::string attributesOf(const PARAMDESC& param) {
  const USHORT flags = param.wParamFlags;
  std::string attributes;
  auto add = [&](const std::string& attribute) { attributes += (attributes.empty() ? "" : ", ") + attribute; };
  if (flags & PARAMFLAG_FOUT) add((flags & PARAMFLAG_FIN) ? "in, out" : "out");
  if (flags & PARAMFLAG_FRETVAL) add("retval");
  if (flags & PARAMFLAG_FOPT) add("optional");
  if ((flags & PARAMFLAG_FHASDEFAULT) && param.pparamdescex)
    add("defaultvalue(" + literalOf(param.pparamdescex->varDefaultValue) + ")");
  return attributes;
}

void printFunction(ITypeInfo& info, const FUNCDESC& func) {
  BSTR names[64] = {};
  UINT count = 0;
  info.GetNames(func.memid, names, 64, &count);
  std::string line = "  [" + hex(func.memid) + "] " + kindName(func.invkind) + " " + (count ? take(names[0]) : "?") + "(";
  for (SHORT p = 0; p < func.cParams; ++p) {
    const ELEMDESC& param = func.lprgelemdescParam[p];
    if (p > 0) line += ", ";
    const std::string attributes = attributesOf(param.paramdesc);
    if (!attributes.empty()) line += "[" + attributes + "] ";
    line += typeName(info, param.tdesc);
    if (static_cast<UINT>(p + 1) < count) line += " " + take(names[p + 1]);
  }
  for (UINT n = static_cast<UINT>(func.cParams) + 1; n < count; ++n) SysFreeString(names[n]);
  std::printf("%s) : %s\n", line.c_str(), typeName(info, func.elemdescFunc.tdesc).c_str());
}

void printInterface(ITypeInfo& info, const TYPEATTR& attr) {
  std::string base = "IDispatch";
  HREFTYPE ref = 0;
  PVComPtr<ITypeInfo> baseInfo;
  if (attr.cImplTypes > 0 && SUCCEEDED(info.GetRefTypeOfImplType(0, &ref)) &&
      SUCCEEDED(info.GetRefTypeInfo(ref, baseInfo.Put())))
    base = nameOf(*baseInfo.Get());
  std::string flags;
  if (attr.wTypeFlags & TYPEFLAG_FDUAL) flags += " dual";
  if (attr.wTypeFlags & TYPEFLAG_FHIDDEN) flags += " hidden";
  std::printf("%s %s %s : %s%s\n", (attr.wTypeFlags & TYPEFLAG_FDUAL) ? "interface" : "dispinterface",
              nameOf(info).c_str(), pvToUtf8(pvFormatGuid(attr.guid)).c_str(), base.c_str(), flags.c_str());
  for (UINT i = 0; i < attr.cFuncs; ++i) {
    FUNCDESC* func = nullptr;
    if (FAILED(info.GetFuncDesc(i, &func))) continue;
    printFunction(info, *func);
    info.ReleaseFuncDesc(func);
  }
}

void printCoclass(ITypeInfo& info, const TYPEATTR& attr) {
  std::string flags;
  if (attr.wTypeFlags & TYPEFLAG_FCANCREATE) flags += " creatable";
  if (attr.wTypeFlags & TYPEFLAG_FAPPOBJECT) flags += " appobject";
  if (attr.wTypeFlags & TYPEFLAG_FPREDECLID) flags += " predeclid";
  std::printf("coclass %s %s%s\n", nameOf(info).c_str(), pvToUtf8(pvFormatGuid(attr.guid)).c_str(), flags.c_str());
  for (UINT i = 0; i < attr.cImplTypes; ++i) {
    HREFTYPE ref = 0;
    INT implFlags = 0;
    PVComPtr<ITypeInfo> impl;
    if (FAILED(info.GetRefTypeOfImplType(i, &ref)) || FAILED(info.GetRefTypeInfo(ref, impl.Put()))) continue;
    info.GetImplTypeFlags(i, &implFlags);
    std::printf("  %s%s%s\n", nameOf(*impl.Get()).c_str(), (implFlags & IMPLTYPEFLAG_FDEFAULT) ? " default" : "",
                (implFlags & IMPLTYPEFLAG_FSOURCE) ? " source" : "");
  }
}

void printEnum(ITypeInfo& info, const TYPEATTR& attr) {
  std::printf("enum %s\n", nameOf(info).c_str());
  for (UINT i = 0; i < attr.cVars; ++i) {
    VARDESC* var = nullptr;
    if (FAILED(info.GetVarDesc(i, &var))) continue;
    std::printf("  %s = %ld\n", nameOf(info, var->memid).c_str(), static_cast<long>(var->lpvarValue->lVal));
    info.ReleaseVarDesc(var);
  }
}

}  // namespace

int qnTypelibCommand(int argc, char**) {
  if (argc != 0) {
    std::fprintf(stderr, "usage: qntool typelib\n");
    return kExitUsage;
  }
  const PVTlLibrary& data = pvQuentaTypeLibrary();
  for (const std::u16string& problem : pvTypeLibDataProblems(data))
    std::fprintf(stderr, "qntool: %s\n", pvToUtf8(problem).c_str());
  ITypeLib* library = nullptr;
  if (FAILED(pvLoadTypeLibData(data, &library))) return kExitFatal;
  TLIBATTR* libAttr = nullptr;
  library->GetLibAttr(&libAttr);
  BSTR name = nullptr;
  library->GetDocumentation(-1, &name, nullptr, nullptr, nullptr);
  std::printf("library %s %s %u.%u lcid 0x%x\n", take(name).c_str(), pvToUtf8(pvFormatGuid(libAttr->guid)).c_str(),
              libAttr->wMajorVerNum, libAttr->wMinorVerNum, static_cast<unsigned>(libAttr->lcid));
  library->ReleaseTLibAttr(libAttr);
  for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
    PVComPtr<ITypeInfo> info;
    TYPEATTR* attr = nullptr;
    if (FAILED(library->GetTypeInfo(i, info.Put())) || FAILED(info->GetTypeAttr(&attr))) continue;
    if (attr->typekind == TKIND_DISPATCH)
      printInterface(*info.Get(), *attr);
    else if (attr->typekind == TKIND_COCLASS)
      printCoclass(*info.Get(), *attr);
    else if (attr->typekind == TKIND_ENUM)
      printEnum(*info.Get(), *attr);
    info->ReleaseTypeAttr(attr);
  }
  library->Release();
  return pvTypeLibDataProblems(data).empty() ? kExitClean : kExitInputErrors;
}
