#pragma once

#include "resources/pvmenuresource.h"

#include <functional>
#include <vector>

class wxMenuBar;

// A menu bar of a menu resource; `windowId` gives each command's window id
// (the toolkit takes ids below 32767 only), the commands named in
// `checkCommands` are check items.
wxMenuBar* pvMakeResourceMenuBar(const std::vector<PVMenuItem>& popups, const std::function<int(int)>& windowId,
                                 const std::vector<int>& checkCommands);
