/*
 * Drives the JScript engine through its COM interfaces and checks what scripts log, which errors
 * the site records and whether references come back. The fixture prepares an engine that isn't
 * connected yet, with a Host item; a test puts further objects in site_.items, names them to the
 * engine and connects it so that text runs. Output returns through Host.Log into log_, and
 * failures through OnScriptError into site_.errors. Script objects local to a test are gone before
 * TearDown runs, so the tests that add them call Close themselves while the objects still exist.
 */
#include "platform/com/pvenumvariant.h"
#include "platform/com/pvsafearray.h"
#include "platform/com/pvtypelib.h"
#include "platform/script/tests/pvscripttestobjects.h"
#include "platform/text/pvutf.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// An engine on a recording site with a Host item of test-written members,
// whose Log(text) collects what the script reports.
class JScriptTest : public PVScriptEngineTest {
protected:
  void SetUp() override {
    PVScriptEngineTest::SetUp();
    // The class can be created by its id only after the base SetUp has registered the engines.
    ASSERT_EQ(CoCreateInstance(CLSID_JScript, nullptr, CLSCTX_INPROC_SERVER, IID_IActiveScript, engine_.PutVoid()), S_OK);
    ASSERT_EQ(engine_->QueryInterface(IID_IActiveScriptParse, parse_.PutVoid()), S_OK);
    host_.Add(u"Log", [this](WORD flags, DISPPARAMS& params, VARIANT*) {
      if (!(flags & DISPATCH_METHOD) || params.cArgs != 1) return DISP_E_MEMBERNOTFOUND;
      VARIANT text;
      VariantInit(&text);
      VariantChangeType(&text, &params.rgvarg[0], VARIANT_ALPHABOOL, VT_BSTR);
      log_.emplace_back(pvBstrView(text.bstrVal));
      VariantClear(&text);
      return S_OK;
    });
    site_.items[u"Host"] = &host_;
    ASSERT_EQ(parse_->InitNew(), S_OK);
    ASSERT_EQ(engine_->SetScriptSite(&site_), S_OK);
    // The engine is left unconnected, so each test can still add items or type libraries and
    // decides itself when text starts to run.
    ASSERT_EQ(engine_->AddNamedItem(u"Host", SCRIPTITEM_ISVISIBLE), S_OK);
  }
  void TearDown() override {
    parse_.Reset();
    // engine_ is empty if SetUp failed before creating it. After a test that closed the engine
    // itself this is a second Close, whose result is ignored.
    if (engine_) engine_->Close();
    engine_.Reset();
    // The count is read only after the last engine pointer is dropped; any earlier, references the
    // engine still holds would count as lost.
    EXPECT_EQ(host_.count, 0u) << "every reference the scripts took is given back";
    PVScriptEngineTest::TearDown();
  }
  HRESULT Parse(std::u16string_view text) {
    // The copy supplies the terminating null, which a string_view doesn't promise. With no flags
    // set, the text is run as statements and isn't kept for a restart.
    return parse_->ParseScriptText(std::u16string(text).c_str(), nullptr, nullptr, nullptr, 0, 0, 0, nullptr, nullptr);
  }

  // Members are destroyed in reverse order, so by itself engine_ would outlive site_ and host_,
  // which it calls. The Reset in TearDown prevents that.
  PVComPtr<IActiveScript> engine_;
  PVComPtr<IActiveScriptParse> parse_;
  PVRecordingSite site_;
  PVFakeDispatch host_;
  std::vector<std::u16string> log_;
};

TEST_F(JScriptTest, TextParsedBeforeTheStartRunsWhenConnected) {
  EXPECT_EQ(Parse(u"Host.Log('ran');"), S_OK);
  // Parsing accepts the text but only queues it: the log stays empty until the engine is
  // connected.
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  EXPECT_EQ(log_, std::vector<std::u16string>{u"ran"});
  // The site hears of INITIALIZED as well, though the test itself asks only for CONNECTED.
  EXPECT_EQ(site_.states, (std::vector<SCRIPTSTATE>{SCRIPTSTATE_INITIALIZED, SCRIPTSTATE_CONNECTED}));
}

TEST_F(JScriptTest, ScriptsCallPropertiesMethodsAndTheDefaultMember) {
  PVFakeDispatch object;
  LONG width = 7;
  object.Add(u"Width", [&](WORD flags, DISPPARAMS& params, VARIANT* result) {
    if (flags & DISPATCH_PROPERTYPUT) {
      // A property put carries the new value in rgvarg[0], marked by the single named argument
      // DISPID_PROPERTYPUT.
      EXPECT_EQ(params.cNamedArgs, 1u);
      EXPECT_EQ(params.rgdispidNamedArgs[0], DISPID_PROPERTYPUT);
      // Reading lVal directly relies on the engine sending the whole number 42 as a 32-bit
      // integer; as a double it would leave some other number in width and fail the check below.
      width = params.rgvarg[0].lVal;
      return S_OK;
    }
    if (!(flags & DISPATCH_PROPERTYGET) || params.cArgs != 0) return DISP_E_MEMBERNOTFOUND;
    *result = pvVariantLong(width);
    return S_OK;
  });
  object.Add(u"Join", [](WORD flags, DISPPARAMS& params, VARIANT* result) {
    // A method: no property read without its arguments.
    if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
    if (params.cArgs != 2) return DISP_E_BADPARAMCOUNT;
    // The arguments come last first.
    *result = pvTestString(std::u16string(pvBstrView(params.rgvarg[1].bstrVal)) + u"-" +
                           pvFromUtf8(std::to_string(params.rgvarg[0].lVal)));
    return S_OK;
  });
  // Obj(4) reaches DISPID 0 and yields 4 * 1.5 = 6. The -1 would show up in the log if the
  // argument got lost on the way.
  object.SetDefault([](WORD, DISPPARAMS& params, VARIANT* result) {
    *result = pvVariantDouble(params.cArgs == 1 ? params.rgvarg[0].lVal * 1.5 : -1);
    return S_OK;
  });
  site_.items[u"Obj"] = &object;
  ASSERT_EQ(engine_->AddNamedItem(u"Obj", SCRIPTITEM_ISVISIBLE), S_OK);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  // Width is logged as 7 and then set to 7 * 6 = 42. The in operator follows the object's own name
  // lookup, which knows Width but not Height.
  EXPECT_EQ(Parse(u"Host.Log(Obj.Width); Obj.Width = Obj.Width * 6; Host.Log(Obj.Join('a', 3));"
                  u"Host.Log(Obj(4)); Host.Log('Width' in Obj); Host.Log('Height' in Obj);"),
            S_OK);
  EXPECT_EQ(width, 42);
  EXPECT_EQ(log_, (std::vector<std::u16string>{u"7", u"a-3", u"6", u"True", u"False"}));
  EXPECT_TRUE(site_.errors.empty());
  engine_->Close();
  EXPECT_EQ(object.count, 0u);
}

TEST_F(JScriptTest, VBArrayOpensASafeArray) {
  // The arguments are the lower bound and the number of elements, so the valid indexes are 1 to 3,
  // not 0 to 2.
  SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 1, 3);
  for (LONG i = 1; i <= 3; ++i) {
    VARIANT value = i == 2 ? pvTestString(u"two") : pvVariantLong(i * 10);
    SafeArrayPutElement(array, &i, &value);
    // SafeArrayPutElement stores a copy, so value, and the string in the second round, is still
    // this loop's to free.
    VariantClear(&value);
  }
  PVFakeDispatch object;
  object.Add(u"Items", [&](WORD, DISPPARAMS&, VARIANT* result) {
    result->vt = VT_ARRAY | VT_VARIANT;
    // The script gets a copy of its own, which lets the test destroy the original later without
    // regard to what the engine did with it.
    return SafeArrayCopy(array, &result->parray);
  });
  site_.items[u"Obj"] = &object;
  ASSERT_EQ(engine_->AddNamedItem(u"Obj", SCRIPTITEM_ISVISIBLE), S_OK);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  // getItem counts by the array's own bounds: with a lower bound of 1, index 2 is the middle
  // element, "two".
  EXPECT_EQ(Parse(u"var a = new VBArray(Obj.Items); Host.Log(a.toArray().join(',')); Host.Log(a.lbound());"
                  u"Host.Log(a.ubound(1)); Host.Log(a.getItem(2)); Host.Log(a.dimensions());"),
            S_OK);
  EXPECT_EQ(log_, (std::vector<std::u16string>{u"10,two,30", u"1", u"3", u"two", u"1"}));
  EXPECT_TRUE(site_.errors.empty());
  SafeArrayDestroy(array);
  engine_->Close();
}

TEST_F(JScriptTest, HandlersRunWhenTheirItemFiresTheEventWhileConnected) {
  PVFakeButton button;
  // PVFakeButton inherits IUnknown along several paths, so the conversion needs a base named
  // explicitly; without the cast it would be ambiguous.
  site_.items[u"Button1"] = static_cast<PVFakeDispatch*>(&button);
  // SCRIPTITEM_ISSOURCE tells the engine that the item fires events; the handler below depends on
  // it.
  ASSERT_EQ(engine_->AddNamedItem(u"Button1", SCRIPTITEM_ISVISIBLE | SCRIPTITEM_ISSOURCE), S_OK);
  // The Button1::Click form ties the function to the item's event of that name, which the engine
  // has to match with id 7 through the button's type info.
  ASSERT_EQ(Parse(u"var clicks = 0;\nfunction Button1::Click() {\n  Host.Log('click ' + ++clicks);\n}\n"), S_OK);
  button.events.Fire(7);
  EXPECT_TRUE(log_.empty()) << "not connected yet";
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  EXPECT_EQ(button.events.SinkCount(), 1u);
  button.events.Fire(7);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_DISCONNECTED), S_OK);
  button.events.Fire(7);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  button.events.Fire(7);
  // Of the four firings, only the second and fourth find the engine connected. The counter reaches
  // 2, so disconnecting stops the events but keeps the script's variables.
  EXPECT_EQ(log_, (std::vector<std::u16string>{u"click 1", u"click 2"}));
  engine_->Close();
  // Close must also withdraw the sink; a connection left behind would hold a reference into a
  // finished engine.
  EXPECT_EQ(button.events.SinkCount(), 0u);
  EXPECT_EQ(button.count, 0u);
}

TEST_F(JScriptTest, ErrorsCarryLinesAndColumnsOfTheAuthorsText) {
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  // The handler's "::" is rewritten at the same length: the column still matches.
  EXPECT_NE(Parse(u"function Button1::Click() {\n  var x = (1 +;\n}"), S_OK);
  ASSERT_EQ(site_.errors.size(), 1u);
  EXPECT_EQ(site_.errors[0].line, 1u);
  EXPECT_EQ(site_.errors[0].column, 14);
  EXPECT_EQ(site_.errors[0].sourceLine, u"  var x = (1 +;");
  EXPECT_NE(site_.errors[0].description.find(u"SyntaxError"), std::u16string::npos);

  EXPECT_NE(Parse(u"var a = 1;\n\n    undefinedFunction(a);"), S_OK);
  ASSERT_EQ(site_.errors.size(), 2u);
  EXPECT_EQ(site_.errors[1].line, 2u);
  EXPECT_EQ(site_.errors[1].column, 4);
  EXPECT_NE(site_.errors[1].description.find(u"undefinedFunction"), std::u16string::npos);
}

TEST_F(JScriptTest, AScriptThatThrowsFromInsideAComCallIntoTheSameHeap) {
  PVFakeDispatch object;
  // The call nests: script, CallBack, the engine's global object, and then fails() in the same
  // engine. The exception can't pass through the COM call as such and has to cross it as an
  // HRESULT.
  object.Add(u"CallBack", [&](WORD, DISPPARAMS&, VARIANT* result) {
    // The object calls the script's own function, which throws.
    PVComPtr<IDispatch> globals;
    EXPECT_EQ(engine_->GetScriptDispatch(nullptr, globals.Put()), S_OK);
    std::u16string name = u"fails";
    LPOLESTR names[] = {name.data()};
    DISPID id = 0;
    globals->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    const HRESULT hr = globals->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &none, result, nullptr, nullptr);
    // Handing the failure on is what makes Obj.CallBack() throw in the outer script.
    return FAILED(hr) ? hr : S_OK;
  });
  site_.items[u"Obj"] = &object;
  ASSERT_EQ(engine_->AddNamedItem(u"Obj", SCRIPTITEM_ISVISIBLE), S_OK);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  EXPECT_NE(Parse(u"function fails() { throw new Error('inner'); }\n"
                  u"try { Obj.CallBack(); } catch (e) { Host.Log('caught ' + e.number); }\n"
                  u"Obj.CallBack();"),
            S_OK);
  ASSERT_EQ(log_.size(), 1u);
  // The fake fills in no exception record, so the catch block sees just the HRESULT of the inner
  // Invoke as the error's number.
  EXPECT_EQ(log_[0], u"caught " + pvFromUtf8(std::to_string(DISP_E_EXCEPTION)));
  // CallBack runs twice, and both times the inner error is reported where it leaves the engine,
  // even though the script catches the first. The second call is not caught and adds the outer
  // error: 2 + 1 = 3.
  ASSERT_EQ(site_.errors.size(), 3u) << "the inner error twice, then the outer one";
  EXPECT_NE(site_.errors[0].description.find(u"inner"), std::u16string::npos);
  EXPECT_EQ(site_.errors[2].line, 2u);
  engine_->Close();
}

TEST_F(JScriptTest, ARunawayLoopEndsOnAnInterruptRequestFromAnotherThread) {
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  // The helper thread must be started first, since Parse doesn't return until something stops the
  // loop.
  std::thread interrupter = pvInterruptOnceRunning(*engine_.Get());
  EXPECT_EQ(Parse(u"while (true) {}"), E_ABORT);
  // The thread uses the engine by reference and must be finished before the test lets go of it.
  interrupter.join();
  EXPECT_TRUE(site_.errors.empty()) << "a stop that was asked for is no error";
  // The interrupt ends only the run it met: neither the request nor the abort may stick to the
  // engine.
  EXPECT_EQ(Parse(u"Host.Log('again');"), S_OK) << "the next entry runs";
  EXPECT_EQ(log_.size(), 1u);
}

TEST_F(JScriptTest, ARunawayLoopEndsWhenItsTimeBudgetIsSpent) {
  // Sets the limit to one second for this test; its destructor ends that, even when an ASSERT
  // leaves early.
  PVOneSecondScriptBudget budget;
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_NE(Parse(u"while (true) {}"), S_OK);
  // Five seconds leave a slow machine ample room over the budget of one, while a loop that nobody
  // stops would never get here.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  // Headless, the question is answered with Stop.
  ASSERT_EQ(budget.headless.shown().size(), 1u);
  ASSERT_EQ(site_.errors.size(), 1u);
  // The message names the limit in force, which shows that the setting of 1 was the one applied.
  EXPECT_NE(site_.errors[0].description.find(u"1 seconds"), std::u16string::npos);
}

// A single built-in call that would run for minutes (a regexp's backtracking,
// an Array method over a length of billions) ends at the budget too.
TEST_F(JScriptTest, ABuiltInCallEndsWhenItsTimeBudgetIsSpent) {
  // Each text spends its time inside one built-in call rather than in a script loop, so checking
  // the clock only between statements would not end it. In the regexps, each further "a" about
  // doubles the ways to split the run before the missing "b" is noticed.
  const char16_t* const kCalls[] = {
      u"x = /(a+)+b/.test('aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa');",
      u"x = 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'.replace(/(a+)+b/g, 'x');",
      u"x = new Array(2147483648); x.join('ab');",
      u"x = new Array(2147483647); x.sort();",
      u"x = new Array(2147483648); x.forEach(function () {});",
      u"x = new Array(2147483648); x.reverse();",
      u"x = JSON.stringify(new Array(2147483648));",
  };
  PVOneSecondScriptBudget budget;
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  for (const char16_t* call : kCalls) {
    SCOPED_TRACE(pvToUtf8(call));
    // Questions and errors add up over the loop, so each round compares with the counts taken just
    // before its call.
    const std::size_t asked = budget.headless.shown().size();
    const std::size_t reported = site_.errors.size();
    EXPECT_NE(Parse(call), S_OK);
    EXPECT_EQ(budget.headless.shown().size(), asked + 1) << "the question, answered with Stop headless";
    ASSERT_EQ(site_.errors.size(), reported + 1);
    EXPECT_NE(site_.errors.back().description.find(u"1 seconds"), std::u16string::npos)
        << pvToUtf8(site_.errors.back().description);
  }
  // After all those stops the same engine must still take and run new text.
  EXPECT_EQ(Parse(u"Host.Log('again');"), S_OK) << "the next entry runs";
  EXPECT_EQ(log_, std::vector<std::u16string>{u"again"});
}

TEST_F(JScriptTest, ObjectsComeOnlyFromTheClassRegistry) {
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  // The test's registry holds no such class, so creating it fails with CO_E_CLASSSTRING, and the
  // file path given to GetObject fails with MK_E_UNAVAILABLE. typeof on an undeclared name doesn't
  // throw but gives "undefined", here twice in a row.
  EXPECT_EQ(Parse(u"try { new ActiveXObject('Scripting.FileSystemObject'); } catch (e) { Host.Log(e.number); }\n"
                  u"try { GetObject('/etc/passwd'); } catch (e) { Host.Log(e.number); }\n"
                  u"Host.Log(typeof require + typeof process);"),
            S_OK);
  EXPECT_EQ(log_, (std::vector<std::u16string>{pvFromUtf8(std::to_string(CO_E_CLASSSTRING)), pvFromUtf8(std::to_string(MK_E_UNAVAILABLE)),
                                               u"undefinedundefined"}));
}

TEST_F(JScriptTest, ConditionalCompilationCommentsAreComments) {
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  // The whole block counts as an ordinary comment, so "hidden" must not be logged.
  EXPECT_EQ(Parse(u"/*@cc_on Host.Log('hidden'); @*/ Host.Log('shown');"), S_OK);
  EXPECT_EQ(log_, std::vector<std::u16string>{u"shown"});
  // Outside a comment the directive isn't accepted: the text fails and reports one error.
  EXPECT_NE(Parse(u"@if (true) Host.Log(1); @end"), S_OK);
  EXPECT_EQ(site_.errors.size(), 1u);
}

}  // namespace

namespace {

TEST_F(JScriptTest, MembersOfAGlobalMembersItemResolveAsGlobals) {
  PVFakeDispatch application;
  LONG count = 3;
  application.Add(u"Count", [&](WORD flags, DISPPARAMS& params, VARIANT* result) {
    if (flags & DISPATCH_PROPERTYPUT) return count = params.rgvarg[0].lVal, S_OK;
    return *result = pvVariantLong(count), S_OK;
  });
  site_.items[u"Application"] = &application;
  // SCRIPTITEM_GLOBALMEMBERS lets scripts use the item's members without naming it, while the
  // item's own name keeps working.
  ASSERT_EQ(engine_->AddNamedItem(u"Application", SCRIPTITEM_ISVISIBLE | SCRIPTITEM_GLOBALMEMBERS), S_OK);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  // Count is read as 3, so the assignment puts 2 * 3 + 2 = 8 into the item rather than into a new
  // script variable of that name. The item doesn't know undeclared, which therefore becomes an
  // ordinary global.
  EXPECT_EQ(Parse(u"var own = 2; function twice(x) { return 2 * x; }\n"
                  u"Count = twice(Count) + own; undeclared = 1;\n"
                  u"Host.Log(Count + ' ' + Application.Count + ' ' + own + ' ' + undeclared + ' ' + typeof Nothing);"),
            S_OK);
  EXPECT_TRUE(site_.errors.empty()) << (site_.errors.empty() ? "" : pvToUtf8(site_.errors[0].description));
  EXPECT_EQ(count, 8);
  EXPECT_EQ(log_, std::vector<std::u16string>{u"8 8 2 1 undefined"});
  engine_->Close();
  EXPECT_EQ(application.count, 0u);
}

// A collection of three numbers, walked by its DISPID_NEWENUM member.
TEST_F(JScriptTest, EnumeratorWalksACollection) {
  // numbers keeps a reference to items, so items is declared first and destroyed last.
  PVNumberEnum items;
  PVFakeCollection numbers(items);
  site_.items[u"Numbers"] = &numbers;
  ASSERT_EQ(engine_->AddNamedItem(u"Numbers", SCRIPTITEM_ISVISIBLE), S_OK);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  EXPECT_EQ(Parse(u"var sum = 0; for (var e = new Enumerator(Numbers); !e.atEnd(); e.moveNext()) sum += e.item();\n"
                  u"Host.Log(sum);"),
            S_OK);
  // 10 + 20 + 30 = 60; a skipped or repeated element would change the sum.
  EXPECT_EQ(log_, std::vector<std::u16string>{u"60"});
  engine_->Close();
  // The enumerator is handed out with a reference of its own, so its count is checked apart from
  // the collection's.
  EXPECT_EQ(items.count, 0u);
  EXPECT_EQ(numbers.count, 0u);
}

TEST_F(JScriptTest, ValuesCrossBothWays) {
  PVFakeDispatch object;
  VARIANT kept;
  VariantInit(&kept);
  object.Add(u"Echo", [&](WORD flags, DISPPARAMS& params, VARIANT* result) {
    if (!(flags & DISPATCH_METHOD) || params.cArgs != 1) return DISP_E_MEMBERNOTFOUND;
    // Only the latest argument is kept, so after the script kept holds what the final Echo call
    // received.
    VariantClear(&kept);
    VariantCopy(&kept, &params.rgvarg[0]);
    return VariantCopy(result, &params.rgvarg[0]);
  });
  object.Add(u"Money", [](WORD, DISPPARAMS&, VARIANT* result) {
    result->vt = VT_CY;
    // VT_CY is an integer scaled by 10,000, so 123456 stands for 12.3456.
    result->cyVal.int64 = 123456;  // 12.3456
    return S_OK;
  });
  site_.items[u"Obj"] = &object;
  ASSERT_EQ(engine_->AddNamedItem(u"Obj", SCRIPTITEM_ISVISIBLE), S_OK);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  EXPECT_EQ(Parse(u"var d = Obj.Echo(new Date(2021, 5, 30, 13, 45, 10));\n"
                  u"Host.Log([d.getFullYear(), d.getMonth(), d.getDate(), d.getHours(), d.getMinutes(), d.getSeconds()].join());\n"
                  u"Host.Log([Obj.Echo(null), Obj.Echo(undefined), Obj.Echo(2.5), Obj.Echo(-7), Obj.Echo(true), Obj.Money].join('|'));\n"
                  u"Host.Log(Obj.Echo(Obj) === null);"),
            S_OK);
  EXPECT_TRUE(site_.errors.empty()) << (site_.errors.empty() ? "" : pvToUtf8(site_.errors[0].description));
  // Script months count from 0, so 5 is June, and it has to come back as 5. join() writes null and
  // undefined as empty text, which leaves the two bars before 2.5.
  EXPECT_EQ(log_, (std::vector<std::u16string>{u"2021,5,30,13,45,10", u"||2.5|-7|true|12.3456", u"False"}));
  EXPECT_EQ(kept.vt, VT_DISPATCH);
  // The last Echo was given Obj itself, so kept holds a reference to object; without this the
  // count could not reach 0 at the end.
  VariantClear(&kept);
  VARIANT value;
  // SCRIPTTEXT_ISEXPRESSION has the text evaluated and its value returned through the result
  // pointer. The whole number 42 comes back as VT_I4, not as a double.
  EXPECT_EQ(parse_->ParseScriptText(u"6 * 7", nullptr, nullptr, nullptr, 0, 0, SCRIPTTEXT_ISEXPRESSION, &value, nullptr),
            S_OK);
  EXPECT_EQ(value.vt, VT_I4);
  EXPECT_EQ(value.lVal, 42);
  engine_->Close();
  EXPECT_EQ(object.count, 0u);
}

TEST_F(JScriptTest, TheConstantsOfAnAddedTypeLibraryAreReadOnlyGlobals) {
  pvRegisterConstantsLibrary();
  PVFakeDispatch application;
  site_.items[u"Application"] = &application;
  // The library is named by id and version, so it must be registered first, and it is added before
  // the engine starts.
  ASSERT_EQ(engine_->AddTypeLib(kConstantsLibrary.libid, 1, 0, 0), S_OK);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  // In ordinary code the assignment is dropped without an error, so pvExtend still reads 1
  // afterwards.
  EXPECT_EQ(Parse(u"Host.Log(pvExtend + ' ' + pvMove); pvExtend = 2; Host.Log(pvExtend);"), S_OK);
  EXPECT_TRUE(site_.errors.empty());
  EXPECT_NE(Parse(u"(function () { 'use strict'; pvExtend = 3; })();"), S_OK) << "strict code is told";
  ASSERT_EQ(site_.errors.size(), 1u);
  EXPECT_NE(site_.errors[0].description.find(u"TypeError"), std::u16string::npos)
      << pvToUtf8(site_.errors[0].description);
  // Behind the global members of an item, and again after a restart.
  ASSERT_EQ(engine_->AddNamedItem(u"Application", SCRIPTITEM_ISVISIBLE | SCRIPTITEM_GLOBALMEMBERS), S_OK);
  // The restart must bring the constants back by itself, since AddTypeLib isn't called again, and
  // now with a global members item present as well.
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_INITIALIZED), S_OK);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  EXPECT_EQ(Parse(u"pvExtend = 4; Host.Log(pvExtend);"), S_OK);
  EXPECT_NE(Parse(u"(function () { 'use strict'; pvExtend = 5; })();"), S_OK);
  // The site keeps its records over the restart: one error from before it and one from after.
  EXPECT_EQ(site_.errors.size(), 2u);
  EXPECT_EQ(log_, (std::vector<std::u16string>{u"1 0", u"1", u"1"}));
  engine_->Close();
  EXPECT_EQ(application.count, 0u);
}

// An object whose every call fails with an exception record of its own code.
class RaisingDispatch : public PVFakeDispatch {
public:
  // Differs from the DISP_E_EXCEPTION that Invoke returns, so a test can tell which of the two
  // codes reaches the script.
  static constexpr SCODE kOwnCode = static_cast<SCODE>(0x80040201);
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO* exception, UINT*) override {
    if (result) VariantInit(result);
    if (exception) {
      *exception = EXCEPINFO{};
      exception->scode = kOwnCode;
      // The string goes to the caller along with the record, and the caller frees it.
      exception->bstrDescription = pvAllocBstr(u"own failure");
    }
    return DISP_E_EXCEPTION;
  }
};

TEST_F(JScriptTest, ObjectsAreObjectsAndErrorsCarryTheLanguagesNumbersAndDescriptions) {
  host_.Add(u"Fail", [](WORD, DISPPARAMS&, VARIANT*) { return E_FAIL; });
  RaisingDispatch raising;
  // Only the name is needed, so that the lookup succeeds. Invoke is overridden and never reaches
  // the empty function.
  raising.Add(u"Go", nullptr);
  site_.items[u"Raising"] = &raising;
  ASSERT_EQ(engine_->AddNamedItem(u"Raising", SCRIPTITEM_ISVISIBLE), S_OK);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  struct Case {
    const char16_t* script;
    const char16_t* logged;
  };
  // The large negative numbers are error numbers added to 0x800A0000 and read as signed:
  // -2146823281 is 0x800A138F, which is 5007 in the low 16 bits. Likewise -2147467259 is E_FAIL.
  // In the last case ">>> 0" makes the number unsigned, so that it prints as 80040201.
  const Case cases[] = {
      {u"Host.Log(typeof Host + ' ' + (typeof Host == 'object') + ' ' + typeof Host.Log)", u"object true function"},
      {u"Host.Log(ScriptEngine() + ' ' + ScriptEngineMajorVersion() + '.' + ScriptEngineMinorVersion() + ' ' +"
       u" typeof ScriptEngineBuildVersion())",
       u"JScript 5.8 number"},
      {u"try { null.x } catch (e) { Host.Log(e.number + ' ' + (e.description == e.message) + ' ' +"
       u" (e.description.length > 0)) }",
       u"-2146823281 true true"},
      {u"try { noSuchName } catch (e) { Host.Log(e.number + ' ' + e.description) }",
       u"-2146823279 identifier 'noSuchName' undefined"},
      {u"try { new Array(-1) } catch (e) { Host.Log(e.name + ' ' + e.number) }", u"RangeError -2146823259"},
      {u"try { throw new Error('mine') } catch (e) { Host.Log(e.number + ' ' + e.description) }",
       u"-2146823266 mine"},
      {u"var e = new TypeError('t'); e.number = 7; Host.Log(e.number)", u"7"},
      {u"try { Host.Fail() } catch (e) { Host.Log('' + (e.number == -2147467259)) }", u"true"},
      {u"try { Raising.Go() } catch (e) { Host.Log((e.number >>> 0).toString(16) + ' ' + e.description) }",
       u"80040201 own failure"},
  };
  // The cases share one engine, so script variables carry over from one to the next; only the log
  // is cleared.
  for (const Case& c : cases) {
    log_.clear();
    EXPECT_EQ(Parse(c.script), S_OK) << pvToUtf8(c.script);
    EXPECT_EQ(log_, std::vector<std::u16string>{c.logged}) << pvToUtf8(c.script);
  }
  EXPECT_TRUE(site_.errors.empty());
  // The raising object goes with this test.
  engine_->Close();
  EXPECT_EQ(raising.count, 0u);
}

TEST_F(JScriptTest, BackToInitializedKeepsOnlyPersistentText) {
  // SCRIPTTEXT_ISPERSISTENT keeps the text with the engine, to run again at each start.
  ASSERT_EQ(parse_->ParseScriptText(u"Host.Log('persistent');", nullptr, nullptr, nullptr, 0, 0,
                                    SCRIPTTEXT_ISPERSISTENT, nullptr, nullptr),
            S_OK);
  ASSERT_EQ(Parse(u"Host.Log('once');"), S_OK);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_INITIALIZED), S_OK);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  // The first connection runs both texts in the order they were parsed. Going back to INITIALIZED
  // drops the plain one, so the second connection adds only "persistent".
  EXPECT_EQ(log_, (std::vector<std::u16string>{u"persistent", u"once", u"persistent"}));
}

}  // namespace
