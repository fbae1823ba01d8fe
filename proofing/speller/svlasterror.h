#pragma once

#include <string>

// The module-wide record of the last file-system failure: an internal code,
// a severity and a message of at most 260 characters. It is kept for
// diagnosis and never reported through the request protocol.
namespace sv {

struct SVLastError {
  int code = 0;
  int severity = 0;
  std::string message;
};

// The internal code of an operating-system error number.
int svErrorCode(int osError);
void svRecordFailure(int osError, const std::string& message);
SVLastError svLastError();

}  // namespace sv
