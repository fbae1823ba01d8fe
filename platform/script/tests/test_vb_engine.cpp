/*
 * Drives the script engine from the host's side: state changes, parsing, named items, events,
 * interruption, type libraries and the dispatch object through which a host calls procedures.
 * Scripts print into out_, while site_ hands out the named objects and collects errors and state
 * changes. Text runs only once the engine is connected, so the order of SetScriptState and Parse
 * matters throughout. Where a test lends the engine an object from its own stack, it stops or
 * closes the engine before that object dies and then expects a reference count of zero. Tests that
 * stop the engine start it again, so the fixture gets back a running one.
 */
#include "base/commands/pvscriptcall.h"
#include "base/commands/pvscriptquote.h"
#include "base/memory/pvheap.h"
#include "platform/script/tests/pvvbtestengine.h"
#include "platform/text/pvutf.h"

#include <chrono>
#include <thread>

namespace {

// Takes everything from the shared fixture and serves only as the suite's name.
class VbEngineTest : public PVVbEngineTest {};

// For waiting text the S_OK of Parse means only that it was accepted, not that it ran. The change
// to connected runs it before SetScriptState returns, as the output is checked straight
// afterwards.
TEST_F(VbEngineTest, TextParsedBeforeTheStartRunsWhenConnectedAndLaterTextAtOnce) {
  EXPECT_EQ(Parse(u"Print \"first\""), S_OK);
  EXPECT_EQ(out_.output, u"");
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  EXPECT_EQ(out_.output, u"first");
  EXPECT_EQ(Parse(u"Print \"second\""), S_OK);
  EXPECT_EQ(out_.output, u"first|second");
  // The first entry comes from the engine's own start, since the test asks only for the connected
  // state. Parsing must add no entry.
  EXPECT_EQ(site_.states, (std::vector<SCRIPTSTATE>{SCRIPTSTATE_INITIALIZED, SCRIPTSTATE_CONNECTED}));
}

// Follows one global through three texts. The counter goes from Empty to 1, then to 2, and the
// third text replaces only Show, which therefore prints "v2 2". This holds between separate texts;
// within a single text a second Dim or Sub of the same name is error 1041, as the conformance
// table shows.
TEST_F(VbEngineTest, TheSameMacroParsedTwiceRunsAgainAndLaterDeclarationsReplaceEarlierOnes) {
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  const std::u16string macro = u"Dim counter\ncounter = counter + 1\nSub Show\nPrint \"v1 \" & counter\nEnd Sub\nShow";
  EXPECT_EQ(Parse(macro), S_OK);
  EXPECT_EQ(Parse(macro), S_OK) << "a Dim of an existing global keeps it, the Sub is replaced";
  EXPECT_EQ(Parse(u"Sub Show\nPrint \"v2 \" & counter\nEnd Sub\nShow"), S_OK);
  EXPECT_EQ(out_.output, u"v1 1|v1 2|v2 2");
  EXPECT_TRUE(site_.errors.empty());
}

// The item is added as visible but without the flag for global members, so a bare Title means its
// member only in text parsed under the item's name. Other text sees an undeclared variable, which
// is Empty.
TEST_F(VbEngineTest, CodeParsedWithAnItemNameFindsTheItemsMembers) {
  PVFakeDispatch document;
  document.Add(u"Title", [](WORD, DISPPARAMS&, VARIANT* result) {
    *result = pvTestString(u"the title");
    return S_OK;
  });
  // AddNamedItem passes only a name. The object behind it comes from the site, so it has to be
  // listed here before a script can use it.
  site_.items[u"Doc"] = &document;
  ASSERT_EQ(engine_->AddNamedItem(u"Doc", SCRIPTITEM_ISVISIBLE), S_OK);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  EXPECT_EQ(parse_->ParseScriptText(u"Print Title", u"Doc", nullptr, nullptr, 0, 0, 0, nullptr, nullptr), S_OK);
  EXPECT_EQ(Parse(u"Print IsEmpty(Title)"), S_OK) << "elsewhere the name is no member";
  EXPECT_EQ(out_.output, u"the title|True");
  // The document lives on this function's stack, so the engine must drop its references before the
  // function returns. The count below would reveal one that was kept.
  StopEngine();
  EXPECT_EQ(document.count, 0u);
  StartEngine();
}

// A collection is no array, so For Each has to ask the object for an enumerator and fetch the
// values from that. Enumerator and collection count their references separately, and both counts
// must fall to zero once the engine stops.
TEST_F(VbEngineTest, ForEachWalksACollectionsEnumerator) {
  PVNumberEnum items;
  PVFakeCollection numbers(items);
  site_.items[u"Numbers"] = &numbers;
  ASSERT_EQ(engine_->AddNamedItem(u"Numbers", SCRIPTITEM_ISVISIBLE), S_OK);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  EXPECT_EQ(Parse(u"For Each n In Numbers\nsum = sum + n\nIf n = 20 Then Print \"at 20\"\nNext\nPrint sum"), S_OK);
  EXPECT_EQ(out_.output, u"at 20|60");
  StopEngine();
  EXPECT_EQ(items.count, 0u);
  EXPECT_EQ(numbers.count, 0u);
  StartEngine();
}

// The failing expression comes first on purpose, so that an expression is also tried while the
// engine has not yet seen any other text. The later one reads x from the global scope that an
// ordinary text filled.
TEST_F(VbEngineTest, ExpressionsGiveTheirValue) {
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  EXPECT_NE(Parse(u"1 / 0", SCRIPTTEXT_ISEXPRESSION), S_OK) << "the first text of the engine";
  ASSERT_EQ(site_.errors.size(), 1u);
  EXPECT_EQ(site_.errors[0].sourceLine, u"1 / 0");
  ASSERT_EQ(Parse(u"Dim x\nx = 20"), S_OK);
  VARIANT value;
  VariantInit(&value);
  ASSERT_EQ(Parse(u"x * 2 + 2", SCRIPTTEXT_ISEXPRESSION, &value), S_OK);
  // The type is part of the result: 20 * 2 + 2 is 42, which fits an Integer, so the value arrives
  // as VT_I2 and is read from iVal.
  EXPECT_EQ(value.vt, VT_I2);
  EXPECT_EQ(value.iVal, 42);
}

// Lines and columns count from zero. In "x = 3 +* 4" the plus sign is at column 6 and the
// asterisk, where an operand should start, at column 7.
TEST_F(VbEngineTest, ASyntaxErrorReportsItsLineColumnAndTextBeforeAnythingRuns) {
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  EXPECT_NE(Parse(u"Print 1\nPrint 2\nx = 3 +* 4"), S_OK);
  EXPECT_EQ(out_.output, u"") << "a compile error stops the whole block";
  ASSERT_EQ(site_.errors.size(), 1u);
  EXPECT_EQ(ErrorNumber(site_.errors[0]), 1023);
  EXPECT_EQ(site_.errors[0].line, 2u);
  EXPECT_EQ(site_.errors[0].column, 7);
  EXPECT_EQ(site_.errors[0].sourceLine, u"x = 3 +* 4");
  EXPECT_EQ(site_.errors[0].description, u"Expected expression");
}

TEST_F(VbEngineTest, ARunTimeErrorReportsTheStatementWithTheStartingLineAndTheName) {
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  // The 7 is the host's context value and the 10 the number of the first line. The failing
  // statement is two lines further down, so the report must say 12. Its column 3 counts the three
  // leading blanks, and the source line keeps them.
  EXPECT_NE(parse_->ParseScriptText(u"Option Explicit\n\n   y = 1", nullptr, nullptr, nullptr, 7, 10, 0, nullptr,
                                    nullptr),
            S_OK);
  ASSERT_EQ(site_.errors.size(), 1u);
  EXPECT_EQ(site_.errors[0].line, 12u);
  EXPECT_EQ(site_.errors[0].column, 3);
  EXPECT_EQ(site_.errors[0].sourceLine, u"   y = 1");
  EXPECT_EQ(site_.errors[0].description, u"Variable is undefined: 'y'");
}

TEST_F(VbEngineTest, AnErrorInAProcedureIsReportedWhereItHappened) {
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  ASSERT_EQ(Parse(u"Sub Fails\n  x = 1 / 0\nEnd Sub"), S_OK);
  EXPECT_NE(Parse(u"Print 1\nFails"), S_OK);
  ASSERT_EQ(site_.errors.size(), 1u);
  EXPECT_EQ(site_.errors[0].line, 1u);
  EXPECT_EQ(site_.errors[0].column, 2);
  EXPECT_EQ(site_.errors[0].sourceLine, u"  x = 1 / 0");
  EXPECT_EQ(site_.errors[0].description, u"Division by zero");
}

// The recursion has no end, so the engine itself must stop it with a script error before the
// native stack runs out. The second script checks that unwinding all those calls leaves the engine
// in working order.
TEST_F(VbEngineTest, DeepRecursionEndsWithOutOfStackSpace) {
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  EXPECT_NE(Parse(u"Function Deep(n)\nDeep = Deep(n + 1) + 1\nEnd Function\nx = Deep(0)"), S_OK);
  ASSERT_EQ(site_.errors.size(), 1u);
  EXPECT_EQ(ErrorNumber(site_.errors[0]), 28);
  EXPECT_EQ(Parse(u"Print \"still usable\""), S_OK);
  EXPECT_EQ(out_.output, u"still usable");
}

// Of the four events only the second and the fourth count. The first comes before the connection
// and the third while disconnected, and both are lost instead of being delivered later. The global
// clicks survives the disconnection, so the last handler prints 2 and not 1.
TEST_F(VbEngineTest, HandlersRunWhenTheirItemFiresTheEventWhileConnected) {
  PVFakeButton button;
  site_.items[u"Button1"] = static_cast<PVFakeDispatch*>(&button);
  // The source flag makes the engine listen to the item's events. Visibility alone would only let
  // scripts name it.
  ASSERT_EQ(engine_->AddNamedItem(u"Button1", SCRIPTITEM_ISVISIBLE | SCRIPTITEM_ISSOURCE), S_OK);
  ASSERT_EQ(Parse(u"Dim clicks\nSub Button1_Click\n  clicks = clicks + 1\n  Print \"click \" & clicks\nEnd Sub"), S_OK);
  button.events.Fire(7);
  EXPECT_EQ(out_.output, u"") << "not connected yet";
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  EXPECT_EQ(button.events.SinkCount(), 1u);
  button.events.Fire(7);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_DISCONNECTED), S_OK);
  button.events.Fire(7);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  button.events.Fire(7);
  EXPECT_EQ(out_.output, u"click 1|click 2");
  // Closing must detach the sink from the button as well as release it, because the button is
  // destroyed when this function returns.
  engine_->Close();
  EXPECT_EQ(button.events.SinkCount(), 0u);
  EXPECT_EQ(button.count, 0u);
}

TEST_F(VbEngineTest, ARunawayLoopEndsOnAnInterruptRequestFromAnotherThread) {
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  // Has to start before the parse, which blocks this thread in an endless loop until the request
  // arrives.
  std::thread interrupter = pvInterruptOnceRunning(*engine_.Get());
  EXPECT_EQ(Parse(u"On Error Resume Next\nDo\nLoop"), E_ABORT) << "no On Error catches a stop";
  // A std::thread destroyed while still joinable terminates the program. That is why the check
  // above is an EXPECT: a failing ASSERT would return before this line.
  interrupter.join();
  EXPECT_TRUE(site_.errors.empty()) << "a stop that was asked for is no error";
  EXPECT_EQ(Parse(u"Print \"again\""), S_OK) << "the next entry runs";
  EXPECT_EQ(out_.output, u"again");
}

// Here nobody asks for the stop; the engine notices by itself that the loop of calls has used up
// its time. Unlike a requested interrupt, this counts as an error and is reported to the site.
TEST_F(VbEngineTest, ARunawayRecursionOfCallsEndsWhenItsTimeBudgetIsSpent) {
  PVOneSecondScriptBudget budget;
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_NE(Parse(u"Sub Spin\nEnd Sub\nWhile True\nSpin\nWend"), S_OK);
  // A generous upper limit on a steady clock: the budget is one second, and the rest leaves room
  // for a slow machine.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  ASSERT_EQ(budget.headless.shown().size(), 1u) << "headless, the question is answered with Stop";
  ASSERT_EQ(site_.errors.size(), 1u);
  EXPECT_NE(site_.errors[0].description.find(u"1 seconds"), std::u16string::npos);
}

// The first Print joins the values 0 and 1 into "01" and finds the names whatever their case.
// Assigning to such a name fails with 501, the same error as for a script's own Const. Going back
// to initialized resets the engine, yet after reconnecting the constant still prints 1.
TEST_F(VbEngineTest, TheConstantsOfAnAddedTypeLibraryAreGlobalsNoScriptChanges) {
  pvRegisterConstantsLibrary();
  ASSERT_EQ(engine_->AddTypeLib(kConstantsLibrary.libid, 1, 0, 0), S_OK);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  EXPECT_EQ(Parse(u"Print pvMove & PVEXTEND"), S_OK);
  EXPECT_NE(Parse(u"pvExtend = 2"), S_OK);
  ASSERT_EQ(site_.errors.size(), 1u);
  EXPECT_EQ(ErrorNumber(site_.errors[0]), 501);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_INITIALIZED), S_OK);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  EXPECT_EQ(Parse(u"Print pvExtend"), S_OK) << "the libraries stay with the engine";
  EXPECT_EQ(out_.output, u"01|1");
}

TEST_F(VbEngineTest, AResetOrCloseFromInsideARunningScriptStopsItSafely) {
  PVFakeDispatch host;
  // The callback captures this variable by reference, so the same script first resets the engine
  // and later, with a new target, closes it.
  SCRIPTSTATE target = SCRIPTSTATE_INITIALIZED;
  host.Add(u"Leave", [&](WORD, DISPPARAMS&, VARIANT*) {
    EXPECT_EQ(engine_->SetScriptState(target), S_OK);
    return S_OK;
  });
  site_.items[u"Host"] = &host;
  ASSERT_EQ(engine_->AddNamedItem(u"Host", SCRIPTITEM_ISVISIBLE), S_OK);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  // The state change happens two levels deep, in a host call made by a Sub. Neither the rest of
  // the Sub nor the statement after its call may run, so neither Print shows up. The second run
  // finds Host again after the reset without its being added anew.
  const char16_t* script = u"Sub S\nHost.Leave\nFor i = 1 To 1000\nNext\nPrint \"after\"\nEnd Sub\nS\nPrint \"end\"";
  EXPECT_EQ(Parse(script), E_ABORT);
  EXPECT_EQ(out_.output, u"");
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  EXPECT_EQ(Parse(u"Print IsEmpty(i)"), S_OK) << "the reset engine has a new global scope";
  EXPECT_EQ(out_.output, u"True");
  target = SCRIPTSTATE_CLOSED;
  EXPECT_EQ(Parse(script), E_ABORT);
  EXPECT_TRUE(site_.errors.empty());
  SCRIPTSTATE state = SCRIPTSTATE_UNINITIALIZED;
  engine_->GetScriptState(&state);
  EXPECT_EQ(state, SCRIPTSTATE_CLOSED);
  EXPECT_EQ(host.count, 0u);
}

// The variant holds its own reference to the instance, which therefore lives on when the engine is
// gone. Reading its member must then fail with E_UNEXPECTED instead of reaching into the stopped
// engine, and releasing it afterwards must still work.
TEST_F(VbEngineTest, ClassInstancesHeldOutsideOutliveTheEngine) {
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  ASSERT_EQ(Parse(u"Class Box\nPublic Value\nEnd Class\nDim b\nSet b = New Box\nb.Value = 5"), S_OK);
  VARIANT box;
  VariantInit(&box);
  ASSERT_EQ(Parse(u"b", SCRIPTTEXT_ISEXPRESSION, &box), S_OK);
  ASSERT_EQ(box.vt, VT_DISPATCH);
  std::u16string name = u"VALUE";
  LPOLESTR names[] = {name.data()};
  DISPID id = DISPID_UNKNOWN;
  ASSERT_EQ(box.pdispVal->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  VARIANT value;
  VariantInit(&value);
  ASSERT_EQ(box.pdispVal->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr), S_OK);
  EXPECT_EQ(value.iVal, 5);
  StopEngine();
  EXPECT_EQ(box.pdispVal->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr), E_UNEXPECTED);
  VariantClear(&box);
  StartEngine();
}

// A stand-in for the automation objects: it takes every member and records
// each call as Name(arguments) and each put as Name(arguments)=value.
class RecordingObject final : public IDispatch {
public:
  // Several objects can share one log, which shows the order of calls across them. The log is held
  // by reference and must outlive the object.
  explicit RecordingObject(std::vector<std::u16string>& log) : log_(log) {}
  HRESULT QueryInterface(REFIID riid, void** object) override {
    *object = nullptr;
    if (riid != IID_IUnknown && riid != IID_IDispatch) return E_NOINTERFACE;
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count; }
  // Counts without deleting, because the tests create these objects on the stack. The count starts
  // at zero, so zero at the end means that every reference taken was given back.
  ULONG Release() override { return --count; }
  HRESULT GetTypeInfoCount(UINT* n) override { return *n = 0, S_OK; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  // Accepts any name and hands out its position in names_, counted from 1, as the id. A name asked
  // for twice gets two ids, and both lead back to the same text.
  HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override {
    names_.emplace_back(names[0]);
    ids[0] = static_cast<DISPID>(names_.size());
    return S_OK;
  }
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*, UINT*) override {
    if (result) VariantInit(result);
    const bool put = (flags & DISPATCH_PROPERTYPUT) != 0;
    std::u16string text = names_[static_cast<std::size_t>(id - 1)] + u"(";
    const UINT first = put ? 1 : 0;
    // Arguments arrive last to first, and a put carries its value in slot 0. For
    // ElementAttribute("id", "sec", 0) = "a1" there are four slots, so i runs through 3, 2 and 1
    // and gives "id,sec,0", while slot 0 is written after the equals sign.
    for (UINT i = params->cArgs; i-- > first;) text += Text(params->rgvarg[i]) + (i > first ? u"," : u"");
    text += u")";
    if (put) text += u"=" + Text(params->rgvarg[0]);
    log_.push_back(text);
    return S_OK;
  }
  ULONG count = 0;

private:
  static std::u16string Text(const VARIANT& value) {
    VARIANT converted;
    VariantInit(&converted);
    // The flag turns a Boolean into the word True instead of a number, which the FindNext case
    // relies on. A value without a text form is logged as "?".
    if (FAILED(VariantChangeType(&converted, &value, VARIANT_ALPHABOOL, VT_BSTR))) return u"?";
    std::u16string text(pvBstrView(converted.bstrVal));
    VariantClear(&converted);
    return text;
  }
  std::vector<std::u16string>& log_;
  std::vector<std::u16string> names_;
};

// Takes over the string a builder allocated and frees it after copying. A null becomes visible
// text, so a builder that failed shows up as a mismatch in the table.
std::u16string take(PVWChar* statement) {
  std::u16string text = statement ? statement : u"(null)";
  pvFree(statement);
  return text;
}

TEST_F(VbEngineTest, RecordedMacroStatementsCallTheirMembers) {
  std::vector<std::u16string> log;
  RecordingObject selection(log), document(log);
  site_.items[u"Selection"] = &selection;
  site_.items[u"ActiveDocument"] = &document;
  ASSERT_EQ(engine_->AddNamedItem(u"Selection", SCRIPTITEM_ISVISIBLE), S_OK);
  ASSERT_EQ(engine_->AddNamedItem(u"ActiveDocument", SCRIPTITEM_ISVISIBLE), S_OK);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  const struct {
    std::u16string statement;
    const char16_t* call;
  } cases[] = {
      // The statements as the recording's builders write them ...
      {take(pvScriptCallStatement(u"Selection.MoveLeft", u"1", false, u"pvExtend")), u"MoveLeft(1)"},
      {take(pvScriptCallStatement(u"Selection.EndKey", u"1, 1", false, u"pvDocument, pvExtend")), u"EndKey(1,1)"},
      {take(pvScriptCallStatement(u"ActiveDocument.ScrollToSelection", nullptr, false, nullptr)),
       u"ScrollToSelection()"},
      {take(pvScriptCallWithString(u"Selection.InsertElement", u"para", true)), u"InsertElement(para)"},
      {take(pvScriptCallWithString(u"Selection.TypeText", u"say \"hi\"", true)), u"TypeText(say \"hi\")"},
      {take(pvScriptCallWithString(u"Selection.TypeText", u"A&B <c>", true)), u"TypeText(A&B <c>)"},
      {take(pvScriptCallWithString(u"Selection.TypeText", u"x\r\ny", true)), u"TypeText(x\r\ny)"},
      {take(pvScriptCallWithString(u"Selection.TypeText", u"\n\n", true)), u"TypeText(\n\n)"},
      {take(pvScriptCallStatement(u"Selection.TypeText", u"<>", true, nullptr)), u"TypeText(<>)"},
      // ... and the forms of the assignments, the NS forms and argument lists.
      {u"Selection.ContainerName = \"para\"", u"ContainerName()=para"},
      {u"Selection.ElementAttribute(\"id\", \"sec\", 0) = \"a\"+chr(38)+\"1\"", u"ElementAttribute(id,sec,0)=a&1"},
      {u"Selection.InsertElementNS \"urn:x\", \"para\"", u"InsertElementNS(urn:x,para)"},
      {u"Selection.ContainerNameNS = \"{urn:x}para\"", u"ContainerNameNS()={urn:x}para"},
      {u"Selection.ElementAttributeNS(\"\", \"id\", \"urn:x\", \"sec\", 0) = \"a1\"",
       u"ElementAttributeNS(,id,urn:x,sec,0)=a1"},
      {u"Selection.FindNext \"para\", true, 3", u"FindNext(para,True,3)"},
      {u"ActiveDocument.Undo", u"Undo()"},
      {u"ActiveDocument.Redo 'the engine's own statement", u"Redo()"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(pvToUtf8(c.statement));
    log.clear();
    EXPECT_EQ(Parse(c.statement), S_OK);
    // One statement must cause exactly one call, so an extra property read before a put would be
    // noticed. The check also guards log[0].
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(pvToUtf8(log[0]), pvToUtf8(c.call));
  }
  EXPECT_TRUE(site_.errors.empty());
  StopEngine();
  EXPECT_EQ(selection.count, 0u);
  EXPECT_EQ(document.count, 0u);
  StartEngine();
}

}  // namespace

namespace {

// The host calls the script's Subs and Functions by name, as a form runs its handlers.
TEST_F(VbEngineTest, TheScriptDispatchCallsProceduresByName) {
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  ASSERT_EQ(Parse(u"Function Twice(n)\n  Twice = n * 2\nEnd Function\nSub Fails()\n  Err.Raise 5\nEnd Sub\n"
                  u"Dim notAProcedure"),
            S_OK);
  PVComPtr<IDispatch> globals;
  ASSERT_EQ(engine_->GetScriptDispatch(nullptr, globals.Put()), S_OK);
  // Takes the name by value because GetIDsOfNames wants a writable buffer. Its own check expects
  // every lookup to succeed, also for the plain variable and after Close; only the Invoke that
  // follows may fail.
  const auto idOf = [&](std::u16string name) {
    LPOLESTR names[] = {name.data()};
    DISPID id = 0;
    EXPECT_EQ(globals->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
    return id;
  };
  VARIANT argument = pvVariantLong(21);
  DISPPARAMS one{&argument, nullptr, 1, 0};
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(globals->Invoke(idOf(u"TWICE"), IID_NULL, 0, DISPATCH_METHOD, &one, &result, nullptr, nullptr), S_OK);
  // The argument is a Long, so 21 * 2 stays a Long, although 42 would fit an Integer.
  EXPECT_EQ(result.vt, VT_I4);
  EXPECT_EQ(result.lVal, 42);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  EXPECT_EQ(globals->Invoke(idOf(u"Fails"), IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
            DISP_E_EXCEPTION);
  EXPECT_EQ(site_.errors.size(), 1u) << "reported to the site";
  EXPECT_EQ(globals->Invoke(idOf(u"notAProcedure"), IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND);
  // The test still holds the dispatch object here, so it must outlast the closing and refuse
  // further calls with an error code.
  engine_->Close();
  EXPECT_EQ(globals->Invoke(idOf(u"Twice"), IID_NULL, 0, DISPATCH_METHOD, &one, &result, nullptr, nullptr),
            E_UNEXPECTED)
      << "the engine is closed";
}

}  // namespace
