// Leaving the plain-text view with text that does not parse: the view stays
// and the caret goes to the line and character of the parser's first error,
// counted in the text as the author sees it (its XML declaration and the
// blank lines after it included), as its message in the results names them.
#include "base/streams/pvbytestream.h"
#include "model/doctype/pvvalidationerrors.h"
#include "model/document/pvdocument.h"
#include "parser/builders/pvdocbuilder.h"
#include "platform/text/pvutf.h"
#include "sourceview/controller/tests/source_view_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

std::u16string decimal(PVInt32 n) { return pvFromUtf8(std::to_string(n)); }

class SourceToTree : public SourceViewTest {
protected:
  void SetUp() override {
    SourceViewTest::SetUp();
    auto* document = new PVDocument;
    editor_.SetDocument(document);
    const std::string markup =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA)>]>\n<d><p>one</p><p>two</p></d>\n";
    PVByteStream stream;
    stream.WriteArray(markup.data(), markup.size());
    PVDocBuilder builder;
    ASSERT_TRUE(builder.ParseStream(document, stream, u"source-to-tree.xml"));
    ASSERT_TRUE(pvEnterSourceMode(editor_));
  }
  void TypeAt(PVInt32 line, PVInt32 offset, std::u16string_view text) {
    Core().SetSelection({line, offset, line, offset});
    ASSERT_EQ(Core().InsertText(text), 0);
  }
};

TEST_F(SourceToTree, ARefusedReturnPutsTheCaretOnTheFirstErrorsPlace) {
  ASSERT_TRUE(Buffer().WholeText().starts_with(u"<?xml"));
  // The root's start tag on a line of its own, then two errors on the next
  // two lines: the first one wins, at the line's start or inside it.
  struct Row {
    std::u16string_view typed;
    bool insideTheLine;
  };
  for (const Row& row : {Row{u"\nAT&T\n<q>", false}, Row{u"\n<p>A&T</p>\n<q>", true}})
  for (const PVInt32 blank : {0, 2}) {
    SCOPED_TRACE(blank);
    SCOPED_TRACE(pvToUtf8(row.typed));
    const std::u16string text = Buffer().WholeText();
    const std::size_t at = text.find(u"<d>");
    ASSERT_NE(at, std::u16string::npos);
    const PVInt32 root = PVInt32(std::count(text.begin(), text.begin() + at, u'\n')) + 1;
    const PVInt32 column = PVInt32(at - (text.rfind(u'\n', at) + 1));
    TypeAt(root, column + 3, row.typed);
    // Blank lines after the declaration move everything down.
    for (PVInt32 i = 0; i < blank; ++i) TypeAt(2, 0, u"\n");
    EXPECT_FALSE(Send(20207));
    EXPECT_TRUE(editor_.IsSourceMode());
    const SrcEditRange caret = Core().GetSelection();
    EXPECT_EQ(caret.startLine, root + 1 + blank);
    EXPECT_EQ(caret.startLine, caret.endLine);
    EXPECT_EQ(caret.startOffset, caret.endOffset);
    EXPECT_EQ(caret.startOffset > 0, row.insideTheLine);
    // The message the results pane lists names the caret's place (the
    // characters before it), as the status bar's "Line: L, Col: C" does.
    const PVValidationErrors* messages = editor_.GetDocument()->GetValidationErrors();
    ASSERT_NE(messages, nullptr);
    ASSERT_GT(messages->Count(), 0);
    const std::u16string place = u"line " + decimal(caret.startLine) + u", character " + decimal(caret.startOffset);
    EXPECT_NE(messages->Item(0)->message.find(place), std::u16string::npos) << pvToUtf8(messages->Item(0)->message);
    EXPECT_EQ(views_.ControllerOf(editor_)->LineColumnText(),
              u"Line: " + decimal(caret.startLine) + u", Col: " + decimal(caret.startOffset + 1));
    // The errors out again, for the next row.
    Core().SetSelection({2, 0, 2 + blank, 0});
    if (blank > 0) {
      ASSERT_EQ(Core().InsertText(u""), 0);
    }
    Core().SetSelection({root, column + 3, root + 2, 3});
    ASSERT_EQ(Core().InsertText(u""), 0);
  }
}

}  // namespace

namespace {

// A document read without an encoding the program knows enters the view as
// it will be saved: its characters as they are, not as references.
TEST_F(SourceViewTest, ADocumentWithoutAKnownEncodingEntersWithItsCharactersAsTheyAre) {
  auto* document = new PVDocument;
  editor_.SetDocument(document);
  const std::string markup = "<!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA)>]><d><p>hello</p></d>";
  PVByteStream stream;
  stream.WriteArray(markup.data(), markup.size());
  PVDocBuilder builder;
  ASSERT_TRUE(builder.ParseStream(document, stream, u"unknown-encoding.xml"));
  document->SetOutputEncoding(0);
  ASSERT_TRUE(pvEnterSourceMode(editor_));
  const std::u16string shown = Buffer().WholeText();
  EXPECT_NE(shown.find(u"<d><p>hello</p></d>"), std::u16string::npos) << pvToUtf8(shown);
  EXPECT_EQ(shown.find(u"&#x"), std::u16string::npos) << pvToUtf8(shown);
}

}  // namespace
