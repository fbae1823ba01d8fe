/*
 * Presents the file system as a tree whose root, the empty path, holds a fixed list of entries.
 * FromSystem collects these entries, and ParentOf, NameIn and Compare treat a path differently
 * when it is one of them. Attributes and List read the disk afresh on each call, so their answers
 * can differ from one call to the next. List returns entries in the order the system reads them;
 * Compare supplies the order for showing them.
 */
#include "assets/namespace/fxnamespace.h"

#include "assets/namespace/fxtreemessages.h"
#include "base/core/pvmessages.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <gio/gio.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace {

// The root's names, as the catalog gives them.
std::u16string rootName(std::uint16_t number, std::u16string_view fallback) {
  const PVWChar* text = pvLoadMessage(number);
  // A missing and an empty catalog text both give the fallback, so an entry is not left without a
  // name.
  return text && *text ? std::u16string(text) : std::u16string(fallback);
}
std::u16string homeName() { return rootName(fxtreemsg::kHomeName, u"Home"); }
std::u16string desktopName() { return rootName(fxtreemsg::kDesktopName, u"Desktop"); }
std::u16string fileSystemName() { return rootName(fxtreemsg::kFileSystemName, u"File System"); }

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};
using Dir = std::unique_ptr<DIR, DirCloser>;

std::u16string fromSystem(const char* path) { return path ? pvFromUtf8(path) : std::u16string(); }

bool isFolderEntry(const std::string& path, unsigned char type) {
  if (type == DT_DIR) return true;
  // Links need stat to learn what they point to, and some file systems report DT_UNKNOWN instead
  // of a type. Other types are settled without a further system call.
  if (type != DT_LNK && type != DT_UNKNOWN) return false;
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Matches exactly "." and ".."; hidden names such as ".a" or "..a" do not match.
bool isDotName(const char* name) { return name[0] == '.' && (!name[1] || (name[1] == '.' && !name[2])); }

std::string folderPrefix(std::u16string_view folder) {
  std::string prefix = pvToUtf8(folder);
  // "/home" becomes "/home/" while "/" stays as it is, so entry names can be appended directly.
  if (prefix.empty() || prefix.back() != '/') prefix += '/';
  return prefix;
}

// Making, renaming or removing entries takes both write and search permission on the folder.
bool writable(const std::string& folder) { return access(folder.c_str(), W_OK | X_OK) == 0; }

// The mounted volumes with a local folder, by the volume monitor's names.
void appendMounts(std::vector<FXNamespace::RootEntry>& entries) {
  GVolumeMonitor* monitor = g_volume_monitor_get();
  if (!monitor) return;
  GList* mounts = g_volume_monitor_get_mounts(monitor);
  for (GList* each = mounts; each; each = each->next) {
    auto* mount = G_MOUNT(each->data);
    GFile* root = g_mount_get_root(mount);
    // A mount without a local path gives null here and is left out below; g_free accepts null.
    char* path = root ? g_file_get_path(root) : nullptr;
    char* name = g_mount_get_name(mount);
    if (path && name && !g_mount_is_shadowed(mount)) entries.push_back({fromSystem(name), fromSystem(path)});
    g_free(name);
    g_free(path);
    if (root) g_object_unref(root);
  }
  // The list owns a reference to each mount as well as its own nodes, and both are released here.
  g_list_free_full(mounts, g_object_unref);
  g_object_unref(monitor);
}

}  // namespace

FXNamespace::FXNamespace(std::vector<RootEntry> entries) : entries_(std::move(entries)) {}

FXNamespace FXNamespace::FromSystem() {
  std::vector<RootEntry> entries;
  const std::u16string home = fromSystem(g_get_home_dir());
  if (!home.empty()) entries.push_back({homeName(), home});
  const std::u16string desktop = fromSystem(g_get_user_special_dir(G_USER_DIRECTORY_DESKTOP));
  struct stat info {};
  // A desktop folder equal to the home folder is left out, since EntryIndex would only ever find
  // the first of two entries with one path.
  if (!desktop.empty() && desktop != home && stat(pvToUtf8(desktop).c_str(), &info) == 0 && S_ISDIR(info.st_mode))
    entries.push_back({desktopName(), desktop});
  entries.push_back({fileSystemName(), u"/"});
  appendMounts(entries);
  return FXNamespace(std::move(entries));
}

int FXNamespace::EntryIndex(std::u16string_view path) const {
  // The position is also the sort key that Compare uses for the root's entries.
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].path == path) return static_cast<int>(i);
  return -1;
}

bool FXNamespace::IsRootEntry(std::u16string_view path) const { return !path.empty() && EntryIndex(path) >= 0; }

std::u16string FXNamespace::ParentOf(std::u16string_view path) const {
  // A root entry's parent is the root, not its folder on disk: with "/media/x" as an entry the
  // answer is empty, not "/media". Otherwise "/home/u" gives "/home", and "/home" gives "/".
  if (path.empty() || IsRootEntry(path)) return {};
  const std::size_t last = path.find_last_of(u'/');
  if (last == std::u16string_view::npos) return {};
  if (last == 0) return u"/";
  return std::u16string(path.substr(0, last));
}

std::u16string FXNamespace::ChildPath(std::u16string_view folder, std::u16string_view name) {
  std::u16string path(folder);
  // Inside "/" the name "etc" gives "/etc", not "//etc".
  if (path.empty() || path.back() != u'/') path += u'/';
  return path += name;
}

std::u16string FXNamespace::NameIn(std::u16string_view folder, std::u16string_view path) const {
  if (path.empty()) return desktopName();
  // An entry's fixed name applies only when it is listed in the root. Met below its folder on
  // disk, the same path shows its file name.
  if (folder.empty()) {
    const int index = EntryIndex(path);
    if (index >= 0) return entries_[index].name;
  }
  if (path == u"/") return fileSystemName();
  return std::u16string(path.substr(path.find_last_of(u'/') + 1));
}

std::u16string FXNamespace::DesktopPath() const {
  // The entry is recognised by its name, so a list passed to the constructor must use the
  // catalog's desktop name for this to find it.
  for (const RootEntry& entry : entries_)
    if (entry.name == desktopName()) return entry.path;
  return {};
}

unsigned FXNamespace::Attributes(std::u16string_view path, unsigned mask) const {
  if (path.empty()) return mask & (kFXFolder | kFXHasSubfolders);
  const std::string local = pvToUtf8(path);
  struct stat own {};
  if (lstat(local.c_str(), &own) != 0) return 0;
  // own describes the item itself and target what a link leads to. For a broken link target falls
  // back to own, so the link still exists but is not a folder.
  struct stat target = own;
  unsigned attributes = kFXFileSystem | kFXHasProperties;
  if (S_ISLNK(own.st_mode)) {
    attributes |= kFXLink;
    if (stat(local.c_str(), &target) != 0) target = own;
  }
  const bool folder = S_ISDIR(target.st_mode);
  if (folder) attributes |= kFXFolder;
  if (access(local.c_str(), R_OK) == 0) attributes |= kFXCanCopy;
  if (folder && writable(local)) attributes |= kFXDropTarget;
  // The root's entries keep their place and name; others go with their folder.
  if (!IsRootEntry(path) && path != u"/") {
    // Renaming, moving and deleting change the parent folder, so its permissions decide, not those
    // of the item.
    const std::string parent = pvToUtf8(ParentOf(path));
    if (writable(parent.empty() ? std::string("/") : parent)) attributes |= kFXCanRename | kFXCanMove | kFXCanDelete;
  }
  // This is the only attribute that reads the folder's contents, so the mask is tested first.
  if ((mask & kFXHasSubfolders) && folder && HasSubfolder(path)) attributes |= kFXHasSubfolders;
  return attributes & mask;
}

std::vector<FXFolderEntry> FXNamespace::List(std::u16string_view folder, bool foldersOnly) const {
  std::vector<FXFolderEntry> entries;
  if (folder.empty()) {
    for (const RootEntry& entry : entries_) entries.push_back({entry.path, true});
    return entries;
  }
  const std::string prefix = folderPrefix(folder);
  Dir dir(opendir(prefix.c_str()));
  if (!dir) return entries;
  while (const dirent* entry = readdir(dir.get())) {
    if (isDotName(entry->d_name)) continue;
    const std::string path = prefix + entry->d_name;
    const bool isFolder = isFolderEntry(path, entry->d_type);
    if (foldersOnly && !isFolder) continue;
    entries.push_back({pvFromUtf8(path), isFolder});
  }
  return entries;
}

// Stops at the first folder found; hidden folders and links to folders count.
bool FXNamespace::HasSubfolder(std::u16string_view folder) {
  const std::string prefix = folderPrefix(folder);
  Dir dir(opendir(prefix.c_str()));
  if (!dir) return false;
  while (const dirent* entry = readdir(dir.get()))
    if (!isDotName(entry->d_name) && isFolderEntry(prefix + entry->d_name, entry->d_type)) return true;
  return false;
}

int FXNamespace::Compare(std::u16string_view folder, std::u16string_view a, std::u16string_view b) const {
  if (folder.empty()) {
    const int left = EntryIndex(a), right = EntryIndex(b);
    // A path that is not an entry has index -1 and sorts before the entries.
    return left < right ? -1 : left > right ? 1 : 0;
  }
  return FXCompareNames(NameIn(folder, a), NameIn(folder, b));
}

bool FXIsValidItemName(std::u16string_view name) {
  if (name.empty() || name == u"." || name == u"..") return false;
  // The length must be given: built from the bare literal, the view would end before the NUL and
  // not search for it.
  return name.find_first_of(std::u16string_view(u"/\0", 2)) == std::u16string_view::npos;
}

int FXCompareNames(std::u16string_view a, std::u16string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    // "abc" sorts before "ABD" because c is less than d once case is removed.
    const PVWChar left = pvToLower(a[i]), right = pvToLower(b[i]);
    if (left != right) return left < right ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  // Names differing only in case are ordered by their exact characters, so "ABC" comes before
  // "abc" and 0 means identical names.
  return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
}

std::string FXContentTypeIconNames(const char* contentType) {
  std::string names;
  GIcon* icon = g_content_type_get_icon(contentType);
  if (icon && G_IS_THEMED_ICON(icon)) {
    // The names keep the icon's own order; an icon that is not themed leaves the result empty.
    for (const char* const* name = g_themed_icon_get_names(G_THEMED_ICON(icon)); name && *name; ++name) {
      if (!names.empty()) names += ',';
      names += *name;
    }
  }
  if (icon) g_object_unref(icon);
  return names;
}
