#pragma once

// Shows the text of an editor result code (a message number) in a warning
// box when asked, "Undefined error <code>" for a number without a text;
// gives the code back either way.
int srcEditReportError(int code, bool show);
