/*
 * Drives one script engine for a form. Create takes it, Initialise makes its language, and Parse
 * hands over the stored text and receives the cookie that SetBreakpoints later passes to name that
 * text. Parse also empties the named items, so names are added after it and before Start runs the
 * engine. Errors travel the other way: the engine calls the static notify function, which turns
 * its record into a LarkScriptErrorInfo and asks the handler. Without an engine the calls answer
 * false, E_UNEXPECTED or null.
 */
#include "forms/runtime/script/larkscriptsite.h"

#include "forms/framework/larkscript.h"
#include "forms/framework/larktext.h"
#include "platform/text/pvutf.h"
#include "script/engine/slengine.h"
#include "script/engine/slengineerrordlg.h"

namespace {

// The engine's answer for an error the view dealt with: it goes on as after "Continue" and shows nothing.
constexpr int kHandled = CSLEngineErrorDlg::kContinue;

}  // namespace

LarkScriptErrorInfo LarkMakeScriptErrorInfo(LarkScriptSite* site, const SLSCRIPTERROR& record) {
  LarkScriptErrorInfo info;
  info.site = site;
  info.line = int(record.line) + 1;
  info.column = PVInt16(record.characterPosition - 1);
  info.message = record.description.empty() ? std::string("Error") : LarkFromUtf16(record.description);
  if (!record.sourceLineText.empty()) info.message += "\nSource line: " + LarkFromUtf16(record.sourceLineText);
  return info;
}

LarkScriptSite::~LarkScriptSite() {
  if (!engine_) return;
  if (engine_->GetScriptState() == SCRIPTSTATE_CONNECTED) engine_->SetScriptState(SCRIPTSTATE_DISCONNECTED);
  // The callback carries this object's address, so it is cleared before the engine closes; a
  // notification sent during the closing would otherwise reach a site that is being destroyed.
  engine_->SetNotifyCallback(nullptr, nullptr);
  engine_->CloseEngine();
  engine_->RemoveAllNamedItems();
}

bool LarkScriptSite::Create(std::unique_ptr<CSLEngine> engine) {
  if (!engine) return false;
  engine_ = std::move(engine);
  return true;
}

bool LarkScriptSite::Initialise() {
  return engine_ && SUCCEEDED(engine_->CreateLanguageEngine(nullptr, nullptr, nullptr, 0));
}

bool LarkScriptSite::Parse() {
  if (!engine_) return false;
  engine_->RemoveAllNamedItems();
  // Only S_OK passes; another success code counts as a failure, unlike in the methods that test
  // with SUCCEEDED.
  return engine_->ParseText(text_, nullptr, &cookie_, 0, 0) == S_OK;
}

void LarkScriptSite::SetErrorHandler(ErrorHandler handler) {
  errorHandler_ = std::move(handler);
  // The handler is kept in either case, but the engine learns of it only when it is already there,
  // so Create has to come first.
  if (engine_) engine_->SetNotifyCallback(&LarkScriptSite::OnEngineNotify, this);
}

int LarkScriptSite::OnEngineNotify(int code, void* user, const void* data) {
  auto* site = static_cast<LarkScriptSite*>(user);
  if (code != kSLNotifyScriptError || !site->errorHandler_ || !data) return 0;
  const LarkScriptErrorInfo info = LarkMakeScriptErrorInfo(site, *static_cast<const SLSCRIPTERROR*>(data));
  return site->errorHandler_(info) ? kHandled : 0;
}

bool LarkScriptSite::AddNamedItem(std::u16string_view name, IDispatch* dispatch, bool globalMembers, bool source) {
  if (!engine_) return false;
  DWORD flags = SCRIPTITEM_ISVISIBLE;
  if (globalMembers) flags |= SCRIPTITEM_GLOBALMEMBERS;
  if (source) flags |= SCRIPTITEM_ISSOURCE;
  // The engine takes a null-terminated string, which a string view need not be, hence the copy.
  const std::u16string text(name);
  engine_->AddNamedObject(text.c_str(), dispatch, flags, 1, 1);
  return true;
}

bool LarkScriptSite::AddTypeLib(const GUID& library, int major, int minor) {
  return engine_ && SUCCEEDED(engine_->AddTypeLib(library, DWORD(major), DWORD(minor), 0));
}

bool LarkScriptSite::SetBreakpoints(const std::vector<ULONG>& positions, bool enable) {
  if (!engine_) return false;
  if (positions.empty()) return true;
  return SUCCEEDED(engine_->SetBreakpoints(positions.data(), ULONG(positions.size()), enable ? 1 : 0, cookie_));
}

bool LarkScriptSite::SetBreakpointAtLine(int line, bool enable) {
  std::size_t start = 0;
  for (int i = 0; i < line; ++i) {
    start = text_.find(u'\n', start);
    if (start == std::u16string::npos) return false;
    ++start;
  }
  if (line < 0 || start >= text_.size()) return false;
  return SetBreakpoints({ULONG(start)}, enable);
}

bool LarkScriptSite::Start() { return engine_ && SUCCEEDED(engine_->Run(0)); }

HRESULT LarkScriptSite::Call(std::string_view name, SLEventArgs* params, VARIANT* result) {
  if (!engine_) return E_UNEXPECTED;
  return LarkRunProcedure(*engine_, name, params, result);
}

bool LarkScriptSite::CallFunction(std::string_view name, SLEventArgs* params, VARIANT* result) {
  return SUCCEEDED(Call(name, params, result));
}

CSLFormater* LarkScriptSite::GetFormatter() const { return engine_ ? engine_->GetFormatter() : nullptr; }

bool LarkScriptDebugSession(const char*) { return false; }
