/*
 * Makes new documents from templates and checks their titles, their first view and the events that
 * connected sinks hear. The fixture copies an article template into the test's folder and sets it
 * as the chooser's answer, so New() works at once; a test steers it by changing that answer, the
 * open request or the settings. RecordingSink writes into the same journal as the services, so
 * macros and events form one sequence that can be compared whole. The sink test at the end works
 * on PVDocEventSinks alone, without a document.
 */
#include "platform/buildpaths/pvbuildpaths.h"
#include "shell/docroad/pvdoceventsink.h"
#include "engine/settings/pvstartupsettings.h"
#include "shell/views/pvviewmodes.h"
#include "shell/tests/doc_road_fakes.h"

namespace docroad {
namespace {

const std::string kTemplates = std::string(QN_TESTDATA) + "/../data/Template";

// Journals the document events it hears into the services' journal, so that
// they stand in order among the event macros.
class RecordingSink : public PVDocEventSink {
public:
  explicit RecordingSink(Journal& journal) : journal_(journal) {}
  void OnDocumentEvent(PVDocEventId id) override {
    // The event's number is the index: New is 1, Open is 2 and Close is 3. The empty text fills
    // place 0, and a new kind of event needs its name added here.
    static constexpr const char* kNames[] = {"", "New", "Open", "Close"};
    journal_.push_back(std::string("event ") + kNames[static_cast<int>(id)]);
  }

private:
  Journal& journal_;
};

class NewDocTest : public DocRoadTest {
protected:
  void SetUp() override {
    DocRoadTest::SetUp();
    // The skip returns from SetUp before the copy, and the test body is not run.
    if (!std::filesystem::exists("/etc/xml/catalog")) GTEST_SKIP() << "no system catalog";
    std::filesystem::copy_file(kTemplates + "/general/Article.xml", Path("Article.xml"));
    services.templateAnswer = Path16("Article.xml");
  }
  // A new document through the manager; null when none was made.
  PVDoc* New() {
    // The manager answers a negative index when no document was made, for example after a
    // cancelled chooser, and that must not be used for a lookup.
    const int index = Manager().New();
    return index >= 0 ? Manager().GetDocument(index) : nullptr;
  }
};

TEST_F(NewDocTest, FileNewMakesAnUntitledDocumentFromTheChosenTemplateThatSaveAsksANameFor) {
  const std::string before = readFile(Path("Article.xml"));
  PVDoc* doc = New();
  ASSERT_NE(doc, nullptr);
  ASSERT_NE(doc->GetEditor(), nullptr);
  EXPECT_EQ(services.journal.front(), "choose template");
  EXPECT_EQ(pvToUtf8(doc->GetEditor()->GetDocument()->GetDocTypeName()), "article");
  // Untitled: no path, no file of its own, a title from the engine's count.
  EXPECT_TRUE(doc->GetPathName().empty());
  EXPECT_FALSE(doc->GetEditor()->HasFile());
  EXPECT_TRUE(doc->GetTitle().starts_with(u"Untitled")) << pvToUtf8(doc->GetTitle());
  EXPECT_TRUE(services.recent.empty());

  // Save asks for a name, proposing the title with the template's extension.
  services.promptAnswer = Path16("mine.xml");
  ASSERT_TRUE(doc->OnCommand(PVDoc::kCmdSave));
  EXPECT_EQ(doc->GetPathName(), Path16("mine.xml"));
  EXPECT_EQ(doc->GetTitle(), u"mine.xml");
  // Finding the template's own title element shows that its content was carried into the newly
  // named file.
  EXPECT_NE(readFile(Path("mine.xml")).find("<title>Article title</title>"), std::string::npos);
  // The template stays as it was.
  EXPECT_EQ(readFile(Path("Article.xml")), before);
}

TEST_F(NewDocTest, EveryShippedTemplateStartsADocumentWithANameOfItsOwn) {
  std::vector<std::u16string> titles;
  for (const char* name : {"general/Article.xml", "general/Web_Page.htm", "DocBook/Book.xml"}) {
    services.templateAnswer = pvFromUtf8(kTemplates + "/" + name);
    PVDoc* doc = New();
    ASSERT_NE(doc, nullptr) << name;
    // Rules are present and well-formed mode is off, so each template was loaded together with its
    // document type and not merely parsed.
    EXPECT_NE(doc->GetEditor()->GetDocument()->GetRules(), nullptr) << name;
    EXPECT_FALSE(doc->GetEditor()->GetDocument()->IsWellFormedMode()) << name;
    titles.push_back(doc->GetTitle());
  }
  EXPECT_EQ(Manager().GetCount(), 3);
  // std::unique only finds equal neighbours, so the titles are sorted first. It returns the end of
  // the range exactly when there are no duplicates.
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ(std::unique(titles.begin(), titles.end()), titles.end());
}

TEST_F(NewDocTest, ACancelledChooserMakesNoDocumentAndNoEvents) {
  // An empty optional stands for the user cancelling the chooser.
  services.templateAnswer.reset();
  EXPECT_EQ(Manager().New(), -1);
  EXPECT_EQ(Manager().GetCount(), 0);
  // The chooser is the only entry: no macro ran and no event was fired for a document that never
  // came to be.
  EXPECT_EQ(services.journal, Journal{"choose template"});
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(NewDocTest, ARequestNamingItsTemplateSkipsTheChooser) {
  services.request.templatePath = Path16("Article.xml");
  PVDoc* doc = New();
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(std::find(services.journal.begin(), services.journal.end(), "choose template") == services.journal.end());
  EXPECT_FALSE(doc->GetEditor()->HasFile());
}

TEST_F(NewDocTest, TheViewADocumentOpensInFollowsViewForOpenSaveForTemplatesAndAMissingPlainTextView) {
  const struct {
    int viewForOpen;
    bool fromTemplate;
    bool plainTextPossible;
    int view;
  } cases[] = {
      {0, false, true, 0}, {1, false, true, 1}, {2, false, true, 2},
      // File Open Template makes a new document to edit; without a plain-text
      // view there is nothing else to show.
      {0, true, true, 2},  {1, true, true, 2},  {0, false, false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.viewForOpen) + (c.fromTemplate ? " template" : "") +
                 (c.plainTextPossible ? "" : " without plain text"));
    pvSettings().view_for_open = c.viewForOpen;
    gViewFlags.plainTextPossible = c.plainTextPossible;
    // A fresh request for each case, so that nothing set in an earlier round is carried into this
    // one.
    services.request = PVOpenRequest();
    services.request.templatePath = Path16("Article.xml");
    services.request.fromTemplate = c.fromTemplate;
    PVDoc* doc = New();
    // Switched back before the assertion, because a failed ASSERT_NE leaves the test at once and
    // the flag would stay off for later tests.
    gViewFlags.plainTextPossible = true;
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetInitialView(), c.view);
    doc->OnCloseDocument();
  }
  pvSettings().view_for_open = 2;
}

TEST_F(NewDocTest, DocumentEventsComeAfterTheOpenMacrosAndBeforeTheCloseMacros) {
  RecordingSink sink(services.journal);
  FakeWindow window;
  // The two sequences differ only in the chooser at the start and in New against Open. In both,
  // the opening event follows the open macros and Close comes ahead of the close macros.
  const std::vector<std::pair<bool, Journal>> cases = {
      {true, {"choose template", "fire On_Application_Document_Open_Complete", "run On_Document_Open_Complete",
              "event New", "event Close", "fire On_Application_Document_Close", "run On_Document_Close"}},
      {false, {"fire On_Application_Document_Open_Complete", "run On_Document_Open_Complete", "event Open",
               "event Close", "fire On_Application_Document_Close", "run On_Document_Close"}},
  };
  for (const auto& [isNew, expected] : cases) {
    services.journal.clear();
    services.request = PVOpenRequest();
    // The document is made anew in each round, while the sink and the window are declared outside
    // the loop and so outlive it.
    PVDoc doc(services);
    doc.SetWindow(&window);
    doc.GetEventSinks().Connect(&sink);
    ASSERT_TRUE(isNew ? doc.OnNewDocument() : doc.OnOpenDocument(Path16("Article.xml")));
    doc.OnCloseDocument();
    EXPECT_EQ(services.journal, expected) << (isNew ? "new" : "open");
  }
}

TEST_F(NewDocTest, AFailedOpenFiresNoEventAndADisconnectedSinkHearsNothing) {
  RecordingSink sink(services.journal);
  PVDoc doc(services);
  doc.GetEventSinks().Connect(&sink);
  EXPECT_FALSE(doc.OnOpenDocument(Path16("missing.xml")));
  doc.GetEventSinks().Disconnect(&sink);
  services.journal.clear();
  ASSERT_TRUE(doc.OnOpenDocument(Path16("Article.xml")));
  doc.OnCloseDocument();
  // The macros still write to the journal after the sink is disconnected, so the check looks for
  // entries starting with "event" and not for an empty journal.
  EXPECT_TRUE(std::none_of(services.journal.begin(), services.journal.end(),
                           [](const std::string& entry) { return entry.starts_with("event"); }));
}

// A sink that disconnects itself while it hears an event does not stop the
// others from hearing it.
TEST(DocEventSinks, ASinkMayDisconnectWhileAnEventIsDelivered) {
  Journal journal;
  PVDocEventSinks sinks;
  struct Leaving : PVDocEventSink {
    PVDocEventSinks* sinks = nullptr;
    Journal* journal = nullptr;
    void OnDocumentEvent(PVDocEventId) override {
      journal->push_back("leaving");
      // Removes the sink from the list while Fire is delivering. A plain walk over the live list
      // could skip the next sink, since removing the first entry moves the second into its place.
      sinks->Disconnect(this);
    }
  } leaving;
  leaving.sinks = &sinks;
  leaving.journal = &journal;
  RecordingSink staying(journal);
  sinks.Connect(&leaving);
  sinks.Connect(&staying);
  sinks.Connect(&staying);  // once only
  // Both sinks hear Open, in the order of connection, and "event Open" appears once although
  // staying was connected twice. By the time of Close only staying is left.
  sinks.Fire(PVDocEventId::kOpen);
  sinks.Fire(PVDocEventId::kClose);
  EXPECT_EQ(journal, (Journal{"leaving", "event Open", "event Close"}));
}

}  // namespace
}  // namespace docroad
