// The context menu of the editing view: the edit items everywhere, the
// table items in tables, the cell-type item in HTML cells only, the items
// of each view, and choices dispatched to the target.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/core/pvmessages.h"
#include "base/commands/pvoperation.h"
#include "editor_test_support.h"
#include "engine/editor/pvcontextmenu.h"
#include "model/document/pvcmdtarget.h"

#include <string>
#include <vector>

namespace {

// Commands, with "|" before an item that starts a group.
std::string Shape(const PVContextMenu& menu) {
  // A submenu shows only its size in square brackets, so an item with command 0 and nine entries
  // reads 0[9]. An item that starts a group gets its bar even in first place, so the expected
  // strings also prove that no menu opens with one.
  std::string text;
  for (const PVContextMenuItem& item : menu.items) {
    if (!text.empty()) text += " ";
    if (item.startsGroup) text += "| ";
    text += std::to_string(item.command);
    if (!item.submenu.empty()) text += "[" + std::to_string(item.submenu.size()) + "]";
  }
  return text;
}

class ContextMenu : public testing::Test {
protected:
  // An empty span at offset 0 puts a caret at the start of the node, and the menu is then built
  // for that place.
  void CaretIn(PVNode* node) { editor->SetSelection(PVCaretPos(PVSpan(node, 0, 0), editor.get(), false)); }
  std::unique_ptr<PVDocEditor> editor = std::make_unique<PVDocEditor>();
};

TEST_F(ContextMenu, EachSelectionGetsItsItems) {
  edtest::open(*editor, edtest::testData("tables/html.xml"));
  CaretIn(edtest::find(*editor->GetDocument(), u"p"));
  EXPECT_EQ("57635 57634 57637 | 20107 20304 | 20201", Shape(*pvBuildContextMenu(*editor, kContextViewNormal)));

  // Inside a cell two items join the paragraph's menu: 20121 as a group of its own at the top, and
  // 20722 ahead of 20201.
  CaretIn(edtest::find(*editor->GetDocument(), u"td", 9));
  auto inCell = pvBuildContextMenu(*editor, kContextViewNormal);
  EXPECT_EQ("20121 | 57635 57634 57637 | 20107 20304 | 20722 20201", Shape(*inCell));
  EXPECT_EQ(std::u16string(pvLoadMessage(8829)), inCell->items[0].caption);
  // Counting from 0 without the bars, index 6 is command 20722.
  const std::u16string properties = inCell->items[6].caption;
  EXPECT_EQ(u"...", properties.substr(properties.size() - 3));
  // The first item keeps its place in a header cell but takes message 8830 as its caption instead
  // of 8829.
  CaretIn(edtest::find(*editor->GetDocument(), u"th"));
  EXPECT_EQ(std::u16string(pvLoadMessage(8830)), pvBuildContextMenu(*editor, kContextViewNormal)->items[0].caption);

  CaretIn(edtest::find(*editor->GetDocument(), u"p"));
  // The normal menu stays as it was and the view adds one more group at its end.
  EXPECT_EQ("57635 57634 57637 | 20107 20304 | 20201 | 0[9] 0[9] 20910",
            Shape(*pvBuildContextMenu(*editor, kContextViewStructure)));
  EXPECT_EQ("57635 57634 57637 | 20107 20304 | 20201 | 20920 20921",
            Shape(*pvBuildContextMenu(*editor, kContextViewBrowse)));
}

TEST_F(ContextMenu, CalsTablesOfferNoCellType) {
  edtest::open(*editor, edtest::testData("tables/cals.xml"));
  CaretIn(edtest::find(*editor->GetDocument(), u"entry", 10));
  // The same list as for an HTML cell, less the leading 20121 group.
  EXPECT_EQ("57635 57634 57637 | 20107 20304 | 20722 20201", Shape(*pvBuildContextMenu(*editor, kContextViewNormal)));
}

// Records the commands it is sent.
class RecordingTarget : public PVCmdTarget {
public:
  PVOperation* CreateOperation(PVCommand& command) override {
    // A command without a string is noted with an empty one, which is why 57634 is expected beside
    // an empty text.
    sent.emplace_back(command.GetCommandId(), command.GetString() ? pvToUtf8(command.GetString()) : "");
    // Reports the command as handled, so no document or real operation is needed.
    return pvHandledOperation();
  }
  std::vector<std::pair<PVInt32, std::string>> sent;
};

TEST_F(ContextMenu, AChoiceRunsItsCommandOrItsMacro) {
  auto menu = pvBuildEditContextMenu(nullptr, nullptr);
  // The item carries a macro name, so choosing 30001 sends command 341 with that name and not
  // 30001 itself.
  menu->items.push_back({u"Macro", 30001, false, u"Tidy", {}});
  RecordingTarget target;
  pvOnContextMenuCommand(target, *menu, 57634);
  pvOnContextMenuCommand(target, *menu, 30001);
  // Sends nothing, so the target still holds just two entries.
  pvOnContextMenuCommand(target, *menu, 12345);  // not in the menu
  EXPECT_EQ((std::vector<std::pair<PVInt32, std::string>>{{57634, ""}, {341, "Tidy"}}), target.sent);

  // Has to follow the other checks, since from here on pvBuildContextMenu returns null.
  pvDisableDocumentContextMenus();
  EXPECT_EQ(nullptr, pvBuildContextMenu(*editor, kContextViewNormal));
}

}  // namespace
