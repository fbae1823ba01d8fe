#pragma once

#include "platform/com/pvcomtypes.h"

class PVApplicationObj;

// The class objects of the coclasses Application and Global, registered as
// a local server with multiple use (so that they serve creations inside the
// process too). Application's holds the process's one Application object,
// made with it and handed to every creation; Global's makes a new Global
// object for each. Both refuse aggregation.
HRESULT pvRegisterAutomationClassObjects();
// Revokes both; the Application object goes with its class object.
void pvRevokeAutomationClassObjects();
// The one Application object while its class object is registered, else null.
PVApplicationObj* pvApplicationObject();
