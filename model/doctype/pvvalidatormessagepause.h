#pragma once

#include "model/doctype/pvvalidator.h"

// Lowers the validator's message level by one for a run of questions that
// must not talk to the author, and raises it again on every way out.
class PVValidatorMessagePause {
public:
  explicit PVValidatorMessagePause(PVValidator& validator) : validator_(validator) {
    validator_.SetMessageLevel(validator_.GetMessageLevel() - 1);
  }
  ~PVValidatorMessagePause() { validator_.SetMessageLevel(validator_.GetMessageLevel() + 1); }
  PVValidatorMessagePause(const PVValidatorMessagePause&) = delete;
  PVValidatorMessagePause& operator=(const PVValidatorMessagePause&) = delete;

private:
  PVValidator& validator_;
};
