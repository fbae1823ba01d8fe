// Script clips: the parser of the language key, and which texts run as
// command 77.
#include "engine/host/pvengine.h"
#include "engine/macros/pvscriptclip.h"
#include "engine/tests/engine_startup_fixture.h"
#include "engine/tests/recording_script_host.h"
#include "platform/ui/pvmessageboxes.h"

#include <gtest/gtest.h>

namespace {

// The language may follow the key after a colon or a space, and ends at the next colon. Only that
// colon splits, so "JScript:a:b" leaves "a:b" as the script. Without it there is no language, even
// if a name follows the key.
TEST(ScriptClips, TheLanguageAndTheScriptAfterTheKey) {
  const struct {
    std::u16string text;
    std::u16string language;
    std::u16string rest;
  } cases[] = {
      {u"Quenta Script Language:JScript:x = 1;", u"JScript", u"x = 1;"},
      {u"Parvello Script Language VBScript:MsgBox 1", u"VBScript", u"MsgBox 1"},
      {u"text before Quenta Script Language:JScript:a:b", u"JScript", u"a:b"},
      {u"Quenta Script Language:JScript", u"", u""},
      {u"Quenta Script Language", u"", u""},
      {u"no key at all: here", u"", u""},
      {u"", u"", u""},
  };
  for (const auto& c : cases) {
    // Starting from "unset" proves that a failed lookup empties the rest and doesn't just leave it
    // alone.
    std::u16string_view rest = u"unset";
    EXPECT_EQ(pvLookupScriptLanguageValue(c.text, &rest), c.language) << pvToUtf8(c.text);
    EXPECT_EQ(rest, c.rest) << pvToUtf8(c.text);
  }
}

class ScriptClipRunTest : public EngineStartupTest {
protected:
  void SetUp() override {
    EngineStartupTest::SetUp();
    engine_ = std::make_unique<PVEngine>(&host_);
    engine_->GetMacros().SetScriptHost(&script_);
  }
  // The engine holds pointers to host_ and script_, so it is destroyed before the base class takes
  // its setup down.
  void TearDown() override {
    engine_.reset();
    EngineStartupTest::TearDown();
  }
  std::unique_ptr<PVEngine> engine_;
  RecordingScriptHost script_;
};

TEST_F(ScriptClipRunTest, OnlyAConfirmedTextThatStartsWithTheKeyRuns) {
  // The parser would find the key in the middle of this text; running a clip is stricter and needs
  // it at the start.
  EXPECT_FALSE(pvRunScriptClip(u"see Quenta Script Language:JScript:x = 1;"));
  EXPECT_FALSE(pvRunScriptClip(u"plain text"));
  EXPECT_TRUE(script_.log.empty());
  EXPECT_TRUE(pvRunScriptClip(u"Quenta Script Language:JScript:x = 1;"));
  EXPECT_EQ(script_.log.size(), 1u);

  // Both switches are global and would carry over into later tests, so they are reset right after
  // the call. The log staying at 1 shows that the script didn't run.
  pvSetQuietMode(true);
  pvMessageBoxMode().quiet = true;
  EXPECT_FALSE(pvRunScriptClip(u"Quenta Script Language:JScript:x = 1;"));
  pvMessageBoxMode().quiet = false;
  pvSetQuietMode(false);
  EXPECT_EQ(script_.log.size(), 1u);
}

}  // namespace
