// Revision marks through tree operations (split, join, wrap, unwrap,
// exchange), restored deletions, replacements, the typing run, marks inside
// CDATA sections and the prolog instructions: each operation, its undo and
// its redo leave the marks where the content is.
#include <gtest/gtest.h>

#include <string>

#include "base/streams/pvbytestream.h"
#include "base/streams/pvmemstream.h"
#include "engine/operations/pvophistory.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdoctarget.h"
#include "model/document/pvdocument.h"
#include "model/writer/pvdocwriter.h"
#include "model/nodes/pvelement.h"
#include "model/revisions/pvmarkadjuster.h"
#include "model/revisions/pvmarkchangeset.h"
#include "model/revisions/pvmarkchangesetlist.h"
#include "model/writer/pvmarkupoutput.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/revisions/pvrevisionmark.h"
#include "model/revisions/pvrevisionmarks.h"
#include "model/document/pvspan.h"
#include "model/revisions/pvtrackededit.h"
#include "parser/builders/pvdocbuilder.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "parser/tests/revisionmarktesting.h"

namespace {

// Each body handed to Load(body) is appended directly after this subset, so it has to be one doc
// element whose p elements hold text and em.
const std::string kDecls =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE doc [<!ELEMENT doc (p)*><!ELEMENT p (#PCDATA|em)*>"
    "<!ELEMENT em (#PCDATA)>]>";

using revtest::describe;
using revtest::narrow;
using revtest::textOf;

// Counts beeps, so that a test can tell a character that was refused with a beep from one refused
// in silence.
class BeepCounter : public PVHeadlessUserInterface {
public:
  BeepCounter() : PVHeadlessUserInterface(false) {}
  void Beep() override { ++beeps; }
  int beeps = 0;
};

class MarkTreeOps : public testing::Test {
protected:
  // Tracked edits sign their marks with the user name set here, while Mark signs as bob unless
  // told otherwise, so the author in an expected string tells which road a mark came by.
  void SetUp() override {
    pvSetUserInterface(&ui);
    PVRevisionMark::SetUserName(u"alice");
  }
  // Both settings outlive a test. The interface is a member of this fixture, so its pointer has to
  // be taken back before the fixture is destroyed.
  void TearDown() override {
    PVRevisionMark::SetUserName(nullptr);
    pvSetUserInterface(nullptr);
  }
  static void Load(PVDocTarget& into, const std::string& text) { revtest::load(into, text); }
  void Load(const std::string& body) { Load(editor, kDecls + body); }
  PVNode* Doc() { return editor.GetDocument()->GetRoot()->GetFirstChild(); }
  // Counts child nodes from zero. Text is not a child node: in "a<em>bcd</em>e" the em is child 0.
  // There is no check for the end of the list, so n has to be less than the number of children.
  PVNode* Child(PVNode* of, int n) {
    PVNode* c = of->GetFirstChild();
    while (n-- > 0) c = c->GetNext();
    return c;
  }
  PVNode* P(int n = 0) { return Child(Doc(), n); }
  // A mark of another author that no change set holds.
  static void Mark(PVNode* node, PVUInt32 a, PVUInt32 b, const char16_t* author = u"bob") {
    // The null change set keeps this preparation out of `changes`, so undo and redo there concern
    // only the operation under test. Positions count characters, and a child takes one position,
    // so 0 to 1 in doc is its first p.
    PVMarkAdjuster adjuster(node, nullptr, true);
    PVSpan place(node, a, b);
    ASSERT_TRUE(PVRevisionMarks::CreateMark(adjuster, place, author, 1000));
  }
  // The document written with its marks and read again.
  void ReadBack(PVDocTarget& into) {
    // Goes through the written text, so the second target knows only what the instructions carry,
    // and equal descriptions show that nothing was lost in writing.
    PVDocWriter writer(*editor.GetDocument());
    PVMemStream out;
    writer.WriteDocument(out, false, true);
    Load(into, "<?xml version=\"1.0\"?>\n" + narrow(out.GetText()));
  }
  std::string Written() {
    PVDocWriter writer(*editor.GetDocument());
    writer.SetOptions(PVMarkupOutput::kNoProlog);
    PVMemStream out;
    writer.WriteDocument(out, false, true);
    return narrow(out.GetText());
  }

  // Declared before the editor and therefore destroyed after it, as members go in reverse order.
  BeepCounter ui;
  PVDocTarget editor;
  // One set serves an operation, its undo and its redo. NextPhase has to be called between two of
  // them, before the next adjuster is made.
  PVMarkChangeSet changes;
};

// Bob's mark [2,9) is cut at 5 into [2,5) in the first half and [0,4) in the second. In doc, the
// mark over the split p grows from [0,1) to [0,2) to cover both halves, and carol's moves one
// place on.
TEST_F(MarkTreeOps, SplitMovesTheMarksAfterTheSplitPointAndJoinTakesThemBack) {
  Load("<doc><p>Hello world</p><p>two</p></doc>");
  Mark(P(), 2, 9);      // "llo wor"
  Mark(Doc(), 0, 1);    // covers the first p
  Mark(Doc(), 1, 2, u"carol");  // the second p
  PVNode* first = P();
  // The same node is used for every split, so the redo puts back the very element that the join
  // took out. While joined it is outside the tree and belongs to the test.
  auto* second = new PVElement(first->GetElementId());
  auto split = [&] {
    // One adjuster spans the edit: BeforeSplit has to see the container whole, and AfterSplit
    // needs the new sibling in place and the same split position.
    PVMarkAdjuster x(first, &changes, true);
    x.BeforeSplit();
    PVSpan(first, 5, 5).SplitContainer(second);
    x.AfterSplit(5);
  };
  auto expectSplit = [&] {
    EXPECT_EQ(textOf(first) + "|" + textOf(second), "Hello| world");
    EXPECT_EQ(describe(first), "I[2,5)bob");
    EXPECT_EQ(describe(second), "I[0,4)bob");
    EXPECT_EQ(describe(Doc()), "I[0,2)bob I[2,3)carol");
  };
  split();
  expectSplit();

  PVDocTarget again;
  ReadBack(again);
  PVNode* doc2 = again.GetDocument()->GetRoot()->GetFirstChild();
  EXPECT_EQ(describe(doc2->GetFirstChild()), "I[2,5)bob");
  EXPECT_EQ(describe(doc2->GetFirstChild()->GetNext()), "I[0,4)bob");
  EXPECT_EQ(describe(doc2), "I[0,2)bob I[2,3)carol");

  changes.NextPhase();  // undo: the split node joins its previous sibling again
  // For a join the adjuster is made on the node that goes away, and BeforeJoin runs while that
  // node still has its content and its place.
  PVMarkAdjuster n(second, &changes, true);
  n.BeforeJoin();
  PVSpan(second, 0, 0).JoinContainerWithPrevious();
  EXPECT_EQ(textOf(first), "Hello world");
  EXPECT_EQ(describe(first), "I[2,9)bob");
  EXPECT_EQ(describe(Doc()), "I[0,1)bob I[1,2)carol");

  changes.NextPhase();  // redo
  split();
  expectSplit();
  changes.NextPhase();
  // This adjuster is a temporary, gone before the join itself, yet the marks come out the same: a
  // join needs no step after the edit, unlike a split.
  PVMarkAdjuster(second, &changes, true).BeforeJoin();
  PVSpan(second, 0, 0).JoinContainerWithPrevious();
  EXPECT_EQ(describe(first), "I[2,9)bob");
  // After the last join the node is out of the tree, so the document will not free it.
  delete second;
}

// The first p is two characters long, so the mark [0,2) of the second becomes [2,4) there. One
// child fewer in doc moves carol's mark from [2,3) to [1,2).
TEST_F(MarkTreeOps, JoinMovesTheMarksIntoThePreviousSibling) {
  Load("<doc><p>ab</p><p>cd</p><p>ef</p></doc>");
  PVNode* first = P(0);
  PVNode* second = P(1);
  Mark(second, 0, 2);
  Mark(Doc(), 2, 3, u"carol");
  auto join = [&] {
    PVMarkAdjuster(second, &changes, true).BeforeJoin();
    PVSpan(second, 0, 0).JoinContainerWithPrevious();
  };
  join();
  EXPECT_EQ(textOf(first), "abcd");
  EXPECT_EQ(describe(first), "I[2,4)bob");
  EXPECT_EQ(describe(Doc()), "I[1,2)carol");

  changes.NextPhase();  // undo: split again at the join point
  // The mark [2,4) begins exactly at the split point. It goes over whole as [0,2), and no empty
  // mark [2,2) stays behind in the first p.
  PVMarkAdjuster x(first, &changes, true);
  x.BeforeSplit();
  PVSpan(first, 2, 2).SplitContainer(second);
  x.AfterSplit(2);
  EXPECT_EQ(describe(first), "");
  EXPECT_EQ(describe(second), "I[0,2)bob");
  EXPECT_EQ(describe(Doc()), "I[2,3)carol");

  changes.NextPhase();  // redo
  join();
  EXPECT_EQ(describe(first), "I[2,4)bob");
  EXPECT_EQ(describe(Doc()), "I[1,2)carol");
  delete second;
}

// Wrapping "world" turns five characters into one placeholder, so carol's mark on "bye" moves back
// by four, from [13,16) to [9,12), and bob's becomes [0,5) inside em.
TEST_F(MarkTreeOps, WrapAndUnwrapCarryTheMarks) {
  Load("<doc><p>Hello world, bye</p></doc>");
  PVNode* p = P();
  Mark(p, 6, 11);
  Mark(p, 13, 16, u"carol");
  auto* em = new PVElement(-1);
  auto wrap = [&] {
    // The order is the reverse of unwrapping: AfterWrap needs em in its place around the content,
    // while BeforeUnwrap needs em still there.
    PVSpan(p, 6, 11).WrapIn(em);
    PVMarkAdjuster(em, &changes, true).AfterWrap();
  };
  auto unwrap = [&] {
    PVMarkAdjuster(em, &changes, true).BeforeUnwrap();
    PVSpan(em, 0, 0).UnwrapContainer();
  };
  wrap();
  EXPECT_EQ(textOf(p), "Hello #, bye");
  EXPECT_EQ(describe(em), "I[0,5)bob");
  EXPECT_EQ(describe(p), "I[9,12)carol");
  changes.NextPhase();
  unwrap();
  EXPECT_EQ(textOf(p), "Hello world, bye");
  EXPECT_EQ(describe(p), "I[6,11)bob I[13,16)carol");
  changes.NextPhase();
  wrap();
  EXPECT_EQ(describe(em), "I[0,5)bob");
  EXPECT_EQ(describe(p), "I[9,12)carol");
  changes.NextPhase();
  unwrap();
  delete em;

  // A mark around the wrapped range stays in the parent, one placeholder long there.
  PVMarkChangeSet around;
  // Only one character is wrapped, and its placeholder is one long too, so [0,3) keeps its
  // numbers. The eleven characters compared below are this first mark and the space before the
  // next one. The inner element stays in the tree and so is not deleted here.
  Mark(p, 0, 3, u"dave");
  auto* inner = new PVElement(-1);
  PVSpan(p, 1, 2).WrapIn(inner);
  PVMarkAdjuster(inner, &around, true).AfterWrap();
  EXPECT_EQ(describe(p).substr(0, 11), "I[0,3)dave ");
  EXPECT_EQ(describe(inner), "");
}

// The em stands at 1 in p, so its mark [1,2) on "c" becomes [2,3). Its placeholder gives way to
// three characters, which moves the mark on "e" from [2,3) to [4,5).
TEST_F(MarkTreeOps, UnwrapTakesTheMarksIntoTheParent) {
  Load("<doc><p>a<em>bcd</em>e</p></doc>");
  PVNode* p = P();
  PVNode* em = p->GetFirstChild();
  Mark(em, 1, 2);
  Mark(p, 2, 3, u"carol");
  auto unwrap = [&] {
    PVMarkAdjuster(em, &changes, true).BeforeUnwrap();
    PVSpan(em, 0, 0).UnwrapContainer();
  };
  unwrap();
  EXPECT_EQ(textOf(p), "abcde");
  EXPECT_EQ(describe(p), "I[2,3)bob I[4,5)carol");
  changes.NextPhase();  // undo: wrap again
  // The three characters that came out of em lie at 1 to 4, so this range has to be wrapped in the
  // same em to reverse the step.
  PVSpan(p, 1, 4).WrapIn(em);
  PVMarkAdjuster(em, &changes, true).AfterWrap();
  EXPECT_EQ(describe(p), "I[2,3)carol");
  EXPECT_EQ(describe(em), "I[1,2)bob");
  changes.NextPhase();  // redo
  unwrap();
  EXPECT_EQ(describe(p), "I[2,3)bob I[4,5)carol");

  PVDocTarget again;
  ReadBack(again);
  EXPECT_EQ(describe(again.GetDocument()->GetRoot()->GetFirstChild()->GetFirstChild()), "I[2,3)bob I[4,5)carol");
  delete em;
}

// Only the marks are moved here, not the text. The other document needs an element under its root
// to receive them, and a second call in the next phase brings them back.
TEST_F(MarkTreeOps, ExchangeMovesTheMarksToTheOtherDocument) {
  Load("<doc><p>abc</p></doc>");
  Mark(P(), 1, 2);
  PVDocument other;
  PVSpan(other.GetRoot(), 0, 0).InsertNode(new PVElement(-1));
  PVMarkAdjuster(P(), &changes, true).BeforeExchange(other);
  EXPECT_EQ(describe(P()), "");
  EXPECT_EQ(describe(other.GetRoot()->GetFirstChild()), "I[1,2)bob");
  changes.NextPhase();
  PVMarkAdjuster(P(), &changes, true).BeforeExchange(other);
  EXPECT_EQ(describe(P()), "I[1,2)bob");
  EXPECT_EQ(describe(other.GetRoot()->GetFirstChild()), "");
}

// Deleting "w" leaves ten characters, so "!" is typed at 10. Restoring the "w" at 6 moves that
// insertion to [11,12), and the undo moves it back to [10,11).
TEST_F(MarkTreeOps, RestoredDeletionGoesAndComesBackWithUndo) {
  Load("<doc><p>Hello world</p></doc>");
  PVNode* p = P();
  auto* del = new PVTrackedDeletion(&editor, p, 6, 7, true);
  del->Do();
  pvHistoryOf(editor).Add(del);
  auto* typed = new PVTrackedTyping(&editor, p, 10, u"!", true);
  typed->Do();
  pvHistoryOf(editor).Add(typed);
  ASSERT_EQ(describe(p), "D@6:alice:'w' I[10,11)alice");

  // The cast relies on the deletion at 6 coming before the insertion at 10, which the assertion
  // above has checked.
  auto* mark = static_cast<PVDeletionMark*>(PVMarkList::Of(p)->FirstActive());
  PVMarkAdjuster restore(p, &changes, true);
  restore.RestoreDeletion(mark);
  // A copy goes into the text, so the mark keeps its own held content and can show the same "w"
  // again after the undo.
  std::unique_ptr<PVDocument> content = pvCopyHeldDocument(*mark->GetHeld());
  PVSpan(p, 6, 6).InsertRoot(content->GetRoot());
  restore.ShiftAfterEdit();
  EXPECT_EQ(textOf(p), "Hello world!");
  EXPECT_EQ(describe(p), "I[11,12)alice");

  changes.NextPhase();  // undo
  PVSpan back(p, 6, 7);
  editor.DeleteSpan(back);
  // The same call works in both directions: with the text already taken out again, it makes the
  // mark active once more. The mark object therefore has to outlive the time in which it is not
  // shown.
  PVMarkAdjuster undo(p, &changes, true);
  undo.RestoreDeletion(mark);
  undo.ShiftAfterEdit();
  EXPECT_EQ(textOf(p), "Hello orld!");
  EXPECT_EQ(describe(p), "D@6:alice:'w' I[10,11)alice");
}

TEST_F(MarkTreeOps, ReplacedContentLeavesADeletionAndAnInsertion) {
  Load("<doc><p>Hello world</p></doc>");
  PVNode* p = P();
  auto* del = new PVTrackedDeletion(&editor, p, 10, 11, true);
  del->Do();
  pvHistoryOf(editor).Add(del);
  PVMarkAdjuster adjuster(p, &changes, true);
  // Both ranges are given before anything is edited. The new one names the place "Hi" will take,
  // and ShiftAfterEdit comes only when the old text is gone and the new is in. The deletion at 10
  // then lands at 10 - 5 + 2 = 7.
  PVSpan oldRange(p, 0, 5), newSpan(p, 0, 2);
  EXPECT_EQ(adjuster.OnReplaced(newSpan, oldRange), &changes);
  editor.DeleteSpan(oldRange);
  PVSpan(p, 0, 0).InsertText(u"Hi");
  adjuster.ShiftAfterEdit();
  EXPECT_EQ(textOf(p), "Hi worl");
  EXPECT_EQ(describe(p), "D@0:alice:'Hello' I[0,2)alice D@7:alice:'d'");
  EXPECT_NE(Written().find("<?qn-deletion_mark author=\"alice\""), std::string::npos);
}

TEST_F(MarkTreeOps, ChangeSetListWalksBothWays) {
  PVMarkChangeSetList list;
  EXPECT_EQ(list.First(), nullptr);
  PVMarkChangeSet* a = list.Add();
  PVMarkChangeSet* b = list.Add();
  EXPECT_EQ(list.First(), a);
  EXPECT_EQ(list.Next(a), b);
  EXPECT_EQ(list.Next(b), nullptr);
  EXPECT_EQ(list.Last(), b);
  EXPECT_EQ(list.Previous(b), a);
  EXPECT_EQ(list.Previous(a), nullptr);
  // A set that this list did not make has no successor in it, and asking gives null.
  EXPECT_EQ(list.Next(&changes), nullptr);
}

TEST_F(MarkTreeOps, TypingRunTakesBackOnlyItsOwnCharacters) {
  Load("<doc><p>Hello<?pi x?></p></doc>");
  PVDocument& doc = *editor.GetDocument();
  PVNode* p = P();
  doc.BeginTyping(p, 5);
  EXPECT_TRUE(doc.TypeChar(u'X'));
  EXPECT_TRUE(doc.TypeChar(u'Y'));
  EXPECT_EQ(doc.GetTypedCount(), 2u);
  PVInt32 inRun = -1;
  EXPECT_EQ(doc.UntypeChar(&inRun), u'Y');
  EXPECT_EQ(inRun, 1);
  EXPECT_EQ(doc.UntypeChar(&inRun), u'X');
  // Taking back does not stop where the run began: the "o" was loaded with the document and is
  // removed too. Only inRun at 0 tells the caller so, and the typed count stays at 0.
  EXPECT_EQ(doc.UntypeChar(&inRun), u'o');
  EXPECT_EQ(inRun, 0);
  EXPECT_EQ(doc.GetTypedCount(), 0u);
  EXPECT_EQ(textOf(p), "Hell#");
  doc.EndTyping();
  EXPECT_EQ(doc.GetTypingNode(), nullptr);

  PVNode* pi = p->GetFirstChild();
  ASSERT_EQ(pi->GetKind(), kKindPI);
  // An instruction's target has to follow its opening directly, so a space in front of it is
  // refused with one beep, while a letter is taken.
  doc.BeginTyping(pi, 0);
  EXPECT_FALSE(doc.TypeChar(u' '));
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_TRUE(doc.TypeChar(u'q'));
  // A child's placeholder is never taken back as a typed character.
  doc.BeginTyping(p, 5);
  // "Hell#" is five long, so position 5 is just behind the instruction's placeholder. The result 0
  // means that nothing was removed.
  EXPECT_EQ(doc.UntypeChar(&inRun), 0);
  EXPECT_EQ(textOf(p), "Hell#");
}

// Inside a CDATA section an instruction would be plain text, so the marks follow the section and
// carry their positions as numbers. After typing "Q" and deleting "y" the section reads "xQ<",
// with the insertion at 1 to 2 and the deletion at 3, its very end.
TEST_F(MarkTreeOps, MarksInsideCDataAreWrittenAfterTheSectionAndReadBack) {
  Load("<doc><p>a<![CDATA[x<y]]>b</p></doc>");
  PVNode* cdata = P()->GetFirstChild();
  ASSERT_TRUE(cdata && cdata->IsCDataSection());
  auto* typed = new PVTrackedTyping(&editor, cdata, 1, u"Q", true);
  typed->Do();
  pvHistoryOf(editor).Add(typed);
  auto* del = new PVTrackedDeletion(&editor, cdata, 3, 4, true);
  del->Do();
  pvHistoryOf(editor).Add(del);
  ASSERT_EQ(describe(cdata), "I[1,2)alice D@3:alice:'y'");
  const std::string written = Written();
  EXPECT_NE(written.find("<![CDATA[xQ<]]><?qn-insertion_mark_CDATA author=\"alice\" time=\""), std::string::npos)
      << written;
  EXPECT_NE(written.find("start=\"1\" end=\"2\"?><?qn-deletion_mark_CDATA author=\"alice\""), std::string::npos)
      << written;
  EXPECT_NE(written.find("at=\"3\" data=\"y\"?>b</p>"), std::string::npos) << written;

  PVDocTarget again;
  ReadBack(again);
  PVNode* read = again.GetDocument()->GetRoot()->GetFirstChild()->GetFirstChild()->GetFirstChild();
  ASSERT_TRUE(read && read->IsCDataSection());
  EXPECT_EQ(textOf(read), "xQ<");
  EXPECT_EQ(describe(read), "I[1,2)alice D@3:alice:'y'");
}

TEST_F(MarkTreeOps, PrologInstructionsKeepTheirTargetsOrTheirWholeText) {
  PVDocTarget read;
  Load(read, "<?xml version=\"1.0\"?>\n<?xml-stylesheet href=\"a.css\"?><?other  some data?>"
             "<!DOCTYPE doc [<?inside the subset?><!ELEMENT doc (p)*><!ELEMENT p (#PCDATA)>]><doc/>");
  const PVPrologItems& items = read.GetDocument()->GetPrologItems();
  EXPECT_GE(items.FindNextPI(u"xml-stylesheet", -1), 0);
  // With two spaces after its name, this instruction is not found by target, yet its text is
  // written below with both spaces.
  EXPECT_LT(items.FindNextPI(u"other", -1), 0);
  EXPECT_GE(items.FindNextPI(u"", -1), 0);
  PVMemStream out;
  PVDocWriter writer(*read.GetDocument());
  writer.WriteDocument(out, false, true);
  const std::string text = narrow(out.GetText());
  EXPECT_NE(text.find("<?xml-stylesheet href=\"a.css\"?>"), std::string::npos) << text;
  EXPECT_NE(text.find("<?other  some data?>"), std::string::npos) << text;
  // The instruction inside the subset must not also come out as a prolog item in front of the
  // document element.
  EXPECT_EQ(text.find("<?inside the subset?><doc"), std::string::npos) << text;
}

}  // namespace
