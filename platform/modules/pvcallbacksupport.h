#pragma once

#include "platform/modules/pvdelegatinginterface.h"

#include <functional>
#include <string>

// The interface that the editor offers to the container-support module for
// embedded controls: the module calls back through it to run editor commands.
class PVCallbackSupport final : public PVDelegatingInterface {
public:
  static constexpr const char* kVersion = "Wendamar.OCX-Callback-Support.970514-114409.1.0";
  // Invoke operation that asks the editor to update its embedded controls.
  static constexpr int kUpdateControls = 1;
  static constexpr int kUpdateControlsCommand = 357;

  using Dispatch = std::function<void(int command, const std::u16string& value)>;
  explicit PVCallbackSupport(Dispatch dispatch) : dispatch_(std::move(dispatch)) {}

  // Itself (one more reference) for its own version; 0x4001 for another, 0x801 without out.
  int QueryInterface(const char* version, PVComponentInterface** out) override;
  const char* GetVersionString() override { return kVersion; }
  const char* GetDescription() override { return "Editor callbacks for embedded controls"; }
  int Invoke(int operation, void* argument) override;

private:
  Dispatch dispatch_;
};
