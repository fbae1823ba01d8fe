#pragma once

#include "platform/com/pvguid.h"

#include <optional>

class PVRegistry;
class wxWindow;

// The Insert Object dialog: the embeddable classes of the class registry by
// name, one to choose. With none registered it says so (message 63261) and
// chooses nothing.
std::optional<CLSID> LarkWxChooseInsertable(wxWindow* parent, const PVRegistry& registry);
