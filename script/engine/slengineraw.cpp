/*
 * Hosts one Active Scripting engine at a time. CreateEngine starts it and hands it this object as
 * its site; from then on callers' requests go out through script_ and parse_, and the engine calls
 * back through the site methods, which track its state and report its errors. An error runs from
 * OnScriptError through FillErrorRecord and FormatErrorText to a message box. CloseEngine ends an
 * engine but keeps its class id and names, from which ResetEngine builds a fresh one.
 */
#include "script/engine/slengineraw.h"

#include "base/core/pvmessages.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"
#include "script/engine/sldebugapplication.h"

namespace {
constexpr PVUInt16 kMsgDefaultDocumentName = 28326;
SLSiteApplication* gSiteApplication = nullptr;
}  // namespace

// Only the pointer is kept, so the application object must outlive its use here; passing null
// uninstalls it.
void slSetSiteApplication(SLSiteApplication* application) { gSiteApplication = application; }
SLSiteApplication* slSiteApplication() { return gSiteApplication; }

CSLEngineRaw::CSLEngineRaw() = default;

CSLEngineRaw::~CSLEngineRaw() { CloseEngine(); }

HRESULT CSLEngineRaw::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (riid == IID_IUnknown || riid == IID_IActiveScriptSite) *object = static_cast<IActiveScriptSite*>(this);
  else if (riid == IID_IActiveScriptSiteWindow) *object = static_cast<IActiveScriptSiteWindow*>(this);
  else if (riid == IID_IActiveScriptSiteDebug) *object = static_cast<IActiveScriptSiteDebug*>(this);
  else return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

// S_OK means the engine is ready, S_FALSE that it is ready but its debug document could not be
// made. A failure code leaves no engine, yet the class id and names are already stored. A null
// short name takes the default document name, and a null long name takes the short one, so two
// nulls give the default twice.
HRESULT CSLEngineRaw::CreateEngine(REFCLSID clsid, CSLDebugApplication* debugApplication, const char16_t* shortName,
                                   const char16_t* longName, BOOL debugDocument) {
  CloseEngine();
  scriptState_ = SCRIPTSTATE_UNINITIALIZED;
  errorHandled_ = 0;
  parsing_ = 0;
  // (The names may be this object's own: copy before assigning.)
  const std::u16string shortText = shortName ? std::u16string(shortName) : std::u16string(pvLoadMessage(kMsgDefaultDocumentName));
  const std::u16string longText = longName ? std::u16string(longName) : shortText;
  clsid_ = clsid;
  shortName_ = shortText;
  longName_ = longText;
  debugApplication_ = debugApplication;

  PVComPtr<IUnknown> object;
  constexpr DWORD kAllServers = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;
  HRESULT hr = CoCreateInstance(clsid, nullptr, kAllServers, IID_IUnknown, object.PutVoid());
  if (FAILED(hr)) return hr;
  OleRun(object.Get());
  PVComPtr<IActiveScript> script;
  PVComPtr<IActiveScriptParse> parse;
  if (FAILED(hr = object->QueryInterface(IID_IActiveScript, script.PutVoid()))) return hr;
  if (FAILED(hr = script->QueryInterface(IID_IActiveScriptParse, parse.PutVoid()))) return hr;
  // The references move into the members only once both interfaces are there; on the earlier
  // returns the local pointers release what was obtained.
  script_ = script.Detach();
  parse_ = parse.Detach();
  // InitNew comes first, and its failure skips SetScriptSite. Either failure closes the engine
  // again, so IsEngineCreated does not answer true after a failed creation.
  if (FAILED(hr = parse_->InitNew()) || FAILED(hr = script_->SetScriptSite(this))) {
    CloseEngine();
    return hr;
  }
  if (debugApplication && debugDocument) {
    PVComPtr<IUnknown> helper;
    if (FAILED(debugApplication->CreateDocumentHelper(helper.Put())) || !helper) return S_FALSE;
    debugDocument_ = helper.Detach();
  }
  return S_OK;
}

void CSLEngineRaw::CloseEngine() {
  // Close comes before the releases so that the engine lets go of this site. It may report state
  // changes on the way, which is why scriptState_ is set afterwards. With no engine, or on a
  // second call, the null checks leave nothing to do.
  if (script_) script_->Close();
  scriptState_ = SCRIPTSTATE_UNINITIALIZED;
  if (parse_) parse_->Release();
  if (script_) script_->Release();
  script_ = nullptr;
  parse_ = nullptr;
  if (debugDocument_) debugDocument_->Release();
  debugDocument_ = nullptr;
}

// The replacement knows nothing of the old engine's named items, type libraries or script text;
// the caller adds them again.
HRESULT CSLEngineRaw::ResetEngine() {
  // Read before CloseEngine, which clears debugDocument_.
  const BOOL hadDocument = debugDocument_ != nullptr;
  CloseEngine();
  const std::u16string shortName = shortName_;
  const std::u16string longName = longName_;
  return CreateEngine(clsid_, debugApplication_, shortName.c_str(), longName.c_str(), hadDocument);
}

HRESULT CSLEngineRaw::SetShortName(const char16_t* name) {
  shortName_ = name ? name : u"";
  return S_OK;
}

HRESULT CSLEngineRaw::SetLongName(const char16_t* name) {
  longName_ = name ? name : u"";
  return S_OK;
}

HRESULT CSLEngineRaw::SetScriptState(SCRIPTSTATE state) {
  return script_ ? script_->SetScriptState(state) : E_UNEXPECTED;
}

HRESULT CSLEngineRaw::AddNamedItem(LPCOLESTR name, DWORD flags) {
  return script_ ? script_->AddNamedItem(name, flags) : E_UNEXPECTED;
}

HRESULT CSLEngineRaw::AddTypeLib(REFGUID library, DWORD major, DWORD minor, DWORD flags) {
  return script_ ? script_->AddTypeLib(library, major, minor, flags) : E_UNEXPECTED;
}

HRESULT CSLEngineRaw::ParseScriptText(LPCOLESTR code, LPCOLESTR itemName, IUnknown* context, LPCOLESTR delimiter,
                                      DWORD sourceContext, ULONG startingLine, DWORD flags, VARIANT* result,
                                      EXCEPINFO* exception) {
  if (!parse_) return E_UNEXPECTED;
  errorHandled_ = 0;
  // The flag is up only during the call: an error the engine reports from inside it gets
  // record.parsing set and so counts as a syntax error, while one reported afterwards does not.
  parsing_ = 1;
  const HRESULT hr =
      parse_->ParseScriptText(code, itemName, context, delimiter, sourceContext, startingLine, flags, result, exception);
  parsing_ = 0;
  return hr;
}

void CSLEngineRaw::FillErrorRecord(IActiveScriptError* error, SLSCRIPTERROR& record) {
  record = SLSCRIPTERROR{};
  record.parsing = parsing_;
  record.error = error;
  if (!error) return;
  // A failed call may have written some of the three values, so all go back to 0.
  if (FAILED(error->GetSourcePosition(&record.sourceContext, &record.line, &record.characterPosition))) {
    record.sourceContext = 0;
    record.line = 0;
    record.characterPosition = 0;
  }
  BSTR line = nullptr;
  if (SUCCEEDED(error->GetSourceLineText(&line))) record.sourceLineText = pvBstrView(line);
  SysFreeString(line);
  // Starting from zeros lets the three strings be freed whether or not the call succeeded, as
  // SysFreeString accepts null.
  EXCEPINFO exception{};
  if (SUCCEEDED(error->GetExceptionInfo(&exception))) record.description = pvBstrView(exception.bstrDescription);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
}

void CSLEngineRaw::FormatErrorText(std::u16string& text, const SLSCRIPTERROR& record) {
  text = slFormatScriptError(record, u"");
}

HRESULT CSLEngineRaw::GetLCID(LCID* locale) {
  if (!locale) return E_POINTER;
  *locale = 0;
  return S_OK;
}

HRESULT CSLEngineRaw::GetItemInfo(LPCOLESTR, DWORD, IUnknown** item, ITypeInfo** typeInfo) {
  if (item) *item = nullptr;
  if (typeInfo) *typeInfo = nullptr;
  return E_NOTIMPL;
}

HRESULT CSLEngineRaw::GetDocVersionString(BSTR* version) {
  if (version) *version = nullptr;
  return E_NOTIMPL;
}

HRESULT CSLEngineRaw::OnScriptTerminate(const VARIANT*, const EXCEPINFO*) { return S_OK; }

HRESULT CSLEngineRaw::OnStateChange(SCRIPTSTATE state) {
  // Stored before the hook runs, so an override sees the new state in GetScriptState.
  scriptState_ = state;
  OnScriptStateChanged(state);
  return S_OK;
}

HRESULT CSLEngineRaw::OnScriptError(IActiveScriptError* error) {
  SLSCRIPTERROR record;
  FillErrorRecord(error, record);
  std::u16string text;
  FormatErrorText(text, record);
  pvMessageBox(text.c_str(), pvmb::kOk | pvmb::kIconWarning, u"");
  return S_OK;
}

HRESULT CSLEngineRaw::OnEnterScript() {
  errorHandled_ = 0;
  return S_OK;
}

HRESULT CSLEngineRaw::OnLeaveScript() { return S_OK; }

HRESULT CSLEngineRaw::GetWindow(HWND* window) {
  if (!window) return E_POINTER;
  *window = gSiteApplication ? gSiteApplication->GetMainWindow() : nullptr;
  return *window ? S_OK : E_FAIL;
}

HRESULT CSLEngineRaw::EnableModeless(BOOL enable) {
  if (!gSiteApplication) return E_FAIL;
  gSiteApplication->EnableModeless(enable != 0);
  return S_OK;
}

HRESULT CSLEngineRaw::GetDocumentContextFromPosition(DWORD, ULONG, ULONG, IDebugDocumentContext** context) {
  if (!context) return E_POINTER;
  *context = nullptr;
  // Contexts come from the debug document, which needs a debugger.
  return E_UNEXPECTED;
}

HRESULT CSLEngineRaw::GetApplication(IDebugApplication** application) {
  if (!application) return E_POINTER;
  *application = nullptr;
  return E_UNEXPECTED;
}

HRESULT CSLEngineRaw::GetRootApplicationNode(IDebugApplicationNode** node) {
  if (!node) return E_POINTER;
  *node = nullptr;
  return E_UNEXPECTED;
}

HRESULT CSLEngineRaw::OnScriptErrorDebug(IActiveScriptErrorDebug*, BOOL* enterDebugger,
                                         BOOL* callOnScriptErrorWhenContinuing) {
  // No debugger is entered; the 1 asks the engine to go on to OnScriptError, which shows the
  // message.
  if (enterDebugger) *enterDebugger = 0;
  if (callOnScriptErrorWhenContinuing) *callOnScriptErrorWhenContinuing = 1;
  return S_OK;
}
