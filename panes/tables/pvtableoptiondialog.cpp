/*
 * Backs three dialogs with one class, where a table row chosen by kind supplies the template,
 * commands, help topic and title. Availability derives four flags from the cell at the selection,
 * Update stores them and moves the choice to a usable option, and Apply sends the command at the
 * chosen index. Flags, commands and choice share the same option order: up, down, left, right for
 * a move.
 */
#include "panes/tables/pvtableoptiondialog.h"

#include "base/commands/pvcommand.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/tables/pveditortablequeries.h"
#include "engine/tables/pvtablecursor.h"

#include <algorithm>
#include <memory>

namespace {

using OptionKind = PVTableOptionDialog::Kind;

struct KindRow {
  int paneType;
  int templateId;
  std::array<PVInt32, 4> commands;
  unsigned long helpTopic;
  PVUInt16 title;
};

// The enum value is the index, so the rows must stay in the order kInsert, kMove, kMerge;
// otherwise a dialog would send another's commands.
const KindRow& rowOf(OptionKind kind) {
  static const KindRow rows[] = {
      {21, 366, {20705, 20706, 20703, 20704}, 25, 8870},
      {20, 365, {20717, 20715, 20713, 20714}, 26, 8871},
      {22, 367, {20712, 20710, 20709, 20711}, 27, 8872},
  };
  return rows[static_cast<int>(kind)];
}

// The choice moves to its partner (up and down, left and right), else to
// the first available option.
int movedChoice(int choice, const PVTableOptionDialog::Options& available) {
  // With choice 0 and {false, false, true, true}, the partner 1 is unavailable too, so the search
  // below returns 2.
  if (choice >= 0 && choice < 4 && available[choice]) return choice;
  const int partner = choice == 0 ? 1 : choice == 1 ? 0 : choice == 2 ? 3 : choice == 3 ? 2 : -1;
  if (partner >= 0 && available[partner]) return partner;
  // Option 3 needs no test: Update calls this only when some option is available, so it is the one
  // left.
  for (int option = 0; option < 3; ++option)
    if (available[option]) return option;
  return 3;
}

}  // namespace

OptionKind PVTableOptionDialog::KindOfPane(int paneType) {
  // Any pane type other than 20 and 22 counts as Insert.
  return paneType == 20 ? OptionKind::kMove : paneType == 22 ? OptionKind::kMerge : OptionKind::kInsert;
}

int PVTableOptionDialog::TemplateId() const { return rowOf(kind_).templateId; }
unsigned long PVTableOptionDialog::HelpTopic() const { return rowOf(kind_).helpTopic; }
PVUInt16 PVTableOptionDialog::TitleMessage() const { return rowOf(kind_).title; }

PVInt32 PVTableOptionDialog::CommandOf(int option) const {
  // An option outside 0 to 3 gives 0, which Apply takes as nothing to send.
  return option >= 0 && option < 4 ? rowOf(kind_).commands[option] : 0;
}

PVTableOptionDialog::Options PVTableOptionDialog::Availability(PVDocEditor* editor) const {
  Options none{};
  const PVCaretPos* selection = editor ? editor->GetSelection() : nullptr;
  if (!selection || !editor->GetDocument() || !pvIsInTable(*editor, *selection)) return none;
  PVNode* cell = pvEnclosingCellElement(*editor, selection->GetContainerNode());
  PVTableCursor cursor(*editor, cell ? cell : selection->GetContainerNode());
  if (!cursor.GetGrid()) return none;
  // Inserting needs just a grid; the tests below also need a cell that belongs to it.
  if (kind_ == OptionKind::kInsert) return {true, true, true, true};
  cursor.RecomputeLayout();
  if (!cell || !cursor.IsCellOfTable(cell)) return none;
  // Spans count by their far edge: in a four-column table, a cell over columns 2 and 3 can go left
  // (2 > 0) but not right (3 < 3 fails).
  return {cursor.CellRow(cell) > 0, cursor.CellLastRow(cell) < cursor.GetRowCount() - 1,
          cursor.CellColumn(cell) > 0, cursor.CellLastColumn(cell) < cursor.GetColumnCount() - 1};
}

void PVTableOptionDialog::Update(const Options& available) {
  available_ = available;
  // With no option available the choice is left as it was, ready for the next table.
  if (CanApply()) choice_ = movedChoice(choice_, available_);
}

bool PVTableOptionDialog::CanApply() const {
  return std::any_of(available_.begin(), available_.end(), [](bool b) { return b; });
}

void PVTableOptionDialog::SetCount(PVInt32 count) { count_ = std::clamp(count, kMinCount, kMaxCount); }

bool PVTableOptionDialog::Apply(PVDocEditor* editor) const {
  const PVInt32 id = CommandOf(choice_);
  if (!id || !editor || !dispatch_) return false;
  PVCommand command(id, nullptr);
  // A count of 1 is not sent; the command then carries no number.
  if (kind_ == OptionKind::kInsert && count_ > 1) command.SetInt(count_);
  dispatch_(*editor, command);
  return true;
}
