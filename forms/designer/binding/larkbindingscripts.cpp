/*
 * Builds a script formatter and a parse check for the handler being edited. The first call that
 * needs the scripts creates them over the owner's run view, and later calls share that one object.
 * The formatter supplies the texts around a handler. A check puts the body into the form's
 * binding, compiles, puts the old code back and then collects the report. An owner without a run
 * view leads to false or null, with the output strings untouched.
 */
#include "forms/designer/binding/larkbindingscripts.h"

#include "forms/framework/larkbaseob.h"
#include "forms/framework/larktext.h"
#include "forms/runtime/script/larkformscripts.h"
#include "script/slformater.h"

// Scripts of the view that keep the report of a failed parse instead of showing it.
class LarkBindingCheckScripts final : public CLarkFormScripts {
public:
  LarkBindingCheckScripts(CLarkRunView& view, LarkEngineClass engineClass)
      : CLarkFormScripts(view, std::move(engineClass)) {}
  void ShowRunTimeError(const LarkRunTimeErrorReport& report) override {
    // The first error wins; later ones are dropped until TakeReport empties the text.
    if (m_report.empty()) m_report = report.text;
  }
  // Emptying the report here lets the next check start with none, which CheckScript needs when it
  // tests for an empty one.
  std::string TakeReport() { return std::exchange(m_report, {}); }

private:
  std::string m_report;
};

namespace {

// Puts the body in place of the form's binding while the check runs.
class BindingCodeInPlace {
public:
  // Kind and text are saved in the initialiser list, before SetCode replaces the code in the body.
  BindingCodeInPlace(CLarkBinding& binding, const std::string& body)
      : m_binding(binding), m_kind(binding.m_nKind), m_text(binding.m_strText) {
    m_binding.SetCode(body.c_str());
  }
  // Being a destructor, this restores the binding even when the compile throws.
  ~BindingCodeInPlace() {
    m_binding.m_nKind = m_kind;
    m_binding.m_strText = m_text;
  }
  BindingCodeInPlace(const BindingCodeInPlace&) = delete;
  BindingCodeInPlace& operator=(const BindingCodeInPlace&) = delete;

private:
  CLarkBinding& m_binding;
  PVInt32 m_kind;
  std::string m_text;
};

}  // namespace

// Defined here, where LarkBindingCheckScripts is complete, because the unique_ptr member must be
// able to delete it.
CLarkBindingViewScripts::CLarkBindingViewScripts() = default;
CLarkBindingViewScripts::~CLarkBindingViewScripts() = default;

LarkBindingCheckScripts* CLarkBindingViewScripts::ScriptsOf(const CLarkBaseOb& owner) {
  // The owner matters only until the scripts exist; after that its view is not looked at again.
  if (m_pScripts) return m_pScripts.get();
  auto* view = dynamic_cast<CLarkRunView*>(owner.GetView());
  if (!view) return nullptr;
  // VBScript forms run on the script library's own engine, the others on the product's.
  const std::string& language = view->GetScriptLanguage();
  const bool vbscript = LarkEqualNoCase(language, "VBScript");
  m_pScripts = std::make_unique<LarkBindingCheckScripts>(
      *view, vbscript ? LarkEngineClass(LarkCreateVBScriptEngine) : LarkProductEngineClass(language));
  return m_pScripts.get();
}

CSLFormater* CLarkBindingViewScripts::GetFormatter(const CLarkBaseOb& owner) {
  LarkBindingCheckScripts* scripts = ScriptsOf(owner);
  return scripts ? scripts->GetScriptFormatter() : nullptr;
}

bool CLarkBindingViewScripts::FormatHandler(const CLarkBaseOb& owner, const CLarkBinding& binding, PVInt32 type,
                                            PVUInt32 memberId, std::string& header, std::string& footer) {
  CSLFormater* formatter = GetFormatter(owner);
  if (!formatter) return false;
  const std::u16string objectName = LarkToUtf16(owner.m_strName);
  const std::u16string eventName = LarkToUtf16(binding.GetEventName(memberId));
  const SLVarType handlerType = SLVarType(type);
  header = LarkFromUtf16(formatter->FormatEventDeclaration(
      objectName, eventName, LarkToUtf16(binding.GetParamList(memberId)), handlerType));
  footer = LarkFromUtf16(formatter->FormatEndStatement(objectName, eventName, handlerType));
  return true;
}

bool CLarkBindingViewScripts::CheckScript(const CLarkBaseOb& owner, CLarkBinding& formBinding,
                                          const std::string& body, std::string& report) {
  LarkBindingCheckScripts* scripts = ScriptsOf(owner);
  if (!scripts) return false;
  bool parsed = false;
  {
    const BindingCodeInPlace inPlace(formBinding, body);
    parsed = scripts->CompileScript(true);
  }
  // Taken after a good parse too: a compile that returned true but left a report still counts as
  // failed.
  report = scripts->TakeReport();
  return parsed && report.empty();
}
