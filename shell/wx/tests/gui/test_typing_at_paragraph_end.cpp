// End, then typing, in a paragraph whose text ends with white space: the
// typed text extends the paragraph and the saved page changes nowhere else.
#include "layout/display/pvdocdisplay.h"
#include "shell/bars/pvcommandids.h"
#include "shell/tests/doc_road_fakes.h"
#include "shell/wx/frame/pvmainframe.h"
#include "shell/wx/tests/gui/authorfixture.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr const char* kXsltExtraPage = "/usr/share/doc/libxslt1-dev/html/html/libxslt-extra.html";

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A page to start the program on, and the paragraph typed at: the text
// that begins it, and how its source ends.
struct ParagraphCase {
  std::string source;
  std::u16string_view begins;
  const char* shot;
  std::string ending;  // the end of its text and its end tag in the source
  std::string typed;   // how the source reads after typing " EDITED" at End
};

std::vector<ParagraphCase> paragraphCases(const std::string& dir) {
  // A DocBook paragraph whose text ends with a line break and indentation.
  std::string book = readFile(std::string(QN_TESTDATA) + "/sample/book.xml");
  const std::string para = "Write the content.</para>";
  book.replace(book.find(para), para.size(), "Write the content.\n        </para>");
  std::ofstream(dir + "/broken-para.xml", std::ios::binary) << book;
  return {
      {kXsltExtraPage, u"implement some extension", "xhtml", "different library. </p>",
       "different library. EDITED </p>"},
      {dir + "/broken-para.xml", u"Write the content.", "docbook",
       "Write the content.\n        </para>", "Write the content. EDITED\n        </para>"},
  };
}

class TypingAtParagraphEndTest : public AuthorRoadTest {
protected:
  void SetUp() override {
    if (!std::filesystem::exists("/etc/sgml/catalog") || !std::filesystem::exists(kXsltExtraPage))
      GTEST_SKIP() << "no system catalog or no sample page";
    AuthorRoadTest::SetUp();
  }
  void Press(int code) {
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = code;
    key.SetEventObject(&Display());
    Display().ProcessWindowEvent(key);
    pvguitest::PumpEvents();
  }
  // Starts the program on the case's page, clicks in the paragraph, presses
  // End and types " EDITED", then saves.
  void EndThenType(const ParagraphCase& c) {
    StartWith(c.source, "edited-" + std::filesystem::path(c.source).filename().string());
    const std::string input = readFile(path_);
    const size_t pEnd = input.find(c.ending);
    ASSERT_NE(pEnd, std::string::npos);

    PVNode* text = docroad::findText(Editor().GetDocument()->GetRoot(), c.begins);
    ASSERT_NE(text, nullptr);
    // A click in the paragraph's first line, as the author gives it.
    PVDocDisplay& display = *Display().GetDisplay();
    PVCaretPoint point;
    ASSERT_TRUE(display.GetCaretPoint(text, 4, false, nullptr, &point));
    Click(Display(), wxPoint(point.x - display.GetScrollX(), point.y + point.height / 2 - display.GetScrollY()));
    ASSERT_NE(Editor().GetSelection(), nullptr);
    ASSERT_EQ(Editor().GetSelection()->GetContainer(), text);

    Press(WXK_END);
    ASSERT_NE(Editor().GetSelection(), nullptr);
    EXPECT_EQ(Editor().GetSelection()->GetContainer(), text) << "the caret stays in the paragraph's text";
    Type(Display(), u" EDITED");
    Shoot(std::string("typing_at_paragraph_end_") + c.shot);

    Choose(pvcmd::kFileSave);
    std::string expected = input;
    expected.replace(pEnd, c.ending.size(), c.typed);
    EXPECT_EQ(readFile(path_), expected) << "the file changes inside the paragraph only";
  }
};

TEST_F(TypingAtParagraphEndTest, AfterEndInAParagraphEndingInASpace) { EndThenType(paragraphCases(dir_)[0]); }

TEST_F(TypingAtParagraphEndTest, AfterEndInAParagraphEndingInALineBreak) { EndThenType(paragraphCases(dir_)[1]); }


}  // namespace
