#pragma once

#include "platform/com/pvcomtypes.h"

#include <string>
#include <string_view>

// The editor's server registration in the class registry: its two creatable
// classes (Application, then Global) with the ProgIDs product + ".Application"
// and product + ".Global", served by the program at modulePath (a full
// path), and then its type library.
HRESULT pvRegisterAutomationServer(std::u16string_view modulePath, std::u16string_view product);
// As pvRegisterAutomationServer, in the class registry's memory only: the
// caller saves it (the editor's start, once its first screen is painted).
HRESULT pvRecordAutomationServer(std::u16string_view modulePath, std::u16string_view product);
// Removes the two classes' ProgID and class keys (the CLSID key itself
// stays) and then the type library's.
HRESULT pvUnregisterAutomationServer(std::u16string_view product);

std::u16string pvApplicationProgId(std::u16string_view product);
std::u16string pvGlobalProgId(std::u16string_view product);
