#pragma once

#include "engine/macros/pvenginemacros.h"

#include <string_view>
#include <vector>

// The application's macro files that exist, in load order: the macro file,
// the login user's copy of it in the per-user folder (a user resource), then
// every file with the extension in the folder, by name. Files that are not
// there are left out, so that a start without them loads an empty set.
std::vector<PVMacroResource> pvAppMacroResources(std::u16string_view macroFile, std::u16string_view folder,
                                                 std::u16string_view extension);
