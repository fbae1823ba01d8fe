/*
 * Opens a document whose DTD cannot be found and follows each answer to the question that comes
 * up. The fixture's question object holds the canned answers and counts what was asked, so answers
 * have to be set before the open starts. Most tests go through the whole open and inspect the
 * resulting document, while the last drives the builder directly to see its fatal code and its
 * checkbox flag.
 */
#include "base/streams/pvfilestream.h"
#include "model/document/pvprologitems.h"
#include "parser/input/pvparserstate.h"
#include "shell/docroad/pvopendocbuilder.h"
#include "shell/docroad/pvruleschoice.h"
#include "shell/tests/doc_road_fakes.h"

namespace docroad {
namespace {

using MissingDocTypeTest = DocRoadTest;

// The declaration names a DTD that no test here writes to disk, which is what brings up the
// question.
constexpr char kMissingDtd[] =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE memo SYSTEM \"missing.dtd\">\n<memo><line>hello</line></memo>\n";
constexpr char kMemoDtd[] = "<!ELEMENT memo (line)*>\n<!ELEMENT line (#PCDATA)>\n";
// A generated DTD holds exactly this line and nothing else, so the whole file is compared with it.
constexpr char kMarker[] = "<?qn-generated_dtd_file?>\n";

// Finds the path recorded for a document opened as well-formed. The search starts at -1, ahead of
// the first item, and a negative result means there is no such instruction. Both that and a
// missing path attribute give an empty string.
std::string wellFormedPath(const PVDocument& document) {
  const PVPrologItems& prolog = document.GetPrologItems();
  const PVInt32 pi = prolog.FindNextPI(u"qn-well_formed", -1);
  const PVWChar* path = pi >= 0 ? prolog.GetPseudoAttributeValue(pi, u"path") : nullptr;
  return path ? pvToUtf8(path) : "";
}

TEST_F(MissingDocTypeTest, BrowsingGivesTheDtdToRead) {
  writeFile(Path("memo.xml"), kMissingDtd);
  writeFile(Path("elsewhere.dtd"), kMemoDtd);
  questions.rulesAnswer = pvrules::kBrowse;
  questions.browseAnswer = Path16("elsewhere.dtd");
  PVDoc* doc = Open("memo.xml");
  ASSERT_NE(doc, nullptr);
  // A DTD named by its declaration asks with the "declared" flag.
  EXPECT_EQ(questions.askedFlags, pvrules::kDtd | pvrules::kDeclKnown);
  const PVDocument& document = *doc->GetEditor()->GetDocument();
  // With a DTD supplied the document is opened under real rules, not in well-formed mode.
  EXPECT_FALSE(document.IsWellFormedMode());
  ASSERT_NE(document.GetRules(), nullptr);
}

TEST_F(MissingDocTypeTest, CancellingThePromptOrTheBrowseOpensNothing) {
  writeFile(Path("memo.xml"), kMissingDtd);
  // No browse answer is set in this test, so kBrowse covers the case where the user asks to browse
  // and then picks no file.
  for (const int answer : {pvrules::kCancel, pvrules::kBrowse, pvrules::kNotShown}) {
    SCOPED_TRACE(answer);
    questions.rulesAnswer = answer;
    EXPECT_EQ(Open("memo.xml"), nullptr);
  }
  EXPECT_TRUE(ui.shown().empty()) << "a cancel reports nothing";
}

TEST_F(MissingDocTypeTest, TheWellFormedAnswerKeepsTheDeclarationAndGeneratesASiblingDtd) {
  writeFile(Path("memo.xml"), kMissingDtd);
  questions.rulesAnswer = pvrules::kWellFormed;
  PVDoc* doc = Open("memo.xml");
  ASSERT_NE(doc, nullptr);
  const PVDocument& document = *doc->GetEditor()->GetDocument();
  EXPECT_TRUE(document.IsWellFormedMode());
  EXPECT_EQ(pvToUtf8(document.GetDocTypeName()), "memo");
  // The path is recorded as a bare file name beside the document, not as a full path. Its stem
  // comes from memo.xml.
  EXPECT_EQ(wellFormedPath(document), "memo.dtd");
  EXPECT_EQ(readFile(Path("memo.dtd")), kMarker);
  EXPECT_EQ(questions.rulesAsked, 1) << "the well-formed road asks no more";
}

TEST_F(MissingDocTypeTest, TheWellFormedAnswerWithItsCheckboxUsesTheDtdBrowsedFor) {
  writeFile(Path("memo.xml"), kMissingDtd);
  writeFile(Path("chosen.dtd"), kMemoDtd);
  questions.rulesAnswer = pvrules::kWellFormedChecked;
  questions.browseAnswer = Path16("chosen.dtd");
  PVDoc* doc = Open("memo.xml");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(wellFormedPath(*doc->GetEditor()->GetDocument()), "chosen.dtd");
  // The browsed DTD is recorded in place of a generated one, so no memo.dtd may appear beside the
  // document.
  EXPECT_FALSE(std::filesystem::exists(Path("memo.dtd")));
}

TEST_F(MissingDocTypeTest, TheStopAnswersEndTheParseWithCode201AndKeepTheirCheckbox) {
  writeFile(Path("memo.xml"), kMissingDtd);
  // Both answers end the parse the same way and differ only in the flag, which the builder has to
  // keep after failing so that its caller can still read the checkbox.
  for (const auto& [answer, flag] : {std::pair{pvrules::kStop, false}, std::pair{pvrules::kStopChecked, true}}) {
    SCOPED_TRACE(answer);
    questions.rulesAnswer = answer;
    // Document, stream and builder are made anew for each answer, so the second parse starts from
    // the beginning of the file with no state from the first.
    PVDocument document;
    PVFileStream stream(Path16("memo.xml").c_str(), PVStream::kReadBinary);
    PVOpenDocBuilder builder(questions, u"memo.xml");
    EXPECT_FALSE(builder.ParseStream(&document, stream, Path16("memo.xml").c_str()));
    EXPECT_EQ(gLastFatalCode, PVOpenDocBuilder::kStopped);
    EXPECT_EQ(builder.GetRequestFlag(), flag);
  }
}

}  // namespace
}  // namespace docroad
