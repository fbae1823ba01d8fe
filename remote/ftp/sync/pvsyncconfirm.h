#pragma once

#include "remote/ftp/sync/pvsyncplan.h"

#include <string>
#include <vector>

// The confirmation of a synchronisation plan: one row for each file of the
// four lists (folders have none and stay), each checked at first; rows the
// author unchecks leave the plan, and so do the folders no kept file needs.
class PVSyncConfirmation {
public:
  enum Column { kName = 0, kAction = 1, kDirectory = 2 };
  enum Image { kUnchecked = 6, kCheckedCopy = 7, kCheckedDeletion = 8 };
  enum class List { kUploads, kDownloads, kLocalDeletions, kRemoteDeletions };
  struct Row {
    List list;
    std::u16string entry;  // the local path or the Neighborhood URL
    bool checked = true;
  };

  PVSyncConfirmation(PVSyncActions& actions, std::u16string serverName);

  const std::vector<Row>& Rows() const { return rows_; }
  std::u16string Text(std::size_t row, Column column) const;
  int ImageOf(std::size_t row) const;

  // A click on a header: the same column again turns it descending.
  void SortBy(Column column);
  Column SortColumn() const { return sortColumn_; }
  bool Descending() const { return descending_; }

  // The space bar: the first selected row's flag inverted, given to them all.
  void ToggleSelected(const std::vector<std::size_t>& selected);
  void SetChecked(const std::vector<std::size_t>& rows, bool checked);
  void SetAllChecked(bool checked);
  void Flip(std::size_t row) { rows_[row].checked = !rows_[row].checked; }

  // OK: takes the unchecked rows and the folders that no longer need doing
  // out of the lists; the log lines of what was removed.
  std::u16string Apply();

private:
  void Sort();
  bool IsRemote(const Row& row) const { return row.list == List::kDownloads || row.list == List::kRemoteDeletions; }
  std::vector<std::u16string>& ListOf(List list);

  PVSyncActions& actions_;
  std::u16string serverName_;
  std::vector<Row> rows_;
  Column sortColumn_ = kAction;
  bool descending_ = false;
};
