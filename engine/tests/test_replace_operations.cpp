// Replacing through commands: replace (326), replace and find (329) and
// replace all (327) from the pane's texts, with their statements, the
// counts of replace all, undo and redo of every replaced range at once, and
// the replacement snippets that turn a replacement into a markup command.
#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "commands/find/pvfindspec.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/host/pvengine.h"
#include "engine/macros/pvmacrorecording.h"
#include "engine/macros/pvrecordedstatement.h"
#include "engine/operations/pvophistory.h"
#include "engine/tests/engine_startup_fixture.h"
#include "engine/tests/fake_find_pane.h"
#include "base/streams/pvmemstream.h"
#include "model/document/pventitytable.h"
#include "model/nodes/pvcontentnode.h"
#include "model/writer/pvdocwriter.h"
#include "parser/builders/pvvalidationrun.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Drives the replacing commands through pvDispatchCommand on real documents and checks what they
// leave behind. A fake pane supplies the find and replacement texts and logs the counts, questions
// and messages it is given. A typical test fills in the pane, sets a selection, sends a command
// id, and then compares the changed lines, the selection, the log and the effect of undo and redo
// with the text saved at set-up. Some tests also write the whole document out and let libxml2
// validate it, with the callback here keeping the first error.
void keepFirstError(void* why, xmlErrorPtr error) {
  auto& text = *static_cast<std::string*>(why);
  // Warnings are passed over, and errors after the first are dropped because they are often
  // consequences of it. An error without a message is stored as "error", since an empty text would
  // read as valid.
  if (error && error->level >= XML_ERR_ERROR && text.empty()) text = error->message ? error->message : "error";
}

// What `xmllint --noout --valid` says of the text: empty when it is valid
// against its document type (through the system's XML catalog, no network).
std::string validityError(const std::string& text) {
  std::string why;
  // The handler is given the address of a local string. It has to be set before the parse to catch
  // its errors, and removed again before the function returns, or a later parse would write to a
  // string that no longer exists.
  xmlSetStructuredErrorFunc(&why, keepFirstError);
  xmlDocPtr parsed = xmlReadMemory(text.data(), int(text.size()), "replaced.xml", nullptr,
                                   XML_PARSE_NONET | XML_PARSE_DTDVALID | XML_PARSE_NOWARNING);
  xmlFreeDoc(parsed);
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  // The pointer is only tested for null here; the tree it pointed to is already freed. A null
  // result means that libxml2 built no document at all, which is kept apart from a document that
  // was read but is invalid.
  return parsed ? why : "not read";
}

// The document as a file holds it, prolog and all.
std::string writtenWhole(PVDocument& document) {
  // Validation needs the document type declaration, so the prolog has to be part of this text.
  PVDocWriter writer(document);
  PVMemStream out;
  writer.WriteDocument(out, false, true);
  return pvToUtf8(out.GetText());
}

// Sets up an engine with a fake host and a provider holding the fake pane, and opens the same
// small document for every test. Tests that need another document open it over this one.
class ReplaceOperationsTest : public EngineStartupTest {
protected:
  void SetUp() override {
    EngineStartupTest::SetUp();
    pvInstallValidationRun();
    // The engine is given the address of host_ and then of shell_. Both are members declared
    // before it, so they exist for as long as it does.
    engine_ = std::make_unique<PVEngine>(&host_);
    engine_->SetDocCommandProvider(&shell_);
    edtest::open(editor_, edtest::testData("editing/ops.xml"));
    // The text is taken last, once the document is open, and serves as the state that undo has to
    // bring back exactly.
    before_ = Now();
  }
  void TearDown() override {
    // The engine goes first, while what the base class set up is still in place.
    engine_.reset();
    EngineStartupTest::TearDown();
  }
  // Sends a command with the pane attached, which is where the replacing commands find their texts
  // and options. Step sends one without a pane, which is enough for undo and redo.
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    command.SetPointer(&shell_.pane);
    return pvDispatchCommand(editor_, command);
  }
  bool Step(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(editor_, command);
  }
  // Selects the range from start up to but not including end in the element of that name, after
  // passing over skip earlier ones. In the opened document para with skip 1 is "Second para", so 0
  // to 6 selects "Second". Equal offsets place a caret.
  void Select(const char16_t* element, int skip, PVUInt32 start, PVUInt32 end) {
    PVNode* node = edtest::find(*editor_.GetDocument(), element, skip);
    // A failed ASSERT in a helper leaves only the helper, so the test would go on with its old
    // selection.
    ASSERT_NE(node, nullptr);
    editor_.SetSelection(PVCaretPos(PVSpan(node, start, end), &editor_, false));
  }
  std::string Now() { return edtest::written(*editor_.GetDocument()); }
  // Describes the selection as container, half-open range and selected text. "para[7,11)para"
  // means offsets 7 to 11 of a para element, holding the text "para"; a caret shows as an empty
  // range with nothing after it. The container is cast to a content node without a check, so the
  // selection has to lie in one.
  std::string Selected() {
    const PVCaretPos* s = editor_.GetSelection();
    PVWChar* name = editor_.GetDocument()->GetElementName(s->GetContainer());
    const PVWChar* text = static_cast<const PVContentNode*>(s->GetContainer())->GetText();
    // The copy through std::u16string ends the text at the end of the selection; the node's own
    // text runs on beyond it.
    std::string out = (name ? pvToUtf8(name) : "?") + "[" + std::to_string(s->GetStart()) + "," +
                      std::to_string(s->GetEnd()) + ")" +
                      pvToUtf8(std::u16string(text + s->GetStart(), s->GetEnd() - s->GetStart()).c_str());
    // The element name belongs to the caller and is released once it has been converted.
    pvFree(name);
    return out;
  }
  // The lines of the document that differ from before, as they are now.
  std::vector<std::string> Changed() {
    std::vector<std::string> out;
    const std::string now = Now();
    std::size_t a = 0, b = 0;
    // Both texts advance one line at a time and are not realigned. The comparison therefore fits
    // replacements that keep the number of lines; an added or removed line break would make the
    // lines after it count as changed.
    while (a < before_.size() && b < now.size()) {
      const std::size_t ea = before_.find('\n', a), eb = now.find('\n', b);
      const std::string lineA = before_.substr(a, ea - a), lineB = now.substr(b, eb - b);
      if (lineA != lineB) out.push_back(lineB.substr(lineB.find_first_not_of(' ')));
      // The last line has no line break, so find returns npos. Adding 1 to that would wrap round
      // to 0 and start the comparison again from the top.
      if (ea == std::string::npos || eb == std::string::npos) break;
      a = ea + 1;
      b = eb + 1;
    }
    return out;
  }
  std::vector<std::string> Recorded(PVMacroRecording& recording) {
    std::vector<std::string> out;
    for (const PVRecordedStatement* s = recording.GetStatements(); s; s = s->GetNext())
      out.push_back(pvToUtf8(s->GetText()));
    return out;
  }

  FakeEngineHost host_;
  PaneProvider shell_;
  std::unique_ptr<PVEngine> engine_;
  PVDocEditor editor_;
  // Written text of the document opened at set-up. It is not refreshed when a test opens another
  // document, so Changed only makes sense for the first one.
  std::string before_;
};

TEST_F(ReplaceOperationsTest, ReplaceAndFindReplacesAMatchAndOnlyMovesFromOneThatIsNot) {
  shell_.pane.findText = u"para";
  shell_.pane.replaceText = u"line";
  Select(u"title", 0, 0, 0);
  ASSERT_TRUE(Send(478));  // the caret is no match: it moves to the first one
  EXPECT_EQ(Selected(), "para[7,11)para");
  EXPECT_EQ(Now(), before_);
  ASSERT_TRUE(Send(478));  // now the match goes, and the find goes on
  // "line" takes the place of "para" at offsets 7 to 11. Both have four letters, so the caret ends
  // at 7 + 4 = 11.
  EXPECT_EQ(Changed(), (std::vector<std::string>{"<para>Second line</para>"}));
  // The log holds nothing else, so the first command found its match without asking.
  EXPECT_EQ(shell_.pane.log, (std::vector<std::string>{"ask 3687"}));  // no further match
  EXPECT_EQ(Selected(), "para[11,11)");
  ASSERT_TRUE(Step(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before_);
  // Undo brings back the selection as well as the text, so the match is selected again.
  EXPECT_EQ(Selected(), "para[7,11)para");
  ASSERT_TRUE(Step(PVOperation::kRedoCommand));
  EXPECT_EQ(Changed(), (std::vector<std::string>{"<para>Second line</para>"}));
}

TEST_F(ReplaceOperationsTest, ReplaceAllCoversTheDocumentFromTheMiddleAndIsOneUndoStep) {
  shell_.pane.findText = u"e";
  shell_.pane.replaceText = u"E";
  // The search starts inside the second para, yet the title and the first para before it change
  // too: the command goes round the whole document.
  Select(u"para", 1, 3, 3);
  ASSERT_TRUE(Send(481));
  // The matches in the comment and in the entity's text are found but not
  // replaced: the rules keep them.
  EXPECT_EQ(shell_.pane.log, (std::vector<std::string>{"count 12 7"}));
  // These lines hold the seven replaced letters: one in the title, two in the first para, one in
  // the second and three in the last. The log counts found matches first and replaced ones second,
  // so 12 - 7 = 5 were kept.
  EXPECT_EQ(Changed(), (std::vector<std::string>{
                           "<title>OpErations</title>",
                           "<para>First <emphasis>strEss</emphasis> and morE.</para>",
                           "<para>SEcond para</para>",
                           "<para>TExt with <emphasis>onE</emphasis> <emphasis>two</emphasis> End.</para>",
                       }));
  // Each child element takes up one offset in its parent. "Text with " fills 0 to 9, the two
  // emphasis elements stand at 10 and 12 with spaces at 11 and 13, the "E" of "End" is at 14, and
  // the caret follows it at 15.
  EXPECT_EQ(Selected(), "para[15,15)");  // after the last replacement, in "End"
  const std::string after = Now();
  ASSERT_TRUE(Step(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before_);
  ASSERT_TRUE(Step(PVOperation::kRedoCommand));
  EXPECT_EQ(Now(), after);
  // A second undo after the redo shows that the redone step can be taken back as a whole again.
  ASSERT_TRUE(Step(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before_);
}

TEST_F(ReplaceOperationsTest, AnEmptyMatchEverywhereReplacesNothingAndFails) {
  shell_.pane.findText = u"z*";
  shell_.pane.replaceText = u"y";
  // With patterns on, the star means any number of the letter z, including none, so the expression
  // can match the empty text at every position.
  shell_.pane.patterns = true;
  Select(u"para", 0, 2, 2);
  EXPECT_FALSE(Send(481));
  EXPECT_EQ(shell_.pane.log, (std::vector<std::string>{"count 0 0"}));
  EXPECT_EQ(Now(), before_);
  // A replace all that changes nothing also leaves the caret where it was.
  EXPECT_EQ(Selected(), "para[2,2)");
}

TEST_F(ReplaceOperationsTest, LeadingBackspacesEraseOneCharacterEach) {
  shell_.pane.replaceText = u"\b\b\bX";
  Select(u"para", 1, 6, 6);
  ASSERT_TRUE(Send(326));
  // From offset 6 the three backspaces erase "d", "n" and "o", which leaves "Sec"; then "X" is
  // inserted before " para".
  EXPECT_EQ(Changed(), (std::vector<std::string>{"<para>SecX para</para>"}));
}

TEST_F(ReplaceOperationsTest, StatementsOfReplacements) {
  PVMacroRecording recording;
  recording.StartRecording();
  shell_.pane.findText = u"Second";
  shell_.pane.replaceText = u"2nd";
  // The caret stands before "Second", so the find that follows selects that word for the single
  // replacement.
  Select(u"para", 1, 0, 0);
  ASSERT_TRUE(Send(475));  // finds, recording nothing: a page's command
  ASSERT_TRUE(Send(326));
  shell_.pane.findText = u"para";
  shell_.pane.replaceText = u"item";
  ASSERT_TRUE(Send(327));
  // Apart from the texts and the name at the end, the two statements differ in the eighth
  // argument, false against true, and in the ninth, 1 against 3. Both replacements take their
  // texts from the pane as it stands when the command is sent.
  EXPECT_EQ(Recorded(recording),
            (std::vector<std::string>{
                "Selection.Find.Execute \"Second\", \"2nd\", \"\", false, false, false, true, false, 1, true 'pvReplace",
                "Selection.Find.Execute \"para\", \"item\", \"\", false, false, false, true, true, 3, true "
                "'pvFindReplaceAll"}));
  recording.StopRecording();
}

TEST_F(ReplaceOperationsTest, AnEntitySnippetReplacesTheSelectionByAReference) {
  shell_.pane.replaceText = u"&product;";
  Select(u"para", 1, 0, 6);
  ASSERT_TRUE(Send(326));
  EXPECT_EQ(Changed(), (std::vector<std::string>{"<para>&product; para</para>"}));
  ASSERT_TRUE(Step(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before_);
}

TEST_F(ReplaceOperationsTest, SnippetsThatCannotReplaceAndEmptyTextsAreRefusedWithAMessage) {
  shell_.pane.findText = u"para";
  shell_.pane.replaceText = u"<nosuchelement>";
  Select(u"para", 1, 7, 11);
  EXPECT_FALSE(Send(329));
  shell_.pane.findText.clear();
  EXPECT_FALSE(Send(327));
  // Two refused commands leave a single entry in the log, and neither changes the document.
  EXPECT_EQ(shell_.pane.log, (std::vector<std::string>{"replace error"}));
  EXPECT_EQ(Now(), before_);
}

TEST_F(ReplaceOperationsTest, ReplaceAllByMarkupGivesEachNewElementTheTagsAttributes) {
  shell_.pane.findText = u"more";
  shell_.pane.replaceText = u"<emphasis role=\"strong\">";
  Select(u"title", 0, 0, 0);
  ASSERT_TRUE(Send(327));  // a start tag as the replacement: every match becomes the element
  EXPECT_EQ(shell_.pane.log, (std::vector<std::string>{"count 1 1"}));
  // The matched word is not wrapped: it is gone, and an empty element carrying the tag's attribute
  // stands in its place.
  EXPECT_EQ(Changed(), (std::vector<std::string>{"<para>First <emphasis>stress</emphasis> and <emphasis role=\"strong\"></emphasis>.</para>"}));
  ASSERT_TRUE(Step(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before_);
}

TEST_F(ReplaceOperationsTest, ReplaceAllByAnEntityInsertsReferencesToIt) {
  shell_.pane.findText = u"a";
  shell_.pane.replaceText = u"&product;";
  Select(u"title", 0, 0, 0);
  ASSERT_TRUE(Send(327));
  // Each match becomes a reference of its own. "Second para" holds two, so "para" turns into the
  // letters p and r, each followed by a reference.
  EXPECT_EQ(Changed(), (std::vector<std::string>{
                           "<title>Oper&product;tions</title>",
                           "<para>First <emphasis>stress</emphasis> &product;nd more.</para>",
                           "<para>Second p&product;r&product;</para>",
                           "<para>By &product;, &product; -- b.</para>",
                           "<title>P&product;rt</title>",
                       }));
  ASSERT_TRUE(Step(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before_);
}

// An entity only the document type's entity sets declare (ISO Latin 1)
// is declared in the document while its references stand: hidden at undo,
// shown at redo, and not left behind by a replacement that replaced nothing.
TEST_F(ReplaceOperationsTest, ReplaceAllByAnEntityOfTheDocumentTypesSetsDeclaresItWhileItIsUsed) {
  // A reference to the document's own table, so each later lookup sees the state after the step
  // just taken.
  PVEntityTable& entities = editor_.GetDocument()->GetEntityTable();
  ASSERT_EQ(entities.Lookup(u"eacute"), PVEntityTable::kNoId);
  shell_.pane.replaceText = u"&eacute;";
  shell_.pane.findText = u"nowhere";
  Select(u"title", 0, 0, 0);
  // The replacement text is set already, but there is no match for it to replace: the command
  // fails and must not leave the entity declared.
  EXPECT_FALSE(Send(327));
  EXPECT_EQ(entities.Lookup(u"eacute"), PVEntityTable::kNoId);

  shell_.pane.findText = u"Second";
  ASSERT_TRUE(Send(327));
  EXPECT_EQ(Changed(), (std::vector<std::string>{"<para>&eacute; para</para>"}));
  EXPECT_NE(entities.Lookup(u"eacute"), PVEntityTable::kNoId);
  ASSERT_TRUE(Step(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before_);
  EXPECT_EQ(entities.Lookup(u"eacute"), PVEntityTable::kNoId);
  ASSERT_TRUE(Step(PVOperation::kRedoCommand));
  EXPECT_EQ(Changed(), (std::vector<std::string>{"<para>&eacute; para</para>"}));
  EXPECT_NE(entities.Lookup(u"eacute"), PVEntityTable::kNoId);
}

// A read-only selection refuses the replacing commands with 3549, those
// that go on to the next match only while the pane does not skip read-only
// matches; nothing changes and nothing enters the history.
TEST_F(ReplaceOperationsTest, AReadOnlySelectionRefusesReplacingWithItsMessage) {
  // One command with the pane's setting and whether it has to be refused. 326, 329 and 106 are
  // refused even with skipping on; 478 appears with both settings because its answer depends on
  // it.
  struct Case {
    PVInt32 command;
    bool skipReadOnly;
    bool refused;
  };
  const Case cases[] = {{326, true, true},  {329, true, true},  {106, true, true},
                        {478, false, true}, {478, true, false}, {108, false, true}};
  shell_.pane.findText = u"Second";
  shell_.pane.replaceText = u"2nd";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    PVNode* para = edtest::find(*editor_.GetDocument(), u"para", 1);
    para->SetReadOnly();
    Select(u"para", 1, 0, 6);
    shell_.pane.skipReadOnly = c.skipReadOnly;
    // The pane's log grows over all cases, so it is emptied to show only what this command adds.
    shell_.pane.log.clear();
    const bool ran = Send(c.command);
    EXPECT_EQ(Now(), before_);
    EXPECT_EQ(pvHistoryOf(editor_).DoneCount(), 0);
    if (c.refused) {
      EXPECT_FALSE(ran);
      EXPECT_EQ(shell_.pane.log, (std::vector<std::string>{"message 3549"}));
    } else {
      // Only the refusal message is ruled out. The command may go on to another match, so its
      // result and other log entries are left open.
      EXPECT_EQ(std::count(shell_.pane.log.begin(), shell_.pane.log.end(), "message 3549"), 0);
    }
  }
}

TEST_F(ReplaceOperationsTest, ReplaceAndFindByMarkupReplacesTheMatchAndSelectsTheNext) {
  shell_.pane.findText = u"one";
  shell_.pane.replaceText = u"&product;";
  // The pane also names the find command that belongs to its text. In these tests it is 475 for
  // plain words and 476 for an element given by its start tag.
  shell_.pane.findCommand = 475;
  Select(u"title", 0, 0, 0);
  ASSERT_TRUE(Send(484));  // no match selected: it only moves
  EXPECT_EQ(Selected(), "emphasis[0,3)one");
  EXPECT_EQ(Now(), before_);
  ASSERT_TRUE(Send(484));
  EXPECT_EQ(Changed(), (std::vector<std::string>{
                           "<para>Text with <emphasis>&product;</emphasis> <emphasis>two</emphasis> end.</para>"}));
  ASSERT_TRUE(Step(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before_);
}

TEST_F(ReplaceOperationsTest, ChangeContainerAndFindChangesTheFoundElementAndGoesOn) {
  shell_.pane.findText = u"<emphasis>";
  shell_.pane.replaceText = u"<literal>";
  shell_.pane.findCommand = 476;
  Select(u"title", 0, 0, 0);
  ASSERT_TRUE(Send(476));
  // Command 479 takes the new element name from the command itself, which Send cannot set, so the
  // command is built by hand.
  PVCommand replace(479, nullptr);
  replace.SetQNameFromText(u"literal");
  ASSERT_TRUE(pvDispatchCommand(editor_, replace));
  // The element changes its name in place and keeps its content, unlike a start tag used as the
  // replacement for matched text, which leaves an empty element.
  EXPECT_EQ(Changed(), (std::vector<std::string>{"<para>First <literal>stress</literal> and more.</para>"}));
  // On to the next emphasis, the first one left.
  EXPECT_EQ(editor_.GetSelection()->GetContainer(), edtest::find(*editor_.GetDocument(), u"emphasis"));
  ASSERT_TRUE(Step(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before_);
}

TEST_F(ReplaceOperationsTest, ChangeEveryContainerCountsThoseOfTheTypeAsChanged) {
  shell_.pane.findText = u"<emphasis>";
  shell_.pane.replaceText = u"<literal>";
  shell_.pane.findCommand = 476;
  Select(u"title", 0, 0, 0);
  PVCommand change(482, nullptr);
  change.SetQNameFromText(u"emphasis");
  ASSERT_TRUE(pvDispatchCommand(editor_, change));  // emphasis for emphasis: each counts
  // The count is of elements found and handled, not of visible differences: three of three,
  // although the text stays the same.
  EXPECT_EQ(shell_.pane.log, (std::vector<std::string>{"count 3 3"}));
  EXPECT_EQ(Now(), before_);
  shell_.pane.replaceText = u"<literal>";
  // The same command object is used again; setting the name a second time replaces the first one.
  change.SetQNameFromText(u"literal");
  ASSERT_TRUE(pvDispatchCommand(editor_, change));
  EXPECT_EQ(Changed(), (std::vector<std::string>{
                           "<para>First <literal>stress</literal> and more.</para>",
                           "<para>Text with <literal>one</literal> <literal>two</literal> end.</para>"}));
  // Three elements on two lines changed in one command, and a single undo brings them all back.
  ASSERT_TRUE(Step(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before_);
  ASSERT_TRUE(Step(PVOperation::kRedoCommand));
  EXPECT_EQ(Changed().size(), 2u);
}

TEST_F(ReplaceOperationsTest, TheDebianDocBookExampleStaysValidThroughReplacements) {
  edtest::open(editor_, "/usr/share/doc/docbook-xml/examples/test-4.5.xml");
  // The file has to be valid before anything is replaced, or the checks below could not tell
  // whether a replacement broke it.
  ASSERT_EQ(validityError(writtenWhole(*editor_.GetDocument())), "");
  shell_.pane.findText = u"foo";
  shell_.pane.replaceText = u"widget";
  ASSERT_TRUE(Send(481));
  // The last log entry is the one that belongs to the command just sent; earlier ones stay in the
  // log.
  EXPECT_EQ(shell_.pane.log.back(), "count 6 6");
  EXPECT_EQ(validityError(writtenWhole(*editor_.GetDocument())), "");
  // Elements only where the rules let them stand: one match is found but kept.
  shell_.pane.findText = u"widget";
  shell_.pane.replaceText = u"<emphasis role=\"strong\">";
  ASSERT_TRUE(Send(327));
  EXPECT_EQ(shell_.pane.log.back(), "count 6 5");
  const std::string replaced = writtenWhole(*editor_.GetDocument());
  EXPECT_EQ(validityError(replaced), "");
  // A title whose whole text was the match now holds nothing but the empty element.
  EXPECT_NE(replaced.find("<title><emphasis role=\"strong\"></emphasis></title>"), std::string::npos);
}

// Without rules (the state of a text read again without them) the
// structure cannot be edited: the markup replacements are refused with 3550
// (silently for a command from a script); the text ones still run.
TEST_F(ReplaceOperationsTest, WithoutRulesTheMarkupReplacementsAreRefusedWithTheirMessage) {
  edtest::load(editor_, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE doc [<!ELEMENT doc (p)*>"
                        "<!ELEMENT p (#PCDATA)>]><doc><p>Second para</p><p>Second</p></doc>");
  // The document is loaded with its rules, which are then released, so the structure is known but
  // can no longer be edited.
  editor_.GetDocument()->ReleaseRules();
  ASSERT_FALSE(editor_.IsStructureEditable());
  PVNode* doc = editor_.GetDocument()->GetRoot()->GetFirstChild();
  // Looks the paragraph up by index at each call, so it shows the text as it is then. The length
  // is passed along instead of relying on an end mark.
  const auto text = [&](PVUInt32 index) {
    const auto* p = static_cast<const PVContentNode*>(doc->ChildAt(index));
    return std::u16string(p->GetText(), p->GetLength());
  };
  shell_.pane.findText = u"Second";
  shell_.pane.replaceText = u"b";
  for (PVInt32 id : {105, 106, 107, 108, 110, 111}) {
    SCOPED_TRACE(id);
    // The first word is selected anew in each round, so every command has a match ready and is
    // refused only for the lack of rules.
    editor_.SetSelection(PVCaretPos(PVSpan(doc->ChildAt(0), 0, 6), &editor_, false));
    shell_.pane.log.clear();
    EXPECT_FALSE(Send(id));
    EXPECT_EQ(shell_.pane.log, (std::vector<std::string>{"message 3550"}));
    PVCommand scripted(id, nullptr);
    scripted.SetPointer(&shell_.pane);
    // The flag marks the command as coming from a script; everything else equals the one sent
    // before, so the silence can only come from the flag.
    scripted.SetFlag(1);
    shell_.pane.log.clear();
    EXPECT_FALSE(pvDispatchCommand(editor_, scripted));
    EXPECT_TRUE(shell_.pane.log.empty());
  }
  EXPECT_EQ(text(0), u"Second para");
  // Twelve refused commands, two for each of the six ids, have left the history empty.
  EXPECT_EQ(pvHistoryOf(editor_).DoneCount(), 0);
  ASSERT_TRUE(Send(481));
  EXPECT_EQ(shell_.pane.log.back(), "count 2 2");
  // The replaced part may have another length than the match: "Second" has six letters and "b"
  // one, and " para" closes up behind it.
  EXPECT_EQ(text(0), u"b para");
  EXPECT_EQ(text(1), u"b");
}

// A generated book with the inline elements, entities, cross references,
// tables and footnotes of real ones stays valid through a text and a
// markup replace all.
std::string generatedBook(int chapters) {
  std::string book =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE book PUBLIC \"-//OASIS//DTD DocBook XML V4.5//EN\"\n"
      "  \"/usr/share/xml/docbook/schema/dtd/4.5/docbookx.dtd\">\n"
      "<book lang=\"en\">\n<bookinfo><title>A generated book</title></bookinfo>\n";
  for (int c = 1; c <= chapters; ++c) {
    // Ids have to be unique for the book to be valid. Chapters are ch1, ch2 and so on, their
    // sections ch1-s0 to ch1-s2, and each cross reference points to the chapter around it.
    const std::string ch = "ch" + std::to_string(c);
    book += "<chapter id=\"" + ch + "\">\n<title>Chapter " + std::to_string(c) + "</title>\n<para>Introduction.</para>\n";
    for (int s = 0; s < 3; ++s) {
      const std::string id = ch + "-s" + std::to_string(s);
      // Every section holds "paragraph" as a whole word six times: in the title, twice in the
      // first para, in the list item, in the table entry and in the footnote. "paragraphs" is
      // there to show that a longer word is left alone.
      book += "<sect1 id=\"" + id + "\">\n<title>Section " + std::to_string(s) + " paragraph</title>\n"
              "<para>A caf&eacute; paragraph with <emphasis>emphasis</emphasis>, <literal>code</literal>, "
              "see <xref linkend=\"" + ch + "\"/> &mdash; it says <quote>1 &lt; 2 &amp; 3</quote> &copy; nobody; "
              "one paragraph, two paragraphs.</para>\n"
              "<itemizedlist><listitem><para>An item paragraph.</para></listitem></itemizedlist>\n"
              "<informaltable frame=\"all\"><tgroup cols=\"2\"><tbody>"
              "<row><entry>paragraph</entry><entry>r&eacute;sum&eacute;</entry></row></tbody></tgroup></informaltable>\n"
              "<note><para>A note<footnote><para>The footnote paragraph.</para></footnote>.</para></note>\n"
              "</sect1>\n";
    }
    book += "</chapter>\n";
  }
  return book + "</book>\n";
}

TEST_F(ReplaceOperationsTest, AGeneratedBookStaysValidAfterReplaceAll) {
  // The process id in the name keeps test runs at the same time from writing to one file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("qn-book-" + std::to_string(::getpid()) + ".xml");
  // The stream is a temporary, closed at the end of this statement, so the whole book is on disk
  // before it is opened.
  std::ofstream(file) << generatedBook(3);
  edtest::open(editor_, file.string());
  // The document is held in memory from here on, so the file can go before any check is able to
  // end the test.
  std::filesystem::remove(file);
  ASSERT_EQ(validityError(writtenWhole(*editor_.GetDocument())), "");
  shell_.pane.wholeWords = true;
  shell_.pane.findText = u"paragraph";
  shell_.pane.replaceText = u"passage";
  ASSERT_TRUE(Send(481));
  EXPECT_EQ(shell_.pane.log.back(), "count 54 54");  // six whole words in each of the nine sections
  std::string replaced = writtenWhole(*editor_.GetDocument());
  EXPECT_EQ(validityError(replaced), "");
  // The table entry and the section title have the word right before a tag, where a leftover would
  // show. "paragraphs" does not trip this, since an "s" follows.
  EXPECT_EQ(replaced.find("paragraph<"), std::string::npos);
  // The entity reference next to the match has to be written back as a reference, not as the
  // character it stands for.
  EXPECT_NE(replaced.find("caf&eacute; passage with"), std::string::npos) << replaced.substr(0, 800);

  // Each remaining "passage" becomes an element where the rules let one stand.
  shell_.pane.findText = u"passage";
  shell_.pane.replaceText = u"<emphasis role=\"strong\">";
  ASSERT_TRUE(Send(327));
  replaced = writtenWhole(*editor_.GetDocument());
  EXPECT_EQ(validityError(replaced), "");
  // A table entry that held only the word is one of the places where the rules accept the element.
  EXPECT_NE(replaced.find("<entry><emphasis role=\"strong\"></emphasis></entry>"), std::string::npos);
}

}  // namespace
