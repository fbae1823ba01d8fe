#pragma once

#include "platform/modules/pvcomponentinterface.h"

#include <memory>
#include <string>

// A loaded component module: owns its root interface and, when it loaded the
// library itself, the library. Its shared operations go to the root interface.
class PVComponentModule final : public PVComponentInterface {
public:
  // Calls the entry function to attach; the status it gives goes to *status.
  // A failing status (bit 0 set) leaves no root interface.
  PVComponentModule(void* ownedLibrary, PVComponentEntry entry, int* status);
  // Takes the root interface back through the entry function and closes the
  // library when owned.
  ~PVComponentModule();
  PVComponentModule(const PVComponentModule&) = delete;
  PVComponentModule& operator=(const PVComponentModule&) = delete;

  PVComponentInterface* GetRoot() const { return root_; }

  int QueryInterface(const char* version, PVComponentInterface** out) override;
  const char* GetVersionString() override;
  const char* GetDescription() override;
  int Invoke(int operation, void* argument) override;
  int SetHost(PVComponentInterface* host) override;
  void Dispose() override { delete this; }

private:
  void* library_;
  PVComponentInterface* root_ = nullptr;
  PVComponentEntry entry_;
};

// Loads a shared library and attaches its module. Statuses: 0, 17 when the
// library, its entry function or the attach failed, 0x1001 without a name.
// The last system error of a failure is in pvComponentModuleError.
int pvLoadComponentModule(const std::u16string& path, std::unique_ptr<PVComponentModule>* out);
// Attaches the module of a library that is already open; with freeOnFailure
// the library is closed when that fails (and owned by the module otherwise).
int pvAttachComponentModule(void* library, std::unique_ptr<PVComponentModule>* out, bool freeOnFailure);
// The system's text for the last failed load or look-up; empty when none.
std::string pvComponentModuleError();

// Gives an interface back: 0x1001 for null, else 0.
int pvReleaseInterface(PVComponentInterface* object);
bool pvSameVersionString(const char* a, const char* b);
