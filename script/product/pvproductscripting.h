#pragma once

#include "script/module/slmodule.h"

#include <string>

class PVScriptEngine;

// What the product's modules share over their library module: the script
// language with its formatter choice, the engine made as the product makes
// it, the macro text as one block of global code, the run of a text that
// passed a syntax check on a throw-away engine, and the module's answer to
// script errors. The module's name, when one is given, names it in error texts.
class PVProductScripting {
public:
  explicit PVProductScripting(CSLModule& module);

  void SetLanguage(std::u16string_view language, bool genericFormatter);
  const std::u16string& GetLanguage() const { return language_; }
  // Makes the module's engine unless it has one; false when the language's engine cannot be made.
  BOOL EnsureEngine();
  PVScriptEngine* Engine() const;
  // Leaves the connected state, when the engine is in it.
  void Disconnect();
  // Parses the module's text into the connected engine, which runs its
  // global code; false when nothing ran (no engine, or a syntax error).
  bool Run(std::u16string_view moduleName = {}, bool libraryErrorDialogs = false);
  // False exactly when the text has a syntax error (then reported).
  bool CheckSyntax(std::u16string_view text, std::u16string_view moduleName = {});
  int OnScriptError(SLSCRIPTERROR& record);
  bool InsideScript() const;

  // A macro as the whole text of a module: one block of global code.
  static CSLScriptText MacroText(std::u16string_view macroText);

private:
  CSLModule& module_;
  std::u16string language_ = u"VBScript";
  bool genericFormatter_ = true;
  bool advancedDebugging_;
  bool runningCheckedText_ = false;
};
