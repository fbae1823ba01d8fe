#pragma once

// Hands the FTP sessions' completions and password prompts to the window
// thread's event loop, and shows a progress dialog with Cancel while a
// blocking FTP download runs.
void pvInstallWxFtpSessions();
