// Accepting and rejecting tracked changes (20851 to 20854): each one undo
// step that gives the document and its marks back exactly.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/core/pvmessages.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/operations/pvophistory.h"
#include "model/nodes/pvdocroot.h"
#include "model/revisions/pvrevisionmark.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <string>

namespace {

#define INS(text) "<?qn-insertion_mark_start author=\"bob\" time=\"20010203T040506+0000\"?>" text "<?qn-insertion_mark_end?>"
#define PROLOG                                                                                   \
  "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA|q|e)*>"            \
  "<!ELEMENT q (#PCDATA|e)*><!ELEMENT e (#PCDATA|e)*>]>"
#define DEL(data) "<?qn-deletion_mark author=\"bob\" time=\"20010203T040506+0000\" data=\"" data "\"?>"

// Three marks: an insertion and a deletion in the first paragraph, an
// insertion of an element in the second, inside a quotation.
const char* const kMarked =
    PROLOG "<d><p>ab" INS("XY") "cd" DEL("gone") "ef</p><p>kept<q>x" INS("<e>new</e>") "</q></p></d>";

class ResolveChanges : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    PVRevisionMark::SetUserName(u"alice");
    edtest::load(editor, kMarked);
  }
  void TearDown() override {
    PVRevisionMark::SetUserName(nullptr);
    pvSetUserInterface(nullptr);
  }

  PVNode* Para(int index) { return edtest::find(*editor.GetDocument(), u"p", index); }
  PVNode* Quote() { return edtest::find(*editor.GetDocument(), u"q"); }
  void Select(PVNode* node, PVUInt32 start, PVUInt32 end) {
    editor.SetSelection(PVCaretPos(PVSpan(node, start, end), &editor, false));
  }
  bool Send(PVInt32 id, void* mark = nullptr) {
    PVCommand command(id, mark, nullptr);
    return pvDispatchCommand(editor, command);
  }
  std::string Now() { return edtest::written(*editor.GetDocument()); }
  PVRevisionMark* MarkAt(std::size_t index) { return editor.CollectMarks().at(index); }
  std::string ShownText(std::size_t index) { return pvToUtf8(ui.shown().at(index).text.c_str()); }
  PVOpHistory& History() { return pvHistoryOf(editor); }

  PVHeadlessUserInterface ui{false};
  PVDocEditor editor;
};

TEST_F(ResolveChanges, MarksAreCollectedInDocumentOrder) {
  ASSERT_EQ(editor.CollectMarks().size(), 3u);
  EXPECT_TRUE(pvIsInsertionMark(MarkAt(0)));
  EXPECT_TRUE(pvIsDeletionMark(MarkAt(1)));
  EXPECT_EQ(MarkAt(2)->GetContainer(), Quote());
}

struct SingleCase {
  const char* name;
  PVInt32 command;
  std::size_t mark;
  const char* after;
};

const SingleCase kSingle[] = {
    {"accepting an insertion keeps its text", 20851, 0,
     "<d><p>abXYcd" DEL("gone") "ef</p><p>kept<q>x" INS("<e>new</e>") "</q></p></d>"},
    {"accepting a deletion drops what it held", 20851, 1,
     "<d><p>ab" INS("XY") "cdef</p><p>kept<q>x" INS("<e>new</e>") "</q></p></d>"},
    {"rejecting an insertion takes its text out", 20852, 0,
     "<d><p>abcd" DEL("gone") "ef</p><p>kept<q>x" INS("<e>new</e>") "</q></p></d>"},
    {"rejecting a deletion puts its text back", 20852, 1,
     "<d><p>ab" INS("XY") "cdgoneef</p><p>kept<q>x" INS("<e>new</e>") "</q></p></d>"},
    {"rejecting an inserted element takes the element out", 20852, 2,
     "<d><p>ab" INS("XY") "cd" DEL("gone") "ef</p><p>kept<q>x</q></p></d>"},
};

class ResolveOne : public ResolveChanges, public testing::WithParamInterface<SingleCase> {};

TEST_P(ResolveOne, IsOneUndoStepThatGivesContentAndMarkBack) {
  const SingleCase& c = GetParam();
  const std::string before = Now();
  PVRevisionMark* mark = MarkAt(c.mark);
  ASSERT_TRUE(Send(c.command, mark));
  EXPECT_EQ(Now(), c.after);
  EXPECT_EQ(editor.CollectMarks().size(), 2u);
  EXPECT_EQ(History().DoneCount(), 1);
  History().Undo(1);
  EXPECT_EQ(Now(), before);
  ASSERT_EQ(editor.CollectMarks().size(), 3u);
  EXPECT_EQ(MarkAt(c.mark), mark) << "the same mark is back";
  History().Redo(1);
  EXPECT_EQ(Now(), c.after);
  History().Undo(1);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(editor.GetViewUpdateLock(), 0);
  EXPECT_TRUE(ui.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Changes, ResolveOne, testing::ValuesIn(kSingle),
                         [](const testing::TestParamInfo<SingleCase>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST_F(ResolveChanges, TheCaretsMarkIsResolvedAndUndoSelectsAsBefore) {
  Select(Para(0), 3, 3);  // inside "XY"
  ASSERT_EQ(editor.GetSelection()->GetCurrentMark(), MarkAt(0));
  ASSERT_TRUE(Send(20852));
  EXPECT_EQ(Now().substr(0, 12), "<d><p>abcd<?");
  EXPECT_EQ(editor.GetSelection()->GetContainer(), Para(0));
  EXPECT_EQ(editor.GetSelection()->GetStart(), 2u);
  History().Undo(1);
  EXPECT_EQ(editor.GetSelection()->GetStart(), 3u);
  EXPECT_EQ(editor.GetSelection()->GetCurrentMark(), MarkAt(0));
}

TEST_F(ResolveChanges, WithTheCaretOutsideAnyMarkNothingHappensAndNothingShows) {
  const std::string before = Now();
  Select(Para(0), 1, 1);
  for (PVInt32 id : {20851, 20852}) EXPECT_FALSE(Send(id)) << id;
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(History().DoneCount(), 0);
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(ResolveChanges, AReadOnlyMarkAtTheCaretIsExplainedAndGivenOnesAreRefusedQuietly) {
  Para(0)->SetReadOnly();
  PVRevisionMark* guarded = MarkAt(0);
  for (PVInt32 id : {20851, 20852}) EXPECT_FALSE(Send(id, guarded)) << id;
  EXPECT_TRUE(ui.shown().empty());
  Select(Para(0), 3, 3);  // inside "XY"
  ASSERT_EQ(editor.GetSelection()->GetCurrentMark(), guarded);
  EXPECT_FALSE(Send(20851));
  EXPECT_FALSE(Send(20852));
  ASSERT_EQ(ui.shown().size(), 2u);
  EXPECT_EQ(ShownText(0), pvToUtf8(pvLoadMessage(3128)));
  EXPECT_EQ(ShownText(1), pvToUtf8(pvLoadMessage(3130)));
  EXPECT_EQ(editor.CollectMarks().size(), 3u);
}

struct AllCase {
  PVInt32 command;
  PVUInt16 message;
  const char* after;
};

class ResolveAll : public ResolveChanges, public testing::WithParamInterface<AllCase> {};

// The third mark lies in the content of an entity reference, which is read
// only: it is skipped.
const char* const kWithEntity =
    "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA)>"
    "<!ENTITY ent 'x" INS("y") "z'>]><d><p>ab" INS("XY") "cd" DEL("gone") "ef&ent;</p></d>";

TEST_P(ResolveAll, SkipsTheReadOnlyMarkTellsOnceAndUndoesAsOneStep) {
  const AllCase& c = GetParam();
  edtest::load(editor, kWithEntity);
  ASSERT_EQ(editor.CollectMarks().size(), 3u);
  const std::string before = Now();
  ASSERT_TRUE(Send(c.command));
  EXPECT_EQ(Now(), c.after);
  EXPECT_EQ(editor.CollectMarks().size(), 1u);
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ShownText(0), pvToUtf8(pvLoadMessage(c.message)));
  EXPECT_EQ(History().DoneCount(), 1);
  History().Undo(1);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(editor.CollectMarks().size(), 3u);
  History().Redo(1);
  EXPECT_EQ(Now(), c.after);
  EXPECT_EQ(editor.GetViewUpdateLock(), 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, ResolveAll,
                         testing::Values(AllCase{20853, 3129, "<d><p>abXYcdef&ent;</p></d>"},
                                         AllCase{20854, 3131, "<d><p>abcdgoneef&ent;</p></d>"}));

TEST_F(ResolveChanges, RejectAllTakesAnInsertionWithTheMarksInsideIt) {
  edtest::load(editor, PROLOG "<d><p>a" INS("b<e>c" INS("C") "</e>" DEL("x") "d") "f" DEL("y") "</p></d>");
  ASSERT_EQ(editor.CollectMarks().size(), 4u);
  const std::string before = Now();
  ASSERT_TRUE(Send(20854));
  EXPECT_EQ(Now(), "<d><p>afy</p></d>");
  EXPECT_TRUE(editor.CollectMarks().empty());
  History().Undo(1);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(editor.CollectMarks().size(), 4u);
}

TEST_F(ResolveChanges, AllWithoutMarksIsRefused) {
  edtest::load(editor, PROLOG "<d><p>plain</p></d>");
  EXPECT_FALSE(Send(20853));
  EXPECT_FALSE(Send(20854));
  EXPECT_EQ(History().DoneCount(), 0);
  EXPECT_TRUE(ui.shown().empty());
}

}  // namespace

namespace {

TEST_F(ResolveChanges, ADeletionInsideAnInsertionComesBackInsideIt) {
  edtest::load(editor, PROLOG "<d><p>a" INS("b" DEL("x") "c") "d</p></d>");
  const std::string before = Now();
  ASSERT_TRUE(Send(20852, MarkAt(1)));
  EXPECT_EQ(Now(), std::string("<d><p>a" INS("bxc") "d</p></d>"));
  History().Undo(1);
  EXPECT_EQ(Now(), before);
}

TEST_F(ResolveChanges, ADeletionAtTheEndOfAParagraphComesBack) {
  edtest::load(editor, PROLOG "<d><p>a" INS("b") "c" DEL("!!") "</p></d>");
  ASSERT_EQ(editor.CollectMarks().size(), 2u);
  ASSERT_TRUE(Send(20854));
  EXPECT_EQ(Now(), "<d><p>ac!!</p></d>");
}

}  // namespace

