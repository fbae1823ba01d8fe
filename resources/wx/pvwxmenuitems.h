#pragma once

#include "resources/pvmenuresource.h"

#include <functional>
#include <vector>

class wxMenu;
class wxMenuBar;

// Puts one command of a menu resource into a menu: each window decides the
// item's id, kind, image and state.
using PVWxMenuCommandAppender = std::function<void(wxMenu& menu, const PVMenuItem& command)>;

// The items of a menu resource in order: separators as they stand, popups
// as sub-menus, each command through `append`.
void pvAppendMenuItems(wxMenu& menu, const std::vector<PVMenuItem>& items, const PVWxMenuCommandAppender& append);

// A menu bar with one menu for each popup of the resource.
wxMenuBar* pvMakeResourceMenuBar(const std::vector<PVMenuItem>& popups, const PVWxMenuCommandAppender& append);
