/*
 * Turns a PVVbFailure into the EXCEPINFO and HRESULT that a dispatch caller expects, filling in
 * default texts for empty fields.
 */
#include "platform/script/vbscript/pvvbexcepinfo.h"

#include "platform/com/pvbstr.h"
#include "platform/script/vbscript/pvvberrors.h"

SCODE pvVbErrorCode(long number) {
  // Division by zero, 11, becomes 0x800A000B; 0, negative and larger numbers skip this.
  if (number > 0 && number <= 0xFFFF) return static_cast<SCODE>(0x800A0000UL | static_cast<unsigned long>(number));
  return static_cast<SCODE>(number);
}

std::u16string pvVbFailureText(const PVVbFailure& failure) {
  std::u16string text = failure.description.empty() ? std::u16string(pvVbErrorText(failure.number)) : failure.description;
  if (text.empty()) text = u"Unknown runtime error";
  if (!failure.name.empty()) text += u": '" + failure.name + u"'";
  return text;
}

HRESULT pvVbFailureToException(const PVVbFailure& failure, EXCEPINFO* exception) {
  if (!exception) return DISP_E_EXCEPTION;
  *exception = EXCEPINFO{};
  // The caller takes over both strings and must free them.
  exception->bstrSource = pvAllocBstr(failure.source.empty() ? std::u16string(kPVVbRuntimeErrorSource) : failure.source);
  exception->bstrDescription = pvAllocBstr(pvVbFailureText(failure));
  exception->scode = pvVbErrorCode(failure.number);
  return DISP_E_EXCEPTION;
}
