/*
 * Hosts an Active Scripting engine: it creates one for the chosen language, gives it named objects
 * and code, and calls procedures by name. The engine calls back into Site to find those objects
 * and to report errors. Such a report waits in Site until Fail moves it into error_, so each call
 * that may produce one first discards what an earlier call left. Reset must succeed before objects
 * or code are added, and it discards those of the previous run.
 */
#include "wordimport/script/pvscriptcontrol.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/text/pvutf.h"
#include "wordimport/script/pvprocedurenames.h"
#include "wordimport/walker/pvwordfailurebox.h"

#include <map>

namespace {

// Takes over a BSTR: copies it, frees it and nulls the pointer so that it cannot be freed twice.
std::u16string takeString(BSTR& text) {
  std::u16string taken(pvBstrView(text));
  SysFreeString(text);
  text = nullptr;
  return taken;
}

}  // namespace

// Answers the engine: the named objects, and the last error it reports.
class PVScriptControl::Site final : public IActiveScriptSite {
public:
  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (riid != IID_IUnknown && riid != IID_IActiveScriptSite) return E_NOINTERFACE;
    *object = static_cast<IActiveScriptSite*>(this);
    AddRef();
    return S_OK;
  }
  // The control owns its site; the engine's references are only counted.
  ULONG AddRef() override { return ++count_; }
  // Reaching zero deletes nothing; the destructor of PVScriptControl does that after closing the
  // engine.
  ULONG Release() override { return --count_; }

  HRESULT GetLCID(LCID* locale) override {
    if (locale) *locale = 1033;
    return S_OK;
  }
  HRESULT GetItemInfo(LPCOLESTR name, DWORD returnMask, IUnknown** item, ITypeInfo** typeInfo) override {
    if (typeInfo) *typeInfo = nullptr;
    // Outputs are nulled before the lookup, so the engine never reads a stale pointer when the
    // name is unknown.
    if (item) *item = nullptr;
    const auto found = objects_.find(std::u16string(pvU16View(name)));
    if (found == objects_.end()) return TYPE_E_ELEMENTNOTFOUND;
    if ((returnMask & SCRIPTINFO_IUNKNOWN) && item) {
      // The engine releases what it receives, so the reference handed out is counted for it.
      found->second->AddRef();
      *item = found->second.Get();
    }
    if ((returnMask & SCRIPTINFO_ITYPEINFO) && typeInfo) found->second->GetTypeInfo(0, 1033, typeInfo);
    return S_OK;
  }
  HRESULT GetDocVersionString(BSTR* version) override {
    if (version) *version = nullptr;
    return E_NOTIMPL;
  }
  HRESULT OnScriptTerminate(const VARIANT*, const EXCEPINFO*) override { return S_OK; }
  HRESULT OnStateChange(SCRIPTSTATE) override { return S_OK; }
  HRESULT OnScriptError(IActiveScriptError* error) override {
    PVScriptControlError reported;
    EXCEPINFO info{};
    if (SUCCEEDED(error->GetExceptionInfo(&info))) {
      // An engine may leave the texts out until this callback is called, so it must run before
      // they are read.
      if (info.pfnDeferredFillIn) info.pfnDeferredFillIn(&info);
      reported.source = takeString(info.bstrSource);
      reported.description = takeString(info.bstrDescription);
      SysFreeString(info.bstrHelpFile);
    }
    DWORD context = 0;
    ULONG line = 0;
    LONG column = 0;
    if (SUCCEEDED(error->GetSourcePosition(&context, &line, &column))) {
      reported.line = static_cast<long>(line) + 1;
      reported.column = column;
    }
    BSTR text = nullptr;
    if (SUCCEEDED(error->GetSourceLineText(&text))) reported.text = takeString(text);
    last_ = std::move(reported);
    reported_ = true;
    return S_OK;
  }
  HRESULT OnEnterScript() override { return S_OK; }
  HRESULT OnLeaveScript() override { return S_OK; }

  void Add(std::u16string_view name, IDispatch* object) {
    objects_[std::u16string(name)] = PVComPtr<IDispatch>::Share(object);
  }
  void Clear() { objects_.clear(); }
  // The error reported since the last call, if any.
  bool TakeReported(PVScriptControlError& error) {
    if (!reported_) return false;
    reported_ = false;
    error = std::move(last_);
    return true;
  }

private:
  ULONG count_ = 0;
  std::map<std::u16string, PVComPtr<IDispatch>> objects_;
  PVScriptControlError last_;
  bool reported_ = false;
};

PVScriptControl::PVScriptControl() : site_(new Site()) {}

PVScriptControl::~PVScriptControl() {
  // The engine holds pointers to the site, so it must be closed and released before the site is
  // deleted.
  Close();
  delete site_;
}

// Also brings a half-built control back to its empty state. The engine is closed before its last
// reference goes and before the site forgets the objects it was using. error_ is left alone, so a
// message survives the closing.
void PVScriptControl::Close() {
  parse_.Reset();
  if (engine_) engine_->Close();
  engine_.Reset();
  site_->Clear();
  procedures_.clear();
}

// Builds a new engine step by step; the first failing step skips the rest. The language must be
// set beforehand, as its name selects the engine class.
HRESULT PVScriptControl::Reset() {
  Close();
  error_ = {};
  CLSID clsid{};
  const std::u16string language(language_);
  HRESULT hr = CLSIDFromProgID(language.c_str(), &clsid);
  if (SUCCEEDED(hr)) hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IActiveScript, engine_.PutVoid());
  if (SUCCEEDED(hr)) hr = engine_->QueryInterface(IID_IActiveScriptParse, parse_.PutVoid());
  if (SUCCEEDED(hr)) hr = engine_->SetScriptSite(site_);
  if (SUCCEEDED(hr)) hr = parse_->InitNew();
  // From the started state on, added code runs at once, so its top-level statements execute during
  // AddCode.
  if (SUCCEEDED(hr)) hr = engine_->SetScriptState(SCRIPTSTATE_STARTED);
  if (FAILED(hr)) {
    // Drops the partly built engine, so that later calls find none and answer E_UNEXPECTED.
    Close();
    Fail(hr, nullptr);
  }
  return hr;
}

HRESULT PVScriptControl::AddObject(std::u16string_view name, IDispatch* object, bool globalMembers) {
  if (!engine_) return E_UNEXPECTED;
  // Registered with the site first, because the engine may ask for the object as soon as it learns
  // the name.
  site_->Add(name, object);
  const std::u16string itemName(name);
  DWORD flags = SCRIPTITEM_ISVISIBLE;
  if (globalMembers) flags |= SCRIPTITEM_GLOBALMEMBERS;
  return engine_->AddNamedItem(itemName.c_str(), flags);
}

HRESULT PVScriptControl::AddCode(std::u16string_view code) {
  if (!parse_) return E_UNEXPECTED;
  // Names come from the text and not from the engine, and they are added before parsing, so they
  // are listed even if the parse fails.
  for (std::u16string& name : pvProcedureNames(language_, code)) procedures_.push_back(std::move(name));
  const std::u16string text(code);
  EXCEPINFO exception{};
  PVScriptControlError discarded;
  // Clears an older report that Fail would otherwise take for the cause of this call's failure.
  site_->TakeReported(discarded);
  const HRESULT hr = parse_->ParseScriptText(text.c_str(), nullptr, nullptr, nullptr, 0, 0, 0, nullptr, &exception);
  if (FAILED(hr)) Fail(hr, &exception);
  return hr;
}

// Calls the procedure without arguments. The result is initialised first, so the caller can clear
// it after any outcome.
HRESULT PVScriptControl::Run(std::u16string_view name, VARIANT& result) {
  VariantInit(&result);
  PVComPtr<IDispatch> script = ScriptObject();
  if (!script) return E_UNEXPECTED;
  // GetIDsOfNames takes a pointer to writable, terminated text, which a view cannot offer.
  std::u16string procedure(name);
  LPOLESTR names[] = {procedure.data()};
  DISPID id = DISPID_UNKNOWN;
  HRESULT hr = script->GetIDsOfNames(IID_NULL, names, 1, 1033, &id);
  if (FAILED(hr)) {
    Fail(hr, nullptr);
    return hr;
  }
  PVScriptControlError discarded;
  site_->TakeReported(discarded);
  DISPPARAMS none{};
  EXCEPINFO exception{};
  UINT argumentError = 0;
  hr = script->Invoke(id, IID_NULL, 1033, DISPATCH_METHOD, &none, &result, &exception, &argumentError);
  if (FAILED(hr)) Fail(hr, &exception);
  return hr;
}

PVComPtr<IDispatch> PVScriptControl::ScriptObject() const {
  PVComPtr<IDispatch> script;
  if (engine_) engine_->GetScriptDispatch(nullptr, script.Put());
  return script;
}

// Prefers the site's report, because it carries the line, column and source text that an EXCEPINFO
// lacks. Either way the exception's strings are freed here, so callers must not use them
// afterwards.
void PVScriptControl::Fail(HRESULT code, const EXCEPINFO* exception) {
  if (site_->TakeReported(error_)) {
    if (exception) {
      SysFreeString(exception->bstrSource);
      SysFreeString(exception->bstrDescription);
      SysFreeString(exception->bstrHelpFile);
    }
    return;
  }
  error_ = {};
  if (exception) {
    // A copy, because takeString nulls the pointers it frees and the parameter is const.
    EXCEPINFO info = *exception;
    error_.source = takeString(info.bstrSource);
    error_.description = takeString(info.bstrDescription);
    SysFreeString(info.bstrHelpFile);
  }
  // Without a description, the caption for the error code is used instead.
  if (error_.description.empty()) error_.description = pvWordFailureCaption(code);
}
