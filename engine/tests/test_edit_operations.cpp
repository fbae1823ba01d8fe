// The editing operations through the document editor's factory, one command
// id a case: the document before, the document after, after undo the
// document before again, after redo the document after; each kept in the
// history, recorded as its statement, and the document still valid.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/core/pvmessages.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/macros/pvmacrorecording.h"
#include "engine/operations/pvophistory.h"
#include "engine/macros/pvrecordedstatement.h"
#include "engine/operations/pvwrapoperations.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pventitytable.h"
#include "parser/builders/pvfragmentreader.h"
#include "parser/builders/pvvalidationrun.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr PVUInt32 kEnd = std::numeric_limits<PVUInt32>::max();

// Where the selection goes: a node by child indexes from the root, offsets
// in it (kEnd: its length).
struct Where {
  std::vector<PVUInt32> path;
  PVUInt32 start;
  PVUInt32 end;
};

struct OpCase {
  const char* name;
  Where selection;
  PVInt32 id;
  std::string value;  // "q:NAME", "s:TEXT", "i:N" or none
  std::vector<std::pair<std::string, std::string>> changes;  // before -> after
  std::string statement;  // recorded on Do; empty: nothing
  bool staysValid = true;
};

void setValue(PVCommand& command, const std::string& value, std::u16string& keep) {
  if (value.empty()) return;
  keep = pvFromUtf8(value.substr(2));
  if (value[0] == 'q') command.SetQNameFromText(keep.c_str());
  else if (value[0] == 's') command.SetString(keep.c_str());
  else command.SetInt(std::stoi(value.substr(2)));
}

std::string trimmedEnd(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

class EditOperationsTest : public testing::Test {
protected:
  void SetUp() override {
    pvInstallValidationRun();
    pvSetUserInterface(&ui);
    PVDocEditor::SetFragmentParser(pvReadMarkupFragment);
    edtest::open(editor, edtest::testData("editing/ops.xml"));
    before = edtest::written(*editor.GetDocument());
    recording.StartRecording();
  }
  void TearDown() override {
    PVDocEditor::SetFragmentParser(nullptr);
    pvSetUserInterface(nullptr);
  }

  void Select(const Where& where) {
    PVNode* node = editor.GetDocument()->GetRoot();
    for (PVUInt32 index : where.path) node = node->ChildAt(index);
    ASSERT_NE(node, nullptr);
    const PVUInt32 start = where.start == kEnd ? node->GetLength() : where.start;
    const PVUInt32 end = where.end == kEnd ? node->GetLength() : where.end;
    editor.SetSelection(PVCaretPos(PVSpan(node, start, end), &editor, false));
  }

  bool Send(PVInt32 id, const std::string& value = {}) {
    PVCommand command(id, nullptr);
    std::u16string keep;
    setValue(command, value, keep);
    return pvDispatchCommand(editor, command);
  }

  std::string Now() { return edtest::written(*editor.GetDocument()); }
  bool Valid() { return editor.GetDocument()->Validate(u"ops.xml", false, nullptr, nullptr, true); }
  std::vector<std::string> Statements() const {
    std::vector<std::string> out;
    for (const PVRecordedStatement* s = recording.GetStatements(); s; s = s->GetNext())
      out.push_back(trimmedEnd(pvToUtf8(s->GetText())));
    return out;
  }

  PVHeadlessUserInterface ui{false};
  PVMacroRecording recording;
  PVDocEditor editor;
  std::string before;
};

const OpCase kCases[] = {
    {"element", {{0, 1}, 2, 2}, 20304, "q:emphasis", {{"<para>First ", "<para>Fi<emphasis></emphasis>rst "}},
     "Selection.InsertElement \"emphasis\""},
    {"old element id", {{0, 1}, 2, 2}, 207, "q:emphasis", {{"<para>First ", "<para>Fi<emphasis></emphasis>rst "}},
     "Selection.InsertElement \"emphasis\""},
    {"element with its required children", {{0}, kEnd, kEnd}, 209, "q:section",
     {{"  </section>\n</article>", "  </section>\n<section><title></title></section></article>"}},
     "Selection.InsertElementWithRequired \"section\"", false},
    {"comment", {{0, 2}, 0, 0}, 20310, "", {{"<para>Second", "<para><!---->Second"}}, "Selection.InsertComment"},
    {"comment over a selection", {{0, 2}, 0, 6}, 20310, "", {{"<para>Second para", "<para><!--Second--> para"}},
     "Selection.InsertComment"},
    // Empty until its target is typed.
    {"processing instruction", {{0, 2}, 0, 0}, 20312, "", {{"<para>Second", "<para><?" "?>Second"}},
     "Selection.InsertProcessingInstruction", false},
    {"empty CDATA section", {{0, 2}, 0, 0}, 20313, "", {{"<para>Second", "<para><![CDATA[]]>Second"}},
     "Selection.InsertCDATASection"},
    {"CDATA section around text", {{0, 2}, 0, 6}, 20313, "", {{"<para>Second para", "<para><![CDATA[Second]]> para"}},
     "Selection.InsertCDATASection"},
    {"entity reference", {{0, 2}, 6, 6}, 20314, "s:product", {{"Second para", "Second&product; para"}},
     "Selection.InsertEntity \"product\""},
    // Declared only in an entity set the DTD reads (ISO Latin 1).
    {"entity of an outside set", {{0, 2}, 6, 6}, 20314, "s:eacute", {{"Second para", "Second&eacute; para"}},
     "Selection.InsertEntity \"eacute\""},
    {"no-break space", {{0, 2}, 6, 6}, 20360, "", {{"Second para", "Second&nbsp; para"}},
     "Selection.InsertEntity \"nbsp\""},
    {"character reference", {{0, 2}, 0, 0}, 20311, "i:65", {{"<para>Second", "<para>&#x0041;Second"}}, ""},
    {"character reference beyond the BMP", {{0, 2}, 0, 0}, 20311, "i:128512",
     {{"<para>Second", "<para>&#x1F600;Second"}}, ""},
    // Given a text, a comment, instruction or CDATA section starts with it.
    {"comment with its text", {{0, 2}, 0, 0}, 20310, "s:note", {{"<para>Second", "<para><!--note-->Second"}},
     "Selection.InsertComment \"note\""},
    {"processing instruction with its target", {{0, 2}, 0, 0}, 20312, "s:render fast",
     {{"<para>Second", "<para><?render fast?>Second"}}, "Selection.InsertProcessingInstruction \"render fast\""},
    {"CDATA section with its text", {{0, 2}, 0, 0}, 20313, "s:a < b", {{"<para>Second", "<para><![CDATA[a < b]]>Second"}},
     "Selection.InsertCDATASection \"a \"+\"<\"+\" b\""},
    // Beside the root element a document holds comments and instructions.
    {"comment before the root element", {{}, 0, 0}, 20310, "", {{"<article id", "<!----><article id"}},
     "Selection.InsertComment"},
    {"instruction after the root element", {{}, kEnd, kEnd}, 20312, "s:done",
     {{"</article>\n", "</article>\n<?done?>"}}, "Selection.InsertProcessingInstruction \"done\""},
    {"typed text replaces the selection", {{0, 2}, 0, 6}, 421, "s:Third", {{"<para>Second", "<para>Third"}},
     "Selection.TypeText \"Third\""},
    // Recorded typing takes back the characters before the caret first.
    {"typed text after backspaces", {{0, 2}, 6, 6}, 421, "s:\b\b\bnd", {{"<para>Second", "<para>Secnd"}},
     "Selection.TypeText \"\"+chr(8)+\"\"+chr(8)+\"\"+chr(8)+\"nd\""},
    {"pasted text after backspaces", {{0, 2}, 6, 6}, 312, "s:\b\b\b<nd>", {{"<para>Second", "<para>Sec&lt;nd&gt;"}},
     "Selection.PasteStringAsText \"\"+chr(8)+\"\"+chr(8)+\"\"+chr(8)+\"\"+\"<\"+\"nd\"+\">\"+\"\""},
    {"pasted markup after a backspace", {{0, 2}, 6, 6}, 306, "s:\b<emphasis>d</emphasis>",
     {{"<para>Second", "<para>Secon<emphasis>d</emphasis>"}},
     "Selection.PasteString \"\"+chr(8)+\"\"+\"<\"+\"emphasis\"+\">\"+\"d\"+\"<\"+\"/emphasis\"+\">\"+\"\""},
    // Delete at a caret takes the next character; words go without a statement.
    {"delete at the caret", {{0, 2}, 3, 3}, 40, "", {{"<para>Second", "<para>Secnd"}}, "Selection.Delete"},
    {"delete the word after the caret", {{0, 2}, 7, 7}, 136, "", {{"Second para", "Second "}}, ""},
    {"delete the word before the caret", {{0, 2}, 6, 6}, 137, "", {{"Second para", " para"}}, ""},
    {"surround", {{0, 2}, 0, 6}, 417, "q:emphasis", {{"<para>Second para", "<para><emphasis>Second</emphasis> para"}},
     "Selection.Surround \"emphasis\""},
    {"insert element over a selection surrounds", {{0, 2}, 0, 6}, 20304, "q:emphasis",
     {{"<para>Second para", "<para><emphasis>Second</emphasis> para"}}, "Selection.Surround \"emphasis\""},
    {"old element id over a selection surrounds", {{0, 2}, 0, 6}, 207, "q:emphasis",
     {{"<para>Second para", "<para><emphasis>Second</emphasis> para"}}, "Selection.Surround \"emphasis\""},
    {"remove tags", {{0, 1, 0}, 1, 1}, 20106, "", {{"<emphasis>stress</emphasis>", "stress"}},
     "Selection.RemoveContainerTags"},
    {"uncomment", {{0, 4, 0}, 0, 0}, 20106, "",
     {{"<para><!--<emphasis>kept</emphasis> note--></para>", "<para><emphasis>kept</emphasis> note</para>"}},
     "Selection.RemoveContainerTags"},
    {"split", {{0, 2}, 6, 6}, 20108, "", {{"<para>Second para</para>", "<para>Second</para><para> para</para>"}},
     "Selection.SplitContainer"},
    {"split a comment", {{0, 4, 0}, 3, 3}, 20108, "",
     {{"<!--<emphasis>kept</emphasis> note-->", "<!--<em--><!--phasis>kept</emphasis> note-->"}}, "Selection.SplitContainer"},
    {"join blocks adds a space", {{0, 2}, 0, 0}, 20105, "",
     {{"and more.</para>\n  <para>Second para</para>", "and more. Second para</para>"}},
     "Selection.JoinElementToPreceding"},
    {"old join id", {{0, 2}, 0, 0}, 428, "", {{"and more.</para>\n  <para>Second para</para>", "and more. Second para</para>"}},
     ""},
    {"join inline elements keeps the text between", {{0, 5, 1, 1}, 0, 0}, 20105, "",
     {{"<emphasis>one</emphasis> <emphasis>two</emphasis>", "<emphasis>one two</emphasis>"}},
     "Selection.JoinElementToPreceding"},
    {"toggle on", {{0, 2}, 0, 6}, 439, "q:emphasis", {{"<para>Second para", "<para><emphasis>Second</emphasis> para"}},
     "Selection.ToggleInline \"emphasis\""},
    {"toggle off splits the element", {{0, 1, 0}, 2, 4}, 439, "q:emphasis",
     {{"<emphasis>stress</emphasis>", "<emphasis>st</emphasis>re<emphasis>ss</emphasis>"}},
     "Selection.ToggleInline \"emphasis\""},
    {"toggle on after an element joins it", {{0, 1}, 7, 10}, 439, "q:emphasis",
     {{"<emphasis>stress</emphasis> and", "<emphasis>stress an</emphasis>d"}}, "Selection.ToggleInline \"emphasis\""},
    {"toggle on between two elements makes one", {{0, 5, 1}, 11, 12}, 439, "q:emphasis",
     {{"<emphasis>one</emphasis> <emphasis>two</emphasis>", "<emphasis>one two</emphasis>"}},
     "Selection.ToggleInline \"emphasis\""},
    {"bold with a name", {{0, 2}, 0, 6}, 20403, "q:emphasis",
     {{"<para>Second para", "<para><emphasis>Second</emphasis> para"}}, "Selection.Font.Bold = 3 'pvToggle"},
    {"delete the selection", {{0, 2}, 0, 7}, 40, "", {{"<para>Second para</para>", "<para>para</para>"}},
     "Selection.Delete"},
    {"toggle over paragraphs", {{0}, 3, 12}, 439, "q:emphasis",
     {{"<title>Operations</title>", "<title><emphasis>Operations</emphasis></title>"},
      {"<para>First <emphasis>stress</emphasis> and more.</para>", "<para><emphasis>First stress and more.</emphasis></para>"},
      {"<para>Second para</para>", "<para><emphasis>Second para</emphasis></para>"}},
     "Selection.ToggleInline \"emphasis\""},
    {"paragraph style", {{0, 2}, 3, 3}, 12, "q:simpara", {{"<para>Second para</para>", "<simpara>Second para</simpara>"}},
     "Selection.Style = \"simpara\""},
    // The title cannot become one; its section can, and keeps its id.
    {"paragraph style of the enclosing element", {{0, 5, 0}, 1, 1}, 12, "q:simplesect",
     {{"<section id=\"s1\">", "<simplesect id=\"s1\">"}, {"</section>", "</simplesect>"}},
     "Selection.Style = \"simplesect\""},
    {"container name", {{0, 2}, 3, 3}, 20100, "q:simpara", {{"<para>Second para</para>", "<simpara>Second para</simpara>"}},
     "Selection.ContainerName = \"simpara\""},
    {"rename key", {{0, 2}, 3, 3}, 23, "q:simpara", {{"<para>Second para</para>", "<simpara>Second para</simpara>"}},
     "Selection.ContainerName = \"simpara\""},
    {"element name", {{0, 2}, 3, 3}, 24, "q:simpara", {{"<para>Second para</para>", "<simpara>Second para</simpara>"}}, ""},
};

std::string applied(std::string text, const OpCase& c) {
  for (const auto& [from, to] : c.changes) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) return "(no \"" + from + "\" in the document)";
    text.replace(at, from.size(), to);
  }
  return text;
}

TEST_F(EditOperationsTest, EachCommandDoesUndoesAndRedoesItsEdit) {
  for (const OpCase& c : kCases) {
    SCOPED_TRACE(c.name);
    editor.ForgetHistory();
    edtest::open(editor, edtest::testData("editing/ops.xml"));
    recording.StartRecording();
    const std::string after = applied(before, c);
    Select(c.selection);
    ASSERT_TRUE(Send(c.id, c.value));
    EXPECT_EQ(Now(), after);
    if (c.staysValid) {
      EXPECT_TRUE(Valid());
    }
    PVOpHistory& history = pvHistoryOf(editor);
    EXPECT_EQ(history.DoneCount(), 1);
    EXPECT_EQ(editor.GetChangeCount(), 1);
    ASSERT_TRUE(Send(PVOperation::kUndoCommand));
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(editor.GetChangeCount(), 0);
    ASSERT_TRUE(Send(PVOperation::kRedoCommand));
    EXPECT_EQ(Now(), after);
    ASSERT_TRUE(Send(PVOperation::kUndoCommand));
    EXPECT_EQ(Now(), before);
    std::vector<std::string> expected;
    if (!c.statement.empty()) expected.push_back(c.statement);
    expected.insert(expected.end(), {"ActiveDocument.Undo", "ActiveDocument.Redo", "ActiveDocument.Undo"});
    EXPECT_EQ(Statements(), expected);
  }
}

// With a main display the toggles find their neighbours by caret steps;
// the results are those of the table.
// An entity that only the document type's sets declare is declared in the
// document for the insertion (as the set's, never written into the subset),
// hidden while the insertion is undone and gone once the undone insertion
// leaves the history.
TEST_F(EditOperationsTest, AnEntityOfTheTypesSetsIsDeclaredOnlyWhileItsInsertionLives) {
  const PVEntityTable& entities = editor.GetDocument()->GetEntityTable();
  ASSERT_EQ(entities.Lookup(u"eacute"), PVEntityTable::kNoId);
  Select({{0, 2}, 6, 6});
  ASSERT_TRUE(Send(20314, "s:eacute"));
  const PVUInt16 id = entities.Lookup(u"eacute");
  ASSERT_NE(id, PVEntityTable::kNoId);
  EXPECT_TRUE(entities.IsFromLinkedSet(id));
  EXPECT_FALSE(entities.IsLocalEntity(id));
  EXPECT_NE(std::u16string(entities.GetText(id)), u"");
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(entities.Lookup(u"eacute"), PVEntityTable::kNoId);
  EXPECT_TRUE(entities.IsHiddenId(id));
  // A new edit drops the undone insertion from the history.
  Select({{0, 2}, 0, 0});
  ASSERT_TRUE(Send(20310));
  EXPECT_FALSE(entities.IsHiddenId(id));
  EXPECT_FALSE(entities.IsValidId(id));
}

TEST_F(EditOperationsTest, TogglesGiveTheSameResultsWhenTheCaretStepsOnADisplay) {
  static std::vector<std::string> log;  // outlives the fixture's editor
  for (const OpCase& c : kCases) {
    if (c.id != 439 && c.id != 20403) continue;
    SCOPED_TRACE(c.name);
    editor.ForgetHistory();
    edtest::open(editor, edtest::testData("editing/ops.xml"));
    editor.SetMainDisplay(std::make_unique<edtest::RecordingDisplay>(log));
    Select(c.selection);
    ASSERT_TRUE(Send(c.id, c.value));
    EXPECT_EQ(Now(), applied(before, c));
    ASSERT_TRUE(Send(PVOperation::kUndoCommand));
    EXPECT_EQ(Now(), before);
  }
}

struct RefusalCase {
  const char* name;
  Where selection;
  PVInt32 id;
  std::string value;
  PVUInt16 message;  // the box shown first, or 0
};

const RefusalCase kRefusals[] = {
    {"an element the model does not take", {{0, 2}, 0, 0}, 20304, "q:section", 0},
    {"an unknown element", {{0, 2}, 0, 0}, 20304, "q:nosuch", 0},
    {"surround with an unknown element", {{0, 2}, 0, 6}, 417, "q:nosuch", 0},
    {"tags whose content may not stand in the parent", {{0, 2}, 0, 0}, 20106, "", 0},
    {"join without a previous sibling", {{0, 0}, 0, 0}, 20105, "", 0},
    {"delete at the end of a paragraph", {{0, 2}, 11, 11}, 40, "", 0},
    {"delete before an element that is not shown as a unit", {{0, 1}, 6, 6}, 40, "", 0},
    {"split of the document element without a type", {{0}, 3, 3}, 20108, "", 0},
    {"an undeclared entity", {{0, 2}, 0, 0}, 20314, "s:nosuch", 0},
    {"a comment over text holding --", {{0, 3}, 0, kEnd}, 20310, "", 3598},
    {"an edit inside an entity reference", {{0, 3, 0}, 0, 0}, 20304, "q:emphasis", 3567},
    {"an unknown container name", {{0, 2}, 0, 0}, 20100, "q:nosuch", 0},
    {"a paragraph style of an unknown element", {{0, 2}, 0, 0}, 12, "q:nosuch", 0},
    {"a no-break space between the elements of element content", {{0}, 0, 0}, 20360, "", 0},
    {"a character reference between the elements of element content", {{0}, 0, 0}, 20311, "i:65", 0},
    {"a character reference to NUL", {{0, 2}, 0, 0}, 20311, "i:0", 9795},
    {"a character reference to a surrogate", {{0, 2}, 0, 0}, 20311, "i:55296", 9795},
    {"a character reference past Unicode", {{0, 2}, 0, 0}, 20311, "i:1114112", 9795},
    {"an instruction without its target", {{0, 2}, 0, 0}, 20312, "s: data", 9796},
    // A given text is the instruction's whole text, an empty one too: the
    // save would refuse an instruction without a target.
    {"an instruction of an empty text", {{0, 2}, 0, 0}, 20312, "s:", 9796},
    {"an instruction of white space", {{0, 2}, 0, 0}, 20312, "s: \t ", 9796},
    {"an instruction whose target is no name", {{0, 2}, 0, 0}, 20312, "s:1st data", 9796},
    {"an instruction with the reserved target", {{0, 2}, 0, 0}, 20312, "s:XML version='1.0'", 9796},
    {"an instruction holding its close", {{0, 2}, 0, 0}, 20312, "s:a ?> b", 9796},
    {"a comment holding --", {{0, 2}, 0, 0}, 20310, "s:a--b", 9796},
    {"a comment ending with -", {{0, 2}, 0, 0}, 20310, "s:a-", 9796},
    {"a CDATA section holding its close", {{0, 2}, 0, 0}, 20313, "s:a]]>b", 9796},
    {"typed text joining a comment's dashes", {{0, 4, 0}, 0, 0}, 421, "s:--", 9796},
    // A comment holds text only: a node in it would leave it unwritable.
    {"an entity reference inside a comment", {{0, 4, 0}, 2, 2}, 20314, "s:product", 0},
    {"a no-break space inside a comment", {{0, 4, 0}, 2, 2}, 20360, "", 0},
    {"a character reference inside a comment", {{0, 4, 0}, 2, 2}, 20311, "i:65", 0},
    {"an instruction inside a comment", {{0, 4, 0}, 2, 2}, 20312, "s:t", 0},
    {"a CDATA section inside a comment", {{0, 4, 0}, 2, 2}, 20313, "s:x", 0},
    {"typed text with a control character", {{0, 2}, 0, 0}, 421, "s:a\x01", 9797},
    // A CDATA section is character data: where typed or pasted text is
    // refused, so is it.
    {"a CDATA section between the elements of element content", {{0}, 0, 0}, 20313, "s:hello", 4849},
    {"an empty CDATA section between the elements of element content", {{0}, 0, 0}, 20313, "", 4849},
    {"a CDATA section of white space in element content", {{0}, 0, 0}, 20313, "s: ", 4849},
    {"pasted text between the elements of element content", {{0}, 0, 0}, 306, "s:hello", 4849},
    {"a pasted CDATA section between the elements of element content", {{0}, 0, 0}, 306, "s:<![CDATA[hello]]>",
     4849},
};

// Whether rules checking is on or off, nothing goes beside the root element
// but comments, instructions and white space, and the root stays the one
// element the document type declaration names.
const RefusalCase kOutsideTheRoot[] = {
    {"text before the root element", {{}, 0, 0}, 421, "s:hello", 0},
    {"text after the root element", {{}, kEnd, kEnd}, 421, "s:hello", 0},
    {"a no-break space", {{}, 0, 0}, 20360, "", 0},
    {"a character reference", {{}, 0, 0}, 20311, "i:65", 0},
    {"an entity reference", {{}, 0, 0}, 20314, "s:product", 0},
    {"a CDATA section", {{}, 0, 0}, 20313, "", 0},
    {"a second element", {{}, 0, 0}, 20304, "q:para", 0},
    {"a second element with its required children", {{}, kEnd, kEnd}, 209, "q:section", 0},
    {"a root of another type around the root", {{}, 0, kEnd}, 417, "q:section", 0},
    {"the root element split in two", {{0}, 3, 3}, 20108, "q:article", 0},
    {"the root element's content beside it", {{0}, 0, 0}, 20106, "", 0},
    {"the root element renamed", {{0}, 3, 3}, 20100, "q:section", 0},
    {"the root element deleted", {{}, 0, kEnd}, 40, "", 0},
    {"the root element replaced by text", {{}, 0, kEnd}, 421, "s:gone", 0},
};

TEST_F(EditOperationsTest, ARefusedCommandChangesNothingAndJoinsNoHistory) {
  for (const RefusalCase& c : kRefusals) {
    SCOPED_TRACE(c.name);
    ui.clear();
    Select(c.selection);
    EXPECT_FALSE(Send(c.id, c.value));
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(pvHistoryOf(editor).GetCount(), 0);
    EXPECT_EQ(editor.GetChangeCount(), 0);
    if (c.message == 0) {
      EXPECT_TRUE(ui.shown().empty());
    } else {
      ASSERT_EQ(ui.shown().size(), 1u);
      // A message with an insert is compared up to its first insert.
      const std::u16string_view message = pvLoadMessage(c.message);
      const std::u16string_view fixed = message.substr(0, message.find(u'%'));
      if (fixed.size() == message.size()) EXPECT_EQ(ui.shown().front().text, message);
      else EXPECT_TRUE(std::u16string_view(ui.shown().front().text).starts_with(fixed)) << pvToUtf8(ui.shown().front().text);
    }
  }
  EXPECT_TRUE(Statements().empty());
}

// Half of a character outside the BMP as a new node's text is refused, as
// the save would refuse it; the whole character goes in.
TEST_F(EditOperationsTest, ANewNodeHoldingHalfACharacterIsRefusedAndAWholeOneGoesIn) {
  struct Case {
    const char* name;
    PVInt32 id;
    std::u16string half;
  };
  const Case cases[] = {
      {"a comment", 20310, u"a \xD83D"},
      {"an instruction", 20312, u"t \xDE00"},
      {"a CDATA section", 20313, u"\xDE00\xD83D"},
  };
  const std::u16string_view message = pvLoadMessage(63101);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.clear();
    Select({{0, 2}, 0, 0});
    PVCommand half(c.id, nullptr);
    half.SetString(c.half.c_str());
    EXPECT_FALSE(pvDispatchCommand(editor, half));
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(pvHistoryOf(editor).GetCount(), 0);
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_TRUE(std::u16string_view(ui.shown().front().text).starts_with(message.substr(0, message.find(u'%'))));
    PVCommand whole(c.id, nullptr);
    whole.SetString(u"t \U0001F600");
    EXPECT_TRUE(pvDispatchCommand(editor, whole));
    EXPECT_NE(Now().find("t \U0001F600"), std::string::npos);
    pvHistoryOf(editor).Undo(1);
    pvHistoryOf(editor).DropNewest(1);
  }
}

// At the start of a CALS tgroup, whose model takes no character data, a
// CDATA section and pasted character data are refused as typed text is.
TEST_F(EditOperationsTest, CharacterDataGoesNowhereTheModelTakesNone) {
  edtest::open(editor, edtest::testData("editing/table.xml"));
  const std::string original = Now();
  struct Case {
    const char* what;
    PVInt32 id;
    std::string value;
  };
  const Case cases[] = {
      {"typed text", 421, "s:hello"},
      {"a CDATA section", 20313, "s:hello"},
      {"an empty CDATA section", 20313, ""},
      {"pasted text", 306, "s:hello"},
      {"a pasted CDATA section", 306, "s:<![CDATA[hello]]>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.clear();
    PVNode* tgroup = edtest::find(*editor.GetDocument(), u"tgroup");
    ASSERT_NE(tgroup, nullptr);
    editor.SetSelection(PVCaretPos(PVSpan(tgroup, 0, 0), &editor, false));
    EXPECT_FALSE(Send(c.id, c.value));
    EXPECT_EQ(Now(), original);
  }
}

// Deleting what keeps a comment's dashes apart, or leaves it ending with
// one, is refused: the save would refuse the comment.
TEST_F(EditOperationsTest, ADeletionThatWouldCloseACommentEarlyIsRefused) {
  Select({{0, 2}, 0, 0});
  ASSERT_TRUE(Send(20310, "s:a-x-b"));
  const std::string made = Now();
  PVNode* comment = edtest::find(*editor.GetDocument(), u"para", 1)->ChildAt(0);
  ASSERT_EQ(comment->GetKind(), kKindComment);
  for (const std::pair<PVUInt32, PVUInt32>& range : {std::pair<PVUInt32, PVUInt32>{2, 3}, {4, 5}}) {
    ui.clear();
    editor.SetSelection(PVCaretPos(PVSpan(comment, range.first, range.second), &editor, false));
    EXPECT_FALSE(Send(40));
    EXPECT_EQ(Now(), made);
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown().front().text, pvLoadMessage(9796));
  }
}

TEST_F(EditOperationsTest, NothingGoesBesideTheRootElementWithCheckingOnOrOff) {
  for (const bool checking : {true, false}) {
    if ((editor.GetValidator().GetChecking() > 0) != checking) editor.ToggleChecking();
    for (const RefusalCase& c : kOutsideTheRoot) {
      SCOPED_TRACE(std::string(c.name) + (checking ? ", checking on" : ", checking off"));
      Select(c.selection);
      EXPECT_FALSE(Send(c.id, c.value));
      EXPECT_EQ(Now(), before);
      EXPECT_EQ(pvHistoryOf(editor).GetCount(), 0);
    }
  }
  EXPECT_TRUE(Statements().empty());
}

// With rules checking switched off the validator no longer refuses: an
// element the model does not take goes in, and undo takes it out again.
TEST_F(EditOperationsTest, WithCheckingOffAnElementTheModelRefusesGoesIn) {
  if (editor.GetValidator().GetChecking() > 0) editor.ToggleChecking();
  ASSERT_EQ(editor.GetValidator().GetChecking(), 0);
  Select({{0, 2}, 0, 0});
  ASSERT_TRUE(Send(20304, "q:section"));
  EXPECT_NE(Now().find("<para><section></section>Second para</para>"), std::string::npos) << Now();
  EXPECT_FALSE(Valid());
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before);
}

// Commands whose operations come with other parts of the program say so,
// and a command without a name records nothing.
TEST_F(EditOperationsTest, CommandsWithoutTheirOperationsAreReportedAndPanesRecordNothing) {
  Select({{0, 2}, 0, 0});
  EXPECT_FALSE(Send(57));
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_NE(ui.shown().front().text.find(u"57"), std::u16string::npos);
  for (PVInt32 pane : {20304, 209, 20314, 20311, 161, 366, 96}) {
    SCOPED_TRACE(pane);
    EXPECT_TRUE(Send(pane));
  }
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(pvHistoryOf(editor).GetCount(), 0);
  EXPECT_TRUE(Statements().empty());
}

// A toggle runs its sub-commands inside one group: one undo takes them all
// back, one statement is recorded, and the change count moves by one.
TEST_F(EditOperationsTest, AToggleIsOneGroupInTheHistory) {
  Select({{0}, 3, 12});
  ASSERT_TRUE(Send(439, "q:emphasis"));
  EXPECT_EQ(pvHistoryOf(editor).GetCount(), 1);
  EXPECT_EQ(editor.GetChangeCount(), 1);
  EXPECT_EQ(Statements(), std::vector<std::string>{"Selection.ToggleInline \"emphasis\""});
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(editor.GetChangeCount(), 0);
}

// Splitting an element whose type requires children gives the new half
// its first required child, and undo takes both back.
TEST_F(EditOperationsTest, AnEmptyHalfOfASplitGetsItsRequiredChildren) {
  Select({{0, 5}, kEnd, kEnd});
  PVCommand split(20108, nullptr);
  split.SetQNameFromText(u"section");
  ASSERT_TRUE(pvDispatchCommand(editor, split));
  EXPECT_NE(Now().find("</section><section><title></title></section>"), std::string::npos) << Now();
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before);
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  EXPECT_NE(Now().find("</section><section><title></title></section>"), std::string::npos);
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before);
}

// Splitting before everything of an element leaves the first half empty:
// that half gets the required children, the caret goes into the new half.
TEST_F(EditOperationsTest, AnEmptyFirstHalfOfASplitGetsItsRequiredChildren) {
  Select({{0, 5}, 0, 0});
  ASSERT_TRUE(Send(20108, ""));
  const std::string split = Now();
  EXPECT_NE(split.find("<section id=\"s1\"><title></title></section><section>"), std::string::npos) << split;
  const PVNode* caret = editor.GetSelection()->GetContainer();
  EXPECT_EQ(pvToUtf8(editor.GetElementTypeName(caret)), "section");
  EXPECT_EQ(caret->GetPrev(), editor.GetDocument()->GetRoot()->ChildAt(0)->ChildAt(5));
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before);
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  EXPECT_EQ(Now(), split);
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before);
}

// After an insertion the caret stands inside a new element that takes
// content, and after an empty element or a reference.
TEST_F(EditOperationsTest, TheCaretGoesIntoANewElementAndAfterEmptyOnesAndReferences) {
  struct Case {
    PVInt32 id;
    const char* value;
    bool inside;
  };
  for (const Case& c : {Case{20304, "q:emphasis", true}, Case{20304, "q:xref", false},
                        Case{20314, "s:product", false}, Case{20310, "", true}}) {
    SCOPED_TRACE(c.value);
    Select({{0, 2}, 0, 0});
    ASSERT_TRUE(Send(c.id, c.value));
    PVNode* para = editor.GetDocument()->GetRoot()->ChildAt(0)->ChildAt(2);
    const PVCaretPos* caret = editor.GetSelection();
    if (c.inside) {
      EXPECT_EQ(caret->GetContainer(), para->GetFirstChild());
      EXPECT_EQ(caret->GetStart(), 0u);
    } else {
      EXPECT_EQ(caret->GetContainer(), para);
      EXPECT_EQ(caret->GetStart(), 1u);
    }
    ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  }
}

}  // namespace

namespace {

// A comment inserted while comments are hidden shows them; its undo hides
// them again and its redo shows them once more.
TEST_F(EditOperationsTest, ACommentInsertedWhileCommentsAreHiddenShowsThem) {
  editor.GetViewOptions().showComments = false;
  Select({{0, 2}, 0, 0});
  ASSERT_TRUE(Send(20310));
  EXPECT_TRUE(editor.GetViewOptions().showComments);
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_FALSE(editor.GetViewOptions().showComments);
  EXPECT_EQ(Now(), before);
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  EXPECT_TRUE(editor.GetViewOptions().showComments);
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_FALSE(editor.GetViewOptions().showComments);
  // With comments shown the setting stays.
  editor.GetViewOptions().showComments = true;
  ASSERT_TRUE(Send(20310));
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_TRUE(editor.GetViewOptions().showComments);
}

}  // namespace

namespace {

// Toggling markup off rebuilds it around the selection at every level up
// to the element; where the rebuilt markup may not stand, the toggle is
// refused and the document stays as it was.
TEST_F(EditOperationsTest, ToggleOffIsRefusedWhereTheRebuiltMarkupWouldBeInvalid) {
  const std::string text =
      "<?xml version=\"1.0\"?>\n"
      "<!DOCTYPE doc [\n"
      "<!ELEMENT doc (p)*>\n<!ELEMENT p (#PCDATA|b|box)*>\n<!ELEMENT b (#PCDATA|box)*>\n"
      "<!ELEMENT box (#PCDATA)>\n]>\n"
      "<doc><p><b>ab<box>cd</box>ef</b></p></doc>\n";
  edtest::load(editor, text);
  const std::string original = Now();
  PVNode* b = editor.GetDocument()->GetRoot()->ChildAt(0)->ChildAt(0)->ChildAt(0);
  ASSERT_TRUE(b->FirstElementChild());
  // Inside the box the rest of its text would need a b of its own.
  editor.SetSelection(PVCaretPos(PVSpan(b->FirstElementChild(), 1, 1), &editor, false));
  EXPECT_FALSE(Send(439, "q:b"));
  EXPECT_EQ(Now(), original);
  EXPECT_EQ(pvHistoryOf(editor).GetCount(), 0);
  // In the b's own text the rebuilt markup is fine.
  editor.SetSelection(PVCaretPos(PVSpan(b, 1, 1), &editor, false));
  ASSERT_TRUE(Send(439, "q:b"));
  EXPECT_NE(Now().find("<p><b>a</b><b>b<box>cd</box>ef</b></p>"), std::string::npos) << Now();
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), original);
}

}  // namespace
