/*
 * Runs the manager's Open on files written into the test's folder and checks the document that
 * results, the questions asked and the files left on disk. A file may find its rules through its
 * DOCTYPE, through a qn-well_formed instruction or through a question to the author. The fakes
 * hold the answers, so a test sets them before it calls Open and reads their counters afterwards.
 * HTML pages take a further step in which missing structure is filled in. Tests that need system
 * DTDs or catalogs skip where these are absent.
 */
#include "base/memory/pvheap.h"
#include "parser/builders/pvvalidationrun.h"
#include "model/document/pvprologitems.h"
#include "parser/catalogs/pvcatalog.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "shell/docroad/pvopendocbuilder.h"
#include "shell/tests/doc_road_fakes.h"

namespace docroad {
namespace {

using OpenTest = DocRoadTest;

// Without a DOCTYPE or an instruction the open cannot tell the rules, so this text is what brings
// up the rules question.
constexpr char kNoDoctype[] = "<?xml version=\"1.0\"?>\n<notes><note>one</note></notes>\n";
// The whole content of the DTD that an open writes beside a well-formed document. It is compared
// as a whole file, so any change to the generated text has to be repeated here.
constexpr char kMarker[] = "<?qn-generated_dtd_file?>\n";

// Keeps two cases apart: null means that the document has no such instruction, an empty string
// that the instruction has no path. The text lives in a static string, so a result holds only
// until the next call.
const char* wellFormedPath(const PVDocument& document) {
  static std::string value;
  const PVPrologItems& prolog = document.GetPrologItems();
  // Starting at -1 puts the search before the first prolog item, so an instruction at index 0 is
  // found too.
  const PVInt32 pi = prolog.FindNextPI(u"qn-well_formed", -1);
  const PVWChar* path = pi >= 0 ? prolog.GetPseudoAttributeValue(pi, u"path") : nullptr;
  value = path ? pvToUtf8(path) : "";
  return pi >= 0 ? value.c_str() : nullptr;
}

TEST_F(OpenTest, DocBookOpensThroughItsCatalogWithTheOpenEventsInOrder) {
  if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
  std::filesystem::copy_file(std::string(QN_TESTDATA) + "/sample/book.xml", Path("book.xml"));
  PVDoc* doc = Open("book.xml");
  ASSERT_NE(doc, nullptr);
  ASSERT_NE(doc->GetEditor(), nullptr);
  PVDocument& document = *doc->GetEditor()->GetDocument();
  ASSERT_NE(document.GetRules(), nullptr);
  EXPECT_FALSE(document.IsWellFormedMode());
  EXPECT_EQ(pvToUtf8(document.GetDocTypeName()), "book");
  EXPECT_EQ(doc->GetPathName(), Path16("book.xml"));
  EXPECT_EQ(doc->GetTitle(), u"book.xml");
  EXPECT_EQ(services.recent, std::vector<std::u16string>{Path16("book.xml")});
  // The journal is compared as a whole list, so a missing, repeated or reordered event fails.
  EXPECT_EQ(services.journal, (Journal{"fire On_Application_Document_Open_Complete",
                                       "run On_Document_Open_Complete", "run On_Document_Open_View"}));
  // The same file again only activates its window.
  EXPECT_EQ(Manager().Open(Path16("./book.xml")), 0);
  // Open returned index 0 for the "./" spelling, so the path was brought to one form before it was
  // compared with the open documents, and no second document was added.
  EXPECT_EQ(Manager().GetCount(), 1);
}

// The DTD-opened notification comes once the open has read the document
// type and before the document goes to its editor; a later document of the same
// type shares the rules, with what the notification added to them.
TEST_F(OpenTest, TheFirstOpenOfADtdTellsTheServicesAndALaterDocumentSharesWhatItAdded) {
  writeFile(Path("own.dtd"), "<!ELEMENT notes (note*)>\n<!ELEMENT note (#PCDATA)>\n");
  for (const char* name : {"a.xml", "b.xml"})
    writeFile(Path(name), "<?xml version=\"1.0\"?>\n<!DOCTYPE notes SYSTEM \"own.dtd\">\n<notes><note>x</note></notes>\n");
  services.onDtdOpened = [&](PVDocument& document) {
    PVDocType* docType = document.GetDocType();
    ASSERT_NE(docType, nullptr);
    // Checked before the element is added: sidebar is not in own.dtd, so finding it in the second
    // document can only come from this callback.
    EXPECT_LT(docType->ElementIdByName(u"sidebar"), 0);
    docType->AddElement(u"sidebar", 0, 0, u"", false, nullptr);
  };
  ASSERT_NE(Open("a.xml"), nullptr);
  EXPECT_EQ(services.dtdOpened, 1);
  PVDoc* second = Open("b.xml");
  ASSERT_NE(second, nullptr);
  // Still 1 after the second open: the notification belongs to the first reading of the DTD, not
  // to each document that uses it.
  EXPECT_EQ(services.dtdOpened, 1);
  EXPECT_GE(second->GetEditor()->GetDocument()->GetDocType()->ElementIdByName(u"sidebar"), 0);
}

TEST_F(OpenTest, AFileWithoutDoctypeAnsweredWellFormedGetsItsInstructionAndASiblingDtd) {
  writeFile(Path("notes.xml"), kNoDoctype);
  PVDoc* doc = Open("notes.xml");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(questions.rulesAsked, 1);
  const PVDocument& document = *doc->GetEditor()->GetDocument();
  EXPECT_TRUE(document.IsWellFormedMode());
  ASSERT_NE(wellFormedPath(document), nullptr);
  // The name is formed from the document's own, notes.xml giving notes.dtd, and is stored without
  // a folder.
  EXPECT_STREQ(wellFormedPath(document), "notes.dtd");
  EXPECT_EQ(readFile(Path("notes.dtd")), kMarker);
}

TEST_F(OpenTest, AUsersSiblingDtdIsNeverOverwritten) {
  writeFile(Path("notes.xml"), kNoDoctype);
  const std::string mine = "<!ELEMENT notes ANY>\n<!ELEMENT note (#PCDATA)>\n";
  writeFile(Path("notes.dtd"), mine);
  // The same open as above, but notes.dtd is already there. It must keep its bytes even though an
  // open would otherwise write the marker to that name.
  ASSERT_NE(Open("notes.xml"), nullptr);
  EXPECT_EQ(readFile(Path("notes.dtd")), mine);
}

TEST_F(OpenTest, TheInstructionsDtdIsFoundBesideTheDocumentAndOnlyWhenItIsARegularFile) {
  std::filesystem::create_directories(Path("sub/types"));
  writeFile(Path("sub/types/notes.dtd"), "<!ELEMENT notes ANY>\n<!ELEMENT note ANY>\n");
  const std::string withPi =
      "<?xml version=\"1.0\"?>\n<?qn-well_formed path=\"types/notes.dtd\"?>\n<notes><note>one</note></notes>\n";
  writeFile(Path("sub/a.xml"), withPi);
  // An empty document with one instruction is enough here, because the lookup takes the document's
  // path as a separate argument and does not need an opened file.
  PVDocument probe;
  probe.AddPrologPI(u"qn-well_formed", u"path=\"types/notes.dtd\"");
  // Resolved against the document's folder, not the process's current one.
  EXPECT_EQ(pvWellFormedDtdOf(probe, Path16("sub/a.xml")), Path16("sub/types/notes.dtd"));
  // A folder is no DTD, nor a missing file.
  EXPECT_EQ(pvWellFormedDtdOf(probe, Path16("a.xml")), u"");
  std::filesystem::create_directories(Path("sub/dir.dtd"));
  PVDocument folder;
  folder.AddPrologPI(u"qn-well_formed", u"path=\"dir.dtd\"");
  EXPECT_EQ(pvWellFormedDtdOf(folder, Path16("sub/a.xml")), u"");

  PVDoc* doc = Open("sub/a.xml");
  ASSERT_NE(doc, nullptr);
  EXPECT_STREQ(wellFormedPath(*doc->GetEditor()->GetDocument()), "types/notes.dtd");
  // The instruction already names an existing DTD, so the open has no reason to generate one under
  // the document's own name.
  EXPECT_FALSE(std::filesystem::exists(Path("sub/a.dtd")));
}

TEST_F(OpenTest, ADocumentWithoutDoctypeIsNotOpenedWhenTheAuthorCancels) {
  writeFile(Path("notes.xml"), kNoDoctype);
  questions.rulesAnswer = PVOpenQuestions::kCancel;
  EXPECT_EQ(Open("notes.xml"), nullptr);
  EXPECT_EQ(Manager().GetCount(), 0);
  // The cancel has to take effect before the sibling DTD is written, or a refused open would leave
  // a file behind.
  EXPECT_FALSE(std::filesystem::exists(Path("notes.dtd")));
  EXPECT_EQ(ui.statusText(), u"") << "no opening message is left behind";
}

TEST_F(OpenTest, TheNoticesThirdAnswerReopensTheDocumentOnceInWellFormedMode) {
  writeFile(Path("doc.dtd"), "<!ELEMENT doc (p)*>\n<!ELEMENT p (#PCDATA)>\n");
  writeFile(Path("doc.xml"), "<?xml version=\"1.0\"?>\n<!DOCTYPE doc SYSTEM \"doc.dtd\">\n"
                             "<doc><p>one</p><extra>two</extra></doc>\n");
  // Answers count from zero, so 2 is the third. The notice comes up because extra is not declared
  // in doc.dtd.
  questions.noticeAnswer = 2;
  PVDoc* doc = Open("doc.xml");
  ASSERT_NE(doc, nullptr);
  // One notice for two readings: the second, in well-formed mode, must not ask again about the
  // same element.
  EXPECT_EQ(questions.noticesShown, 1);
  EXPECT_TRUE(doc->GetEditor()->GetDocument()->IsWellFormedMode());
  EXPECT_NE(findText(doc->GetEditor()->GetDocument()->GetRoot(), u"two"), nullptr);

}

TEST_F(OpenTest, AMissingFileFailsWithAClearMessage) {
  EXPECT_EQ(Manager().Open(Path16("missing.xml")), -1);
  EXPECT_EQ(Manager().GetCount(), 0);
  ASSERT_FALSE(ui.shown().empty());
  EXPECT_NE(pvToUtf8(ui.shown().back().text).find("missing.xml"), std::string::npos)
      << pvToUtf8(ui.shown().back().text);
}

TEST_F(OpenTest, ARemoteUrlWithoutTheRemoteFileSubsystemOpensNothing) {
  // The record-only manager fetches nothing (the remote tests install the one that does).
  EXPECT_EQ(Manager().Open(u"http://example.org/remote.xml"), -1);
  EXPECT_EQ(Manager().GetCount(), 0);
}

TEST(DocTemplateTest, MatchesByTheFilterExtensionsAndFindsOpenDocumentsByExactPath) {
  // The fields are separated by line feeds, and the fifth holds the extensions. The table pins
  // down some less obvious results: ".xs" counts as native although only the longer .XSD is
  // listed, a name without an extension gets no attempt from a template that lists some, and
  // Report.xml is not taken for the open report.xml because open paths are compared with case.
  const PVDocTemplate listing(u"Quenta\nDocument\nDocument\nXML files\n.XML;.XSD\nQuenta.Document\nXML");
  const PVDocTemplate plain(u"Quenta\nDocument\nDocument\nFiles\n\n\n");
  const std::vector<std::u16string> open = {u"/work/report.xml"};
  const struct {
    const PVDocTemplate* docTemplate;
    std::u16string path;
    PVDocConfidence expected;
  } cases[] = {
      {&listing, u"/work/a.xml", kDocAttemptNative},  {&listing, u"/work/B.Xsd", kDocAttemptNative},
      {&listing, u"/work/c.xs", kDocAttemptNative},   {&listing, u"/work/d.txt", kDocAttemptForeign},
      {&listing, u"/work/README", kDocNoAttempt},     {&plain, u"/work/README", kDocAttemptForeign},
      {&plain, u"/work/report.xml", kDocAlreadyOpen}, {&listing, u"/work/Report.xml", kDocAttemptNative},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.docTemplate->Match(c.path, open).confidence, c.expected) << pvToUtf8(c.path);
  // The first listed extension, in the case in which it was written.
  EXPECT_EQ(listing.GetDefaultExtension(), u".XML");
}

// The element names of the document, in document order, one a line.
std::string elementNames(PVDocument& document) {
  std::string names;
  PVNode* root = document.GetRoot();
  // Starts below the root, so the root node is not listed, and passing root to NextInSubtree keeps
  // the walk inside the tree.
  for (PVNode* node = root->GetFirstChild(); node; node = node->NextInSubtree(root)) {
    if (!node->IsElement()) continue;
    PVWChar* name = document.GetElementName(node);
    names += pvToUtf8(name ? name : u"?") + "\n";
    // GetElementName hands over a heap string, which is released once its text has been copied
    // into names.
    pvFree(name);
  }
  return names;
}

TEST_F(OpenTest, AHandWrittenHtmlPageOpensWithItsStructureRepaired) {
  if (!std::filesystem::exists("/usr/share/sgml/html/dtd/4.01/loose.dtd")) GTEST_SKIP() << "no HTML 4.01 DTD";
  writeFile(Path("page.htm"), "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"
                              "<title>Page</title>\n<b>Hello</b> world<p>one<li>item\n");
  PVDoc* doc = Open("page.htm");
  ASSERT_NE(doc, nullptr);
  // The page writes only title, b, p and li, so HTML, HEAD, BODY and UL are supplied by the open.
  // The list shows document order only, not which element contains which.
  EXPECT_EQ(elementNames(*doc->GetEditor()->GetDocument()), "HTML\nHEAD\nTITLE\nBODY\nB\nP\nUL\nLI\n");

  // Its tree checks as valid before its first save settles its encoding:
  // the white space after the title is no data in HEAD.
  pvInstallValidationRun();
  EXPECT_TRUE(doc->GetEditor()->GetDocument()->Validate(u"page.htm", false, nullptr, nullptr, true));

  // A page needs an HTML extension, in either case, on the file itself: a folder called a.htm does
  // not count. Even then an XML declaration rules it out, also after a byte order mark and a
  // space.
  EXPECT_TRUE(pvReadsAsHtmlPage(u"/a/page.HTML", u"<!DOCTYPE HTML>"));
  EXPECT_FALSE(pvReadsAsHtmlPage(u"/a/page.html", u"\uFEFF <?xml version=\"1.0\"?>")) << "XHTML";
  EXPECT_FALSE(pvReadsAsHtmlPage(u"/a.htm/page", u"<HTML>"));
  EXPECT_FALSE(pvReadsAsHtmlPage(u"/a/page.xml", u"<HTML>"));
}

TEST_F(OpenTest, APageWithoutDeclarationOpensAndOneWhoseMarkupChangedOpensModified) {
  if (!std::filesystem::exists("/usr/share/sgml/html/dtd/4.01/loose.dtd")) GTEST_SKIP() << "no HTML 4.01 DTD";
  struct Case {
    const char* file;
    const char* text;
    bool modified;
  } cases[] = {
      {"plain.htm", "<title>Page</title>\n<p>one\n", false},
      {"dropped.html", "<title>Page</title>\n<p>one<bodytext>two</bodytext>\n", true},
  };
  // Supplying left-out tags does not count as a change, but losing markup does. The bodytext tags
  // are dropped in the second file, so both trees have the same elements while only that document
  // opens modified.
  for (const Case& c : cases) {
    writeFile(Path(c.file), c.text);
    PVDoc* doc = Open(c.file);
    ASSERT_NE(doc, nullptr) << c.file;
    EXPECT_EQ(elementNames(*doc->GetEditor()->GetDocument()), "HTML\nHEAD\nTITLE\nBODY\nP\n") << c.file;
    EXPECT_EQ(doc->GetEditor()->IsModified(), c.modified) << c.file;
  }
}

}  // namespace
}  // namespace docroad
