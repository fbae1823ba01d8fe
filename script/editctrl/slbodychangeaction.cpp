#include "script/editctrl/slbodychangeaction.h"

#include "script/editctrl/slscriptviewedit.h"

bool CSLBodyChangeAction::Read(State& state) {
  return m_edit.GetProcedureBodyText(m_object, m_procedure, state.body, state.selStart, state.selEnd);
}

bool CSLBodyChangeAction::Put(const State& state) {
  return m_edit.ReplaceProcedureBody(m_object, m_procedure, state.selStart, state.selEnd, state.body);
}

bool CSLBodyChangeAction::Execute() { return Read(m_before); }

bool CSLBodyChangeAction::Undo() {
  if (!m_edit.EnsureProcedureShown(m_object, m_procedure) || !Read(m_after)) return false;
  return Put(m_before);
}

bool CSLBodyChangeAction::Redo() { return m_edit.EnsureProcedureShown(m_object, m_procedure) && Put(m_after); }
