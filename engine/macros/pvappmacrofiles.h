#pragma once

#include "engine/macros/pvenginemacros.h"

#include <string_view>
#include <vector>

// The application's macro files, in load order: the macro file, the login
// user's copy of it in the per-user folder (a user resource), then every
// file with the extension in the folder, by name. Files that are not there
// are left out, except the user's, which the first recorded macro makes.
std::vector<PVMacroResource> pvAppMacroResources(std::u16string_view macroFile, std::u16string_view folder,
                                                 std::u16string_view extension);
