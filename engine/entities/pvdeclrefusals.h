#pragma once

#include "base/core/pvfailure.h"
#include "base/core/pvformat.h"
#include "platform/ui/pvmessageboxes.h"

#include <string>

// The text of a declaration's string argument or field; empty for none.
inline std::u16string pvDeclText(const PVWChar* text) { return text ? std::u16string(text) : std::u16string(); }

// The refusals of the declaration commands: the default failure, which the
// command dispatch reports silently, after the numbered message when one is
// named.

[[noreturn]] inline void pvRefuseDeclaration() { pvThrowDefaultFailure(); }

template <class... A>
[[noreturn]] void pvRefuseDeclarationWith(PVUInt16 message, const A&... inserts) {
  std::u16string text;
  pvErrorBox(pvFormatMessageString(text, message, inserts...).c_str());
  pvRefuseDeclaration();
}
