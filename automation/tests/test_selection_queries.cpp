// The Selection's names, attributes, node states and permission questions
// on a document read into an editor that carries its commands out.
#include "automation/selection/pvselectionobj.h"

#include "automation/tests/dom_test_support.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/host/pvenginebase.h"
#include "engine/operations/pvophistory.h"
#include "model/nodes/pvattrelement.h"
#include "parser/builders/pvfragmentreader.h"
#include "parser/builders/pvvalidationrun.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnodekinds.h"

#include <string>
#include <vector>

namespace {

using namespace domtest;

// doc > sect#outer > sect#inner > para(text, b)
constexpr char kMarkup[] =
    "<?xml version=\"1.0\"?><!DOCTYPE doc [<!ELEMENT doc (sect)><!ELEMENT sect (sect|para)*>"
    "<!ATTLIST sect id CDATA #IMPLIED role CDATA #IMPLIED><!ELEMENT para (#PCDATA|b)*>"
    "<!ATTLIST para role CDATA #IMPLIED><!ELEMENT b (#PCDATA)>]>"
    "<doc><sect id=\"outer\"><sect id=\"inner\"><para>one<b>two</b></para></sect></sect></doc>";

// Puts the caret after the first letter of para, inside two nested sections, with a markup reader
// and a validation run installed for the questions about pasting and validity. The editor is
// active from the start.
class SelectionQueries : public DomFixture {
protected:
  void SetUp() override {
    DomFixture::SetUp();
    // This setting and the validation run belong to the classes and not to this fixture's objects,
    // so TearDown has to set both back to null or later tests would inherit them.
    PVDocEditor::SetFragmentParser(pvReadMarkupFragment);
    pvInstallValidationRun();
    Load(kMarkup);
    doc = editor.GetDocument()->GetRoot()->FirstElementChild();
    outer = doc->GetFirstChild();
    inner = outer->GetFirstChild();
    para = inner->GetFirstChild();
    ASSERT_EQ(pvCreateAutomationObject<PVSelectionObj>(IID_Selection, selection.PutVoid()), S_OK);
    gActiveEditor = &editor;
    Place(para, 1, 1);
  }
  void TearDown() override {
    gActiveEditor = nullptr;
    selection.Reset();
    PVDocEditor::SetFragmentParser(nullptr);
    PVDocument::SetValidationRun(nullptr);
    DomFixture::TearDown();
  }
  void Place(PVNode* container, PVUInt32 start, PVUInt32 end) { editor.SelectSpan(PVSpan(container, start, end)); }
  Answer Get(const char16_t* member, std::vector<VARIANT> args = {}) {
    return call(selection.Get(), member, std::move(args));
  }
  // The new value goes last, after the arguments that a get would take.
  HRESULT Put(const char16_t* member, std::vector<VARIANT> args) {
    return call(selection.Get(), member, std::move(args), DISPATCH_PROPERTYPUT).hr;
  }
  bool Is(const char16_t* member, std::vector<VARIANT> args = {}) {
    Answer answer = Get(member, std::move(args));
    EXPECT_EQ(answer.hr, S_OK) << pvToUtf8(member);
    // Counts just the exact VARIANT_TRUE, which is -1, as a yes.
    return answer.value.boolVal == VARIANT_TRUE;
  }
  std::u16string Attribute(PVNode* element, const char16_t* name) {
    const PVWChar* value = nullptr;
    // Reads the model itself, so a put is checked without the object that made it. The cast is
    // unchecked: the caller must pass an element that carries attributes.
    static_cast<PVAttrElement*>(element)->GetAttrValueByString(name, editor.GetDocType(), &value);
    return value ? value : u"";
  }

  PVComPtr<IDispatch> selection;
  PVNode* doc = nullptr;
  PVNode* outer = nullptr;
  PVNode* inner = nullptr;
  PVNode* para = nullptr;
  TextArgs str;
};

VARIANT longArg(LONG value) { return pvVariantLong(value); }
VARIANT boolArg(VARIANT_BOOL value) {
  // pvVariantBool supplies the variant's type; the raw value then goes in unconverted, so the
  // object gets exactly the number passed.
  VARIANT v = pvVariantBool(false);
  v.boolVal = value;
  return v;
}

// Null means an empty variant or a BSTR without a pointer; an allocated string of no length
// doesn't count.
bool isNull(const Answer& answer) { return answer.value.vt == VT_EMPTY || (answer.value.vt == VT_BSTR && !answer.value.bstrVal); }

TEST_F(SelectionQueries, NamesOfTheContainerAndItsAncestors) {
  EXPECT_EQ(text(Get(u"ContainerName")), u"para");
  // Index 0 is the container and each step goes one parent up: 1 is inner, 2 is outer, 3 is doc.
  // From 4 on there is no element, and the answer is a null name with S_OK, not an error.
  EXPECT_EQ(text(Get(u"ElementName", {longArg(0)})), text(Get(u"ContainerName")));
  EXPECT_EQ(text(Get(u"ElementName", {longArg(2)})), u"sect");
  EXPECT_EQ(text(Get(u"ElementName", {longArg(3)})), u"doc");
  EXPECT_EQ(text(Get(u"ElementNameNS", {longArg(1)})), u"{}sect");
  EXPECT_EQ(text(Get(u"ContainerNameNS")), u"{}para");
  for (LONG past : {4, 40}) {
    Answer answer = Get(u"ElementName", {longArg(past)});
    EXPECT_EQ(answer.hr, S_OK);
    EXPECT_TRUE(isNull(answer)) << past;
  }
  EXPECT_EQ(text(Get(u"Text")), u"");
  Place(para, 0, 3);
  EXPECT_EQ(text(Get(u"Text")), u"one");
}

TEST_F(SelectionQueries, AttributesOfTheContainerAndOfNamedAncestors) {
  Place(inner, 0, 0);
  EXPECT_EQ(text(Get(u"ContainerAttribute", {str(u"id")})), u"inner");
  Answer unset = Get(u"ContainerAttribute", {str(u"role")});
  EXPECT_EQ(unset.hr, S_OK);
  EXPECT_TRUE(isNull(unset));
  // A declared but unset attribute and an undeclared one answer alike here; elementAttribute below
  // raises an error for an undeclared one.
  EXPECT_TRUE(isNull(Get(u"ContainerAttribute", {str(u"undeclared")})));

  Place(para, 1, 1);
  // The number counts matching ancestors from the inside out, not levels: of the sections, 0 is
  // inner and 1 is outer. With 2 none is left, so the lookup fails.
  EXPECT_EQ(text(Get(u"elementAttribute", {str(u"id"), str(u"sect"), longArg(0)})), u"inner");
  EXPECT_EQ(text(Get(u"elementAttribute", {str(u"id"), str(u"sect"), longArg(1)})), u"outer");
  EXPECT_EQ(text(Get(u"ElementAttributeNS", {str(u""), str(u"id"), str(u""), str(u"sect"), longArg(1)})), u"outer");

  Answer past = Get(u"elementAttribute", {str(u"id"), str(u"sect"), longArg(2)});
  EXPECT_EQ(past.hr, DISP_E_EXCEPTION);
  EXPECT_EQ(past.error, u"Element with name \"sect\" not found.");
  Answer foreign = Get(u"ElementAttributeNS", {str(u""), str(u"id"), str(u"urn:y"), str(u"sect"), longArg(0)});
  EXPECT_EQ(foreign.error, u"Elementwith name \"{urn:y}sect\" not found.");
  Answer missing = Get(u"elementAttribute", {str(u"href"), str(u"sect"), longArg(0)});
  EXPECT_EQ(missing.error, u"Element \"sect\" does not have the attribute \"href\".");
  Answer missingNS = Get(u"ElementAttributeNS", {str(u"urn:a"), str(u"href"), str(u""), str(u"sect"), longArg(0)});
  EXPECT_EQ(missingNS.error, u"Element \"sect\" does not have the attribute \"{urn:a}href\".");

  // The question is whether the document type declares the attribute: role is declared for para
  // though it has no value here, while id belongs to sect.
  EXPECT_TRUE(Is(u"hasAttribute", {str(u"role")}));
  EXPECT_FALSE(Is(u"hasAttribute", {str(u"id")}));
  // The container counts as well as its ancestors, so both sect and para are found; b is a child
  // and isn't.
  EXPECT_TRUE(Is(u"IsParentElement", {str(u"sect")}));
  EXPECT_TRUE(Is(u"IsParentElementNS", {str(u""), str(u"para")}));
  EXPECT_FALSE(Is(u"IsParentElement", {str(u"b")}));
}

TEST_F(SelectionQueries, AttributePutsAreCommandsOfTheEditor) {
  EXPECT_EQ(Put(u"ContainerAttribute", {str(u"role"), str(u"intro")}), S_OK);
  EXPECT_EQ(Attribute(para, u"role"), u"intro");
  EXPECT_EQ(Put(u"ContainerAttribute", {str(u"role"), str(u"")}), S_OK);
  EXPECT_EQ(Attribute(para, u"role"), u"");
  EXPECT_EQ(Put(u"elementAttribute", {str(u"role"), str(u"sect"), longArg(1), str(u"top")}), S_OK);
  EXPECT_EQ(Attribute(outer, u"role"), u"top");
  EXPECT_EQ(Attribute(inner, u"role"), u"");
  // call is used directly because Put passes on the HRESULT but drops the error text.
  Answer refused = call(selection.Get(), u"elementAttribute", {str(u"href"), str(u"sect"), longArg(0), str(u"x")},
                        DISPATCH_PROPERTYPUT);
  EXPECT_EQ(refused.error, u"Element \"sect\" does not have the attribute \"href\".");
  // One 463 for each of the three puts that went through, as the list isn't cleared in between;
  // the refused one sent none.
  EXPECT_EQ(std::count(editor.commands.begin(), editor.commands.end(), 463), 3);
}

TEST_F(SelectionQueries, ValidityAndPermissionQuestions) {
  EXPECT_TRUE(Is(u"IsValid"));
  Place(para, 0, 3);
  EXPECT_TRUE(Is(u"IsValid"));
  // The answers follow the content models: para takes text and b, so sect is turned down, as is
  // nope, which isn't declared.
  EXPECT_TRUE(Is(u"CanInsert", {str(u"b")}));
  EXPECT_FALSE(Is(u"CanInsert", {str(u"sect")}));
  EXPECT_FALSE(Is(u"CanInsert", {str(u"nope")}));
  EXPECT_FALSE(Is(u"CanInsert", {str(u"")}));
  EXPECT_TRUE(Is(u"CanSurround", {str(u"b")}));
  EXPECT_FALSE(Is(u"CanSurround", {str(u"")}));
  EXPECT_TRUE(Is(u"CanInsertText"));
  EXPECT_TRUE(Is(u"CanDelete"));
  Place(para, 1, 1);
  EXPECT_TRUE(Is(u"CanSplitContainer", {str(u"")}));
  EXPECT_TRUE(Is(u"CanSplitContainerNS", {str(u""), str(u"para")}));
  // Changing para to b would put b straight into a sect, which allows just sect and para.
  EXPECT_FALSE(Is(u"CanChange", {str(u"b")}));
  // The fragment parser set in SetUp reads such markup; b fits into para, a sect doesn't.
  EXPECT_TRUE(Is(u"CanPaste", {str(u"<b>x</b>"), boolArg(VARIANT_FALSE)}));
  EXPECT_FALSE(Is(u"CanPaste", {str(u"<sect/>"), boolArg(VARIANT_FALSE)}));
  // A script-language marker makes a text no more pasteable than its plain text.
  const char16_t* script = u"Quenta Script Language JScript:Application.Quit()";
  EXPECT_TRUE(Is(u"CanPaste", {str(script), boolArg(VARIANT_TRUE)}));
  Place(inner, 0, 0);
  EXPECT_FALSE(Is(u"CanPaste", {str(script), boolArg(VARIANT_TRUE)})) << "no text goes between sections";
  Place(para, 1, 1);
  para->SetReadOnly();
  EXPECT_EQ(Is(u"CanPaste", {str(script), boolArg(VARIANT_TRUE)}), Is(u"CanPaste", {str(script), boolArg(VARIANT_FALSE)}))
      << "interpreted or not, the same text";
  EXPECT_TRUE(Is(u"ReadOnly"));
  EXPECT_FALSE(Is(u"CanInsertText"));
  EXPECT_TRUE(editor.commands.empty()) << "questions send no command";

  editor.SetSourceMode(true);
  // Source mode affects the three members differently: IsValid raises an error, ContainerName
  // answers null and hasAttribute still answers.
  Answer plain = Get(u"IsValid");
  EXPECT_EQ(plain.hr, DISP_E_EXCEPTION);
  EXPECT_EQ(plain.error, u"Error: Selection.IsValid is not supported in this view.");
  EXPECT_TRUE(isNull(Get(u"ContainerName")));
  EXPECT_TRUE(Is(u"hasAttribute", {str(u"role")})) << "the document type is asked in any view";
}

TEST_F(SelectionQueries, NodeStatesOfTheContainerChangeOutsideTheHistory) {
  EXPECT_EQ(Put(u"ReadOnlyContainer", {boolArg(VARIANT_TRUE)}), S_OK);
  EXPECT_TRUE(para->HasFlags(kNodeReadOnly));
  EXPECT_TRUE(Is(u"ReadOnlyContainer"));
  EXPECT_EQ(Put(u"ReadOnlyContainer", {longArg(1)}), S_OK);
  EXPECT_FALSE(para->HasFlags(kNodeReadOnly)) << "only -1 sets read-only";

  inner->SetReadOnly();
  // The flag of para itself was cleared above, so this yes comes from its parent: ReadOnly looks
  // at ancestors too.
  EXPECT_TRUE(Is(u"ReadOnly"));
  EXPECT_EQ(Put(u"WritePermittedContainer", {boolArg(VARIANT_TRUE)}), S_OK);
  EXPECT_TRUE(Is(u"WritePermittedContainer"));
  EXPECT_FALSE(Is(u"ReadOnly")) << "an editable island inside a read-only region";
  EXPECT_EQ(Put(u"WritePermittedContainer", {boolArg(VARIANT_FALSE)}), S_OK);
  EXPECT_TRUE(Is(u"ReadOnly"));
  // Lifted so that the remaining states are tested in a writable region.
  inner->ClearReadOnly();

  EXPECT_EQ(Put(u"NonRemovableContainer", {boolArg(VARIANT_TRUE)}), S_OK);
  EXPECT_TRUE(Is(u"NonRemovableContainer"));
  EXPECT_EQ(Put(u"NonRemovableContainer", {longArg(0)}), S_OK);
  EXPECT_FALSE(Is(u"NonRemovableContainer"));

  Place(para->GetFirstChild(), 0, 0);  // inside the b
  EXPECT_EQ(Put(u"HiddenContainer", {boolArg(VARIANT_TRUE)}), S_OK);
  EXPECT_TRUE(para->GetFirstChild()->IsHidden());
  EXPECT_NE(editor.GetSelection()->GetContainer(), para->GetFirstChild()) << "the selection left the hidden node";
  // Hiding moved the selection out, so it has to be put back into b before asking; the put that
  // follows then reaches b again.
  Place(para->GetFirstChild(), 0, 0);
  EXPECT_TRUE(Is(u"hidden"));
  EXPECT_EQ(Put(u"HiddenContainer", {boolArg(VARIANT_FALSE)}), S_OK);
  EXPECT_FALSE(para->GetFirstChild()->IsHidden());

  // The structure view's state: -1 asks for collapsed, 0 for expanded, any
  // other value toggles (a toggle leaves the caret before the node).
  const auto collapsedAfter = [&](LONG value) {
    Place(para, 1, 1);
    EXPECT_EQ(Put(u"SVCollapsedContainer", {longArg(value)}), S_OK);
    // Placed again because a toggle leaves the caret in front of para, where the question would be
    // about inner instead.
    Place(para, 1, 1);
    return Is(u"SVCollapsedContainer");
  };
  Place(para, 1, 1);
  EXPECT_FALSE(Is(u"SVCollapsedContainer"));
  // These calls depend on their order: 0 leaves para expanded, 1 toggles it to collapsed, -1 keeps
  // that, 0 expands it and -1 collapses it again.
  EXPECT_FALSE(collapsedAfter(0)) << "already in the state asked for";
  EXPECT_TRUE(collapsedAfter(1));
  EXPECT_TRUE(collapsedAfter(-1));
  EXPECT_FALSE(collapsedAfter(0));
  EXPECT_TRUE(collapsedAfter(-1));

  EXPECT_TRUE(editor.commands.empty());
  EXPECT_EQ(pvHistoryOf(editor).GetCount(), 0) << "no state change is an undo step";
}

TEST_F(SelectionQueries, WithoutADocumentTheQueriesAnswerEmpty) {
  gActiveEditor = nullptr;
  for (const char16_t* member : {u"CanInsertList", u"CanChangeList"}) {
    Answer list = Get(member);
    // S_FALSE still counts as success for a caller that tests with SUCCEEDED, so such a caller has
    // to look at the object as well.
    EXPECT_EQ(list.hr, S_FALSE) << pvToUtf8(member);
    EXPECT_FALSE(list.get());
  }
  EXPECT_TRUE(isNull(Get(u"ContainerName")));
  EXPECT_FALSE(Is(u"IsValid"));
  EXPECT_FALSE(Is(u"CanInsert", {str(u"b")}));
  EXPECT_FALSE(Is(u"ReadOnlyContainer"));
  EXPECT_EQ(Put(u"ReadOnlyContainer", {boolArg(VARIANT_TRUE)}), S_OK);
  // Without an editor the answer is null, not the error that a missing element brings when there
  // is a document.
  EXPECT_TRUE(isNull(Get(u"elementAttribute", {str(u"id"), str(u"sect"), longArg(0)})));
}

}  // namespace
