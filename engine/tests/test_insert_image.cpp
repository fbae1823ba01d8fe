// Images put in with command 20306: by their values, into a place that must
// be split for them, over a cell's non-breaking space; and the statement
// that replays them.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/commands/pvoperation.h"
#include "base/memory/pvheap.h"
#include "editor_test_support.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "model/nodes/pvattrelement.h"
#include "engine/operations/pvinsertimageoperation.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <memory>
#include <string>

namespace {

// The engine is built on a host, so the tests give it one that answers every request for product
// text with an empty string.
struct QuietHost : PVEngineHost {
  std::u16string GetProductText(int) const override { return u""; }
};

// The position of a value decides its meaning, so a value that is to be left out in the middle is
// passed as an empty string, while the end of the list may simply be missing.
std::unique_ptr<PVCommandArgs> strings(std::initializer_list<const char16_t*> values) {
  auto args = std::make_unique<PVCommandArgs>();
  for (const char16_t* value : values) args->Append(PVCommandArg::MakeString(value));
  return args;
}

class InsertImage : public testing::Test {
protected:
  // The markup is kept before any command runs; the tests compare against it after undo and build
  // their expected texts from it.
  void SetUp() override {
    pvSetUserInterface(&ui);
    edtest::open(*editor, edtest::testData("editing/images.html"));
    before = Now();
  }
  // The dialog is a global hook whose lambda refers to locals of a finished test, so it is removed
  // first. The editor goes while the interface and the engine still exist.
  void TearDown() override {
    pvSetImageElementDialog(nullptr);
    editor.reset();
    pvSetUserInterface(nullptr);
  }
  std::string Now() { return edtest::written(*editor->GetDocument()); }
  PVNode* Find(const char16_t* name, int skip = 0) { return edtest::find(*editor->GetDocument(), name, skip); }
  void Select(PVNode* node, PVUInt32 start, PVUInt32 end) {
    editor->SetSelection(PVCaretPos(PVSpan(node, start, end), editor.get(), false));
  }
  bool Insert(std::initializer_list<const char16_t*> values) {
    PVCommand command(PVInsertImageOperation::kCommandId, nullptr);
    command.SetArgs(strings(values));
    return pvDispatchCommand(*editor, command);
  }
  // Sends a command without arguments; for the image command this means that the values must come
  // from the dialog.
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(*editor, command);
  }
  // Changes the first match only. When the text is not found, the result names what was missing,
  // so the comparison fails with a readable reason.
  static std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    return at == std::string::npos ? "(no " + from + ")" : text.replace(at, from.size(), to);
  }

  // Members are destroyed in reverse order, so the host outlives the engine that holds its
  // address.
  PVHeadlessUserInterface ui{false};
  QuietHost host;
  PVEngineBase engine{&host};
  std::unique_ptr<PVDocEditor> editor = std::make_unique<PVDocEditor>();
  std::string before;
};

TEST_F(InsertImage, AnArgumentListSetsOnlyTheValuesItGivesAndTheImageIsSelected) {
  // Offset 5 lies between "Hello" and the space. The image then takes the single position from 5
  // to 6, which is the selection checked below.
  Select(Find(u"p"), 5, 5);
  ASSERT_TRUE(Insert({u"a.gif"}));
  EXPECT_EQ(Now(), Replaced(before, "<p>Hello world</p>", "<p>Hello<img src=\"a.gif\"/> world</p>"));
  const PVCaretPos* selection = editor->GetSelection();
  EXPECT_EQ(selection->GetContainer(), Find(u"p"));
  EXPECT_EQ(selection->GetStart(), 5u);
  EXPECT_EQ(selection->GetEnd(), 6u);
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before);

  Select(Find(u"p"), 0, 0);
  // The values reach src, alt, width and height; the empty third value and the "0" at the end
  // leave no attribute in the markup.
  ASSERT_TRUE(Insert({u"b.gif", u"Bee", u"", u"32", u"16", u"0"}));
  EXPECT_NE(Now().find("<p><img src=\"b.gif\" alt=\"Bee\" width=\"32\" height=\"16\"/>Hello"), std::string::npos) << Now();
}

TEST_F(InsertImage, AnImageWhereItMayNotStandSplitsTheEnclosingElement) {
  // Offset 2 falls after "ab", so the pre is cut into "ab" and " cd", and both halves carry the
  // class.
  Select(Find(u"pre"), 2, 2);  // no images in preformatted text
  ASSERT_TRUE(Insert({u"a.gif"}));
  const std::string split = Now();
  EXPECT_EQ(split, Replaced(before, "<pre class=\"k\">ab cd</pre>",
                            "<pre class=\"k\">ab</pre><img src=\"a.gif\"/><pre class=\"k\"> cd</pre>"));
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before);  // one pre again
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  EXPECT_EQ(Now(), split);
  // Undoing once more after the redo shows that the redone split can also be joined again.
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before);

  // With no enclosing element to split for it, the insertion returns false and leaves the markup
  // as it was.
  Select(Find(u"title"), 1, 1);  // nowhere in the head takes an image
  EXPECT_FALSE(Insert({u"a.gif"}));
  EXPECT_EQ(Now(), before);
}

TEST_F(InsertImage, AnImageInACellHoldingOnlyTheNonBreakingSpaceReplacesIt) {
  // The selection from 0 to 1 covers the cell's whole content, the one space written as an entity.
  Select(Find(u"td"), 0, 1);
  ASSERT_TRUE(Insert({u"a.gif"}));
  EXPECT_EQ(Now(), Replaced(before, "<td>&nbsp;</td>", "<td><img src=\"a.gif\"/></td>"));
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before);
}

TEST_F(InsertImage, TheDialogGivesTheValuesOfAnImageWithoutValues) {
  Select(Find(u"p"), 0, 0);
  EXPECT_FALSE(Send(PVInsertImageOperation::kCommandId));  // no dialog: refused
  int runs = 0;
  // The second run also sets src but answers false, so it is the answer, not the value, that
  // decides whether the command succeeds.
  pvSetImageElementDialog([&](PVDocEditor&, PVElement& image) {
    ++runs;
    const bool set = static_cast<PVAttrElement&>(image).SetAttrValueByString(u"src", editor->GetDocType(), u"d.png");
    return set && runs == 1;
  });
  ASSERT_TRUE(Send(PVInsertImageOperation::kCommandId));
  EXPECT_NE(Now().find("<p><img src=\"d.png\"/>Hello"), std::string::npos) << Now();
  EXPECT_FALSE(Send(PVInsertImageOperation::kCommandId));  // cancelled the second time
}

TEST_F(InsertImage, TheStatementCarriesAllSixValues) {
  Select(Find(u"p"), 0, 0);
  PVCommand command(PVInsertImageOperation::kCommandId, nullptr);
  // Only five values are given; the statement still writes six, with "" for the last.
  command.SetArgs(strings({u"a.gif", u"", u"", u"32", u"32"}));
  std::unique_ptr<PVOperation> operation(editor->CreateOperation(command));
  ASSERT_NE(operation, nullptr);
  // The operation is run directly instead of being dispatched, so that the test still owns it and
  // can ask it for its statement.
  operation->ExecuteCommand(command);
  std::unique_ptr<PVWChar, PVFreeDeleter> statement(operation->GetScriptText());
  ASSERT_NE(statement, nullptr);
  EXPECT_EQ(pvToUtf8(statement.get()), "Selection.InsertImage \"a.gif\", \"\", \"\", \"32\", \"32\", \"\"");
}

}  // namespace

namespace {

// The display toggles flip their flag and their menu text, and undo flips
// the kept ones back.
TEST_F(InsertImage, DisplayTogglesFlipAndFlipBack) {
  struct Case {
    PVInt32 id;
    PVUInt16 before, after;
    bool undoable;
  } cases[] = {{147, 3528, 3527, true}, {114, 3529, 3530, true}, {20205, 3547, 3548, false}};
  for (const Case& c : cases) {
    // Inside the loop this label hides the fixture's member of the same name; the check after the
    // loop means the markup again.
    const std::u16string before = editor->GetCommandLabel(c.id);
    ASSERT_TRUE(Send(c.id)) << c.id;
    const std::u16string after = editor->GetCommandLabel(c.id);
    EXPECT_NE(before, after) << c.id;
    if (c.undoable) {
      ASSERT_TRUE(Send(PVOperation::kUndoCommand)) << c.id;
      EXPECT_EQ(editor->GetCommandLabel(c.id), before) << c.id;
    } else {
      // This toggle is not kept for undo, so sending it a second time is the way back to the first
      // label.
      ASSERT_TRUE(Send(c.id));
      EXPECT_EQ(editor->GetCommandLabel(c.id), before) << c.id;
    }
  }
  // Neither the toggles nor their undo may touch the markup.
  EXPECT_EQ(Now(), before);
  EXPECT_TRUE(Send(20113));
}

}  // namespace
