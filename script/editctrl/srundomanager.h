#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

// One undoable change.
class CSRUndoStep {
public:
  virtual ~CSRUndoStep() = default;

  // Makes the change; false drops the step.
  virtual bool Execute() = 0;
  virtual bool Undo() = 0;
  virtual bool Redo() { return Execute(); }
  virtual bool CanUndo() const { return true; }
  virtual std::u16string GetDescription() const { return {}; }

  // 0 outside a group.
  int GroupId() const { return m_nGroupId; }
  void SetGroupId(int id) { m_nGroupId = id; }

private:
  int m_nGroupId = 0;
};

// The undo list of an edit control: the newest steps up to a limit, the
// position of the newest one done, and groups of steps undone and redone at
// once. It also answers the Undo and Redo commands and their tooltips.
class CSRUndoManager {
public:
  static constexpr std::u16string_view kUndoLabel = u"Undo";
  static constexpr std::u16string_view kRedoLabel = u"Redo";
  // What a toolbar tooltip holds, its terminating NUL left out.
  static constexpr std::size_t kToolTipChars = 79;

  explicit CSRUndoManager(int limit) : m_nLimit(limit) {}

  // Executes the step; when that succeeds and record is set, the step
  // becomes the newest done one and every step that could be redone goes.
  bool Add(std::unique_ptr<CSRUndoStep> step, bool record);
  bool Undo(bool grouped);
  bool Redo(bool grouped);
  bool CanUndo(std::u16string* description = nullptr) const;
  bool CanRedo(std::u16string* description = nullptr) const;
  void BeginGroup();
  void EndGroup() { m_bGroupOpen = false; }
  void Clear();

  // The Undo and Redo commands; false for any other id.
  bool OnCommand(int id);
  std::optional<bool> IsCommandEnabled(int id) const;
  // The tooltip of the Undo or Redo button; none for other ids.
  std::optional<std::u16string> ToolTipText(int id) const;

  int Count() const { return static_cast<int>(m_steps.size()); }

private:
  // The index of the step Redo runs, or -1.
  int NextIndex() const;
  bool ContinuesGroup(int doneGroup, int index) const;

  int m_nLimit;
  std::vector<std::unique_ptr<CSRUndoStep>> m_steps;  // oldest first
  int m_nCurrent = -1;                                // the newest step done; -1 for none
  int m_nGroupCounter = 0;
  bool m_bGroupOpen = false;
};
