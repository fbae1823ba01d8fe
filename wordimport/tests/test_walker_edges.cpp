// The walker's item stream over small documents written for each case.
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/ui/pvheadlessui.h"
#include "wordimport/server/pvimportclasses.h"
#include "wordimport/tests/wordtestsupport.h"
#include "wordimport/walker/pvwordcall.h"
#include "wordimport/walker/pvwordfailurebox.h"

#include <gtest/gtest.h>

using namespace wordtest;

namespace {

// xml:space keeps the blanks at the ends of "a " or " c"; if they were dropped, the positions
// after them would shift. The text goes in unescaped, so it must already be valid XML.
std::string run(const std::string& text, const std::string& properties = "") {
  return "<w:r>" + (properties.empty() ? "" : "<w:rPr>" + properties + "</w:rPr>") + "<w:t xml:space=\"preserve\">" +
         text + "</w:t></w:r>";
}
// style is a style's id, not its name. A paragraph also takes one position for its mark, so "Bold"
// spans 0 to 5.
std::string paragraph(const std::string& content, const std::string& style = "") {
  return "<w:p>" + (style.empty() ? "" : "<w:pPr><w:pStyle w:val=\"" + style + "\"/></w:pPr>") + content + "</w:p>";
}
// A complex field in its fixed order: begin, code, separator, result, end. Only the result takes
// up positions in the expected items: after "p ", a PAGE field showing 7 is at 2 to 3 and the text
// goes on at 3.
std::string field(const std::string& code, const std::string& result) {
  return R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve">)" + code +
         R"(</w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r>)" + run(result) +
         R"(<w:r><w:fldChar w:fldCharType="end"/></w:r>)";
}
// wp:anchor makes the picture float, and it takes no position: "Anchored here" is 13 characters,
// its mark is the 14th, and the next paragraph starts at 14. rIdPic must match the relationship's
// id in kPicture.
std::string anchoredPicture() {
  return R"(<w:r><w:drawing><wp:anchor><wp:extent cx="127000" cy="254000"/><a:graphic><a:graphicData>)"
         R"(<a:blip r:embed="rIdPic"/></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>)";
}
// A cell's end takes two positions, and so does a row's. In the table of two by two below, "a"
// spans 0 to 3 and "b" 3 to 6, the row's end takes 6 to 8, and "c" starts at 8.
std::string cell(const std::string& text) { return "<w:tc>" + paragraph(run(text)) + "</w:tc>"; }

// The part of a walked item that the cases compare. Positions count from 0 and end is exclusive;
// the item's text is left out.
struct Expected {
  LONG type;
  LONG start;
  LONG end;
};

std::vector<Expected> shapeOf(const std::vector<WalkItem>& items) {
  std::vector<Expected> shape;
  for (const WalkItem& item : items) shape.push_back({item.type, item.start, item.end});
  return shape;
}

// gtest finds this and PrintTo by argument-dependent lookup when it compares and prints vectors of
// Expected, so both must stay in the type's own namespace.
bool operator==(const Expected& a, const Expected& b) { return a.type == b.type && a.start == b.start && a.end == b.end; }
// Without it a failing case would show each item as raw bytes.
void PrintTo(const Expected& e, std::ostream* out) { *out << "{" << e.type << ", " << e.start << ", " << e.end << "}"; }

struct EdgeCase {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  DocxParts parts;
  // The braces fill it in order with run flags, style names and the resume position, so {{}, {},
  // 14} only resumes.
  WalkOptions options;
  std::vector<Expected> items;
  // The sum of the walker's paragraphsSkipped over the whole walk; a case that leaves it out
  // expects 0.
  LONG skipped = 0;
};

class WalkerEdges : public testing::TestWithParam<EdgeCase> {};

TEST_P(WalkerEdges, YieldsTheItemsInOrder) {
  const EdgeCase& edge = GetParam();
  TempFolder folder;
  PVComPtr<IDispatch> document = openDocument(writeDocx(folder.path(), "case.docx", edge.parts));
  ASSERT_TRUE(document);
  LONG skipped = 0;
  EXPECT_EQ(shapeOf(walk(document.Get(), edge.options, &skipped)), edge.items);
  EXPECT_EQ(skipped, edge.skipped);
}

// The braces hold body, styles, relationships, footnotes and media. The target media/p.png is
// relative to word/, so the entry is stored as word/media/p.png. The bytes are no real image, as
// the case asks only for the shape's item.
const DocxParts kPicture = {paragraph(run("Anchored here") + anchoredPicture()) + paragraph(run("After")), "",
                            R"(<Relationship Id="rIdPic" Type="image" Target="media/p.png"/>)", "",
                            {{"word/media/p.png", "\x89PNG-bytes"}}};

// Positions follow from the text. In BoldInTheMiddle "a " is 0 to 2, "bold" 2 to 6, " c" 6 to 8
// and the mark 8 to 9. A paragraph that no other item splits yields one text range that takes in
// the mark, as 0 to 5 in WhollyBold; once it is split, the last range stops before the mark.
// ResumeInMidDocument starts at 13 because "Contents" with its mark takes 9 positions and "One"
// with its mark 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, WalkerEdges,
    testing::Values(
        // The paragraph mark is inside the one text range.
        EdgeCase{"OneEmptyParagraph", {paragraph("")}, {}, {{wotParagraph, 0, 1}, {wotTextRange, 0, 1}, {wotParagraphEnd, 0, 1}}},
        // A run search whose match is the whole paragraph makes no run item.
        EdgeCase{"WhollyBold",
                 {paragraph(run("Bold", "<w:b/>"))},
                 {{1}},
                 {{wotParagraph, 0, 5}, {wotTextRange, 0, 5}, {wotParagraphEnd, 0, 5}}},
        EdgeCase{"BoldInTheMiddle",
                 {paragraph(run("a ") + run("bold", "<w:b/>") + run(" c"))},
                 {{1}},
                 {{wotParagraph, 0, 9},
                  {wotTextRange, 0, 2},
                  {wotBuiltInCharacterStyleRange, 2, 6},
                  {wotTextRange, 6, 8},
                  {wotParagraphEnd, 0, 9}}},
        // The field is the hyperlink's own: it sorts after it and is passed over.
        EdgeCase{"HyperlinkThatIsAField",
                 {paragraph(run("see ") + field(" HYPERLINK \"http://example.org/\" ", "link") + run(" now"))},
                 {},
                 {{wotParagraph, 0, 13},
                  {wotTextRange, 0, 4},
                  {wotHyperlink, 4, 8},
                  {wotTextRange, 8, 12},
                  {wotParagraphEnd, 0, 13}}},
        // Shapes are returned even before the resume position.
        EdgeCase{"FloatingShapeBeforeResume",
                 kPicture,
                 {{}, {}, 14},
                 {{wotShape, 0, 0}, {wotParagraph, 14, 20}, {wotTextRange, 14, 20}, {wotParagraphEnd, 14, 20}},
                 1},
        // Counts, the table of contents and shapes still come before the resume position.
        EdgeCase{"ResumeInMidDocument",
                 {R"(<w:sdt><w:sdtPr><w:docPartObj><w:docPartGallery w:val="Table of Contents"/></w:docPartObj>)"
                  R"(</w:sdtPr><w:sdtContent>)" +
                  paragraph(run("Contents")) + "</w:sdtContent></w:sdt>" + paragraph(run("One")) +
                  paragraph(run("Two"))},
                 {{}, {}, 13},
                 {{wotTOC, 0, 9}, {wotParagraph, 13, 17}, {wotTextRange, 13, 17}, {wotParagraphEnd, 13, 17}},
                 2},
        // The table's first paragraph comes as the table, then as itself; row ends are passed over.
        EdgeCase{"TableFirstParagraphTwice",
                 {"<w:tbl><w:tr>" + cell("a") + cell("b") + "</w:tr><w:tr>" + cell("c") + cell("d") +
                  "</w:tr></w:tbl>" + paragraph(run("after"))},
                 {},
                 {{wotTable, 0, 16},
                  {wotParagraph, 0, 3},   {wotTextRange, 0, 3},   {wotParagraphEnd, 0, 3},
                  {wotParagraph, 3, 6},   {wotTextRange, 3, 6},   {wotParagraphEnd, 3, 6},
                  {wotParagraph, 8, 11},  {wotTextRange, 8, 11},  {wotParagraphEnd, 8, 11},
                  {wotParagraph, 11, 14}, {wotTextRange, 11, 14}, {wotParagraphEnd, 11, 14},
                  {wotParagraph, 16, 22}, {wotTextRange, 16, 22}, {wotParagraphEnd, 16, 22}},
                 2},
        // A footnote mark between two text ranges.
        EdgeCase{"FootnoteMark",
                 {paragraph(run("Note") + R"(<w:r><w:footnoteReference w:id="1"/></w:r>)" + run(" end")), "", "",
                  R"(<w:footnote w:id="1"><w:p><w:r><w:t>The note.</w:t></w:r></w:p></w:footnote>)"},
                 {},
                 {{wotParagraph, 0, 10},
                  {wotTextRange, 0, 4},
                  {wotFootnote, 4, 5},
                  {wotTextRange, 5, 9},
                  {wotParagraphEnd, 0, 10}}},
        // Table-of-authorities entries make no field item; other fields give their result.
        EdgeCase{"AuthorityEntryField",
                 {paragraph(run("a ") + "<w:fldSimple w:instr=\" TA \\l &quot;x&quot; \">" + run("x") +
                            "</w:fldSimple>" + run(" b"))},
                 {},
                 {{wotParagraph, 0, 6}, {wotTextRange, 0, 6}, {wotParagraphEnd, 0, 6}}},
        EdgeCase{"PageField",
                 {paragraph(run("p ") + field(" PAGE ", "7") + run(" end"))},
                 {},
                 {{wotParagraph, 0, 8},
                  {wotTextRange, 0, 2},
                  {wotField, 2, 3},
                  {wotTextRange, 3, 7},
                  {wotParagraphEnd, 0, 8}}},
        EdgeCase{"NamedStyleRun",
                 {paragraph(run("a ") + run("styled", "<w:rStyle w:val=\"Emph\"/>") + run(" z")),
                  R"(<w:style w:type="character" w:styleId="Emph"><w:name w:val="Emph"/></w:style>)"},
                 {{}, {u"Emph"}},
                 {{wotParagraph, 0, 11},
                  {wotTextRange, 0, 2},
                  {wotNamedCharacterStyleRange, 2, 8},
                  {wotTextRange, 8, 10},
                  {wotParagraphEnd, 0, 11}}},
        // Text that once marked an unreadable chunk is walked like any other.
        EdgeCase{"TextSayingErrChunk",
                 {paragraph(run("errChunk"))},
                 {},
                 {{wotParagraph, 0, 9}, {wotTextRange, 0, 9}, {wotParagraphEnd, 0, 9}}}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

// A style that is not there does not end the walk: the walker shows a box, gives up on that
// paragraph's expansion and goes on to the next, so walk still returns items.
TEST(WalkerFailures, AStyleTheDocumentLacksShowsTheBoxAndLeavesTheItemsUnsorted) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  TempFolder folder;
  DocxParts parts{paragraph(run("see ") + field(" HYPERLINK \"http://example.org/\" ", "link")) + paragraph(run("x"))};
  PVComPtr<IDispatch> document = openDocument(writeDocx(folder.path(), "styles.docx", parts));
  ASSERT_TRUE(document);
  const std::vector<WalkItem> items = walk(document.Get(), {{}, {u"No Such Style"}});
  // ui is a local, so the global setting is taken back once the walk is over. The boxes shown stay
  // readable in ui itself.
  pvSetUserInterface(nullptr);
  // Each paragraph's expansion stops at the style: its hyperlink and field
  // stay as found, without text ranges or a paragraph end.
  const std::vector<Expected> expected = {{wotParagraph, 0, 9}, {wotHyperlink, 4, 8}, {wotParagraph, 9, 11}};
  EXPECT_EQ(shapeOf(items), expected);
  // Two paragraphs give two boxes. The count is asserted first, since shown()[0] on an empty list
  // would be out of range.
  ASSERT_EQ(ui.shown().size(), 2u);
  EXPECT_EQ(ui.shown()[0].caption, u"Unknown error 0x800A1735");
  EXPECT_NE(ui.shown()[0].text.find(u"No Such Style"), std::u16string::npos);
}

TEST(WalkerFailures, InitWithoutADocumentShowsTheBoxAndTheWalkIsEmpty) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  PVComPtr<IDispatch> walker = newWalker();
  VARIANT none;
  VariantInit(&none);
  none.vt = VT_DISPATCH;
  none.pdispVal = nullptr;
  pvWordInvoke(walker.Get(), u"init", DISPATCH_METHOD, {none}, nullptr);
  EXPECT_FALSE(pvWordObject(walker.Get(), u"next"));
  pvSetUserInterface(nullptr);
  // One box from init and none from next: a walker left without a document ends at once and shows
  // nothing more.
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].caption, u"Invalid pointer");
}

// The three codes take three ways to a caption: a system message for a known code, the distance
// from 0x80040200, which is 5 for 0x80040205, and the bare code in hex.
TEST(WalkerFailures, CaptionsFollowTheCode) {
  EXPECT_EQ(pvWordFailureCaption(DISP_E_MEMBERNOTFOUND), u"Member not found.");
  EXPECT_EQ(pvWordFailureCaption(static_cast<HRESULT>(0x80040205)), u"IDispatch error #5");
  EXPECT_EQ(pvWordFailureCaption(static_cast<HRESULT>(0x800A1735)), u"Unknown error 0x800A1735");
}

// Each walker keeps its own table flag: a walk that stops right after a
// table item does not hide the next walk's first table.
TEST(WalkerTables, AWalkStoppedAfterATableLeavesTheNextWalkItsTable) {
  TempFolder folder;
  const DocxParts parts{"<w:tbl><w:tr>" + cell("a") + "</w:tr></w:tbl>" + paragraph(run("after"))};
  PVComPtr<IDispatch> document = openDocument(writeDocx(folder.path(), "table.docx", parts));
  ASSERT_TRUE(document);
  PVComPtr<IDispatch> first = newWalker();
  VARIANT arg;
  VariantInit(&arg);
  arg.vt = VT_DISPATCH;
  arg.pdispVal = document.Get();
  // The VARIANT becomes an owner of its own. Without this, clearing it would give up the reference
  // that document holds.
  document->AddRef();
  pvWordInvoke(first.Get(), u"init", DISPATCH_METHOD, {arg}, nullptr);
  // The walk is left after this one call, right behind the table item, and first stays alive while
  // the second walk runs.
  PVComPtr<IDispatch> item = pvWordObject(first.Get(), u"next");
  ASSERT_TRUE(item);
  EXPECT_EQ(pvWordLong(item.Get(), u"type"), wotTable);
  const std::vector<WalkItem> second = walk(document.Get());
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second.front().type, wotTable);
}

// getRange answers 0xFFFFFFFF for a table of contents and a mail-merge
// field, and S_OK (with the range, or nothing) for the other kinds.
TEST(WalkerItems, GetRangeByKind) {
  // The items are created directly here and not by way of newWalker, which registers the classes
  // for the other tests.
  ASSERT_EQ(pvRegisterImportClasses(), S_OK);
  for (LONG type : {wotUnspecified, wotParagraph, wotTextRange, wotBuiltInCharacterStyleRange,
                    wotNamedCharacterStyleRange, wotHyperlink, wotInlineShape, wotShape, wotMailMergeField, wotField,
                    wotTOC, wotTOA, wotTOF, wotTable, wotParagraphEnd, wotDocument, wotFootnote, wotEndnote}) {
    PVComPtr<IDispatch> item;
    ASSERT_EQ(CoCreateInstance(CLSID_WordObject, nullptr, CLSCTX_ALL, IID_IWordObject, item.PutVoid()), S_OK);
    pvWordPut(item.Get(), u"type", pvWordLongArg(type));
    // For these two kinds walkOrThrow leaves out getRange, as the failing call would end the whole
    // walk.
    const bool fails = type == wotTOC || type == wotMailMergeField;
    // Kinds that hold an object are given none here, and answer with nothing
    // only when they name no member of it.
    if (!fails && type != wotUnspecified && type != wotTOA && type != wotTOF && type != wotDocument &&
        type != wotFootnote && type != wotEndnote && type != wotTextRange && type != wotBuiltInCharacterStyleRange &&
        type != wotNamedCharacterStyleRange)
      continue;
    DISPID id = 0;
    std::u16string name = u"getRange";
    // GetIDsOfNames takes pointers to writable strings, hence the named string above instead of a
    // literal.
    LPOLESTR names[] = {name.data()};
    ASSERT_EQ(item->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    VARIANT result;
    VariantInit(&result);
    // Invoke is called directly because the pvWord helpers turn a failing call into an exception,
    // and here the bare HRESULT is what is tested.
    const HRESULT hr = item->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr);
    EXPECT_EQ(hr, fails ? static_cast<HRESULT>(0xFFFFFFFF) : S_OK) << type;
    EXPECT_EQ(result.vt, VT_EMPTY) << type;
    VariantClear(&result);
  }
}

}  // namespace
