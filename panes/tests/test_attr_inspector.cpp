/*
 * Exercises PVAttrInspector through its static calls, which act on the one live inspector and on
 * gActiveEditor, both shared by the whole process. The fixture opens a document in an editor of
 * its own, and a test that needs an inspector makes it a local, so that its scope decides whether
 * there is a current one. What the name callback receives is captured in a record and compared
 * afterwards. The shared pointers are reset after a test so that its state does not reach the
 * next.
 */
#include "panes_fixture.h"
#include "engine/host/pvenginebase.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "model/nodes/pvcommentnode.h"
#include "model/nodes/pvpinode.h"
#include "panes/inspector/pvattrinspector.h"

#include <gtest/gtest.h>

namespace {

struct NameCall {
  int calls = 0;
  long value = 0;
  bool nullName = false;
  std::u16string name;
};

int recordName(void* data, long value, const PVWChar* name) {
  auto& call = *static_cast<NameCall*>(data);
  ++call.calls;
  call.value = value;
  // Kept apart from the name, because a null name is stored as an empty string and the two could
  // not be told apart later.
  call.nullName = !name;
  call.name = name ? name : u"";
  // A result other than 0, so that a passed-on return value differs from the 0 given when the
  // function is not called.
  return 42;
}

class AttrInspectorTest : public testing::Test {
protected:
  void SetUp() override { panestest::open(editor, "notes.xml"); }
  void TearDown() override {
    // Both globals may point at objects of the test that has just ended: the fixture's editor and
    // a local source view.
    gActiveEditor = nullptr;
    pvSetSourceViewService(nullptr);
  }
  PVDocEditor editor;
};

TEST_F(AttrInspectorTest, WithoutAnInspectorTheFlagRoutinesDoNothing) {
  ASSERT_EQ(PVAttrInspector::GetCurrent(), nullptr);
  PVAttrInspector::SetSettingFlag();
  PVAttrInspector::ClearSettingFlag();
  EXPECT_EQ(PVAttrInspector::GetCurrentNode(), nullptr);
}

TEST_F(AttrInspectorTest, TheCurrentInspectorLivesFromConstructionToDestruction) {
  PVNode* note = edtest::find(*editor.GetDocument(), u"note");
  {
    PVAttrInspector inspector;
    EXPECT_EQ(PVAttrInspector::GetCurrent(), &inspector);
    EXPECT_FALSE(inspector.IsSetting());
    PVAttrInspector::SetSettingFlag();
    EXPECT_TRUE(inspector.IsSetting());
    PVAttrInspector::ClearSettingFlag();
    EXPECT_FALSE(inspector.IsSetting());
    // Null here although an inspector exists: no node has been shown yet.
    EXPECT_EQ(PVAttrInspector::GetCurrentNode(), nullptr);
    inspector.SetShownNode(note);
    EXPECT_EQ(PVAttrInspector::GetCurrentNode(), note);
    // The inspector goes out of scope with a node, tabs and pairs still set, and both lookups must
    // be null afterwards.
    inspector.GetTabNames() = {u"Attributes", u"Styles"};
    inspector.GetPairs() = {{u"b", 1}, {u"B", 2}, {u"a", 3}};
  }
  EXPECT_EQ(PVAttrInspector::GetCurrent(), nullptr);
  EXPECT_EQ(PVAttrInspector::GetCurrentNode(), nullptr);
}

TEST_F(AttrInspectorTest, TheElementNameCallbackNamesTheShownElement) {
  PVAttrInspector inspector;
  inspector.SetShownNode(edtest::find(*editor.GetDocument(), u"note"));
  NameCall call;
  // No active editor: 0, and the function is not called.
  EXPECT_EQ(PVAttrInspector::ElementNameCallback(recordName, &call, 7), 0);
  EXPECT_EQ(call.calls, 0);

  gActiveEditor = &editor;
  EXPECT_EQ(PVAttrInspector::ElementNameCallback(recordName, &call, 7), 42);
  EXPECT_EQ(call.calls, 1);
  EXPECT_EQ(call.value, 7);
  EXPECT_EQ(call.name, u"note");

  // Source mode without a current element in the source view: a null name.
  struct SourceView : PVSourceViewService {
    bool TakeDocument(PVDocEditor&) override { return true; }
    PVOperation* CreateOperation(PVDocEditor&, const PVSourceRequest&, PVCommand&) override { return nullptr; }
    const PVWChar* GetCurrentElementName() const override { return current; }
    const PVWChar* current = nullptr;
  } view;
  pvSetSourceViewService(&view);
  editor.SetSourceMode(true);
  // The inspector still shows the note element, yet the name now comes from the source view, whose
  // current name is null.
  PVAttrInspector::ElementNameCallback(recordName, &call, 1);
  EXPECT_TRUE(call.nullName);
  view.current = u"title";
  PVAttrInspector::ElementNameCallback(recordName, &call, 1);
  EXPECT_EQ(call.name, u"title");
  // Left while the view is still alive, since it is a local of this test.
  editor.SetSourceMode(false);
}

TEST_F(AttrInspectorTest, OnlyElementsAreMembersOfTheChain) {
  panestest::open(editor, "mixed.xml");
  gActiveEditor = &editor;
  // Nodes that are not elements may stand before the document element, so they are skipped.
  PVNode* a = editor.GetDocument()->GetRoot()->GetFirstChild();
  while (a && !a->IsElement()) a = a->GetNext();
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(PVAttrInspector::IsShownElement(nullptr));
  int elements = 0, others = 0;
  // The walk starts at the element itself, so it is one of the three elements counted below.
  for (PVNode* n = a; n; n = n->NextInSubtree(a)) {
    const bool member = PVAttrInspector::IsShownElement(n);
    EXPECT_EQ(member, n->IsElement());
    ++(member ? elements : others);
  }
  EXPECT_EQ(elements, 3);
  EXPECT_EQ(others, 2);  // the texts
  // These nodes belong to no document, so the answer rests on the kind of node alone.
  const PVCommentNode comment;
  const PVPINode instruction;
  EXPECT_FALSE(PVAttrInspector::IsShownElement(&comment));
  EXPECT_FALSE(PVAttrInspector::IsShownElement(&instruction));
}

TEST_F(AttrInspectorTest, PairsCompareExactlyAndSortByText) {
  EXPECT_NE(PVAttrInspector::ComparePairs({u"Name", 0}, {u"name", 0}), 0);
  // Only the text counts: values 1 and 2 with the same text compare equal.
  EXPECT_EQ(PVAttrInspector::ComparePairs({u"name", 1}, {u"name", 2}), 0);
  // The order is by character code, so the capital B (0x42) comes before the small a (0x61).
  EXPECT_LT(PVAttrInspector::ComparePairs({u"B", 0}, {u"a", 0}), 0);
  PVAttrInspector inspector;
  inspector.GetPairs() = {{u"b", 1}, {u"B", 2}, {u"a", 3}};
  inspector.SortPairs();
  EXPECT_EQ(inspector.GetPairs()[0].text, u"B");
  EXPECT_EQ(inspector.GetPairs()[1].text, u"a");
  EXPECT_EQ(inspector.GetPairs()[2].text, u"b");
}

}  // namespace
