#pragma once

// The message boxes of the Page Setup dialog, over the user interface in
// force, with a text of the server's string table (pvpagesetupstrings.h).
// The OK box's answer is dropped; the question answers true for OK.
void pageSetupMessage(int stringId);
bool pageSetupQuestion(int stringId);
