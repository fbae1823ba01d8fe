#pragma once

#include "platform/com/pvvariant.h"

#include <string>

class PVCmdTarget;
class PVCommand;

// The common steps of the automation methods.

// Makes the text the calling thread's error info (null interface id, no
// source, no help) and gives E_FAIL for the method to return.
HRESULT pvReportAutomationError(const char16_t* text);

// Passes the command to the target's chain when there is a target; S_OK in
// every case, whatever the command did.
HRESULT pvAutomationDispatch(PVCmdTarget* target, PVCommand& command);
// A command of that id without a value; id 0 does nothing.
HRESULT pvAutomationDispatchId(PVCmdTarget* target, int id);

// Whether an optional argument was given: a missing one comes as the error
// DISP_E_PARAMNOTFOUND, and Null counts as not given too; Empty is given.
bool IsOptionalArgPresent(const VARIANT& v);
// A given optional number is converted in place to a long and stored in out
// (E_INVALIDARG when it cannot be); one not given leaves out as it was.
HRESULT pvVariantToLong(VARIANT& v, LONG& out);
// A given optional text is stored in out (E_INVALIDARG unless a string); one
// not given leaves out as it was.
HRESULT pvOptionalText(const VARIANT& v, std::u16string& out);
