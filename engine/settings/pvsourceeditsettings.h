#pragma once

#include "sourcesettings/srceditcolourtable.h"
#include "sourcesettings/srceditsettings.h"

struct PVStartupSettings;

// The source view's settings and colours as the start-up settings hold them.
SrcEditSettings pvSourceEditSettings(const PVStartupSettings& settings);
SrcEditColourTexts pvSourceColourTexts(const PVStartupSettings& settings);
// Rebuilds the program-wide colour table of the source view from the settings.
void pvBuildSourceColourTableFrom(const PVStartupSettings& settings);
