/*
 * Lets the user strike single files off a synchronisation plan before it runs. The constructor
 * copies the file entries of the four action lists into rows; sorting and checking touch only
 * those rows, and the plan itself changes in Apply. There each unchecked entry leaves its list,
 * and the folder entries that depended on it are then reconsidered. The plan is held by reference,
 * so it must outlive this object, and the caller sees the edits in its own lists.
 */
#include "remote/ftp/sync/pvsyncconfirm.h"

#include "base/memory/pvtextedits.h"
#include "platform/text/pvcase.h"
#include "remote/ftp/paths/pvftppaths.h"
#include "remote/ftp/session/pvftplocalfile.h"

#include <algorithm>
#include <set>

namespace {

std::u16string localName(std::u16string_view path) {
  const std::size_t slash = path.rfind(u'/');
  return std::u16string(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

// The folder part without its final "/"; empty at the top.
std::u16string localParent(std::u16string_view path) {
  const std::size_t slash = path.rfind(u'/');
  return slash == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, slash));
}

// Compares one UTF-16 unit at a time in lower case. When one string is a prefix of the other, the
// shorter comes first: "ab" before "ABC".
int compareNoCase(const std::u16string& a, const std::u16string& b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const PVWChar ca = pvToLower(a[i]), cb = pvToLower(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

void eraseAll(std::vector<std::u16string>& list, const std::u16string& entry) { std::erase(list, entry); }

// Removes the folders that no later file entry of the list lies in.
void pruneFolders(std::vector<std::u16string>& list, bool (*isFolder)(const std::u16string&)) {
  // Only later entries are searched, so a folder must stand before its files in the list. Folders
  // do not count as a need: a list of just "/a" and "/a/b", both folders, comes out empty.
  std::vector<std::u16string> kept;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const bool needed = !isFolder(list[i]) || std::any_of(list.begin() + std::ptrdiff_t(i) + 1, list.end(), [&](const auto& later) {
                          return !isFolder(later) && later.find(list[i]) != std::u16string::npos;
                        });
    if (needed) kept.push_back(list[i]);
  }
  list = std::move(kept);
}

bool isLocalFolder(const std::u16string& path) { return pvFtpIsLocalFolder(path); }
// A remote folder is known by its closing "/" alone, so URLs must keep it.
bool isRemoteFolder(const std::u16string& url) { return url.ends_with(u'/'); }

}  // namespace

PVSyncConfirmation::PVSyncConfirmation(PVSyncActions& actions, std::u16string serverName)
    : actions_(actions), serverName_(std::move(serverName)) {
  for (const auto& path : actions.uploads)
    if (!isLocalFolder(path)) rows_.push_back({List::kUploads, path});
  for (const auto& url : actions.downloads)
    if (!isRemoteFolder(url)) rows_.push_back({List::kDownloads, url});
  for (const auto& path : actions.localDeletions)
    if (!isLocalFolder(path)) rows_.push_back({List::kLocalDeletions, path});
  for (const auto& url : actions.remoteDeletions)
    if (!isRemoteFolder(url)) rows_.push_back({List::kRemoteDeletions, url});
  // The first order is by action text, ascending: "Delete (Local)", "Delete (Remote)", "Download",
  // "Upload".
  Sort();
}

std::vector<std::u16string>& PVSyncConfirmation::ListOf(List list) {
  switch (list) {
    case List::kUploads: return actions_.uploads;
    case List::kDownloads: return actions_.downloads;
    case List::kLocalDeletions: return actions_.localDeletions;
    default: return actions_.remoteDeletions;
  }
}

// The index is a position in the current sort order and must be below the row count; it is not
// checked.
std::u16string PVSyncConfirmation::Text(std::size_t index, Column column) const {
  const Row& row = rows_[index];
  const bool remote = IsRemote(row);
  switch (column) {
    case kName: return remote ? pvFtpLastComponent(row.entry) : localName(row.entry);
    case kAction:
      switch (row.list) {
        case List::kUploads: return u"Upload";
        case List::kDownloads: return u"Download";
        case List::kLocalDeletions: return u"Delete (Local)";
        default: return u"Delete (Remote)";
      }
    default: return remote ? pvFtpHostUrlOfUrl(serverName_, pvFtpParentPath(row.entry)) : localParent(row.entry);
  }
}

int PVSyncConfirmation::ImageOf(std::size_t index) const {
  const Row& row = rows_[index];
  if (!row.checked) return kUnchecked;
  return row.list == List::kUploads || row.list == List::kDownloads ? kCheckedCopy : kCheckedDeletion;
}

void PVSyncConfirmation::SortBy(Column column) {
  // Must run before sortColumn_ changes, since it compares with the old column. Clicking kAction
  // on a new object gives descending, clicking it again ascending, and a different column starts
  // ascending.
  descending_ = column == sortColumn_ && !descending_;
  sortColumn_ = column;
  Sort();
}

void PVSyncConfirmation::Sort() {
  // Sorts indexes rather than the rows, because Text reads rows_ by index and needs it unchanged
  // during the sort. Row indexes a caller held before the sort may name other rows afterwards.
  std::vector<std::size_t> order(rows_.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    int result = compareNoCase(Text(a, sortColumn_), Text(b, sortColumn_));
    // Equal texts are ordered by name, and descending order reverses this tie-break too.
    if (result == 0) result = compareNoCase(Text(a, kName), Text(b, kName));
    return descending_ ? result > 0 : result < 0;
  });
  std::vector<Row> sorted;
  for (const std::size_t i : order) sorted.push_back(rows_[i]);
  rows_ = std::move(sorted);
}

void PVSyncConfirmation::ToggleSelected(const std::vector<std::size_t>& selected) {
  if (selected.empty()) return;
  // With the first row unchecked and the others checked, all of them end up checked.
  SetChecked(selected, !rows_[selected.front()].checked);
}

void PVSyncConfirmation::SetChecked(const std::vector<std::size_t>& rows, bool checked) {
  for (const std::size_t row : rows) rows_[row].checked = checked;
}

void PVSyncConfirmation::SetAllChecked(bool checked) {
  for (Row& row : rows_) row.checked = checked;
}

std::u16string PVSyncConfirmation::Apply() {
  std::u16string log;
  std::set<std::u16string> keptParents;
  for (const Row& row : rows_) {
    if (row.checked) continue;
    eraseAll(ListOf(row.list), row.entry);
    // A folder to be deleted stays when a file in it stays.
    if (row.list == List::kLocalDeletions) {
      // Climbs from "/home/u/a.txt" to "/home/u" and "/home", and stops at the empty parent. The
      // set spares a second search for folders already taken out.
      for (std::u16string parent = localParent(row.entry); !parent.empty(); parent = localParent(parent))
        if (keptParents.insert(parent).second) eraseAll(actions_.localDeletions, parent);
    } else if (row.list == List::kRemoteDeletions) {
      std::u16string child = row.entry;
      // The child loses its closing "/" on each turn so that the next parent is one level higher.
      // The climb ends once the parent is no longer shorter than the child, which is how the top
      // is recognised.
      for (std::u16string parent = pvEnsureTrailingChar(pvFtpParentPath(child), u'/'); parent.size() < child.size();
           child = parent.substr(0, parent.size() - 1), parent = pvEnsureTrailingChar(pvFtpParentPath(child), u'/'))
        if (keptParents.insert(parent).second) eraseAll(actions_.remoteDeletions, parent);
    }
    log += u"Removed " + (IsRemote(row) ? pvFtpHostUrlOfUrl(serverName_, row.entry) : row.entry) +
           u" from the action list.\r\n";
  }
  // Runs after all unchecked files are gone, because a folder is judged by the files still listed.
  // The deletion lists were settled in the loop above.
  pruneFolders(actions_.uploads, isLocalFolder);
  pruneFolders(actions_.downloads, isRemoteFolder);
  return log;
}
