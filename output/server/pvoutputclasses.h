#pragma once

#include "platform/com/pvguid.h"

// The classes and type library of the output sheet server.
inline constexpr GUID LIBID_PVOutputEnablerLib = pvGuid("868D7D95-9140-413E-8FB6-4CBFACDC690B");
inline constexpr CLSID CLSID_ActiveDocumentStyles = pvGuid("52A9AC34-1DCB-4543-928B-79E9EDD1BC20");
inline constexpr IID IID_IActiveDocumentStyles = pvGuid("F8FA32EC-6BD2-4AB6-BB9F-BFB19596A937");
inline constexpr CLSID CLSID_FOPShell = pvGuid("A9BDE10C-2DA6-4B18-B325-63B2507642DB");
inline constexpr IID IID_IFOPShell = pvGuid("5119FDF2-2B61-4BC2-B71B-ADE652C7699E");
