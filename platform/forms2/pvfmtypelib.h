#pragma once

#include "platform/com/pvtypelibdata.h"

#include <string_view>

// The forms library: the frame, collection, control and page interfaces,
// the events, a class per control kind and the fm... constants.
const PVTlLibrary& pvFmTypeLibrary();
// The type information of an interface or class of the library.
HRESULT pvFmTypeInfoOf(REFGUID guid, ITypeInfo** info);

// Makes the control kinds creatable in this process by class id and ProgID
// ("Forms.TextBox.1" ...) and records them and their library in the class
// registry, the library under the module's path.
HRESULT pvRegisterFormsClasses(std::u16string_view modulePath);
// Only the first: the kinds creatable in this process, nothing recorded.
HRESULT pvRegisterFormsClassObjects();
void pvRevokeFormsClasses();
