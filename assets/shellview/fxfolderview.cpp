/*
 * Turns one folder of the namespace into display rows and into the status text that goes with
 * them. ShowFolder lists the entries, has MakeRow fill a row for each, and sorts only afterwards,
 * because the order depends on the finished rows' folder flags. StatusText then reads the rows and
 * the shown_ flag that the latest ShowFolder left behind, so it describes that call and not the
 * disk as it is now.
 */
#include "assets/shellview/fxfolderview.h"

#include "assets/namespace/fxtreemessages.h"
#include "assets/pvfxfolders.h"
#include "assets/shellview/fxshellviewmessages.h"
#include "base/core/pvformat.h"
#include "base/urls/pvpath.h"
#include "platform/text/pvcase.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

std::u16string message(std::uint16_t number) {
  std::u16string text;
  return pvFormatMessageString(text, number);
}

std::u16string typeOf(const std::u16string& name, bool folder) {
  if (folder) return message(fxtreemsg::kFolderType);
  const std::size_t dot = name.rfind(u'.');
  // No dot, a leading dot or a trailing dot gives the plain type: "README", ".profile" and "name."
  // all end here, while "a.tar.gz" goes on with "gz".
  if (dot == std::u16string::npos || dot == 0 || dot + 1 == name.size()) return message(fxshellviewmsg::kPlainFileType);
  std::u16string extension = name.substr(dot + 1);
  for (char16_t& c : extension)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  std::u16string text;
  return pvFormatMessageString(text, fxshellviewmsg::kFileType, extension);
}

}  // namespace

FXFolderView::Row FXFolderView::MakeRow(const FXFolderEntry& entry) const {
  Row row;
  row.path = entry.path;
  row.name = space_.NameIn(folder_, entry.path);
  row.folder = entry.folder;
  row.type = typeOf(row.name, row.folder);
  struct stat info {};
  // Entries of the root, and entries that stat cannot reach, keep their size and date empty.
  if (FXNamespace::IsRoot(folder_) || ::stat(pvNativePath(entry.path).c_str(), &info) != 0) return row;
  if (!row.folder) {
    // The formatter takes 32 bits, so larger sizes stop at 4294967295; a bare cast would turn 4
    // GiB into 0.
    const auto size = std::min<std::int64_t>(info.st_size, std::numeric_limits<std::uint32_t>::max());
    row.size = FXFormatFileSize(static_cast<std::uint32_t>(size));
  }
  row.modified = FXFormatFileTime(info.st_mtime);
  return row;
}

bool FXFolderView::ShowFolder(const std::u16string& folder) {
  // Set before any row is made, since MakeRow and the comparison below both read folder_. It stays
  // set on failure too, which lets StatusText name the folder.
  folder_ = folder;
  rows_.clear();
  const std::vector<FXFolderEntry> entries = space_.List(folder, false);
  for (const FXFolderEntry& entry : entries) rows_.push_back(MakeRow(entry));
  if (!FXNamespace::IsRoot(folder)) {
    std::stable_sort(rows_.begin(), rows_.end(), [this](const Row& a, const Row& b) {
      if (a.folder != b.folder) return a.folder;
      return space_.Compare(folder_, a.path, b.path) < 0;
    });
  }
  // An empty list does not tell an empty folder from an unreadable one, so the folder itself is
  // tested.
  shown_ = FXNamespace::IsRoot(folder) || FXIsDirectory(folder);
  return shown_;
}

std::u16string FXFolderView::FolderKind(std::u16string_view folder) {
  return FXNamespace::IsRoot(folder) ? u"Desktop" : u"Folder";
}

std::u16string FXFolderView::StatusText(int chosenRow) const {
  std::u16string text;
  if (!shown_) return pvFormatMessageString(text, fxshellviewmsg::kCannotRead, folder_);
  // An index of -1, or one past the rows, falls through to the object count.
  if (chosenRow >= 0 && static_cast<std::size_t>(chosenRow) < rows_.size()) {
    const Row& row = rows_[static_cast<std::size_t>(chosenRow)];
    return row.size.empty() ? row.name : row.name + u"  " + row.size;
  }
  return pvFormatMessageString(text, fxshellviewmsg::kObjectCount, static_cast<int>(rows_.size()));
}
