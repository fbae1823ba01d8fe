/*
 * Gives a library module the product's engine and its way of running text. EnsureEngine makes a
 * PVScriptEngine, hands it to the module and routes its notifications through
 * CSLModule::EngineCallback. Run needs that engine: it connects it, checks the text on a separate
 * engine and only then parses it into the connected one. The language chosen here configures both
 * engines.
 */
#include "script/product/pvproductscripting.h"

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

// The setting is read once, so a later change affects only objects constructed after it.
PVProductScripting::PVProductScripting(CSLModule& module)
    : module_(module), advancedDebugging_(pvGetIniBool(kAdvancedDebugging, false)) {}

void PVProductScripting::SetLanguage(std::u16string_view language, bool genericFormatter) {
  language_ = language;
  genericFormatter_ = genericFormatter;
}

PVScriptEngine* PVProductScripting::Engine() const { return dynamic_cast<PVScriptEngine*>(module_.GetEngine()); }

bool PVProductScripting::InsideScript() const {
  const PVScriptEngine* engine = Engine();
  return engine && engine->GetEnteredScriptCount() > 0;
}

BOOL PVProductScripting::EnsureEngine() {
  if (module_.GetEngine()) return 1;
  // A library engine class on the module overrides the language set before, for example one that
  // loading an archive put there. With any other class, language_ stays.
  if (module_.GetEngineClass() == &kSLJScriptEngineClass) language_ = u"JScript";
  else if (module_.GetEngineClass() == &kSLVBScriptEngineClass) language_ = u"VBScript";
  module_.SetEngineClass(&kPVScriptEngineClass);
  auto engine = std::make_unique<PVScriptEngine>();
  engine->SetLanguage(language_, genericFormatter_);
  engine->SetLibraryErrorDialogs(false);
  // The reference stays valid after the move, as the module then owns the same heap object.
  PVScriptEngine& made = *engine;
  module_.SetEngine(std::move(engine));
  if (FAILED(made.CreateLanguageEngine(module_.GetDebugApplication(), nullptr, nullptr, 1))) return 0;
  made.SetNotifyCallback(CSLModule::EngineCallback, &module_);
  made.SetShortName(kEngineName);
  made.SetLongName(kEngineName);
  // The library's classes serve the script editor's syntax views.
  if (pvEqualNoCase(language_, u"JScript")) module_.SetEngineClass(&kSLJScriptEngineClass);
  else if (pvEqualNoCase(language_, u"VBScript")) module_.SetEngineClass(&kSLVBScriptEngineClass);
  return 1;
}

int PVProductScripting::OnScriptError(SLSCRIPTERROR& record) {
  // The text of a run has passed the syntax check: what goes wrong while the
  // connected engine parses (and so runs) it is a run-time error.
  if (record.sourceLineText.empty() || runningCheckedText_) record.parsing = 0;
  // Shown, never dropped: a script that stops must say where.
  if (record.description.empty()) record.description = pvLoadMessage(kMsgNoDescription);
  return 0;
}

CSLScriptText PVProductScripting::MacroText(std::u16string_view macroText) {
  CSLScriptText text;
  text.SetEventText(CSLScriptText::GeneralObjectName(), CSLScriptText::DeclarationsName(), u"", macroText, u"");
  return text;
}

void PVProductScripting::Disconnect() {
  if (CSLEngine* engine = module_.GetEngine(); engine && engine->GetScriptState() == SCRIPTSTATE_CONNECTED)
    engine->SetScriptState(SCRIPTSTATE_DISCONNECTED);
}

bool PVProductScripting::Run(std::u16string_view moduleName, bool libraryErrorDialogs) {
  CSLEngine* engine = module_.GetEngine();
  if (!engine) return false;
  // The qualified call bypasses an override of GetText; SyncText inside it is still virtual.
  const std::u16string text = module_.CSLModule::GetText();
  if (engine->GetScriptState() != SCRIPTSTATE_CONNECTED) engine->SetScriptState(SCRIPTSTATE_CONNECTED);
  if (!CheckSyntax(text, moduleName)) return false;
  PVScriptEngine* product = Engine();
  // The name and dialog setting apply to this run alone and are put back after it. An empty
  // moduleName keeps the engine's current name.
  const std::u16string previousName = product ? product->GetModuleName() : std::u16string();
  const bool previousDialogs = product && product->UsesLibraryErrorDialogs();
  if (product && !moduleName.empty()) product->SetModuleName(std::u16string(moduleName));
  if (product) product->SetLibraryErrorDialogs(libraryErrorDialogs);
  DWORD sourceContext = 0;
  runningCheckedText_ = true;
  // The engine is connected, so parsing also runs the global code. The result is ignored: a
  // run-time error still counts as having run, and Run returns true.
  engine->ParseText(text, nullptr, &sourceContext, 1, advancedDebugging_ ? kHostManagesSource : 0);
  runningCheckedText_ = false;
  if (product) {
    product->SetModuleName(previousName);
    product->SetLibraryErrorDialogs(previousDialogs);
  }
  return true;
}

bool PVProductScripting::CheckSyntax(std::u16string_view text, std::u16string_view moduleName) {
  // Without an engine class, or when the checking engine cannot be made, no syntax error can be
  // found, so the text passes.
  if (!module_.GetEngineClass()) return true;
  // A throw-away engine, never connected: nothing of the text runs.
  PVScriptEngine checker;
  checker.SetLanguage(language_, false);
  checker.SetLibraryErrorDialogs(false);
  checker.SetModuleName(std::u16string(moduleName));
  if (FAILED(checker.CreateLanguageEngine(module_.GetDebugApplication(), nullptr, nullptr, 1))) return true;
  // The checker reports to the same module, so a syntax error reaches the module's own error
  // handler. In Run this happens before runningCheckedText_ is set, so that flag does not turn it
  // into a run-time error.
  checker.SetNotifyCallback(CSLModule::EngineCallback, &module_);
  checker.SetShortName(kEngineName);
  checker.SetLongName(kEngineName);
  return SUCCEEDED(checker.ParseText(text, nullptr, nullptr, 1, 0));
}
