#include "model/writer/pvwritefailure.h"

#include "base/core/pvformat.h"

const PVWChar* PVWriteFailure::GetDescription() {
  pvFormatMessageString(description_, message_, insert_.c_str());
  return description_.c_str();
}

void pvRefuseToWrite(PVUInt16 message, std::u16string insert) {
  Failure* failure = new PVWriteFailure(message, std::move(insert));
  pvSetFailure(failure);
  throw failure;
}
