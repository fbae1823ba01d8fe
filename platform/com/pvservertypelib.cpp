/*
 * Offers a server's type library data to the loader on construction, loads it once on first need,
 * and registers, unregisters and searches it.
 */
#include "platform/com/pvservertypelib.h"

#include "platform/com/pvtypelib.h"

#include <string>

PVServerTypeLib::PVServerTypeLib(const PVTlLibrary& data) : data_(data) { pvAddTypeLibResource(data); }

ITypeLib* PVServerTypeLib::Loaded() const {
  std::call_once(loading_, [this] {
    // A failed load is final: call_once does not run again, and later calls get null.
    if (FAILED(pvLoadTypeLibData(data_, &loaded_))) loaded_ = nullptr;
  });
  return loaded_;
}

HRESULT PVServerTypeLib::Register(std::u16string_view modulePath) const {
  ITypeLib* loaded = Loaded();
  if (!loaded) return E_UNEXPECTED;
  // The view need not end in a zero character, which c_str() supplies.
  const std::u16string path(modulePath);
  return RegisterTypeLib(loaded, path.c_str(), u"");
}

HRESULT PVServerTypeLib::Unregister() const {
  const HRESULT hr = UnRegisterTypeLib(data_.libid, data_.majorVersion, data_.minorVersion, data_.lcid, SYS_WIN64);
  return hr == TYPE_E_LIBNOTREGISTERED ? S_OK : hr;
}

ITypeInfo* PVServerTypeLib::TypeInfo(REFGUID guid) const {
  ITypeLib* loaded = Loaded();
  ITypeInfo* info = nullptr;
  if (!loaded || FAILED(loaded->GetTypeInfoOfGuid(guid, &info))) return nullptr;
  // The library keeps its type informations as long as itself.
  info->Release();
  // The caller gets a borrowed pointer and must not release it.
  return info;
}
