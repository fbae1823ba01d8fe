// Declaring, changing and deleting general entities (18, 19, 28, 64, 65, 69,
// 289, 290, 294): each one undo step in the document's entity table, with
// the history's release deciding what is removed for good.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/entities/pventitydeclop.h"
#include "engine/entities/pventitynamecheck.h"
#include "engine/entities/pvparamentitydeclop.h"
#include "engine/entities/pvsubsetdeclarations.h"
#include "engine/host/pvengine.h"
#include "engine/tests/engine_startup_fixture.h"
#include "engine/tests/idle_doc_commands.h"
#include "engine/macros/pvmacrorecording.h"
#include "engine/macros/pvrecordedstatement.h"
#include "engine/operations/pvophistory.h"
#include "model/document/pventitytable.h"
#include "model/document/pvparamentitytable.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/writer/pvdocwriter.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvnodekinds.h"
#include "parser/builders/pvfragmentreader.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <libxml/parser.h>

#include <string>
#include <variant>
#include <vector>

namespace {

// The entity "used" has one reference in the paragraph and "spare" has none, so one refuses
// deletion and the other allows it. The notation is what lets a graphic entity be declared, and
// the content fits the element declarations, so a saved copy can be validated.
const char* const kDeclared =
    "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA)*>"
    "<!NOTATION gif SYSTEM \"gif\"><!ENTITY used \"U\"><!ENTITY spare \"S\">]><d><p>a&used;b</p></d>";

// The same elements without any notation, for the refusal of a graphic entity.
const char* const kNoNotations =
    "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA)*>]><d><p>a</p></d>";

using Arg = std::variant<const char16_t*, PVInt32>;

class EntityDeclarations : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    edtest::load(editor, kDeclared);
  }
  // The interface is registered by pointer and is a member of this fixture, so it is unregistered
  // before the members are destroyed.
  void TearDown() override { pvSetUserInterface(nullptr); }

  // Arguments are passed on in list order, each as a string or an integer. A plain 0 becomes the
  // integer kind, because a forwarded int does not convert to a pointer.
  bool Send(PVInt32 id, std::vector<Arg> values) {
    PVCommand command(id, nullptr);
    auto args = std::make_unique<PVCommandArgs>();
    for (const Arg& value : values) {
      if (const auto* text = std::get_if<const char16_t*>(&value)) args->Append(PVCommandArg::MakeString(*text));
      else args->Append(PVCommandArg::MakeInt(std::get<PVInt32>(value)));
    }
    command.SetArgs(std::move(args));
    return pvDispatchCommand(editor, command);
  }
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(editor, command);
  }
  PVEntityTable& Table() { return editor.GetDocument()->GetEntityTable(); }
  PVUInt16 Id(const char16_t* name) { return Table().Lookup(name); }
  std::u16string TextOf(const char16_t* name) {
    const PVUInt16 id = Id(name);
    return id == PVEntityTable::kNoId ? u"<none>" : std::u16string(Table().GetText(id));
  }
  std::string Shown(std::size_t index) { return pvToUtf8(ui.shown().at(index).text.c_str()); }

  PVHeadlessUserInterface ui{false};
  PVDocEditor editor;
};

// Undo takes the name out of the lookup and redo brings it back under the same id, so an id taken
// before the undo is good again after the redo.
TEST_F(EntityDeclarations, ANewTextEntityIsOneUndoStep) {
  ASSERT_TRUE(Send(294, {u"fresh", u"new text", 0}));
  const PVUInt16 id = Id(u"fresh");
  ASSERT_NE(id, PVEntityTable::kNoId);
  EXPECT_EQ(TextOf(u"fresh"), u"new text");
  EXPECT_TRUE(Table().IsLocalEntity(id));
  EXPECT_EQ(Table().GetKind(id), PVEntityTable::kInternalText);
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Id(u"fresh"), PVEntityTable::kNoId);
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  EXPECT_EQ(Id(u"fresh"), id);
  EXPECT_EQ(TextOf(u"fresh"), u"new text");
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(EntityDeclarations, AChangedTextComesBackAtUndoAndTheUsesStayWithTheName) {
  const PVUInt32 uses = Table().GetUseCount(Id(u"used"));
  // With a count of zero the comparisons below would hold without proving anything.
  ASSERT_GT(uses, 0u);
  ASSERT_TRUE(Send(28, {u"used", u"changed", 0}));
  EXPECT_EQ(TextOf(u"used"), u"changed");
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(TextOf(u"used"), u"U");
  EXPECT_EQ(Table().GetUseCount(Id(u"used")), uses);
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  EXPECT_EQ(TextOf(u"used"), u"changed");
  EXPECT_EQ(Table().GetUseCount(Id(u"used")), uses);
}

TEST_F(EntityDeclarations, ARedeclaredEntityRefreshesItsReferencesAndUndoGivesTheOldContentBack) {
  // The parser is static and so shared by all editors. It is set for this test, so that a new
  // entity text can be turned into reference content, and taken away at the end.
  PVDocEditor::SetEntityTextParser(pvReadEntityText);
  const std::string before = edtest::written(*editor.GetDocument());
  ASSERT_TRUE(Send(28, {u"used", u"fresh words", 0}));
  // The first child of the paragraph is the text "a", so the loop steps over siblings until it
  // meets the reference.
  PVNode* reference = edtest::find(*editor.GetDocument(), u"p")->GetFirstChild();
  while (reference && reference->GetKind() != kKindEntityRef) reference = reference->GetNext();
  ASSERT_NE(reference, nullptr);
  // Reads the node afresh at each call and takes the length from the node. The same node is looked
  // at after the change, the undo and the redo, so its content is expected to be replaced in
  // place.
  const auto shown = [reference] {
    return std::u16string(static_cast<PVContentNode*>(reference)->GetText(), reference->GetLength());
  };
  EXPECT_EQ(shown(), u"fresh words");
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(edtest::written(*editor.GetDocument()), before);
  EXPECT_EQ(shown(), u"U");
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  EXPECT_EQ(shown(), u"fresh words");
  PVDocEditor::SetEntityTextParser(nullptr);
}

// A delete only hides the entry while the history can still undo it, which is why the id and the
// text "S" return unchanged.
TEST_F(EntityDeclarations, ADeletedEntityComesBackWithItsIdUntilTheHistoryLetsGo) {
  const PVUInt16 id = Id(u"spare");
  ASSERT_TRUE(Send(69, {u"spare"}));
  EXPECT_EQ(Id(u"spare"), PVEntityTable::kNoId);
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Id(u"spare"), id);
  EXPECT_EQ(TextOf(u"spare"), u"S");
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  // The redo above puts the delete in force again, so dropping the steps releases a delete that
  // stands. That removes the entry for good, and there is nothing left to unhide.
  pvHistoryOf(editor).DropOldest(PVOpHistory::kAllSteps);
  EXPECT_EQ(Id(u"spare"), PVEntityTable::kNoId);
  EXPECT_FALSE(Table().UnhideEntity(id));
}

TEST_F(EntityDeclarations, RefusalsShowTheirMessageAndChangeNothing) {
  // One character over the limit. The string is a local of its own because the case table keeps
  // only a pointer to its text.
  const std::u16string tooLong(PVEntityNameRules::kDefaultNameLength + 1, u'n');
  struct RefusalCase {
    PVInt32 command;
    std::vector<Arg> args;
    const char* shown;  // null: refused without a message
  };
  // Commands with a wrong name or a wrong state explain themselves. An empty name, deleting an
  // undeclared name and a surplus argument are refused in silence. The column in the message
  // counts from 1, so the "1" of "1st" stands in column 1.
  const RefusalCase cases[] = {
      {69, {u"used"}, "The entity \"used\" is still referenced in the document and cannot be deleted."},
      {28, {u"nowhere", u"x", 0}, "No entity named \"nowhere\" is declared; there is nothing to change."},
      {294, {u"spare", u"x", 0}, "An entity named \"spare\" is already declared in this document."},
      {294, {tooLong.c_str(), u"x", 0}, "The name is too long: an entity name may have at most 128 characters."},
      {294, {u"1st", u"x", 0}, "The character in column 1 cannot stand in a name."},
      {294, {u"", u"x", 0}, nullptr},
      {69, {u"nowhere"}, nullptr},
      {294, {u"extra", u"x", 0, u"surplus"}, nullptr},
  };
  for (const RefusalCase& c : cases) {
    // Messages pile up in the interface, so they are cleared to let each case count only its own.
    ui.clear();
    EXPECT_FALSE(Send(c.command, c.args)) << c.command;
    if (c.shown) {
      ASSERT_EQ(ui.shown().size(), 1u) << c.shown;
      EXPECT_EQ(Shown(0), c.shown);
    } else {
      EXPECT_TRUE(ui.shown().empty()) << c.command;
    }
  }
  EXPECT_EQ(TextOf(u"spare"), u"S");
  EXPECT_EQ(Id(u"extra"), PVEntityTable::kNoId);
  // No current step means that none of the refused commands entered the history.
  EXPECT_EQ(pvHistoryOf(editor).GetCurrent(), nullptr);
}

// A declaration can wrap its text in either kind of quote as long as the text does not hold that
// kind. With both kinds inside, the double ones become &quot; and the apostrophe stays; with
// double quotes alone nothing needs replacing.
TEST_F(EntityDeclarations, ATextWithBothQuotesIsStoredWithQuoteReferences) {
  ASSERT_TRUE(Send(294, {u"both", u"say \"it's\"", 0}));
  EXPECT_EQ(TextOf(u"both"), u"say &quot;it's&quot;");
  ASSERT_TRUE(Send(294, {u"one", u"say \"so\"", 0}));
  EXPECT_EQ(TextOf(u"one"), u"say \"so\"");
}

// Each accepted command leaves one statement, in the order sent. The trailing integer 0 of
// commands 289 and 294 does not appear in the recorded text, while an empty public identifier is
// kept as "" to hold its place.
TEST_F(EntityDeclarations, ExternalAndGraphicEntitiesAreDeclaredAndRecorded) {
  PVMacroRecording recording;
  recording.SetMacroLanguage(u"VBScript");
  recording.StartRecording();
  ASSERT_TRUE(Send(290, {u"chap", u"", u"chap.xml"}));
  ASSERT_TRUE(Send(289, {u"pic", u"-//X//pic", u"pic.gif", u"gif", 0}));
  ASSERT_TRUE(Send(294, {u"t", u"text", 0}));
  ASSERT_TRUE(Send(69, {u"spare"}));
  EXPECT_TRUE(Table().IsExternalTextEntity(Id(u"chap")));
  EXPECT_EQ(std::u16string(Table().GetSystemId(Id(u"chap"))), u"chap.xml");
  EXPECT_TRUE(Table().IsExternalDataEntity(Id(u"pic")));
  EXPECT_EQ(std::u16string(Table().GetNotationName(Id(u"pic"))), u"gif");
  std::vector<std::u16string> texts;
  // The statements form a linked list, and its order is compared too.
  for (const PVRecordedStatement* s = recording.GetStatements(); s; s = s->GetNext()) texts.emplace_back(s->GetText());
  const std::vector<std::u16string> expected = {
      u"ActiveDocument.DeclareExternalEntity \"chap\", \"\", \"chap.xml\"",
      u"ActiveDocument.DeclareGraphicEntity \"pic\", \"-//X//pic\", \"pic.gif\", \"gif\"",
      u"ActiveDocument.DeclareTextEntity \"t\", \"text\"",
      u"ActiveDocument.DeleteEntityDeclaration \"spare\"",
  };
  EXPECT_EQ(texts, expected);
}

TEST_F(EntityDeclarations, TheSavedDocumentDeclaresExactlyWhatWasDeclaredAndIsValid) {
  ASSERT_TRUE(Send(294, {u"fresh", u"new", 0}));
  ASSERT_TRUE(Send(69, {u"spare"}));
  PVDocWriter writer(*editor.GetDocument());
  PVMemStream out;
  writer.WriteDocument(out, false, true);
  const std::string saved = pvToUtf8(out.GetText());
  EXPECT_NE(saved.find("<!ENTITY fresh \"new\">"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("spare"), std::string::npos) << saved;
  // Validation runs during the parse and a document that is merely well formed still yields a
  // tree. The check of the DTDVALID property below is therefore the one that proves validity. The
  // tree belongs to the caller and is freed here.
  xmlDocPtr parsed = xmlReadMemory(saved.data(), int(saved.size()), "saved.xml", nullptr,
                                   XML_PARSE_NONET | XML_PARSE_DTDVALID | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  ASSERT_NE(parsed, nullptr) << saved;
  EXPECT_NE(parsed->properties & XML_DOC_DTDVALID, 0);
  xmlFreeDoc(parsed);
  // The first undo brings back "spare" and the second takes away "fresh". The subset must then
  // match the text that was read, character for character, with "spare" in its old place.
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(std::u16string(editor.GetDocument()->GetInternalSubset()),
            u"<!ELEMENT d (p)*><!ELEMENT p (#PCDATA)*><!NOTATION gif SYSTEM \"gif\"><!ENTITY used \"U\">"
            u"<!ENTITY spare \"S\">");
}

// The subset is full of near misses for the name a: a comment, a processing instruction, a
// parameter entity, a quoted text containing ">" and the longer name ab. A plain text search would
// stop at the first of them.
TEST(KeptSubsetDeclarations, OnlyTheNamedGeneralEntityDeclarationChanges) {
  const std::u16string subset =
      u"<!-- <!ENTITY a 'in a comment'> --><?pi <!ENTITY a?><!ENTITY % a \"pe\">"
      u"<!ENTITY b 'has > inside'><!ENTITY a \"old\"><!ENTITY ab \"other\">";
  EXPECT_EQ(pvReplaceEntityDeclaration(subset, u"a", u"<!ENTITY a \"new\">"),
            u"<!-- <!ENTITY a 'in a comment'> --><?pi <!ENTITY a?><!ENTITY % a \"pe\">"
            u"<!ENTITY b 'has > inside'><!ENTITY a \"new\"><!ENTITY ab \"other\">");
  // An empty replacement removes the declaration, and the ">" inside its quoted text does not end
  // it early.
  EXPECT_EQ(pvReplaceEntityDeclaration(subset, u"b", u""),
            u"<!-- <!ENTITY a 'in a comment'> --><?pi <!ENTITY a?><!ENTITY % a \"pe\">"
            u"<!ENTITY a \"old\"><!ENTITY ab \"other\">");
  // A name that is not declared yet is added at the end on a line of its own. With an empty
  // replacement there is nothing to add, so the subset comes back unchanged.
  EXPECT_EQ(pvReplaceEntityDeclaration(u"<!ELEMENT d ANY>", u"c", u"<!ENTITY c \"x\">"),
            u"<!ELEMENT d ANY>\n<!ENTITY c \"x\">\n");
  EXPECT_EQ(pvReplaceEntityDeclaration(u"<!ELEMENT d ANY>", u"c", u""), u"<!ELEMENT d ANY>");
}

// The mirror of the test above: here the general entity a and the commented declaration must be
// left alone. The reference %a; also stays when its declaration is removed.
TEST(KeptSubsetDeclarations, OnlyTheNamedParameterEntityDeclarationChanges) {
  const std::u16string subset = u"<!ENTITY a \"general\"><!-- <!ENTITY % a 'x'> --><!ENTITY % a \"IGNORE\">%a;";
  EXPECT_EQ(pvReplaceParamEntityDeclaration(subset, u"a", u"<!ENTITY % a \"INCLUDE\">"),
            u"<!ENTITY a \"general\"><!-- <!ENTITY % a 'x'> --><!ENTITY % a \"INCLUDE\">%a;");
  EXPECT_EQ(pvReplaceParamEntityDeclaration(subset, u"a", u""),
            u"<!ENTITY a \"general\"><!-- <!ENTITY % a 'x'> -->%a;");
  EXPECT_EQ(pvReplaceParamEntityDeclaration(u"<!ENTITY a 'g'>", u"a", u"<!ENTITY % a \"INCLUDE\">"),
            u"<!ENTITY a 'g'>\n<!ENTITY % a \"INCLUDE\">\n");
}

// Command 289 is accepted by the fixture document, which declares gif. Here no notation exists, so
// the command fails without a message and adds nothing to the table.
TEST(EntityDeclarationsWithoutNotations, AGraphicEntityIsRefusedSilently) {
  PVHeadlessUserInterface ui{false};
  pvSetUserInterface(&ui);
  PVDocEditor editor;
  edtest::load(editor, kNoNotations);
  PVCommand command(289, nullptr);
  auto args = std::make_unique<PVCommandArgs>();
  for (const char16_t* text : {u"pic", u"", u"pic.gif", u"gif"}) args->Append(PVCommandArg::MakeString(text));
  args->Append(PVCommandArg::MakeInt(0));
  command.SetArgs(std::move(args));
  EXPECT_FALSE(pvDispatchCommand(editor, command));
  EXPECT_TRUE(ui.shown().empty());
  EXPECT_EQ(editor.GetDocument()->GetEntityTable().Lookup(u"pic"), PVEntityTable::kNoId);
  // Both the interface and the editor are locals, so the global pointer is cleared before they go
  // out of scope.
  pvSetUserInterface(nullptr);
}

// A declaration made by a macro refreshes the open declaration pane of its
// kind and the insert entity pane, at undo and redo too.
class DeclarationPanes : public EngineStartupTest {
protected:
  class Dialog : public PVEntityDeclDialog {
  public:
    std::u16string GetName() const override { return {}; }
    PVUInt16 GetType() const override { return 0; }
    std::u16string GetText() const override { return {}; }
    std::u16string GetPublicId() const override { return {}; }
    std::u16string GetSystemId() const override { return {}; }
    std::u16string GetNotation() const override { return {}; }
    void Refresh() override { ++refreshes; }
    void SelectNameFrom(PVUInt32) override {}
    int refreshes = 0;
  };
  // Only pane 12 counts as open; a request for another pane is noted in asked and answered with
  // null. That lets a test see which pane was looked for even when there is none to refresh.
  class Panes : public IdleDocCommands {
  public:
    PVEntityDeclDialog* FindDeclarationPane(int pane) override {
      asked.push_back(pane);
      return pane == 12 ? &text : nullptr;
    }
    void RefreshEntityPane() override { ++entityPaneRefreshes; }
    void ShowPane(int pane, bool show) override {
      if (show) shown.push_back(pane);
    }
    Dialog text;
    std::vector<int> asked, shown;
    int entityPaneRefreshes = 0;
  };

  void SetUp() override {
    EngineStartupTest::SetUp();
    engine_ = std::make_unique<PVEngine>(&host_);
    engine_->SetDocCommandProvider(&panes_);
    edtest::load(editor_, kDeclared);
  }
  void TearDown() override {
    // Members are destroyed in reverse order, so without this reset panes_ would go before the
    // engine that was given a pointer to it.
    engine_.reset();
    EngineStartupTest::TearDown();
  }
  bool Send(PVInt32 id, std::initializer_list<const char16_t*> texts) {
    PVCommand command(id, nullptr);
    auto args = std::make_unique<PVCommandArgs>();
    for (const char16_t* text : texts) args->Append(PVCommandArg::MakeString(text));
    // Command 294 takes an integer after its strings, so it is added here; 64 and 69 get just the
    // strings.
    if (id == 294) args->Append(PVCommandArg::MakeInt(0));
    command.SetArgs(std::move(args));
    return pvDispatchCommand(editor_, command);
  }

  FakeEngineHost host_;
  std::unique_ptr<PVEngine> engine_;
  Panes panes_;
  PVDocEditor editor_;
};

// Insert entity (20314) without a name shows the insert entity pane.
TEST_F(DeclarationPanes, InsertEntityWithoutANameShowsTheEntityPane) {
  // The caret stands after the "a" of the paragraph, a place where an entity could be inserted.
  // The unchanged text and the empty history then show that only the pane was opened.
  editor_.SetSelection(PVCaretPos(PVSpan(edtest::find(*editor_.GetDocument(), u"p"), 1, 1), &editor_, false));
  const std::string before = edtest::written(*editor_.GetDocument());
  PVCommand command(20314, nullptr);
  EXPECT_TRUE(pvDispatchCommand(editor_, command));
  EXPECT_EQ(panes_.shown, std::vector<int>{9});
  EXPECT_EQ(edtest::written(*editor_.GetDocument()), before);
  EXPECT_EQ(pvHistoryOf(editor_).DoneCount(), 0);
}

TEST_F(DeclarationPanes, AMacrosDeclarationRefreshesTheOpenPanes) {
  ASSERT_TRUE(Send(294, {u"fresh", u"new"}));
  EXPECT_EQ(panes_.asked, std::vector<int>{12});
  EXPECT_EQ(panes_.text.refreshes, 1);
  EXPECT_EQ(panes_.entityPaneRefreshes, 1);
  PVOpHistory& history = pvHistoryOf(editor_);
  // The declaration, its undo and its redo refresh once each, which makes 3 for both panes.
  history.Undo(1);
  history.Redo(1);
  EXPECT_EQ(panes_.text.refreshes, 3);
  EXPECT_EQ(panes_.entityPaneRefreshes, 3);
  // A text entity's delete asks for the text pane; a data entity's for the data pane.
  ASSERT_TRUE(Send(69, {u"spare"}));
  // One request came from the declaration and one from the delete, so the undo and redo in between
  // refreshed the pane without looking it up again.
  EXPECT_EQ(panes_.asked, (std::vector<int>{12, 12}));
  // "used" is a text entity, so this command for data entities is refused, yet pane 11 was already
  // asked for.
  EXPECT_FALSE(Send(64, {u"used"}));
  EXPECT_EQ(panes_.asked, (std::vector<int>{12, 12, 11}));
}

}  // namespace

namespace {

// Stands in for the open dialog: a test sets the fields that a user would fill in, and the
// counters show what the command did to the dialog.
class FakeParamDialog : public PVParamEntityDialog {
public:
  std::u16string GetName() const override { return name; }
  PVUInt16 GetStatus() const override { return status; }
  std::u16string GetComment() const override { return comment; }
  void SelectNameFrom(PVUInt32 column) override { selectedFrom = column; }
  void Refresh() override { ++refreshes; }

  std::u16string name, comment;
  PVUInt16 status = PVMarkedSectionNode::kInclude;
  // Starts at a value no test expects as a column, so a call with column 0 can be told from no
  // call.
  PVUInt32 selectedFrom = 0xFFFF;
  int refreshes = 0;
};

class ParamEntityDeclarations : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    edtest::load(editor, "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (#PCDATA)>]><d/>");
    // A keyword entity with a replacement text, as an SGML subset declares one.
    const PVUInt16 draft = Table().AddEntity(u"draft");
    Table().SetTextEntity(draft, nullptr, u"IGNORE", 0);
  }
  void TearDown() override { pvSetUserInterface(nullptr); }

  // The command carries the dialog instead of arguments, so its fields must be set before each
  // call. Undo and redo go the same way and need nothing from them.
  bool Send(PVInt32 id) {
    PVCommand command(id, static_cast<PVParamEntityDialog*>(&dialog), nullptr);
    return pvDispatchCommand(editor, command);
  }
  PVParamEntityTable& Table() { return editor.GetDocument()->GetParamEntityTable(); }
  PVUInt16 Id(const char16_t* name) { return Table().Lookup(name); }

  PVHeadlessUserInterface ui{false};
  PVDocEditor editor;
  FakeParamDialog dialog;
};

// Three rounds on one history: declare "final", change "draft", delete "draft". Each is undone,
// and the first and last are redone as well.
TEST_F(ParamEntityDeclarations, DeclaringChangingAndDeletingAreUndoneAndRedone) {
  dialog.name = u"final";
  dialog.comment = u"the last round";
  ASSERT_TRUE(Send(293));
  ASSERT_NE(Id(u"final"), PVParamEntityTable::kNoId);
  EXPECT_EQ(Table().GetStatusFlags(Id(u"final")), PVMarkedSectionNode::kInclude);
  EXPECT_EQ(std::u16string(Table().GetComment(Id(u"final"))), u"the last round");
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Id(u"final"), PVParamEntityTable::kNoId);
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  EXPECT_NE(Id(u"final"), PVParamEntityTable::kNoId);

  dialog.name = u"draft";
  dialog.comment.clear();
  dialog.status = PVMarkedSectionNode::kInclude;
  // A copy, because the change that follows replaces the text in the table.
  const std::u16string oldText = Table().GetText(Id(u"draft"));
  ASSERT_TRUE(Send(26));
  EXPECT_EQ(Table().GetStatusFlags(Id(u"draft")), PVMarkedSectionNode::kInclude);
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  // Undo must bring back the replacement text itself and not just a status, so its presence is
  // checked before it is compared.
  ASSERT_TRUE(Table().HasText(Id(u"draft")));
  EXPECT_EQ(std::u16string(Table().GetText(Id(u"draft"))), oldText);

  const PVUInt16 id = Id(u"draft");
  ASSERT_TRUE(Send(67));
  EXPECT_EQ(Id(u"draft"), PVParamEntityTable::kNoId);
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Id(u"draft"), id);
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  // As with general entities, releasing the redone delete removes the hidden entry, so the id can
  // no longer be unhidden.
  pvHistoryOf(editor).DropOldest(PVOpHistory::kAllSteps);
  EXPECT_FALSE(Table().UnhideEntity(id));
  EXPECT_GT(dialog.refreshes, 0);
  EXPECT_TRUE(ui.shown().empty());
}

// The kept subset follows: the saved subset declares what is in force.
TEST_F(ParamEntityDeclarations, TheKeptSubsetHoldsTheDeclarationsInForce) {
  const std::u16string read = editor.GetDocument()->GetInternalSubset();
  // Takes a new copy at each call, since every command below rewrites the subset.
  auto subset = [&] { return std::u16string(editor.GetDocument()->GetInternalSubset()); };
  dialog.name = u"final";
  dialog.comment = u"not in XML";
  ASSERT_TRUE(Send(293));
  EXPECT_EQ(subset(), read + u"\n<!ENTITY % final \"INCLUDE\">\n");
  dialog.status = PVMarkedSectionNode::kIgnore;
  ASSERT_TRUE(Send(26));
  EXPECT_EQ(subset(), read + u"\n<!ENTITY % final \"IGNORE\">\n");
  ASSERT_TRUE(Send(67));
  // Deleting takes out the declaration alone; the line feeds that were added around it remain.
  // Undoing the first declaration takes those away too, which is why the text then equals what was
  // read.
  EXPECT_EQ(subset(), read + u"\n\n");
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(subset(), read + u"\n<!ENTITY % final \"IGNORE\">\n");
  // With the delete already undone, these two take back the change to IGNORE and then the
  // declaration.
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(subset(), read);
  // The dialog still holds IGNORE, but redo gives INCLUDE: the step repeats what was declared when
  // it was made and does not read the dialog again.
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  EXPECT_EQ(subset(), read + u"\n<!ENTITY % final \"INCLUDE\">\n");
}

// With rules checking on, the change is checked against the whole document
// and the validity display shows the outcome; a valid result asks nothing.
TEST_F(ParamEntityDeclarations, AChangeIsCheckedAndTheValidityDisplayFollows) {
  // A precondition: with checking off, an empty status text would say nothing about the change.
  ASSERT_TRUE(editor.IsRulesCheckingOn());
  dialog.name = u"draft";
  ASSERT_TRUE(Send(26));
  EXPECT_FALSE(ui.statusText().empty());
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(ParamEntityDeclarations, RefusalsShowTheirMessage) {
  // This length is still allowed for a general entity. A parameter entity may have one character
  // less, 127 instead of 128, so the same length is already too long here.
  const std::u16string atLimit(PVEntityNameRules::kDefaultNameLength, u'p');
  struct Case {
    PVInt32 command;
    std::u16string name;
    const char* shown;
  };
  const Case cases[] = {
      {293, atLimit, "The name is too long: a parameter entity name may have at most 127 characters."},
      {293, u"draft", "A parameter entity named \"draft\" is already declared."},
      {26, u"nowhere", "No parameter entity named \"nowhere\" is declared."},
      {67, u"nowhere", "No parameter entity named \"nowhere\" is declared."},
      {293, u"", nullptr},
  };
  for (const Case& c : cases) {
    ui.clear();
    // The dialog keeps its default INCLUDE status in all cases, so the name and the command alone
    // decide the outcome.
    dialog.name = c.name;
    EXPECT_FALSE(Send(c.command)) << c.command;
    if (c.shown) {
      ASSERT_EQ(ui.shown().size(), 1u) << c.shown;
      EXPECT_EQ(pvToUtf8(ui.shown()[0].text.c_str()), c.shown);
    } else {
      EXPECT_TRUE(ui.shown().empty());
    }
  }
  dialog.name = u"a b";
  EXPECT_FALSE(Send(293));
  // The column handed to the dialog counts from 0: in "a b" the space is at 1. The message for
  // general entities counts from 1 instead.
  EXPECT_EQ(dialog.selectedFrom, 1u);
  EXPECT_EQ(pvHistoryOf(editor).GetCurrent(), nullptr);
}

}  // namespace
