#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where a site project would be asked before the folder trees and the
// remote-file code change files. This system opens no site project: the
// questions give their fixed answers, and the hooks that change files do
// the work themselves.

bool FXProjectIsOpen();                                  // false
bool FXProjectIsRebuilding();                            // false
bool FXProjectHasPath(std::u16string_view path);         // false
bool FXProjectSupport();                                 // true: the trees mark project folders
bool FXProjectCanRename(std::u16string_view path);       // true
// Copies or moves the items into the folder under their own names (a name
// taken, or a folder into itself, is refused and told); 1 when any arrived, else 0.
int FXProjectCopyFiles(const std::vector<std::u16string>& paths, std::u16string_view targetFolder);
int FXProjectMoveFiles(const std::vector<std::u16string>& paths, std::u16string_view targetFolder);
// Each item to the trash after the author agreed; 1 when any went, else 0.
int FXProjectDeleteFiles(const std::vector<std::u16string>& paths);
bool FXProjectCanDrop(const std::vector<std::u16string>& paths, std::u16string_view targetFolder);  // true

// The answers of FXRenameFile.
inline constexpr int kFXRenameRefused = 0;   // the user was told why
inline constexpr int kFXRenamed = 1;
inline constexpr int kFXRenameFailed = 2;    // the file system refused; nobody was told

// Renames a file or folder, never over an existing one. An empty new name
// ("Rename Error"), a name no item can have ("Rename Error") and a name
// that is taken ("Cannot Rename") are told to the user and refused.
int FXRenameFile(std::u16string_view oldPath, std::u16string_view newPath);

// The path without one trailing separator ("/", or "\" as files from
// elsewhere write it); the root "/" and the empty path unchanged.
std::u16string pvStripTrailingBackslash(std::u16string_view path);
// Whether a file, folder or link of exactly that name exists (no patterns);
// the argument loses one trailing separator.
bool pvPathExists(std::u16string& path);
