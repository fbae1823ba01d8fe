#pragma once

#include "platform/com/pvguid.h"

// The class and type library of the page set-up server.
inline constexpr GUID LIBID_PAGESMITHLib = pvGuid("43A4C720-65C6-11D5-BCFE-A9054AB29C79");
inline constexpr CLSID CLSID_Setup = pvGuid("43A4C72E-65C6-11D5-BCFE-A9054AB29C79");
inline constexpr IID IID_ISetup = pvGuid("43A4C72D-65C6-11D5-BCFE-A9054AB29C79");
