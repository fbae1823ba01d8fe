#pragma once

#include "base/core/pvtypes.h"

// What an interactive find tells the find and replace pane and asks of it.
class PVFindFeedback {
public:
  virtual ~PVFindFeedback() = default;
  // Whether a find that ends without a match is to be reported.
  virtual void SetReportFailure(bool report) = 0;
  // A yes-or-no question by message number (continue from the other end?).
  virtual bool AskContinue(PVUInt16 message) = 0;
};
