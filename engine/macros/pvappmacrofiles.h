#pragma once

#include "engine/macros/pvenginemacros.h"

#include <vector>

class PVAppCustomization;
class PVResourceList;
struct PVStartupSettings;

// The macro resources of an application macro list, in list order; an entry
// of kind "QUENTA_USER_MACROS" is the login user's.
std::vector<PVMacroResource> pvMacroResources(const PVResourceList& macroList);

// The application's macro list from the start-up settings: the macro file,
// the login user's copy of it in the per-user folder, the further files of
// the custom macro folder with the custom extension, then the content
// server's.
const PVResourceList& pvBuildAppMacroList(PVAppCustomization& customization, const PVStartupSettings& settings);
