/*
 * Runs small VBScript and JScript macros through a script host and checks what they leave behind:
 * hits on a scripted object, messages shown by the headless user interface and errors counted by
 * the dialog runner. The fixture adds the global objects and then loads both languages, so a test
 * starts with two modules and no running macro. RunMacro picks the module by language, and the
 * script calls back into C++ through Probe. That callback may start another macro or throw, after
 * which the tests look at the stack of running macros and the counters.
 */
#include "base/core/pvformat.h"
#include "platform/com/pvguid.h"
#include "platform/script/tests/pvscripttestobjects.h"
#include "platform/text/pvutf.h"
#include "script/engine/slengineerrordlg.h"
#include "script/host/pvscripthost.h"
#include "script/module/slmodule.h"
#include "script/product/pvscriptmodule.h"

#include <cstdio>
#include <functional>

namespace {

// Scripts call Probe.Hit() and Probe.Call(); Call runs what the test sets.
class Probe : public PVFakeDispatch {
public:
  Probe() {
    Add(u"Hit", [this](WORD flags, DISPPARAMS&, VARIANT*) {
      // Hit counts as a method call only; a plain property read is refused and leaves the counter
      // alone.
      if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
      return ++hits, S_OK;
    });
    Add(u"Call", [this](WORD flags, DISPPARAMS&, VARIANT*) {
      if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
      // Calling an empty std::function would throw, so a test that sets no callback gets a Call
      // that does nothing.
      if (call) call();
      return S_OK;
    });
  }
  int hits = 0;
  std::function<void()> call;
};

PVMacroSource macro(const char16_t* language, const char16_t* script) {
  PVMacroSource request;
  request.macroName = u"M";
  request.language = language;
  request.script = script;
  return request;
}

class ScriptHostTest : public PVScriptEngineTest {
protected:
  void SetUp() override {
    PVScriptEngineTest::SetUp();
    pvSetUserInterface(&ui_);
    CSLEngineErrorDlg::SetRunner([this](CSLEngineErrorDlg&) { return ++errors_, CSLEngineErrorDlg::kEnd; });
    host_ = std::make_unique<PVScriptHost>();
    host_->AddGlobalObject(u"Probe", &probe_);
    // A name without an object must not keep the languages below from loading.
    host_->AddGlobalObject(u"Nothing", nullptr);
    ASSERT_TRUE(host_->LoadLanguage(u"vbscript"));
    ASSERT_TRUE(host_->LoadLanguage(u"jscript"));
  }
  void TearDown() override {
    host_.reset();
    CSLEngineErrorDlg::SetRunner({});
    pvSetUserInterface(nullptr);
    PVScriptEngineTest::TearDown();
  }
  int ModuleCount() const {
    int count = 0;
    // Null starts the walk at the first module, and a null result ends it.
    for (const IPVScriptModule* m = host_->NextModule(nullptr); m; m = host_->NextModule(m)) ++count;
    return count;
  }
  // The language goes into the expected text exactly as the macro spelled it, case and padding
  // included.
  std::u16string ClassIdMessage(const char16_t* language) const {
    std::u16string text;
    pvFormatMessageString(text, 28337, std::u16string(language));
    return text;
  }

  PVHeadlessUserInterface ui_{false};
  Probe probe_;
  int errors_ = 0;
  std::unique_ptr<PVScriptHost> host_;
};

TEST_F(ScriptHostTest, LanguagesAreFoundWithoutRegardToCase) {
  EXPECT_TRUE(host_->RunMacro(macro(u"VBSCRIPT", u"Probe.Hit")));
  EXPECT_TRUE(host_->RunMacro(macro(u"JScript", u"Probe.Hit();")));
  EXPECT_EQ(probe_.hits, 2);
  EXPECT_EQ(ModuleCount(), 2) << "the modules loaded at start-up";
  // The module keeps the spelling it was loaded with, not that of the macro that found it.
  EXPECT_EQ(host_->NextModule(nullptr)->GetLanguage(), u"vbscript");
  EXPECT_TRUE(ui_.shown().empty());
  EXPECT_TRUE(host_->RunningMacros().empty());
}

TEST_F(ScriptHostTest, AnUnknownLanguageSaysSoAtEveryAttemptAndRunsNothing) {
  for (int attempt = 1; attempt <= 2; ++attempt) {
    EXPECT_FALSE(host_->RunMacro(macro(u"PerlScript", u"Probe.Hit")));
    // The count grows with the attempt, 1 and then 2, so a failed language must be reported again
    // and not silently remembered.
    ASSERT_EQ(ui_.shown().size(), std::size_t(attempt));
    EXPECT_EQ(ui_.shown().back().text, ClassIdMessage(u"PerlScript"));
  }
  EXPECT_EQ(probe_.hits, 0);
  EXPECT_EQ(ModuleCount(), 2);
}

// A library no engine can load (never registered) is said once, by the
// first module that fails to add it; the modules still run their macros.
TEST_F(ScriptHostTest, ATypeLibraryTheEnginesRefuseIsReportedOnce) {
  constexpr GUID kUnregistered = pvGuid("6B0C7A51-1E2F-4A3B-9C8D-0E1F2A3B4C5D");
  // This test needs its own host, because the library has to be added before the languages load
  // and host_ has already loaded both.
  PVScriptHost host;
  host.AddGlobalObject(u"Probe", &probe_);
  host.AddTypeLib(kUnregistered, 1, 0, 0);
  ASSERT_TRUE(host.LoadLanguage(u"vbscript"));
  ASSERT_TRUE(host.LoadLanguage(u"jscript"));
  ASSERT_EQ(ui_.shown().size(), 1u);
  std::u16string expected;
  char code[16];
  // The result takes 2 + 8 characters and a terminator, 11 of the 16. The cast is there because
  // HRESULT is signed and %X expects an unsigned value.
  std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(TYPE_E_LIBNOTREGISTERED));
  pvFormatMessageString(expected, 63440, pvFormatGuid(kUnregistered), std::u16string(u"vbscript"), pvFromUtf8(code));
  EXPECT_EQ(ui_.shown()[0].text, expected);
  EXPECT_TRUE(host.RunMacro(macro(u"JScript", u"Probe.Hit();")));
  EXPECT_EQ(probe_.hits, 1);
  EXPECT_EQ(ui_.shown().size(), 1u);
}

TEST_F(ScriptHostTest, ALanguageNameTooLongToKeepIsRefused) {
  // Cut to 63 characters it would name "VBScript" padded out: another language.
  const std::u16string longName = u"VBScript" + std::u16string(60, u' ');
  // The name has 8 + 60 = 68 characters. Refusing it here and running it below must show one
  // message between them.
  EXPECT_FALSE(host_->LoadLanguage(longName));
  EXPECT_FALSE(host_->RunMacro(macro(longName.c_str(), u"Probe.Hit")));
  ASSERT_EQ(ui_.shown().size(), 1u);
  EXPECT_EQ(ui_.shown()[0].text, ClassIdMessage(longName.c_str()));
  EXPECT_EQ(ModuleCount(), 2);
}

TEST_F(ScriptHostTest, ANestedMacroLeavesTheOuterTextInTheModule) {
  const std::u16string outer = u"Probe.Call(); Probe.Hit();";
  const std::u16string inner = u"Probe.Call(); Probe.Hit();";
  IPVScriptModule* jscript = host_->FindModule(u"jscript", false);
  ASSERT_NE(jscript, nullptr);
  std::u16string textDuringInner;
  std::u16string textAfterInner;
  bool idleDuringRun = true;
  std::size_t depthDuringInner = 0;
  int calls = 0;
  probe_.call = [&] {
    // The outer macro's Call makes calls 1 and starts the inner macro, whose own Call makes it 2.
    // Returning here ends the nesting; otherwise each inner run would start another.
    if (++calls == 2) {  // inside the inner macro
      depthDuringInner = host_->RunningMacros().size();
      textDuringInner = jscript->GetModule().GetText();
      return;
    }
    idleDuringRun = host_->IsIdle();
    EXPECT_TRUE(host_->RunMacro(macro(u"JScript", inner.c_str())));
    textAfterInner = jscript->GetModule().GetText();
  };
  EXPECT_TRUE(host_->RunMacro(macro(u"JScript", outer.c_str())));
  EXPECT_FALSE(idleDuringRun);
  EXPECT_EQ(depthDuringInner, 2u);
  EXPECT_EQ(textDuringInner, inner);
  EXPECT_EQ(textAfterInner, outer) << "the outer macro's text again";
  // Both macros go on to their Hit after Call returns, which gives two.
  EXPECT_EQ(probe_.hits, 2);
  EXPECT_TRUE(host_->IsIdle());
  EXPECT_TRUE(host_->RunningMacros().empty());
  EXPECT_EQ(errors_, 0);
}

TEST_F(ScriptHostTest, AThrowThroughARunLeavesTheStackAsItWas) {
  probe_.call = [] { throw 7; };
  EXPECT_THROW(host_->RunMacro(macro(u"VBScript", u"Probe.Call")), int);
  EXPECT_TRUE(host_->RunningMacros().empty());
  // The callback still throws, so this macro uses Hit alone. It shows that the module can run
  // again after the exception has passed through it.
  EXPECT_TRUE(host_->RunMacro(macro(u"VBScript", u"Probe.Hit")));
  EXPECT_EQ(probe_.hits, 1);
}

TEST_F(ScriptHostTest, ASyntaxErrorRunsNothingAndModuleCommandsRouteToTheModules) {
  // The first line is valid by itself, but the whole text is parsed before any of it runs, so Hit
  // is not reached.
  EXPECT_FALSE(host_->RunMacro(macro(u"VBScript", u"Probe.Hit\r\nIf Then\r\n")));
  EXPECT_EQ(probe_.hits, 0);
  EXPECT_EQ(errors_, 1);
  SLCommandState state;
  // True means that the command was recognised; whether it can be used is told separately by
  // state.enabled.
  EXPECT_TRUE(host_->RouteUpdate(kSLCommandBreak, state));
  EXPECT_FALSE(state.enabled) << "no debugger";
  EXPECT_TRUE(host_->RouteCommand(kSLCommandStop));
  EXPECT_FALSE(host_->RouteCommand(1));
  EXPECT_EQ(host_->StartForm(u"form.hhf"), nullptr) << "no forms runtime";
}

}  // namespace
