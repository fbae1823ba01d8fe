#pragma once

#include "platform/com/pvdispatch.h"
#include "platform/script/pvactivescript.h"

#include <string>
#include <string_view>
#include <vector>

// The last error a script reported: its source, description, the line
// counted from 1, the column and the text of the line.
struct PVScriptControlError {
  std::u16string source;
  std::u16string description;
  long line = 0;
  long column = 0;
  std::u16string text;
};

// A script control: one engine of a language of this program ("VBScript",
// "JScript"), created through the class registry, with named objects whose
// members are global names, code added as text, its procedures listed from
// the text and run by name. Each call into the script is one entry into the
// engine, so each gets the editor's script time limit.
class PVScriptControl {
public:
  PVScriptControl();
  ~PVScriptControl();
  PVScriptControl(const PVScriptControl&) = delete;
  PVScriptControl& operator=(const PVScriptControl&) = delete;

  // Takes effect at the next Reset.
  void SetLanguage(std::u16string_view language) { language_ = language; }
  const std::u16string& Language() const { return language_; }
  // A new engine of the language: code, objects and procedures go.
  HRESULT Reset();
  HRESULT AddObject(std::u16string_view name, IDispatch* object, bool globalMembers);
  // Adds code and runs its global statements; a failure fills Error.
  HRESULT AddCode(std::u16string_view code);
  // The procedures of the code added, in text order.
  const std::vector<std::u16string>& Procedures() const { return procedures_; }
  // Runs a procedure with no arguments; a failure fills Error.
  HRESULT Run(std::u16string_view name, VARIANT& result);
  const PVScriptControlError& Error() const { return error_; }
  // The script's own object (its global names); null without an engine.
  PVComPtr<IDispatch> ScriptObject() const;

private:
  class Site;
  void Close();
  void Fail(HRESULT code, const EXCEPINFO* exception);

  std::u16string language_ = u"VBScript";
  Site* site_;
  PVComPtr<IActiveScript> engine_;
  PVComPtr<IActiveScriptParse> parse_;
  std::vector<std::u16string> procedures_;
  PVScriptControlError error_;
};
