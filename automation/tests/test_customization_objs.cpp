// The Customizations object and its four collections over a document type
// whose customization gives paragraphs, the three kinds of list, images
// (one with only an ENTITY source), toggling elements with macros and the
// bold, italic and underline elements.
#include "automation/customization/pvcustomizationobjs.h"

#include "automation/tests/dom_test_support.h"
#include "automation/tests/link_site.h"
#include "base/encoding/pvqname.h"
#include "engine/host/pvdocsite.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "model/customization/pvselector.h"
#include "model/doctype/pvdoctype.h"
#include "platform/com/pvvariant.h"

#include <string>
#include <vector>

namespace {

using namespace domtest;

class Host final : public LinkSiteHost {
public:
  explicit Host(PVDocLink& link) : LinkSiteHost(link, u"book.xml") {}
};

constexpr char kBook[] =
    "<?xml version=\"1.0\"?><!DOCTYPE book ["
    "<!ELEMENT book (para|note|ul|ol|dl|img|graphic)*><!ELEMENT para (#PCDATA|b|i|u|code)*>"
    "<!ELEMENT note (para*)><!ELEMENT ul (lh?, li*)><!ELEMENT ol (lh?, li*)><!ELEMENT dl (dt|dd)*>"
    "<!ELEMENT lh (#PCDATA)><!ELEMENT li (#PCDATA)><!ELEMENT dt (#PCDATA)><!ELEMENT dd (#PCDATA)>"
    "<!ELEMENT img EMPTY><!ATTLIST img src CDATA #IMPLIED height CDATA #IMPLIED width CDATA #IMPLIED alt CDATA #IMPLIED>"
    "<!ELEMENT graphic EMPTY><!ATTLIST graphic fileref ENTITY #IMPLIED>"
    "<!ELEMENT b (#PCDATA)><!ELEMENT i (#PCDATA)><!ELEMENT u (#PCDATA)><!ELEMENT code (#PCDATA)>]>"
    "<book><para>x</para></book>";

PVQName any(const char16_t* name) { return PVQName(u"*", name); }

class CustomizationObjs : public DomFixture {
protected:
  void SetUp() override {
    DomFixture::SetUp();
    Load(kBook);
    PVDocType& doctype = *editor.GetDocType();
    doctype.AddParagraph(PVSelector(any(u"para")));
    doctype.AddParagraph(PVSelector(any(u"para"), {any(u"note")}));
    doctype.AddListElement(0, PVSelector(any(u"ul")), any(u"lh"), any(u"li"));
    doctype.AddListElement(1, PVSelector(any(u"ol")), any(u"lh"), any(u"li"));
    doctype.AddListElement(2, PVSelector(any(u"dl")), any(u"dt"), any(u"dd"));
    doctype.AddImage(PVSelector(any(u"img")), u"src", nullptr, u"height", u"width", u"alt", true);
    doctype.AddImage(PVSelector(any(u"graphic")), nullptr, u"fileref", nullptr, nullptr, nullptr, true);
    doctype.AddMacroElement(any(u"code"), u"Toggle Code");
    doctype.SetBoldElement(any(u"b"));
    doctype.SetItalicElement(any(u"i"));
    Answer made = call(Document(), u"Customizations");
    ASSERT_EQ(made.hr, S_OK);
    customizations = std::move(made.node);
  }
  PVComPtr<IDispatch> Collection(const char16_t* member) {
    Answer made = call(customizations.Get(), member);
    EXPECT_EQ(made.hr, S_OK);
    return std::move(made.node);
  }
  // The item's texts by member name; "null" for a null item.
  std::vector<std::string> Item(const char16_t* collection, LONG index, std::vector<const char16_t*> members) {
    Answer item = call(Collection(collection).Get(), u"item", {pvVariantLong(index)});
    EXPECT_EQ(item.hr, S_OK);
    if (!item.node) return {"null"};
    std::vector<std::string> texts;
    for (const char16_t* member : members) {
      Answer text = call(item.node.Get(), member);
      texts.push_back(text.value.vt == VT_BSTR ? pvToUtf8(pvBstrView(text.value.bstrVal))
                                               : std::to_string(text.value.lVal));
    }
    return texts;
  }

  Host host{link};
  PVEngineBase engine{&host};
  PVComPtr<IDispatch> customizations;
};

using Texts = std::vector<std::string>;

TEST_F(CustomizationObjs, CountsAndItemsOfEachRole) {
  const struct {
    const char16_t* collection;
    LONG count;
  } counts[] = {{u"Paragraphs", 2}, {u"Lists", 3}, {u"Images", 2}, {u"TogglingElements", 1}};
  for (const auto& c : counts)
    EXPECT_EQ(call(Collection(c.collection).Get(), u"count").value.lVal, c.count) << pvToUtf8(c.collection);

  const std::vector<const char16_t*> list = {u"name", u"type", u"ListHeader", u"ListItem", u"Term", u"Definition"};
  const std::vector<const char16_t*> image = {u"name", u"Source", u"Height", u"Width", u"AltText"};
  const struct {
    const char* what;
    const char16_t* collection;
    LONG index;
    std::vector<const char16_t*> members;
    Texts texts;
  } cases[] = {
      {"a paragraph anywhere", u"Paragraphs", 0, {u"name", u"Parent"}, {"para", ""}},
      {"a paragraph in a note", u"Paragraphs", 1, {u"name", u"Parent"}, {"para", "note"}},
      {"past the paragraphs", u"Paragraphs", 2, {u"name"}, {"null"}},
      {"below 0", u"Paragraphs", -1, {u"name"}, {"null"}},
      {"a bulleted list", u"Lists", 0, list, {"ul", "0", "lh", "li", "", ""}},
      {"a numbered list", u"Lists", 1, list, {"ol", "1", "lh", "li", "", ""}},
      {"a definition list", u"Lists", 2, list, {"dl", "2", "", "", "dt", "dd"}},
      {"an image", u"Images", 0, image, {"img", "src", "height", "width", "alt"}},
      {"an image with only an ENTITY source", u"Images", 1, image, {"graphic", "fileref", "", "", ""}},
      {"past the images", u"Images", 2, image, {"null"}},
      {"a toggling element", u"TogglingElements", 0, {u"name", u"MacroName"}, {"code", "Toggle Code"}},
      {"past the toggling elements", u"TogglingElements", 1, {u"name"}, {"null"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Item(c.collection, c.index, c.members), c.texts) << c.what;
}

TEST_F(CustomizationObjs, StyleElementsAreNullWhenUnset) {
  PVComPtr<IDispatch> toggling = Collection(u"TogglingElements");
  Answer bold = call(toggling.Get(), u"Bold");
  ASSERT_EQ(bold.value.vt, VT_BSTR);
  EXPECT_EQ(std::u16string(pvBstrView(bold.value.bstrVal)), u"b");
  EXPECT_EQ(call(toggling.Get(), u"Underline").value.vt, VT_NULL) << "null, not the empty text";
}

TEST_F(CustomizationObjs, WithoutADocumentTypeEveryCollectionFails) {
  const struct {
    const char16_t* collection;
    const char16_t* error;
  } cases[] = {
      {u"Paragraphs", u"Error: invalid paragraphs object."},
      {u"Lists", u"Error: invalid lists object."},
      {u"Images", u"Error: invalid images object."},
      {u"TogglingElements", u"Error: invalid toggling elements object."},
  };
  editor.SetSourceMode(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(pvToUtf8(c.collection));
    PVComPtr<IDispatch> collection = Collection(c.collection);
    ASSERT_TRUE(collection) << "the plain-text view still hands out collections";
    for (const char16_t* member : {u"count", u"item"}) {
      Answer answer = member == std::u16string_view(u"item") ? call(collection.Get(), member, {pvVariantLong(0)})
                                                            : call(collection.Get(), member);
      EXPECT_EQ(answer.hr, DISP_E_EXCEPTION) << pvToUtf8(member);
      EXPECT_EQ(answer.error, c.error);
    }
  }
  editor.SetSourceMode(false);

  PVComPtr<IDispatch> kept = Collection(u"Lists");
  Close();
  EXPECT_EQ(call(kept.Get(), u"count").error, u"Error: invalid lists object.") << "its document closed";
  Answer closed = call(customizations.Get(), u"Lists");
  EXPECT_EQ(closed.error, u"Error: Invalid customizations object");
}

}  // namespace
