#pragma once

#include "platform/com/pvdispatch.h"
#include "platform/script/vbscript/pvvbfailure.h"

#include <string>

// The language's error code of an error number: its own numbers travel as
// 0x800A0000 + number, others (such as HRESULTs raised by Err.Raise) as they are.
SCODE pvVbErrorCode(long number);

// The report's text of a failure: its description (the number's own text
// when it has none) and the name it is about.
std::u16string pvVbFailureText(const PVVbFailure& failure);

// Fills the exception of a dispatch call that failed (when the caller gave
// one) and answers DISP_E_EXCEPTION.
HRESULT pvVbFailureToException(const PVVbFailure& failure, EXCEPINFO* exception);
