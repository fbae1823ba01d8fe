// The Selection object's members as the commands they send to the active
// editor, and its answers without one.
#include "automation/selection/pvselectionobj.h"

#include "automation/tests/dom_test_support.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/host/pvenginebase.h"
#include "model/nodes/pvdocroot.h"

#include <vector>

namespace {

using namespace domtest;

// Holds a Selection automation object over two paragraphs, the first plain text, the second with a
// b between two letters. No editor is made active here: a test calls Sent, which does that, or
// sets gActiveEditor itself, so the answers without an editor can be tested too.
class SelectionObj : public DomFixture {
protected:
  // DomFixture has to be set up first, since Load needs what it provides. If the object can't be
  // created, the ASSERT keeps googletest from running the test body, which would call through an
  // empty pointer.
  void SetUp() override {
    DomFixture::SetUp();
    Load("<?xml version=\"1.0\"?><!DOCTYPE doc [<!ELEMENT doc (p*)><!ELEMENT p (#PCDATA|b)*>"
         "<!ELEMENT b (#PCDATA)>]><doc><p>one</p><p>t<b>w</b>o</p></doc>");
    ASSERT_EQ(pvCreateAutomationObject<PVSelectionObj>(IID_Selection, selection.PutVoid()), S_OK);
  }
  // gActiveEditor is global and may still point to this test's editor, so it is cleared first; the
  // object is released while the base fixture still stands.
  void TearDown() override {
    gActiveEditor = nullptr;
    selection.Reset();
    DomFixture::TearDown();
  }
  // The commands one call sent.
  std::vector<PVInt32> Sent(const char16_t* member, std::vector<VARIANT> args = {}) {
    // Emptying the list first makes the result hold the commands of this one call, whatever ran
    // before. It is returned as a copy, so a later call can't change a result already taken.
    gActiveEditor = &editor;
    editor.commands.clear();
    EXPECT_EQ(call(selection.Get(), member, std::move(args)).hr, S_OK) << std::u16string(member).size();
    return editor.commands;
  }

  PVComPtr<IDispatch> selection;
  TextArgs str;
};

using Ids = std::vector<PVInt32>;

TEST_F(SelectionObj, MembersSendTheirCommands) {
  struct Case {
    const char16_t* member;
    std::vector<LONG> args;
    Ids sent;
  };
  // The rows pin down the choice an argument makes: MoveLeft sends 117 for 1 but 278 for 5 or no
  // argument, and Collapse sends 39 for 0 but 38 for 1, 7 or none. GotoNext with 4 must succeed
  // and yet send nothing.
  const Case cases[] = {
      {u"MoveLeft", {}, {278}},          {u"MoveLeft", {5}, {278}},        {u"MoveLeft", {1}, {117}},
      {u"MoveRight", {1}, {118}},        {u"MoveUp", {0}, {284}},          {u"MoveDown", {1}, {119}},
      {u"HomeKey", {}, {160}},           {u"HomeKey", {1}, {170}},         {u"HomeKey", {0, 1}, {132}},
      {u"HomeKey", {1, -1}, {135}},      {u"EndKey", {1, 1}, {130}},       {u"EndKey", {0, 0}, {159}},
      {u"EndKey", {2}, {154}},           {u"PageUp", {}, {303}},           {u"PageDown", {}, {301}},
      {u"MoveToDocumentStart", {}, {170}}, {u"MoveToDocumentEnd", {}, {154}}, {u"SelectAll", {}, {20112}},
      {u"SelectElement", {}, {20107}},   {u"GotoNext", {0}, {162}},        {u"GotoNext", {3}, {164}},
      {u"GotoNext", {4}, {}},            {u"GotoPrevious", {2}, {169}},    {u"GotoPrevious", {-1}, {}},
      {u"Collapse", {0}, {39}},          {u"Collapse", {1}, {38}},         {u"Collapse", {7}, {38}},
      {u"Collapse", {}, {38}},
      {u"SelectAfterContainer", {}, {152}}, {u"SelectBeforeContainer", {}, {153}}, {u"Select", {}, {}},
  };
  for (const Case& c : cases) {
    std::vector<VARIANT> args;
    for (LONG value : c.args) args.push_back(pvVariantLong(value));
    EXPECT_EQ(Sent(c.member, args), c.sent) << pvToUtf8(c.member) << " with " << c.args.size() << " arguments";
  }
}

TEST_F(SelectionObj, WithoutAnEditorEveryMemberAnswersEmpty) {
  gActiveEditor = nullptr;
  editor.commands.clear();
  for (const char16_t* member : {u"MoveLeft", u"HomeKey", u"SelectAll", u"SelectElement", u"SelectContainerContents"})
    EXPECT_EQ(call(selection.Get(), member).hr, S_OK);
  EXPECT_TRUE(editor.commands.empty());
  for (const char16_t* member : {u"IsInsertionPoint"}) {
    Answer answer = call(selection.Get(), member);
    EXPECT_EQ(answer.hr, S_OK);
    EXPECT_EQ(answer.value.boolVal, VARIANT_FALSE);
  }
  for (const char16_t* member : {u"Document", u"ContainerNode"}) {
    Answer answer = call(selection.Get(), member);
    EXPECT_EQ(answer.hr, S_OK);
    EXPECT_FALSE(answer.get());
  }
  VARIANT none;
  VariantInit(&none);
  none.vt = VT_DISPATCH;
  Answer range = call(selection.Get(), u"IsEqual", {none});
  EXPECT_EQ(range.hr, S_OK);
  EXPECT_EQ(range.value.boolVal, VARIANT_FALSE);
  Answer element = call(selection.Get(), u"MoveToElement", {str(u"p")});
  EXPECT_EQ(element.hr, S_OK);
  EXPECT_EQ(element.value.boolVal, VARIANT_FALSE);
}

TEST_F(SelectionObj, ArgumentsThatAreNoRangesAreRefused) {
  // The editor must be active for the argument check to be reached: without one, IsEqual answers
  // false with S_OK, as the test above shows.
  gActiveEditor = &editor;
  for (const char16_t* member : {u"ExtendTo", u"IsEqual", u"Contains", u"IsLessThan"}) {
    Answer answer = call(selection.Get(), member, {arg(Document())});
    EXPECT_EQ(answer.hr, DISP_E_EXCEPTION);
    EXPECT_EQ(answer.error, u"Error: invalid Range object.");
  }
}

}  // namespace

namespace {

// Adds the model nodes, so a test can put the selection at a known place and compare where a
// member leaves it. Positions count characters and child nodes alike: in p2 the letter t takes 0
// to 1 and b starts at 1.
class SelectionPlaces : public SelectionObj {
protected:
  void SetUp() override {
    SelectionObj::SetUp();
    root = editor.GetDocument()->GetRoot();
    doc = root->FirstElementChild();
    p1 = doc->GetFirstChild();
    p2 = p1->GetNext();
    // The model keeps text out of the child list, so the first child of p2 is b, though the letter
    // t comes before it.
    b = p2->GetFirstChild();
    gActiveEditor = &editor;
  }
  // Moves the selection in the editor directly, not through the object under test, and adds no
  // command to the list.
  void Place(PVNode* container, PVUInt32 start, PVUInt32 end) { editor.SelectSpan(PVSpan(container, start, end)); }
  // True for an exact match of container and both ends; a caret has equal ends. The local
  // selection is the editor's and hides the automation object of the same name.
  bool At(PVNode* container, PVUInt32 start, PVUInt32 end) const {
    const PVCaretPos* selection = editor.GetSelection();
    return selection && selection->GetContainer() == container && selection->GetStart() == start &&
           selection->GetEnd() == end;
  }
  // The node object of a model node of the document.
  Answer Wrapped(PVNode* node) {
    Answer answer;
    IDispatch* out = nullptr;
    answer.hr = link.object->WrapNode(node, &out);
    answer.node = PVComPtr<IDispatch>(out);
    return answer;
  }

  PVNode* root = nullptr;
  PVNode* doc = nullptr;
  PVNode* p1 = nullptr;
  PVNode* p2 = nullptr;
  PVNode* b = nullptr;
};

TEST_F(SelectionPlaces, NodesPlaceTheSelectionAndForeignNodesAreRefused) {
  Place(p1, 1, 1);
  EXPECT_EQ(call(selection.Get(), u"SelectNodeContents", {arg(Document())}).hr, S_OK);
  EXPECT_TRUE(At(root, 0, root->GetLength()));
  // A place before a node lies in its parent, and a document node has no parent.
  Answer before = call(selection.Get(), u"SelectBeforeNode", {arg(Document())});
  EXPECT_EQ(before.error, u"Error: Unable to select node.");

  Answer second = Wrapped(p2);
  EXPECT_EQ(call(selection.Get(), u"SelectAfterNode", {arg(second.get())}).hr, S_OK);
  // A child takes one position in its parent: p2 comes second in doc, so its anchor is 1 and the
  // caret after it stands at 2.
  EXPECT_TRUE(At(doc, p2->GetAnchor() + 1, p2->GetAnchor() + 1));
  EXPECT_EQ(call(selection.Get(), u"SelectBeforeNode", {arg(second.get())}).hr, S_OK);
  EXPECT_TRUE(At(doc, p2->GetAnchor(), p2->GetAnchor()));

  // The DOM shows a text node where the model has just characters of p1, so selecting its contents
  // gives 0 to 3 in p1.
  Answer text = call(Wrapped(p1).get(), u"firstChild");
  EXPECT_EQ(call(selection.Get(), u"SelectNodeContents", {arg(text.get())}).hr, S_OK);
  EXPECT_TRUE(At(p1, 0, 3));

  VARIANT name = str(u"p");
  Answer free = call(Document(), u"createElement", {name});
  ASSERT_TRUE(free.get());
  // Created but not inserted, the element has no place in the document, which brings an error text
  // of its own.
  EXPECT_EQ(call(selection.Get(), u"SelectBeforeNode", {arg(free.get())}).error, u"Node not in this document.");
  VARIANT none;
  VariantInit(&none);
  none.vt = VT_DISPATCH;
  EXPECT_EQ(call(selection.Get(), u"SelectBeforeNode", {none}).error, u"Error: Invalid node.");
}

TEST_F(SelectionPlaces, MoveToElementWalksForwardAndBackward) {
  Place(root, 0, 0);
  Answer any = call(selection.Get(), u"MoveToElement", {str(u""), pvVariantBool(true)});
  EXPECT_EQ(any.value.boolVal, VARIANT_TRUE);
  EXPECT_TRUE(At(doc, 0, 0));

  Place(p1, 1, 1);
  // The walk leaves p1, enters p2, whose name doesn't match, and stops at the start of b.
  EXPECT_EQ(call(selection.Get(), u"MoveToElement", {str(u"b"), pvVariantBool(true)}).value.boolVal, VARIANT_TRUE);
  EXPECT_TRUE(At(b, 0, 0));

  // Backward from inside the second para after its b: that para matches.
  const PVUInt32 afterB = b->GetAnchor() + 1;
  // With the letter t before it, b has anchor 1, so afterB is 2.
  Place(p2, afterB, afterB);
  EXPECT_EQ(call(selection.Get(), u"MoveToElement", {str(u"p"), pvVariantBool(false)}).value.boolVal, VARIANT_TRUE);
  EXPECT_TRUE(At(p2, 0, 0));
  // From its start nothing of it precedes: the walk starts before it.
  Place(p2, 0, 0);
  EXPECT_EQ(call(selection.Get(), u"MoveToElement", {str(u"p"), pvVariantBool(false)}).value.boolVal, VARIANT_TRUE);
  EXPECT_TRUE(At(p1, 0, 0));
  // Forward finds only a later para; there is none after the second.
  Place(p2, afterB, afterB);
  EXPECT_EQ(call(selection.Get(), u"MoveToElement", {str(u"p"), pvVariantBool(true)}).value.boolVal, VARIANT_FALSE);
  EXPECT_TRUE(At(p2, afterB, afterB));
}

TEST_F(SelectionPlaces, FindInsertLocationMovesOnlyWhenAPlaceAllowsTheElement) {
  Place(p1, 1, 2);
  Answer unknown = call(selection.Get(), u"FindInsertLocation", {str(u"nope"), pvVariantBool(true)});
  EXPECT_EQ(unknown.value.boolVal, VARIANT_FALSE);
  EXPECT_TRUE(At(p1, 1, 2));
  // The DTD allows b in p, so the current place will do, but the range from 1 to 2 still collapses
  // to its end.
  Answer here = call(selection.Get(), u"FindInsertLocation", {str(u"b"), pvVariantBool(true)});
  EXPECT_EQ(here.value.boolVal, VARIANT_TRUE);
  EXPECT_TRUE(At(p1, 2, 2));
  EXPECT_TRUE(editor.commands.empty());
}

}  // namespace
