#pragma once

#include "cmdbars/pvcmdbarmodel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PVMenuItem;
class PVCmdBar;
class PVCmdBars;

// The frame's own toolbars: their definitions, the menu bar's buttons and
// where each bar docks at a first start.
namespace pvtoolbars {

inline constexpr int kSeparator = 0;
inline constexpr int kFirstNameMessage = 7100;
inline constexpr int kLastNameMessage = 7115;
inline constexpr int kCustomizeCommand = 59392;
inline constexpr int kFullScreenCommand = 30017;
inline constexpr int kSizeBox = 27025;

// A toolbar the frame defines: the kit's toolbar id, its name message and
// its buttons in order (0 a separator).
struct Definition {
  int toolbarId = 0;
  int nameMessage = 0;
  bool dockBottom = false;
  std::vector<int> buttons;
};

// The ten default toolbars in definition order.
const std::vector<Definition>& DefaultToolbars();
// The definition with the name message; null when the frame defines none.
const Definition* FindDefinition(int nameMessage);
// The buttons assumed for the row width of any bar named by 7100 to 7115;
// empty for other numbers.
std::vector<int> AssumedButtons(int nameMessage);

// A custom control of the button map with its companion id and the three
// definition words the toolbar manager takes.
struct CustomControl {
  int id = 0;
  int companion = 0;
  std::uint32_t words[3] = {};
};
const std::vector<CustomControl>& CustomControls();
// The width a custom control's window takes on a bar, from the first of its
// size pair (the combos 145, 145 and 222, the size box 110); 0 for others.
int ControlWidth(int id);

// An entry of the menu bar's button map.
struct MenuButton {
  std::uint32_t id = 0;
  std::uint32_t style = 0;
  int menu = 0;
  int position = 0;
  std::u16string text;
};
inline constexpr std::uint32_t kFirstTopLevelButton = 0x80000001;
inline constexpr std::uint32_t kFirstCustomMenu = 0x88000001;
inline constexpr std::uint32_t kFirstSecondCustomMenu = 0x48000001;
inline constexpr int kCustomMenuCount = 128;
inline constexpr std::uint32_t kMenuButtonStyle = 0x10000000;

// The menu-bar buttons of menu 128's top-level items, in order; in the
// predecessor product's mode (`ownProduct` false) the walk stops at the item
// whose text is `stopText`.
std::vector<MenuButton> TopLevelButtons(const std::vector<PVMenuItem>& menu, int menuId, bool ownProduct,
                                        std::u16string_view stopText);
// The whole button map: the top-level buttons, 128 "Custom" entries from
// each custom-menu range.
std::vector<MenuButton> MenuButtonMap(std::vector<MenuButton> topLevel);

// The label of a command's entry in a menu, without its mnemonic marks and
// accelerator; empty when the menu has no such entry.
std::u16string MenuCommandLabel(const std::vector<PVMenuItem>& menu, int command);
// The help text of the menu's entry for the command; empty when it has none.
std::u16string MenuCommandHelp(const std::vector<PVMenuItem>& menu, int command);
// A menu text without its mnemonic marks and the accelerator after a tab.
std::u16string PlainMenuText(std::u16string_view text);

// Where a bar goes at a first start.
struct DockPlace {
  bool docked = false;   // false: only hidden
  bool bottom = false;
  int row = 0;
  bool visible = false;
};
// The place of a bar by its name.
DockPlace DefaultDockPlace(std::u16string_view barName);
// The name message of a bar name among 7100 to 7115; none for others.
std::optional<int> NameMessageOf(std::u16string_view barName);

// The width in pixels of a row of buttons.
int RowWidth(const std::vector<int>& buttons);

// Whether the Customize sheet may open (`enable_toolbar_customization`).
bool CustomizationEnabled();

// The kind of control a button of the frame's lists is: the size box an
// edit field, the custom controls combo boxes, all others buttons.
PVCBControl::Type ControlType(int id);
// Appends a control per button of the list; a separator begins a group.
void FillBar(PVCmdBar& bar, const std::vector<int>& buttons);

// The program's own bars that its command-bar file brings beside those the
// frame defines join the built-in set with the file's controls, all built
// in; the menu bar comes from the menu resource. The names of the added
// bars, in name order.
std::vector<std::u16string> AddShippedBars(PVCmdBars& builtInSet, const PVCmdBars& shippedSet);
// Every control of the set without a PVUID gets the built-in one of its
// command id (a submenu: of its caption).
void GiveBuiltInUids(PVCmdBars& set);

// The bars whose reset contents the Customize sheet's commands page takes, in order.
const std::vector<int>& CustomizeResetOrder();

}  // namespace pvtoolbars
