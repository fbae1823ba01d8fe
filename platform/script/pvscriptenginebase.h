#pragma once

#include "platform/script/pvactivescript.h"
#include "platform/script/pvactivescriptdebug.h"
#include "platform/script/pvscriptentry.h"

#include <atomic>

// What a script error reported to the site answers the call that ran it.
inline constexpr HRESULT SCRIPT_E_REPORTED = pvHResult(0x80020101);

// What the engines of this program share: their interfaces' identity and
// count, the site, the states and their changes, the script entry bracket
// and the members no engine here offers (scriptlets, cloning, debugging).
// An engine does its own work at each change through the hooks below.
class PVScriptEngineBase : public IActiveScript, public IActiveScriptParse, public IActiveScriptDebug {
public:
  HRESULT QueryInterface(REFIID riid, void** object) override;
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override;

  // IActiveScript
  HRESULT SetScriptSite(IActiveScriptSite* site) override;
  HRESULT GetScriptSite(REFIID riid, void** object) override;
  HRESULT SetScriptState(SCRIPTSTATE state) override;
  HRESULT GetScriptState(SCRIPTSTATE* state) override;
  HRESULT GetCurrentScriptThreadID(SCRIPTTHREADID* thread) override;
  HRESULT GetScriptThreadID(DWORD systemThread, SCRIPTTHREADID* thread) override;
  HRESULT GetScriptThreadState(SCRIPTTHREADID thread, SCRIPTTHREADSTATE* state) override;
  HRESULT InterruptScriptThread(SCRIPTTHREADID thread, const EXCEPINFO* exception, DWORD flags) override;
  HRESULT Clone(IActiveScript** copy) override;

  // IActiveScriptParse
  HRESULT InitNew() override;
  HRESULT AddScriptlet(LPCOLESTR defaultName, LPCOLESTR code, LPCOLESTR itemName, LPCOLESTR subItemName,
                       LPCOLESTR eventName, LPCOLESTR delimiter, DWORD sourceContext, ULONG startingLine,
                       DWORD flags, BSTR* name, EXCEPINFO* exception) override;

  // IActiveScriptDebug: no debugger here.
  HRESULT EnumCodeContextsOfPosition(DWORD sourceContext, ULONG characterOffset, ULONG characterCount,
                                     IEnumDebugCodeContexts** contexts) override;

protected:
  virtual ~PVScriptEngineBase() = default;

  // A site was set: the engine makes what scripts run in.
  virtual void Attach() = 0;
  // Started or connected: the text parsed before runs.
  virtual HRESULT RunPending() = 0;
  virtual void ConnectEvents() = 0;
  // Back to INITIALIZED: what scripts made goes, the persistent text waits to run again.
  virtual void Reinitialize() = 0;

  void ChangeState(SCRIPTSTATE state);
  bool Running() const {
    return state_ == SCRIPTSTATE_STARTED || state_ == SCRIPTSTATE_CONNECTED || state_ == SCRIPTSTATE_DISCONNECTED;
  }

  PVComPtr<IActiveScriptSite> site_;
  SCRIPTSTATE state_ = SCRIPTSTATE_UNINITIALIZED;
  PVScriptEntry entry_;

private:
  std::atomic<ULONG> count_{1};
};
