// The marked-section pane: the status entities of the document, the
// selected one's status as checks and a content choice, the word read back
// from them, its description, and the enabling of the commands.
#include "panes_fixture.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "base/core/pvmessages.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/host/pvenginebase.h"
#include "model/document/pvdocument.h"
#include "model/document/pvdocumentfile.h"
#include "model/document/pvparamentitytable.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvmarkedsectionstatus.h"
#include "panes/dialogkit/pvdynlist.h"
#include "panes/markedsections/pvmarkedsectiondialog.h"
#include "panes/markedsections/pvmarkedsectionstatusview.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace MS = PVMarkedSectionStatus;

// Builds an XML document whose internal subset starts with the given declarations. The "<?xml" at
// its start is also how the subset test further down tells XML cases from SGML ones.
std::string document(const std::string& subset) {
  return "<?xml version=\"1.0\"?>\n<!DOCTYPE doc [" + subset + "<!ELEMENT doc (#PCDATA)>]><doc>text</doc>";
}

// The pane is not handed an editor when it refreshes; these tests give it one through the global
// gActiveEditor. It is cleared again after each test because the editor it points to belongs to
// the fixture.
class MarkedSectionDialogTest : public testing::Test {
protected:
  void SetUp() override { gActiveEditor = &editor; }
  void TearDown() override { gActiveEditor = nullptr; }
  // Puts an entity straight into the document's table, without a declaration in the subset.
  // AddEntity gives the id that SetEntity then needs. The pane does not show the entity until it
  // is refreshed.
  PVUInt16 Declare(const char16_t* name, PVUInt16 status, const char16_t* comment = nullptr) {
    PVParamEntityTable& table = editor.GetDocument()->GetParamEntityTable();
    const PVUInt16 id = table.AddEntity(name);
    table.SetEntity(id, comment, status);
    return id;
  }
  // The id has to be that of an item in the pane, as the owner is used without a test for null.
  bool Enabled(PVUInt16 id) { return dialog.OwnerOfId(id)->IsEnabled(); }
  PVInt32 Int(PVUInt16 id) { return dialog.OwnerOfId(id)->GetInt(); }

  PVDocEditor editor;
  PVMarkedSectionDialog dialog{nullptr};
};

TEST_F(MarkedSectionDialogTest, ADocumentWithoutStatusEntitiesShowsNothingAndTheIncludeDescription) {
  // "plain" holds ordinary text instead of a status keyword, so it earns no row.
  edtest::load(editor, document("<!ENTITY % plain \"text\">"));
  dialog.Refresh(true);
  EXPECT_EQ(dialog.GetListItem(PVMarkedSectionDialog::kList)->RowCount(), 0);
  EXPECT_EQ(dialog.GetName(), u"");
  EXPECT_EQ(dialog.GetComment(), u"");
  EXPECT_EQ(Int(PVMarkedSectionDialog::kChecks), 0);
  // Unchecked controls already read as INCLUDE, so an empty pane has a valid status and a
  // description to show.
  EXPECT_EQ(dialog.GetStatus(), MS::kInclude);
  EXPECT_EQ(dialog.GetStatusLine(), pvLoadMessage(3424));
  // Declaring needs a document type but no existing entity, so the command is open on an empty
  // list.
  EXPECT_TRUE(Enabled(PVMarkedSectionDialog::kDeclare));
}

TEST_F(MarkedSectionDialogTest, ARowWithIgnoreAndTempChecksBothAndTheListFollowsTheTable) {
  edtest::load(editor, document(""));
  Declare(u"draft", MS::kIgnore | MS::kTemp, u"work in progress");
  Declare(u"final", MS::kInclude | MS::kCData);
  dialog.Refresh(true);
  PVDynList* list = dialog.GetListItem(PVMarkedSectionDialog::kList);
  ASSERT_EQ(list->RowCount(), 2);
  EXPECT_EQ(std::u16string(list->GetCell(0, 0)), u"draft");
  EXPECT_EQ(dialog.GetName(), u"draft") << "the first row is selected";
  EXPECT_EQ(dialog.GetComment(), u"work in progress");
  // The checks form a bit mask: 1 for IGNORE and 2 for TEMP, together 3.
  EXPECT_EQ(Int(PVMarkedSectionDialog::kChecks), 3);
  // The entity was declared without kInclude, yet the pane's status has it: the word is built anew
  // from the controls, and they add kInclude in every case.
  EXPECT_EQ(dialog.GetStatus(), MS::kInclude | MS::kIgnore | MS::kTemp);
  EXPECT_EQ(dialog.GetStatusLine(), pvLoadMessage(3417));

  const std::u16string final = u"final";
  // Reload selects the row with the given name in place of the first one.
  dialog.Reload(&editor, &final);
  // 1 is the CDATA choice. The checks fall back to 0, so nothing of the row selected before
  // remains.
  EXPECT_EQ(Int(PVMarkedSectionDialog::kContent), 1);
  EXPECT_EQ(Int(PVMarkedSectionDialog::kChecks), 0);
  EXPECT_EQ(dialog.GetStatusLine(), pvLoadMessage(3420));
  // "draft" and "final" both have five letters, and 5 + 2 = 7.
  EXPECT_EQ(dialog.GetNameColumn(), 7) << "the longest status name + 2";
}

TEST_F(MarkedSectionDialogTest, TheCommandsDeclareAndDeleteThroughThePane) {
  edtest::load(editor, document(""));
  dialog.Refresh(true);
  // Plays the user: type a name, check IGNORE, press Declare. The command takes its values from
  // the controls, so they have to be set before Activate.
  dialog.SetItemString(u"review", PVMarkedSectionDialog::kName);
  dialog.OwnerOfId(PVMarkedSectionDialog::kChecks)->SetInt(1);
  dialog.OwnerOfId(PVMarkedSectionDialog::kDeclare)->Activate(0, 0);
  const PVParamEntityTable& table = editor.GetDocument()->GetParamEntityTable();
  const PVUInt16 id = table.Lookup(u"review");
  ASSERT_NE(id, PVNameTable::kNoId);
  EXPECT_EQ(table.GetStatusFlags(id), MS::kInclude | MS::kIgnore);
  // No Refresh is called here: the row appears as a result of the command itself.
  EXPECT_EQ(dialog.GetListItem(PVMarkedSectionDialog::kList)->RowCount(), 1) << "the pane follows the table";
}

TEST_F(MarkedSectionDialogTest, WithoutADocumentTypeTheCommandsAreDisabled) {
  // No document was loaded, so there is no document type to declare anything in.
  dialog.Refresh(true);
  for (const PVUInt16 id : {PVMarkedSectionDialog::kDeclare, PVMarkedSectionDialog::kChange, PVMarkedSectionDialog::kDelete})
    EXPECT_FALSE(Enabled(id)) << id;
  // With no active editor at all the pane must still refresh, and it keeps Declare disabled.
  gActiveEditor = nullptr;
  dialog.Refresh(false);
  EXPECT_FALSE(Enabled(PVMarkedSectionDialog::kDeclare));
}

// SGML documents switch their marked sections through the parameter
// entities of their own subset: the pane lists those the parser read.
class SgmlMarkedSectionDialogTest : public MarkedSectionDialogTest {
protected:
  // The base sets the active editor first; the interface and the folder come on top, and TearDown
  // undoes them in the opposite order.
  void SetUp() override {
    MarkedSectionDialogTest::SetUp();
    pvSetUserInterface(&ui);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    pvSetUserInterface(nullptr);
    // With an error code remove_all reports a failure instead of throwing, so a failed clean-up
    // cannot fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    MarkedSectionDialogTest::TearDown();
  }
  std::string Written(const std::string& text, const std::string& name) {
    const std::string path = folder_ + "/" + name;
    // Binary mode keeps the line ends as given on every platform, so the parser reads exactly this
    // text. The temporary stream closes at the end of the statement, before the path is used.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::u16string Subset() { return editor.GetDocument()->GetInternalSubset(); }
  // The document saved as the program saves it; the file's path.
  std::string Saved() {
    // Each call writes over the same file. To compare two states, read the text of the first
    // before saving again, as the section test does with `read`.
    const std::string path = folder_ + "/saved.sgm";
    int error = 0;
    // An ASSERT cannot stand here, since it returns without a value and this function has to give
    // back a path.
    EXPECT_TRUE(pvWriteDocumentFile(*editor.GetDocument(), path, &error)) << error;
    return path;
  }
  static std::string Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. A file that cannot be opened gives an empty string.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // True where the SGML parser of the system is missing.
  static bool SgmlParserAccepts(const std::string& path) {
    // Without the parser there is nothing to check, so the answer is true and the test passes on
    // such machines.
    if (std::system("command -v onsgmls >/dev/null 2>&1") != 0) return true;
    return std::system(("onsgmls -s " + path + " 1>&2").c_str()) == 0;
  }
  // Sends a command by its number through the dispatcher, the same way undo and redo are reached
  // here; the result is that of the dispatch.
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(editor, command);
  }
  bool Undo() { return Send(PVOperation::kUndoCommand); }
  PVMarkedSectionNode* FirstSection() {
    PVNode* root = editor.GetDocument()->GetRoot();
    // Walks the subtree in document order, starting at the root's first child. The kind test is
    // what makes the cast valid; with no section the result is null.
    for (PVNode* node = root->GetFirstChild(); node; node = node->NextInSubtree(root))
      if (node->GetKind() == kKindMarkedSection) return static_cast<PVMarkedSectionNode*>(node);
    return nullptr;
  }
  // Refresh selects the first row, so this works where "draft" is the first entity listed. SetInt
  // replaces the whole mask, which means TEMP is switched off along with the change.
  void ChangeDraft(bool ignore) {
    dialog.Refresh(true);
    dialog.OwnerOfId(PVMarkedSectionDialog::kChecks)->SetInt(ignore ? 1 : 0);
    dialog.OwnerOfId(PVMarkedSectionDialog::kChange)->Activate(0, 0);
  }

  PVHeadlessUserInterface ui{false};
  // The process id keeps parallel runs out of each other's folder.
  const std::string folder_ = testing::TempDir() + "/qn_marked_sgml_" + std::to_string(::getpid());
};

TEST_F(SgmlMarkedSectionDialogTest, TheSubsetsStatusEntityIsListedWithIgnoreChecked) {
  edtest::open(editor, edtest::testData("sgml/marked.sgm"));
  dialog.Refresh(true);
  PVDynList* list = dialog.GetListItem(PVMarkedSectionDialog::kList);
  ASSERT_EQ(list->RowCount(), 1);
  EXPECT_EQ(std::u16string(list->GetCell(0, 0)), u"draft");
  // Column 0 has the entity's name, column 1 its status word.
  EXPECT_EQ(std::u16string(list->GetCell(0, 1)), u"IGNORE");
  EXPECT_EQ(dialog.GetName(), u"draft");
  EXPECT_EQ(dialog.GetComment(), u"") << "the declaration has no comment";
  EXPECT_EQ(Int(PVMarkedSectionDialog::kChecks), 1) << "IGNORE checked, TEMP not";
  EXPECT_EQ(Int(PVMarkedSectionDialog::kContent), 0);
  EXPECT_EQ(dialog.GetStatus(), MS::kInclude | MS::kIgnore);
  EXPECT_EQ(dialog.GetStatusLine(), pvLoadMessage(3418));
  EXPECT_TRUE(Enabled(PVMarkedSectionDialog::kChange));
}

TEST_F(SgmlMarkedSectionDialogTest, IncludeThroughThePaneIsOneStepAndSavedAsSgml) {
  edtest::open(editor, edtest::testData("sgml/marked.sgm"));
  // Kept from before the change, so that the undo can be compared with the exact text that was
  // read.
  const std::u16string read = Subset();
  dialog.Refresh(true);
  dialog.OwnerOfId(PVMarkedSectionDialog::kChecks)->SetInt(0);
  dialog.OwnerOfId(PVMarkedSectionDialog::kChange)->Activate(0, 0);
  const PVParamEntityTable& table = editor.GetDocument()->GetParamEntityTable();
  const PVUInt16 draft = table.Lookup(u"draft");
  ASSERT_NE(draft, PVNameTable::kNoId);
  EXPECT_EQ(table.GetStatusFlags(draft), MS::kInclude);
  EXPECT_EQ(std::u16string(dialog.GetListItem(PVMarkedSectionDialog::kList)->GetCell(0, 1)), u"INCLUDE");
  EXPECT_NE(Subset().find(u"<!ENTITY % draft \"INCLUDE\">"), std::u16string::npos) << pvToUtf8(Subset());
  // The search includes the closing quote and bracket, so it finds a declaration with the value
  // IGNORE but no other use of the word.
  EXPECT_EQ(Subset().find(u"IGNORE\">"), std::u16string::npos) << pvToUtf8(Subset());

  // (Its INCLUDE section declares the document element a second time: the
  // file is no valid SGML then.)
  const std::string text = Text(Saved());
  // The declaration changes in its place, directly before the section that refers to it.
  EXPECT_NE(text.find("<!ENTITY % draft \"INCLUDE\">\n<![ %draft; ["), std::string::npos) << text;

  // A single undo has to bring back both the flags in the table and the subset's text. If the
  // change were recorded as two steps, one of the checks below would fail.
  ASSERT_TRUE(Undo());
  EXPECT_EQ(table.GetStatusFlags(draft), MS::kInclude | MS::kIgnore);
  EXPECT_EQ(Subset(), read);
  // The pane was not refreshed by the test; it follows the undo by itself.
  EXPECT_EQ(Int(PVMarkedSectionDialog::kChecks), 1) << "the pane shows IGNORE again";
}

// A section of the instance follows its status entity: IGNORE folds it
// away, INCLUDE shows its content, and the saved file keeps the reference.
TEST_F(SgmlMarkedSectionDialogTest, TheInstancesSectionFollowsItsStatusEntity) {
  edtest::open(editor, edtest::testData("sgml/draft.sgm"));
  // Set before ResetAfterLoad, so that the reset already works with ignored sections hidden.
  editor.GetViewOptions().showIgnoredSections = false;
  editor.ResetAfterLoad(false);
  const PVParamEntityTable& table = editor.GetDocument()->GetParamEntityTable();
  const PVUInt16 draft = table.Lookup(u"draft");
  ASSERT_NE(draft, PVNameTable::kNoId);
  PVMarkedSectionNode* section = FirstSection();
  ASSERT_NE(section, nullptr);
  ASSERT_EQ(section->GetEntityCount(), 1);
  EXPECT_EQ(section->GetEntityId(0), draft);
  // The section's own status and the effective one differ: its own word stays INCLUDE, while
  // IGNORE comes in through the entity it refers to. IsIgnoredSection takes both into account.
  EXPECT_EQ(section->GetStatus(), MS::kInclude) << "no keyword is written in the section";
  EXPECT_EQ(table.GetUseCount(draft), 1u);
  EXPECT_TRUE(section->IsIgnoredSection());
  EXPECT_TRUE(section->IsHidden());
  const std::string read = Text(Saved());
  EXPECT_NE(read.find("Final text.<![%draft;[ Draft note.]]></doc>"), std::string::npos) << read;

  ChangeDraft(false);
  // The pointer from before the change is still used, so the change must update this node and not
  // replace it.
  EXPECT_FALSE(section->IsIgnoredSection());
  EXPECT_TRUE(section->IsShown()) << "the section's content shows";
  const std::string saved = Saved();
  const std::string text = Text(saved);
  EXPECT_NE(text.find("<!ENTITY % draft \"INCLUDE\">"), std::string::npos) << text;
  // The section still says %draft; after the change. Writing the resolved keyword there would cut
  // its tie to the entity.
  EXPECT_NE(text.find("Final text.<![%draft;[ Draft note.]]></doc>"), std::string::npos) << text;
  EXPECT_TRUE(SgmlParserAccepts(saved)) << text;

  ASSERT_TRUE(Undo());
  EXPECT_TRUE(section->IsIgnoredSection());
  EXPECT_TRUE(section->IsHidden()) << "one step brings IGNORE back";
  // The whole saved file is compared, so the undo may not leave a trace anywhere in the text.
  EXPECT_EQ(Text(Saved()), read);
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  EXPECT_TRUE(section->IsShown());
}

// The table holds the document's own subset only: neither the status
// entities of a DTD read from outside nor an XML document's entities.
TEST_F(SgmlMarkedSectionDialogTest, OnlyTheSubsetOfAnSgmlDocumentIsListed) {
  // Left open after the public identifier: a case either closes the declaration at once or adds a
  // subset first.
  const std::string docbook = "<!DOCTYPE article PUBLIC \"-//OASIS//DTD DocBook V4.5//EN\"";
  const std::string article = "<article><title>T</title><para>Text.</para></article>\n";
  const struct {
    std::string text;
    std::vector<std::u16string> rows;
  } cases[] = {
      {docbook + ">\n" + article, {}},
      {docbook + " [\n<!ENTITY % draft \"IGNORE\">\n<!ENTITY % final \"INCLUDE\">\n]>\n" + article,
       {u"draft", u"final"}},
      {docbook + " [\n<!ENTITY % plain \"text\">\n]>\n" + article, {}},
      {document("<!ENTITY % draft \"IGNORE\">"), {}},
  };
  int number = 0;
  for (const auto& c : cases) {
    // The file's extension follows the syntax of its text.
    const bool xml = c.text.starts_with("<?xml");
    const std::string path = Written(c.text, "case" + std::to_string(++number) + (xml ? ".xml" : ".sgm"));
    // One editor and one pane serve all the cases, so the two rows of the second case must be gone
    // again in the third.
    edtest::open(editor, path);
    dialog.Refresh(true);
    PVDynList* list = dialog.GetListItem(PVMarkedSectionDialog::kList);
    // An ASSERT, because the cells are read by row below; a failure ends the whole test, not just
    // this case.
    ASSERT_EQ(list->RowCount(), static_cast<int>(c.rows.size())) << c.text;
    for (std::size_t row = 0; row < c.rows.size(); ++row)
      EXPECT_EQ(std::u16string(list->GetCell(static_cast<int>(row), 0)), c.rows[row]) << c.text;
  }
}

TEST(MarkedSectionStatusView, TheWordFromTheControlsAndItsDescription) {
  // The controls are ignore, temp and content, where content is 0 for none, 1 for CDATA and 2 for
  // RCDATA. In the last case IGNORE and TEMP with RCDATA give 3417, the message the pane test
  // above gets for them without a content choice, so the content makes no difference there.
  const struct {
    PVMarkedSectionControls controls;
    PVUInt16 status, message;
  } cases[] = {
      {{false, false, 0}, MS::kInclude, 3424},
      {{false, true, 0}, MS::kInclude | MS::kTemp, 3423},
      {{true, false, 0}, MS::kInclude | MS::kIgnore, 3418},
      {{false, false, 1}, MS::kInclude | MS::kCData, 3420},
      {{false, true, 2}, MS::kInclude | MS::kRCData | MS::kTemp, 3421},
      {{true, true, 2}, MS::kInclude | MS::kRCData | MS::kTemp | MS::kIgnore, 3417},
  };
  for (const auto& c : cases) {
    const PVUInt16 status = pvMarkedSectionStatusOf(c.controls);
    EXPECT_EQ(status, c.status);
    // The status fits into the five low bits, since ~0x1F masks everything above them.
    EXPECT_EQ(status & ~0x1F, 0);
    EXPECT_EQ(pvMarkedSectionDescription(status), c.message);
    // Back to controls again: the two functions must undo each other, or the pane would change a
    // status just by showing it.
    const PVMarkedSectionControls back = pvMarkedSectionControlsOf(status);
    EXPECT_EQ(back.ignore, c.controls.ignore);
    EXPECT_EQ(back.temp, c.controls.temp);
    EXPECT_EQ(back.content, c.controls.content);
  }
  // The controls cannot produce 0, as they set kInclude every time, but an empty status still has
  // a message of its own.
  EXPECT_EQ(pvMarkedSectionDescription(0), 3425);
  EXPECT_EQ(pvMarkedSectionNameColumn(nullptr, 8), 10);
  // 8 gives 8 + 2 = 10, but 128 gives 18 and not 130: the column has an upper limit.
  EXPECT_EQ(pvMarkedSectionNameColumn(nullptr, 128), 18);
}

}  // namespace

