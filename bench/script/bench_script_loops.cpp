// Script loops: the same five loops (arithmetic, string building, array
// fill, 100,000 property gets on a host object, 100,000 function calls) in
// VBScript on our interpreter and in JScript on Duktape, in one run. The
// VBScript time must be at most 3 times Duktape's on each loop; the ratios
// are printed. Exits 1 when a mark is missed.
//
//   bench_script_loops [--runs N]
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/registry/pvregistry.h"
#include "platform/script/pvactivescript.h"
#include "platform/script/pvscriptengines.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The host object: its one property Value answers 7.
class HostObject final : public IDispatch {
public:
  HRESULT QueryInterface(REFIID riid, void** object) override {
    *object = nullptr;
    // Only the two identities this object has are accepted; for others the out pointer has already
    // been cleared, so a refused caller never sees a stale value.
    if (riid != IID_IUnknown && riid != IID_IDispatch) return E_NOINTERFACE;
    *object = static_cast<IDispatch*>(this);
    return S_OK;
  }
  // The count is fixed because nothing here is freed by reference: the object is a member of Site,
  // which lives on the stack of timeLoop.
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT GetTypeInfoCount(UINT* n) override { return *n = 0, S_OK; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  // Both spellings are accepted and map to id 1, the one id that Invoke answers. Only names[0] is
  // looked up, as the property takes no named arguments.
  HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override {
    const std::u16string_view name(names[0]);
    if (name != u"Value" && name != u"value") return ids[0] = DISPID_UNKNOWN, DISP_E_UNKNOWNNAME;
    return ids[0] = 1, S_OK;
  }
  // The call flags are ignored, so a property get and a method call get the same answer. The
  // result pointer may be null when the caller discards the value.
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override {
    if (id != 1) return DISP_E_MEMBERNOTFOUND;
    if (result) *result = pvVariantLong(7);
    return S_OK;
  }
};

// The engine's view of its host for one run: it hands out the host object and turns script errors
// into a flag that timeLoop reads after the run.
class Site final : public IActiveScriptSite {
public:
  HRESULT QueryInterface(REFIID riid, void** object) override {
    *object = nullptr;
    if (riid != IID_IUnknown && riid != IID_IActiveScriptSite) return E_NOINTERFACE;
    *object = static_cast<IActiveScriptSite*>(this);
    return S_OK;
  }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT GetLCID(LCID* locale) override { return *locale = 0, S_OK; }
  // The item's name is not checked, since timeLoop adds just one, "Host". No AddRef is needed with
  // the fixed count.
  HRESULT GetItemInfo(LPCOLESTR, DWORD, IUnknown** item, ITypeInfo** typeInfo) override {
    if (typeInfo) *typeInfo = nullptr;
    *item = &host;
    return S_OK;
  }
  HRESULT GetDocVersionString(BSTR*) override { return E_NOTIMPL; }
  HRESULT OnScriptTerminate(const VARIANT*, const EXCEPINFO*) override { return S_OK; }
  HRESULT OnStateChange(SCRIPTSTATE) override { return S_OK; }
  HRESULT OnScriptError(IActiveScriptError* error) override {
    EXCEPINFO info{};
    error->GetExceptionInfo(&info);
    ULONG line = 0;
    // The line is counted from zero, hence the 1 added when it is printed.
    error->GetSourcePosition(nullptr, &line, nullptr);
    std::fprintf(stderr, "script error at line %lu: %s\n", static_cast<unsigned long>(line) + 1,
                 std::string(pvBstrView(info.bstrDescription).begin(), pvBstrView(info.bstrDescription).end()).c_str());
    // The strings filled in by GetExceptionInfo belong to the caller, so they are freed here once
    // the message is out.
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrSource);
    failed = true;
    return S_OK;
  }
  HRESULT OnEnterScript() override { return S_OK; }
  HRESULT OnLeaveScript() override { return S_OK; }

  HostObject host;
  bool failed = false;
};

struct Loop {
  const char* name;
  const char16_t* vbscript;
  const char16_t* jscript;
};

// Each pair must do equal work for the ratio to mean anything. Dim a(99999) gives the upper bound,
// so it holds 100,000 elements like new Array(100000). In both languages the product is taken
// before the remainder: i = 5 adds 10 Mod 7 = 3.
const Loop kLoops[] = {
    {"arithmetic (1,000,000)",
     u"s = 0\nFor i = 1 To 1000000\ns = s + i * 2 Mod 7\nNext",
     u"var s = 0; for (var i = 1; i <= 1000000; i++) s = s + i * 2 % 7;"},
    {"string building (20,000)",
     u"t = \"\"\nFor i = 1 To 20000\nt = t & \"x\"\nNext",
     u"var t = ''; for (var i = 1; i <= 20000; i++) t = t + 'x';"},
    {"array fill (100,000)",
     u"Dim a(99999)\nFor i = 0 To 99999\na(i) = i\nNext",
     u"var a = new Array(100000); for (var i = 0; i < 100000; i++) a[i] = i;"},
    {"property gets (100,000)",
     u"For i = 1 To 100000\nv = Host.Value\nNext",
     u"var v; for (var i = 1; i <= 100000; i++) v = Host.Value;"},
    {"function calls (100,000)",
     u"Function F(x)\nF = x + 1\nEnd Function\nv = 0\nFor i = 1 To 100000\nv = F(v)\nNext",
     u"function F(x) { return x + 1; } var v = 0; for (var i = 1; i <= 100000; i++) v = F(v);"},
};

// The best of the runs, in seconds; negative when the script failed.
double timeLoop(const CLSID& language, const char16_t* text, int runs) {
  double best = -1;
  for (int r = 0; r < runs; ++r) {
    // A new site and engine for each run, so that no script variable or failure flag carries over
    // from the one before.
    Site site;
    IActiveScript* engine = nullptr;
    IActiveScriptParse* parse = nullptr;
    if (FAILED(CoCreateInstance(language, nullptr, CLSCTX_INPROC_SERVER, IID_IActiveScript,
                                reinterpret_cast<void**>(&engine))) ||
        FAILED(engine->QueryInterface(IID_IActiveScriptParse, reinterpret_cast<void**>(&parse))))
      return -1;
    parse->InitNew();
    engine->SetScriptSite(&site);
    engine->AddNamedItem(u"Host", SCRIPTITEM_ISVISIBLE);
    // The site and the named item are in place before the engine is connected; once connected,
    // ParseScriptText runs the text at once, so the timed call covers both parsing and execution.
    engine->SetScriptState(SCRIPTSTATE_CONNECTED);
    const Clock::time_point start = Clock::now();
    const HRESULT hr = parse->ParseScriptText(text, nullptr, nullptr, nullptr, 0, 0, 0, nullptr, nullptr);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    parse->Release();
    // Close makes the engine let go of the site, which must happen before site leaves scope at the
    // end of this pass.
    engine->Close();
    engine->Release();
    // One failed run discards the earlier times too.
    if (FAILED(hr) || site.failed) return -1;
    // Times of 0.30, 0.25 and 0.28 give 0.25; the starting -1 only means that no run has finished
    // yet.
    best = best < 0 ? seconds : std::min(best, seconds);
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 3;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      // Zero, a negative number or text that is not a number becomes 1, so timeLoop has at least
      // one run to time.
      runs = std::max(1, std::atoi(argv[++i]));
    } else {
      std::fprintf(stderr, "usage: bench_script_loops [--runs N]\n");
      return 64;
    }
  }
  // The process id keeps runs going on at the same time from sharing a registry file.
  const std::string registryPath =
      (std::filesystem::temp_directory_path() / ("qn-bench-script-" + std::to_string(::getpid()) + ".dat")).string();
  PVRegistry registry(registryPath);
  pvSetClassRegistry(&registry);
  if (FAILED(pvRegisterScriptEngines())) return 2;
  bool missed = false;
  std::printf("%-28s %12s %12s %8s\n", "loop", "VBScript s", "JScript s", "ratio");
  for (const Loop& loop : kLoops) {
    const double vb = timeLoop(CLSID_VBScript, loop.vbscript, runs);
    const double js = timeLoop(CLSID_JScript, loop.jscript, runs);
    if (vb < 0 || js < 0) {
      std::printf("%-28s failed\n", loop.name);
      // A failed loop counts as a miss for the exit code, but the remaining loops are still
      // measured.
      missed = true;
      continue;
    }
    // For example, 0.24 s against 0.10 s is 2.4 and passes, while 0.35 s is 3.5 and is marked. A
    // JScript time of zero skips the division.
    const double ratio = js > 0 ? vb / js : 0;
    const bool ok = ratio <= 3.0;
    missed = missed || !ok;
    std::printf("%-28s %12.4f %12.4f %7.2fx %s\n", loop.name, vb, js, ratio, ok ? "" : "(over 3x)");
  }
  // Undone in the reverse order of the setup: the engines are revoked while the registry is still
  // set, and its file is removed last.
  pvRevokeScriptEngines();
  pvSetClassRegistry(nullptr);
  std::filesystem::remove(registryPath);
  return missed ? 1 : 0;
}
