// A character outside the BMP takes two code units, and no road puts a
// position between them: a selection asked for there, a caret step, the
// selection a macro sends, a split or a join. A position asked inside a
// character goes to its start, and what the save writes reads back with
// every character whole.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "editor_test_support.h"
#include "engine/caret/pvselectoperations.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pveditcommands.h"
#include "engine/operations/pvophistory.h"
#include "model/nodes/pvcontentnode.h"
#include "parser/builders/pvfragmentreader.h"
#include "parser/builders/pvvalidationrun.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// <para>a😀b😀</para> as typed: "a" 0, the first pair 1-2, "b" 3, the
// second 4-5 (the parser reads such a character in element content as a
// reference, one position). <para>c<!--😀-->d</para>: the comment at 1,
// its pair 0-1.
class WholeCharacters : public testing::Test {
protected:
  void SetUp() override {
    pvInstallValidationRun();
    pvSetUserInterface(&ui);
    PVDocEditor::SetFragmentParser(pvReadMarkupFragment);
    editor.SetMainDisplay(std::make_unique<edtest::RecordingDisplay>(log));
    Open();
  }
  void Open() {
    edtest::open(editor, edtest::testData("editing/astral.xml"));
    Select(Para(0), 0, 0);
    PVCommand typed(pvcmd::kTypeText, nullptr);
    typed.SetString(u"a\U0001F600b\U0001F600");
    ASSERT_TRUE(pvDispatchCommand(editor, typed));
    ASSERT_EQ(Para(0)->GetLength(), 6u);
  }
  void TearDown() override {
    PVDocEditor::SetFragmentParser(nullptr);
    pvSetUserInterface(nullptr);
  }

  PVNode* Para(int skip) { return edtest::find(*editor.GetDocument(), u"para", skip); }
  PVNode* Comment() { return Para(1)->ChildAt(0); }
  void Select(PVNode* node, PVUInt32 start, PVUInt32 end) {
    editor.SetSelection(PVCaretPos(PVSpan(node, start, end), &editor, false));
  }
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(editor, command);
  }
  std::string Selection() {
    const PVCaretPos& s = *editor.GetSelection();
    return std::to_string(s.GetStart()) + "-" + std::to_string(s.GetEnd());
  }
  // What the save writes; empty when it refuses.
  std::string Saved() {
    try {
      PVDocWriter writer(*editor.GetDocument());
      PVMemStream out;
      writer.WriteDocument(out, false, true);
      return pvToUtf8(out.GetText());
    } catch (Failure* failure) {
      pvDiscardFailure(failure);
      return {};
    }
  }

  PVHeadlessUserInterface ui{false};
  std::vector<std::string> log;
  PVDocEditor editor;
};

TEST_F(WholeCharacters, APositionAskedInsideACharacterGoesToItsStartOnEveryRoad) {
  struct Case {
    const char* road;
    std::function<void()> act;
    const char* selection;
  };
  const Case cases[] = {
      {"a caret asked inside", [&] { Select(Para(0), 2, 2); }, "1-1"},
      {"a range whose ends lie inside", [&] { Select(Para(0), 2, 5); }, "1-4"},
      {"a range from a character's start to inside it", [&] { Select(Para(0), 4, 5); }, "4-4"},
      {"the selection a macro sends",
       [&] {
         PVSpan inside(Para(0), 5, 5);
         PVCommand command(PVSetSelectionOp::kCommandId, &inside, nullptr);
         pvDispatchCommand(editor, command);
       },
       "4-4"},
      {"Right from before a character",
       [&] {
         Select(Para(0), 1, 1);
         Send(279);
       },
       "3-3"},
      {"Left from after a character",
       [&] {
         Select(Para(0), 6, 6);
         Send(278);
       },
       "4-4"},
      {"a step forward by position",
       [&] {
         PVCaretPos caret(PVSpan(Para(0), 4, 4), &editor, false);
         caret.MoveForward(false, true);
         editor.SetSelection(caret);
       },
       "6-6"},
      {"a step back by position",
       [&] {
         PVCaretPos caret(PVSpan(Comment(), 2, 2), &editor, false);
         caret.MoveBackward(false, true);
         editor.SetSelection(caret);
       },
       "0-0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.road);
    Select(Para(0), 0, 0);
    c.act();
    EXPECT_EQ(Selection(), c.selection);
  }
}

// Splits and joins at a position asked inside a character keep it whole,
// in text and in a comment; the saved markup reads back.
TEST_F(WholeCharacters, SplitsAndJoinsThereKeepTheCharacterWhole) {
  struct Case {
    const char* what;
    std::function<PVNode*()> node;
    PVUInt32 start;
    PVUInt32 end;
    std::vector<PVInt32> commands;
    std::vector<const char*> written;
  };
  const Case cases[] = {
      {"a paragraph split inside a character", [&] { return Para(0); }, 2, 2, {pvcmd::kSplitContainer},
       {"<para>a</para><para>\U0001F600b\U0001F600</para>"}},
      {"a paragraph split inside a character and joined again", [&] { return Para(0); }, 5, 5,
       {pvcmd::kSplitContainer, pvcmd::kJoinToPreceding}, {"<para>a\U0001F600b\U0001F600</para>"}},
      {"a comment split over half a character", [&] { return Comment(); }, 1, 2, {pvcmd::kSplitContainer},
       {"<!--\U0001F600-->"}},
      {"a comment split inside a character and joined again", [&] { return Comment(); }, 1, 1,
       {pvcmd::kSplitContainer, pvcmd::kJoinToPreceding}, {"\U0001F600"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    Select(c.node(), c.start, c.end);
    for (const PVInt32 id : c.commands) Send(id);
    const std::string saved = Saved();
    ASSERT_FALSE(saved.empty());
    std::string flat;
    for (const char ch : saved)
      if (ch != '\n' && ch != ' ') flat.push_back(ch);
    for (const char* piece : c.written) EXPECT_NE(flat.find(piece), std::string::npos) << saved;
    // A half written alone would be ED A0..BF in UTF-8.
    EXPECT_EQ(saved.find("\xED\xA0"), std::string::npos);
    EXPECT_EQ(saved.find("\xED\xB8"), std::string::npos);
  }
}

// Deleting beside a character takes it whole: forward from its start, back
// from its end, in text and in a comment.
TEST_F(WholeCharacters, DeletingBesideACharacterTakesItWhole) {
  struct Case {
    const char* what;
    bool inComment;
    PVUInt32 at;
    PVInt32 id;  // 40 Delete, 57632 the Delete key, 0 a typed backspace
    std::u16string left;
  };
  const Case cases[] = {
      {"Delete in text", false, 4, 40, u"a\U0001F600b"},
      {"the Delete key in text", false, 1, 57632, u"ab\U0001F600"},
      {"a backspace in text", false, 3, 0, u"ab\U0001F600"},
      {"Delete in a comment", true, 0, 40, u""},
      {"the Delete key in a comment", true, 0, 57632, u""},
      {"a backspace in a comment", true, 2, 0, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    PVNode* node = c.inComment ? Comment() : Para(0);
    Select(node, c.at, c.at);
    if (c.id != 0) {
      Send(c.id);
    } else {
      PVCommand typed(PVCommand::kTypedCharacter, nullptr);
      typed.SetChar(8);
      pvDispatchCommand(editor, typed);
    }
    EXPECT_EQ(std::u16string(static_cast<const PVContentNode*>(node)->GetText(), node->GetLength()), c.left);
  }
}

}  // namespace
