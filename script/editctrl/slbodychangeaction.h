#pragma once

#include "script/editctrl/srundomanager.h"

#include <string>

class CSLScriptViewEdit;

// An undo step of a procedure's body, kept by object and procedure name:
// undoing or redoing it shows the procedure again when the editor no longer
// holds it.
class CSLBodyChangeAction : public CSRUndoStep {
public:
  CSLBodyChangeAction(CSLScriptViewEdit& edit, std::u16string object, std::u16string procedure)
      : m_edit(edit), m_object(std::move(object)), m_procedure(std::move(procedure)) {}

  bool Execute() override;
  bool Undo() override;
  bool Redo() override;

private:
  struct State {
    int selStart = 0;
    int selEnd = 0;
    std::u16string body;
  };
  bool Read(State& state);
  bool Put(const State& state);

  CSLScriptViewEdit& m_edit;
  std::u16string m_object;
  std::u16string m_procedure;
  State m_before;
  State m_after;
};
