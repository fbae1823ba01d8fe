#pragma once

#include "platform/com/pvunknown.h"

#include <string_view>

// The class registry entries of QFTForm and QFTCtrl and the type library,
// naming the module by its absolute path (anything else is refused).
HRESULT qfRegisterServer(std::u16string_view modulePath);
// Removes what qfRegisterServer wrote.
HRESULT qfUnregisterServer();
