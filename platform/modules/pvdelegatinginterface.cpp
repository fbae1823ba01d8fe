/*
 * Passes the shared operations to the delegate, or reports a missing object or a null text without
 * one. The delegate is held without a reference, so it must outlive the calls made through this
 * object.
 */
#include "platform/modules/pvdelegatinginterface.h"

int PVDelegatingInterface::QueryInterface(const char* version, PVComponentInterface** out) {
  return delegate_ ? delegate_->QueryInterface(version, out) : kPVComponentMissingObject;
}

const char* PVDelegatingInterface::GetVersionString() { return delegate_ ? delegate_->GetVersionString() : nullptr; }

const char* PVDelegatingInterface::GetDescription() { return delegate_ ? delegate_->GetDescription() : nullptr; }

int PVDelegatingInterface::Invoke(int operation, void* argument) {
  return delegate_ ? delegate_->Invoke(operation, argument) : kPVComponentMissingObject;
}

int PVDelegatingInterface::SetHost(PVComponentInterface* host) {
  return delegate_ ? delegate_->SetHost(host) : kPVComponentMissingObject;
}

int PVDelegatingInterface::Release() {
  // The object is gone after the delete, so the last release returns a literal 0 and does not read
  // count_ again.
  if (--count_ > 0) return count_;
  delete this;
  return 0;
}
