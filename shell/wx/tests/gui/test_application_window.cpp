// The Application object of the running program: its main window's id, the
// exit blockers at the user's close, and Quit heard by an advised sink at the exit.
#include "automation/pvapplicationobj.h"
#include "automation/pvautomationids.h"
#include "automation/pvstartupobjects.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvconnectionpoint.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvappengine.h"
#include "shell/wx/frame/pvmainframe.h"
#include "shell/wx/frame/pvwxfrontend.h"
#include "shell/wx/frame/pvwxwindowid.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// A sink of ApplicationEvents that counts the calls by member id.
struct CountingSink final : IDispatch {
  // Hands out the sink without counting a reference: it is a local of the test, and AddRef and
  // Release return fixed numbers and free nothing.
  HRESULT QueryInterface(REFIID riid, void** object) override {
    *object = (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_ApplicationEvents) ? this : nullptr;
    if (!*object) return E_NOINTERFACE;
    return S_OK;
  }
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    // Ids are kept in call order with repeats, so comparing with a one-element list also shows
    // that no other call arrived.
    calls.push_back(id);
    return S_OK;
  }
  std::vector<DISPID> calls;
};

// Starts the whole program over a private folder for each test and ends it afterwards. The
// application is built on the front end, and the front end on the recording ui_, so TearDown drops
// app_ before front_.
class ApplicationWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string templ = std::filesystem::temp_directory_path().string() + "/qn_appwin_XXXXXX";
    // mkdtemp replaces the six X characters in place, so dir_ is taken from templ afterwards.
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    setenv("XDG_CONFIG_HOME", (dir_ + "/config").c_str(), 1);
    setenv("PVDIR", dir_.c_str(), 1);
    PVApp::Options options;
    options.registryPath = dir_ + "/registry.dat";
    options.tipsAtStartup = false;
    front_ = std::make_unique<PVWxFrontEnd>(&ui_);
    app_ = std::make_unique<PVApp>(*front_, pvMakeEngineAdapter(), options);
    ASSERT_TRUE(app_->InitApplication({"quenta4"}) && app_->InitInstance());
    pvguitest::PumpEvents();
  }
  void TearDown() override {
    // app_ is empty here after the Quit test, which has shut the program down itself.
    if (app_) {
      CloseAsTheUser();
      app_->ExitInstance();
    }
    app_.reset();
    front_.reset();
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("PVDIR");
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  // A member of the Application object called as a script calls it.
  HRESULT Call(const char16_t* name, std::vector<VARIANT> args, VARIANT* result) {
    IDispatch* application = pvStartupObjects().application.dispatch.Get();
    if (!application) return E_FAIL;
    DISPID id = 0;
    auto* names = const_cast<LPOLESTR>(reinterpret_cast<const OLECHAR*>(name));
    if (HRESULT hr = application->GetIDsOfNames(IID_NULL, &names, 1, 0, &id); FAILED(hr)) return hr;
    // DISPPARAMS takes its arguments last first: PreventExit with (Sync, message) is passed as
    // (message, Sync). The copies share their strings with args, so args alone is cleared, once
    // Invoke is done.
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    DISPPARAMS params{reversed.data(), nullptr, UINT(reversed.size()), 0};
    // Both flags together let one helper serve property reads and method calls alike.
    const HRESULT hr = application->Invoke(id, IID_NULL, 0, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &params, result,
                                           nullptr, nullptr);
    for (VARIANT& arg : args) VariantClear(&arg);
    return hr;
  }
  // The caller owns the string; an argument given to Call is freed there after the invocation.
  static VARIANT Text(const char16_t* text) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(text);
    return v;
  }
  // Closes the main frame as the user does; true when it went.
  bool CloseAsTheUser() {
    // Close(false) can be vetoed, unlike a forced close. A frame that agrees is destroyed later
    // from the event loop, hence the pump before the front end is asked.
    if (PVMainFrame* frame = front_->GetFrame()) frame->Close(false);
    pvguitest::PumpEvents();
    return front_->GetFrame() == nullptr;
  }

  std::string dir_;
  PVHeadlessUserInterface ui_{false};
  std::unique_ptr<PVWxFrontEnd> front_;
  std::unique_ptr<PVApp> app_;
};

TEST_F(ApplicationWindowTest, WindowHandleIsTheMainFramesXWindow) {
  VARIANT handle;
  VariantInit(&handle);
  ASSERT_EQ(Call(u"WindowHandle", {}, &handle), S_OK);
  EXPECT_EQ(handle.vt, VT_I4);
  EXPECT_NE(handle.lVal, 0);
  // The id is narrowed to LONG because VT_I4 holds 32 bits.
  EXPECT_EQ(handle.lVal, static_cast<LONG>(pvX11WindowId(front_->GetFrame())));
}

// CommandBars hands out the bars of the set the frame shows: the standard
// toolbar among them, by name.
TEST_F(ApplicationWindowTest, CommandBarsAreTheBarsTheFrameShows) {
  VARIANT bars;
  VariantInit(&bars);
  ASSERT_EQ(Call(u"CommandBars", {}, &bars), S_OK);
  ASSERT_EQ(bars.vt, VT_DISPATCH);
  ASSERT_NE(bars.pdispVal, nullptr);
  DISPID item = 0;
  auto* name = const_cast<LPOLESTR>(reinterpret_cast<const OLECHAR*>(u"item"));
  // The id of the member is looked up by name, as late-bound script code does.
  ASSERT_EQ(bars.pdispVal->GetIDsOfNames(IID_NULL, &name, 1, 0, &item), S_OK);
  VARIANT which = Text(u"Standard");
  DISPPARAMS params{&which, nullptr, 1, 0};
  VARIANT bar;
  VariantInit(&bar);
  EXPECT_EQ(bars.pdispVal->Invoke(item, IID_NULL, 0, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &params, &bar, nullptr,
                                  nullptr),
            S_OK);
  EXPECT_EQ(bar.vt, VT_DISPATCH);
  VariantClear(&bar);
  VariantClear(&which);
  VariantClear(&bars);
}

// Both calls block under the same name with different texts, and the close must show the first.
// One AllowExit for that name is then enough for the next close to succeed.
TEST_F(ApplicationWindowTest, APreventedExitShowsTheFirstMessageAndTheWindowStaysUntilAllowed) {
  VARIANT none;
  VariantInit(&none);
  ASSERT_EQ(Call(u"PreventExit", {Text(u"Sync"), Text(u"Sync is still running.")}, &none), S_OK);
  ASSERT_EQ(Call(u"PreventExit", {Text(u"Sync"), Text(u"Another text.")}, &none), S_OK);
  // Drops boxes recorded earlier, so that the last one shown comes from the close below.
  ui_.clear();
  EXPECT_FALSE(CloseAsTheUser());
  ASSERT_FALSE(ui_.shown().empty());
  EXPECT_EQ(ui_.shown().back().text, u"Sync is still running.");
  ASSERT_EQ(Call(u"AllowExit", {Text(u"Sync")}, &none), S_OK);
  EXPECT_TRUE(CloseAsTheUser());
}

// Quits with the option that discards changes, then checks that the sink got the Quit event
// exactly once over the quit and ExitInstance together.
TEST_F(ApplicationWindowTest, QuitWithoutSavingClosesTheWindowAndASinkHearsQuitOnce) {
  PVApplicationObj* application = pvStartupApplicationObj();
  ASSERT_NE(application, nullptr);
  CountingSink sink;
  DWORD cookie = 0;
  ASSERT_EQ(application->Events().Advise(&sink, &cookie), S_OK);
  VARIANT none;
  VariantInit(&none);
  VARIANT option;
  VariantInit(&option);
  option.vt = VT_I4;
  option.lVal = PVApplicationObj::kDoNotSaveChanges;
  ASSERT_EQ(Call(u"Quit", {option}, &none), S_OK);
  // The frame may outlast the call to Quit, so up to five rounds of events are allowed, stopping
  // as soon as it has gone.
  for (int i = 0; i < 5 && front_->GetFrame(); ++i) pvguitest::PumpEvents();
  EXPECT_EQ(front_->GetFrame(), nullptr);
  pvguitest::PumpEvents();  // the frame's deferred deletion
  app_->ExitInstance();
  EXPECT_EQ(sink.calls, (std::vector<DISPID>{DISPID_ApplicationEvents_Quit}));
  // Keeps TearDown from closing and calling ExitInstance a second time.
  app_.reset();
}

}  // namespace
