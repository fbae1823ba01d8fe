#pragma once

#include "base/core/pvfailure.h"

#include <string>

// No target of the chain carries the command out (message 63060).
class PVUnknownCommandFailure : public Failure {
public:
  static constexpr PVUInt16 kMessage = 63060;

  explicit PVUnknownCommandFailure(PVInt32 commandId) : Failure(kSpecific), commandId_(commandId) {}
  Failure* Clone() const override { return new PVUnknownCommandFailure(*this); }
  const PVWChar* GetDescription() override;

  PVInt32 GetCommandId() const { return commandId_; }

private:
  PVInt32 commandId_;
  std::u16string description_;
};

// Raises the failure for a command whose operation belongs to a part of the
// program that is not here: the command is reported as one nothing carries out.
[[noreturn]] void pvThrowUnknownCommand(PVInt32 commandId);
