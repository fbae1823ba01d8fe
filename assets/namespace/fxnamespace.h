#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The folders the asset chooser's trees show, as a file manager shows them:
// a root ("Desktop") holding fixed entries (the home folder, the desktop
// folder, the whole file system and the mounted volumes), and below each
// entry the folders of the file system. An item is named by its absolute
// path; the root by the empty path. Nothing here keeps state beyond the
// root's entries.

// What an item is and what may be done with it.
enum FXItemAttribute : unsigned {
  kFXFolder = 0x1,          // a folder, or a link to one
  kFXHasSubfolders = 0x2,   // at least one folder inside (asked for only when wanted: it reads the folder)
  kFXFileSystem = 0x4,      // a file-system object (everything but the root)
  kFXCanRename = 0x8,
  kFXCanMove = 0x10,
  kFXCanCopy = 0x20,
  kFXCanDelete = 0x40,
  kFXHasProperties = 0x80,
  kFXDropTarget = 0x100,    // a folder the user may write into
  kFXLink = 0x200,          // a symbolic link
};

// One entry of a folder as it was listed.
struct FXFolderEntry {
  std::u16string path;
  bool folder = false;
};

class FXNamespace {
public:
  struct RootEntry {
    std::u16string name;
    std::u16string path;
  };

  // The root's entries in the order shown.
  explicit FXNamespace(std::vector<RootEntry> entries);
  // The root as this user's session has it: "Home", the desktop folder when
  // it is not the home folder, "File System" and the mounted volumes.
  static FXNamespace FromSystem();

  const std::vector<RootEntry>& RootEntries() const { return entries_; }
  static bool IsRoot(std::u16string_view path) { return path.empty(); }
  bool IsRootEntry(std::u16string_view path) const;
  // The folder an item is found in: the root for its entries (and for the
  // root itself), else the path's parent folder.
  std::u16string ParentOf(std::u16string_view path) const;
  // The item of that name inside a folder.
  static std::u16string ChildPath(std::u16string_view folder, std::u16string_view name);
  // The name an item shows inside the folder it was listed in: the root's
  // own name, an entry's fixed name, else the file name.
  std::u16string NameIn(std::u16string_view folder, std::u16string_view path) const;
  // The folder the root stands for on disk (the desktop folder), empty when
  // the root has no desktop entry.
  std::u16string DesktopPath() const;

  // The attributes of the mask that hold; 0 for an item that does not exist.
  unsigned Attributes(std::u16string_view path, unsigned mask) const;
  // The entries of a folder, hidden ones included; with foldersOnly, only
  // folders and links to folders (devices, pipes and sockets never are).
  // For the root, its entries. Empty when the folder cannot be read.
  std::vector<FXFolderEntry> List(std::u16string_view folder, bool foldersOnly) const;
  // Whether a folder holds at least one folder.
  static bool HasSubfolder(std::u16string_view folder);
  // Order of two items inside one folder: the root's entries as given,
  // others by name without regard to case (then exactly); < 0, 0, > 0.
  int Compare(std::u16string_view folder, std::u16string_view a, std::u16string_view b) const;

private:
  int EntryIndex(std::u16string_view path) const;

  std::vector<RootEntry> entries_;
};

// The icon theme's names for a content type ("inode/directory"), best
// first, separated by ","; empty when the type has no icon.
std::string FXContentTypeIconNames(const char* contentType);

// A name can name an item inside a folder: not empty, not "." or "..",
// without "/" or NUL.
bool FXIsValidItemName(std::u16string_view name);
// Orders names without regard to case, then exactly; < 0, 0, > 0.
int FXCompareNames(std::u16string_view a, std::u16string_view b);
