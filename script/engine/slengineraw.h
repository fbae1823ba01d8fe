#pragma once

#include "platform/script/pvactivescriptdebug.h"
#include "script/engine/slscripterror.h"

#include <string>

class CSLDebugApplication;

// What the script site asks of the application it runs in: its main window
// (for the engine's boxes and the error dialog) and the disabling of its
// modeless windows. The program installs it at start-up; without it
// GetWindow and EnableModeless answer E_FAIL.
class SLSiteApplication {
public:
  virtual ~SLSiteApplication() = default;
  virtual HWND GetMainWindow() = 0;  // the last active pop-up of the main window; null for none
  virtual void EnableModeless(bool enable) = 0;
};
void slSetSiteApplication(SLSiteApplication* application);
SLSiteApplication* slSiteApplication();

// The script site: creates one Active Scripting engine, owns its
// IActiveScript and IActiveScriptParse, and answers it through the three
// site interfaces. Its owner deletes it; the interfaces' references are
// counted but do not decide its life.
class CSLEngineRaw : public IActiveScriptSite, public IActiveScriptSiteWindow, public IActiveScriptSiteDebug {
public:
  CSLEngineRaw();
  CSLEngineRaw(const CSLEngineRaw&) = delete;
  CSLEngineRaw& operator=(const CSLEngineRaw&) = delete;
  virtual ~CSLEngineRaw();

  HRESULT QueryInterface(REFIID riid, void** object) override;
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override { return --references_; }

  HRESULT CreateEngine(REFCLSID clsid, CSLDebugApplication* debugApplication, const char16_t* shortName,
                       const char16_t* longName, BOOL debugDocument);
  void CloseEngine();
  HRESULT ResetEngine();
  HRESULT SetShortName(const char16_t* name);
  HRESULT SetLongName(const char16_t* name);
  bool IsEngineCreated() const { return script_ != nullptr; }

  HRESULT SetScriptState(SCRIPTSTATE state);
  HRESULT AddNamedItem(LPCOLESTR name, DWORD flags);
  HRESULT AddTypeLib(REFGUID library, DWORD major, DWORD minor, DWORD flags);
  HRESULT ParseScriptText(LPCOLESTR code, LPCOLESTR itemName, IUnknown* context, LPCOLESTR delimiter,
                          DWORD sourceContext, ULONG startingLine, DWORD flags, VARIANT* result,
                          EXCEPINFO* exception);

  SCRIPTSTATE GetScriptState() const { return scriptState_; }
  IActiveScript* GetActiveScript() const { return script_; }
  bool HasDebugDocument() const { return debugDocument_ != nullptr; }
  const std::u16string& GetShortName() const { return shortName_; }
  const std::u16string& GetLongName() const { return longName_; }

  void FillErrorRecord(IActiveScriptError* error, SLSCRIPTERROR& record);
  // The message of a record; the product's engine passes its module's name.
  virtual void FormatErrorText(std::u16string& text, const SLSCRIPTERROR& record);

  // IActiveScriptSite
  HRESULT GetLCID(LCID* locale) override;
  HRESULT GetItemInfo(LPCOLESTR name, DWORD returnMask, IUnknown** item, ITypeInfo** typeInfo) override;
  HRESULT GetDocVersionString(BSTR* version) override;
  HRESULT OnScriptTerminate(const VARIANT* result, const EXCEPINFO* exception) override;
  HRESULT OnStateChange(SCRIPTSTATE state) final;
  HRESULT OnScriptError(IActiveScriptError* error) override;
  HRESULT OnEnterScript() override;
  HRESULT OnLeaveScript() override;
  // IActiveScriptSiteWindow
  HRESULT GetWindow(HWND* window) override;
  HRESULT EnableModeless(BOOL enable) override;
  // IActiveScriptSiteDebug
  HRESULT GetDocumentContextFromPosition(DWORD sourceContext, ULONG characterOffset, ULONG characterCount,
                                         IDebugDocumentContext** context) override;
  HRESULT GetApplication(IDebugApplication** application) override;
  HRESULT GetRootApplicationNode(IDebugApplicationNode** node) override;
  HRESULT OnScriptErrorDebug(IActiveScriptErrorDebug* error, BOOL* enterDebugger,
                             BOOL* callOnScriptErrorWhenContinuing) override;

protected:
  virtual void OnScriptStateChanged(SCRIPTSTATE) {}

  CLSID clsid_{};
  std::u16string shortName_;
  std::u16string longName_;
  SCRIPTSTATE scriptState_ = SCRIPTSTATE_UNINITIALIZED;
  BOOL errorHandled_ = 0;
  BOOL parsing_ = 0;
  IActiveScript* script_ = nullptr;       // owned reference
  IActiveScriptParse* parse_ = nullptr;   // owned reference
  CSLDebugApplication* debugApplication_ = nullptr;
  IUnknown* debugDocument_ = nullptr;     // the debug document helper, owned; none without a debugger

private:
  ULONG references_ = 0;
};
