/*
 * Drives the menu customization page against a small menu bar built in memory. The page flattens
 * the active set's menu bar into a tree of entries with parent indices, and its commands work on
 * the selected entry: moving, creating, deleting, editing texts and assigning a macro. The tests
 * select an entry by its text, run a command, then compare either the tree or the control behind
 * the selection. Two global flags are shared with the page, so the fixture resets them before it
 * builds anything.
 */
#include "base/core/pvmessages.h"
#include "base/tests/temp_folder.h"
#include "cmdbars/pvcmdbarmgr.h"
#include "cmdbars/pvcmdbarmodel.h"
#include "cmdbars/pvcustomizeflags.h"
#include "cmdbars/pvmenupage.h"
#include "engine/macros/pvmacroset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The one id that the page's predicate in MenuWorld answers true for, which makes its entry
// protected.
constexpr int kPaneCommand = 30001;

// Returns a reference to the new control so that callers can nest further entries through
// GetChildren().
PVCBControl& addPopup(PVCBControls& list, PVCBControl::PopupKind kind, int id, const std::u16string& caption) {
  PVCBControl& popup = *list.AddPopup(kind, id);
  popup.SetCaption(PVCBText::Of(caption));
  return popup;
}

// The menu bar: File (New, Save with its shortcut, Recent > [One, Two]),
// Edit (Cut, Pane), Help (About).
struct MenuWorld {
  MenuWorld() {
    // Both flags are globals, so a value left by an earlier test would otherwise carry over into
    // this world.
    gMenuTreeStale = gMenuPageEditing = false;
    PVCmdBars& set = bars.GetApplicationSet();
    PVCmdBar& menuBar = set.AddBar(PVCmdBar::kMenuBarName, true);
    PVCBControl& file = addPopup(menuBar.Controls(), PVCBControl::kPopupMenu, 0, u"&File");
    addPopup(file.GetChildren(), PVCBControl::kMenuItem, 57600, u"&New");
    addPopup(file.GetChildren(), PVCBControl::kMenuItem, 57603, u"&Save\tCtrl+S");
    PVCBControl& recent = addPopup(file.GetChildren(), PVCBControl::kSubMenu, 0, u"&Recent");
    addPopup(recent.GetChildren(), PVCBControl::kMenuItem, 20001, u"One");
    addPopup(recent.GetChildren(), PVCBControl::kMenuItem, 20002, u"Two");
    PVCBControl& edit = addPopup(menuBar.Controls(), PVCBControl::kPopupMenu, 0, u"&Edit");
    addPopup(edit.GetChildren(), PVCBControl::kMenuItem, 57635, u"Cu&t");
    addPopup(edit.GetChildren(), PVCBControl::kMenuItem, kPaneCommand, u"&Pane");
    PVCBControl& help = addPopup(menuBar.Controls(), PVCBControl::kPopupMenu, 0, u"&Help");
    addPopup(help.GetChildren(), PVCBControl::kMenuItem, 57664, u"&About");
    // The set is made active before the tree is rebuilt, since the page is only given the manager
    // and has to reach the menu bar through it.
    bars.ActivateSet(&set);
    page.RebuildTree();
  }
  ~MenuWorld() { bars.ActivateSet(nullptr); }

  // The tree as indented texts.
  std::vector<std::u16string> Outline() const {
    // Indents by two spaces per ancestor, following parent indices until a negative one. "One" has
    // &Recent, &File and Menu Bar above it, so it gets six spaces, while the root gets none.
    std::vector<std::u16string> lines;
    for (const PVMenuTreeItem& item : page.Tree()) {
      std::u16string indent;
      for (int parent = item.parent; parent >= 0; parent = page.Tree()[static_cast<std::size_t>(parent)].parent)
        indent += u"  ";
      lines.push_back(indent + item.text);
    }
    return lines;
  }
  // Compares the whole text, ampersand included, and returns the first match or -1. Tree texts
  // carry no shortcut: the caption "&Save\tCtrl+S" is found as "&Save".
  int Find(const std::u16string& text) const {
    for (std::size_t i = 0; i < page.Tree().size(); ++i)
      if (page.Tree()[i].text == text) return static_cast<int>(i);
    return -1;
  }
  // Needs a valid selection, as the index is used unchecked.
  std::u16string Selected() const { return page.Tree()[static_cast<std::size_t>(page.GetSelection())].text; }

  PVCmdBarMgr bars;
  // Declared after bars because it is constructed from it; members are built in this order and
  // destroyed in reverse, so the page never outlives the manager.
  PVMenuPage page{bars, [](int id) { return id == kPaneCommand; }};
};

}  // namespace

TEST(MenuPage, TheTreeShowsTheMenuBarWithItsPopupsAndItems) {
  MenuWorld world;
  EXPECT_EQ(world.Outline(), (std::vector<std::u16string>{u"Menu Bar", u"  &File", u"    &New", u"    &Save",
                                                          u"    &Recent", u"      One", u"      Two", u"  &Edit",
                                                          u"    Cu&t", u"    &Pane", u"  &Help", u"    &About"}));
}

TEST(MenuPage, ItemsMoveAcrossPopupsAndOutOfSubmenus) {
  struct Case {
    const char* name;
    const char16_t* item;
    bool up;
    std::vector<std::u16string> outline;
  };
  // A move goes to the neighbouring place in the tree, not just among siblings. Cu&t, first in
  // &Edit, goes up to the end of &File. Two leaves its submenu downwards and lands right behind
  // &Recent, and One leaves upwards and lands right before it. &Save going down meets the submenu
  // &Recent and becomes its first child. A top-level popup swaps with the next one and takes its
  // children along.
  const Case cases[] = {
      {"first of the second popup up", u"Cu&t", true,
       {u"Menu Bar", u"  &File", u"    &New", u"    &Save", u"    &Recent", u"      One", u"      Two", u"    Cu&t",
        u"  &Edit", u"    &Pane", u"  &Help", u"    &About"}},
      {"last of a submenu down", u"Two", false,
       {u"Menu Bar", u"  &File", u"    &New", u"    &Save", u"    &Recent", u"      One", u"    Two", u"  &Edit",
        u"    Cu&t", u"    &Pane", u"  &Help", u"    &About"}},
      {"first of a submenu up", u"One", true,
       {u"Menu Bar", u"  &File", u"    &New", u"    &Save", u"    One", u"    &Recent", u"      Two", u"  &Edit",
        u"    Cu&t", u"    &Pane", u"  &Help", u"    &About"}},
      {"an item down into a popup", u"&Save", false,
       {u"Menu Bar", u"  &File", u"    &New", u"    &Recent", u"      &Save", u"      One", u"      Two", u"  &Edit",
        u"    Cu&t", u"    &Pane", u"  &Help", u"    &About"}},
      {"a top-level popup down", u"&File", false,
       {u"Menu Bar", u"  &Edit", u"    Cu&t", u"    &Pane", u"  &File", u"    &New", u"    &Save", u"    &Recent",
        u"      One", u"      Two", u"  &Help", u"    &About"}},
  };
  for (const Case& test : cases) {
    // A new world per case, because a move changes the menu that the next outline is compared
    // with.
    MenuWorld world;
    world.page.Select(world.Find(test.item));
    world.page.MoveSelected(test.up);
    EXPECT_EQ(world.Outline(), test.outline) << test.name;
    // The selection has to follow the moved entry to its new index, so that a repeated move
    // continues with the same entry.
    EXPECT_EQ(world.Selected(), test.item) << test.name;
    EXPECT_FALSE(gMenuPageEditing);
  }
}

// &New is the first entry of the first popup and &About the last of the last, so neither has a
// popup beyond it to move into. One is also first in its list, but it can still leave its submenu
// upwards.
TEST(MenuPage, TheEndsOfTheMenuCannotMoveFurther) {
  MenuWorld world;
  world.page.Select(world.Find(u"&New"));
  EXPECT_FALSE(world.page.CanMoveUp());
  world.page.Select(world.Find(u"&About"));
  EXPECT_FALSE(world.page.CanMoveDown());
  world.page.Select(world.Find(u"One"));
  EXPECT_TRUE(world.page.CanMoveUp());
}

TEST(MenuPage, NewOnTheMenuBarGoesBeforeHelpAndNewItemFirstInItsPopup) {
  MenuWorld world;
  // Index 0 is the Menu Bar root, so New creates a top-level popup here.
  world.page.Select(0);
  world.page.OnNew();
  const std::u16string menu = pvLoadMessage(PVMenuPage::kNewMenuCaption);
  EXPECT_EQ(world.Selected(), menu);
  const std::vector<std::u16string> outline = world.Outline();
  // The outline ends with the new menu, &Help and &About, which puts the new one third from the
  // end.
  EXPECT_EQ(outline[outline.size() - 3], u"  " + menu);
  EXPECT_EQ(outline[outline.size() - 2], u"  &Help");
  // The author's menu has the first pop-up id of its set and a PVUID, so the file keeps it.
  const PVCBControl& made = *world.page.Tree()[static_cast<std::size_t>(world.page.GetSelection())].control;
  EXPECT_FALSE(made.IsBuiltIn());
  // The id has its top bit set and is negative as an int, so it is compared as an unsigned value.
  EXPECT_EQ(static_cast<std::uint32_t>(made.GetId()), 0x88000001u);
  EXPECT_NE(made.GetUid(), 0u);

  world.page.Select(world.Find(u"&Edit"));
  world.page.OnNewItem();
  EXPECT_EQ(world.Selected(), pvLoadMessage(PVMenuPage::kNewItemCaption));
  // The tree lists a parent directly before its first child, so finding &Edit one index earlier
  // proves that the item was put first, ahead of Cu&t.
  EXPECT_EQ(world.page.Tree()[static_cast<std::size_t>(world.page.GetSelection()) - 1].text, u"&Edit");
}

TEST(MenuPage, APaneItemIsProtectedAndACaptionEditKeepsTheShortcut) {
  MenuWorld world;
  world.page.Select(world.Find(u"&Pane"));
  EXPECT_FALSE(world.page.IsEditable());
  EXPECT_FALSE(world.page.CanDelete());
  EXPECT_FALSE(world.page.CanMoveUp());
  // The deletion is called although CanDelete() is false: OnDelete() has to refuse by itself and
  // leave the entry in place.
  world.page.OnDelete();
  EXPECT_NE(world.Find(u"&Pane"), -1);

  world.page.Select(world.Find(u"&Save"));
  EXPECT_EQ(world.page.GetShortcut(), u"Ctrl+S");
  // Only the part before the tab is replaced. The control's caption becomes "Save &All\tCtrl+S",
  // while the tree shows just "Save &All".
  world.page.EditCaption(u"Save &All");
  const PVCBControl& save = *world.page.Tree()[static_cast<std::size_t>(world.page.GetSelection())].control;
  EXPECT_EQ(save.GetCaption().Text(), u"Save &All\tCtrl+S");
  EXPECT_EQ(world.Selected(), u"Save &All");
}

TEST(MenuPage, DeletingAnItemSelectsItsParent) {
  MenuWorld world;
  world.page.Select(world.Find(u"Cu&t"));
  world.page.OnDelete();
  EXPECT_EQ(world.Find(u"Cu&t"), -1);
  // The selected entry is gone, so the selection falls back to the popup that held it instead of
  // pointing at a removed control.
  EXPECT_EQ(world.Selected(), u"&Edit");
  // The root stands for the menu bar itself and cannot be deleted.
  world.page.Select(0);
  EXPECT_FALSE(world.page.CanDelete());
}

TEST(MenuPage, DescriptionsKeepTheirTailAndAChosenMacroGivesItsImageDescriptionAndKey) {
  MenuWorld world;
  TempFolder folder;
  // Tidy has a key and an image id, Plain has neither, so choosing one after the other shows both
  // the values taken over and their removal.
  folder.Write("app.mcr",
               "<Macros><Macro name=\"Tidy\" key=\"Ctrl+T\" id=\"57600\" lang=\"JScript\">1;</Macro>"
               "<Macro name=\"Plain\" lang=\"JScript\">2;</Macro></Macros>");
  PVMacroSet application(u"Application Macros", u"", 1);
  application.AddFileNamed(folder.Wide("app.mcr"), true);
  // There is no document set here, so that request returns null and the names come from the
  // application set alone.
  world.page.SetMacroSets([&](bool document) { return document ? nullptr : &application; });
  // The list opens with an empty name, followed by the macros in file order.
  EXPECT_EQ(world.page.MacroNames(), (std::vector<std::u16string>{u"", u"Tidy", u"Plain"}));

  // The description's first part is edited; what follows its tab stays.
  world.page.Select(world.Find(u"&New"));
  PVCBControl& fresh = *world.page.Tree()[static_cast<std::size_t>(world.page.GetSelection())].control;
  fresh.SetDescriptionText(PVCBText::Of(u"Makes a document\tnew"));
  // The description was set on the control directly, so the entry is selected again before the
  // page is asked for it.
  world.page.Select(world.Find(u"&New"));
  EXPECT_EQ(world.page.GetDescription(), u"Makes a document");
  world.page.EditDescription(u"Starts afresh");
  EXPECT_EQ(fresh.GetDescriptionText().Text(), u"Starts afresh\tnew");
  // Without a description of its own an entry gets none.
  world.page.Select(world.Find(u"Cu&t"));
  world.page.EditDescription(u"Cuts");
  EXPECT_TRUE(world.page.Tree()[static_cast<std::size_t>(world.page.GetSelection())].control->GetDescriptionText().IsUnset());

  world.page.SetBeginGroup(true);
  EXPECT_TRUE(world.page.GetBeginGroup());
  EXPECT_TRUE(world.page.Tree()[static_cast<std::size_t>(world.page.GetSelection())].control->GetBeginGroup());

  // A new item of the author's runs the macro chosen for it.
  world.page.Select(world.Find(u"&Edit"));
  world.page.OnNewItem();
  PVCBControl& item = *world.page.Tree()[static_cast<std::size_t>(world.page.GetSelection())].control;
  // The file keeps it: an author's entry with a command id and a PVUID of its own.
  EXPECT_FALSE(item.IsBuiltIn());
  EXPECT_EQ(item.GetId(), 3000);
  EXPECT_NE(item.GetUid(), 0u);
  world.page.EditCaption(u"Tidy up");
  world.page.ChooseMacro(u"Tidy");
  EXPECT_EQ(item.GetOnAction().Text(), u"Tidy");
  // The digits of the macro's id are read as hexadecimal: "57600" gives 0x57600, which is 357888
  // in decimal.
  EXPECT_EQ(item.GetFaceId(), 0x57600);
  EXPECT_FALSE(item.GetBuiltInFace());
  EXPECT_EQ(item.GetDescriptionText().Text(), u"Runs Macro: \"Tidy\"");
  // The key is appended behind a tab and the edited caption stays in front of it.
  EXPECT_EQ(item.GetCaption().Text(), u"Tidy up\tCtrl+T");
  EXPECT_EQ(world.page.GetMacro(), u"Tidy");
  EXPECT_EQ(world.page.GetShortcut(), u"Ctrl+T");
  world.page.ChooseMacro(u"Plain");
  // Plain has no image id, so the face falls back to 1, and as it has no key the tab and the old
  // shortcut go as well.
  EXPECT_EQ(item.GetFaceId(), 1);
  EXPECT_EQ(item.GetCaption().Text(), u"Tidy up");
  // The callback refers to application, which is declared after world and so is destroyed before
  // it; clearing it keeps the page from holding a dangling reference.
  world.page.SetMacroSets({});
}
