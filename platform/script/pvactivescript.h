#pragma once

#include "platform/com/pvdispatch.h"

// Active Scripting: the interfaces between a host (the script site) and a
// script engine, with the names, values and slot orders their callers expect.

class ITypeInfo;
class IActiveScriptError;

// A window of the program, as the window system knows it.
using HWND = void*;

enum SCRIPTSTATE {
  SCRIPTSTATE_UNINITIALIZED = 0,
  SCRIPTSTATE_STARTED = 1,
  SCRIPTSTATE_CONNECTED = 2,
  SCRIPTSTATE_DISCONNECTED = 3,
  SCRIPTSTATE_CLOSED = 4,
  SCRIPTSTATE_INITIALIZED = 5,
};

enum SCRIPTTHREADSTATE { SCRIPTTHREADSTATE_NOTINSCRIPT = 0, SCRIPTTHREADSTATE_RUNNING = 1 };

// Flags of AddNamedItem.
inline constexpr DWORD SCRIPTITEM_ISVISIBLE = 0x00000002;
inline constexpr DWORD SCRIPTITEM_ISSOURCE = 0x00000004;
inline constexpr DWORD SCRIPTITEM_GLOBALMEMBERS = 0x00000008;
inline constexpr DWORD SCRIPTITEM_ISPERSISTENT = 0x00000040;
inline constexpr DWORD SCRIPTITEM_CODEONLY = 0x00000200;
inline constexpr DWORD SCRIPTITEM_NOCODE = 0x00000400;

// What GetItemInfo is asked for.
inline constexpr DWORD SCRIPTINFO_IUNKNOWN = 0x00000001;
inline constexpr DWORD SCRIPTINFO_ITYPEINFO = 0x00000002;

// Flags of ParseScriptText and AddScriptlet.
inline constexpr DWORD SCRIPTTEXT_DELAYEXECUTION = 0x00000001;
inline constexpr DWORD SCRIPTTEXT_ISVISIBLE = 0x00000002;
inline constexpr DWORD SCRIPTTEXT_ISEXPRESSION = 0x00000020;
inline constexpr DWORD SCRIPTTEXT_ISPERSISTENT = 0x00000040;
inline constexpr DWORD SCRIPTTEXT_HOSTMANAGESSOURCE = 0x00000080;

// Script threads: the current one, the one that created the engine, all.
using SCRIPTTHREADID = DWORD;
inline constexpr SCRIPTTHREADID SCRIPTTHREADID_CURRENT = static_cast<SCRIPTTHREADID>(-1);
inline constexpr SCRIPTTHREADID SCRIPTTHREADID_BASE = static_cast<SCRIPTTHREADID>(-2);
inline constexpr SCRIPTTHREADID SCRIPTTHREADID_ALL = static_cast<SCRIPTTHREADID>(-3);

// Flags of InterruptScriptThread.
inline constexpr DWORD SCRIPTINTERRUPT_DEBUG = 0x00000001;
inline constexpr DWORD SCRIPTINTERRUPT_RAISEEXCEPTION = 0x00000002;

// The engine's side of the host: its objects, its locale, and the engine's
// reports of state changes, errors and entries into script code.
class IActiveScriptSite : public IUnknown {
public:
  virtual HRESULT GetLCID(LCID* locale) = 0;
  virtual HRESULT GetItemInfo(LPCOLESTR name, DWORD returnMask, IUnknown** item, ITypeInfo** typeInfo) = 0;
  virtual HRESULT GetDocVersionString(BSTR* version) = 0;
  virtual HRESULT OnScriptTerminate(const VARIANT* result, const EXCEPINFO* exception) = 0;
  virtual HRESULT OnStateChange(SCRIPTSTATE state) = 0;
  virtual HRESULT OnScriptError(IActiveScriptError* error) = 0;
  virtual HRESULT OnEnterScript() = 0;
  virtual HRESULT OnLeaveScript() = 0;

protected:
  ~IActiveScriptSite() = default;
};

// A compile or run-time error, as the engine hands it to OnScriptError.
class IActiveScriptError : public IUnknown {
public:
  virtual HRESULT GetExceptionInfo(EXCEPINFO* exception) = 0;
  virtual HRESULT GetSourcePosition(DWORD* sourceContext, ULONG* line, LONG* characterPosition) = 0;
  virtual HRESULT GetSourceLineText(BSTR* sourceLine) = 0;

protected:
  ~IActiveScriptError() = default;
};

// The host's window, for boxes the engine shows.
class IActiveScriptSiteWindow : public IUnknown {
public:
  virtual HRESULT GetWindow(HWND* window) = 0;
  virtual HRESULT EnableModeless(BOOL enable) = 0;

protected:
  ~IActiveScriptSiteWindow() = default;
};

class IActiveScript : public IUnknown {
public:
  virtual HRESULT SetScriptSite(IActiveScriptSite* site) = 0;
  virtual HRESULT GetScriptSite(REFIID riid, void** object) = 0;
  virtual HRESULT SetScriptState(SCRIPTSTATE state) = 0;
  virtual HRESULT GetScriptState(SCRIPTSTATE* state) = 0;
  virtual HRESULT Close() = 0;
  virtual HRESULT AddNamedItem(LPCOLESTR name, DWORD flags) = 0;
  virtual HRESULT AddTypeLib(REFGUID library, DWORD major, DWORD minor, DWORD flags) = 0;
  virtual HRESULT GetScriptDispatch(LPCOLESTR itemName, IDispatch** dispatch) = 0;
  virtual HRESULT GetCurrentScriptThreadID(SCRIPTTHREADID* thread) = 0;
  virtual HRESULT GetScriptThreadID(DWORD systemThread, SCRIPTTHREADID* thread) = 0;
  virtual HRESULT GetScriptThreadState(SCRIPTTHREADID thread, SCRIPTTHREADSTATE* state) = 0;
  virtual HRESULT InterruptScriptThread(SCRIPTTHREADID thread, const EXCEPINFO* exception, DWORD flags) = 0;
  virtual HRESULT Clone(IActiveScript** copy) = 0;

protected:
  ~IActiveScript() = default;
};

// The 32-bit form of the parse interface.
class IActiveScriptParse : public IUnknown {
public:
  virtual HRESULT InitNew() = 0;
  virtual HRESULT AddScriptlet(LPCOLESTR defaultName, LPCOLESTR code, LPCOLESTR itemName, LPCOLESTR subItemName,
                               LPCOLESTR eventName, LPCOLESTR delimiter, DWORD sourceContext, ULONG startingLine,
                               DWORD flags, BSTR* name, EXCEPINFO* exception) = 0;
  virtual HRESULT ParseScriptText(LPCOLESTR code, LPCOLESTR itemName, IUnknown* context, LPCOLESTR delimiter,
                                  DWORD sourceContext, ULONG startingLine, DWORD flags, VARIANT* result,
                                  EXCEPINFO* exception) = 0;

protected:
  ~IActiveScriptParse() = default;
};

inline constexpr IID IID_IActiveScript = pvGuid("BB1A2AE1-A4F9-11CF-8F20-00805F2CD064");
inline constexpr IID IID_IActiveScriptParse = pvGuid("BB1A2AE2-A4F9-11CF-8F20-00805F2CD064");
inline constexpr IID IID_IActiveScriptSite = pvGuid("DB01A1E3-A42B-11CF-8F20-00805F2CD064");
inline constexpr IID IID_IActiveScriptSiteWindow = pvGuid("D10F6761-83E9-11CF-8F20-00805F2CD064");
inline constexpr IID IID_IActiveScriptError = pvGuid("EAE1BA61-A4ED-11CF-8F20-00805F2CD064");

// The classes of the two languages' engines, by their ProgIDs "JScript" and "VBScript".
inline constexpr CLSID CLSID_JScript = pvGuid("F414C260-6AC0-11CF-B6D1-00AA00BBBB58");
inline constexpr CLSID CLSID_VBScript = pvGuid("B54F3741-5B07-11CF-A4B0-00AA004A55E8");
