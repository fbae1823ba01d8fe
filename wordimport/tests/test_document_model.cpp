// The object model over documents: positions, revisions, styles, links,
// fields, notes, pictures, searches, and what it does not offer.
#include "platform/com/pvbstr.h"
#include "platform/text/pvutf.h"
#include "wordimport/model/pvwordpictureslot.h"
#include "wordimport/tests/wordtestsupport.h"
#include "wordimport/walker/pvwordcall.h"

#include <gtest/gtest.h>

using namespace wordtest;

namespace {

VARIANT text(const std::u16string& value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_BSTR;
  v.bstrVal = pvAllocBstr(value);
  return v;
}

class DocumentModel : public testing::Test {
protected:
  // Each call writes the same file name in the test's folder, so a second call replaces the first
  // document's file. A failed open is recorded here, but the null pointer is still returned;
  // callers assert on it before using it.
  PVComPtr<IDispatch> Open(const DocxParts& parts) {
    PVComPtr<IDispatch> document = openDocument(writeDocx(folder_.path(), "model.docx", parts));
    EXPECT_TRUE(document);
    return document;
  }
  // The temporary that holds Content lives until the end of the full expression, so its raw
  // pointer stays valid while Text is read.
  static std::u16string ContentText(IDispatch* document) {
    return pvWordText(pvWordObject(document, u"Content").Get(), u"Text");
  }
  // The index counts from 1, as in Word's collections.
  static PVComPtr<IDispatch> Item(IDispatch* object, const char16_t* collection, LONG index) {
    return pvWordObject(pvWordObject(object, collection).Get(), u"Item", {pvWordLongArg(index)});
  }
  TempFolder folder_;
};

// Word's counting: marks take positions, a field's code does not, a
// surrogate pair counts two, deleted text is gone and inserted text kept.
TEST_F(DocumentModel, TheTextCountsAsTheWordProcessorDoes) {
  // The expected texts are UTF-16. The surrogate pair case has five units: one for a, two for the
  // pair, one for z and one for the paragraph mark. In the table case the cell ends with \r\a, the
  // row adds another \r\a, and the empty paragraph after the table gives the last \r, six units in
  // all.
  struct Case {
    const char* name;
    std::string body;
    std::u16string text;
  } cases[] = {
      {"paragraph marks", "<w:p><w:r><w:t>ab</w:t></w:r></w:p><w:p/>", u"ab\r\r"},
      {"surrogate pair", "<w:p><w:r><w:t>a\xF0\x9F\x98\x80z</w:t></w:r></w:p>", u"a\U0001F600z\r"},
      {"revisions accepted",
       "<w:p><w:r><w:t>keep </w:t></w:r><w:del><w:r><w:delText>gone </w:delText></w:r></w:del>"
       "<w:ins><w:r><w:t>added</w:t></w:r></w:ins></w:p>",
       u"keep added\r"},
      {"field code not text",
       "<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> PAGE </w:instrText></w:r>"
       "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>7</w:t></w:r>"
       "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>",
       u"7\r"},
      {"list label not text",
       "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr><w:r><w:t>item</w:t></w:r></w:p>",
       u"item\r"},
      {"cells and row ends", "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>x</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p/>",
       u"x\r\a\r\a\r"},
      {"tabs and breaks", "<w:p><w:r><w:t>a</w:t><w:tab/><w:t>b</w:t><w:br/><w:t>c</w:t></w:r></w:p>", u"a\tb\vc\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PVComPtr<IDispatch> document = Open({c.body});
    // Leaves the whole test, not just this case, because the next line would use a null document.
    // Wrong texts are only recorded, so the remaining cases still run.
    ASSERT_TRUE(document);
    EXPECT_EQ(ContentText(document.Get()), c.text);
  }
}

// Bold is set only in Strong and italic only in Stronger, which is based on it. The run names just
// Stronger, so it is bold only if the lookup goes on into the base style.
TEST_F(DocumentModel, RunFormattingComesThroughTheStylesBases) {
  const std::string styles =
      R"(<w:style w:type="character" w:styleId="Strong"><w:name w:val="Strong"/><w:rPr><w:b/></w:rPr></w:style>)"
      R"(<w:style w:type="character" w:styleId="Stronger"><w:name w:val="Stronger"/><w:basedOn w:val="Strong"/>)"
      R"(<w:rPr><w:i/></w:rPr></w:style>)";
  PVComPtr<IDispatch> document =
      Open({R"(<w:p><w:r><w:t>plain </w:t></w:r><w:r><w:rPr><w:rStyle w:val="Stronger"/></w:rPr><w:t>both</w:t></w:r></w:p>)",
            styles});
  ASSERT_TRUE(document);
  // The text is "plain both" and a mark: "plain " takes positions 0 to 5 and "both" 6 to 9. The
  // end of a range is exclusive, hence 10.
  PVComPtr<IDispatch> range = pvWordObject(document.Get(), u"Range", {pvWordLongArg(6), pvWordLongArg(10)});
  PVComPtr<IDispatch> font = pvWordObject(range.Get(), u"Font");
  // Word's True is -1, not 1.
  EXPECT_EQ(pvWordLong(font.Get(), u"Bold"), -1);
  EXPECT_EQ(pvWordLong(font.Get(), u"Italic"), -1);
  PVComPtr<IDispatch> mixed = pvWordObject(document.Get(), u"Range", {pvWordLongArg(0), pvWordLongArg(10)});
  // This range covers plain and bold text, for which Word answers wdUndefined, 9999999, instead of
  // true or false.
  EXPECT_EQ(pvWordLong(pvWordObject(mixed.Get(), u"Font").Get(), u"Bold"), 9999999);
  // A search for the named style finds its run.
  PVComPtr<IDispatch> search = pvWordObject(pvWordObject(document.Get(), u"Paragraphs").Get(), u"Item", {pvWordLongArg(1)});
  // A successful Execute moves the range that the Find object came from onto the match. The result
  // is therefore read from found, and the search starts from a duplicate of the paragraph's range.
  PVComPtr<IDispatch> found = pvWordObject(pvWordObject(search.Get(), u"Range").Get(), u"Duplicate");
  PVComPtr<IDispatch> find = pvWordObject(found.Get(), u"Find");
  pvWordPut(find.Get(), u"Style", text(u"Stronger"));
  EXPECT_TRUE(pvWordBool(find.Get(), u"Execute"));
  EXPECT_EQ(pvWordText(found.Get(), u"Text"), u"both");
}

TEST_F(DocumentModel, LinksFieldsNotesAndPicturesAreObjectsOfTheirRanges) {
  const std::string body =
      R"(<w:p><w:hyperlink r:id="rIdLink"><w:r><w:t>out</w:t></w:r></w:hyperlink>)"
      R"(<w:hyperlink w:anchor="mark"><w:r><w:t>in</w:t></w:r></w:hyperlink>)"
      R"(<w:fldSimple w:instr=" TA \l &quot;Case&quot; "><w:r><w:t>ta</w:t></w:r></w:fldSimple>)"
      R"(<w:r><w:footnoteReference w:id="2"/></w:r>)"
      R"(<w:r><w:drawing><wp:inline><wp:extent cx="254000" cy="127000"/><a:graphic><a:graphicData>)"
      R"(<a:blip r:embed="rIdPic"/></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>)";
  PVComPtr<IDispatch> document =
      Open({body, "",
            R"(<Relationship Id="rIdLink" Type="hyperlink" Target="http://example.org/x" TargetMode="External"/>)"
            R"(<Relationship Id="rIdPic" Type="image" Target="media/p.png"/>)",
            R"(<w:footnote w:id="2"><w:p><w:r><w:t>Note two.</w:t></w:r></w:p></w:footnote>)",
            {{"word/media/p.png", std::string("\x89PNG\r\n", 6)}}});
  ASSERT_TRUE(document);
  PVComPtr<IDispatch> content = pvWordObject(document.Get(), u"Content");
  // The positions are "out" 0 to 2, "in" 3 to 4, "ta" 5 to 6, the note reference \x02 at 7, the
  // picture \x01 at 8 and the paragraph mark at 9. The field contributes its result only, so its
  // code shifts nothing.
  EXPECT_EQ(pvWordText(content.Get(), u"Text"), u"outinta\x02\x01\r");
  PVComPtr<IDispatch> outside = Item(content.Get(), u"Hyperlinks", 1);
  EXPECT_EQ(pvWordText(outside.Get(), u"Address"), u"http://example.org/x");
  EXPECT_EQ(pvWordText(outside.Get(), u"TextToDisplay"), u"out");
  // A link to a place inside the document has its anchor in SubAddress; the outside link above has
  // its target in Address.
  EXPECT_EQ(pvWordText(Item(content.Get(), u"Hyperlinks", 2).Get(), u"SubAddress"), u"mark");
  PVComPtr<IDispatch> field = Item(content.Get(), u"Fields", 1);
  // 74 is Word's wdFieldTOAEntry, the type of a TA field.
  EXPECT_EQ(pvWordLong(field.Get(), u"Type"), 74);
  // The code comes back with its surrounding blanks kept and the &quot; entities resolved to plain
  // quotes.
  EXPECT_EQ(pvWordText(pvWordObject(field.Get(), u"Code").Get(), u"Text"), u" TA \\l \"Case\" ");
  PVComPtr<IDispatch> note = Item(content.Get(), u"Footnotes", 1);
  // The note is item 1 although its w:id is 2: the index is the place in the collection, not the
  // id in the file. Start agrees with the reference's position 7 in the text above.
  EXPECT_EQ(pvWordLong(pvWordObject(note.Get(), u"Reference").Get(), u"Start"), 7);
  EXPECT_EQ(pvWordText(pvWordObject(note.Get(), u"Range").Get(), u"Text"), u"Note two.\r");
  PVComPtr<IDispatch> picture = Item(content.Get(), u"InlineShapes", 1);
  PVWordValue width;
  pvWordInvoke(picture.Get(), u"Width", DISPATCH_PROPERTYGET, {}, &width);
  // The extent is in EMU, 12700 to a point, so 254000 gives 20 points. Reading fltVal directly
  // relies on the model answering with a VT_R4.
  EXPECT_FLOAT_EQ(width.Get().fltVal, 20.0f);
  // A picture is copied into the import's own slot, never the clipboard.
  pvWordInvoke(pvWordObject(picture.Get(), u"Range").Get(), u"CopyAsPicture", DISPATCH_METHOD, {}, nullptr);
  EXPECT_EQ(pvWordPictureSlot().mediaType, "image/png");
  EXPECT_EQ(pvWordPictureSlot().bytes, std::string("\x89PNG\r\n", 6));
}

// Outside targets are kept as text: nothing is fetched, and a linked
// picture puts nothing in the picture slot.
TEST_F(DocumentModel, ALinkedPictureIsKeptAsItsTarget) {
  const std::string body =
      R"(<w:p><w:r><w:drawing><wp:inline><wp:extent cx="12700" cy="12700"/><a:graphic><a:graphicData>)"
      R"(<a:blip r:link="rIdFar"/></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>)";
  PVComPtr<IDispatch> document =
      Open({body, "", R"(<Relationship Id="rIdFar" Type="image" Target="http://127.0.0.1:9/p.png" TargetMode="External"/>)"});
  ASSERT_TRUE(document);
  PVComPtr<IDispatch> content = pvWordObject(document.Get(), u"Content");
  PVComPtr<IDispatch> picture = pvWordObject(pvWordObject(content.Get(), u"InlineShapes").Get(), u"Item", {pvWordLongArg(1)});
  // The slot is filled beforehand so that finding it empty afterwards proves the copy cleared it.
  // Otherwise a script could save the previous picture in place of the linked one.
  pvWordPictureSlot() = {"image/png", "old"};
  pvWordInvoke(pvWordObject(picture.Get(), u"Range").Get(), u"CopyAsPicture", DISPATCH_METHOD, {}, nullptr);
  EXPECT_TRUE(pvWordPictureSlot().mediaType.empty());
  EXPECT_TRUE(pvWordPictureSlot().bytes.empty());
}

TEST_F(DocumentModel, AMemberOutsideTheModelIsNotFound) {
  PVComPtr<IDispatch> document = Open({"<w:p/>"});
  ASSERT_TRUE(document);
  // GetIDsOfNames takes non-const string pointers, so the name is kept in a string whose buffer is
  // writable.
  std::u16string name = u"SaveAs";
  LPOLESTR names[] = {name.data()};
  DISPID id = 0;
  EXPECT_EQ(document->GetIDsOfNames(IID_NULL, names, 1, 0, &id), DISP_E_UNKNOWNNAME);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  // A caller can skip the name lookup and invoke an id directly, so an id the model does not serve
  // has to be refused here too, with its own code.
  EXPECT_EQ(document->Invoke(4242, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND);
  // A missing style fails with the word processor's own code and a text.
  try {
    pvWordObject(pvWordObject(document.Get(), u"Styles").Get(), u"Item", {text(u"Nowhere")});
    // Reached only if the lookup did not throw; without it, a style wrongly found would let the
    // test pass.
    ADD_FAILURE() << "the style was found";
  } catch (const PVWordCallFailure& failure) {
    // HRESULT is signed and this code has its top bit set, so it is cast before being compared
    // with the unsigned constant. The low word, 0x1735, is 5941, Word's error for a collection
    // member that does not exist.
    EXPECT_EQ(static_cast<unsigned>(failure.code), 0x800A1735u);
    EXPECT_NE(failure.description.find(u"Nowhere"), std::u16string::npos);
  }
}

TEST_F(DocumentModel, TheApplicationKnowsItsDocuments) {
  // Writes the file itself instead of calling Open, because the path is needed below for
  // comparison with FullName.
  const std::filesystem::path path = writeDocx(folder_.path(), "named.docx", {"<w:p/>"});
  PVComPtr<IDispatch> application = openDocument(path);  // a document; its application is its own
  ASSERT_TRUE(application);
  EXPECT_EQ(pvWordText(application.Get(), u"Name"), u"named.docx");
  EXPECT_EQ(pvWordText(application.Get(), u"FullName"), pvFromUtf8(path.string()));
  PVComPtr<IDispatch> window = pvWordObject(application.Get(), u"ActiveWindow");
  // The window and its view have to keep what is written to them, so each value is set and then
  // read back. The view is reached through the window's pane, the way a Word script would get to
  // it.
  pvWordPut(window.Get(), u"Visible", pvWordBoolArg(false));
  EXPECT_FALSE(pvWordBool(window.Get(), u"Visible"));
  PVComPtr<IDispatch> view = pvWordObject(pvWordObject(window.Get(), u"ActivePane").Get(), u"View");
  pvWordPut(view.Get(), u"Type", pvWordLongArg(1));
  EXPECT_EQ(pvWordLong(view.Get(), u"Type"), 1);
}

}  // namespace
