// Stepping through tracked changes (20849, 20850) and accepting and
// rejecting them (20851 to 20854): each resolution one undo step that gives
// the document and its marks back exactly.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/core/pvmessages.h"
#include "editor_test_support.h"
#include "model/doctype/pvdoctype.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/operations/pvophistory.h"
#include "model/nodes/pvdocroot.h"
#include "model/revisions/pvrevisionmark.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

#include <string>

namespace {

// Relies on adjacent string literals joining up, so the argument must itself be made of literals.
// Arguments are expanded before they are substituted, which lets INS and DEL stand inside another
// INS.
#define INS(text) "<?qn-insertion_mark_start author=\"bob\" time=\"20010203T040506+0000\"?>" text "<?qn-insertion_mark_end?>"
#define PROLOG                                                                                   \
  "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA|q|e)*>"            \
  "<!ELEMENT q (#PCDATA|e)*><!ELEMENT e (#PCDATA|e)*>]>"
// Unlike an insertion, whose start and end enclose live content, a deletion is one instruction
// that carries the removed content in its data, so that content takes no part in the paragraph's
// text offsets.
#define DEL(data) "<?qn-deletion_mark author=\"bob\" time=\"20010203T040506+0000\" data=\"" data "\"?>"

// Three marks: an insertion and a deletion in the first paragraph, an
// insertion of an element in the second, inside a quotation.
const char* const kMarked =
    PROLOG "<d><p>ab" INS("XY") "cd" DEL("gone") "ef</p><p>kept<q>x" INS("<e>new</e>") "</q></p></d>";

// Turns a case's sentence into a test name, since GoogleTest accepts only letters, digits and
// underscores there. Names in one table must still differ after the replacement: "declined stays"
// becomes "declined_stays".
template <class Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
  std::string name = info.param.name;
  // The cast keeps isalnum defined for characters whose plain char value is negative.
  for (char& ch : name)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

// Answers questions as told (0: the headless default, yes).
class AnsweringUi : public PVHeadlessUserInterface {
public:
  using PVHeadlessUserInterface::PVHeadlessUserInterface;
  // The base class is called first even when its result is discarded, because that call puts the
  // message into shown(), which the tests count and read.
  int ShowMessageBox(std::u16string_view text, std::u16string_view caption, unsigned style) override {
    const int shown = PVHeadlessUserInterface::ShowMessageBox(text, caption, style);
    return answer ? answer : shown;
  }
  int answer = 0;
};

// Loads three marks for each test and reaches them by index. The members give access to the
// document, the dispatcher, the history and the messages shown, so a test can compare all of them
// before and after a command.
class ResolveChanges : public testing::Test {
protected:
  // The user name set here differs from the author in the marks, so the tests resolve changes made
  // by somebody else.
  void SetUp() override {
    pvSetUserInterface(&ui);
    PVRevisionMark::SetUserName(u"alice");
    edtest::load(editor, kMarked);
  }
  // The interface is registered by address and ui dies with the fixture, so the registration is
  // withdrawn here, before the members are destroyed.
  void TearDown() override {
    PVRevisionMark::SetUserName(nullptr);
    pvSetUserInterface(nullptr);
  }

  PVNode* Para(int index) { return edtest::find(*editor.GetDocument(), u"p", index); }
  PVNode* Quote() { return edtest::find(*editor.GetDocument(), u"q"); }
  // Offsets count characters in the paragraph without the marks: in "abXYcdef" the insertion spans
  // 2 to 4, and equal start and end give a plain caret.
  void Select(PVNode* node, PVUInt32 start, PVUInt32 end) {
    editor.SetSelection(PVCaretPos(PVSpan(node, start, end), &editor, false));
  }
  // With a mark given, the command resolves that one; with null it falls back to the mark at the
  // caret. The result is false when the command was refused.
  bool Send(PVInt32 id, void* mark = nullptr) {
    PVCommand command(id, mark, nullptr);
    return pvDispatchCommand(editor, command);
  }
  std::string Now() { return edtest::written(*editor.GetDocument()); }
  // Collects afresh on each call, so an index refers to the marks present at that moment and
  // shifts once one is resolved. at() throws on a missing index instead of reading past the end.
  PVRevisionMark* MarkAt(std::size_t index) { return editor.CollectMarks().at(index); }
  std::string ShownText(std::size_t index) { return pvToUtf8(ui.shown().at(index).text.c_str()); }
  PVOpHistory& History() { return pvHistoryOf(editor); }

  AnsweringUi ui{false};
  PVDocEditor editor;
};

// The container check shows that collecting descends into nested elements: the third mark sits in
// the quotation, not directly in its paragraph.
TEST_F(ResolveChanges, MarksAreCollectedInDocumentOrder) {
  ASSERT_EQ(editor.CollectMarks().size(), 3u);
  EXPECT_TRUE(pvIsInsertionMark(MarkAt(0)));
  EXPECT_TRUE(pvIsDeletionMark(MarkAt(1)));
  EXPECT_EQ(MarkAt(2)->GetContainer(), Quote());
}

// From the very start, three steps forward land on marks 0, 1 and 2, and one step back from 2
// lands on 1, crossing from the second paragraph to the first. No end is passed, so no question
// appears.
TEST_F(ResolveChanges, NextAndPreviousStepThroughTheMarksOutsideTheHistory) {
  const std::string before = Now();
  Select(Para(0), 0, 0);
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(Send(20850)) << i;
    EXPECT_EQ(editor.GetSelection()->GetCurrentMark(), MarkAt(i)) << i;
  }
  ASSERT_TRUE(Send(20849));
  EXPECT_EQ(editor.GetSelection()->GetCurrentMark(), MarkAt(1));
  EXPECT_EQ(editor.GetSelection()->GetContainer(), Para(0));
  EXPECT_EQ(History().DoneCount(), 0);
  EXPECT_EQ(Now(), before);
  EXPECT_TRUE(ui.shown().empty());
}

struct WrapCase {
  const char* name;
  PVInt32 command;
  std::size_t from;
  PVUInt16 question;
  int answer;
  // An index, compared after the command; it equals from when the question was declined.
  std::size_t selected;  // the mark selected afterwards
};

// Starting on mark 2, "next" finds nothing further and asks: yes restarts at the beginning and
// reaches mark 0, no leaves mark 2 selected. "Previous" from mark 0 mirrors this and reaches mark
// 2.
const WrapCase kWraps[] = {
    {"next past the last goes on from the start", 20850, 2, 6367, pvid::kYes, 0},
    {"next past the last declined stays", 20850, 2, 6367, pvid::kNo, 2},
    {"previous before the first goes on from the end", 20849, 0, 6368, pvid::kYes, 2},
    {"previous before the first declined stays", 20849, 0, 6368, pvid::kNo, 0},
};

// Adds WithParamInterface instead of deriving from TestWithParam, because ResolveChanges already
// brings in testing::Test and a second copy of that base would be ambiguous.
class WrapAround : public ResolveChanges, public testing::WithParamInterface<WrapCase> {};

TEST_P(WrapAround, AsksOnceAndSearchesFromTheOtherEndWhenTold) {
  const WrapCase& c = GetParam();
  PVRevisionMark* from = MarkAt(c.from);
  PVCaretPos on(PVSpan(from->GetContainer(), from->GetStart(), from->GetEnd()), &editor, false);
  // Ties the caret to the mark itself, so the search starts from a known mark and not from one
  // worked out from the position.
  on.BindMark(from, PVCaretGoal::kOn);
  editor.SetSelection(on);
  ui.answer = c.answer;
  Send(c.command);
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].style & pvmb::kButtonMask, pvmb::kYesNo);
  EXPECT_NE(ShownText(0).find("reached the"), std::string::npos) << ShownText(0);
  // A leftover "%1" would mean that the message was shown without its argument filled in.
  EXPECT_EQ(ui.shown()[0].text.find(u"%1"), std::u16string::npos);
  EXPECT_EQ(editor.GetSelection()->GetCurrentMark(), MarkAt(c.selected));
  EXPECT_EQ(History().DoneCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, WrapAround, testing::ValuesIn(kWraps),
                         caseName<WrapCase>);

// The default answer is yes, so the search starts over from the other end and again finds nothing.
// That second miss must end the command: asking again would go round without end.
TEST(ChangeNavigation, ADocumentWithoutChangesAsksOnlyOnce) {
  AnsweringUi ui{false};
  pvSetUserInterface(&ui);
  PVDocEditor editor;
  edtest::load(editor, PROLOG "<d><p>plain</p></d>");
  for (PVInt32 id : {20850, 20849}) {
    // Clears the earlier command's question, so each command is counted on its own.
    ui.clear();
    PVCommand command(id, nullptr, nullptr);
    pvDispatchCommand(editor, command);
    EXPECT_EQ(ui.shown().size(), 1u) << id;
  }
  pvSetUserInterface(nullptr);
}

struct SingleCase {
  const char* name;
  PVInt32 command;
  std::size_t mark;
  // Begins at the root element, as edtest::written gives the document back without its prolog.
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

// The mark is passed with the command, so the selection plays no part. Each case resolves one of
// three marks, leaving two, and the document is compared as written text after the command, undo,
// redo and a second undo.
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
  // Compares addresses, so undo has to put back the very object that was taken out; an equal copy
  // would fail.
  EXPECT_EQ(MarkAt(c.mark), mark) << "the same mark is back";
  History().Redo(1);
  EXPECT_EQ(Now(), c.after);
  // The second undo shows that redo leaves a state which can be undone again.
  History().Undo(1);
  EXPECT_EQ(Now(), before);
  // The lock is a count, so anything but zero here means that a resolve, undo or redo took it
  // without giving it back.
  EXPECT_EQ(editor.GetViewUpdateLock(), 0);
  EXPECT_TRUE(ui.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Changes, ResolveOne, testing::ValuesIn(kSingle),
                         caseName<SingleCase>);

// The caret stands at 3, between X and Y. Rejecting removes offsets 2 to 4, so the caret ends at
// 2, where the text was; undo returns it to 3 and to the same mark.
TEST_F(ResolveChanges, TheCaretsMarkIsResolvedAndUndoSelectsAsBefore) {
  Select(Para(0), 3, 3);  // inside "XY"
  ASSERT_EQ(editor.GetSelection()->GetCurrentMark(), MarkAt(0));
  ASSERT_TRUE(Send(20852));
  // Twelve characters reach just past "abcd" to the "<?" that opens the deletion mark.
  EXPECT_EQ(Now().substr(0, 12), "<d><p>abcd<?");
  EXPECT_EQ(editor.GetSelection()->GetContainer(), Para(0));
  EXPECT_EQ(editor.GetSelection()->GetStart(), 2u);
  History().Undo(1);
  EXPECT_EQ(editor.GetSelection()->GetStart(), 3u);
  EXPECT_EQ(editor.GetSelection()->GetCurrentMark(), MarkAt(0));
}

// Offset 1 lies between a and b, before the insertion at 2, so there is no current mark to fall
// back on and both commands return false.
TEST_F(ResolveChanges, WithTheCaretOutsideAnyMarkNothingHappensAndNothingShows) {
  const std::string before = Now();
  Select(Para(0), 1, 1);
  for (PVInt32 id : {20851, 20852}) EXPECT_FALSE(Send(id)) << id;
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(History().DoneCount(), 0);
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(ResolveChanges, AReadOnlyMarkAtTheCaretIsExplainedAndGivenOnesAreRefusedQuietly) {
  // Protects the paragraph, not the mark: the marks inside it become unresolvable through their
  // container.
  Para(0)->SetReadOnly();
  PVRevisionMark* guarded = MarkAt(0);
  for (PVInt32 id : {20851, 20852}) EXPECT_FALSE(Send(id, guarded)) << id;
  EXPECT_TRUE(ui.shown().empty());
  Select(Para(0), 3, 3);  // inside "XY"
  ASSERT_EQ(editor.GetSelection()->GetCurrentMark(), guarded);
  // Without an argument the refusal is explained, with a separate message for accepting (3128) and
  // rejecting (3130).
  EXPECT_FALSE(Send(20851));
  EXPECT_FALSE(Send(20852));
  ASSERT_EQ(ui.shown().size(), 2u);
  EXPECT_EQ(ShownText(0), pvToUtf8(pvLoadMessage(3128)));
  EXPECT_EQ(ShownText(1), pvToUtf8(pvLoadMessage(3130)));
  EXPECT_EQ(editor.CollectMarks().size(), 3u);
}

// Has no name field, so the instances are numbered by GoogleTest and caseName is not used.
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

// Of three marks, the two in the paragraph are resolved and the one in the entity stays, so one
// mark is left, one message is shown and one history entry covers both resolutions.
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

// The reference is written as "&ent;" either way, so this text can't show whether the mark inside
// it was touched; the count of marks in the test does.
INSTANTIATE_TEST_SUITE_P(Changes, ResolveAll,
                         testing::Values(AllCase{20853, 3129, "<d><p>abXYcdef&ent;</p></d>"},
                                         AllCase{20854, 3131, "<d><p>abcdgoneef&ent;</p></d>"}));

// Rejecting the outer insertion removes "b", the whole e element, the deletion of "x" and "d"
// together. So "x" is not restored, while "y", outside it, is: "a", "f" and "y" remain.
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

// The element types of a rejected change's content count as used once more,
// once: undo and redo use the kept content.
TEST_F(ResolveChanges, ARejectionCountsTheElementsItTakesUpOnce) {
  PVDocType& doctype = *editor.GetDocument()->GetDocType();
  const PVInt16 e = doctype.ElementIdByName(u"e");
  // Read after loading, so only the difference made by the rejection is tested. The count rises
  // although the element leaves the document, because the history keeps its content.
  const PVUInt16 before = doctype.GetElementCounter(e);
  ASSERT_TRUE(Send(20852, MarkAt(2)));
  EXPECT_EQ(doctype.GetElementCounter(e), before + 1);
  History().Undo(1);
  History().Redo(1);
  EXPECT_EQ(doctype.GetElementCounter(e), before + 1);
}

// With nothing to resolve the command fails without an empty history entry or a message.
TEST_F(ResolveChanges, AllWithoutMarksIsRefused) {
  edtest::load(editor, PROLOG "<d><p>plain</p></d>");
  EXPECT_FALSE(Send(20853));
  EXPECT_FALSE(Send(20854));
  EXPECT_EQ(History().DoneCount(), 0);
  EXPECT_TRUE(ui.shown().empty());
}

}  // namespace

namespace {

// Index 1 is the deletion, as the enclosing insertion is collected first. The restored "x" lands
// between b and c, so the insertion now spans three characters instead of two.
TEST_F(ResolveChanges, ADeletionInsideAnInsertionComesBackInsideIt) {
  edtest::load(editor, PROLOG "<d><p>a" INS("b" DEL("x") "c") "d</p></d>");
  const std::string before = Now();
  ASSERT_TRUE(Send(20852, MarkAt(1)));
  EXPECT_EQ(Now(), std::string("<d><p>a" INS("bxc") "d</p></d>"));
  History().Undo(1);
  EXPECT_EQ(Now(), before);
}

// Both marks change the same paragraph: once "b" is gone the deletion's place moves from offset 3
// to 2, which is the paragraph's end, and "!!" must still go there.
TEST_F(ResolveChanges, ADeletionAtTheEndOfAParagraphComesBack) {
  edtest::load(editor, PROLOG "<d><p>a" INS("b") "c" DEL("!!") "</p></d>");
  ASSERT_EQ(editor.CollectMarks().size(), 2u);
  ASSERT_TRUE(Send(20854));
  EXPECT_EQ(Now(), "<d><p>ac!!</p></d>");
}

}  // namespace

