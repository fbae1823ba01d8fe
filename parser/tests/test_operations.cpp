// The operation history of a document and the insert and prepared document
// operations, over small documents.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/streams/pvbytestream.h"
#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/streams/pvmemstream.h"
#include "engine/operations/pvophistory.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdoctarget.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/writer/pvdocwriter.h"
#include "model/nodes/pvelement.h"
#include "model/editing/pvinsertoperation.h"
#include "model/nodes/pvnode.h"
#include "model/editing/pvpreparedoperation.h"
#include "parser/builders/pvdocbuilder.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

namespace {

// The declaration allows any number of b children, so the elements the tests insert fit the rules;
// the tests start from the two holding x and y.
const char kDoc[] =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ELEMENT a (b*)><!ELEMENT b (#PCDATA)>]><a><b>x</b><b>y</b></a>";

// An editor that counts what the history and the operations tell it.
class CountingEditor : public PVDocTarget {
public:
  void RefreshViews() override { ++refreshes; }
  // Done and undone share one counter, so do, undo and redo of one operation bring it to 3. The
  // call is still passed on to the base class.
  void OnOperationDone(PVOperation* op) override {
    ++applied;
    PVDocTarget::OnOperationDone(op);
  }
  void OnOperationUndone(PVOperation* op) override {
    ++applied;
    PVDocTarget::OnOperationUndone(op);
  }
  void BeginUpdate() override { ++updates; }
  int refreshes = 0, applied = 0, updates = 0;
};

// Inserts a "b" element holding a text at the place.
class InsertB : public PVInsertOperation {
public:
  // Keeps the pointer, not a copy of the text, so the text must outlive the operation; the tests
  // pass string literals.
  InsertB(CountingEditor* editor, const PVWChar* text) : PVInsertOperation(1, editor), text_(text) {}
  void TakeArguments(PVCommand&) override {}
  // The base call comes first because the fragment fetched after it is filled here. The empty b
  // goes in at the root's start, then the text goes inside it.
  void BuildFragment() override {
    PVInsertOperation::BuildFragment();
    PVDocument* fragment = GetFragment();
    auto* b = new PVElement(fragment->GetDocType()->ElementIdByName(u"b"));
    PVSpan at(fragment->GetRoot(), 0, 0);
    fragment->InsertNodeAt(at, b);
    PVSpan inside(b, 0, 0);
    fragment->InsertTextAt(inside, text_);
  }
  PVInt32 Perform() override { return kChanged; }

private:
  const PVWChar* text_;
};

// Replaces the first "b" by a copy holding other text.
class RetextFirst : public PVPreparedOperation {
public:
  explicit RetextFirst(CountingEditor* editor) : PVPreparedOperation(2, editor) {}
  // Builds the replacement without touching the document: the copy gets its text under a temporary
  // root, and the pair is recorded for Do to swap.
  void Prepare(PVNode* node, const PVWChar* text) {
    auto* copy = new PVElement(node->GetElementId());
    PVDocRoot holder;
    PVSpan at(&holder, 0, 0);
    at.InsertNode(copy);
    PVSpan inside(copy, 0, 0);
    inside.InsertText(text);
    // The holder ends with this function, so the copy must leave it first to live on in the
    // recorded pair.
    copy->Unlink();
    RecordNode(node, copy);
  }
  void AfterSwap() override { ++swaps; }
  int swaps = 0;
};

class OperationsTest : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    editor.SetDocument(new PVDocument);
    PVByteStream stream;
    // The size of the array counts the closing zero, which must not reach the parser.
    stream.WriteArray(kDoc, sizeof kDoc - 1);
    PVDocBuilder builder;
    ASSERT_TRUE(builder.ParseStream(editor.GetDocument(), stream, u"t.xml"));
  }
  // Runs before the fixture's members are destroyed, so the global pointer never outlasts ui.
  void TearDown() override { pvSetUserInterface(nullptr); }
  // Steps over root children that are not elements; null if there is no element, which Markup does
  // not check for.
  PVNode* Top() {
    for (PVNode* c = editor.GetDocument()->GetRoot()->GetFirstChild(); c; c = c->GetNext())
      if (c->IsElement()) return c;
    return nullptr;
  }
  // The top element's markup.
  std::string Markup() {
    PVMemStream stream;
    PVDocWriter writer(*editor.GetDocument());
    PVNode* top = Top();
    // One position wide in the parent, the span takes in the top element itself and leaves out the
    // prolog.
    PVSpan span(top->GetParent(), top->GetAnchor(), top->GetAnchor() + 1);
    writer.SetOptions(0x80);
    writer.WriteSpan(stream, span, false, false);
    return pvToUtf8(std::u16string(stream.GetText(), stream.GetLength()));
  }

  PVHeadlessUserInterface ui{false};
  CountingEditor editor;
};

TEST_F(OperationsTest, InsertUndoRedoThroughTheHistory) {
  const std::string before = Markup();
  auto* op = new InsertB(&editor, u"z");
  PVNode* a = Top();
  // Start and end are equal, so nothing is replaced: the new b lands behind y.
  op->GetPlace().Set(a->GetLength(), a->GetLength(), a);
  op->BuildFragment();
  op->Execute();
  // The operation is done before it is added; adding does not do it again, as the count of 1 below
  // shows.
  op->Do();
  PVOpHistory& history = pvAttachHistory(editor, 30);
  history.Add(op);
  const std::string after = Markup();
  EXPECT_EQ(after, "<a><b>x</b><b>y</b><b>z</b></a>");
  EXPECT_EQ(editor.applied, 1);
  EXPECT_EQ(history.Undo(), 1);
  EXPECT_EQ(Markup(), before);
  EXPECT_EQ(history.DoneCount(), 0);
  EXPECT_EQ(history.Redo(), 1);
  EXPECT_EQ(Markup(), after);
  EXPECT_EQ(editor.applied, 3);
  EXPECT_EQ(editor.refreshes, 2);  // undo and redo; the dispatcher refreshes after the first do
  EXPECT_GE(editor.updates, 2);  // undo and redo run inside the update bracket
  EXPECT_FALSE(editor.GetDocument()->IsValidated());
}

TEST_F(OperationsTest, AddingCutsOffRedoEntriesAndTheLimitDropsTheOldest) {
  // With a limit of 2, adding "3" drops the entry of "1", but the element it inserted stays in the
  // document.
  PVOpHistory& history = pvAttachHistory(editor, 2);
  PVNode* a = Top();
  for (const PVWChar* text : {u"1", u"2", u"3"}) {
    auto* op = new InsertB(&editor, text);
    // The length is read afresh on each pass because every insert makes the element longer.
    op->GetPlace().Set(a->GetLength(), a->GetLength(), a);
    op->Do();
    history.Add(op);
  }
  EXPECT_EQ(history.GetCount(), 2);
  // Leaves "2" done and "3" to redo. Adding "4" then replaces "3", so the count is 2 again and "2"
  // is kept.
  EXPECT_EQ(history.Undo(), 1);
  auto* op = new InsertB(&editor, u"4");
  op->GetPlace().Set(a->GetLength(), a->GetLength(), a);
  op->Do();
  history.Add(op);  // "3" was undone: it goes
  EXPECT_EQ(history.GetCount(), 2);
  EXPECT_EQ(history.RedoCount(), 0);
  EXPECT_EQ(Markup(), "<a><b>x</b><b>y</b><b>1</b><b>2</b><b>4</b></a>");
  history.DropAll();
  EXPECT_EQ(history.GetCount(), 0);
}

TEST_F(OperationsTest, PreparedOperationSwapsBackAndForth) {
  auto op = std::make_unique<RetextFirst>(&editor);
  // Do throws a pointer to a Failure when no pair was recorded; the failure is then reset and a
  // fresh operation used.
  EXPECT_THROW(op->Do(), Failure*);  // nothing prepared
  pvSetFailure(nullptr);
  op = std::make_unique<RetextFirst>(&editor);
  op->Prepare(Top()->GetFirstChild(), u"new");
  op->Do();
  const std::string done = Markup();
  EXPECT_EQ(done, "<a><b>new</b><b>y</b></a>");
  op->Undo();
  EXPECT_EQ(Markup(), "<a><b>x</b><b>y</b></a>");
  op->Redo();
  EXPECT_EQ(Markup(), done);
  // One swap each for Do, Undo and Redo; the Do that threw belonged to the earlier object.
  EXPECT_EQ(op->swaps, 3);
}

// Building a fragment must work for an empty document too, and a Perform that returns kUnchanged
// must leave the operation marked as having changed nothing.
TEST_F(OperationsTest, FragmentWithoutRulesInADocumentWithoutRules) {
  CountingEditor bare;
  bare.SetDocument(new PVDocument);
  struct Nothing : PVInsertOperation {
    using PVInsertOperation::PVInsertOperation;
    void TakeArguments(PVCommand&) override {}
    PVInt32 Perform() override { return kUnchanged; }
  } op(3, &bare);
  op.BuildFragment();
  ASSERT_NE(op.GetFragment(), nullptr);
  EXPECT_EQ(op.GetFragment()->GetRules(), nullptr);
  op.Execute();
  EXPECT_FALSE(op.HasChanged());
}

}  // namespace
