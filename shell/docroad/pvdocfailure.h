#pragma once

#include "base/core/pvfailure.h"

#include <string>

// A failure of the document road whose description is a message with up to
// two inserts (a path, a reason).
class PVDocFailure : public Failure {
public:
  PVDocFailure(PVUInt16 message, std::u16string first = {}, std::u16string second = {})
      : Failure(kSpecific), message_(message), first_(std::move(first)), second_(std::move(second)) {}
  Failure* Clone() const override { return new PVDocFailure(*this); }
  const PVWChar* GetDescription() override;

  PVUInt16 GetMessage() const { return message_; }

private:
  PVUInt16 message_;
  std::u16string first_, second_;
  std::u16string description_;
};

// Raises the failure as the current one (the dispatcher reports and clears it).
[[noreturn]] void pvThrowDocFailure(PVUInt16 message, std::u16string first = {}, std::u16string second = {});
