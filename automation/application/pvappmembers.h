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

// Over the engine's drop state (pvappdropmembers.cpp). DropPoint: a new
// Range at the drop point, else at the active editor's selection, or null.
// MoveDropPoint: a Range of the active document becomes the drop point (the
// selection during a clipboard drop). DropRange: a new Range over the
// dropped content, or null. MouseOverNode: the node under the mouse in the
// active document when its editor allows structure edits, else null.
// DataObjectAsText: a data object's contents in the named format as UTF-8
// text; empty when it offers none.
HRESULT pvGiveDropPoint(PVInvokeArgs& args);
HRESULT pvMoveDropPoint(PVInvokeArgs& args);
HRESULT pvGiveDropRange(PVInvokeArgs& args);
HRESULT pvGiveMouseOverNode(PVInvokeArgs& args);
HRESULT pvGiveDataObjectAsText(PVInvokeArgs& args);
