#include "script/product/pvscriptmodule.h"

#include "base/core/pvformat.h"
#include "base/pvrc/pvinigetters.h"
#include "platform/text/pvcase.h"
#include "script/module/slengineclass.h"
#include "script/product/pvscriptengine.h"

namespace {

constexpr PVUInt16 kMsgNoDescription = 28336;
constexpr char16_t kAdvancedDebugging[] = u"enable_advanced_debugging";
constexpr char16_t kEngineName[] = u"Quenta script";
// The host manages the source (a debugger shows it from the host's documents).
constexpr DWORD kHostManagesSource = 128;

}  // namespace

PVScriptModule::PVScriptModule(CSLDebugApplication* debugApplication, const SLEngineClass* engineClass)
    : CSLModule(debugApplication, engineClass), advancedDebugging_(pvGetIniBool(kAdvancedDebugging, false)) {}

void PVScriptModule::SetLanguage(std::u16string_view language, bool genericFormatter) {
  language_ = language;
  genericFormatter_ = genericFormatter;
}

PVScriptEngine* PVScriptModule::GetProductEngine() const { return dynamic_cast<PVScriptEngine*>(GetEngine()); }

bool PVScriptModule::InsideScript() const {
  const PVScriptEngine* engine = GetProductEngine();
  return engine && engine->GetEnteredScriptCount() > 0;
}

BOOL PVScriptModule::EnsureEngine() {
  if (GetEngine()) return 1;
  if (GetEngineClass() == &kSLJScriptEngineClass) language_ = u"JScript";
  else if (GetEngineClass() == &kSLVBScriptEngineClass) language_ = u"VBScript";
  SetEngineClass(&kPVScriptEngineClass);
  auto engine = std::make_unique<PVScriptEngine>();
  engine->SetLanguage(language_, genericFormatter_);
  engine->SetLibraryErrorDialogs(false);
  PVScriptEngine& made = *engine;
  SetEngine(std::move(engine));
  if (FAILED(made.CreateLanguageEngine(GetDebugApplication(), nullptr, nullptr, 1))) return 0;
  made.SetNotifyCallback(EngineCallback, static_cast<CSLModule*>(this));
  made.SetShortName(kEngineName);
  made.SetLongName(kEngineName);
  // The library's classes serve the script editor's syntax views.
  if (pvEqualNoCase(language_, u"JScript")) SetEngineClass(&kSLJScriptEngineClass);
  else if (pvEqualNoCase(language_, u"VBScript")) SetEngineClass(&kSLVBScriptEngineClass);
  return 1;
}

int PVScriptModule::OnScriptError(SLSCRIPTERROR& record) {
  // The text of a run has passed the syntax check: what goes wrong while the
  // connected engine parses (and so runs) it is a run-time error.
  if (record.sourceLineText.empty() || runningCheckedText_) record.parsing = 0;
  // Shown, never dropped: a macro that stops must say where.
  if (record.description.empty()) record.description = pvLoadMessage(kMsgNoDescription);
  return 0;
}

void PVScriptModule::SetText(std::u16string_view macroText) {
  CSLScriptText text;
  text.SetEventText(CSLScriptText::GeneralObjectName(), CSLScriptText::DeclarationsName(), u"", macroText, u"");
  SetScriptText(std::move(text));
}

void PVScriptModule::Disconnect() {
  if (CSLEngine* engine = GetEngine(); engine && engine->GetScriptState() == SCRIPTSTATE_CONNECTED)
    engine->SetScriptState(SCRIPTSTATE_DISCONNECTED);
}

bool PVScriptModule::Run() {
  CSLEngine* engine = GetEngine();
  if (!engine) return false;
  const std::u16string text = CSLModule::GetText();
  if (engine->GetScriptState() != SCRIPTSTATE_CONNECTED) engine->SetScriptState(SCRIPTSTATE_CONNECTED);
  if (!CheckSyntax(text)) return false;
  DWORD sourceContext = 0;
  runningCheckedText_ = true;
  engine->ParseText(text, nullptr, &sourceContext, 1, advancedDebugging_ ? kHostManagesSource : 0);
  runningCheckedText_ = false;
  return true;
}

bool PVScriptModule::CheckSyntax(std::u16string_view text) {
  if (!GetEngineClass()) return true;
  // A throw-away engine, never connected: nothing of the text runs.
  PVScriptEngine checker;
  checker.SetLanguage(language_, false);
  checker.SetLibraryErrorDialogs(false);
  if (FAILED(checker.CreateLanguageEngine(GetDebugApplication(), nullptr, nullptr, 1))) return true;
  checker.SetNotifyCallback(EngineCallback, static_cast<CSLModule*>(this));
  checker.SetShortName(kEngineName);
  checker.SetLongName(kEngineName);
  return SUCCEEDED(checker.ParseText(text, nullptr, nullptr, 1, 0));
}
