#pragma once

#include "platform/com/pvcomtypes.h"

#include <memory>
#include <string_view>

// Automation strings: UTF-16 with their byte length in the four bytes before
// the first character and a terminating zero after the last, so they may hold
// zeros of their own. A null BSTR is the empty string to every reader.
// Allocation failure gives null.
BSTR SysAllocString(const OLECHAR* text);
// `length` characters from `text`; null text gives that many zeros.
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
void SysFreeString(BSTR text);
UINT SysStringLen(BSTR text);
UINT SysStringByteLen(BSTR text);

// Our own helpers over them.
inline BSTR pvAllocBstr(std::u16string_view text) {
  return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}
inline std::u16string_view pvBstrView(BSTR text) { return std::u16string_view(text, SysStringLen(text)); }

// Owns one BSTR and frees it when it goes.
struct PVBstrFree {
  void operator()(OLECHAR* text) const { SysFreeString(text); }
};
using PVBstrPtr = std::unique_ptr<OLECHAR, PVBstrFree>;
