#pragma once

#include "platform/com/pvtypeinfo.h"
#include "platform/com/pvtypelibdata.h"

#include <mutex>
#include <string_view>

// The type library of an in-process server, written as data: loadable by
// its registration from the moment the server is loaded, read once when
// first asked for, registered under the module's path.
class PVServerTypeLib {
public:
  explicit PVServerTypeLib(const PVTlLibrary& data);
  PVServerTypeLib(const PVServerTypeLib&) = delete;
  PVServerTypeLib& operator=(const PVServerTypeLib&) = delete;

  HRESULT Register(std::u16string_view modulePath) const;
  // S_OK also when it was not registered.
  HRESULT Unregister() const;
  // The type information of an interface of the library, owned by the
  // library; null when it has none.
  ITypeInfo* TypeInfo(REFGUID guid) const;

private:
  ITypeLib* Loaded() const;

  const PVTlLibrary& data_;
  mutable std::once_flag loading_;
  mutable ITypeLib* loaded_ = nullptr;
};
