#include "forms/designer/script/larkscriptview.h"

#include "forms/designer/script/larkscriptcontext.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/framework/larkbaseob.h"
#include "forms/framework/larkbinding.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "forms/framework/util/larkscripttext.h"
#include "forms/runtime/script/larkformscripts.h"
#include "forms/runtime/script/larkscriptfiles.h"
#include "platform/ui/pvuserinterface.h"
#include "script/slformater.h"

#include <algorithm>

namespace {

constexpr std::u16string_view kCheckLineEnd = u"\r\n";

}  // namespace

CLarkScriptView::CLarkScriptView() {
  SetLineFlagCallback([this](const SLLineFlagNotice& notice) { return OnBreakpointChanged(notice); });
}

void CLarkScriptView::OnErrorPosition(const LarkScriptErrorInfo& info) {
  m_nErrorLine = info.line - 1;
  m_nErrorColumn = info.column + 1;
  pvUserInterface().Beep();
}

std::u16string CLarkScriptView::CheckedText(const std::u16string& object, const std::u16string& event,
                                            int* skippedLines) {
  if (skippedLines) *skippedLines = 0;
  std::u16string text = EditedProcedureText(object, event);
  if (!SameName(object, CSLScriptText::GeneralObjectName())) return text;
  const SLEVENTCODEINFO* procedure = FindStoredProcedure(object, event);
  if (!procedure) return text;
  // The general object's lines around its declarations are the editor's, not code.
  const auto declaration = std::min(text.size(), std::size_t(procedure->declarationLength));
  const auto endLine = std::min(text.size() - declaration, std::size_t(procedure->endLineLength));
  if (skippedLines) *skippedLines = LarkCountLineFeeds(std::u16string_view(text).substr(0, declaration));
  return text.substr(declaration, text.size() - declaration - endLine);
}

bool CLarkScriptView::CheckProcedure(const std::u16string& object, const std::u16string& event) {
  if (!m_pFormView || !m_pFormView->IsDesignMode() || m_bChecking) return true;
  int skippedLines = 0;
  const std::u16string handler = CheckedText(object, event, &skippedLines);
  if (handler.empty()) return true;
  // Whatever fails before the parse lets the author go on.
  CLarkFormScripts* scripts = LarkFormScriptsOf(m_pFormView);
  if (!scripts || !scripts->ResetScriptEngine(true) || !scripts->Site()) return true;
  scripts->Site()->SetErrorHandler([this](const LarkScriptErrorInfo& info) {
    OnErrorPosition(info);
    return false;  // the engine's own syntax-error dialog names the error
  });
  SetFormatter(scripts->GetScriptFormatter());
  const bool global = SameName(event, LarkToUtf16(LarkString(kLarkStrGlobalSection)));
  const bool declarations = SameName(event, LarkToUtf16(LarkString(kLarkStrDeclarationsSection)));
  if (!scripts->CollectExternalObjects(scripts->ExternalObjects())) return true;

  const std::u16string general = CSLScriptText::GeneralObjectName();
  LarkCompileText text;
  int linesBefore = 0;
  const auto writeDeclarations = [&](PVUInt32 titleId) {
    std::u16string block = CheckedText(general, LarkToUtf16(LarkString(titleId)));
    LarkTrimTrailingLineBreaks(block);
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
  // Lines the check left out of a general item stand before its code in the editor.
  if (!parsed)
    PlaceCaretInProcedure(object, event, std::max(0, m_nErrorLine - linesBefore) + skippedLines, m_nErrorColumn);
  m_bChecking = false;
  return parsed;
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
    if (!SameName(name, event)) continue;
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
