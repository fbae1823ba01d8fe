// A component module for the loader tests. Its root interface counts the
// attach and detach calls in a variable that the tests can read.
#include "platform/modules/pvcomponentinterface.h"

#include <cstring>

namespace {

class Root final : public PVComponentInterface {
public:
  int QueryInterface(const char* version, PVComponentInterface** out) override {
    *out = std::strcmp(version, GetVersionString()) == 0 ? this : nullptr;
    return *out ? 0 : kPVComponentUnknownVersion;
  }
  const char* GetVersionString() override { return "Test.Module.1.0"; }
  const char* GetDescription() override { return "loader test module"; }
  int Invoke(int operation, void* argument) override {
    // Operation 7 goes back to the host as its operation 1 and returns the host's status. Other
    // numbers are doubled, 21 giving 42, and so is 7 without a host, giving 14.
    if (host_ && operation == 7) return host_->Invoke(1, argument);
    return operation * 2;
  }
  int SetHost(PVComponentInterface* host) override {
    host_ = host;
    return 0;
  }
  // The root is a static object, so there is nothing to free.
  void Dispose() override {}

private:
  PVComponentInterface* host_ = nullptr;
};

Root root;

}  // namespace

extern "C" {
// C linkage keeps the plain name that dlsym looks for.
__attribute__((visibility("default"))) int pvTestModuleAttached = 0;
}

#ifndef PV_TEST_MODULE_noentry
// The noentry build leaves this function out, so the loader's look-up fails.
extern "C" __attribute__((visibility("default"))) int pvComponentEntry(PVComponentInterface** out, int attach) {
  if (!attach) {
    --pvTestModuleAttached;
    *out = nullptr;
    return 0;
  }
  // Counted before a refusal too, so the detach that follows brings the count back to 0.
  ++pvTestModuleAttached;
#ifdef PV_TEST_MODULE_refusing
  *out = &root;
  // Bit 0 is set, so this is a failure although *out was filled; the loader must drop that root.
  return 0x11;
#else
  *out = &root;
  return 0;
#endif
}
#endif
