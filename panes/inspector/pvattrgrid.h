#pragma once

#include "base/core/pvtypes.h"

#include <functional>
#include <string>
#include <vector>

// One row of the inspector grid: an attribute's name and value, how it is
// shown and edited, and the value it had when it was activated.
struct PVAttrRow {
  std::u16string name;
  std::u16string value;
  std::u16string help;
  std::vector<std::u16string> choices;  // a drop-down list; empty: an edit
  bool required = false;                // shown in bold
  bool readOnly = false;
  bool custom = false;  // the new-attribute row, which commits through onCommit
  bool visible = false;
  bool revert = false;  // Escape: the commit restores the value before editing
  std::function<void(const std::u16string&)> onCommit;
};

// The rows of the inspector and what the author does with them, free of the
// window system: which row is active, where Tab goes, and the commit of a
// value. The window layer paints the rows and puts its editor on the active
// one.
class PVAttrGrid {
public:
  // Results of OnAttrChanged.
  enum Commit : int { kApplied = 1, kUnchanged = 2, kRefused = 3, kBusy = 4 };
  static constexpr PVInt32 kFirstRowCommand = 1000;  // command 1000 + n focuses row n

  // Fills row `index` (grows the list when needed) and shows it.
  void SetRow(int index, PVAttrRow row);
  // Hides every row from the index on; the active row is left when hidden.
  void HideRowsFrom(int index);
  int VisibleCount() const;
  int GetRowCount() const { return static_cast<int>(rows_.size()); }
  PVAttrRow& Row(int index) { return rows_.at(static_cast<std::size_t>(index)); }
  const PVAttrRow& Row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }
  int ActiveRowIndex() const { return active_; }
  int FindVisibleRow(const std::u16string& name) const;

  // Makes the row active and remembers its value as the value before
  // editing; a read-only or hidden row is not activated (false).
  bool Activate(int index);
  void Deactivate() { active_ = -1; }

  // Where a focus command (1000 + n) lands: the visible row n, or for a
  // read-only row its neighbour in the direction of travel. kStepNext and
  // kStepBack when the command lies past the last or before the first row.
  static constexpr int kStepNext = -2;
  static constexpr int kStepBack = -3;
  int TargetOfFocusCommand(PVInt32 command) const;

  // Commits row `index` with the text of its editor: the result code, and
  // with kApplied or a refusal the value the row shows afterwards. The
  // callbacks check, announce and apply the value (the inspector's).
  struct Hooks {
    std::function<bool(const PVAttrRow& row, const std::u16string& value)> confirm;
    // Runs the before-event: may cancel or replace the value.
    std::function<void(bool& cancelled, std::u16string& value)> beforeEvent;
    std::function<void()> afterEvent;
    std::function<void(const std::u16string& name, const std::u16string& value)> apply;
    std::function<void()> beep;
    std::function<void()> finished;  // the commit is over: refresh from the document
  };
  int OnAttrChanged(int index, const std::u16string& editorText, const Hooks& hooks);
  const std::u16string& GetValueBeforeEditing() const { return before_; }
  static bool IsCommitting() { return committing_; }

private:
  std::vector<PVAttrRow> rows_;
  int active_ = -1;
  std::u16string before_ = u"$$$INITIAL$$$";
  static bool committing_;
};
