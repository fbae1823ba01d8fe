/*
 * Translates errno values into internal codes and keeps the latest failure in one function-local
 * static, which each new failure overwrites and readers receive as a copy.
 */
#include "proofing/speller/svlasterror.h"

#include <cerrno>

namespace sv {
namespace {

constexpr std::size_t kMaxMessage = 260;
constexpr int kFailureSeverity = 2;

SVLastError& record() {
  static SVLastError last;
  return last;
}

}  // namespace

int svErrorCode(int osError) {
  switch (osError) {
    case 0: return 0;
    case ENOENT: return 257;
    case ENOTDIR: return 258;
    case EACCES:
    case EPERM: return 259;
    case ENOMEM: return 2;
    default: return 262;
  }
}

void svRecordFailure(int osError, const std::string& message) {
  SVLastError& last = record();
  last.code = svErrorCode(osError);
  last.severity = kFailureSeverity;
  // The limit counts bytes, so a 300-byte message keeps its first 260.
  last.message = message.substr(0, kMaxMessage);
}

SVLastError svLastError() { return record(); }

}  // namespace sv
