#pragma once

#include "platform/com/pvunknown.h"

#include <span>
#include <string_view>

// The classes the import serves: the seven of its type library and the
// document layer's Application, each with its ProgIDs and maker.
struct PVImportClass {
  const CLSID& clsid;
  std::u16string_view progId;             // versioned
  std::u16string_view independentProgId;
  std::u16string_view description;
  HRESULT (*make)(REFIID riid, void** object);
};
std::span<const PVImportClass> pvImportClasses();

// Writes and removes the classes' keys and the type library's registration
// under the module's path.
HRESULT pvRegisterImportServer(std::u16string_view modulePath);
HRESULT pvUnregisterImportServer();

// Serves every class to this process alone (CoRegisterClassObject), as a
// test or a tool that links the import does without the module.
HRESULT pvRegisterImportClasses();
void pvRevokeImportClasses();
