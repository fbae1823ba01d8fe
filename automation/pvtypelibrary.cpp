#include "automation/pvtypelibrary.h"

#include "automation/pvautomationids.h"
#include "platform/com/pvtypelib.h"

void pvProvideQuentaTypeLib() { pvAddTypeLibResource(pvQuentaTypeLibrary()); }

ITypeLib* pvQuentaTypeLib() {
  static ITypeLib* loaded = nullptr;
  if (loaded) return loaded;
  pvProvideQuentaTypeLib();
  // Kept until the process ends; a library not yet registered is asked for again.
  if (FAILED(LoadRegTypeLib(LIBID_Quenta, kQuentaLibMajor, kQuentaLibMinor, kQuentaLibLocale, &loaded)))
    loaded = nullptr;
  return loaded;
}

ITypeInfo* pvQuentaTypeInfo(REFGUID guid) {
  ITypeLib* library = pvQuentaTypeLib();
  if (!library) return nullptr;
  ITypeInfo* info = nullptr;
  if (FAILED(library->GetTypeInfoOfGuid(guid, &info))) return nullptr;
  // The library keeps its type informations as long as itself.
  info->Release();
  return info;
}
