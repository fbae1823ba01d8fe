#pragma once

#include "platform/com/pvguid.h"

// The classes and interfaces of the QFDataSourceLib server.
inline constexpr CLSID CLSID_QFDataSource = pvGuid("1C55CC8D-02C4-4965-B2FB-E96206D46FEE");
inline constexpr CLSID CLSID_QFDataWizard = pvGuid("2A131D90-7262-4147-BE22-73CABF912165");
inline constexpr GUID LIBID_QFDataSourceLib = pvGuid("6F55D776-9718-4860-85C7-2B1BF36380B5");
inline constexpr IID IID_IQFDataSource = pvGuid("DC352100-C8E3-48FE-9E60-81951611D827");
inline constexpr IID IID_IQFDSColumnReader = pvGuid("1AEBE5F3-D1F6-4CEE-A4D6-60985CA791DB");
inline constexpr IID IID_IQFDSColumnNames = pvGuid("61E76DEE-5567-493D-9B8F-1A57E0309A9B");
inline constexpr IID IID_IQFDataWizard = pvGuid("30987CA9-C20A-4638-AC6B-2599D2FDB1C4");
