/*
 * Checks that toolbar files written in older formats are brought up to date while they are read.
 * Small helpers assemble the XML text from nested controls, ReadText parses it into a command bar
 * set, and the tests inspect the ids, captions and flags that result. The version in the file,
 * together with the product number passed to ReadText, decides which changes are expected. A
 * headless user interface records any message, so a failing upgrade can be told from a silent one.
 */
#include "cmdbars/pvtbrfile.h"

#include "base/core/pvmessages.h"
#include "cmdbars/pvcmdbarmodel.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvuserinterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Passed as the third argument of ReadText; the files with versions 0X1001xxxx are read with the
// second value.
constexpr int kQuenta = 20, kWendamar = 10;

// Without a caption the element is left out altogether. Captions go into CDATA because a bare
// ampersand, as in "&File", would not be well-formed XML.
std::u16string item(int id, std::u16string_view caption = {}) {
  std::u16string text = u"<PopupMenuItem><Id>" + pvtbr::FormatNumber(static_cast<std::uint32_t>(id)) + u"</Id>";
  if (!caption.empty()) text += u"<Caption><![CDATA[" + std::u16string(caption) + u"]]></Caption>";
  return text + u"<BuiltIn/></PopupMenuItem>";
}
std::u16string subMenu(std::u16string_view caption, const std::u16string& items) {
  return u"<PopupSubMenu><Caption><![CDATA[" + std::u16string(caption) + u"]]></Caption><BuiltIn/><MenuControls>" +
         items + u"</MenuControls></PopupSubMenu>";
}
// Ids such as 0x80000001 do not fit a positive int; the cast to 32 unsigned bits restores the
// value before it is formatted.
std::u16string popup(int id, std::u16string_view caption, const std::u16string& items) {
  return u"<PopupMenu><Id>" + pvtbr::FormatNumber(static_cast<std::uint32_t>(id)) + u"</Id><Caption><![CDATA[" +
         std::u16string(caption) + u"]]></Caption><BuiltIn/><MenuControls>" + items + u"</MenuControls></PopupMenu>";
}
std::u16string bar(std::u16string_view name, const std::u16string& controls) {
  return u"<CommandBar><Name><![CDATA[" + std::u16string(name) + u"]]></Name><BuiltIn/><Controls>" + controls +
         u"</Controls></CommandBar>";
}
std::u16string button(int id) {
  return u"<Button><Id>" + pvtbr::FormatNumber(static_cast<std::uint32_t>(id)) + u"</Id><BuiltIn/></Button>";
}
// The key is stored as the file's Dtd_Id and is the name a failure message can quote.
std::u16string file(std::u16string_view version, const std::u16string& bars, std::u16string_view key = u"book.dtd") {
  return u"<?xml version=\"1.0\"?>\r\n<Version>" + std::u16string(version) + u"</Version>\r\n<CommandBars><Dtd_Id><![CDATA[" +
         std::u16string(key) + u"]]></Dtd_Id>" + bars + u"</CommandBars>\n\r";
}

// The menus and bars of a version-0 file: every step finds what it needs.
std::u16string versionZeroBars(bool withValidate, bool withMacrosBar = true) {
  // New starts as a submenu and the workspace menu with three entries, so that the upgrade has
  // something to replace and to trim.
  const std::u16string fileMenu = popup(
      0x80000001, u"&File",
      subMenu(u"&New...", item(57600)) + item(33014, u"Close All") + item(33012, u"Save All") +
          subMenu(u"Workspace", item(43008) + item(43009) + item(43012)));
  // Without Validate, the entry that Validate Selection is normally placed behind is missing.
  const std::u16string tools =
      popup(0x80000003, u"&Tools",
            item(20600, u"Entities") + (withValidate ? item(20801, u"Validate") : std::u16string()) + item(20830));
  const std::u16string view = popup(0x80000004, pvLoadMessage(303), item(30017) + item(30018));
  // Leaving out the macros bar takes away what one upgrade step needs and makes the read fail. Its
  // single button has the id 20833 + 10 = 20843, distinct from the two that are added in front of
  // it.
  return bar(PVCmdBar::kMenuBarName, fileMenu + popup(0x80000002, u"&Edit", item(57635)) + tools + view) +
         bar(u"Full Screen", button(30017)) + (withMacrosBar ? bar(pvLoadMessage(7105), button(20833 + 10)) : u"");
}

// Item() counts from 1, so the loop runs up to and including Count().
std::vector<int> idsOf(const PVCBControls& controls) {
  std::vector<int> ids;
  for (int i = 1; i <= controls.Count(); ++i) ids.push_back(controls.Item(i)->GetId());
  return ids;
}

// Holds the set that files are read into and the interface that collects messages. The interface
// is a member, so it is still alive when TearDown() uninstalls it.
class TbrUpgradeTest : public ::testing::Test {
protected:
  void SetUp() override { pvSetUserInterface(&ui); }
  void TearDown() override { pvSetUserInterface(nullptr); }
  // Dereferences both lookups unchecked, so the menu bar and a popup with exactly this caption
  // must exist. The reference points into set and must not be used after set.Clear().
  PVCBControls& Menu(std::u16string_view caption) {
    return set.FindBar(PVCmdBar::kMenuBarName)->Controls().FindByName(caption)->GetChildren();
  }
  PVHeadlessUserInterface ui{false};
  PVCmdBars set;
};

}  // namespace

TEST_F(TbrUpgradeTest, AVersionZeroFileGoesThroughEveryStep) {
  for (const bool withValidate : {true, false}) {
    // Both rounds read into the same set, so the controls of the first are dropped before the
    // second.
    set.Clear();
    const pvtbr::ReadResult read = pvtbr::ReadText(file(u"0X00000000", versionZeroBars(withValidate)), set, kQuenta, u"/b.tbr");
    ASSERT_TRUE(read.ok) << withValidate;
    EXPECT_TRUE(read.olderVersion);
    // Validate Selection right after 20801 and never twice; Refresh Styles appended.
    const std::vector<int> tools = withValidate ? std::vector<int>{20600, 20801, 20832, 20830, 20421}
                                                : std::vector<int>{20600, 20830, 20832, 20421};
    EXPECT_EQ(idsOf(Menu(u"&Tools")), tools);
    // The file said "Entities", so a caption that is already present is replaced too; 20830 had
    // none and receives one.
    EXPECT_EQ(Menu(u"&Tools").Item(1)->GetCaption(), PVCBText::Of(u"Text &Entities..."));
    EXPECT_EQ(Menu(u"&Tools").FindById(20830)->GetCaption(), PVCBText::Of(u"&Customizations..."));
    // Version 1: no full-screen item or bar; version 2: the workspace menu; version 4: New... and the captions.
    EXPECT_EQ(set.FindBar(u"Full Screen"), nullptr);
    EXPECT_EQ(Menu(pvLoadMessage(303)).FindById(30017), nullptr);
    PVCBControls& fileMenu = Menu(u"&File");
    // The New submenu has become a single plain item with another id, still in first place.
    EXPECT_EQ(fileMenu.Item(1)->GetId(), 20002);
    EXPECT_EQ(fileMenu.Item(1)->GetCaption(), PVCBText::Of(u"&New..."));
    EXPECT_EQ(fileMenu.FindById(33014)->GetCaption(), PVCBText::Of(u"Close A&ll"));
    EXPECT_EQ(fileMenu.FindById(33012)->GetCaption(), PVCBText::Of(u"Sa&ve All"));
    // The workspace menu is the last entry of &File. Of 43008, 43009 and 43012 only the first is
    // left, with a new caption.
    const PVCBControls& workspace = fileMenu.Item(fileMenu.Count())->GetChildren();
    EXPECT_EQ(idsOf(workspace), std::vector<int>{43008});
    EXPECT_EQ(workspace.Item(1)->GetCaption(), PVCBText::Of(u"&Manage..."));
    // Version 3: two macro buttons in front, the former first one begins a group.
    const PVCBControls& macros = set.FindBar(pvLoadMessage(7105))->Controls();
    EXPECT_EQ(idsOf(macros), (std::vector<int>{20833, 20834, 20843}));
    EXPECT_TRUE(macros.Item(3)->GetBeginGroup());
  }
  // Covers both rounds: missing Validate is tolerated and no message is shown.
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(TbrUpgradeTest, AStepMissingWhatItNeedsFailsTheReadWithItsMessage) {
  struct Case {
    std::u16string key;
    std::u16string expected;
  };
  // An ordinary key is quoted in message 7082, while "default" selects message 7083, for which no
  // name is expected.
  for (const Case& c : {Case{u"book.dtd", u"book.dtd"}, Case{u"default", u""}}) {
    // Drops the message of the previous case, so that the count of one below belongs to this read
    // alone.
    ui.clear();
    set.Clear();
    const pvtbr::ReadResult read =
        pvtbr::ReadText(file(u"0X00000003", versionZeroBars(true, false), c.key), set, kQuenta, u"/b.tbr");
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.shownMessage, c.expected.empty() ? 7083 : 7082);
    ASSERT_EQ(ui.shown().size(), 1u);
    if (!c.expected.empty()) { EXPECT_NE(ui.shown().front().text.find(c.expected), std::u16string::npos); }
  }
}

TEST_F(TbrUpgradeTest, LaterVersionsClearTheFlagsThatEqualTheParentsValues) {
  PVCmdBars parent;
  // The parent's button has the same id and PVUID as the one in the child's file, 57600 being
  // 0xE100, so the two can be matched.
  PVCBControl& theirs = *parent.AddBar(u"Standard", true).Controls().AddControl(PVCBControl::kButton, 57600);
  theirs.SetUid(57600);
  for (const std::u16string_view version : {u"0X00020001", u"0X00010002", u"0X00020002"}) {
    PVCmdBars child(&parent);
    // The file states both values explicitly, which marks them as changed although they equal the
    // parent's. The second bar is empty, so any button found in it later was added by the upgrade.
    const std::u16string bars = bar(u"Standard", u"<Button><Id>0X0000E100</Id><BeginGroup>false</BeginGroup>"
                                                 u"<BuiltIn/><Visible>true</Visible><PVUID>0X0000E100</PVUID></Button>") +
                                bar(pvLoadMessage(7101), u"");
    ASSERT_TRUE(pvtbr::ReadText(file(version, bars), child, kQuenta, u"/b.tbr").ok) << pvToUtf8(std::u16string(version));
    const PVCBControl& own = *child.FindBar(u"Standard")->Controls().Item(1);
    // For 0x20001 and 0x10002 the marks are removed, so the child no longer overrides the parent
    // in these values; for 0x20002 they stay.
    const bool cleared = version != u"0X00020002";
    EXPECT_EQ(own.GetChanged().visible, !cleared);
    EXPECT_EQ(own.GetChanged().beginGroup, !cleared);
    // 0x20002 gets three formatting buttons.
    EXPECT_EQ(child.FindBar(pvLoadMessage(7101))->Controls().Count(), cleared ? 0 : 3);
  }
}

TEST_F(TbrUpgradeTest, TheOtherProductsFilesGetTheirCaptionsAndTheViewButton) {
  const std::u16string menus =
      bar(PVCmdBar::kMenuBarName, popup(0x80000001, u"&File", item(20007, u"Header") + item(57651, u"Tile")));
  // Both versions get the new captions, but only the first changes the bar: 30005 is inserted
  // between 30001 and 30017, and 30017 then begins a group.
  for (const std::u16string_view version : {u"0X10010001", u"0X10010002"}) {
    set.Clear();
    const std::u16string bars = menus + bar(pvLoadMessage(7112), button(30001) + button(30017));
    ASSERT_TRUE(pvtbr::ReadText(file(version, bars), set, kWendamar, u"/b.tbr").ok);
    EXPECT_EQ(Menu(u"&File").Item(1)->GetCaption(), PVCBText::Of(u"He&ader, Footer and Contents"));
    EXPECT_EQ(Menu(u"&File").Item(2)->GetCaption(), PVCBText::Of(u"&Tile Horizontally"));
    const PVCBControls& view = set.FindBar(pvLoadMessage(7112))->Controls();
    const bool first = version == u"0X10010001";
    EXPECT_EQ(idsOf(view), first ? (std::vector<int>{30001, 30005, 30017}) : (std::vector<int>{30001, 30017}));
    EXPECT_EQ(view.FindById(30017)->GetBeginGroup(), first);
  }
}
