#pragma once

#include "platform/com/pvunknown.h"

#include <string>

// The forms server the program brings with it: quenta4-forms.so in
// lib/quenta beside the installed program, or in the lib folder of the build
// the program runs from. Empty when neither is there.
std::string pvBundledFormsServerPath();

// At start-up: the bundled server is registered when the form control's
// ProgID is missing or its class names another module. S_FALSE when there
// was nothing to do (or no bundled server).
HRESULT pvEnsureFormsServerRegistered();

// -RegServer and -UnregServer: the bundled server's own entry points; S_FALSE without one.
HRESULT pvRunFormsServerRegistration(bool registering);
