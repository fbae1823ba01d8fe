/*
 * Checks the text that a form's scripts are compiled from, together with the section table that
 * maps its lines back to their origin. The tests set code on bindings or write a declarations
 * file, then either compile through CompileScript or call AssembleCompileText alone, which also
 * yields the breakpoints. Text and sections are compared in full, because error locations depend
 * on exact line numbers. The last test covers the making of handler names and needs no form.
 */
#include "forms/runtime/script/tests/larkscripttestform.h"

#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksettings.h"
#include "forms/runtime/script/larkscriptfiles.h"

#include <fstream>
#include <iterator>

namespace {

using Assembly = LarkScriptFormTest;

struct SectionCase {
  PVUInt32 titleId;
  int firstLine;
  int lastLine;
  int headerLines;
  std::string objectName;
  std::string eventName;
  PVUInt32 eventId;
};

void ExpectSections(const std::vector<LarkScriptSection>& sections, const std::vector<SectionCase>& expected) {
  // A fatal check: with differing sizes the loop would index past the end of the shorter list.
  ASSERT_EQ(sections.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const LarkScriptSection& s = sections[i];
    const SectionCase& e = expected[i];
    EXPECT_EQ(s.titleId, e.titleId) << i;
    EXPECT_EQ(s.firstLine, e.firstLine) << i;
    EXPECT_EQ(s.lastLine, e.lastLine) << i;
    EXPECT_EQ(s.headerLines, e.headerLines) << i;
    EXPECT_EQ(s.objectName, e.objectName) << i;
    EXPECT_EQ(s.eventName, e.eventName) << i;
    EXPECT_EQ(s.eventId, e.eventId) << i;
  }
}

TEST_F(Assembly, AFormWithOnlySharedDeclarationsCompilesToExactlyTheirLines) {
  // Trailing blanks, the tab and the lone carriage return are trimmed, the empty line is kept, and
  // each line gets its own CR LF, also the last, which had no line end. That makes four lines, 0
  // to 3.
  WriteDeclarations("Dim shared   \nConst Limit = 3\t\r\n\nDim last");
  ASSERT_TRUE(scripts_->CompileScript(true));
  EXPECT_EQ(CompiledText(), "Dim shared\r\nConst Limit = 3\r\n\r\nDim last\r\n");
  ExpectSections(scripts_->Sections(), {{kLarkStrVariableSection, 0, -1, 0, "", "", 0},
                                        {kLarkStrGlobalSection, 0, 3, 0, "", "", 0}});
  EXPECT_TRUE(ui_.shown().empty());
}

TEST_F(Assembly, WithoutSharedDeclarationsTheGlobalBlockIsEmpty) {
  ASSERT_TRUE(scripts_->CompileScript(true));
  EXPECT_EQ(CompiledText(), "");
  ExpectSections(scripts_->Sections(), {{kLarkStrVariableSection, 0, -1, 0, "", "", 0},
                                        {kLarkStrGlobalSection, 0, -1, 0, "", "", 0}});
}

TEST_F(Assembly, HandlersFollowTheBindingsOrderAndSkipBlankCodeAndNames) {
  WriteDeclarations("Dim g\n");
  view_->GetViewObject()->m_strName = "TheView";
  view_->GetViewObject()->m_bindings[CLarkViewOb::kDeclarations].SetCode("Dim counter");
  LarkTestBox* button = Add("Button1");
  button->m_bindClick.SetCode("counter = counter + 1");
  button->m_bindEnable.SetCode("Button1_Enable = True");
  // Code made up of comments alone, in either notation, counts as blank and produces no handler.
  button->m_bindDblClick.SetCode("' only a comment\r\n  Rem and another");
  // Without an object name no handler name can be formed, so this code must not appear in the
  // text.
  LarkTestBox* unnamed = Add("");
  unnamed->m_bindClick.SetCode("counter = 99");
  ASSERT_TRUE(scripts_->CompileScript(true));

  EXPECT_EQ(CompiledText(),
            "Dim g\r\n"
            "Dim counter\r\n"
            "Sub Button1_OnClick()\r\ncounter = counter + 1\r\nEnd Sub\r\n"
            "Function Button1_Enable()\r\nButton1_Enable = True\r\nEnd Function\r\n");
  ExpectSections(scripts_->Sections(),
                 {{kLarkStrVariableSection, 0, -1, 0, "", "", 0},
                  {kLarkStrGlobalSection, 0, 0, 0, "", "", 0},
                  {kLarkStrDeclarationsSection, 1, 1, 0, "TheView", "(Declarations)", kLarkStrDeclarationsEvent},
                  {kLarkStrHandlerSection, 2, 4, 1, "Button1", "OnClick", 27257},
                  {kLarkStrHandlerSection, 5, 7, 1, "Button1", "Enable", 27149}});
}

TEST_F(Assembly, JScriptHeadersComeFromTheConfiguredGenericFormatter) {
  UseScripts(LarkProductEngineClass("JScript"));
  Add("Button1")->m_bindClick.SetCode("Button1.Left = 5;");
  ASSERT_TRUE(scripts_->CompileScript(true));
  // The built-in JScript definition, as no formatter configuration is installed.
  EXPECT_EQ(CompiledText(), " function Button1_OnClick() { \r\nButton1.Left = 5;\r\n } \r\n");
}

TEST_F(Assembly, AWriterWithoutAnEngineFailsTheAssembly) {
  // The engine class may hand back no engine at all; the assembly has to report that by its
  // result.
  UseScripts([] { return std::unique_ptr<CSLEngine>(); });
  Add("Button1")->m_bindClick.SetCode("x = 1");
  LarkCompileText text;
  std::vector<ULONG> breakpoints;
  EXPECT_FALSE(scripts_->AssembleCompileText(text, breakpoints));
}

TEST_F(Assembly, BreakpointsLandOnTheFirstCodeCharacterOfTheirHandler) {
  view_->GetViewObject()->m_bindings[CLarkViewOb::kDeclarations].SetCode("Dim a");
  view_->GetViewObject()->m_bindings[CLarkViewOb::kDeclarations].m_items.push_back({0, 4, 1});
  CLarkBinding& click = Add("Button1")->m_bindClick;
  click.SetCode("a = 1\r\na = 2");
  click.m_items.push_back({0, 0, 1});  // active, at the handler's first character
  click.m_items.push_back({1, 7, 1});  // active, on its second line
  click.m_items.push_back({1, 7, 0});  // not active
  LarkCompileText text;
  std::vector<ULONG> breakpoints;
  ASSERT_TRUE(scripts_->AssembleCompileText(text, breakpoints));
  const std::u16string& compiled = text.Text();
  ASSERT_EQ(breakpoints.size(), 3u);
  EXPECT_EQ(compiled.substr(breakpoints[0], 1), u"a");
  EXPECT_EQ(breakpoints[1], compiled.find(u"a = 1"));
  EXPECT_EQ(breakpoints[2], compiled.find(u"a = 2"));
}

TEST_F(Assembly, TheCompileCopyHoldsWhatWasParsedAndItsFailureDoesNotStopTheCompile) {
  Add("Button1")->m_bindClick.SetCode("x = 1");
  LarkGetSettings()->m_bWriteCompileFiles = 1;
  ASSERT_TRUE(scripts_->CompileScript(true));
  std::ifstream copy(LarkCompileCopyPath(kLarkCompileFile), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), CompiledText());

  // A state folder that cannot be written: the compile runs from memory.
  std::filesystem::remove_all(home_ + "/state/quenta");
  std::ofstream(home_ + "/state/quenta") << "a file where the folder would be";
  EXPECT_TRUE(scripts_->CompileScript(true));
  EXPECT_EQ(CompiledText(), "Sub Button1_OnClick()\r\nx = 1\r\nEnd Sub\r\n");
  // The settings do not belong to the fixture, so the flag is put back here; TearDown does not do
  // it.
  LarkGetSettings()->m_bWriteCompileFiles = 0;
}

TEST_F(Assembly, ACodeMembersItemWritesTheHandlerAsEdited) {
  LarkTestBox* button = Add("Button1");
  button->m_bindClick.SetCode("n = 1");
  CPropBasic item(27257, &button->m_bindClick, 0, kLarkBindingEvent, button);
  item.m_nScriptKind = kLarkBindingEvent;
  // The item's value differs from the binding's code, so the expected text shows which one is
  // written: the edited value.
  item.m_value.SetCode("n = 2");
  LarkCompileText text;
  EXPECT_TRUE(scripts_->WriteBindingHandler(*button, item, &text));
  EXPECT_EQ(LarkFromUtf16(text.Text()), "Sub Button1_OnClick()\r\nn = 2\r\nEnd Sub\r\n");
  std::string name = "Button1";
  CPropCodeStr other(27142, &name, button);
  EXPECT_FALSE(scripts_->WriteBindingHandler(*button, other, &text));
  ASSERT_EQ(scripts_->Sections().size(), 1u);
  EXPECT_EQ(scripts_->Sections()[0].lastLine, 2);
}

TEST(LarkHandlerNames, ObjectSeparatorAndMemberMadeAnIdentifier) {
  struct Case {
    const char* object;
    const char* member;
    int index;
    const char* expected;
  };
  // Index 0 adds nothing, while others follow after a further separator. Spaces and hyphens are
  // dropped. An empty member with index 0 leaves the object name alone, but with index 2 both
  // separators stay, which gives the two underscores in "TheView__2".
  const Case cases[] = {
      {"Button1", "OnClick", 0, "Button1_OnClick"},
      {"Button1", "OnClick", 3, "Button1_OnClick_3"},
      {"List", "On Item-Changed", 0, "List_OnItemChanged"},
      {"TheView", "", 0, "TheView"},
      {"TheView", "", 2, "TheView__2"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CLarkFormScripts::MakeHandlerName(c.object, c.member, c.index, "_"), c.expected) << c.member << c.index;
}

}  // namespace
