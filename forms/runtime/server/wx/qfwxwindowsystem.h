#pragma once

// Lends the toolkit's windows to the form control (once; later calls do nothing).
void qfInstallWxWindowSystem();
