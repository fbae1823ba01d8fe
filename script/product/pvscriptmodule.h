#pragma once

#include "script/module/slmodule.h"
#include "script/product/pvproductscripting.h"

#include <string>

class PVScriptEngine;

// A module as the script host keeps it, one per script language: the host
// puts each macro's text into it, checks the syntax and runs it.
class IPVScriptModule {
public:
  virtual ~IPVScriptModule() = default;
  virtual BOOL Initialize(CSLDebugApplication* debugApplication) = 0;
  virtual void SetLanguage(std::u16string_view language, bool genericFormatter) = 0;
  virtual const std::u16string& GetLanguage() const = 0;
  // The macro as the module's whole text: one block of global code.
  virtual void SetText(std::u16string_view macroText) = 0;
  // Leaves the connected state, when the engine is in it.
  virtual void Disconnect() = 0;
  // Parses the text into the connected engine, which runs its global code;
  // false when nothing ran (no engine, or the syntax check failed).
  virtual bool Run() = 0;
  virtual bool UsesLibraryErrorDialogs() const = 0;
  // False exactly when the text has a syntax error (then reported).
  virtual bool CheckSyntax(std::u16string_view text) = 0;
  virtual CSLModule& GetModule() = 0;
  virtual void AddNamedItems() = 0;
  // Inside script code (the host is not idle).
  virtual bool InsideScript() const = 0;
};

// The product's macro module over any language's engine.
class PVScriptModule : public CSLModule, public IPVScriptModule {
public:
  PVScriptModule(CSLDebugApplication* debugApplication, const SLEngineClass* engineClass)
      : CSLModule(debugApplication, engineClass) {}

  BOOL Initialize(CSLDebugApplication* debugApplication) override { return CSLModule::Initialize(debugApplication); }
  void SetLanguage(std::u16string_view language, bool genericFormatter) override {
    scripting_.SetLanguage(language, genericFormatter);
  }
  const std::u16string& GetLanguage() const override { return scripting_.GetLanguage(); }
  void SetText(std::u16string_view macroText) override { SetScriptText(PVProductScripting::MacroText(macroText)); }
  void Disconnect() override { scripting_.Disconnect(); }
  bool Run() override { return scripting_.Run(); }
  bool UsesLibraryErrorDialogs() const override { return false; }
  bool CheckSyntax(std::u16string_view text) override { return scripting_.CheckSyntax(text); }
  CSLModule& GetModule() override { return *this; }
  void AddNamedItems() override { CSLModule::AddNamedItems(); }
  bool InsideScript() const override { return scripting_.InsideScript(); }

  BOOL EnsureEngine() override { return scripting_.EnsureEngine(); }
  // A record without a source line, or from a run of checked text, is shown
  // as a run-time error; one without a description gets a numbered text
  // that says so.
  int OnScriptError(SLSCRIPTERROR& record) override { return scripting_.OnScriptError(record); }

  PVScriptEngine* GetProductEngine() const { return scripting_.Engine(); }

private:
  PVProductScripting scripting_{*this};
};
