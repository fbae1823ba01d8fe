/*
 * Builds the bar and view menus as item lists and leads a command or name back to its bar or view.
 * Bar commands are positional, so ToolbarContextMenu and BarOfCommand must be given the same bars
 * in the same order. Views are found again by name through FindView.
 */
#include "shell/bars/pvbarmenus.h"

#include "base/core/pvmessages.h"
#include "cmdbars/pvcmdbarmodel.h"
#include "shell/bars/pvcommandstate.h"
#include "shell/app/pvmodule.h"
#include "cmdbars/pvtoolbars.h"

namespace pvbarmenus {
namespace {

constexpr int kMoreBarsMessage = 4060;
constexpr int kCustomizeMessage = 7044;
constexpr std::size_t kViewListLimit = 15;

PVViewMenuItem separator() { return {}; }

// ToolbarContextMenu builds its list whatever this says, so the caller has to ask first.
bool gToolbarContextMenuEnabled = true;

}  // namespace

void DisableToolbarContextMenu() { gToolbarContextMenuEnabled = false; }
bool IsToolbarContextMenuEnabled() { return gToolbarContextMenuEnabled; }

std::vector<PVViewMenuItem> ToolbarContextMenu(const std::vector<PVCmdBar*>& bars) {
  std::vector<PVViewMenuItem> items;
  bool separated = false;
  int position = 0;
  for (const PVCmdBar* bar : bars) {
    // Twenty bars use up the ids 30018 to 30037; a twenty-first is replaced by the entry for more
    // bars, which ends the list of bars.
    if (position == kBarLimit) {
      items.push_back({kMoreBarsCommand, pvLoadMessage(kMoreBarsMessage), false, false, false});
      break;
    }
    // Only the first bar of kind 0 gets a separator before it. The separator does not advance
    // position, so ids still follow the index in bars.
    if (!separated && bar->GetKind() == 0) {
      items.push_back(separator());
      separated = true;
    }
    items.push_back({kFirstBarCommand + position, bar->GetName(), true, bar->IsVisible(), true});
    ++position;
  }
  items.push_back(separator());
  items.push_back({pvtoolbars::kCustomizeCommand, pvLoadMessage(kCustomizeMessage), true, false, false});
  return items;
}

PVCmdBar* BarOfCommand(const std::vector<PVCmdBar*>& bars, int command) {
  const int position = command - kFirstBarCommand;
  if (command > kLastBarCommand || position < 0 || position >= static_cast<int>(bars.size())) return nullptr;
  return bars[static_cast<std::size_t>(position)];
}

std::vector<PVViewMenuItem> ViewMenuItems(const std::vector<ModuleViews>& modules, bool ownProduct,
                                          std::u16string_view ownModeView) {
  std::vector<PVViewMenuItem> items;
  for (const ModuleViews& views : modules) {
    for (const ViewEntry& entry : views) {
      if (entry.name.empty() || (ownProduct && entry.name != ownModeView)) continue;
      // Ids count the listed items, so a skipped view uses none up. Sixteen items fill 30001 to
      // 30016; this break leaves only the current module, and the size test below then ends the
      // outer loop.
      if (kFirstViewCommand + static_cast<int>(items.size()) > kLastViewCommand) break;
      items.push_back({kFirstViewCommand + static_cast<int>(items.size()), entry.name, true, false, true});
    }
    if (items.size() > kViewListLimit) break;
  }
  return items;
}

std::u16string ToolbarViewName(int command, std::u16string_view ownModeView) {
  switch (command) {
    case 30001: return std::u16string(ownModeView);
    case 30002: return u"Pocket View";
    case 30003: return u"Web View";
    case 30004: return u"Page Links";
    case 30005: return u"Thumbnail View";
    default: return {};
  }
}

// The result points into all and is valid only while those vectors stay unchanged.
const ViewEntry* FindView(const std::vector<ModuleViews>& all, std::u16string_view name) {
  for (const ModuleViews& views : all)
    for (const ViewEntry& entry : views)
      if (entry.name == name) return &entry;
  return nullptr;
}

bool UpdateViewCommand(const std::vector<ModuleViews>& all, std::u16string_view name, PVCommandState& state) {
  const ViewEntry* entry = name.empty() ? nullptr : FindView(all, name);
  if (!entry) return false;
  if (entry->module) entry->module->UpdateViewCommand(state, entry->view);
  // Set after the module's update, so it replaces any checked state the module gave.
  state.checked = entry->view && entry->view->IsVisible();
  return true;
}

}  // namespace pvbarmenus
