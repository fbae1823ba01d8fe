#pragma once

#include "formsdata/datasource/pviqfdatasource.h"

// The classes and interfaces of the QFDataSourceLib server; the data
// source's own are those its users reach it by.
inline constexpr CLSID CLSID_QFDataWizard = pvGuid("2A131D90-7262-4147-BE22-73CABF912165");
inline constexpr GUID LIBID_QFDataSourceLib = pvGuid("6F55D776-9718-4860-85C7-2B1BF36380B5");
inline constexpr IID IID_IQFDataWizard = pvGuid("30987CA9-C20A-4638-AC6B-2599D2FDB1C4");
