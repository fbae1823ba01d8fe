/*
 * Drives a CSLModule through its life: Initialize gives it an engine, named objects and text are
 * added, and it is then run, paused, resumed and stopped. Scripts report back by calling a counter
 * object, state changes arrive as codes at a callback, and errors go to a runner that answers End,
 * so no test waits for a dialog. Run fails until Initialize has succeeded. The archive tests write
 * a module to bytes and read them into other modules, which must rebuild the engine class, the
 * created objects and the text.
 */
#include "platform/script/tests/pvscripttestobjects.h"
#include "platform/text/pvutf.h"
#include "script/engine/slengineerrordlg.h"
#include "script/module/slengineclass.h"
#include "script/module/slmodule.h"
#include "script/slarchive.h"

#include <gmock/gmock.h>

namespace {

// The user pointer is the vector handed to SetCallback, so that vector has to live as long as the
// module can still report.
int recordCode(int code, void* user, CSLModule*) {
  static_cast<std::vector<int>*>(user)->push_back(code);
  return 0;
}

// A counter the scripts call: Counter.Hit() (or Hit inside the item's own code).
class Counter : public PVFakeDispatch {
public:
  Counter() {
    Add(u"Hit", [this](WORD flags, DISPPARAMS&, VARIANT*) {
      // Only a method call counts; a plain property read of Hit is refused and leaves the count as
      // it was.
      if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
      return ++hits, S_OK;
    });
  }
  // Nothing resets the count, so the tests compare running totals: 1 after the first run, 2 after
  // a run from idle.
  int hits = 0;
};

class ModuleTest : public PVScriptEngineTest {
protected:
  void SetUp() override {
    PVScriptEngineTest::SetUp();
    pvSetUserInterface(&ui_);
    // Errors are answered End without a dialog.
    CSLEngineErrorDlg::SetRunner([this](CSLEngineErrorDlg& dialog) {
      shownErrors_.push_back(dialog.GetMessage());
      return CSLEngineErrorDlg::kEnd;
    });
  }
  void TearDown() override {
    CSLEngineErrorDlg::SetRunner({});
    pvSetUserInterface(nullptr);
    PVScriptEngineTest::TearDown();
  }

  // Stores the text whole, as the body of the general declarations with no declaration or end
  // line. No parser is involved, so this also works on a module that has no engine yet.
  static void SetText(CSLModule& module, std::u16string_view text) {
    CSLScriptText script;
    script.SetEventText(CSLScriptText::GeneralObjectName(), CSLScriptText::DeclarationsName(), u"", text, u"");
    module.SetScriptText(std::move(script));
  }

  PVHeadlessUserInterface ui_{false};
  std::vector<std::u16string> shownErrors_;
  // Modules are locals of the tests and hold this object as a named item, so it belongs to the
  // fixture, which outlives them.
  Counter counter_;
  std::vector<int> codes_;
};

TEST_F(ModuleTest, RunPausedResumesWithoutParsingAndRunningRunsNothingAgain) {
  CSLModule module(nullptr, &kSLJScriptEngineClass);
  module.SetCallback(recordCode, &codes_);
  EXPECT_FALSE(module.Run()) << "no engine before Initialize";
  ASSERT_TRUE(module.Initialize(nullptr));
  module.AddNamedObject(u"Counter", &counter_, SCRIPTITEM_ISVISIBLE, 0);
  SetText(module, u"Counter.Hit();\r\n");

  ASSERT_TRUE(module.Run());
  EXPECT_TRUE(module.IsRunning());
  EXPECT_EQ(counter_.hits, 1);
  EXPECT_TRUE(shownErrors_.empty());
  EXPECT_TRUE(module.Run()) << "running: true, nothing changes";
  EXPECT_EQ(counter_.hits, 1);

  module.Pause();
  EXPECT_TRUE(module.IsPaused());
  SLCommandState pause;
  ASSERT_TRUE(module.OnUpdateCommand(kSLCommandPause, pause));
  EXPECT_TRUE(pause.checked);
  ASSERT_TRUE(module.Run());
  EXPECT_TRUE(module.IsRunning());
  EXPECT_EQ(counter_.hits, 1) << "resumed, not parsed again";
  // The match is exact and in order, so it also shows that the second Run, made while the module
  // was running, reported nothing.
  EXPECT_THAT(codes_, ::testing::ElementsAre(kSLModuleStarted, kSLModulePaused, kSLModuleResumed));

  module.Stop();
  EXPECT_FALSE(module.IsRunning());
  ASSERT_TRUE(module.OnCommand(kSLCommandRun));
  EXPECT_EQ(counter_.hits, 2) << "from idle everything is parsed anew";
  // An id that is not one of the module's commands is answered false, which tells the caller it
  // was not handled.
  EXPECT_FALSE(module.OnCommand(1));
}

TEST_F(ModuleTest, ModuleCommandStates) {
  CSLModule module(nullptr, &kSLJScriptEngineClass);
  // Besides returning the enabled state, this checks that the module answers for the command at
  // all, even when it is disabled.
  const auto state = [&module](int id) {
    SLCommandState s;
    EXPECT_TRUE(module.OnUpdateCommand(id, s));
    return s.enabled;
  };
  EXPECT_FALSE(state(kSLCommandRun)) << "no engine";
  ASSERT_TRUE(module.Initialize(nullptr));
  EXPECT_TRUE(state(kSLCommandRun));
  EXPECT_FALSE(state(kSLCommandPause));
  EXPECT_FALSE(state(kSLCommandStop));
  EXPECT_FALSE(state(kSLCommandBreak)) << "no debugger";
  EXPECT_FALSE(state(kSLCommandStartDebugger));
  SetText(module, u"var a = 1;");
  ASSERT_TRUE(module.Run());
  EXPECT_FALSE(state(kSLCommandRun));
  EXPECT_TRUE(state(kSLCommandPause));
  EXPECT_TRUE(state(kSLCommandStop));
}

TEST_F(ModuleTest, AnItemNameParsesTheCodeIntoThatItem) {
  CSLModule module(nullptr, &kSLVBScriptEngineClass);
  ASSERT_TRUE(module.Initialize(nullptr));
  module.AddNamedObject(u"Form", &counter_, SCRIPTITEM_ISVISIBLE, 0);
  // Hit stands without an object name, so it resolves only if the code is parsed inside the item
  // that owns it.
  SetText(module, u"Hit\r\n");
  module.SetItemName(u"Form");
  ASSERT_TRUE(module.Run());
  EXPECT_EQ(counter_.hits, 1) << "the item's own members";
  EXPECT_TRUE(shownErrors_.empty());

  module.Stop();
  // An empty item name sends the same text to the global level. The object Form is still there,
  // but its members now need its name in front.
  module.SetItemName(u"");
  EXPECT_TRUE(module.Run()) << "connecting succeeds; the error is the script's";
  EXPECT_EQ(counter_.hits, 1) << "global code does not see the item's members";
  EXPECT_EQ(shownErrors_.size(), 1u);
  EXPECT_TRUE(module.StoppedAtError()) << "ended from the error";
}

TEST_F(ModuleTest, StoredModuleCreatesItsObjectsAnewAndKeepsItsEngineClass) {
  CSLModule stored(nullptr, &kSLVBScriptEngineClass);
  ASSERT_TRUE(stored.CreateObjectItem(u"Helper", u"JScript", SCRIPTITEM_ISVISIBLE));
  EXPECT_FALSE(stored.CreateObjectItem(u"Missing", u"No.Such.Class", 0)) << "only the class registry's classes";
  SetText(stored, u"Dim a\r\n");
  CSLArchiveWriter out;
  stored.Serialize(out);
  stored.Serialize(out);  // the second class reference is a back-reference

  // The two targets start with a different engine class and with none; both must end with the
  // stored one. They read from one reader in the order of writing, since the second class
  // reference points back to the first.
  CSLModule first(nullptr, &kSLJScriptEngineClass);
  CSLModule second(nullptr, nullptr);
  CSLArchiveReader in(out.Bytes());
  first.Serialize(in);
  second.Serialize(in);
  EXPECT_TRUE(in.AtEnd());
  for (const CSLModule* loaded : {&first, &second}) {
    EXPECT_EQ(loaded->GetEngineClass(), &kSLVBScriptEngineClass);
    ASSERT_EQ(loaded->GetCreatedObjects().size(), 1u);
    const SLNAMEDITEMINFO& helper = loaded->GetCreatedObjects()[0];
    EXPECT_EQ(helper.name, u"Helper");
    EXPECT_EQ(helper.source, u"JScript");
    EXPECT_EQ(helper.flags, DWORD(SCRIPTITEM_ISVISIBLE));
    ASSERT_NE(helper.object, nullptr);
    // An archive holds an object's name, ProgID and flags, not the object, so loading creates
    // another instance.
    EXPECT_NE(helper.object, stored.GetCreatedObjects()[0].object) << "made anew";
  }
  EXPECT_EQ(first.GetText(), u"Dim a\r\n");
}

TEST_F(ModuleTest, ArchivesNameOnlyTheProgramsClassesAndObjects) {
  CSLArchiveWriter out;
  // Builds the module's archive by hand in the order Serialize reads it: class reference, object
  // count, then name, ProgID and flags for each object, and last the script text.
  out.WriteClassReference("CSomeOtherClass", 1);
  out.WriteUInt32(2);
  // The first ProgID cannot be created and the second can. The three values of a dropped object
  // must still be read, or the next object and the text would be read from the wrong place.
  for (const char16_t* progId : {u"No.Such.Class", u"VBScript"}) {
    out.WriteString(u"Item");
    out.WriteString(progId);
    out.WriteUInt32(0);
  }
  CSLScriptText().Serialize(out);
  CSLModule module(nullptr, &kSLJScriptEngineClass);
  CSLArchiveReader in(out.Bytes());
  module.Serialize(in);
  EXPECT_EQ(module.GetEngineClass(), nullptr) << "an unknown engine class is none";
  ASSERT_EQ(module.GetCreatedObjects().size(), 1u) << "an object that cannot be made is dropped";
  EXPECT_EQ(module.GetCreatedObjects()[0].source, u"VBScript");

  const PVUInt8 badReference[] = {0x01, 0x80};
  CSLArchiveReader damaged(badReference);
  EXPECT_THROW(module.Serialize(damaged), Failure*);
}

TEST_F(ModuleTest, PlainTextIsExactlyTheUtf16Text) {
  const std::u16string text = u"function A::Click()\r\n{\r\n}\r\nvar \u00e9t\u00e9 = 1;\r\n";
  CSLModule module(nullptr, &kSLJScriptEngineClass);
  ASSERT_TRUE(module.Initialize(nullptr));
  // In plain text mode the archive carries no class reference, object list or counts, so the
  // reading module must be switched to the same mode before it loads.
  module.SetPlainText(true);
  // The parser comes from the engine, which is why Initialize has to precede this line.
  module.GetScriptText().SetText(text, *module.GetEngine()->GetTextParser());
  CSLArchiveWriter out;
  module.Serialize(out);
  std::vector<PVUInt8> expected;
  for (char16_t c : module.GetText()) expected.insert(expected.end(), {PVUInt8(c), PVUInt8(c >> 8)});
  EXPECT_EQ(out.Bytes(), expected);
  EXPECT_EQ(out.Bytes().size(), 2 * text.size());

  CSLModule loaded(nullptr, &kSLJScriptEngineClass);
  loaded.SetPlainText(true);
  CSLArchiveReader in(out.Bytes());
  loaded.Serialize(in);
  EXPECT_EQ(loaded.GetText(), module.GetText());
  // This module was never initialized, yet the loaded text is split just as the engine's parser
  // split the first one.
  EXPECT_EQ(loaded.GetScriptText().Objects().size(), module.GetScriptText().Objects().size()) << "split into procedures";
}

}  // namespace
