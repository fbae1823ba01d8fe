// The Range object over a small DocBook article: its own position members,
// the members it lends to the Selection, and its life after the document
// closes.
#include "automation/range/pvrangeobj.h"

#include "automation/selection/pvselectionobj.h"
#include "automation/tests/dom_test_support.h"
#include "automation/tests/link_site.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/host/pvdocsite.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "model/nodes/pvdocroot.h"
#include "platform/com/pvvariant.h"

#include <string>
#include <vector>

namespace {

using namespace domtest;

class Host final : public LinkSiteHost {
public:
  explicit Host(PVDocLink& link) : LinkSiteHost(link, u"article.xml") {}
};

// Offsets count a character or a child element as one. Para(0) is "one", length 3; Para(1) is t,
// the emphasis element and o, also length 3, with the emphasis between offsets 1 and 2. The
// numbers in the tests below rest on this text.
constexpr char kArticle[] =
    "<?xml version=\"1.0\"?><!DOCTYPE article [<!ELEMENT article (title, para*)><!ELEMENT title (#PCDATA)>"
    "<!ELEMENT para (#PCDATA|emphasis)*><!ELEMENT emphasis (#PCDATA)>]>"
    "<article><title>Notes</title><para>one</para><para>t<emphasis>w</emphasis>o</para></article>";

// Loads the article and makes its editor the active one. The tests create Ranges with RangeAt()
// and then compare two things that must stay apart: the Range's own position, and the user's
// selection in the editor.
class RangeObj : public DomFixture {
protected:
  void SetUp() override {
    DomFixture::SetUp();
    Load(kArticle);
    gActiveEditor = &editor;
  }
  void TearDown() override {
    // The global points at the fixture's editor, so it is cleared before the fixture is taken
    // down.
    gActiveEditor = nullptr;
    DomFixture::TearDown();
  }
  // A Range over (container, start, end), made from the user's selection.
  PVComPtr<IDispatch> RangeAt(PVNode* container, PVUInt32 start, PVUInt32 end) {
    // This moves the user's selection. A test that wants the selection elsewhere has to place it
    // after its last call of RangeAt().
    editor.SelectSpan(PVSpan(container, start, end));
    Answer made = call(Document(), u"Range");
    EXPECT_EQ(made.hr, S_OK);
    return std::move(made.node);
  }
  // The cast is unchecked, so the argument must be a Range and not some other Automation object.
  // The position returned belongs to that Range.
  static PVCaretPos* PositionOf(IDispatch* range) { return static_cast<PVRangeObj*>(range)->GetPosition(); }
  static std::vector<PVUInt32> ExtentOf(IDispatch* range) {
    const PVCaretPos* p = PositionOf(range);
    return {p->GetStart(), p->GetEnd()};
  }

  Host host{link};
  PVEngineBase engine{&host};
  TextArgs str;
};

using Extent = std::vector<PVUInt32>;

TEST_F(RangeObj, KeepsItsExtentWhenTheSelectionMoves) {
  PVComPtr<IDispatch> range = RangeAt(Para(0), 0, 2);
  editor.SelectSpan(PVSpan(Para(1), 0, 1));
  EXPECT_EQ(PositionOf(range.Get())->GetContainer(), Para(0));
  EXPECT_EQ(ExtentOf(range.Get()), (Extent{0, 2}));
  Answer text = call(range.Get(), u"Text");
  EXPECT_EQ(text.hr, S_OK);
  // Offsets 0 to 2 of "one" give "on", although the selection is now in the other paragraph.
  EXPECT_EQ(std::u16string(pvBstrView(text.value.bstrVal)), u"on");
  EXPECT_EQ(editor.GetSelection()->GetContainer(), Para(1)) << "reading the Range lends it and gives it back";
}

TEST_F(RangeObj, TypeTextEditsAtTheRangeAndLeavesTheSelection) {
  // An insertion point between o and n. Typing X there gives "oXne" and moves the Range from 1 to
  // 2, just behind the new character.
  PVComPtr<IDispatch> range = RangeAt(Para(0), 1, 1);
  editor.SelectSpan(PVSpan(Para(1), 0, 1));
  ASSERT_EQ(call(range.Get(), u"TypeText", {str(u"X")}).hr, S_OK);
  EXPECT_NE(written(*editor.GetDocument()).find("<para>oXne</para>"), std::string::npos)
      << written(*editor.GetDocument());
  // The typing runs at the Range, so the selection must come back with the container and both ends
  // it had before.
  EXPECT_EQ(editor.GetSelection()->GetContainer(), Para(1));
  EXPECT_EQ(editor.GetSelection()->GetStart(), 0u);
  EXPECT_EQ(editor.GetSelection()->GetEnd(), 1u);
  EXPECT_EQ(PositionOf(range.Get())->GetContainer(), Para(0));
  EXPECT_EQ(ExtentOf(range.Get()), (Extent{2, 2})) << "the Range follows its typing";
}

TEST_F(RangeObj, PositionMembers) {
  struct Case {
    const char* what;
    const char16_t* member;
    std::vector<LONG> args;
    Extent after;
  };
  // Each case starts from offsets 1 to 3 of Para(1). Only the argument 0 collapses onto the end,
  // giving 3, 3; the values 1, 2 and 7 and a missing argument all collapse onto the start, giving
  // 1, 1.
  const Case cases[] = {
      {"Collapse 0 puts the start on the end", u"Collapse", {0}, {3, 3}},
      {"Collapse 1 puts the end on the start", u"Collapse", {1}, {1, 1}},
      {"Collapse 2", u"Collapse", {2}, {1, 1}},
      {"Collapse 7", u"Collapse", {7}, {1, 1}},
      {"Collapse without argument puts the end on the start", u"Collapse", {}, {1, 1}},
      {"SelectContainerContents", u"SelectContainerContents", {}, {0, 3}},
      {"SelectAll over the root", u"SelectAll", {}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PVComPtr<IDispatch> range = RangeAt(Para(1), 1, 3);
    std::vector<VARIANT> args;
    for (LONG a : c.args) args.push_back(pvVariantLong(a));
    EXPECT_EQ(call(range.Get(), c.member, std::move(args)).hr, S_OK);
    const PVCaretPos* position = PositionOf(range.Get());
    const PVUInt32 rootLength = position->GetRootNode()->GetLength();
    Extent expected = c.after;
    // The root's length is known only at run time, so the {0, 0} in the SelectAll row is a
    // placeholder that is replaced by 0 to the root's length.
    if (position->GetContainer() == position->GetRootNode()) expected = {0, rootLength};
    EXPECT_EQ(ExtentOf(range.Get()), expected);
  }
  PVComPtr<IDispatch> range = RangeAt(Para(1), 1, 3);
  // The anchor is the paragraph's offset in its parent. The element itself spans anchor to anchor
  // + 1, the place before it is anchor, and the place after it is anchor + 1.
  const PVUInt32 anchor = Para(1)->GetAnchor();
  struct Around {
    const char16_t* member;
    Extent after;
  };
  for (const Around& c : {Around{u"SelectElement", {anchor, anchor + 1}}, Around{u"SelectBeforeContainer", {anchor, anchor}},
                          Around{u"SelectAfterContainer", {anchor + 1, anchor + 1}}}) {
    SCOPED_TRACE(pvToUtf8(c.member));
    // The member called in the previous round moved the Range up into the parent, so it is put
    // back to 1 to 3 of the paragraph each time.
    PositionOf(range.Get())->Set(1, 3, Para(1));
    EXPECT_EQ(call(range.Get(), c.member).hr, S_OK);
    EXPECT_EQ(PositionOf(range.Get())->GetContainer(), Para(1)->GetParent());
    EXPECT_EQ(ExtentOf(range.Get()), c.after);
  }
}

TEST_F(RangeObj, GotoByElementMovesTheRangeAlone) {
  PVNode* emphasis = Para(1)->FirstElementChild();
  struct Case {
    const char* what;
    const char16_t* member;
    PVNode* container;
    PVUInt32 start, end;
    PVNode* after;
    Extent extent;
  };
  // From end 1 in Para(1) the emphasis comes next, so the Range goes to its start. From the end of
  // Para(0) it goes to the start of Para(1). Backwards from 3, it enters the emphasis at its end,
  // offset 1 behind the single w. At 3 in Para(1) no element follows, so nothing moves.
  const Case cases[] = {
      {"next: into the child after the end", u"GotoNext", Para(1), 0, 1, emphasis, {0, 0}},
      {"next: past the container", u"GotoNext", Para(0), 3, 3, Para(1), {0, 0}},
      {"previous: at the end of the child before", u"GotoPrevious", Para(1), 3, 3, emphasis, {1, 1}},
      {"next at the end of the last element stays", u"GotoNext", emphasis->GetParent(), 3, 3, emphasis->GetParent(), {3, 3}},
  };
  editor.SelectSpan(PVSpan(Para(0), 1, 1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PVComPtr<IDispatch> range = RangeAt(c.container, c.start, c.end);
    // RangeAt() has just moved the selection to the case's container; it goes back to Para(0) so
    // the last check can tell whether GotoNext or GotoPrevious touched it.
    editor.SelectSpan(PVSpan(Para(0), 1, 1));
    // Clears what the setup may have recorded, so the list shows only commands issued by the
    // member under test, and there must be none.
    editor.commands.clear();
    EXPECT_EQ(call(range.Get(), c.member, {pvVariantLong(0)}).hr, S_OK);
    EXPECT_EQ(PositionOf(range.Get())->GetContainer(), c.after);
    EXPECT_EQ(ExtentOf(range.Get()), c.extent);
    EXPECT_TRUE(editor.commands.empty());
    EXPECT_EQ(editor.GetSelection()->GetContainer(), Para(0));
  }
}

TEST_F(RangeObj, SelectMakesItTheUsersSelection) {
  PVComPtr<IDispatch> range = RangeAt(Para(1), 1, 3);
  editor.SelectSpan(PVSpan(Para(0), 0, 0));
  // The one member here meant to move the user's selection: it takes over the Range's container
  // and both ends, 1 and 3.
  EXPECT_EQ(call(range.Get(), u"Select").hr, S_OK);
  EXPECT_EQ(editor.GetSelection()->GetContainer(), Para(1));
  EXPECT_EQ(editor.GetSelection()->GetStart(), 1u);
  EXPECT_EQ(editor.GetSelection()->GetEnd(), 3u);
}

TEST_F(RangeObj, QuestionsAreAnsweredAtTheRange) {
  PVComPtr<IDispatch> range = RangeAt(Para(1)->FirstElementChild(), 0, 0);
  // The selection goes into the title, where the answers would differ: the container would be
  // title, and no para would be around it.
  editor.SelectSpan(PVSpan(editor.GetDocument()->GetRoot()->FirstElementChild()->FirstElementChild(), 0, 0));
  Answer name = call(range.Get(), u"ContainerName");
  ASSERT_EQ(name.hr, S_OK);
  EXPECT_EQ(std::u16string(pvBstrView(name.value.bstrVal)), u"emphasis");
  Answer parent = call(range.Get(), u"IsParentElement", {str(u"para")});
  EXPECT_EQ(parent.value.boolVal, VARIANT_TRUE);
  Answer valid = call(range.Get(), u"IsValid");
  EXPECT_EQ(valid.hr, S_OK);
  EXPECT_EQ(valid.value.boolVal, VARIANT_TRUE) << "an insertion point is valid";
  // The document type allows only text in emphasis, so a title cannot be inserted at the Range.
  Answer canInsert = call(range.Get(), u"CanInsert", {str(u"title")});
  EXPECT_EQ(canInsert.value.boolVal, VARIANT_FALSE);
  // Asked once more after the other questions, to show that answering them did not move the Range
  // out of the emphasis.
  EXPECT_EQ(std::u16string(pvBstrView(call(range.Get(), u"ContainerName").value.bstrVal)), u"emphasis");
  EXPECT_EQ(editor.GetSelection()->GetContainer()->GetParent(), editor.GetDocument()->GetRoot()->FirstElementChild())
      << "the user's selection stays in the title";
}

TEST_F(RangeObj, DuplicateIsIndependent) {
  PVComPtr<IDispatch> range = RangeAt(Para(1), 1, 3);
  Answer copy = call(range.Get(), u"Duplicate");
  ASSERT_EQ(copy.hr, S_OK);
  ASSERT_TRUE(copy.get());
  // The copy is a separate COM object with its own position: collapsing it to 3, 3 leaves the
  // original at 1 to 3.
  EXPECT_FALSE(same(copy.get(), range.Get()));
  EXPECT_EQ(call(copy.get(), u"Collapse", {pvVariantLong(0)}).hr, S_OK);
  EXPECT_EQ(ExtentOf(copy.get()), (Extent{3, 3}));
  EXPECT_EQ(ExtentOf(range.Get()), (Extent{1, 3}));
  // The user's selection is still where RangeAt() put it, so a new Range made from it covers 1 to
  // 3 of Para(1). IsEqual compares positions, not objects, and answers true.
  Answer fromSelection = call(call(Document(), u"Range").get(), u"IsEqual", {arg(range.Get())});
  EXPECT_EQ(fromSelection.value.boolVal, VARIANT_TRUE);
}

TEST_F(RangeObj, Comparisons) {
  struct Case {
    const char* what;
    const char16_t* member;
    PVUInt32 otherStart, otherEnd;
    bool sameContainer;
    // Further arguments after the other Range, such as the flag that lets a shared edge or an
    // equal start count.
    std::vector<VARIANT> extra;
    VARIANT_BOOL answer;
  };
  // The Range asked is 1 to 3 of Para(1) in every row. Offsets 0 to 1 touch it at 1 and so are
  // adjacent. An insertion point at 1 sits on its edge and is contained only when the flag says
  // so. For less and greater the starts decide: 1 is not less than 0, and with equal starts the
  // flag decides.
  const Case cases[] = {
      {"an insertion point on the start is not contained", u"Contains", 1, 1, true, {pvVariantBool(false)}, VARIANT_FALSE},
      {"unless the edge is included", u"Contains", 1, 1, true, {pvVariantBool(true)}, VARIANT_TRUE},
      {"inside", u"Contains", 1, 2, true, {}, VARIANT_TRUE},
      {"equal", u"IsEqual", 1, 3, true, {}, VARIANT_TRUE},
      {"not equal", u"IsEqual", 1, 2, true, {}, VARIANT_FALSE},
      {"adjacent", u"IsAdjacent", 0, 1, true, {}, VARIANT_TRUE},
      {"overlaps", u"Overlaps", 2, 3, true, {}, VARIANT_TRUE},
      {"ExtendTo across containers", u"ExtendTo", 0, 1, false, {}, VARIANT_FALSE},
      {"starts after", u"IsLessThan", 0, 1, true, {}, VARIANT_FALSE},
      {"starts later than", u"IsGreaterThan", 0, 1, true, {}, VARIANT_TRUE},
      {"the same start is not less", u"IsLessThan", 1, 1, true, {pvVariantBool(false)}, VARIANT_FALSE},
      {"unless equal counts", u"IsLessThan", 1, 1, true, {pvVariantBool(true)}, VARIANT_TRUE},
      {"an earlier paragraph", u"IsGreaterThan", 0, 1, false, {}, VARIANT_TRUE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PVComPtr<IDispatch> other = RangeAt(c.sameContainer ? Para(1) : Para(0), c.otherStart, c.otherEnd);
    PVComPtr<IDispatch> range = RangeAt(Para(1), 1, 3);
    std::vector<VARIANT> args{arg(other.Get())};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    Answer answer = call(range.Get(), c.member, std::move(args));
    EXPECT_EQ(answer.hr, S_OK);
    EXPECT_EQ(answer.value.boolVal, c.answer);
    // No question moves the Range, and neither does the ExtendTo that is refused because the other
    // Range lies in another container.
    EXPECT_EQ(ExtentOf(range.Get()), (Extent{1, 3}));
  }
  // Between 0 to 1 and 2 to 3 lies a gap from 1 to 2. ExtendTo takes the smallest start and the
  // largest end, 0 to 3, and so includes the gap.
  PVComPtr<IDispatch> range = RangeAt(Para(1), 2, 3);
  PVComPtr<IDispatch> before = RangeAt(Para(1), 0, 1);
  EXPECT_EQ(call(range.Get(), u"ExtendTo", {arg(before.Get())}).value.boolVal, VARIANT_TRUE);
  EXPECT_EQ(ExtentOf(range.Get()), (Extent{0, 3})) << "the union, though they do not touch";
}

TEST_F(RangeObj, TheSelectionComparesWithRangesAndExtendsOverThem) {
  PVComPtr<IDispatch> before = RangeAt(Para(1), 0, 1);
  PVComPtr<IDispatch> inside = RangeAt(Para(1), 2, 2);
  // Placed after both Ranges are made, because making them moves the selection. The Selection
  // object then answers for 1 to 3: it contains the point at 2 and touches the Range that ends at
  // 1.
  editor.SelectSpan(PVSpan(Para(1), 1, 3));
  PVComPtr<IDispatch> selection;
  ASSERT_EQ(pvCreateAutomationObject<PVSelectionObj>(IID_Selection, selection.PutVoid(), &editor), S_OK);
  const struct {
    const char16_t* member;
    IDispatch* other;
    VARIANT_BOOL answer;
  } cases[] = {
      {u"Contains", inside.Get(), VARIANT_TRUE},  {u"IsLessThan", before.Get(), VARIANT_FALSE},
      {u"IsGreaterThan", before.Get(), VARIANT_TRUE}, {u"IsAdjacent", before.Get(), VARIANT_TRUE},
      {u"IsEqual", inside.Get(), VARIANT_FALSE},
  };
  for (const auto& c : cases) {
    Answer answer = call(selection.Get(), c.member, {arg(c.other)});
    EXPECT_EQ(answer.hr, S_OK) << pvToUtf8(c.member);
    EXPECT_EQ(answer.value.boolVal, c.answer) << pvToUtf8(c.member);
  }
  EXPECT_EQ(editor.GetSelection()->GetStart(), 1u) << "the questions leave the selection";
  // Here the extension reaches the user's own selection: 1 to 3 joined with 0 to 1 becomes 0 to 3.
  ASSERT_EQ(call(selection.Get(), u"ExtendTo", {arg(before.Get())}).value.boolVal, VARIANT_TRUE);
  EXPECT_EQ(editor.GetSelection()->GetContainer(), Para(1));
  EXPECT_EQ(editor.GetSelection()->GetStart(), 0u);
  EXPECT_EQ(editor.GetSelection()->GetEnd(), 3u);
}

TEST_F(RangeObj, HidingItsContainerLeavesTheRangeWhereItWas) {
  PVComPtr<IDispatch> range = RangeAt(Para(1), 1, 2);
  editor.SelectSpan(PVSpan(Para(0), 0, 1));
  VARIANT on = pvVariantBool(true);
  // The property acts on the Range's container, Para(1), and not on Para(0), where the selection
  // is. Hiding it must not push the Range out of the hidden paragraph.
  ASSERT_EQ(call(range.Get(), u"HiddenContainer", {on}, DISPATCH_PROPERTYPUT).hr, S_OK);
  EXPECT_TRUE(Para(1)->IsHidden());
  EXPECT_EQ(PositionOf(range.Get())->GetContainer(), Para(1));
  EXPECT_EQ(ExtentOf(range.Get()), (Extent{1, 2}));
  EXPECT_EQ(editor.GetSelection()->GetContainer(), Para(0)) << "the user's selection stays too";
}

TEST_F(RangeObj, InvalidRangeTexts) {
  PVComPtr<IDispatch> kept = RangeAt(Para(0), 0, 2);
  PVComPtr<IDispatch> other = RangeAt(Para(0), 0, 1);
  // The document is a valid object but not a Range. This text ends in a full stop, while the one
  // for a Range whose document is closed does not; the comparisons are exact.
  Answer notARange = call(kept.Get(), u"IsEqual", {arg(Document())});
  EXPECT_EQ(notARange.hr, DISP_E_EXCEPTION);
  EXPECT_EQ(notARange.error, u"Error: invalid Range object.");
  // Both Ranges stay alive beyond this point, so the cases below show what a Range answers without
  // its document.
  Close();
  struct Case {
    const char16_t* member;
    std::vector<VARIANT> args;
    HRESULT hr;
    const char16_t* error;
  };
  // Three kinds of answer once the document is closed: members that read, compare or edit raise an
  // exception with a text, members that only move the Range succeed without effect on a document,
  // and Duplicate fails with E_FAIL and no text.
  const Case cases[] = {
      {u"Text", {}, DISP_E_EXCEPTION, u"Error: invalid Range object"},
      {u"IsInsertionPoint", {}, DISP_E_EXCEPTION, u"Error: invalid Range object"},
      {u"TypeText", {str(u"x")}, DISP_E_EXCEPTION, u"Error: invalid Range object"},
      {u"IsEqual", {arg(other.Get())}, DISP_E_EXCEPTION, u"Error: invalid Range object"},
      {u"Collapse", {pvVariantLong(0)}, S_OK, u""},
      {u"SelectElement", {}, S_OK, u""},
      {u"SelectAll", {}, S_OK, u""},
      {u"Duplicate", {}, E_FAIL, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pvToUtf8(c.member));
    Answer answer = call(kept.Get(), c.member, c.args);
    EXPECT_EQ(answer.hr, c.hr);
    EXPECT_EQ(answer.error, c.error);
  }
  editor.SetDocument(new PVDocument);  // the model goes; the Ranges hold nothing of it
}

}  // namespace
