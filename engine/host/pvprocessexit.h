#pragma once

// Ends the process with a code. The function can be replaced, so that tests
// see the code instead of the process ending; a replacement must not return
// (it throws), but callers stop their work after the call in any case.
using PVExitFunction = void (*)(int code);

void pvExitProcess(int code);
// Installs the function (null: the standard exit); returns the one it replaces.
PVExitFunction pvSetExitFunction(PVExitFunction function);
