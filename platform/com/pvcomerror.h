#pragma once

#include "platform/com/pvcomtypes.h"

#include <exception>

// A failed call through an interface, raised by callers that do not answer
// with the code themselves: the result and the interface it came through.
class PVComError : public std::exception {
public:
  PVComError(HRESULT hr, const IID& iid) : hr_(hr), iid_(iid) {}
  const char* what() const noexcept override { return "COM error"; }
  HRESULT Error() const { return hr_; }
  const IID& Interface() const { return iid_; }

private:
  HRESULT hr_;
  IID iid_;
};
