#pragma once

#include "script/engine/slengine.h"
#include "script/engine/slengineerrordlg.h"
#include "script/pvscriptformatter.h"
#include "script/slgenericformater.h"
#include "script/sljscriptformater.h"
#include "script/sltextparser.h"
#include "script/slvbscriptformater.h"

#include <string>

struct SLEngineClass;

// The engine of the product's modules: the Active Scripting engine of any
// language named by its ProgID, with the language's formatter (built in for
// VBScript and JScript, configured for every other language), the module's
// name in error texts, the product's error dialogs (or the library's), and
// the depth of entries into script code.
//
// No macro project server exists on this platform: macros run without
// per-macro debug documents or breakpoints from a project.
class PVScriptEngine : public CSLEngine {
public:
  PVScriptEngine();
  ~PVScriptEngine() override;

  // With the flag clear, JScript and VBScript take their built-in
  // formatters and every other language the configured one; with it set,
  // every language but VBScript takes the configured one.
  void SetLanguage(std::u16string_view language, bool genericFormatter);
  const std::u16string& GetLanguage() const { return language_; }
  void SetModuleName(std::u16string name) { moduleName_ = std::move(name); }
  const std::u16string& GetModuleName() const { return moduleName_; }
  void SetLibraryErrorDialogs(bool on) { libraryErrorDialogs_ = on; }
  bool UsesLibraryErrorDialogs() const { return libraryErrorDialogs_; }
  // Inside script code (the entries not yet left).
  int GetEnteredScriptCount() const { return enteredScript_; }

  HRESULT CreateLanguageEngine(CSLDebugApplication* debugApplication, const char16_t* shortName,
                               const char16_t* longName, BOOL debugDocument) override;
  void FormatErrorText(std::u16string& text, const SLSCRIPTERROR& record) override;
  HRESULT OnEnterScript() override;
  HRESULT OnLeaveScript() override;

protected:
  int ShowErrorDialog(const SLSCRIPTERROR& record, BOOL noDebugger, HWND owner) override;

private:
  PVScriptFormatter<CSLVBScriptFormater> vbscriptFormatter_;
  PVScriptFormatter<CSLJScriptFormater> jscriptFormatter_;
  PVScriptFormatter<CSLGenericFormater> genericFormatter_;
  CSLVBScriptTextParser vbscriptParser_;
  CSLJScriptTextParser jscriptParser_;
  std::u16string language_;
  std::u16string moduleName_;  // the forms module's; empty for macro modules
  bool libraryErrorDialogs_ = true;
  int enteredScript_ = 0;
};

// The class of the product's engines.
extern const SLEngineClass kPVScriptEngineClass;

// The product's error dialogs: the run-time one (28253) and the syntax one
// (28254), or the library's pair (28248, 28249), each with the library's layout.
class PVScriptErrorDlg : public CSLEngineErrorDlg {
public:
  static constexpr int kProductRunTimeTemplate = 28253;
  static constexpr int kProductSyntaxTemplate = 28254;

  PVScriptErrorDlg(const SLSCRIPTERROR& record, bool libraryDialogs, HWND parent);
  static int TemplateFor(const SLSCRIPTERROR& record, bool libraryDialogs);
};
