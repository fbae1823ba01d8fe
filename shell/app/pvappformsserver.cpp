#include "shell/app/pvappformsserver.h"

#include "forms/runtime/pviqftform.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvregistrar.h"
#include "platform/os/pvprocess.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace {

constexpr char kFormsServerFile[] = "quenta4-forms.so";
// The program's place in its build: shell/wx below the build folder.
constexpr char kBuildLibFolder[] = "/../../lib/";

// The module the class registry names for the form control; empty when none.
std::u16string registeredServer() {
  PVRegistry* registry = pvClassRegistry();
  CLSID clsid{};
  if (!registry || FAILED(CLSIDFromProgID(kQFTFormProgId, &clsid)) || clsid != CLSID_QFTForm) return {};
  return registry->GetString(pvClassKey(clsid) + u"\\InprocServer32", u"").value_or(u"");
}

HRESULT runRegistration(const std::string& server, bool registering) {
  HRESULT hr = S_OK;
  std::string error;
  if (pvRunServerRegistration(server.c_str(), registering, hr, error)) return hr;
  std::fprintf(stderr, "quenta4: %s\n", error.c_str());
  return E_FAIL;
}

}  // namespace

std::string pvBundledFormsServerPath() {
  const std::string exeDir = pvExecutableDir();
  if (exeDir.empty()) return {};
  for (const std::string& candidate :
       {pvInstalledModulePath(kFormsServerFile), exeDir + kBuildLibFolder + kFormsServerFile}) {
    std::error_code error;
    const std::filesystem::path found = std::filesystem::canonical(candidate, error);
    if (!error && std::filesystem::is_regular_file(found, error)) return found.string();
  }
  return {};
}

HRESULT pvEnsureFormsServerRegistered() {
  const std::string server = pvBundledFormsServerPath();
  if (server.empty() || registeredServer() == pvFromUtf8(server)) return S_FALSE;
  return runRegistration(server, true);
}

HRESULT pvRunFormsServerRegistration(bool registering) {
  const std::string server = pvBundledFormsServerPath();
  if (server.empty()) return S_FALSE;
  return runRegistration(server, registering);
}
