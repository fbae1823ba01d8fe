// Pasted text: line breaks of every platform become the tree's, and text
// shaped as a grid becomes a table of the document type's own model.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pveditcommands.h"
#include "engine/clipboard/pveditorclipboard.h"
#include "engine/tables/pvtablepaste.h"
#include "parser/builders/pvfragmentreader.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <optional>
#include <string>

namespace {

// A clipboard whose content a test sets by assigning text; an empty string counts as having no
// text.
class TextClipboard : public PVEditorClipboard {
public:
  bool HasText() const override { return !text.empty(); }
  std::u16string GetUnicodeText() const override { return text; }
  std::u16string text;
};

std::string Table(PVDocEditor& editor, std::u16string_view text) {
  const std::optional<std::u16string> markup = pvTabTextToTable(*editor.GetDocument()->GetDocType(), text);
  // A text that makes no table gives no value, which is turned into the word "none" so that both
  // outcomes compare as strings.
  return markup ? pvToUtf8(*markup) : "none";
}

class TablePaste : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    // The clipboard installed before is kept, so that TearDown can put it back.
    previous = pvSetEditorClipboard(&clipboard);
  }
  void TearDown() override {
    // The editor goes first, while the clipboard and user interface it may use are still in place.
    editor.reset();
    pvSetEditorClipboard(previous);
    // Only one test sets the parser, but it is set for the whole class of editors, so it is
    // cleared after each test.
    PVDocEditor::SetFragmentParser(nullptr);
    pvSetUserInterface(nullptr);
  }
  PVHeadlessUserInterface ui{false};
  std::unique_ptr<PVDocEditor> editor = std::make_unique<PVDocEditor>();
  TextClipboard clipboard;
  PVEditorClipboard* previous = nullptr;
};

TEST(LineEnds, EveryPlatformsBreakBecomesOneLineFeed) {
  // A carriage return followed by a line feed is one break, but the reverse order is two: d\n\re
  // becomes d, two line feeds, e.
  EXPECT_EQ(u"a\nb\nc\nd\n\ne", pvNormalizeLineEnds(u"a\r\nb\rc\nd\n\re"));
  EXPECT_EQ(u"", pvNormalizeLineEnds(u""));
}

TEST_F(TablePaste, HtmlAndCalsTablesWithTheDocumentTypesNames) {
  edtest::open(*editor, edtest::testData("tables/html.xml"));
  EXPECT_EQ("<table border=\"1\"><tbody><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></tbody></table>",
            Table(*editor, u"a\tb\r\nc\td"));
  edtest::open(*editor, edtest::testData("tables/cals.xml"));
  EXPECT_EQ("<informaltable><tgroup cols=\"2\"><colspec colwidth=\"*\"/><colspec colwidth=\"*\"/><tbody>"
            "<row><entry>a</entry><entry>b</entry></row><row><entry>c</entry><entry>d</entry></row>"
            "</tbody></tgroup></informaltable>",
            Table(*editor, u"a\tb\r\nc\td"));
}

TEST_F(TablePaste, OnlyGridsOfTwoRowsAndTwoColumnsBecomeTables) {
  edtest::open(*editor, edtest::testData("tables/html.xml"));
  const std::string twoByTwo =
      "<table border=\"1\"><tbody><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></tbody></table>";
  // Markup characters in the cells come out escaped. A leading byte order mark is neither dropped
  // nor put into the first cell: it stands ahead of the table, as the three bytes EF BB BF in
  // UTF-8.
  const std::pair<std::u16string, std::string> cases[] = {
      {u"a\tb", "none"},                  // one row
      {u"a\rb", "none"},                  // one column
      {u"a\tb\rc\td\te", "none"},         // a second row of three cells
      {u"a\tb\rc\td\r", twoByTwo},        // a trailing break adds no row
      {u"a\tb\nc\td\n", twoByTwo},        // line feeds alone end rows too
      {u"", "none"},
      {u"<\t&\rc\t>", "<table border=\"1\"><tbody><tr><td>&lt;</td><td>&amp;</td></tr>"
                      "<tr><td>c</td><td>&gt;</td></tr></tbody></table>"},
      {u"\xFEFF" u"a\tb\rc\td", "\xEF\xBB\xBF" + twoByTwo},
  };
  for (const auto& [text, markup] : cases) EXPECT_EQ(markup, Table(*editor, text)) << pvToUtf8(text);
}

TEST(EscapeQuotes, OnlyTextWithBothQuotesChanges) {
  // No value means the text can be used as it is, since one kind of quote is still free to enclose
  // it.
  EXPECT_EQ(std::nullopt, pvEscapeQuotes(u"say \"hi\""));
  EXPECT_EQ(std::nullopt, pvEscapeQuotes(u"it's"));
  // Only the double quotes are replaced; the apostrophe stays.
  EXPECT_EQ(u"it's &quot;hi&quot;", pvEscapeQuotes(u"it's \"hi\""));
}

TEST_F(TablePaste, LinuxTextPastesAsATableAndKeepsItsLineBreaksAsText) {
  edtest::open(*editor, edtest::testData("tables/html.xml"));
  // The paste turns the grid into markup, and this parser is what reads that markup into nodes.
  PVDocEditor::SetFragmentParser(pvReadMarkupFragment);
  PVNode* para = edtest::find(*editor->GetDocument(), u"p");
  // A table goes between the body's blocks (a paragraph takes none).
  const PVUInt32 afterPara = para->GetAnchor() + 1;
  // The caret is placed in the paragraph's parent, one past the paragraph, where a table may
  // stand.
  editor->SetSelection(PVCaretPos(PVSpan(para->GetParent(), afterPara, afterPara), editor.get(), false));
  clipboard.text = u"a\tb\nc\td\n";
  PVCommand paste(pvcmd::kPaste, nullptr);
  ASSERT_TRUE(pvDispatchCommand(*editor, paste));
  const std::string text = edtest::written(*editor->GetDocument());
  EXPECT_NE(std::string::npos, text.find("<tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr>")) << text.substr(0, 600);

  // Text that is no grid keeps its breaks, whatever the platform wrote.
  editor->SetSelection(PVCaretPos(PVSpan(para, 0, 0), editor.get(), false));
  // Three lines without a tab are one column, so this is no grid and goes in as text.
  clipboard.text = u"one\r\ntwo\rthree\n";
  PVCommand again(pvcmd::kPaste, nullptr);
  ASSERT_TRUE(pvDispatchCommand(*editor, again));
  // The caret was at the start of the paragraph, so its old text "Before" follows the pasted text.
  // The last break is kept too, whereas at the end of a grid it is dropped.
  EXPECT_NE(std::string::npos, edtest::written(*editor->GetDocument()).find("one\ntwo\nthree\nBefore"));

  // Inside the paragraph the table is refused and the document stays as it was.
  const std::string before = edtest::written(*editor->GetDocument());
  // The text is the same grid that was accepted between the blocks, so only the place of the caret
  // can cause the refusal.
  editor->SetSelection(PVCaretPos(PVSpan(para, 2, 2), editor.get(), false));
  clipboard.text = u"a\tb\nc\td\n";
  PVCommand refused(pvcmd::kPaste, nullptr);
  EXPECT_FALSE(pvDispatchCommand(*editor, refused));
  EXPECT_EQ(before, edtest::written(*editor->GetDocument()));
}

}  // namespace
