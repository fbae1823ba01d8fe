#pragma once

#include "platform/com/pvcomtypes.h"

#include <string_view>

class PVInvokeArgs;

// Alert, Confirm and MessageBox as the Application and a document's
// DocumentHost both answer them: the text, the optional title (a string
// when given) and the style, shown by the box the object's own rules choose.
using PVShowMessageBox = int (*)(std::u16string_view text, std::u16string_view title, unsigned style);

HRESULT pvAlertMember(PVInvokeArgs& args, PVShowMessageBox show);
// True when answered with OK.
HRESULT pvConfirmMember(PVInvokeArgs& args, PVShowMessageBox show);
// The box's answer; the style is the second argument.
HRESULT pvMessageBoxMember(PVInvokeArgs& args, PVShowMessageBox show);
