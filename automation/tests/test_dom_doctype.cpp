// The document type object and its entity and notation maps.
#include "automation/dom/pvdomdocumenttypeobj.h"
#include "automation/tests/dom_test_support.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvreplacement.h"
#include "platform/com/pvsafearray.h"

using domtest::Answer;
using domtest::call;
using domtest::text;

namespace {

// The tests count on the order and number of these declarations: four element types, three
// entities and two notations. The entities take three forms: logo is unparsed with a notation,
// corp is internal, and chap has a public id. There is no white space between title and para, so
// that the next sibling of title is para itself.
const char* const kTypedMarkup =
    "<?xml version=\"1.0\"?><!DOCTYPE book ["
    "<!ELEMENT book (title, para*)>"
    "<!ATTLIST book lang CDATA \"en\" status (draft|final) #REQUIRED>"
    "<!ELEMENT title (#PCDATA)>"
    "<!ELEMENT para (#PCDATA|title)*>"
    "<!ELEMENT image EMPTY>"
    "<!ATTLIST image src ENTITY #IMPLIED>"
    "<!NOTATION gif SYSTEM \"image/gif\">"
    "<!NOTATION png SYSTEM \"image/png\">"
    "<!ENTITY logo SYSTEM \"logo.gif\" NDATA gif>"
    "<!ENTITY corp \"Quenta Ltd\">"
    "<!ENTITY chap PUBLIC \"-//Q//Chapter//EN\" \"chap.xml\">"
    "]><book status=\"draft\"><title>T</title><para>&corp;</para></book>";

// Copies the texts out of an array answer. An answer that is not an array of variants gives an
// empty list, as an array without elements does, and an element that is not text becomes a
// question mark so that it keeps its place.
std::vector<std::u16string> names(const Answer& answer) {
  std::vector<std::u16string> out;
  if (answer.value.vt != (VT_ARRAY | VT_VARIANT)) return out;
  // These bounds make the loop run zero times if reading the real ones fails.
  LONG low = 0, high = -1;
  SafeArrayGetLBound(answer.value.parray, 1, &low);
  SafeArrayGetUBound(answer.value.parray, 1, &high);
  for (LONG i = low; i <= high; ++i) {
    VARIANT item;
    VariantInit(&item);
    // Gives a copy that the caller owns, so the text is taken first and VariantClear then frees
    // the copy.
    SafeArrayGetElement(answer.value.parray, &i, &item);
    out.push_back(item.vt == VT_BSTR ? std::u16string(pvBstrView(item.bstrVal)) : u"?");
    VariantClear(&item);
  }
  return out;
}

class DomDocTypeTest : public domtest::DomFixture {
protected:
  void SetUp() override {
    DomFixture::SetUp();
    Load(kTypedMarkup);
    // Fetched once after loading and kept for the whole test, also across a change of view or a
    // close.
    type = call(Document(), u"doctype");
  }
  Answer Ask(const char16_t* member, std::vector<VARIANT> args = {}) { return call(type.get(), member, std::move(args)); }
  domtest::TextArgs str;
  Answer type;
};

TEST_F(DomDocTypeTest, QuestionsAboutElementTypesAndAttributes) {
  ASSERT_TRUE(type.get());
  // 10 is the DOM's number for a document type node; entities (6) and notations (12) are checked
  // the same way further down.
  EXPECT_EQ(call(type.get(), u"nodeType").value.lVal, 10);
  EXPECT_EQ(text(Ask(u"name")), u"book");
  EXPECT_EQ(text(call(type.get(), u"nodeName")), u"book");
  EXPECT_FALSE(Ask(u"firstChild").get());
  EXPECT_EQ(Ask(u"cloneNode", {pvVariantBool(true)}).error, u"Error: unable to clone a document-type node.");
  EXPECT_EQ(names(Ask(u"elementTypes")), (std::vector<std::u16string>{u"book", u"title", u"para", u"image"}));
  // The index counts from 0 in declaration order, so 1 is title, and 4 is one past image and gives
  // empty text.
  EXPECT_EQ(text(Ask(u"elementType", {pvVariantLong(1)})), u"title");
  EXPECT_EQ(text(Ask(u"elementType", {pvVariantLong(4)})), u"");
  EXPECT_EQ(Ask(u"hasElementType", {str(u"para")}).value.boolVal, VARIANT_TRUE);
  EXPECT_EQ(Ask(u"hasElementType", {str(u"PARA")}).value.boolVal, VARIANT_FALSE);
  EXPECT_EQ(names(Ask(u"elementAttributes", {str(u"book")})), (std::vector<std::u16string>{u"lang", u"status"}));
  EXPECT_EQ(names(Ask(u"elementAttributes", {str(u"nothing")})), std::vector<std::u16string>{});

  // The numbers follow from the markup. lang is CDATA (0) with a plain default (2), status is an
  // enumeration (9) and #REQUIRED (1), src is ENTITY (4) and #IMPLIED (0). An undeclared attribute
  // gives -1 for both, and an attribute without a default value gives empty text.
  struct Row {
    const char16_t* element;
    const char16_t* attribute;
    LONG type;
    LONG defaultType;
    const char16_t* defaultValue;
  };
  for (const Row& row : {Row{u"book", u"lang", 0, 2, u"en"}, Row{u"book", u"status", 9, 1, u""},
                         Row{u"image", u"src", 4, 0, u""}, Row{u"book", u"none", -1, -1, u""}}) {
    EXPECT_EQ(Ask(u"attributeType", {str(row.element), str(row.attribute)}).value.lVal, row.type);
    EXPECT_EQ(Ask(u"attributeDefaultType", {str(row.element), str(row.attribute)}).value.lVal, row.defaultType);
    EXPECT_EQ(text(Ask(u"attributeDefaultValue", {str(row.element), str(row.attribute)})), row.defaultValue);
  }
  EXPECT_EQ(names(Ask(u"enumeratedAttributeTypes", {str(u"book"), str(u"status")})),
            (std::vector<std::u16string>{u"draft", u"final"}));
  EXPECT_EQ(text(Ask(u"enumeratedAttributeType", {str(u"book"), str(u"status"), pvVariantLong(1)})), u"final");
  // image is EMPTY and gives 2, para has mixed content and gives 0, and an undeclared element
  // gives -1.
  EXPECT_EQ(Ask(u"elementContentType", {str(u"image")}).value.lVal, 2);
  EXPECT_EQ(Ask(u"elementContentType", {str(u"para")}).value.lVal, 0);
  EXPECT_EQ(Ask(u"elementContentType", {str(u"nothing")}).value.lVal, -1);
  // Here the parent comes first and the child second; hasParentElementType takes them the other
  // way round, so title inside para is asked as title, para.
  EXPECT_EQ(Ask(u"hasChildElementType", {str(u"book"), str(u"para")}).value.boolVal, VARIANT_TRUE);
  EXPECT_EQ(Ask(u"hasChildElementType", {str(u"para"), str(u"book")}).value.boolVal, VARIANT_FALSE);
  EXPECT_EQ(Ask(u"hasParentElementType", {str(u"title"), str(u"para")}).value.boolVal, VARIANT_TRUE);
}

TEST_F(DomDocTypeTest, AdditionsMakeNewElementsAndAttributesValid) {
  EXPECT_EQ(Ask(u"addElement", {str(u"book")}).error, u"Error: element already defined.");
  EXPECT_EQ(Ask(u"addElement", {str(u"sidebar")}).hr, S_OK);
  EXPECT_EQ(Ask(u"hasElementType", {str(u"sidebar")}).value.boolVal, VARIANT_TRUE);
  // An element added by name alone has content type 3, unlike the declared EMPTY and mixed
  // elements.
  EXPECT_EQ(Ask(u"elementContentType", {str(u"sidebar")}).value.lVal, 3);
  EXPECT_EQ(Ask(u"addElement", {str(u"sidebar")}).error, u"Error: element already defined.");
  EXPECT_EQ(Ask(u"addAttribute", {str(u"nothing"), str(u"x")}).error, u"Error: unknown element.");
  EXPECT_EQ(Ask(u"addAttribute", {str(u"book"), str(u"lang")}).error, u"Error: attribute exists.");
  // Type 0 and default type 2 are the codes that lang has in the first test, CDATA with a default
  // value, and the last argument is that value.
  EXPECT_EQ(Ask(u"addAttribute", {str(u"sidebar"), str(u"role"), str(u"help"), pvVariantLong(0), pvVariantLong(2),
                                  str(u"aside")}).hr,
            S_OK);
  EXPECT_EQ(text(Ask(u"attributeDefaultValue", {str(u"sidebar"), str(u"role")})), u"aside");
  EXPECT_EQ(Ask(u"addElementToInclusions", {str(u"sidebar"), str(u"nothing")}).error, u"Error: invalid element name.");
  // the new element is one the document can make
  Answer made = call(Document(), u"createElement", {str(u"sidebar")});
  EXPECT_EQ(made.hr, S_OK);
  // The default declared through addAttribute reaches the new element without being set on it.
  EXPECT_EQ(text(call(made.get(), u"getAttribute", {str(u"role")})), u"aside");
}

TEST_F(DomDocTypeTest, EntityAndNotationMapsAreReadOnlySnapshots) {
  Answer entities = Ask(u"entities");
  ASSERT_TRUE(entities.get());
  EXPECT_EQ(call(entities.get(), u"length").value.lVal, 3);
  Answer logo = call(entities.get(), u"getNamedItem", {str(u"logo")});
  ASSERT_TRUE(logo.get());
  EXPECT_EQ(call(logo.get(), u"nodeType").value.lVal, 6);
  EXPECT_EQ(text(call(logo.get(), u"nodeName")), u"logo");
  EXPECT_EQ(text(call(logo.get(), u"systemId")), u"logo.gif");
  EXPECT_EQ(text(call(logo.get(), u"notationName")), u"gif");
  Answer chap = call(entities.get(), u"getNamedItem", {str(u"chap")});
  EXPECT_EQ(text(call(chap.get(), u"publicId")), u"-//Q//Chapter//EN");
  // corp is an internal entity and has no system id, so the answer is empty text.
  EXPECT_EQ(text(call(call(entities.get(), u"getNamedItem", {str(u"corp")}).get(), u"systemId")), u"");
  EXPECT_FALSE(call(entities.get(), u"getNamedItem", {str(u"LOGO")}).get());
  // The map refuses removal in two ways: with an error text from removeNamedItem and with
  // E_NOTIMPL from the namespace form.
  EXPECT_EQ(call(entities.get(), u"removeNamedItem", {str(u"logo")}).error, u"Error: No modifications allowed.");
  EXPECT_EQ(call(entities.get(), u"removeNamedItemNS", {str(u""), str(u"logo")}).hr, E_NOTIMPL);
  EXPECT_FALSE(call(entities.get(), u"getNamedItemNS", {str(u""), str(u"logo")}).get());
  EXPECT_EQ(call(logo.get(), u"cloneNode", {pvVariantBool(false)}).error, u"Error: unable to clone an entity node.");
  // An entity raises an error for firstChild but hands out an empty list for childNodes, whereas
  // the notation below answers firstChild with no object.
  EXPECT_EQ(call(logo.get(), u"firstChild").error, u"Error: node invalid.");
  Answer none = call(logo.get(), u"childNodes");
  ASSERT_EQ(none.hr, S_OK) << pvToUtf8(none.error);
  EXPECT_EQ(call(none.get(), u"length").value.lVal, 0);
  EXPECT_FALSE(call(none.get(), u"item", {pvVariantLong(0)}).get());
  EXPECT_EQ(call(logo.get(), u"appendChild", {domtest::arg(logo.get())}).error, u"Error: No modifications allowed.");

  Answer notations = Ask(u"notations");
  EXPECT_EQ(call(notations.get(), u"length").value.lVal, 2);
  Answer png = call(notations.get(), u"item", {pvVariantLong(1)});
  EXPECT_EQ(text(call(png.get(), u"nodeName")), u"png");
  EXPECT_EQ(text(call(png.get(), u"systemId")), u"image/png");
  EXPECT_EQ(text(call(png.get(), u"publicId")), u"");
  EXPECT_EQ(call(png.get(), u"nodeType").value.lVal, 12);
  EXPECT_FALSE(call(png.get(), u"firstChild").get());
  EXPECT_EQ(call(png.get(), u"cloneNode", {pvVariantBool(false)}).error, u"Error: unable to clone a notation node.");

  // a map kept by the script follows a declaration made after it was read
  ASSERT_EQ(call(Document(), u"DeclareTextEntity", {str(u"aaa"), str(u"new text"), pvVariantLong(0)}).hr, S_OK);
  EXPECT_EQ(call(entities.get(), u"length").value.lVal, 4);
  EXPECT_TRUE(call(entities.get(), u"getNamedItem", {str(u"aaa")}).get());
}

TEST_F(DomDocTypeTest, ThePlainTextViewAnswersEmptyValues) {
  // In this view the same object answers with empty values instead of errors, and addElement
  // reports success. The check after switching back shows that sidebar was not declared.
  editor.SetSourceMode(true);
  EXPECT_EQ(Ask(u"name").value.vt, VT_BSTR);
  EXPECT_EQ(text(Ask(u"name")), u"");
  EXPECT_EQ(names(Ask(u"elementTypes")), std::vector<std::u16string>{});
  EXPECT_EQ(Ask(u"hasElementType", {str(u"book")}).value.boolVal, VARIANT_FALSE);
  EXPECT_EQ(Ask(u"addElement", {str(u"sidebar")}).hr, S_OK);
  EXPECT_EQ(call(Ask(u"entities").get(), u"length").value.lVal, 0);
  editor.SetSourceMode(false);
  EXPECT_EQ(Ask(u"hasElementType", {str(u"sidebar")}).value.boolVal, VARIANT_FALSE);
  Close();
  // After the close the maps fail with an error, unlike in the plain text view, where entities
  // gave an empty map.
  EXPECT_EQ(Ask(u"entities").error, u"Error: unable to retrieve entities.");
  EXPECT_EQ(Ask(u"notations").error, u"Error: unable to retrieve notations.");
}

}  // namespace

namespace {

// NewDocumentType: the document being opened, while its open operation runs
// the DTD-opened notifications; nothing at other times.
TEST_F(DomDocTypeTest, NewDocumentTypeWorksOnTheDocumentBeingOpened) {
  // No document is being opened here, so the object has nothing to work on: its list of element
  // types is empty, yet an addition still reports success.
  PVComPtr<IDispatch> outside;
  ASSERT_EQ(pvGiveNewDocumentType(outside.Put()), S_OK);
  EXPECT_EQ(names(call(outside.Get(), u"elementTypes")), std::vector<std::u16string>{});
  EXPECT_EQ(call(outside.Get(), u"addElement", {str(u"sidebar")}).hr, S_OK);
  {
    // Names the document being opened until the closing brace; the object made inside the block
    // works on it.
    const PVNewDocumentTypeScope opening(editor.GetDocument());
    PVComPtr<IDispatch> fresh;
    ASSERT_EQ(pvGiveNewDocumentType(fresh.Put()), S_OK);
    EXPECT_EQ(text(call(fresh.Get(), u"name")), u"book");
    EXPECT_EQ(call(fresh.Get(), u"addElement", {str(u"sidebar")}).hr, S_OK);
    EXPECT_EQ(call(fresh.Get(), u"addAttribute", {str(u"sidebar"), str(u"role")}).hr, S_OK);
    // The entity map cannot be had in this phase, although the name and the additions work.
    EXPECT_EQ(call(fresh.Get(), u"entities").error, u"Error: unable to retrieve entities.");
  }
  // type was made before the block and still sees the additions, since both objects work on the
  // same document's declarations.
  EXPECT_EQ(Ask(u"hasAttribute", {str(u"sidebar"), str(u"role")}).value.boolVal, VARIANT_TRUE);
  Answer made = call(Document(), u"createElement", {str(u"sidebar")});
  EXPECT_EQ(call(made.get(), u"setAttribute", {str(u"role"), str(u"aside")}).hr, S_OK);
}

}  // namespace

namespace {

TEST_F(DomDocTypeTest, AnInPlaceControlOverrideIsFoundBeforeTheCustomizations) {
  EXPECT_EQ(Ask(u"addInPlaceControlOverride", {str(u"nothing"), str(u"A.B"), str(u"ab")}).error,
            u"Error: unknown element.");
  ASSERT_EQ(Ask(u"addInPlaceControlOverride", {str(u"para"), str(u"Pick.Control"), str(u"pick"), str(u"data")}).hr, S_OK);
  // Goes from the root to book, then to its first child title, then to the next sibling, para.
  PVNode* para = editor.GetDocument()->GetRoot()->FirstElementChild()->FirstElementChild()->GetNext();
  PVReplacement* found = editor.GetDocument()->GetDocType()->FindReplacement(para, nullptr, -1, -1);
  ASSERT_NE(found, nullptr);
  // Must hold before the static_cast below, which checks nothing itself; the ASSERT ends the test
  // if the replacement is of another kind.
  ASSERT_EQ(found->GetReplacementKind(), PVReplacement::kControl);
  const PVOcxReplacementData& control = static_cast<PVOcxReplacement*>(found)->GetData();
  EXPECT_EQ(control.progId, u"Pick.Control");
  EXPECT_EQ(control.macroPrefix, u"pick");
  EXPECT_EQ(control.userData, u"data");
}

}  // namespace
