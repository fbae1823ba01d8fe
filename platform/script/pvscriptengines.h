#pragma once

#include "platform/com/pvcomtypes.h"

// The script engines of this program as classes of the class registry:
// "JScript" (on Duktape) and "VBScript" (our interpreter). Registering serves their class objects to this
// process and writes their ProgIDs into the class registry in force (when
// there is one), as an installation registers them; revoking withdraws the
// class objects.
HRESULT pvRegisterScriptEngines();
void pvRevokeScriptEngines();
