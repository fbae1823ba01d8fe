/*
 * Covers menus as trees of pop-up controls: building them from menu descriptions, numbering their
 * entries, turning an item into a submenu, and the life of a context menu. The fixture gives most
 * tests a File menu inside a manager's application set, so new ids come from that manager and
 * changes show in the set's modified flag. The last test goes the other way as well, from controls
 * back to the view's menu description.
 */
#include "cmdbars/pvcbpopup.h"
#include "cmdbars/pvcontextmenumodel.h"
#include "cmdbars/pvcmdbarmgr.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "resources/pvmenuresource.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The default text serves tests that look only at commands and groups, not at captions.
PVMenuItem item(int command, std::u16string text = u"x") {
  PVMenuItem entry;
  entry.command = command;
  entry.text = std::move(text);
  return entry;
}
PVMenuItem separator() {
  PVMenuItem entry;
  entry.kind = PVMenuItem::kSeparator;
  return entry;
}
PVMenuItem submenu(std::u16string text, std::vector<PVMenuItem> children) {
  PVMenuItem entry;
  entry.kind = PVMenuItem::kPopup;
  entry.text = std::move(text);
  entry.children = std::move(children);
  return entry;
}

// The cast is unchecked, so pass only lists whose controls are all pop-ups; a plain button in the
// list would be undefined behaviour.
std::vector<int> positionsOf(const PVCBControls& controls) {
  std::vector<int> positions;
  for (int i = 1; i <= controls.Count(); ++i)
    positions.push_back(static_cast<const PVCBPopup*>(controls.Item(i))->GetPosition());
  return positions;
}

// A menu bar of the application set with a File menu of four entries.
class CBPopupsTest : public ::testing::Test {
protected:
  void SetUp() override {
    manager.FinishStartup();
    PVCmdBar& bar = manager.GetApplicationSet().AddBar(PVCmdBar::kMenuBarName, true);
    // The set owns the control; this pointer and Entries() are valid only while the manager lives.
    file = bar.Controls().AddPopup(PVCBControl::kPopupMenu, 0x80000001);
    pvBuildControlsFromMenu(*file, {item(57600, u"&New"), item(57601, u"&Open"), item(57603, u"&Save"),
                                    submenu(u"&Workspace", {item(30001)})},
                            {});
    // Building the menu counts as setup, so the flag is cleared and a test sees only its own
    // changes.
    manager.GetApplicationSet().ClearModified();
  }
  PVCBControls& Entries() { return file->GetChildren(); }

  PVCmdBarMgr manager;
  PVCBControl* file = nullptr;
};

}  // namespace

TEST(CBPopupMenu, TheMnemonicIsTheLetterAfterTheFirstAmpersand) {
  const struct {
    const char16_t* caption;
    // The letter is returned in lower case, and 0 means none. In "A&&B&c" the character after the
    // first ampersand is itself an ampersand; a doubled one is not treated as an escape.
    char16_t mnemonic;
  } cases[] = {{u"E&xternal", u'x'}, {u"&File", u'f'}, {u"Tools&", 0}, {u"Plain", 0}, {u"A&&B&c", u'&'}};
  PVCBControls controls(nullptr);
  for (const auto& c : cases) {
    auto& menu = static_cast<PVCBPopupMenu&>(*controls.AddPopup(PVCBControl::kPopupMenu, 0x80000001));
    menu.SetCaption(PVCBText::Of(c.caption));
    EXPECT_EQ(menu.GetMnemonic(), c.mnemonic) << static_cast<int>(c.mnemonic);
    EXPECT_TRUE(menu.GetChanged().caption);
  }
}

TEST(CBPopupMenu, DescriptionsAndTipsAreRefusedWithOneMessageInTheProcess) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  PVCBControls controls(nullptr);
  PVCBControl& menu = *controls.AddPopup(PVCBControl::kPopupMenu, 0x88000001);
  menu.SetDescriptionText(PVCBText::Of(u"a"));
  // The message appears once per process, so an earlier test may have used it up. That is why the
  // first count may be 0 or 1, and only its staying the same is checked exactly.
  const std::size_t first = ui.shown().size();
  EXPECT_LE(first, 1u);
  menu.SetDescriptionText(PVCBText::Of(u"b"));
  EXPECT_EQ(ui.shown().size(), first);
  EXPECT_TRUE(menu.GetDescriptionText().IsNull());
  menu.SetToolTipText(PVCBText::Of(u"tip"));
  menu.SetToolTipText(PVCBText::Of(u"tip"));
  // Tips may bring one message of their own, whatever happened to the one for descriptions, and
  // the second attempt must not add another.
  EXPECT_LE(ui.shown().size(), first + 1);
  EXPECT_TRUE(menu.GetToolTipText().IsNull());
  // The interface object is a local of this test, so it is unregistered before it goes out of
  // scope.
  pvSetUserInterface(nullptr);
}

TEST_F(CBPopupsTest, AMenuIsBuiltFromItsEntriesWithTheirCaptionsAndPositions) {
  ASSERT_EQ(Entries().Count(), 4);
  EXPECT_EQ(Entries().Item(1)->GetPopupKind(), PVCBControl::kMenuItem);
  EXPECT_EQ(Entries().Item(1)->GetCaption(), PVCBText::Of(u"&New"));
  EXPECT_EQ(Entries().Item(1)->GetUid(), 57600u);
  EXPECT_TRUE(Entries().Item(1)->IsBuiltIn());
  EXPECT_EQ(Entries().Item(4)->GetPopupKind(), PVCBControl::kSubMenu);
  EXPECT_EQ(Entries().Item(4)->GetChildren().Count(), 1);
  EXPECT_EQ(positionsOf(Entries()), (std::vector<int>{0, 1, 2, 3}));
  // Positions count within one parent, so File has 0 as the sole entry of the menu bar.
  EXPECT_EQ(static_cast<const PVCBPopup*>(file)->GetPosition(), 0);
}

TEST_F(CBPopupsTest, BeginGroupOnTheThirdEntryMovesItAndTheLaterOnesOnePosition) {
  Entries().Item(3)->SetBeginGroup(true);
  // The separator takes position 2, so the third entry moves from 2 to 3 and the fourth from 3 to
  // 4.
  EXPECT_EQ(positionsOf(Entries()), (std::vector<int>{0, 1, 3, 4}));
  EXPECT_TRUE(Entries().Item(3)->GetChanged().beginGroup);
  EXPECT_TRUE(manager.GetApplicationSet().IsModified());
  // A hidden entry takes no place; switching the group off moves them back.
  Entries().Item(1)->SetVisible(false);
  // A hidden entry reports -1 and the others close up by one, while the separator's gap before the
  // third stays: 1, 3, 4 become 0, 2, 3.
  EXPECT_EQ(positionsOf(Entries()), (std::vector<int>{-1, 0, 2, 3}));
  Entries().Item(1)->SetVisible(true);
  Entries().Item(3)->SetBeginGroup(false);
  EXPECT_EQ(positionsOf(Entries()), (std::vector<int>{0, 1, 2, 3}));
}

namespace {

// A script's object of a control: it follows the control it is bound to.
struct BoundObject final : PVCmdBarScriptObject<PVCBControl> {
  // The pointer does not own the control, so it is cleared when the control goes.
  void OnModelGone() override { model = nullptr; }
  // Called when another control takes over from the bound one, so that a script holding the object
  // goes on with the new control.
  void Rebind(PVCBControl& control) override { model = &control; }
  PVCBControl* model = nullptr;
};

}  // namespace

TEST_F(CBPopupsTest, AnItemGivenAControlTurnsIntoASubmenuCaptionedLikeIt) {
  BoundObject itemObject, subMenuObject;
  auto& open = static_cast<PVCBPopupMenuItem&>(*Entries().Item(2));
  open.SetAutomationObject(&itemObject);
  // Passing -1 asks for a new custom item: it gets the manager's first free user id, 3000, and the
  // caption "CustomItem".
  PVCBControl* custom = open.AddControl(-1);
  ASSERT_NE(custom, nullptr);
  ASSERT_EQ(Entries().Count(), 5);
  // The submenu takes the item's position 2 and pushes the item to 3, which makes five entries.
  PVCBControl& subMenu = *Entries().Item(2);
  EXPECT_EQ(Entries().Item(3), &open);  // the built-in item stays, hidden
  EXPECT_FALSE(open.IsVisible());
  EXPECT_TRUE(open.GetChanged().visible);
  EXPECT_EQ(subMenu.GetPopupKind(), PVCBControl::kSubMenu);
  EXPECT_EQ(subMenu.GetCaption(), PVCBText::Of(u"&Open"));
  EXPECT_FALSE(subMenu.IsBuiltIn());
  EXPECT_NE(subMenu.GetUid(), 0u);
  ASSERT_EQ(subMenu.GetChildren().Count(), 1);
  EXPECT_EQ(subMenu.GetChildren().Item(1), custom);
  EXPECT_EQ(custom->GetCaption(), PVCBText::Of(u"CustomItem"));
  EXPECT_EQ(custom->GetId(), 3000);
  EXPECT_EQ(subMenu.GetAutomationObject(), &itemObject);
  // The script object changes hands: the submenu now holds it, it points to the submenu, and the
  // old item has none. Otherwise a script would go on working with a hidden item.
  EXPECT_EQ(itemObject.model, &subMenu);
  EXPECT_EQ(open.GetAutomationObject(), nullptr);
  // Hidden, the old item has -1, and its submenu holds position 1, so the entries after it keep
  // positions 2 and 3.
  EXPECT_EQ(positionsOf(Entries()), (std::vector<int>{0, 1, -1, 2, 3}));

  // An item of the author's is replaced.
  auto& mine = static_cast<PVCBPopupMenuItem&>(*subMenu.GetChildren().Item(1));
  subMenu.SetAutomationObject(&subMenuObject);
  // An id that is given is used as it is. The item leaves the list in this call, so neither mine
  // nor custom may be used afterwards.
  ASSERT_NE(mine.AddControl(4321), nullptr);
  ASSERT_EQ(subMenu.GetChildren().Count(), 1);
  EXPECT_EQ(subMenu.GetChildren().Item(1)->GetPopupKind(), PVCBControl::kSubMenu);
  EXPECT_EQ(subMenu.GetChildren().Item(1)->GetChildren().Item(1)->GetId(), 4321);
  // The objects outlive the test's controls: they are told when those go.
  open.SetAutomationObject(nullptr);
  // Both objects are locals of the test body and are destroyed before the fixture's manager, so
  // the controls must let go of them here.
  subMenu.SetAutomationObject(nullptr);
}

TEST_F(CBPopupsTest, AContextMenuKeepsItsLeadingGroupAndLosesTheDocumentTypesItemsWhenGone) {
  PVMenuBuildRules rules;
  // Hidden commands are left out while the menu is built, so they get no control at all, unlike an
  // entry hidden with SetVisible.
  rules.isHidden = [](int id) { return id == 20999; };
  rules.hasRecentFileList = false;
  auto menu = std::make_unique<PVCBPopupContextMenu>(nullptr, &manager);
  pvBuildControlsFromMenu(*menu, {separator(), item(57634), separator(), item(20999), item(57616), item(57635)},
                          rules);
  PVCBControls& entries = menu->GetChildren();
  ASSERT_EQ(entries.Count(), 2);  // the hidden command and the recent file are left out
  EXPECT_TRUE(entries.Item(1)->GetBeginGroup());
  EXPECT_FALSE(entries.Item(2)->GetBeginGroup());  // the group went with the hidden entry
  EXPECT_EQ(menu->GetCaption(), PVCBText::Of(u"ContextMenu"));

  // This takes one id before the menu is shown. The later checks expect the next one, so
  // destroying the menu returns the count to this point and not to where it stood when the menu
  // was made.
  const int before = manager.AllocateButtonId(false);  // the document types' next id
  bool tracked = false;
  menu->Show(
      true,
      [&] {
        // Current() is set only while Show runs. A failing ASSERT leaves just this lambda, and the
        // test goes on.
        ASSERT_EQ(PVCBPopupContextMenu::Current(), menu.get());
        entries.AddPopup(PVCBControl::kMenuItem, 4500);
        entries.AddPopup(PVCBControl::kMenuItem, 3100);
      },
      [&] { tracked = true; });
  EXPECT_TRUE(tracked);
  EXPECT_EQ(PVCBPopupContextMenu::Current(), nullptr);
  EXPECT_EQ(manager.AllocateButtonId(false), before + 1);
  menu.reset();
  // The ids handed out while the menu showed are free again.
  EXPECT_EQ(manager.AllocateButtonId(false), before + 1);
}

TEST_F(CBPopupsTest, TheContextMenuDropsOnlyTheDocumentTypesItems) {
  PVCBPopupContextMenu menu(nullptr, &manager);
  PVCBControls& entries = menu.GetChildren();
  // The ids include both ends of the dropped range, 4000 and 4999, and 3999 just below it, which
  // must stay. 0x48000001 lies outside the range and is dropped too.
  for (int id : {4000, 4999, 3000, 3999, 0x48000001, 57600}) entries.AddPopup(PVCBControl::kMenuItem, id);
  menu.DropDocumentTypeItems();
  std::vector<int> left;
  for (int i = 1; i <= entries.Count(); ++i) left.push_back(entries.Item(i)->GetId());
  EXPECT_EQ(left, (std::vector<int>{3000, 3999, 57600}));
}

TEST(ContextMenuModel, TheViewsMenuRoundTripsWithWhatTheMacroAdds) {
  PVContextMenu menu;
  menu.items = {{u"Cu&t", 57635, false, u"", {}},
                {u"Run", 4100, true, u"Tidy", {}},
                {u"Insert", 0, false, u"", {{u"Para", 20341, false, u"", {}}}}};
  // No manager is needed, because each command added here brings its own id.
  PVCBPopupContextMenu controls(nullptr, nullptr);
  pvContextMenuToControls(menu, controls, {});
  ASSERT_EQ(controls.GetChildren().Count(), 3);
  EXPECT_TRUE(controls.GetChildren().Item(2)->GetBeginGroup());
  PVCBControl* added = controls.GetChildren().AddPopup(PVCBControl::kMenuItem, 3001);
  // The qualified call runs the base class's SetCaption, even where the item's class overrides it.
  added->PVCBControl::SetCaption(PVCBText::Of(u"Mine"));
  added->SetOnAction(PVCBText::Of(u"MyMacro"));
  const PVContextMenu shown = pvContextMenuFromControls(controls, menu);
  // Three entries come from the original menu and the fourth is the one added to the controls. The
  // nested entry is counted in its submenu.
  ASSERT_EQ(shown.items.size(), 4u);
  EXPECT_EQ(shown.items[0].caption, u"Cu&t");
  EXPECT_EQ(shown.items[1].macro, u"Tidy");
  EXPECT_TRUE(shown.items[1].startsGroup);
  ASSERT_EQ(shown.items[2].submenu.size(), 1u);
  EXPECT_EQ(shown.items[2].submenu[0].command, 20341);
  EXPECT_EQ(shown.items[3].macro, u"MyMacro");
}
