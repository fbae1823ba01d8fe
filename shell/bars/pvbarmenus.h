#pragma once

#include "shell/workspace/pvdockingviewbase.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVCmdBar;
class PVDockingView;
class PVModule;
struct PVCommandState;

// The menus that show and hide bars: the toolbar context menu and the View
// menu's list of docking views, with their commands.
namespace pvbarmenus {

inline constexpr int kFirstViewCommand = 30001;
inline constexpr int kLastViewCommand = 30016;
inline constexpr int kFirstBarCommand = 30018;
inline constexpr int kLastBarCommand = 30037;
inline constexpr int kMoreBarsCommand = 30050;
inline constexpr int kShowFirstCharBar = 22998;   // the bar named by message 7113
inline constexpr int kShowSecondCharBar = 22999;  // the bar named by message 7114
inline constexpr int kBarLimit = 20;

// The context menu of the bars, which are given in the frame's order.
std::vector<PVViewMenuItem> ToolbarContextMenu(const std::vector<PVCmdBar*>& bars);
// Automation turns the toolbar context menu off for the rest of the run.
void DisableToolbarContextMenu();
bool IsToolbarContextMenuEnabled();
// The bar a command 30018 to 30037 toggles; null for others.
PVCmdBar* BarOfCommand(const std::vector<PVCmdBar*>& bars, int command);

// A docking view with the name it is known by, and the module it belongs to.
struct ViewEntry {
  PVModule* module = nullptr;
  PVDockingView* view = nullptr;
  std::u16string name;
};
// The views of one module, in order.
using ModuleViews = std::vector<ViewEntry>;

// The View menu's docking-view items from 30001, for every module but the
// docking module (`modules` holds the others, in order). In the product's
// own mode only the view named `ownModeView` is listed.
std::vector<PVViewMenuItem> ViewMenuItems(const std::vector<ModuleViews>& modules, bool ownProduct,
                                          std::u16string_view ownModeView);
// The name a view command stands for on a toolbar button (no menu item): 30001
// the own-mode view, 30002 to 30005 fixed names; empty for others.
std::u16string ToolbarViewName(int command, std::u16string_view ownModeView);
// The first view of all modules with the name; null when none.
const ViewEntry* FindView(const std::vector<ModuleViews>& all, std::u16string_view name);
// The update of a view command for the view of that name: the module's
// update, checked when the view is visible; false when no view has the name.
bool UpdateViewCommand(const std::vector<ModuleViews>& all, std::u16string_view name, PVCommandState& state);

}  // namespace pvbarmenus
