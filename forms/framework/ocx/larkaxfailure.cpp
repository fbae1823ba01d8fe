/*
 * Turns a failed HRESULT into a thrown LarkAxFailure, whose message is built from the property
 * name and code when asked for.
 */
#include "forms/framework/ocx/larkaxfailure.h"

#include "base/core/pvformat.h"
#include "forms/framework/larktext.h"

const PVWChar* LarkAxFailure::GetDescription() {
  const std::u16string name = LarkToUtf16(property_);
  pvFormatMessageString(description_, kMessage, name.c_str(), static_cast<unsigned>(code_));
  // The text is kept in a member so that the returned pointer outlives this call.
  return description_.c_str();
}

void LarkAxCheck(HRESULT hr, const std::string& property) {
  if (SUCCEEDED(hr)) return;
  pvThrowFailure(new LarkAxFailure(property, hr));
}
