// The Document object's node change states, by the node's own flags and
// per change key, and its CustomProperties collection of variants.
#include "automation/tests/dom_test_support.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnodekinds.h"
#include "model/revisions/pvchangekeys.h"

#include <string>
#include <vector>

namespace {

using namespace domtest;

class ChangeStates : public DomFixture {
protected:
  void SetUp() override {
    DomFixture::SetUp();
    Load("<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p*)><!ELEMENT p (#PCDATA|b)*><!ELEMENT b (#PCDATA)>]>"
         "<d><p>one<b>two</b></p><p>three</p></d>");
    d = editor.GetDocument()->GetRoot()->FirstElementChild();
    p1 = d->GetFirstChild();
    b = p1->GetFirstChild();
    p2 = p1->GetNext();
    // The tests begin with no change flags in the tree, so the states they read are the ones they
    // set.
    editor.GetDocument()->GetRoot()->ClearSubtreeChangeFlags();
  }
  void TearDown() override {
    // The list of keys is not the fixture's, so the key is taken out here even when a test stopped
    // early. Tests that never added it pass through as well.
    RemoveChangedNodeKey(u"k", {});
    DomFixture::TearDown();
  }
  // The members under test take nodes as objects, so the Document object wraps the model's node
  // first.
  PVComPtr<IDispatch> Node(PVNode* node) {
    IDispatch* out = nullptr;
    EXPECT_EQ(link.object->WrapNode(node, &out), S_OK);
    return PVComPtr<IDispatch>(out);
  }
  // Also expects S_OK on each call, so a false from here means that the state is not set and not
  // that the question failed.
  bool State(const char16_t* state, PVNode* node) {
    PVComPtr<IDispatch> object = Node(node);
    Answer answer = call(Document(), u"GetNodeState", {str(state), arg(object.Get())});
    EXPECT_EQ(answer.hr, S_OK);
    return answer.value.boolVal == VARIANT_TRUE;
  }
  // The same question asked of the record under the key "k", which may differ from the node's own
  // flags.
  bool KeyState(const char16_t* state, PVNode* node) {
    PVComPtr<IDispatch> object = Node(node);
    Answer answer = call(Document(), u"GetNodeStatebyKey", {str(u"k"), str(state), arg(object.Get())});
    EXPECT_EQ(answer.hr, S_OK);
    return answer.value.boolVal == VARIANT_TRUE;
  }
  HRESULT Clear(const char16_t* member, std::vector<VARIANT> args) { return call(Document(), member, args).hr; }

  PVNode* d = nullptr;
  PVNode* p1 = nullptr;
  PVNode* b = nullptr;
  PVNode* p2 = nullptr;
  TextArgs str;
};

TEST_F(ChangeStates, StateNamesAnswerInAnyLetterCaseAndUnknownOnesAreNone) {
  // Two flags are set together, and each is found by its own name. Names are compared whole:
  // "Inserted" does not match ContentInserted, and like the empty name it answers false without an
  // error.
  p1->SetFlags(kNodeContentInserted | kNodeAttributesChanged);
  EXPECT_TRUE(State(u"ContentInserted", p1));
  EXPECT_TRUE(State(u"contentinserted", p1));
  EXPECT_TRUE(State(u"ATTRIBUTESCHANGED", p1));
  EXPECT_FALSE(State(u"ContentDeleted", p1));
  EXPECT_FALSE(State(u"NewNode", p1));
  EXPECT_FALSE(State(u"Inserted", p1));
  EXPECT_FALSE(State(u"", p1));
  // The Document object in the place of a node is no error either.
  Answer foreign = call(Document(), u"GetNodeState", {str(u"NewNode"), arg(Document())});
  EXPECT_EQ(foreign.hr, S_OK);
}

TEST_F(ChangeStates, ClearingANodeKeepsItsContentsStatesUnlessDeep) {
  // The three nodes get the same flag, so each step shows how far it reaches: the shallow clearing
  // takes p1 alone, the deep one b inside it too, and only ClearAllChangedStates takes the sibling
  // p2.
  for (PVNode* node : {p1, b, p2}) node->SetFlags(kNodeNew);
  PVComPtr<IDispatch> first = Node(p1);
  EXPECT_EQ(Clear(u"ClearNodeChangedStates", {arg(first.Get()), pvVariantBool(false)}), S_OK);
  EXPECT_FALSE(State(u"NewNode", p1));
  EXPECT_TRUE(State(u"NewNode", b));
  EXPECT_EQ(Clear(u"ClearNodeChangedStates", {arg(first.Get()), pvVariantBool(true)}), S_OK);
  EXPECT_FALSE(State(u"NewNode", b));
  EXPECT_TRUE(State(u"NewNode", p2)) << "the node's sibling is not inside it";
  EXPECT_EQ(Clear(u"ClearAllChangedStates", {}), S_OK);
  EXPECT_FALSE(State(u"NewNode", p2));
  // The list of changed nodes can still be asked for when no change is left.
  EXPECT_EQ(Answer(call(Document(), u"ChangedNodes")).hr, S_OK);
}

TEST_F(ChangeStates, KeyedStatesAreClearedWithoutCuttingTheTree) {
  // The key is added before the flags are set, as it is to hold a copy of them.
  AddChangedNodeKey(u"k");
  for (PVNode* node : {p1, b, p2}) node->SetFlags(kNodeContentDeleted);
  EXPECT_TRUE(KeyState(u"ContentDeleted", b));
  EXPECT_FALSE(KeyState(u"NewNode", b));
  // This clears the nodes' own flags only; from here on the answers come from the key's copy.
  d->ClearSubtreeChangeFlags();
  EXPECT_TRUE(KeyState(u"contentdeleted", b)) << "the key keeps its own copy";

  PVComPtr<IDispatch> first = Node(p1);
  EXPECT_EQ(Clear(u"ClearNodeChangedStatesbyKey", {str(u"k"), arg(first.Get()), pvVariantBool(false)}), S_OK);
  EXPECT_FALSE(KeyState(u"ContentDeleted", p1));
  EXPECT_TRUE(KeyState(u"ContentDeleted", b));
  EXPECT_EQ(Clear(u"ClearNodeChangedStatesbyKey", {str(u"k"), arg(first.Get()), pvVariantBool(true)}), S_OK);
  EXPECT_FALSE(KeyState(u"ContentDeleted", b));
  EXPECT_TRUE(KeyState(u"ContentDeleted", p2));
  // The deep clearing has just walked p1 and what is inside it, so the check is that p1 still has
  // its sibling and its parent.
  EXPECT_EQ(p1->GetNext(), p2) << "the subtree's links are as they were";
  EXPECT_EQ(p1->GetParent(), d);
  EXPECT_EQ(Clear(u"ClearAllChangedStatesbyKey", {str(u"k")}), S_OK);
  EXPECT_FALSE(KeyState(u"ContentDeleted", p2));
}

TEST_F(ChangeStates, WithoutADocumentClearingAllFails) {
  // A detached object can still be called, but these members then fail with an error text instead
  // of quietly doing nothing.
  link.object->SetDetached(true);
  EXPECT_EQ(call(Document(), u"ClearAllChangedStates").error, u"Error: Invalid document object");
  EXPECT_EQ(call(Document(), u"ClearAllChangedStatesbyKey", {str(u"k")}).error, u"Error: Invalid document object");
}

TEST_F(ChangeStates, CustomPropertiesHoldOneValueOfEachName) {
  Answer properties = call(Document(), u"CustomProperties");
  ASSERT_TRUE(properties.get());
  EXPECT_EQ(call(properties.get(), u"Add", {str(u"status"), pvVariantLong(1)}).hr, S_OK);
  // Adding a name again replaces its value, and with it the type: the number 1 becomes the text
  // "final", and the count stays 1.
  EXPECT_EQ(call(properties.get(), u"Add", {str(u"status"), str(u"final")}).hr, S_OK);
  EXPECT_EQ(call(properties.get(), u"count").value.lVal, 1);
  Answer again = call(Document(), u"CustomProperties");
  EXPECT_FALSE(same(again.get(), properties.get())) << "a new collection on every read";
  EXPECT_EQ(call(again.get(), u"count").value.lVal, 1) << "over the one store of the document";

  // These items count from 1, unlike those of a CanElementList, which count from 0.
  Answer entry = call(properties.get(), u"item", {pvVariantLong(1)});
  ASSERT_TRUE(entry.get());
  EXPECT_EQ(text(call(entry.get(), u"name")), u"status");
  EXPECT_EQ(text(call(entry.get(), u"value")), u"final");
  EXPECT_TRUE(call(properties.get(), u"item", {str(u"status")}).get());
  // A name that is not there answers S_OK without an object, while a number outside 1 to Count, or
  // an empty name, is an error.
  Answer absent = call(properties.get(), u"item", {str(u"other")});
  EXPECT_EQ(absent.hr, S_OK);
  EXPECT_FALSE(absent.get());
  for (LONG outside : {0, 2}) {
    Answer answer = call(properties.get(), u"item", {pvVariantLong(outside)});
    EXPECT_EQ(answer.error, u"Error: Index out of range, valid values are from 1 to Count.") << outside;
  }
  EXPECT_EQ(call(properties.get(), u"item", {str(u"")}).error, u"Error: Invalid name.");

  // The entry object outlives its property: after the deletion its value reads as empty, with
  // S_OK.
  EXPECT_EQ(call(entry.get(), u"Delete").hr, S_OK);
  Answer gone = call(entry.get(), u"value");
  EXPECT_EQ(gone.hr, S_OK);
  EXPECT_EQ(gone.value.vt, VT_EMPTY);
  EXPECT_EQ(call(properties.get(), u"count").value.lVal, 0);

  // Losing the document is different from losing the property: the same entry that just read as
  // empty now fails with an error, and so does the collection.
  link.object->SetDetached(true);
  EXPECT_EQ(call(properties.get(), u"count").error, u"Error: Invalid document.");
  EXPECT_EQ(call(entry.get(), u"value").error, u"Error: Invalid document.");
}

}  // namespace
