#pragma once

#include "platform/com/pvunknown.h"

#include <span>
#include <string>
#include <string_view>

// The class registry entries of one class of an in-process server.
struct PVServerClass {
  CLSID clsid;
  std::u16string_view progId;             // versioned: "Library.Class.1"
  std::u16string_view independentProgId;  // "Library.Class"
  std::u16string_view description;
  std::span<const GUID> categories = {};  // implemented component categories
  bool programmable = false;              // marked as an automation class
};

// What the classes of one server share.
struct PVServerModule {
  std::u16string_view path;      // the module's absolute path
  const GUID* typeLib = nullptr; // the type library that describes the classes
  const GUID* appId = nullptr;   // the application the classes belong to
  std::u16string_view threadingModel = u"Apartment";
  bool currentVersion = true;    // the independent ProgID names the versioned one as CurVer
};

// Writes the class's keys: both ProgIDs (with the versioned one as CurVer
// unless the module says not), and the class key rewritten whole with its
// ProgIDs, InprocServer32 (the module and its threading model), TypeLib, AppID, Programmable and categories.
// E_UNEXPECTED without a class registry.
HRESULT pvRegisterServerClass(const PVServerClass& serverClass, const PVServerModule& module);
// Removes what pvRegisterServerClass wrote; keys already gone are no failure.
HRESULT pvUnregisterServerClass(const PVServerClass& serverClass);

// The application id key "Classes\AppID\{...}" named `name`, and the key of
// the module's file name that points at it. Unregistering removes both and
// keeps the AppID key itself.
HRESULT pvRegisterAppId(REFGUID appId, std::u16string_view name, std::u16string_view modulePath);
HRESULT pvUnregisterAppId(REFGUID appId, std::u16string_view modulePath);

// The absolute path of the shared library or program that holds `address`;
// empty when it cannot be told.
std::u16string pvModulePathOf(const void* address);

// Loads the in-process server at the path and runs its DllRegisterServer
// (registering) or DllUnregisterServer against the class registry in force,
// with its answer in hr. False, with the reason in error, when the module
// cannot be found or loaded or lacks the entry point. The module stays
// loaded: its objects' code may still be referred to from static destructors.
bool pvRunServerRegistration(const char* library, bool registering, HRESULT& hr, std::string& error);
