/*
 * Keeps a list of entity declarations in step with the active document and turns declare, change
 * and delete into editor commands. Listing goes through the derived AddRow, and selecting a row
 * fills the fields through ShowEntity; the commands then read those fields from the pane as their
 * dialog. The face is optional: it is told to redraw, and it stores its controls into the fields
 * before a declare or change is checked.
 */
#include "panes/pventitydeclpane.h"

#include "base/commands/pvcommand.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginealerts.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvhelprequests.h"
#include "model/document/pvdocument.h"
#include "model/document/pventitytable.h"

#include <algorithm>

PVDocEditor* PVEntityDeclPane::ActiveEditor() { return gActiveEditor; }

PVDocument* PVEntityDeclPane::ActiveDocument() { return gActiveEditor ? gActiveEditor->GetDocument() : nullptr; }

PVEntityDeclPane::~PVEntityDeclPane() {
  if (face_) face_->OnPaneDeleted(window != nullptr);
}

void PVEntityDeclPane::SetFace(PVEntityPaneFace* face) {
  face_ = face;
  if (face_) {
    // The rows and fields are filled first, so the face already has its content when it is shown.
    Refresh();
    face_->ShowFace(IsShown());
  }
}

PVPane* PVEntityDeclPane::Show(bool show) {
  PVPane::Show(show);
  if (show) Refresh();
  if (face_) face_->ShowFace(show);
  return this;
}

// Each idle call lists the rows again to compare them, so AddRow has to stay cheap. A refresh
// overwrites the fields, including typed values, and therefore runs only when the document or a
// row differs.
void PVEntityDeclPane::IdleUpdate(int) {
  // Another document, or its declarations changed under the pane (an undo).
  if (ActiveDocument() != listedDocument_ || ListRows() != rows_) {
    Refresh();
    return;
  }
  const bool was = browseEnabled_;
  UpdateEnabling();
  if (was != browseEnabled_) Redraw();
}

void PVEntityDeclPane::Refresh() {
  FillRows();
  // With 3 rows a selection of 5 becomes 2 and one of -1 becomes 0, so a refresh selects a row
  // whenever there is one.
  SelectRow(rows_.empty() ? -1 : std::min(std::max(selected_, 0), static_cast<int>(rows_.size()) - 1));
}

std::vector<PVEntityRow> PVEntityDeclPane::ListRows() {
  std::vector<PVEntityRow> rows;
  const PVDocument* document = ActiveDocument();
  if (!document) return rows;
  const PVEntityTable& table = document->GetEntityTable();
  for (PVUInt16 id = table.FirstId(); id != PVEntityTable::kNoId; id = table.NextId(id)) AddRow(rows, table, id);
  return rows;
}

void PVEntityDeclPane::FillRows() {
  listedDocument_ = ActiveDocument();
  rows_ = ListRows();
}

void PVEntityDeclPane::SelectRow(int row) {
  selected_ = row >= 0 && row < static_cast<int>(rows_.size()) ? row : -1;
  // A row out of range has become -1 by now, and ShowEntity gets kNoId so that the derived pane
  // can reset its fields.
  ShowEntity(selected_ < 0 ? PVEntityTable::kNoId : rows_[selected_].id);
  fields_.name = selected_ < 0 ? std::u16string() : rows_[selected_].name;
  UpdateEnabling();
  Redraw();
}

void PVEntityDeclPane::UpdateEnabling() {
  PVDocEditor* editor = ActiveEditor();
  browseEnabled_ = editor && editor->IsStructureEditable();
}

bool PVEntityDeclPane::IsCommandEnabled(int command) const {
  PVDocEditor* editor = ActiveEditor();
  const bool editable = editor && editor->IsStructureEditable();
  switch (command) {
    case kCmdDeclare: return editable && !fields_.name.empty();
    case kCmdChange: case kCmdDelete: return editable && selected_ >= 0;
    // Browse answers with the value UpdateEnabling stored last, while the edits above ask the
    // editor afresh.
    case kCmdBrowse: return browseEnabled_;
    case kCmdHelp: return true;
    default: return false;
  }
}

void PVEntityDeclPane::Redraw() {
  if (face_) face_->Redraw();
}

void PVEntityDeclPane::SelectNameFrom(PVUInt32 column) {
  if (face_) face_->SelectNameFrom(column);
}

bool PVEntityDeclPane::SendEdit(PVInt32 commandId) {
  PVDocEditor* editor = ActiveEditor();
  if (!editor) return false;
  // Name and row are copied before the dispatch, so the search below uses what the edit was sent
  // with, even if the pane changes meanwhile.
  const std::u16string name = fields_.name;
  const int previous = selected_;
  PVCommand command(commandId, static_cast<PVEntityDeclDialog*>(this), nullptr);
  // A refused edit leaves the table and the author's values as they were.
  if (!pvDispatchCommand(*editor, command)) return false;
  FillRows();
  // The named row; once it is gone, the row at the same place, or the last.
  int row = std::min(previous, static_cast<int>(rows_.size()) - 1);
  // After deleting the last of 3 rows, previous is 2 and the fallback row is 1; an emptied list
  // gives -1, which SelectRow takes as no selection.
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].name == name) row = static_cast<int>(i);
  SelectRow(row);
  return true;
}

bool PVEntityDeclPane::Declare() {
  // The check below reads the name from the fields, so the face's typing must be stored first.
  if (face_) face_->StoreFields();
  if (!IsCommandEnabled(kCmdDeclare)) {
    pvBeep();
    return false;
  }
  return SendEdit(commands_.declare);
}

bool PVEntityDeclPane::Change() {
  if (face_) face_->StoreFields();
  // Only the selected entity can be changed, under its own name; a retyped name is refused with a
  // beep. The enabling test comes first because it rules out a selection of -1 as an index.
  if (!IsCommandEnabled(kCmdChange) || fields_.name != rows_[selected_].name) {
    pvBeep();
    return false;
  }
  return SendEdit(commands_.change);
}

bool PVEntityDeclPane::Delete() {
  if (!IsCommandEnabled(kCmdDelete)) return false;
  // The row's name replaces whatever was typed, so the selected entity is the one deleted.
  fields_.name = rows_[selected_].name;
  return SendEdit(commands_.remove);
}

// True means the command is known, not that it succeeded: a refused declare also returns true.
bool PVEntityDeclPane::HandleCommand(int command) {
  switch (command) {
    case kCmdDeclare: Declare(); return true;
    case kCmdChange: Change(); return true;
    case kCmdDelete: Delete(); return true;
    case kCmdBrowse:
      if (IsCommandEnabled(kCmdBrowse)) Browse();
      return true;
    case kCmdHelp: pvShowHelpContext(GetHelpTopic()); return true;
    default: return false;
  }
}
