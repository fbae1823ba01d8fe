#pragma once

#include "platform/script/pvactivescript.h"

// The debugging half of Active Scripting. There is no script debugger on
// this platform: most of the debugger's own interfaces are only named, and
// engines answer the calls that would need one with E_NOTIMPL.

class IDebugApplication;
class IDebugApplicationNode;
class IDebugDocumentContext;
class IDebugStackFrame;

enum BREAKPOINT_STATE { BREAKPOINT_DELETED = 0, BREAKPOINT_DISABLED = 1, BREAKPOINT_ENABLED = 2 };

// A place in compiled code where a breakpoint can stand.
class IDebugCodeContext : public IUnknown {
public:
  virtual HRESULT GetDocumentContext(IDebugDocumentContext** context) = 0;
  virtual HRESULT SetBreakPoint(BREAKPOINT_STATE state) = 0;

protected:
  ~IDebugCodeContext() = default;
};

class IEnumDebugCodeContexts : public IUnknown {
public:
  virtual HRESULT Next(ULONG count, IDebugCodeContext** contexts, ULONG* fetched) = 0;
  virtual HRESULT Skip(ULONG count) = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Clone(IEnumDebugCodeContexts** copy) = 0;

protected:
  ~IEnumDebugCodeContexts() = default;
};

// What a character of script text is, for colouring.
using SOURCE_TEXT_ATTR = WORD;
inline constexpr SOURCE_TEXT_ATTR SOURCETEXT_ATTR_KEYWORD = 0x0001;
inline constexpr SOURCE_TEXT_ATTR SOURCETEXT_ATTR_COMMENT = 0x0002;
inline constexpr SOURCE_TEXT_ATTR SOURCETEXT_ATTR_NONSOURCE = 0x0004;
inline constexpr SOURCE_TEXT_ATTR SOURCETEXT_ATTR_OPERATOR = 0x0008;
inline constexpr SOURCE_TEXT_ATTR SOURCETEXT_ATTR_NUMBER = 0x0010;
inline constexpr SOURCE_TEXT_ATTR SOURCETEXT_ATTR_STRING = 0x0020;
inline constexpr SOURCE_TEXT_ATTR SOURCETEXT_ATTR_FUNCTION_START = 0x0040;

// An error that a debugger could be started on.
class IActiveScriptErrorDebug : public IActiveScriptError {
public:
  virtual HRESULT GetDocumentContext(IDebugDocumentContext** context) = 0;
  virtual HRESULT GetStackFrame(IDebugStackFrame** frame) = 0;

protected:
  ~IActiveScriptErrorDebug() = default;
};

// The 32-bit form of the site's debugging interface.
class IActiveScriptSiteDebug : public IUnknown {
public:
  virtual HRESULT GetDocumentContextFromPosition(DWORD sourceContext, ULONG characterOffset, ULONG characterCount,
                                                 IDebugDocumentContext** context) = 0;
  virtual HRESULT GetApplication(IDebugApplication** application) = 0;
  virtual HRESULT GetRootApplicationNode(IDebugApplicationNode** node) = 0;
  virtual HRESULT OnScriptErrorDebug(IActiveScriptErrorDebug* error, BOOL* enterDebugger,
                                     BOOL* callOnScriptErrorWhenContinuing) = 0;

protected:
  ~IActiveScriptSiteDebug() = default;
};

// The 32-bit form of the engine's debugging interface.
class IActiveScriptDebug : public IUnknown {
public:
  virtual HRESULT GetScriptTextAttributes(LPCOLESTR code, ULONG length, LPCOLESTR delimiter, DWORD flags,
                                          SOURCE_TEXT_ATTR* attributes) = 0;
  virtual HRESULT GetScriptletTextAttributes(LPCOLESTR code, ULONG length, LPCOLESTR delimiter, DWORD flags,
                                             SOURCE_TEXT_ATTR* attributes) = 0;
  virtual HRESULT EnumCodeContextsOfPosition(DWORD sourceContext, ULONG characterOffset, ULONG characterCount,
                                             IEnumDebugCodeContexts** contexts) = 0;

protected:
  ~IActiveScriptDebug() = default;
};

inline constexpr IID IID_IActiveScriptSiteDebug = pvGuid("51973C11-CB0C-11D0-B5C9-00A0244A0E7A");
inline constexpr IID IID_IActiveScriptDebug = pvGuid("51973C10-CB0C-11D0-B5C9-00A0244A0E7A");
inline constexpr IID IID_IActiveScriptErrorDebug = pvGuid("51973C12-CB0C-11D0-B5C9-00A0244A0E7A");
