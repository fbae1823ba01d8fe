// DOM node objects: one object per node while it lives, text runs as text
// nodes through markers, the shared navigation and what objects answer once
// their node or their document is gone.
#include "automation/dom/pvdomnodeclasses.h"
#include "automation/tests/dom_test_support.h"
#include "base/memory/pvheap.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvtextmarker.h"

using domtest::Answer;
using domtest::call;
using domtest::same;

namespace {

// Checks how node objects relate to the nodes of the model: same identity while an object is held,
// navigation in every direction, and the errors given once the node or document is gone. The
// fixture loads a d element with six children of different kinds, and the tests reach them by
// position. Text has no model node of its own until a DOM object needs one, and then a text marker
// stands for the run. Some tests therefore go below the automation layer through OwnObject and
// GetNode, to delete nodes directly or to count markers.
const char* const kMarkup =
    "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p|q)*><!ELEMENT p (#PCDATA|b)*><!ELEMENT b (#PCDATA)>"
    "<!ELEMENT q EMPTY>]><d><p>abc<b>x</b>def</p><p></p><!--note--><p>only</p><q/><?pi data?></d>";

class DomNodeTest : public domtest::DomFixture {
protected:
  void SetUp() override {
    DomFixture::SetUp();
    Load(kMarkup);
  }
  Answer Element() { return call(Document(), u"firstChild"); }
  // Children of d by index: 0 is the p with mixed content, 1 the empty p, 2 the comment, 3 the p
  // with "only", 4 is q and 5 the instruction.
  Answer Child(int index) {
    Answer node = call(Element().get(), u"firstChild");
    for (int i = 0; i < index; ++i) node = call(node.get(), u"nextSibling");
    return node;
  }
  // Reads the run from its marker instead of through the DOM members. The result "?" means the
  // object has no node or stands for something other than text.
  static std::u16string TextOf(IDispatch* node) {
    PVAutomationBase* own = PVAutomationBase::OwnObject(node);
    if (!own || !own->GetNode() || !own->GetNode()->IsTextMarker()) return u"?";
    PVWChar* text = static_cast<PVTextMarker*>(own->GetNode())->GetText();
    // The buffer from GetText belongs to the caller, so it is copied first and then freed. A null
    // buffer counts as no text.
    std::u16string copy = text ? text : u"";
    pvFree(text);
    return copy;
  }
  static LONG TypeOf(IDispatch* node) { return call(node, u"nodeType").value.lVal; }
};

TEST_F(DomNodeTest, TextBesideAnElementBecomesTwoTextNodesWithOneIdentityEach) {
  Answer p = Child(0);
  Answer first = call(p.get(), u"firstChild");
  ASSERT_EQ(first.hr, S_OK);
  EXPECT_EQ(TypeOf(first.get()), 3);
  EXPECT_EQ(TextOf(first.get()), u"abc");
  Answer b = call(first.get(), u"nextSibling");
  EXPECT_EQ(TypeOf(b.get()), 1);
  Answer after = call(b.get(), u"nextSibling");
  EXPECT_EQ(TextOf(after.get()), u"def");
  Answer last = call(p.get(), u"lastChild");
  // Coming from the end and walking from the front must arrive at one object; otherwise the run
  // "def" would have two identities.
  EXPECT_TRUE(same(last.get(), after.get()));
  EXPECT_TRUE(same(call(after.get(), u"previousSibling").get(), b.get()));
  EXPECT_TRUE(same(call(b.get(), u"previousSibling").get(), first.get()));
  EXPECT_FALSE(call(first.get(), u"previousSibling").get());
  EXPECT_FALSE(call(after.get(), u"nextSibling").get());
  EXPECT_TRUE(same(call(after.get(), u"parentNode").get(), p.get()));
  EXPECT_TRUE(same(call(b.get(), u"parentNode").get(), p.get()));
  // a text node is a leaf
  EXPECT_FALSE(call(first.get(), u"firstChild").get());
  EXPECT_EQ(call(first.get(), u"hasChildNodes").value.boolVal, VARIANT_FALSE);
}

TEST_F(DomNodeTest, AnObjectLastsWhileHeldAndANewOneComesAfterItsRelease) {
  Answer p = Child(0);
  // Reaches the same text by a detour through its parent, so that the comparison below covers a
  // second path.
  Answer again = call(call(call(p.get(), u"firstChild").get(), u"parentNode").get(), u"firstChild");
  EXPECT_TRUE(same(call(Document(), u"firstChild").get(), Element().get()));
  EXPECT_TRUE(same(call(again.get(), u"parentNode").get(), p.get()));
  PVAutomationBase* before = PVAutomationBase::OwnObject(p.get());
  // Taken while p and again are held. Dropping both must lower the count, which shows that the
  // document keeps no reference of its own to their objects.
  const std::size_t held = link.object->ObjectCount();
  p = Answer();
  again = Answer();
  EXPECT_LT(link.object->ObjectCount(), held);
  Answer fresh = Child(0);
  EXPECT_EQ(TypeOf(fresh.get()), 1);
  EXPECT_TRUE(same(call(fresh.get(), u"parentNode").get(), Element().get()));
  (void)before;
}

TEST_F(DomNodeTest, NodeTypesAndLeavesAnswerAsTheirClasses) {
  EXPECT_EQ(TypeOf(Document()), 9);
  Answer element = Element();
  // The parent of the top element is the Document object itself, which in turn has no parent and
  // no siblings.
  EXPECT_TRUE(same(call(element.get(), u"parentNode").get(), Document()));
  EXPECT_FALSE(call(Document(), u"parentNode").get());
  EXPECT_FALSE(call(Document(), u"nextSibling").get());
  Answer empty = Child(1);
  EXPECT_FALSE(call(empty.get(), u"firstChild").get());
  EXPECT_FALSE(call(empty.get(), u"lastChild").get());
  EXPECT_EQ(call(empty.get(), u"hasChildNodes").value.boolVal, VARIANT_FALSE);
  Answer comment = Child(2);
  EXPECT_EQ(TypeOf(comment.get()), 8);
  EXPECT_EQ(call(comment.get(), u"hasChildNodes").value.boolVal, VARIANT_FALSE);
  EXPECT_FALSE(call(comment.get(), u"firstChild").get());
  Answer only = Child(3);
  EXPECT_EQ(call(only.get(), u"hasChildNodes").value.boolVal, VARIANT_TRUE);
  EXPECT_TRUE(same(call(only.get(), u"firstChild").get(), call(only.get(), u"lastChild").get()));
  EXPECT_EQ(TypeOf(Child(5).get()), 7);
  // Index 5 is the last child, so one step further gives no object.
  EXPECT_FALSE(Child(6).get());
  EXPECT_TRUE(same(call(element.get(), u"lastChild").get(), Child(5).get()));
  EXPECT_TRUE(same(call(comment.get(), u"ownerDocument").get(), Document()));
}

TEST_F(DomNodeTest, AnObjectWhoseNodeWasDeletedAnswersNodeInvalid) {
  Answer p = Child(3);
  Answer text = call(p.get(), u"firstChild");
  PVNode* node = PVAutomationBase::OwnObject(p.get())->GetNode();
  // Removes p from the model directly, without a DOM call. The text object is hit as well, because
  // its run went with the p, and both must report the invalid node.
  node->GetParent()->DeleteRange(node->GetAnchor(), node->GetAnchor() + 1);
  Answer gone = call(p.get(), u"firstChild");
  EXPECT_EQ(gone.hr, DISP_E_EXCEPTION);
  EXPECT_EQ(gone.error, u"Error: node invalid.");
  EXPECT_EQ(call(text.get(), u"nextSibling").error, u"Error: node invalid.");
  EXPECT_EQ(call(p.get(), u"parentNode").error, u"Error: node invalid.");
}

TEST_F(DomNodeTest, AForeignObjectResolvesToNoNode) {
  Answer p = Child(0);
  // A second link stands for another document. An object must be resolved only against the link it
  // came from, so that nodes of one tree cannot slip into another.
  domtest::TestLink other;
  EXPECT_FALSE(PVAutomationBase::NodeOfInterface(&other, p.get(), nullptr));
  IDispatch* out = nullptr;
  // With an out pointer the call also hands back an interface that carries a reference, which the
  // test has to release.
  EXPECT_EQ(PVAutomationBase::NodeOfInterface(&link, p.get(), &out), PVAutomationBase::OwnObject(p.get())->GetNode());
  ASSERT_TRUE(out);
  out->Release();
  // the Document object itself is no node argument
  EXPECT_FALSE(PVAutomationBase::NodeOfInterface(&link, Document(), nullptr));
}

TEST_F(DomNodeTest, ObjectsHeldPastTheDocumentsCloseAnswerTheirErrors) {
  Answer p = Child(0);
  Answer text = call(p.get(), u"firstChild");
  Close();
  // The document is taken from the editor too. The objects outlive it: ownerDocument reports the
  // missing document, while navigation reports the missing node.
  editor.SetDocument(nullptr);
  EXPECT_EQ(call(p.get(), u"ownerDocument").error, u"Error: invalid document.");
  EXPECT_EQ(call(p.get(), u"firstChild").error, u"Error: node invalid.");
  EXPECT_EQ(call(text.get(), u"parentNode").error, u"Error: node invalid.");
}

TEST_F(DomNodeTest, ReleasedTextNodesLeaveNoMarkers) {
  {
    // The inner block ends the life of these Answers before the final count; held any longer,
    // their markers would rightly still exist.
    Answer p = Child(0);
    Answer first = call(p.get(), u"firstChild");
    Answer last = call(p.get(), u"lastChild");
    EXPECT_GT(PVTextMarker::LiveCount(), 0u);
  }
  // Markers exist for the sake of the objects, so releasing the last object must take its marker
  // out of the tree.
  EXPECT_EQ(PVTextMarker::LiveCount(), 0u);
}

}  // namespace
