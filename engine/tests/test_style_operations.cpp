// Commands 12 and 472 on XHTML and DocBook documents: the paragraph style
// renames the nearest element that may take it, the style element goes
// through the style walk or to the customization's macro, and undo gives
// the document back byte for byte.
#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/host/pvengine.h"
#include "engine/macros/pvmacrorecording.h"
#include "engine/macros/pvrecordedstatement.h"
#include "engine/macros/pvenginemacros.h"
#include "engine/operations/pvophistory.h"
#include "engine/tests/engine_startup_fixture.h"
#include "model/customization/pvcustomizationentries.h"
#include "model/doctype/pvdoctype.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Stands in for the host, so a test can see whether a style element was handed on to it and how
// often.
class EventHost : public FakeEngineHost {
public:
  bool StyleElement(std::u16string_view label, std::u16string_view, std::u16string_view,
                    std::u16string_view name) override {
    // Only the first and last arguments are kept, joined by a bar; a call with label and name
    // "simpara" is stored as "simpara|simpara".
    events.push_back(pvToUtf8(std::u16string(label)) + "|" + pvToUtf8(std::u16string(name)));
    return true;
  }
  std::vector<std::string> events;
};

class StyleOperationsTest : public EngineStartupTest {
protected:
  void SetUp() override {
    EngineStartupTest::SetUp();
    // The engine keeps working with host_ by address, so the host has to outlive it. TearDown
    // therefore drops the engine itself, before the base class takes down what its SetUp prepared.
    engine_ = std::make_unique<PVEngine>(&host_);
  }
  void TearDown() override {
    // AddList writes into the document type itself, so its additions are taken off while the
    // editor can still name that type. The check covers a test that stopped before it had a
    // document.
    if (PVDocType* doctype = editor_.GetDocType()) doctype->ResetCustomization();
    gActiveEditor = nullptr;
    engine_.reset();
    EngineStartupTest::TearDown();
  }
  // The reference text is what the writer makes of the freshly opened document, not the file's own
  // bytes, so later comparisons set one written form against another.
  void Open(const std::string& name) {
    edtest::open(editor_, edtest::testData(name));
    before_ = Now();
  }
  // Start and end of the span are equal, so this sets a caret and selects nothing. A missing
  // element ends only this helper; the calling test runs on with the selection it had.
  void Select(const char16_t* element, PVUInt32 offset = 1) {
    PVNode* node = edtest::find(*editor_.GetDocument(), element);
    ASSERT_NE(node, nullptr);
    editor_.SetSelection(PVCaretPos(PVSpan(node, offset, offset), &editor_, false));
  }
  // The name travels either as a qualified name or as a plain string, never as both. Without a
  // name the command goes out bare, which is how undo and redo are sent.
  bool Send(PVInt32 id, const char16_t* name = nullptr, bool asString = false) {
    PVCommand command(id, nullptr);
    if (name && asString) command.SetString(name);
    if (name && !asString) command.SetQNameFromText(name);
    return pvDispatchCommand(editor_, command);
  }
  std::string Now() { return edtest::written(*editor_.GetDocument()); }
  // Done, undone, redone and undone again: each state byte for byte.
  void ExpectUndoable(const std::string& after) {
    EXPECT_EQ(Now(), after);
    // A count of one shows that the whole edit, however many nodes it touched, is a single history
    // step. Otherwise one undo could not bring before_ back.
    EXPECT_EQ(pvHistoryOf(editor_).DoneCount(), 1);
    ASSERT_TRUE(Send(PVOperation::kUndoCommand));
    EXPECT_EQ(Now(), before_);
    ASSERT_TRUE(Send(PVOperation::kRedoCommand));
    EXPECT_EQ(Now(), after);
    // The second undo leaves the document in its opening state, and callers rely on that when they
    // compare with before_ afterwards.
    ASSERT_TRUE(Send(PVOperation::kUndoCommand));
    EXPECT_EQ(Now(), before_);
  }
  // Changes are applied in order, each to the first match in the text as already changed. Start
  // and end tags far apart therefore need a pair each.
  std::string Replaced(std::vector<std::pair<std::string, std::string>> changes) {
    std::string text = before_;
    for (const auto& [from, to] : changes) {
      const std::size_t at = text.find(from);
      // The returned text cannot equal a document, so the comparison fails and its message shows
      // which piece was not found.
      if (at == std::string::npos) return "(no " + from + ")";
      text.replace(at, from.size(), to);
    }
    return text;
  }
  // Names are resolved to ids by the open document's type, so Open has to come first. With {para}
  // and {para, simpara} the list gets one pair and two elements.
  void AddList(std::vector<const char16_t*> elements, std::vector<const char16_t*> types) {
    PVDocType& doctype = *editor_.GetDocType();
    PVChangeList* list = doctype.AddChangeList();
    for (const char16_t* element : elements) list->AddPair(doctype.ElementIdByName(element), -1);
    for (const char16_t* type : types) list->AddElement(doctype.ElementIdByName(type));
  }
  void DefineStyleMacro() {
    const std::string path = dir_ + "/app.mcr";
    // The stream is a temporary that is closed at the end of this statement, so the file is
    // complete on disk before the next line loads it. The macro's body changes nothing in the
    // document.
    std::ofstream(path) << "<Macros><Macro name=\"On_Style_Element\" lang=\"JScript\">true;</Macro></Macros>";
    engine_->GetMacros().LoadAppMacros({{pvFromUtf8(path)}});
  }

  EventHost host_;
  std::unique_ptr<PVEngine> engine_;
  PVDocEditor editor_;
  std::string before_;
};

TEST_F(StyleOperationsTest, AnXhtmlParagraphBecomesAHeadingWithItsAttributes) {
  Open("valid/xhtml.xml");
  // From inside the link: the link cannot be a heading, its paragraph can.
  Select(u"a");
  ASSERT_TRUE(Send(12, u"h2"));
  // The dir attribute must survive the rename, and the link and picture between the two tags must
  // stay untouched.
  ExpectUndoable(Replaced({{"<p dir=\"ltr\">A <a", "<h2 dir=\"ltr\">A <a"},
                           {"alt=\"picture\"/>.</p>", "alt=\"picture\"/>.</h2>"}}));
  // ExpectUndoable ended on an undo, so this also checks that undo puts the caret back inside the
  // link.
  EXPECT_EQ(editor_.GetSelection()->GetContainer(), edtest::find(*editor_.GetDocument(), u"a"));
}

TEST_F(StyleOperationsTest, AStyleNoEnclosingElementTakesChangesNothing) {
  Open("valid/xhtml.xml");
  Select(u"td");
  // Finding no element that may become a list item still counts as handled: the answer is true,
  // unlike the unknown style name given to command 472 in the next test.
  EXPECT_TRUE(Send(12, u"li"));
  EXPECT_EQ(Now(), before_);
}

TEST_F(StyleOperationsTest, AStyleElementIsAppliedThroughTheWalk) {
  Open("editing/ops.xml");
  AddList({u"para"}, {u"para", u"simpara"});
  Select(u"para");
  PVMacroRecording recording;
  recording.StartRecording();
  ASSERT_TRUE(Send(472, u"simpara", true));
  // One statement: the rename inside the group records nothing of its own.
  ASSERT_NE(recording.GetStatements(), nullptr);
  // Searching backwards from position 0 can only match at the very start, so this is a test for a
  // prefix; what follows it in the statement is left open.
  EXPECT_EQ(pvToUtf8(recording.GetStatements()->GetText()).rfind("Selection.StyleElement = \"simpara\"", 0), 0u);
  EXPECT_EQ(recording.GetStatements()->GetNext(), nullptr);
  // Recording ends before the undo and redo commands below are sent, so they cannot add statements
  // to it.
  recording.StopRecording();
  ExpectUndoable(Replaced({{"<para>First <emphasis>stress</emphasis> and more.</para>",
                            "<simpara>First <emphasis>stress</emphasis> and more.</simpara>"}}));
  EXPECT_FALSE(Send(472, u"no such style", true));
  EXPECT_EQ(Now(), before_);
  // Without a name there is no style to apply, and the command reports failure.
  EXPECT_FALSE(Send(472));
}

TEST_F(StyleOperationsTest, TheCustomizationsMacroTakesTheStyleElementOver) {
  Open("editing/ops.xml");
  AddList({u"para"}, {u"para", u"simpara"});
  DefineStyleMacro();
  Select(u"para");
  // Through the editor: the command goes to the macro, once, and the
  // document is left to it.
  ASSERT_TRUE(editor_.ApplyStyleElement(u"simpara"));
  // Comparing the whole list checks the count as well: a second call would add a second entry.
  EXPECT_EQ(host_.events, std::vector<std::string>{"simpara|simpara"});
  EXPECT_EQ(Now(), before_);
}

// An element holding nothing but white space gives way to a new element
// of the style's type with the content its model requires (command 80).
TEST_F(StyleOperationsTest, ABlankElementIsReplacedByTheStyleWithItsRequiredContent) {
  Open("editing/blank.xml");
  Select(u"para", 1);
  ASSERT_TRUE(Send(12, u"itemizedlist"));
  const std::string after = Now();
  EXPECT_EQ(after.find("<para>  </para>"), std::string::npos) << after;
  EXPECT_NE(after.find("<title>Blank</title>\n  <itemizedlist><listitem>"), std::string::npos) << after;
  EXPECT_NE(after.find("<para>Text</para>"), std::string::npos) << after;
  // The expected text was taken from the document, so the first comparison inside holds by itself;
  // the pieces above check the content, and this call checks the single step and its undo.
  ExpectUndoable(after);
}

TEST_F(StyleOperationsTest, InsertWithTemplateGivesTheElementItsRequiredChildrenAsOneStep) {
  Open("editing/ops.xml");
  PVNode* article = edtest::find(*editor_.GetDocument(), u"article");
  ASSERT_NE(article, nullptr);
  PVNode* second = edtest::find(*editor_.GetDocument(), u"para", 1);
  // The position is counted in the article, one past the paragraph's own place there, so the list
  // lands between the second paragraph and whatever follows it.
  const PVUInt32 after = second->GetAnchor() + 1;
  editor_.SetSelection(PVCaretPos(PVSpan(article, after, after), &editor_, false));
  PVMacroRecording recording;
  recording.StartRecording();
  ASSERT_TRUE(Send(80, u"itemizedlist"));
  ASSERT_NE(recording.GetStatements(), nullptr);
  EXPECT_EQ(pvToUtf8(recording.GetStatements()->GetText()).rfind("Selection.InsertWithTemplate", 0), 0u);
  EXPECT_EQ(recording.GetStatements()->GetNext(), nullptr);
  recording.StopRecording();
  const std::string inserted = Now();
  EXPECT_NE(inserted.find("<para>Second para</para><itemizedlist><listitem>"), std::string::npos) << inserted;
  ExpectUndoable(inserted);
  // A name the document type does not know inserts nothing.
  EXPECT_FALSE(Send(80, u"nosuchelement"));
  // The undone document is the starting point here, so any trace of the refused insertion would
  // show.
  EXPECT_EQ(Now(), before_);
}

}  // namespace
