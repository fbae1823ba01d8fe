#pragma once

#include "platform/com/pvdispatchobject.h"
#include "wordimport/script/pvscriptcontrol.h"
#include "wordimport/script/pvscriptglobals.h"
#include "wordimport/typelib/pvimporttypelib.h"

#include <string>
#include <vector>

// The import script's events: loads the script into a script control with
// the globals as "Globals", learns from its procedures which named styles
// and runs the walk must look for, and runs one procedure for each item
// after filling the globals. Script errors are shown and the import goes
// on; only a failure while an event is prepared answers oerFailed.
class OpenEventHandler final : public PVDispatchObject<OpenEventHandler, pvImportTypeInfo> {
public:
  static constexpr const IID& kInterface = IID_IOpenEventHandler;
  static std::span<const PVMember<OpenEventHandler>> Members();

  OpenEventHandler();
  ~OpenEventHandler() override;

  ScriptGlobals& Globals() { return *globals_; }
  std::u16string ScriptLanguage() const { return scriptLanguage_.empty() ? u"VBScript" : scriptLanguage_; }
  void SetScript(std::u16string language, std::u16string file) {
    scriptLanguage_ = std::move(language);
    scriptFile_ = std::move(file);
  }
  const std::vector<std::u16string>& StyleNames() const { return styleNames_; }
  bool WantBics() const { return wantBics_; }

  void Init(IDispatch* wordDocument, IDispatch* qnDocument, IDispatch* qnApplication);
  void LoadScript(std::u16string_view language, std::u16string_view path);

  enOpenEventReturns StartDocument(IDispatch* wordDocument, bool atEnd);
  enOpenEventReturns Paragraph(IDispatch* paragraph, bool atEnd);
  enOpenEventReturns TextRange(IDispatch* range);
  // The events of walked items (hyperlink, field, …), by the item's kind.
  enOpenEventReturns ItemEvent(enWordObjectType kind, IDispatch* item);
  bool RunScript(std::u16string_view name);

private:
  template <class Fill>
  enOpenEventReturns Event(Fill fill);
  void ShowSyntaxError(std::u16string_view script);

  ScriptGlobals* globals_;  // counted
  PVScriptControl control_;
  std::u16string scriptFile_;
  std::u16string scriptLanguage_;
  std::vector<std::u16string> procedures_;
  std::vector<std::u16string> styleNames_;
  bool wantBics_ = false;
};
