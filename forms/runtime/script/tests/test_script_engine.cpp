/*
 * Takes forms through compiling, naming and running with a real script engine, and checks how
 * errors come back. A compile assembles the text, collects the name table and parses;
 * AddNamedItems later turns that table into the engine's named items, and the bindings run through
 * the view or the scripts. Errors arrive with a line of the compile text, which is traced to an
 * object, an event and a line in its section. They end up in the recording scripts, or in a
 * message box when a mini-editor is attached.
 */
#include "forms/runtime/script/tests/larkscripttestform.h"

#include "base/core/pvfailure.h"
#include "forms/framework/larkscript.h"
#include "forms/framework/lists/larklocalfmt.h"
#include "forms/framework/util/larknotsupported.h"
#include "forms/framework/variables/larkserver.h"
#include "forms/framework/variables/larkvariables.h"
#include "platform/ui/pvmsgbox.h"
#include "script/engine/slscripterror.h"

#include <array>

namespace {

using ScriptEngine = LarkScriptFormTest;

// Lets a unique_ptr release a form object through Discard. It is for objects that are never added
// to a view and so have no other owner in the test.
struct DiscardObject {
  void operator()(CLarkVBPSOb* object) const { object->Discard(); }
};
using LarkOwnedBox = std::unique_ptr<LarkTestBox, DiscardObject>;

// Compiles the form, resolves its bindings and starts the run.
void StartForm(CLarkFormScripts& scripts, CLarkRunView& view) {
  // The order matters: the compile produces the handlers, resolving ties each binding to its
  // handler's name, and only then does the run start. A failed ASSERT leaves this helper but not
  // the test that called it.
  ASSERT_TRUE(scripts.CompileScript(true));
  view.GetViewObject()->ResolveBindings();
  for (std::size_t i = 0; i < view.GetObjectCount(); ++i) view.GetObjectAt(i)->ResolveBindings();
  ASSERT_TRUE(scripts.StartScripts());
}

TEST_F(ScriptEngine, ASyntaxErrorFailsTheCompileThroughTheRelayWithoutADialog) {
  Add("Button1")->m_bindClick.SetCode("If Then Else");
  EXPECT_FALSE(scripts_->CompileScript(true));
  ASSERT_EQ(scripts_->errors.size(), 1u);
  const LarkRunTimeErrorReport& report = scripts_->errors[0];
  EXPECT_EQ(report.objectName, "Button1");
  EXPECT_EQ(report.eventId, 27257u);
  EXPECT_EQ(report.line, 2);
  EXPECT_EQ(report.lineInSection, 2);
  EXPECT_TRUE(report.text.starts_with("< Object: \"Button1\", Event: \"OnClick\", Line: 2 >\n\n")) << report.text;
  EXPECT_TRUE(scripts_->RunState().scriptError);
  EXPECT_TRUE(ui_.shown().empty()) << "the relay answered; the engine showed nothing" << (ui_.shown().empty() ? "" : LarkFromUtf16(ui_.shown()[0].text));
}

TEST_F(ScriptEngine, ARunTimeErrorIsReportedAtItsObjectEventAndLine) {
  WriteDeclarations("Dim shared\n");
  LarkTestBox* button = Add("Button1");
  button->m_bindClick.SetCode("shared = 1\r\nshared = shared / 0");
  StartForm(*scripts_, *view_);
  try {
    // Called on the scripts directly, the failing handler throws, and the caught failure has to be
    // discarded by hand. The view's RunBinding below catches it itself and returns 0. Each call
    // runs the handler anew, hence two reports.
    scripts_->RunBinding(button->m_bindClick, nullptr);
    FAIL() << "no failure";
  } catch (Failure* failure) {
    EXPECT_TRUE(LarkIsNotSupported(failure)) << "the failing handler stops the run";
    pvDiscardFailure(failure);
  }
  EXPECT_EQ(view_->RunBinding(button->m_bindClick, nullptr), 0) << "the view's event answers the stop";
  ASSERT_EQ(scripts_->errors.size(), 2u);
  EXPECT_EQ(scripts_->errors[0].line, 4);  // 1-based: declarations, header, first line, second line
  EXPECT_EQ(scripts_->errors[0].lineInSection, 3);
  EXPECT_TRUE(ui_.shown().empty());
}

TEST_F(ScriptEngine, LinesAreLocatedInTheirSectionsOrTheLastOne) {
  WriteDeclarations("Dim a\nDim b\n");
  LarkTestBox* button = Add("Button1");
  button->m_bindClick.SetCode("a = 1");
  button->m_bindDblClick.SetCode("b = 2");
  ASSERT_TRUE(scripts_->CompileScript(true));
  struct Case {
    int line;
    int lineInSection;
    std::string text;
  };
  const Case cases[] = {
      {1, 2, "<(GlobalDeclarations), Line 2>\n"},  // the line is counted from the block's 0-based first line
      {2, 3, "<(GlobalDeclarations), Line 3>\n"},
      {4, 2, "< Object: \"Button1\", Event: \"OnClick\", Line: 2 >\n"},  // header on line 2 (0-based), error on 4
      {6, 1, "< Object: \"Button1\", Event: \"OnDblClick\", Line: 1 >\n"},
      {40, 35, "< Object: \"Button1\", Event: \"OnDblClick\", Line: 35 >\n"},  // past the end: the last section
  };
  for (const Case& c : cases) {
    std::string text;
    int lineInSection = 0;
    EXPECT_NE(scripts_->LocateScriptLine(c.line, text, lineInSection), nullptr) << c.line;
    EXPECT_EQ(lineInSection, c.lineInSection) << c.line;
    EXPECT_EQ(text, c.text) << c.line;
  }
}

// Nothing has been compiled, so there is no section to fall back on. The caller's old text must
// still be replaced, or a stale location would be shown; a report then has an empty object name
// and event id 0.
TEST_F(ScriptEngine, WithoutSectionsTheLocationStaysNotAvailable) {
  std::string text = "before";
  int lineInSection = 9;
  EXPECT_EQ(scripts_->LocateScriptLine(3, text, lineInSection), nullptr);
  EXPECT_EQ(text, "N/A");
  scripts_->ReportScriptError("Boom", 3);
  ASSERT_EQ(scripts_->errors.size(), 1u);
  EXPECT_EQ(scripts_->errors[0].text, "N/A\nBoom");
  EXPECT_EQ(scripts_->errors[0].objectName, "");
  EXPECT_EQ(scripts_->errors[0].eventId, 0u);
}

TEST_F(ScriptEngine, AnEngineThatCannotBeMadeIsReportedOnceAndTheFormRunsWithoutScripts) {
  // Making the engine object succeeds and the language step fails, a different path from an engine
  // class that returns null.
  UseScripts([] { return std::make_unique<CSLEngine>(); });  // the base class makes no language engine
  LarkTestBox* button = Add("Button1");
  button->m_bindClick.SetCode("x = 1");
  EXPECT_FALSE(scripts_->CompileScript(true));
  ASSERT_EQ(ui_.shown().size(), 1u);
  EXPECT_EQ(ui_.shown()[0].text,
            u"\"JScript\" script engine could not be created.  Check that the\nscript engine is installed correctly."
            u"  Scripts will not\nexecuted.");
  EXPECT_EQ(view_->GetScriptEngine(), nullptr);
  button->ResolveBindings();
  // A binding without a script engine counts as run, with result 1, so the form's events go on and
  // the message does not appear again.
  EXPECT_EQ(view_->RunBinding(button->m_bindClick, nullptr), 1) << "nothing to run";
  EXPECT_EQ(ui_.shown().size(), 1u);
}

TEST_F(ScriptEngine, VBScriptAndJScriptHandlersChangeTheirObjects) {
  struct Case {
    LarkEngineClass engineClass;
    const char* code;
  };
  const Case cases[] = {
      {LarkCreateVBScriptEngine, "Button1.Left = 77"},
      {LarkProductEngineClass("JScript"), "Button1.Left = 77;"},
      {LarkProductEngineClass("vbscript"), "Button1.Left = 77 ' the product's engine"},
  };
  for (const Case& c : cases) {
    // Each round gets new scripts and an emptied view; a Button1 left from the round before would
    // share its handler name with the new one.
    UseScripts(c.engineClass);
    while (view_->GetObjectCount()) view_->Objects().RemoveAll();
    LarkTestBox* button = Add("Button1");
    // The left edge starts at 10, so 77 can only come from the script.
    button->SetRect({10, 10, 60, 40});
    button->m_bindClick.SetCode(c.code);
    StartForm(*scripts_, *view_);
    EXPECT_EQ(button->m_bindClick.m_strHandler, "Button1_OnClick");
    EXPECT_EQ(view_->RunBinding(button->m_bindClick, nullptr), 1) << c.code;
    LarkRect rect;
    button->GetRect(rect);
    EXPECT_EQ(rect.left, 77) << c.code;
    EXPECT_TRUE(scripts_->RunState().running);
    EXPECT_TRUE(scripts_->errors.empty()) << scripts_->errors[0].text;
  }
}

// Follows the names through two stages. While compiling, each usable name gets a table entry, and
// for late ones the dispatch is settled only when AddNamedItems runs. The order is server
// variables, frame locals, the form, its objects, the view object, the frame object and last the
// external objects.
TEST_F(ScriptEngine, TheNameTableListsEveryKindOfNameInOrderAndTheNamedItemsTakeTheirDispatches) {
  CLarkServer server;
  server.AddNamedVariable(new CVarLong, 0x0100, "Pressure", -1, nullptr);
  view_->SetServer(&server);
  view_->GetViewObject()->m_strName = "TheView";
  frame_->m_strName = "TheFrame";
  frame_->GetLocals()->m_items.push_back({0, 8, "Counter", "0", false});
  frame_->GetLocals()->m_items.push_back({1, 8, "Unattached", "0", false});
  ASSERT_TRUE(frame_->GetLocals()->AttachLocals(view_.get(), false));
  LarkTestBox* box = Add("Box1");
  LarkTestControl* control = Add<LarkTestControl>("Field1");
  int controlWindow = 0;
  // The address of a local integer serves as a window handle that is merely not null; it is
  // cleared at the end of the test, before the control can outlive the integer.
  control->m_pWnd = &controlWindow;
  LarkOwnedBox host(static_cast<LarkTestBox*>(LarkTestBox::CreateObject()));
  LarkCodeStore events;
  // An external object has no source flag of its own; this one comes with a store of event
  // handlers, and its name entry is expected to be a source.
  scripts_->externals.push_back({"Host", host.get(), nullptr, &events, true});
  scripts_->externals.push_back({"Nothing"});  // neither object nor dispatch: left out
  ASSERT_TRUE(scripts_->CompileScript(true));

  struct Case {
    const char* name;
    IDispatch* dispatch;
    bool late;
    PVUInt16 flags;
  };
  IDispatch* pressure = static_cast<IDispatch*>(server.FindVariable(0x0100, 0));
  const Case cases[] = {
      {"Pressure", pressure, true, kLarkNameVariable},
      {"Counter", nullptr, true, kLarkNameVariable},
      {"Unattached", nullptr, true, kLarkNameVariable},
      {"UserForm", static_cast<IDispatch*>(view_.get()), true, kLarkNameObject},
      {"Box1", static_cast<IDispatch*>(box), false, kLarkNameObject},
      {"Field1", nullptr, true, kLarkNameObject},
      {"TheView", static_cast<IDispatch*>(view_->GetViewObject()), true, kLarkNameObject},
      {"TheFrame", static_cast<IDispatch*>(frame_), true, kLarkNameObject},
      {"Host", static_cast<IDispatch*>(host.get()), true, kLarkNameExternal},
  };
  const std::vector<LarkNameEntry>& table = scripts_->NameTable();
  ASSERT_EQ(table.size(), std::size(cases));
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].name, cases[i].name);
    EXPECT_EQ(table[i].dispatch, cases[i].dispatch) << cases[i].name;
    EXPECT_EQ(table[i].late, cases[i].late) << cases[i].name;
    EXPECT_EQ(table[i].flags, cases[i].flags) << cases[i].name;
  }
  // Field1 has no dispatch in the table yet, so the entry must lead to the control by other means.
  // AddNamedItems later yields the control's own dispatch.
  EXPECT_EQ(table[5].object, control) << "while compiling, the object itself";
  EXPECT_TRUE(table[8].globalMembers);
  EXPECT_TRUE(table[8].source) << "the host raises events into the form";
  ASSERT_TRUE(scripts_->CompileScript(true));
  EXPECT_EQ(scripts_->NameTable().size(), std::size(cases)) << "a new compile starts from empty tables";
  // Both externals are listed again, including the one that got no name entry. As
  // CollectExternalObjects only appends, a table that was not emptied first would hold four.
  EXPECT_EQ(scripts_->ExternalObjects().size(), 2u);

  // Renaming the declaration makes the table's "Unattached" impossible to find, so one of nine
  // entries is skipped and eight named items remain.
  frame_->GetLocals()->m_items.back().m_strName = "Renamed";  // the entry's name no longer declared
  ASSERT_TRUE(scripts_->AddNamedItems());
  EXPECT_TRUE(scripts_->NameTable().empty());
  const auto& items = scripts_->NamedItems();
  EXPECT_FALSE(items.contains("Unattached")) << "skipped without stopping the others";
  ASSERT_TRUE(items.contains("Counter"));
  EXPECT_EQ(items.at("Counter"), static_cast<IDispatch*>(server.FindLocalVariable(view_.get(), 0, -1)));
  ASSERT_TRUE(items.contains("Field1"));
  EXPECT_EQ(items.at("Field1"), static_cast<IDispatch*>(control)) << "the late object's script dispatch";
  EXPECT_EQ(items.size(), 8u);
  EXPECT_NE(scripts_->Site()->GetEngine()->FindNamedItem(u"Box1"), nullptr);
  EXPECT_GT(view_->DispatchEntryCount(), 0u) << "the view's dynamic properties were rebuilt";

  // The server, the host and the integer live in this test while the view lives in the fixture.
  // The named items, the locals and the server are therefore let go here, before those objects are
  // destroyed.
  scripts_->ResetScriptEngine(false);
  EXPECT_TRUE(scripts_->NamedItems().empty());
  EXPECT_TRUE(frame_->GetLocals()->DetachLocals());
  view_->SetServer(nullptr);
  control->m_pWnd = nullptr;
}

TEST_F(ScriptEngine, TheHandlersOfOutsideObjectsFollowTheFormsOwn) {
  Add("Button1")->m_bindClick.SetCode("n = 1");
  LarkOwnedBox host(static_cast<LarkTestBox*>(LarkTestBox::CreateObject()));
  LarkCodeStore events;
  // The second string is the header alone and the third the whole handler beginning with it, so
  // the header line must not be written twice.
  events.handlers.push_back({"OnPing", "Sub Host_OnPing()\r\n", "Sub Host_OnPing()\r\nn = 2\r\nEnd Sub\r\n"});
  events.handlers.push_back({"OnPong", "Sub Host_OnPong()\r\n", "Sub Host_OnPong()\r\nn = 3\r\nEnd Sub\r\n"});
  // The store's offsets count from the start of its own text. "Sub Host_OnPing()" and its line end
  // take 19 characters, and the form's own handler before it 39, so the breakpoint lands at 58.
  events.breakpoints.push_back(19);  // the first handler's code
  scripts_->externals.push_back({"Host", host.get(), nullptr, &events});
  LarkCompileText text;
  std::vector<ULONG> breakpoints;
  ASSERT_TRUE(scripts_->AssembleCompileText(text, breakpoints));
  EXPECT_EQ(LarkFromUtf16(text.Text()),
            "Sub Button1_OnClick()\r\nn = 1\r\nEnd Sub\r\n"
            "Sub Host_OnPing()\r\nn = 2\r\nEnd Sub\r\nSub Host_OnPong()\r\nn = 3\r\nEnd Sub\r\n");
  const std::vector<LarkScriptSection>& sections = scripts_->Sections();
  ASSERT_EQ(sections.size(), 5u);
  EXPECT_EQ(sections[3].objectName, "Host");
  EXPECT_EQ(sections[3].eventName, "OnPing");
  EXPECT_EQ(sections[3].firstLine, 3);
  EXPECT_EQ(sections[3].headerLines, 1);
  EXPECT_EQ(sections[4].firstLine, 6);
  ASSERT_EQ(breakpoints.size(), 1u);
  EXPECT_EQ(breakpoints[0], text.Text().find(u"n = 2"));
}

TEST_F(ScriptEngine, ErrorsOfAnotherSiteAreSwallowed) {
  ASSERT_TRUE(scripts_->CompileScript(true));
  LarkScriptSite other;
  LarkScriptErrorInfo info;
  info.site = &other;
  info.line = 1;
  // True tells the engine that the error was dealt with, so it shows nothing; the missing report
  // shows that this form did not take the error as its own.
  EXPECT_TRUE(scripts_->OnScriptError(info));
  EXPECT_TRUE(scripts_->errors.empty());
}

TEST(LarkScriptErrorInfos, TheEngineRecordBecomesTheViewsError) {
  SLSCRIPTERROR record;
  record.line = 4;
  record.characterPosition = 7;
  record.description = u"Division by zero";
  record.sourceLineText = u"x = 1 / 0";
  LarkScriptErrorInfo info = LarkMakeScriptErrorInfo(nullptr, record);
  EXPECT_EQ(info.line, 5);
  EXPECT_EQ(info.column, 6);
  EXPECT_EQ(info.kind, 1);
  EXPECT_EQ(info.length, 0);
  EXPECT_EQ(info.message, "Division by zero\nSource line: x = 1 / 0");
  // An empty record gets the fallback text and no source line part.
  EXPECT_EQ(LarkMakeScriptErrorInfo(nullptr, SLSCRIPTERROR{}).message, "Error");
}

}  // namespace

namespace {

// Scripts with an attached mini-editor, which keep the positions they are told to select.
class EditorScripts : public LarkRecordingScripts {
public:
  using LarkRecordingScripts::LarkRecordingScripts;
  // Recording the position shows where the editor would have placed its selection, without an
  // editor window.
  void SelectScriptPosition(int line, int column, int length) override { selected.push_back({line, column, length}); }
  std::vector<std::array<int, 3>> selected;
};

TEST_F(ScriptEngine, WithAMiniEditorAnErrorIsShownInItsBoxAndSelectedInIt) {
  auto owned = std::make_unique<EditorScripts>(*view_);
  // The fixture's scripts_ still points to the scripts replaced here, so the test keeps its own
  // pointer to the new ones.
  EditorScripts* scripts = owned.get();
  view_->SetScripts(std::move(owned));
  scripts->SetScriptEditorAttached(true);
  Add("Button1")->m_bindClick.SetCode("If Then Else");
  EXPECT_FALSE(scripts->CompileScript(true));
  EXPECT_TRUE(scripts->errors.empty()) << "the editor shows it, not the run-time dialog";
  ASSERT_EQ(ui_.shown().size(), 1u);
  EXPECT_EQ(ui_.shown()[0].caption, u"VBS Mini-Editor");
  // Masking checks the icon alone and leaves the other style bits open.
  EXPECT_EQ(ui_.shown()[0].style & pvmb::kIconWarning, pvmb::kIconWarning);
  ASSERT_EQ(scripts->selected.size(), 1u);
  EXPECT_EQ(scripts->selected[0][0], 2) << "the line counted from the first section";
  EXPECT_EQ(scripts->selected[0][2], 0);
}

TEST_F(ScriptEngine, ATypeLibraryThatCannotBeAddedFailsTheCompile) {
  LarkOwnedBox host(static_cast<LarkTestBox*>(LarkTestBox::CreateObject()));
  LarkExternalObject external{"Host", host.get()};
  // The external is otherwise like those that compile; the library id makes the compile add a type
  // library to the engine, and the failure of that step must end it.
  external.typeLibrary = {0x12345678, 0x1234, 0x5678, {1, 2, 3, 4, 5, 6, 7, 8}};
  scripts_->externals.push_back(external);
  EXPECT_FALSE(scripts_->CompileScript(true));
  EXPECT_TRUE(ui_.shown().empty()) << "no message of its own";
}

}  // namespace

namespace {

TEST_F(ScriptEngine, ALineBreakpointNeedsALineOfTheParsedText) {
  Add("Button1")->m_bindClick.SetCode("n = 1");
  ASSERT_TRUE(scripts_->CompileScript(true));
  LarkScriptSite& site = *scripts_->Site();
  EXPECT_TRUE(site.SetBreakpointAtLine(1, true)) << "the engine without a debugger takes it and ignores it";
  EXPECT_FALSE(site.SetBreakpointAtLine(3, true));
  EXPECT_FALSE(site.SetBreakpointAtLine(-1, true));
}

}  // namespace
