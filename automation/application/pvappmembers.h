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

// The drop members the Document object shares with _Application
// (pvappeventmembers.cpp). A format given as a number or a clipboard format
// name joins the accepted drop formats; false when it names none.
bool pvAcceptDropFormat(VARIANT& format, BSTR formatName);
HRESULT pvGiveDropText(PVInvokeArgs& args);
HRESULT pvPutDropText(PVInvokeArgs& args);
HRESULT pvGiveDropDataObject(PVInvokeArgs& args);
void pvRefuseDrop();
