#pragma once

#include "platform/com/pvdispatch.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CSLEngine;
class CSLFormater;
class SLEventArgs;
struct SLSCRIPTERROR;
class LarkScriptSite;

// One error of the engine as the form's view hears of it.
struct LarkScriptErrorInfo {
  LarkScriptSite* site = nullptr;
  PVUInt16 kind = 1;
  int line = 0;          // from 1, in the compile text
  PVInt16 column = 0;    // the engine's character position less 1
  PVUInt16 length = 0;
  std::string message;   // the description ("Error" without one), then "\nSource line: " and the line
};
LarkScriptErrorInfo LarkMakeScriptErrorInfo(LarkScriptSite* site, const SLSCRIPTERROR& record);

// The one script engine of a form's view: it holds the compile text, parses
// it as one block, adds the named items, connects the engine and calls its
// functions, and hands the engine's errors to the view.
class LarkScriptSite {
public:
  // Nonzero when the handler dealt with the error (the engine then shows nothing).
  using ErrorHandler = std::function<bool(const LarkScriptErrorInfo&)>;

  LarkScriptSite() = default;
  LarkScriptSite(const LarkScriptSite&) = delete;
  LarkScriptSite& operator=(const LarkScriptSite&) = delete;
  // A connected engine is disconnected first.
  ~LarkScriptSite();

  // Takes the engine; false without one.
  bool Create(std::unique_ptr<CSLEngine> engine);
  // Creates the language engine (no debug application on this platform).
  bool Initialise();
  void SetText(std::u16string text) { text_ = std::move(text); }
  const std::u16string& GetText() const { return text_; }
  // Empties the engine's named items and parses the text as one block.
  bool Parse();
  void SetErrorHandler(ErrorHandler handler);
  bool AddNamedItem(std::u16string_view name, IDispatch* dispatch, bool globalMembers, bool source);
  bool AddTypeLib(const GUID& library, int major, int minor);
  // Character offsets of the parsed text.
  bool SetBreakpoints(const std::vector<ULONG>& positions, bool enable);
  // The start of a line (from 0) of the parsed text; false past its end.
  bool SetBreakpointAtLine(int line, bool enable);
  // Connects the engine: its event handlers become live.
  bool Start();
  bool CallFunction(std::string_view name, SLEventArgs* params, VARIANT* result);
  HRESULT Call(std::string_view name, SLEventArgs* params, VARIANT* result);
  CSLFormater* GetFormatter() const;
  CSLEngine* GetEngine() const { return engine_.get(); }
  DWORD GetSourceCookie() const { return cookie_; }
  // No script debugger on this platform: nothing is shown.
  void ShowLineInDebugger(int /*line*/) {}

private:
  static int OnEngineNotify(int code, void* user, const void* data);

  std::unique_ptr<CSLEngine> engine_;
  DWORD cookie_ = 0;
  ErrorHandler errorHandler_;
  std::u16string text_;
};

// The process-wide debug session of form scripts: with -1 it closes, with a
// name it would open one; whether one is available. There is no script
// debugger on this platform, so the answer is always false.
bool LarkScriptDebugSession(const char* name);
