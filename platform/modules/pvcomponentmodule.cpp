/*
 * Opens shared libraries, looks up their entry function and wraps the attached root interface. A
 * load runs from dlopen through dlsym to the wrapper's constructor, which attaches; its destructor
 * detaches and then closes an owned library. The text of the latest failure stays in one string
 * shared by all modules, and a later success does not clear it.
 */
#include "platform/modules/pvcomponentmodule.h"

#include "platform/text/pvutf.h"

#include <cstring>
#include <dlfcn.h>

namespace {

std::string lastError;

// dlerror gives a text once and then forgets it, so it is copied at once.
void noteError() {
  const char* text = dlerror();
  lastError = text ? text : "";
}

}  // namespace

PVComponentModule::PVComponentModule(void* ownedLibrary, PVComponentEntry entry, int* status)
    : library_(ownedLibrary), entry_(entry) {
  *status = entry_(&root_, 1);
  // Only bit 0 counts as failure: 0x11 & 1 is 1 and drops the root, 0x10 & 1 is 0 and keeps it.
  if (*status & 1) root_ = nullptr;
}

PVComponentModule::~PVComponentModule() {
  // Also runs after a refused attach, with root_ null. It must come before dlclose, because the
  // entry function lives in the library.
  entry_(&root_, 0);
  root_ = nullptr;
  if (library_) dlclose(library_);
}

int PVComponentModule::QueryInterface(const char* version, PVComponentInterface** out) {
  return root_ ? root_->QueryInterface(version, out) : kPVComponentMissingObject;
}

const char* PVComponentModule::GetVersionString() { return root_ ? root_->GetVersionString() : nullptr; }

const char* PVComponentModule::GetDescription() { return root_ ? root_->GetDescription() : nullptr; }

int PVComponentModule::Invoke(int operation, void* argument) {
  return root_ ? root_->Invoke(operation, argument) : kPVComponentMissingObject;
}

int PVComponentModule::SetHost(PVComponentInterface* host) {
  return root_ ? root_->SetHost(host) : kPVComponentMissingObject;
}

int pvLoadComponentModule(const std::u16string& path, std::unique_ptr<PVComponentModule>* out) {
  if (path.empty() || !out) return kPVComponentMissingArgument;
  // RTLD_NOW makes an unresolved symbol fail here and not in a later call.
  void* library = dlopen(pvToUtf8(path).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    noteError();
    return kPVComponentLoadFailed;
  }
  return pvAttachComponentModule(library, out, true);
}

int pvAttachComponentModule(void* library, std::unique_ptr<PVComponentModule>* out, bool freeOnFailure) {
  if (!library || !out) return kPVComponentMissingArgument;
  // Clears an older error, so that the text noted below belongs to this look-up.
  dlerror();
  void* symbol = dlsym(library, PV_COMPONENT_ENTRY_NAME);
  if (!symbol) {
    // Noted before dlclose, which could replace the text.
    noteError();
    if (freeOnFailure) dlclose(library);
    return kPVComponentLoadFailed;
  }
  PVComponentEntry entry;
  // Copies the bytes because standard C++ does not guarantee a cast from an object pointer to a
  // function pointer.
  std::memcpy(&entry, &symbol, sizeof entry);
  int status = kPVComponentOk;
  // Without freeOnFailure the wrapper gets no library, and closing it stays with the caller.
  auto module = std::make_unique<PVComponentModule>(freeOnFailure ? library : nullptr, entry, &status);
  if (status & 1) {
    // The module's destructor closes an owned library.
    lastError = "the module's entry function refused to attach";
    return kPVComponentLoadFailed;
  }
  *out = std::move(module);
  return kPVComponentOk;
}

std::string pvComponentModuleError() { return lastError; }

int pvReleaseInterface(PVComponentInterface* object) {
  if (!object) return kPVComponentMissingArgument;
  object->Dispose();
  return kPVComponentOk;
}

// A null string equals nothing, not even another null.
bool pvSameVersionString(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }
