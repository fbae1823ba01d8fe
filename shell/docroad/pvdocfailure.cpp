#include "shell/docroad/pvdocfailure.h"

#include "base/core/pvformat.h"

const PVWChar* PVDocFailure::GetDescription() {
  // The text is rebuilt in a member on each call, so the returned pointer lasts only until the
  // next call or the failure's end.
  pvFormatMessageString(description_, message_, first_.c_str(), second_.c_str());
  return description_.c_str();
}

void pvThrowDocFailure(PVUInt16 message, std::u16string first, std::u16string second) {
  Failure* failure = new PVDocFailure(message, std::move(first), std::move(second));
  pvSetFailure(failure);
  throw failure;
}
