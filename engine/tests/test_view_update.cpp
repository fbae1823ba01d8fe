// The view-update lock, the node-change brackets and the change notices: a
// display hears each change once, at the outermost bracket, and its caret
// is hidden and shown once, also when an edit fails.
#include <gtest/gtest.h>

#include "base/core/pvfailure.h"
#include "editor_test_support.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pventityrefnode.h"
#include "model/nodes/pvnodeproperty.h"
#include "engine/editor/pvupdatepath.h"

#include <memory>

namespace {

using edtest::RecordingDisplay;

// The first p has offsets 0 to 5 ("Hello") and the second 0 to 3 ("two"), which the spans in the
// tests count on. The entity who is declared but not referenced in the content, so the entity test
// has to insert a reference itself.
const std::string kDoc =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE doc [<!ELEMENT doc (p)*><!ELEMENT p (#PCDATA)>"
    "<!ENTITY who \"the team\">]><doc><p>Hello</p><p>two</p></doc>";

class ViewUpdateTest : public testing::Test {
protected:
  // The document is loaded before the display is attached and the log is cleared last, so a test
  // sees only what its own calls cause. The editor takes over the display; main is a plain pointer
  // to it, good only while the editor keeps that display.
  void SetUp() override {
    edtest::load(editor, kDoc);
    auto display = std::make_unique<RecordingDisplay>(log);
    main = display.get();
    editor.SetMainDisplay(std::move(display));
    log.clear();
  }
  // P(0) is the first p in the document element and P(1) the second. The walk has no check for
  // running out of siblings, so n must stay below the number of children.
  PVNode* P(int n = 0) {
    PVNode* c = editor.GetDocument()->GetRoot()->GetFirstChild()->GetFirstChild();
    while (n-- > 0) c = c->GetNext();
    return c;
  }
  // Declared ahead of the editor because members are destroyed in reverse order: the display
  // inside the editor writes to this log, which must outlive it.
  std::vector<std::string> log;
  PVDocEditor editor;
  RecordingDisplay* main = nullptr;
};

// The lock counts 1, 2, 1, 0. Only the step from 0 to 1 hides the caret and only the step back to
// 0 refreshes and shows it, so the first release adds nothing to the log.
TEST_F(ViewUpdateTest, NestedLocksHideTheCaretOnceAndRefreshAtTheLastRelease) {
  editor.BeginViewUpdate();
  editor.BeginViewUpdate();
  editor.EndViewUpdate(true);
  EXPECT_EQ(log, std::vector<std::string>{"hide"});
  editor.EndViewUpdate(true);
  EXPECT_EQ(log, (std::vector<std::string>{"hide", "refresh", "show-erased"}));
  EXPECT_EQ(main->caretHidden, 0);
  log.clear();
  editor.EndViewUpdate(false);  // an unmatched release counts as the last one
  EXPECT_EQ(log, std::vector<std::string>{"refresh"});
  EXPECT_EQ(editor.GetViewUpdateLock(), 0);
  EXPECT_EQ(main->caretHidden, 0) << "no hide level given back that was never taken";
}

// The bracket is on the p itself, so the displays hear its place in the parent, [0,1). The inner
// notices name offsets 0 to 5 inside the p and are absorbed; closing the bracket sends one
// relayout and one update for the outer place, then the refresh.
TEST_F(ViewUpdateTest, ANodeChangeIsAnnouncedWhenTheBracketCloses) {
  editor.BeginNodeChange(P());
  const std::vector<std::string> atStart{"hide", "invalidate [0,1)"};
  EXPECT_EQ(log, atStart);
  PVSpan inner(P(), 0, 5);
  editor.NoticeChangeStart(inner, nullptr);
  editor.NoticeContentChanged(inner, nullptr, nullptr);
  editor.NoticeChangeEnd(inner, nullptr);
  EXPECT_EQ(log, atStart) << "nothing reaches the display inside the bracket";
  editor.EndNodeChange(P());
  EXPECT_EQ(log, (std::vector<std::string>{"hide", "invalidate [0,1)", "relayout [0,1)", "update [0,1)", "refresh",
                                           "show-erased"}));
  EXPECT_EQ(editor.GetChangeNesting(), 0);
  EXPECT_EQ(editor.GetUpdateDepth(), 0);
}

// A span is matched to the editor by its document. For a foreign one the start notice answers 0
// and the log stays empty, without even a hide.
TEST_F(ViewUpdateTest, NoticesForAnotherDocumentReachNoDisplay) {
  PVDocument scratch;
  PVSpan elsewhere(scratch.GetRoot(), 0, 0);
  EXPECT_EQ(editor.NoticeChangeStart(elsewhere, nullptr), 0);
  editor.NoticeContentChanged(elsewhere, nullptr, nullptr);
  EXPECT_TRUE(log.empty());
}

TEST_F(ViewUpdateTest, ThePrimitiveThatFailsReleasesItsLockExactlyOnce) {
  PVDocument other;
  // The end, 99, lies far past the 5 characters of the paragraph, so the copy must be refused.
  PVSpan beyond(P(), 2, 99);
  PVSpan fragment(other.GetRoot(), 0, 0);
  const std::string before = edtest::written(*editor.GetDocument());
  EXPECT_TRUE(edtest::refused([&] { editor.CopySpanTo(beyond, fragment, other); }));
  EXPECT_EQ(editor.GetViewUpdateLock(), 0);
  // A failure inside the document model, after the lock was taken.
  PVSpan inText(P(), 1, 1);
  PVSpan wrongNode(other.GetRoot(), 0, 0);
  // With an outer lock held, the count tells the faults apart: the failing insert must take it
  // from 1 to 2 and back to 1. A missing release would leave 2, a double one 0.
  editor.BeginViewUpdate();
  EXPECT_TRUE(edtest::refused([&] { editor.InsertNodeAt(inText, P(1)); })) << "a linked node cannot be inserted again";
  EXPECT_EQ(editor.GetViewUpdateLock(), 1);
  editor.EndViewUpdate(true);
  EXPECT_EQ(main->caretHidden, 0);
  // Neither refused call may leave a trace in the document, so its written form is compared with
  // the one taken before them.
  EXPECT_EQ(edtest::written(*editor.GetDocument()), before);
}

TEST_F(ViewUpdateTest, APrimitiveSendsEachNoticeOnceAndAnEditRefreshesOnce) {
  // Both displays write to one log, the second with a prefix, so the order between them can be
  // checked as well as the number of calls.
  auto second = std::make_unique<RecordingDisplay>(log, "structure");
  second->answer = 7;
  editor.SetSecondDisplay(std::move(second));
  log.clear();
  PVDocument scratch;
  auto* word = new PVElement(P()->GetElementId());
  PVSpan(scratch.GetRoot(), 0, 0).InsertNode(word);
  PVSpan place(P(), 1, 1);
  // The edit keeps the displays locked until EndEdit, so two primitives share one hide, and the
  // refresh is missing from the first expected list.
  editor.BeginEdit();
  PVSpan fragment(scratch.GetRoot(), 0, 1);
  // The fragment holds one node, so the empty place [1,1) that is invalidated becomes [1,2) in the
  // relayout and update notices. The typed character has a notice of its own instead of these
  // three.
  editor.CopySpanTo(place, fragment, scratch);
  editor.InsertChar(u'!', P(1), 3);
  EXPECT_EQ(log, (std::vector<std::string>{"hide", "structure:hide", "invalidate [1,1)", "structure:invalidate [1,1)",
                                           "relayout [1,2)", "structure:relayout [1,2)", "update [1,2)",
                                           "structure:update [1,2)", "typed 3:!", "structure:typed 3:!"}));
  log.clear();
  editor.EndEdit();
  // Change notices alternate between the displays, but the release finishes the main display,
  // refresh and caret, before it turns to the second.
  EXPECT_EQ(log, (std::vector<std::string>{"refresh", "show-erased", "structure:refresh", "structure:show-erased"}));
  EXPECT_EQ(editor.NoticeNodeChangeStart(P()), 7) << "the structure view answers";
}

TEST_F(ViewUpdateTest, RenderedContentIsSetAndRemovedInsideANodeChange) {
  editor.SetRenderedContent(P(), u"[shown]");
  EXPECT_EQ(std::u16string(pvGetRenderedContent(P())), u"[shown]");
  editor.SetRenderedContent(P(), u"[again]");
  EXPECT_EQ(std::u16string(pvGetRenderedContent(P())), u"[again]");
  log.clear();
  // The second p never had rendered content, so this removal changes nothing and still has to run
  // the whole bracket.
  editor.SetRenderedContent(P(1), nullptr);
  EXPECT_EQ(pvGetRenderedContent(P(1)), nullptr);
  EXPECT_EQ(log.front(), "hide") << "the bracket opens and closes all the same";
  EXPECT_EQ(log.back(), "show-erased");
  EXPECT_EQ(pvGetRenderedContent(nullptr), nullptr);
}

// The replacement text of the reference's entity as the parser would give
// it: an element holding the text.
std::unique_ptr<PVDocument> parseEntityText(PVDocument& document, PVEntityRefNode& node, const PVWChar*) {
  // The text comes from the document's entity table under the node's entity id; for who that is
  // "the team". The holder goes into the copy's root first and then receives the text, so the
  // caller gets a complete tree.
  auto scratch = PVDocument::PVDocumentCopy(document);
  auto* holder = new PVElement(-1);
  PVSpan(scratch->GetRoot(), 0, 0).InsertNode(holder);
  PVSpan(holder, 0, 0).InsertText(document.GetEntityTable().GetText(node.GetEntityId()));
  return scratch;
}

TEST_F(ViewUpdateTest, AnEmptyReferenceToAnInternalEntityIsFilledByTheContentNotice) {
  // The parser is set on the class, not on this editor, so it is taken off again at the end to
  // keep it from reaching other tests.
  PVDocEditor::SetEntityTextParser(parseEntityText);
  PVEntityTable& entities = editor.GetDocument()->GetEntityTable();
  const PVUInt16 id = entities.Lookup(u"who");
  // Lookup answers 0xFFFF for a name that is not in the table.
  ASSERT_NE(id, 0xFFFF);
  auto* reference = new PVEntityRefNode(id);
  PVSpan at(P(), 5, 5);
  // The reference goes in through the document, still empty, at the end of "Hello". The test then
  // sends the content notice itself, over the full length of the paragraph so that the span takes
  // in the reference.
  editor.GetDocument()->InsertNodeAt(at, reference);
  editor.NoticeContentChanged(PVSpan(P(), 0, P()->GetLength()), nullptr, nullptr);
  EXPECT_GT(reference->GetLength(), 0u);
  const PVUInt32 filled = reference->GetLength();
  editor.NoticeContentChanged(PVSpan(P(), 0, P()->GetLength()), nullptr, nullptr);
  EXPECT_EQ(reference->GetLength(), filled) << "a reference with content is left alone";
  PVDocEditor::SetEntityTextParser(nullptr);
}

}  // namespace

namespace {

TEST_F(ViewUpdateTest, ACaretMoveInOneTextEndsCheaplyAndAnEditEndsInFull) {
  PVNode* text = P();
  editor.SetSelection(PVCaretPos(PVSpan(text, 1, 1), &editor, false));
  editor.BeginUpdate();
  // Both ends of the bracket see a collapsed caret in the same node, at 1 and then at 2, with no
  // edit between them: the one case here that ends cheaply.
  editor.SetSelection(PVCaretPos(PVSpan(text, 2, 2), &editor, false));
  editor.EndUpdate();
  EXPECT_EQ(editor.GetLastUpdatePath(), PVDocEditor::UpdatePath::kCheap);

  editor.BeginUpdate();  // nothing moved: full
  editor.EndUpdate();
  EXPECT_EQ(editor.GetLastUpdatePath(), PVDocEditor::UpdatePath::kFull);

  editor.BeginUpdate();  // collapsed to a range: full
  editor.SetSelection(PVCaretPos(PVSpan(text, 2, 4), &editor, false));
  editor.EndUpdate();
  EXPECT_EQ(editor.GetLastUpdatePath(), PVDocEditor::UpdatePath::kFull);

  editor.BeginUpdate();  // typing changes the change count: full
  editor.BeginUpdate();  // an inner bracket decides nothing
  editor.InsertChar(u'x', text, 2);
  editor.OnOperationDone(nullptr);
  editor.EndUpdate();
  EXPECT_EQ(editor.GetLastUpdatePath(), PVDocEditor::UpdatePath::kFull);
  editor.SetSelection(PVCaretPos(PVSpan(text, 3, 3), &editor, false));
  editor.EndUpdate();
  EXPECT_EQ(editor.GetLastUpdatePath(), PVDocEditor::UpdatePath::kFull);
}

// The comparison is tested without an editor. From a to b only the caret's offset moves, 1 to 2,
// which needs no full update; each later check changes one more thing.
TEST(UpdatePath, ChildNodesAndContainersDecide) {
  PVUpdateSnapshot a{3, nullptr, 1, 1}, b{3, nullptr, 2, 2};
  EXPECT_FALSE(pvNeedsFullUpdate(a, b, false));
  EXPECT_TRUE(pvNeedsFullUpdate(a, b, true));  // the watched node changed
  PVUpdateSnapshot other = b;
  // The address only has to differ from null; no node stands behind it.
  other.container = reinterpret_cast<const PVNode*>(&b);
  EXPECT_TRUE(pvNeedsFullUpdate(a, other, false));
  // Both snapshots are ranges, 1-3 and 1-4, so growing a selection stays cheap, unlike the change
  // from a caret to a range in the test above.
  PVUpdateSnapshot range1{3, nullptr, 1, 3}, range2{3, nullptr, 1, 4};
  EXPECT_FALSE(pvNeedsFullUpdate(range1, range2, false));
}

}  // namespace

namespace {

TEST_F(ViewUpdateTest, ASelectionReachesTheDisplaysUnlessAnEditHoldsThem) {
  std::vector<std::string> secondLog;
  auto second = std::make_unique<RecordingDisplay>(secondLog, "second");
  RecordingDisplay* structure = second.get();
  editor.SetSecondDisplay(std::move(second));
  editor.SetSelection(PVCaretPos(PVSpan(P(), 1, 1), &editor, false));
  EXPECT_EQ(main->selectionNotices, 1);
  EXPECT_EQ(structure->selectionNotices, 1);
  // The selection set under the lock sends no notice, and unlocking does not make up for it: the
  // count is still 1 afterwards.
  editor.LockDisplay();
  editor.SetSelection(PVCaretPos(PVSpan(P(), 2, 2), &editor, false));
  editor.UnlockDisplay();
  EXPECT_EQ(main->selectionNotices, 1);
  // The second display writes to secondLog, a local that is gone before the fixture's editor is,
  // so the display is taken off here.
  editor.SetSecondDisplay(nullptr);
}

// A caret in a visible node stays put. In a folded one it moves to the parent, just after the
// node: the second p is at 1, so the caret lands at 2.
TEST_F(ViewUpdateTest, ResyncingStepsOutOfEveryFoldedNodeAroundTheCaret) {
  PVNode* paragraph = P(1);
  editor.SetSelection(PVCaretPos(PVSpan(paragraph, 1, 1), &editor, false));
  editor.ResyncSelection();
  EXPECT_EQ(editor.GetSelection()->GetContainer(), paragraph);
  editor.SetShown(paragraph, false);
  editor.SetSelection(PVCaretPos(PVSpan(paragraph, 1, 1), &editor, false));
  editor.ResyncSelection();
  EXPECT_EQ(editor.GetSelection()->GetContainer(), paragraph->GetParent());
  EXPECT_EQ(editor.GetSelection()->GetStart(), paragraph->GetAnchor() + 1);

  // With the document element folded too, the caret ends after it.
  PVNode* doc = paragraph->GetParent();
  editor.SetShown(doc, false);
  // The resync before this moved the caret out, so it is put back in the paragraph. Both it and
  // its parent are folded now, and the caret must climb past the two of them.
  editor.SetSelection(PVCaretPos(PVSpan(paragraph, 1, 1), &editor, false));
  editor.ResyncSelection();
  EXPECT_EQ(editor.GetSelection()->GetContainer(), doc->GetParent());
  EXPECT_EQ(editor.GetSelection()->GetStart(), doc->GetAnchor() + 1);
}

}  // namespace
