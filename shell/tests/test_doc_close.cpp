/*
 * Drives closing, opening and switching of real documents in an application whose windows,
 * services and user answers are fakes. The fixture opens two files, types an X into each so that
 * both are modified, and leaves the second one active. A test then queues the answers to the
 * coming questions and acts through the application or through PVAppDocCommands. The outcome is
 * read from the files on disk, the manager, the services' journal and the recorded macro
 * statements. The test of the document events at the end uses neither the application nor a
 * document.
 */
#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "base/core/pvfailure.h"
#include "engine/macros/pvmacrorecording.h"
#include "engine/macros/pvrecordedstatement.h"
#include "shell/app/pvappdoccommands.h"
#include "platform/registry/pvappprofile.h"
#include "shell/docroad/pvdocevents.h"
#include "shell/views/pvviewmodes.h"
#include "shell/views/pvviewstates.h"
#include "shell/tests/app_fakes.h"
#include "shell/tests/doc_road_fakes.h"

namespace {

// The two constants differ only by the typed X, so comparing a whole file with one or the other
// tells whether the document was saved.
constexpr char kSmall[] = "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ELEMENT a (#PCDATA)>]>\n<a>text</a>\n";
constexpr char kTyped[] = "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ELEMENT a (#PCDATA)>]>\n<a>Xtext</a>\n";

// An application whose documents are real ones, opened from a private folder.
class DocCloseTest : public AppTest {
protected:
  void SetUp() override {
    AppTest::SetUp();
    // The application has to be started first, since the manager is built from its document
    // templates.
    ASSERT_TRUE(Start());
    manager = std::make_unique<PVDocManager>(services, windows, app->GetDocTemplates());
    app->SetDocuments(manager.get());
    pvAddUIListener(&answers);
    for (const char* name : {"a.xml", "b.xml"}) {
      docroad::writeFile(dir_ + "/" + name, kSmall);
      const int index = manager->Open(pvFromUtf8(dir_ + "/" + name));
      ASSERT_GE(index, 0);
      docroad::DocRoadTest::TypeAt(*manager->GetDocument(index), u"text", u'X');
    }
    // The second document is the active one.
    ASSERT_EQ(manager->GetActive(), manager->GetDocument(1));
  }
  void TearDown() override {
    pvRemoveUIListener(&answers);
    // The application holds only a plain pointer to the manager, so it must let go before the
    // manager is destroyed.
    app->SetDocuments(nullptr);
    manager.reset();
    AppTest::TearDown();
  }
  // The save questions asked, in order.
  std::vector<std::string> Questions() const {
    std::vector<std::string> texts;
    for (const auto& shown : answers.shown())
      if (pvToUtf8(shown.text).starts_with("Save changes")) texts.push_back(pvToUtf8(shown.text));
    return texts;
  }

  docroad::AnsweringUI answers;
  docroad::FakeQuestions questions;
  docroad::FakeServices services{questions};
  docroad::FakeWindows windows;
  std::unique_ptr<PVDocManager> manager;
};

TEST_F(DocCloseTest, ClosingTheProgramAsksAboutEveryChangedDocumentNotOnlyTheActiveOne) {
  // One answer for each modified document, in the order in which they are asked.
  answers.answers = {pvid::kNo, pvid::kNo};
  ASSERT_TRUE(app->CloseMainFrame());
  EXPECT_EQ(Questions(), (std::vector<std::string>{"Save changes to a.xml?", "Save changes to b.xml?"}));
  EXPECT_EQ(manager->GetCount(), 0);
  // The answer was No, so the file on disk does not have the typed X.
  EXPECT_EQ(docroad::readFile(dir_ + "/a.xml"), kSmall);
}

TEST_F(DocCloseTest, ClosingTheProgramKeepsTheViewOfEachDocumentWithAPath) {
  answers.answers = {pvid::kNo, pvid::kNo, pvid::kNo};
  static_cast<docroad::FakeWindow*>(manager->GetDocument(0)->GetWindow())->viewType = kViewPlainText;
  static_cast<docroad::FakeWindow*>(manager->GetDocument(1)->GetWindow())->viewType = kViewTagsOn;
  ASSERT_TRUE(app->CloseMainFrame());
  // The entry is a string of the character codes 1 and 2, one for each document, and not of the
  // digits.
  EXPECT_EQ(app->GetProfile()->GetString(kViewStatesSection, kViewStatesEntry, u""), (std::u16string{1, 2}));
}

TEST_F(DocCloseTest, ACancelOnAnyDocumentKeepsTheProgramAndEveryDocumentOpen) {
  // a.xml is asked about first and answered No, then b.xml is cancelled. a.xml must still be open
  // afterwards, so no document may be closed before the last question is answered.
  answers.answers = {pvid::kNo, pvid::kCancel};
  EXPECT_FALSE(app->CloseMainFrame());
  EXPECT_TRUE(front.exists);
  EXPECT_EQ(manager->GetCount(), 2);
}

TEST_F(DocCloseTest, AYesSavesTheDocumentBeforeTheProgramCloses) {
  answers.answers = {pvid::kYes, pvid::kNo};
  ASSERT_TRUE(app->CloseMainFrame());
  EXPECT_EQ(docroad::readFile(dir_ + "/a.xml"), kTyped);
  EXPECT_EQ(docroad::readFile(dir_ + "/b.xml"), kSmall);
}

TEST_F(DocCloseTest, OpeningByPathActivatesAnOpenDocumentOrOpensANewOne) {
  // The extra "./" makes the text of the path differ from the one opened in SetUp. The document is
  // still recognized and activated, and the count stays at two.
  EXPECT_TRUE(app->OpenRequestedFile(pvFromUtf8(dir_ + "/./a.xml")));
  EXPECT_EQ(manager->GetActive(), manager->GetDocument(0));
  EXPECT_EQ(manager->GetCount(), 2);
  EXPECT_FALSE(app->OpenRequestedFile(pvFromUtf8(dir_ + "/missing.xml")));
  EXPECT_EQ(manager->GetCount(), 2);
}

TEST_F(DocCloseTest, TheActiveDocumentsCommandsComeBeforeTheApplications) {
  services.journal.clear();
  EXPECT_TRUE(app->RouteCommand(PVDoc::kCmdSave));
  // The command went to the active document only: b.xml now has the X while a.xml keeps its old
  // content.
  EXPECT_EQ(docroad::readFile(dir_ + "/b.xml"), kTyped);
  EXPECT_EQ(docroad::readFile(dir_ + "/a.xml"), kSmall);
  // A close macro closes the document itself.
  services.macros = {u"File_Close"};
  EXPECT_TRUE(app->RouteCommand(PVDoc::kCmdClose));
  // The command counts as handled because the macro took its place. The fake macro closes nothing,
  // so both documents remain.
  EXPECT_EQ(manager->GetCount(), 2);
  services.macros.clear();
  // With no macro the command does its own work. b.xml was saved above and is no longer modified,
  // so no answer has to be queued.
  EXPECT_TRUE(app->RouteCommand(PVDoc::kCmdClose));
  EXPECT_EQ(manager->GetCount(), 1);
  EXPECT_EQ(services.journal.back(), "run On_Document_Close");
}

// Runs the document command the way dispatch does; false when it was refused.
bool runDocCommand(PVAppDocCommands& commands, PVInt32 id) {
  PVCommand command(id, nullptr);
  try {
    PVOperation* operation = id == PVDoc::kCmdClose ? commands.MakeCloseOperation(command)
                                                    : commands.MakeActivateOperation(command);
    if (!operation) return false;
    operation->ExecuteCommand(command);
    try {
      operation->Do();
    } catch (Failure*) {
      operation->Release();
      throw;
    }
    operation->Release();
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return false;
  }
  return true;
}

std::vector<std::string> statements(const PVMacroRecording& recording) {
  std::vector<std::string> list;
  for (const PVRecordedStatement* s = recording.GetStatements(); s; s = s->GetNext())
    list.push_back(pvToUtf8(s->GetText()));
  return list;
}

TEST_F(DocCloseTest, CloseAsksToSaveTheModifiedDocumentAndACancelKeepsItOpen) {
  PVAppDocCommands commands(*app);
  PVMacroRecording recording;
  recording.StartRecording();
  // The cancel surfaces as a refused command, and a command that did not complete must leave no
  // statement in the recording.
  answers.answers = {pvid::kCancel};
  EXPECT_FALSE(runDocCommand(commands, PVDoc::kCmdClose));
  EXPECT_EQ(manager->GetCount(), 2);
  EXPECT_TRUE(statements(recording).empty());
  answers.answers = {pvid::kYes};
  EXPECT_TRUE(runDocCommand(commands, PVDoc::kCmdClose));
  EXPECT_EQ(manager->GetCount(), 1);
  EXPECT_EQ(docroad::readFile(dir_ + "/b.xml"), kTyped);
  // The confirmed save ran as its own command.
  EXPECT_EQ(statements(recording), (std::vector<std::string>{"ActiveDocument.Save ", "ActiveDocument.Close "}));
}

TEST_F(DocCloseTest, NextDocumentWrapsToTheFirstAndFailsSilentlyWithOneDocumentOpen) {
  constexpr PVInt32 kNextDocument = 295;
  PVAppDocCommands commands(*app);
  PVMacroRecording recording;
  recording.StartRecording();
  // The second of two documents is active, so the next one is the first again.
  EXPECT_TRUE(runDocCommand(commands, kNextDocument));
  EXPECT_EQ(manager->GetActive(), manager->GetDocument(0));
  EXPECT_EQ(statements(recording), std::vector<std::string>{"Application.NextFile "});
  answers.answers = {pvid::kNo};
  ASSERT_TRUE(runDocCommand(commands, PVDoc::kCmdClose));
  // With a single document there is nothing to move to. The command is refused, and the document
  // stays open.
  EXPECT_FALSE(runDocCommand(commands, kNextDocument));
  EXPECT_EQ(manager->GetCount(), 1);
  EXPECT_TRUE(answers.shown().size() == 1);  // only the save question
}

TEST(DocEventsTest, AStoppedValidationKeepsTheLaterMacrosQuietAndAClickRunsOneMacro) {
  docroad::FakeQuestions questions;
  docroad::FakeServices services(questions);
  PVDocEvents events(services);
  services.macros = {u"On_Application_Before_Document_Validate", u"On_Before_Document_Validate"};
  // The flags are reached through a function that returns a reference, so they outlast this test.
  // They are reset at the start and again after the part that changes them.
  pvValidationFlags() = PVValidationFlags{};
  EXPECT_TRUE(events.BeforeDocumentValidate());
  // The application's macro stops the run, as StopValidation does.
  services.onRun = [](std::u16string_view name) {
    if (name == u"On_Application_Before_Document_Validate") pvValidationFlags().goOn = false;
  };
  services.journal.clear();
  // The first macro cleared goOn, so the document's own macro is not reached and the journal holds
  // one entry. The flag stays cleared, which is why the call after validation is refused too.
  EXPECT_FALSE(events.BeforeDocumentValidate());
  EXPECT_EQ(services.journal, docroad::Journal{"fire On_Application_Before_Document_Validate"});
  EXPECT_FALSE(events.AfterDocumentValidate());
  pvValidationFlags() = PVValidationFlags{};

  services.journal.clear();
  // A double click runs its own macro and not the single-click one as well, so the three calls
  // leave exactly three entries.
  events.OnClick(2);
  events.OnClick(1);
  events.OnViewChanged();
  EXPECT_EQ(services.journal, (docroad::Journal{"run On_Double_Click", "run On_Click", "run On_View_Change"}));
}

}  // namespace
