/*
 * Opens XML files whose rules are missing or whose markup cannot be parsed, and checks that the
 * document still shows, as plain text with its original bytes. The answers set in questions play
 * the author, while ui and services.journal record the boxes and events of a run, so tests clear
 * them where a later step counts them. Further down, PVOpenRulesChoice is driven directly with a
 * hand-made scan result, without opening a document. The last tests take the two text functions
 * alone: the scan for a declaration, and the decoding by byte order mark.
 */
#include "base/core/pvmessages.h"
#include "model/doctype/pvvalidationerrors.h"
#include "model/rules/pvrules.h"
#include "shell/docroad/pvopenruleschoice.h"
#include "shell/docroad/pvopentextop.h"
#include "shell/docroad/pvplaintextsource.h"
#include "shell/docroad/pvruleschoice.h"
#include "shell/views/pvviewmodes.h"
#include "shell/tests/doc_road_fakes.h"

namespace docroad {
namespace {

using PlainTextFallbackTest = DocRoadTest;

// Well-formed, but the tests that use it write no missing.dtd, so the declared rules cannot be
// found.
constexpr char kMissingDtd[] =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE memo SYSTEM \"missing.dtd\">\n<memo><line>hello</line></memo>\n";
constexpr char kNoDoctype[] = "<?xml version=\"1.0\"?>\n<notes><note>one</note></notes>\n";
constexpr char kBroken[] = "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ELEMENT a (#PCDATA)>]>\n<a>x</b>\n";

// The plain-text source of the document's editor; null when it was parsed.
const PVPlainTextSource* plainText(const PVDoc* doc) {
  // Checked from the outside in, as each call needs the one before it to be non-null. Null
  // therefore covers no document, no editor and no plain-text source alike; assert doc first where
  // the difference matters.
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
    // Emptied for each case so that front() below is the first event of this open, not one left by
    // the case before.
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
    // Stopping must leave nothing beside the document: notes.xml declares no DTD, and none may be
    // written for it.
    EXPECT_FALSE(std::filesystem::exists(Path("notes.dtd")));
    // Closed before the next round, since each file is opened twice, once per answer.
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
  EXPECT_EQ(plainText(doc)->errorLine, 3) << "the caret goes to the line that went wrong";
  const PVValidationErrors* messages = doc->GetEditor()->GetDocument()->GetValidationErrors();
  ASSERT_NE(messages, nullptr);
  bool found = false;
  // Message and text are searched as one string, so the phrase may sit in either part, and other
  // messages may stand around it in the list.
  for (PVInt32 i = 0; i < messages->Count(); ++i) {
    const PVValidationError* m = messages->Item(i);
    found = found || pvToUtf8(m->message + m->text).find("does not match the open element") != std::string::npos;
  }
  EXPECT_TRUE(found) << "the failed parse's messages stay with the document";
}

TEST_F(PlainTextFallbackTest, SaveAsWritesThePlainTextBytesAsTheyWereRead) {
  // Decoding and re-encoding would show here: the byte E9 is not valid UTF-8 before the end tag,
  // and the two lines end differently, one with LF and one with CRLF. The mismatched end tag is
  // what makes the file open as plain text.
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
  // Put back before the ASSERT below, which could return early and leave the global flag off for
  // later tests.
  gViewFlags.plainTextPossible = true;
  ASSERT_FALSE(ui.shown().empty());
  EXPECT_NE(pvToUtf8(ui.shown().back().text).find("does not match the open element"), std::string::npos);
}

constexpr char kMemoDtd[] = "<!ELEMENT memo (line*)>\n<!ELEMENT line (#PCDATA)>\n";

// The rules' DTD, as the document type remembers it.
std::string rulesSource(const PVDocument& document) {
  // Both pointers are tested before the conversion, so missing rules and rules without a path both
  // give an empty string.
  const PVRules* rules = document.GetRules();
  return rules && rules->GetRulesPath() ? pvToUtf8(rules->GetRulesPath()) : std::string();
}

using OpenRulesChoiceTest = DocRoadTest;

TEST_F(OpenRulesChoiceTest, TheDeclaredRulesAreFoundWithoutAsking) {
  writeFile(Path("memo.dtd"), kMemoDtd);
  PVScannedDocType scanned;
  scanned.kind = 1;
  // Root name, public ID and system ID, in that order. The system ID is relative and resolves
  // beside memo.xml, whose path is passed on although the file itself is not written here.
  scanned.decl = {u"memo", u"", u"memo.dtd"};
  PVDocument document;
  PVOpenRulesChoice choice(scanned, Path16("memo.xml"), false, false, questions);
  ASSERT_TRUE(choice.Decide(document));
  EXPECT_EQ(questions.textRulesAsked, 0);
  ASSERT_NE(document.GetDocType(), nullptr);
  EXPECT_NE(rulesSource(document).find("memo"), std::string::npos);
}

// A decided row ends with rules in the document and no box; an undecided one leaves the rules
// null. Cancelling the question or the file chooser (nullopt) is silent, while a chosen file that
// yields no rules gives message 3086, for the absent DTD and for memo.xsd, which does exist.
TEST_F(OpenRulesChoiceTest, TheAuthorsAnswersDecideTheRulesOrSayWhyThereAreNone) {
  writeFile(Path("memo.dtd"), kMemoDtd);
  writeFile(Path("memo.xsd"), "<schema/>");
  const struct {
    int kind;
    int answer;
    std::optional<std::string> browsed;
    bool decided;
    int flags;
    PVUInt16 message;  // 0: no error box
  } cases[] = {
      {0, pvrules::kCancel, std::nullopt, false, 24, 0},
      // This program has no default rules.
      {0, pvrules::kDefaultRules, std::nullopt, false, 24, 4509},
      {0, pvrules::kBrowse, "memo.dtd", true, 24, 0},
      {1, pvrules::kBrowse, "memo.dtd", true, 17, 0},
      {2, pvrules::kBrowse, "memo.xsd", false, 9, 3086},
      {0, pvrules::kBrowse, "absent.dtd", false, 24, 3086},
      {0, pvrules::kBrowse, std::nullopt, false, 24, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.answer) + " " + c.browsed.value_or("-"));
    ui.clear();
    questions.textRulesAnswer = c.answer;
    questions.browseAnswer = c.browsed ? std::optional<std::u16string>(Path16(*c.browsed)) : std::nullopt;
    PVScannedDocType scanned;
    scanned.kind = c.kind;
    // A declared DTD that is nowhere to be found: the author is asked.
    if (c.kind == 1) scanned.decl = {u"memo", u"", u"missing.dtd"};
    PVDocument document;
    PVOpenRulesChoice choice(scanned, Path16("memo.xml"), false, false, questions);
    EXPECT_EQ(choice.Decide(document), c.decided);
    EXPECT_EQ(questions.askedFlags, c.flags);
    EXPECT_EQ(document.GetRules() != nullptr, c.decided);
    if (c.message == 0) {
      EXPECT_TRUE(ui.shown().empty());
    } else {
      ASSERT_EQ(ui.shown().size(), 1u);
      // The loaded template still holds its placeholder where the shown text has a value, so just
      // the part before %1 is compared. A template without one is compared whole, because substr
      // accepts npos as a length.
      std::u16string expected = pvLoadMessage(c.message);
      expected = expected.substr(0, expected.find(u"%1"));
      EXPECT_NE(ui.shown().front().text.find(expected), std::u16string::npos) << pvToUtf8(ui.shown().front().text);
    }
  }
}

TEST_F(OpenRulesChoiceTest, TheFallbackAsksNothingAndShowsTheTextWhateverItFinds) {
  writeFile(Path("memo.dtd"), kMemoDtd);
  writeFile(Path("memo.xml"), kMissingDtd);
  // The stop with its checkbox: the author browses for the rules at once.
  questions.rulesAnswer = pvrules::kStopChecked;
  questions.browseAnswer = Path16("memo.dtd");
  PVDoc* doc = Open("memo.xml");
  ASSERT_NE(plainText(doc), nullptr);
  EXPECT_EQ(questions.textRulesAsked, 0);
  // The same flags as for kind 1 in the table above, since memo.xml declares a DTD; the chooser
  // was reached without the rules question being put.
  EXPECT_EQ(questions.browsedFlags, 17);
  ASSERT_NE(doc->GetEditor()->GetDocument()->GetDocType(), nullptr);
  doc->OnCloseDocument();
  // Without the checkbox it takes the default rules, of which there are
  // none: the text shows all the same, with no further box.
  questions.rulesAnswer = pvrules::kStop;
  ui.clear();
  doc = Open("memo.xml");
  ASSERT_NE(plainText(doc), nullptr);
  EXPECT_EQ(doc->GetEditor()->GetDocument()->GetRules(), nullptr);
  EXPECT_TRUE(ui.shown().empty());
}

// Kind 1 goes with a DTD that has a system ID, 2 with a schema reference, 0 with neither; a
// DOCTYPE with just an internal subset is 0 but keeps its name. In a schema location list the
// first pair counts: urn:a lands in publicId, a.xsd in systemId. The attribute's prefix is not
// checked, as q: shows, and an unfinished declaration leaves the fields empty.
TEST(ScanDocType, TheDeclarationOrSchemaReferenceBeforeTheFirstElement) {
  const struct {
    const char16_t* text;
    int kind;
    const char16_t* name;
    const char16_t* publicId;
    const char16_t* systemId;
  } cases[] = {
      {u"<?xml version=\"1.0\"?>\n<!-- c --><!DOCTYPE book PUBLIC \"-//A//B\" 'b.dtd'><book/>", 1, u"book",
       u"-//A//B", u"b.dtd"},
      {u"\uFEFF<!doctype memo system \"memo.dtd\" [<!ENTITY x 'y'>]><memo/>", 1, u"memo", u"", u"memo.dtd"},
      {u"<!DOCTYPE memo [<!ELEMENT memo ANY>]><memo/>", 0, u"memo", u"", u""},
      {u"<?pi x?><notes><note/></notes>", 0, u"notes", u"", u""},
      {u"<r xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"urn:a  a.xsd urn:b b.xsd\">",
       2, u"r", u"urn:a", u"a.xsd"},
      {u"<r q:noNamespaceSchemaLocation='r.xsd'/>", 2, u"r", u"", u"r.xsd"},
      {u"plain words", 0, u"", u"", u""},
      {u"<!DOCTYPE", 0, u"", u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(pvToUtf8(c.text));
    const PVScannedDocType scanned = pvScanDocType(c.text);
    EXPECT_EQ(scanned.kind, c.kind);
    EXPECT_EQ(scanned.decl.name, c.name);
    EXPECT_EQ(scanned.decl.publicId, c.publicId);
    EXPECT_EQ(scanned.decl.systemId, c.systemId);
  }
  // Kinds 0, 1 and 2 give the 24, 17 and 9 that the rules tests expect in askedFlags and
  // browsedFlags, so a change here must be matched there.
  EXPECT_EQ(pvTextOpenFlags(0), 24);
  EXPECT_EQ(pvTextOpenFlags(1), 17);
  EXPECT_EQ(pvTextOpenFlags(2), 9);
  EXPECT_EQ(pvTextOpenFlags(3), 25);
}

TEST(PlainTextOf, ByteOrderMarksChooseTheEncoding) {
  EXPECT_EQ(pvPlainTextOf("\xEF\xBB\xBF<a>\xC3\xA9</a>"), u"<a>\u00E9</a>");
  // The length is passed because the text holds NUL bytes, at which a plain C string would end.
  // After the mark FF FE, the pairs 3C 00 and 61 00 are read low byte first; the next line has the
  // mark and each pair reversed.
  EXPECT_EQ(pvPlainTextOf(std::string("\xFF\xFE<\0a\0", 6)), u"<a");
  EXPECT_EQ(pvPlainTextOf(std::string("\xFE\xFF\0<\0a", 6)), u"<a");
  EXPECT_EQ(pvPlainTextOf(std::string("\xFF\xFE<\0a", 5)), u"<") << "an odd last byte is dropped";
  EXPECT_EQ(pvPlainTextOf(""), u"");
}

}  // namespace
}  // namespace docroad
