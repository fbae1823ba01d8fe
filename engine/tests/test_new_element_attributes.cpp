// New elements and their attributes: the editor's attribute presets go onto
// every element the insert commands make, and with prompt_for_attrs on a
// surround or a change of the container element opens the attribute
// inspector for an element with attributes.
#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "base/pvrc/pvinigetters.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/host/pvengine.h"
#include "engine/tests/engine_startup_fixture.h"
#include "engine/tests/idle_doc_commands.h"
#include "model/doctype/pvdoctype.h"
#include "parser/builders/pvvalidationrun.h"

#include <gtest/gtest.h>

namespace {

class PaneRecorder : public IdleDocCommands {
public:
  // Panes are kept in the order they were asked for, so a test can tell one opening from two.
  void ShowPane(int pane, bool) override { panes.push_back(pane); }
  std::vector<int> panes;
};

// Answers for one setting that a test can switch between commands. The empty optional says that
// this source has no value for a name, which differs from an empty text.
class PromptSetting : public PVIniValueSource {
public:
  std::optional<std::u16string> FindValue(std::u16string_view name) const override {
    if (name == u"prompt_for_attrs") return value;
    return std::nullopt;
  }
  std::u16string value = u"0";
};

class NewElementAttributesTest : public EngineStartupTest {
protected:
  // before_ is taken last, from the opened document, so later comparisons are between two outputs
  // of the same writer and do not depend on how the file itself is spelled.
  void SetUp() override {
    EngineStartupTest::SetUp();
    pvInstallValidationRun();
    engine_ = std::make_unique<PVEngine>(&host_);
    engine_->SetDocCommandProvider(&shell_);
    pvSetIniValueSource(&setting_);
    edtest::open(editor_, edtest::testData("editing/ops.xml"));
    before_ = edtest::written(*editor_.GetDocument());
  }
  // The setting source is a member handed out by address, so it is withdrawn before the fixture
  // goes. The engine, which was given host_ and shell_ in the same way, ends while both still
  // exist.
  void TearDown() override {
    pvSetIniValueSource(nullptr);
    engine_.reset();
    EngineStartupTest::TearDown();
  }
  void SelectInSecondPara(PVUInt32 start, PVUInt32 end) {
    PVNode* para = edtest::find(*editor_.GetDocument(), u"para", 1);
    editor_.SetSelection(PVCaretPos(PVSpan(para, start, end), &editor_, false));
  }
  bool Send(PVInt32 id, const char16_t* name) {
    PVCommand command(id, nullptr);
    command.SetQNameFromText(name);
    return pvDispatchCommand(editor_, command);
  }
  std::string Now() { return edtest::written(*editor_.GetDocument()); }

  FakeEngineHost host_;
  PaneRecorder shell_;
  PromptSetting setting_;
  std::unique_ptr<PVEngine> engine_;
  PVDocEditor editor_;
  std::string before_;
};

TEST_F(NewElementAttributesTest, PresetsAreSetOnEveryNewElement) {
  PVDocType* doctype = editor_.GetDocType();
  const PVInt16 emphasis = doctype->ElementIdByName(u"emphasis");
  const PVInt16 role = doctype->AttributeIdByName(u"role", emphasis, true);
  // The preset is keyed by number, so a negative id has to stop the test before it is stored.
  ASSERT_GE(role, 0);
  editor_.GetAttrPresets().push_back({role, u"strong"});
  SelectInSecondPara(6, 6);
  ASSERT_TRUE(Send(20304, u"emphasis"));
  // Offset 6 lies right after the six letters of "Second", so the new element splits the 11
  // characters of "Second para" there and the blank stays behind it.
  std::string after = before_;
  after.replace(after.find("Second para"), 11, "Second<emphasis role=\"strong\"></emphasis> para");
  EXPECT_EQ(Now(), after);
  ASSERT_TRUE(pvDispatchCommand(editor_, *std::make_unique<PVCommand>(PVOperation::kUndoCommand, nullptr)));
  EXPECT_EQ(Now(), before_);
}

TEST_F(NewElementAttributesTest, ASurroundOpensTheInspectorOnlyWhenAsked) {
  for (const char16_t* value : {u"0", u"1"}) {
    setting_.value = value;
    shell_.panes.clear();
    SelectInSecondPara(0, 6);
    ASSERT_TRUE(Send(417, u"emphasis"));
    // Building a u16string makes this a comparison of text, not of two literal addresses. With "1"
    // the list must be exactly one 7, so a second opening would fail too.
    EXPECT_EQ(shell_.panes, value == std::u16string(u"1") ? std::vector<int>{7} : std::vector<int>{});
    ASSERT_TRUE(pvDispatchCommand(editor_, *std::make_unique<PVCommand>(PVOperation::kUndoCommand, nullptr)));
    EXPECT_EQ(Now(), before_);
  }
}

TEST_F(NewElementAttributesTest, AContainerChangeOpensTheInspectorOnlyWhenAskedAndOnlyAsTheContainerName) {
  struct Case {
    const char16_t* setting;
    PVInt32 command;
    std::vector<int> panes;
  };
  // Command 20100 opens pane 7 once the setting is "1", while 24 under the same setting opens
  // nothing. The undo that ends a pass gives the next case the same starting document.
  const Case cases[] = {{u"0", 20100, {}}, {u"1", 20100, {7}}, {u"1", 24, {}}};
  for (const Case& c : cases) {
    setting_.value = c.setting;
    shell_.panes.clear();
    SelectInSecondPara(1, 1);
    ASSERT_TRUE(Send(c.command, u"simpara"));
    EXPECT_EQ(shell_.panes, c.panes);
    ASSERT_TRUE(pvDispatchCommand(editor_, *std::make_unique<PVCommand>(PVOperation::kUndoCommand, nullptr)));
    EXPECT_EQ(Now(), before_);
  }
}

// The paragraph already is a para, so the command reports success and yet the written document
// stays the same.
TEST_F(NewElementAttributesTest, TheElementNameCommandLeavesAnElementOfTheTypeAlone) {
  SelectInSecondPara(1, 1);
  ASSERT_TRUE(Send(24, u"para"));
  EXPECT_EQ(Now(), before_);
}

}  // namespace
