/*
 * Runs the object palette against a profile in a temporary registry file and a host that returns
 * canned answers. The tests on entries store numbered ones, build a bar with MakeBar, send it the
 * context menu's commands and compare entries, button ids, list items, posted commands and profile
 * texts, which must agree with one another. Others cover entry texts, tool tips, dragging, the
 * objects made for ActiveX tools, and the stored columns and docking side. Stored values have to
 * be written before MakeBar, as the bar reads them while it is built and loaded.
 */
#include "forms/designer/palette/larkdragobjectbar.h"
#include "forms/framework/controlkinds/larkgenericocx.h"
#include "forms/framework/larksettings.h"
#include "platform/com/pvguid.h"
#include "platform/registry/pvappprofile.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace {

using namespace std::chrono_literals;

// The owner and the window of the palette in memory: what it was told and what the user answers.
class RecordingHost : public ILarkObjectBarHost {
public:
  void PostOwnerCommand(PVUInt32 id) override { posted.push_back(id); }
  void DelayRecalcLayout() override { ++layouts; }
  const LarkFormClass* GetActiveXKindClass() const override { return activeXClass; }
  std::optional<LarkChosenControl> ChooseControl() override { return chosen; }
  std::optional<std::string> AskShortName(const std::string&) override { return newName; }
  std::optional<LarkPixels> LoadToolboxPicture(const std::u16string&) override { return picture; }
  LarkColor GetButtonFace() const override { return LarkRGB(1, 2, 3); }

  std::vector<PVUInt32> posted;
  int layouts = 0;
  const LarkFormClass* activeXClass = nullptr;
  std::optional<LarkChosenControl> chosen;
  std::optional<std::string> newName;
  std::optional<LarkPixels> picture;
};

// The number fills the first eight hex digits, so classText(7) begins "{00000007-" and a class can
// be traced to its entry. The letters are capitals because tests compare this text with what
// pvFormatGuid gives.
std::string classText(int n) {
  char text[64];
  std::snprintf(text, sizeof text, "{%08X-0000-4000-8000-0000000000AB}", n);
  return text;
}

class ObjectPalette : public ::testing::Test {
protected:
  void TearDown() override {
    *LarkGetSettings() = LarkSettings{};
    // The next test in this process uses the same path, so a file left here could bring it the old
    // entries.
    std::filesystem::remove(path_);
  }
  // n stored entries: class n, display "Control n", short "Cn".
  void StoreEntries(int n) {
    profile_.WriteInt(u"ActiveX", u"HowMany", n);
    for (int i = 0; i < n; ++i)
      profile_.WriteString(u"ActiveX", pvFromUtf8("Ctrl" + std::to_string(i)),
                           pvFromUtf8(classText(i) + "||Control " + std::to_string(i) + "||TDB||C" +
                                      std::to_string(i) + "||"));
  }
  // A bar with a list-of-kinds placeholder and two kinds, its entries loaded.
  std::unique_ptr<CDragObjectBar> MakeBar() {
    auto bar = std::make_unique<CDragObjectBar>(host_, &profile_);
    const PVUInt32 kinds[] = {0, 60447, 60448};
    // The order matters: the list needs its placeholder button, and entries join the list only if
    // it exists when they load.
    bar->SetKindButtons(kinds);
    bar->CreateKindList();
    bar->SetKindListPlaceholder();
    bar->LoadActiveXEntries();
    return bar;
  }
  static std::vector<PVUInt32> ActiveXButtons(const CObjectBar& bar) {
    std::vector<PVUInt32> ids;
    for (std::size_t i = bar.GetKindButtonCount(); i < bar.Buttons().size(); ++i) ids.push_back(bar.Buttons()[i].id);
    return ids;
  }

  // The members are built in this order: the registry takes the path and the profile takes the
  // registry. The process id keeps test programs that run at the same time apart.
  std::string path_ = (std::filesystem::temp_directory_path() / ("lark-palette-" + std::to_string(::getpid()))).string();
  PVRegistry registry_{path_};
  PVAppProfile profile_{registry_, u"Quenta"};
  RecordingHost host_;
};

TEST_F(ObjectPalette, ProfileTextsOfEntries) {
  ActiveXPaletteEntry entry;
  entry.clsid = *pvParseGuid(pvFromUtf8(classText(7)));
  entry.displayName = "Calendar Control";
  entry.shortName = "Calendar";
  const std::string text = LarkFormatPaletteEntry(entry);
  EXPECT_EQ(text, classText(7) + "||Calendar Control||TDB||Calendar||");
  const std::optional<ActiveXPaletteEntry> back = LarkParsePaletteEntry(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->displayName, "Calendar Control");
  EXPECT_EQ(back->shortName, "Calendar");

  // A name with the separator in it still leaves every field in its place.
  for (const auto& [name, stored] : {std::pair{"A||B", "A|B"}, {"Pipe|", "Pipe"}, {"a|b|||c||", "a|b|c"}}) {
    entry.displayName = name;
    entry.shortName = name;
    // Written as it is, "Pipe|" would give "Pipe|||": the field would end at the first two bars
    // and the third would move into the next field.
    const std::optional<ActiveXPaletteEntry> read = LarkParsePaletteEntry(LarkFormatPaletteEntry(entry));
    ASSERT_TRUE(read) << name;
    EXPECT_EQ(read->displayName, stored);
    EXPECT_EQ(read->shortName, stored);
  }

  struct Case {
    std::string text;
    bool parses;
    std::string display, shortName;
  };
  // In the third case Name has no "||" after it and so is not read; the unparsable class and the
  // empty text give no entry at all.
  const Case cases[] = {
      // An empty field stops the splitting: the short name after it stays empty too.
      {classText(1) + "||||TDB||Short||", true, "", ""},
      {classText(1) + "||Name||TDB||||", true, "Name", ""},
      {classText(1) + "||Name", true, "", ""},
      {"not a class||Name||TDB||Short||", false, "", ""},
      {"", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<ActiveXPaletteEntry> parsed = LarkParsePaletteEntry(c.text);
    ASSERT_EQ(parsed.has_value(), c.parses);
    if (!parsed) continue;
    EXPECT_EQ(parsed->displayName, c.display);
    EXPECT_EQ(parsed->shortName, c.shortName);
  }
}

TEST_F(ObjectPalette, StoredEntriesLoadAfterTheKindsAndBadOnesAreLeftOut) {
  StoreEntries(3);
  // Ctrl1 fails on its class and is dropped; Ctrl2 has a good class and an empty display name, so
  // it is kept with both names empty.
  profile_.WriteString(u"ActiveX", u"Ctrl1", u"{broken}||X||TDB||Y||");
  profile_.WriteString(u"ActiveX", u"Ctrl2", pvFromUtf8(classText(2) + "||||TDB||Short||"));
  auto bar = MakeBar();
  ASSERT_EQ(bar->Entries().size(), 2u);
  EXPECT_EQ(bar->Entries()[0]->shortName, "C0");
  EXPECT_EQ(bar->Entries()[1]->displayName, "");
  EXPECT_EQ(bar->Entries()[1]->shortName, "");
  EXPECT_EQ(ActiveXButtons(*bar), (std::vector<PVUInt32>{60496, 60497}));
  EXPECT_EQ(bar->Buttons()[0].id, CObjectBar::kKindListId) << "the placeholder of the list of kinds";
  EXPECT_EQ(bar->Buttons()[0].width, 60);
  EXPECT_EQ(bar->GetItemText(60496), "C0");
  EXPECT_FALSE(bar->GetItemText(60498));
  EXPECT_FALSE(bar->GetItemText(60448));
  EXPECT_FALSE(bar->Entries()[0]->image) << "no toolbox picture: the default face";
}

TEST_F(ObjectPalette, MoreThanThirtyTwoStoredEntriesGiveThirtyTwoTools) {
  StoreEntries(40);
  auto bar = MakeBar();
  EXPECT_EQ(bar->Entries().size(), 32u);
  // The 32nd entry has index 31, and 60496 + 31 is 60527, the last id of the range.
  EXPECT_EQ(ActiveXButtons(*bar).back(), 60527u);
}

TEST_F(ObjectPalette, WithThirtyTwoEntriesAddIsGreyedAndRemovingOneEnablesIt) {
  StoreEntries(32);
  auto bar = MakeBar();
  EXPECT_FALSE(bar->GetMenuState().canAdd);
  EXPECT_FALSE(bar->GetMenuState().canRemove) << "Select is the current tool";
  // The host would hand over a control if asked, so the unchanged count comes from the limit and
  // not from a cancelled chooser.
  host_.chosen = LarkChosenControl{GUID_NULL, "More", "More"};
  bar->OnCommand(CObjectBar::kCmdAdd);
  EXPECT_EQ(bar->Entries().size(), 32u) << "no 33rd entry";

  bar->SetCurrentTool(60500);
  EXPECT_TRUE(bar->GetMenuState().canRemove);
  EXPECT_TRUE(bar->GetMenuState().canRename);
  EXPECT_TRUE(bar->OnCommand(CObjectBar::kCmdRemove));
  EXPECT_EQ(bar->Entries().size(), 31u);
  EXPECT_TRUE(bar->GetMenuState().canAdd);
}

TEST_F(ObjectPalette, RemovingEntryTwoOfFiveRenumbersTheLaterOnes) {
  StoreEntries(5);
  auto bar = MakeBar();
  bar->SetCurrentTool(60498);
  ASSERT_TRUE(bar->OnCommand(CObjectBar::kCmdRemove));
  EXPECT_EQ(ActiveXButtons(*bar), (std::vector<PVUInt32>{60496, 60497, 60498, 60499}));
  EXPECT_EQ(bar->EntryOf(60498)->shortName, "C3");
  EXPECT_EQ(bar->EntryOf(60499)->shortName, "C4");
  for (const PVUInt32 id : {60496u, 60497u, 60498u, 60499u}) {
    const auto& list = bar->GetKindList();
    // Had the old items stayed, 60499 would be listed for both C3 and C4.
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [id](const auto& item) { return item.id == id; }), 1) << id;
  }
  EXPECT_FALSE(bar->KindListHas(60500));
  EXPECT_EQ(bar->GetCurrentTool(), 60447u);
  // A single post: SetCurrentTool sent none, and the removal sent the Select id.
  EXPECT_EQ(host_.posted, (std::vector<PVUInt32>{60447}));
  EXPECT_EQ(profile_.GetInt(u"ActiveX", u"HowMany", 0), 4);
  // Ctrl2 is overwritten with the entry that moved into its place.
  EXPECT_EQ(pvToUtf8(profile_.GetString(u"ActiveX", u"Ctrl2", u"")), classText(3) + "||Control 3||TDB||C3||");
}

TEST_F(ObjectPalette, AfterAddTheNewEntryIsTheCurrentToolAndTheOwnerGetsItsCommand) {
  StoreEntries(2);
  auto bar = MakeBar();
  host_.chosen = LarkChosenControl{*pvParseGuid(pvFromUtf8(classText(9))), "Spin Control", "Spin"};
  LarkPixels tile{16, 16, std::vector<LarkColor>(256, LarkRGB(9, 9, 9)), {}};
  host_.picture = tile;
  ASSERT_TRUE(bar->OnCommand(CObjectBar::kCmdAdd));
  // Two entries were stored, so the new one has index 2: 60496 + 2.
  EXPECT_EQ(bar->GetCurrentTool(), 60498u);
  EXPECT_EQ(host_.posted, (std::vector<PVUInt32>{60498}));
  EXPECT_TRUE(bar->KindListHas(60498));
  EXPECT_EQ(profile_.GetInt(u"ActiveX", u"HowMany", 0), 3);
  ASSERT_TRUE(bar->Entries()[2]->image);
  const LarkPixels& face = *bar->Entries()[2]->image;
  EXPECT_EQ(face.width, 20);
  EXPECT_EQ(face.At(0, 0), LarkRGB(1, 2, 3)) << "the button face around the picture";
  EXPECT_EQ(face.At(2, 2), LarkRGB(9, 9, 9));
  // The last copied pixel: column 2 + 15 and row 2 + 14. Row 17 is face colour again, as the
  // picture's 16th row is left out.
  EXPECT_EQ(face.At(17, 16), LarkRGB(9, 9, 9));
  EXPECT_EQ(face.At(2, 17), LarkRGB(1, 2, 3)) << "15 rows of the picture";

  // Cancelling the chooser adds nothing.
  host_.chosen.reset();
  // Cleared so that the 60498 posted by the first Add does not count against the cancelled one.
  host_.posted.clear();
  bar->OnCommand(CObjectBar::kCmdAdd);
  EXPECT_EQ(bar->Entries().size(), 3u);
  EXPECT_TRUE(host_.posted.empty());
}

TEST_F(ObjectPalette, RenameChangesTheShortNameAndItsListItem) {
  StoreEntries(2);
  auto bar = MakeBar();
  bar->SetCurrentTool(60497);
  host_.newName = "Renamed";
  ASSERT_TRUE(bar->OnCommand(CObjectBar::kCmdRename));
  EXPECT_EQ(bar->GetItemText(60497), "Renamed");
  const auto& list = bar->GetKindList();
  EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const auto& item) { return item.text == "Renamed" && item.id == 60497; }));
  EXPECT_FALSE(std::any_of(list.begin(), list.end(), [](const auto& item) { return item.text == "C1"; }));
  EXPECT_EQ(pvToUtf8(profile_.GetString(u"ActiveX", u"Ctrl1", u"")), classText(1) + "||Control 1||TDB||Renamed||");
  // Remove and rename of an ActiveX id without an entry do nothing.
  bar->SetCurrentTool(60520);
  // 60520 is in the ActiveX range, but its index 24 is past the two entries. The command is still
  // reported as handled, with nothing posted.
  host_.posted.clear();
  EXPECT_TRUE(bar->OnCommand(CObjectBar::kCmdRemove));
  EXPECT_EQ(bar->Entries().size(), 2u);
  EXPECT_TRUE(host_.posted.empty());
}

TEST_F(ObjectPalette, ToolTipsShowSeventyNineCharactersOfTheShortName) {
  StoreEntries(1);
  const std::string longName(100, 'n');
  // Ctrl0 is written again with a name over the limit; its letters take one byte each, so 79
  // characters are 79 bytes.
  profile_.WriteString(u"ActiveX", u"Ctrl0", pvFromUtf8(classText(0) + "||Long||TDB||" + longName + "||"));
  auto bar = MakeBar();
  EXPECT_EQ(bar->GetToolTipText(60496), std::string(79, 'n'));
  EXPECT_FALSE(bar->GetToolTipText(0));
  EXPECT_FALSE(bar->GetToolTipText(60448));
}

TEST_F(ObjectPalette, APressHeldLongEnoughThenAMoveDragsTheKindOnce) {
  auto bar = MakeBar();
  // The times are made up and passed in, so the test needs no waiting.
  const auto pressed = CDragObjectBar::Clock::time_point{} + 1h;
  struct Case {
    std::chrono::milliseconds held;
    bool drags;
  };
  // Holds of 1 s and 9999 ms drag, while 150 ms, exactly 200 ms and 15 s do not, so a press can be
  // too short or too long.
  for (const Case c : {Case{150ms, false}, Case{1s, true}, Case{15s, false}, Case{200ms, false}, Case{9999ms, true}}) {
    SCOPED_TRACE(c.held.count());
    bar->OnLButtonDown(60448, pressed);
    const std::optional<std::string> text = bar->OnMouseMove(pressed + c.held);
    EXPECT_EQ(text.has_value(), c.drags);
    if (text) {
      EXPECT_EQ(*text, "!60448");
      EXPECT_FALSE(bar->OnMouseMove(pressed + c.held + 10ms)) << "one drag per press";
    }
    bar->OnLButtonUp();
  }
  bar->OnLButtonDown(-1, pressed);
  EXPECT_FALSE(bar->OnMouseMove(pressed + 1s)) << "no button under the press";
  // Releasing ends the press, so a later move finds nothing to drag even after a long enough time.
  bar->OnLButtonDown(60448, pressed);
  bar->OnLButtonUp();
  EXPECT_FALSE(bar->OnMouseMove(pressed + 1s)) << "released";
}

TEST_F(ObjectPalette, ActiveXObjectsCarryTheirEntrysClassAndNames) {
  StoreEntries(2);
  auto bar = MakeBar();
  // The host registers no class, so the object comes from CGenericOcx::kClass; 60497 is entry 1.
  CLarkOb* object = bar->CreateActiveXObject(60497);
  auto* ocx = dynamic_cast<CGenericOcx*>(object);
  ASSERT_NE(ocx, nullptr);
  EXPECT_EQ(pvToUtf8(pvFormatGuid(ocx->m_clsid)), classText(1));
  EXPECT_EQ(ocx->m_strOcxName, "C1");
  EXPECT_EQ(ocx->m_strDisplayName, "Control 1");
  // The bar keeps no hold on the object, so the test has to get rid of it.
  object->Discard();
  EXPECT_EQ(bar->CreateActiveXObject(60498), nullptr) << "no entry";
  EXPECT_EQ(bar->CreateActiveXObject(60448), nullptr);
}

TEST_F(ObjectPalette, ColumnsAndTheDockingSideAreKept) {
  StoreEntries(2);
  struct Case {
    std::int64_t stored;
    int columns;
  };
  // 0 and -2 are below the smallest allowed count and give the default of 3; 4 is taken as stored.
  for (const Case c : {Case{0, 3}, Case{-2, 3}, Case{4, 4}}) {
    SCOPED_TRACE(c.stored);
    profile_.WriteInt(u"ActiveX", u"Columns", c.stored);
    auto bar = MakeBar();
    EXPECT_EQ(bar->GetColumns(), c.columns);
    EXPECT_EQ(profile_.GetInt(u"ActiveX", u"Columns", 0), c.columns) << "written back at once";
    // One placeholder, two kinds and two entries make five buttons, enough to hold the first row
    // end for 3 and for 4 columns.
    ASSERT_GE(bar->Buttons().size(), std::size_t(c.columns));
    EXPECT_TRUE(bar->Buttons()[std::size_t(c.columns) - 1].wrapped);
    EXPECT_FALSE(bar->Buttons()[0].wrapped);
  }
  profile_.WriteInt(u"ActiveX", u"DockBar", 4096);
  auto bar = MakeBar();
  EXPECT_EQ(LarkGetSettings()->m_nObjectBarDock, 4096);
  // 0x4020 & 0x5000 is 0x4000, or 16384.
  bar->SavePlacement({false, {5, 6}, 0x4000 | 0x0020});
  EXPECT_EQ(profile_.GetInt(u"ActiveX", u"DockBar", -1), 16384) << "the alignment bits only";
  // Floating wins over the alignment, so 0 is stored although 0x1000 is given; the position goes
  // into the settings record.
  bar->SavePlacement({true, {70, 80}, 0x1000});
  EXPECT_EQ(profile_.GetInt(u"ActiveX", u"DockBar", -1), 0);
  EXPECT_EQ(LarkGetSettings()->m_ptObjectBarFloat, (LarkPoint{70, 80}));
}

}  // namespace
