/*
 * Runs script engines against a headless user interface and checks the state changes, named items,
 * type libraries and error reports that come out. EngineSiteTest installs the interface and the
 * notify callback; the fixtures derived from it create the engine and add registry entries or a
 * failing script. A runtime error goes from Run to notify, whose answer may settle it, then to the
 * dialog runner, and without a runner to the headless interface. The runner and the user interface
 * are set globally, so TearDown has to take both back.
 */
#include "platform/com/pvtypelib.h"
#include "platform/script/tests/pvscripttestobjects.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "script/engine/sldebugapplication.h"
#include "script/engine/slengineerrordlg.h"
#include "script/engine/sllanguageengines.h"
#include "script/sljscriptformater.h"
#include "platform/text/pvutf.h"

namespace {

// What the callback has received so far. The vector codes gets an entry for each call, states just
// for state changes, and last is overwritten by each call of another kind.
struct Notifications {
  std::vector<int> codes;
  std::vector<std::intptr_t> states;
  int answer = 0;
  SLSCRIPTERROR last;
};

// The meaning of data depends on the code: for a state change the pointer itself is the number,
// for other codes it points to an SLSCRIPTERROR. A new code with another payload needs its own
// branch here, or the cast reads the wrong type.
int notify(int code, void* user, const void* data) {
  auto& n = *static_cast<Notifications*>(user);
  n.codes.push_back(code);
  if (code == kSLNotifyStateChange) n.states.push_back(reinterpret_cast<std::intptr_t>(data));
  else n.last = *static_cast<const SLSCRIPTERROR*>(data);
  // The answer goes back for script errors alone. Its default of 0 leaves the decision to the
  // dialog.
  return code == kSLNotifyScriptError ? n.answer : 0;
}

class EngineSiteTest : public PVScriptEngineTest {
protected:
  void SetUp() override {
    PVScriptEngineTest::SetUp();
    pvSetUserInterface(&ui_);
    engine_.SetNotifyCallback(notify, &notes_);
  }
  // The engine is closed first, while the callback's target and the user interface are still in
  // place. The runner is dropped because the tests' lambdas capture locals by reference, which are
  // gone by now.
  void TearDown() override {
    engine_.CloseEngine();
    CSLEngineErrorDlg::SetRunner({});
    pvSetUserInterface(nullptr);
    PVScriptEngineTest::TearDown();
  }

  // Declared before engine_, these two are destroyed after it, so the pointers to them outlive the
  // engine's use.
  PVHeadlessUserInterface ui_{false};
  Notifications notes_;
  CSLJScriptEngine engine_;
};

// Before CreateLanguageEngine the calls are refused with E_UNEXPECTED and the state reads as
// uninitialized. CloseEngine must lead back to exactly that.
TEST_F(EngineSiteTest, LifecycleOfTheEngine) {
  EXPECT_EQ(engine_.Run(0), E_UNEXPECTED);
  EXPECT_EQ(engine_.Pause(), E_UNEXPECTED);
  EXPECT_EQ(engine_.Stop(), E_UNEXPECTED);
  EXPECT_EQ(engine_.AddNamedItem(u"A", 0), E_UNEXPECTED);
  EXPECT_EQ(engine_.AddTypeLib(GUID_NULL, 1, 0, 0), E_UNEXPECTED);
  EXPECT_EQ(engine_.ParseText(u"1", nullptr, nullptr, 0, 0), E_UNEXPECTED);
  EXPECT_EQ(engine_.GetScriptState(), SCRIPTSTATE_UNINITIALIZED);

  ASSERT_EQ(engine_.CreateLanguageEngine(nullptr, nullptr, nullptr, 0), S_OK);
  EXPECT_EQ(engine_.GetShortName(), u"Script");
  struct Step {
    const char* what;
    HRESULT (*call)(CSLEngine&);
    HRESULT result;
    SCRIPTSTATE state;
  };
  // The order matters: each step starts in the state the step before has left. A refused step has
  // to keep the state, as "pause again" stays disconnected.
  const Step steps[] = {
      {"resume while initialized", [](CSLEngine& e) { return e.Resume(); }, E_UNEXPECTED, SCRIPTSTATE_INITIALIZED},
      {"run", [](CSLEngine& e) { return e.Run(1); }, S_OK, SCRIPTSTATE_CONNECTED},
      {"resume while connected", [](CSLEngine& e) { return e.Resume(); }, E_UNEXPECTED, SCRIPTSTATE_CONNECTED},
      {"pause", [](CSLEngine& e) { return e.Pause(); }, S_OK, SCRIPTSTATE_DISCONNECTED},
      {"pause again", [](CSLEngine& e) { return e.Pause(); }, E_UNEXPECTED, SCRIPTSTATE_DISCONNECTED},
      {"resume", [](CSLEngine& e) { return e.Resume(); }, S_OK, SCRIPTSTATE_CONNECTED},
      {"stop", [](CSLEngine& e) { return e.Stop(); }, S_OK, SCRIPTSTATE_INITIALIZED},
      {"reset", [](CSLEngine& e) { return e.ResetEngine(); }, S_OK, SCRIPTSTATE_INITIALIZED},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(step.call(engine_), step.result) << step.what;
    EXPECT_EQ(engine_.GetScriptState(), step.state) << step.what;
  }
  // Traced: creating gives 5, run 2, pause 3, resume 2, stop 5, and the reset 4 and then 5. The
  // three refused steps add nothing. The list is compared before the last CloseEngine, so closing
  // is not part of it.
  EXPECT_EQ(notes_.states, (std::vector<std::intptr_t>{5, 2, 3, 2, 5, 4, 5})) << "a reset closes and creates";
  engine_.CloseEngine();
  EXPECT_FALSE(engine_.IsEngineCreated());
  EXPECT_EQ(engine_.GetScriptState(), SCRIPTSTATE_UNINITIALIZED);
  EXPECT_EQ(engine_.Run(0), E_UNEXPECTED);
}

// A debugger whose Create failed may still be passed in. The calls that concern debugging then
// succeed without effect, so callers need no separate path.
TEST_F(EngineSiteTest, WithoutADebuggerNoDocumentAndNoDebugButton) {
  CSLDebugApplication debugger;
  EXPECT_TRUE(FAILED(debugger.Create(u"Quenta")));
  EXPECT_FALSE(debugger.IsAvailable());
  EXPECT_EQ(engine_.CreateLanguageEngine(&debugger, u"Doc", nullptr, 0), S_OK);
  // S_FALSE is a success code: SUCCEEDED holds, and only a comparison with S_OK tells the two
  // outcomes apart.
  EXPECT_EQ(engine_.CreateLanguageEngine(&debugger, u"Doc", nullptr, 1), S_FALSE) << "usable without a document";
  EXPECT_FALSE(engine_.HasDebugDocument());
  // Starts at 99 so that the 0 below proves that ParseText wrote it.
  DWORD context = 99;
  EXPECT_EQ(engine_.ParseText(u"var x = 1;", nullptr, &context, 0, 0), S_OK);
  EXPECT_EQ(context, 0u);
  // The text has 10 characters, so 400 lies far behind its end; even that offset is accepted here.
  const ULONG offsets[] = {0, 4, 400};
  EXPECT_EQ(engine_.SetBreakpoints(offsets, 3, 1, context), S_OK) << "ignored without a debugger";
  SOURCE_TEXT_ATTR attributes[3] = {};
  EXPECT_FALSE(engine_.GetScriptTextAttributes(u"var", 3, attributes));
  CSLVBScriptEngine vbscript;
  EXPECT_EQ(vbscript.CreateLanguageEngine(nullptr, nullptr, nullptr, 0), S_OK);
  EXPECT_EQ(vbscript.SetBreakpoint(0, 1, 0), S_OK) << "ignored without a debugger";
  // The VBScript engine colours from its lexer.
  EXPECT_TRUE(vbscript.GetScriptTextAttributes(u"Dim", 3, attributes));
  EXPECT_EQ(attributes[0], SOURCETEXT_ATTR_KEYWORD);
}

// Whether two spellings name the same item depends on the engine's language. The count of each
// fake object shows whether references to it are left.
TEST_F(EngineSiteTest, NamedItemsFollowTheLanguagesCase) {
  PVFakeDispatch application, other;
  CSLVBScriptEngine vbscript;  // VBScript ignores case
  // Hides the fixture's member of the same name, so the lines below work on the VBScript engine.
  // Neither engine here is created first; the named objects do not need that.
  CSLEngine& engine_ = vbscript;
  engine_.AddNamedObject(u"Application", &application, SCRIPTITEM_ISVISIBLE, 0, 1);
  PVComPtr<IUnknown> found;
  EXPECT_EQ(engine_.GetItemInfo(u"APPLICATION", SCRIPTINFO_IUNKNOWN, found.Put(), nullptr), S_OK);
  EXPECT_EQ(found.Get(), static_cast<IUnknown*>(&application));
  // Gives up the test's own reference. Without this the counts below could not reach 0.
  found.Reset();
  // Same name in other case: the new object takes the entry over, and the engine lets go of the
  // first one, as its count of 0 shows.
  engine_.AddNamedObject(u"APPLICATION", &other, SCRIPTITEM_ISVISIBLE, 0, 1);
  EXPECT_EQ(engine_.GetItemInfo(u"application", SCRIPTINFO_IUNKNOWN, found.Put(), nullptr), S_OK);
  EXPECT_EQ(found.Get(), static_cast<IUnknown*>(&other)) << "the second keeps the place";
  found.Reset();
  EXPECT_EQ(application.count, 0u);
  EXPECT_EQ(engine_.GetItemInfo(u"Application", SCRIPTINFO_IUNKNOWN, nullptr, nullptr), E_INVALIDARG);
  // An unknown name gives E_UNEXPECTED, while a known name without an object, like Empty below,
  // gives E_FAIL.
  EXPECT_EQ(engine_.GetItemInfo(u"Nothing", SCRIPTINFO_IUNKNOWN, found.Put(), nullptr), E_UNEXPECTED);
  engine_.AddNamedObject(u"Empty", nullptr, 0, 0, 0);
  EXPECT_EQ(engine_.GetItemInfo(u"Empty", SCRIPTINFO_IUNKNOWN, found.Put(), nullptr), E_FAIL);
  // The name is unknown too, yet the result is E_INVALIDARG: the missing out pointer is noticed
  // before the name is looked up.
  EXPECT_EQ(engine_.GetItemInfo(u"Nothing", SCRIPTINFO_ITYPEINFO, nullptr, nullptr), E_INVALIDARG);

  CSLJScriptEngine caseSensitive;
  caseSensitive.AddNamedObject(u"Application", &application, 0, 0, 1);
  EXPECT_EQ(caseSensitive.GetItemInfo(u"APPLICATION", SCRIPTINFO_IUNKNOWN, found.Put(), nullptr), E_UNEXPECTED);
  EXPECT_EQ(caseSensitive.GetItemInfo(u"Application", SCRIPTINFO_IUNKNOWN, found.Put(), nullptr), S_OK);
  found.Reset();
  // Both engines must release their objects before the counts are read.
  caseSensitive.RemoveAllNamedItems();
  engine_.RemoveAllNamedItems();
  EXPECT_EQ(application.count, 0u);
  EXPECT_EQ(other.count, 0u);
}

// Two libraries, each with one constant that scripts see once it is added.
constexpr PVTlConstant kFirstConstants[] = {{u"FirstLibrary", 25}};
constexpr PVTlEnum kFirstEnums[] = {{u"First", u"", kFirstConstants}};
// Version 2.5, while kSecond has 1.0. The difference matters for lines that give no version: they
// find the second library and miss this one.
constexpr PVTlLibrary kFirst = {u"First", pvGuid("7A000001-2222-4C2A-9E55-0A1B2C3D4E01"), 2, 5, 0, u"", {}, {}, kFirstEnums};
constexpr PVTlConstant kSecondConstants[] = {{u"SecondLibrary", 10}};
constexpr PVTlEnum kSecondEnums[] = {{u"Second", u"", kSecondConstants}};
constexpr PVTlLibrary kSecond = {u"Second", pvGuid("7A000002-2222-4C2A-9E55-0A1B2C3D4E01"), 1, 0, 0, u"", {}, {}, kSecondEnums};
// No object of this class exists; it is just a registry key that leads to a library.
constexpr CLSID kServerClass = pvGuid("7A000003-2222-4C2A-9E55-0A1B2C3D4E01");

class TypeLibLinesTest : public EngineSiteTest {
protected:
  void SetUp() override {
    EngineSiteTest::SetUp();
    // Each library is made loadable as a resource and entered in the registry, since the keyword
    // lines find a library by its registration.
    for (const PVTlLibrary* data : {&kFirst, &kSecond}) {
      pvAddTypeLibResource(*data);
      PVComPtr<ITypeLib> library;
      ASSERT_EQ(pvLoadTypeLibData(*data, library.Put()), S_OK);
      ASSERT_EQ(RegisterTypeLib(library.Get(), u"/opt/test/types.tlb", nullptr), S_OK);
    }
    // A registered class whose library is the second one.
    registry_.SetString(u"Classes\\Test.Server\\CLSID", u"", pvFormatGuid(kServerClass));
    // Test.Server leads to the class, the class to the second library's id, and Version to 1.0,
    // which has to match kSecond.
    registry_.SetString(pvClassKey(kServerClass) + u"\\Typelib", u"", pvFormatGuid(kSecond.libid));
    registry_.SetString(pvClassKey(kServerClass) + u"\\Version", u"", u"1.0");
    ASSERT_EQ(engine_.CreateLanguageEngine(nullptr, nullptr, nullptr, 0), S_OK);
  }
  // Which constants the script sees.
  std::u16string Seen(std::u16string_view text) {
    // Starts from a fresh engine, so a library added for an earlier case cannot show up in this
    // one. It must come before the libraries are added.
    engine_.ResetEngine();
    CSLEngine::AddTypeLibsFromText(&engine_, std::u16string(text).c_str(), u"$$TypeLib:");
    PVFakeDispatch host;
    std::u16string seen;
    // The handler writes to a local by reference and host itself is a local, which is why the
    // named items are removed before returning.
    host.Add(u"Log", [&](WORD flags, DISPPARAMS& params, VARIANT*) {
      if (!(flags & DISPATCH_METHOD) || params.cArgs != 1) return DISP_E_MEMBERNOTFOUND;
      // Reading bstrVal is right because the script joins its parts with +, which always yields a
      // string. The text is copied, as the argument does not outlive the call.
      seen = pvBstrView(params.rgvarg[0].bstrVal);
      return S_OK;
    });
    engine_.AddNamedObject(u"Host", &host, SCRIPTITEM_ISVISIBLE, 1, 1);
    // For an unknown name typeof gives "undefined" and raises no error, so the script adds no
    // report of its own. With only the first library the result is "number undefined".
    engine_.ParseText(u"Host.Log(typeof FirstLibrary + ' ' + typeof SecondLibrary);", nullptr, nullptr, 0, 0);
    engine_.Run(0);
    engine_.Stop();
    engine_.RemoveAllNamedItems();
    return seen;
  }
  size_t Reported() const { return ui_.shown().size(); }
};

// The lines are tried in order until one loads, and each failure before that makes one report. In
// the first case Test.Server brings in the second library, so the line for the first is not used.
TEST_F(TypeLibLinesTest, KeywordLinesAddTheFirstLibraryThatLoads) {
  struct Case {
    const char16_t* text;
    const char16_t* seen;
    size_t reports;
  };
  // The fourth case has a tab after the keyword and a CR LF line end: its first line fails and is
  // reported, its second loads. The fifth lacks the version 2.5 it needs. The last has no line
  // break at its end and adds nothing.
  const Case cases[] = {
      {u"// $$TypeLib: Test.Server\n// $$TypeLib: {7A000001-2222-4C2A-9E55-0A1B2C3D4E01}:2.5\n", u"undefined number", 0},
      {u"// $$TypeLib: {7A000001-2222-4C2A-9E55-0A1B2C3D4E01}:2.5\n", u"number undefined", 0},
      {u"// $$TypeLib: {7A000002-2222-4C2A-9E55-0A1B2C3D4E01}\n", u"undefined number", 0},
      {u"// $$TypeLib:\tNo.Such.Class\r\n// $$TypeLib: Test.Server\n", u"undefined number", 1},
      {u"// $$TypeLib: {7A000001-2222-4C2A-9E55-0A1B2C3D4E01}\n", u"undefined undefined", 1},
      {u"// $$TypeLib: Test.Server", u"undefined undefined", 1},
  };
  for (const Case& c : cases) {
    // Reports add up in the interface, so they are cleared to count for one case alone.
    ui_.clear();
    EXPECT_EQ(Seen(c.text), c.seen) << pvToUtf8(c.text);
    EXPECT_EQ(Reported(), c.reports) << pvToUtf8(c.text);
  }
}

// A failing script in a connected engine, answered as the test says.
class ScriptErrorTest : public EngineSiteTest {
protected:
  void SetUp() override {
    EngineSiteTest::SetUp();
    ASSERT_EQ(engine_.CreateLanguageEngine(nullptr, nullptr, nullptr, 0), S_OK);
    // Creating the engine has already sent a state change. Clearing the codes lets the tests list
    // only what happens from here on.
    notes_.codes.clear();
  }
  // Parsed first, then run: the error arises while running.
  void Fail(std::u16string_view text) {
    // A failed ASSERT leaves this helper only; the calling test goes on after Fail.
    ASSERT_EQ(engine_.ParseText(text, nullptr, nullptr, 0, 0), S_OK);
    engine_.Run(0);
  }
};

// The runner stands in for the dialog and is called inside Fail, so it can observe the engine in
// the middle of the error. Answering kContinue connects the engine again.
TEST_F(ScriptErrorTest, TheEngineIsDisconnectedWhileTheDialogIsOpen) {
  SCRIPTSTATE during = SCRIPTSTATE_UNINITIALIZED;
  std::u16string message;
  std::vector<bool> enabled;
  CSLEngineErrorDlg::SetRunner([&](CSLEngineErrorDlg& dialog) {
    during = engine_.GetScriptState();
    message = dialog.GetMessage();
    for (int button : dialog.GetButtons()) enabled.push_back(dialog.IsButtonEnabled(button));
    return CSLEngineErrorDlg::kContinue;
  });
  Fail(u"var a;\n  a.b.c = 1;");
  EXPECT_EQ(during, SCRIPTSTATE_DISCONNECTED);
  EXPECT_EQ(engine_.GetScriptState(), SCRIPTSTATE_CONNECTED);
  EXPECT_EQ(enabled, (std::vector<bool>{true, true, false})) << "no debugger, no Debug";
  // The statement begins at the line's third character.
  EXPECT_NE(message.find(u"Line 1, character 3."), std::u16string::npos);
  EXPECT_NE(message.find(u"Source:   a.b.c = 1;"), std::u16string::npos);
  EXPECT_FALSE(engine_.GetStopFlag());
}

TEST_F(ScriptErrorTest, EndSetsTheStopFlagAndTellsTheOwner) {
  CSLEngineErrorDlg::SetRunner([](CSLEngineErrorDlg&) { return CSLEngineErrorDlg::kEnd; });
  Fail(u"undefinedFunction();");
  EXPECT_EQ(engine_.GetScriptState(), SCRIPTSTATE_DISCONNECTED);
  EXPECT_TRUE(engine_.GetStopFlag());
  // Code 1 is a state change. The engine is already disconnected when the callback hears of the
  // error, and the end is told last.
  EXPECT_EQ(notes_.codes, (std::vector<int>{1, 1, 2, 3})) << "connected, disconnected, reported, ended";
  // Both the error and the end overwrite last, so this is the record that came with the end.
  EXPECT_NE(notes_.last.description.find(u"undefinedFunction"), std::u16string::npos);
}

// When notify returns a button's code, it counts as the user's choice. The runner would answer
// kEnd, so a connected engine afterwards also shows that it had no say.
TEST_F(ScriptErrorTest, ACallbackAnswerSuppressesTheDialog) {
  int shown = 0;
  CSLEngineErrorDlg::SetRunner([&](CSLEngineErrorDlg&) { return ++shown, CSLEngineErrorDlg::kEnd; });
  notes_.answer = CSLEngineErrorDlg::kContinue;
  Fail(u"undefinedFunction();");
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(engine_.GetScriptState(), SCRIPTSTATE_CONNECTED);
}

// The error arises in ParseText, without any Run. Such a text cannot be continued, so End is the
// one button offered.
TEST_F(ScriptErrorTest, ASyntaxErrorUsesTheSyntaxDialog) {
  int templateId = 0;
  std::vector<int> buttons;
  CSLEngineErrorDlg::SetRunner([&](CSLEngineErrorDlg& dialog) {
    templateId = dialog.GetTemplateId();
    buttons = dialog.GetButtons();
    return CSLEngineErrorDlg::kEnd;
  });
  EXPECT_NE(engine_.ParseText(u"var = ;", nullptr, nullptr, 0, 0), S_OK);
  EXPECT_EQ(templateId, CSLEngineErrorDlg::kSyntaxTemplate);
  EXPECT_EQ(buttons, std::vector<int>{CSLEngineErrorDlg::kEnd});
  EXPECT_TRUE(notes_.last.parsing);
}

// With no runner set, the text goes to the user interface and the outcome is the same as for End.
TEST_F(ScriptErrorTest, WithoutADialogTheMessageIsReportedAndTheScriptEnds) {
  Fail(u"undefinedFunction();");
  ASSERT_EQ(ui_.shown().size(), 1u);
  EXPECT_NE(ui_.shown()[0].text.find(u"undefinedFunction"), std::u16string::npos);
  EXPECT_TRUE(engine_.GetStopFlag());
  EXPECT_EQ(notes_.codes.back(), kSLNotifyScriptEnded);
}

// The character is counted from 1 (the engine's 4 is the fifth); an error
// at the start of a line is at character 1.
TEST(ScriptErrorText, PartsAreLeftOutWhenEmptyAndCharactersCountFromOne) {
  SLSCRIPTERROR record;
  record.line = 3;
  record.characterPosition = 4;
  EXPECT_EQ(slFormatScriptError(record, u""), u"Line 3, character 5.");
  record.description = u"Boom";
  EXPECT_EQ(slFormatScriptError(record, u"Macros"), u"Module Macros, line 3, character 5.\nBoom");
  record.characterPosition = 0;
  EXPECT_EQ(slFormatScriptError(record, u""), u"Line 3, character 1.\nBoom");
}

}  // namespace

namespace {

// An error as an engine with debugging support hands it over.
class FakeDebugError final : public IActiveScriptErrorDebug {
public:
  HRESULT QueryInterface(REFIID, void** object) override { return *object = nullptr, E_NOINTERFACE; }
  // The counts are constants because the object lives on the test's stack and must not delete
  // itself.
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT GetExceptionInfo(EXCEPINFO* exception) override {
    *exception = EXCEPINFO{};
    // Allocated anew on each call, since by COM rules the caller frees the strings of an
    // EXCEPINFO.
    exception->bstrDescription = pvAllocBstr(u"Expected ';'");
    return S_OK;
  }
  // Fails without touching the out parameters, so the engine has to rely on its own initial
  // values.
  HRESULT GetSourcePosition(DWORD*, ULONG*, LONG*) override { return E_FAIL; }
  HRESULT GetSourceLineText(BSTR* line) override { return *line = nullptr, E_FAIL; }
  HRESULT GetDocumentContext(IDebugDocumentContext** context) override { return *context = nullptr, E_NOTIMPL; }
  HRESULT GetStackFrame(IDebugStackFrame** frame) override { return *frame = nullptr, E_NOTIMPL; }
};

// After the first report, further errors are swallowed until the next ParseText, whichever of the
// two entry points they come through.
TEST_F(ScriptErrorTest, TwoErrorsOfOneParseAreReportedOnce) {
  int shown = 0;
  std::u16string message;
  CSLEngineErrorDlg::SetRunner([&](CSLEngineErrorDlg& dialog) {
    message = dialog.GetMessage();
    return ++shown, CSLEngineErrorDlg::kContinue;
  });
  FakeDebugError error;
  // Both start as 1, so the checks below show that the engine cleared them.
  BOOL enterDebugger = 1, callOnScriptError = 1;
  EXPECT_EQ(engine_.OnScriptErrorDebug(&error, &enterDebugger, &callOnScriptError), S_OK);
  EXPECT_FALSE(enterDebugger);
  EXPECT_FALSE(callOnScriptError);
  // The repeated error gets E_FAIL here but S_OK from OnScriptError; neither opens the dialog
  // again.
  EXPECT_EQ(engine_.OnScriptErrorDebug(&error, &enterDebugger, &callOnScriptError), E_FAIL);
  EXPECT_EQ(engine_.OnScriptError(&error), S_OK);
  EXPECT_EQ(shown, 1);
  // A failing position reads as line 0, character 1; no source line, so no part for it.
  EXPECT_EQ(message, u"Line 0, character 1.\nExpected ';'");
  // A new parse reports again.
  EXPECT_NE(engine_.ParseText(u"var = ;", nullptr, nullptr, 0, 0), S_OK);
  EXPECT_EQ(shown, 2);
}

}  // namespace
