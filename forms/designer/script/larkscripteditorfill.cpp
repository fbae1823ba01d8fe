// The design view fills the script editor from its form's bindings and the
// external objects' code stores, and writes the edited texts back.
#include "forms/designer/script/larkscriptcontext.h"
#include "forms/designer/script/larkscriptview.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/framework/larkbaseob.h"
#include "forms/framework/larkbinding.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "forms/framework/util/larkscripttext.h"
#include "forms/runtime/script/larkcompiletext.h"
#include "forms/runtime/script/larkformscripts.h"
#include "forms/runtime/script/larkscriptfiles.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "script/cmdtarget/slcmdtarget.h"
#include "script/engine/slengine.h"
#include "script/slformater.h"

#include <algorithm>

namespace {

constexpr PVUInt16 kDeclarationsNotSavedMessage = 63373;
// Loading appends this to each code text, and takeProcedure removes one again, so an untouched
// text comes back unchanged.
constexpr std::u16string_view kEditorLineEnd = u"\r\n";

// Told once until the shared declarations are saved again.
bool declarationsFailureShown = false;

std::u16string sectionName(PVUInt32 id) { return LarkToUtf16(LarkString(id)); }

// The frame object, the view object, then every form object.
std::vector<CLarkBaseOb*> scriptedObjectsOf(const CLarkView& view) {
  std::vector<CLarkBaseOb*> objects;
  for (CLarkBaseOb* level : {view.GetFrameOb(), view.GetViewOb()})
    if (level) objects.push_back(level);
  for (std::size_t i = 0; i < view.GetObjectCount(); ++i) objects.push_back(view.GetObjectAt(i));
  return objects;
}

// Loading stores procedures under this name and saving looks them up by it, so both must build it
// the same way.
std::u16string editorNameOf(const CLarkBaseOb& object) { return LarkToUtf16(LarkMakeScriptIdentifier(object.m_strName)); }

// The global declarations as the compile text has them.
std::u16string globalDeclarationsOf(CLarkFormScripts& scripts) {
  LarkCompileText text;
  scripts.WriteGlobalDeclarations(&text, nullptr);
  std::u16string declarations = text.Text();
  // SaveScriptView trims the edited text in the same way, so a different number of final line
  // breaks doesn't count as an edit.
  LarkTrimTrailingLineBreaks(declarations);
  return declarations;
}

// A binding's breakpoints as line flags of its procedure, whose code follows the declaration.
void addBindingBreakpoints(const CLarkBinding& binding, SLEVENTCODEINFO& procedure) {
  const std::u16string text = CSLScriptText::GetEventText(procedure);
  const std::size_t codeStart = procedure.declaration.size();
  for (const LarkBindingItem& item : binding.m_items) {
    // The low bit of c marks a breakpoint; takeProcedure writes it back as 1.
    if (!(item.c & 1) || item.b < 0) continue;
    // b counts bytes of the stored text while the editor counts UTF-16 units, so the text before
    // it is converted and measured.
    const std::size_t at = std::min(text.size(), codeStart + std::size_t(LarkToUtf16(binding.m_strText.substr(0, std::size_t(item.b))).size()));
    const std::size_t lineStart = at == 0 ? 0 : text.rfind(u'\n', at - 1) + 1;
    const auto line = PVInt32(LarkCountLineFeeds(std::u16string_view(text).substr(0, lineStart)));
    procedure.lineFlags.push_back({line, PVInt32(lineStart), kSLBreakpointFlag});
  }
}

// The procedure's code and breakpoints back into the binding; true when that changed it.
bool takeProcedure(const SLEVENTCODEINFO* procedure, CLarkBinding& binding, bool design) {
  // Copied before the items are cleared, since the result compares against it.
  const CLarkBinding before = binding;
  // A procedure that is not found counts as empty text, so in design mode the binding's script is
  // emptied.
  std::u16string code = procedure ? procedure->body : std::u16string();
  if (code.ends_with(kEditorLineEnd)) code.resize(code.size() - kEditorLineEnd.size());
  const std::string text = LarkFromUtf16(code);
  binding.m_items.clear();
  if (procedure) {
    const std::u16string whole = CSLScriptText::GetEventText(*procedure);
    const auto declarationLines = PVInt32(LarkCountLineFeeds(procedure->declaration));
    for (const SLLINEFLAGS& flag : procedure->lineFlags) {
      // A breakpoint on the declaration has no place in the binding's code and is dropped.
      if (!(flag.flags & kSLBreakpointFlag) || flag.offset < procedure->declarationLength) continue;
      const std::u16string before = whole.substr(std::size_t(procedure->declarationLength),
                                                 std::size_t(flag.offset - procedure->declarationLength));
      binding.m_items.push_back({flag.line - declarationLines, PVInt32(LarkFromUtf16(before).size()), 1});
    }
  }
  // Outside design mode the text stays as it was and only the breakpoints are taken over.
  if (design && binding.IsScript()) binding.m_strText = text;
  return binding.IsNotEqual(before) || binding.m_items != before.m_items;
}

}  // namespace

// Gathers the global declarations and all procedures in one text, hands it to the editor in one
// go, and then adds the external objects. SaveScriptView is its counterpart and relies on the same
// section and object names.
void CLarkView::LoadScriptView(CLarkScriptView& scriptView) {
  // The view lets go of its formatter before the engine is reset and gets the one fetched
  // afterwards.
  scriptView.SetFormatter(nullptr);
  scriptView.Clear();
  // Lifted while the view is filled; the end of the method sets it by the mode.
  scriptView.SetReadOnly(false);
  CLarkFormScripts* scripts = LarkFormScriptsOf(this);
  if (scripts && IsDesignMode()) scripts->ResetScriptEngine(true);
  CSLFormater* formatter = scripts ? scripts->GetScriptFormatter() : nullptr;
  scriptView.SetFormatter(formatter);
  if (scripts && scripts->Site() && scripts->Site()->GetEngine())
    scriptView.SetTextParser(scripts->Site()->GetEngine()->GetTextParser());

  const std::u16string general = CSLScriptText::GeneralObjectName();
  const std::u16string declarationsName = sectionName(kLarkStrDeclarationsSection);
  const std::u16string globalName = sectionName(kLarkStrGlobalSection);
  scriptView.AddNameListObject(nullptr, {declarationsName, globalName});
  CSLScriptText text;
  if (scripts) text.SetEventText(general, globalName, u"", globalDeclarationsOf(*scripts) + std::u16string(kEditorLineEnd), u"");

  const std::string commentMark = formatter ? LarkFromUtf16(formatter->GetLineComment()) : std::string("'");
  for (CLarkBaseOb* object : scriptedObjectsOf(*this)) {
    const std::u16string name = editorNameOf(*object);
    scriptView.AddObject(name, kSLObjectViewOwned, {}, object, 0);
    CLarkBindingList bindings;
    object->GetBindings(bindings);
    for (const LarkBindingEntry& entry : bindings) {
      const CLarkBinding& binding = *entry.binding;
      // A script that holds only a comment may count as empty, yet its text must still reach the
      // editor. The mark may stand anywhere in the text.
      const bool commentOnly = binding.IsScript() && binding.m_strText.find(commentMark) != std::string::npos;
      if (binding.IsEmpty() && !commentOnly) continue;
      const std::u16string code = LarkToUtf16(binding.m_strText) + std::u16string(kEditorLineEnd);
      std::u16string procedureObject = general, event = declarationsName, header, footer;
      // Kind 0 goes into the general declarations section without header or footer. Other kinds
      // become event procedures, which need a formatter to build their first and last lines.
      if (entry.kind != 0) {
        if (!binding.IsScript() || !formatter) continue;
        procedureObject = name;
        event = LarkToUtf16(binding.GetEventName(entry.id));
        header = formatter->FormatEventDeclaration(name, event, LarkToUtf16(binding.GetParamList(entry.id)), SLVarType(entry.kind)) + std::u16string(kEditorLineEnd);
        footer = formatter->FormatEndStatement(name, event, SLVarType(entry.kind)) + std::u16string(kEditorLineEnd);
      }
      if (!text.SetEventText(procedureObject, event, header, code, footer)) continue;
      SLEVENTCODEINFO* procedure = nullptr;
      // Looked up after storing, because the breakpoint offsets count from the start of the stored
      // procedure, declaration included.
      text.Find(false, false, procedureObject, event, nullptr, &procedure);
      if (procedure) addBindingBreakpoints(binding, *procedure);
    }
  }
  scriptView.SetScriptText(text);

  if (scripts) {
    // The list belongs to the scripts and outlives this call, as the view stays attached to its
    // code stores until SaveScriptView detaches them.
    std::vector<LarkExternalObject>& externals = scripts->ExternalObjects();
    externals.clear();
    scripts->CollectExternalObjects(externals);
    for (const LarkExternalObject& external : externals) {
      if (!external.codeStore) continue;
      const std::u16string name = LarkToUtf16(external.name);
      // The automation object takes precedence over the plain dispatch pointer.
      IDispatch* dispatch = external.automationObject ? static_cast<IDispatch*>(external.automationObject) : external.dispatch;
      scriptView.AttachCodeStore(name, *external.codeStore);
      scriptView.AddComObject(name, kSLObjectDispatch, dispatch, nullptr, 0);
    }
    scripts->NameTable().clear();
    scripts->BuildNameTable(scripts->NameTable(), nullptr, true);
  }
  scriptView.SetReadOnly(!IsDesignMode());
  // Made at loading, before SaveScriptView can write edits into the bindings.
  if (IsDesignMode()) PushUndoStep(MakeUndoStep(kLarkUndoProperty), false);
}

// Takes the editor's texts and breakpoints back into the bindings. Texts and global declarations
// are written in design mode only.
void CLarkView::SaveScriptView(CLarkScriptView& scriptView, bool savingForm) {
  // Must come first: the lookups below read the stored procedures.
  scriptView.SaveEdits();
  CLarkFormScripts* scripts = LarkFormScriptsOf(this);
  if (scripts) scripts->NameTable().clear();
  // Detached before the list of external objects that supplied the stores is cleared.
  scriptView.DetachCodeStores();
  if (scripts) scripts->ExternalObjects().clear();
  const bool design = IsDesignMode();
  const std::u16string general = CSLScriptText::GeneralObjectName();
  const auto find = [&](const std::u16string& object, const std::u16string& event) {
    return scriptView.FindStoredProcedure(object, event);
  };

  if (design && scripts) {
    // Read before the engine is reset, to compare with the edited text.
    const std::u16string before = globalDeclarationsOf(*scripts);
    // While the form is merely being saved, the editor keeps its formatter and the engine is not
    // reset.
    if (!savingForm) {
      scriptView.SetFormatter(nullptr);
      scripts->ResetScriptEngine(false);
    }
    const SLEVENTCODEINFO* global = find(general, sectionName(kLarkStrGlobalSection));
    std::u16string edited = global ? global->body : std::u16string();
    LarkTrimTrailingLineBreaks(edited);
    // Declarations the author did not touch are not copied into the user's folder.
    if (global && edited != before) {
      if (LarkWriteUserDeclarations(edited + std::u16string(kEditorLineEnd))) {
        // A success arms the message again; of several failures in a row only the first shows it.
        declarationsFailureShown = false;
      } else if (!std::exchange(declarationsFailureShown, true)) {
        pvUserInterface().ShowMessageBox(pvMessageWith(kDeclarationsNotSavedMessage, LarkToUtf16(LarkUserDeclarationsPath())),
                                         u"", pvmb::kOk | pvmb::kIconWarning);
      }
    }
  }

  const std::u16string declarationsName = sectionName(kLarkStrDeclarationsSection);
  bool changed = false;
  for (CLarkBaseOb* object : scriptedObjectsOf(*this)) {
    const std::u16string name = editorNameOf(*object);
    CLarkBindingList bindings;
    object->GetBindings(bindings);
    for (const LarkBindingEntry& entry : bindings) {
      const SLEVENTCODEINFO* procedure =
          entry.kind == 0 ? find(general, declarationsName)
                          : find(name, LarkToUtf16(entry.binding->GetEventName(entry.id)));
      // Loading skipped these bindings too. Passing them on without a procedure would clear their
      // breakpoints.
      if (entry.kind != 0 && !entry.binding->IsScript()) continue;
      // The call stands on the right of |= so that it runs for each binding, even after a change
      // was found.
      changed |= takeProcedure(procedure, *entry.binding, design);
    }
  }
  // Outside design mode a moved breakpoint doesn't mark the form as modified.
  if (changed && design) SetModified(true);
}
