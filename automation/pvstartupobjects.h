#pragma once

#include "platform/com/pvdispatch.h"

// The automation objects made at start-up and kept for the life of the
// process, with an IUnknown and an IDispatch pointer to each; objects of
// kinds that do not exist yet stay empty.
struct PVStartupObject {
  PVComPtr<IUnknown> unknown;
  PVComPtr<IDispatch> dispatch;
};

struct PVStartupObjects {
  PVStartupObject application;
  PVStartupObject selection;
  PVStartupObject documents;
  PVStartupObject activeDocument;
  PVStartupObject resourceManager;
  DWORD activeRegistration = 0;  // the Application object's entry in the running object table
};

PVStartupObjects& pvStartupObjects();

// Start-up: the Application object through its class object, registered as
// the active object of its coclass, and the objects scripts know by name:
// Documents, Selection, ResourceManager and the ActiveDocument that follows the active
// document. Needs the class objects registered.
HRESULT pvCreateAutomationObjects();
// Exit: the running-object-table entry revoked and every kept reference released.
void pvReleaseAutomationObjects();
