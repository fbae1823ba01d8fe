// The ValidationErrorList and ValidationError objects over a small DocBook
// article whose messages the tests report themselves: the list is a
// snapshot, its items copy one message each, and GoToError and Range reach
// back only while the document and its list are the current ones.
#include "automation/validation/pvvalidationerrorobjs.h"

#include "automation/range/pvrangeobj.h"
#include "automation/selection/pvselectionobj.h"
#include "automation/tests/dom_test_support.h"
#include "automation/tests/link_site.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/host/pvdocsite.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "model/doctype/pvvalidationerrors.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvdocroot.h"
#include "platform/com/pvvariant.h"

#include <string>
#include <vector>

namespace {

using namespace domtest;

// Keeps the editor last passed to ActivateEditorView, so a test can tell that goToError brought
// the editor's view forward.
class Host final : public LinkSiteHost {
public:
  explicit Host(PVDocLink& link) : LinkSiteHost(link, u"article.xml") {}
  void ActivateEditorView(PVDocEditor* editor) override { activated = editor; }
  PVDocEditor* activated = nullptr;
};

// Both paragraphs hold three characters, and no span in these tests goes past offset 3.
constexpr char kArticle[] =
    "<?xml version=\"1.0\"?><!DOCTYPE article [<!ELEMENT article (title, para*)><!ELEMENT title (#PCDATA)>"
    "<!ELEMENT para (#PCDATA)>]>"
    "<article><title>Notes</title><para>one</para><para>two</para></article>";

class ValidationErrorObjs : public DomFixture {
protected:
  void SetUp() override {
    DomFixture::SetUp();
    Load(kArticle);
    // GoToError and the Range of an error read this global, so the fixture's editor has to be the
    // active one before a test uses them.
    gActiveEditor = &editor;
  }
  // The global is cleared before the base fixture is torn down, so it doesn't outlive the editor
  // it points to. This also covers the test that points it at an editor on its own stack.
  void TearDown() override {
    gActiveEditor = nullptr;
    DomFixture::TearDown();
  }
  // A null place makes a message that belongs nowhere in the document. The leading 1 is the type
  // that ErrorType is expected to give back; the level varies by test.
  void Report(PVInt32 level, const char16_t* text, const PVSpan* place) {
    editor.GetDocument()->ReportMessage(1, level, 100, u"", place, text, nullptr, nullptr);
  }
  // Asks the document afresh on each call, so what a test sees depends on whether it calls this
  // before or after its reports.
  PVComPtr<IDispatch> List() {
    Answer list = call(Document(), u"ValidationErrorList");
    EXPECT_EQ(list.hr, S_OK);
    return std::move(list.node);
  }
  LONG Count(IDispatch* list) { return call(list, u"count").value.lVal; }
  // Indexes start at one. S_OK is expected even for an index without a message, where the returned
  // pointer may be null; callers test the pointer themselves.
  PVComPtr<IDispatch> Item(IDispatch* list, LONG index) {
    Answer item = call(list, u"item", {pvVariantLong(index)});
    EXPECT_EQ(item.hr, S_OK);
    return std::move(item.node);
  }

  // Declared before the engine, which is given its address, so it is built first and destroyed
  // last.
  Host host{link};
  PVEngineBase engine{&host};
};

// Takes one list before two reports and one after. The first stays at 0 while the second counts 2,
// which rules out a list that reads through to the document.
TEST_F(ValidationErrorObjs, TheListIsASnapshotOfItsTime) {
  PVComPtr<IDispatch> before = List();
  ASSERT_TRUE(before);
  const PVSpan place(Para(0), 0, 2);
  Report(2, u"Element para is not allowed here.", &place);
  Report(0, u"A note.", nullptr);
  EXPECT_EQ(Count(before.Get()), 0) << "made before the messages";
  PVComPtr<IDispatch> after = List();
  EXPECT_EQ(Count(after.Get()), 2);
  EXPECT_FALSE(Item(after.Get(), 3)) << "past the end: null with S_OK";
  // The item holds a copy of its own, separate from the list's, so both are checked again once the
  // document's messages are gone.
  PVComPtr<IDispatch> first = Item(after.Get(), 1);
  ASSERT_TRUE(first);
  EXPECT_EQ(std::u16string(pvBstrView(call(first.Get(), u"ErrorMessage").value.bstrVal)),
            u"Element para is not allowed here.");
  EXPECT_EQ(call(first.Get(), u"ErrorType").value.lVal, 1);
  editor.GetDocument()->ClearValidationErrors();
  EXPECT_EQ(Count(after.Get()), 2) << "the copies outlive the document's list";
  EXPECT_EQ(std::u16string(pvBstrView(call(first.Get(), u"ErrorMessage").value.bstrVal)),
            u"Element para is not allowed here.");
}

TEST_F(ValidationErrorObjs, AnItemBelowOneCarriesNoMessage) {
  Report(2, u"x", nullptr);
  // The temporary list is released at the end of this statement, so the item is used below without
  // the list that made it.
  PVComPtr<IDispatch> none = Item(List().Get(), 0);
  ASSERT_TRUE(none);
  // These are the four members of the error object's table; each has to fail by itself when there
  // is no message.
  for (const char16_t* member : {u"ErrorType", u"ErrorLevel", u"ErrorMessage", u"Range"}) {
    SCOPED_TRACE(pvToUtf8(member));
    EXPECT_EQ(call(none.Get(), member).hr, E_FAIL);
  }
}

TEST_F(ValidationErrorObjs, LevelsAboveErrorAreFatal) {
  // The values 7 and -1 lie on either side of the known levels 0 to 2, and both have to come out
  // as 3.
  const struct {
    PVInt32 stored;
    LONG reported;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, 3}, {-1, 3}};
  for (const auto& c : cases) Report(c.stored, u"m", nullptr);
  PVComPtr<IDispatch> list = List();
  for (LONG i = 0; i < LONG(std::size(cases)); ++i) {
    SCOPED_TRACE(cases[i].stored);
    // The cases count from zero and the list from one, so case 0 is read back as item 1.
    EXPECT_EQ(call(Item(list.Get(), i + 1).Get(), u"ErrorLevel").value.lVal, cases[i].reported);
  }
}

TEST_F(ValidationErrorObjs, GoToErrorSelectsThePlaceOfTheCurrentList) {
  const PVSpan place(Para(1), 1, 3);
  // The first message has no place, so a selection in the second paragraph proves that index 2
  // picked the second message and not its neighbour.
  Report(2, u"first", nullptr);
  Report(2, u"second", &place);
  PVComPtr<IDispatch> list = List();
  ASSERT_EQ(call(list.Get(), u"GoToError", {pvVariantLong(2)}).hr, S_OK);
  const PVCaretPos* selection = editor.GetSelection();
  EXPECT_EQ(selection->GetContainer(), Para(1));
  EXPECT_EQ(selection->GetStart(), 1u);
  EXPECT_EQ(selection->GetEnd(), 3u);
  EXPECT_EQ(host.activated, &editor);
  EXPECT_EQ(call(list.Get(), u"GoToError", {pvVariantLong(3)}).hr, E_FAIL) << "no such message";
  EXPECT_EQ(call(list.Get(), u"GoToError", {pvVariantLong(0)}).hr, E_FAIL);

  // The new list holds one message at the same place, so index 1 would be valid in it. The old
  // snapshot must fail because its serial no longer matches, not for want of a message.
  editor.GetDocument()->ClearValidationErrors();
  Report(2, u"again", &place);
  EXPECT_EQ(call(list.Get(), u"GoToError", {pvVariantLong(1)}).hr, E_FAIL) << "the document's list was replaced";
  // A missing active editor is tested before the serial and the index, so the call fails whatever
  // the list holds.
  gActiveEditor = nullptr;
  EXPECT_EQ(call(List().Get(), u"GoToError", {pvVariantLong(1)}).hr, E_FAIL) << "no active document";
}

TEST_F(ValidationErrorObjs, RangeOfAnErrorWhileItsDocumentIsActive) {
  const PVSpan place(Para(0), 1, 3);
  Report(2, u"placed", &place);
  Report(2, u"nowhere", nullptr);
  PVComPtr<IDispatch> list = List();
  Answer range = call(Item(list.Get(), 1).Get(), u"Range");
  ASSERT_EQ(range.hr, S_OK);
  // The cast relies on Range being answered with a PVRangeObj; the position is read from the
  // object directly, not through its script members.
  const PVCaretPos* position = static_cast<PVRangeObj*>(range.node.Get())->GetPosition();
  EXPECT_EQ(position->GetContainer(), Para(0));
  EXPECT_EQ(position->GetStart(), 1u);
  EXPECT_EQ(position->GetEnd(), 3u);
  EXPECT_EQ(call(Item(list.Get(), 2).Get(), u"Range").hr, E_FAIL) << "a message without a place";

  // The item remembers the editor its list was made for. Making another editor active is enough to
  // refuse the range, though the message and its place are unchanged.
  RecordingEditor other;
  gActiveEditor = &other;
  EXPECT_EQ(call(Item(list.Get(), 1).Get(), u"Range").hr, E_FAIL) << "another document is active";
}

TEST_F(ValidationErrorObjs, SelectionAndRangeHandOutTheWholeDocumentsList) {
  Report(2, u"a", nullptr);
  Report(2, u"b", nullptr);
  // The selection covers one character and neither message has a place, so a list filtered by
  // position would not count 2.
  editor.SelectSpan(PVSpan(Para(0), 0, 1));
  Answer range = call(Document(), u"Range");
  ASSERT_EQ(range.hr, S_OK);
  Answer ofRange = call(range.node.Get(), u"ValidationErrorList");
  ASSERT_EQ(ofRange.hr, S_OK);
  EXPECT_EQ(Count(ofRange.node.Get()), 2);

  PVComPtr<IDispatch> selection;
  // The selection object is made directly over the editor, whereas the range above comes from the
  // document's own member.
  ASSERT_EQ(pvCreateAutomationObject<PVSelectionObj>(IID_Selection, selection.PutVoid(), &editor), S_OK);
  Answer ofSelection = call(selection.Get(), u"ValidationErrorList");
  ASSERT_EQ(ofSelection.hr, S_OK);
  EXPECT_EQ(Count(ofSelection.node.Get()), 2);
}

}  // namespace
