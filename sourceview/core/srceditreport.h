#pragma once

#include <string>

// The text of an editor result code (a message number), "Undefined error
// <code>" for a number without a text.
std::u16string srcEditResultText(int code);
// Shows the text of an editor result code (a message number) in a warning
// box when asked, "Undefined error <code>" for a number without a text;
// gives the code back either way.
int srcEditReportError(int code, bool show);
