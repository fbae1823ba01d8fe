// qntool script: runs a script through the editor's script engine layer,
// with one named item, Host, whose Echo(text...) writes its arguments to
// standard output. Errors go to standard error with their line and column
// (counted from 1) and end the run. With --doc the document is opened as the
// editor opens it and the script runs as a macro through the script host,
// with the automation objects of a start-up (Documents, ActiveDocument,
// Application, Selection) beside Host; with -o the document is then written.
// Each --server LIB is registered in the run's class registry, so that the
// script creates its objects by their ProgIDs.
#include "tools/qntool/qntool.h"

#include "base/core/pvformat.h"
#include "base/pvrc/pvrc.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvcomobject.h"
#include "platform/com/remote/pvautomationclient.h"
#include "platform/registry/pvregistry.h"
#include "platform/script/pvscriptengines.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"
#include "automation/pvautomationclassobjects.h"
#include "automation/pvstartupobjects.h"
#include "script/engine/slengineerrordlg.h"
#include "script/engine/sllanguageengines.h"
#include "script/host/pvscripthost.h"
#include "script/host/pvscripthoststartup.h"
#include "tools/qntool/catalogoption.h"
#include "tools/qntool/tooldocsite.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr PVUInt16 kUsage = 63952;
constexpr PVUInt16 kUnreadable = 63953;
constexpr PVUInt16 kNoEngine = 63954;
constexpr PVUInt16 kScriptError = 63956;
constexpr DISPID kEchoId = 1;

void printMessage(PVUInt16 number, const std::string& insert = {}) {
  std::u16string text;
  pvFormatMessageString(text, number, pvFromUtf8(insert));
  std::fprintf(stderr, "%s\n", pvToUtf8(text).c_str());
}

// The Host item: Echo writes its arguments, separated by blanks, and a line end.
class HostObject final : public PVComObject<IDispatch, IID_IDispatch> {
public:
  HRESULT GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    if (info) *info = nullptr;
    return E_NOTIMPL;
  }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    if (!names || !ids || count != 1) return E_INVALIDARG;
    if (!pvEqualNoCase(pvU16View(names[0]), u"Echo")) return ids[0] = DISPID_UNKNOWN, DISP_E_UNKNOWNNAME;
    ids[0] = kEchoId;
    return S_OK;
  }
  HRESULT Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                 UINT*) override {
    if (result) VariantInit(result);
    if (member != kEchoId || !(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
    std::u16string line;
    for (UINT i = params ? params->cArgs : 0; i-- > 0;) {
      VARIANT text;
      VariantInit(&text);
      if (FAILED(VariantChangeType(&text, &params->rgvarg[i], VARIANT_ALPHABOOL, VT_BSTR))) return DISP_E_TYPEMISMATCH;
      if (!line.empty()) line += u' ';
      line += pvBstrView(text.bstrVal);
      VariantClear(&text);
    }
    std::printf("%s\n", pvToUtf8(line).c_str());
    std::fflush(stdout);
    return S_OK;
  }
};

// Errors are printed, not shown: the answer ends the script.
int reportError(int code, void* user, const void* data) {
  if (code != kSLNotifyScriptError) return 0;
  const auto& record = *static_cast<const SLSCRIPTERROR*>(data);
  *static_cast<bool*>(user) = true;
  char position[64];
  std::snprintf(position, sizeof position, "%lu, column %ld", static_cast<unsigned long>(record.line) + 1,
                static_cast<long>(record.characterPosition) + 1);
  printMessage(kScriptError, position + std::string(": ") + pvToUtf8(record.description));
  return 28279;
}

// A macro run through the script host on the document: errors are printed
// as the error dialog would show them, and end the script.
int runOnDocument(const std::string& language, const std::string& source, const char* file, const char* out,
                  const std::vector<const char*>& servers) {
  QnRunRegistry registry("script");
  if (!registry.RegisterEditor() || FAILED(pvRegisterScriptEngines())) return kExitFatal;
  for (const char* server : servers) {
    HRESULT hr = S_OK;
    if (!qnRunServerRegistration(server, true, hr) || FAILED(hr)) return pvRevokeScriptEngines(), kExitFatal;
  }
  int exitCode = kExitClean;
  {
    QnToolDocument document("script", out);
    if (!document.Open(file, kUnreadable)) return pvRevokeScriptEngines(), kExitFatal;
    pvRegisterAutomationClassObjects();
    pvCreateAutomationObjects();
    bool failed = false;
    CSLEngineErrorDlg::SetRunner([&failed](CSLEngineErrorDlg& dialog) {
      std::fprintf(stderr, "qntool script: %s\n", pvToUtf8(dialog.GetMessage()).c_str());
      failed = true;
      return CSLEngineErrorDlg::kEnd;
    });
    {
      PVScriptHost host;
      // Host first: the modules that the set-up loads see the objects given before.
      PVComPtr<IUnknown> echo(new HostObject());
      echo->AddRef();
      host.AddGlobalObject(u"Host", echo.Get());
      pvSetUpScriptHost(host);
      PVMacroSource macro;
      macro.language = pvFromUtf8(language);
      macro.script = pvFromUtf8(source);
      if (!host.RunMacro(macro)) failed = true;
    }
    CSLEngineErrorDlg::SetRunner({});
    pvReleaseAutomationObjects();
    pvRevokeAutomationClassObjects();
    if (failed) exitCode = kExitInputErrors;
    if (!document.WriteOut()) exitCode = kExitFatal;
  }
  pvRevokeScriptEngines();
  return exitCode;
}

bool readFile(const char* path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return !in.bad();
}

}  // namespace

int qnScriptCommand(int argc, char** argv) {
  std::string language = "JScript";
  const char* expression = nullptr;
  const char* file = nullptr;
  const char* document = nullptr;
  const char* out = nullptr;
  std::vector<const char*> servers;
  bool editor = false;
  QnCatalogOptions catalogs;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (const int taken = catalogs.Take(i, argc, argv)) {
      if (taken > 0) continue;
      return printMessage(kUsage), kExitUsage;
    }
    if (arg == "--lang" && i + 1 < argc) language = argv[++i];
    else if (arg == "--doc" && i + 1 < argc && !document) document = argv[++i];
    else if (arg == "-o" && i + 1 < argc && !out) out = argv[++i];
    else if (arg == "--server" && i + 1 < argc) servers.push_back(argv[++i]);
    else if (arg == "-e" && i + 1 < argc && !expression) expression = argv[++i];
    else if (arg == "--editor" && !editor) editor = true;
    else if (!arg.empty() && arg[0] != '-' && !file) file = argv[i];
    else return printMessage(kUsage), kExitUsage;
  }
  if ((expression != nullptr) == (file != nullptr) || (language != "JScript" && language != "VBScript") ||
      (out && !document) || (editor && (document || !servers.empty())))
    return printMessage(kUsage), kExitUsage;
  std::string source = expression ? expression : "";
  if (file && !readFile(file, source)) return printMessage(kUnreadable, file), kExitFatal;

  // The configuration (script_time_limit) as the editor reads it.
  char program[] = "qntool";
  char* words[] = {program, nullptr};
  int wordCount = 1;
  initrc(wordCount, words, nullptr);
  if (document) return catalogs.Apply() ? runOnDocument(language, source, document, out, servers) : kExitFatal;
  // A class registry of this run only, never written; or the user's, which
  // names the editor as the local server of its classes; with servers, a
  // registry file of the run that their registrations are saved into.
  PVRegistry registry(editor ? pvDefaultRegistryPath() : "");
  if (editor) registry.Read();
  std::optional<QnRunRegistry> runRegistry;
  if (servers.empty()) pvSetClassRegistry(&registry);
  else runRegistry.emplace("script");
  if (editor) pvUseAutomationServers();
  for (const char* server : servers) {
    HRESULT hr = S_OK;
    if (!qnRunServerRegistration(server, true, hr) || FAILED(hr)) return kExitFatal;
  }
  pvRegisterScriptEngines();
  int exitCode = kExitClean;
  {
    std::unique_ptr<CSLEngine> engine;
    if (language == "JScript") engine = std::make_unique<CSLJScriptEngine>();
    else engine = std::make_unique<CSLVBScriptEngine>();
    bool failed = false;
    engine->SetNotifyCallback(reportError, &failed);
    if (FAILED(engine->CreateLanguageEngine(nullptr, u"qntool", nullptr, 0))) {
      printMessage(kNoEngine, language);
      exitCode = kExitFatal;
    } else {
      auto* host = new HostObject();
      host->AddRef();
      engine->AddNamedObject(u"Host", host, SCRIPTITEM_ISVISIBLE, 0, 1);
      host->Release();
      engine->AddNamedItemsToEngine();
      engine->ParseText(pvFromUtf8(source), nullptr, nullptr, 0, 0);
      if (!failed) engine->Run(0);
      engine->CloseEngine();
      if (failed) exitCode = kExitInputErrors;
    }
  }
  pvRevokeScriptEngines();
  pvSetLocalServerActivator(nullptr);
  pvSetClassRegistry(nullptr);
  return exitCode;
}
