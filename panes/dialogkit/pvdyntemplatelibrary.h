#pragma once

#include "panes/dialogkit/pvdyntemplate.h"

#include <string>
#include <string_view>

// Dialog layouts kept by name, for kit dialogs that stand for a named
// dialog instead of building their own template: their items bind to the
// named layout's controls by control id.
void pvRegisterDynTemplate(std::u16string name, PVDynTemplate layout);
// Null when no layout has the name.
const PVDynTemplate* pvFindDynTemplate(std::u16string_view name);
void pvForgetDynTemplates();
