#pragma once

#include "base/core/pvfailure.h"

// A change of the source text that the editor refused (a line that would
// grow too long, memory running out): the text is as it was before.
class PVSourceEditFailure : public Failure {
public:
  explicit PVSourceEditFailure(int code) : Failure(kSpecific, 0), code_(code) {}
  Failure* Clone() const override { return new PVSourceEditFailure(*this); }
  // The text of the editor's result code.
  const PVWChar* GetDescription() override;
  int GetCode() const { return code_; }

private:
  int code_;
};
