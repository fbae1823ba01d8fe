/*
 * Keeps the frame's toolbar layouts as constant tables and works out from them a bar's buttons,
 * width, control kinds and first dock place. The name message number, 7100 to 7115, joins the
 * tables: a bar's name is compared with the loaded messages to find its number, and the number
 * then finds its row or buttons. The menu functions walk a menu's items instead. The functions
 * that take a PVCmdBar or PVCmdBars change the model they are handed.
 */
#include "cmdbars/pvtoolbars.h"

#include "base/core/pvmessages.h"
#include "base/pvrc/pvinigetters.h"
#include "cmdbars/pvcmdbarids.h"
#include "resources/pvmenuresource.h"

#include <map>
#include <numeric>

namespace pvtoolbars {
namespace {

// Both ends count: range(22000, 22037) gives 38 ids. `last` must not be below `first` - 1, or the
// size turns negative and wraps to a huge one.
std::vector<int> range(int first, int last) {
  std::vector<int> ids(static_cast<std::size_t>(last - first + 1));
  std::iota(ids.begin(), ids.end(), first);
  return ids;
}

std::vector<Definition> makeDefaults() {
  return {
      {59392, 7100, false, {57600, 57601, 57603, 33012, 0, 20103, 20102, 20818, 0, 57635, 57634, 57637, 0, 57643,
                            57644, 0, 20306, 20707, 20304, 30001, 0, 20826, 20827, 0, 20801, 0, 30038}},
      {59397, 7101, false, {20417, 0, 20403, 20411, 20416, 0, 20412, 20404}},
      {59398, 7102, false, {20221, 20222, 20223, 20224}},
      {59399, 7103, false, {20707, 20722, 0, 20705, 20706, 20701, 0, 20703, 20704, 20700, 0, 20717, 20715, 20713,
                            20714, 0, 20711, 20709, 20712, 20710, 0, 20719, 20718}},
      {59400, 7104, false, {20726, 20727, 20725, 20728}},
      {59401, 7105, false, {20833, 20834, 0, 20825, 20819, 20815}},
      {59402, 7112, false, {20204, 20206, 20207, 20202, 0, 20211, 20209, 30001, 30017}},
      {59403, 7113, true, range(22038, 22099)},
      {59404, 7114, true, range(22000, 22037)},
      {59405, 7115, false, {20848, 20849, 20850, 20851, 20852, 20855, 20856}},
  };
}

// The bars that come from the command-bar files; the frame only docks them.
const std::map<int, std::vector<int>>& fileBarButtons() {
  // None of these numbers is in makeDefaults(), so the two lists cover 7100 to 7115 without
  // overlap.
  static const std::map<int, std::vector<int>> buttons = {
      {7106, {20506, 0, 20514, 20513, 0, 20500, 20508, 0, 20501, 20507, 20502, 0, 20512, 20505, 20511, 20510, 0,
              20509, 20504}},
      {7107, {20814, 20808, 20813, 20812, 20811}},
      {7108, {10051, 10049}},
      {7109, {20300, 20307, 20303}},
      {7110, {20341, 0, 20342, 20343, 20344, 20345, 20346, 20347, 0, 20348, 20349, 20350, 20310, 0, 20351, 20352,
              20353, 0, 20361, 20305, 0, 20409, 20413, 20414, 20406, 0, 22998, 0, 20309, 20301, 0, 20106}},
      {7111, {27011, 27012, 27013, 0, 27014, 27015, 27016, 0, 27024, 0, 27021, 0, 27025}},
  };
  return buttons;
}

// Rows of the bars docked at the top and at the bottom.
const std::map<int, int>& topRows() {
  static const std::map<int, int> rows = {{7100, 1},  {7101, 2},  {7102, 3},  {7103, 4},  {7104, 5},
                                          {7105, 6},  {7106, 7},  {7108, 8},  {7109, 9},  {7110, 10},
                                          {7111, 11}, {7112, 12}, {7115, 13}};
  return rows;
}
const std::map<int, int>& bottomRows() {
  // DefaultDockPlace takes the side from the two row tables, not from Definition::dockBottom, so a
  // bar that changes sides must change in both places.
  static const std::map<int, int> rows = {{7107, 0}, {7113, 1}, {7114, 2}};
  return rows;
}

std::u16string messageText(int number) {
  const PVWChar* text = pvLoadMessage(static_cast<PVUInt16>(number));
  return text ? std::u16string(text) : std::u16string();
}

}  // namespace

const std::vector<Definition>& DefaultToolbars() {
  static const std::vector<Definition> defaults = makeDefaults();
  return defaults;
}

const Definition* FindDefinition(int nameMessage) {
  for (const Definition& definition : DefaultToolbars())
    if (definition.nameMessage == nameMessage) return &definition;
  return nullptr;
}

std::vector<int> AssumedButtons(int nameMessage) {
  if (const Definition* definition = FindDefinition(nameMessage)) return definition->buttons;
  const auto found = fileBarButtons().find(nameMessage);
  return found == fileBarButtons().end() ? std::vector<int>() : found->second;
}

const std::vector<CustomControl>& CustomControls() {
  static const std::vector<CustomControl> controls = {
      {20417, 20418, {0x00200003, 0x00280091, 220}},
      {20419, 20420, {0x00200003, 0x00280091, 220}},
      {20834, 20835, {0x00200103, 0x002800DE, 220}},
      {27025, 27026, {0x00800200, 110, 22}},
  };
  return controls;
}

int ControlWidth(int id) {
  // The low 16 bits of the second word are the width: 0x00280091 gives 0x91, which is 145; the
  // size box's plain 110 stays 110.
  for (const CustomControl& control : CustomControls())
    if (control.id == id) return static_cast<int>(control.words[1] & 0xFFFF);
  return 0;
}

std::vector<MenuButton> TopLevelButtons(const std::vector<PVMenuItem>& menu, int menuId, bool ownProduct,
                                        std::u16string_view stopText) {
  std::vector<MenuButton> buttons;
  int position = 0;
  for (const PVMenuItem& item : menu) {
    if (!ownProduct && item.text == stopText) break;
    // The id follows the position, so the third item gets 0x80000003 with position 2. Separators
    // and plain commands at the top level would count too.
    buttons.push_back({kFirstTopLevelButton + static_cast<std::uint32_t>(position), kMenuButtonStyle, menuId,
                       position, item.text});
    ++position;
  }
  return buttons;
}

std::vector<MenuButton> MenuButtonMap(std::vector<MenuButton> buttons) {
  // Positions start at 0 in both ranges; the first range ends at 0x88000080. Ten top-level buttons
  // make a map of 266 entries.
  for (std::uint32_t first : {kFirstCustomMenu, kFirstSecondCustomMenu})
    for (int i = 0; i < kCustomMenuCount; ++i)
      buttons.push_back({first + static_cast<std::uint32_t>(i), kMenuButtonStyle, 0, i, u"Custom"});
  return buttons;
}

std::u16string MenuCommandLabel(const std::vector<PVMenuItem>& menu, int command) {
  for (const PVMenuItem& item : menu) {
    if (item.kind == PVMenuItem::kPopup) {
      // An empty label from a submenu means not found, so the search goes on with the next item.
      // The popup's own command is not compared.
      if (std::u16string label = MenuCommandLabel(item.children, command); !label.empty()) return label;
      continue;
    }
    if (item.kind != PVMenuItem::kCommand || item.command != command) continue;
    return PlainMenuText(item.text);
  }
  return {};
}

std::u16string MenuCommandHelp(const std::vector<PVMenuItem>& menu, int command) {
  for (const PVMenuItem& item : menu) {
    if (item.kind == PVMenuItem::kPopup) {
      if (std::u16string help = MenuCommandHelp(item.children, command); !help.empty()) return help;
      continue;
    }
    if (item.kind == PVMenuItem::kCommand && item.command == command) return item.help;
  }
  return {};
}

std::u16string PlainMenuText(std::u16string_view text) {
  std::u16string plain;
  // Without a tab, find gives npos and substr keeps the whole text. "&Save", a tab and "Ctrl+S"
  // become "Save".
  for (char16_t c : text.substr(0, text.find(u'\t')))
    if (c != u'&') plain += c;
  return plain;
}

std::optional<int> NameMessageOf(std::u16string_view barName) {
  for (int number = kFirstNameMessage; number <= kLastNameMessage; ++number) {
    const std::u16string name = messageText(number);
    // The empty check keeps a bar without a name from matching a message that could not be loaded.
    if (!name.empty() && barName == name) return number;
  }
  return std::nullopt;
}

DockPlace DefaultDockPlace(std::u16string_view barName) {
  const std::optional<int> number = NameMessageOf(barName);
  // A name not among the messages is left undocked and hidden. Of the known bars only 7100 and
  // 7101 start visible; 7107, for example, goes to bottom row 0, hidden.
  if (!number) return {};
  if (const auto top = topRows().find(*number); top != topRows().end())
    return {true, false, top->second, *number == 7100 || *number == 7101};
  if (const auto bottom = bottomRows().find(*number); bottom != bottomRows().end())
    return {true, true, bottom->second, false};
  return {};
}

int RowWidth(const std::vector<int>& buttons) {
  // A button not listed here counts 18. The buttons of 7101 make 100 + 8 + 3 * 18 + 8 + 2 * 18 =
  // 206.
  static const std::map<int, int> wide = {{kSeparator, 8}, {20417, 100}, {20419, 145}, {20834, 222}, {27025, 110}};
  int width = 0;
  for (int button : buttons) {
    const auto found = wide.find(button);
    width += found == wide.end() ? 18 : found->second;
  }
  return width;
}

PVCBControl::Type ControlType(int id) {
  // Must come before the loop: the size box is in CustomControls() too and would otherwise become
  // a combo box.
  if (id == kSizeBox) return PVCBControl::kEdit;
  for (const CustomControl& control : CustomControls())
    if (control.id == id) return PVCBControl::kComboBox;
  return PVCBControl::kButton;
}

void FillBar(PVCmdBar& bar, const std::vector<int>& buttons) {
  bool group = false;
  for (int button : buttons) {
    if (button == kSeparator) {
      // A separator makes no control; it is remembered for the next button. Two in a row begin one
      // group, and one at the end has no effect.
      group = true;
      continue;
    }
    bar.AddControl(ControlType(button), button)->SetBeginGroup(group);
    group = false;
  }
}

std::vector<std::u16string> AddShippedBars(PVCmdBars& builtInSet, const PVCmdBars& shippedSet) {
  std::vector<std::u16string> added;
  for (const auto& [name, bar] : shippedSet.Bars()) {
    // A bar whose name the set already has is left as it is, so the frame's own bars must be in
    // the set before this runs, and a second run adds nothing.
    if (bar->IsMenuBar() || !bar->IsBuiltIn() || builtInSet.FindBar(name)) continue;
    PVCmdBar& copy = builtInSet.AddBar(name, true);
    for (int i = 1; i <= bar->Controls().Count(); ++i) copy.Controls().AddCopy(*bar->Controls().Item(i));
    added.push_back(name);
  }
  return added;
}

namespace {

void giveBuiltInUids(PVCBControls& controls) {
  for (int i = 1; i <= controls.Count(); ++i) {
    PVCBControl& control = *controls.Item(i);
    control.SetBuiltIn(true);
    // A uid already given is kept. Otherwise a submenu takes one from its caption and other
    // controls their command id, so button 20103 gets uid 20103.
    if (control.GetUid() == 0) {
      const bool subMenu = control.GetType() == PVCBControl::kPopup && control.GetPopupKind() == PVCBControl::kSubMenu;
      control.SetUid(subMenu ? pvCaptionUidBase(control.GetCaption().Text()) : static_cast<PVUid>(control.GetId()));
    }
    if (control.FindChildren()) giveBuiltInUids(control.GetChildren());
  }
}

}  // namespace

void GiveBuiltInUids(PVCmdBars& set) {
  for (const auto& [name, bar] : set.Bars()) giveBuiltInUids(bar->Controls());
}

const std::vector<int>& CustomizeResetOrder() {
  // Not in number order: 7102 follows 7105. 7115 and the bars from the command-bar files are left
  // out.
  static const std::vector<int> order = {7100, 7101, 7103, 7104, 7105, 7102, 7112, 7113, 7114};
  return order;
}

bool CustomizationEnabled() { return pvGetIniBool(u"enable_toolbar_customization", true); }

}  // namespace pvtoolbars
