// qntool register|unregister LIB: loads an in-process server and runs its
// registration entry point against the user's class registry, which is
// saved when the step succeeds.
#include "tools/qntool/qntool.h"

#include "platform/com/pvclassobjects.h"
#include "platform/com/pvregistrar.h"
#include "platform/registry/pvregistry.h"

#include <cstdio>
#include <string>

namespace {

// Installs a registry local to the run as the process-wide class registry, lets the library's
// entry point work on it, and takes it out again before any result is reported. Both commands
// share this path and differ only in a flag. Failures of the registry file are reported as
// HRESULTs in the same form as those of the entry point.
int fail(const char* step, const std::string& library, HRESULT hr) {
  std::fprintf(stderr, "qntool: %s %s failed: HRESULT 0x%08X\n", step, library.c_str(), static_cast<unsigned>(hr));
  return kExitFatal;
}

int runEntryPoint(bool registering, int argc, char** argv) {
  const char* step = registering ? "register" : "unregister";
  if (argc != 1) {
    std::fprintf(stderr, "usage: qntool %s LIB\n", step);
    return kExitUsage;
  }
  PVRegistry registry(pvDefaultRegistryPath());
  if (registry.GetPath().empty()) return fail(step, argv[0], E_UNEXPECTED);
  const PVRegistry::LoadResult loaded = registry.Load();
  if (loaded == PVRegistry::LoadResult::kUnreadable) return fail(step, argv[0], E_ACCESSDENIED);
  pvSetClassRegistry(&registry);
  HRESULT hr = S_OK;
  const bool ran = qnRunServerRegistration(argv[0], registering, hr);
  // Short-circuits, so a step that did not run or returned a failure leaves the registry file
  // unsaved.
  const bool saved = ran && SUCCEEDED(hr) && registry.Save();
  // The registry is a local object, so the global pointer must be cleared before any return below.
  pvSetClassRegistry(nullptr);
  // No message here: qnRunServerRegistration has already printed one.
  if (!ran) return kExitFatal;
  if (FAILED(hr)) return fail(step, argv[0], hr);
  if (!saved) return fail(step, argv[0], E_ACCESSDENIED);
  return kExitClean;
}

}  // namespace

// The return value tells whether the step ran, hr how it ended; callers must check both.
bool qnRunServerRegistration(const char* library, bool registering, HRESULT& hr) {
  std::string error;
  if (pvRunServerRegistration(library, registering, hr, error)) return true;
  std::fprintf(stderr, "qntool: %s\n", error.c_str());
  return false;
}

int qnRegisterCommand(int argc, char** argv) { return runEntryPoint(true, argc, argv); }
int qnUnregisterCommand(int argc, char** argv) { return runEntryPoint(false, argc, argv); }
