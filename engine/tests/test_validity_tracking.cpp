// The check of a document after a command looks only at what changed since
// the document was last found valid, and answers as the whole check does:
// random scripts of edits, undo and redo (rules checking on and off) compare
// the two at every step, node and message; a few fixed cases show which
// checks are whole ones.
#include <gtest/gtest.h>

#include "editor_test_support.h"
#include "engine/tests/random_edits.h"
#include "model/doctype/pvvalidator.h"
#include "model/doctype/pvvaliditytracker.h"
#include "platform/ui/pvheadlessui.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

const char* const kDocuments[] = {
    "/usr/share/doc/docbook-xml/examples/test-4.5.xml",
    "editing/ops.xml",
    "editing/table.xml",
    "valid/xhtml.xml",
    "sgml-omit/inclusions.sgm",
};

class ValidityTracking : public edtest::RandomEditFixture {
protected:
  void Open(PVDocEditor& editor, const std::string& path, bool checking) {
    edtest::open(editor, path[0] == '/' ? path : edtest::testData(path));
    if ((editor.GetValidator().GetChecking() > 0) != checking) editor.ToggleChecking();
  }

  // The answer of a check with its messages shown: the error node and the
  // texts of the boxes.
  struct Answer {
    PVNode* node = nullptr;
    std::vector<std::u16string> texts;
  };
  template <class Check>
  Answer Shown(Check check) {
    ui.clear();
    Answer answer;
    answer.node = check();
    for (const PVHeadlessUserInterface::Shown& box : ui.shown()) answer.texts.push_back(box.text);
    ui.clear();
    return answer;
  }
  // The whole check, and the editor's tracker asked on a copy, so that
  // asking changes nothing the editor keeps.
  Answer Whole(PVDocEditor& editor) {
    return Shown([&] { return editor.GetValidator().ValidateDocument(editor.GetDocument()->GetRoot(), 0); });
  }
  Answer Tracked(PVDocEditor& editor) {
    PVValidityTracker copy = editor.GetValidityTracker();
    return Shown([&] { return copy.Check(editor.GetValidator(), editor.GetDocument()->GetRoot(), 0); });
  }
};

TEST_F(ValidityTracking, AfterEveryStepTheTrackedCheckAnswersAsTheWholeCheck) {
  random.seed(20261228);
  int steps = 0, invalid = 0;
  for (int script = 0; script < 80 && !HasFailure(); ++script) {
    const std::string path = edits.Pick(kDocuments);
    PVDocEditor editor;
    Open(editor, path, edits.Below(3) != 0);
    std::string log = path + ": ";
    for (PVUInt32 k = 0, n = 4 + edits.Below(16); k < n && !HasFailure(); ++k) {
      edits.SelectSomewhere(editor, log);
      edits.RunStep(editor, log, edtest::RandomEdits::kHistoryCommands);
      ui.clear();
      const Answer whole = Whole(editor);
      const Answer tracked = Tracked(editor);
      EXPECT_EQ(tracked.node, whole.node) << log;
      EXPECT_EQ(tracked.texts, whole.texts) << log;
      ++steps;
      if (whole.node) ++invalid;
    }
  }
  // Both verdicts came up often enough to mean something.
  EXPECT_GT(invalid, steps / 10);
  EXPECT_LT(invalid, steps - steps / 10);
}

// A change the primitives do not make (a node unlinked by hand) is not seen:
// which shows the checks that look at the changed place alone.
TEST_F(ValidityTracking, OnlyTheChangedPlaceIsCheckedAgainOnceTheDocumentWasFoundValid) {
  struct Case {
    const char* name;
    bool checkedBefore;    // the document was found valid before the edit
    bool forgotten;        // something the tree does not show changed since
    bool seesUnlinkedNode; // the check looks at the whole document
  };
  const Case cases[] = {
      {"found valid, then a typed key", true, false, false},
      {"never checked", false, false, true},
      {"found valid, then forgotten", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PVDocEditor editor;
    Open(editor, "editing/ops.xml", true);
    PVValidityTracker& tracker = editor.GetValidityTracker();
    PVNode* root = editor.GetDocument()->GetRoot();
    if (c.checkedBefore) {
      ASSERT_EQ(tracker.Check(editor.GetValidator(), root, 0), nullptr);
    }
    // The section's title goes without the tracker hearing of it.
    std::unique_ptr<PVNode> title(edtest::find(*editor.GetDocument(), u"title", 1));
    title->Unlink();
    PVNode* para = edtest::find(*editor.GetDocument(), u"para", 1);
    editor.InsertChar(u'x', para, 0);
    if (c.forgotten) tracker.Forget();
    const bool seen = tracker.Check(editor.GetValidator(), root, -1) != nullptr;
    EXPECT_EQ(seen, c.seesUnlinkedNode);
  }
}

// What changes inside the editor's node-change bracket (as the table
// operations change rows and cells) is checked again.
TEST_F(ValidityTracking, AChangeInsideTheNodeChangeBracketIsChecked) {
  PVDocEditor editor;
  Open(editor, "editing/ops.xml", true);
  PVValidityTracker& tracker = editor.GetValidityTracker();
  PVNode* root = editor.GetDocument()->GetRoot();
  ASSERT_EQ(tracker.Check(editor.GetValidator(), root, 0), nullptr);
  PVNode* title = edtest::find(*editor.GetDocument(), u"title", 1);
  PVNode* section = title->GetParent();
  editor.BeginNodeChange(section);
  std::unique_ptr<PVNode> taken(title);
  title->Unlink();
  editor.EndNodeChange(section);
  EXPECT_NE(tracker.Check(editor.GetValidator(), root, -1), nullptr);
}

// A change at the top level, or one inside content the whole check never
// enters, is checked as the whole document.
TEST_F(ValidityTracking, ChangesTheElementCheckCannotJudgeAloneAreCheckedWhole) {
  PVDocEditor editor;
  Open(editor, "editing/ops.xml", true);
  PVValidityTracker& tracker = editor.GetValidityTracker();
  PVNode* root = editor.GetDocument()->GetRoot();
  ASSERT_EQ(tracker.Check(editor.GetValidator(), root, 0), nullptr);
  std::unique_ptr<PVNode> title(edtest::find(*editor.GetDocument(), u"title", 1));
  title->Unlink();
  tracker.NoteChange(root);
  EXPECT_NE(tracker.Check(editor.GetValidator(), root, -1), nullptr);
}

}  // namespace
