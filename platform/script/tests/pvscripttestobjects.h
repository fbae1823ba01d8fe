/*
 * Supplies the objects that script engine tests run against: dispatch objects built from
 * functions, a site that records, an event source, an enumerator and a small type library. A test
 * puts its objects in the site's items, names them to the engine and connects it; the engine then
 * fetches them through GetItemInfo and calls them through Invoke. The COM objects here count
 * references without deleting themselves, so they must outlive the engine's use of them, and a
 * count of zero after Close shows that the references came back. The fixture has to install its
 * class registry before an engine can be created.
 */
#pragma once

#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvconnectionpoint.h"
#include "platform/com/pvenumvariant.h"
#include "platform/com/pvtypelib.h"
#include "platform/com/pvtypelibdata.h"
#include "platform/registry/pvregistry.h"
#include "platform/script/pvactivescript.h"
#include "platform/script/pvscriptengines.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "base/pvrc/pvrc.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <map>
#include <string>
#include <thread>
#include <vector>

// A dispatch object whose members the test writes as functions: a name's
// id is its place in the table plus one; DISPID 0 is the default member.
class PVFakeDispatch : public IDispatch {
public:
  using Member = std::function<HRESULT(WORD flags, DISPPARAMS& params, VARIANT* result)>;

  // The order of the calls fixes the ids: the first member added answers to 1, the second to 2.
  // Duplicate names are not refused, and a lookup finds the earlier one.
  void Add(std::u16string name, Member member) { members_.push_back({std::move(name), std::move(member)}); }
  void SetDefault(Member member) { default_ = std::move(member); }

  HRESULT QueryInterface(REFIID riid, void** object) override {
    *object = nullptr;
    // The out pointer is already null here, so a refused interface leaves the caller nothing to
    // release.
    if (riid != IID_IUnknown && riid != IID_IDispatch) return E_NOINTERFACE;
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count; }
  // Reaching zero frees nothing. One Release too many wraps the unsigned count, so a test that
  // compares it with 0 notices that too.
  ULONG Release() override { return --count; }
  HRESULT GetTypeInfoCount(UINT* n) override { return *n = 0, S_OK; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override {
    // The comparison is exact, so "Width" and "width" are different names here. Only names[0] is
    // looked up, without any argument names that follow it.
    for (std::size_t i = 0; i < members_.size(); ++i)
      if (members_[i].first == names[0]) return ids[0] = static_cast<DISPID>(i + 1), S_OK;
    return ids[0] = DISPID_UNKNOWN, DISP_E_UNKNOWNNAME;
  }
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*, UINT*) override {
    if (result) VariantInit(result);
    if (id == DISPID_VALUE) return default_ ? default_(flags, *params, result) : DISP_E_MEMBERNOTFOUND;
    // Ids start at 1: with two members, 1 and 2 pass and 3 is refused. Negative ids are refused
    // too, so a subclass that serves one must handle it before calling this.
    if (id < 1 || static_cast<std::size_t>(id) > members_.size()) return DISP_E_MEMBERNOTFOUND;
    return members_[static_cast<std::size_t>(id - 1)].second(flags, *params, result);
  }

  ULONG count = 0;  // the object lives on its test's stack: references are only counted

private:
  std::vector<std::pair<std::u16string, Member>> members_;
  Member default_;
};

// A site with named objects that records what the engine tells it.
class PVRecordingSite : public IActiveScriptSite {
public:
  // Line and column are kept as GetSourcePosition reports them, which the tests read as counting
  // from 0.
  struct Error {
    SCODE scode;
    ULONG line;
    LONG column;
    std::u16string description;
    std::u16string sourceLine;
  };

  HRESULT QueryInterface(REFIID riid, void** object) override {
    *object = nullptr;
    if (riid != IID_IUnknown && riid != IID_IActiveScriptSite) return E_NOINTERFACE;
    *object = static_cast<IActiveScriptSite*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count; }
  ULONG Release() override { return --count; }
  HRESULT GetLCID(LCID* locale) override { return *locale = 0, S_OK; }
  HRESULT GetItemInfo(LPCOLESTR name, DWORD, IUnknown** item, ITypeInfo** typeInfo) override {
    if (typeInfo) *typeInfo = nullptr;
    const auto found = items.find(name);
    if (found == items.end()) return *item = nullptr, E_UNEXPECTED;
    // The reference added here belongs to the caller. The map itself holds plain pointers that it
    // doesn't count.
    found->second->AddRef();
    *item = found->second;
    return S_OK;
  }
  HRESULT GetDocVersionString(BSTR*) override { return E_NOTIMPL; }
  HRESULT OnScriptTerminate(const VARIANT*, const EXCEPINFO*) override { return S_OK; }
  HRESULT OnStateChange(SCRIPTSTATE state) override { return states.push_back(state), S_OK; }
  HRESULT OnScriptError(IActiveScriptError* error) override {
    Error e{};
    DWORD context = 0;
    error->GetSourcePosition(&context, &e.line, &e.column);
    EXCEPINFO info{};
    error->GetExceptionInfo(&info);
    e.scode = info.scode;
    // The text is copied into the record before its BSTR is freed, so the entry stays valid after
    // the error object is gone.
    e.description = pvBstrView(info.bstrDescription);
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrSource);
    BSTR line = nullptr;
    error->GetSourceLineText(&line);
    e.sourceLine = pvBstrView(line);
    SysFreeString(line);
    errors.push_back(e);
    return S_OK;
  }
  HRESULT OnEnterScript() override { return ++entered, S_OK; }
  HRESULT OnLeaveScript() override { return S_OK; }

  // Borrowed pointers, keyed by the name given to AddNamedItem. An entry must be there by the time
  // the engine asks GetItemInfo for it, or the engine gets E_UNEXPECTED.
  std::map<std::u16string, IUnknown*> items;
  std::vector<SCRIPTSTATE> states;
  std::vector<Error> errors;
  int entered = 0;
  ULONG count = 0;
};

// The script engines registered in a class registry of the test's own.
class PVScriptEngineTest : public ::testing::Test {
protected:
  // The registry goes in before the engines are registered, so that the registrations land in the
  // test's own file. Derived fixtures must run this before they create an engine.
  void SetUp() override {
    pvSetClassRegistry(&registry_);
    ASSERT_EQ(pvRegisterScriptEngines(), S_OK);
  }
  void TearDown() override {
    // The engines are revoked while the test's registry is still installed; only then is the
    // registry detached and its file deleted. The process id in the file name keeps test processes
    // that run side by side apart.
    pvRevokeScriptEngines();
    pvSetClassRegistry(nullptr);
    std::remove(registry_.GetPath().c_str());
  }

  // Registrations are saved: the file is the test's own.
  PVRegistry registry_{::testing::TempDir() + "qn-script-registry-" + std::to_string(::getpid()) + ".dat"};
};

// A Log(text) member on the fake that adds its argument, as text, to the lines.
inline void pvAddLogMember(PVFakeDispatch& object, std::vector<std::string>& lines) {
  // The function holds a reference to lines, so the vector must live as long as scripts can call
  // the member.
  object.Add(u"Log", [&lines](WORD flags, DISPPARAMS& params, VARIANT*) {
    // A pure property read is refused, so only a call with exactly one argument adds a line.
    if (!(flags & DISPATCH_METHOD) || params.cArgs != 1) return DISP_E_MEMBERNOTFOUND;
    VARIANT text;
    VariantInit(&text);
    // VARIANT_ALPHABOOL turns booleans into "True" and "False"; without it they would arrive as
    // "-1" and "0".
    VariantChangeType(&text, &params.rgvarg[0], VARIANT_ALPHABOOL, VT_BSTR);
    lines.emplace_back(pvToUtf8(std::u16string(pvBstrView(text.bstrVal))));
    VariantClear(&text);
    return S_OK;
  });
}

// Runs the text in a new JScript engine over the site with the named items
// (the site's own) added, expecting it to parse and run.
inline void pvRunJScript(PVRecordingSite& site, std::initializer_list<const char16_t*> items, std::u16string_view text) {
  PVComPtr<IActiveScript> engine;
  // A failed ASSERT leaves only this helper; the test that called it goes on.
  ASSERT_EQ(CoCreateInstance(CLSID_JScript, nullptr, CLSCTX_INPROC_SERVER, IID_IActiveScript, engine.PutVoid()), S_OK);
  PVComPtr<IActiveScriptParse> parse;
  ASSERT_EQ(engine->QueryInterface(IID_IActiveScriptParse, parse.PutVoid()), S_OK);
  ASSERT_EQ(parse->InitNew(), S_OK);
  // Named items are resolved through this site, so their objects must be in site.items under the
  // same names.
  ASSERT_EQ(engine->SetScriptSite(&site), S_OK);
  for (const char16_t* item : items) ASSERT_EQ(engine->AddNamedItem(item, SCRIPTITEM_ISVISIBLE), S_OK);
  // Connecting before the parse makes the text run inside ParseScriptText, so the result checked
  // below covers the run as well as the syntax.
  ASSERT_EQ(engine->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  EXPECT_EQ(parse->ParseScriptText(std::u16string(text).c_str(), nullptr, nullptr, nullptr, 0, 0, 0, nullptr, nullptr),
            S_OK);
  parse.Reset();
  // Close makes the engine give back the site's objects, which the caller may destroy as soon as
  // this returns.
  engine->Close();
}

// The returned VARIANT owns its BSTR: the receiver has to clear it or pass it on as a result.
inline VARIANT pvTestString(std::u16string_view text) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_BSTR;
  v.bstrVal = pvAllocBstr(text);
  return v;
}

// A button whose class names its default source interface, with the event Click.
inline constexpr IID kButtonEvents = pvGuid("6D3A1F10-1111-4C2A-9E55-0A1B2C3D4E01");
// Click has the dispatch id 7, the number a test passes to events.Fire.
inline constexpr PVTlMember kButtonEventMembers[] = {{7, INVOKE_FUNC, u"Click", u"", u"void", u""}};
inline constexpr PVTlInterface kButtonInterfaces[] = {
    {u"IButton", pvGuid("6D3A1F10-1111-4C2A-9E55-0A1B2C3D4E02"), u"IDispatch", 0, u"", {}},
    {u"ButtonEvents", kButtonEvents, u"IDispatch", 0, u"", kButtonEventMembers}};
// IMPLTYPEFLAG_FDEFAULT alone marks the interface for calls; together with IMPLTYPEFLAG_FSOURCE it
// marks the one for events. An engine needs the second pair to find which interface its sink must
// serve.
inline constexpr PVTlImplType kButtonImplements[] = {{u"IButton", IMPLTYPEFLAG_FDEFAULT},
                                              {u"ButtonEvents", IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
inline constexpr PVTlCoclass kButtonClasses[] = {
    {u"Button", pvGuid("6D3A1F10-1111-4C2A-9E55-0A1B2C3D4E03"), 0, u"", kButtonImplements}};
inline constexpr PVTlLibrary kButtonLibrary = {u"ButtonLib", pvGuid("6D3A1F10-1111-4C2A-9E55-0A1B2C3D4E04"), 1, 0, 0, u"",
                                        kButtonInterfaces, kButtonClasses, {}};

// One object plays three parts: the item that scripts call, the provider of its class description,
// and the event source. A caller can go from the item to its type info, find the default source
// interface there, and connect a sink through FindConnectionPoint.
class PVFakeButton final : public PVFakeDispatch, public IProvideClassInfo, public IConnectionPointContainer {
public:
  HRESULT QueryInterface(REFIID riid, void** object) override {
    // The base answers only IUnknown and IDispatch, so the added interfaces are tried first.
    // IUnknown still comes from the base, which gives the object a single identity.
    if (riid == IID_IProvideClassInfo) return *object = static_cast<IProvideClassInfo*>(this), AddRef(), S_OK;
    if (riid == IID_IConnectionPointContainer)
      return *object = static_cast<IConnectionPointContainer*>(this), AddRef(), S_OK;
    return PVFakeDispatch::QueryInterface(riid, object);
  }
  // Each of the three bases brings its own IUnknown; these overrides lead them all to the one
  // count that tests check.
  ULONG AddRef() override { return PVFakeDispatch::AddRef(); }
  ULONG Release() override { return PVFakeDispatch::Release(); }
  HRESULT GetClassInfo(ITypeInfo** info) override {
    PVComPtr<ITypeLib> library;
    if (FAILED(pvLoadTypeLibData(kButtonLibrary, library.Put()))) return E_FAIL;
    // The lookup uses the class id, so info describes the coclass with its implemented interfaces
    // and their flags, not IButton.
    return library->GetTypeInfoOfGuid(kButtonClasses[0].clsid, info);
  }
  HRESULT EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
  HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** point) override {
    if (riid != kButtonEvents) return *point = nullptr, CONNECT_E_NOCONNECTION;
    // QueryInterface also adds the reference that the caller must release.
    return events.QueryInterface(IID_IConnectionPoint, reinterpret_cast<void**>(point));
  }

  PVConnectionPoint events{*this, kButtonEvents};
};

// Hands out 10, 20 and 30.
class PVNumberEnum final : public IEnumVARIANT {
public:
  HRESULT QueryInterface(REFIID riid, void** object) override {
    *object = nullptr;
    if (riid != IID_IUnknown && riid != IID_IEnumVARIANT) return E_NOINTERFACE;
    *object = static_cast<IEnumVARIANT*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count; }
  ULONG Release() override { return --count; }
  HRESULT Next(ULONG n, VARIANT* items, ULONG* fetched) override {
    ULONG got = 0;
    // next_ is the number of items already passed. On a fresh enumerator, Next(2) stores 10 and 20
    // and returns S_OK; another Next(2) stores only 30, reports 1 fetched and returns S_FALSE.
    for (; got < n && next_ < 3; ++got) items[got] = pvVariantLong(++next_ * 10);
    if (fetched) *fetched = got;
    return got == n ? S_OK : S_FALSE;
  }
  HRESULT Skip(ULONG n) override { return next_ += static_cast<int>(n), S_OK; }
  HRESULT Reset() override { return next_ = 0, S_OK; }
  HRESULT Clone(IEnumVARIANT**) override { return E_NOTIMPL; }

  ULONG count = 0;

private:
  int next_ = 0;
};

// A collection that hands out its enumerator for DISPID_NEWENUM.
class PVFakeCollection final : public PVFakeDispatch {
public:
  explicit PVFakeCollection(PVNumberEnum& items) : items_(items) {}
  HRESULT Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* x,
                 UINT* a) override {
    // Every other id, the default member included, goes to the members the test added.
    if (id != DISPID_NEWENUM) return PVFakeDispatch::Invoke(id, riid, lcid, flags, params, result, x, a);
    result->vt = VT_UNKNOWN;
    // Each request gets the same enumerator with a new reference, so a second walk goes on where
    // the first stopped unless it calls Reset.
    result->punkVal = &items_;
    items_.AddRef();
    return S_OK;
  }

private:
  // Borrowed, so the enumerator must be declared before the collection and outlive it.
  PVNumberEnum& items_;
};

// A type library of constants only: pvMove (0) and pvExtend (1).
inline constexpr PVTlConstant kMovements[] = {{u"pvMove", 0}, {u"pvExtend", 1}};
inline constexpr PVTlEnum kMovementEnums[] = {{u"PVMovementType", u"", kMovements}};
inline constexpr PVTlLibrary kConstantsLibrary = {
    u"MovesLib", pvGuid("6D3A1F10-2222-4C2A-9E55-0A1B2C3D4E04"), 1, 0, 0, u"", {}, {}, kMovementEnums};

// Registers it in the test's class registry.
inline void pvRegisterConstantsLibrary() {
  pvAddTypeLibResource(kConstantsLibrary);
  PVComPtr<ITypeLib> library;
  ASSERT_EQ(pvLoadTypeLibData(kConstantsLibrary, library.Put()), S_OK);
  // Registration makes the library known by its id and version, which is how a test then names it
  // to AddTypeLib.
  ASSERT_EQ(RegisterTypeLib(library.Get(), u"/opt/moves/program", u"/opt/moves"), S_OK);
}

// From another thread: waits until the engine runs a script, then a little
// longer, and interrupts it.
inline std::thread pvInterruptOnceRunning(IActiveScript& engine) {
  // The new thread uses the engine by reference, so the caller must keep the engine alive and join
  // the thread before letting go of it.
  return std::thread([&engine] {
    SCRIPTTHREADSTATE state = SCRIPTTHREADSTATE_NOTINSCRIPT;
    // A state query that fails also ends the wait, so the thread can't spin forever on an engine
    // that no longer answers.
    while (engine.GetScriptThreadState(SCRIPTTHREADID_BASE, &state) == S_OK && state != SCRIPTTHREADSTATE_RUNNING)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    engine.InterruptScriptThread(SCRIPTTHREADID_BASE, nullptr, 0);
  });
}

// A time budget of one second, its question answered by the headless
// interface, while the object lives.
class PVOneSecondScriptBudget {
public:
  PVOneSecondScriptBudget() {
    char program[] = "test";
    char* argv[] = {program, nullptr};
    int argc = 1;
    initrc(argc, argv, nullptr);
    // Members are constructed before the constructor's body runs, so headless is ready here
    // although it is declared last.
    pvSetUserInterface(&headless);
    setrc(u"script_time_limit", u"1");
  }
  ~PVOneSecondScriptBudget() {
    // The limit outlasts this object, so it is set to 10 for whatever runs next. The interface
    // pointer is cleared while headless still exists, since members are destroyed only after this
    // body.
    setrc(u"script_time_limit", u"10");
    pvSetUserInterface(nullptr);
  }

  PVHeadlessUserInterface headless{false};
};
