#pragma once

#include <string>
#include <string_view>
#include <vector>

class PVWorkSpaceMgr;

// The workspace list dialog's model: the saved names, edited in place (new
// rows, renames, deletions), and the action chosen with Open or Save. The
// edits are applied only after OK; Cancel changes nothing.
class PVWorkspaceList {
public:
  enum class Action { kNone, kOpen, kSave };
  static constexpr int kHelpTopic = 110;

  PVWorkspaceList(std::vector<std::u16string> names, std::u16string current);

  std::size_t GetRowCount() const { return rows_.size(); }
  const std::u16string& GetRowText(std::size_t row) const { return rows_[row].text; }

  // Open and Save: 0 when the dialog closes with OK, else the message number
  // to show (20673 without a selected row, 20666 for an empty one).
  int Choose(int selectedRow, Action action);
  // A new, empty row at the end; its index.
  std::size_t AddRow();
  // 0 when the name is taken for the row, else the message that refuses it;
  // a refused new row is removed, a refused rename keeps the old text.
  int EditName(std::size_t row, std::u16string_view text);
  void DeleteRow(std::size_t row);

  // After OK: the renames, deletions and new names (saved from the current
  // layout), then the chosen action; with none, deleting the current
  // workspace makes the manager forget it.
  void Apply(PVWorkSpaceMgr& manager) const;

  Action GetAction() const { return action_; }
  const std::u16string& GetChosenName() const { return chosen_; }
  bool IsCurrentDeleted() const { return currentDeleted_; }

private:
  struct Row {
    std::u16string original;  // empty for a new row
    std::u16string text;
  };

  std::vector<Row> rows_;
  std::vector<std::u16string> deleted_;
  std::u16string current_;
  std::u16string chosen_;
  Action action_ = Action::kNone;
  bool currentDeleted_ = false;
};
