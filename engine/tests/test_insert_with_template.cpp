// Command 80 on a DocBook document: the customization's insertion macro
// takes the insertion over, a mini-template is pasted as it stands, else the
// element goes in with the content its model requires and a replaceable-text
// placeholder where text is to be typed. Each is one undo step.
#include "base/commands/pvcommand.h"
#include "base/memory/pvheap.h"
#include "base/commands/pvoperation.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/host/pvengine.h"
#include "engine/macros/pvenginemacros.h"
#include "engine/operations/pvophistory.h"
#include "engine/macros/pvmacrosource.h"
#include "engine/tests/engine_startup_fixture.h"
#include "model/doctype/pvdoctype.h"
#include "model/customization/pvselector.h"
#include "parser/builders/pvfragmentreader.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Logs each prepared script as "language|script|arguments..." and answers as told.
class ScriptLog : public PVScriptRunHost {
public:
  bool Run(const PVMacroSource& request) override {
    std::string entry = pvToUtf8(request.language) + "|" + pvToUtf8(request.script);
    for (const std::u16string& argument : request.arguments) entry += "|" + pvToUtf8(argument);
    log.push_back(entry);
    if (during) during();
    return answer;
  }
  std::vector<std::string> log;
  bool answer = true;
  std::function<void()> during;
};

PVSelector selector(const char16_t* name) { return PVSelector(PVQName(u"*", name)); }

class InsertWithTemplateTest : public EngineStartupTest {
protected:
  void SetUp() override {
    EngineStartupTest::SetUp();
    engine_ = std::make_unique<PVEngine>(&host_);
    engine_->GetMacros().SetScriptHost(&scripts_);
    PVDocEditor::SetFragmentParser(pvReadMarkupFragment);
    edtest::open(editor_, edtest::testData("editing/ops.xml"));
    before_ = Now();
    // The caret after the second paragraph of the article.
    PVNode* article = edtest::find(*editor_.GetDocument(), u"article");
    const PVUInt32 after = edtest::find(*editor_.GetDocument(), u"para", 1)->GetAnchor() + 1;
    editor_.SetSelection(PVCaretPos(PVSpan(article, after, after), &editor_, false));
  }
  void TearDown() override {
    if (PVDocType* doctype = editor_.GetDocType()) doctype->ResetCustomization();
    PVDocEditor::SetFragmentParser(nullptr);
    gActiveEditor = nullptr;
    engine_.reset();
    EngineStartupTest::TearDown();
  }
  bool Send(PVInt32 id, const char16_t* name) {
    PVCommand command(id, nullptr);
    if (name) command.SetQNameFromText(name);
    return pvDispatchCommand(editor_, command);
  }
  std::string Now() { return edtest::written(*editor_.GetDocument()); }
  std::string Inserted(const std::string& markup) {
    std::string text = before_;
    const std::string after = "<para>Second para</para>";
    text.insert(text.find(after) + after.size(), markup);
    return text;
  }
  void ExpectOneStep(const std::string& after) {
    EXPECT_EQ(Now(), after);
    EXPECT_EQ(pvHistoryOf(editor_).DoneCount(), 1);
    ASSERT_TRUE(Send(PVOperation::kUndoCommand, nullptr));
    EXPECT_EQ(Now(), before_);
    ASSERT_TRUE(Send(PVOperation::kRedoCommand, nullptr));
    EXPECT_EQ(Now(), after);
    ASSERT_TRUE(Send(PVOperation::kUndoCommand, nullptr));
    EXPECT_EQ(Now(), before_);
  }
  std::string CaretElement() {
    const PVCaretPos* caret = editor_.GetSelection();
    PVWChar* name = editor_.GetDocument()->GetElementName(caret->GetContainer());
    std::string text = pvToUtf8(name ? name : u"?");
    pvFree(name);
    return text;
  }

  FakeEngineHost host_;
  ScriptLog scripts_;
  std::unique_ptr<PVEngine> engine_;
  PVDocEditor editor_;
  std::string before_;
};

TEST_F(InsertWithTemplateTest, RequiredContentAndPlaceholdersFillTheNewElement) {
  struct Case {
    const char* name;
    const char16_t* element;
    bool paraIsParagraph;  // the customization lists para for every parent
    const char* markup;
    const char* caretIn;
  };
  const Case cases[] = {
      {"a title to type", u"example", false, "<example><title><?qn-replace_text {title}?></title></example>", "title"},
      {"nested requirements", u"itemizedlist", false, "<itemizedlist><listitem></listitem></itemizedlist>",
       "listitem"},
      {"a listed child, a paragraph without placeholder", u"itemizedlist", true,
       "<itemizedlist><listitem><para></para></listitem></itemizedlist>", "para"},
      {"an EMPTY element", u"anchor", false, "<anchor/>", "article"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor_.GetDocType()->ResetCustomization();
    if (c.paraIsParagraph) editor_.GetDocType()->AddParagraph(selector(u"para"));
    editor_.ForgetHistory();
    ASSERT_TRUE(Send(80, c.element));
    EXPECT_EQ(CaretElement(), c.caretIn);
    ExpectOneStep(Inserted(c.markup));
  }
}

TEST_F(InsertWithTemplateTest, TheElementsMiniTemplateIsPastedAsItStands) {
  editor_.GetDocType()->AddTemplate(selector(u"note"), u"<note><title>Mind</title><para>this</para></note>");
  ASSERT_TRUE(Send(80, u"note"));
  EXPECT_EQ(CaretElement(), "note");
  EXPECT_EQ(editor_.GetSelection()->GetStart(), 0u);
  ExpectOneStep(Inserted("<note><title>Mind</title><para>this</para></note>"));
  // A template that may not stand at the caret gives way to the element.
  editor_.ForgetHistory();
  editor_.GetDocType()->AddTemplate(selector(u"tip"), u"<listitem><para>no tip</para></listitem>");
  ASSERT_TRUE(Send(80, u"tip"));
  ExpectOneStep(Inserted("<tip></tip>"));
}

TEST_F(InsertWithTemplateTest, TheInsertionMacroRunsInPlaceOfTheInsertion) {
  editor_.GetDocType()->AddInsertScript(selector(u"note"), u"insertNote()", u"JScript");
  // From inside the macro, the same insertion takes the ordinary road.
  scripts_.during = [&] { EXPECT_TRUE(Send(80, u"note")); };
  ASSERT_TRUE(Send(80, u"note"));
  EXPECT_EQ(scripts_.log, std::vector<std::string>{"JScript|insertNote()"});
  ExpectOneStep(Inserted("<note></note>"));
  // Whatever the macro answers, it stands for the insertion: nothing else
  // is inserted.
  scripts_.during = nullptr;
  scripts_.answer = false;
  const std::string kept = Now();
  EXPECT_TRUE(Send(80, u"note"));
  EXPECT_EQ(Now(), kept);
  // Where the element may not stand, the macro is not asked.
  editor_.SetSelection(PVCaretPos(PVSpan(edtest::find(*editor_.GetDocument(), u"title"), 0, 0), &editor_, false));
  scripts_.log.clear();
  EXPECT_FALSE(Send(80, u"note"));
  EXPECT_TRUE(scripts_.log.empty());
}

}  // namespace
