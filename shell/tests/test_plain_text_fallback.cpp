#include "model/pvvalidationerrors.h"
#include "shell/pvopentextop.h"
#include "shell/pvplaintextsource.h"
#include "shell/pvruleschoice.h"
#include "shell/pvviewmodes.h"
#include "shell/tests/doc_road_fakes.h"

namespace docroad {
namespace {

using PlainTextFallbackTest = DocRoadTest;

constexpr char kMissingDtd[] =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE memo SYSTEM \"missing.dtd\">\n<memo><line>hello</line></memo>\n";
constexpr char kNoDoctype[] = "<?xml version=\"1.0\"?>\n<notes><note>one</note></notes>\n";
constexpr char kBroken[] = "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ELEMENT a (#PCDATA)>]>\n<a>x</b>\n";

// The plain-text source of the document's editor; null when it was parsed.
const PVPlainTextSource* plainText(const PVDoc* doc) {
  if (!doc || !doc->GetEditor() || !doc->GetEditor()->GetPlainTextSource()) return nullptr;
  return &*doc->GetEditor()->GetPlainTextSource();
}

TEST_F(PlainTextFallbackTest, TheStopAnswersOpenTheFileAsPlainTextWithTheirCheckbox) {
  writeFile(Path("memo.xml"), kMissingDtd);
  writeFile(Path("notes.xml"), kNoDoctype);
  const struct {
    const char* file;
    int answer;
    bool browseForRules;
  } cases[] = {
      {"memo.xml", pvrules::kStop, false},
      {"memo.xml", pvrules::kStopChecked, true},
      {"notes.xml", pvrules::kStop, false},
      {"notes.xml", pvrules::kStopChecked, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.answer));
    questions.rulesAnswer = c.answer;
    services.journal.clear();
    PVDoc* doc = Open(c.file);
    ASSERT_NE(doc, nullptr);
    const PVPlainTextSource* source = plainText(doc);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->bytes, readFile(Path(c.file)));
    EXPECT_EQ(source->text, pvFromUtf8(readFile(Path(c.file))));
    EXPECT_EQ(source->browseForRules, c.browseForRules);
    EXPECT_EQ(doc->GetPathName(), Path16(c.file));
    EXPECT_TRUE(doc->GetEditor()->HasFile());
    // It is an open document like any other: its open events ran.
    EXPECT_EQ(services.journal.front(), "fire On_Application_Document_Open_Complete");
    EXPECT_FALSE(std::filesystem::exists(Path("notes.dtd")));
    doc->OnCloseDocument();
  }
  EXPECT_TRUE(ui.shown().empty()) << "the author's stop reports nothing";
}

TEST_F(PlainTextFallbackTest, UnreadableMarkupOpensAsPlainTextWithTheParsersMessages) {
  writeFile(Path("broken.xml"), kBroken);
  PVDoc* doc = Open("broken.xml");
  ASSERT_NE(doc, nullptr);
  ASSERT_NE(plainText(doc), nullptr);
  EXPECT_EQ(plainText(doc)->bytes, kBroken);
  const PVValidationErrors* messages = doc->GetEditor()->GetDocument()->GetValidationErrors();
  ASSERT_NE(messages, nullptr);
  bool found = false;
  for (PVInt32 i = 0; i < messages->Count(); ++i) {
    const PVValidationError* m = messages->Item(i);
    found = found || pvToUtf8(m->message + m->text).find("does not match the open element") != std::string::npos;
  }
  EXPECT_TRUE(found) << "the failed parse's messages stay with the document";
}

TEST_F(PlainTextFallbackTest, SaveAsWritesThePlainTextBytesAsTheyWereRead) {
  const std::string latin1 = std::string("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<a>caf\xE9</b>\r\n");
  writeFile(Path("broken.xml"), latin1);
  PVDoc* doc = Open("broken.xml");
  ASSERT_NE(plainText(doc), nullptr);
  ASSERT_TRUE(doc->DoSave(Path16("copy.xml"), true, true));
  EXPECT_EQ(readFile(Path("copy.xml")), latin1);
  EXPECT_EQ(readFile(Path("broken.xml")), latin1);
}

TEST_F(PlainTextFallbackTest, WithoutAPlainTextViewTheOpenFailsWithTheParsersMessage) {
  writeFile(Path("broken.xml"), kBroken);
  gViewFlags.plainTextPossible = false;
  EXPECT_EQ(Open("broken.xml"), nullptr);
  gViewFlags.plainTextPossible = true;
  ASSERT_FALSE(ui.shown().empty());
  EXPECT_NE(pvToUtf8(ui.shown().back().text).find("does not match the open element"), std::string::npos);
}

TEST(PlainTextOf, ByteOrderMarksChooseTheEncoding) {
  EXPECT_EQ(pvPlainTextOf("\xEF\xBB\xBF<a>\xC3\xA9</a>"), u"<a>\u00E9</a>");
  EXPECT_EQ(pvPlainTextOf(std::string("\xFF\xFE<\0a\0", 6)), u"<a");
  EXPECT_EQ(pvPlainTextOf(std::string("\xFE\xFF\0<\0a", 6)), u"<a");
  EXPECT_EQ(pvPlainTextOf(std::string("\xFF\xFE<\0a", 5)), u"<") << "an odd last byte is dropped";
  EXPECT_EQ(pvPlainTextOf(""), u"");
}

}  // namespace
}  // namespace docroad
