/*
 * Drives the entity declaration panes without a window and checks each edit against the markup the
 * document would be saved with. A test fills a pane's fields, calls Declare, Change or Delete, and
 * then compares the rows, the written prolog and the boxes shown. The panes are built without an
 * editor and take their document from the shared gActiveEditor, so the fixtures set it before a
 * pane is refreshed and clear it at the end. User interface, image browser, shell dialogs and pane
 * factory are process-wide hooks too, each pointing to an object that must be detached before it
 * dies.
 */
#include "panes/tests/panes_fixture.h"
#include "base/core/pvmessages.h"
#include "engine/host/pvenginebase.h"
#include "base/commands/pvoperation.h"
#include "engine/operations/pvophistory.h"
#include "model/document/pventitytable.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "panes/pvexternalentitypanes.h"
#include "panes/pvinternalentitypane.h"
#include "panes/pvimagebrowser.h"
#include "shell/docroad/pvimagefiledialog.h"
#include "shell/app/pvshelldialogs.h"
#include "shell/tests/rc_fixture.h"
#include "shell/panes/pvpanefactory.h"
#include "panes/pvpanetable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Boxes recorded; questions answered as the test says.
class AnsweringUI : public PVHeadlessUserInterface {
public:
  AnsweringUI() : PVHeadlessUserInterface(false) {}
  // The base class runs first so that the box is recorded in shown(). Only a yes/no box gets the
  // prepared answer; any other style is answered with OK.
  int ShowMessageBox(std::u16string_view text, std::u16string_view caption, unsigned style) override {
    PVHeadlessUserInterface::ShowMessageBox(text, caption, style);
    return (style & pvmb::kButtonMask) == pvmb::kYesNo ? answer : pvid::kOk;
  }
  bool Confirm(std::u16string_view question, std::u16string_view caption, std::u16string_view detail) override {
    PVHeadlessUserInterface::Confirm(question, caption, detail);
    return answer == pvid::kYes;
  }
  std::optional<std::u16string> ChooseFile(std::u16string_view, std::u16string_view) override { return chosen; }
  int answer = pvid::kYes;
  // Left unset, the file chooser returns no file.
  std::optional<std::u16string> chosen;
};

class EntityPanesTest : public testing::Test {
protected:
  // The user interface is installed before the document opens, so boxes raised while opening are
  // recorded as well.
  void SetUp() override {
    pvSetUserInterface(&ui);
    panestest::open(editor, "notes.xml");
    gActiveEditor = &editor;
  }
  void TearDown() override {
    gActiveEditor = nullptr;
    pvSetUserInterface(nullptr);
  }
  static std::vector<std::u16string> names(const PVEntityDeclPane& pane) {
    std::vector<std::u16string> out;
    for (const PVEntityRow& row : pane.GetRows()) out.push_back(row.name);
    return out;
  }
  // A name that is not listed selects row -1 and returns it. Callers therefore assert on the
  // result, which also tells them the row's position.
  int Select(PVEntityDeclPane& pane, std::u16string_view name) {
    const auto& rows = pane.GetRows();
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const PVEntityRow& r) { return r.name == name; });
    const int row = it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
    pane.SelectRow(row);
    return row;
  }
  // The document as it is saved, with its prolog.
  std::string Markup() {
    PVDocWriter writer(*editor.GetDocument());
    PVMemStream out;
    writer.WriteDocument(out, false, false);
    return pvToUtf8(out.GetText());
  }

  AnsweringUI ui;
  PVDocEditor editor;
};

TEST_F(EntityPanesTest, EachPaneListsItsKindOfLocalDeclaration) {
  PVExtTextEntityPane text;
  PVExtDataEntityPane data;
  text.Refresh();
  data.Refresh();
  EXPECT_EQ(names(text), (std::vector<std::u16string>{u"chapter"}));
  EXPECT_EQ(text.GetRows()[0].value, u"chapter.xml");
  EXPECT_EQ(names(data), (std::vector<std::u16string>{u"logo"}));
  // A row's value joins system identifier, public identifier and notation with colons. The logo
  // has no public identifier, so its middle part is empty and two colons meet.
  EXPECT_EQ(data.GetRows()[0].value, u"logo.gif::gif");
  // The notations of the document type, in name order; the entity's is shown.
  EXPECT_EQ(data.GetFields().notationItems, (std::vector<std::u16string>{u"gif", u"png"}));
  EXPECT_EQ(data.GetFields().notation, u"gif");
  EXPECT_EQ(data.GetFields().systemId, u"logo.gif");
}

TEST_F(EntityPanesTest, DeclaringChangingAndDeletingATextEntityReachesTheMarkup) {
  PVExtTextEntityPane pane;
  pane.Refresh();
  const PVInt32 changes = editor.GetChangeCount();
  // A reference to the pane's live fields, not a copy: what is written here is what the next
  // Declare or Change reads.
  PVEntityFields& fields = pane.GetFields();
  fields.name = u"appendix";
  fields.systemId = u"appendix.xml";
  fields.publicId = u"-//Test//Appendix//EN";
  ASSERT_TRUE(pane.Declare());
  EXPECT_GT(editor.GetChangeCount(), changes);
  EXPECT_EQ(names(pane), (std::vector<std::u16string>{u"appendix", u"chapter"}));
  // Declaring selects the new row, here row 0 because the list is in name order. With no notation
  // to show, the value ends after the public identifier.
  EXPECT_EQ(pane.GetRows()[pane.GetSelectedRow()].value, u"appendix.xml:-//Test//Appendix//EN");
  EXPECT_NE(Markup().find("<!ENTITY appendix PUBLIC \"-//Test//Appendix//EN\" \"appendix.xml\">"), std::string::npos);

  fields.systemId = u"annex.xml";
  // An empty public identifier turns the declaration from PUBLIC into SYSTEM. The name field is
  // left alone, so Change still refers to appendix.
  fields.publicId.clear();
  ASSERT_TRUE(pane.Change());
  EXPECT_NE(Markup().find("<!ENTITY appendix SYSTEM \"annex.xml\">"), std::string::npos);

  ASSERT_TRUE(pane.Delete());
  EXPECT_EQ(Markup().find("appendix"), std::string::npos);
  EXPECT_EQ(names(pane), (std::vector<std::u16string>{u"chapter"}));
}

TEST_F(EntityPanesTest, EachEditIsOneUndoStepAndThePaneFollowsTheUndo) {
  PVExtDataEntityPane pane;
  pane.Refresh();
  const PVInt32 changes = editor.GetChangeCount();
  PVEntityFields& fields = pane.GetFields();
  // Entry 0 is the markup before any edit, and entry n the markup after the nth. Three edits make
  // four entries, and undo and redo are checked by walking this list.
  std::vector<std::string> states{Markup()};
  // Returns -1 for an empty history, so a missing step fails the comparison instead of reading
  // through null.
  PVOpHistory& history = pvHistoryOf(editor);
  // Each step is kept under the data pane's command for its kind of edit.
  auto newestCommand = [&] { return history.GetNewest() ? history.GetNewest()->GetCommandId() : -1; };
  fields.name = u"banner";
  fields.systemId = u"banner.png";
  fields.notation = u"png";
  ASSERT_TRUE(pane.Declare());
  states.push_back(Markup());
  EXPECT_EQ(newestCommand(), 289);
  fields.systemId = u"wide-banner.png";
  fields.publicId = u"-//Test//Banner//EN";
  ASSERT_TRUE(pane.Change());
  states.push_back(Markup());
  EXPECT_EQ(newestCommand(), 18);
  ASSERT_TRUE(pane.Delete());
  states.push_back(Markup());
  EXPECT_EQ(newestCommand(), 64);
  EXPECT_EQ(editor.GetChangeCount(), changes + 3);
  ASSERT_EQ(names(pane), (std::vector<std::u16string>{u"logo"}));
  // The text entity pane files its declarations under a command of its own, 290 against the data
  // pane's 289.
  EXPECT_EQ(PVExtTextEntityPane().GetEditCommands().declare, 290);

  // Starts at 2 because entry 3 is the current state: the first undo must bring back entry 2, the
  // last entry 0.
  for (int step = 2; step >= 0; --step) {
    ASSERT_EQ(history.Undo(1), 1);
    EXPECT_EQ(Markup(), states[step]) << "undo to step " << step;
  }
  // Undo winds the count back as well, so the document stands as unchanged again.
  EXPECT_EQ(editor.GetChangeCount(), changes);
  // The pane's list follows at the next idle.
  history.Redo(1);
  pane.IdleUpdate(0);
  EXPECT_EQ(names(pane), (std::vector<std::u16string>{u"banner", u"logo"}));
  // Starts at 2 since the first redo was done above. Entry 3 is the state after the deletion, so
  // banner leaves the list again at the next idle.
  for (int step = 2; step <= 3; ++step) {
    ASSERT_EQ(history.Redo(1), 1);
    EXPECT_EQ(Markup(), states[step]) << "redo to step " << step;
  }
  pane.IdleUpdate(0);
  EXPECT_EQ(names(pane), (std::vector<std::u16string>{u"logo"}));
}

TEST_F(EntityPanesTest, AnEntityStillReferencedIsNotDeleted) {
  PVExtTextEntityPane pane;
  pane.Refresh();
  // The chapter entity is the pane's only row, so it must be found at 0 before its refused
  // deletion means anything.
  ASSERT_EQ(Select(pane, u"chapter"), 0);
  EXPECT_FALSE(pane.Delete());
  EXPECT_NE(Markup().find("<!ENTITY chapter SYSTEM \"chapter.xml\">"), std::string::npos);
}

TEST_F(EntityPanesTest, BadValuesAreRefusedAndNothingIsStored) {
  PVExtTextEntityPane pane;
  pane.Refresh();
  const std::string before = Markup();
  // Each case spoils one thing. The last system identifier holds both kinds of quote, so neither
  // can delimit it: a"b'c would end early in either.
  struct Case {
    const char16_t* name;
    const char16_t* systemId;
  } cases[] = {
      {u"", u"a.xml"},                // no name
      {u"1st", u"a.xml"},             // not a name
      {u"chapter", u"b.xml"},         // declared already
      {u"quotes", u"a\"b'c.xml"},     // no literal can hold it
  };
  for (const Case& c : cases) {
    pane.GetFields().name = c.name;
    pane.GetFields().systemId = c.systemId;
    EXPECT_FALSE(pane.Declare()) << pvToUtf8(c.name);
  }
  // Compared once after all the cases, so a declaration stored by any of them would show here.
  EXPECT_EQ(Markup(), before);
}

TEST_F(EntityPanesTest, AnEmptySystemIdentifierIsStoredOnlyWhenTheAuthorAgrees) {
  PVExtDataEntityPane pane;
  pane.Refresh();
  pane.GetFields().name = u"banner";
  pane.GetFields().systemId.clear();
  pane.GetFields().notation = u"png";
  ui.answer = pvid::kNo;
  EXPECT_FALSE(pane.Declare());
  // Counts the boxes: one for the refusal here, a second for the agreement below. The quiet
  // declaration adds none, which leaves the final count at 2.
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].caption, pvLoadMessage(3454));
  EXPECT_EQ(ui.shown()[0].text, pvLoadMessage(3455));
  EXPECT_EQ(Markup().find("banner"), std::string::npos);
  // The refusal left the pane's fields as they were, so the same declaration can be repeated with
  // nothing typed again.
  ui.answer = pvid::kYes;
  EXPECT_TRUE(pane.Declare());
  EXPECT_NE(Markup().find("<!ENTITY banner SYSTEM \"\" NDATA png>"), std::string::npos);
  // Quiet mode stores without asking.
  pvMessageBoxMode().quiet = true;
  pane.GetFields().name = u"footer";
  EXPECT_TRUE(pane.Declare());
  // The mode is shared by the whole process and has to be put back, or later tests would get no
  // questions.
  pvMessageBoxMode().quiet = false;
  EXPECT_EQ(ui.shown().size(), 2u);
}

TEST_F(EntityPanesTest, ANotationTheTypeDoesNotDeclareIsReportedAndTheComboTextStays) {
  PVEntityTable& table = editor.GetDocument()->GetEntityTable();
  // Written straight into the entity table, past the pane's own checks, to get a notation the
  // document type lacks: it declares gif and png, the entity names jpeg.
  const PVUInt16 id = table.AddEntity(u"photo");
  table.DeclareExternalData(id, PVEntityTable::kNData, nullptr, u"photo.jpg", nullptr, u"jpeg");
  PVExtDataEntityPane pane;
  pane.Refresh();
  // Selecting logo first puts gif into the notation field, which is the text expected to stay.
  ASSERT_EQ(Select(pane, u"logo"), 0);
  // Drops the boxes recorded so far, so that the count below covers the selection of photo alone.
  ui.clear();
  ASSERT_GE(Select(pane, u"photo"), 0);
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_NE(ui.shown()[0].text.find(u"jpeg"), std::u16string::npos);
  EXPECT_NE(ui.shown()[0].text.find(u"photo"), std::u16string::npos);
  // The two fields part ways: the notation keeps the value of the row before, while the system
  // identifier already belongs to photo.
  EXPECT_EQ(pane.GetFields().notation, u"gif");
  EXPECT_EQ(pane.GetFields().systemId, u"photo.jpg");
}

TEST_F(EntityPanesTest, BrowseNeedsAnEditableDocumentAndFillsARelativeReference) {
  // The file chooser pane of the program's table.
  PVAppPaneFactory factory(gPaneTable, {});
  gPaneTable.SetFactory(&factory);
  PVExtTextEntityPane pane;
  pane.Refresh();
  EXPECT_TRUE(pane.IsCommandEnabled(PVEntityDeclPane::kCmdBrowse));
  // The chooser hands back a full path. The pane cuts it down to parts/intro.xml because the
  // document lies in the folder above parts.
  ui.chosen = pvFromUtf8(panestest::fixturePath("parts/intro.xml"));
  pane.HandleCommand(PVEntityDeclPane::kCmdBrowse);
  EXPECT_EQ(pane.GetFields().systemId, u"parts/intro.xml");

  // Whether Browse is enabled is worked out at idle time, so each change of state is followed by
  // an idle call before it is checked.
  editor.SetSourceMode(true);
  pane.IdleUpdate(0);
  EXPECT_FALSE(pane.IsCommandEnabled(PVEntityDeclPane::kCmdBrowse));
  editor.SetSourceMode(false);
  gActiveEditor = nullptr;
  pane.IdleUpdate(0);
  EXPECT_FALSE(pane.IsCommandEnabled(PVEntityDeclPane::kCmdBrowse));
  // Without an active editor the pane also empties its list, so no rows of the former document
  // stay behind.
  EXPECT_TRUE(pane.GetRows().empty());
  // The factory is a local of this test, so the shared table drops its panes and then the factory
  // before it goes out of scope.
  gPaneTable.Clear(true);
  gPaneTable.SetFactory(nullptr);
}

// The editor's own kind takes the formed link as it is, even when empty. For 0 and 1, file and
// http links and absolute paths give way to the path, while a urn is kept. Kinds 3 and -1 yield no
// text.
TEST(EntityReferenceText, TheReferenceKindChoosesBetweenTheLinkAndThePath) {
  const std::u16string path = u"/docs/parts/intro.xml";
  const struct {
    int kind;
    std::u16string formed, expected;
  } cases[] = {
      {kEditorReferenceKind, u"parts/intro.xml", u"parts/intro.xml"},
      {kEditorReferenceKind, u"", u""},
      // Other targets take a relative or other-scheme link, else the path.
      {0, u"parts/intro.xml", u"parts/intro.xml"},
      {1, u"urn:x-parts:intro", u"urn:x-parts:intro"},
      {0, u"file:///docs/parts/intro.xml", path},
      {1, u"http://example.org/intro.xml", path},
      {1, u"/docs/parts/intro.xml", path},
      {3, u"parts/intro.xml", u""},
      {-1, u"parts/intro.xml", u""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pvEntityReferenceText(c.kind, path, c.formed), c.expected) << c.kind << " " << pvToUtf8(c.formed);
}

// The data pane's Browse goes through the image chooser, which starts in
// image_path; the chosen picture becomes a link relative to the document.
class DataEntityBrowseTest : public RcTest {
protected:
  // Plays the image file dialog: it notes the folder each request starts in and answers with a
  // prepared path. An empty answer returns false, as a cancelled dialog does.
  class ImageFaces : public PVShellDialogs {
  public:
    bool RunImageFileDialog(PVImageFileRequest& request) override {
      startFolders.push_back(request.folder);
      request.chosen = answer;
      return !answer.empty();
    }
    std::vector<std::u16string> startFolders;
    std::u16string answer;
  };

  void SetUp() override {
    RcTest::SetUp();
    // Reset here and again in TearDown, so that no test starts from what another one left in the
    // image chooser.
    pvResetImageFileMemory();
    pvSetShellDialogs(&faces);
    pvSetImageBrowser(&pvBrowseImageFile);
    panestest::open(editor, "notes.xml");
    gActiveEditor = &editor;
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the hooks are cleared while faces and editor still exist, and the
    // base fixture is closed last.
    gActiveEditor = nullptr;
    pvSetImageBrowser(nullptr);
    pvSetShellDialogs(nullptr);
    pvResetImageFileMemory();
    RcTest::TearDown();
  }
  ImageFaces faces;
  PVDocEditor editor;
};

TEST_F(DataEntityBrowseTest, TheImageChooserStartsInTheImageFolder) {
  setrc(u"image_path", u"/srv/pictures");
  PVExtDataEntityPane pane;
  pane.Refresh();
  const std::string document = panestest::fixturePath("notes.xml");
  // Builds a path in the document's own folder: for /t/notes.xml it is /t/img/logo.png, which must
  // come back as img/logo.png. The start folder plays no part in the link.
  faces.answer = pvFromUtf8(document.substr(0, document.rfind('/')) + "/img/logo.png");
  pane.HandleCommand(PVEntityDeclPane::kCmdBrowse);
  ASSERT_EQ(faces.startFolders.size(), 1u);
  EXPECT_EQ(faces.startFolders[0], u"/srv/pictures");
  EXPECT_EQ(pane.GetFields().systemId, u"img/logo.png");
  // Cancel leaves the identifier as it was.
  faces.answer.clear();
  pane.HandleCommand(PVEntityDeclPane::kCmdBrowse);
  EXPECT_EQ(pane.GetFields().systemId, u"img/logo.png");
}

}  // namespace

namespace {

// Keeps the pane's own row order, so comparing the result checks the sorting along with the names.
std::vector<std::u16string> rowNames(const PVEntityDeclPane& pane) {
  std::vector<std::u16string> out;
  for (const PVEntityRow& row : pane.GetRows()) out.push_back(row.name);
  return out;
}

}  // namespace

// Pane 12: internal text entities with their texts; a removal keeps the
// row index selected; a typed name not declared shows no text.
TEST_F(EntityPanesTest, TheTextEntityPaneListsTextsAndKeepsTheRowAfterARemoval) {
  PVInternalEntityPane pane;
  pane.Refresh();
  EXPECT_TRUE(pane.GetRows().empty());
  PVEntityFields& fields = pane.GetFields();
  // One set of fields serves all three declarations; only name and text are replaced between them.
  for (const auto& [name, text] : {std::pair{u"co", u"Company"}, {u"org", u"Organisation"}, {u"yr", u"2026"}}) {
    fields.name = name;
    fields.text = text;
    ASSERT_TRUE(pane.Declare()) << pvToUtf8(name);
  }
  EXPECT_NE(Markup().find("<!ENTITY org \"Organisation\">"), std::string::npos);
  ASSERT_EQ(rowNames(pane), (std::vector<std::u16string>{u"co", u"org", u"yr"}));
  EXPECT_EQ(pane.GetRows()[0].value, u"Company");

  // Selecting a row loads its entity into the fields, which the reference taken above shows at
  // once.
  pane.SelectRow(1);
  EXPECT_EQ(fields.text, u"Organisation");
  ASSERT_TRUE(pane.Delete());
  EXPECT_EQ(rowNames(pane), (std::vector<std::u16string>{u"co", u"yr"}));
  // Of three rows the middle one is gone, so yr has moved up from row 2 into row 1.
  EXPECT_EQ(pane.GetSelectedRow(), 1) << "the same index";
  ASSERT_TRUE(pane.Delete());
  // Row 1 was the last of two, so the old index no longer exists and the selection falls back to
  // row 0.
  EXPECT_EQ(pane.GetSelectedRow(), 0) << "the new last row";

  fields.name = u"undeclared";
  EXPECT_TRUE(pane.IsCommandEnabled(PVEntityDeclPane::kCmdDeclare));
  // With no row selected the typed name decides. It is not declared, so the text of the row chosen
  // before must not linger.
  pane.SelectRow(-1);
  EXPECT_TRUE(fields.text.empty());
}

TEST_F(EntityPanesTest, AnEmptyEntityTextIsDeclaredOnlyWhenTheAuthorAgrees) {
  PVInternalEntityPane pane;
  pane.Refresh();
  // The text is left as Refresh set it, empty, and that is what raises the question.
  pane.GetFields().name = u"blank";
  ui.answer = pvid::kNo;
  EXPECT_FALSE(pane.Declare());
  EXPECT_EQ(Markup().find("blank"), std::string::npos);
  ui.answer = pvid::kYes;
  EXPECT_TRUE(pane.Declare());
  EXPECT_NE(Markup().find("<!ENTITY blank \"\">"), std::string::npos);
}

// The text entities of a DocBook SGML document's table, those of its
// document type that it refers to among them, are listed with their texts.
TEST_F(EntityPanesTest, TheTextEntityPaneListsTheDocBookSgmlEntities) {
  // Loads into the editor that SetUp already made active, so the pane finds the SGML document with
  // no further setup.
  edtest::open(editor, edtest::testData("sgml-real/docbook45.sgm"));
  PVInternalEntityPane pane;
  pane.Refresh();
  const std::vector<std::u16string> listed = rowNames(pane);
  ASSERT_FALSE(listed.empty());
  const auto row = std::find_if(pane.GetRows().begin(), pane.GetRows().end(),
                                [](const PVEntityRow& r) { return r.name == u"mdash"; });
  // Must hold before the row is read: a failed search gives the end iterator, which has no value.
  ASSERT_NE(row, pane.GetRows().end());
  EXPECT_FALSE(row->value.empty());
}
