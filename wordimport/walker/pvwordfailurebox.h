#pragma once

#include "wordimport/walker/pvwordcall.h"

#include <string>

// The caption of the import's warning box for a failure code: the system's
// text for the code, "IDispatch error #n" for the codes objects define
// (0x80040200 to 0x8004FFFF), or "Unknown error 0x...".
std::u16string pvWordFailureCaption(HRESULT code);

// Shows a failed call in a warning box owned by no window: the error's
// description as text, the code's caption.
void pvShowWordFailure(const PVWordCallFailure& failure);
