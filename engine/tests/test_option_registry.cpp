// The option registry: setting, applying, reactions and writing back.
#include <gtest/gtest.h>

#include "base/memory/pvheap.h"
#include "base/pvrc/pvrc.h"
#include "engine/host/pvengine.h"
#include "engine/settings/pvoptionregistry.h"
#include "engine/tests/engine_startup_fixture.h"
#include "platform/text/pvutf.h"

#include <map>

namespace {

// Keeps what the registry asks for in the order it asks, so a test can check the sequence as well
// as the content. Filters, refreshes and the menu length are kept apart and do not appear in
// calls.
class RecordingReactions : public PVOptionReactions {
public:
  void BringRulesCheckingInLine(bool off) override { calls.push_back(off ? u"checking off" : u"checking on"); }
  void UpdateCommandStates() override { calls.push_back(u"command states"); }
  void RecomputeTagIcons() override { calls.push_back(u"tag icons"); }
  void RecomputeFontFamilies() override { calls.push_back(u"font families"); }
  void StoreRecentFileMenuLength(int length) override { storedLength = length; }
  void SetPaneFolder(int pane, std::u16string_view folder) override {
    // One digit is written for the pane, its last: pane 1 reads "pane 1", and so would pane 21.
    calls.push_back(u"pane " + std::u16string(1, char16_t(u'0' + pane % 10)) + u" " + std::u16string(folder));
  }
  void SetPaneFilter(int pane, std::u16string_view filter) override { filters[pane] = filter; }
  void RefreshViews(bool restyle, bool relayout, bool sourceView, bool sourceRefresh, bool all) override {
    // The flags are stored in parameter order, so the second entry of a row means relayout.
    refreshes.push_back({restyle, relayout, sourceView, sourceRefresh, all});
  }
  std::vector<std::u16string> calls;
  std::vector<std::vector<bool>> refreshes;
  std::map<int, std::u16string> filters;
  int storedLength = -1;
};

class OptionRegistryTest : public EngineStartupTest {
protected:
  // The folders have to exist before the engine starts, and the registry is built last, on
  // settings that are already loaded. A failed start ends the set-up before that.
  void SetUp() override {
    EngineStartupTest::SetUp();
    std::filesystem::create_directories(dir_ + "/config/quenta/quenta");
    ASSERT_EQ(Start(engine), std::nullopt);
    registry = std::make_unique<PVOptionRegistry>(reactions);
  }
  // Takes things down in the opposite order to SetUp, so the registry is gone before the engine
  // ends.
  void TearDown() override {
    registry.reset();
    engine.reset();
    EngineStartupTest::TearDown();
  }
  // getrc hands over memory that must be freed, which the deleter does after the text has been
  // copied. A missing variable gives no value, while one set to an empty text gives an empty
  // string; the tests below rely on that difference.
  std::optional<std::u16string> Variable(const char16_t* name) {
    const std::unique_ptr<PVWChar, PVFreeDeleter> value(getrc(name, nullptr));
    return value ? std::optional<std::u16string>(value.get()) : std::nullopt;
  }
  PVOption& Option(int id) {
    PVOption* option = registry->Find(id);
    EXPECT_NE(option, nullptr) << id;
    return *option;
  }

  std::unique_ptr<PVEngine> engine;
  // Declared before registry, which is built on a reference to it, and therefore destroyed after
  // it.
  RecordingReactions reactions;
  std::unique_ptr<PVOptionRegistry> registry;
};

TEST_F(OptionRegistryTest, EveryReactionIdIsRegistered) {
  for (int id : {275, 276, 281, 305, 529, 530, 533, 536, 768, 769, 770, 771, 1544, 2561, 2562, 2563, 2564,
                 2566, 2567, 2568, 2571, 2572, 2573, 2574, 2576, 2579}) {
    EXPECT_NE(registry->Find(id), nullptr) << id;
  }
  int scripts = 0;
  // Find would stop at one match, so the whole chain is walked; the comparison adds 1 for an
  // option with the id and 0 for the others.
  for (PVOption* option = registry->First(); option; option = option->next) scripts += option->id == 817;
  EXPECT_EQ(scripts, 1);  // registered once: one control, one variable
}

// An equal value and values of the wrong kind leave the option unmarked; adding 1 to the current
// size marks it. Applying writes the number as decimal text and clears the mark, so the same
// change is not applied twice.
TEST_F(OptionRegistryTest, SettingMarksOnlyRealChangesOfTheRightKind) {
  PVOption& size = Option(769);
  PVOptionRegistry::SetOptionInt(size, pvSettings().tag_font_size);
  PVOptionRegistry::SetOptionString(size, u"12");  // wrong kind
  PVOptionRegistry::SetOptionBool(size, true);
  EXPECT_FALSE(size.changed);
  PVOptionRegistry::SetOptionInt(size, pvSettings().tag_font_size + 1);
  EXPECT_TRUE(size.changed);
  EXPECT_EQ(registry->ApplyOptions(), 1);
  EXPECT_FALSE(size.changed);
  EXPECT_EQ(Variable(u"tag_font_size"), pvFromUtf8(std::to_string(pvSettings().tag_font_size)));
}

TEST_F(OptionRegistryTest, ApplyWritesVariablesAndRunsReactions) {
  PVOptionRegistry::SetOptionString(Option(324), u"Ada Byron");
  // Switches are set to the opposite of their present value, because setting the same value would
  // not count as a change and no reaction would run.
  PVOptionRegistry::SetOptionBool(Option(276), !pvSettings().rules_checking_always_off);
  PVOptionRegistry::SetOptionString(Option(2562), u"red");
  PVOptionRegistry::SetOptionString(Option(2567), u"/rules/here");
  PVOptionRegistry::SetOptionString(Option(2576), u".scss");
  PVOptionRegistry::SetOptionBool(Option(275), !pvSettings().enable_edit_as_wellformed);
  PVOptionRegistry::SetOptionString(Option(1543), u"");
  registry->ApplyOptions();

  EXPECT_EQ(Variable(u"user_name"), u"Ada Byron");
  EXPECT_EQ(Variable(u"rules_checking_always_off"), pvSettings().rules_checking_always_off ? u"true" : u"false");
  // An empty text is written as such and reads back as a variable that is present.
  EXPECT_EQ(Variable(u"default_save_as_ext"), u"");
  EXPECT_EQ(pvSettings().rules_path, u"/rules/here");
  // The order matters here: rules checking is brought in line before the command states are
  // updated. The font families do not appear, as none of the options set here calls for them.
  EXPECT_EQ(reactions.calls,
            (std::vector<std::u16string>{pvSettings().rules_checking_always_off ? u"checking off" : u"checking on",
                                         u"command states", u"tag icons", u"pane 1 /rules/here"}));
  // One file extension sets the filter of both panes, with the "*" put in front of ".scss".
  EXPECT_EQ(reactions.filters, (std::map<int, std::u16string>{{32, u"*.scss"}, {33, u"*.scss"}}));
  // Seven options were set, yet the views are refreshed once, with the needs of all of them
  // gathered into one set of flags.
  ASSERT_EQ(reactions.refreshes.size(), 1u);
  EXPECT_EQ(reactions.refreshes[0], (std::vector<bool>{false, true, false, false, false}));
  EXPECT_TRUE(ui_.shown().empty());
}

// Two of the three changes ask for a restart and are named in one message, so exactly one ", " may
// join them and no blank may trail. The menu length of 20 is stored as 15. The keyboard switch
// leaves no variable behind.
TEST_F(OptionRegistryTest, RestartNotesShareOneBoxAndTheKeyboardSwitchIsNotWritten) {
  PVOptionRegistry::SetOptionBool(Option(281), !pvSettings().icons_in_menus);
  PVOptionRegistry::SetOptionInt(Option(1544), 20);
  PVOptionRegistry::SetOptionBool(Option(2561), !pvSettings().on_screen_keyboard);
  registry->ApplyOptions();
  ASSERT_EQ(ui_.shown().size(), 1u);
  const std::u16string& text = ui_.shown()[0].text;
  const std::size_t comma = text.find(u", ");
  ASSERT_NE(comma, std::u16string::npos) << pvToUtf8(text);
  EXPECT_EQ(text.find(u", ", comma + 1), std::u16string::npos);
  EXPECT_NE(text.back(), u' ');
  EXPECT_EQ(reactions.storedLength, 15);
  EXPECT_EQ(Variable(u"on_screen_keyboard"), std::nullopt);
}

TEST_F(OptionRegistryTest, NothingChangedStillRefreshesAndSaves) {
  EXPECT_EQ(registry->ApplyOptions(), 1);
  ASSERT_EQ(reactions.refreshes.size(), 1u);
  // With nothing marked the refresh still takes place, but with all five flags off, and no other
  // reaction is called.
  EXPECT_EQ(reactions.refreshes[0], (std::vector<bool>(5, false)));
  EXPECT_TRUE(reactions.calls.empty());
}

// The variable is set before the options are registered, because registering is what reads it into
// the kept value. "GIF" becomes the lower-case ending of both names. Reverting drops "gimp"
// together with its mark, so a later apply has nothing to write for it.
TEST_F(OptionRegistryTest, ExtraOptionsRevertToTheirKeptValue) {
  setrc(u"viewer_gif", u"eog");
  registry->RegisterFileToolOptions(u"GIF");
  PVExtraOption* viewer = registry->FindExtraOption(u"viewer_gif");
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->value, u"eog");
  EXPECT_NE(registry->FindExtraOption(u"editor_gif"), nullptr);
  PVOptionRegistry::SetOptionString(*viewer->option, u"gimp");
  registry->RevertExtraOptions();
  EXPECT_EQ(viewer->value, u"eog");
  EXPECT_FALSE(viewer->option->changed);
  // Registering a known name again returns the existing entry, so pointers held to it stay good
  // and no second option arises.
  EXPECT_EQ(&registry->RegisterExtraOption(u"viewer_gif", 1281), viewer);
}

}  // namespace
