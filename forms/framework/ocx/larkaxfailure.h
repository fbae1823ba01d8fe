#pragma once

#include "base/core/pvfailure.h"
#include "platform/com/pvunknown.h"

#include <string>

// A hosted control refused to read or write one of its properties (message 63553).
class LarkAxFailure : public Failure {
public:
  static constexpr PVUInt16 kMessage = 63553;

  LarkAxFailure(std::string property, HRESULT code) : Failure(kSpecific), property_(std::move(property)), code_(code) {}
  Failure* Clone() const override { return new LarkAxFailure(*this); }
  const PVWChar* GetDescription() override;
  HRESULT GetCode() const { return code_; }

private:
  std::string property_;
  HRESULT code_;
  std::u16string description_;
};

// Raises the failure when the call failed.
void LarkAxCheck(HRESULT hr, const std::string& property);
