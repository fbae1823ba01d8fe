#include "shell/workspace/pvworkspacelist.h"

#include "shell/workspace/pvworkspacemgr.h"

PVWorkspaceList::PVWorkspaceList(std::vector<std::u16string> names, std::u16string current)
    : current_(std::move(current)) {
  for (std::u16string& name : names) rows_.push_back({name, name});
}

int PVWorkspaceList::Choose(int selectedRow, Action action) {
  if (selectedRow < 0 || std::size_t(selectedRow) >= rows_.size()) return PVWorkSpaceMgr::kNoneSelected;
  const std::u16string& name = rows_[std::size_t(selectedRow)].text;
  if (name.empty()) return PVWorkSpaceMgr::kNameRefused;
  chosen_ = name;
  action_ = action;
  return 0;
}

std::size_t PVWorkspaceList::AddRow() {
  rows_.push_back({});
  return rows_.size() - 1;
}

int PVWorkspaceList::EditName(std::size_t row, std::u16string_view text) {
  if (row >= rows_.size()) return PVWorkSpaceMgr::kNoneSelected;
  Row& edited = rows_[row];
  int refusal = PVWorkSpaceMgr::CheckName(text);
  for (std::size_t i = 0; i < rows_.size() && refusal == 0; ++i)
    if (i != row && rows_[i].text == text) refusal = PVWorkSpaceMgr::kNameRefused;
  if (refusal == 0) {
    edited.text = std::u16string(text);
  } else if (edited.original.empty() && edited.text.empty()) {
    rows_.erase(rows_.begin() + std::ptrdiff_t(row));
  }
  return refusal;
}

void PVWorkspaceList::DeleteRow(std::size_t row) {
  if (row >= rows_.size()) return;
  const Row& gone = rows_[row];
  if (!gone.original.empty()) deleted_.push_back(gone.original);
  if (!current_.empty() && (gone.original == current_ || gone.text == current_)) currentDeleted_ = true;
  rows_.erase(rows_.begin() + std::ptrdiff_t(row));
}

void PVWorkspaceList::Apply(PVWorkSpaceMgr& manager) const {
  for (const std::u16string& name : deleted_) manager.DeleteWorkspace(name);
  for (const Row& row : rows_)
    if (!row.original.empty() && row.original != row.text) manager.RenameWorkspace(row.original, row.text);
  for (const Row& row : rows_)
    if (row.original.empty() && !row.text.empty() && (action_ != Action::kSave || row.text != chosen_))
      manager.AddWorkspace(row.text);
  if (action_ == Action::kOpen) manager.OpenWorkspace(chosen_);
  else if (action_ == Action::kSave) manager.SaveWorkspace(chosen_);
  else if (currentDeleted_) manager.CloseWorkspace();
}
