/*
 * Calls the application object's member by its dispatch number and turns the outcome into a text
 * or a marker in angle brackets that a test can compare. The private registry has to be in place
 * before the server is registered and the member invoked; afterwards it is detached, then
 * destroyed, and then its file is removed.
 */
#pragma once

#include "automation/pvapplicationobj.h"
#include "automation/pvautomationregistration.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/registry/pvregistry.h"

#include <unistd.h>

#include <filesystem>
#include <string>

// Application.DataObjectAsText(format, data); "<failed>" when the call fails.
// The call goes through the type library, registered in a private registry.
inline std::u16string dataObjectAsText(IUnknown* data, const char16_t* format) {
  // The process number in the name keeps test programs that run at the same time off each other's
  // file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("qn-data-object-" + std::to_string(::getpid()) + ".dat");
  auto registry = std::make_unique<PVRegistry>(file.string());
  pvSetClassRegistry(registry.get());
  if (FAILED(pvRegisterAutomationServer(u"/opt/quenta/bin/quenta4", u"Quenta"))) return u"<not registered>";
  PVApplicationObj application;
  VARIANT args[2];  // last argument first
  VariantInit(&args[0]);
  args[0].vt = VT_UNKNOWN;
  // The data object is only lent: no reference is added, so this variant is not cleared
  // afterwards, unlike the string, which is freed.
  args[0].punkVal = data;
  VariantInit(&args[1]);
  args[1].vt = VT_BSTR;
  args[1].bstrVal = SysAllocString(format);
  DISPPARAMS params{args, nullptr, 2, 0};
  VARIANT result;
  VariantInit(&result);
  const HRESULT hr = application.Invoke(0x5e, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr);
  SysFreeString(args[1].bstrVal);
  std::u16string text = hr != S_OK ? u"<failed>" : result.vt == VT_BSTR ? std::u16string(pvBstrView(result.bstrVal)) : u"<no text>";
  VariantClear(&result);
  pvSetClassRegistry(nullptr);
  registry.reset();
  std::filesystem::remove(file);
  return text;
}
