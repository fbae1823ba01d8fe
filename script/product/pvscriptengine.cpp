#include "script/product/pvscriptengine.h"

#include "platform/text/pvcase.h"
#include "script/module/slengineclass.h"

const SLEngineClass kPVScriptEngineClass = {"PVScriptEngine",
                                            [] { return std::unique_ptr<CSLEngine>(new PVScriptEngine); }};

PVScriptEngine::PVScriptEngine() { SetLanguage(u"VBScript", false); }

// The engine goes before the formatters and parsers it may still ask for.
PVScriptEngine::~PVScriptEngine() { CloseEngine(); }

void PVScriptEngine::SetLanguage(std::u16string_view language, bool genericFormatter) {
  language_ = language;
  const bool vbscript = pvEqualNoCase(language, u"VBScript");
  const bool jscript = pvEqualNoCase(language, u"JScript");
  if ((!genericFormatter || vbscript) && (vbscript || jscript)) {
    SetFormatter(vbscript ? static_cast<CSLFormater*>(&vbscriptFormatter_) : &jscriptFormatter_);
  } else {
    genericFormatter_.Configure(language);
    SetFormatter(&genericFormatter_);
  }
  // The text parsers split the two languages' procedures; other languages' text stays whole.
  SetTextParser(vbscript ? static_cast<CSLTextParser*>(&vbscriptParser_) : jscript ? &jscriptParser_ : nullptr);
}

HRESULT PVScriptEngine::CreateLanguageEngine(CSLDebugApplication* debugApplication, const char16_t* shortName,
                                             const char16_t* longName, BOOL debugDocument) {
  return CreateEngineByProgID(language_.c_str(), debugApplication, shortName, longName, debugDocument);
}

void PVScriptEngine::FormatErrorText(std::u16string& text, const SLSCRIPTERROR& record) {
  text = slFormatScriptError(record, moduleName_);
}

HRESULT PVScriptEngine::OnEnterScript() {
  ++enteredScript_;
  return CSLEngine::OnEnterScript();
}

HRESULT PVScriptEngine::OnLeaveScript() {
  if (enteredScript_ > 0) --enteredScript_;
  ClearStopFlag();
  return CSLEngine::OnLeaveScript();
}

int PVScriptEngine::ShowErrorDialog(const SLSCRIPTERROR& record, BOOL noDebugger, HWND owner) {
  PVScriptErrorDlg dialog(record, libraryErrorDialogs_, owner);
  std::u16string text;
  FormatErrorText(text, record);
  dialog.SetMessage(std::move(text));
  dialog.SetNoDebugger(noDebugger != 0);
  return dialog.DoModal();
}

int PVScriptErrorDlg::TemplateFor(const SLSCRIPTERROR& record, bool libraryDialogs) {
  if (libraryDialogs) return record.parsing ? kSyntaxTemplate : kRunTimeTemplate;
  return record.parsing ? kProductSyntaxTemplate : kProductRunTimeTemplate;
}

PVScriptErrorDlg::PVScriptErrorDlg(const SLSCRIPTERROR& record, bool libraryDialogs, HWND parent)
    : CSLEngineErrorDlg(TemplateFor(record, libraryDialogs), record.parsing != 0, parent) {}
