#pragma once

#include "base/core/pvtypes.h"

#include <array>

class PVCommand;
class PVDocEditor;

// The three small table dialogs that ask one of four options of a table
// command (Insert Rows or Columns, Move Row or Column, Merge Cells) and
// send that command. The options are radio buttons 1036, 1037, 1046 and
// 1049; OK is 1 and Apply 12321.
class PVTableOptionDialog {
public:
  enum class Kind { kInsert, kMove, kMerge };
  static constexpr std::array<PVUInt16, 4> kOptionIds{1036, 1037, 1046, 1049};
  static constexpr PVUInt16 kCountId = 401, kSpinId = 301, kLabelId = 1035, kHelpId = 1061;
  static constexpr PVInt32 kMinCount = 1, kMaxCount = 20;
  using Dispatch = void (*)(PVDocEditor& editor, PVCommand& command);
  using Options = std::array<bool, 4>;

  PVTableOptionDialog(Kind kind, Dispatch dispatch) : kind_(kind), dispatch_(dispatch) {}

  // The pane type of the dialog (21, 20, 22) and its template (366, 365, 367).
  static Kind KindOfPane(int paneType);
  int TemplateId() const;
  PVInt32 CommandOf(int option) const;
  unsigned long HelpTopic() const;
  // The caption's message number.
  PVUInt16 TitleMessage() const;
  Kind GetKind() const { return kind_; }

  // The options the table at the editor's selection allows: all four in a
  // table for Insert; Move and Merge follow the position of the cell
  // around the selection. None outside a table.
  Options Availability(PVDocEditor* editor) const;
  // Takes the options and moves the choice off an unavailable one.
  void Update(const Options& available);
  const Options& GetAvailable() const { return available_; }
  // OK and Apply are enabled.
  bool CanApply() const;

  int GetChoice() const { return choice_; }
  void SetChoice(int option) { choice_ = option; }
  // Insert Rows or Columns: how many; kept in 1 to 20.
  PVInt32 GetCount() const { return count_; }
  void SetCount(PVInt32 count);
  // The count's label: rows (8842) while a row option is chosen, else columns (8843).
  PVUInt16 CountLabelMessage() const { return choice_ >= 2 ? 8843 : 8842; }

  // The chosen option's command, to the editor; false when nothing was sent.
  bool Apply(PVDocEditor* editor) const;

private:
  Kind kind_;
  Dispatch dispatch_;
  Options available_{};
  int choice_ = 0;
  PVInt32 count_ = 1;
};
