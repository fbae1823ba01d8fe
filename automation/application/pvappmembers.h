#pragma once

#include "automation/pvautomationobject.h"

#include <span>

class PVApplicationObj;

// The members of _Application, by concern; PVApplicationObj::Members joins them.
using PVAppMember = PVMember<PVApplicationObj>;
using PVAppMembers = std::span<const PVAppMember>;

PVAppMembers pvAppObjectMembers();    // the objects handed out
PVAppMembers pvAppProgramMembers();   // the main window, the program, the shell's switches, exit
PVAppMembers pvAppMacroMembers();     // macros, help and commands
PVAppMembers pvAppDialogMembers();    // the message boxes and the prompt
PVAppMembers pvAppFileMembers();      // files, URLs, users, documents and changed-node keys
PVAppMembers pvAppEventMembers();     // the data of the event being handled
