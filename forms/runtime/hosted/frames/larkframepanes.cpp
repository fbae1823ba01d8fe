/*
 * Switches a frame between its form pane and its script pane, and moves script text between the
 * form and the editor. Attach supplies the view, the editor and the window that the other methods
 * work on. Enter remembers each pane's placement and the procedure last shown, so returning to the
 * scripts resumes there.
 */
#include "forms/runtime/hosted/frames/larkframepanes.h"

#include "forms/designer/script/larkscriptview.h"
#include "forms/designer/view/larkdesignview.h"

void CLarkFramePanes::Attach(CLarkView& view, CLarkScriptView& scriptView, ILarkPaneWindow& window) {
  m_pView = &view;
  m_pScriptView = &scriptView;
  m_pWindow = &window;
  scriptView.SetFormView(&view);
  scriptView.SetDefaultEventName(u"OnClick");
  m_scriptPlacement = window.GetPanePlacement();
  m_bScriptShown = false;
}

bool CLarkFramePanes::Enter(bool script) {
  // Asking for the pane already shown succeeds without any work; before Attach, a change of pane
  // fails.
  if (!m_pScriptView || !m_pWindow || script == m_bScriptShown) return script == m_bScriptShown;
  CLarkScriptView& editor = *m_pScriptView;
  if (script) {
    m_formPlacement = m_pWindow->GetPanePlacement();
    m_pView->LoadScriptView(editor);
    if (!m_rememberedObject.empty()) editor.ShowProcedure(&m_rememberedObject, &m_rememberedEvent, false);
  } else {
    // The editor is asked before anything changes, so a refusal leaves the text and the placement
    // as they were.
    if (!editor.CanLeave()) return false;
    m_scriptPlacement = m_pWindow->GetPanePlacement();
    // Both names are read before Clear empties the editor.
    m_rememberedObject = editor.ShownObject();
    m_rememberedEvent = editor.ShownProcedure();
    m_pView->SaveScriptView(editor);
    editor.Clear();
  }
  m_bScriptShown = script;
  m_pWindow->ShowPane(script);
  // This is a copy, so a script pane maximised only because the form was does not alter
  // m_scriptPlacement here.
  LarkFramePlacement placement = script ? m_scriptPlacement : m_formPlacement;
  // A maximised form keeps the script pane maximised too.
  if (script && m_formPlacement.maximised) placement.maximised = true;
  m_pWindow->SetPanePlacement(placement);
  return true;
}

void CLarkFramePanes::WriteScriptsBeforeSave() {
  if (!m_bScriptShown || !m_pScriptView) return;
  CLarkScriptView& editor = *m_pScriptView;
  // The names are kept so that the refilled editor shows the same procedure again.
  const std::u16string object = editor.ShownObject(), event = editor.ShownProcedure();
  m_pView->SaveScriptView(editor, true);
  // Writing back took the outside objects' stores away from the editor: it is filled again.
  m_pView->LoadScriptView(editor);
  editor.ShowProcedure(&object, &event, false);
}
