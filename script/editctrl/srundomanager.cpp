/*
 * Keeps done and undone steps in one list, with m_nCurrent at the last done step, or -1 when there
 * is none. Undo moves it down and Redo up, and Add cuts off whatever lies above it. Neighbouring
 * steps with the same group number, other than 0, can be undone or redone together.
 */
#include "script/editctrl/srundomanager.h"

#include "script/editctrl/sreditcommands.h"

bool CSRUndoManager::Add(std::unique_ptr<CSRUndoStep> step, bool record) {
  // The step runs first; one that fails or is not to be recorded leaves the list as it was.
  const bool done = step->Execute();
  if (!done || !record) return done;
  step->SetGroupId(m_bGroupOpen ? m_nGroupCounter : 0);
  if (static_cast<int>(m_steps.size()) >= m_nLimit && !m_steps.empty()) {
    m_steps.erase(m_steps.begin());
    // Keeps m_nCurrent on the same step once the oldest is erased. With 40 steps and a limit of 40
    // it goes from 39 to 38; left at 39, the resize below would add a null pointer.
    if (m_nCurrent >= 0) --m_nCurrent;
  }
  m_steps.resize(static_cast<std::size_t>(m_nCurrent + 1));
  m_steps.push_back(std::move(step));
  m_nCurrent = static_cast<int>(m_steps.size()) - 1;
  return true;
}

bool CSRUndoManager::ContinuesGroup(int doneGroup, int index) const {
  return doneGroup != 0 && index >= 0 && index < static_cast<int>(m_steps.size()) &&
         m_steps[static_cast<std::size_t>(index)]->GroupId() == doneGroup;
}

bool CSRUndoManager::Undo(bool grouped) {
  if (m_nCurrent < 0) return false;
  for (;;) {
    CSRUndoStep& step = *m_steps[static_cast<std::size_t>(m_nCurrent)];
    // On failure the steps of the group already undone stay undone, and m_nCurrent stays at the
    // one that failed.
    if (!step.CanUndo() || !step.Undo()) return false;
    --m_nCurrent;
    // With the groups 0, 3, 3 and the last step current, two steps are undone and the first stays
    // done.
    if (!grouped || !ContinuesGroup(step.GroupId(), m_nCurrent)) return true;
  }
}

int CSRUndoManager::NextIndex() const {
  const int next = m_nCurrent + 1;
  return next < static_cast<int>(m_steps.size()) ? next : -1;
}

bool CSRUndoManager::Redo(bool grouped) {
  if (NextIndex() < 0) return false;
  for (;;) {
    // The index is valid here: tested above for the first pass and by ContinuesGroup for later
    // ones.
    CSRUndoStep& step = *m_steps[static_cast<std::size_t>(NextIndex())];
    if (!step.Redo()) return false;
    ++m_nCurrent;
    if (!grouped || !ContinuesGroup(step.GroupId(), m_nCurrent + 1)) return true;
  }
}

bool CSRUndoManager::CanUndo(std::u16string* description) const {
  if (m_nCurrent < 0) return false;
  const CSRUndoStep& step = *m_steps[static_cast<std::size_t>(m_nCurrent)];
  if (description) *description = step.GetDescription();
  return step.CanUndo();
}

bool CSRUndoManager::CanRedo(std::u16string* description) const {
  const int next = NextIndex();
  if (next < 0) return false;
  if (description) *description = m_steps[static_cast<std::size_t>(next)]->GetDescription();
  return true;
}

void CSRUndoManager::BeginGroup() {
  // A new number each time keeps two neighbouring groups from being undone as one.
  ++m_nGroupCounter;
  m_bGroupOpen = true;
}

void CSRUndoManager::Clear() {
  m_steps.clear();
  m_nCurrent = -1;
}

bool CSRUndoManager::OnCommand(int id) {
  if (id == srcmd::kEditUndo) {
    Undo(true);
  } else if (id == srcmd::kEditRedo) {
    Redo(true);
  } else {
    return false;
  }
  return true;
}

std::optional<bool> CSRUndoManager::IsCommandEnabled(int id) const {
  if (id == srcmd::kEditUndo) return CanUndo();
  if (id == srcmd::kEditRedo) return CanRedo();
  // No value means that the id is not an undo or redo command, which differs from a disabled one.
  return std::nullopt;
}

std::optional<std::u16string> CSRUndoManager::ToolTipText(int id) const {
  std::u16string description;
  std::u16string text;
  if (id == srcmd::kEditUndo) {
    text = kUndoLabel;
    CanUndo(&description);
  } else if (id == srcmd::kEditRedo) {
    text = kRedoLabel;
    CanRedo(&description);
  } else {
    return std::nullopt;
  }
  // The label loses its Tab and what follows before the description is added; without a Tab, find
  // returns npos and the whole label stays.
  if (!description.empty()) text = text.substr(0, text.find(u'\t')) + u" " + description;
  if (text.size() > kToolTipChars) text.resize(kToolTipChars);
  return text;
}
