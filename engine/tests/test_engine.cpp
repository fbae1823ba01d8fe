/*
 * Runs the engine from construction to destruction: its names, the command line, the configuration
 * file, the customization that is asked before it, and the brackets and handlers that the running
 * engine keeps. Tests of the start go through Start, which fills in the engine pointer and answers
 * an exit code, or nothing when start-up may go on. The others build a PVEngine directly on the
 * fixture's host. Configuration, settings and quiet mode outlive a single engine, so tests that
 * start several engines in a row reset that state between them.
 */
#include "base/memory/pvheap.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/settings/pvcustomization.h"
#include "engine/host/pvengine.h"
#include "engine/tests/engine_startup_fixture.h"
#include "platform/text/pvutf.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>

namespace {

using EngineTest = EngineStartupTest;

TEST_F(EngineTest, ConstructionSetsTheGlobalNamesAndCaption) {
  {
    PVEngine engine(&host_);
    // The constructor publishes the engine in gEngine and the destructor clears it. The inner
    // block ends the engine early so that both can be seen.
    EXPECT_EQ(gEngine, &engine);
    EXPECT_EQ(engine.GetProductName(), u"quenta");
    EXPECT_EQ(engine.GetSettingsName(), u"Quenta4");
    EXPECT_EQ(engine.GetIniFileName(), u"Quenta4.ini");
    EXPECT_EQ(engine.GetConfigProgramName(), u"quenta");  // no command line
    // In getopt notation a letter followed by a colon takes a value, so i, n, s and r do, while q,
    // v, p, e, t and l stand alone. Each letter is listed in both cases.
    EXPECT_STREQ(engine.GetOptionString(), "i:I:n:N:s:S:r:R:qvpetlQVPETL");
    EXPECT_EQ(pvGetMessageCaption(), u"Quenta");
    EXPECT_NE(engine.GetClipboardFormat(), 0u);
  }
  EXPECT_EQ(gEngine, nullptr);
}

// One command line without the program name. An empty exitCode means that start-up continues.
struct CommandLineCase {
  std::vector<std::string> words;
  std::optional<int> exitCode;
  std::u16string settingsName;
  std::u16string iniFileName;
};

TEST_F(EngineTest, CommandLineOptionsGiveTheirNamesAndExitCodes) {
  // Being in the option string does not make an option acceptable: -s, -p and -T are listed there,
  // yet they end with 1 just like the unknown -x. The version option ends with 0, also after -q.
  const CommandLineCase cases[] = {
      {{}, std::nullopt, u"Quenta4", u"Quenta4.ini"},
      {{"-r", "Custom"}, std::nullopt, u"Custom", u"Custom.ini"},
      {{"-R", "Custom"}, std::nullopt, u"Custom", u"Custom.ini"},
      {{"-r"}, std::nullopt, u"Quenta4", u"Quenta4.ini"},  // -r as the last word changes nothing
      {{"-i", "in.sgm", "file.xml"}, std::nullopt, u"Quenta4", u"Quenta4.ini"},
      {{"-N", "rules.rls"}, std::nullopt, u"Quenta4", u"Quenta4.ini"},
      {{"-q", "-V"}, 0, u"Quenta4", u"Quenta4.ini"},
      {{"-x"}, 1, u"Quenta4", u"Quenta4.ini"},
      {{"-s", "name"}, 1, u"Quenta4", u"Quenta4.ini"},
      {{"-p"}, 1, u"Quenta4", u"Quenta4.ini"},
      {{"-T"}, 1, u"Quenta4", u"Quenta4.ini"},
  };
  for (const CommandLineCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    // Drops the configuration left by the case before, which would otherwise still be open when
    // the next engine starts.
    closerc();
    std::unique_ptr<PVEngine> engine;
    // Keeps the text of the version case out of the test output.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Start(engine, c.words), c.exitCode);
    testing::internal::GetCapturedStdout();
    // An engine exists even when Start answers an exit code, so the names are checked for the
    // failing cases too.
    EXPECT_EQ(engine->GetSettingsName(), c.settingsName);
    EXPECT_EQ(engine->GetIniFileName(), c.iniFileName);
  }
}

TEST_F(EngineTest, VersionOptionPrintsTheVersionAndEndsWithZero) {
  std::unique_ptr<PVEngine> engine;
  testing::internal::CaptureStdout();
  EXPECT_EQ(Start(engine, {"-v"}), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "quenta 4.0\n");
}

TEST_F(EngineTest, ACommandLineErrorPrintsTheUsageAndOneBox) {
  std::unique_ptr<PVEngine> engine;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Start(engine, {"-z"}), 1);
  const std::string usage = testing::internal::GetCapturedStderr();
  // The usage goes to the error stream, while the user interface gets a single box with the short
  // message.
  EXPECT_NE(usage.find("Usage: quenta4 [-v] [-r name] [[-i | -n] filename]\n"), std::string::npos) << usage;
  ASSERT_EQ(ui_.shown().size(), 1u);
  EXPECT_EQ(ui_.shown()[0].text, u"Fatal command line error - exiting.");
}

TEST_F(EngineTest, TheSettingsNameFindsItsConfigurationFile) {
  // The two files hold different limits, so reading 7 proves that -r chose the file.
  WriteConfig("undo_limit = 7\n", "Custom.ini");
  WriteConfig("undo_limit = 9\n");
  std::unique_ptr<PVEngine> engine;
  ASSERT_EQ(Start(engine, {"-r", "Custom"}), std::nullopt);
  EXPECT_EQ(pvSettings().undo_limit, 7);
}

TEST_F(EngineTest, AFailingConfigurationStartIsReportedAndStartUpGoesOn) {
  for (const bool quiet : {false, true}) {
    SCOPED_TRACE(quiet);
    // Undoes the start of the pass before, so that the initialisation below succeeds again.
    closerc();
    ui_.clear();
    int argc = 1;
    // argv needs writable characters, hence an array instead of a string literal.
    char program[] = "quenta4";
    char* argv[] = {program, nullptr};
    ASSERT_EQ(pvInitConfig(u"Quenta4", argc, argv, nullptr), 0);  // the engine's start then fails
    std::unique_ptr<PVEngine> engine;
    EXPECT_EQ(Start(engine, quiet ? std::vector<std::string>{"-q"} : std::vector<std::string>{}), std::nullopt);
    EXPECT_EQ(pvIsQuietMode(), quiet);
    if (quiet) {
      EXPECT_TRUE(ui_.shown().empty());
    } else {
      ASSERT_EQ(ui_.shown().size(), 1u);
      EXPECT_NE(ui_.shown()[0].text.find(u"-1"), std::u16string::npos);
    }
    // The settings still hold their default, so the engine is usable without a configuration.
    EXPECT_EQ(pvSettings().undo_limit, 30);
    // Quiet mode is not tied to the engine and would silence the boxes of later tests.
    pvSetQuietMode(false);
  }
}

TEST_F(EngineTest, TheCustomizationIsAskedBeforeTheConfiguration) {
  WriteConfig("undo_limit = 9\n");
  std::unique_ptr<PVEngine> engine;
  ASSERT_EQ(Start(engine), std::nullopt);
  // The customization has no value yet, so the file answers with 9 rather than the default of 30
  // passed here.
  EXPECT_EQ(pvGetIniInt(u"undo_limit", 30, 0, 65535), 9);
  engine->GetCustomization()->SetValue(u"undo_limit", u"5");
  // The same question now gets 5, because the customization is consulted first and the file is not
  // reached.
  EXPECT_EQ(pvGetIniInt(u"undo_limit", 30, 0, 65535), 5);
  engine.reset();
  EXPECT_EQ(pvGetIniInt(u"undo_limit", 30, 0, 65535), 9);  // the source left with the engine
}

TEST_F(EngineTest, TheDestructorStoresTwoSwitches) {
  std::unique_ptr<PVEngine> engine;
  ASSERT_EQ(Start(engine), std::nullopt);
  // The change is made in the settings alone. It reaches the configuration when the engine is
  // destroyed.
  pvSettings().show_tooltips = false;
  engine.reset();
  // getrc hands over a string that the caller has to free, which the deleter does.
  const std::unique_ptr<PVWChar, PVFreeDeleter> value(getrc(u"show_tooltips", nullptr));
  ASSERT_TRUE(value);
  EXPECT_EQ(pvU16View(value.get()), u"false");
}

class CountingListener : public PVUpdateListener {
public:
  void BeginUpdate() override { ++begins; }
  void EndUpdate() override { ++ends; }
  void ResetUpdate() override { ++resets; }
  int begins = 0, ends = 0, resets = 0;
};

TEST_F(EngineTest, ListenersHearOnlyTheOutermostUpdateBracket) {
  PVEngine engine(&host_);
  CountingListener listener;
  engine.AddUpdateListener(&listener);
  engine.BeginUpdate();
  engine.BeginUpdate();
  engine.EndUpdate();
  // The depth went 1, 2, 1, so the bracket is still open and the listener hears nothing yet.
  EXPECT_EQ(listener.ends, 0);
  engine.EndUpdate();
  EXPECT_EQ(listener.begins, 1);
  EXPECT_EQ(listener.ends, 1);
  // The depth stays at 0 instead of going negative. Otherwise the next BeginUpdate would not count
  // as an outermost one.
  engine.EndUpdate();  // one too many
  EXPECT_EQ(listener.ends, 1);
  EXPECT_EQ(engine.GetEngineUpdateDepth(), 0);
  engine.BeginUpdate();
  // A reset closes all open levels at once, whatever the depth, and listeners hear it through a
  // call of its own.
  engine.ResetUpdate();
  EXPECT_EQ(listener.resets, 1);
  EXPECT_EQ(engine.GetEngineUpdateDepth(), 0);
  // The engine holds a bare pointer and is destroyed after the listener, which was declared later,
  // so the listener is taken out first.
  engine.RemoveUpdateListener(&listener);
}

TEST_F(EngineTest, AListenerAddedTwiceAndRemovedOnceIsGone) {
  PVEngine engine(&host_);
  CountingListener listener;
  engine.AddUpdateListener(&listener);
  engine.AddUpdateListener(&listener);
  engine.RemoveUpdateListener(&listener);
  engine.BeginUpdate();
  engine.EndUpdate();
  // Had one of two entries survived the removal, this would be 1.
  EXPECT_EQ(listener.begins, 0);
}

class AnsweringHelp : public PVHelpHandler {
public:
  explicit AnsweringHelp(bool answer) : answer_(answer) {}
  bool ShowHelp(void*, std::u16string_view, unsigned, unsigned long) override {
    ++calls;
    return answer_;
  }
  int calls = 0;

private:
  bool answer_;
};

TEST_F(EngineTest, ForEachHelpHandlerCallsAllInOrderAndAnswersTheLast) {
  PVEngine engine(&host_);
  AnsweringHelp yes(true), no(false);
  // With no handlers there is no last answer, and the result is false.
  EXPECT_FALSE(engine.ForEachHelpHandler([](PVHelpHandler& h) { return h.ShowHelp(nullptr, u"f", 0, 0); }));
  engine.AddHelpHandler(&yes);
  engine.AddHelpHandler(&no);
  // "yes" runs first and answers true, but the call goes on to "no", whose false is the result. A
  // true answer neither stops the round nor wins it.
  EXPECT_FALSE(engine.ForEachHelpHandler([](PVHelpHandler& h) { return h.ShowHelp(nullptr, u"f", 0, 0); }));
  engine.RemoveHelpHandler(&no);
  EXPECT_TRUE(engine.ForEachHelpHandler([](PVHelpHandler& h) { return h.ShowHelp(nullptr, u"f", 0, 0); }));
  // "yes" took part in both rounds with handlers, "no" just in the first.
  EXPECT_EQ(yes.calls, 2);
  EXPECT_EQ(no.calls, 1);
  engine.RemoveHelpHandler(&yes);
}

TEST_F(EngineTest, TheBusyBracketShowsTheWaitCursorOnce) {
  PVEngine engine(&host_);
  engine.SetBusy(true);
  engine.SetBusy(true);
  engine.SetBusy(false);
  // One of two levels is still open, so the wait cursor stays.
  EXPECT_EQ(host_.waitCursorsEnded, 0);
  engine.SetBusy(false);
  engine.SetBusy(false);  // never below zero
  EXPECT_EQ(host_.waitCursorsShown, 1);
  EXPECT_EQ(host_.waitCursorsEnded, 1);
}

TEST_F(EngineTest, AnEmptyStatusTextWhileRecordingShowsTheRecordingMessage) {
  PVEngine engine(&host_);
  engine.SetStatusText(u"");
  EXPECT_EQ(ui_.statusText(), u"");
  engine.GetMacroRecording().StartRecording();
  engine.SetStatusText(u"");
  // Should the resource be missing, "?" makes the comparison fail instead of letting an empty text
  // match.
  EXPECT_EQ(ui_.statusText(), pvResourceString(3703).value_or(u"?"));
  engine.SetStatusText(u"Ready");
  EXPECT_EQ(ui_.statusText(), u"Ready");
}

}  // namespace
