/*
 * Builds the editing view's context menu as plain data and sends the chosen entry back into the
 * program as a command. Static entry lists are turned into items in a fixed order, with table
 * entries added when the selection's container yields a table grid and view-specific entries added
 * at the end. A choice is looked up in the menu that was shown and then dispatched to the target.
 * One process-wide flag turns off the document menu, but not the builder that merely joins lists.
 */
#include "engine/editor/pvcontextmenu.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvmessages.h"
#include "commands/pvtablegrid.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/tables/pveditortablequeries.h"
#include "engine/tables/pvtablecursor.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"

namespace {

constexpr PVInt32 kSeparator = -1;
constexpr PVInt32 kCmdRunMacro = 341;
constexpr PVInt32 kCmdTableProperties = 20722;
constexpr PVInt32 kCmdToggleCellType = 20121;

// The trailing separator is not wasted: it makes the first item of whichever list follows start a
// group. In a table that is the properties entry, elsewhere the attribute entry.
constexpr PVMenuEntry kEditItems[] = {
    {3371, 57635}, {3372, 57634}, {3373, 57637}, {kSeparator, 0}, {4291, 20107}, {4216, 20304}, {kSeparator, 0}, {0, 0}};
constexpr PVMenuEntry kAttributeItems[] = {{3403, 20201}, {0, 0}};
constexpr PVMenuEntry kTableItems[] = {{4247, kCmdTableProperties}, {0, 0}};
constexpr PVMenuEntry kDataCellItems[] = {{8829, kCmdToggleCellType}, {kSeparator, 0}, {0, 0}};
constexpr PVMenuEntry kHeaderCellItems[] = {{8830, kCmdToggleCellType}, {kSeparator, 0}, {0, 0}};

bool gMenusDisabled = false;

// The table properties caption ends in "..." unless it ends in a full stop.
std::u16string Caption(const PVMenuEntry& entry) {
  std::u16string text = pvLoadMessage(PVUInt16(entry.message));
  if (entry.command == kCmdTableProperties && (text.empty() || text.back() != u'.')) text += u"...";
  return text;
}

// The caller owns the group flag, so a separator that ends one list still acts on the next.
// Repeated separators merge into one group start, one with no item after it has no effect, and a
// null list adds nothing.
void Append(PVContextMenu& menu, const PVMenuEntry* list, bool& group) {
  for (; list && list->message != 0; ++list) {
    if (list->message == kSeparator) {
      group = true;
      continue;
    }
    PVContextMenuItem item;
    item.caption = Caption(*list);
    item.command = list->command;
    item.startsGroup = group;
    group = false;
    menu.items.push_back(std::move(item));
  }
}

// Command ids run consecutively from the first: 20901 gives "&1" for 20901 up to "&9" for 20909.
// The parent's caption is left for the caller to fill in.
PVContextMenuItem Numbered(PVInt32 firstCommand) {
  PVContextMenuItem submenu;
  for (int n = 1; n <= 9; ++n) {
    PVContextMenuItem item;
    item.caption = u"&" + std::u16string(1, PVWChar(u'0' + n));
    item.command = firstCommand + n - 1;
    submenu.submenu.push_back(std::move(item));
  }
  return submenu;
}

// The cell-type item of an HTML table cell: it says what the cell is now.
const PVMenuEntry* CellTypeItems(PVDocEditor& editor, PVTableCursor& cursor) {
  // Relies on the caller having checked that the editor has a document. Null means no cell-type
  // entry, as for a grid of another table model.
  const PVCaretPos* selection = editor.GetSelection();
  PVNode* cell = selection ? pvFindEnclosingCell(editor, *selection) : nullptr;
  if (!cell || !cursor.GetGrid() || cursor.GetGrid()->GetModel() != kPVModelHtml) return nullptr;
  PVDocType* docType = editor.GetDocument()->GetDocType();
  const PVInt16 dataCell = docType ? docType->GetTableElementIds()[PVTableElementIds::kCell] : -1;
  return cell->GetElementId() == dataCell ? kDataCellItems : kHeaderCellItems;
}

}  // namespace

// Searches one submenu level deep, and the first match wins. The pointer refers into this menu, so
// it must not outlive the menu or a change to its items.
const PVContextMenuItem* PVContextMenu::Find(PVInt32 command) const {
  for (const PVContextMenuItem& item : items) {
    if (item.command == command) return &item;
    for (const PVContextMenuItem& inner : item.submenu) {
      if (inner.command == command) return &inner;
    }
  }
  return nullptr;
}

std::unique_ptr<PVContextMenu> pvBuildEditContextMenu(const PVMenuEntry* first, const PVMenuEntry* second) {
  auto menu = std::make_unique<PVContextMenu>();
  bool group = false;
  for (const PVMenuEntry* list : {first, static_cast<const PVMenuEntry*>(kEditItems), second,
                                  static_cast<const PVMenuEntry*>(kAttributeItems)}) {
    Append(*menu, list, group);
  }
  return menu;
}

void pvDisableDocumentContextMenus() { gMenusDisabled = true; }
bool pvDocumentContextMenusDisabled() { return gMenusDisabled; }

std::unique_ptr<PVContextMenu> pvBuildContextMenu(PVDocEditor& editor, PVInt32 viewType) {
  // Callers must handle this null result.
  if (gMenusDisabled) return nullptr;
  const PVMenuEntry* first = nullptr;
  const PVMenuEntry* second = nullptr;
  const PVCaretPos* selection = editor.GetSelection();
  if (editor.GetDocument() && selection) {
    PVTableCursor cursor(editor, selection->GetContainer());
    if (cursor.GetGrid()) {
      second = kTableItems;
      first = CellTypeItems(editor, cursor);
    }
  }
  std::unique_ptr<PVContextMenu> menu = pvBuildEditContextMenu(first, second);
  if (viewType == kContextViewStructure) {
    PVContextMenuItem expand = Numbered(20901);
    expand.caption = pvLoadMessage(7089);
    expand.startsGroup = true;
    menu->items.push_back(std::move(expand));
    PVContextMenuItem collapse = Numbered(20911);
    collapse.caption = pvLoadMessage(7090);
    menu->items.push_back(std::move(collapse));
    // Uses 20910, the id left free between the two numbered ranges, 20901 to 20909 and 20911 to
    // 20919.
    menu->items.push_back({pvLoadMessage(7091), 20910, false, {}, {}});
  } else if (viewType == kContextViewBrowse) {
    menu->items.push_back({pvLoadMessage(7092), 20920, true, {}, {}});
    menu->items.push_back({pvLoadMessage(7093), 20921, false, {}, {}});
  }
  return menu;
}

void pvOnContextMenuCommand(PVCmdTarget& target, const PVContextMenu& menu, PVInt32 command) {
  const PVContextMenuItem* item = menu.Find(command);
  // An id that this menu does not hold is ignored, not dispatched.
  if (!item) return;
  // A macro takes precedence: the item's own id only served to find it, and command 341 carries
  // the macro text instead.
  if (!item->macro.empty()) {
    PVCommand run(kCmdRunMacro, nullptr);
    run.SetString(item->macro.c_str());
    pvDispatchCommand(target, run);
    return;
  }
  PVCommand chosen(command, nullptr);
  pvDispatchCommand(target, chosen);
}
