#pragma once

// Makes the toolkit's dialogs those of the server's classes, unless some
// are set already (a test's).
void pvInstallWxExtrasDialogs();
