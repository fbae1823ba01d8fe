#pragma once

#include "script/forms/slformmoduleedit.h"
#include "script/product/pvproductscripting.h"
#include "script/product/pvscriptmodule.h"

class PVCmdBarMgr;
class PVScriptHost;

// The product's forms module: an editing forms module whose engine is the
// product's, so that a form's script sees the editor's global objects and
// type library, FormFuncs and FormDriver as a macro does, and whose errors
// name the form. The form dialog that makes it gives it the script host.
class PVHHFormsModule : public CSLFormModuleEdit, public IPVScriptModule {
public:
  explicit PVHHFormsModule(const SLEngineClass* engineClass, PVScriptHost* host = nullptr);

  void SetScriptHost(PVScriptHost* host) { host_ = host; }
  PVScriptHost* GetScriptHost() const { return host_; }
  PVScriptEngine* GetProductEngine() const { return scripting_.Engine(); }

  // IPVScriptModule.
  BOOL Initialize(CSLDebugApplication* debugApplication) override;
  void SetLanguage(std::u16string_view language, bool genericFormatter) override {
    scripting_.SetLanguage(language, genericFormatter);
  }
  const std::u16string& GetLanguage() const override { return scripting_.GetLanguage(); }
  // The text always begins with a line break.
  void SetText(std::u16string_view macroText) override;
  void Disconnect() override { scripting_.Disconnect(); }
  bool Run() override { return scripting_.Run(GetFormName(), UsesLibraryErrorDialogs()); }
  bool UsesLibraryErrorDialogs() const override { return false; }
  bool CheckSyntax(std::u16string_view text) override { return scripting_.CheckSyntax(text, GetFormName()); }
  CSLModule& GetModule() override { return *this; }
  // The host's globals first (when a host is set), then the form's objects.
  void AddNamedItems() override;
  bool InsideScript() const override { return scripting_.InsideScript(); }

  BOOL EnsureEngine() override;
  BOOL CanRun() override;
  // The forms library (reported when it cannot be added), then the editor's.
  void AddTypeLibs(const char16_t* text) override;
  int OnScriptError(SLSCRIPTERROR& record) override { return scripting_.OnScriptError(record); }
  // While the workspace closes its document windows, the code view's frame goes with them.
  void Close() override;
  void SetFormName(std::u16string name) override;
  // A loaded module may name another language: its engine is made anew.
  void OnLoaded() override;

private:
  PVProductScripting scripting_{*this};
  PVScriptHost* host_;
  bool registeringGlobals_ = false;
};

// The command bars whose workspace-closing flag the forms modules heed (null: none).
void pvSetFormsCommandBars(const PVCmdBarMgr* bars);
