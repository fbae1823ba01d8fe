#pragma once

#include "base/core/pvfailure.h"

#include <string>

// A write refused because a node cannot be written as markup that reads back
// as it stands (a comment holding "--", a second root element ...). Raised
// before any byte reaches the file: the file on disk keeps its content. The
// description is a numbered message with up to one insert.
class PVWriteFailure : public Failure {
public:
  explicit PVWriteFailure(PVUInt16 message, std::u16string insert = {})
      : Failure(kSpecific, 0), message_(message), insert_(std::move(insert)) {}
  Failure* Clone() const override { return new PVWriteFailure(*this); }
  const PVWChar* GetDescription() override;

  PVUInt16 GetMessage() const { return message_; }

private:
  PVUInt16 message_;
  std::u16string insert_;
  std::u16string description_;
};

[[noreturn]] void pvRefuseToWrite(PVUInt16 message, std::u16string insert = {});
