// Change tracking: revision marks made by tracked edits, kept through undo
// and redo, written as change-tracking instructions and read back as marks.
#include <gtest/gtest.h>

#include <string>

#include "base/streams/pvbytestream.h"
#include "base/streams/pvmemstream.h"
#include "engine/operations/pvophistory.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdoctarget.h"
#include "model/document/pvdocument.h"
#include "model/writer/pvdocwriter.h"
#include "model/revisions/pvmarkadjuster.h"
#include "model/revisions/pvmarkchangeset.h"
#include "model/writer/pvmarkupoutput.h"
#include "model/nodes/pvnode.h"
#include "model/revisions/pvrevisionmark.h"
#include "model/revisions/pvrevisionmarks.h"
#include "model/document/pvspan.h"
#include "model/revisions/pvtrackededit.h"
#include "parser/builders/pvdocbuilder.h"
#include "parser/builders/pvrevisionpis.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "parser/tests/revisionmarktesting.h"

namespace {

// The paragraph has 11 characters: "Hello" at 0 to 4, the space at 5 and "world" at 6 to 10. The
// positions in the tests count from there.
const char kDoc[] =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE doc [<!ELEMENT doc (p)*><!ELEMENT p (#PCDATA)>]>"
    "<doc><p>Hello world</p></doc>";

using revtest::describe;
using revtest::narrow;
using revtest::textOf;

// Runs edits on one paragraph and compares its marks as text. I[5,7)alice is an insertion by alice
// from 5 up to but not including 7; D@6:alice:'w' is a deletion at 6 that holds the removed "w".
class RevisionMarks : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    PVRevisionMark::SetUserName(u"alice");
    Load(editor, kDoc);
  }
  // The author and the user interface are set for the whole process, and the interface is a member
  // of this fixture, so its pointer must be withdrawn before the fixture is destroyed.
  void TearDown() override {
    PVRevisionMark::SetUserName(nullptr);
    pvSetUserInterface(nullptr);
  }
  static void Load(PVDocTarget& into, const std::string& text) { revtest::load(into, text); }
  // The root node stands above the document element, hence two steps down to the first paragraph.
  // There is no null check, so the text loaded must have a paragraph.
  static PVNode* Para(PVDocTarget& of) { return of.GetDocument()->GetRoot()->GetFirstChild()->GetFirstChild(); }
  PVNode* P() { return Para(editor); }

  void Type(PVUInt32 at, const std::u16string& text, bool tracking = true) {
    auto* op = new PVTrackedTyping(&editor, P(), at, text, tracking);
    // The edit is carried out before it is added to the history. Adding does not run it again, or
    // the text would appear twice.
    op->Do();
    pvHistoryOf(editor).Add(op);
  }
  // The end is exclusive: Delete(6, 7) removes the one character at 6.
  void Delete(PVUInt32 start, PVUInt32 end, bool tracking = true) {
    auto* op = new PVTrackedDeletion(&editor, P(), start, end, tracking);
    op->Do();
    pvHistoryOf(editor).Add(op);
  }
  std::string Written() {
    PVDocWriter writer(*editor.GetDocument());
    writer.SetOptions(PVMarkupOutput::kNoProlog);
    PVMemStream out;
    writer.WriteDocument(out, false, true);
    return narrow(out.GetText());
  }
  // The document written with its marks and read into a second editor.
  void ReadBack(PVDocTarget& into) {
    PVDocWriter writer(*editor.GetDocument());
    PVMemStream out;
    writer.WriteDocument(out, false, true);
    const std::string text = "<?xml version=\"1.0\"?>\n" + narrow(out.GetText());
    Load(into, text);
  }

  // Declared before the editor, so that it is destroyed after it.
  PVHeadlessUserInterface ui{false};
  PVDocTarget editor;
};

TEST_F(RevisionMarks, OwnTypingExtendsOneMarkAndAnotherAuthorSplitsIt) {
  Type(5, u"XY");
  EXPECT_EQ(textOf(P()), "HelloXY world");
  EXPECT_EQ(describe(P()), "I[5,7)alice");
  Type(7, u"Q");  // at the end of one's own insertion
  EXPECT_EQ(describe(P()), "I[5,8)alice");
  PVRevisionMark::SetUserName(u"bob");
  // Position 6 lies inside alice's [5,8). Her mark is cut into [5,6) and a rest that moves one
  // place right to [7,9), with bob's character between them.
  Type(6, u"Z");
  EXPECT_EQ(textOf(P()), "HelloXZYQ world");
  EXPECT_EQ(describe(P()), "I[5,6)alice I[6,7)bob I[7,9)alice");

  ASSERT_TRUE(pvHistoryOf(editor).Undo());
  EXPECT_EQ(textOf(P()), "HelloXYQ world");
  // Undoing bob's edit also joins the two halves again, so alice has one mark as before.
  EXPECT_EQ(describe(P()), "I[5,8)alice");
  ASSERT_TRUE(pvHistoryOf(editor).Undo());
  ASSERT_TRUE(pvHistoryOf(editor).Undo());
  EXPECT_EQ(textOf(P()), "Hello world");
  EXPECT_EQ(describe(P()), "");
  // The current user is still bob, yet the first two edits come back as alice's: a redone mark
  // keeps its author.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(pvHistoryOf(editor).Redo());
  EXPECT_EQ(textOf(P()), "HelloXZYQ world");
  EXPECT_EQ(describe(P()), "I[5,6)alice I[6,7)bob I[7,9)alice");
}

TEST_F(RevisionMarks, TrackingOffSplitsInsertionsAndMovesMarks) {
  Type(0, u"AB");
  // Untracked text gets no mark and must not fall inside one, so [0,2) becomes [0,1) and [2,3)
  // around the "-".
  Type(1, u"-", false);
  EXPECT_EQ(textOf(P()), "A-BHello world");
  EXPECT_EQ(describe(P()), "I[0,1)alice I[2,3)alice");
  Delete(3, 4, false);  // "H": no mark appears, the marks stay
  EXPECT_EQ(describe(P()), "I[0,1)alice I[2,3)alice");
  // Text typed right at a mark's start goes before the mark, so both marks move one place right.
  Type(0, u"_", false);
  EXPECT_EQ(describe(P()), "I[1,2)alice I[3,4)alice");
}

TEST_F(RevisionMarks, DeletionsHoldTheirContent) {
  Delete(6, 7);  // "w": nobody's insertion
  EXPECT_EQ(textOf(P()), "Hello orld");
  EXPECT_EQ(describe(P()), "D@6:alice:'w'");
  // Two Backspaces in a row: one mark holding both characters in order.
  Delete(4, 5);
  // This "l" joins the "o" removed just before, placed in front of it. The mark for "w" has moved
  // from 6 to 4 and stays separate because the space still lies between them.
  Delete(3, 4);
  EXPECT_EQ(textOf(P()), "Hel orld");
  EXPECT_EQ(describe(P()), "D@3:alice:'lo' D@4:alice:'w'");
  // One's own inserted text leaves no deletion mark.
  Type(0, u"ab");
  Delete(0, 1);
  EXPECT_EQ(describe(P()), "I[0,1)alice D@4:alice:'lo' D@5:alice:'w'");
  // Another author's inserted text does.
  PVRevisionMark::SetUserName(u"bob");
  // The "b" was alice's insertion. It leaves her insertion mark empty, so that mark disappears,
  // and bob gets a deletion mark holding the character.
  Delete(0, 1);
  EXPECT_EQ(textOf(P()), "Hel orld");
  EXPECT_EQ(describe(P()), "D@0:bob:'b' D@3:alice:'lo' D@4:alice:'w'");
}

TEST_F(RevisionMarks, UndoOfADeletionHidesItsMarkAndRedoShowsIt) {
  Delete(6, 11);
  EXPECT_EQ(describe(P()), "D@6:alice:'world'");
  EXPECT_NE(Written().find("<?qn-deletion_mark author=\"alice\""), std::string::npos);
  ASSERT_TRUE(pvHistoryOf(editor).Undo());
  EXPECT_EQ(textOf(P()), "Hello world");
  EXPECT_EQ(describe(P()), "");
  // An undone mark must stay out of the output; otherwise "world" would be written both as text
  // and as deleted content.
  EXPECT_EQ(Written().find("qn-deletion_mark"), std::string::npos);
  ASSERT_TRUE(pvHistoryOf(editor).Redo());
  EXPECT_EQ(textOf(P()), "Hello ");
  EXPECT_EQ(describe(P()), "D@6:alice:'world'");
}

TEST_F(RevisionMarks, MarksAreWrittenAsInstructionsAndReadBack) {
  Type(5, u",");
  // The name has characters that would break the instruction if written as they are: a quote would
  // end the value, and "?" followed by ">" would end the instruction. They are written as entities
  // and turned back when read.
  PVRevisionMark::SetUserName(u"bob \"the\" <builder>?");
  Delete(7, 8);
  const std::string written = Written();
  EXPECT_NE(written.find("<p>Hello<?qn-insertion_mark_start author=\"alice\" time=\""), std::string::npos) << written;
  EXPECT_NE(written.find("?>,<?qn-insertion_mark_end?> <?qn-deletion_mark author=\"bob &quot;the&quot; "
                         "&lt;builder&gt;?\" time=\""),
            std::string::npos)
      << written;
  EXPECT_NE(written.find(" data=\"w\"?>orld</p>"), std::string::npos) << written;

  PVDocTarget again;
  ReadBack(again);
  EXPECT_EQ(textOf(Para(again)), "Hello, orld");
  EXPECT_EQ(describe(Para(again)), describe(P()));
  const PVMarkList* before = PVMarkList::Of(P());
  const PVMarkList* after = PVMarkList::Of(Para(again));
  ASSERT_TRUE(before && after);
  // Compared separately because the text from describe shows no times.
  EXPECT_EQ(after->FirstActive()->GetTime(), before->FirstActive()->GetTime());
}

TEST_F(RevisionMarks, DeletedMarkupComesBackAsElements) {
  PVDocTarget source;
  Load(source, "<?xml version=\"1.0\"?>\n<!DOCTYPE doc [<!ELEMENT doc (p)*><!ELEMENT p (#PCDATA|em)*>"
               "<!ELEMENT em (#PCDATA)>]><doc><p>a<em>bold &amp; b</em>c</p></doc>");
  PVNode* p = Para(source);
  // An element counts as one position in its parent: "a" is at 0, em at 1 and "c" at 2, so 1 to 2
  // removes em with all its content.
  auto* op = new PVTrackedDeletion(&source, p, 1, 2, true);
  op->Do();
  pvHistoryOf(source).Add(op);
  EXPECT_EQ(textOf(p), std::string("ac"));
  PVDocWriter writer(*source.GetDocument());
  PVMemStream out;
  writer.WriteDocument(out, false, true);
  const std::string text = narrow(out.GetText());
  // The ampersand is escaped twice, first as markup inside em and then with that markup as an
  // attribute value, so "&" ends up as "&amp;amp;". Reading has to undo both levels in the reverse
  // order.
  EXPECT_NE(text.find("data=\"&lt;em&gt;bold &amp;amp; b&lt;/em&gt;\""), std::string::npos) << text;
  PVDocTarget again;
  Load(again, "<?xml version=\"1.0\"?>\n" + text);
  const PVMarkList* list = PVMarkList::Of(Para(again));
  ASSERT_TRUE(list && list->FirstActive());
  auto* deletion = static_cast<PVDeletionMark*>(list->FirstActive());
  // The static_cast checks nothing, so the kind is tested here before GetHeld is called.
  ASSERT_TRUE(pvIsDeletionMark(deletion));
  const PVNode* held = deletion->GetHeld()->GetRoot()->GetFirstChild();
  ASSERT_TRUE(held && held->IsElement());
  EXPECT_EQ(textOf(held), "bold & b");
}

TEST_F(RevisionMarks, ShiftNeverGoesBelowZeroAndToggleSwitchesState) {
  PVSpan place(P(), 3, 5);
  PVMarkAdjuster adjuster(P(), nullptr, true);
  PVRevisionMark* mark = PVRevisionMarks::CreateMark(adjuster, place, u"x", 1);
  ASSERT_TRUE(mark);
  // 3 - 5 would be below zero, so the start stops at 0, while the length of 2 is kept.
  mark->Shift(-5);
  EXPECT_EQ(mark->GetStart(), 0u);
  EXPECT_EQ(mark->GetLength(), 2u);
  PVMarkList::ToggleState(mark);
  EXPECT_FALSE(mark->IsActive());
  PVMarkList::ToggleState(mark);
  EXPECT_TRUE(mark->IsActive());
  PVSpan empty(P(), 2, 2);
  // An empty span gives no mark but a null pointer, which callers have to expect.
  EXPECT_EQ(PVRevisionMarks::CreateMark(adjuster, empty, u"x", 1), nullptr);
}

// ---- Reading the instructions ----

TEST(RevisionInstructions, PseudoAttributes) {
  // Result 0 means well formed, 1 malformed. Blanks around "=" are allowed, but a value needs
  // quotes and the next name needs a blank before it. When a name is repeated, the first value
  // stays: a="1" a="2" gives 1.
  struct Case {
    const char16_t* text;
    int result;
    const char16_t* key;
    const char16_t* value;
  } cases[] = {
      {u"t a=\"1\" b='2'", 0, u"b", u"2"},
      {u"t", 0, nullptr, nullptr},
      {u"t a = \"x y\"", 0, u"a", u"x y"},
      {u"t a=\"1\" a=\"2\"", 0, u"a", u"1"},
      {u"t a", 1, nullptr, nullptr},
      {u"t a=1", 1, nullptr, nullptr},
      {u"t a=\"open", 1, nullptr, nullptr},
      {u"=x", 1, nullptr, nullptr},
      {u"t a=\"1\"b", 1, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    PVPseudoAttributes attributes;
    std::u16string target;
    EXPECT_EQ(pvParsePseudoAttributes(c.text, attributes, &target), c.result) << narrow(c.text);
    if (c.key) {
      EXPECT_EQ(attributes[c.key], c.value) << narrow(c.text);
    }
    if (c.result == 0) {
      EXPECT_EQ(target, u"t");
    }
  }
}

TEST(RevisionInstructions, TargetsAndPositions) {
  EXPECT_TRUE(pvHasPITarget(u"qn-insertion_mark_start author=\"a\"", u"qn-insertion_mark_start"));
  // Case is ignored, but the whole target must match: the next two checks refuse a longer name and
  // a mere beginning.
  EXPECT_TRUE(pvHasPITarget(u"QN-Insertion_Mark_End", u"qn-insertion_mark_end"));
  EXPECT_FALSE(pvHasPITarget(u"qn-insertion_mark_startx", u"qn-insertion_mark_start"));
  EXPECT_FALSE(pvHasPITarget(u"qn-insert", u"qn-insertion_mark_start"));

  // "at" gives a single point, so 3 yields start and end 3; without it both "start" and "end" are
  // needed, in that order. Numbers are plain digits, so "+3" and " 3" are refused, as is 11, which
  // is beyond the limit of 10 passed below. A "-" in the table stands for an attribute that is
  // left out.
  struct Case {
    std::u16string at, start, end;
    bool ok;
    PVUInt32 s, e;
  } cases[] = {
      {u"3", u"", u"", true, 3, 3}, {u"", u"", u"", true, 0, 0},     {u"+3", u"", u"", false, 0, 0},
      {u" 3", u"", u"", false, 0, 0}, {u"11", u"", u"", false, 0, 0}, {u"-", u"2", u"5", true, 2, 5},
      {u"-", u"5", u"2", false, 0, 0}, {u"-", u"2", u"-", false, 0, 0},
  };
  for (const Case& c : cases) {
    PVPseudoAttributes attributes;
    if (c.at != u"-") attributes[u"at"] = c.at;
    if (!c.start.empty()) attributes[u"start"] = c.start;
    if (c.end != u"-" && !c.end.empty()) attributes[u"end"] = c.end;
    if (c.at == u"-") attributes.erase(u"at");
    PVUInt32 s = 0, e = 0;
    EXPECT_EQ(pvChangeMarkPositions(attributes, 10, s, e), c.ok) << narrow(c.at) << narrow(c.start);
    if (c.ok) {
      EXPECT_EQ(s, c.s);
      EXPECT_EQ(e, c.e);
    }
  }
}

TEST_F(RevisionMarks, NestedInstructionsAndInstructionsThatAreDropped) {
  PVDocTarget read;
  Load(read,
       "<?xml version=\"1.0\"?>\n<!DOCTYPE doc [<!ELEMENT doc (p)*><!ELEMENT p (#PCDATA)>]><doc><p>"
       "<?qn-insertion_mark_end?>"
       "a<?qn-insertion_mark_start author=\"A\" time=\"20010203T040506+0100\"?>b"
       "<?qn-insertion_mark_start author=\"B\" time=\"20010203T040506Z\"?>c<?qn-insertion_mark_end?>"
       "d<?qn-insertion_mark_end?>e"
       "<?qn-deletion_mark author=\"C\" data=\"x\"?>"
       "<?qn-deletion_mark author=\"D\" time=\"2001\" data=\"x\"?>"
       "<?qn-insertion_mark_startx?>f</p></doc>");
  PVNode* p = Para(read);
  // Only the first five characters are compared, because an instruction that stays in the tree
  // follows "abcde".
  EXPECT_EQ(textOf(p).substr(0, 5), "abcde");
  // An end closes the innermost open start: B covers "c" at 2, A covers "bcd" from 1 to 4. The end
  // before "a" has no start and is dropped, and so are the deletions with no time or with the
  // incomplete time "2001".
  EXPECT_EQ(describe(p), "I[1,4)A I[2,3)B");
  // The unknown instruction stays a node of the tree.
  PVNode* pi = p->GetFirstChild();
  ASSERT_TRUE(pi);
  EXPECT_EQ(pi->GetKind(), kKindPI);
  const PVMarkList* list = PVMarkList::Of(p);
  // The first mark is A's: 04:05:06 at +0100 is 03:05:06 UTC on 3 February 2001, which is
  // 981169506 seconds after the epoch.
  EXPECT_EQ(list->FirstActive()->GetTime(), std::time_t(981169506));
}

TEST_F(RevisionMarks, WellFormedInstructionInTheProlog) {
  PVDocTarget read;
  // The instruction stands before the DOCTYPE and switches the document to well-formed mode
  // although a DTD follows.
  Load(read, "<?qn-well_formed?><!DOCTYPE doc [<!ELEMENT doc (p)*><!ELEMENT p (#PCDATA)>]><doc><p>x</p></doc>");
  EXPECT_TRUE(read.GetDocument()->IsWellFormedMode());
}

}  // namespace
