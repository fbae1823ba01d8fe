// The engine's base services: the commands it never allows, cycling through
// and finding the open documents, nested modal states, and the answers for
// the outside image-map editor.
#include "base/core/pvformat.h"
#include "editor_test_support.h"
#include "engine/host/pvddeanswers.h"
#include "engine/host/pvengine.h"
#include "engine/tests/engine_startup_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(EngineCommands, SomeCommandsAreNeverAllowed) {
  for (PVInt32 id : {115, 116, 139, 313, 314, 315, 20804, 20818, 20820, 20824, 57603, 57604})
    EXPECT_FALSE(PVEngineServices::IsCommandAllowed(id)) << id;
  // Commands are allowed unless listed. Some of these ids lie right beside refused ones, which
  // rules out a check by range.
  for (PVInt32 id : {57601, 57602, 0, 20817, 314159}) EXPECT_TRUE(PVEngineServices::IsCommandAllowed(id)) << id;
}

class DocTargetTest : public EngineStartupTest {
protected:
  // The engine is built on the host of the base fixture, so the base is set up first and torn down
  // last. The order of the names is the order in which documents are cycled.
  void SetUp() override {
    EngineStartupTest::SetUp();
    engine_ = std::make_unique<PVEngine>(&host_);
    for (const char16_t* name : {u"/docs/One.xml", u"/docs/Two.xml", u"/docs/Three.xml"}) {
      editors_.push_back(std::make_unique<PVDocEditor>());
      editors_.back()->SetFileName(name);
      engine_->AddDocumentTarget(editors_.back().get());
    }
  }
  // The engine and gActiveEditor both hold bare pointers to the editors, so these are cleared and
  // unregistered before the editors are freed.
  void TearDown() override {
    gActiveEditor = nullptr;
    for (auto& editor : editors_) engine_->RemoveDocumentTarget(editor.get());
    editors_.clear();
    engine_.reset();
    EngineStartupTest::TearDown();
  }
  PVDocEditor* Editor(int i) { return editors_[i].get(); }

  std::unique_ptr<PVEngine> engine_;
  std::vector<std::unique_ptr<PVDocEditor>> editors_;
};

TEST_F(DocTargetTest, NextDocTargetWrapsAndSetsTheStateChanged) {
  // Clears the flag first, so that finding it set below can be put down to NextDocTarget.
  engine_->ClearStateChanged();
  EXPECT_EQ(engine_->NextDocTarget(Editor(0)), Editor(1));
  EXPECT_TRUE(engine_->IsStateChanged());
  // After the last of the three documents comes the first again.
  EXPECT_EQ(engine_->NextDocTarget(Editor(2)), Editor(0));
  engine_->SetDocCycling(false);
  EXPECT_EQ(engine_->NextDocTarget(Editor(0)), nullptr);
}

TEST_F(DocTargetTest, DocumentsAreFoundByTitleAndByPathIgnoringCase) {
  EXPECT_EQ(engine_->FindDocTargetByName(u"Two.xml"), Editor(1));
  // A title must match in case, unlike the path below.
  EXPECT_EQ(engine_->FindDocTargetByName(u"two.xml"), nullptr);
  EXPECT_EQ(engine_->FindDocTargetByPath(u"/DOCS/three.XML"), Editor(2));
  engine_->SetDocCycling(false);
  // With cycling off, a path is not looked up among the registered documents. The document is
  // found once it is the active editor.
  EXPECT_EQ(engine_->FindDocTargetByPath(u"/docs/Three.xml"), nullptr);
  gActiveEditor = Editor(2);
  EXPECT_EQ(engine_->FindDocTargetByPath(u"/docs/Three.xml"), Editor(2));
  EXPECT_FALSE(engine_->ActivateDocTarget(nullptr, true));
}

TEST_F(DocTargetTest, ActivatingAnnouncesTheTitleWhenAsked) {
  EXPECT_TRUE(engine_->ActivateDocTarget(Editor(1), true));
  std::u16string text;
  // Builds the expected text from the same message resource, so the test does not depend on its
  // wording.
  pvFormatMessageString(text, 3706, u"Two.xml");
  // Stops here if nothing was shown, since back() on an empty list is undefined.
  ASSERT_FALSE(ui_.shown().empty());
  EXPECT_EQ(ui_.shown().back().text, text);
}

TEST_F(DocTargetTest, ChangingTheActiveTargetSetsTheStateChanged) {
  engine_->ClearStateChanged();
  engine_->SetActiveTarget(Editor(0));
  EXPECT_TRUE(engine_->IsStateChanged());
  engine_->ClearStateChanged();
  // Setting the target that is already active is no change and leaves the flag clear. Going to no
  // target at all, below, does count as one.
  engine_->SetActiveTarget(Editor(0));
  EXPECT_FALSE(engine_->IsStateChanged());
  engine_->SetActiveTarget(nullptr);
  EXPECT_TRUE(engine_->IsStateChanged());
}

class CountingWindow : public PVModelessWindow {
public:
  void EnableModeless(bool enable) override { calls.push_back(enable); }
  std::vector<bool> calls;
};

TEST(ModelessWindows, NestedModalStatesDisableOnceAndEnableAtTheLast) {
  PVModelessWindows windows;
  CountingWindow window;
  windows.Add(&window);
  // Adding the window a second time has no effect: the lists below hold one call for each change
  // of state, not two.
  windows.Add(&window);
  windows.Disable();
  windows.Disable();
  // The depth falls from 2 to 1, so the window stays disabled until the second Enable.
  windows.Enable();
  EXPECT_EQ(window.calls, std::vector<bool>{false});
  windows.Enable();
  EXPECT_EQ(window.calls, (std::vector<bool>{false, true}));
  // An enable without a disable enables them all the same.
  windows.Enable();
  EXPECT_EQ(window.calls, (std::vector<bool>{false, true, true}));
  // The surplus Enable did not push the depth below zero, so a later Disable would still count as
  // the first.
  EXPECT_EQ(windows.GetDepth(), 0);
}

TEST(DdeAnswers, WithAndWithoutAnActiveDocument) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  EXPECT_EQ(pvDdeRequestAnswer(u"document-path", nullptr), std::optional<std::u16string>(u""));
  EXPECT_EQ(pvDdeRequestAnswer(u"start-tag para", nullptr), std::optional<std::u16string>(u""));
  // An empty text means that the item is known but has nothing to give, while no value means that
  // the item itself is unknown.
  EXPECT_EQ(pvDdeRequestAnswer(u"exec", nullptr), std::nullopt);

  PVDocEditor editor;
  edtest::open(editor, edtest::testData("editing/ops.xml"));
  PVNode* article = editor.GetDocument()->GetRoot()->ChildAt(0);
  // Puts a bare caret in the second child of the article. The start-tag answers depend on it: para
  // and article enclose the caret, and section does not.
  editor.SetSelection(PVCaretPos(PVSpan(article->ChildAt(1), 2, 2), &editor, false));
  editor.SetFileName(u"/docs/ops.xml");
  // A leading "get" and extra spaces are accepted. A missing, unmatched or 4000-character element
  // name gives the empty answer.
  const struct {
    std::u16string item;
    std::optional<std::u16string> answer;
  } cases[] = {
      {u"document-path", u"/docs/ops.xml"},
      {u"start-tag article", u"<article id=\"ops\">"},
      {u"get start-tag   para", u"<para>"},
      {u"start-tag section", u""},
      {u"start-tag", u""},
      {u"start-tag " + std::u16string(4000, u'x'), u""},
      {u"other", std::nullopt},
  };
  // Cuts the item to 40 characters so that the very long one does not flood a failure message.
  for (const auto& c : cases) EXPECT_EQ(pvDdeRequestAnswer(c.item, &editor), c.answer) << pvToUtf8(c.item.substr(0, 40));
  // The user interface is a local object, so the global pointer is cleared before it goes.
  pvSetUserInterface(nullptr);
}

}  // namespace
