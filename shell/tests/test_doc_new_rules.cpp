// New documents made from a rules file (File New Page, and File New with an
// empty template), through the engine's own document commands.
#include "base/commands/pvcommand.h"
#include "engine/dispatch/pvdoccommandprovider.h"
#include "engine/host/pvengine.h"
#include "engine/host/pvenginehost.h"
#include "model/doctype/pvdoctype.h"
#include "model/rules/pvrules.h"
#include "parser/builders/pvvalidationrun.h"
#include "shell/docroad/pvnewfromrulesop.h"
#include "shell/docroad/pvruleschoice.h"
#include "shell/tests/doc_road_fakes.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace docroad {
namespace {

// Both files come from system packages, so the tests that read them skip when the path does not
// exist. The first must keep its four-character ".dtd" ending, because a test below cuts exactly
// that many characters to form the compiled name.
constexpr const char* kDocBookDtd = "/usr/share/xml/docbook/schema/dtd/4.5/docbookx.dtd";
constexpr const char* kDocBook5Schema = "/usr/share/xml/docbook/schema/xsd/5.0/docbook.xsd";

// The engine takes a host in its constructor. This one answers every text id alike, so no result
// here depends on product strings.
class QuietHost : public PVEngineHost {
public:
  std::u16string GetProductText(int) const override { return u""; }
};

// The shell's side of the engine's new-document commands, with a rules file
// chosen in advance.
class NewDocumentCommands : public PVDocCommandProvider {
public:
  NewDocumentCommands(PVDocServices& services, PVOpenQuestions& questions)
      : services_(services), questions_(questions) {}
  PVOperation* MakeOpenOperation(PVCommand&, bool) override { return nullptr; }
  // The only factory here that builds an operation; the others return null. The operation gets the
  // fixture's own services and questions, so a test steers it by setting answers on those objects
  // and reads the counts back from them. The provider keeps no pointer to it, so it belongs to the
  // caller.
  PVOperation* MakeNewDocumentOperation(PVCommand& command, int) override {
    return new PVNewFromRulesOp(command.GetCommandId(), nullptr, services_, questions_);
  }
  PVOperation* MakeCloseOperation(PVCommand&) override { return nullptr; }
  PVOperation* MakeActivateOperation(PVCommand&) override { return nullptr; }
  PVOperation* MakeRefreshOperation(PVCommand&) override { return nullptr; }
  void ShowPane(int, bool) override {}
  std::optional<std::u16string> ChooseRulesFile() override {
    // Counted before the answer is looked at, so a cancelled choice counts as well: the number
    // says how often the author was asked, not how often a file came back.
    ++rulesChosen;
    return chosenRules;
  }
  bool RequestClose(PVDocEditor&, bool) override { return true; }

  std::optional<std::u16string> chosenRules;  // none: the author cancelled
  int rulesChosen = 0;

private:
  PVDocServices& services_;
  PVOpenQuestions& questions_;
};

// Adds a real engine to the document fixture, so that New runs through the engine's command and
// comes back to NewDocumentCommands. The host is declared before the engine that holds its
// address, and so outlives it.
class NewFromRulesTest : public DocRoadTest {
protected:
  void SetUp() override {
    DocRoadTest::SetUp();
    engine_ = std::make_unique<PVEngine>(&host_);
    // The provider has to be registered before the first New, since the engine reaches the shell's
    // operation through it. It is handed over by address and stays a member of the fixture.
    engine_->SetDocCommandProvider(&commands);
    // A memo type: its one outermost element requires a title.
    writeFile(Path("memo.dtd"),
              "<!ELEMENT memo (title, para*)>\n<!ELEMENT title (#PCDATA)>\n<!ELEMENT para (#PCDATA)>\n");
    // Two outermost types: the author chooses which to begin.
    writeFile(Path("pair.dtd"), "<!ELEMENT left (#PCDATA)>\n<!ELEMENT right (#PCDATA)>\n");
  }
  void TearDown() override {
    // The order matters: the manager goes while the engine its documents were made through still
    // exists, then the engine, and the base fixture last.
    manager.reset();
    engine_.reset();
    DocRoadTest::TearDown();
  }
  // File New Page: a new document of the rules file the author chooses.
  PVDoc* NewPage() {
    // A fresh request drops whatever an earlier call left in it, so a test can call NewPage twice
    // and the second call depends only on the answers set in between. A negative index from New
    // means that no document was made, and becomes null here.
    services.request = PVOpenRequest();
    services.request.newPage = true;
    const int index = Manager().New();
    return index >= 0 ? Manager().GetDocument(index) : nullptr;
  }

  NewDocumentCommands commands{services, questions};

private:
  QuietHost host_;
  std::unique_ptr<PVEngine> engine_;
};

TEST(DocTypeSource, CompiledNamesGiveTheirDtdOrSchema) {
  struct Case {
    const char16_t* path;
    const char16_t* source;
    bool schema;
  };
  // Compiled names lead back to a source by extension, in either case: .rlx, .rls and .MTL to
  // .dtd, and .RLD to .xsd. Source names and names without an extension stay as they are. In
  // "/r.d/book" the dot belongs to the folder, so nothing may be cut there.
  const Case cases[] = {
      {u"/r/book.rlx", u"/r/book.dtd", false}, {u"/r/book.rls", u"/r/book.dtd", false},
      {u"/r/book.MTL", u"/r/book.dtd", false}, {u"/r/spec.RLD", u"/r/spec.xsd", true},
      {u"/r/spec.xsd", u"/r/spec.xsd", true},  {u"/r/book.dtd", u"/r/book.dtd", false},
      {u"/r/book", u"/r/book", false},         {u"/r.d/book", u"/r.d/book", false},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of the expected value, so a call that leaves the output parameter
    // untouched fails. For "/r/spec.xsd" it goes in false and must come out true.
    bool schema = !c.schema;
    EXPECT_EQ(pvDocTypeSourceOf(c.path, schema), c.source) << pvToUtf8(c.path);
    EXPECT_EQ(schema, c.schema) << pvToUtf8(c.path);
  }
}

TEST(DocTypeSource, ThePrologNamesTheDtdInALiteralThatCanHoldIt) {
  // The name xxxx only holds the place of the root element, which is not known until the DTD has
  // been read. The tests below see the real name, such as memo, in the finished document.
  EXPECT_EQ(pvNewDocumentProlog(u"/r/a.dtd", false), u"<?xml version=\"1.0\"?>\n<!DOCTYPE xxxx SYSTEM \"/r/a.dtd\">\n");
  EXPECT_EQ(pvNewDocumentProlog(u"/r/\"a\".dtd", false),
            u"<?xml version=\"1.0\"?>\n<!DOCTYPE xxxx SYSTEM '/r/\"a\".dtd'>\n");
  // An XML system literal is closed by the quote that opened it and has no escape for that quote.
  // A path with both kinds fits neither form, so the answer is an empty prolog.
  EXPECT_EQ(pvNewDocumentProlog(u"/r/\"a'.dtd", false), u"");
  // A schema is not named by a DOCTYPE, so the path leaves no trace in the prolog and has to reach
  // the document another way.
  EXPECT_EQ(pvNewDocumentProlog(u"/r/a.xsd", true), u"<?xml version=\"1.0\"?>\n");
}

TEST_F(NewFromRulesTest, NewPageMakesAValidUntitledDocumentOfTheChosenDtd) {
  // memo.dtd leaves one possible start: title and para both occur inside memo, so memo is the
  // outermost type. Its title is required and para* may be absent, so a valid new document needs
  // at least memo with a title.
  commands.chosenRules = Path16("memo.dtd");
  PVDoc* doc = NewPage();
  ASSERT_NE(doc, nullptr);
  ASSERT_NE(doc->GetEditor(), nullptr);
  EXPECT_EQ(commands.rulesChosen, 1);
  PVDocument& document = *doc->GetEditor()->GetDocument();
  ASSERT_NE(document.GetRules(), nullptr);
  EXPECT_FALSE(document.IsWellFormedMode());
  EXPECT_EQ(pvToUtf8(document.GetDocTypeName()), "memo");
  // Validate is called on the model's document while the run itself comes from the parser's
  // builders, so the run is installed before the call.
  pvInstallValidationRun();
  EXPECT_TRUE(document.Validate(u"memo", false, nullptr, nullptr, true));
  EXPECT_TRUE(doc->GetPathName().empty());
  EXPECT_FALSE(doc->GetEditor()->HasFile());
  EXPECT_TRUE(doc->GetTitle().starts_with(u"Untitled")) << pvToUtf8(doc->GetTitle());
  // The rules came through ChooseRulesFile. The separate question that an open asks about a file
  // without rules must not appear on top of it.
  EXPECT_EQ(questions.rulesAsked, 0);

  // Save asks a name; the file names its root and DTD, and opens again as valid.
  services.promptAnswer = Path16("memo.xml");
  ASSERT_TRUE(doc->OnCommand(PVDoc::kCmdSave));
  const std::string saved = readFile(Path("memo.xml"));
  EXPECT_NE(saved.find("<!DOCTYPE memo SYSTEM"), std::string::npos) << saved;
  EXPECT_NE(saved.find("<title"), std::string::npos) << saved;
  PVDoc* again = Open("memo.xml");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(pvToUtf8(again->GetEditor()->GetDocument()->GetDocTypeName()), "memo");
  // Still zero after the reopening: the DOCTYPE written by the save was enough to find the rules
  // again.
  EXPECT_EQ(questions.rulesAsked, 0);
}

TEST_F(NewFromRulesTest, AChoiceOfOutermostTypesLeavesTheDocumentEmptyForTheAuthor) {
  // Neither left nor right occurs in the other's content, so both could be the root and nothing
  // decides between them. The rules are loaded all the same, which the lookup of right shows.
  commands.chosenRules = Path16("pair.dtd");
  PVDoc* doc = NewPage();
  ASSERT_NE(doc, nullptr);
  PVDocument& document = *doc->GetEditor()->GetDocument();
  ASSERT_NE(document.GetRules(), nullptr);
  EXPECT_EQ(document.GetRoot()->GetFirstChild(), nullptr);
  EXPECT_NE(document.GetRules()->GetDocType()->ElementIdByName(u"right"), -1);
  EXPECT_EQ(questions.noticesShown, 0) << "the placeholder type name is no undeclared element";
}

TEST_F(NewFromRulesTest, ACancelledChoiceOrAMissingDtdMakesNoDocument) {
  // chosenRules has no value yet, which stands for a cancelled dialog.
  EXPECT_EQ(NewPage(), nullptr);  // no rules chosen
  commands.chosenRules = Path16("missing.dtd");
  // The second way to end without a document: a file is chosen but does not exist, and the
  // question that may follow is answered with cancel. The count afterwards shows that neither
  // attempt left a half-made document in the manager.
  questions.rulesAnswer = pvrules::kCancel;
  EXPECT_EQ(NewPage(), nullptr);
  EXPECT_EQ(Manager().GetCount(), 0);
}

TEST_F(NewFromRulesTest, AnEmptyTemplateAsksForRulesAndStartsADocumentOfThem) {
  // The template has no bytes at all, so it names no document type. Unlike NewPage, this test sets
  // no newPage flag: the request for rules comes from the template's being empty.
  writeFile(Path("Empty.xml"), "");
  services.templateAnswer = Path16("Empty.xml");
  commands.chosenRules = Path16("memo.dtd");
  const int index = Manager().New();
  ASSERT_GE(index, 0);
  EXPECT_EQ(commands.rulesChosen, 1);
  PVDoc* doc = Manager().GetDocument(index);
  EXPECT_EQ(pvToUtf8(doc->GetEditor()->GetDocument()->GetDocTypeName()), "memo");
  EXPECT_FALSE(doc->GetEditor()->HasFile());
  EXPECT_EQ(readFile(Path("Empty.xml")), "");  // the template stays as it was
}

TEST_F(NewFromRulesTest, TheCompiledNameOfADebianDtdOpensThroughTheDtd) {
  if (!std::filesystem::exists(kDocBookDtd)) GTEST_SKIP() << "no DocBook XML DTD";
  std::string compiled = kDocBookDtd;
  // Swaps the last four characters, turning docbookx.dtd into docbookx.rlx. Only the DTD was
  // checked for existence, so the test does not rely on a compiled file lying beside it.
  compiled.replace(compiled.size() - 4, 4, ".rlx");
  commands.chosenRules = pvFromUtf8(compiled);
  PVDoc* doc = NewPage();
  ASSERT_NE(doc, nullptr);
  PVDocument& document = *doc->GetEditor()->GetDocument();
  ASSERT_NE(document.GetRules(), nullptr);
  EXPECT_NE(document.GetRules()->GetDocType()->ElementIdByName(u"article"), -1);
  EXPECT_FALSE(document.IsWellFormedMode());
  EXPECT_EQ(questions.noticesShown, 0);
}

// A schema has no DOCTYPE to name it: the new document's schema path does,
// by itself or through its compiled name.
TEST_F(NewFromRulesTest, ASchemaOrItsCompiledNameMakesADocumentOfTheSchema) {
  writeFile(Path("note.xsd"),
            "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema' targetNamespace='urn:note' "
            "xmlns='urn:note' elementFormDefault='qualified'>"
            "<xs:element name='note'><xs:complexType><xs:sequence><xs:element name='to' type='xs:string'/>"
            "</xs:sequence></xs:complexType></xs:element></xs:schema>");
  // The test writes only note.xsd; the second name has to lead back to it by its extension. Both
  // passes use the same manager, so the first document is still open when the second is made.
  for (const char* chosen : {"note.xsd", "note.RLD"}) {
    SCOPED_TRACE(chosen);
    commands.chosenRules = Path16(chosen);
    PVDoc* doc = NewPage();
    ASSERT_NE(doc, nullptr);
    PVDocument& document = *doc->GetEditor()->GetDocument();
    ASSERT_NE(document.GetRules(), nullptr);
    EXPECT_EQ(document.GetRules()->GetDocType()->GetKind(), PVDocType::kSchema);
    EXPECT_FALSE(doc->GetEditor()->HasFile());
    // The schema has a target namespace, so the element is looked up by urn:note together with its
    // local name.
    EXPECT_NE(document.GetRules()->GetDocType()->ElementIdByNamespaceAndName(u"urn:note", u"note", -1), -1);
  }
}

// A schema with one outermost element: the new document holds it with its
// required children, and saved it is one XML declaration and that element,
// valid against the schema.
TEST_F(NewFromRulesTest, ASchemaWithOneOutermostElementStartsAWellFormedDocumentOfIt) {
  // A copy: the compiled rules go beside the schema.
  const std::string schema = Path("memo.xsd");
  std::filesystem::copy_file(std::string(QN_TESTDATA) + "/schema/memo.xsd", schema);
  commands.chosenRules = pvFromUtf8(schema);
  PVDoc* doc = NewPage();
  ASSERT_NE(doc, nullptr);
  PVDocument& document = *doc->GetEditor()->GetDocument();
  ASSERT_NE(document.GetRules(), nullptr);
  // The first child must be the element itself. A processing instruction or other node before it
  // would fail IsElement, and one after it would fail the GetNext check.
  PVNode* memo = document.GetRoot()->GetFirstChild();
  ASSERT_NE(memo, nullptr);
  EXPECT_TRUE(memo->IsElement());
  EXPECT_EQ(memo->GetNext(), nullptr) << "the element alone, no instruction beside it";

  services.promptAnswer = Path16("memo.xml");
  ASSERT_TRUE(doc->OnCommand(PVDoc::kCmdSave));
  const std::string saved = readFile(Path("memo.xml"));
  EXPECT_EQ(saved.find("<?xml"), 0u) << saved;
  // Searching from position 1 steps over the declaration just found at 0, so any hit would be a
  // second one.
  EXPECT_EQ(saved.find("<?xml", 1), std::string::npos) << saved;
  // The tags are left open because attributes may follow the names, as a namespace declaration can
  // on the root.
  for (const char* part : {"<memo", "<to", "<from", "<sent", "<body", "<para"})
    EXPECT_NE(saved.find(part), std::string::npos) << part << " in " << saved;
  // A separate validator judges the saved file, so the result does not rest on this program's own
  // validation. The exit status is zero only when xmllint ran and accepted the file.
  const std::string check = "xmllint --noout --schema '" + schema + "' '" + Path("memo.xml") + "' 2>&1";
  EXPECT_EQ(std::system(check.c_str()), 0) << saved;
}

// DocBook 5's schema lies under /usr: its compiled file goes to the per-user
// cache under a name of its own, which File New takes as well as the schema.
TEST_F(NewFromRulesTest, TheCachedCompiledNameOfASchemaUnderUsrMakesADocumentOfIt) {
  if (!std::filesystem::exists(kDocBook5Schema)) GTEST_SKIP() << "no DocBook 5 schema";
  commands.chosenRules = pvFromUtf8(kDocBook5Schema);
  // The first document is made only to have the schema compiled, which fills the cache folder that
  // is searched next.
  ASSERT_NE(NewPage(), nullptr);
  std::vector<std::filesystem::path> compiled;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Path("cache")))
    if (entry.path().extension() == ".rld") compiled.push_back(entry.path());
  // Stops the test before compiled[0] is read if nothing was found. More than one file would leave
  // it unclear which belongs to this schema.
  ASSERT_EQ(compiled.size(), 1u);
  commands.chosenRules = pvFromUtf8(compiled[0].string());
  PVDoc* doc = NewPage();
  ASSERT_NE(doc, nullptr);
  PVDocument& document = *doc->GetEditor()->GetDocument();
  ASSERT_NE(document.GetRules(), nullptr);
  EXPECT_EQ(document.GetRules()->GetDocType()->GetKind(), PVDocType::kSchema);
  EXPECT_NE(document.GetRules()->GetDocType()->ElementIdByNamespaceAndName(u"http://docbook.org/ns/docbook",
                                                                             u"article", -1),
            -1);
  EXPECT_FALSE(doc->GetEditor()->HasFile());
}

}  // namespace
}  // namespace docroad
