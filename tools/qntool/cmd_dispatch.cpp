// qntool dispatch: opens a document as the editor opens it and runs lines
// of late-bound calls on its automation objects, as a script host would:
//   OBJECT.Member [ARG]...
//   OBJECT.Member = ARG        (a property put)
// OBJECT is a named item (ActiveDocument: the document's Document object;
// Selection; Documents, which holds the one document; Application, the
// start-up Application object without a main window, with an application
// customization of no resources and no content server;
// ResourceManager) or $N, the object that line N answered. An ARG is a number, true or
// false, a "string" in double quotes, $N, or nothing (an empty argument).
// Each line prints its result, or its result code and error text. With -o
// the document is written to OUT at the end. With --record the calls are
// recorded as a macro is: the done and redo counts and the recorded
// statements go to standard error at the end.
#include "tools/qntool/qntool.h"

#include "tools/qntool/tooldocsite.h"
#include "tools/qntool/tooldocument.h"

#include "automation/documents/pvdocumentsobj.h"
#include "automation/pvapplicationobj.h"
#include "automation/pvstartupobjects.h"
#include "automation/resources/pvresourcemanagerobj.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/selection/pvselectionobj.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "engine/macros/pvmacrorecording.h"
#include "engine/macros/pvrecordedstatement.h"
#include "engine/operations/pvophistory.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvlatebound.h"
#include "platform/text/pvutf.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr PVUInt16 kUsage = 8996;
constexpr PVUInt16 kUnreadable = 8997;
constexpr PVUInt16 kNoScript = 8998;
constexpr PVUInt16 kBadLine = 8999;

// One line taken apart: the object's name, the member's, the arguments.
struct Call {
  std::string object;
  std::string member;
  std::vector<std::string> args;
  bool put = false;
};

std::optional<Call> readLine(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
    } else if (line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      words.emplace_back(line.substr(i, close - i + 1));
      i = close + 1;
    } else {
      std::size_t end = i;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
      words.emplace_back(line.substr(i, end - i));
      i = end;
    }
  }
  if (words.empty()) return std::nullopt;
  const std::size_t dot = words[0].find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == words[0].size()) return std::nullopt;
  const bool put = words.size() == 3 && words[1] == "=";
  if (put) words.erase(words.begin() + 1);
  return Call{words[0].substr(0, dot), words[0].substr(dot + 1), {words.begin() + 1, words.end()}, put};
}

class Session {
public:
  explicit Session(std::map<std::string, IDispatch*> items) : items_(std::move(items)) {}
  ~Session() {
    for (auto& [line, object] : results_)
      if (object) object->Release();
    for (IUnknown* object : held_) object->Release();
  }

  // Runs one call; false when the line cannot be read.
  bool Run(int number, const Call& call) {
    IDispatch* object = Lookup(call.object);
    if (!object) return false;
    std::vector<VARIANT> args;
    for (const std::string& word : call.args) {
      std::optional<VARIANT> value = Argument(word);
      if (!value) {
        for (VARIANT& v : args) VariantClear(&v);
        return false;
      }
      args.push_back(*value);
    }
    VARIANT result;
    VariantInit(&result);
    EXCEPINFO exception{};
    const WORD flags = call.put ? WORD(DISPATCH_PROPERTYPUT) : WORD(DISPATCH_METHOD | DISPATCH_PROPERTYGET);
    const HRESULT hr = latebound::invoke(object, pvFromUtf8(call.member), flags, args, &result, &exception, 0);
    for (VARIANT& v : args) VariantClear(&v);
    std::printf("%d: ", number);
    if (FAILED(hr)) {
      std::printf("error 0x%08x%s%s\n", static_cast<unsigned>(hr), exception.bstrDescription ? ": " : "",
                  exception.bstrDescription ? pvToUtf8(std::u16string(pvBstrView(exception.bstrDescription))).c_str() : "");
    } else {
      Print(result);
    }
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrHelpFile);
    if (result.vt == VT_DISPATCH && result.pdispVal) {
      results_[number] = result.pdispVal;
    } else {
      VariantClear(&result);
    }
    return true;
  }

private:
  IDispatch* Lookup(const std::string& name) const {
    if (name.size() > 1 && name[0] == '$') {
      const auto found = results_.find(std::atoi(name.c_str() + 1));
      return found == results_.end() ? nullptr : found->second;
    }
    const auto found = items_.find(name);
    return found == items_.end() ? nullptr : found->second;
  }

  std::optional<VARIANT> Argument(const std::string& word) const {
    VARIANT v;
    VariantInit(&v);
    if (word.size() >= 2 && word.front() == '"') {
      v.vt = VT_BSTR;
      v.bstrVal = pvAllocBstr(pvFromUtf8(word.substr(1, word.size() - 2)));
    } else if (word == "true" || word == "false") {
      v = pvVariantBool(word == "true");
    } else if (word == "nothing") {
      v.vt = VT_DISPATCH;
      v.pdispVal = nullptr;
    } else if (word[0] == '$' || !std::isdigit(static_cast<unsigned char>(word.back()))) {
      IDispatch* object = Lookup(word);
      if (!object) return std::nullopt;
      object->AddRef();
      v.vt = VT_DISPATCH;
      v.pdispVal = object;
    } else {
      char* end = nullptr;
      const long number = std::strtol(word.c_str(), &end, 10);
      if (*end) return std::nullopt;
      v = pvVariantLong(number);
    }
    return v;
  }

  void Print(const VARIANT& value) {
    switch (value.vt) {
      case VT_EMPTY: std::printf("(nothing returned)\n"); return;
      case VT_NULL: std::printf("Null\n"); return;
      case VT_BOOL: std::printf("%s\n", value.boolVal ? "true" : "false"); return;
      case VT_I4: std::printf("%ld\n", static_cast<long>(value.lVal)); return;
      case VT_BSTR: std::printf("\"%s\"\n", pvToUtf8(std::u16string(pvBstrView(value.bstrVal))).c_str()); return;
      case VT_DISPATCH: PrintObject(value.pdispVal); return;
      default: std::printf("(a value of type %u)\n", static_cast<unsigned>(value.vt)); return;
    }
  }

  // An object by its interface's name and its identity: #K, the same K for
  // the same object while the run holds it.
  void PrintObject(IDispatch* object) {
    if (!object) {
      std::printf("Nothing\n");
      return;
    }
    std::string type = "object";
    ITypeInfo* info = nullptr;
    if (SUCCEEDED(object->GetTypeInfo(0, 0, &info)) && info) {
      BSTR name = nullptr;
      if (SUCCEEDED(info->GetDocumentation(-1, &name, nullptr, nullptr, nullptr)))
        type = pvToUtf8(std::u16string(pvBstrView(name)));
      SysFreeString(name);
      info->Release();
    }
    IUnknown* identity = nullptr;
    object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity));
    const auto [found, added] = identities_.emplace(identity, int(identities_.size()) + 1);
    if (added) held_.push_back(identity);
    else identity->Release();
    std::printf("%s #%d\n", type.c_str(), found->second);
  }

  std::map<std::string, IDispatch*> items_;  // not owned
  std::map<IUnknown*, int> identities_;
  std::vector<IUnknown*> held_;              // one reference each, so that no identity is reused
  std::map<int, IDispatch*> results_;        // one reference each
};

void printRecording(PVDocEditor& editor, const PVMacroRecording& recording) {
  PVOpHistory& history = pvHistoryOf(editor);
  std::fprintf(stderr, "done %d redo %d\n", history.DoneCount(), history.RedoCount());
  for (const PVRecordedStatement* s = recording.GetStatements(); s; s = s->GetNext())
    std::fprintf(stderr, "%s\n", pvToUtf8(s->GetText()).c_str());
}

int dispatch(const char* file, const char* script, const char* out, bool record) {
  std::ifstream lines(script);
  if (!lines) {
    qnPrintMessage(kNoScript, script);
    return kExitFatal;
  }
  QnRunRegistry registry("dispatch");
  if (!registry.RegisterEditor()) return kExitFatal;
  QnToolDocument document("dispatch", out);
  if (!document.Open(file, kUnreadable)) return kExitFatal;
  int result = kExitClean;
  {
    PVComPtr<IDispatch> selection;
    PVComPtr<IDispatch> documents;
    pvCreateAutomationObject<PVSelectionObj>(IID_Selection, selection.PutVoid());
    pvCreateAutomationObject<PVDocumentsObj>(IID_Documents, documents.PutVoid());
    PVStartupObject& manager = pvStartupObjects().resourceManager;
    pvCreateAutomationObject<PVResourceManagerObj>(IID__ResourceManager, manager.dispatch.PutVoid());
    manager.dispatch->QueryInterface(IID_IUnknown, manager.unknown.PutVoid());
    PVApplicationObj application;
    PVStartupObject& started = pvStartupObjects().application;
    started.dispatch = PVComPtr<IDispatch>::Share(static_cast<IDispatch*>(&application));
    started.unknown = PVComPtr<IUnknown>::Share(static_cast<IDispatch*>(&application));
    Session session({{"ActiveDocument", static_cast<IDispatch*>(document.Object())},
                     {"Selection", selection.Get()},
                     {"Documents", documents.Get()},
                     {"Application", static_cast<IDispatch*>(&application)},
                     {"ResourceManager", manager.dispatch.Get()}});
    PVMacroRecording& recording = gEngine->GetMacroRecording();
    if (record) recording.StartRecording();
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
      if (line.find_first_not_of(" \t\r") == std::string::npos || line[line.find_first_not_of(" \t")] == '#') continue;
      const std::optional<Call> call = readLine(line);
      if (!call || !session.Run(number, *call)) {
        qnPrintMessage(kBadLine, std::to_string(number) + ": " + line);
        result = kExitUsage;
        break;
      }
    }
    if (record) {
      document.Editor().EndTypingRun();
      recording.StopRecording();
      printRecording(document.Editor(), recording);
    }
    pvStartupObjects().resourceManager = PVStartupObject();
    application.CustomProperties().Clear();
    started = PVStartupObject();
  }
  if (!document.WriteOut()) result = kExitFatal;
  return result;
}

}  // namespace

int qnDispatchCommand(int argc, char** argv) {
  QnScriptRun run;
  if (const int refused = qnReadScriptRun(argc, argv, kUsage, run)) return refused;
  return dispatch(run.file, run.script, run.out, run.record);
}
