// qnauto: drives a running editor from the command line through its
// automation objects, starting one when none runs (a test tool).
//
//   qnauto [-active] [-class PROGID] MEMBER[.MEMBER...][=VALUE] [ARGUMENT...]
//
// The path starts at the Application object (or a new object of -class,
// which may be an in-process server's);
// every member but the last is read as a property, the last is called with
// the arguments, or set when it ends in =VALUE. Arguments and values that
// read as whole numbers are numbers, True and False are booleans, anything
// else is a string. The result is printed; a failure prints its result code
// and description and ends with 1.
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvdispatch.h"
#include "platform/com/pverrorinfo.h"
#include "platform/com/pvrunningobjects.h"
#include "platform/com/remote/pvautomationclient.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: qnauto [-active] [-class PROGID] MEMBER[.MEMBER...][=VALUE] [ARGUMENT...]\n"
               "  e.g. qnauto Documents.Open /path/file.xml   qnauto ActiveDocument.xml   qnauto Quit 2\n");
  return 2;
}

int fail(const std::string& what, HRESULT hr) {
  std::string text;
  PVComPtr<IErrorInfo> info;
  if (GetErrorInfo(0, info.Put()) == S_OK) {
    BSTR description = nullptr;
    info->GetDescription(&description);
    text = pvToUtf8(pvBstrView(description));
    SysFreeString(description);
  }
  std::fprintf(stderr, "qnauto: %s: 0x%08X%s%s\n", what.c_str(), static_cast<unsigned>(hr), text.empty() ? "" : " ",
               text.c_str());
  return 1;
}

VARIANT parseValue(const std::string& word) {
  VARIANT value;
  VariantInit(&value);
  LONG number = 0;
  const char* end = word.data() + word.size();
  const auto [at, error] = std::from_chars(word.data(), end, number);
  if (!word.empty() && error == std::errc() && at == end) return pvVariantLong(number);
  if (word == "True" || word == "False") return pvVariantBool(word == "True");
  value.vt = VT_BSTR;
  value.bstrVal = pvAllocBstr(pvFromUtf8(word));
  return value;
}

std::string describe(const VARIANT& value) {
  switch (value.vt) {
    case VT_EMPTY:
      return {};
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return value.punkVal ? "[object]" : "Nothing";
    case VT_BOOL:
      return value.boolVal ? "True" : "False";
    default: {
      VARIANT text;
      VariantInit(&text);
      if (FAILED(VariantChangeType(&text, &value, 0, VT_BSTR))) return "[value of type " + std::to_string(value.vt) + "]";
      std::string utf8 = pvToUtf8(pvBstrView(text.bstrVal));
      VariantClear(&text);
      return utf8;
    }
  }
}

// Calls one member; arguments are in their written order.
HRESULT callMember(IDispatch* object, const std::string& name, WORD flags, std::vector<VARIANT>& arguments,
                   VARIANT* result) {
  std::u16string wide = pvFromUtf8(name);
  LPOLESTR names[] = {wide.data()};
  DISPID id = DISPID_UNKNOWN;
  HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(hr)) return hr;
  std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
  DISPID putId = DISPID_PROPERTYPUT;
  DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
  if (flags == DISPATCH_PROPERTYPUT) {
    params.rgdispidNamedArgs = &putId;
    params.cNamedArgs = 1;
  }
  EXCEPINFO exception{};
  hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result, &exception, nullptr);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  return hr;
}

constexpr char16_t kApplicationProgId[] = u"Quenta.Application";

int run(int argc, char** argv) {
  bool active = false;
  std::u16string progId = kApplicationProgId;
  int at = 1;
  for (; at < argc && argv[at][0] == '-'; ++at) {
    const std::string option = argv[at];
    if (option == "-active")
      active = true;
    else if (option == "-class" && at + 1 < argc)
      progId = pvFromUtf8(argv[++at]);
    else
      return usage();
  }
  if (at >= argc) return usage();

  PVRegistry registry(pvDefaultRegistryPath());
  registry.Read();
  pvSetClassRegistry(&registry);
  pvUseAutomationServers();

  CLSID clsid{};
  HRESULT hr = CLSIDFromProgID(progId.c_str(), &clsid);
  if (FAILED(hr)) return fail(pvToUtf8(progId) + " is not registered (the editor registers it at each start)", hr);
  PVComPtr<IDispatch> object;
  if (active) {
    PVComPtr<IUnknown> unknown;
    hr = GetActiveObject(clsid, nullptr, unknown.Put());
    if (SUCCEEDED(hr)) hr = unknown->QueryInterface(IID_IDispatch, object.PutVoid());
  } else {
    // The editor's own classes come from the running editor; another class
    // may be an in-process server, which then reaches the editor itself.
    const DWORD context = progId == kApplicationProgId ? CLSCTX_LOCAL_SERVER : CLSCTX_ALL;
    hr = CoCreateInstance(clsid, nullptr, context, IID_IDispatch, object.PutVoid());
  }
  if (FAILED(hr)) return fail(active ? "the running " + pvToUtf8(progId) : "creating " + pvToUtf8(progId), hr);

  std::string path = argv[at++];
  std::vector<VARIANT> arguments;
  WORD lastFlags = DISPATCH_METHOD | DISPATCH_PROPERTYGET;
  if (const std::size_t equals = path.find('='); equals != std::string::npos) {
    arguments.push_back(parseValue(path.substr(equals + 1)));
    path.erase(equals);
    lastFlags = DISPATCH_PROPERTYPUT;
  }
  for (; at < argc; ++at) arguments.push_back(parseValue(argv[at]));

  int status = 0;
  std::vector<VARIANT> none;
  for (std::size_t start = 0;;) {
    const std::size_t dot = path.find('.', start);
    const std::string member = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    VARIANT result;
    VariantInit(&result);
    if (dot == std::string::npos) {
      hr = callMember(object.Get(), member, lastFlags, arguments, lastFlags == DISPATCH_PROPERTYPUT ? nullptr : &result);
      if (FAILED(hr))
        status = fail(member, hr);
      else if (const std::string text = describe(result); !text.empty())
        std::printf("%s\n", text.c_str());
      VariantClear(&result);
      break;
    }
    hr = callMember(object.Get(), member, DISPATCH_PROPERTYGET | DISPATCH_METHOD, none, &result);
    if (SUCCEEDED(hr) && (result.vt != VT_DISPATCH || !result.pdispVal)) hr = DISP_E_TYPEMISMATCH;
    if (FAILED(hr)) {
      VariantClear(&result);
      status = fail(member, hr);
      break;
    }
    object = PVComPtr<IDispatch>(result.pdispVal);
    start = dot + 1;
  }
  for (VARIANT& argument : arguments) VariantClear(&argument);
  object.Reset();
  pvSetLocalServerActivator(nullptr);
  pvSetClassRegistry(nullptr);
  return status;
}

}  // namespace

int main(int argc, char** argv) { return run(argc, argv); }
