// The DOM tree operations: their checks with their texts, moves inside the
// open document as one undoable command each, removed nodes that live on in
// free-standing trees and can go back, clones that keep the division of
// their text into text nodes, and the validity guard.
#include "automation/dom/pvdomnodeclasses.h"
#include "automation/tests/dom_test_support.h"
#include "base/encoding/pvqname.h"
#include "base/memory/pvheap.h"
#include "engine/operations/pvophistory.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvtextmarker.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "platform/com/pverrorinfo.h"

using domtest::Answer;
using domtest::arg;
using domtest::call;
using domtest::same;

namespace {

// Tests address the children of d by index: 0 is the p with abc, b and def, 1 is the p holding
// "two", 2 the comment, 3 the q. The model (t?, (p|q)*) takes p and q in any order and number, so
// moving or removing one of them keeps d valid.
const char* const kTreeMarkup =
    "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (t?, (p|q)*)><!ELEMENT t (#PCDATA)>"
    "<!ELEMENT p (#PCDATA|b)*><!ELEMENT b (#PCDATA)><!ELEMENT q EMPTY>]>"
    "<d><p>abc<b>x</b>def</p><p>two</p><!--note--><q/></d>";

// Each test starts from a freshly loaded kTreeMarkup. Tests judge an operation in three ways: by
// the written document, by the identity of the node objects, and by how many commands the history
// holds.
class DomTreeTest : public domtest::DomFixture {
protected:
  void SetUp() override {
    DomFixture::SetUp();
    pvSetUserInterface(&ui);
    Load(kTreeMarkup);
    // Taken from the writer after the load, not from the literal, so later comparisons see only
    // what an operation changed. A test that loads other markup must take its own starting text.
    before = Now();
  }
  void TearDown() override {
    // The base tears down first, while the user interface is still installed. The global pointer
    // is cleared after that, because ui is a member and dies with the fixture.
    DomFixture::TearDown();
    pvSetUserInterface(nullptr);
  }
  std::string Now() { return domtest::written(*editor.GetDocument()); }
  Answer Element() { return call(Document(), u"firstChild"); }
  // Steps along nextSibling, so text nodes and comments count too. The walk runs on the tree as it
  // stands at the call: once the first p has moved to the end, Child(0) is the p holding "two".
  // Tests therefore fetch their nodes before they change anything.
  Answer Child(int index) {
    Answer node = call(Element().get(), u"firstChild");
    for (int i = 0; i < index; ++i) node = call(node.get(), u"nextSibling");
    return node;
  }
  // Packs node pointers into VARIANT arguments in the order written, so for insertBefore the new
  // child comes first and the reference child second.
  static Answer Call(IDispatch* object, const char16_t* name, std::initializer_list<IDispatch*> args) {
    std::vector<VARIANT> given;
    for (IDispatch* a : args) given.push_back(arg(a));
    return call(object, name, given);
  }
  static std::u16string TextOf(IDispatch* node) {
    PVAutomationBase* own = PVAutomationBase::OwnObject(node);
    // The "?" stands for anything that is not a text node, which keeps that case apart from a text
    // node that is empty and gives "".
    if (!own || !own->GetNode() || !own->GetNode()->IsTextMarker()) return u"?";
    // GetText hands over a buffer that has to be released with pvFree, so the text is copied out
    // first. A null buffer counts as empty text.
    PVWChar* text = static_cast<PVTextMarker*>(own->GetNode())->GetText();
    std::u16string copy = text ? text : u"";
    pvFree(text);
    return copy;
  }
  PVOpHistory& History() { return pvHistoryOf(editor); }

  PVHeadlessUserInterface ui{false};
  std::string before;
};

TEST_F(DomTreeTest, EveryCheckFailsWithItsOwnTextAndChangesNothing) {
  Answer d = Element();
  Answer p = Child(0);
  // The first p starts with the text abc, so its second child is b. That makes b a grandchild of
  // d, which the child checks below must turn down.
  Answer b = call(call(p.get(), u"firstChild").get(), u"nextSibling");
  Answer comment = Child(2);
  domtest::DomFixture* none = nullptr;
  (void)none;
  // The calls run while the array is being built. Each Answer holds its own result and error text,
  // so the loop can check them after later calls have failed with other texts.
  struct Case {
    const char* what;
    Answer answer;
    const char16_t* text;
  };
  Case cases[] = {
      {"append to a comment", Call(comment.get(), u"appendChild", {p.get()}),
       u"Error: operation invalid, this node can't have children."},
      {"grandchild as refChild", Call(d.get(), u"insertBefore", {comment.get(), b.get()}),
       u"Error: refNode not a child of this node."},
      {"a foreign refChild", Call(d.get(), u"insertBefore", {comment.get(), Document()}),
       u"Error: refChild node is invalid or doesn't belong to this document."},
      {"a foreign newChild", Call(d.get(), u"appendChild", {Document()}),
       u"Error: newChild node is invalid or doesn't belong to this document."},
      {"its own parent", Call(p.get(), u"appendChild", {d.get()}), u"Error: cannot insert an ancestor of this node."},
      {"itself", Call(p.get(), u"appendChild", {p.get()}), u"Error: cannot insert an ancestor of this node."},
      {"a grandchild removed", Call(d.get(), u"removeChild", {b.get()}), u"Unable to remove node, not a child."},
      {"a foreign child removed", Call(d.get(), u"removeChild", {Document()}), u"Child node is invalid."},
      {"remove from a leaf", Call(comment.get(), u"removeChild", {p.get()}),
       u"Error: operation invalid, this node can't have children."},
      {"the document cloned", call(Document(), u"cloneNode", {pvVariantBool(true)}),
       u"Error: unable to clone a document node."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.answer.hr, DISP_E_EXCEPTION) << c.what;
    EXPECT_EQ(c.answer.error, c.text) << c.what;
  }
  // Compared once after all the refused calls: if one of them had changed the tree or left a
  // command, the written text or the count would show it.
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(History().DoneCount(), 0);
}

// The three cases are the last child appended again, a node inserted before the sibling it already
// precedes, and a node inserted before itself.
TEST_F(DomTreeTest, InsertingANodeWhereItAlreadyStandsDoesNothing) {
  Answer d = Element();
  Answer q = Child(3);
  Answer p = Child(0);
  Answer second = Child(1);
  // The list holds pointers to heap Answers, which the loop deletes once checked. All three calls
  // have run before the first check.
  for (Answer* done : {new Answer(Call(d.get(), u"appendChild", {q.get()})),
                       new Answer(Call(d.get(), u"insertBefore", {p.get(), second.get()})),
                       new Answer(Call(d.get(), u"insertBefore", {p.get(), p.get()}))}) {
    EXPECT_EQ(done->hr, S_OK);
    // Doing nothing is still a success, and the caller gets a node back as after a real insertion.
    EXPECT_TRUE(done->get());
    delete done;
  }
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(History().DoneCount(), 0);
}

TEST_F(DomTreeTest, AMoveInsideTheDocumentIsOneUndoableStepAndKeepsTheObject) {
  Answer d = Element();
  Answer p = Child(0);
  Answer moved = Call(d.get(), u"appendChild", {p.get()});
  ASSERT_EQ(moved.hr, S_OK) << pvToUtf8(moved.error);
  // The answer is the very object the script already held, not a new one for the moved node.
  EXPECT_TRUE(same(moved.get(), p.get()));
  EXPECT_EQ(Now(), "<d><p>two</p><!--note--><q/><p>abc<b>x</b>def</p></d>");
  EXPECT_TRUE(same(call(d.get(), u"lastChild").get(), p.get()));
  // A move takes the node out and puts it in, yet it must count as one command, so that a single
  // undo restores the old place and never stops halfway with the node missing.
  ASSERT_EQ(History().DoneCount(), 1);
  History().Undo(1);
  EXPECT_EQ(Now(), before);
}

TEST_F(DomTreeTest, ARemovedNodeLivesOnOutsideTheDocumentAndCanGoBackElsewhere) {
  Answer d = Element();
  Answer p = Child(0);
  // Held across the removal to show that objects of nodes below p, and not just the one of p, stay
  // attached to their nodes.
  Answer first = call(p.get(), u"firstChild");
  Answer removed = Call(d.get(), u"removeChild", {p.get()});
  ASSERT_EQ(removed.hr, S_OK) << pvToUtf8(removed.error);
  EXPECT_TRUE(same(removed.get(), p.get()));
  EXPECT_EQ(Now(), "<d><p>two</p><!--note--><q/></d>");
  // Outside the document p is the top of its own tree, so it answers no parent while its children
  // remain reachable.
  EXPECT_FALSE(call(p.get(), u"parentNode").get());
  // the subtree's objects went with it
  EXPECT_TRUE(same(call(p.get(), u"firstChild").get(), first.get()));
  EXPECT_EQ(TextOf(first.get()), u"abc");

  Answer back = Call(d.get(), u"appendChild", {p.get()});
  ASSERT_EQ(back.hr, S_OK) << pvToUtf8(back.error);
  EXPECT_EQ(Now(), "<d><p>two</p><!--note--><q/><p>abc<b>x</b>def</p></d>");
  EXPECT_TRUE(same(call(p.get(), u"parentNode").get(), d.get()));
  EXPECT_TRUE(same(call(p.get(), u"firstChild").get(), first.get()));
  // The removal is one command and the insertion elsewhere a second. Undoing both puts p back at
  // index 0, although it had been appended behind q.
  EXPECT_EQ(History().DoneCount(), 2);
  History().Undo(2);
  EXPECT_EQ(Now(), before);
}

TEST_F(DomTreeTest, ACaretInARemovedTextComesBackWhereTheTextWasAndLeavesNoSpanBehind) {
  Answer second = Child(1);
  Answer two = call(second.get(), u"firstChild");
  // The caret is given by the paragraph and an offset into its content, not by the text node that
  // is about to leave.
  PVNode* paragraph = PVAutomationBase::OwnObject(second.get())->GetNode();
  editor.SelectSpan(PVSpan(paragraph, 1, 1));  // between "t" and "wo"
  // This takes out the text on both sides of the caret, so the caret's old offset of 1 no longer
  // exists in the empty paragraph.
  ASSERT_EQ(Call(second.get(), u"removeChild", {two.get()}).hr, S_OK);
  EXPECT_EQ(Now(), "<d><p>abc<b>x</b>def</p><p></p><!--note--><q/></d>");
  const PVCaretPos* caret = editor.GetSelection();
  ASSERT_NE(caret, nullptr);
  // A caret that had followed the text into its free-standing tree would have another root than
  // the document.
  EXPECT_EQ(caret->GetRootNode(), editor.GetDocument()->GetRoot()) << "the caret stays in the document";
  // The next edit walks the document's live spans: none of them may be the
  // removal's own, which is gone.
  domtest::TextArgs str;
  Answer fresh = call(Document(), u"createTextNode", {str(u"new")});
  Answer added = Call(second.get(), u"appendChild", {fresh.get()});
  ASSERT_EQ(added.hr, S_OK) << pvToUtf8(added.error);
  EXPECT_EQ(Now(), "<d><p>abc<b>x</b>def</p><p>new</p><!--note--><q/></d>");
  // Takes back the insertion of "new" and then the removal, which returns "two" to the paragraph.
  History().Undo(2);
  EXPECT_EQ(Now(), before);
}

TEST_F(DomTreeTest, ADeepCloneKeepsTheTextNodesAndAShallowOneHasNoChildren) {
  Answer p = Child(0);
  Answer first = call(p.get(), u"firstChild");
  Answer last = call(p.get(), u"lastChild");
  // The clone must hold three children of its own: abc, b and def. The checks below read the first
  // and last by text and compare identities to be sure that they are copies.
  Answer deep = call(p.get(), u"cloneNode", {pvVariantBool(true)});
  ASSERT_EQ(deep.hr, S_OK) << pvToUtf8(deep.error);
  EXPECT_FALSE(same(deep.get(), p.get()));
  EXPECT_FALSE(call(deep.get(), u"parentNode").get());
  Answer copyFirst = call(deep.get(), u"firstChild");
  EXPECT_EQ(TextOf(copyFirst.get()), u"abc");
  EXPECT_FALSE(same(copyFirst.get(), first.get()));
  EXPECT_EQ(TextOf(call(deep.get(), u"lastChild").get()), u"def");
  // The shallow clone is the bare p element, without abc, b or def.
  Answer shallow = call(p.get(), u"cloneNode", {pvVariantBool(false)});
  ASSERT_EQ(shallow.hr, S_OK) << pvToUtf8(shallow.error);
  EXPECT_EQ(call(shallow.get(), u"hasChildNodes").value.boolVal, VARIANT_FALSE);
  // Neither clone touches the document, since both stand outside it until they are inserted.
  EXPECT_EQ(Now(), before);

  // a clone goes into the document as a copy of its own
  Answer added = Call(Element().get(), u"appendChild", {deep.get()});
  ASSERT_EQ(added.hr, S_OK) << pvToUtf8(added.error);
  // The original p stays at the front and the clone arrives at the end. Inserting a clone is no
  // move, as nothing is taken from the place it was copied from.
  EXPECT_EQ(Now(), "<d><p>abc<b>x</b>def</p><p>two</p><!--note--><q/><p>abc<b>x</b>def</p></d>");
}

// The model (t, p*) requires exactly one t. Without it only p would be left, which is invalid, so
// that removal is refused. Without p the lone t still matches, so the same call succeeds.
TEST_F(DomTreeTest, ARemovalThatWouldMakeTheDocumentInvalidIsRefusedWhenValidityIsEnforced) {
  Load("<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (t, p*)><!ELEMENT t (#PCDATA)><!ELEMENT p (#PCDATA)>]>"
       "<d><t>title</t><p>one</p></d>");
  link.object->SetEnforceValid(true);
  // This test loaded its own markup, so the text saved by SetUp no longer applies.
  const std::string start = Now();
  Answer d = Element();
  Answer t = call(d.get(), u"firstChild");
  Answer refused = Call(d.get(), u"removeChild", {t.get()});
  EXPECT_EQ(refused.error, u"Error: removeChild not permitted.");
  EXPECT_EQ(Now(), start);
  Answer p = call(d.get(), u"lastChild");
  EXPECT_EQ(Call(d.get(), u"removeChild", {p.get()}).hr, S_OK);
}

TEST_F(DomTreeTest, TreeOperationsInsideAFreeStandingTreeAreDirect) {
  Answer d = Element();
  Answer p = Child(0);
  Answer second = Child(1);
  ASSERT_EQ(Call(d.get(), u"removeChild", {p.get()}).hr, S_OK);
  ASSERT_EQ(Call(d.get(), u"removeChild", {second.get()}).hr, S_OK);
  // One command for each node taken out of the document. The count must stay at 2 through the
  // following move of b, which never touches the document.
  EXPECT_EQ(History().DoneCount(), 2);
  // b leaves p and goes into second, both outside the document: no command
  Answer b = call(call(p.get(), u"firstChild").get(), u"nextSibling");
  ASSERT_EQ(Call(p.get(), u"removeChild", {b.get()}).hr, S_OK);
  EXPECT_FALSE(call(b.get(), u"parentNode").get());
  Answer inside = Call(second.get(), u"appendChild", {b.get()});
  ASSERT_EQ(inside.hr, S_OK) << pvToUtf8(inside.error);
  // After the move b belongs to the paragraph that is itself still outside, so the parent link
  // works within a free-standing tree as well.
  EXPECT_TRUE(same(call(b.get(), u"parentNode").get(), second.get()));
  EXPECT_EQ(History().DoneCount(), 2);
  ASSERT_EQ(Call(d.get(), u"appendChild", {second.get()}).hr, S_OK);
  // Only the second p came back, now carrying b behind its text. The first p stays outside, so abc
  // and def do not appear.
  EXPECT_EQ(Now(), "<d><!--note--><q/><p>two<b>x</b></p></d>");
  EXPECT_TRUE(same(call(b.get(), u"parentNode").get(), second.get()));
  EXPECT_TRUE(same(call(second.get(), u"parentNode").get(), d.get()));
}

}  // namespace

namespace {

TEST_F(DomTreeTest, AFragmentGathersNodesAndInsertingItInsertsItsContentAsOneStep) {
  Answer fragment = call(Document(), u"createDocumentFragment");
  ASSERT_EQ(fragment.hr, S_OK) << pvToUtf8(fragment.error);
  // 11 is the DOM's node type for a document fragment, in line with the node name checked next.
  EXPECT_EQ(call(fragment.get(), u"nodeType").value.lVal, 11);
  EXPECT_EQ(pvBstrView(call(fragment.get(), u"nodeName").value.bstrVal), u"#document-fragment");
  EXPECT_FALSE(call(fragment.get(), u"parentNode").get());
  EXPECT_EQ(call(fragment.get(), u"hasChildNodes").value.boolVal, VARIANT_FALSE);

  domtest::TextArgs str;
  // Both elements are allowed by the content model of d, so the fragment's content can later go in
  // between its children.
  Answer first = call(Document(), u"createElement", {str(u"p")});
  Answer second = call(Document(), u"createElement", {str(u"q")});
  ASSERT_EQ(Call(fragment.get(), u"appendChild", {first.get()}).hr, S_OK);
  ASSERT_EQ(Call(fragment.get(), u"appendChild", {second.get()}).hr, S_OK);
  EXPECT_TRUE(same(call(first.get(), u"parentNode").get(), fragment.get()));
  EXPECT_TRUE(same(call(fragment.get(), u"lastChild").get(), second.get()));
  // Filling the fragment happens outside the document, so there is no command and nothing to undo
  // yet.
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(History().DoneCount(), 0);

  // Child(2) is the comment. The fragment's children go in before it in the order they were
  // gathered, p and then q.
  Answer inserted = Call(Element().get(), u"insertBefore", {fragment.get(), Child(2).get()});
  ASSERT_EQ(inserted.hr, S_OK) << pvToUtf8(inserted.error);
  EXPECT_EQ(Now(), "<d><p>abc<b>x</b>def</p><p>two</p><p></p><q/><!--note--><q/></d>");
  // Two nodes went in, but the count is 1: the fragment is inserted as a whole.
  EXPECT_EQ(History().DoneCount(), 1);
  // the nodes went over with their objects; the fragment is empty and can gather again
  EXPECT_TRUE(same(call(first.get(), u"parentNode").get(), Element().get()));
  EXPECT_EQ(call(fragment.get(), u"hasChildNodes").value.boolVal, VARIANT_FALSE);
  // a fragment is never a child of its own
  EXPECT_EQ(Call(Element().get(), u"appendChild", {fragment.get()}).hr, S_OK);
  // The fragment is empty by now, so appending it succeeds without adding a command.
  EXPECT_EQ(History().DoneCount(), 1);
  // a shallow clone is a new empty fragment
  Answer clone = call(fragment.get(), u"cloneNode", {pvVariantBool(false)});
  ASSERT_EQ(clone.hr, S_OK) << pvToUtf8(clone.error);
  EXPECT_EQ(call(clone.get(), u"nodeType").value.lVal, 11);
  // A single undo takes out both inserted nodes.
  History().Undo(1);
  EXPECT_EQ(Now(), before);
}

// An empty text node holds no content: removing and inserting it relinks
// it without a command and leaves the document's bytes alone.
TEST_F(DomTreeTest, AnEmptyTextNodeIsRelinkedWithoutACommand) {
  Answer second = Child(1);
  Answer two = call(second.get(), u"firstChild");
  // "two" has three characters, so a split at 3 leaves the first node whole and makes an empty
  // text node behind it.
  Answer empty = call(two.get(), u"splitText", {pvVariantLong(3)});
  ASSERT_EQ(empty.hr, S_OK) << pvToUtf8(empty.error);
  Answer removed = Call(second.get(), u"removeChild", {empty.get()});
  ASSERT_EQ(removed.hr, S_OK) << pvToUtf8(removed.error);
  EXPECT_TRUE(same(removed.get(), empty.get()));
  EXPECT_FALSE(call(empty.get(), u"parentNode").get());
  // With the empty node unlinked, "two" is again the last child of its paragraph.
  EXPECT_FALSE(call(two.get(), u"nextSibling").get());

  Answer d = Element();
  // The reference node is the comment at index 2. Afterwards the empty text node itself is child 2
  // of d and the comment has moved up to 3.
  ASSERT_EQ(Call(d.get(), u"insertBefore", {empty.get(), Child(2).get()}).hr, S_OK);
  EXPECT_TRUE(same(call(empty.get(), u"parentNode").get(), d.get()));
  EXPECT_TRUE(same(call(Child(1).get(), u"nextSibling").get(), empty.get()));
  // An empty string, not "?", shows that the object still stands for a text node after being
  // relinked under another parent.
  EXPECT_EQ(TextOf(empty.get()), u"");
  EXPECT_EQ(Now(), before);
  // The split, the removal and the insertion together have added no command.
  EXPECT_EQ(History().DoneCount(), 0);
  // it can go on into a free-standing tree and back
  Answer made = call(Document(), u"createElement", {domtest::TextArgs()(u"p")});
  // The new p stands outside the document, so here the empty node leaves the document's tree for a
  // free-standing one, again without changing the written text.
  ASSERT_EQ(Call(made.get(), u"appendChild", {empty.get()}).hr, S_OK);
  EXPECT_TRUE(same(call(made.get(), u"firstChild").get(), empty.get()));
  EXPECT_EQ(Now(), before);
}

// The new child q already stands in the document at index 3, so the call has to move q to the
// place of p and take p out, all in one command.
TEST_F(DomTreeTest, ReplaceChildGivesTheOldChildAndIsOneStep) {
  Answer d = Element();
  Answer p = Child(0);
  Answer q = Child(3);
  Answer old = Call(d.get(), u"replaceChild", {q.get(), p.get()});
  ASSERT_EQ(old.hr, S_OK) << pvToUtf8(old.error);
  // The result is the child that was replaced, not the new one. It lives on outside the document
  // without a parent.
  EXPECT_TRUE(same(old.get(), p.get()));
  EXPECT_EQ(Now(), "<d><q/><p>two</p><!--note--></d>");
  EXPECT_FALSE(call(p.get(), u"parentNode").get());
  ASSERT_EQ(History().DoneCount(), 1);
  History().Undo(1);
  EXPECT_EQ(Now(), before);
}

// The model (p*, t, p*) lets the copy go in beside t, giving p, t, p. Taking t out would then
// leave p, p, which is invalid. So the first half of the replacement passes and the second is
// refused.
TEST_F(DomTreeTest, AReplacementWhoseRemovalIsRefusedTakesItsInsertionBack) {
  Load("<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p*, t, p*)><!ELEMENT t (#PCDATA)><!ELEMENT p (#PCDATA)>]>"
       "<d><t>title</t><p>one</p></d>");
  link.object->SetEnforceValid(true);
  const std::string start = Now();
  Answer d = Element();
  Answer t = call(d.get(), u"firstChild");
  Answer p = call(d.get(), u"lastChild");
  Answer copy = call(p.get(), u"cloneNode", {pvVariantBool(true)});
  Answer refused = Call(d.get(), u"replaceChild", {copy.get(), t.get()});
  // The text names removeChild although the script called replaceChild, because the removal is the
  // half that was refused.
  EXPECT_EQ(refused.error, u"Error: removeChild not permitted.");
  EXPECT_EQ(Now(), start);
  EXPECT_EQ(History().DoneCount(), 0);
  // The insertion must not linger as a command to redo either, or a later redo would bring in the
  // copy without its replacement.
  EXPECT_EQ(History().RedoCount(), 0);
}

TEST_F(DomTreeTest, AnUndoneInsertionTakesTheNodeOutOfReachUntilTheRedo) {
  Answer d = Element();
  Answer copy = call(Child(1).get(), u"cloneNode", {pvVariantBool(true)});
  ASSERT_EQ(Call(d.get(), u"appendChild", {copy.get()}).hr, S_OK);
  EXPECT_TRUE(same(call(copy.get(), u"parentNode").get(), d.get()));
  // the undo keeps the node in its operation, outside every tree a script may change
  History().Undo(1);
  EXPECT_EQ(Now(), before);
  // The object still answers, but without a parent. It cannot be inserted elsewhere in this state,
  // since the redo needs the node where the operation keeps it.
  EXPECT_FALSE(call(copy.get(), u"parentNode").get());
  EXPECT_EQ(Call(d.get(), u"appendChild", {copy.get()}).error, u"Error: cannot insert this node.");
  History().Redo(1);
  EXPECT_TRUE(same(call(copy.get(), u"parentNode").get(), d.get()));
  // once the history lets go of it, the node is gone and so is the object's
  History().Undo(1);
  History().DropNewest(-1);
  // Unlike the undone state above, where parentNode still answered with nothing, a call on the
  // object now fails.
  EXPECT_EQ(call(copy.get(), u"firstChild").error, u"Error: node invalid.");
}

}  // namespace

namespace {

// A failure gives "<failed>", so it cannot be mistaken for an empty result. The error text is
// written only on failure and only if the caller asked for it.
std::u16string substring(std::u16string_view text, LONG offset, LONG count, std::u16string* error = nullptr) {
  BSTR out = nullptr;
  const HRESULT hr = pvSubstringData(text, offset, count, &out);
  std::u16string result = SUCCEEDED(hr) ? std::u16string(pvBstrView(out)) : u"<failed>";
  // SysFreeString accepts null, so this line serves the failed call as well.
  SysFreeString(out);
  if (error && FAILED(hr)) {
    IErrorInfo* info = nullptr;
    BSTR description = nullptr;
    // GetErrorInfo hands over the thread's current error object and clears it. It answers S_OK
    // only if there was one, and the reference it gives must be released.
    if (GetErrorInfo(0, &info) == S_OK) {
      info->GetDescription(&description);
      *error = pvBstrView(description);
      SysFreeString(description);
      info->Release();
    }
  }
  return result;
}

TEST(DomSubstringData, CountsAreCutAtTheEndAndBadOffsetsNamed) {
  std::u16string error;
  // From offset 2 only three characters are left, so a count of 100 gives "cde". An offset equal
  // to the length is still allowed and gives an empty string, while 6 in a text of five is out of
  // range.
  EXPECT_EQ(substring(u"abcde", 2, 100), u"cde");
  EXPECT_EQ(substring(u"abcde", 5, 1), u"");
  EXPECT_EQ(substring(u"", 0, 3), u"");
  const std::pair<std::pair<LONG, LONG>, const char16_t*> failures[] = {
      {{-1, 1}, u"Error: offset is less than zero."},
      {{0, -1}, u"Error: count is less than zero."},
      {{6, 1}, u"Error: offset is out of range."},
  };
  for (const auto& [args, text] : failures) {
    EXPECT_EQ(substring(u"abcde", args.first, args.second, &error), u"<failed>");
    EXPECT_EQ(error, text);
  }
}

TEST_F(DomTreeTest, CharacterDataChangesAreOneStepAndTheTextNodeKeepsItsRun) {
  Answer p = Child(0);
  Answer first = call(p.get(), u"firstChild");
  PVAutomationBase* text = PVAutomationBase::OwnObject(first.get());
  // appended at the end of the run
  ASSERT_EQ(text->ReplaceData(3, 0, u"XY"), S_OK);
  EXPECT_EQ(Now(), "<d><p>abcXY<b>x</b>def</p><p>two</p><!--note--><q/></d>");
  EXPECT_EQ(text->GetNodeText(), u"abcXY");
  // replaced from the start: the object stays on its run
  ASSERT_EQ(text->ReplaceData(0, 2, u"Q"), S_OK);
  EXPECT_EQ(Now(), "<d><p>QcXY<b>x</b>def</p><p>two</p><!--note--><q/></d>");
  EXPECT_EQ(text->GetNodeText(), u"QcXY");
  EXPECT_TRUE(same(call(p.get(), u"firstChild").get(), first.get()));
  // removed from the start: the same
  ASSERT_EQ(text->ReplaceData(0, 1, u""), S_OK);
  EXPECT_EQ(text->GetNodeText(), u"cXY");
  EXPECT_TRUE(same(call(p.get(), u"firstChild").get(), first.get()));
  // The run is "cXY" by now, so 3 would be the last valid offset and 4 fails. The refused call
  // adds no command, which is why the count below is 3.
  EXPECT_EQ(text->ReplaceData(4, 0, u"z"), E_FAIL);
  EXPECT_EQ(History().DoneCount(), 3);
  History().Undo(3);
  EXPECT_EQ(Now(), before);

  Answer held = Child(2);
  PVAutomationBase* comment = PVAutomationBase::OwnObject(held.get());
  // Comments take the same call: offset 4 is the end of "note", so the "s" is appended.
  ASSERT_EQ(comment->ReplaceData(4, 0, u"s"), S_OK);
  EXPECT_EQ(comment->GetNodeText(), u"notes");
}

}  // namespace

namespace {

// Two paragraphs cover both starting points: the first has no role attribute, the second has one.
// The tests call the C++ methods of the document object directly, so they read error texts from
// COM's error object and not from an Answer.
class DomAttributeTest : public domtest::DomFixture {
protected:
  void SetUp() override {
    DomFixture::SetUp();
    pvSetUserInterface(&ui);
    Load("<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p*)><!ELEMENT p (#PCDATA)>"
         "<!ATTLIST p role CDATA #IMPLIED>]><d><p>one</p><p role=\"x\">two</p></d>");
  }
  void TearDown() override {
    DomFixture::TearDown();
    pvSetUserInterface(nullptr);
  }
  std::string Now() { return domtest::written(*editor.GetDocument()); }
  // The document's root holds d, and d holds the paragraphs. The node is looked up again at each
  // use, so no pointer is kept across an edit or an undo.
  PVNode* Block(int i) { return editor.GetDocument()->GetRoot()->GetFirstChild()->ChildAt(PVUInt32(i)); }
  // Reading the text also clears it, so a second call without a new failure in between gives an
  // empty string.
  static std::u16string Error() {
    IErrorInfo* info = nullptr;
    BSTR description = nullptr;
    std::u16string text;
    if (GetErrorInfo(0, &info) == S_OK) {
      info->GetDescription(&description);
      text = pvBstrView(description);
      SysFreeString(description);
      info->Release();
    }
    return text;
  }

  PVHeadlessUserInterface ui{false};
};

TEST_F(DomAttributeTest, AttributesAreSetAndRemovedAsOneStepEachAndUnknownOnesNamed) {
  const std::string start = Now();
  PVAutomationBase& document = *link.object;
  const PVQName role = PVQName::FromQualified(u"role");
  ASSERT_EQ(document.SetAttributeValue(Block(0), role, u"intro"), S_OK);
  EXPECT_EQ(Now(), "<d><p role=\"intro\">one</p><p role=\"x\">two</p></d>");
  EXPECT_EQ(document.GetAttributeValue(Block(0), role), std::optional<std::u16string>(u"intro"));
  // A null value removes the attribute, whereas a string sets it.
  ASSERT_EQ(document.SetAttributeValue(Block(1), role, nullptr), S_OK);
  EXPECT_EQ(Now(), "<d><p role=\"intro\">one</p><p>two</p></d>");
  EXPECT_EQ(pvHistoryOf(editor).DoneCount(), 2);
  pvHistoryOf(editor).Undo(2);
  EXPECT_EQ(Now(), start);

  // The DTD declares only role for p. An undeclared name is refused and not added to the element.
  EXPECT_EQ(document.SetAttributeValue(Block(0), PVQName::FromQualified(u"kind"), u"a"), E_FAIL);
  EXPECT_EQ(Error(), u"Unable to modify unknown attribute \"kind\".");
  // The root stands above the element d and is no element itself, so it cannot carry attributes.
  EXPECT_EQ(document.SetAttributeValue(editor.GetDocument()->GetRoot(), role, u"a"), E_FAIL);
  EXPECT_EQ(Error(), u"Error: element node is invalid.");
  // Role is declared for this element and was set on it earlier, so only the read-only flag can
  // cause the refusal. The flag is not reset, so this check comes last.
  Block(0)->SetReadOnly();
  EXPECT_EQ(document.SetAttributeValue(Block(0), role, u"a"), E_FAIL);
  EXPECT_EQ(Error(), u"Error: element node is read-only.");
  EXPECT_EQ(Now(), start);
}

}  // namespace
