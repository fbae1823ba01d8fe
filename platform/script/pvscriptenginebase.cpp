/*
 * Carries a script engine through its states and leaves the language work to the derived class's
 * hooks. A site comes first: setting it runs Attach and reaches INITIALIZED, after which
 * SetScriptState runs the waiting text, disconnects, resets or closes. State changes here go
 * through ChangeState, which also tells the site. Thread questions go to the entry bracket, and
 * unsupported calls clear their output before answering E_NOTIMPL.
 */
#include "platform/script/pvscriptenginebase.h"

HRESULT PVScriptEngineBase::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  // Three bases each bring an IUnknown, so one of them must answer for identity: COM compares
  // these pointers to tell objects apart.
  if (riid == IID_IUnknown || riid == IID_IActiveScript) *object = static_cast<IActiveScript*>(this);
  else if (riid == IID_IActiveScriptParse) *object = static_cast<IActiveScriptParse*>(this);
  else if (riid == IID_IActiveScriptDebug) *object = static_cast<IActiveScriptDebug*>(this);
  else return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

ULONG PVScriptEngineBase::Release() {
  // The count is kept in a local because the member is gone after the delete.
  const ULONG left = --count_;
  if (left == 0) delete this;
  return left;
}

void PVScriptEngineBase::ChangeState(SCRIPTSTATE state) {
  if (state_ == state) return;
  state_ = state;
  if (site_) {
    // The local reference keeps the site alive through the callback even if site_ is cleared
    // meanwhile. The state is already stored, so a site asking for it sees the new one.
    const PVComPtr<IActiveScriptSite> site = site_;
    site->OnStateChange(state);
  }
}

HRESULT PVScriptEngineBase::SetScriptSite(IActiveScriptSite* site) {
  if (!site) return E_POINTER;
  // An engine takes one site; a second is refused while the first is held.
  if (site_) return E_UNEXPECTED;
  site_ = PVComPtr<IActiveScriptSite>::Share(site);
  // Attach can already use site_, and the site hears of INITIALIZED only once Attach is done.
  Attach();
  ChangeState(SCRIPTSTATE_INITIALIZED);
  return S_OK;
}

HRESULT PVScriptEngineBase::GetScriptSite(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  return site_ ? site_->QueryInterface(riid, object) : S_FALSE;
}

HRESULT PVScriptEngineBase::SetScriptState(SCRIPTSTATE state) {
  if (!site_ || state_ == SCRIPTSTATE_CLOSED) return E_UNEXPECTED;
  if (state == state_) return S_FALSE;
  switch (state) {
    case SCRIPTSTATE_STARTED:
    case SCRIPTSTATE_CONNECTED: {
      // Reconnecting only changes the state: the pending text is not run and ConnectEvents is not
      // called again.
      if (state_ == SCRIPTSTATE_DISCONNECTED && state == SCRIPTSTATE_CONNECTED) {
        ChangeState(state);
        return S_OK;
      }
      if (state_ != SCRIPTSTATE_INITIALIZED && state_ != SCRIPTSTATE_STARTED) return E_UNEXPECTED;
      // The text runs in the new state: an error it reports finds the engine connected.
      ChangeState(state);
      const HRESULT hr = RunPending();
      if (state == SCRIPTSTATE_CONNECTED) ConnectEvents();
      // The site has already received this error, so the state change itself counts as successful.
      return hr == SCRIPT_E_REPORTED ? S_OK : hr;
    }
    case SCRIPTSTATE_DISCONNECTED:
      if (state_ != SCRIPTSTATE_CONNECTED && state_ != SCRIPTSTATE_STARTED) return E_UNEXPECTED;
      ChangeState(state);
      return S_OK;
    case SCRIPTSTATE_INITIALIZED:
      // The reset comes before the report, so the site hears of INITIALIZED when the old script
      // state is gone.
      Reinitialize();
      ChangeState(state);
      return S_OK;
    case SCRIPTSTATE_CLOSED: return Close();
    default: return E_NOTIMPL;
  }
}

HRESULT PVScriptEngineBase::GetScriptState(SCRIPTSTATE* state) {
  if (!state) return E_POINTER;
  *state = state_;
  return S_OK;
}

HRESULT PVScriptEngineBase::GetCurrentScriptThreadID(SCRIPTTHREADID* thread) {
  return PVScriptEntry::CurrentThread(thread);
}

HRESULT PVScriptEngineBase::GetScriptThreadID(DWORD, SCRIPTTHREADID* thread) {
  // The system thread is ignored: the answer is the base thread whichever one is asked about.
  return PVScriptEntry::CurrentThread(thread);
}

HRESULT PVScriptEngineBase::GetScriptThreadState(SCRIPTTHREADID, SCRIPTTHREADSTATE* state) {
  return entry_.ThreadState(state);
}

HRESULT PVScriptEngineBase::InterruptScriptThread(SCRIPTTHREADID thread, const EXCEPINFO*, DWORD flags) {
  return entry_.Interrupt(thread, flags);
}

HRESULT PVScriptEngineBase::Clone(IActiveScript** copy) {
  if (copy) *copy = nullptr;
  return E_NOTIMPL;
}

HRESULT PVScriptEngineBase::InitNew() { return state_ == SCRIPTSTATE_CLOSED ? E_UNEXPECTED : S_OK; }

HRESULT PVScriptEngineBase::AddScriptlet(LPCOLESTR, LPCOLESTR, LPCOLESTR, LPCOLESTR, LPCOLESTR, LPCOLESTR, DWORD,
                                         ULONG, DWORD, BSTR* name, EXCEPINFO*) {
  if (name) *name = nullptr;
  return E_NOTIMPL;
}

HRESULT PVScriptEngineBase::EnumCodeContextsOfPosition(DWORD, ULONG, ULONG, IEnumDebugCodeContexts** contexts) {
  if (contexts) *contexts = nullptr;
  return E_NOTIMPL;
}
