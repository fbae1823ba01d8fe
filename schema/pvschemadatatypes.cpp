/*
 * Opens the datatype module with dlopen at the first request and keeps the outcome, library or
 * failure message, for the rest of the process. Requests go through one function-local static, so
 * its opening is tried once even when several threads ask. An atomic flag beside it lets the
 * release call learn whether that has happened without causing it.
 */
#include "schema/pvschemadatatypes.h"

#include "DatatypeValidatorLib/pvdatatypemodule.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/os/pvprocess.h"
#include "platform/text/pvutf.h"
#include "schema/pvschemamessages.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>

namespace {

struct OpenedModule {
  PVDatatypeLibrary* library = nullptr;
  std::u16string why;
};

std::atomic<bool> gOpened{false};

// Installed beside the program, else where this build made it.
std::string modulePath() {
  const std::string installed = pvInstalledModulePath(kDatatypeModuleFile);
  return access(installed.c_str(), R_OK) == 0 ? installed : std::string(QN_DATATYPES_MODULE);
}

const OpenedModule& openedModule() {
  static const OpenedModule opened = [] {
    OpenedModule module;
    module.library = pvOpenDatatypeModule(modulePath(), &module.why);
    // Set after a failed opening too, so whoever reads the flag must still check the library for
    // null.
    gOpened.store(true, std::memory_order_release);
    return module;
  }();
  return opened;
}

PVDatatypeLibrary* refuse(const std::string& file, const std::string& reason, std::u16string* why) {
  if (why) {
    const std::u16string file16 = pvFromUtf8(file), reason16 = pvFromUtf8(reason);
    pvFormatMessageString(*why, kPVSchemaDatatypesMissing, file16.c_str(), reason16.c_str());
  }
  return nullptr;
}

}  // namespace

PVDatatypeLibrary* pvSchemaDatatypes(std::u16string* why) {
  const OpenedModule& opened = openedModule();
  if (!opened.library && why) *why = opened.why;
  return opened.library;
}

void pvSchemaReleaseDatatypes() {
  if (!gOpened.load(std::memory_order_acquire)) return;
  if (PVDatatypeLibrary* library = openedModule().library) library->ReleaseBuiltIns();
}

PVDatatypeLibrary* pvOpenDatatypeModule(const std::string& file, std::u16string* why) {
  // RTLD_NOW makes an unresolved symbol fail here, with a reason to report, rather than at a later
  // call.
  void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) return refuse(file, dlerror(), why);
  // Clears any earlier error, so that the dlerror call below reports on this dlsym.
  dlerror();
  const auto open = reinterpret_cast<PVOpenDatatypeLibrary>(dlsym(module, kOpenDatatypeLibraryName));
  // Copied before dlclose, which can replace the text dlerror points to.
  const std::string lookUpError = open ? std::string() : std::string(dlerror());
  PVDatatypeLibrary* library = open ? open(kDatatypeLibraryVersion, &pvLoadMessage) : nullptr;
  if (library) return library;
  // Only a refused module is closed: the code behind a returned library lives in the module, which
  // must stay loaded.
  dlclose(module);
  return refuse(file, open ? "the module is of another version" : lookUpError, why);
}
