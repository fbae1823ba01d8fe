// Leaving the plain-text view with text that does not parse: the view stays
// and the caret goes to the line of the parser's first error, counted in the
// text as the author sees it (its XML declaration and the blank lines after
// it included).
#include "base/streams/pvbytestream.h"
#include "model/document/pvdocument.h"
#include "parser/builders/pvdocbuilder.h"
#include "sourceview/controller/tests/source_view_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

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

TEST_F(SourceToTree, ARefusedReturnPutsTheCaretOnTheFirstErrorsLine) {
  ASSERT_TRUE(Buffer().WholeText().starts_with(u"<?xml"));
  for (const PVInt32 blank : {0, 2}) {
    SCOPED_TRACE(blank);
    // The root's start tag on a line of its own, then two errors on the
    // next two lines: the first one wins.
    const std::u16string text = Buffer().WholeText();
    const std::size_t at = text.find(u"<d>");
    ASSERT_NE(at, std::u16string::npos);
    const PVInt32 root = PVInt32(std::count(text.begin(), text.begin() + at, u'\n')) + 1;
    const PVInt32 column = PVInt32(at - (text.rfind(u'\n', at) + 1));
    TypeAt(root, column + 3, u"\nAT&T\n<q>");
    // Blank lines after the declaration move everything down.
    for (PVInt32 i = 0; i < blank; ++i) TypeAt(2, 0, u"\n");
    EXPECT_FALSE(Send(20207));
    EXPECT_TRUE(editor_.IsSourceMode());
    EXPECT_EQ(Core().GetSelection().startLine, root + 1 + blank);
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
