#pragma once

#include "base/core/pvtypes.h"
#include "engine/settings/pvstartupsettings.h"

#include <string>

// The outside program a setting names. When the setting is empty the user
// is asked for one, the message being the chooser's title, and the choice
// is kept in the setting and written to the configuration under the
// variable's name. Empty when there is none.
std::u16string pvProgramFromSetting(PVSettingText& setting, const PVWChar* variable, PVUInt16 titleMessage);
