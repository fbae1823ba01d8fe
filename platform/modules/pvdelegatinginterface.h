#pragma once

#include "platform/modules/pvcomponentinterface.h"

#include <cstdint>

// The base of the interface objects that the program hands to modules: the
// shared operations go to a delegate, a second value rides along, and a
// reference count decides the object's life. Made with new; the last
// Release deletes it.
class PVDelegatingInterface : public PVComponentInterface {
public:
  PVDelegatingInterface() = default;
  PVDelegatingInterface(const PVDelegatingInterface&) = delete;
  PVDelegatingInterface& operator=(const PVDelegatingInterface&) = delete;

  int QueryInterface(const char* version, PVComponentInterface** out) override;
  const char* GetVersionString() override;
  const char* GetDescription() override;
  int Invoke(int operation, void* argument) override;
  int SetHost(PVComponentInterface* host) override;
  // Giving the interface back releases one reference.
  void Dispose() override { Release(); }

  PVComponentInterface* GetDelegate() const { return delegate_; }
  std::intptr_t GetValue() const { return value_; }
  void SetDelegate(PVComponentInterface* delegate) { delegate_ = delegate; }
  void SetValue(std::intptr_t value) { value_ = value; }
  int AddRef() { return ++count_; }
  // The count that remains; 0 when the object was deleted.
  int Release();

protected:
  virtual ~PVDelegatingInterface() = default;

private:
  PVComponentInterface* delegate_ = nullptr;
  std::intptr_t value_ = 0;
  int count_ = 1;
};
