#pragma once

#include "platform/com/pvcomtypes.h"

#include <optional>
#include <string_view>

class IQFTMapper;

// The class of a declared control: its ProgID's class when it has one that
// is registered, else the class id text; none when neither gives one.
std::optional<CLSID> pvResolveClassId(std::u16string_view progId, std::u16string_view classIdText);

// The process's one forms mapper, made on first use; null while it cannot be
// made (every call tries again). No new reference.
IQFTMapper* pvFormsMapper();
// Releases the mapper at shutdown.
void pvReleaseFormsMapper();
