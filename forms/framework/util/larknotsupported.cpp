/*
 * One static object is thrown by pointer and recognised by its address, not by its type or text.
 * It passes itself to pvKeepFailure on construction and to pvReleaseKeptFailure on destruction.
 */
#include "forms/framework/util/larknotsupported.h"

#include "base/core/pvkeptfailures.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"

LarkNotSupportedFailure gLarkNotSupported;

LarkNotSupportedFailure::LarkNotSupportedFailure() : Failure(kSpecific) { pvKeepFailure(this); }

LarkNotSupportedFailure::~LarkNotSupportedFailure() { pvReleaseKeptFailure(this); }

// Read when first asked: the string table is not there while the module loads.
const PVWChar* LarkNotSupportedFailure::GetDescription() {
  if (m_description.empty()) m_description = LarkToUtf16(LarkString(kText));
  return m_description.c_str();
}

void LarkThrowNotSupported() {
  pvSetFailure(&gLarkNotSupported);
  // Thrown as Failure*, so a handler for the derived pointer type would not match.
  throw static_cast<Failure*>(&gLarkNotSupported);
}

bool LarkIsNotSupported(const Failure* failure) { return failure == &gLarkNotSupported; }
