#include "forms/designer/script/larkscriptview.h"

#include "forms/designer/script/larkscriptcontext.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/framework/larkbaseob.h"
#include "forms/framework/larkbinding.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "forms/runtime/script/larkformscripts.h"
#include "forms/runtime/script/larkscriptfiles.h"
#include "platform/ui/pvuserinterface.h"
#include "script/slcharclass.h"
#include "script/slformater.h"

namespace {

constexpr std::u16string_view kCheckLineEnd = u"\r\n";

bool sameText(std::u16string_view a, std::u16string_view b) { return slCompareNoCase(a, b) == 0; }

}  // namespace

CLarkScriptView::CLarkScriptView() {
  SetLineFlagCallback([this](const SLLineFlagNotice& notice) { return OnBreakpointChanged(notice); });
}

void CLarkScriptView::OnErrorPosition(const LarkScriptErrorInfo& info) {
  m_nErrorLine = info.line - 1;
  m_nErrorColumn = info.column + 1;
  pvUserInterface().Beep();
}

std::u16string CLarkScriptView::CheckedText(const std::u16string& object, const std::u16string& event) {
  std::u16string text = EditedProcedureText(object, event);
  if (!sameText(object, CSLScriptText::GeneralObjectName())) return text;
  // The general object's lines around its declarations are the editor's, not code.
  for (const SLOBJECTCODEINFO& code : ScriptText().Objects()) {
    if (!sameText(code.objectName, object)) continue;
    for (const SLEVENTCODEINFO& procedure : code.procedures) {
      if (!sameText(procedure.eventName, event)) continue;
      const auto declaration = std::min(text.size(), std::size_t(procedure.declarationLength));
      const auto endLine = std::min(text.size() - declaration, std::size_t(procedure.endLineLength));
      return text.substr(declaration, text.size() - declaration - endLine);
    }
  }
  return text;
}

bool CLarkScriptView::CheckProcedure(const std::u16string& object, const std::u16string& event) {
  if (!m_pFormView || !m_pFormView->IsDesignMode() || m_bChecking) return true;
  const std::u16string handler = CheckedText(object, event);
  if (handler.empty()) return true;
  // Whatever fails before the parse lets the author go on.
  CLarkFormScripts* scripts = LarkFormScriptsOf(m_pFormView);
  if (!scripts || !scripts->ResetScriptEngine(true) || !scripts->Site()) return true;
  scripts->Site()->SetErrorHandler([this](const LarkScriptErrorInfo& info) {
    OnErrorPosition(info);
    return false;  // the engine's own syntax-error dialog names the error
  });
  SetFormatter(scripts->GetScriptFormatter());
  const bool global = sameText(event, LarkToUtf16(LarkString(kLarkStrGlobalSection)));
  const bool declarations = sameText(event, LarkToUtf16(LarkString(kLarkStrDeclarationsSection)));
  scripts->ExternalObjects().clear();
  if (!scripts->CollectExternalObjects(scripts->ExternalObjects())) return true;

  const std::u16string general = CSLScriptText::GeneralObjectName();
  LarkCompileText text;
  int linesBefore = 0;
  const auto writeDeclarations = [&](PVUInt32 titleId) {
    std::u16string block = LarkWithoutTrailingLineBreaks(CheckedText(general, LarkToUtf16(LarkString(titleId))));
    block += kCheckLineEnd;
    linesBefore += text.WriteWide(block);
  };
  if (!global) writeDeclarations(kLarkStrGlobalSection);
  if (!global && !declarations) writeDeclarations(kLarkStrDeclarationsSection);
  text.WriteWide(handler);
  if (LarkGetSettings()->m_bWriteCompileFiles) LarkWriteCompileCopy(kLarkCheckFile, text.Text());
  scripts->Site()->SetText(text.Text());

  m_bChecking = true;
  m_nErrorLine = m_nErrorColumn = 0;
  const bool parsed = scripts->Site()->Parse();
  if (!parsed) {
    // Lines the check left out of a general item stand before its code in the editor.
    const std::u16string edited = EditedProcedureText(object, event);
    const std::size_t skipped = edited.find(handler);
    const int skippedLines = skipped == std::u16string::npos ? 0 : LarkCountLineFeeds(std::u16string_view(edited).substr(0, skipped));
    PlaceCaretInProcedure(object, event, std::max(0, m_nErrorLine - linesBefore) + skippedLines, m_nErrorColumn);
  }
  m_bChecking = false;
  return parsed;
}

bool CLarkScriptView::CheckCurrentProcedure() {
  return CheckProcedure(ObjectCombo().SelectedName(), ProcedureCombo().SelectedName());
}

bool CLarkScriptView::OnCloseToggle(bool newState) {
  if (!CheckCurrentProcedure()) return false;
  return CSLScriptView::OnCloseToggle(newState);
}

void CLarkScriptView::Clear() {
  m_bClearing = true;
  ResetContent();
  m_bClearing = false;
}

int CLarkScriptView::OnBreakpointChanged(const SLLineFlagNotice& notice) {
  if (!m_pFormView || m_pFormView->IsDesignMode() || m_bClearing) return 0;
  CLarkFormScripts* scripts = LarkFormScriptsOf(m_pFormView);
  if (!scripts || !scripts->Site()) return 0;
  const std::string object = LarkFromUtf16(notice.object);
  const std::string event = LarkFromUtf16(notice.procedure);
  for (const LarkScriptSection& section : scripts->Sections())
    if (LarkEqualNoCase(section.objectName, object) && LarkEqualNoCase(section.eventName, event))
      SetEngineBreakpoint(*scripts->Site(), notice.line + section.firstLine, notice.set);
  return 0;
}

void CLarkScriptView::SetEngineBreakpoint(LarkScriptSite& site, int line, bool enable) {
  site.SetBreakpointAtLine(line, enable);
}

void CLarkScriptView::ListObjectEvents(const SLOBJECTINFO& entry, std::vector<std::u16string>& names) {
  if (entry.kind == kSLObjectViewOwned) {
    if (CLarkBaseOb* object = FormObjectOf(entry)) {
      CLarkBindingList bindings;
      object->GetBindings(bindings);
      for (const LarkBindingEntry& binding : bindings)
        if (binding.binding->IsScript() && binding.kind != 0)
          names.push_back(LarkToUtf16(binding.binding->GetEventName(binding.id)));
    }
    return;
  }
  CSLScriptView::ListObjectEvents(entry, names);
}

bool CLarkScriptView::ObjectHasEvents(const SLOBJECTINFO& entry) const {
  // An outside object with a code store raises events into the form's script.
  if (entry.kind == kSLObjectDispatch && HasCodeStore(entry.name)) return true;
  return entry.kind == kSLObjectViewOwned || CSLScriptView::ObjectHasEvents(entry);
}

std::u16string CLarkScriptView::FormObjectHandlerLine(const SLOBJECTINFO& entry, const std::u16string& event,
                                                      bool header) {
  CLarkBaseOb* object = FormObjectOf(entry);
  if (!object || !Formatter()) return {};
  CLarkBindingList bindings;
  object->GetBindings(bindings);
  for (const LarkBindingEntry& binding : bindings) {
    const std::u16string name = LarkToUtf16(binding.binding->GetEventName(binding.id));
    if (!sameText(name, event)) continue;
    const SLVarType type = SLVarType(binding.kind);
    if (!header) return Formatter()->FormatEndStatement(entry.name, name, type);
    return Formatter()->FormatEventDeclaration(entry.name, name, LarkToUtf16(binding.binding->GetParamList(binding.id)),
                                               type);
  }
  return {};
}

std::u16string CLarkScriptView::MakeProcedureHeader(const SLOBJECTINFO& entry, const std::u16string& procedure) {
  if (entry.kind == kSLObjectViewOwned) return FormObjectHandlerLine(entry, procedure, true);
  return CSLScriptView::MakeProcedureHeader(entry, procedure);
}

std::u16string CLarkScriptView::MakeProcedureFooter(const SLOBJECTINFO& entry, const std::u16string& procedure) {
  if (entry.kind == kSLObjectViewOwned) return FormObjectHandlerLine(entry, procedure, false);
  return CSLScriptView::MakeProcedureFooter(entry, procedure);
}

void CLarkScriptView::ListMembers(std::u16string_view expression, std::vector<SLMEMBERITEM>& items, int listKind) {
  if (!m_pFormView) return CSLScriptView::ListMembers(expression, items, listKind);
  m_pFormView->FillMemberList(LarkFromUtf16(LarkResolveThis(expression, ShownObject())), items, listKind);
}

std::u16string CLarkScriptView::GetQuickInfo(std::u16string_view expression, std::u16string_view word) {
  if (!m_pFormView) return {};
  return LarkToUtf16(m_pFormView->GetMemberInfo(LarkFromUtf16(LarkResolveThis(expression, ShownObject())), LarkFromUtf16(word)));
}
