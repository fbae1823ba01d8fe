#pragma once

#include "platform/com/pvunknown.h"

#include <string_view>

// The server's type library, QACFileReadLib 1.0: its classes only.
HRESULT pvRegisterQacTypeLib(std::u16string_view modulePath);
HRESULT pvUnregisterQacTypeLib();
