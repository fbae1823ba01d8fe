// The encoding question of a save: the dialog's logic, what fits which
// encoding, and saves in the plain-text view whose text outgrew the
// document's encoding, answered by faces of the test's own.
#include "engine/editor/pvsourcemodefactory.h"
#include "shell/app/pvshelldialogs.h"
#include "shell/docroad/pvsaveencodingdialog.h"
#include "shell/tests/doc_road_fakes.h"
#include "sourceview/controller/pvsourcecontroller.h"
#include "sourceview/controller/pvsourceviews.h"

namespace docroad {
namespace {

// Answers the question as an author would: a button pressed (none: OK as
// it stands) or the close box.
class AnsweringDialogs final : public PVShellDialogs {
public:
  // Returning false stands for the close box. Whether ASCII was offered is noted before any button
  // is pressed.
  bool RunSaveEncoding(PVSaveEncodingDlg& dialog) override {
    ++asked;
    asciiOffered = dialog.IsOffered(PVSaveEncodingDlg::kAscii);
    // With no button set the dialog keeps its own choice, which is UTF-16.
    if (pressed) dialog.Check(*pressed);
    return !closes;
  }
  int asked = 0;
  bool asciiOffered = true;
  std::optional<int> pressed;
  bool closes = false;
};

TEST(SaveEncodingDialog, UtfSixteenIsCheckedFirstAndOnlyOfferedButtonsCheck) {
  // False means the text does not fit ASCII, so that button is not offered and checking it below
  // changes nothing.
  PVSaveEncodingDlg dialog(false);
  EXPECT_EQ(dialog.GetChecked(), PVSaveEncodingDlg::kUtf16);
  dialog.Check(PVSaveEncodingDlg::kAscii);
  EXPECT_EQ(dialog.OnOK(), PVSaveEncodingDlg::kUtf16);
  dialog.Check(PVSaveEncodingDlg::kUtf8);
  EXPECT_EQ(dialog.OnOK(), PVSaveEncodingDlg::kUtf8);
  // 12 is no button of this dialog; the last valid choice, UTF-8, stays.
  dialog.Check(12);
  EXPECT_EQ(dialog.OnOK(), PVSaveEncodingDlg::kUtf8);
  // The dialog's results 4, 8 and 16 stand for the encoding codes 1, 4 and 5, the numbers a
  // document stores for ASCII, UTF-8 and UTF-16.
  for (const auto& [result, code] : {std::pair{4, 1}, std::pair{8, 4}, std::pair{16, 5}})
    EXPECT_EQ(PVSaveEncodingDlg::EncodingOfResult(result), code);
}

TEST(SaveEncodingDialog, EachEncodingHoldsItsOwnRepertoire) {
  // Code 1 refuses an accented letter that code 2 takes, and code 2 refuses U+0101. Code 3 takes
  // U+00FF but not the euro sign, which codes 4 and 5 both hold.
  const struct {
    PVInt32 code;
    std::u16string text;
    bool holds;
  } cases[] = {
      {1, u"plain", true},      {1, u"caf\u00e9", false}, {2, u"caf\u00e9", true}, {2, u"\u0101", false},
      {3, u"\u00ff", true},     {3, u"\u20ac", false},    {4, u"\u20ac", true},    {5, u"\u20ac", true},
  };
  for (const auto& c : cases) EXPECT_EQ(pvEncodingHolds(c.code, c.text), c.holds) << c.code;
}

TEST(SaveEncodingDialog, TheAnswerMapsToTheCodeAndACancelLeavesItAlone) {
  AnsweringDialogs dialogs;
  pvSetShellDialogs(&dialogs);
  PVInt32 code = 2;
  // Without a place for the answer the question is refused before any dialog is shown, so the
  // count stays 0.
  EXPECT_FALSE(pvAskSaveEncoding(nullptr, u"x"));
  EXPECT_EQ(dialogs.asked, 0);
  // No button is pressed, so the dialog's default decides: code 2 becomes 5.
  EXPECT_TRUE(pvAskSaveEncoding(&code, u"\u0101"));
  EXPECT_EQ(code, 5);
  EXPECT_FALSE(dialogs.asciiOffered);
  dialogs.pressed = PVSaveEncodingDlg::kAscii;
  EXPECT_TRUE(pvAskSaveEncoding(&code, u"ascii only"));
  EXPECT_TRUE(dialogs.asciiOffered);
  EXPECT_EQ(code, 1);
  dialogs.closes = true;
  // Set back to 2 so that a cancel that wrote to it would show.
  code = 2;
  EXPECT_FALSE(pvAskSaveEncoding(&code, u"\u0101"));
  EXPECT_EQ(code, 2);
  pvSetShellDialogs(nullptr);
  EXPECT_FALSE(pvAskSaveEncoding(&code, u"\u0101"));  // nothing to show it: cancelled
}

// Both globals point at members of the fixture, so they are cleared before those members are
// destroyed. Tests set the answer on the dialogs member before saving.
class SaveEncodingTest : public DocRoadTest {
protected:
  void SetUp() override {
    DocRoadTest::SetUp();
    pvSetSourceViewService(&views);
    pvSetShellDialogs(&dialogs);
  }
  void TearDown() override {
    pvSetShellDialogs(nullptr);
    pvSetSourceViewService(nullptr);
    DocRoadTest::TearDown();
  }
  // Opens the file in the plain-text view and types the text before "text".
  PVDoc* OpenAndType(const std::string& file, std::u16string_view typed) {
    writeFile(Path("a.xml"), file);
    PVDoc* doc = Open("a.xml");
    if (!doc) return nullptr;
    PVShellDocEditor& editor = *doc->GetEditor();
    if (!pvEnterSourceMode(editor)) return nullptr;
    PVSourceController& source = *editor.GetSourceController();
    SrcEditPos start, end;
    // The declaration above holds no "<a>", so the first match is the start tag, and its end is
    // the place just before "text".
    if (!source.Buffer().FindFirst(u"<a>", start, end)) return nullptr;
    const PVInt32 line = source.Buffer().LineNumberOf(end.line);
    // Start and end are equal, which makes the selection a bare caret and lets the insert replace
    // nothing.
    source.Core().SetSelection({line, end.offset, line, end.offset});
    // Zero is success here; anything else ends the helper with null, which the tests assert on.
    if (source.Core().InsertText(typed) != 0) return nullptr;
    // The text went straight into the core, so the change is counted here by hand.
    editor.AddChanges(1);
    return doc;
  }

  PVSourceViews views;
  AnsweringDialogs dialogs;
};

constexpr char kLatin1[] =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<!DOCTYPE a [<!ELEMENT a (#PCDATA)>]>\n<a>text</a>\n";
constexpr char kAscii[] =
    "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>\n<!DOCTYPE a [<!ELEMENT a (#PCDATA)>]>\n<a>text</a>\n";

// Sets a zero byte after each character, which is right for ASCII input alone.
std::string utf16le(std::string_view ascii) {
  std::string bytes;
  for (char c : ascii) bytes += {c, '\0'};
  return bytes;
}

TEST_F(SaveEncodingTest, OkAsItStandsSavesALatinOneTextThatOutgrewItAsUtfSixteen) {
  PVDoc* doc = OpenAndType(kLatin1, u"\u0101");
  ASSERT_NE(doc, nullptr);
  ASSERT_TRUE(doc->OnCommand(PVDoc::kCmdSave));
  EXPECT_EQ(dialogs.asked, 1);
  const std::string saved = readFile(Path("a.xml"));
  // The file starts with the little-endian byte order mark, and the declaration inside the text
  // has been changed to match the new encoding.
  EXPECT_TRUE(saved.starts_with("\xFF\xFE")) << saved;
  EXPECT_NE(saved.find(utf16le("encoding=\"UTF-16\"")), std::string::npos);
  // The length is given because the literal holds zero bytes, at which it would otherwise end. The
  // pair 01 01 is the typed U+0101.
  EXPECT_NE(saved.find(std::string("<\0a\0>\0\x01\x01t\0", 10)), std::string::npos);
  EXPECT_EQ(doc->GetEditor()->GetDocument()->GetOutputEncoding(), 5);
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(SaveEncodingTest, TheCloseBoxCancelsTheSaveAndChangesNothing) {
  dialogs.closes = true;
  PVDoc* doc = OpenAndType(kLatin1, u"\u0101");
  ASSERT_NE(doc, nullptr);
  EXPECT_FALSE(doc->DoFileSave());
  EXPECT_EQ(dialogs.asked, 1);
  // The file keeps its bytes, the document its code 2 and its modified state, so the author can
  // save again.
  EXPECT_EQ(readFile(Path("a.xml")), kLatin1);
  EXPECT_EQ(doc->GetEditor()->GetDocument()->GetOutputEncoding(), 2);
  EXPECT_TRUE(doc->IsModified());
}

// A text that fits its encoding is saved without a question; an ASCII text
// that gains a Latin-1 letter is asked about, ASCII not offered.
TEST_F(SaveEncodingTest, OnlyATextTheEncodingCannotHoldIsAskedAbout) {
  // U+00E9 exists in Latin-1, so this save goes through with no question.
  PVDoc* fits = OpenAndType(kLatin1, u"\u00e9");
  ASSERT_NE(fits, nullptr);
  ASSERT_TRUE(fits->OnCommand(PVDoc::kCmdSave));
  EXPECT_EQ(dialogs.asked, 0);
  // The helper writes and opens the same a.xml again, so the first document is closed beforehand.
  Manager().Close(Manager().IndexOf(fits));

  dialogs.pressed = PVSaveEncodingDlg::kUtf8;
  PVDoc* ascii = OpenAndType(kAscii, u"\u00e9");
  ASSERT_NE(ascii, nullptr);
  ASSERT_TRUE(ascii->OnCommand(PVDoc::kCmdSave));
  EXPECT_EQ(dialogs.asked, 1);
  EXPECT_FALSE(dialogs.asciiOffered);
  const std::string saved = readFile(Path("a.xml"));
  EXPECT_NE(saved.find("encoding=\"UTF-8\""), std::string::npos) << saved;
  // The typed letter takes two bytes in UTF-8, C3 A9.
  EXPECT_NE(saved.find("<a>\xC3\xA9text</a>"), std::string::npos) << saved;
}

}  // namespace
}  // namespace docroad
