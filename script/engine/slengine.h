#pragma once

#include "script/engine/slengineraw.h"

#include <map>
#include <string>

class CSLFormater;
class CSLTextParser;

// One named item: an object that scripts see as a global.
struct SLNAMEDITEMINFO {
  SLNAMEDITEMINFO() = default;
  SLNAMEDITEMINFO(std::u16string name, std::u16string source, DWORD flags, IUnknown* object, BOOL ownsReference);
  SLNAMEDITEMINFO(const SLNAMEDITEMINFO& other);
  SLNAMEDITEMINFO& operator=(const SLNAMEDITEMINFO& other);
  ~SLNAMEDITEMINFO();

  std::u16string name;
  std::u16string source;  // the ProgID or CLSID text it was made from; empty for the host's objects
  DWORD flags = 0;        // SCRIPTITEM_*
  IUnknown* object = nullptr;
  BOOL ownsReference = 0;  // the record holds a counted reference
};

// The owner's callback: code 1 a state change (the state as data), 2 an
// error to report (the record; nonzero answers it without the dialog), 3 the
// user ended the script (the record).
using SLNotifyCallback = int (*)(int code, void* user, const void* data);
inline constexpr int kSLNotifyStateChange = 1;
inline constexpr int kSLNotifyScriptError = 2;
inline constexpr int kSLNotifyScriptEnded = 3;

// The script site with what a host needs: named items, the language's
// formatter and text parser, notifications, running, and errors reported in
// the error dialog.
class CSLEngine : public CSLEngineRaw {
public:
  CSLEngine() = default;

  HRESULT CreateEngineByProgID(const char16_t* progIdOrClsid, CSLDebugApplication* debugApplication,
                               const char16_t* shortName, const char16_t* longName, BOOL debugDocument);
  // E_FAIL here; the language engines create theirs.
  virtual HRESULT CreateLanguageEngine(CSLDebugApplication* debugApplication, const char16_t* shortName,
                                       const char16_t* longName, BOOL debugDocument);

  void SetFormatter(CSLFormater* formatter);
  CSLFormater* GetFormatter() const { return formatter_; }
  bool IsCaseSensitive() const { return caseSensitive_ != 0; }
  void SetTextParser(CSLTextParser* parser) { textParser_ = parser; }
  CSLTextParser* GetTextParser() const { return textParser_; }
  void SetNotifyCallback(SLNotifyCallback callback, void* user) {
    callback_ = callback;
    callbackUser_ = user;
  }
  bool GetStopFlag() const { return stop_ != 0; }
  void ClearStopFlag() { stop_ = 0; }

  void AddNamedItemInfo(const SLNAMEDITEMINFO& record, BOOL addToEngine);
  void AddNamedObject(const char16_t* name, IUnknown* object, DWORD flags, BOOL addToEngine, BOOL ownsReference);
  void RemoveAllNamedItems() { items_.clear(); }
  void AddNamedItemsToEngine();
  const SLNAMEDITEMINFO* FindNamedItem(std::u16string_view name) const;

  HRESULT Run(BOOL addNamedItems);
  HRESULT Pause();
  HRESULT Resume();
  HRESULT Stop();
  HRESULT ParseText(std::u16string_view text, const char16_t* itemName, DWORD* sourceContext, BOOL addNamedItems,
                    DWORD flags);
  BOOL GetScriptTextAttributes(const char16_t* text, ULONG count, SOURCE_TEXT_ATTR* attributes);
  // Sets (or deletes) a breakpoint at every code context of the character
  // offsets of a parsed block; an engine without debugging ignores them.
  HRESULT SetBreakpoint(ULONG characterOffset, BOOL set, DWORD sourceContext);
  HRESULT SetBreakpoints(const ULONG* characterOffsets, ULONG count, BOOL set, DWORD sourceContext);

  // The type library of a class (by ProgID or braced CLSID) from the class registry.
  static BOOL LookupTypeLibOfClass(const char16_t* progIdOrClsid, GUID& library, WORD& major, WORD& minor);
  // Adds the libraries that a script names on its keyword lines ("$$TypeLib: ref").
  static void AddTypeLibsFromText(CSLEngine* engine, const char16_t* text, const char16_t* keyword);
  // Message 28315 naming the library that could not be added; the script runs on.
  static void ReportTypeLibNotLoaded(const char16_t* library);

  HRESULT GetItemInfo(LPCOLESTR name, DWORD returnMask, IUnknown** item, ITypeInfo** typeInfo) override;
  HRESULT OnScriptError(IActiveScriptError* error) override;
  HRESULT OnScriptErrorDebug(IActiveScriptErrorDebug* error, BOOL* enterDebugger,
                             BOOL* callOnScriptErrorWhenContinuing) override;

protected:
  void OnScriptStateChanged(SCRIPTSTATE state) override;
  virtual HRESULT RegisterScriptBlock(BSTR& text, DWORD& sourceContext, DWORD& flags);
  virtual void OnParseDone() {}
  virtual int ShowErrorDialog(const SLSCRIPTERROR& record, BOOL noDebugger, HWND owner);
  virtual void OnErrorDialogResult(int answer, const SLSCRIPTERROR& record);

private:
  std::u16string KeyOf(std::u16string_view name) const;
  int Notify(int code, const void* data);
  // Steps 2 and 3 of a report: the record, the engine disconnected, the answer.
  int AskAboutError(IActiveScriptError* error, SLSCRIPTERROR& record, bool& wasConnected);
  void Reconnect(bool wasConnected);

  CSLFormater* formatter_ = nullptr;   // borrowed
  CSLTextParser* textParser_ = nullptr;  // borrowed
  int caseSensitive_ = 0;
  std::map<std::u16string, SLNAMEDITEMINFO> items_;
  SLNotifyCallback callback_ = nullptr;
  void* callbackUser_ = nullptr;
  BOOL stop_ = 0;
};
