// Guarded edits of the document editor and the document operation base.
#include <gtest/gtest.h>

#include <string>

#include "base/streams/pvbytestream.h"
#include "base/core/pvfailure.h"
#include "model/editing/pvdocoperation.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdoctarget.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "parser/builders/pvdocbuilder.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

namespace {

// These tests ask an editor whether an edit may happen, apply small edits, and run document
// operations to count view refreshes. Load gives the fixture's editor a fresh document parsed from
// text, and Top and Id then find places and element ids in it, so both need a loaded document. The
// May queries answer with numbers: 0 refuses, 2 allows, and 1 allows after checking has been
// switched off. The user interface and the check-off dialog setting are global to the fixture, so
// TearDown resets both after each test.
class DocTargetTest : public testing::Test {
protected:
  void SetUp() override { pvSetUserInterface(&ui); }
  void TearDown() override {
    PVValidator::SetShowCheckOffDialog(false);
    pvSetUserInterface(nullptr);
  }
  void Load(const std::string& text) {
    editor.SetDocument(new PVDocument);
    PVByteStream stream;
    stream.WriteArray(text.data(), text.size());
    PVDocBuilder builder;
    ASSERT_TRUE(builder.ParseStream(editor.GetDocument(), stream, u"t.xml"));
  }
  PVNode* Top() { return editor.GetDocument()->GetRoot()->GetFirstChild(); }
  PVInt16 Id(const PVWChar* name) { return editor.GetDocument()->GetDocType()->ElementIdByName(name); }

  PVHeadlessUserInterface ui{false};
  PVDocTarget editor;
};

// The model wants b and then at most one c, and the body holds only b. So c is refused at offset
// 0, where it would precede b, but fits at the end of a.
const char kDoc[] =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ELEMENT a (b, c?)><!ELEMENT b (#PCDATA)><!ELEMENT c EMPTY>]>"
    "<a><b>x</b></a>";

TEST_F(DocTargetTest, DocumentWithoutRulesIsNeverRefused) {
  editor.SetDocument(new PVDocument);
  PVSpan at(editor.GetDocument()->GetRoot(), 0, 0);
  EXPECT_EQ(editor.MayInsertChar(at, true, u'x'), 2);
  EXPECT_EQ(editor.MayDeleteSelection(at, 0, true), 2);
  EXPECT_EQ(editor.MayUnwrap(at, true), 2);
  EXPECT_EQ(editor.MayInsertElement(at, 0, true), 0);  // not editable without rules
  EXPECT_EQ(editor.ToggleChecking(), 0);
}

TEST_F(DocTargetTest, RefusedThenAllowedWithCheckingSwitchedOff) {
  Load(kDoc);
  PVNode* a = Top();
  PVSpan start(a, 0, 0);
  EXPECT_EQ(editor.MayInsertElement(start, Id(u"c"), false), 0);
  PVValidator::SetShowCheckOffDialog(true);
  int window = 0;
  editor.GetValidator().SetOwnerWindow(&window);
  EXPECT_EQ(editor.MayInsertElement(start, Id(u"c"), true), 1);
  EXPECT_EQ(editor.GetValidator().GetChecking(), PVValidator::kCheckingOff);
  EXPECT_EQ(editor.GetValidator().GetMessageLevel(), 0);  // restored
  // Checking is still off from the previous query, and b followed by c also fits the model, so the
  // answer is 2 and not 1.
  PVSpan end(a, a->GetLength(), a->GetLength());
  EXPECT_EQ(editor.MayInsertElement(end, Id(u"c"), false), 2);
}

TEST_F(DocTargetTest, LockedNodeRefusesDeletionBeforeTheValidator) {
  Load(kDoc);
  PVNode* a = Top();
  PVNode* b = a->GetFirstChild();
  // A child takes one position in its parent, so anchor to anchor + 1 selects exactly b.
  PVSpan whole(a, b->GetAnchor(), b->GetAnchor() + 1);
  // The model requires b, so checking is turned off first; the lock is then the only thing that
  // can change the answer from 2 to 0.
  editor.GetValidator().SetChecking(PVValidator::kCheckingOff);
  EXPECT_EQ(editor.MayDeleteSelection(whole, 0, false), 2);
  b->SetFlags(PVDocTarget::kLockedNode);
  EXPECT_EQ(editor.MayDeleteSelection(whole, 0, false), 0);
}

TEST_F(DocTargetTest, InsertionPointClimbsOutAndNeverOffersASecondTopElement) {
  Load(kDoc);
  PVNode* b = Top()->GetFirstChild();
  PVSpan place(b, b->GetLength(), b->GetLength());
  // b takes only text, so the search moves the span passed in up to a, and answers 1.
  EXPECT_EQ(editor.FindInsertionPointForElement(place, Id(u"c")), 1);
  EXPECT_EQ(place.GetContainer(), Top());
  editor.GetDocument()->SetDoctypePresent(false);
  PVSpan top(Top(), Top()->GetLength(), Top()->GetLength());
  EXPECT_EQ(editor.FindInsertionPointForElement(top, Id(u"a")), 0);
}

TEST_F(DocTargetTest, EditPrimitivesClearTheValidatedFlag) {
  Load(kDoc);
  PVNode* b = Top()->GetFirstChild();
  editor.GetDocument()->SetValidated(true);
  editor.InsertChar(u'y', b, 1);
  EXPECT_FALSE(editor.GetDocument()->IsValidated());
  // InsertChar has cleared the flag, so it is set again to test DeleteCharAt on its own. The text
  // is now "xy"; deleting offset 0 returns x and leaves one character.
  editor.GetDocument()->SetValidated(true);
  EXPECT_EQ(editor.DeleteCharAt(b, 0), u'x');
  EXPECT_FALSE(editor.GetDocument()->IsValidated());
  EXPECT_EQ(b->GetLength(), 1u);
}

class CountingEditor : public PVDocTarget {
public:
  void RefreshViews() override { ++refreshes; }
  int refreshes = 0;
};

// Perform returns a preset answer, which lets a test drive Execute through each outcome without
// touching a document.
class FixedOperation : public PVDocOperation {
public:
  FixedOperation(PVDocTarget* target, PVInt32 answer) : PVDocOperation(1, target), answer_(answer) {}
  PVInt32 Perform() override { return answer_; }

private:
  PVInt32 answer_;
};

TEST(DocOperation, RefreshOnlyAfterAChange) {
  CountingEditor editor;
  editor.SetDocument(new PVDocument);
  FixedOperation unchanged(&editor, PVDocOperation::kUnchanged);
  unchanged.Execute();
  unchanged.Do();
  pvRefreshAfterOperation(unchanged);
  EXPECT_EQ(editor.refreshes, 0);
  FixedOperation changed(&editor, PVDocOperation::kChanged);
  changed.Execute();
  // Execute alone earns no refresh; the calls after Do and after Undo add one each, giving 2.
  pvRefreshAfterOperation(changed);  // not done yet
  changed.Do();
  pvRefreshAfterOperation(changed);
  changed.Undo();
  pvRefreshAfterOperation(changed);
  EXPECT_EQ(editor.refreshes, 2);
  FixedOperation failing(&editor, PVDocOperation::kFailed);
  // Execute turns the kFailed answer into an exception thrown as a pointer, so the expected type
  // is Failure* and not Failure.
  EXPECT_THROW(failing.Execute(), Failure*);
}

}  // namespace
