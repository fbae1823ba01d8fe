// The script engine of a form's view: made, reset and compiled afresh, its
// named items at the start of a run, and its errors traced back to the
// object, event and line they came from.
#include "forms/runtime/script/larkformscripts.h"

#include "forms/framework/larkbinding.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larkscript.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "forms/framework/util/larknotsupported.h"
#include "forms/runtime/script/larkscriptfiles.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "script/engine/sllanguageengines.h"
#include "script/product/pvscriptengine.h"

#include <cstdio>

namespace {

// "%1 script engine could not be created. ..." with the language in quotes.
constexpr std::uint16_t kMsgEngineNotCreated = 63340;
constexpr std::size_t kMaxLocationText = 240;

// The arguments must fit the placeholders of the string with this id. A result of more than 240
// characters is cut, not refused; the error message is added later and is not cut here.
std::string formatted(PVUInt32 id, auto... args) {
  char text[kMaxLocationText + 1];
  std::snprintf(text, sizeof text, LarkString(id).c_str(), args...);
  return text;
}

}  // namespace

std::unique_ptr<CSLEngine> LarkCreateVBScriptEngine() { return std::make_unique<CSLVBScriptEngine>(); }

LarkEngineClass LarkProductEngineClass(std::string language) {
  // The language is held by value, because the function is called again for each new engine, long
  // after this call has returned.
  return [language = std::move(language)]() -> std::unique_ptr<CSLEngine> {
    auto engine = std::make_unique<PVScriptEngine>();
    engine->SetLanguage(LarkToUtf16(language), true);
    return engine;
  };
}

std::u16string LarkEngineNotCreatedText(std::string_view language) {
  return pvMessageWith(kMsgEngineNotCreated, LarkToUtf16(language));
}

CLarkFormScripts::CLarkFormScripts(CLarkRunView& view, LarkEngineClass engineClass)
    : view_(view), engineClass_(std::move(engineClass)) {}

CLarkFormScripts::~CLarkFormScripts() {
  // The site goes first, so the named objects keep their references for as long as it exists. The
  // loop calls Release itself: an override of ReleaseScriptObject is no longer reachable in a base
  // destructor.
  site_.reset();
  for (auto& [name, dispatch] : namedItems_) dispatch->Release();
}

CSLEngine* CLarkFormScripts::GetEngine() { return site_ ? site_->GetEngine() : nullptr; }

const std::u16string& CLarkFormScripts::CompiledText() const {
  static const std::u16string none;
  return site_ ? site_->GetText() : none;
}

// Gives 1 when the handler ran or there was nothing to run, and 0 when the engine knows no such
// handler.
int CLarkFormScripts::RunBinding(CLarkBinding& binding, SLEventArgs* args) {
  if (!site_ || !binding.IsScript() || binding.IsEmpty() || binding.m_strHandler.empty()) return 1;
  const HRESULT hr = site_->Call(binding.m_strHandler, args, nullptr);
  // These three are failure codes as well, so they must be sorted out before the FAILED test,
  // which throws.
  if (hr == E_NOTIMPL || hr == DISP_E_MEMBERNOTFOUND || hr == DISP_E_UNKNOWNNAME) return 0;
  if (FAILED(hr)) LarkThrowNotSupported();  // the engine has reported the script's error
  return 1;
}

bool CLarkFormScripts::EnsureScriptEngine() {
  if (site_) return true;
  auto site = std::make_unique<LarkScriptSite>();
  if (!engineClass_ || !site->Create(engineClass_())) return false;
  // The hook runs before Initialise, so the language is set in time. site_ is still null at this
  // point, and GetEngine gives null inside the hook. Only a fully initialised site is kept, so
  // after a failure the next call tries again.
  OnEngineCreated(*site->GetEngine());
  if (!site->Initialise()) return false;
  site_ = std::move(site);
  return true;
}

CSLFormater* CLarkFormScripts::GetScriptFormatter() { return EnsureScriptEngine() ? site_->GetFormatter() : nullptr; }

void CLarkFormScripts::ReleaseScriptObjects() {
  ReleaseNamedItems();
  externalObjects_.clear();
  nameTable_.clear();
  view_.BuildDispatchMap(false);
}

void CLarkFormScripts::ReleaseNamedItems() {
  for (auto& [name, dispatch] : namedItems_) ReleaseScriptObject(*dispatch);
  namedItems_.clear();
}

// Drops the engine and all that belongs to the last compile, then makes a new engine if asked. The
// line count and the sections must go together, since sections are placed by that count. Without
// create the view's dispatch map is taken back too.
bool CLarkFormScripts::ResetScriptEngine(bool create) {
  if (!create) ReleaseScriptObjects();
  site_.reset();
  sectionStart_ = 0;
  lineCount_ = 0;
  sections_.clear();
  runState_.running = false;
  runState_.stopState = 0;
  ReleaseNamedItems();
  externalObjects_.clear();
  nameTable_.clear();
  if (!create) return true;
  if (EnsureScriptEngine()) {
    site_->SetErrorHandler([this](const LarkScriptErrorInfo& info) { return OnScriptError(info); });
    return true;
  }
  const std::u16string text = LarkEngineNotCreatedText(view_.GetScriptLanguage());
  pvUserInterface().ShowMessageBox(text, u"", pvmb::kOk);
  return false;
}

// With create false this only tears down, and that counts as success.
bool CLarkFormScripts::CompileScript(bool create) {
  if (!ResetScriptEngine(create)) return false;
  if (!create) return true;
  LarkCompileText text;
  std::vector<ULONG> breakpoints;
  if (!AssembleCompileText(text, breakpoints)) return false;
  // The copy for reading is optional: the compile goes on from memory when it cannot be written.
  if (LarkGetSettings()->m_bWriteCompileFiles) LarkWriteCompileCopy(kLarkCompileFile, text.Text());
  site_->SetText(text.Text());
  // Type libraries go in before the parse, and breakpoints after it, as positions in the text just
  // parsed.
  if (!AddControlTypeLibraries() || !site_->Parse()) return false;
  site_->SetBreakpoints(breakpoints, true);
  AddGlobalScriptItems();
  return true;
}

bool CLarkFormScripts::AddControlTypeLibraries() {
  static constexpr GUID kNone{};
  for (const LarkExternalObject& external : externalObjects_) {
    if (external.typeLibrary == kNone) continue;
    if (!site_ || !site_->AddTypeLib(external.typeLibrary, external.majorVersion, external.minorVersion)) return false;
  }
  return true;
}

bool CLarkFormScripts::StartScripts() {
  // The order matters: named items first, then the start, and running is set only when both
  // succeeded. If the start fails, the references taken stay in namedItems_ until the next reset
  // or the destructor.
  if (!site_ || !AddNamedItems() || !site_->Start()) return false;
  runState_.running = true;
  return true;
}

const LarkScriptSection* CLarkFormScripts::LocateScriptLine(int line, std::string& text, int& lineInSection) const {
  text = LarkString(kLarkStrNotAvailable);
  lineInSection = 0;
  if (sections_.empty()) return nullptr;
  // A line outside every section is put down to the last one.
  const LarkScriptSection* found = &sections_.back();
  for (const LarkScriptSection& section : sections_) {
    if (section.firstLine <= line - 1 && line - 1 <= section.lastLine) {
      found = &section;
      break;
    }
  }
  lineInSection = line - found->firstLine - found->headerLines + 1;
  if (found->titleId == kLarkStrHandlerSection)
    text = formatted(kLarkStrHandlerSection, found->objectName.c_str(), found->eventName.c_str(), lineInSection);
  else
    text = formatted(kLarkStrSectionLine, LarkString(found->titleId).c_str(), lineInSection);
  return found;
}

void CLarkFormScripts::ReportScriptError(const std::string& message, int line) {
  runState_.scriptError = true;
  LarkRunTimeErrorReport report;
  const LarkScriptSection* section = LocateScriptLine(line, report.text, report.lineInSection);
  if (!message.empty()) report.text += "\n" + message;
  report.emptyMessage = message.empty();
  report.line = line;
  // Without a section the report keeps its empty name and event id 0, and its text says that no
  // location is available.
  if (section) {
    report.objectName = section->objectName;
    report.eventId = section->eventId;
  }
  ShowRunTimeError(report);
}

bool CLarkFormScripts::OnScriptError(const LarkScriptErrorInfo& info) {
  // An engine this view no longer owns reports nothing.
  if (!site_ || info.site != site_.get()) return true;
  if (!editorAttached_) {
    ReportScriptError(info.message, info.line);
    return true;
  }
  ShowEditorError(info.message);
  const LarkScriptSection* first = sections_.empty() ? nullptr : &sections_.front();
  const int line = info.line - (first ? first->firstLine + first->headerLines : 0);
  SelectScriptPosition(line, info.column > 0 ? info.column : 0, info.length > 0 ? info.length : 0);
  return true;
}

void CLarkFormScripts::ShowEditorError(const std::string& message) {
  pvUserInterface().ShowMessageBox(LarkToUtf16(message), LarkToUtf16(LarkString(kLarkStrMiniEditor)),
                                   pvmb::kOk | pvmb::kIconWarning);
}
