// HTML markup read as a fragment and put into a page: as it stands where
// the page allows it, else in a new paragraph.
#include "editor_test_support.h"
#include "engine/html/pvhtmlfragment.h"
#include "engine/html/pvhtmldocbuilder.h"
#include "engine/operations/pvophistory.h"
#include "base/streams/pvbytestream.h"
#include "model/document/pvspan.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Reads HTML given as text into fragments, puts them into a small strict page and compares the
// page's written form before and after. SetUp parses the page, hands it to the editor and keeps
// its text in before. The tests then insert or paste at a chosen span and, where a change is
// expected, look for the new elements. Where the undo history is checked too, one Undo has to
// bring the text back to before.
class HtmlFragments : public testing::Test {
protected:
  void SetUp() override {
    // The skip leaves SetUp before the user interface is installed or the page is built. The test
    // body does not run then, but TearDown does.
    if (!std::filesystem::exists("/usr/share/sgml/html/dtd/4.01/strict.dtd")) GTEST_SKIP() << "no HTML 4.01 DTD";
    edtest::loadCatalogs();
    pvSetUserInterface(&ui);
    const std::string page =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n"
        "<html><head><title>t</title></head><body><p>one</p><p>two</p></body></html>\n";
    auto* document = new PVDocument;
    PVByteStream stream;
    stream.WriteArray(page.data(), page.size());
    PVHtmlDocBuilder builder;
    ASSERT_TRUE(builder.ParseStream(document, stream, u"fragments.htm"));
    editor.SetDocument(document);
    // Now() reads through the editor, so the text can be taken only once the document is set.
    before = Now();
  }
  // ui is a member and goes away with the fixture, so the global pointer to it is cleared first.
  void TearDown() override { pvSetUserInterface(nullptr); }
  std::string Now() { return edtest::written(*editor.GetDocument()); }
  // skip is the number of matches passed over: with two paragraphs in the page, 1 gives the second
  // and 2 gives null until a third is added.
  PVNode* Find(const char16_t* name, int skip = 0) { return edtest::find(*editor.GetDocument(), name, skip); }

  PVHeadlessUserInterface ui{false};
  PVDocEditor editor;
  std::string before;
};

TEST_F(HtmlFragments, MarkupReadsWithoutPageStructure) {
  const std::unique_ptr<PVDocument> fragment = pvFragmentDocument(u"<b>x</b> and <i>y</i>", editor);
  ASSERT_NE(fragment, nullptr);
  EXPECT_EQ(edtest::find(*fragment, u"BODY"), nullptr);
  EXPECT_EQ(edtest::find(*fragment, u"P"), nullptr);
  EXPECT_NE(edtest::find(*fragment, u"B"), nullptr);
  EXPECT_NE(edtest::find(*fragment, u"I"), nullptr);
}

TEST_F(HtmlFragments, TextWhereOnlyBlocksMayStandGoesIntoANewParagraph) {
  PVNode* body = Find(u"BODY");
  ASSERT_NE(body, nullptr);
  // Between the two paragraphs: the strict page's BODY takes no text.
  const PVUInt32 between = Find(u"P")->GetAnchor() + 1;
  // Starts as the opposite of the expected answer, so a call that never sets the flag fails the
  // test.
  bool inNewParagraph = false;
  ASSERT_TRUE(pvInsertFragmentInBody(editor, u"dropped", PVSpan(body, between, between), &inNewParagraph));
  EXPECT_TRUE(inNewParagraph);
  EXPECT_NE(Find(u"P", 2), nullptr);
  // The new paragraph and the text in it have to be one history step, otherwise Undo(1) would
  // bring back only part of the page.
  EXPECT_EQ(pvHistoryOf(editor).DoneCount(), 1);
  pvHistoryOf(editor).Undo(1);
  EXPECT_EQ(Now(), before);
}

TEST_F(HtmlFragments, MarkupThatMayStandIsInsertedAsItIs) {
  PVNode* first = Find(u"P");
  bool inNewParagraph = true;
  ASSERT_TRUE(pvInsertFragmentInBody(editor, u"<b>bold</b>", PVSpan(first, 1, 1), &inNewParagraph));
  EXPECT_FALSE(inNewParagraph);
  EXPECT_NE(Find(u"B"), nullptr);
  EXPECT_EQ(Find(u"P", 2), nullptr);
}

TEST_F(HtmlFragments, OutsideBodyAndHeadOrWhereNothingMayGoNothingIsInserted) {
  PVNode* html = Find(u"HTML");
  EXPECT_FALSE(pvInsertFragmentInBody(editor, u"text", PVSpan(html, 0, 0)));
  // TITLE takes text only.
  EXPECT_FALSE(pvInsertFragmentInBody(editor, u"<p>x</p>", PVSpan(Find(u"TITLE"), 0, 0)));
  EXPECT_EQ(Now(), before);
  // A refused insertion must leave no undo step either, not just the same text.
  EXPECT_EQ(pvHistoryOf(editor).DoneCount(), 0);
}

}  // namespace

namespace {

TEST_F(HtmlFragments, PastingAtARangeLeavesTheRangeWhereThePasteEnded) {
  // Each round undoes its own paste, so the plain paste starts from the same page as the markup
  // one.
  for (const bool plain : {false, true}) {
    PVSpan range(Find(u"P", 1), 1, 2);
    ASSERT_TRUE(pvPasteAtRange(editor, u"abc", range, plain)) << plain;
    // Pasted at the range's start, nothing of the paragraph replaced.
    EXPECT_EQ(Find(u"P", 1)->GetLength(), 6u);
    EXPECT_EQ(range.GetContainer(), editor.GetSelection()->GetContainer());
    EXPECT_EQ(range.GetStart(), editor.GetSelection()->GetStart());
    EXPECT_EQ(range.GetEnd(), editor.GetSelection()->GetEnd());
    pvHistoryOf(editor).Undo(1);
    EXPECT_EQ(Now(), before);
  }
}

}  // namespace
